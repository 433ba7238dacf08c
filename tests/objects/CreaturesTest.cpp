/*
 * Drives crows, frogs, snails and dropped peels through update calls, with or without physics
 * steps, and checks how they wait, move, turn and finish. The tests act as the owner that calls
 * update, while landings, pauses and droppings travel as custom events through the engine's
 * dispatcher. Game mode and stage level are global and partly read when a creature is made, so
 * they are set before create. Distance and the landing and pause flags decide during update
 * whether a creature acts. Frogs and snails look for open ground in the map planner, and each has
 * its own answer when there is none.
 */
#include "objects/ObjectTest.h"

#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "foundation/SpineItemPool.h"
#include "objects/Crow.h"
#include "objects/Frog.h"
#include "objects/MapPlanner.h"
#include "objects/Shit.h"
#include "objects/Snail.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/Random.h"
#include "platform/SkeletonNode.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace {

class CreaturesTest : public ObjectTest
{
protected:
    // The planner goes first, while the base fixture's world still stands.
    void TearDown() override
    {
        m_planner.reset();
        ObjectTest::TearDown();
    }
    // Level low ground from -1024 to 4096.
    MapPlanner* levelGround()
    {
        m_planner = std::make_unique<MapPlanner>();
        m_planner->level(-1024, 4096, 1);
        return m_planner.get();
    }
    // Creatures are not handed the planner but find its ground themselves, so it is kept for the
    // whole test. A new levelGround call replaces it and drops earlier stumps.
    std::unique_ptr<MapPlanner> m_planner;
};

struct tagDROP_CASE
{
    int mode;
    int stageLevel;
    double chance;
};

// The chances are counted in 101sts, as a draw from 0 to 100 has 101 outcomes. Stage mode drops
// nothing up to level 40; the two higher cases fit 30 + 4 for each level above 40, so 41 gives 34
// and 45 gives 50.
TEST_F(CreaturesTest, CrowDropChanceFollowsTheModeAndStageLevel)
{
    const tagDROP_CASE cases[] = {
        {GlobalData::GAME_MODE_STAGE, 40, 0.0},
        {GlobalData::GAME_MODE_STAGE, 41, 34.0 / 101.0},
        {GlobalData::GAME_MODE_STAGE, 45, 50.0 / 101.0},
        {GlobalData::GAME_MODE_INFINITY, 1, 30.0 / 101.0},
        {GlobalData::GAME_MODE_VERSUS, 1, 30.0 / 101.0},
    };
    GlobalData* data = GlobalData::getInstance();
    for (const tagDROP_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.stageLevel);
        data->setGameMode(c.mode);
        data->setStageLevel(c.stageLevel);
        const int draws = 20000;
        int dropping = 0;
        for (int i = 0; i < draws; ++i) {
            dropping += Crow::drawDroppings() ? 1 : 0;
        }
        // A zero chance is checked exactly, since even one drop would be wrong. For the others the
        // 0.015 margin is more than four standard deviations at 20000 draws.
        if (c.chance == 0.0) {
            EXPECT_EQ(dropping, 0);
        } else {
            EXPECT_NEAR(double(dropping) / draws, c.chance, 0.015);
        }
    }
}

