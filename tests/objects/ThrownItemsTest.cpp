/*
 * Drives thrown items, shield missiles and boss-run items one frame at a time and checks their
 * flight, growth and end. The fixture launches an item with a physics body, places an opponent and
 * runs frames in a fixed order: physics step, body position to node, the item's advance(), engine
 * step. An item's first advance() is its launch and sets only state and speed; homing, speeding up
 * and growing begin with the second, which is why many tests run one extra frame. A return of
 * false from advance() means that the item has ended.
 */
#include "objects/ObjectTest.h"

#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "objects/BossBombBase.h"
#include "objects/EffectItem.h"
#include "objects/ShieldMissile.h"
#include "objects/TestEnemy.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/ParticleFire.h"
#include "platform/ParticleGalaxy.h"
#include "platform/ParticleMeteor.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "foundation/ParamEvent.h"
#include "units/BuffItem.h"

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

float lengthOf(const pf::Vec2& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

class ThrownItemsTest : public ObjectTest
{
protected:
    // A template, so that the caller gets back the concrete type it passed in.
    template <typename Item>
    Item* launch(Item* item, const pf::Vec2& at)
    {
        // EXPECT and not ASSERT, because googletest's fatal assertions return without a value and
        // so compile only in functions returning void.
        EXPECT_NE(item, nullptr);
        item->initPhysicsBody(m_physics->getWorld());
        // The body is created first, then item and body are placed together; the body test below
        // reads 300 px back from the body itself.
        item->locateTo(at.x, at.y);
        m_scene->addChild(item, 880);
        return item;
    }

    TestEnemy* opponentAt(const pf::Vec2& at)
    {
        TestEnemy* enemy = TestEnemy::create();
        EXPECT_NE(enemy, nullptr);
        enemy->setPosition(at);
        m_scene->addChild(enemy);
        return enemy;
    }

    // One frame of the run: physics, body positions to the nodes, the item's advance.
    bool frame(EffectBase* item, pf::Node* target)
    {
        // The step moves the body with the velocity that the previous advance() set, so a new
        // velocity shows in the position one frame later.
        m_physics->advance(kFrame);
        // An item may have no body; the shield missile keeps none even after initPhysicsBody().
        if (item->getPhysicsBody() != nullptr) {
            item->synchPos(item->getPhysicsBody());
        }
        // The result is kept until the engine has stepped, so the frame in which an item ends is
        // still a complete one.
        const bool alive = item->advance(target, kFrame);
        pf::Engine::getInstance()->step(kFrame);
        return alive;
    }
};

TEST_F(ThrownItemsTest, ItemBodyIsAKinematicBoxOfTheThrownItemCategory)
{
    EffectItem* item = launch(EffectItem::create(11, false), pf::Vec2(300.0f, 200.0f));
    b2Body* body = item->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_kinematicBody);
    // The kind sits in the low bits under the 0x600 flag: 0x600 | 11 is 0x60B.
    EXPECT_EQ(item->getBodyTag(), 0x600 | 11);
    EXPECT_EQ(*static_cast<int*>(item->getUserData()), 1);
    const b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 15);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 2);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.0f);
    const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
    // Box2D lists a box's corners in turn, so corners 0 and 2 are diagonal and their difference
    // gives the full width and height: 54 px, or 1.6875 m.
    EXPECT_NEAR((box->m_vertices[2].x - box->m_vertices[0].x) * 32.0f, 54.0f, 0.01f);
    EXPECT_NEAR((box->m_vertices[2].y - box->m_vertices[0].y) * 32.0f, 54.0f, 0.01f);
    EXPECT_NEAR(body->GetPosition().x * 32.0f, 300.0f, 0.01f);
    ASSERT_NE(item->getTrail(), nullptr);

    // Trail style and life by kind.
    EXPECT_NE(dynamic_cast<pf::ParticleGalaxy*>(EffectItem::create(11, false)->getTrail()), nullptr);
    // Kind picks the trail: galaxy for 11, fire for 9 and, on a missile, meteor for 7.
    EXPECT_NE(dynamic_cast<pf::ParticleFire*>(EffectItem::create(9, false)->getTrail()), nullptr);
    EXPECT_NE(dynamic_cast<pf::ParticleMeteor*>(ShieldMissile::create(7)->getTrail()), nullptr);
    EXPECT_FLOAT_EQ(EffectItem::create(11, false)->getTrail()->getLife(), 0.45f);
    EXPECT_FLOAT_EQ(EffectItem::create(9, false)->getTrail()->getLife(), 0.35f);
    EXPECT_FLOAT_EQ(EffectItem::create(7, false)->getTrail()->getLifeVar(), 0.05f);
}

