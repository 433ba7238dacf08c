#include "objects/Crow.h"

Crow::Crow() : NpcBase("Spines/wuya/wuya", NpcDefine::NPC_TYPE_CROW) {}

Crow* Crow::create()
{
    return createNpc<Crow>();
}

void Crow::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Crow::update(float) {}
