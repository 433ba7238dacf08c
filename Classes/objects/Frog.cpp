#include "objects/Frog.h"

Frog::Frog() : NpcBase("Spines/qingwa/skeleton", NpcDefine::NPC_TYPE_FROG) {}

Frog* Frog::create()
{
    return createNpc<Frog>();
}

void Frog::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Frog::update(float) {}
