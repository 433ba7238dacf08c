// The two heroes in small test worlds: jump key phases, flight, deaths, the
// tutorial, hits delivered inside the physics step, pickups and power items.
#include "units/RabbitPlayer.h"
#include "units/WolfPlayer.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/ParamEvent.h"
#include "platform/input/CustomListener.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "SceneLogic/StageModeAI.h"
#include "units/HeroHooks.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <functional>

namespace {

// Length of one world frame in seconds, 30 to the second. The frame counts in the tests are chosen
// just short of or just past a time limit.
constexpr float kFrame = 1.0f / 30.0f;

class HeroWorldTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first because the world is built on m_scene. The guide flags set
        // next hold a jump count of 15 in their low four bits, well above the 4 at which the hints
        // stop.
        UnitsFixture::SetUp();
        // Past the jump tutorial unless a test starts it.
        GlobalData::setGuideFlags(0x1FF);
        world.reset(new UnitTestWorld(m_scene));
    }
    void TearDown() override
    {
        // The world goes before the base fixture cleans up what it was built on. The hooks are
        // reset because tests install lambdas that capture their own local variables by reference,
        // and those variables are gone by now.
        world.reset();
        HeroHooks::reset();
        UnitsFixture::TearDown();
    }

    // Lays the map's ground, makes the hero at (x, just above y) and runs frames
    // until its first landing.
    template <typename Hero>
    Hero* landedHero(float x, float y = 60.0f)
    {
        // The ground is laid here, so a test has to plan its columns before calling this. The hero
        // starts 1 px above y and drops onto the ground, which gives a real landing event. Since
        // the function returns a value, the fatal ASSERT macros cannot be used in it, and a failed
        // check does not stop the test.
        world->layGround();
        Hero* hero = Hero::create();
        EXPECT_NE(hero, nullptr);
        world->addUnit(hero, x, y + 1.0f);
        for (int i = 0; i < 60 && hero->getMotionState() != UserEvent::MOTION_RUN; ++i)
            world->frame();
        EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_RUN);
        EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
        return hero;
    }
    // Phase 1 is a press, 2 and 4 are releases and 3 changes nothing, as the cases of
    // KeyPhasesGiveTheseJumps show.
    static void key(int phase)
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::JUMP, &phase);
    }
    // Passes the pointer through as it is, so the variable behind it has to live until the
    // dispatch returns.
    static void send(const std::string& name, void* data = nullptr)
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
    }
    // Frames until `done` holds (at most `limit`); whether it did.
    bool until(const std::function<bool()>& done, int limit = 300)
    {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. Several callers do work inside the condition and count on it
        // running once per frame.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            world->frame();
        }
        return done();
    }

    std::unique_ptr<UnitTestWorld> world;
};

// ---------------------------------------------------------------------------
// A whole life on stage 1's course

TEST_F(HeroWorldTest, RabbitOnStageOneLandsJumpsBlinksOverGapsTumblesDiesAndRevives)
{
    StageModeAI stage;
    stage.loadStage(1);
    ASSERT_NE(stage.getColInfo(), nullptr);
    // Stage 1: ground 2 (145 px) with gaps at 1792, 2816 to 3072 and 3840,
    // stumps at 4864 and 8960.
    ASSERT_EQ(stage.getColInfo()->at(1792)[1] & 0xFFF, 0u);
    // The low 12 bits of a column entry are compared. These two checks pin the course data,
    // because the positions used further down only make sense on this course.
    ASSERT_EQ(stage.getColInfo()->at(8960)[2] & 0xFFF, 2005u);
    world->layGround();
    world->addDeathBox();
    // The stumps are placed by hand at the columns named above, standing on the ground at 145 px.
    world->addNpc(5, 4864, 145, pf::Size(106, 172));
    world->addNpc(5, 8960, 145, pf::Size(106, 172));
    recordIntEvent(UserEvent::SHOW_REVIVE);

    RabbitPlayer* hero = RabbitPlayer::create();
    world->addUnit(hero, GlobalData::sKeyPos1, GlobalData::sRespawnY);
    EXPECT_TRUE(GlobalData::sbWaitForFirstLanding);
    world->frames(5);
    EXPECT_FLOAT_EQ(hero->getPositionX(), GlobalData::sKeyPos1); // no run before the first landing
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_RUN; }, 60));
    EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
    EXPECT_NEAR(hero->getPositionY(), 145.0f, 1.0f);

    // Double jump: a press, a second press while rising, made when the fall starts.
    world->frames(2);
    EXPECT_NEAR(hero->getVelocity().x, GlobalData::moveSpeed, 0.5f);
    key(1);
    world->frames(3);
    key(1);
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_ROLL; }, 30));
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_RUN; }, 90));
    // Columns are 256 px wide around their key, so the gap at 1792 begins at 1792 - 128 = 1664.
    // The double jump has to be over before that edge.
    EXPECT_LT(hero->getPositionX(), 1664.0f);
    EXPECT_EQ(hero->getJumpsLeft(), 2);

    // Blinking, it plans and jumps over the gaps by itself.
    hero->addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
    int plannedJumps = 0;
    bool wasAuto = false;
    // This condition also acts: it counts a planned jump when the automatic flag comes up and
    // renews the blink, without which the rabbit would stop planning and fall into a gap. It ends
    // past the stump at 4864.
    ASSERT_TRUE(until([&] {
        if (hero->isAutoJumping() && !wasAuto)
            ++plannedJumps;
        wasAuto = hero->isAutoJumping() && hero->getMotionState() != UserEvent::MOTION_RUN;
        if (!hero->hasBuff(BUFF_BLINK) && hero->getMotionState() == UserEvent::MOTION_RUN)
            hero->addBuffEx(BUFF_BLINK, 5.0f, 0, 0); // open ground ended it: blink again
        return hero->getPositionX() > 5200.0f;
    }, 400));
    EXPECT_GE(plannedJumps, 3); // 1792, 2816 to 3072, 3840 and the stump at 4864
    EXPECT_FALSE(hero->hasBuff(BUFF_FELL));
    EXPECT_FALSE(hero->hasBuff(BUFF_TUMBLE));
    EXPECT_NEAR(hero->getPositionY(), 145.0f, 100.0f);

    // Without the blink it runs into the next stump and tumbles.
    hero->removeBuff(BUFF_BLINK);
    ASSERT_TRUE(until([&] { return hero->hasBuff(BUFF_TUMBLE); }, 400));
    EXPECT_NEAR(hero->getPositionX(), 8960.0f, 120.0f);
    EXPECT_EQ(hero->getAnimName(), "tumble");
    ASSERT_FALSE(hero->getBubbles().empty());
    EXPECT_EQ(hero->getBubbles().back()->getKind(), BUBBLE_HATEFUL);
    world->frames(20);
    EXPECT_LT(GlobalData::moveSpeed, 200.0f);

    // Caught: a ghost, the revive offer, then back at the key position blinking.
    hero->onBeingBited();
    // The ghost begins 0.9 s after the bite and the offer follows 1 s later, about 57 frames in
    // all, so 90 leave some room.
    ASSERT_TRUE(until([&] { return !eventsOf(UserEvent::SHOW_REVIVE).empty(); }, 90));
    // reborn() places the hero relative to the travelled distance, so the distance has to be set
    // before it.
    GlobalData::getInstance()->setDistance(8000.0f);
    hero->reborn();
    EXPECT_FLOAT_EQ(hero->getPositionX(), 8000.0f + GlobalData::sKeyPos1);
    ASSERT_TRUE(hero->hasBuff(BUFF_BLINK));
    EXPECT_FLOAT_EQ(hero->findBuff(BUFF_BLINK)->remain, 3.0f);
    EXPECT_EQ(hero->getSkeleton()->getOpacity(), 255);
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_RUN; }, 60));
    EXPECT_TRUE(hero->isFlickering());
}

// ---------------------------------------------------------------------------
// Jump key

struct KeyStep
{
    enum Kind
    {
        PHASES, // deliver these key phases before the next frame
        FRAMES, // run this many frames
        UNTIL,  // run frames until the motion state is `value`
    } kind;
    // Filled for PHASES steps only.
    std::vector<int> phases;
    // A number of frames for FRAMES and a motion state for UNTIL; not read for PHASES.
    int value;
};

// The phases are sent back to back without a frame in between. A press and release in one step,
// {1, 2}, are therefore both over when the hero next updates, and no jump comes of it.
KeyStep phases(std::vector<int> p)
{
    return {KeyStep::PHASES, p, 0};
}
KeyStep frames(int n)
{
    return {KeyStep::FRAMES, {}, n};
}
KeyStep untilState(int s)
{
    return {KeyStep::UNTIL, {}, s};
}

