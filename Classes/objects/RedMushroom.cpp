/*
 * Makes the rainbow run's entry from the base's parts: the table supplies its body and the default
 * collect its ending, while the empty start suppresses the bob.
 */
#include "objects/RedMushroom.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

RedMushroom::RedMushroom()
    : NpcBase("Images/redWinejar.png", NpcDefine::NPC_TYPE_RED_MUSHROOM)
{
    GlobalData::getInstance()->incrStatMushroomOutput(1);
}

RedMushroom* RedMushroom::create()
{
    auto* item = new RedMushroom();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void RedMushroom::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void RedMushroom::start()
{
}
