#include "objects/Snail.h"

Snail::Snail() : NpcBase("Images/snail.png", NpcDefine::NPC_TYPE_SNAIL) {}

Snail* Snail::create()
{
    return createNpc<Snail>();
}

void Snail::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Snail::update(float) {}