TEST_F(HeroWorldTest, KeyPhasesGiveTheseJumps)
{
    const float j1 = GlobalData::sJumpSpeed1;
    const float j2 = GlobalData::sJumpSpeed2;
    struct Case
    {
        const char* name;
        // At -700 there is flat ground ahead for the whole script. At 900 the hero soon runs off
        // the ledge at 1024 + 128 = 1152.
        float startX;
        std::vector<KeyStep> script;
        // The budget left at the end: 2 on the ground, 1 after a ground jump, 0 after the second
        // jump.
        int jumpsLeft;
        int state;
        float vy; // NAN: not checked
        // Whether a press made in the air is still waiting for its moment.
        bool queued;
    };
    // Traced for the queued press: the first press takes the budget from 2 to 1 with speed j1. The
    // second, made while rising, takes it to 0 but only waits. When the fall starts it becomes the
    // roll with speed j2 and the queue is empty. Off a ledge the fall speed decides: past 350 px/s
    // the first jump is lost, so one press leaves 0 and gives the roll; before that it is an
    // ordinary first jump and leaves 1.
    const Case cases[] = {
        {"a press while running makes the ground jump", -700, {phases({1}), frames(1)}, 1,
         UserEvent::MOTION_JUMP, j1, false},
        {"tap and release before one update: no jump", -700, {phases({1, 2}), frames(2)}, 2, UserEvent::MOTION_RUN,
         NAN, false},
        {"a moved or cancelled touch changes nothing", -700, {phases({3}), frames(1)}, 2, UserEvent::MOTION_RUN, NAN,
         false},
        {"release phase 4 counts as a release", -700, {phases({1, 4}), frames(1)}, 2, UserEvent::MOTION_RUN, NAN,
         false},
        {"a press while rising is queued", -700, {phases({1}), frames(3), phases({1}), frames(1)}, 0,
         UserEvent::MOTION_JUMP, NAN, true},
        {"the queued press is the second jump when the fall starts", -700,
         {phases({1}), frames(3), phases({1}), untilState(UserEvent::MOTION_ROLL)}, 0, UserEvent::MOTION_ROLL, j2,
         false},
        {"a press in the second jump waits for the landing and jumps at once while held", -700,
         {phases({1}), frames(3), phases({1}), untilState(UserEvent::MOTION_ROLL), frames(2), phases({1}),
          frames(1), untilState(UserEvent::MOTION_JUMP)},
         1, UserEvent::MOTION_JUMP, j1, false},
        {"released before the landing the waiting press is dropped", -700,
         {phases({1}), frames(3), phases({1}), untilState(UserEvent::MOTION_ROLL), frames(2), phases({1}),
          frames(1), phases({2}), untilState(UserEvent::MOTION_RUN), frames(2)},
         2, UserEvent::MOTION_RUN, NAN, false},
        {"off a ledge, falling past 350 px/s leaves one jump, the second one", 900,
         {untilState(UserEvent::MOTION_FALL), frames(6), phases({1}), frames(1)}, 0, UserEvent::MOTION_ROLL, j2,
         false},
        {"off a ledge before 350 px/s the first air jump is a first jump", 900,
         {untilState(UserEvent::MOTION_FALL), phases({1}), frames(1)}, 1, UserEvent::MOTION_JUMP, j1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so no queued press or spent jump carries over. The columns
        // have to be planned again, because landedHero lays the ground from them.
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-1024, 1024, 1);
        world->planner().setGround(1280, 1536, 0);
        world->planner().setGround(1792, 4096, 1);
        world->addDeathBox();
        RabbitPlayer* hero = landedHero<RabbitPlayer>(c.startX);
        for (const KeyStep& step : c.script) {
            if (step.kind == KeyStep::PHASES) {
                for (int p : step.phases)
                    key(p);
            } else if (step.kind == KeyStep::FRAMES) {
                world->frames(step.value);
            } else {
                ASSERT_TRUE(until([&] { return hero->getMotionState() == step.value; }, 120));
            }
        }
        EXPECT_EQ(hero->getJumpsLeft(), c.jumpsLeft);
        EXPECT_EQ(hero->getMotionState(), c.state);
        EXPECT_EQ(hero->isJumpQueued(), c.queued);
        if (!std::isnan(c.vy)) {
            EXPECT_NEAR(hero->getVelocity().y, c.vy, 0.5f);
        }
        // Jumping must change the vertical speed only, so the horizontal one still equals the
        // running speed in each case.
        EXPECT_NEAR(hero->getVelocity().x, GlobalData::moveSpeed, 0.5f);
    }
}

TEST_F(HeroWorldTest, WolfKeyJumpsFollowTheSameBudget)
{
    world->planner().setGround(-1024, 4096, 1);
    WolfPlayer* hero = landedHero<WolfPlayer>(-700);
    key(1);
    world->frame();
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_JUMP);
    world->frames(3);
    key(1);
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_ROLL; }, 60));
    EXPECT_NEAR(hero->getVelocity().y, GlobalData::sJumpSpeed2, 0.5f);
    // The box is 50 px wide, centred on x, and keeps its full 170 px height even in the roll.
    EXPECT_FLOAT_EQ(hero->getBoundRect().size.height, 170.0f);
    EXPECT_FLOAT_EQ(hero->getBoundRect().origin.x, hero->getPositionX() - 25.0f);
}

TEST_F(HeroWorldTest, LandingEventOfAnotherUnitIsIgnored)
{
    world->planner().setGround(-1024, 4096, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    key(1);
    world->frame();
    ASSERT_EQ(hero->getMotionState(), UserEvent::MOTION_JUMP);
    pf::Node* other = pf::Node::create();
    // The second parameter names the unit that landed. A hero has to compare it with itself, or
    // the landing of one unit would end the jump of another and refill its budget.
    ParamEvent foreign(UserEvent::LANDING, nullptr, other);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&foreign);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_JUMP);
    // The cast to pf::Node* matters because the pointer travels as void*: a receiver that reads it
    // as a node needs the address of the node part, which can differ from that of the derived
    // object.
    ParamEvent own(UserEvent::LANDING, nullptr, static_cast<pf::Node*>(hero));
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&own);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_RUN);
    EXPECT_EQ(hero->getJumpsLeft(), 2);
}

TEST_F(HeroWorldTest, BoundRectAndCaveMiddleFollowThePosition)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::CHANGE_SCENE_BGD);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    const pf::Rect& r = hero->getBoundRect();
    EXPECT_FLOAT_EQ(r.origin.x, hero->getPositionX() - 25.0f);
    EXPECT_FLOAT_EQ(r.origin.y, hero->getPositionY());
    EXPECT_FLOAT_EQ(r.size.width, 50.0f);
    EXPECT_FLOAT_EQ(r.size.height, 120.0f);
    // The box follows at once, without a frame in between: 300 - 25 = 275.
    hero->locateTo(300.0f, 60.0f);
    EXPECT_FLOAT_EQ(hero->getBoundRect().origin.x, 275.0f);

    // The middle of the cave is at (400 + 800) / 2 = 600. From 300 three frames do not reach it,
    // so there is no event yet. The 20 frames after the crossing make sure the change is announced
    // once and not on each frame past the middle.
    world->planner().setCave(400, 800);
    world->frames(3);
    EXPECT_TRUE(eventsOf(UserEvent::CHANGE_SCENE_BGD).empty());
    ASSERT_TRUE(until([&] { return hero->getPositionX() >= 600.0f; }, 60));
    world->frames(20);
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_SCENE_BGD).size(), 1u);
}

// ---------------------------------------------------------------------------
// Flight

