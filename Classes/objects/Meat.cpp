#include "objects/Meat.h"

Meat::Meat() : NpcBase("Images/ambrosia.png", NpcDefine::NPC_TYPE_MEAT) {}

Meat* Meat::create()
{
    return createNpc<Meat>();
}

void Meat::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
