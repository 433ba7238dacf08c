// The rabbit runner: rebirth idle ahead, the scare chain, knives 0.37 s after
// the throw starts, throw periods by mode, the rush and its homing.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "platform/SkeletonNode.h"
#include "units/BuffItem.h"
#include "units/RabbitRole.h"
#include "units/WolfPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// One step of the tests' clock, 30 to the second. Frame counts below turn into seconds through it,
// so 9 s is 270 steps and 0.37 s is 11.1 steps.
const float kDt = 1.0f / 30.0f;

// The runner with its timers open to the test.
class ProbeRunner : public RabbitRole
{
public:
    // A static factory is not virtual, so the probe needs its own to come out as a ProbeRunner.
    // When init fails the half-built object is deleted by hand, as it has not yet been handed to
    // the autorelease pool; after autorelease the caller must retain it or give it an owner.
    static ProbeRunner* create()
    {
        auto* unit = new ProbeRunner();
        if (!unit->init()) {
            delete unit;
            return nullptr;
        }
        unit->autorelease();
        return unit;
    }
    using RabbitRole::aliveTime;
    using RabbitRole::throwCountdown;
};

// Fixture for a runner chased by the wolf player. Tests that need another mode or stage change it
// in their own body, before they create the runner.
class RabbitRoleTest : public OpponentWorld
{
protected:
    void SetUp() override
    {
        OpponentWorld::SetUp();
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(true);
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        // Stage 2 matters: on stage 1 the runner restarts its countdown without throwing, so the
        // knife test would wait in vain.
        data->setStageLevel(2);
        GlobalData::moveSpeed = GlobalData::normalSpeed;
    }

    // The wolf layers' wake-up rule.
    void applyScareRule()
    {
        // A dead, bitten or fallen runner must not get the scare on top, as that would start the
        // wake-up chain on a runner that is out of play.
        if (opponent->hasBuff(BUFF_DEAD) || opponent->hasBuff(BUFF_BITTEN) || opponent->hasBuff(BUFF_FELL))
            return;
        // The distance is signed, so a runner the wolf has already passed is left alone. With the
        // hero at 1000, a runner at 1600 gives 600 and is scared, one at 1601 is not, and one at
        // 999 gives -1 and is not.
        const float ahead = opponent->getPositionX() - hero->getPositionX();
        if (opponent->hasBuff(BUFF_IDLE) && ahead >= 0.0f && ahead <= 600.0f)
            opponent->addBuffEx(BUFF_SCARE, 0.3f, 0, 0);
    }

    // The real wolf hero when `realHero`, else the plain test hero.
    void flatWorld(bool realHero = false)
    {
        // The ground starts well left of zero and runs far to the right, so that neither the hero
        // nor a runner reborn ahead of it runs out of floor during a test. It is laid and built
        // before the hero is added above it.
        layGround(-2048, 40960, 1);
        buildTiles();
        followHero = true;
        heroKeyX = GlobalData::sKeyPos8;
        if (realHero)
            addHero(WolfPlayer::create(), GlobalData::sKeyPos8, 80.0f);
        else
            addHero(TestHero::create(true), GlobalData::sKeyPos8, 80.0f);
    }
};