TEST_F(HeroWorldTest, FlightHoldPushesTowardTheHoldHeightInAndOutOfTheBand)
{
    world->planner().setGround(-1024, 8192, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    hero->addBuffEx(BUFF_FLY, 8.0f, 0, 0);
    // The height the flight is held at, 72 percent of the screen.
    const float hold = 0.72f * GlobalData::sScreenHeight;
    // Strength of the push, taken from gravity so that the expected values follow if gravity is
    // changed.
    const float k = std::fabs(GlobalData::sGravity) * 0.05f;
    struct Case
    {
        float y, vy;
        float expectedVy;
    };
    const float dt = kFrame;
    // The push is error * dt * k * 0.5. An error of 200 px gives 200 / 30 * 0.5 = 3.33 k, and one
    // of 500 is held to 300 and gives 5 k, not 8.33 k. Only 10 px away the factor falls to 0.3,
    // which gives 0.1 k. A hero that already rises fast enough is not pushed at all.
    const Case cases[] = {
        {hold - 200.0f, 0.0f, 0.0f + 200.0f * dt * k * 0.5f},   // below, slower than its target
        {hold - 200.0f, 400.0f, 400.0f},                        // below, already rising fast enough
        {hold + 200.0f, 0.0f, 0.0f - 200.0f * dt * k * 0.5f},   // above
        {hold + 500.0f, 0.0f, 0.0f - 300.0f * dt * k * 0.5f},   // error held to 300
        {hold + 10.0f, 50.0f, 50.0f - 10.0f * dt * k * 0.3f},   // inside the band: gentler
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        hero->setPositionY(c.y);
        hero->setVelocity(pf::Vec2(0.0f, c.vy));
        // Called directly instead of through a world frame, so that no physics step changes the
        // speed before it is read.
        hero->updatePosition(dt);
        EXPECT_NEAR(hero->getVelocity().y, c.expectedVy, 0.05f);
    }
}

TEST_F(HeroWorldTest, FlightHoversThenEndsEarlyOverOpenGroundAfterFiveSeconds)
{
    world->planner().setGround(-1024, 16384, 1);
    bool mask = false;
    // The hook keeps a reference to the local flag. TearDown resets the hooks, so it is not called
    // after the flag has gone.
    HeroHooks::s_showSuperModeMask = [&mask](bool show) { mask = show; };
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    hero->quickBuyItem(17);
    EXPECT_TRUE(hero->hasBuff(BUFF_FLY));
    EXPECT_TRUE(mask);
    EXPECT_TRUE(GlobalData::sbAttractive);
    EXPECT_FALSE(hero->getGravityEnable());
    EXPECT_TRUE(played("Audio/feixing.ogg"));
    ASSERT_NE(hero->getPowerTrail(), nullptr);
    EXPECT_EQ(hero->getPowerTrail()->getParent(), hero->getSkeleton());
    // The key never ends the flight, and a running flight makes no key jump.
    key(1);
    world->frames(119); // ~4 s
    EXPECT_TRUE(hero->hasBuff(BUFF_FLY));
    EXPECT_NEAR(hero->getPositionY(), 0.72f * GlobalData::sScreenHeight, 60.0f);
    world->frames(30); // just under 5 s of flight
    EXPECT_TRUE(hero->hasBuff(BUFF_FLY));
    // That makes 119 + 30 + 3 = 152 frames, or 5.07 s. With open ground below, the flight ends
    // here and not after its full 8 s, and it leaves a blink to cover the drop.
    world->frames(3);
    EXPECT_FALSE(hero->hasBuff(BUFF_FLY));
    EXPECT_TRUE(hero->hasBuff(BUFF_BLINK));
    EXPECT_TRUE(hero->isFlickering());
    EXPECT_FALSE(mask);
    EXPECT_FALSE(GlobalData::sbAttractive);
    EXPECT_TRUE(hero->getGravityEnable());
    // The trail is taken off the skeleton but not dropped: getPowerTrail still returns it.
    EXPECT_EQ(hero->getPowerTrail()->getParent(), nullptr);
}

TEST_F(HeroWorldTest, FlightOverGapsLastsItsEightSeconds)
{
    world->planner().setGround(-1024, 256, 1);
    // Each multiple of 512 is a gap and the column after it is ground, so the hero never has the
    // open ground that would end the flight early.
    for (int key = 512; key < 16384; key += 512) {
        world->planner().setColumn(key, 0);
        world->planner().setColumn(key + 256, 1);
    }
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    hero->quickBuyItem(17);
    world->frames(200); // 6.7 s
    EXPECT_TRUE(hero->hasBuff(BUFF_FLY));
    // 245 frames are 8.17 s, just past the full duration.
    world->frames(45);
    EXPECT_FALSE(hero->hasBuff(BUFF_FLY));
    EXPECT_TRUE(hero->hasBuff(BUFF_BLINK));
}

// ---------------------------------------------------------------------------
// Deaths and revive

TEST_F(HeroWorldTest, BittenRabbitTumblesBecomesAGhostAndAsksForTheRevive)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::SHOW_REVIVE);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    // The bite stores the distance at which the hero died, so a known value is set first.
    GlobalData::getInstance()->setDistance(100.0f);
    hero->onBeingBited();
    ASSERT_TRUE(hero->hasBuff(BUFF_BITTEN));
    EXPECT_TRUE(hero->isDead());
    EXPECT_FLOAT_EQ(GlobalData::getDiedPosX(), 100.0f);
    // The bite runs in stages: 8 frames are 0.27 s, before the tumble at 0.3 s, and two more are
    // 0.33 s, after it. At 28 frames (0.93 s) the ghost has begun, the body is off and the hero is
    // fading. At 59 frames (1.97 s) the second after the ghost is over too.
    world->frames(8);
    EXPECT_NE(hero->getAnimName(), "tumble");
    world->frames(2); // past 0.3 s
    EXPECT_EQ(hero->getAnimName(), "tumble");
    EXPECT_TRUE(hero->getPhysicsBody()->IsEnabled());
    world->frames(18); // past 0.9 s
    EXPECT_FALSE(hero->getPhysicsBody()->IsEnabled());
    EXPECT_LT(hero->getSkeleton()->getOpacity(), 193);
    EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty());
    world->frames(31);
    // Comparing the whole list demands one single offer, with the value 1.
    EXPECT_EQ(eventsOf(UserEvent::SHOW_REVIVE), std::vector<int>{1});
    EXPECT_TRUE(played("Audio/fuhuo.ogg"));
}

TEST_F(HeroWorldTest, FallTrapPausesTheRunAndAsksForTheReviveAfterOneSecond)
{
    world->planner().setGround(-1024, 256, 1);
    world->planner().setGround(512, 2048, 0);
    world->addDeathBox();
    recordIntEvent(UserEvent::SHOW_REVIVE);
    recordIntEvent(UserEvent::PAUSE_GAME);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(100);
    ASSERT_TRUE(until([&] { return hero->hasBuff(BUFF_FELL); }, 120));
    EXPECT_EQ(hero->getAnimName(), "tumble");
    // 29 frames are 0.97 s, still short of the one second; two more make 1.03 s.
    world->frames(29);
    EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty());
    world->frames(2);
    EXPECT_EQ(eventsOf(UserEvent::SHOW_REVIVE), std::vector<int>{1});
    EXPECT_EQ(eventsOf(UserEvent::PAUSE_GAME).size(), 1u);
    EXPECT_TRUE(GlobalData::anyPauseBitSet(3));
    // A second trap or kill zone gives no second fall.
    send(UserEvent::KILL_PLAYER);
    // A single item means that the kill event neither added a second fall nor put another buff
    // beside the first.
    EXPECT_EQ(hero->getBuffItems().size(), 1u);

    // The revive: back at the key position, blinking 3 s, waiting to land.
    GlobalData::setPauseFlags(0);
    // Set before reborn(), which takes the new position from it: 2000 plus the key position.
    GlobalData::getInstance()->setDistance(2000.0f);
    hero->reborn();
    EXPECT_FLOAT_EQ(hero->getPositionX(), 2000.0f + GlobalData::sKeyPos1);
    EXPECT_FLOAT_EQ(hero->getPositionY(), GlobalData::sRespawnY);
    EXPECT_TRUE(hero->hasBuff(BUFF_BLINK));
    EXPECT_FLOAT_EQ(hero->findBuff(BUFF_BLINK)->duration, 3.0f);
    EXPECT_TRUE(hero->isFlickering());
    EXPECT_TRUE(GlobalData::sbWaitForFirstLanding);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_FALL);
    EXPECT_TRUE(hero->getPhysicsBody()->IsEnabled());
}

TEST_F(HeroWorldTest, StruckDeadWolfIsKnockedBackThenAsksForTheRevive)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::SHOW_REVIVE);
    WolfPlayer* hero = landedHero<WolfPlayer>(1000);
    // Missile type 26 kills a hero without a shield, as the hit table further down shows.
    int missile = 26;
    send(UserEvent::HIT_NPC, &missile);
    ASSERT_TRUE(hero->hasBuff(BUFF_DEAD));
    world->frames(2);
    // The dead wolf is thrown back: the shared running speed itself turns negative, and the body
    // follows it.
    EXPECT_FLOAT_EQ(GlobalData::moveSpeed, -GlobalData::normalSpeed);
    EXPECT_NEAR(hero->getVelocity().x, -GlobalData::normalSpeed, 0.5f);
    // Together 32 frames, 1.07 s, so the offer has just come.
    world->frames(30);
    EXPECT_EQ(eventsOf(UserEvent::SHOW_REVIVE), std::vector<int>{1});
    EXPECT_TRUE(GlobalData::anyPauseBitSet(3));
}

// ---------------------------------------------------------------------------
// Jump tutorial

TEST_F(HeroWorldTest, TutorialHintsEachTakeOffOnceAndCountsTheHints)
{
    GlobalData::setGuideFlags(0);
    world->planner().setGround(-1024, 1024, 1);
    // A gap of a single column, from 1152 to 1408. That is short enough for one jump, so the plan
    // is a single segment.
    world->planner().setGround(1280, 1280, 0);
    world->planner().setGround(1536, 8192, 1);
    recordIntEvent(UserEvent::PAUSE_GAME);
    recordIntEvent(UserEvent::GUIDE_SHOW_JUMP);
    // Filled with copies of the nodes, so the checks below do not depend on the sender's list
    // still being there.
    std::vector<tagPARABOLA_NODE> arcs;
    pf::Vec2 motion;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::GUIDE_DRAW_SHOW,
                                                                       [&](pf::EventCustom* e) {
        auto* list = static_cast<tagPARABOLA_LIST*>(e->getUserData());
        // The second parameter carries the motion with which the arc is drawn: the running speed
        // in x and gravity in y.
        auto* vector = static_cast<pf::Vec2*>(static_cast<ParamEvent*>(e)->getParam2());
        arcs.clear();
        for (tagPARABOLA_NODE* arc : *list)
            arcs.push_back(*arc);
        motion = *vector;
    });
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    ASSERT_TRUE(hero->isGuideActive());
    ASSERT_TRUE(until([&] { return !eventsOf(UserEvent::GUIDE_SHOW_JUMP).empty(); }, 90));
    EXPECT_TRUE(hero->isGuideWaiting());
    EXPECT_EQ(GlobalData::getGuideFlags() & 0xF, 1u);
    EXPECT_TRUE(GlobalData::anyPauseBitSet(3));
    EXPECT_EQ(eventsOf(UserEvent::PAUSE_GAME).size(), 1u);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_FLOAT_EQ(arcs[0].x1, 1440.0f); // a single segment: both arcs are the segment
    EXPECT_FLOAT_EQ(arcs[1].x1, 1440.0f);
    EXPECT_FLOAT_EQ(motion.x, GlobalData::moveSpeed);
    EXPECT_FLOAT_EQ(motion.y, GlobalData::sGravity);
    // The mark lies 32 px before the edge of the gap at 1152, just as the arc ends 32 px past its
    // far edge, at 1408 + 32 = 1440.
    EXPECT_EQ(hero->getGuideMarkX(), 1120);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_RUN); // the hint makes no jump

    // The player answers: the hint goes, the run goes on; the same take-off is
    // not hinted again.
    send(UserEvent::GUIDE_HIDE_ARROW);
    GlobalData::setPauseFlags(0);
    EXPECT_FALSE(hero->isGuideWaiting());
    // The hero is still close to the same take-off, so these frames would show a repeated hint or
    // a second count.
    world->frames(3);
    EXPECT_EQ(eventsOf(UserEvent::GUIDE_SHOW_JUMP).size(), 1u);
    EXPECT_EQ(GlobalData::getGuideFlags() & 0xF, 1u);
}

