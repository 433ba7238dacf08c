// Both bonus runs pushed from a real endless run and popped back, each twice in
// a row: the lifecycle hooks of both sides, the tracks and their volumes, the
// bonus flag, the HUD's parent and z, the current player, the pause menu of a
// bonus run, the covered run deaf and unchanged; a bonus run that cannot be
// made is logged and the run goes on.
#include "SceneLogic/RunFixture.h"

#include "AppDelegate.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RainbowBase.h"
#include "SceneLogic/VsBossBase.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "hud/MainPanel.h"
#include "hud/PausePanel.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"
#include "support/RecordingNode.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Puts one recording node in the run and one in each bonus scene, both writing to the same log, so
// the log shows the order of the hooks across the two scenes and not just within one.
class BonusPushPopTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        // Sets the low nine guide bits. 0x100 is among them, so the boss run starts at once and
        // does not wait frozen behind its first-time guide.
        GlobalData::setGuideFlags(0x1FF);
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
        GlobalData::getInstance()->setEnableSound(1);
        GlobalData::getInstance()->setEnableMusic(1);
        // Wraps the game's own maker, so the scenes are the real ones with only a recording node
        // added. The node goes under the scene's first child, the layer, and a null scene is
        // passed on as it is.
        BrakmoorSceneLayer::bonusRunMaker() = [this](int kind, bool wolf) -> pf::Scene* {
            pf::Scene* scene = AppDelegate::createBonusRun(kind, wolf);
            if (scene != nullptr && !scene->getChildren().empty())
                scene->getChildren().front()->addChild(RecordingNode::create("bonus", &log));
            return scene;
        };
    }
    void TearDown() override
    {
        // The maker captures this fixture and outlives it unless cleared, so it goes before the
        // base class takes the run down.
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        RunFixture::TearDown();
    }
    // The bonus layer on top, or null.
    static SceneLayerBase* bonusLayer()
    {
        // At most one of the two kinds is on top. Null means that neither is, which the tests use
        // both to wait for a push and to wait for a pop.
        if (RainbowBase* rainbow = GameTestSupport::runningLayer<RainbowBase>())
            return rainbow;
        return GameTestSupport::runningLayer<VsBossBase>();
    }

    // Shared by the "run" and "bonus" nodes; cleared before each stage so that a whole list can be
    // compared.
    HookLog log;
};

