// The rabbit followers: following speed, bites, the bitten timeline into the
// pool, jumps only when free, and pooled bodies that stay off through a pause.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/SkeletonNode.h"
#include "units/BuffItem.h"
#include "units/RabbitEpigone.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const float kDt = 1.0f / 30.0f;

// A follower with its following state open to the test.
class ProbeFollower : public RabbitEpigone
{
public:
    // The inherited create would build a plain RabbitEpigone, so the probe needs its own to give
    // the test access to the following state.
    static ProbeFollower* create()
    {
        auto* unit = new ProbeFollower();
        if (!unit->init()) {
            delete unit;
            return nullptr;
        }
        unit->autorelease();
        return unit;
    }
    using RabbitEpigone::followOffset;
    using RabbitEpigone::followSpeed;
    using RabbitEpigone::offsetTimer;
};

class RabbitEpigoneTest : public OpponentWorld
{
protected:
    static void dispatch(const std::string& name)
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, nullptr);
    }
};

TEST_F(RabbitEpigoneTest, MadeAtOpacity160WithTheRabbitSkinAndItsBody)
{
    // Set before the pool is made, since followers take their skin on creation: category 2 gives
    // "sk2".
    GlobalData::getInstance()->setRabbitCategory(2);
    makeFollowerPool();
    RabbitEpigone* follower = pool.front();
    ASSERT_NE(follower->getSkeleton(), nullptr);
    EXPECT_EQ(follower->getSkeleton()->getOpacity(), 160);
    EXPECT_EQ(follower->getSkeleton()->getSkin(), "sk2");
    EXPECT_TRUE(follower->isIdle());
    EXPECT_FALSE(follower->isAlive());
    // 1792 is 7 << 8, so the contact rules see category 7 and send landings as events.
    EXPECT_EQ(follower->getBodyTag(), 1792);
    EXPECT_FLOAT_EQ(follower->getBodyOffset().y, 60.0f);
    b2Body* body = follower->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsFixedRotation());
    // Off because makeFollowerPool disables each follower right after giving it a body.
    EXPECT_FALSE(body->IsEnabled());
    const b2Fixture* fixture = body->GetFixtureList();
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0003);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0x0001);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.0f);
    const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The vertices are in metres, 32 px each, so the expected 50 by 120 px box measures 1.5625 by
    // 3.75 m.
    for (int i = 0; i < box->m_count; ++i) {
        minX = std::min(minX, box->m_vertices[i].x);
        maxX = std::max(maxX, box->m_vertices[i].x);
        minY = std::min(minY, box->m_vertices[i].y);
        maxY = std::max(maxY, box->m_vertices[i].y);
    }
    EXPECT_NEAR((maxX - minX) * 32.0f, 50.0f, 0.01f);
    EXPECT_NEAR((maxY - minY) * 32.0f, 120.0f, 0.01f);
}