TEST_F(CreaturesTest, CrowHangsUntilOnScreenThenFliesCawsAndDropsAtItsOwnPace)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setDistance(0.0f);
    Crow* crow = nullptr;
    // Whether a crow drops anything is settled when it is made, with a chance of 30/101 in this
    // mode. Fifty crows in a row without droppings happen about twice in 100 million runs.
    for (int tries = 0; tries < 50 && crow == nullptr; ++tries) {
        Crow* candidate = Crow::create();
        ASSERT_NE(candidate, nullptr);
        if (candidate->dropsDroppings()) {
            crow = candidate;
        }
    }
    ASSERT_NE(crow, nullptr);
    EXPECT_GE(crow->getDropTimer(), 0.5f);
    EXPECT_LT(crow->getDropTimer(), 1.5f);
    const float firstDrop = crow->getDropTimer();
    place(crow, 1400.0f, 500.0f); // right of the screen
    std::vector<std::pair<double, pf::Vec2>> drops;
    double clock = 0.0;
    // The event carries a pointer to the drop point, so the point is copied at once. It is
    // compared with the crow's position during the dispatch, before the crow moves on.
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::NPC_SHIT, [&drops, &clock, crow](pf::EventCustom* event) {
            const pf::Vec2 point = *static_cast<const pf::Vec2*>(event->getUserData());
            drops.emplace_back(clock, point);
            EXPECT_EQ(point, crow->getPosition() + Crow::kDropOffset);
        });
    // The clock advances after the update, so a drop is stamped with the time at which its frame
    // began.
    auto owner = [crow, &clock](float dt) {
        crow->update(dt);
        clock += dt;
    };

    // With distance 0 the screen ends at 1280, so a crow at 1400 must neither fly nor sink nor run
    // down its drop timer into an event.
    worldFrames(30, owner);
    EXPECT_FALSE(crow->isFlying());
    EXPECT_EQ(crow->getPosition(), pf::Vec2(1400.0f, 500.0f));
    EXPECT_TRUE(drops.empty());

    crow->locateTo(1200.0f, 500.0f);
    clock = 0.0;
    worldFrames(1, owner); // comes on screen: flies from the next step on
    EXPECT_TRUE(crow->isFlying());
    EXPECT_NEAR(crow->getVelocity().x, -0.5f * GlobalData::normalSpeed, 0.01f);
    // Five seconds are enough for two drops: the first comes by about 1.5 s and the next at most
    // 2.4 s later, near 3.9 s.
    worldFrames(150, owner); // 5 s
    ASSERT_GE(drops.size(), 2u);
    EXPECT_NEAR(drops[0].first, firstDrop + 0.05 + kFrame, 2 * kFrame);
    for (size_t i = 1; i < drops.size(); ++i) {
        EXPECT_GE(drops[i].first - drops[i - 1].first, 1.2 - kFrame);
        EXPECT_LE(drops[i].first - drops[i - 1].first, 2.4 + 2 * kFrame);
    }

    // Past the screen's left edge: silent and no more drops.
    data->setDistance(crow->getPositionX() + 1.0f);
    const size_t dropped = drops.size();
    // Four seconds is longer than the longest gap of 2.4 s, so a crow that still dropped would be
    // noticed.
    worldFrames(120, owner);
    EXPECT_EQ(drops.size(), dropped);
}

TEST_F(CreaturesTest, CreaturesStandStillBeforeTheFirstLandingAndWhilePaused)
{
    GlobalData::getInstance()->setDistance(0.0f);
    Crow* crow = place(Crow::create(), 600.0f, 400.0f);
    Frog* frog = place(Frog::create(), 800.0f, 100.0f);
    Snail* snail = place(Snail::create(), 1000.0f, 102.0f);
    Shit* peel = place(Shit::create(), 400.0f, 300.0f);
    // The starting side is read rather than assumed, and later checks compare with it.
    const bool snailLeft = snail->isFacingLeft();
    EXPECT_EQ(crow->getNumberOfRunningActions(), 0u) << "the crow never bobs";
    auto owner = [=](float dt) {
        crow->update(dt);
        frog->update(dt);
        snail->update(dt);
        peel->update(dt);
    };
    for (int guard = 0; guard < 2; ++guard) {
        GlobalData::sbWaitForFirstLanding = guard == 0;
        GlobalData::setPauseFlags(guard == 1 ? 1u : 0u);
        *static_cast<int*>(peel->getUserData()) = 1;
        // The odd number of frames matters for the snail: with no column map it turns on every
        // update, and an even number would bring it back to its old side unnoticed.
        stepFrames(3, owner);
        EXPECT_FALSE(crow->isFlying());
        EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_RUN);
        EXPECT_EQ(snail->isFacingLeft(), snailLeft);
        EXPECT_EQ(peel->getState(), 1);
    }
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseFlags(0);
    // One update without guards sets the four going, so the stillness above was due to the guards.
    stepFrames(1, owner);
    EXPECT_TRUE(crow->isFlying());
    EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_JUMP);
    EXPECT_NE(snail->isFacingLeft(), snailLeft) << "no column map: it turns";
    EXPECT_EQ(peel->getState(), 2);
}