// The tutorial hints up to five take-offs: the fifth hint lifts the jump count
// above 4, where the newcomer check lets the player past the tutorial.
TEST_F(HeroWorldTest, TheTutorialHintsUntilTheJumpCountPassesFour)
{
    // The low four bits are the jump count. At 3 and 4 the hint appears and raises it to 4 and 5;
    // at 5 there is no hint and the count stays.
    const struct
    {
        unsigned flags;
        bool hinted;
    } rows[] = {{3u, true}, {4u, true}, {5u, false}};
    recordIntEvent(UserEvent::GUIDE_SHOW_JUMP);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-1024, 1024, 1);
        world->planner().setGround(1280, 1280, 0);
        world->planner().setGround(1536, 8192, 1);
        // The recorded events belong to the fixture and not to the world, so they have to be
        // emptied for each row. Otherwise the hint of an earlier row would answer for a later one.
        m_events.clear();
        GlobalData::setPauseFlags(0);
        GlobalData::setGuideFlags(row.flags);
        landedHero<RabbitPlayer>(0);
        const bool shown = until([&] { return !eventsOf(UserEvent::GUIDE_SHOW_JUMP).empty(); }, 90);
        EXPECT_EQ(shown, row.hinted);
        EXPECT_EQ(GlobalData::getGuideFlags() & 0xF, row.hinted ? row.flags + 1 : row.flags);
    }
}

TEST_F(HeroWorldTest, HintCountsSaturateAndTheItemHintCountsApart)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::GUIDE_SHOW_JUMP);
    recordIntEvent(UserEvent::GUIDE_SHOW_USE_ITEM);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    // A jump count of 15 in the low four bits, an item count of 1 in the bits above, and a high
    // bit that belongs to neither count and must survive the updates.
    GlobalData::setGuideFlags(0x40000 | 0x1F);
    hero->updateGuideFlags(0, true);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0x40000u | 0x1Fu); // jump count stays at 15
    EXPECT_TRUE(GlobalData::anyPauseBitSet(3));
    EXPECT_EQ(eventsOf(UserEvent::GUIDE_SHOW_JUMP).size(), 1u);
    // The item count begins at bit 4, so one more hint adds 0x10: 0x1F becomes 0x2F, and the full
    // jump count does not spill into it.
    hero->updateGuideFlags(1, true);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0x40000u | 0x2Fu);
    EXPECT_FALSE(hero->isGuideActive()); // jumps above 4 and items above 1
    EXPECT_EQ(eventsOf(UserEvent::GUIDE_SHOW_USE_ITEM).size(), 1u);
    // Neither a call with false nor an index without a count may change the flags.
    hero->updateGuideFlags(0, false);
    hero->updateGuideFlags(7, true);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0x40000u | 0x2Fu);
}

TEST_F(HeroWorldTest, SplitSegmentsJumpTwiceOrHintTheSecondJumpInTheTutorial)
{
    // A high step after a gap: one jump of the rabbit would need more than 1280 px/s.
    recordIntEvent(UserEvent::GUIDE_SHOW_JUMP);
    // The two values differ in the jump count only. At 3 the second jump is made without help; at
    // 2 it is hinted and the hero waits.
    for (unsigned flags : {3u, 2u}) {
        SCOPED_TRACE(flags);
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-1024, 1024, 1);
        world->planner().setGround(1280, 1536, 0);
        // The ground beyond the gap is of a higher level, which makes the planner cut the way into
        // two jumps.
        world->planner().setGround(1792, 8192, 3);
        m_events.clear();
        GlobalData::setPauseFlags(0);
        GlobalData::setGuideFlags(flags);
        RabbitPlayer* hero = landedHero<RabbitPlayer>(700);
        // Giant: planned segments are jumped at once (the blink would plan again
        // every frame and aim the rest of the flight anew).
        hero->addBuffEx(BUFF_GIANT, 5.0f, 0, 0);
        ASSERT_TRUE(until([&] { return hero->isAutoJumping(); }, 60));
        EXPECT_TRUE(hero->isSecondJumpArmed());
        EXPECT_LE(hero->getVelocity().y, RabbitPlayer::kSplitSpeed);
        // Start of the second half, read now because the stored jump is used up as soon as the
        // hero passes it.
        const float split = hero->getSecondJump().x0;
        ASSERT_TRUE(until([&] { return hero->getPositionX() > split + 1.0f; }, 60));
        // One more frame, so that an update sees the position past the split and either jumps or
        // hints.
        world->frame();
        EXPECT_FALSE(hero->isSecondJumpArmed());
        if (flags == 2u) {
            EXPECT_TRUE(hero->isGuideWaiting());
            EXPECT_EQ(eventsOf(UserEvent::GUIDE_SHOW_JUMP).size(), 1u);
        } else {
            EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_ROLL);
            EXPECT_TRUE(eventsOf(UserEvent::GUIDE_SHOW_JUMP).empty());
        }
    }
}

// ---------------------------------------------------------------------------
// Hits and pickups

TEST_F(HeroWorldTest, HitTableBySideAndGuard)
{
    struct Case
    {
        const char* name;
        bool wolf;
        int npc;
        // Given for 30 s before the hit, long enough not to run out during a row.
        int held; // 0 none
        // The form only matters for the missiles that meet a shield.
        int form;
        int buff;          // expected new buff, 0 none
        float seconds;
        const char* sound; // expected, or null for none
        int enemyBuff;     // ENEMY_ADD_BUFF second parameter expected, 0 none
    };
    // Against a shield the form decides. Missile 25 does nothing in form 1; in form 2 it breaks
    // the shield and stuns for 1 s; in form 3 it only breaks it. Missile 26 still tumbles in form
    // 2 and stuns for 2 s in form 3. Missile 24 has no effect on a shield.
    const Case cases[] = {
        {"stump tumbles a rabbit and warns the chaser", false, 5, 0, 1, BUFF_TUMBLE, 1.2f, "Audio/diushi.ogg",
         BUFF_TUMBLE},
        {"rock tumbles a wolf, no order", true, 15, 0, 1, BUFF_TUMBLE, 1.2f, "Audio/diushi.ogg", 0},
        {"snail stuns", false, 6, 0, 1, BUFF_STUN, 2.0f, "Audio/diushi.ogg", BUFF_STUN},
        {"peel stuns", false, 14, 0, 1, BUFF_STUN, 2.0f, "Audio/diushi.ogg", BUFF_STUN},
        {"crow stuns shorter", false, 13, 0, 1, BUFF_STUN, 1.5f, "Audio/diushi.ogg", 0},
        {"blocked while blinking: nothing at all", false, 5, BUFF_BLINK, 1, 0, 0, nullptr, 0},
        {"blocked while giant", true, 6, BUFF_GIANT, 1, 0, 0, nullptr, 0},
        {"a throwing item only sounds", false, 9, 0, 1, 0, 0, "Audio/huoqudaoju.ogg", 0},
        {"knife missile stuns", false, 24, 0, 1, BUFF_STUN, 1.0f, "Audio/hit.wav", 0},
        {"knife missile against a shield: nothing", false, 24, BUFF_SHIELD, 2, 0, 0, nullptr, 0},
        {"peach missile tumbles", false, 25, 0, 1, BUFF_TUMBLE, 0.7f, "Audio/hit.wav", 0},
        {"peach missile in form 1 passes the shield", false, 25, BUFF_SHIELD, 1, 0, 0, nullptr, 0},
        {"peach missile in form 2 breaks it and stuns", false, 25, BUFF_SHIELD, 2, BUFF_STUN, 1.0f, nullptr, 0},
        {"peach missile in form 3 only breaks it", false, 25, BUFF_SHIELD, 3, 0, 0, nullptr, 0},
        {"gourd missile kills", true, 26, 0, 1, BUFF_DEAD, 30.5f, "Audio/hit.wav", 0},
        {"gourd missile in form 2 breaks the shield and tumbles", false, 26, BUFF_SHIELD, 2, BUFF_TUMBLE, 0.7f,
         nullptr, 0},
        {"gourd missile in form 3 breaks the shield and stuns", false, 26, BUFF_SHIELD, 3, BUFF_STUN, 2.0f, nullptr,
         0},
        {"unknown type", false, 27, 0, 1, 0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-1024, 8192, 1);
        world->layGround();
        // Both sides are cast because the two hero classes are different pointer types, and the
        // conditional operator needs a common one.
        PlayerBase* hero = c.wolf ? static_cast<PlayerBase*>(WolfPlayer::create())
                                  : static_cast<PlayerBase*>(RabbitPlayer::create());
        world->addUnit(hero, 0, 61);
        world->frames(2);
        GlobalData::getInstance()->setTempCategory(c.form);
        if (c.held != 0)
            hero->addBuffEx(c.held, 30.0f, 0, 0);
        // Emptied only after the held buff is on, like the sounds below, so that what is recorded
        // comes from the hit alone.
        m_events.clear();
        std::vector<int> orders;
        pf::CustomListener* listener = pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::ENEMY_ADD_BUFF, [&orders](pf::EventCustom* e) {
                ASSERT_NE(e->getUserData(), nullptr);
                ASSERT_NE(static_cast<ParamEvent*>(e)->getParam2(), nullptr);
                // The first value is 0 in the orders caused by a hit; the buff type travels in the
                // second.
                EXPECT_EQ(*static_cast<int*>(e->getUserData()), 0);
                orders.push_back(*static_cast<int*>(static_cast<ParamEvent*>(e)->getParam2()));
            });
        clearSounds();
        int npc = c.npc;
        send(UserEvent::HIT_NPC, &npc);
        if (c.buff != 0) {
            ASSERT_TRUE(hero->hasBuff(c.buff));
            EXPECT_FLOAT_EQ(hero->findBuff(c.buff)->duration, c.seconds);
            // The buff remembers the type of the thing that caused it.
            EXPECT_EQ(hero->findBuff(c.buff)->param1, c.npc);
        } else if (c.held == 0) {
            EXPECT_FALSE(hero->hasAnyBuff());
        }
        if (c.held == BUFF_SHIELD && c.form >= 2 && c.npc != 24) {
            EXPECT_FALSE(hero->hasBuff(BUFF_SHIELD));
        }
        // Rows with a shield and no expected sound are left unchecked here; a shield may sound
        // when it is hit or breaks.
        if (c.sound != nullptr) {
            EXPECT_TRUE(played(c.sound));
        } else if (c.held != BUFF_SHIELD) {
            EXPECT_TRUE(sounds().empty());
        }
        EXPECT_EQ(orders, c.enemyBuff != 0 ? std::vector<int>{c.enemyBuff} : std::vector<int>{});
        // The listener refers to this row's own vector. Left in place, it would write to a
        // destroyed vector when the next row sends its order.
        pf::Engine::getInstance()->getEventDispatcher()->removeListener(listener);
    }
}