TEST_F(RabbitRoleTest, RebornIdleAheadOnASpawnColumnOrTheFallback)
{
    layGround(1024, 4096, 2);
    setDistance(1000.0f);
    ProbeRunner* runner = makeOpponent<ProbeRunner>();
    ASSERT_NE(runner, nullptr);
    // Known value before the rebirth, so that the change made by reborn can be measured below.
    runner->throwCountdown = 1.2f;
    runner->reborn();
    // Forwards from the column of 1000 + 1472, taking the first of two.
    EXPECT_FLOAT_EQ(runner->getPositionX(), 2560.0f);
    EXPECT_FLOAT_EQ(runner->getPositionY(), 155.0f);
    EXPECT_TRUE(runner->hasBuff(BUFF_IDLE));
    // 86400 s is 24 hours, so within a test the idle ends through a scare and not by running out.
    EXPECT_FLOAT_EQ(runner->findBuff(BUFF_IDLE)->duration, 86400.0f);
    EXPECT_FLOAT_EQ(GlobalData::roleSpeed, 0.0f);
    // The window is 1 to 2 s above the 1.2 s set before: a reborn runner gets extra time before
    // its next throw, by an amount that may vary from run to run.
    EXPECT_GE(runner->throwCountdown, 2.2f);
    EXPECT_LT(runner->throwCountdown, 3.2f);

    // Far past the ground laid above, so the search for a spawn column finds nothing and the fixed
    // fallback place is used.
    setDistance(100000.0f);
    // Emptied so that a message found below must come from this second rebirth.
    logLines.clear();
    runner->reborn();
    EXPECT_FLOAT_EQ(runner->getPositionX(), 100000.0f + GlobalData::sKeyPos9);
    EXPECT_FLOAT_EQ(runner->getPositionY(), GlobalData::sRespawnY);
    EXPECT_NE(
        std::find(logLines.begin(), logLines.end(), "[RabbitRole::reborn]ERROR: ::findSpawnDot(...) FAILED! "),
        logLines.end());
}

TEST_F(RabbitRoleTest, ScaredIntoRunningInPlaceThenRunning)
{
    flatWorld();
    RabbitRole* runner = makeOpponent<RabbitRole>();
    ASSERT_NE(runner, nullptr);
    frames(20);  // the hero lands
    ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);
    // Reborn after the hero has landed, so the hero is already running towards the idle runner
    // when the wait below begins.
    runner->reborn();
    const float spawnX = runner->getPositionX();
    clearSounds();
    bool scared = false;
    // At most 120 frames, 4 s, for the hero to come within 600 px. The scare rule runs after the
    // frame, on the positions that frame produced, and the result is read at once, so the checks
    // after the loop see the very start of the scare.
    for (int i = 0; i < 120 && !scared; ++i) {
        frame();
        applyScareRule();
        scared = runner->hasBuff(BUFF_SCARE);
        // Until it is scared the runner must hold its spawn place while the hero closes in; 1 px
        // is left for settling.
        if (!scared) {
            EXPECT_NEAR(runner->getPositionX(), spawnX, 1.0f);
        }
    }
    ASSERT_TRUE(scared);
    EXPECT_LE(runner->getPositionX() - hero->getPositionX(), 600.0f);
    EXPECT_EQ(runner->getAnimName(), "scare");
    EXPECT_TRUE(played("Audio/skarrowFrighten.ogg"));
    // 10 frames are 0.33 s, just past the 0.3 s scare, so the next buff of the chain must be held
    // by now.
    frames(10);
    EXPECT_TRUE(runner->hasBuff(BUFF_RUN_IN_PLACE));
    EXPECT_GT(runner->getSkeleton()->getTimeScale(), 1.0f);
    // 71 frames after the scare, about 2.37 s, the run in place must be over too. The time scale
    // has to be back at 1, or the normal run would play too fast.
    frames(61);
    EXPECT_FALSE(runner->hasAnyBuff());
    EXPECT_FLOAT_EQ(runner->getSkeleton()->getTimeScale(), 1.0f);
    EXPECT_EQ(runner->getMotionState(), int(UserEvent::MOTION_RUN));
    EXPECT_EQ(runner->getAnimName(), "run");
    // More than 100 px in 10 frames means over 300 px/s, so the runner really travels and does not
    // merely play the run animation.
    const float x = runner->getPositionX();
    frames(10);
    EXPECT_GT(runner->getPositionX(), x + 100.0f);
}

