// The gameplay scene's events with missing or foreign payloads, its throw and
// follower rules, the revive, the stage length, the order of one frame, and
// collected pickups rising in it.
#include "SceneLogic/RunFixture.h"

#include "UserEvent.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/StageScene.h"
#include "SceneLogic/TerrainBase.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "data/ColumnWord.h"
#include "data/StageConfigData.h"
#include "foundation/ParamEvent.h"
#include "objects/EffectBase.h"
#include "objects/NpcBase.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitEpigone.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the gameplay scene from outside, by dispatching the events it listens to and stepping
// whole frames, and reads the outcome from the scene's getters and from GlobalData. Most tests
// open an endless run with startEndless and then use send or sendParams; the effects are checked
// straight after the dispatch, or after a few frames where a delay is part of the rule. GlobalData
// outlives a single scene, so mode, side and stage level are set before the scene that reads them
// is created. RecordingInfinity looks inside a frame, where the getters alone can't show the order
// of the steps.
class CoreSceneTest : public RunFixture
{
protected:
    void startEndless()
    {
        GlobalData::getInstance()->setGameMode(1);
        start(RabbitInfinity::createScene());
        ASSERT_NE(core(), nullptr);
    }
    static void send(const std::string& name, void* data = nullptr)
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
    }
    // The event lives on this function's stack, so a listener has to finish with it during the
    // dispatch and may not keep its address.
    static void sendParams(const std::string& name, void* data, void* param2)
    {
        ParamEvent event(name, data, param2);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
};

TEST_F(CoreSceneTest, MissingOrForeignPayloadsAreIgnored)
{
    startEndless();
    pf::Vec2 at(500.0f, 300.0f);
    // Serves twice: its address is a target the scene doesn't know, and later it is a valid second
    // parameter.
    int kind = 7;
    const size_t npcs = core()->getTerrain()->getNpcs().size();
    // Plain events where two parameters are needed, and null pointers.
    for (const std::string& name : {UserEvent::COLLECTABLEITEM_2_EFFECT, UserEvent::RIVAL_SHIELD_MISSILE,
                                    UserEvent::ADD_SCENE_EFFECT, UserEvent::ADD_COIN_EFFECT, UserEvent::RIVAL_SKILL}) {
        // Four shapes per event: a plain event without and with data, then a two-parameter event
        // with both pointers null and with just the second null. The plain ones aren't ParamEvent
        // objects, so a handler has to check the event's type before it reads a second parameter.
        send(name);
        send(name, &at);
        sendParams(name, nullptr, nullptr);
        sendParams(name, &at, nullptr);
    }
    send(UserEvent::CREATE_EPIGONE);
    send(UserEvent::NPC_SHIT);
    // A shield missile aimed at something the scene never threw.
    sendParams(UserEvent::RIVAL_SHIELD_MISSILE, &kind, &at);
    EXPECT_TRUE(core()->getThrownItems().empty());
    EXPECT_TRUE(core()->getSceneEffects().empty());
    EXPECT_TRUE(core()->getActiveFollowers().empty());
    // Compared with the count taken before the events, since the freshly laid course may already
    // hold NPCs.
    EXPECT_EQ(core()->getTerrain()->getNpcs().size(), npcs);

    // The same events with their payloads do their work.
    sendParams(UserEvent::COLLECTABLEITEM_2_EFFECT, &at, &kind);
    ASSERT_EQ(core()->getThrownItems().size(), 1u);
    EffectBase* item = core()->getThrownItems()[0];
    sendParams(UserEvent::RIVAL_SHIELD_MISSILE, item, &at);
    // The missile joins the same list as the item it was aimed at, so the size goes from 1 to 2.
    EXPECT_EQ(core()->getThrownItems().size(), 2u);
    int coins = 3;
    sendParams(UserEvent::ADD_COIN_EFFECT, &coins, &at);
    EXPECT_EQ(core()->getSceneEffects().size(), 1u);
}

