#include "objects/Stump.h"

#include <box2d/b2_body.h>

#include "SceneLogic/BlockItem.h"

Stump::Stump() : NpcBase("Images/barrel.png", NpcDefine::NPC_TYPE_STUMP) {}

Stump* Stump::create()
{
    return createNpc<Stump>();
}

void Stump::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Stump::start() {}

void Stump::update(float) {}

void Stump::recreatePhysicsBody(BlockItem* block)
{
    if (!block)
        return;
    removePhysicsBody();
    const float width = block->right - block->left;
    setBodyOffset(pf::Vec2((width - 106.0f) / 2.0f + 5.0f, 9.0f));
    b2BodyDef def;
    def.type = b2_staticBody;
    def.fixedRotation = true;
    createBody(def, [width](b2Body* body) {
        addBoxFixture(body, pf::Size(width, 172.0f), pf::Vec2(), 0.0f, UNIT_FILTER);
    });
    locateTo(getPositionX(), getPositionY());
}
