#include "objects/Leaf.h"

Leaf::Leaf() : CollectableItem("Images/knife.png", NpcDefine::NPC_TYPE_LEAF) {}

Leaf* Leaf::create()
{
    return createNpc<Leaf>();
}

void Leaf::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}