TEST_F(CoreSceneTest, ThrowsFollowTheEnemysSide)
{
    startEndless();
    // Two leaves make both halves visible: the valid throw takes the count to 1, and a wrong
    // second throw would take it to 0.
    GlobalData::getInstance()->setNumOfLeaves(2);
    PlayerBase* hero = core()->getPlayer();
    EnemyBase* wolf = core()->getEnemy();
    const float d = GlobalData::getInstance()->getDistance();
    hero->locateTo(d + 500.0f, 300.0f);
    // The wolf behind the hero: thrown; without user data the knife.
    wolf->locateTo(d + 300.0f, 300.0f);
    send(UserEvent::USE_SKILL);
    EXPECT_EQ(core()->getPendingSkill(), 11);
    EXPECT_TRUE(hero->hasBuff(515));
    // Twelve frames of 1/30 s are 0.4 s, just past the delay; eleven would be 0.367 s and still
    // too early.
    frames(12);  // 0.37 s later the knife leaves
    EXPECT_EQ(GlobalData::getInstance()->getNumOfLeaves(), 1);
    // The wolf ahead of the hero: nothing.
    core()->clearSkills();
    hero->removeBuff(515);
    wolf->locateTo(d + 700.0f, 300.0f);
    // Both units are placed again from the same d, because the frames run in between may have
    // moved them; what matters is that the wolf is now 200 px ahead.
    hero->locateTo(d + 500.0f, 300.0f);
    int knife = 11;
    send(UserEvent::USE_SKILL, &knife);
    EXPECT_FALSE(hero->hasBuff(515));
    frames(12);
    EXPECT_EQ(GlobalData::getInstance()->getNumOfLeaves(), 1);
}

TEST_F(CoreSceneTest, ThreePooledFollowersAtMost)
{
    startEndless();
    ASSERT_EQ(core()->getFollowerPool().size(), 3u);
    // Five requests meet a pool of three, so the last two find it empty and create nothing.
    for (int i = 0; i < 5; ++i) {
        pf::Vec2 at(400.0f + 50.0f * i, 300.0f);
        send(UserEvent::CREATE_EPIGONE, &at);
    }
    EXPECT_EQ(core()->getActiveFollowers().size(), 3u);
    // One more than the three active followers.
    EXPECT_EQ(core()->getNumOfRabbits(), 4);
    // An idle follower goes back to the pool in the next frame, not at the call: active falls from
    // 3 to 2 and the pool holds 1. Clearing then returns the other two, 1 + 2 = 3.
    core()->getActiveFollowers()[1]->setIdle(true);
    frames(1);
    EXPECT_EQ(core()->getActiveFollowers().size(), 2u);
    EXPECT_EQ(core()->getFollowerPool().size(), 1u);
    core()->clearAllEpigones();
    EXPECT_EQ(core()->getFollowerPool().size(), 3u);
}

TEST_F(CoreSceneTest, ReviveFindsGroundOrRestarts)
{
    startEndless();
    frames(30);
    // Recording starts before the event is sent, and the counts run on through both revives:
    // RESTART_GAME must read 0 after the first and 1 after the second.
    record(UserEvent::SHOW_REVIVE);
    record(UserEvent::RESUME_GAME);
    record(UserEvent::RESTART_GAME);
    // Set beforehand so that the check for 0 proves the revive cleared them.
    GlobalData::setPauseFlags(3);
    // The place of death is stored without the sKeyPos1 offset, so it is taken off the hero's
    // position here. The search for ground then begins where the run has already built its course.
    GlobalData::s_fDiedPosX = core()->getPlayerPosX() - GlobalData::sKeyPos1;
    send(UserEvent::REVIVE);
    EXPECT_EQ(countOf(UserEvent::RESTART_GAME), 0);
    EXPECT_EQ(intsOf(UserEvent::SHOW_REVIVE), (std::vector<int>{0}));
    EXPECT_EQ(countOf(UserEvent::RESUME_GAME), 1);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);

    // Far beyond the built course: no ground within 8 columns.
    GlobalData::s_fDiedPosX = 50000000.0f;
    send(UserEvent::REVIVE);
    EXPECT_EQ(countOf(UserEvent::RESTART_GAME), 1);
}

TEST_F(CoreSceneTest, AStageWithoutDataIsLong15900)
{
    EXPECT_FLOAT_EQ(StageScene::stageLengthOf(nullptr), 15900.0f);
    StageConfigData empty;
    EXPECT_FLOAT_EQ(StageScene::stageLengthOf(&empty), 15900.0f);
    empty.width = 4096;  // a width but no columns
    EXPECT_FLOAT_EQ(StageScene::stageLengthOf(&empty), 15900.0f);
    // The unique_ptr takes ownership of the returned data, which stays alive to the end of the
    // test for the comparison with the real stage.
    std::unique_ptr<StageConfigData> one(StageConfigData::getConfigDataById(1));
    ASSERT_NE(one, nullptr);
    EXPECT_FLOAT_EQ(StageScene::stageLengthOf(one.get()), static_cast<float>(one->width));

    // The level is set before the scene is created, since the stage takes its length from the data
    // of that level.
    GlobalData::getInstance()->setStageLevel(1);
    start(WolfStageLayer::createScene());
    auto* stage = dynamic_cast<StageScene*>(core());
    ASSERT_NE(stage, nullptr);
    EXPECT_FLOAT_EQ(stage->getStageLength(), static_cast<float>(one->width));
}

