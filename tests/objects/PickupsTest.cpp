/*
 * Follows pickup items from construction to the end of their life while a physics world is stepped
 * frame by frame. Two parameterised suites split the kinds by what a touch leads to: some rise and
 * send one event asking for their thrown item, the others raise a collect counter and go. Most
 * tests fake the touch by writing 1 through the item's user data pointer, which the item's own
 * update() then notices. The remaining tests cover the pull towards the hero, a touch reported
 * while the physics step is still running, the idle motion of the pictures and the pause flags.
 */
#include "objects/ObjectTest.h"

#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "objects/Apple.h"
#include "objects/Banana.h"
#include "objects/Boss.h"
#include "objects/Carrot.h"
#include "objects/Leaf.h"
#include "objects/Meat.h"
#include "objects/Morph2.h"
#include "objects/Morph3.h"
#include "objects/RedMushroom.h"
#include "objects/Stone.h"
#include "objects/TestPlayer.h"
#include "objects/Wing.h"

#include <box2d/box2d.h>

#include <functional>
#include <string>

namespace {

using Counter = std::function<int(GlobalData*)>;

// One row of the two parameter tables below. For a throwing kind, type is also the number its
// event has to carry.
struct tagPICKUP_CASE
{
    const char* name;
    int type;
    // A factory rather than an item, because googletest builds the tables before any SetUp runs.
    // The item has to be constructed inside the test body, where the output counter is read right
    // after.
    std::function<NpcBase*()> make;
    Counter output;  // counted at construction
    Counter collect; // counted when collected (null: none)
};

// Googletest appends this to the test's name, so names must be unique within a table and hold only
// letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<tagPICKUP_CASE>& info)
{
    return info.param.name;
}

class PickupsTest : public ObjectTest
{
};

class ThrowingPickupTest : public PickupsTest, public ::testing::WithParamInterface<tagPICKUP_CASE>
{
};

TEST_P(ThrowingPickupTest, TouchedItemRisesBodilessThenAsksForItsThrownItem)
{
    // Recording starts before the item exists, so an event sent too early would also show up in
    // the count of one checked at the end.
    recordPointAndInt(UserEvent::COLLECTABLEITEM_2_EFFECT);
    GlobalData* data = GlobalData::getInstance();
    NpcBase* item = place(GetParam().make(), 700.0f, 200.0f);
    EXPECT_EQ(item->getType(), GetParam().type);
    // An exact 1 relies on the counter standing at zero before make() runs.
    EXPECT_EQ(GetParam().output(data), 1);
    ASSERT_NE(item->getPhysicsBody(), nullptr);

    *static_cast<int*>(item->getUserData()) = 1;
    // The 1 written above plays the part of a contact. One frame is enough for update() to see it,
    // switch to state 2 and give up the body.
    worldFrames(1, [item](float dt) { item->update(dt); });
    EXPECT_EQ(item->getState(), 2);
    EXPECT_EQ(item->getPhysicsBody(), nullptr);
    // The item's body was the only one in the world, so zero shows it was destroyed and not merely
    // forgotten by the item.
    EXPECT_EQ(m_physics->getWorld()->GetBodyCount(), 0);

    const int frames = stepUntil([item] { return item->getState() < 0; }, 30, [item](float dt) { item->update(dt); });
    // The + 1 adds the touching frame already run above. At 30 frames a second, 0.3 s plus one
    // frame makes 10 frames, with two frames of slack either way.
    EXPECT_NEAR((frames + 1) * kFrame, 0.3f + kFrame, 2 * kFrame);
    const auto sent = pointsOf(UserEvent::COLLECTABLEITEM_2_EFFECT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0].first.x, 700.0f, 0.01f);
    EXPECT_NEAR(sent[0].first.y, 300.0f, 0.01f) << "where the 100 px rise ended";
    EXPECT_EQ(sent[0].second, GetParam().type);
    // Being touched does not count as a collect for these kinds.
    EXPECT_EQ(data->getStatWingCollect() + data->getStatCarrotCollect() + data->getStatMushroomCollect(), 0);
}

// The collect column stays null because this suite does not call it; calling an empty
// std::function throws std::bad_function_call.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ThrowingPickupTest,
    ::testing::Values(
        tagPICKUP_CASE{"Stone", 7, [] { return static_cast<NpcBase*>(Stone::create()); },
                       [](GlobalData* d) { return d->getStatStoneOutput(); }, nullptr},
        tagPICKUP_CASE{"Banana", 9, [] { return static_cast<NpcBase*>(Banana::create()); },
                       [](GlobalData* d) { return d->getStatBananaOutput(); }, nullptr},
        tagPICKUP_CASE{"Leaf", 11, [] { return static_cast<NpcBase*>(Leaf::create()); },
                       [](GlobalData* d) { return d->getStatLeafOutput(); }, nullptr}),
    caseName);