TEST_F(RabbitRoleTest, KnifeComesAThirdOfASecondAfterTheThrowStarts)
{
    flatWorld();
    record(UserEvent::ENEMY_SHOOT_BOMB);
    answerThrowsWithBombs();
    RabbitRole* runner = makeOpponent<RabbitRole>(GlobalData::sKeyPos7, GlobalData::sRespawnY);
    ASSERT_NE(runner, nullptr);
    // 9 s is the base period, read straight after creation and before a single update.
    EXPECT_FLOAT_EQ(runner->getThrowInterval(), 9.0f);
    int throwFrame = -1;
    int bombFrame = -1;
    // 400 frames are 13.3 s, enough for the 9 s countdown, the landing and the 0.37 s delay. The
    // loop stops in the frame the shoot event is seen.
    for (int i = 0; i < 400 && bombFrame < 0; ++i) {
        frame();
        // The first frame with the buff is kept; without the check on throwFrame, later frames of
        // the same throw would move the start and shorten the measured delay.
        if (throwFrame < 0 && runner->hasBuff(BUFF_THROW))
            throwFrame = i;
        if (count(UserEvent::ENEMY_SHOOT_BOMB) > 0)
            bombFrame = i;
    }
    ASSERT_GE(throwFrame, 0);
    ASSERT_GE(bombFrame, 0);
    // 0.37 s falls between two frames, so one frame of slack is given: 11 frames make 0.367 s and
    // 12 make 0.4 s, and both pass.
    EXPECT_NEAR(float(bombFrame - throwFrame) * kDt, 0.37f, kDt);
    // The half second of slack, 15 frames, leaves room for the time the runner spends falling to
    // the ground at the start.
    EXPECT_NEAR(float(throwFrame) * kDt, 9.0f, 0.5f);
    EXPECT_EQ(count(UserEvent::ENEMY_SHOOT_BOMB), 1);
    // The knife bomb at the runner + (0, 80).
    ASSERT_EQ(bombs.size(), 1u);
    // The tag joins a group, 0x500, with the bomb kind in the low byte: 0x500 | 22 is 0x516.
    EXPECT_EQ(bombs[0]->getBodyTag(), 0x500 | 22);
    EXPECT_NEAR(bombs[0]->getPositionX(), runner->getPositionX(), 30.0f);
}

TEST_F(RabbitRoleTest, FirstStageRunnerThrowsNothing)
{
    GlobalData::getInstance()->setStageLevel(1);
    flatWorld();
    record(UserEvent::ENEMY_SHOOT_BOMB);
    ProbeRunner* runner = makeOpponent<ProbeRunner>(GlobalData::sKeyPos7, GlobalData::sRespawnY);
    ASSERT_NE(runner, nullptr);
    frames(20);
    // 0.1 s is 3 frames, so the throw falls due early in the 12 frames that follow. A restart at 9
    // s then has about 8.7 s left, which is why the limit below is 8.
    runner->throwCountdown = 0.1f;
    frames(12);
    EXPECT_GT(runner->throwCountdown, 8.0f);  // restarted
    // 30 more frames are 1 s, longer than the 0.37 s between throw and knife, so a knife still on
    // its way would be counted here.
    frames(30);
    EXPECT_FALSE(runner->hasBuff(BUFF_THROW));
    EXPECT_EQ(count(UserEvent::ENEMY_SHOOT_BOMB), 0);
}

TEST_F(RabbitRoleTest, ThrowPeriodByCategoryAndEndlessAliveTime)
{
    GlobalData* data = GlobalData::getInstance();
    // The record packs the category into the high byte and the level into the low one: 2 * 256 + 1
    // is 513, category 2 at level 1. It is set before the runner is made, because period and skin
    // are checked with no update in between.
    VersusData::getInstance()->getRivalRecord().categoryLevel = 2 * 256 + 1;
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    RabbitRole* second = makeOpponent<RabbitRole>();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getThrowInterval(), 7.0f);
    EXPECT_EQ(second->getSkeleton()->getSkin(), "sk2");
    // 255 * 256 is 65280, a category beyond the known ones. It must be treated as category 3, with
    // that category's period and skin, and not lead to a skin that does not exist.
    VersusData::getInstance()->getRivalRecord().categoryLevel = 255 * 256 + 0;
    RabbitRole* hostile = makeOpponent<RabbitRole>();
    EXPECT_FLOAT_EQ(hostile->getThrowInterval(), 5.0f);
    EXPECT_EQ(hostile->getSkeleton()->getSkin(), "sk3");

    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setUnlockedLevel(5);
    struct Row
    {
        float alive;
        // The rows fit 9 - alive / 600 with a floor of 3.5: 600 gives 8, 3300 gives 9 - 5.5 = 3.5,
        // and 6000 would give -1 but stays at 3.5. Without the floor a long run would end in a
        // zero or negative period.
        float interval;
    } rows[] = {{0.0f, 9.0f}, {600.0f, 8.0f}, {3300.0f, 3.5f}, {6000.0f, 3.5f}};
    for (const Row& row : rows) {
        ProbeRunner* runner = makeOpponent<ProbeRunner>();
        ASSERT_NE(runner, nullptr);
        runner->aliveTime = row.alive;
        // A zero step makes the runner work out its period again without adding to the alive time
        // just set.
        runner->update(0.0f);
        EXPECT_FLOAT_EQ(runner->getThrowInterval(), row.interval) << row.alive;
    }
    // The stage keeps the base period.
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    ProbeRunner* staged = makeOpponent<ProbeRunner>();
    // The same alive time that gives 3.5 s in the endless mode must change nothing here.
    staged->aliveTime = 3300.0f;
    staged->update(0.0f);
    EXPECT_FLOAT_EQ(staged->getThrowInterval(), 9.0f);
}

