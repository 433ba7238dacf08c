/*
 * Checks how a unit turns the tile columns around it into a list of jump arcs, picks one and takes
 * off. A TestPlanner supplies each column's ground and obstacles, and units find it without being
 * handed it, so a test that builds a UnitTestWorld drops the fixture's planner and fills the
 * world's own. checkTiles rebuilds the plan and may already jump, pickJumpNode chooses an arc for
 * the present position, and autoJump receives the chosen one. Most tests use a unit without a body
 * and compare coordinates; the ones with a world look at real velocities.
 */
#include "units/UnitBase.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "platform/Scene.h"
#include "units/RabbitPlayer.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace {

// A unit that plans with the speeds the test gives and records the segments it
// is asked to jump (jumping too when `jump` is set).
class PlanUnit : public UnitBase
{
public:
    // The side flags are set after init, so init still sees their defaults. The unit is
    // autoreleased; callers must not delete it.
    static PlanUnit* create(bool wolf = false, bool player = false)
    {
        PlanUnit* unit = new PlanUnit();
        unit->init();
        unit->autorelease();
        unit->wolfSide = wolf;
        unit->playerUnit = player;
        return unit;
    }
    void setSpeeds(float vx, float g)
    {
        jumpSpeedX = vx;
        gravity = g;
    }
    // Left empty so that jumpSpeedX stays what setSpeeds gave.
    void snapshotJumpSpeedX() override {}
    // Stores a copy, so the record outlives a rebuilt plan.
    void autoJump(tagPARABOLA_NODE* segment) override
    {
        jumped.push_back(*segment);
        if (jump)
            UnitBase::autoJump(segment);
    }
    // The box is 120 high and centred 60 above the origin, which puts the unit's feet at its
    // position: at y 60 it stands on ground 1.
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        createBody(def, [](b2Body* body) {
            addBoxFixture(body, pf::Size(50.0f, 120.0f), pf::Vec2(0.0f, 60.0f), 0.0f, UNIT_FILTER);
        });
    }
    std::vector<tagPARABOLA_NODE> jumped;
    // Off by default, because units from unitAt are given no body to launch.
    bool jump = false;
};

// An expected arc, from take-off (x0, y0) to landing (x1, y1).
struct Seg
{
    float x0, y0, x1, y1;
};

class JumpPlanTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        planner.reset(new TestPlanner());
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, the reverse of SetUp.
        planner.reset();
        UnitsFixture::TearDown();
    }
    PlanUnit* unitAt(float x, float y)
    {
        PlanUnit* unit = PlanUnit::create();
        unit->setPosition(x, y);
        unit->setSpeeds(530.0f, GlobalData::sGravity * 0.5f);
        return unit;
    }
    // The order of the segments counts, and it is not always left to right. The size is asserted
    // first so that the loop cannot index past expected.
    static void expectPlan(const UnitBase* unit, const std::vector<Seg>& expected)
    {
        const auto& plan = unit->getJumpPlan();
        ASSERT_EQ(plan.size(), expected.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(plan[i]->x0, expected[i].x0, 0.5f);
            EXPECT_NEAR(plan[i]->y0, expected[i].y0, 0.5f);
            EXPECT_NEAR(plan[i]->x1, expected[i].x1, 0.5f);
            EXPECT_NEAR(plan[i]->y1, expected[i].y1, 0.5f);
        }
    }
    void flat(int from, int to) { planner->setGround(from, to, 1); }
    // The offset moves the object within its column: in column 1536, offset 0 puts a stump at 1541
    // and offset 60 at 1601.
    static unsigned stump(int xOffset) { return TestPlanner::objectWord(2005, 60, xOffset); }
    static unsigned rock(int xOffset) { return TestPlanner::objectWord(2015, 60, xOffset); }

    std::unique_ptr<TestPlanner> planner;
};

