/*
 * Sets up the knife pickup with its picture, its kind and a body from the catalogue.
 */
#include "objects/Leaf.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Leaf::Leaf()
    : CollectableItem("Images/knife.png", NpcDefine::NPC_TYPE_LEAF)
{
    // Counts knives made, whether or not they are collected.
    GlobalData::getInstance()->incrStatLeafOutput(1);
}

Leaf* Leaf::create()
{
    auto* item = new Leaf();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Leaf::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
