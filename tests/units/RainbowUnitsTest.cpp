// The rainbow run's units on the light physics: the heroes' light bodies, the
// runners' swings, the wolf's delayed jumps, pause, skins and missing skeletons.
#include "units/RabbitNpc.h"
#include "units/RabbitPlayerEx.h"
#include "units/WolfNpc.h"
#include "units/WolfPlayerEx.h"

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "support/GameTestSupport.h"

#include <algorithm>
#include <memory>

namespace {

// The step for the light world, the engine and hand-made updates alike. With one value for all of
// them, a frame count times kFrame is the game time.
constexpr float kFrame = 1.0f / 30.0f;

// Looks for the address without reading the body, so it can also be asked about a body that
// setBody has already deleted.
bool listed(XBody* body)
{
    return std::find(XWorld::s_vecBodies.begin(), XWorld::s_vecBodies.end(), body) != XWorld::s_vecBodies.end();
}

// A fixture with a flat light ground under the units. The fixture owns the ground body through a
// unique_ptr, while the world's list keeps a plain pointer to it, so entry and removal must be
// paired.
class RainbowUnitsTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        GlobalData::setGuideFlags(0x1FF);
        GlobalData::bRainbowMode = true;
        groundNode = pf::Node::create();
        m_scene->addChild(groundNode);
        // The rectangle is given by its centre: 130 + 100 / 2 puts the top at 180, the height at
        // which the hero comes to rest below, and x runs from 0 to 1280.
        ground.reset(new XBody(pf::Rect(640.0f, 130.0f, 1280.0f, 100.0f)));
        ground->setTag(XWorld::kGroundTag);
        ground->setNode(groundNode);
        XWorld::addBody(ground.get());
    }
    void TearDown() override
    {
        // The list of bodies is static and outlives the test, so the ground must leave it before
        // the unique_ptr frees the body; the next test would otherwise step a dead pointer.
        XWorld::removeBody(ground.get());
        UnitsFixture::TearDown();
    }
    // The light world, then the engine (the runners' own updates, actions).
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The world goes first, so that the runners' updates in the engine step see the
            // positions and contacts of the same frame. Frame numbers in the tests rely on this
            // order.
            XWorld::update(kFrame);
            pf::Engine::getInstance()->step(kFrame);
        }
    }
    // Builds a unit of the given type, gives it its light body and puts it into the scene, where
    // the engine step reaches it. The default height of 320 lies well above the ground top at 180,
    // so such a unit starts with a fall.
    template <class Unit>
    Unit* add(float x, float y = 320.0f)
    {
        Unit* unit = Unit::create();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the null is returned for the caller to check.
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr)
            return nullptr;
        unit->initPhysicsBody(nullptr);
        unit->setPosition(x, y);
        m_scene->addChild(unit, 800);
        return unit;
    }
    // Sends the bare jump event. The wolf runner listens for it, so its tests need no hero in the
    // scene.
    static void heroJump()
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PLAYER_JUMP);
    }

    pf::Node* groundNode = nullptr;
    std::unique_ptr<XBody> ground;
};

TEST_F(RainbowUnitsTest, HeroLightBodyBySideAndItsReplacement)
{
    struct tagCASE
    {
        bool wolf;
        float height;
    };
    for (const tagCASE& c : {tagCASE{false, 120.0f}, tagCASE{true, 170.0f}}) {
        // The cast gives both branches of the conditional a common type; two unrelated pointer
        // types would not compile.
        PlayerBase* hero = c.wolf ? static_cast<PlayerBase*>(WolfPlayerEx::create()) : RabbitPlayerEx::create();
        ASSERT_NE(hero, nullptr);
        // The hero is not added to a scene, so the test holds its own reference for the length of
        // the pass and gives it back at the end.
        hero->retain();
        hero->initPhysicsBody(nullptr);
        XBody* body = hero->getLightBody();
        ASSERT_NE(body, nullptr);
        // A light body takes the place of the platform's physics body; the hero must not have
        // both, or two worlds would move it.
        EXPECT_EQ(hero->getPhysicsBody(), nullptr);
        EXPECT_EQ(body->getTag(), 512);
        EXPECT_TRUE(body->getDynamic());
        EXPECT_TRUE(body->getGravityEnabled());
        EXPECT_EQ(body->getNode(), hero);
        // The body starts 25 px left of the hero's position and at its feet, so a hero standing on
        // the ground has its own y equal to the ground top.
        EXPECT_FLOAT_EQ(body->getRect().origin.x, -25.0f);
        EXPECT_FLOAT_EQ(body->getRect().origin.y, 0.0f);
        EXPECT_FLOAT_EQ(body->getRect().size.height, c.height);
        EXPECT_TRUE(listed(body));

        hero->setBody(body); // the same: nothing
        EXPECT_EQ(hero->getLightBody(), body);
        // A count of one shows that setting the same body neither dropped it nor entered it a
        // second time, which would move it twice in a step.
        EXPECT_EQ(std::count(XWorld::s_vecBodies.begin(), XWorld::s_vecBodies.end(), body), 1);

        // There is no delete for this body in the test: once set, it belongs to the hero.
        auto* other = new XBody(pf::Rect(0.0f, 10.0f, 20.0f, 20.0f));
        hero->setBody(other); // the old one leaves the world and is deleted
        EXPECT_FALSE(listed(body));
        EXPECT_EQ(hero->getLightBody(), other);
        EXPECT_EQ(other->getNode(), hero);
        EXPECT_TRUE(listed(other));

        // Null takes the body away without a replacement, and it must leave the world's list as
        // well.
        hero->setBody(nullptr);
        EXPECT_EQ(hero->getLightBody(), nullptr);
        EXPECT_FALSE(listed(other));
        hero->release();
    }
}