TEST_F(ThrownItemsTest, LaunchFrameSetsNoVelocityThenTheItemHomesOnTheOpponentAboveItsFeet)
{
    TestEnemy* enemy = opponentAt(pf::Vec2(900.0f, 200.0f));
    EffectItem* item = launch(EffectItem::create(9, false), pf::Vec2(300.0f, 200.0f));
    EXPECT_TRUE(frame(item, enemy));
    EXPECT_EQ(item->getState(), 2);
    EXPECT_FLOAT_EQ(item->getSpeed(), 745.0f);
    // The launch frame leaves the item at rest, so the next physics step does not move it.
    EXPECT_EQ(item->getVelocity(), pf::Vec2(0.0f, 0.0f));

    EXPECT_TRUE(frame(item, enemy));
    const pf::Vec2 v = item->getVelocity();
    // One frame of acceleration: 745 + 1150 / 30 is about 783.3.
    EXPECT_NEAR(lengthOf(v), 745.0f + 1150.0f * kFrame, 0.5f);
    // The aim is 60 px above the opponent's position. Reading the item's position after the frame
    // is correct, since the velocity just set has not moved it yet.
    const pf::Vec2 aim = pf::Vec2(900.0f, 260.0f) - item->getPosition();
    EXPECT_NEAR(v.x / lengthOf(v), aim.x / lengthOf(aim), 1e-3f);
    EXPECT_NEAR(v.y / lengthOf(v), aim.y / lengthOf(aim), 1e-3f);
}

// One side of the run and the highest flight speed allowed there.
struct tagCAP_CASE
{
    bool wolf;
    float cap;
};

class ThrownItemCapTest : public ThrownItemsTest, public ::testing::WithParamInterface<tagCAP_CASE>
{
};

TEST_P(ThrownItemCapTest, SpeedStopsAtTheCapOfTheSide)
{
    GlobalData::getInstance()->setWolfPlayer(GetParam().wolf);
    TestEnemy* enemy = opponentAt(pf::Vec2(2500.0f, 300.0f));
    // 3700 px lie between the two, so the item is still on its way after all 45 frames. The start
    // at -1200 is inside the left limit, which lies near -1280.
    EffectItem* item = launch(EffectItem::create(7, false), pf::Vec2(-1200.0f, 300.0f));
    for (int i = 0; i < 45; ++i) {
        ASSERT_TRUE(frame(item, enemy));
    }
    // Of the 45 frames one is the launch and 44 speed the item up. On the rabbit side that gives
    // 745 + 44 * 1150 / 30, about 2432, well past the cap of 1592.
    EXPECT_NEAR(lengthOf(item->getVelocity()), GetParam().cap, 0.5f);
    // The cap applies to the velocity only; the speed value itself goes on growing.
    EXPECT_GT(item->getSpeed(), GetParam().cap);
}

INSTANTIATE_TEST_SUITE_P(Sides, ThrownItemCapTest,
                         ::testing::Values(tagCAP_CASE{false, 1592.0f}, tagCAP_CASE{true, 2652.0f}));

TEST_F(ThrownItemsTest, PictureGrowsByTwoPerSecondAndStaysAtFourFromOneAndAHalfSeconds)
{
    EffectItem* item = launch(EffectItem::create(11, false), pf::Vec2(0.0f, 300.0f));
    frame(item, nullptr); // launch
    // 15 frames are 0.5 s, so the scale is 1 + 2 * 0.5 = 2; after 30 more it is 1 + 2 * 1.5 = 4.
    // The launch frame adds nothing. A null target is allowed throughout.
    for (int i = 0; i < 15; ++i) {
        frame(item, nullptr);
    }
    EXPECT_NEAR(item->getScale(), 2.0f, 1e-3f);
    for (int i = 0; i < 30; ++i) {
        frame(item, nullptr);
    }
    EXPECT_NEAR(item->getScale(), 4.0f, 1e-3f);
    frame(item, nullptr);
    EXPECT_FLOAT_EQ(item->getScale(), 4.0f);
}