class CollectByDefaultTest : public PickupsTest, public ::testing::WithParamInterface<tagPICKUP_CASE>
{
};

TEST_P(CollectByDefaultTest, TouchedObjectCollectsAndIsGoneAfterAboutSixTenthsOfASecond)
{
    GlobalData* data = GlobalData::getInstance();
    NpcBase* item = place(GetParam().make(), 700.0f, 200.0f);
    EXPECT_EQ(item->getType(), GetParam().type);
    EXPECT_EQ(GetParam().output(data), 1);
    // Still zero here, which ties the later 1 to the touch and not to construction.
    EXPECT_EQ(GetParam().collect(data), 0);

    *static_cast<int*>(item->getUserData()) = 1;
    // No frame has run since the touch, so the count includes the touching frame: 0.6 s plus one
    // frame is 19 frames, give or take two. The limit of 60 ends the loop for an item that stays.
    const int frames = stepUntil([item] { return !item->checkState(); }, 60, [item](float dt) { item->update(dt); });
    EXPECT_NEAR(frames * kFrame, 0.6f + kFrame, 2 * kFrame);
    EXPECT_EQ(GetParam().collect(data), 1);
    EXPECT_EQ(item->getPhysicsBody(), nullptr);
}

// Apple reads the same counters as Wing, and Meat the same as Carrot. Each row runs as a test of
// its own, so a shared counter still has to read exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CollectByDefaultTest,
    ::testing::Values(
        tagPICKUP_CASE{"Apple", 8, [] { return static_cast<NpcBase*>(Apple::create()); },
                       [](GlobalData* d) { return d->getStatWingOutput(); },
                       [](GlobalData* d) { return d->getStatWingCollect(); }},
        tagPICKUP_CASE{"Carrot", 10, [] { return static_cast<NpcBase*>(Carrot::create()); },
                       [](GlobalData* d) { return d->getStatCarrotOutput(); },
                       [](GlobalData* d) { return d->getStatCarrotCollect(); }},
        tagPICKUP_CASE{"Meat", 12, [] { return static_cast<NpcBase*>(Meat::create()); },
                       [](GlobalData* d) { return d->getStatCarrotOutput(); },
                       [](GlobalData* d) { return d->getStatCarrotCollect(); }},
        tagPICKUP_CASE{"Wing", 17, [] { return static_cast<NpcBase*>(Wing::create()); },
                       [](GlobalData* d) { return d->getStatWingOutput(); },
                       [](GlobalData* d) { return d->getStatWingCollect(); }},
        tagPICKUP_CASE{"Morph2", 19, [] { return static_cast<NpcBase*>(Morph2::create()); },
                       [](GlobalData* d) { return d->getStatLv2Output(); },
                       [](GlobalData* d) { return d->getStatLv2Collect(); }},
        tagPICKUP_CASE{"Morph3", 20, [] { return static_cast<NpcBase*>(Morph3::create()); },
                       [](GlobalData* d) { return d->getStatLv3Output(); },
                       [](GlobalData* d) { return d->getStatLv3Collect(); }},
        tagPICKUP_CASE{"RedMushroom", 3, [] { return static_cast<NpcBase*>(RedMushroom::create()); },
                       [](GlobalData* d) { return d->getStatMushroomOutput(); },
                       [](GlobalData* d) { return d->getStatMushroomCollect(); }},
        tagPICKUP_CASE{"Boss", 21, [] { return static_cast<NpcBase*>(Boss::create()); },
                       [](GlobalData* d) { return d->getStatBossOutput(); },
                       [](GlobalData* d) { return d->getStatBossCollect(); }}),
    caseName);

TEST_F(PickupsTest, PulledItemTouchedStopsAndFliesOnStraightWhenTheMagnetEnds)
{
    TestPlayer* hero = TestPlayer::create();
    hero->setPosition(500.0f, 100.0f);
    m_layer->addChild(hero);
    GlobalData::spPlayer = hero;
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::sbAttractive = true;
    // The leaf starts 300 px to the right of the hero, so a pull towards him must have a negative
    // x.
    Leaf* leaf = place(Leaf::create(), 800.0f, 160.0f);
    auto owner = [leaf](float dt) { leaf->update(dt); };
    worldFrames(1, owner);
    const pf::Vec2 pull = leaf->getOwnVelocity();
    EXPECT_LT(pull.x, 0.0f);
    // The velocity already moves the leaf in the frame that sets it.
    EXPECT_NEAR(leaf->getPositionX(), 800.0f + pull.x * kFrame, 0.01f);

    GlobalData::sbAttractive = false;
    worldFrames(1, owner);
    EXPECT_EQ(leaf->getOwnVelocity(), pull) << "the last velocity stays";
    // Two frames at one unchanged velocity: the second ran with the magnet off and neither slowed
    // nor turned the leaf.
    EXPECT_NEAR(leaf->getPositionX(), 800.0f + 2 * pull.x * kFrame, 0.01f);

    *static_cast<int*>(leaf->getUserData()) = 1;
    worldFrames(1, owner);
    EXPECT_EQ(leaf->getOwnVelocity(), pf::Vec2(0.0f, 0.0f));
    EXPECT_EQ(leaf->getPhysicsBody(), nullptr);
}