TEST_F(BonusPushPopTest, EachBonusRunTwiceFromARealRun)
{
    start(RabbitInfinity::createScene());
    BrakmoorSceneLayer* run = layer();
    ASSERT_NE(run, nullptr);
    CoreScene* world = core();
    ASSERT_NE(world, nullptr);
    // The run starts paused and in the air. The wait is bounded, so a run that never gets going
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 300 && (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1)); ++i)
        frames(1);
    ASSERT_FALSE(GlobalData::anyPauseBitSet(1));
    run->getContentNode()->addChild(RecordingNode::create("run", &log));
    MainPanel* hud = MainPanel::peekInstance();
    ASSERT_NE(hud, nullptr);
    int pauseEvents = 0;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::PAUSE_GAME,
                                                                        [&](pf::EventCustom*) { ++pauseEvents; });

    // Kind 0 is the rainbow run and kind 1 the boss run. Each comes twice in a row because the
    // second push has to work with whatever statics, tracks and HUD links the first one left
    // behind.
    for (int kind : {0, 0, 1, 1}) {
        log.clear();
        pauseEvents = 0;
        run->changeScene(kind);
        // changeScene() need not switch at once, so the frames are stepped until a bonus layer is
        // on top, 40 at most.
        for (int i = 0; i < 40 && bonusLayer() == nullptr; ++i)
            frames(1);
        SceneLayerBase* bonus = bonusLayer();
        ASSERT_NE(bonus, nullptr) << kind;
        // The run leaves before the bonus scene enters, and there is no "run:cleanup": the covered
        // scene is kept whole, with its actions and listeners, for the way back.
        const HookLog pushed = {"run:onExitTransitionDidStart", "run:onExit", "bonus:onEnter",
                                "bonus:onEnterTransitionDidFinish"};
        EXPECT_EQ(log, pushed) << kind;
        log.clear();

        // The covered run as it stood.
        const float distance = GlobalData::getInstance()->getDistance();
        const pf::Vec2 hero = world->getPlayer()->getPosition();
        // The run may have no enemy at this moment; the comparison after the pop is then skipped
        // if there still is none.
        const pf::Vec2 enemy = world->getEnemy() != nullptr ? world->getEnemy()->getPosition() : pf::Vec2();

        EXPECT_TRUE(GlobalData::bRainbowMode) << kind;
        const int rainbowTrack = GlobalData::s_iRainbowAudioId;
        ASSERT_NE(rainbowTrack, pf::kInvalidAudioId) << kind;
        EXPECT_EQ(pf::AudioEngine::getFile(rainbowTrack), "Audio/caihong.ogg");
        // Gives the bonus track time to come up to full volume before it is read.
        frames(20);
        EXPECT_FLOAT_EQ(pf::AudioEngine::getVolume(rainbowTrack), 1.0f) << kind;
        pauseEvents = 0;
        // The two kinds treat the shared HUD differently. The rainbow run takes it over and is
        // paused through it, while the boss run has controls of its own and leaves it without a
        // parent.
        if (kind == 0) {
            auto* rainbow = static_cast<RainbowBase*>(bonus);
            EXPECT_EQ(hud->getParent(), rainbow->getContentNode());
            EXPECT_EQ(hud->getLocalZOrder(), 990);
            EXPECT_EQ(GlobalData::spPlayer, rainbow->getPlayer());
            hud->pauseCallback(nullptr);
        } else {
            auto* boss = static_cast<VsBossBase*>(bonus);
            EXPECT_EQ(hud->getParent(), nullptr); // the covered run let go of it; not used here
            EXPECT_EQ(GlobalData::spPlayer, boss->getPlayer());
            boss->pauseCallback(nullptr);
        }
        EXPECT_EQ(pauseEvents, 1) << kind;
        pauseEvents = 0;
        // The pause menu of a bonus run: continue alone; the covered run hears nothing.
        ASSERT_NE(bonus->getPausePanel(), nullptr) << kind;
        EXPECT_NE(bonus->getPausePanel()->getChildByName("continue"), nullptr);
        EXPECT_EQ(bonus->getPausePanel()->getChildByName("replay"), nullptr);
        EXPECT_EQ(bonus->getPausePanel()->getChildByName("home"), nullptr);
        // Both layers know the pause event, so a covered run that still listened would have opened
        // a second panel here.
        EXPECT_EQ(run->getPausePanel(), nullptr);
        static_cast<PausePanel*>(bonus->getPausePanel())->resumeCallback(nullptr);
        EXPECT_EQ(bonus->getPausePanel(), nullptr);
        // The mask 7 covers the three lowest pause bits; one left set would keep the game frozen
        // after the panel has closed.
        EXPECT_FALSE(GlobalData::anyPauseBitSet(7));

        // The boss run is ended by its own event to save time. The rainbow run is left to finish
        // by itself within the 900 frames below.
        if (kind == 1)
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::BOSS_SCENE_END);
        for (int i = 0; i < 30 * 30 && bonusLayer() != nullptr; ++i)
            frames(1);
        ASSERT_EQ(bonusLayer(), nullptr) << kind;
        // Here the bonus side does get a cleanup, since a popped scene is not kept, and it comes
        // before the run enters again.
        const HookLog popped = {"bonus:onExitTransitionDidStart", "bonus:onExit", "bonus:cleanup", "run:onEnter",
                                "run:onEnterTransitionDidFinish"};
        // The scene, its wrapper and the layer's own end each clean the tree once.
        log.erase(std::unique(log.begin(), log.end()), log.end());
        EXPECT_EQ(log, popped) << kind;

        EXPECT_FALSE(GlobalData::bRainbowMode) << kind;
        // Everything the push took over has to be handed back: the current player, the HUD with
        // its parent and z, and the music.
        EXPECT_EQ(GlobalData::spPlayer, world->getPlayer()) << kind;
        EXPECT_EQ(hud->getParent(), run->getContentNode()) << kind;
        EXPECT_EQ(hud->getLocalZOrder(), BrakmoorSceneLayer::kHudZOrder) << kind;
        EXPECT_EQ(MainPanel::getEffectLayer() != nullptr, true);
        EXPECT_EQ(GlobalData::s_iRainbowAudioId, pf::kInvalidAudioId) << kind;
        EXPECT_EQ(pf::AudioEngine::getState(GlobalData::s_iBgdAudioId), pf::AudioState::PLAYING) << kind;
        // One frame of the run at most since it came back.
        const float frame = 2.0f * GlobalData::normalSpeed * kFrame;
        EXPECT_LE(std::fabs(GlobalData::getInstance()->getDistance() - distance), frame) << kind;
        EXPECT_LE(std::fabs(world->getPlayer()->getPositionX() - hero.x), frame) << kind;
        EXPECT_NEAR(world->getPlayer()->getPositionY(), hero.y, 60.0f) << kind;
        if (world->getEnemy() != nullptr) {
            EXPECT_LE(std::fabs(world->getEnemy()->getPositionX() - enemy.x), frame) << kind;
        }
        // Lets the run play on for a while, so the next push starts from a moving run and not from
        // the frame of its return.
        frames(20);
    }
}

