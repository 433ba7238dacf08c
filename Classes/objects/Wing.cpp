#include "objects/Wing.h"

Wing::Wing() : NpcBase("Images/plumage.png", NpcDefine::NPC_TYPE_WING) {}

Wing* Wing::create()
{
    return createNpc<Wing>();
}

void Wing::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
