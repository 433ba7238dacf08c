#include "objects/Apple.h"

Apple::Apple() : NpcBase("Images/watermelon.png", NpcDefine::NPC_TYPE_APPLE) {}

Apple* Apple::create()
{
    return createNpc<Apple>();
}

void Apple::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