TEST_F(BonusPushPopTest, ABonusRunThatCannotBeMadeIsLoggedAndTheRunGoesOn)
{
    std::vector<std::string> errors;
    // Keeps error lines only, so ordinary messages cannot upset the count below.
    pf::setLogSink([&errors](pf::LogLevel level, const std::string& line) {
        if (level == pf::LogLevel::Error)
            errors.push_back(line);
    });
    struct Case
    {
        const char* name;
        BrakmoorSceneLayer::BonusRunMaker maker;
    };
    // The two ways to get no scene: an empty maker, which must be tested before it is called, and
    // one that is called and returns null.
    const Case cases[] = {
        {"no maker", nullptr},
        {"a maker that yields nothing", [](int, bool) -> pf::Scene* { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(RabbitInfinity::createScene());
        BrakmoorSceneLayer* run = layer();
        ASSERT_NE(run, nullptr);
        for (int i = 0; i < 300 && GlobalData::sbWaitForFirstLanding; ++i)
            frames(1);
        // Drops anything logged while the run started, so the single error expected below can only
        // come from the failed change.
        errors.clear();
        BrakmoorSceneLayer::bonusRunMaker() = c.maker;
        run->changeScene(1);
        // Longer than the 40 frames the other test allows a bonus run to appear in. It also shows
        // that the failure is logged once and not again on each frame.
        frames(60);
        EXPECT_EQ(layer(), run);
        EXPECT_EQ(bonusLayer(), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("bonus run"), std::string::npos) << errors[0];
        const float distance = GlobalData::getInstance()->getDistance();
        frames(30);
        // Shows that the failed change did not leave the run paused: over 30 frames it must cover
        // more than half of the normal speed's distance for one second.
        EXPECT_GT(GlobalData::getInstance()->getDistance(), distance + 0.5f * GlobalData::normalSpeed);
    }
    // The sink above writes to a local vector, so it is replaced before that vector goes.
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
}

// One event name is sent in two forms. The second pointer tells them apart, and the run must test
// it before reading a position from it.
TEST_F(BonusPushPopTest, RunIgnoresACoinEffectWithoutAPosition)
{
    start(RabbitInfinity::createScene());
    CoreScene* world = core();
    ASSERT_NE(world, nullptr);
    const size_t before = world->getSceneEffects().size();
    // The bosses' form: the item kind alone.
    int kind = 7;
    ParamEvent bossForm(UserEvent::ADD_COIN_EFFECT, &kind, nullptr);
    // Listeners run inside this call, which is why pointers to locals will do and why the effects
    // can be counted without stepping a frame.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&bossForm);
    EXPECT_EQ(world->getSceneEffects().size(), before);
    // The run's own form: coins and a position.
    int coins = 100;
    pf::Vec2 at(300.0f, 200.0f);
    ParamEvent runForm(UserEvent::ADD_COIN_EFFECT, &coins, &at);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&runForm);
    EXPECT_EQ(world->getSceneEffects().size(), before + 1);
}

} // namespace
