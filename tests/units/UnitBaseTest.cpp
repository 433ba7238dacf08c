/*
 * Tests the unit base class: which buffs it admits, how motion states and buffs choose the
 * animation, what follows when a buff runs out, and what bites, ghosts, rebirth and tile contacts
 * change. Most tests drive TestUnit, a thin subclass that opens up protected state, while the
 * admission tables are also run against the rabbit and wolf heroes. Time advances in two ways:
 * stepFrames runs whole frames for actions and skeletons, and a direct update call ticks one unit
 * by a chosen time. Several results land in GlobalData statics, so tests set them first or compare
 * with a value read beforehand.
 */
#include "units/UnitBase.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "platform/Scene.h"
#include "platform/SkeletonNode.h"
#include "units/HeroHooks.h"
#include "units/RabbitPlayer.h"
#include "units/UnitAssets.h"
#include "units/WolfPlayer.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <functional>

namespace {

// A plain unit of the base class with a pooled skeleton and, on demand, a body.
class TestUnit : public UnitBase
{
public:
    // Builds a unit in the order the tests rely on: the side is set before init runs, the skeleton
    // is taken from the pool and attached, and only then are its listeners bound. A unit whose
    // init fails is deleted directly, because it has not been autoreleased yet.
    static TestUnit* create(bool withSkeleton = true, bool wolf = true)
    {
        TestUnit* unit = new TestUnit();
        unit->wolfSide = wolf;
        if (!unit->init()) {
            delete unit;
            return nullptr;
        }
        if (withSkeleton) {
            unit->skeleton = SpinePool::getInstance()->createInstance(UnitAssets::kWolfSkeleton);
            unit->addChild(unit->skeleton);
            unit->bindSkeletonListeners();
        }
        unit->autorelease();
        return unit;
    }
    // Gives the unit a dynamic body that cannot rotate. The box is 120 high and centred at 60, so
    // its lower edge lies on the body's origin.
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        setBodyTag(BODY_CAT_ENEMY);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        createBody(def, [](b2Body* body) {
            addBoxFixture(body, pf::Size(50.0f, 120.0f), pf::Vec2(0.0f, 60.0f), 0.0f, UNIT_FILTER);
        });
    }
    // Holds a buff without the admission test.
    void hold(int type, float seconds) { addBuffWithCallback(type, seconds, 0, 0); }
    void setFollower(bool on) { follower = on; }
    void setPlayer(bool on) { playerUnit = on; }
    // Counts the calls instead of planning anything, so a test can prove that the end of a fly
    // asks for it exactly once.
    int checkTilesCalls = 0;
    void checkTiles() override { ++checkTilesCalls; }
};

// The three admission tables: for each held type, the requested types it refuses.
const std::vector<int> kCatalogue = {1,   2,   3,   4,   289, 290, 291, 305, 306, 307, 308,
                                     309, 310, 513, 514, 515, 516, 517, 769, 770, 1108, 1281};

using RefuseTable = std::map<int, std::vector<int>>; // requested -> refused while held

