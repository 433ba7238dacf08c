/*
 * Builds the peach pickup, adds it to the banana output figure and leaves its body to the
 * catalogue.
 */
#include "objects/Banana.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Banana::Banana()
    : CollectableItem("Images/peach.png", NpcDefine::NPC_TYPE_BANANA)
{
    // Counted even if init fails afterwards.
    GlobalData::getInstance()->incrStatBananaOutput(1);
}

Banana* Banana::create()
{
    auto* item = new Banana();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Banana::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
