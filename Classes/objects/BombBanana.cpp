#include "objects/BombBanana.h"

BombBanana::BombBanana() : BombBase("Images/peach.png", NpcDefine::NPC_TYPE_BOMB_BANANA) {}

BombBanana* BombBanana::create()
{
    return createNpc<BombBanana>();
}

void BombBanana::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void BombBanana::update(float) {}