// The touch reported from inside the step: the body goes once the step is over.
TEST_F(PickupsTest, TouchHandledInsideTheStepRemovesTheBodyAfterIt)
{
    Banana* banana = place(Banana::create(), 600.0f, 200.0f);
    // Box2D calls BeginContact from inside b2World::Step, while the world is locked and bodies
    // must not be destroyed. Running update() here forces the item to put off the removal of its
    // body.
    class CollectOnContact : public b2ContactListener
    {
    public:
        explicit CollectOnContact(Banana* item) : item(item) {}
        void BeginContact(b2Contact*) override
        {
            *static_cast<int*>(item->getUserData()) = 1;
            item->update(1.0f / 30.0f);
            ++touches;
        }
        Banana* item;
        int touches = 0;
    } listener(banana);
    b2World* world = m_physics->getWorld();
    world->SetContactListener(&listener);
    // The probe is dynamic because Box2D makes no contact between two bodies that are both static
    // or kinematic.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // 32 px make one metre, so the probe's centre is at (18.75, 7.5), 40 px above the banana's
    // position.
    def.position.Set(600.0f / 32.0f, 240.0f / 32.0f);
    b2Body* probe = world->CreateBody(&def);
    b2PolygonShape box;
    // Half extents, so the box measures 1 m or 32 px a side.
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    // Box2D lets two fixtures touch only if each one's category bits meet the other's mask.
    fixture.filter.categoryBits = 0x0003;
    fixture.filter.maskBits = 0x0003;
    probe->CreateFixture(&fixture);

    // No per-frame callback is passed, so the item's update() comes from the listener.
    worldFrames(4, nullptr);
    // The world keeps a raw pointer to the listener, which is a local object and must be unhooked
    // before it goes out of scope.
    world->SetContactListener(nullptr);
    EXPECT_EQ(listener.touches, 1);
    EXPECT_EQ(banana->getPhysicsBody(), nullptr);
    // The one body left is the probe.
    EXPECT_EQ(world->GetBodyCount(), 1);
    EXPECT_EQ(banana->getState(), 2);
}

TEST_F(PickupsTest, EntriesAndObstaclesStandStillTheBossPulsesThePickupsBob)
{
    Boss* boss = place(Boss::create(), 300.0f, 200.0f);
    RedMushroom* mushroom = place(RedMushroom::create(), 500.0f, 200.0f);
    Apple* apple = place(Apple::create(), 700.0f, 200.0f);
    ASSERT_NE(boss->getChild(), nullptr);
    ASSERT_NE(mushroom->getChild(), nullptr);
    ASSERT_NE(apple->getChild(), nullptr);
    stepFrames(12); // 0.4 s
    EXPECT_NEAR(boss->getChild()->getScale(), 1.2f, 1e-3f);
    EXPECT_EQ(mushroom->getChild()->getPosition(), pf::Vec2(0.0f, 0.0f));
    // Position zero alone could be a bob caught at its lowest point; having no running action
    // shows the picture really stands still.
    EXPECT_EQ(mushroom->getChild()->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(apple->getChild()->getPositionY(), 20.0f, 1e-3f);
    // The second 0.4 s is the way back, so a whole pulse or bob takes 0.8 s.
    stepFrames(12);
    EXPECT_NEAR(boss->getChild()->getScale(), 1.0f, 1e-3f);
    EXPECT_NEAR(apple->getChild()->getPositionY(), 0.0f, 1e-3f);
}

TEST_F(PickupsTest, ThrowingItemsKeepTheFrameGuard)
{
    Stone* stone = place(Stone::create(), 600.0f, 200.0f);
    *static_cast<int*>(stone->getUserData()) = 1;
    // The flag is raised after the touch is marked but before update() sees it, so the touch has
    // to stay pending: state 1, body kept.
    GlobalData::setPauseFlags(1);
    stone->update(kFrame);
    EXPECT_EQ(stone->getState(), 1);
    EXPECT_NE(stone->getPhysicsBody(), nullptr);
}

} // namespace
