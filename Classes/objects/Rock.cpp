#include "objects/Rock.h"

#include "SceneLogic/BlockItem.h"

#include <box2d/box2d.h>

namespace {
constexpr float kOffsetX = 3.0f;
constexpr float kOffsetY = 9.0f;
}

Rock::Rock()
    : NpcBase("Images/roche.png", NpcDefine::NPC_TYPE_ROCK)
{
}

Rock* Rock::create()
{
    auto* obstacle = new Rock();
    if (obstacle->init()) {
        obstacle->autorelease();
        return obstacle;
    }
    delete obstacle;
    return nullptr;
}

void Rock::update(float)
{
}

void Rock::start()
{
}

void Rock::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Rock::recreatePhysicsBody(BlockItem* block)
{
    if (block == nullptr) {
        return;
    }
    const float width = block->right - block->left;
    removePhysicsBody();
    setBodyOffset(pf::Vec2((width - kWidth) / 2.0f + kOffsetX, kOffsetY));
    b2BodyDef def;
    def.type = b2_staticBody;
    def.fixedRotation = true;
    createBody(def, [width](b2Body* body) {
        addBoxFixture(body, pf::Size(width, kHeight), pf::Vec2(), 0.0f, UNIT_FILTER);
    });
    locateTo(getPositionX(), getPositionY());
}
