#include "objects/Stump.h"

#include "SceneLogic/BlockItem.h"

#include <box2d/box2d.h>

namespace {
constexpr float kOffsetX = 5.0f;
constexpr float kOffsetY = 9.0f;
}

Stump::Stump()
    : NpcBase("Images/barrel.png", NpcDefine::NPC_TYPE_STUMP)
{
}

Stump* Stump::create()
{
    auto* obstacle = new Stump();
    if (obstacle->init()) {
        obstacle->autorelease();
        return obstacle;
    }
    delete obstacle;
    return nullptr;
}

void Stump::update(float)
{
}

void Stump::start()
{
}

void Stump::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Stump::recreatePhysicsBody(BlockItem* block)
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
