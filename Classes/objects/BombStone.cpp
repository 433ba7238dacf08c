#include "objects/BombStone.h"

BombStone::BombStone() : BombBase("Images/gourd.png", NpcDefine::NPC_TYPE_BOMB_STONE) {}

BombStone* BombStone::create()
{
    return createNpc<BombStone>();
}

void BombStone::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void BombStone::update(float) {}
