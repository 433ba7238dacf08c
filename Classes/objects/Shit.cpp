#include "objects/Shit.h"

Shit::Shit() : NpcBase("Images/peel.png", NpcDefine::NPC_TYPE_SHIT) {}

Shit* Shit::create()
{
    return createNpc<Shit>();
}

void Shit::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Shit::update(float) {}