TEST_F(HeroWorldTest, CoinsGoldAndPerfectRows)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::REWARD_COINS);
    int coinSounds = 0;
    HeroHooks::s_playCoinSound = [&coinSounds] { ++coinSounds; };
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    GlobalData* data = GlobalData::getInstance();
    const int coins = data->getNumOfCoins();
    const int temp = data->getTempCoins();
    int coin = 1;
    int gold = 18;
    int jewel = 2;
    // The coin adds 1 and the gold 5, which makes 6, while the jewel adds no coins and no reward
    // event. Only the plain coin raises the temporary count, but all three play the coin sound.
    send(UserEvent::HIT_NPC, &coin);
    send(UserEvent::HIT_NPC, &gold);
    send(UserEvent::HIT_NPC, &jewel);
    EXPECT_EQ(data->getNumOfCoins(), coins + 6);
    EXPECT_EQ(data->getTempCoins(), temp + 1);
    EXPECT_EQ(eventsOf(UserEvent::REWARD_COINS), (std::vector<int>{1, 5}));
    EXPECT_EQ(coinSounds, 3);
    // In the rainbow run a coin leaves the temporary count alone. The flag is static, so it is set
    // back at once.
    GlobalData::bRainbowMode = true;
    send(UserEvent::HIT_NPC, &coin);
    GlobalData::bRainbowMode = false;
    EXPECT_EQ(data->getTempCoins(), temp + 1);

    const int perfects = data->getNumOfPerfects();
    send(UserEvent::PERFECT_COINS);
    EXPECT_EQ(data->getNumOfPerfects(), perfects + 1);
    EXPECT_TRUE(played("Audio/wanmei.ogg"));
    ASSERT_FALSE(hero->getBubbles().empty());
    EXPECT_EQ(hero->getBubbles().back()->getKind(), BUBBLE_FLAWLESS);
    // While flying, a perfect row is not counted, so the number stays at one more than before.
    hero->addBuffEx(BUFF_FLY, 8.0f, 0, 0);
    send(UserEvent::PERFECT_COINS);
    EXPECT_EQ(data->getNumOfPerfects(), perfects + 1);
}

TEST_F(HeroWorldTest, PowerItemsBySideEvenWhenTheBuffIsRefused)
{
    world->planner().setGround(-1024, 8192, 1);
    std::vector<std::pair<int, int>> orders;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::ENEMY_ADD_BUFF,
                                                                       [&orders](pf::EventCustom* e) {
        auto* second = static_cast<int*>(static_cast<ParamEvent*>(e)->getParam2());
        ASSERT_NE(second, nullptr);
        orders.push_back({*static_cast<int*>(e->getUserData()), *second});
    });
    std::vector<pf::Vec2> followers;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::CREATE_EPIGONE, [&followers](pf::EventCustom* e) {
            followers.push_back(*static_cast<pf::Vec2*>(e->getUserData()));
        });
    WolfPlayer* wolf = landedHero<WolfPlayer>(0);
    // A fallen hero refuses the power buffs. The sound, the trail and the order to the enemy must
    // come all the same, because using the item does not depend on the buff being accepted.
    wolf->addBuffEx(BUFF_FELL, 30.5f, 0, 0); // refuses the power buffs
    wolf->quickBuyItem(8);
    EXPECT_TRUE(played("Audio/pelvorDrag.ogg"));
    EXPECT_FALSE(wolf->hasBuff(BUFF_CASTER));
    ASSERT_NE(wolf->getPowerTrail(), nullptr);
    // The wolf's trail hangs on the hero itself; the rabbit's flight trail hangs on its skeleton.
    EXPECT_EQ(wolf->getPowerTrail()->getParent(), wolf);
    EXPECT_EQ(orders, (std::vector<std::pair<int, int>>{{BUFF_RUSH, 0}}));
    wolf->quickBuyItem(12);
    EXPECT_TRUE(played("Audio/pelvorGo.ogg"));
    EXPECT_FALSE(wolf->hasBuff(BUFF_GIANT));
    // Two more purchases by the wolf. The single follower counted below shows that neither of them
    // made one.
    wolf->quickBuyItem(0);
    wolf->quickBuyItem(11);

    RabbitPlayer* rabbit = RabbitPlayer::create();
    world->addUnit(rabbit, 300, 61);
    clearSounds();
    rabbit->quickBuyItem(10);
    EXPECT_TRUE(played("Audio/pear.ogg"));
    ASSERT_EQ(followers.size(), 1u);
    // The follower is asked for at the rabbit's own x.
    EXPECT_FLOAT_EQ(followers[0].x, 300.0f);
}

TEST_F(HeroWorldTest, FormsBySideAndCoinsWhenTheFormIsThatHighAlready)
{
    world->planner().setGround(-1024, 8192, 1);
    std::vector<int> coinEffects;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::ADD_COIN_EFFECT, [&coinEffects](pf::EventCustom* e) {
            coinEffects.push_back(*static_cast<int*>(e->getUserData()));
            auto* at = static_cast<pf::Vec2*>(static_cast<ParamEvent*>(e)->getParam2());
            ASSERT_NE(at, nullptr);
        });
    GlobalData* data = GlobalData::getInstance();
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    ASSERT_EQ(data->getTempCategory(), data->getRabbitCategory());
    int morph2 = 19;
    int morph3 = 20;
    send(UserEvent::HIT_NPC, &morph2);
    EXPECT_TRUE(hero->hasBuff(BUFF_FORM2));
    EXPECT_EQ(data->getTempCategory(), 2);
    EXPECT_EQ(hero->getSkeleton()->getSkin(), "sk2");
    EXPECT_TRUE(played("Audio/open.ogg"));
    EXPECT_TRUE(played("Audio/skarrowItem.ogg"));
    ASSERT_NE(hero->getFormEffect(), nullptr);
    EXPECT_EQ(hero->getFormEffect()->getParent(), hero);
    const int coins = data->getNumOfCoins();
    // A second morph of the same form gives 100 coins and shows the coin effect instead of
    // starting the form again.
    send(UserEvent::HIT_NPC, &morph2); // already in form 2
    EXPECT_EQ(data->getNumOfCoins(), coins + 100);
    EXPECT_EQ(coinEffects, std::vector<int>{100});
    send(UserEvent::HIT_NPC, &morph3); // form 3 replaces form 2
    EXPECT_FALSE(hero->hasBuff(BUFF_FORM2));
    EXPECT_TRUE(hero->hasBuff(BUFF_FORM3));
    EXPECT_EQ(hero->getSkeleton()->getSkin(), "sk3");
    EXPECT_EQ(data->getTempCategory(), 3);
    // The form ends with its buff: the chosen category's skin and speed again.
    world->frames(301);
    EXPECT_FALSE(hero->hasBuff(BUFF_FORM3));
    EXPECT_EQ(data->getTempCategory(), data->getRabbitCategory());
    EXPECT_EQ(hero->getSkeleton()->getSkin(), "sk" + std::to_string(data->getRabbitCategory()));
    // The chosen category's factor is a percentage of the normal speed, so 110 would give 1.1
    // times.
    EXPECT_FLOAT_EQ(GlobalData::basicSpeed, GlobalData::normalSpeed * float(data->getSpeedFactor()) * 0.01f);
}

TEST_F(HeroWorldTest, SkinCategoryOutOfRangeIsHeldToTheThreeSkins)
{
    world->planner().setGround(-1024, 8192, 1);
    // Set before the hero is made, because the skin is picked from it. 7 is beyond the last skin
    // and is held to 3.
    GlobalData::getInstance()->setWolfCategory(7);
    WolfPlayer* hero = landedHero<WolfPlayer>(0);
    EXPECT_EQ(hero->getSkeleton()->getSkin(), "pv3");
}

// ---------------------------------------------------------------------------
// Events delivered inside the physics step