TEST_F(CreaturesTest, CrowAndFrogSkeletonsGoBackToTheirPools)
{
    SpinePool* pools = SpinePool::getInstance();
    // The pools are filled before any creature exists. Create then borrows a skeleton, so the free
    // count falls from 9 to 8 while the total stays 9.
    pools->createSubPool(Crow::kSkeletonFile, 9, &Crow::configSpineMix, nullptr);
    pools->createSubPool(Frog::kSkeletonFile, 9, &Frog::configSpineMix, nullptr);
    SpineItemPool* crows = pools->getSubPool(Crow::kSkeletonFile);
    SpineItemPool* frogs = pools->getSubPool(Frog::kSkeletonFile);
    ASSERT_NE(crows, nullptr);
    ASSERT_NE(frogs, nullptr);
    EXPECT_EQ(crows->getFreeCount(), 9u);

    Crow* crow = place(Crow::create(), 500.0f, 300.0f);
    Frog* frog = place(Frog::create(), 700.0f, 100.0f);
    ASSERT_NE(crow->getSkeleton(), nullptr);
    ASSERT_NE(frog->getSkeleton(), nullptr);
    EXPECT_EQ(crows->getFreeCount(), 8u);
    EXPECT_EQ(frogs->getFreeCount(), 8u);
    EXPECT_EQ(crows->getAllCount(), 9u) << "a creature made during a run builds no skeleton";

    // The skeleton is back as soon as the node is removed with cleanup; no engine step is needed
    // in between.
    crow->removeFromParentAndCleanup(true);
    frog->removeFromParentAndCleanup(true);
    EXPECT_EQ(crows->getFreeCount(), 9u);
    EXPECT_EQ(frogs->getFreeCount(), 9u);
}

TEST_F(CreaturesTest, FrogHopsInPlaceBeforeStageThirtySix)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    data->setStageLevel(35);
    Frog* frog = place(Frog::create(), 1000.0f, 100.0f);
    EXPECT_FLOAT_EQ(frog->getJumpSpeedX(), 0.0f);
    EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_RUN);
    EXPECT_EQ(frog->getAnimationName(), "idle");

    // The first jump needs no waiting time, so one update is enough to leave the ground.
    frog->update(kFrame); // no column map: it jumps all the same
    EXPECT_NEAR(frog->getVelocity().x, 0.0f, 0.01f);
    EXPECT_NEAR(frog->getVelocity().y, Frog::kJumpSpeedY, 0.01f);
    EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_JUMP);
    EXPECT_EQ(frog->getAnimationName(), "jump");
    EXPECT_TRUE(frog->isFacingLeft());

    // Landed at once: the next jump waits for its 1.2 s.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::NPC_LANDING, frog);
    EXPECT_EQ(frog->getVelocity(), pf::Vec2(0.0f, 0.0f));
    EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_RUN);
    int frames = 0;
    // No physics runs here, so the speed is set to zero by hand to keep the frog at rest. The
    // limit of 60 frames ends the loop if the jump never comes.
    while (frog->getMotionState() != UserEvent::MOTION_JUMP && frames < 60) {
        frog->update(kFrame);
        frog->setVelocity(pf::Vec2(0.0f, 0.0f));
        ++frames;
    }
    // The extra 1 is the update that made the first jump, because the interval runs from that jump
    // and not from the landing.
    EXPECT_NEAR((frames + 1) * kFrame, Frog::kJumpInterval, 2 * kFrame);
    EXPECT_TRUE(frog->isFacingLeft());

    // The change to falling comes from the downward speed seen in update, not from an event.
    frog->setVelocity(pf::Vec2(0.0f, -21.0f)); // coming down
    frog->update(kFrame);
    EXPECT_EQ(frog->getMotionState(), UserEvent::MOTION_FALL);
    EXPECT_EQ(frog->getAnimationName(), "fall");
}