TEST_F(RabbitRoleTest, WolfHerosCasterMakesTheRunnerRushThenHome)
{
    flatWorld(true);
    RabbitRole* runner = makeOpponent<RabbitRole>(GlobalData::sKeyPos7, GlobalData::sRespawnY);
    ASSERT_NE(runner, nullptr);
    frames(20);
    ASSERT_EQ(runner->getMotionState(), int(UserEvent::MOTION_RUN));
    GlobalData::roleSpeed = GlobalData::normalSpeed;
    // The item gives the hero the caster buff and the runner answers with its rush inside this
    // same call; both are checked before another frame runs.
    static_cast<PlayerBase*>(hero)->quickBuyItem(8);
    ASSERT_TRUE(hero->hasBuff(BUFF_CASTER));
    ASSERT_TRUE(runner->hasBuff(BUFF_RUSH));
    EXPECT_FLOAT_EQ(runner->findBuff(BUFF_RUSH)->duration, 5.0f);
    // After 1 s the speed must have risen by more than a fifth, yet it may not pass twice the
    // normal speed.
    frames(30);
    EXPECT_GT(GlobalData::roleSpeed, GlobalData::normalSpeed * 1.2f);
    EXPECT_LE(GlobalData::roleSpeed, 2.0f * GlobalData::normalSpeed);
    // 61 frames in all, about 2.03 s. The rush has already given way to the homing, long before
    // the 5 s of its own buff are up.
    frames(31);
    ASSERT_TRUE(runner->hasBuff(BUFF_RUSH_STOP));
    EXPECT_FLOAT_EQ(runner->findBuff(BUFF_RUSH_STOP)->duration, 6.0f);
    // Gravity has to be off while homing, or the fall would bend the straight way to the aim.
    EXPECT_FALSE(runner->getGravityEnable());
    // Homing: the way to the hero + (0, 90) at the normal speed.
    runner->updatePosition(kDt);
    const pf::Vec2 way = hero->getPosition() + pf::Vec2(0.0f, 90.0f) - runner->getPosition();
    const pf::Vec2 v = runner->getVelocity();
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), GlobalData::normalSpeed, 0.5f);
    // Both components are divided by their lengths, so this compares directions alone; the speed
    // is checked separately above.
    EXPECT_NEAR(v.x / GlobalData::normalSpeed, way.x / length, 1e-3f);
    EXPECT_NEAR(v.y / GlobalData::normalSpeed, way.y / length, 1e-3f);
    EXPECT_LT(v.x, 0.0f);  // back towards the wolf
}

