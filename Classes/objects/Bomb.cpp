#include "objects/Bomb.h"

Bomb::Bomb() : NpcBase("Images/knife.png", NpcDefine::NPC_TYPE_BOMB) {}

Bomb* Bomb::create()
{
    return createNpc<Bomb>();
}

void Bomb::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Bomb::update(float) {}