TEST_F(RainbowUnitsTest, HeroFallsOnTheLightGroundAndRunsWithTheBonusDistance)
{
    auto* hero = add<RabbitPlayerEx>(GlobalData::sKeyPos1);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(GlobalData::sbWaitForFirstLanding);
    // At most 60 frames, 2 s, for the fall of 140 px from 320 to 180. The hero's update is called
    // by hand after the world step, so it acts on the contact just found.
    for (int i = 0; i < 60 && GlobalData::sbWaitForFirstLanding; ++i) {
        frames(1);
        hero->update(kFrame);
    }
    EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 180.0f);
    EXPECT_EQ(hero->getMotionState(), UserEvent::MOTION_RUN);
    EXPECT_EQ(hero->getAnimName(), "rush");
    // The hero's x follows the distance run plus its fixed place on the screen, so a jump of the
    // distance to 300 must show after a single update.
    GlobalData::rainbowDistance = 300.0f;
    hero->update(kFrame);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 300.0f + GlobalData::sKeyPos1);
}


TEST_F(RainbowUnitsTest, WolfJumpsOnce0_3sAfterTheLatestHeroJump)
{
    // There is no hero here to land first, so the flag is cleared by hand to let the runner go.
    GlobalData::sbWaitForFirstLanding = false;
    auto* wolf = add<WolfNpc>(GlobalData::sKeyPos2, 200.0f);
    ASSERT_NE(wolf, nullptr);
    // One second to drop the 20 px from 200 to the ground and start running; a jump event that
    // comes in the air would be lost.
    frames(30);
    ASSERT_EQ(wolf->getMotionState(), UserEvent::MOTION_RUN);

    heroJump();
    // 6 frames are 0.2 s, so the second hero jump comes while the 0.3 s delay of the first is
    // still running and must start it afresh.
    frames(6);
    heroJump();
    int jumps = 0;
    int firstJumpFrame = -1;
    for (int i = 1; i <= 20; ++i) {
        const int before = wolf->getMotionState();
        frames(1);
        // Counts the change into the jump and not the frames spent in it, so one long jump gives
        // one.
        if (wolf->getMotionState() == UserEvent::MOTION_JUMP && before != UserEvent::MOTION_JUMP) {
            ++jumps;
            if (firstJumpFrame < 0)
                firstJumpFrame = i;
        }
    }
    EXPECT_EQ(jumps, 1);
    // Counted from the second hero jump, 0.3 s is frame 9, and the slack lets 8 to 10 pass. Had
    // the first delay gone on, the wolf would have jumped at about frame 3.
    EXPECT_NEAR(firstJumpFrame * kFrame, 0.3f, 0.04f);

    // A hero jump while the wolf is in the air is lost.
    frames(60);
    ASSERT_EQ(wolf->getMotionState(), UserEvent::MOTION_RUN);
    heroJump();
    // 10 frames are 0.33 s, just past the delay, so the wolf has only just left the ground.
    frames(10);
    ASSERT_EQ(wolf->getMotionState(), UserEvent::MOTION_JUMP);
    frames(3);
    heroJump();
    int later = 0;
    // 2 s cover both the delay and the landing, so a jump that was merely saved up until the wolf
    // is down again would be counted too.
    for (int i = 0; i < 60; ++i) {
        const int before = wolf->getMotionState();
        frames(1);
        if (wolf->getMotionState() == UserEvent::MOTION_JUMP && before != UserEvent::MOTION_JUMP)
            ++later;
    }
    EXPECT_EQ(later, 0);
}

TEST_F(RainbowUnitsTest, RabbitTurnsItsHeadAtTheFarEndAndJumpsOnReturn)
{
    GlobalData::sbWaitForFirstLanding = false;
    auto* rabbit = add<RabbitNpc>(GlobalData::sKeyPos7, 200.0f);
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(rabbit->getSkeleton(), nullptr);
    // The skeleton hangs on the swinging holder, not on the unit itself. The swing moves the
    // picture while the unit's own position and body stay out of it.
    EXPECT_EQ(rabbit->getSkeleton()->getParent(), rabbit->getYoyoHolder());
    // The far end lies between frame 52, 1.73 s, and frame 55, 1.83 s. The head must not turn
    // before it is reached.
    frames(52);
    EXPECT_FALSE(rabbit->hasBuff(BUFF_TURNHEAD));
    frames(3);
    EXPECT_TRUE(rabbit->hasBuff(BUFF_TURNHEAD));
    EXPECT_NEAR(rabbit->getYoyoHolder()->getPositionX(), -230.0f, 1.0f);
    // Frame 105 is 3.5 s and frame 108 is 3.6 s. That is twice the time to the far end, so the
    // jump belongs to the completed return.
    frames(50);
    EXPECT_NE(rabbit->getMotionState(), UserEvent::MOTION_JUMP);
    frames(3);
    EXPECT_EQ(rabbit->getMotionState(), UserEvent::MOTION_JUMP);
}

