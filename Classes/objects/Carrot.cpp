#include "objects/Carrot.h"

Carrot::Carrot() : NpcBase("Images/pear.png", NpcDefine::NPC_TYPE_CARROT) {}

Carrot* Carrot::create()
{
    return createNpc<Carrot>();
}

void Carrot::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
