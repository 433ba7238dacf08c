// The boss-run heroes: constant speed, the automatic jumps, restarted
// animations, and the rabbit's bite ending the boss run.
#include "units/RabbitPlayer3.h"
#include "units/WolfPlayer3.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/skeleton/TrackItem.h"

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Puts jumpTimer in the public part, so a test can force the next automatic jump or hold it off.
// create() repeats the usual two-step construction because the object must be a Probe and not a
// plain Base.
template <class Base>
class Probe : public Base
{
public:
    static Probe* create()
    {
        auto* hero = new Probe();
        if (!hero->init()) {
            delete hero;
            return nullptr;
        }
        hero->autorelease();
        return hero;
    }
    using Base::jumpTimer;
};

class BossRunPlayerTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        GlobalData::setGuideFlags(0x1FF);
        GlobalData::bRainbowMode = true;
        // The world takes m_scene, so the base set-up has to run before it.
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-2048, 40960, 1);
        world->layGround();
        recordIntEvent(UserEvent::BOSS_SCENE_END);
        recordIntEvent(UserEvent::SHOW_REVIVE);
    }
    void TearDown() override
    {
        world.reset();
        UnitsFixture::TearDown();
    }
    // Adds a hero and steps the world until the first-landing flag drops, for at most 60 frames.
    // If an earlier hero in the same test has already cleared the flag, no frame is run. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    template <class Hero>
    Probe<Hero>* landed()
    {
        auto* hero = Probe<Hero>::create();
        EXPECT_NE(hero, nullptr);
        world->addUnit(hero, 600.0f, 61.0f);
        // Large enough that no automatic jump disturbs the landing or the checks that follow,
        // unless a test sets the timer itself.
        hero->jumpTimer = 100.0f;
        for (int i = 0; i < 60 && GlobalData::sbWaitForFirstLanding; ++i)
            world->frame();
        EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
        return hero;
    }

    std::unique_ptr<UnitTestWorld> world;
};

