#include "objects/RedMushroom.h"

RedMushroom::RedMushroom() : NpcBase("Images/redWinejar.png", NpcDefine::NPC_TYPE_RED_MUSHROOM) {}

RedMushroom* RedMushroom::create()
{
    return createNpc<RedMushroom>();
}

void RedMushroom::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void RedMushroom::start() {}
