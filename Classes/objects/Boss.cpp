#include "objects/Boss.h"

Boss::Boss() : NpcBase("Images/leader.png", NpcDefine::NPC_TYPE_BOSS) {}

Boss* Boss::create()
{
    return createNpc<Boss>();
}

void Boss::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