TEST_F(CreaturesTest, FrogFromStageThirtySixJumpsWhereTheGroundAllowsElseItTurns)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    data->setStageLevel(36);
    MapPlanner* planner = levelGround();
    // A stump 100 px to the frog's left: 42 px of open ground that way.
    planner->put(768, 1, {ColumnWord::make(2005, 60, 900 - 768)});
    Frog* frog = place(Frog::create(), 1000.0f, 100.0f);
    EXPECT_FLOAT_EQ(frog->getJumpSpeedX(), Frog::kSideSpeed);

    // Turning uses up this update: the frog faces the other way but its speed stays zero. The next
    // update finds open ground to the right and jumps.
    frog->update(kFrame);
    EXPECT_FALSE(frog->isFacingLeft()) << "no room to the left: turned";
    // A scale of -1 mirrors the frog to face right, so left is the unmirrored side.
    EXPECT_FLOAT_EQ(frog->getScaleX(), -1.0f);
    EXPECT_NEAR(frog->getVelocity().y, 0.0f, 0.01f);
    frog->update(kFrame);
    EXPECT_NEAR(frog->getVelocity().x, Frog::kSideSpeed, 0.01f);
    EXPECT_NEAR(frog->getVelocity().y, Frog::kJumpSpeedY, 0.01f);

    // Endless and versus: half the frogs jump sideways.
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    // The sideways speed is drawn in create, so the 400 frogs need no place in the world. The
    // margin of 0.08 is about three standard deviations for that number.
    int sideways = 0;
    for (int i = 0; i < 400; ++i) {
        Frog* other = Frog::create();
        sideways += other->getJumpSpeedX() > 1.0f ? 1 : 0;
    }
    EXPECT_NEAR(sideways / 400.0, 50.0 / 101.0, 0.08);
}

TEST_F(CreaturesTest, SnailTurnsWhereTheOpenGroundAheadIsSeventyPixelsOrLess)
{
    struct tagCASE
    {
        // The stump's left edge. From the snail at 1000 it is 118 or 119 px away, which puts the
        // open ground at 70 and 71 px, one on either side of the limit.
        int stumpX;
        bool turns;
    } cases[] = {{1118, true}, {1119, false}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.stumpX);
        MapPlanner* planner = levelGround();
        planner->put(1024, 1, {ColumnWord::make(2005, 60, c.stumpX - 1024)});
        Snail* snail = place(Snail::create(), 1000.0f, 102.0f);
        // Faces the snail right, towards the stump, and sets its speed at once, before any update.
        snail->SetDirection(false);
        EXPECT_NEAR(snail->getVelocity().x, Snail::kCrawlSpeed, 0.01f);
        snail->update(kFrame);
        EXPECT_EQ(snail->isFacingLeft(), c.turns);
        EXPECT_NEAR(snail->getVelocity().x, c.turns ? -Snail::kCrawlSpeed : Snail::kCrawlSpeed, 0.01f);
        snail->removeFromParent();
    }
}

// No planner is made here. A missing map counts as no open ground, so the snail turns each time
// and is back on its first side after two updates.
TEST_F(CreaturesTest, SnailWithoutAColumnMapTurnsOnEveryUpdate)
{
    Snail* snail = place(Snail::create(), 1000.0f, 102.0f);
    const bool left = snail->isFacingLeft();
    snail->update(kFrame);
    EXPECT_NE(snail->isFacingLeft(), left);
    snail->update(kFrame);
    EXPECT_EQ(snail->isFacingLeft(), left);
}

// Follows a peel through its state int: 0 while falling or lying, 1 when touched, 2 while fading
// and -1 when finished.
class PeelTest : public CreaturesTest
{
protected:
    Shit* dropPeel()
    {
        Shit* peel = place(Shit::create(), 600.0f, 300.0f);
        EXPECT_NE(peel->getChild(), nullptr);
        return peel;
    }
    // Sends the landing event with the peel as its user data, so no ground or contact is needed.
    void land(Shit* peel)
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::NPC_LANDING, peel);
    }
    // Returns the number of frames used, which the tests turn into seconds. It gives up after 120
    // frames, so a peel that never finishes shows up as a wrong duration.
    int framesUntilFinished(Shit* peel)
    {
        return stepUntil([peel] { return peel->getState() < 0; }, 120, [peel](float dt) { peel->update(dt); });
    }
};