// Retarget off (a HUD throw) keeps flying at the downed body and vanishes near it;
// retarget on (a collected pickup) turns to the fallback point beyond the edge
// the opponent comes from.
TEST_F(ThrownItemsTest, DownedOpponentEitherEndsTheItemNearItOrSendsItToTheFallbackPoint)
{
    // The fallback point is measured from this distance: 1000 - 1024 = -24 on the rabbit side,
    // 1000 + 2048 = 3048 on the wolf side.
    GlobalData::getInstance()->setDistance(1000.0f);
    for (bool retarget : {false, true}) {
        SCOPED_TRACE(retarget ? "retarget" : "no retarget");
        TestEnemy* enemy = opponentAt(pf::Vec2(1400.0f, 300.0f));
        EffectItem* item = launch(EffectItem::create(9, retarget), pf::Vec2(1800.0f, 300.0f));
        frame(item, enemy);
        // The second frame is the first to give a velocity, so the direction can be read only
        // after it.
        frame(item, enemy);
        EXPECT_LT(item->getVelocity().x, 0.0f); // towards the opponent
        enemy->addBuff(BUFF_FELL, 10.0f);
        frame(item, enemy);
        if (!retarget) {
            EXPECT_LT(item->getVelocity().x, 0.0f);
            int frames = 0;
            // Stops when the item ends or after 60 frames, so an item that flies on fails the
            // state check instead of hanging the test.
            while (frame(item, enemy) && ++frames < 60) {
            }
            EXPECT_EQ(item->getState(), -1);
            EXPECT_LT(lengthOf(enemy->getPosition() + pf::Vec2(0.0f, 60.0f) - item->getPosition()), 100.0f);
        } else {
            // (d - 1024, 360) on the rabbit side: left, beyond the opponent.
            const pf::Vec2 aim = pf::Vec2(1000.0f - 1024.0f, 420.0f) - item->getPosition();
            // Both the opponent and the fallback point lie to the left, so the sign of x cannot
            // tell them apart. The slope can: y takes about 0.15 of the speed towards the opponent
            // but about 0.06 towards the fallback, whose 360 is raised by the usual 60 to 420.
            const pf::Vec2 v = item->getVelocity();
            EXPECT_NEAR(v.y / lengthOf(v), aim.y / lengthOf(aim), 1e-3f);
            EXPECT_EQ(item->getState(), 2);
        }
        // Both nodes leave the scene so that the second round starts without the first round's
        // pair.
        item->removeFromParent();
        enemy->removeFromParent();
    }
    EXPECT_EQ(EffectItem::fallbackPoint(), pf::Vec2(1000.0f - 1024.0f, 360.0f));
    GlobalData::getInstance()->setWolfPlayer(true);
    EXPECT_EQ(EffectItem::fallbackPoint(), pf::Vec2(1000.0f + 2048.0f, 360.0f));
}

TEST_F(ThrownItemsTest, StandingOpponentEndsNoItemByNearness)
{
    // The aim is (400, 300), only 20 px below the item and well within the 100 px that end an item
    // near a fallen opponent. Nearness must not count while the opponent stands.
    TestEnemy* enemy = opponentAt(pf::Vec2(400.0f, 240.0f));
    EffectItem* item = launch(EffectItem::create(11, false), pf::Vec2(400.0f, 320.0f));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(frame(item, enemy));
    }
    EXPECT_EQ(item->getState(), 2);
}

TEST_F(ThrownItemsTest, ItemExactlyAtItsAimKeepsAFiniteVelocity)
{
    // 240 + 60 puts the aim exactly on the item. The direction then has length zero, and dividing
    // by it would put NaN into the velocity and from there into the body.
    TestEnemy* enemy = opponentAt(pf::Vec2(500.0f, 240.0f));
    EffectItem* item = launch(EffectItem::create(7, false), pf::Vec2(500.0f, 300.0f));
    frame(item, enemy);
    frame(item, enemy);
    const pf::Vec2 v = item->getVelocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_EQ(v, pf::Vec2(0.0f, 0.0f));
    const b2Vec2 at = item->getPhysicsBody()->GetPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
}

