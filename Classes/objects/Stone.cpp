/*
 * Makes the gourd pickup and counts it as produced in the constructor, so the statistic rises even
 * if init then fails.
 */
#include "objects/Stone.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Stone::Stone()
    : CollectableItem("Images/gourd.png", NpcDefine::NPC_TYPE_STONE)
{
    GlobalData::getInstance()->incrStatStoneOutput(1);
}

Stone* Stone::create()
{
    auto* item = new Stone();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Stone::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