TEST_F(HeroWorldTest, HitsDeliveredInsideTheStepChangeNoBodyBeforeItEnds)
{
    world->planner().setGround(-1024, 2048, 1);
    world->planner().setGround(2304, 2816, 0);
    world->planner().setGround(3072, 8192, 1);
    world->addDeathBox(-20.0f); // reached before the hero falls below the screen
    world->addNpc(5, 400, 60);   // stump
    world->addNpc(17, 900, 60);  // wing
    world->addNpc(10, 1400, 60); // carrot
    // One entry per follower request, telling whether the physics world was inside its step at
    // that moment.
    std::vector<bool> epigoneLocked;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::CREATE_EPIGONE, [this, &epigoneLocked](pf::EventCustom*) {
            epigoneLocked.push_back(world->world()->IsLocked());
        });
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);

    // A body as it was before the frame. Box2D locks its world during a step, when bodies may not
    // be made, destroyed or switched, so the handlers have to leave such changes for later.
    struct BodyState
    {
        b2Body* body;
        b2Vec2 position;
        bool enabled;
    };
    std::vector<BodyState> before;
    std::vector<std::string> seen;
    // Runs for each event delivered during the step and compares the live bodies with the list
    // taken before the frame. Only static bodies have to keep their position, since the step
    // itself moves the others. The equal count at the end shows that none was destroyed.
    world->insideStep = [&](const char* event) {
        b2World* w = world->world();
        EXPECT_TRUE(w->IsLocked());
        seen.push_back(event);
        size_t n = 0;
        for (b2Body* b = w->GetBodyList(); b != nullptr; b = b->GetNext(), ++n) {
            bool known = false;
            for (const BodyState& s : before) {
                if (s.body != b)
                    continue;
                known = true;
                EXPECT_EQ(b->IsEnabled(), s.enabled) << event;
                if (b->GetType() == b2_staticBody) {
                    EXPECT_EQ(b->GetPosition().x, s.position.x) << event;
                    EXPECT_EQ(b->GetPosition().y, s.position.y) << event;
                }
            }
            EXPECT_TRUE(known) << event << ": a body was made inside the step";
        }
        EXPECT_EQ(n, before.size()) << event;
    };
    for (int i = 0; i < 600 && !hero->hasBuff(BUFF_FELL); ++i) {
        // Taken anew for each frame, because changes put off during one step are carried out after
        // it and are part of the next starting point.
        before.clear();
        for (b2Body* b = world->world()->GetBodyList(); b != nullptr; b = b->GetNext())
            before.push_back({b, b->GetPosition(), b->IsEnabled()});
        world->frame();
        if (hero->hasBuff(BUFF_FLY)) // fly on to the gap
            hero->removeBuff(BUFF_FLY);
        // The blink would plan a jump over the gap, and the fall at the end would never come.
        if (hero->hasBuff(BUFF_BLINK))
            hero->removeBuff(BUFF_BLINK);
    }
    EXPECT_TRUE(hero->hasBuff(BUFF_FELL));
    // In order along the course: stump, wing, carrot, then the trap in the gap. Landings depend on
    // the way the hero bounces and are left out of the comparison.
    const std::vector<std::string> expected = {"hit_npc", "hit_npc", "hit_npc", "fall_trap"};
    std::vector<std::string> hits;
    for (const std::string& s : seen) {
        if (s != "landing")
            hits.push_back(s);
    }
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(epigoneLocked, std::vector<bool>{false}); // the carrot's follower, after the step
    // The changes put off during the steps must all have been carried out by now.
    EXPECT_EQ(world->physics().getPendingChangeCount(), 0u);
}

// ---------------------------------------------------------------------------
// Wolf hero planning

TEST_F(HeroWorldTest, WolfPlansInPowerModesAndAKeyPressEndsTheBlink)
{
    world->planner().setGround(-1024, 1024, 1);
    world->planner().setGround(1280, 1280, 0);
    world->planner().setGround(1536, 8192, 1);
    world->addDeathBox();
    WolfPlayer* hero = landedHero<WolfPlayer>(300);
    // Running plainly: no planned jump, it would fall into the gap.
    hero->quickBuyItem(8);
    // The power buff turns the planning on, so the gap between 1152 and 1408 is jumped without a
    // key.
    ASSERT_TRUE(hero->hasBuff(BUFF_CASTER));
    EXPECT_EQ(hero->getPowerTrail()->getParent(), hero);
    ASSERT_TRUE(until([&] { return hero->isAutoJumping(); }, 60));
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_JUMP);
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_RUN; }, 60));
    // Past the far edge of the gap, 1536 - 128 = 1408, so the wolf landed on the other side.
    EXPECT_GT(hero->getPositionX(), 1408.0f);
    EXPECT_FALSE(hero->hasBuff(BUFF_FELL));

    // A buff asked for in a power mode keeps the planning on for 3 s.
    hero->addBuffEx(BUFF_THROW, 0.57f, 0, 0);
    EXPECT_FLOAT_EQ(hero->getPowerJumpTime(), 3.0f);
    ASSERT_TRUE(until([&] { return !hero->hasBuff(BUFF_CASTER); }, 300));
    EXPECT_TRUE(hero->hasBuff(BUFF_BLINK));
    // When the power buff ends, the planning time is still nearly full and a blink follows, so the
    // wolf is not left to fall at once.
    EXPECT_GT(hero->getPowerJumpTime(), 2.5f);
    // With the key the player takes over: the blink and the planning time both end on the next
    // update.
    key(1);
    world->frame();
    EXPECT_FALSE(hero->hasBuff(BUFF_BLINK));
    EXPECT_FLOAT_EQ(hero->getPowerJumpTime(), 0.0f);
}

TEST_F(HeroWorldTest, WolfSplitsAJumpOneJumpCannotReach)
{
    world->planner().setGround(-1024, 512, 1);
    world->planner().setGround(768, 1024, 0);
    world->planner().setGround(1280, 8192, 3);
    WolfPlayer* hero = landedHero<WolfPlayer>(100);
    hero->addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
    // The first planned jump since the key: a running wolf does not jump a
    // segment one jump cannot reach; once autoJumping is set it splits it.
    world->frames(20);
    EXPECT_FALSE(hero->isAutoJumping());
    GlobalData::sbWaitForFirstLanding = false;
    // Starts 10 px behind the hero, so the jump is due at once, and climbs 230 - 60 = 170 px over
    // 400 px ahead.
    tagPARABOLA_NODE segment(hero->getPositionX() - 10.0f, 60.0f, hero->getPositionX() + 400.0f, 230.0f);
    hero->autoJump(&segment);
    EXPECT_TRUE(hero->isSecondJumpArmed());
    EXPECT_LE(hero->getVelocity().y, GlobalData::sJumpSpeed1);
    // Read before the second jump starts, since that jump clears it.
    const float split = hero->getSecondJump().x0;
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_ROLL; }, 60));
    EXPECT_GT(hero->getPositionX(), split);
    EXPECT_FALSE(hero->isSecondJumpArmed());
}

TEST_F(HeroWorldTest, CatchGivesTheWolfABlinkAndAHappyAfterwards)
{
    world->planner().setGround(-1024, 8192, 1);
    WolfPlayer* hero = landedHero<WolfPlayer>(0);
    hero->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);
    EXPECT_EQ(hero->getAnimName(), "catch");
    // The catch lasts 0.56 s. After 10 frames (0.33 s) its sound has played, and after 18 (0.6 s)
    // it is over and the blink and the happy have followed.
    world->frames(10);
    EXPECT_TRUE(played("Audio/ding.ogg"));
    world->frames(8);
    EXPECT_TRUE(hero->hasBuff(BUFF_BLINK));
    EXPECT_TRUE(hero->hasBuff(BUFF_HAPPY));
    EXPECT_EQ(hero->getAnimName(), "laugh");
    EXPECT_FALSE(hero->isAnimFinished()); // the catch ended long ago: the wolf never raises it
}


// ---------------------------------------------------------------------------
// Shield, titles, turn of the head, pause, the rainbow jump event

