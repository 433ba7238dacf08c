#include "objects/Stone.h"

Stone::Stone() : CollectableItem("Images/gourd.png", NpcDefine::NPC_TYPE_STONE) {}

Stone* Stone::create()
{
    return createNpc<Stone>();
}

void Stone::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