// The key is the requested type and the list holds the types that block it while held. The
// relation is not symmetric: asking for 1 while 2 is held is refused, since row 1 lists 2, but
// asking for 2 while 1 is held is admitted, since row 2 does not list 1. A type may also block
// itself, as 515 does.
const RefuseTable kUnitRefusals = {
    {1, {2, 3, 4, 289, 290, 291, 305, 306, 307, 308, 309, 310, 515, 516, 517, 1108}},
    {2, {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108}},
    {3, {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108}},
    {4, {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108}},
    {289, {290, 291, 305, 306, 307, 308, 309, 310, 517, 1108}},
    {290, {291, 305, 306, 307, 308, 309, 310, 517, 1108}},
    {291, {305, 306, 307, 308, 309, 310, 517, 1108}},
    {305, {291, 517, 1108}},
    {306, {291, 517, 1108}},
    {307, {291, 517, 1108}},
    {308, {291, 517, 1108}},
    {309, {291, 517, 1108}},
    {310, {291, 517, 1108}},
    {513, {1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {514, {1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {515, {1, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {516, {290, 291, 517, 1108}},
    {517, {291, 305, 306, 307, 308, 517, 1108}},
    {769, {291, 517, 1108, 770}},
    {770, {291, 517, 1108}},
    {1108, {291, 517, 1108}},
    {1281, {291, 517, 1108}},
};

// Shared by both heroes and looser than the unit table. Types 1, 3, 4, 309 and 310 have no row, so
// a hero is expected to take them whatever is held, and row 515 no longer lists 1, 3 and 289.
const RefuseTable kHeroRefusals = {
    {2, {290, 291, 306, 307, 517, 1108}},
    {289, {290, 291, 305, 306, 307, 308, 517, 1108}},
    {290, {291, 305, 306, 307, 308, 517, 1108}},
    {291, {305, 306, 307, 308, 517, 1108}},
    {305, {291, 517, 1108}},
    {306, {291, 517, 1108}},
    {307, {291, 517, 1108}},
    {308, {291, 517, 1108}},
    {513, {1, 2, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {514, {1, 2, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {515, {290, 291, 305, 306, 307, 515, 516, 517, 1108}},
    {516, {290, 291, 517, 1108}},
    {517, {291, 305, 306, 307, 308, 517, 1108}},
    {769, {291, 517, 1108, 770}},
    {770, {291, 517, 1108}},
    {1281, {291, 517, 1108}},
    {1108, {291, 517, 1108}},
};

// A requested type without a row is refused by nothing, which is how the hero table expresses
// unconditional admission.
bool refuses(const RefuseTable& table, int requested, int held)
{
    auto it = table.find(requested);
    return it != table.end() && std::find(it->second.begin(), it->second.end(), held) != it->second.end();
}

// Held-buff holder for any unit class: adds without the admission test.
template <typename Unit>
class Holding : public Unit
{
public:
    void hold(int type, float seconds) { this->addBuffWithCallback(type, seconds, 0, 0); }
};

using UnitBaseTest = UnitsFixture;

// Tries each ordered pair of the catalogue, 22 times 22 or 484 pairs, on a fresh unit, so no buff
// carries over from one pair to the next. The factory argument lets one loop serve the plain unit
// and both heroes.
template <typename Make>
void checkAdmission(const RefuseTable& table, Make make)
{
    for (int held : kCatalogue) {
        for (int requested : kCatalogue) {
            SCOPED_TRACE(std::to_string(held) + " held, " + std::to_string(requested) + " asked");
            auto unit = make();
            // The held buff goes in past the admission test, so any held type can be set up,
            // whatever the table says about it.
            unit->hold(held, 5.0f);
            ASSERT_TRUE(unit->hasBuff(held));
            unit->addBuffEx(requested, 7.0f, 0, 0);
            BuffItem* item = unit->findBuff(requested);
            // Presence alone cannot show admission when both types are the same, because the held
            // item would be found either way. The durations tell them apart: with 515 held for 5
            // seconds and asked for 7, a refusal leaves the item at 5. No tick has run, so the
            // exact comparison holds.
            const bool admitted = item != nullptr && item->duration == 7.0f;
            EXPECT_EQ(admitted, !refuses(table, requested, held));
            unit->discardAllBuffs();
        }
    }
}

TEST_F(UnitBaseTest, AdmissionOfEveryHeldAndRequestedPair)
{
    // No skeleton is needed here, as only the buff list is examined.
    checkAdmission(kUnitRefusals, [] { return TestUnit::create(false); });
}

class HeldRabbit : public RabbitPlayer
{
public:
    static HeldRabbit* make()
    {
        HeldRabbit* hero = new HeldRabbit();
        hero->init();
        hero->autorelease();
        return hero;
    }
    void hold(int type, float seconds) { addBuffWithCallback(type, seconds, 0, 0); }
};

class HeldWolf : public WolfPlayer
{
public:
    static HeldWolf* make()
    {
        HeldWolf* hero = new HeldWolf();
        hero->init();
        hero->autorelease();
        return hero;
    }
    void hold(int type, float seconds) { addBuffWithCallback(type, seconds, 0, 0); }
};

TEST_F(UnitBaseTest, HeroAdmissionOfEveryHeldAndRequestedPair)
{
    checkAdmission(kHeroRefusals, [] { return HeldRabbit::make(); });
    checkAdmission(kHeroRefusals, [] { return HeldWolf::make(); });
}

// A state change is always recorded, but the animation depends on the held buff. Catch, tumble,
// idle, fly and laugh keep their own, and happy gives way to the motion. Stun does both: a run
// still shows "impact", while a fall shows "fall".
TEST_F(UnitBaseTest, MotionStatesPlayTheirAnimationUnlessABuffKeepsItsOwn)
{
    struct Case
    {
        const char* name;
        int held; // 0: none
        bool rainbow;
        int state;
        const char* animation; // expected animName afterwards
    };
    const Case cases[] = {
        {"run", 0, false, UserEvent::MOTION_RUN, "run"},
        {"run in the rainbow run", 0, true, UserEvent::MOTION_RUN, "rush"},
        {"none from another state", 0, false, UserEvent::MOTION_NONE, "run"},
        {"jump", 0, false, UserEvent::MOTION_JUMP, "jump"},
        {"roll", 0, false, UserEvent::MOTION_ROLL, "roll"},
        {"fall", 0, false, UserEvent::MOTION_FALL, "fall"},
        {"stun and run", BUFF_STUN, false, UserEvent::MOTION_RUN, "impact"},
        {"stun and fall", BUFF_STUN, false, UserEvent::MOTION_FALL, "fall"},
        {"catch keeps its own", BUFF_CATCH, false, UserEvent::MOTION_RUN, "catch"},
        {"tumble keeps its own", BUFF_TUMBLE, false, UserEvent::MOTION_FALL, "tumble"},
        {"idle keeps its own", BUFF_IDLE, false, UserEvent::MOTION_RUN, "idle"},
        {"fly keeps its own", BUFF_FLY, false, UserEvent::MOTION_RUN, "fly"},
        {"laugh keeps its own", BUFF_LAUGH, false, UserEvent::MOTION_RUN, "laugh"},
        {"happy does not", BUFF_HAPPY, false, UserEvent::MOTION_JUMP, "jump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUnit* unit = TestUnit::create();
        GlobalData::bRainbowMode = c.rainbow;
        // Passing through the jump first makes MOTION_NONE a real change of state, which is
        // expected to bring back "run".
        if (c.state == UserEvent::MOTION_NONE)
            unit->setMotionState(UserEvent::MOTION_JUMP);
        // The buff must be held before the state is set, since the choice of animation looks at
        // the buffs present at that moment.
        if (c.held != 0)
            unit->hold(c.held, 5.0f);
        unit->setMotionState(c.state);
        EXPECT_EQ(unit->getMotionState(), c.state);
        EXPECT_EQ(unit->getAnimName(), c.animation);
        ASSERT_NE(unit->getSkeleton()->getCurrent(0), nullptr);
        // The name the unit keeps and the entry on the skeleton's track 0 are checked separately,
        // because the track can be changed without the unit.
        EXPECT_EQ(unit->getSkeleton()->getCurrent(0)->getAnimationName(), c.animation);
        GlobalData::bRainbowMode = false;
    }
}

TEST_F(UnitBaseTest, AnimationsAreNotRestartedAndFinishOnlyForTheirOwnName)
{
    TestUnit* unit = TestUnit::create();
    m_scene->addChild(unit);
    unit->setMotionState(UserEvent::MOTION_JUMP);
    pf::TrackItem* first = unit->getSkeleton()->getCurrent(0);
    unit->setMotionState(UserEvent::MOTION_JUMP);
    unit->playAnimation("jump", true);
    // The same track entry must still be there: asking again for the running animation, by state
    // or by name, does not start it over.
    EXPECT_EQ(unit->getSkeleton()->getCurrent(0), first);

    unit->playAnimation("turnhead", false);
    EXPECT_FALSE(unit->isAnimFinished());
    stepFrames(20); // 0.67 s: the one-shot ends with nothing queued
    EXPECT_TRUE(unit->isAnimFinished());

    // Replacing the entry ends it while it is current: finished when it is ours.
    unit->playAnimation("laugh", true);
    // Goes to the skeleton directly, so the unit still has "laugh" as its current name when the
    // "laugh" entry ends.
    unit->getSkeleton()->setAnimation(0, "idle", true);
    EXPECT_TRUE(unit->isAnimFinished());
    // An ending entry of another name (the track changed behind the unit's back)
    // leaves the flag alone.
    unit->playAnimation("fall", true); // "idle" ends while "fall" is asked for
    EXPECT_FALSE(unit->isAnimFinished());
}

// The motion change only marks the body for switching off, and the next update does it. Box2D does
// not allow a body to be enabled or disabled while its world is stepping, so doing it at once
// would break for a change made inside a contact callback.
TEST_F(UnitBaseTest, BittenMotionChangeSwitchesTheBodyOffAtTheNextTick)
{
    UnitTestWorld world(m_scene);
    TestUnit* unit = TestUnit::create();
    world.addUnit(unit, 300, 300);
    unit->hold(BUFF_BITTEN, 30.3f);
    ASSERT_NE(unit->getPhysicsBody(), nullptr);
    unit->setMotionState(UserEvent::MOTION_FALL);
    EXPECT_TRUE(unit->getPhysicsBody()->IsEnabled());
    // A tick of zero seconds runs the pending work without using up any of the buff's 30.3
    // seconds.
    unit->update(0.0f);
    EXPECT_FALSE(unit->getPhysicsBody()->IsEnabled());
    EXPECT_FALSE(unit->getEnable());
}

TEST_F(UnitBaseTest, FlickerAndMorphStartOnceAndRestore)
{
    TestUnit* unit = TestUnit::create();
    m_scene->addChild(unit);
    pf::SkeletonNode* skeleton = unit->getSkeleton();
    unit->flicker(true);
    unit->flicker(true);
    // A second flicker request must not stack another action on the skeleton.
    EXPECT_EQ(skeleton->getNumberOfRunningActions(), 1u);
    stepFrames(7); // a quarter second: near the dim end
    EXPECT_LT(skeleton->getOpacity(), 64);
    unit->flicker(false);
    // Stopping has to restore full opacity itself, as the action is cut off near its dim end.
    EXPECT_EQ(skeleton->getOpacity(), 255);
    EXPECT_EQ(skeleton->getNumberOfRunningActions(), 0u);

    unit->morph(true);
    // 25 frames are about 0.83 seconds, enough for the growth to 1.5 to finish; the way back is
    // given 20 frames, about 0.67 seconds.
    stepFrames(25);
    EXPECT_NEAR(skeleton->getScale(), 1.5f, 1e-3);
    unit->morph(false);
    stepFrames(20);
    EXPECT_NEAR(skeleton->getScale(), 1.0f, 1e-3);
}

TEST_F(UnitBaseTest, GhostFadesRisesGrowsThenAsksForTheRevive)
{
    // Recording starts before the death, so that an event sent too early would be seen as well.
    recordIntEvent(UserEvent::SHOW_REVIVE);
    UnitTestWorld world(m_scene);
    TestUnit* unit = TestUnit::create();
    world.addUnit(unit, 300, 300);
    const int deaths = GlobalData::getInstance()->getNumOfDeaths();
    unit->dieToGhost();
    EXPECT_FALSE(unit->getPhysicsBody()->IsEnabled());
    EXPECT_EQ(unit->getSkeleton()->getOpacity(), 192);
    // The two steps bracket one second: after 29 frames, 0.97 seconds, nothing has been asked for,
    // and after 31 frames, 1.03 seconds, the event has come exactly once.
    stepFrames(29);
    EXPECT_TRUE(eventsOf(UserEvent::SHOW_REVIVE).empty());
    stepFrames(2);
    EXPECT_EQ(eventsOf(UserEvent::SHOW_REVIVE), std::vector<int>{1});
    EXPECT_EQ(GlobalData::getInstance()->getNumOfDeaths(), deaths + 1);
    EXPECT_TRUE(played("Audio/fuhuo.ogg"));
    EXPECT_EQ(unit->getSkeleton()->getOpacity(), 0);
    EXPECT_NEAR(unit->getSkeleton()->getPositionY(), 300.0f, 0.5f);
    EXPECT_NEAR(unit->getSkeleton()->getScale(), 2.0f, 1e-3);
}

TEST_F(UnitBaseTest, FollowUpChainsAndTheDefaultRule)
{
    // Scare -> run in place (double speed, standing) -> motion animation.
    TestUnit* unit = TestUnit::create(true, false);
    m_scene->addChild(unit);
    unit->setMotionState(UserEvent::MOTION_RUN);
    unit->addBuffEx(BUFF_SCARE, 0.3f, 0, 0);
    EXPECT_EQ(unit->getAnimName(), "scare");
    EXPECT_TRUE(played("Audio/skarrowFrighten.ogg"));
    // Slightly more than the 0.3 seconds of the scare, so a single tick ends it and starts the
    // follow-up.
    unit->update(0.31f);
    EXPECT_TRUE(unit->hasBuff(BUFF_RUN_IN_PLACE));
    EXPECT_FALSE(unit->hasBuff(BUFF_SCARE));
    EXPECT_FLOAT_EQ(unit->getSkeleton()->getTimeScale(), 2.0f);
    // Ends the run in place, which must also put the time scale back to normal; otherwise later
    // animations would keep playing at double speed.
    unit->update(2.01f);
    EXPECT_FALSE(unit->hasAnyBuff());
    EXPECT_FLOAT_EQ(unit->getSkeleton()->getTimeScale(), 1.0f);
    EXPECT_EQ(unit->getAnimName(), "run");

    // The base admission refuses happy while the catch is held, so the base
    // unit's catch ends without its follow-up (units that catch replace the list).
    unit->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);
    unit->update(0.6f);
    EXPECT_FALSE(unit->hasAnyBuff());

    // A turn of the head ending under a tumble keeps the tumble's animation.
    unit->discardAllBuffs();
    unit->addBuffEx(BUFF_TURNHEAD, 0.1f, 0, 0);
    unit->addBuffEx(BUFF_TUMBLE, 0.5f, 0, 0);
    // Without both buffs held together the overlap under test would not exist, so the test stops
    // here if the tumble has pushed the other out.
    ASSERT_TRUE(unit->hasBuff(BUFF_TURNHEAD));
    // Four ticks make 0.13 seconds: the turn of the head (0.1) is over, the tumble (0.5) is not.
    // The twelve ticks further down bring the total to 0.53 seconds and end the tumble too.
    for (int i = 0; i < 4; ++i)
        unit->update(1.0f / 30.0f);
    EXPECT_FALSE(unit->hasBuff(BUFF_TURNHEAD));
    EXPECT_EQ(unit->getAnimName(), "tumble");
    for (int i = 0; i < 12; ++i)
        unit->update(1.0f / 30.0f);
    EXPECT_EQ(unit->getAnimName(), "run");

    // Giant -> blink with flicker -> flicker off, morph down.
    unit->setPlayer(true);
    bool mask = false;
    // The hook is static and its lambda refers to the local mask, so it has to be reset before
    // this test returns; a later call would otherwise write to a variable that is gone.
    HeroHooks::s_showSuperModeMask = [&mask](bool show) { mask = show; };
    unit->addBuffEx(BUFF_GIANT, 0.1f, 0, 0);
    EXPECT_TRUE(unit->isMorphed());
    EXPECT_TRUE(GlobalData::sbAttractive);
    EXPECT_TRUE(mask);
    for (int i = 0; i < 4; ++i)
        unit->update(1.0f / 30.0f);
    EXPECT_TRUE(unit->hasBuff(BUFF_BLINK));
    EXPECT_TRUE(unit->isFlickering());
    EXPECT_FALSE(GlobalData::sbAttractive);
    EXPECT_FALSE(mask);
    // Removing the blink by hand has to run the same closing steps as letting it expire: the
    // flicker stops and the unit is no longer morphed.
    unit->removeBuff(BUFF_BLINK);
    EXPECT_FALSE(unit->isFlickering());
    EXPECT_FALSE(unit->isMorphed());

    // Fly's end plans the jumps ahead.
    unit->addBuffEx(BUFF_FLY, 0.1f, 0, 0);
    for (int i = 0; i < 4; ++i)
        unit->update(1.0f / 30.0f);
    // The count covers the whole test, so it also shows that none of the earlier buffs called
    // checkTiles when they ended.
    EXPECT_EQ(unit->checkTilesCalls, 1);
    EXPECT_TRUE(unit->hasBuff(BUFF_BLINK));
    HeroHooks::reset();
}

TEST_F(UnitBaseTest, HitBuffsShowTheirBubblesWhichGoAfterASecond)
{
    UnitTestWorld world(m_scene);
    struct Case
    {
        int type;
        int cause;
        bool rainbow;
        // The bubble follows the cause and not just the buff: a stun by 6 or 16 shows the hateful
        // one, a stun by 13 the plain hit. In rainbow mode a death shows neither bubble nor
        // animation.
        int bubble; // -1: none
        const char* animation;
    };
    const Case cases[] = {
        {BUFF_STUN, 6, false, BUBBLE_HATEFUL, "impact"},  {BUFF_STUN, 16, false, BUBBLE_HATEFUL, "impact"},
        {BUFF_STUN, 13, false, BUBBLE_HIT, "impact"},     {BUFF_TUMBLE, 5, false, BUBBLE_HATEFUL, "tumble"},
        {BUFF_TUMBLE, 15, false, BUBBLE_HATEFUL, "tumble"}, {BUFF_TUMBLE, 9, false, BUBBLE_HIT, "tumble"},
        {BUFF_DEAD, 7, false, BUBBLE_HIT, "hit"},         {BUFF_DEAD, 7, true, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " by " + std::to_string(c.cause));
        GlobalData::bRainbowMode = c.rainbow;
        TestUnit* unit = TestUnit::create();
        world.addUnit(unit, 300, 300);
        // Both components are nonzero, so the test can tell a stopped rise from a full stop.
        unit->setVelocity(pf::Vec2(100.0f, 400.0f));
        unit->addBuffEx(c.type, 2.0f, c.cause, 0);
        EXPECT_EQ(unit->getAnimName(), c.animation);
        if (c.bubble < 0) {
            EXPECT_TRUE(unit->getBubbles().empty());
        } else {
            ASSERT_EQ(unit->getBubbles().size(), 1u);
            EXPECT_EQ(unit->getBubbles()[0]->getKind(), c.bubble);
        }
        // Only a tumble by cause 5 or 15 cancels the upward speed. The stuns by 6 and 16 show the
        // same bubble yet keep their 400, and the horizontal speed stays at 100 in each case.
        const bool stopsRise = c.type == BUFF_TUMBLE && (c.cause == 5 || c.cause == 15);
        EXPECT_FLOAT_EQ(unit->getVelocity().y, stopsRise ? 0.0f : 400.0f);
        EXPECT_FLOAT_EQ(unit->getVelocity().x, 100.0f);
        GlobalData::bRainbowMode = false;
        if (c.bubble >= 0) {
            // 31 frames are 1.03 seconds, well short of the buff's 2, so the bubble goes by its
            // own timer and not because the buff ended. The zero tick then lets the unit drop it
            // from its list.
            stepFrames(31);
            unit->update(0.0f);
            EXPECT_TRUE(unit->getBubbles().empty());
            EXPECT_EQ(unit->getChildrenCount(), 1u); // the skeleton alone
        }
    }
}

TEST_F(UnitBaseTest, BiteCountsAKillExceptForFollowersAndTheHero)
{
    recordIntEvent(UserEvent::GET_KILL_ANIMATION);
    GlobalData* data = GlobalData::getInstance();
    // The counter belongs to the shared GlobalData object, so the test compares against its value
    // at the start.
    const int kills = data->getNumOfKills();
    TestUnit* enemy = TestUnit::create();
    enemy->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    EXPECT_EQ(data->getNumOfKills(), kills + 1);
    EXPECT_EQ(eventsOf(UserEvent::GET_KILL_ANIMATION), std::vector<int>{1});
    TestUnit* follower = TestUnit::create();
    follower->setFollower(true);
    follower->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    TestUnit* hero = TestUnit::create();
    hero->setPlayer(true);
    // The distance is set before the hero is bitten, because the bite copies it into the place of
    // death.
    data->setDistance(1234.0f);
    hero->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    EXPECT_EQ(data->getNumOfKills(), kills + 1);
    EXPECT_EQ(eventsOf(UserEvent::GET_KILL_ANIMATION).size(), 1u);
    EXPECT_FLOAT_EQ(GlobalData::getDiedPosX(), 1234.0f);
}

// Leaves a trace in each kind of state first: motion, buff with bubble, flicker, skill and
// velocity. One reborn call must clear them all, so a reused unit starts like a new one.
TEST_F(UnitBaseTest, RebornLeavesNoStateAndTheNextAnimationStarts)
{
    UnitTestWorld world(m_scene);
    TestUnit* unit = TestUnit::create();
    world.addUnit(unit, 300, 300);
    unit->setMotionState(UserEvent::MOTION_JUMP);
    unit->addBuffEx(BUFF_STUN, 2.0f, 6, 0);
    unit->flicker(true);
    unit->addSkill(3, 1.0f, nullptr, nullptr);
    unit->setVelocity(pf::Vec2(300.0f, 300.0f));
    unit->reborn();
    EXPECT_EQ(unit->getMotionState(), UserEvent::MOTION_NONE);
    EXPECT_TRUE(unit->getAnimName().empty());
    EXPECT_FALSE(unit->hasAnyBuff());
    EXPECT_TRUE(unit->getSkillItems().empty());
    EXPECT_TRUE(unit->getBubbles().empty());
    EXPECT_FALSE(unit->isFlickering());
    EXPECT_EQ(unit->getSkeleton()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(unit->getVelocity().x, 0.0f);
    // A request for the animation already running is ignored, so a name left from the previous
    // life could swallow the first request of the next. The emptied name prevents that.
    unit->playAnimation("jump", true);
    EXPECT_EQ(unit->getAnimName(), "jump");
}

TEST_F(UnitBaseTest, SideContactWithATileStopsOnlyOverAGap)
{
    UnitTestWorld world(m_scene);
    world.planner().setGround(0, 512, 1);
    world.planner().setColumn(768, 0);
    pf::Node* tile = pf::Node::create();
    tile->setPositionX(1024.0f);
    struct Case
    {
        float x;
        bool player;
        bool wolf;
        bool passes;
        // The hero and the wolf opponent are stopped through different globals: moveSpeed for the
        // hero, roleSpeed for the wolf. The contact is refused for all three units at 700, even
        // for the rabbit opponent, whose contact changes neither speed.
        bool moveStopped;
        bool roleStopped;
    };
    const Case cases[] = {
        {500, true, false, true, false, false},   // own column ground
        {1100, true, false, true, false, false},  // right of the tile
        {2000, true, false, true, false, false},  // own column missing
        {700, true, false, false, true, false},   // over the gap: the hero stops
        {700, false, true, false, false, true},   // a wolf opponent stops
        {700, false, false, false, false, false}, // a rabbit opponent changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Both speeds are set anew for each case, since a stopping case leaves one of them at zero
        // for the next.
        GlobalData::moveSpeed = 530.0f;
        GlobalData::roleSpeed = 530.0f;
        TestUnit* unit = TestUnit::create(false, c.wolf);
        unit->setPlayer(c.player);
        unit->setPositionX(c.x);
        // The contact is passed in directly with a horizontal normal, so neither a body nor a
        // world step is needed.
        EXPECT_EQ(unit->onContactWithTile(tile, b2Vec2(1.0f, 0.0f)), c.passes);
        EXPECT_EQ(GlobalData::moveSpeed == 0.0f, c.moveStopped);
        EXPECT_EQ(GlobalData::roleSpeed == 0.0f, c.roleStopped);
    }
}

// Scare, flicker, morph, ghost and skin all normally work on the skeleton. Without one they must
// do no harm, and the buff timers must still run.
TEST_F(UnitBaseTest, AUnitWithoutSkeletonStillRunsItsBuffs)
{
    TestUnit* unit = TestUnit::create(false);
    unit->setMotionState(UserEvent::MOTION_RUN);
    unit->addBuffEx(BUFF_SCARE, 0.3f, 0, 0);
    unit->flicker(true);
    unit->morph(true);
    unit->dieToGhost();
    unit->setSpineSkin("pv2");
    // 20 ticks are 0.67 seconds: the scare of 0.3 has ended and its follow-up is still held.
    for (int i = 0; i < 20; ++i)
        unit->update(1.0f / 30.0f);
    EXPECT_TRUE(unit->hasBuff(BUFF_RUN_IN_PLACE));
    unit->reborn();
    EXPECT_FALSE(unit->hasAnyBuff());
}

TEST_F(UnitBaseTest, AUnitDestroyedHoldingBuffsHearsNoNotice)
{
    // Declared outside the block because the skill's callback refers to it and the unit may be
    // destroyed only during the frame stepped after the block.
    int notices = 0;
    {
        TestUnit* unit = TestUnit::create();
        // The extra reference keeps the unit alive when the scene lets go of it, so the removal
        // and the final release are separate steps.
        unit->retain();
        m_scene->addChild(unit);
        unit->setPlayer(true);
        unit->addBuffEx(BUFF_FLY, 8.0f, 0, 0);
        unit->addBuffEx(BUFF_FORM2, 10.0f, 0, 0);
        unit->addSkill(1, 1.0f, [&notices](int, SkillItem*, float) { ++notices; }, nullptr);
        // Starts the count after the setup, so only calls made during removal and destruction are
        // counted.
        notices = 0;
        unit->removeFromParentAndCleanup(false);
        unit->release();
    }
    stepFrames(1);
    EXPECT_EQ(notices, 0);
}

} // namespace