TEST_F(PeelTest, PeelLiesALittleAfterLandingThenFades)
{
    Shit* peel = dropPeel();
    stepFrames(60, [peel](float dt) { peel->update(dt); });
    EXPECT_EQ(peel->getState(), 0) << "falling: waits for its landing";
    land(peel);
    int frames = stepUntil([peel] { return peel->getState() == 2; }, 60, [peel](float dt) { peel->update(dt); });
    EXPECT_NEAR(frames * kFrame, Shit::kLyingTime, 2 * kFrame);
    // The body is switched off when the fade begins, not when it ends.
    EXPECT_FALSE(peel->getPhysicsBody()->IsEnabled());
    frames = framesUntilFinished(peel);
    EXPECT_NEAR(frames * kFrame, Shit::kFadeTime, 2 * kFrame);
    EXPECT_EQ(peel->getChild()->getOpacity(), 0);
}

TEST_F(PeelTest, PeelTouchedInTheAirFadesAtOnce)
{
    Shit* peel = dropPeel();
    *static_cast<int*>(peel->getUserData()) = 1;
    // The touch skips both the landing and the lying time: this same update already starts the
    // fade.
    peel->update(kFrame);
    EXPECT_EQ(peel->getState(), 2);
    EXPECT_NEAR(framesUntilFinished(peel) * kFrame, Shit::kFadeTime, 2 * kFrame);
}

TEST_F(PeelTest, PauseStopsTheFadeAndTheResumeGivesTheBodyBack)
{
    Shit* peel = dropPeel();
    land(peel);
    stepUntil([peel] { return peel->getState() == 2; }, 60, [peel](float dt) { peel->update(dt); });
    // The fade advances with the engine alone, without the peel's own update.
    stepFrames(3);
    const uint8_t opacity = peel->getChild()->getOpacity();
    // Flags and event do different work: the flags hold back update, while the event stops the
    // running fade and disables the body.
    GlobalData::setPauseFlags(7);
    dispatchPlain(UserEvent::PAUSE_GAME);
    stepFrames(30, [peel](float dt) { peel->update(dt); });
    EXPECT_EQ(peel->getChild()->getOpacity(), opacity);
    EXPECT_EQ(peel->getState(), 2);
    EXPECT_FALSE(peel->getPhysicsBody()->IsEnabled());

    GlobalData::setPauseFlags(0);
    dispatchPlain(UserEvent::RESUME_GAME);
    // The body was already off before the pause because the peel was fading. Resume enables it
    // regardless, and the fade then goes on from where it stood.
    EXPECT_TRUE(peel->getPhysicsBody()->IsEnabled());
    framesUntilFinished(peel);
    EXPECT_EQ(peel->getState(), -1);
    EXPECT_LT(peel->getChild()->getOpacity(), opacity);
}

// A pause sent from inside the physics step (a contact handler) reaches the
// peel while the world is locked: its body change waits for the step's end.
TEST_F(PeelTest, PauseHandledInsideTheStepDisablesTheBodyAfterIt)
{
    Shit* peel = dropPeel();
    class PauseOnContact : public b2ContactListener
    {
    public:
        void BeginContact(b2Contact*) override
        {
            // More than one contact can begin during the run, and the flag keeps the pause to a
            // single event.
            if (!sent) {
                sent = true;
                pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME);
            }
        }
        bool sent = false;
    } listener;
    b2World* world = m_physics->getWorld();
    world->SetContactListener(&listener);
    b2BodyDef groundDef;
    // Box2D works in metres here at 32 px each. The box is 1 m high around y 250, so its top is at
    // 266 px, and it spans 472 to 728 px, below the peel dropped at (600, 300).
    groundDef.position.Set(600.0f / 32.0f, 250.0f / 32.0f);
    b2Body* ground = world->CreateBody(&groundDef);
    b2PolygonShape box;
    box.SetAsBox(4.0f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    // Box2D lets two fixtures touch if each one's mask contains the other's category, so this
    // ground meets just fixtures of category 0x0002.
    fixture.filter.categoryBits = 0x000F;
    fixture.filter.maskBits = 0x0002;
    ground->CreateFixture(&fixture);

    worldFrames(30, nullptr);
    // The listener is a local object, so the world must let go of it before the test returns.
    world->SetContactListener(nullptr);
    ASSERT_TRUE(listener.sent);
    EXPECT_FALSE(peel->getPhysicsBody()->IsEnabled());
    // An empty queue shows that the delayed body change was carried out and not merely stored.
    EXPECT_EQ(m_physics->getPendingChangeCount(), 0u);
}

} // namespace
