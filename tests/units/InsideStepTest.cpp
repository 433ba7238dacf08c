// Contact events reach the opponent inside the physics step, where Box2D must
// not see bodies made, moved or switched: a gourd hit, a death-box touch, a
// landing and the hero's state change leave every body as it was until the
// step ends, and take effect after it.
#include "units/OpponentWorld.h"

#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/BuffItem.h"
#include "units/WolfRole.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct BodyState
{
    const b2Body* body;
    b2Vec2 position;
    float angle;
    bool enabled;
    b2BodyType type;
    float gravityScale;
};

std::vector<BodyState> snapshot(b2World* world)
{
    std::vector<BodyState> out;
    for (const b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
        out.push_back({body, body->GetPosition(), body->GetAngle(), body->IsEnabled(), body->GetType(),
                       body->GetGravityScale()});
    return out;
}

bool sameBodies(const std::vector<BodyState>& a, const std::vector<BodyState>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].body != b[i].body || a[i].position.x != b[i].position.x || a[i].position.y != b[i].position.y ||
            a[i].angle != b[i].angle || a[i].enabled != b[i].enabled || a[i].type != b[i].type ||
            a[i].gravityScale != b[i].gravityScale)
            return false;
    }
    return true;
}

class InsideStepTest : public OpponentWorld
{
};

TEST_F(InsideStepTest, GourdHitDeathBoxLandingAndHeroTumbleChangeNoBodyInsideTheStep)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    layGround(-1024, 8192, 1);
    buildTiles();
    WolfRole* wolf = makeOpponent<WolfRole>(600.0f, 61.0f);
    ASSERT_NE(wolf, nullptr);
    wolf->reborn();
    wolf->locateTo(600.0f, 61.0f);
    wolf->setVelocity(pf::Vec2(0.0f, -200.0f));
    ASSERT_FLOAT_EQ(wolf->getPhysicsBody()->GetGravityScale(), 1.0f);

    // The hero's gourd, launched and touching the chaser.
    TestBox* gourd = TestBox::create(world(), 0x607, pf::Vec2(600.0f, 120.0f), pf::Size(54.0f, 54.0f));
    gourd->state = 1;
    gourd->setUserData(&gourd->state);
    gourd->retain();
    roleLayer->addChild(gourd);

    record(UserEvent::ENEMY_EFFECT);
    record(UserEvent::ENEMY_FALL_TRAP);
    int checks = 0;
    bool sentTumble = false;
    std::vector<BodyState> before;
    onContact = [&](SceneObjectBase*, SceneObjectBase*) {
        EXPECT_TRUE(world()->IsLocked());
        if (!sentTumble && wolf->hasBuff(BUFF_DEAD)) {
            // The hero tumbled on a stump in the same step: it tells the opponent.
            sentTumble = true;
            int a = 0;
            int b = BUFF_TUMBLE;
            ParamEvent event(UserEvent::ENEMY_ADD_BUFF, &a, &b);
            pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
        EXPECT_TRUE(sameBodies(snapshot(world()), before));
        ++checks;
    };
    beforeContact = [&](SceneObjectBase*, SceneObjectBase*) { before = snapshot(world()); };
    physics->advance(1.0f / 30.0f);
    EXPECT_GT(checks, 1);
    EXPECT_EQ(count(UserEvent::ENEMY_EFFECT), 1);
    EXPECT_EQ(gourd->state, -1);
    EXPECT_TRUE(sentTumble);
    // After the step: landed at half gravity and struck dead; reborn at its next update.
    EXPECT_FALSE(wolf->isNotLandedYet());
    EXPECT_FLOAT_EQ(wolf->getPhysicsBody()->GetGravityScale(), 0.5f);
    EXPECT_TRUE(wolf->hasBuff(BUFF_DEAD));
    wolf->update(1.0f / 30.0f);
    EXPECT_TRUE(wolf->isNotLandedYet());
    EXPECT_FALSE(wolf->hasBuff(BUFF_DEAD));
    EXPECT_FLOAT_EQ(wolf->getPhysicsBody()->GetGravityScale(), 1.0f);

    // Into the death box.
    wolf->locateTo(600.0f, -330.0f);
    wolf->update(1.0f / 30.0f);
    checks = 0;
    physics->advance(1.0f / 30.0f);
    EXPECT_EQ(count(UserEvent::ENEMY_FALL_TRAP), 1);
    EXPECT_GT(checks, 0);
    EXPECT_EQ(physics->getPendingChangeCount(), 0u);

    onContact = nullptr;
    gourd->removeFromParentAndCleanup(true);
    gourd->release();
}

} // namespace
