// The wolf chaser: its chase rule, howl, rebirth behind the screen, and a hunt
// in a test world that ends in a bite that exactly one follower takes.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/SkeletonNode.h"
#include "platform/TrackItem.h"
#include "units/BuffItem.h"
#include "units/RabbitEpigone.h"
#include "units/RabbitPlayer.h"
#include "units/WolfRole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const float kDt = 1.0f / 30.0f;

class WolfRoleTest : public OpponentWorld
{
protected:
    void SetUp() override
    {
        OpponentWorld::SetUp();
        GlobalData::getInstance()->setWolfPlayer(false);
        GlobalData::getInstance()->setStageLevel(5);
    }

    // The rabbit layers' catch rule on the hero and the followers.
    void applyCatchRule()
    {
        // The chaser must be free of these buffs, then the hero of his, and the cool down must be
        // below zero; exactly 0 still blocks. The cast needs `opponent` to be a WolfRole.
        auto* wolf = static_cast<WolfRole*>(opponent);
        for (int type : {int(BUFF_HAPPY), int(BUFF_TUMBLE), int(BUFF_DEAD), int(BUFF_CATCH), int(BUFF_FELL)})
            if (wolf->hasBuff(type))
                return;
        for (int type : {int(BUFF_BITTEN), int(BUFF_FELL), int(BUFF_DEAD), int(BUFF_THROW)})
            if (hero->hasBuff(type))
                return;
        if (wolf->getAttackCoolDown() >= 0.0f)
            return;
        // The search starts from the hero, and <= lets a follower at the same x take his place.
        // With the hero at 600 and followers at 500 and 450, the one at 450 is chosen.
        UnitBase* leftmost = hero;
        float least = hero->getPositionX();
        for (RabbitEpigone* follower : active) {
            if (follower->isAlive() && follower->getPositionX() <= least) {
                least = follower->getPositionX();
                leftmost = follower;
            }
        }
        const float border = GlobalData::getInstance()->getRightBorder();
        const float gap = leftmost->getPositionX() - wolf->getPositionX();
        // The reach includes both ends, 0 and 200. A chaser that has run past its target has a
        // negative gap and cannot bite.
        if (wolf->getPositionX() < border && leftmost->getPositionX() < border && gap >= 0.0f && gap <= 200.0f) {
            // BUFF_CATCH makes the next call return at the first check, so one catch bites one
            // rabbit.
            wolf->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);
            leftmost->onBeingBited();
        }
    }
};

// One case of the chase rule. The positions are relative, so a row reads the same at whatever
// distance the test picks.
struct ChaseRow
{
    const char* name;
    float behind;  // hero x - chaser x
    float screenX; // chaser x - distance
    bool heroBitten;
    bool landed;
    int motion;
    float expected; // < -9000: the role speed
};

