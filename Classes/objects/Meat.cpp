/*
 * Sets up the ambrosia pickup with its picture, its kind and a catalogue body.
 */
#include "objects/Meat.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Meat::Meat()
    : NpcBase("Images/ambrosia.png", NpcDefine::NPC_TYPE_MEAT)
{
    // Counted when made, not when taken, and under carrots.
    GlobalData::getInstance()->incrStatCarrotOutput(1);
}

Meat* Meat::create()
{
    auto* item = new Meat();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Meat::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
