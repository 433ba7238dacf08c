#include "objects/Banana.h"

Banana::Banana() : CollectableItem("Images/peach.png", NpcDefine::NPC_TYPE_BANANA) {}

Banana* Banana::create()
{
    return createNpc<Banana>();
}

void Banana::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
