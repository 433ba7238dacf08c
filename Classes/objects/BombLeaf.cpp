#include "objects/BombLeaf.h"

BombLeaf::BombLeaf() : BombBase("Images/knife.png", NpcDefine::NPC_TYPE_BOMB_LEAF) {}

BombLeaf* BombLeaf::create()
{
    return createNpc<BombLeaf>();
}

void BombLeaf::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void BombLeaf::update(float) {}
