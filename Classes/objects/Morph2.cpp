#include "objects/Morph2.h"

Morph2::Morph2() : NpcBase("Images/lv2.png", NpcDefine::NPC_TYPE_MORPH2) {}

Morph2* Morph2::create()
{
    return createNpc<Morph2>();
}

void Morph2::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