TEST_F(BossRunPlayerTest, ConstantSpeedWhateverTheBuff)
{
    const int buffs[] = {BUFF_STUN, BUFF_TUMBLE, BUFF_CATCH, BUFF_DEAD, BUFF_HAPPY};
    for (int buff : buffs) {
        for (int side = 0; side < 2; ++side) {
            // The two arms have different pointer types, so one is cast to UnitBase to give the
            // conditional a common type.
            UnitBase* hero = side ? static_cast<UnitBase*>(landed<WolfPlayer3>()) : landed<RabbitPlayer3>();
            ASSERT_NE(hero, nullptr);
            hero->addBuffEx(buff, 5.0f, 0, 0);
            world->frames(20);
            EXPECT_NEAR(hero->getVelocity().x, 1.5f * GlobalData::normalSpeed, 0.01f) << buff << " " << side;
            // Each pass starts with a hero of its own; five buffs times two heroes make ten
            // passes.
            hero->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(BossRunPlayerTest, JumpsInEveryStateAndRedrawsWhenRefused)
{
    auto* hero = landed<RabbitPlayer3>();
    ASSERT_NE(hero, nullptr);
    // On the ground, then in the air.
    for (int i = 0; i < 2; ++i) {
        hero->jumpTimer = 0.01f;
        world->frame();
        EXPECT_NEAR(hero->getVelocity().y, 1280.0f, 0.01f) << i;
        EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_JUMP);
        EXPECT_TRUE(hero->isAutoJumping());
        EXPECT_GE(hero->jumpTimer, 1.0f);
        EXPECT_LT(hero->jumpTimer, 2.5f);
        world->frames(5);
    }
    // Bitten: refused, yet redrawn.
    hero->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    hero->jumpTimer = 0.01f;
    world->frame();
    // A jump would have set 1280, so a speed below 1279 shows the refusal; a timer back at 1 or
    // more, after 0.01, shows the new draw.
    EXPECT_LT(hero->getVelocity().y, 1279.0f);
    EXPECT_GE(hero->jumpTimer, 1.0f);
}

TEST_F(BossRunPlayerTest, JumpTimerRunsWhileTheBaseUpdateWaits)
{
    auto* hero = Probe<WolfPlayer3>::create();
    ASSERT_NE(hero, nullptr);
    // Placed at 400 without landed(), so the landing flag is still up when the timer runs out.
    world->addUnit(hero, 600.0f, 400.0f);
    ASSERT_TRUE(GlobalData::sbWaitForFirstLanding);
    hero->jumpTimer = 0.01f;
    world->frame();
    EXPECT_NEAR(hero->getVelocity().y, 1280.0f, 0.01f);
}

TEST_F(BossRunPlayerTest, AskingForThePlayingAnimationRestartsIt)
{
    auto* hero = landed<WolfPlayer3>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->getSkeleton(), nullptr);
    hero->playAnimation("laugh", true);
    // The scale and some track time must first differ from 1 and 0, or the checks after the second
    // call would prove nothing.
    hero->getSkeleton()->setTimeScale(3.0f);
    world->frames(10);
    ASSERT_GT(hero->getSkeleton()->getCurrent(0)->getTrackTime(), 0.1f);
    hero->playAnimation("laugh", true);
    EXPECT_FLOAT_EQ(hero->getSkeleton()->getCurrent(0)->getTrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(hero->getSkeleton()->getTimeScale(), 1.0f);
    EXPECT_FALSE(hero->isAnimFinished());
}

TEST_F(BossRunPlayerTest, BittenRabbitTumblesTurnsGhostAndEndsTheRun)
{
    auto* hero = landed<RabbitPlayer3>();
    ASSERT_NE(hero, nullptr);
    const int deaths = GlobalData::getInstance()->getNumOfDeaths();
    clearSounds();
    hero->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    // Counted from the bite: tumbling by frame 11, a ghost by frame 29, and the scene-end event by
    // frame 64 but not yet at 29.
    world->frames(11);
    EXPECT_EQ(hero->getAnimName(), "tumble");
    world->frames(18);
    EXPECT_FALSE(hero->getEnable()); // the ghost
    EXPECT_TRUE(eventsOf(UserEvent::BOSS_SCENE_END).empty());
    world->frames(35);
    EXPECT_EQ(eventsOf(UserEvent::BOSS_SCENE_END), std::vector<int>({-999999}));
    EXPECT_TRUE(played("Audio/fuhuo.ogg"));
    EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty());
    EXPECT_EQ(GlobalData::getInstance()->getNumOfDeaths(), deaths);
}

TEST_F(BossRunPlayerTest, StruckDeadOrFallenRabbitAsksForNothing)
{
    for (int buff : {BUFF_DEAD, BUFF_FELL}) {
        auto* hero = landed<RabbitPlayer3>();
        ASSERT_NE(hero, nullptr);
        hero->addBuffEx(buff, 30.5f, 0, 0);
        // Nearly twice the 64 frames within which the bitten rabbit sends its event, so a late one
        // would be seen too.
        world->frames(120);
        EXPECT_TRUE(eventsOf(UserEvent::BOSS_SCENE_END).empty()) << buff;
        EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty()) << buff;
        hero->removeFromParentAndCleanup(true);
    }
}

TEST_F(BossRunPlayerTest, WolfCatchRingsThenLaughs)
{
    auto* hero = landed<WolfPlayer3>();
    ASSERT_NE(hero, nullptr);
    clearSounds();
    hero->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);
    EXPECT_EQ(hero->getAnimName(), "catch");
    // The ring is checked at frame 12; by frame 20 the 0.56 catch has given way to the happy buff.
    world->frames(12);
    EXPECT_TRUE(played("Audio/ding.ogg"));
    world->frames(8);
    ASSERT_TRUE(hero->hasBuff(BUFF_HAPPY));
    EXPECT_FLOAT_EQ(hero->findBuff(BUFF_HAPPY)->duration, 3.5f);
    EXPECT_EQ(hero->getAnimName(), "laugh");
}

} // namespace