TEST_F(RabbitRoleTest, HomingOntoTheAimItselfStands)
{
    // The hero stands at (1300, 60) and the homing aims 90 px above it, at (1300, 150), which is
    // exactly where the runner is put. The way to the aim then has length zero.
    setDistance(1000.0f);
    addHero(TestHero::create(true), 1300.0f, 60.0f);
    RabbitRole* runner = makeOpponent<RabbitRole>(1300.0f, 150.0f);
    ASSERT_NE(runner, nullptr);
    runner->addBuffEx(BUFF_RUSH_STOP, 6.0f, 0, 0);
    // A velocity other than zero, so that leaving the old one in place would fail the checks
    // below.
    runner->setVelocity(pf::Vec2(50.0f, 50.0f));
    runner->updatePosition(kDt);
    const pf::Vec2 v = runner->getVelocity();
    // Dividing the zero way by its zero length would give NaN, which would spread into the
    // position. Standing still is the required answer.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    // About 0.54 px from the aim, since 0.5 and 0.2 are the two offsets. This also counts as
    // arrived; at normal speed one step would overshoot and the runner would tremble around the
    // aim.
    runner->setPosition(1300.5f, 150.2f);
    runner->updatePosition(kDt);
    EXPECT_FLOAT_EQ(runner->getVelocity().x, 0.0f);
}

TEST_F(RabbitRoleTest, DeadRunnersCountdownIsHeldAndARushRevivesIt)
{
    flatWorld();
    ProbeRunner* runner = makeOpponent<ProbeRunner>(GlobalData::sKeyPos7, GlobalData::sRespawnY);
    ASSERT_NE(runner, nullptr);
    frames(20);
    ASSERT_EQ(runner->getMotionState(), int(UserEvent::MOTION_RUN));
    runner->addBuffEx(BUFF_DEAD, 30.5f, 7, 0);
    // Back to the run state, the one in which a live runner's countdown runs, so the hold below
    // has to come from the death.
    runner->setMotionState(UserEvent::MOTION_RUN);
    frames(2);
    // The countdown is held at 900 s, far beyond the 30.5 s of the death, so a dead runner cannot
    // throw. The slack of 0.1 covers the two frames, 0.067 s.
    EXPECT_NEAR(runner->throwCountdown, 900.0f, 0.1f);
    static_cast<PlayerBase*>(hero)->quickBuyItem(8);
    // One frame is given here, after which the rush must have taken the place of the death.
    frame();
    EXPECT_FALSE(runner->hasBuff(BUFF_DEAD));
    EXPECT_TRUE(runner->hasBuff(BUFF_RUSH));
}

} // namespace

namespace {

TEST_F(RabbitRoleTest, ThrowDueBeyondTheRightBorderWaitsUntilOverdue)
{
    record(UserEvent::ENEMY_SHOOT_BOMB);
    setDistance(1000.0f);
    addHero(TestHero::create(true), 1256.0f, 60.0f);
    // No world frames run in this test, so the hero never lands and the flag has to be cleared by
    // hand.
    GlobalData::sbWaitForFirstLanding = false;
    ProbeRunner* runner = makeOpponent<ProbeRunner>(1000.0f + GlobalData::sScreenWidth + 100.0f, 60.0f);
    ASSERT_NE(runner, nullptr);
    // Stands in for the contact with the ground, which this test does not simulate.
    runner->onLanding(nullptr, nullptr, nullptr);
    runner->throwCountdown = 0.01f;
    // This local hides the fixture's frames(), so the stepping helper cannot be called by that
    // name further down in this test.
    int frames = 0;
    while (!runner->hasBuff(BUFF_THROW) && frames < 200) {
        // The runner moves itself, so it is put back before each update; otherwise it could come
        // on screen and throw for the ordinary reason.
        runner->setPositionX(1000.0f + GlobalData::sScreenWidth + 100.0f);  // held off screen
        runner->update(kDt);
        ++frames;
    }
    ASSERT_TRUE(runner->hasBuff(BUFF_THROW));
    // A throw due off screen is put off until it is overdue by 0.35 of the period: 0.01 + 0.35 * 9
    // is 3.16 s, about 95 updates, with two updates of slack.
    EXPECT_NEAR(float(frames) * kDt, 0.01f + 0.35f * 9.0f, 2.0f * kDt);
    // The countdown restarts at the full 9 s and not at 9 less the overdue time, and the update
    // that starts the throw already takes one step from it: 9 - 0.033 = 8.967.
    EXPECT_NEAR(runner->throwCountdown, 9.0f - kDt, 1e-3f);
}

} // namespace