TEST_F(RainbowUnitsTest, PauseFreezesBothSwingsWhereTheyStand)
{
    GlobalData::sbWaitForFirstLanding = false;
    auto* wolf = add<WolfNpc>(GlobalData::sKeyPos2, 200.0f);
    auto* rabbit = add<RabbitNpc>(GlobalData::sKeyPos7, 200.0f);
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(wolf->getSkeleton(), nullptr);
    // 0.9 s in, both are part of the way out and still moving. The wolf swings its skeleton to the
    // right, the rabbit its holder to the left, which gives the two signs below.
    frames(27);
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent(UserEvent::PAUSE_GAME);
    const float wolfX = wolf->getSkeleton()->getPositionX();
    const float rabbitX = rabbit->getYoyoHolder()->getPositionX();
    EXPECT_GT(wolfX, 40.0f);
    EXPECT_LT(rabbitX, -40.0f);
    // 1.5 s of pause would be enough to carry a running swing to its far end, so a swing that went
    // on would be noticed.
    frames(45);
    EXPECT_FLOAT_EQ(wolf->getSkeleton()->getPositionX(), wolfX);
    EXPECT_FLOAT_EQ(rabbit->getYoyoHolder()->getPositionX(), rabbitX);
    dispatcher->dispatchCustomEvent(UserEvent::RESUME_GAME);
    // After the pause each goes on from where it stood and in the same direction; a swing started
    // anew would first be back near zero.
    frames(3);
    EXPECT_GT(wolf->getSkeleton()->getPositionX(), wolfX);
    EXPECT_LT(rabbit->getYoyoHolder()->getPositionX(), rabbitX);
}

TEST_F(RainbowUnitsTest, SkinCategoryIsHeldToOneToThree)
{
    struct tagCASE
    {
        int word;
        const char* wolfSkin;
        const char* rabbitSkin;
    };
    // The category is the high byte: 0 gives 0 and is raised to 1, 2 * 256 + 4 = 516 gives 2, and
    // 9 * 256 + 1 = 2305 gives 9 and is lowered to 3.
    const tagCASE cases[] = {{0, "pv1", "sk1"}, {2 * 256 + 4, "pv2", "sk2"}, {9 * 256 + 1, "pv3", "sk3"}};
    for (const tagCASE& c : cases) {
        // Written before the runners are made, since the skin is read with no step in between.
        VersusData::getInstance()->getRivalRecord().categoryLevel = c.word;
        auto* wolf = add<WolfNpc>(100.0f);
        auto* rabbit = add<RabbitNpc>(600.0f);
        ASSERT_NE(wolf, nullptr);
        ASSERT_NE(rabbit, nullptr);
        EXPECT_EQ(wolf->getSkeleton()->getSkin(), c.wolfSkin) << c.word;
        EXPECT_EQ(rabbit->getSkeleton()->getSkin(), c.rabbitSkin) << c.word;
        // Both runners leave the scene, so the next pass is not stepped together with leftovers of
        // this one.
        wolf->removeFromParentAndCleanup(true);
        rabbit->removeFromParentAndCleanup(true);
    }
}

TEST_F(RainbowUnitsTest, RunnersWithoutASkeletonStillRunAndSwing)
{
    const std::string empty = GameTestSupport::makeTempFolder("noskeleton");
    // An asset root with nothing in it makes loading the skeletons fail. It has to be set before
    // the runners are created.
    pf::FileSystem::getInstance()->setAssetRoot(empty);
    GlobalData::sbWaitForFirstLanding = false;
    auto* wolf = add<WolfNpc>(GlobalData::sKeyPos2, 200.0f);
    auto* rabbit = add<RabbitNpc>(GlobalData::sKeyPos7, 200.0f);
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(wolf->getSkeleton(), nullptr);
    EXPECT_EQ(rabbit->getSkeleton(), nullptr);
    frames(30);
    heroJump();
    // 4 s give the wolf time for the 0.3 s delay, the jump and the landing, so it must be running
    // again even with no animation to play.
    frames(120);
    EXPECT_EQ(wolf->getMotionState(), UserEvent::MOTION_RUN);
    // The holder exists and swings without a skeleton in it, so code that moves the runner must
    // use the holder and check the skeleton for null.
    EXPECT_NE(rabbit->getYoyoHolder()->getPositionX(), 0.0f);
    wolf->removeFromParentAndCleanup(true);
    rabbit->removeFromParentAndCleanup(true);
    GameTestSupport::removeFolder(empty);
}

} // namespace
