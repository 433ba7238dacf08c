#include "objects/Rock.h"

#include <box2d/b2_body.h>

#include "SceneLogic/BlockItem.h"

Rock::Rock() : NpcBase("Images/roche.png", NpcDefine::NPC_TYPE_ROCK) {}

Rock* Rock::create()
{
    return createNpc<Rock>();
}

void Rock::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Rock::start() {}

void Rock::update(float) {}

void Rock::recreatePhysicsBody(BlockItem* block)
{
    if (!block)
        return;
    removePhysicsBody();
    const float width = block->right - block->left;
    setBodyOffset(pf::Vec2((width - 84.0f) / 2.0f + 3.0f, 9.0f));
    b2BodyDef def;
    def.type = b2_staticBody;
    def.fixedRotation = true;
    createBody(def, [width](b2Body* body) {
        addBoxFixture(body, pf::Size(width, 84.0f), pf::Vec2(), 0.0f, UNIT_FILTER);
    });
    locateTo(getPositionX(), getPositionY());
}
