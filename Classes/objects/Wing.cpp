/*
 * The wing pickup: an NpcBase with its own picture and type that raises the wing statistic when
 * built and takes its body from the shared catalogue.
 */
#include "objects/Wing.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Wing::Wing()
    : NpcBase("Images/plumage.png", NpcDefine::NPC_TYPE_WING)
{
    GlobalData::getInstance()->incrStatWingOutput(1);
}

Wing* Wing::create()
{
    auto* item = new Wing();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Wing::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