TEST_F(ThrownItemsTest, ItemEndsOutsideTheRunsBoundsAndAHitDisablesIt)
{
    // Pairs two pixels apart bracket the left limit (-1281, -1279) and the top one (921, 919);
    // right and bottom are tried from outside only.
    struct tagCASE
    {
        pf::Vec2 at;
        bool alive;
    } cases[] = {
        {pf::Vec2(-1281.0f, 300.0f), false}, {pf::Vec2(2561.0f, 300.0f), false},
        {pf::Vec2(500.0f, -201.0f), false},  {pf::Vec2(500.0f, 921.0f), false},
        {pf::Vec2(-1279.0f, 300.0f), true},  {pf::Vec2(500.0f, 919.0f), true},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EffectItem* item = launch(EffectItem::create(9, false), c.at);
        // Already the launch advance checks the limits, so a single call decides each case.
        EXPECT_EQ(item->advance(nullptr, kFrame), c.alive);
        item->removeFromParent();
    }

    EffectItem* item = launch(EffectItem::create(9, false), pf::Vec2(500.0f, 300.0f));
    frame(item, nullptr);
    *static_cast<int*>(item->getUserData()) = -1; // the contact rules' hit
    EXPECT_FALSE(frame(item, nullptr));
    // The hit switches the body off but does not destroy it, so the pointer can still be used
    // here.
    EXPECT_FALSE(item->getPhysicsBody()->IsEnabled());
}

TEST_F(ThrownItemsTest, UnknownKindEndsAtItsFirstAdvance)
{
    // An unknown kind still yields an object, not null. It stays in state 0, and its first
    // advance() reports the end.
    EffectItem* item = launch(EffectItem::create(8, false), pf::Vec2(500.0f, 300.0f));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getState(), 0);
    EXPECT_FALSE(item->advance(nullptr, kFrame));
    ShieldMissile* missile = ShieldMissile::create(23);
    ASSERT_NE(missile, nullptr);
    EXPECT_FALSE(missile->advance(nullptr, kFrame));
}

// Records each flash a missile asks for, as its picture path and its point.
class ShieldMissileTest : public ThrownItemsTest
{
protected:
    void SetUp() override
    {
        ThrownItemsTest::SetUp();
        // Path and point are copied during delivery, so the checks do not depend on how long the
        // event's data lives.
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::ADD_SCENE_EFFECT, [this](pf::EventCustom* event) {
                auto* param = dynamic_cast<ParamEvent*>(event);
                // Inside the lambda a failed ASSERT leaves only the lambda, which is enough to
                // avoid using the null param.
                ASSERT_NE(param, nullptr);
                m_flashes.emplace_back(static_cast<const char*>(event->getUserData()),
                                       *static_cast<const pf::Vec2*>(param->getParam2()));
            });
    }
    std::vector<std::pair<std::string, pf::Vec2>> m_flashes;
};

TEST_F(ShieldMissileTest, MissileReachingItsItemEndsBothWithAFlashAtTheirMidpoint)
{
    EffectItem* item = launch(EffectItem::create(11, false), pf::Vec2(600.0f, 300.0f));
    ShieldMissile* missile = ShieldMissile::create(11);
    ASSERT_NE(missile, nullptr);
    missile->initPhysicsBody(m_physics->getWorld());
    // A missile gets no body, so the tests call advance() directly and the missile moves itself.
    EXPECT_EQ(missile->getPhysicsBody(), nullptr);
    missile->setTarget(item);
    missile->locateTo(1000.0f, 500.0f);
    m_scene->addChild(missile, 880);

    EXPECT_TRUE(missile->advance(nullptr, kFrame));
    EXPECT_FLOAT_EQ(missile->getSpeed(), 1060.0f);
    int frames = 0;
    // The item is not advanced and waits at (600, 300) while the missile covers the 447 px or so
    // to it; the meeting counts from less than 70 px.
    while (missile->advance(nullptr, kFrame) && ++frames < 60) {
    }
    EXPECT_EQ(missile->getState(), -1);
    EXPECT_EQ(item->getState(), -1);
    ASSERT_EQ(m_flashes.size(), 1u);
    EXPECT_EQ(m_flashes[0].first, "Images/effect/offset.png");
    // Computed from the final positions, as both have stopped moving by now.
    const pf::Vec2 mid = (missile->getPosition() + item->getPosition()) / 2.0f;
    EXPECT_NEAR(m_flashes[0].second.x, mid.x, 0.01f);
    EXPECT_NEAR(m_flashes[0].second.y, mid.y, 0.01f);
    EXPECT_LT(lengthOf(missile->getPosition() - item->getPosition()), 70.0f);
}

