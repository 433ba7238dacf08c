/*
 * Sets up the second form's pickup with its picture, its kind and a catalogue body.
 */
#include "objects/Morph2.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Morph2::Morph2()
    : NpcBase("Images/lv2.png", NpcDefine::NPC_TYPE_MORPH2)
{
    // Counts pickups made, even those nobody touches.
    GlobalData::getInstance()->incrStatLv2Output(1);
}

Morph2* Morph2::create()
{
    auto* item = new Morph2();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Morph2::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