TEST_F(WolfRoleTest, ChaseRuleRows)
{
    const float w = GlobalData::sScreenWidth;
    const float kRole = -9999.0f;
    const ChaseRow rows[] = {
        {"59 px behind stands", 59.0f, 300.0f, false, true, UserEvent::MOTION_RUN, 0.0f},
        {"61 px behind runs", 61.0f, 300.0f, false, true, UserEvent::MOTION_RUN, kRole},
        {"right behind a bitten hero runs", 20.0f, 300.0f, true, true, UserEvent::MOTION_RUN, kRole},
        {"ahead of the hero", -100.0f, 300.0f, false, true, UserEvent::MOTION_RUN, kRole},
        {"off the left edge catches up", 900.0f, -0.6f * w, false, true, UserEvent::MOTION_RUN, 800.0f},
        {"beyond W + 192 behind the hero", 100.0f, w + 200.0f, false, true, UserEvent::MOTION_RUN, 0.0f},
        {"not landed", 300.0f, 300.0f, false, false, UserEvent::MOTION_RUN, 0.0f},
        {"in the air", 300.0f, 300.0f, false, true, UserEvent::MOTION_JUMP, 555.0f},
    };
    setDistance(5000.0f);
    GlobalData::scrollingSpeed = 800.0f;
    for (const ChaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new chaser and a new hero, so that a bite, a landing or a speed from one
        // row cannot leak into the next.
        dropOpponent();
        if (hero != nullptr) {
            hero->removeFromParentAndCleanup(true);
            hero->release();
            hero = nullptr;
        }
        // With the distance at 5000, the first row puts the chaser at 5300 and the hero 59
        // further, at 5359.
        const float x = 5000.0f + row.screenX;
        addHero(TestHero::create(false), x + row.behind, 60.0f);
        WolfRole* wolf = makeOpponent<WolfRole>(x, 60.0f);
        ASSERT_NE(wolf, nullptr);
        if (row.landed)
            wolf->onLanding(nullptr, nullptr, nullptr);
        // Set after the landing call, so that the row's own motion is the one updatePosition sees.
        wolf->setMotionState(row.motion);
        if (row.heroBitten)
            hero->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
        GlobalData::roleSpeed = 500.0f;
        GlobalData::rivalSpeed = 500.0f;
        GlobalData::normalSpeed = 530.0f;
        // getJumpSpeedX of an opponent: its jump speed, here set through the planner's snapshot.
        GlobalData::roleSpeed = row.motion == UserEvent::MOTION_JUMP ? 555.0f : 500.0f;
        wolf->snapshotJumpSpeedX();
        // The role speed is put back to 500 after the snapshot, so the 555 expected in the air can
        // only come from the stored jump speed.
        GlobalData::roleSpeed = 500.0f;
        // No row expects -1, so an updatePosition that left the velocity alone would fail in each
        // of them, including those that expect 0.
        wolf->setVelocity(pf::Vec2(-1.0f, 0.0f));
        wolf->updatePosition(kDt);
        const float want = row.expected < -9000.0f ? 500.0f : row.expected;
        EXPECT_NEAR(wolf->getVelocity().x, want, 0.01f);
        // The rows must test the chase and not a rebirth. A landed chaser that reads as not landed
        // again has been reborn, so its speed would say nothing about the rule.
        EXPECT_FALSE(wolf->isNotLandedYet() && row.landed) << "reborn";
    }
}

TEST_F(WolfRoleTest, StrayingChaserIsRebornUnlessTheHeroIsDown)
{
    const float w = GlobalData::sScreenWidth;
    setDistance(5000.0f);
    addHero(TestHero::create(false), 5512.0f, 60.0f);
    struct Row
    {
        float x;
        float y;
        bool reborn;
    } rows[] = {
        {5000.0f - 1.1f * w, 60.0f, true},   // a screen off the left
        {5000.0f + 2.1f * w, 60.0f, true},   // twice a screen ahead
        {5300.0f, -120.0f, true},            // below -100
        {5000.0f + w + 10.0f, 60.0f, true},  // ahead of the hero and off the right edge
        {5000.0f + 0.5f * w + 50.0f, 60.0f, false},
    };
    for (const Row& row : rows) {
        WolfRole* wolf = makeOpponent<WolfRole>(row.x, row.y);
        ASSERT_NE(wolf, nullptr);
        // Landing clears the not-landed state, so if it is set again after updatePosition, a
        // rebirth has happened in that one step.
        wolf->onLanding(nullptr, nullptr, nullptr);
        wolf->updatePosition(kDt);
        EXPECT_EQ(wolf->isNotLandedYet(), row.reborn) << row.x << "," << row.y;
    }
    // The last chaser stands where the first row's was reborn. Only the fallen hero differs, so he
    // must be what holds the rebirth back.
    hero->addBuffEx(BUFF_FELL, 30.5f, 0, 0);
    WolfRole* wolf = makeOpponent<WolfRole>(5000.0f - 1.1f * w, 60.0f);
    wolf->onLanding(nullptr, nullptr, nullptr);
    wolf->updatePosition(kDt);
    EXPECT_FALSE(wolf->isNotLandedYet());
}