TEST_F(HeroWorldTest, ShieldByChanceOutOfItsCooldownFlickersEndsAndCrashes)
{
    world->planner().setGround(-1024, 8192, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    ASSERT_LT(hero->getShieldCooldown(), 0.0f);
    int tries = 0;
    // The shield comes up by chance on a rival's throw. The cap of 1000 throws keeps the loop
    // finite and leaves it to the check below to fail.
    while (!hero->hasBuff(BUFF_SHIELD) && tries < 1000) {
        hero->onRivalUseSkill(25);
        ++tries;
    }
    ASSERT_TRUE(hero->hasBuff(BUFF_SHIELD));
    const float seconds = hero->findBuff(BUFF_SHIELD)->duration;
    EXPECT_GT(seconds, 0.0f);
    // The cooldown covers the shield's own time plus 5 s, so a new one can come 5 s after this one
    // would have run out.
    EXPECT_FLOAT_EQ(hero->getShieldCooldown(), seconds + 5.0f);
    ASSERT_NE(hero->getShieldNode(), nullptr);
    EXPECT_EQ(hero->getShieldNode()->getCurrent(0)->getAnimationName(), "shieldNormal");
    // Half of the rabbit's 120 px height, the middle of its body.
    EXPECT_FLOAT_EQ(hero->getShieldNode()->getPositionY(), 60.0f);
    // Within its cooldown a throw raises no new shield.
    hero->removeBuff(BUFF_SHIELD);
    // No frame runs between these throws, so the cooldown cannot fall and all 300 have to be
    // turned down.
    for (int i = 0; i < 300; ++i)
        hero->onRivalUseSkill(25);
    EXPECT_FALSE(hero->hasBuff(BUFF_SHIELD));

    // A shield's last two seconds flicker; when it runs out the cooldown is 5 s.
    hero->addBuffEx(BUFF_SHIELD, 2.5f, 0, 0);
    world->frames(20);
    EXPECT_GT(hero->getShieldNode()->getNumberOfRunningActions(), 0u);
    world->frames(60);
    EXPECT_FALSE(hero->hasBuff(BUFF_SHIELD));
    EXPECT_EQ(hero->getShieldNode(), nullptr);
    EXPECT_LE(hero->getShieldCooldown(), 5.0f);
    // 80 frames are 2.67 s, so the shield ended about 0.17 s ago and some 4.83 s of the cooldown
    // are left.
    EXPECT_GT(hero->getShieldCooldown(), 4.8f); // a few frames after the end

    // A missile that breaks it plays the crash and takes it away 0.5 s later.
    GlobalData::getInstance()->setTempCategory(3);
    hero->addBuffEx(BUFF_SHIELD, 5.0f, 0, 0);
    int peach = 25;
    send(UserEvent::HIT_NPC, &peach);
    EXPECT_FALSE(hero->hasBuff(BUFF_SHIELD));
    ASSERT_NE(hero->getShieldNode(), nullptr);
    EXPECT_EQ(hero->getShieldNode()->getCurrent(0)->getAnimationName(), "shieldCrash");
    // 14 frames are 0.47 s and 16 are 0.53 s, on both sides of the half second the crash stays
    // visible, although the buff is already gone.
    world->frames(14);
    EXPECT_NE(hero->getShieldNode(), nullptr);
    world->frames(2);
    EXPECT_EQ(hero->getShieldNode(), nullptr);
}

TEST_F(HeroWorldTest, WarningSignShowsOnceAndGoesOnDeath)
{
    world->planner().setGround(-1024, 8192, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    hero->showWarning(true);
    pf::Sprite* sign = hero->getWarningSprite();
    ASSERT_NE(sign, nullptr);
    // A second request has to keep the sprite that is shown and not put another one over it.
    hero->showWarning(true);
    EXPECT_EQ(hero->getWarningSprite(), sign);
    EXPECT_FLOAT_EQ(sign->getPositionY(), 200.0f);
    int gourd = 26;
    send(UserEvent::HIT_NPC, &gourd);
    ASSERT_TRUE(hero->hasBuff(BUFF_DEAD));
    EXPECT_EQ(hero->getWarningSprite(), nullptr);
}

TEST_F(HeroWorldTest, TitlesRiseOverTheHeroAndGoInOrder)
{
    world->planner().setGround(-1024, 8192, 1);
    WolfPlayer* hero = landedHero<WolfPlayer>(0);
    int title = 3;
    // Title 0 plays the sound but has no picture, so no sprite is made for it.
    int none = 0;
    send(UserEvent::ACHIEVE_NEW_TITLE, &none);
    EXPECT_TRUE(played("Audio/shuxingjiangli.ogg"));
    EXPECT_TRUE(hero->getTitleSprites().empty());
    send(UserEvent::ACHIEVE_NEW_TITLE, &title);
    ASSERT_EQ(hero->getTitleSprites().size(), 1u);
    pf::Sprite* sprite = hero->getTitleSprites()[0];
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 230.0f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 9.0f);
    // The title shrinks from scale 9 to 2 within these 1.33 s. After 71 frames (2.37 s) it has
    // left the list, so the pointer above must not be used any more.
    world->frames(40);
    EXPECT_NEAR(sprite->getScale(), 2.0f, 1e-3);
    world->frames(31);
    EXPECT_TRUE(hero->getTitleSprites().empty());
}

TEST_F(HeroWorldTest, TurnOfTheHeadAfterEightSecondsOfPlainRunning)
{
    world->planner().setGround(-1024, 16384, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    world->frames(235); // ~7.8 s
    EXPECT_FALSE(hero->hasBuff(BUFF_TURNHEAD));
    // 20 frames more reach 8.5 s, so the turn has to begin shortly after the eighth second. It
    // also sets the idle time back, which the check on getIdleTime shows.
    ASSERT_TRUE(until([&] { return hero->hasBuff(BUFF_TURNHEAD); }, 20));
    EXPECT_EQ(hero->getAnimName(), "turnhead");
    EXPECT_LT(hero->getIdleTime(), 0.1f);
    ASSERT_TRUE(until([&] { return !hero->hasBuff(BUFF_TURNHEAD); }, 20));
    EXPECT_EQ(hero->getAnimName(), "run");
}

TEST_F(HeroWorldTest, PauseStopsTheHeroAndItsBodyResumeBringsThemBack)
{
    world->planner().setGround(-1024, 8192, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    send(UserEvent::PAUSE_GAME);
    EXPECT_FALSE(hero->getPhysicsBody()->IsEnabled());
    send(UserEvent::RESUME_GAME);
    EXPECT_TRUE(hero->getPhysicsBody()->IsEnabled());
    // The hero's delayed happy after a hit on the other side, on its scheduler.
    send(UserEvent::SKILL_HIT_ENEMY);
    // 29 frames are 0.97 s and two more make 1.03 s: the happy comes one second after the hit, not
    // with it.
    world->frames(29);
    EXPECT_FALSE(hero->hasBuff(BUFF_HAPPY));
    world->frames(2);
    EXPECT_TRUE(hero->hasBuff(BUFF_HAPPY));
    EXPECT_FLOAT_EQ(hero->findBuff(BUFF_HAPPY)->duration, 1.0f);
}

TEST_F(HeroWorldTest, GroundJumpsAnnounceThemselvesInTheRainbowRunOnly)
{
    world->planner().setGround(-1024, 8192, 1);
    recordIntEvent(UserEvent::PLAYER_JUMP);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    key(1);
    world->frame();
    EXPECT_TRUE(eventsOf(UserEvent::PLAYER_JUMP).empty());
    ASSERT_TRUE(until([&] { return hero->getMotionState() == UserEvent::MOTION_RUN; }, 90));
    GlobalData::bRainbowMode = true;
    key(1);
    world->frame();
    EXPECT_EQ(eventsOf(UserEvent::PLAYER_JUMP).size(), 1u);
    world->frames(3);
    // This press becomes the second jump, made in the air, and the event belongs to the ground
    // jump only. The count therefore stays at 1.
    key(1);
    world->frames(10);
    EXPECT_EQ(eventsOf(UserEvent::PLAYER_JUMP).size(), 1u);
    GlobalData::bRainbowMode = false;
}

TEST_F(HeroWorldTest, MixesAreSetOnEveryNewSkeleton)
{
    pf::SkeletonNode* rabbit = pf::SkeletonNode::createWithFiles("Spines/skarrow/sk.json", "Spines/skarrow/sk.atlas");
    pf::SkeletonNode* wolf = pf::SkeletonNode::createWithFiles("Spines/pelvor/pv.json", "Spines/pelvor/pv.atlas");
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(wolf, nullptr);
    // Called on skeletons made straight from the files, without a hero, so the values come from
    // these two functions alone.
    RabbitPlayer::configSpineMix(rabbit, nullptr);
    WolfPlayer::configSpineMix(wolf, nullptr);
    EXPECT_FLOAT_EQ(rabbit->getMixDuration("fall", "roll"), 0.2f);
    EXPECT_FLOAT_EQ(rabbit->getMixDuration("rush", "jump"), 0.2f);
    EXPECT_FLOAT_EQ(wolf->getMixDuration("run", "jump"), 0.1f);
    EXPECT_FLOAT_EQ(wolf->getMixDuration("jump", "fall"), 0.2f);
    // 0 means that the wolf goes from fall to roll without a blend, where the rabbit blends for
    // 0.2 s.
    EXPECT_FLOAT_EQ(wolf->getMixDuration("fall", "roll"), 0.0f);
}

TEST_F(HeroWorldTest, HeroesWithoutAnyArtStillRun)
{
    // No skeleton, particle or picture can be loaded from an empty asset folder.
    pf::FileSystem::getInstance()->setAssetRoot(m_dir);
    world->planner().setGround(-1024, 8192, 1);
    // From here each call has to cope with a missing node: the buffs, the timers and the revive
    // must work on while the pictures stay null.
    RabbitPlayer* rabbit = landedHero<RabbitPlayer>(0);
    EXPECT_EQ(rabbit->getSkeleton(), nullptr);
    EXPECT_EQ(rabbit->getFormEffect(), nullptr);
    int morph2 = 19;
    send(UserEvent::HIT_NPC, &morph2);
    EXPECT_TRUE(rabbit->hasBuff(BUFF_FORM2));
    rabbit->quickBuyItem(17);
    rabbit->addBuffEx(BUFF_SHIELD, 3.0f, 0, 0);
    rabbit->shieldCrash();
    rabbit->showWarning(true);
    int title = 2;
    send(UserEvent::ACHIEVE_NEW_TITLE, &title);
    send(UserEvent::PERFECT_COINS);
    world->frames(40);
    EXPECT_EQ(rabbit->getShieldNode(), nullptr);
    EXPECT_EQ(rabbit->getWarningSprite(), nullptr);
    EXPECT_TRUE(rabbit->getTitleSprites().empty());
    // Takes the bought flight off, so that the bite meets a hero without it.
    rabbit->removeBuff(BUFF_FLY);
    recordIntEvent(UserEvent::SHOW_REVIVE);
    rabbit->onBeingBited();
    // 40 frames are 1.33 s, after the ghost but before the offer; 25 more make 2.17 s, past the
    // 1.9 s at which it is due. The timing holds without any animation to wait for.
    world->frames(40);
    EXPECT_TRUE(rabbit->hasBuff(BUFF_BITTEN));
    EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty());
    world->frames(25); // the ghost at 0.9 s, the revive 1 s later
    EXPECT_EQ(eventsOf(UserEvent::SHOW_REVIVE), std::vector<int>{1});

    WolfPlayer* wolf = WolfPlayer::create();
    ASSERT_NE(wolf, nullptr);
    world->addUnit(wolf, 600, 61);
    EXPECT_EQ(wolf->getSkeleton(), nullptr);
    // The wolf's part has no checks on purpose of its own result: getting through items, hit and
    // frames without a skeleton is what counts.
    wolf->quickBuyItem(8);
    wolf->quickBuyItem(12);
    world->frames(20);
    int gourd = 26;
    send(UserEvent::HIT_NPC, &gourd);
    world->frames(40);
}

TEST_F(HeroWorldTest, AFollowerTakingTheBiteSparesTheHero)
{
    world->planner().setGround(-1024, 8192, 1);
    RabbitPlayer* hero = landedHero<RabbitPlayer>(0);
    // The event carries the address of an integer that starts at 0. A follower writes 1 to take
    // the bite in the hero's place, and the hero reads it after the dispatch.
    bool take = true;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::BEGING_FATALLY_ATTACKED, [&take](pf::EventCustom* e) {
            int* taken = static_cast<int*>(e->getUserData());
            ASSERT_NE(taken, nullptr);
            EXPECT_EQ(*taken, 0);
            if (take)
                *taken = 1;
        });
    hero->addBuffEx(BUFF_STUN, 2.0f, 6, 0);
    hero->onBeingBited();
    // A spared hero is not only unbitten: the stun given before is cleared as well.
    EXPECT_FALSE(hero->hasAnyBuff());
    EXPECT_FALSE(hero->isDead());
    take = false;
    hero->onBeingBited();
    EXPECT_TRUE(hero->hasBuff(BUFF_BITTEN));
    EXPECT_FLOAT_EQ(hero->findBuff(BUFF_BITTEN)->duration, 30.3f);
}

TEST_F(HeroWorldTest, AFormRunsAtItsCategorysTopSpeed)
{
    world->planner().setGround(-1024, 8192, 1);
    WolfPlayer* hero = landedHero<WolfPlayer>(0);
    LevelConfig* config = LevelConfig::getInstance();
    // The form runs at the top level of category 3, whatever level the player has reached.
    const int level = config->getMaxLevelByCategory(3, true);
    const float expected = float(config->calcSpeedFactor(3, level, true)) * GlobalData::normalSpeed * 0.01f;
    hero->morph3Handler();
    EXPECT_FLOAT_EQ(GlobalData::basicSpeed, expected);
    EXPECT_EQ(hero->getSkeleton()->getSkin(), "pv3");
    EXPECT_TRUE(played("Audio/pelvorGo.ogg"));
    // Its last two seconds flicker, then the form ends with the default skin.
    world->frames(250);
    EXPECT_TRUE(hero->isFlickering());
    world->frames(52);
    EXPECT_FALSE(hero->hasBuff(BUFF_FORM3));
    EXPECT_FALSE(hero->isFlickering());
    EXPECT_TRUE(played("Audio/xing.ogg"));
}

// A hero class that keeps the player base's own speed tick.
class BareHero : public PlayerBase
{
public:
    static BareHero* create()
    {
        BareHero* hero = new BareHero();
        hero->init();
        hero->autorelease();
        return hero;
    }
};

TEST_F(HeroWorldTest, MoveSpeedTicksByClassAndBuff)
{
    const float n = GlobalData::normalSpeed;
    const float b = n; // basic speed here
    // A long step, so that each change and each limit shows clearly in a single call.
    const float dt = 0.1f;
    struct Case
    {
        int hero; // 0 base tick, 1 rabbit, 2 wolf
        int type;
        float elapsed;
        float v0;
        float v1;
    };
    // Each row is one tick of 0.1 s. A tumble brakes by 530 px/s per second, so 100 becomes 47.
    // Limits cut the change short: a stun at 0.72 b stops at 0.7 b, a giant at 1.45 n stops at 1.5
    // n, and a fall from 30 stops at 0. The elapsed time matters too: a bite leaves 300 alone at
    // 0.2 s and brakes it to 247 at 0.4 s.
    const Case cases[] = {
        {0, BUFF_BLINK, 1, 0, 0.1f * n},        {0, BUFF_HAPPY, 1, 0, 0.05f * n},
        {0, BUFF_STUN, 1, b, 0.9f * b},         {0, BUFF_STUN, 1, 0.72f * b, 0.7f * b},
        {0, BUFF_TUMBLE, 0.5f, 100, 47},        {0, BUFF_TUMBLE, 1.0f, 0, 0.35f * n},
        {0, BUFF_GIANT, 1, 1.45f * n, 1.5f * n}, {0, BUFF_FLY, 1, n, 1.1f * n},
        {0, BUFF_BITTEN, 0.2f, 300, 300},       {0, BUFF_BITTEN, 0.4f, 300, 247},
        {0, BUFF_FELL, 1, 30, 0},               {0, BUFF_CASTER, 1, 123, 123},
        {1, BUFF_TUMBLE, 1.5f, 100, 47},        {1, BUFF_DEAD, 1, 100, 47},
        {1, BUFF_FORM2, 1, 0, 0.1f * n},        {1, BUFF_GIANT, 1, 123, 123},
        {2, BUFF_DEAD, 1, 300, -n},             {2, BUFF_CASTER, 1, 0, 0.1f * n},
        {2, BUFF_GIANT, 1, n, 1.1f * n},        {2, BUFF_FELL, 1, 30, 0},
        {2, BUFF_BITTEN, 1, 300, 300},          {2, BUFF_HAPPY, 1, 0, 0.05f * n},
    };
    world->planner().setGround(-1024, 8192, 1);
    world->layGround();
    BareHero* bare = BareHero::create();
    RabbitPlayer* rabbit = RabbitPlayer::create();
    WolfPlayer* wolf = WolfPlayer::create();
    world->addUnit(bare, 0, 61);
    world->addUnit(rabbit, 300, 61);
    world->addUnit(wolf, 600, 61);
    PlayerBase* heroes[] = {bare, rabbit, wolf};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + ": " + std::to_string(c.type) + " at " + std::to_string(c.v0));
        // The tick reads and writes these shared statics, and the row before has changed them.
        GlobalData::basicSpeed = b;
        GlobalData::moveSpeed = c.v0;
        // Built by hand and passed straight to the tick, so the hero does not have to hold the
        // buff and the elapsed time can be chosen freely.
        BuffItem item;
        item.type = c.type;
        item.elapsed = c.elapsed;
        item.remain = 5.0f;
        heroes[c.hero]->onBuffUpdate(&item, dt);
        EXPECT_NEAR(GlobalData::moveSpeed, c.v1, 0.01f);
        if (c.hero != 0) { // the bare hero has no body
            EXPECT_NEAR(heroes[c.hero]->getVelocity().x, c.v1, 0.01f);
        }
    }
}

