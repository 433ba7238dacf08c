/*
 * Gives NpcBase a picture and a type, and builds the body through the inherited catalogue helper.
 */
#include "objects/Carrot.h"

#include "data/GlobalData.h"

#include <box2d/box2d.h>

Carrot::Carrot()
    : NpcBase("Images/pear.png", NpcDefine::NPC_TYPE_CARROT)
{
    // Counted at construction, before init() has succeeded.
    GlobalData::getInstance()->incrStatCarrotOutput(1);
}

Carrot* Carrot::create()
{
    auto* item = new Carrot();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void Carrot::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