TEST_F(JumpPlanTest, GapsBecomeSegmentsFromTheLastGroundToTheNext)
{
    struct Case
    {
        const char* name;
        std::function<void(TestPlanner&)> map;
        float x, y;
        std::vector<Seg> plan;
    };
    // Ground 0 is a gap; 1, 2 and 3 are heights 60, 145 and 230. A jump leaves 96 px past the key
    // of the last ground column and lands 96 px before the key of the next one: 1024 + 96 = 1120
    // and 1536 - 96 = 1440.
    const Case cases[] = {
        {"one gap, higher ground after it",
         [](TestPlanner& p) {
             p.setColumn(1024, 1);
             p.setColumn(1280, 0);
             p.setColumn(1536, 2);
         },
         1000, 60, {{1120, 60, 1440, 145}}},
        {"an island between two gaps is no take-off point",
         [](TestPlanner& p) {
             // Both arcs start at 1120. The second spans the island and ends at 2048 - 96 = 1952.
             p.setColumn(1024, 1);
             p.setColumn(1280, 0);
             p.setColumn(1536, 3);
             p.setColumn(1792, 0);
             p.setColumn(2048, 1);
         },
         1000, 60, {{1120, 60, 1440, 230}, {1120, 60, 1952, 60}}},
        {"a missing column neither opens nor closes a gap",
         [](TestPlanner& p) {
             // Column 1536 is not set, so the landing moves on to 1792 - 96 = 1696.
             p.setColumn(1024, 1);
             p.setColumn(1280, 0);
             p.setColumn(1792, 1);
             p.setColumn(2048, 1);
         },
         1000, 60, {{1120, 60, 1696, 60}}},
        {"a missing column between grounds makes no gap",
         [](TestPlanner& p) {
             p.setColumn(1024, 1);
             p.setColumn(1536, 1);
         },
         1000, 60, {}},
        {"over a gap with no ground behind: take off from the unit",
         [](TestPlanner& p) {
             // Without a ground column to leave from, the arc starts 32 px behind the unit, 1300 -
             // 32 = 1268, at the unit's own height of 90.
             p.setColumn(1280, 0);
             p.setColumn(1536, 1);
         },
         1300, 90, {{1268, 90, 1440, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh planner, or columns of the previous case would remain.
        planner.reset(new TestPlanner());
        c.map(*planner);
        PlanUnit* unit = unitAt(c.x, c.y);
        unit->checkTiles();
        expectPlan(unit, c.plan);
    }
}

// The two arcs mirror each other: the stump's up arc spans 1503 - 1187.38 = 315.62 px and its down
// arc 1924.62 - 1609, the same. The up arc ends 15 px inside the left edge, 1488 + 15.
TEST_F(JumpPlanTest, StumpsAndRocksGiveAnUpAndADownSegment)
{
    flat(512, 3072);
    planner->setColumn(1536, 1, {stump(0)});
    PlanUnit* unit = unitAt(1000, 60);
    unit->checkTiles();
    // Stump at 1541: 1488 .. 1594, top 232; down from 15 px past its right end.
    expectPlan(unit, {{1187.38f, 60, 1503, 232}, {1609, 232, 1924.62f, 60}});

    // Replaces the stump in that column. The same unit plans again, which also shows that
    // checkTiles starts a new list and does not append.
    planner->setColumn(1536, 1, {rock(0)});
    unit->checkTiles();
    // Rock at 1539: 1497 .. 1581, top 144; down from 15 px before its right end.
    expectPlan(unit, {{1258.25f, 60, 1512, 144}, {1566, 144, 1819.75f, 60}});
}

TEST_F(JumpPlanTest, DownSegmentsMergeIntoUpsAndUpsIntoThePlan)
{
    // A stump just before a gap: its down segment ends past the gap's landing,
    // so the gap segment takes the later landing point.
    flat(512, 3072);
    planner->setColumn(1536, 1, {stump(60)});
    planner->setColumn(1792, 0);
    PlanUnit* unit = unitAt(1300, 60);
    unit->checkTiles();
    // The gap alone would give 1632 to 2048 - 96 = 1952. The stump's down arc would land at
    // 1924.62 + 60 = 1984.62, which is later and wins. The gap's segment comes first in the plan
    // although the up arc starts further left.
    expectPlan(unit, {{1632, 60, 1984.62f, 60}, {1247.38f, 60, 1563, 232}});

    // Two stumps close together (not one block): the first one's down segment
    // starts so early that the second one's up segment takes it as its take-off.
    planner.reset(new TestPlanner());
    flat(512, 3072);
    planner->setColumn(1536, 1, {stump(0)});
    planner->setColumn(1792, 1, {stump(60)});
    unit->checkTiles();
    // The second stump lies 316 px after the first, so its up arc ends at 1503 + 316 = 1819. Its
    // own take-off would be at about 1503, before the first stump's down arc starts at 1609, so
    // one level arc from 1609 to 1819 replaces both.
    expectPlan(unit, {{1187.38f, 60, 1503, 232}, {1609, 232, 1819, 232}, {1925, 232, 2240.62f, 60}});

    // Two stumps within 64 px merge into one block: one up, one down.
    planner.reset(new TestPlanner());
    flat(512, 3072);
    // The stumps cover 1488 to 1594 and 1608 to 1714, 14 px apart. The block ends at 1714, so the
    // way down starts at 1729.
    planner->setColumn(1536, 1, {stump(0), stump(120)});
    unit->checkTiles();
    ASSERT_EQ(unit->getJumpPlan().size(), 2u);
    EXPECT_NEAR(unit->getJumpPlan()[0]->x1, 1503.0f, 0.5f);
    EXPECT_NEAR(unit->getJumpPlan()[1]->x0, 1729.0f, 0.5f);
}

TEST_F(JumpPlanTest, PickJumpsOnlyStrictlyInsideAndNearerTheTakeOff)
{
    planner->setColumn(1024, 1);
    planner->setColumn(1280, 0);
    planner->setColumn(1536, 2);
    struct Case
    {
        float x;
        bool jumps;
    };
    // The arc runs from 1120 to 1440 with its middle at 1280. At 1279 the unit is 159 px from the
    // take-off and 161 from the landing, so it jumps; at 1280 the distances are equal and it does
    // not.
    const Case cases[] = {{1000, false}, {1120, false}, {1121, true}, {1130, true}, {1279, true},
                          {1280, false}, {1300, false}, {1440, false}};
    PlanUnit* unit = unitAt(1000, 60);
    unit->checkTiles(); // the plan: (1120, 60) -> (1440, 145)
    ASSERT_EQ(unit->getJumpPlan().size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        unit->jumped.clear();
        // Moved without planning again, so each case is judged against the same single arc.
        unit->setPositionX(c.x);
        unit->pickJumpNode();
        EXPECT_EQ(unit->jumped.size(), c.jumps ? 1u : 0u);
    }
}

TEST_F(JumpPlanTest, AutoJumpReachesTheLandingPointInTime)
{
    UnitTestWorld world(m_scene);
    // Dropped so that the world's planner is the one the units read.
    planner.reset();
    world.planner().setColumn(1024, 1);
    world.planner().setColumn(1280, 0);
    world.planner().setColumn(1536, 1);
    struct Case
    {
        bool wolf, player;
        unsigned guideFlags;
        bool raised;
    };
    // The chaser's floor: a wolf opponent early in the tutorial jumps at least
    // half the first jump speed; the player's planned jumps are never raised.
    const Case cases[] = {{false, false, 0, false}, {true, false, 3, true}, {true, false, 4, false},
                          {true, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wolf) + std::to_string(c.player) + std::to_string(c.guideFlags));
        GlobalData::setGuideFlags(c.guideFlags);
        PlanUnit* unit = PlanUnit::create(c.wolf, c.player);
        // Must be set before checkTiles, which makes the jump itself here: pickJumpNode is not
        // called by the test.
        unit->jump = true;
        world.addUnit(unit, 1130, 60);
        unit->setSpeeds(530.0f, GlobalData::sGravity * 0.5f);
        unit->checkTiles();
        ASSERT_EQ(unit->jumped.size(), 1u);
        // The landing is at 1440 and the unit starts at 1130, inside the arc and near its
        // take-off, which leaves 310 px at 530 px/s, about 0.585 s.
        const float t = 310.0f / 530.0f;
        // To come back to the same height after t, the launch speed is -g * t / 2. With g at half
        // of sGravity that is a quarter of sGravity times t.
        const float vy = -GlobalData::sGravity * 0.25f * t; // same height
        EXPECT_TRUE(unit->isAutoJumping());
        EXPECT_EQ(unit->getMotionState(), UserEvent::MOTION_JUMP);
        EXPECT_NEAR(unit->getVelocity().x, 530.0f, 0.01f);
        EXPECT_NEAR(unit->getVelocity().y, c.raised ? std::max(vy, GlobalData::sJumpSpeed1 * 0.5f) : vy, 0.05f);
        if (c.raised) {
            // Makes sure the floor decides the raised case; if vy were already above it, the check
            // before would pass without any raise.
            EXPECT_LT(vy, GlobalData::sJumpSpeed1 * 0.5f);
        }
    }
}

TEST_F(JumpPlanTest, NoSpeedOrNoGravityEndsAtOnceWithoutAPlan)
{
    flat(512, 3072);
    planner->setColumn(1536, 1, {stump(0)});
    // With the gap and the stump there is plenty to jump over, so an empty plan can only come from
    // the speeds.
    planner->setColumn(1792, 0);
    struct Case
    {
        float vx, g;
    };
    // A forward speed of 100 is refused too, and so is gravity that is zero or points up. NAN is
    // listed because ordinary comparisons with it are false, so a test such as vx <= 0 would let
    // it through.
    const Case cases[] = {{0.0f, -1942.38f}, {-530.0f, -1942.38f}, {100.0f, -1942.38f},
                          {530.0f, 0.0f},   {530.0f, 10.0f},      {NAN, -1942.38f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vx) + " " + std::to_string(c.g));
        PlanUnit* unit = unitAt(1300, 60);
        unit->setSpeeds(c.vx, c.g);
        unit->checkTiles();
        EXPECT_TRUE(unit->getJumpPlan().empty());
        EXPECT_TRUE(unit->jumped.empty());
        // Filled with a marker value to show that a refused call leaves the result alone.
        pf::Vec2 out(7.0f, 7.0f);
        EXPECT_FALSE(unit->calcLandingPos(1000.0f, c.g, 1300.0f, 60.0f, false, out));
        EXPECT_FLOAT_EQ(out.x, 7.0f);
    }
}

TEST_F(JumpPlanTest, LandingWalkUsesItsOwnGroundTableAndIsBounded)
{
    PlanUnit* unit = unitAt(0, 0);
    const float g = GlobalData::sGravity * 0.5f;
    struct Case
    {
        unsigned ground; // under the start column; 99: the column is missing
        float expectedGround;
    };
    // Here a gap and a missing column both count as ground at 50, unlike in the plan, where a
    // missing column is skipped.
    const Case cases[] = {{1, 60}, {2, 145}, {3, 230}, {0, 50}, {99, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        planner.reset(new TestPlanner());
        // The walk floors x to a column key (768 for 1000) and goes on column by
        // column while the arc is still above that column's ground at its far edge.
        if (c.ground != 99)
            planner->setGround(768, 2048, c.ground);
        pf::Vec2 out;
        ASSERT_TRUE(unit->calcLandingPos(0.0f, g, 1000.0f, 300.0f, false, out));
        EXPECT_FLOAT_EQ(out.y, c.expectedGround);
        // A fall from 300 with no starting speed. The height difference and g are both negative,
        // so the root is real; the landing lies 530 * T further on.
        const double T = std::sqrt(2.0 * (c.expectedGround - 300.0) / g);
        EXPECT_NEAR(out.x, 1000.0 + 530.0 * T, 0.05);
    }
    // A launch that would stay above the ground for ever more columns than any
    // course holds stops walking after a bounded number of columns.
    pf::Vec2 far;
    // The planner is still that of the last case, with no column set. Only a finite result is
    // asked for; where the walk stops is left open.
    ASSERT_TRUE(unit->calcLandingPos(1e12f, g, 1000.0f, 300.0f, false, far));
    EXPECT_TRUE(std::isfinite(far.x));
}

TEST_F(JumpPlanTest, AStoppedHeroWithAStumpAheadMakesNoJump)
{
    UnitTestWorld world(m_scene);
    planner.reset();
    world.planner().setGround(0, 3072, 1);
    world.planner().setColumn(1536, 1, {stump(0)});
    world.layGround();
    RabbitPlayer* hero = RabbitPlayer::create();
    world.addUnit(hero, 1300, 61);
    GlobalData::sbWaitForFirstLanding = false;
    hero->setMotionState(UserEvent::MOTION_RUN);
    hero->addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
    // Both speeds are cleared after the hero is placed and running, so the planning below starts
    // from a standstill in front of the stump.
    GlobalData::moveSpeed = 0.0f; // a side contact or a tumble took the speed
    GlobalData::basicSpeed = 0.0f;
    hero->checkTiles();
    EXPECT_TRUE(hero->getJumpPlan().empty());
    // The frames let the hero's own updates run as well, not just the direct call above.
    world.frames(3);
    const pf::Vec2 v = hero->getVelocity();
    // A plan divided by a zero speed would show up here as an infinite or NaN velocity.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_LT(std::fabs(v.y), 1.0f);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_RUN);
}

} // namespace