TEST_F(RabbitEpigoneTest, FollowSpeedByTheGapToItsPlace)
{
    addHero(TestHero::create(false), 2000.0f, 60.0f);
    GlobalData::moveSpeed = 500.0f;
    struct Row
    {
        float heroAheadOfPlace;
        // The rows fit a tenth of the gap for small gaps and half of it for larger ones, added to
        // the move speed of 500 and held within 200 of it. So 30 gives 500 + 3, 100 gives 500 + 50
        // and -59 gives 500 - 5.9, while 1000 stops at 700 and -1500 at 300.
        float speed;
    } rows[] = {{30.0f, 503.0f}, {100.0f, 550.0f}, {1000.0f, 700.0f}, {-59.0f, 494.1f}, {-1500.0f, 300.0f}};
    for (const Row& row : rows) {
        ProbeFollower* follower = ProbeFollower::create();
        ASSERT_NE(follower, nullptr);
        // The probe is in no scene and no list of the fixture, so this reference alone keeps it
        // alive until the release below.
        follower->retain();
        follower->reborn();
        follower->setMotionState(UserEvent::MOTION_RUN);
        // A timer far longer than one step keeps the offset set next in force during the update.
        follower->offsetTimer = 10.0f;
        follower->followOffset = -100.0f;
        // The follower's place is the hero's x plus the offset, 1900. For the first row it stands
        // at 1870, 30 px short of it.
        follower->setPosition(2000.0f - 100.0f - row.heroAheadOfPlace, 60.0f);
        follower->updatePosition(kDt);
        EXPECT_NEAR(follower->followSpeed, row.speed, 0.01f) << row.heroAheadOfPlace;
        follower->release();
    }
    // Far ahead of its place with a low move speed: 0, and the velocity is kept.
    GlobalData::moveSpeed = 100.0f;
    makeFollowerPool();
    RabbitEpigone* follower = activateFollower(2000.0f, 0.0f);
    follower->setMotionState(UserEvent::MOTION_RUN);
    // About 400 px beyond the hero, the full cut of 200 would take a move speed of 100 below zero,
    // so the speed ends at 0.
    follower->setPosition(2400.0f, 60.0f);
    // An odd value that no speed rule would give, so finding it again proves that the update left
    // the velocity alone.
    follower->setVelocity(pf::Vec2(321.0f, 0.0f));
    follower->updatePosition(kDt);
    EXPECT_FLOAT_EQ(follower->getFollowSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(follower->getVelocity().x, 321.0f);
}

TEST_F(RabbitEpigoneTest, IdleOrBittenFollowersIgnoreBothBites)
{
    addHero(TestHero::create(false), 600.0f, 60.0f);
    makeFollowerPool();
    RabbitEpigone* pooled = pool.back();
    // Still in the pool and idle, so the bite must leave no buff.
    pooled->onBeingBited();
    EXPECT_FALSE(pooled->hasBuff(BUFF_BITTEN));
    RabbitEpigone* follower = activateFollower(500.0f, 0.0f);
    follower->onBeingBited();
    ASSERT_TRUE(follower->hasBuff(BUFF_BITTEN));
    follower->removeBuff(BUFF_BITTEN);
    // Taking the buff away does not make the follower fit for another bite: it is refused by more
    // than the buff itself.
    follower->onBeingBited();
    EXPECT_FALSE(follower->hasBuff(BUFF_BITTEN));
    // The hero is bitten as usual, and that bite does not spread to the pooled follower.
    hero->onBeingBited();
    EXPECT_TRUE(hero->hasBuff(BUFF_BITTEN));
    EXPECT_FALSE(pooled->hasBuff(BUFF_BITTEN));
}

TEST_F(RabbitEpigoneTest, BittenFollowerTumblesTurnsGhostAndReturnsToThePool)
{
    layGround(-1024, 8192, 1);
    buildTiles();
    addHero(TestHero::create(false), 800.0f, 80.0f);
    makeFollowerPool();
    // Lets the hero land before the follower joins; the 15 frames after that do the same for the
    // follower.
    frames(10);
    RabbitEpigone* follower = activateFollower(700.0f, 10.0f);
    frames(15);
    // Recording starts right before the bite, so the check for no kill events covers this bite and
    // what follows it.
    recordIntEvent(UserEvent::GET_KILL_ANIMATION);
    follower->onBeingBited();
    frames(10);
    EXPECT_EQ(follower->getAnimName(), "tumble");
    // A third of a second in, the follower tumbles with its body still on.
    EXPECT_TRUE(follower->getEnable());
    // 28 frames since the bite, about 0.93 s: the body is off by now, but the follower is still in
    // play.
    frames(18);
    EXPECT_FALSE(follower->getEnable());  // the ghost by 0.9 s
    EXPECT_FALSE(follower->isIdle());
    // 60 frames, two seconds after the bite: it has gone idle, and the pool pass of frame has
    // taken it off the layer.
    frames(32);
    EXPECT_TRUE(follower->isIdle());
    EXPECT_EQ(follower->getParent(), nullptr);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_TRUE(eventsOf(UserEvent::GET_KILL_ANIMATION).empty());  // no kill for a follower
    // The pool can make it active again.
    RabbitEpigone* again = nullptr;
    // The returned follower is at the back of the pool, so the two others come out first. The test
    // for an empty pool ends the loop if it is not there at all.
    while (again != follower && !pool.empty())
        again = activateFollower(900.0f, 10.0f);
    EXPECT_EQ(again, follower);
    EXPECT_TRUE(follower->isAlive());
    // The ghost must leave no trace: a reborn follower has its usual opacity again.
    EXPECT_EQ(follower->getSkeleton()->getOpacity(), 160);
}

TEST_F(RabbitEpigoneTest, PlansNoJumpWhileIdleBittenOrDead)
{
    // No tiles are built, because the jump is planned from the columns and not from bodies.
    layGround(0, 512, 1);
    layGap(768);
    layGround(1024, 4096, 1);
    addHero(TestHero::create(false), 900.0f, 60.0f);
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::moveSpeed = GlobalData::normalSpeed;
    // 0 stands for no buff and is the counter-check: it shows that this place does lead to a jump,
    // so the missing jump in the other rounds comes from the buff.
    for (int held : {0, int(BUFF_IDLE), int(BUFF_BITTEN), int(BUFF_DEAD)}) {
        ProbeFollower* follower = ProbeFollower::create();
        ASSERT_NE(follower, nullptr);
        follower->retain();
        follower->reborn();
        // The open column 768 covers 640 to 896, and the segment reaches 32 px further on both
        // sides, so 620 is in it while there is still ground below.
        follower->setPosition(620.0f, 60.0f);  // inside the gap segment 608 .. 928
        follower->setMotionState(UserEvent::MOTION_RUN);
        // The empty callback gives the buff no effect of its own, and ten seconds keep it alive
        // through the single update.
        if (held != 0)
            follower->addBuff(held, 10.0f, [](int, BuffItem*, float) {}, 0, 0, nullptr);
        follower->update(kDt);
        EXPECT_EQ(follower->isAutoJumping(), held == 0) << held;
        follower->release();
    }
}

TEST_F(RabbitEpigoneTest, PauseAndResumeLeavePooledBodiesOff)
{
    makeFollowerPool();
    RabbitEpigone* active0 = activateFollower(500.0f, 100.0f);
    ASSERT_NE(active0, nullptr);
    dispatch(UserEvent::PAUSE_GAME);
    EXPECT_FALSE(active0->getPhysicsBody()->IsEnabled());
    dispatch(UserEvent::RESUME_GAME);
    EXPECT_TRUE(active0->getPhysicsBody()->IsEnabled());
    // Resume must bring back just the bodies that were on in play. A pooled body switched on here
    // would fall and touch things unseen.
    for (RabbitEpigone* pooled : pool) {
        EXPECT_FALSE(pooled->getEnable());
        EXPECT_FALSE(pooled->getPhysicsBody()->IsEnabled());
    }
    // A follower gone idle in play keeps its body off too.
    active0->setIdle(true);
    active0->setEnable(false);
    dispatch(UserEvent::PAUSE_GAME);
    dispatch(UserEvent::RESUME_GAME);
    EXPECT_FALSE(active0->getPhysicsBody()->IsEnabled());
}

TEST_F(RabbitEpigoneTest, DestroyedWhileBittenInThePoolAndInPlay)
{
    layGround(-1024, 4096, 1);
    buildTiles();
    addHero(TestHero::create(false), 800.0f, 80.0f);
    makeFollowerPool();
    RabbitEpigone* a = activateFollower(700.0f, 10.0f);
    RabbitEpigone* b = activateFollower(650.0f, 10.0f);
    frames(5);
    // Both are bitten with frames to go: 12 frames are 0.4 s, well inside the two seconds the bite
    // takes to play out.
    a->onBeingBited();
    b->onBeingBited();
    frames(12);
    // b into the pool while bitten, then everything destroyed by the tear-down.
    active.erase(std::find(active.begin(), active.end(), b));
    // Done by hand the way frame does it, which would wait until the follower is idle. Erasing it
    // from active as well keeps TearDown from releasing it twice.
    b->removeFromParentAndCleanup(false);
    pool.push_back(b);
    // The buffs must still be running here, or the tear-down would not meet a bitten follower,
    // neither the one without a parent nor the one on the layer.
    EXPECT_TRUE(b->hasBuff(BUFF_BITTEN));
    EXPECT_TRUE(a->hasBuff(BUFF_BITTEN));
}

} // namespace
