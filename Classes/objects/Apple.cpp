/*
 * Builds the watermelon pickup, adds it to the wing output figure and takes its body from the
 * catalogue.
 */
#include "objects/Apple.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Apple::Apple()
    : NpcBase("Images/watermelon.png", NpcDefine::NPC_TYPE_APPLE)
{
    // Counted on construction, before init can fail.
    GlobalData::getInstance()->incrStatWingOutput(1);
}

Apple* Apple::create()
{
    auto* item = new Apple();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Apple::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