// The frame contract seen from inside: a layer that records the state it finds
// when the scroll speed is computed.
class RecordingInfinity : public RabbitInfinity
{
public:
    // Builds the recording type, which RabbitInfinity's own createScene wouldn't give. The layer
    // is autoreleased, so it needs a parent before the release pool is next cleared.
    static RecordingInfinity* create()
    {
        auto* layer = new RecordingInfinity();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // The state is recorded before the base method runs and the speed after it, so entry i of seen
    // and entry i of speeds belong to the same call.
    void updateScrollingSpeed(float dt) override
    {
        seen.push_back({GlobalData::getInstance()->getDistance(), getSceneNode()->getTerrain()->getPositionX()});
        RabbitInfinity::updateScrollingSpeed(dt);
        speeds.push_back(GlobalData::scrollingSpeed);
    }
    struct Seen
    {
        float distance;
        float terrainX;
    };
    std::vector<Seen> seen;
    std::vector<float> speeds;
};

TEST_F(CoreSceneTest, OneFrameRunsSpeedThenDistanceThenTheWorld)
{
    GlobalData::getInstance()->setGameMode(1);
    SceneWrapper* scene = SceneWrapper::create();
    RecordingInfinity* run = RecordingInfinity::create();
    scene->addChild(run);
    start(scene);
    frames(30);
    ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);
    // Drops the entries of the start-up frames, so that index 0 is the one frame examined below. A
    // size of 1 also proves the speed is computed once per frame.
    run->seen.clear();
    run->speeds.clear();
    frames(1);
    ASSERT_EQ(run->seen.size(), 1u);
    const float d = GlobalData::getInstance()->getDistance();
    // The speed came first (the world still showed the last frame), then the
    // distance grew by it, then the world followed the new distance.
    EXPECT_FLOAT_EQ(run->seen[0].terrainX, -run->seen[0].distance);
    // The distance grows by speed times frame time: at 530 px/s and 1/30 s that is about 17.7 px.
    EXPECT_NEAR(d, run->seen[0].distance + run->speeds[0] * kFrame, 1e-3f);
    EXPECT_FLOAT_EQ(run->getSceneNode()->getTerrain()->getPositionX(), -d);

    // Gate 1: before the first landing only the world; gate 2: pause flag 1, nothing.
    GlobalData::sbWaitForFirstLanding = true;
    frames(2);
    // Reset before the pause bit is set, so that the second pair of frames tests the pause gate by
    // itself.
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseBits(1);
    frames(2);
    GlobalData::clearPauseBits(1);
    // Still the single entry from before: in four gated frames the speed wasn't computed and the
    // distance didn't move.
    EXPECT_EQ(run->seen.size(), 1u);
    EXPECT_FLOAT_EQ(GlobalData::getInstance()->getDistance(), d);
}

TEST_F(CoreSceneTest, CollectedPickupsRiseInTheRunsOwnFrame)
{
    struct Case
    {
        const char* name;
        // Must be set before the run starts, because the same code gives a different pickup by
        // side: 2008 is the wing for one and the apple for the other.
        bool wolf;
        unsigned code;
    };
    const Case cases[] = {
        {"wing", false, 2008},  {"apple", true, 2008},  {"carrot", false, 2010}, {"meat", true, 2010},
        {"form 2", false, 2019}, {"form 3", true, 2020}, {"mushroom", false, 2003}, {"boss entry", true, 2021},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData::getInstance()->setWolfPlayer(c.wolf);
        startEndless();
        frames(30);
        ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);
        TerrainBase* terrain = core()->getTerrain();
        // Well ahead of the hero and above the course, out of every touch.
        const int columnX = (int(GlobalData::getInstance()->getDistance()) + 1024) & ~0xFF;
        unsigned column[ColumnWord::kWords] = {};
        column[2] = ColumnWord::make(c.code, 600, 0);
        const size_t before = terrain->getNpcs().size();
        terrain->showNpc(column, 2, columnX);
        ASSERT_EQ(terrain->getNpcs().size(), before + 1);
        NpcBase* pickup = terrain->getNpcs().back();
        // The terrain lets go of the pickup during the frames below, and this reference keeps it
        // readable until the last check.
        pickup->retain();
        // Touched, as the contact rules mark it.
        *static_cast<int*>(pickup->getUserData()) = 1;
        const float y0 = pickup->getPositionY();
        frames(10);
        EXPECT_EQ(pickup->getState(), 2);
        // Ten frames lift it by 160 px and take its body away; after twenty more it has left its
        // parent.
        EXPECT_NEAR(pickup->getPositionY(), y0 + 160.0f, 1.0f);
        EXPECT_EQ(pickup->getPhysicsBody(), nullptr);
        frames(20);
        EXPECT_EQ(pickup->getParent(), nullptr);
        pickup->release();
    }
}

} // namespace
