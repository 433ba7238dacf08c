#include "objects/Morph3.h"

Morph3::Morph3() : NpcBase("Images/lv3.png", NpcDefine::NPC_TYPE_MORPH3) {}

Morph3* Morph3::create()
{
    return createNpc<Morph3>();
}

void Morph3::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