TEST_F(WolfRoleTest, HowlsOnlyAfterDippingBelowMinus70)
{
    setDistance(5000.0f);
    addHero(TestHero::create(false), 6000.0f, 60.0f);
    WolfRole* wolf = makeOpponent<WolfRole>(5000.0f - 100.0f, 60.0f);
    ASSERT_NE(wolf, nullptr);
    wolf->onLanding(nullptr, nullptr, nullptr);
    // Moves the chaser to a screen position, runs one update and counts the howls of that update
    // alone. The howl mark carries over from call to call, so the order of the calls below is part
    // of the test.
    const auto at = [&](float screenX) {
        clearSounds();
        wolf->setPosition(5000.0f + screenX, 60.0f);
        wolf->updatePosition(kDt);
        const std::vector<std::string> heard = sounds();
        return std::count(heard.begin(), heard.end(), std::string("Audio/haojiao.ogg"));
    };
    // After rebirth the mark is 0: no howl until the chaser has been below -70.
    wolf->reborn();
    // Rebirth leaves the chaser not landed, so it has to land again before the howl can be tried.
    wolf->onLanding(nullptr, nullptr, nullptr);
    EXPECT_EQ(at(-40.0f), 0);
    // Going down to -80 arms the howl without sounding it; the return to -40 sets it off.
    EXPECT_EQ(at(-80.0f), 0);
    EXPECT_EQ(at(-40.0f), 1);
    EXPECT_TRUE(wolf->hasBuff(BUFF_LAUGH));
    // The howl has used up the mark, so moving about above -70 stays silent.
    EXPECT_EQ(at(-30.0f), 0);
    EXPECT_EQ(at(-60.0f), 0);  // not deep enough to re-arm
    EXPECT_EQ(at(-40.0f), 0);
    // -75 arms it again, silently. The mark is still there at the last step, after the buffs have
    // been changed.
    EXPECT_EQ(at(-75.0f), 0);
    // The laugh from the first howl has to go, or the final check could not tell whether the
    // second howl added one.
    wolf->clearAllBuffs();
    wolf->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);  // a category-2 buff: howl without the laugh
    EXPECT_EQ(at(-45.0f), 1);
    EXPECT_FALSE(wolf->hasBuff(BUFF_LAUGH));
}

TEST_F(WolfRoleTest, RebornBehindTheScreenOnASpawnColumnOrTheFallback)
{
    // The search starts at column 3, x 768, and goes on to column 2, x 512; both have ground, and
    // the second gives the position expected below.
    layGround(256, 2048, 1);
    setDistance(1024.0f);
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    wolf->reborn();
    // Backwards from column (1024 - 256 + 128) >> 8 = 3, taking the last of two.
    EXPECT_FLOAT_EQ(wolf->getPositionX(), 512.0f);
    EXPECT_FLOAT_EQ(wolf->getPositionY(), 70.0f);
    EXPECT_EQ(wolf->getMotionState(), int(UserEvent::MOTION_NONE));
    EXPECT_FLOAT_EQ(wolf->getHowlMark(), 0.0f);
    EXPECT_FLOAT_EQ(GlobalData::roleSpeed, GlobalData::normalSpeed);

    // The ground ends near 2048, so at 90000 no column can be found and the fallback position is
    // used.
    setDistance(90000.0f);
    // Emptied so that the error line found below must come from this rebirth.
    logLines.clear();
    wolf->reborn();
    EXPECT_FLOAT_EQ(wolf->getPositionX(), 90000.0f + GlobalData::sKeyPos3);
    EXPECT_FLOAT_EQ(wolf->getPositionY(), GlobalData::sRespawnY);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "[WolfRole::reborn]ERROR: ::findSpawnDot(...) FAILED! "),
              logLines.end());
}

