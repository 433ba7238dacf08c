/*
 * Sets up a pickup from the lv3 picture, its kind and a catalogue body.
 */
#include "objects/Morph3.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Morph3::Morph3()
    : NpcBase("Images/lv3.png", NpcDefine::NPC_TYPE_MORPH3)
{
    // Runs on construction, so the statistic covers pieces made, not taken.
    GlobalData::getInstance()->incrStatLv3Output(1);
}

Morph3* Morph3::create()
{
    auto* item = new Morph3();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Morph3::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