TEST_F(HeroWorldTest, HeroBodiesBySide)
{
    struct Case
    {
        bool wolf;
        float offset, width, height;
    };
    // The offset is half the height, 60 of 120 and 85 of 170. It lifts the centre of the body so
    // that the bottom of the box is at the hero's feet.
    for (const Case& c : {Case{false, 60, 50, 120}, Case{true, 85, 50, 170}}) {
        SCOPED_TRACE(c.wolf);
        PlayerBase* hero = c.wolf ? static_cast<PlayerBase*>(WolfPlayer::create())
                                  : static_cast<PlayerBase*>(RabbitPlayer::create());
        world->addUnit(hero, 200, 300);
        EXPECT_EQ(hero->getBodyTag(), 512);
        EXPECT_FLOAT_EQ(hero->getBodyOffset().y, c.offset);
        b2Body* body = hero->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_TRUE(body->IsFixedRotation());
        // Box2D works in metres, with 32 px to one metre here, so positions and sizes are
        // multiplied by 32 before they are compared.
        EXPECT_NEAR(body->GetPosition().y * 32.0f, 300.0f + c.offset, 1e-3);
        b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.0f);
        // Box2D lets two shapes touch only if each one's mask accepts the other's category. The
        // hero therefore meets shapes that carry bit 0x0001 and whose mask has a bit of 0x0003.
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0003);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0x0001);
        ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
        const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
        // The limits start far outside any real vertex, so the first one replaces them all.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < shape->m_count; ++i) {
            minX = std::min(minX, shape->m_vertices[i].x);
            maxX = std::max(maxX, shape->m_vertices[i].x);
            minY = std::min(minY, shape->m_vertices[i].y);
            maxY = std::max(maxY, shape->m_vertices[i].y);
        }
        EXPECT_NEAR((maxX - minX) * 32.0f, c.width, 0.01f);
        EXPECT_NEAR((maxY - minY) * 32.0f, c.height, 0.01f);
        EXPECT_NEAR(minY + maxY, 0.0f, 1e-4f); // centred on the body
        EXPECT_EQ(hero->isWolf(), c.wolf);
    }
}

TEST_F(HeroWorldTest, BelowTheScreenTheHeroFallsOnce)
{
    world->planner().setGround(-1024, 256, 1);
    world->planner().setGround(512, 4096, 0);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        PlayerBase* hero = side == 1 ? static_cast<PlayerBase*>(landedHero<WolfPlayer>(200))
                                     : static_cast<PlayerBase*>(landedHero<RabbitPlayer>(200));
        ASSERT_TRUE(until([&] { return hero->hasBuff(BUFF_FELL); }, 120));
        EXPECT_LT(hero->getPositionY(), -100.0f);
        BuffItem* fell = hero->findBuff(BUFF_FELL);
        EXPECT_FLOAT_EQ(fell->duration, 30.5f);
        world->frames(5);
        // The same pointer five frames later shows that staying below the screen does not start
        // the fall again and again.
        EXPECT_EQ(hero->findBuff(BUFF_FELL), fell);
        // The second side needs its own ground and a world without the fallen hero. The pause
        // flags are static and outlive the world, so they are cleared as well.
        world.reset(new UnitTestWorld(m_scene));
        world->planner().setGround(-1024, 256, 1);
        world->planner().setGround(512, 4096, 0);
        GlobalData::setPauseFlags(0);
    }
}

} // namespace