TEST_F(ShieldMissileTest, MissileSpeedsUpToItsCap)
{
    EffectItem* item = launch(EffectItem::create(7, false), pf::Vec2(2500.0f, 300.0f));
    ShieldMissile* missile = ShieldMissile::create(7);
    missile->setTarget(item);
    missile->setPosition(-1000.0f, 300.0f);
    m_scene->addChild(missile);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(missile->advance(nullptr, kFrame));
    }
    // As with the thrown item, the velocity is held at the cap while the speed value goes past it.
    EXPECT_NEAR(lengthOf(missile->getOwnVelocity()), 2652.0f, 0.5f);
    EXPECT_GT(missile->getSpeed(), 2652.0f);
    // 39 and not 40 frames, as the launch does not grow the picture: 1 + 2 * 39 / 30 = 3.6.
    EXPECT_NEAR(missile->getScale(), 1.0f + 2.0f * 39 * kFrame, 1e-3f);
}

TEST_F(ShieldMissileTest, MissileWhoseItemIsGoneEndsQuietlyAndOneWithoutTargetWaits)
{
    EffectItem* item = launch(EffectItem::create(9, false), pf::Vec2(600.0f, 300.0f));
    ShieldMissile* missile = ShieldMissile::create(9);
    missile->setTarget(item);
    m_scene->addChild(missile);
    EXPECT_TRUE(missile->advance(nullptr, kFrame));
    // The item is marked as ended before it leaves the scene. The missile then ends at its next
    // advance, with no flash, because nothing was met.
    item->setState(-1); // it hit the opponent first
    item->removeFromParent();
    EXPECT_FALSE(missile->advance(nullptr, kFrame));
    EXPECT_TRUE(m_flashes.empty());

    // Without a target the missile stays alive, unmoved and in state 1, not even passing into
    // flight.
    ShieldMissile* idle = ShieldMissile::create(9);
    idle->setPosition(100.0f, 100.0f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(idle->advance(nullptr, kFrame));
    }
    EXPECT_EQ(idle->getPosition(), pf::Vec2(100.0f, 100.0f));
    EXPECT_EQ(idle->getState(), 1);
}

TEST_F(ThrownItemsTest, BossRunItemVanishesNearItsAimWithoutAHit)
{
    GlobalData::rainbowDistance = 0.0f;
    for (bool wolf : {false, true}) {
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        GlobalData::getInstance()->setWolfPlayer(wolf);
        pf::Node* boss = pf::Node::create();
        boss->setPosition(1000.0f, 200.0f);
        m_scene->addChild(boss);
        BossBombBase* bomb = launch(BossBombBase::create(7), pf::Vec2(200.0f, 300.0f));
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->getTrail(), nullptr);
        EXPECT_TRUE(frame(bomb, boss));
        // The side changes both the launch speed and the height of the aim: 745 and 170 px for the
        // rabbit, 1540 and 100 px for the wolf.
        EXPECT_FLOAT_EQ(bomb->getSpeed(), wolf ? 1540.0f : 745.0f);
        int frames = 0;
        while (frame(bomb, boss) && ++frames < 90) {
        }
        EXPECT_EQ(bomb->getState(), -1);
        const pf::Vec2 aim = boss->getPosition() + pf::Vec2(0.0f, wolf ? 100.0f : 170.0f);
        // Coming within 100 px of the aim is enough to end this item, though nothing has marked a
        // hit.
        EXPECT_LT(lengthOf(aim - bomb->getPosition()), 100.0f);
        bomb->removeFromParent();
        boss->removeFromParent();
    }
    // y = -101 is already out of bounds for this item.
    BossBombBase* outside = launch(BossBombBase::create(9), pf::Vec2(200.0f, -101.0f));
    EXPECT_FALSE(outside->advance(nullptr, kFrame));
}

} // namespace