TEST_F(WolfRoleTest, HuntsAndBitesAFollowerWhileTheHeroIsSpared)
{
    // The ground starts well left of zero so that a chaser placed behind the hero also has
    // footing.
    layGround(-2048, 20480, 1);
    buildTiles();
    followHero = true;
    heroKeyX = GlobalData::sKeyPos1;
    GlobalData::moveSpeed = GlobalData::normalSpeed;
    addHero(RabbitPlayer::create(), GlobalData::sKeyPos1, 80.0f);
    WolfRole* wolf = makeOpponent<WolfRole>(GlobalData::sKeyPos2, GlobalData::sRespawnY);
    ASSERT_NE(wolf, nullptr);
    makeFollowerPool();
    record(UserEvent::BEGING_FATALLY_ATTACKED);

    // The hero lands first; the chaser falls to its footing and runs.
    frames(30);
    ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);
    EXPECT_FALSE(wolf->isNotLandedYet());
    EXPECT_EQ(wolf->getMotionState(), int(UserEvent::MOTION_RUN));
    // The followers are activated only after the first landing has been checked. They start at the
    // hero's own position and must then fall behind him, but by less than 260.
    RabbitEpigone* first = activateFollower(hero->getPositionX(), hero->getPositionY());
    RabbitEpigone* second = activateFollower(hero->getPositionX(), hero->getPositionY());
    ASSERT_NE(second, nullptr);
    frames(45);
    for (RabbitEpigone* follower : {first, second}) {
        const float behind = hero->getPositionX() - follower->getPositionX();
        EXPECT_GT(behind, 0.0f);
        EXPECT_LT(behind, 260.0f);
    }

    // A faster chaser closes in and bites the leftmost rabbit.
    GlobalData::rivalSpeed = 1.5f * GlobalData::normalSpeed;
    // Earlier sounds are hidden so that the ding checked after the bite belongs to this hunt.
    clearSounds();
    RabbitEpigone* bitten = nullptr;
    // The catch rule runs after the frame, on positions that are already up to date. The loop ends
    // on the bite or after 150 frames; without a bite, the ASSERT below stops the test before the
    // pointer is used.
    for (int i = 0; i < 150 && bitten == nullptr; ++i) {
        frame();
        applyCatchRule();
        for (RabbitEpigone* follower : {first, second})
            if (follower->hasBuff(BUFF_BITTEN))
                bitten = follower;
    }
    ASSERT_NE(bitten, nullptr);
    RabbitEpigone* other = bitten == first ? second : first;
    EXPECT_TRUE(wolf->hasBuff(BUFF_CATCH));
    // The loop stops in the pass that bites, with no frame in between, so the cool down still has
    // its full starting value.
    EXPECT_FLOAT_EQ(wolf->getAttackCoolDown(), 2.5f);
    EXPECT_TRUE(other->isAlive());
    EXPECT_FALSE(hero->hasBuff(BUFF_BITTEN));

    // Catch: ding at 0.3 s, then happy; the follower tumbles, turns ghost, idles, pools.
    frames(12);
    EXPECT_TRUE(played("Audio/ding.ogg"));
    EXPECT_EQ(bitten->getAnimName(), "tumble");
    frames(12);
    EXPECT_TRUE(wolf->hasBuff(BUFF_HAPPY));
    frames(50);
    // A bitten follower is finished only when three things hold together: it is back in the pool,
    // it has no parent, and it is idle, ready to be activated again.
    EXPECT_TRUE(std::find(pool.begin(), pool.end(), bitten) != pool.end());
    EXPECT_EQ(bitten->getParent(), nullptr);
    EXPECT_TRUE(bitten->isIdle());

    // The hero's own bite with one living follower left: the follower takes it.
    hero->onBeingBited();
    EXPECT_FALSE(hero->hasBuff(BUFF_BITTEN));
    EXPECT_TRUE(other->hasBuff(BUFF_BITTEN));
    EXPECT_FALSE(other->isAlive());
    // None left: the hero is bitten.
    hero->onBeingBited();
    EXPECT_TRUE(hero->hasBuff(BUFF_BITTEN));
}

TEST_F(WolfRoleTest, ExactlyOneOfTwoLivingFollowersTakesTheHerosBite)
{
    addHero(TestHero::create(false), 600.0f, 60.0f);
    makeFollowerPool();
    RabbitEpigone* a = activateFollower(500.0f, 0.0f);
    RabbitEpigone* b = activateFollower(450.0f, 0.0f);
    ASSERT_NE(b, nullptr);
    hero->onBeingBited();
    EXPECT_FALSE(hero->hasBuff(BUFF_BITTEN));
    // Which follower takes the bite is left open; the sums only demand one bitten and one alive. A
    // bite given to both would make the first sum 2.
    EXPECT_EQ(int(a->hasBuff(BUFF_BITTEN)) + int(b->hasBuff(BUFF_BITTEN)), 1);
    EXPECT_EQ(int(a->isAlive()) + int(b->isAlive()), 1);
    // An idle follower never takes it.
    RabbitEpigone* living = a->isAlive() ? a : b;
    // The survivor is still alive but now idle, so being alive is not enough to take a bite and
    // the hero gets it himself.
    living->setIdle(true);
    hero->onBeingBited();
    EXPECT_TRUE(hero->hasBuff(BUFF_BITTEN));
    EXPECT_FALSE(living->hasBuff(BUFF_BITTEN));
}

TEST_F(WolfRoleTest, KillPlayerHoldsTheChaserThenRunsAgain)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    // The catch animation is started by hand, so that the later change to "run" shows the event at
    // work and not a state that was there before.
    wolf->getSkeleton()->setAnimation(0, "catch", false);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::KILL_PLAYER, nullptr);
    // After 15 frames the chaser still holds the catch, and after 23 it runs, so the switch has to
    // fall between these two points.
    stepFrames(15);
    EXPECT_EQ(wolf->getSkeleton()->getCurrent(0)->getAnimationName(), "catch");
    stepFrames(8);
    EXPECT_EQ(wolf->getSkeleton()->getCurrent(0)->getAnimationName(), "run");
}

} // namespace
