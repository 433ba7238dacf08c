// The bonus runs as the launch wires them: the game started as the host starts
// it, a real endless run of each side, and each kind of bonus run entered from
// it is the run of that kind and side, on top.
#include "shell/ShellTest.h"

#include "AppDelegate.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/RabbitRainbow.h"
#include "SceneLogic/RabbitVsBoss.h"
#include "SceneLogic/RainbowBase.h"
#include "SceneLogic/VsBossBase.h"
#include "SceneLogic/WolfRainbow.h"
#include "SceneLogic/WolfVsBoss.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

class BonusRunWiringTest : public ShellTest
{
protected:
    void TearDown() override
    {
        // The maker is reached through a static function, so what a launch put there would outlast
        // the test. Emptying it here also covers a failed ASSERT, which leaves the test body
        // before the loop's own clean-up.
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        ShellTest::TearDown();
    }
    // Each instantiation is a plain function with the same signature, which lets the case table
    // hold one pointer per expected class. A null node gives false.
    template <class T>
    static bool is(const pf::Node* node)
    {
        return dynamic_cast<const T*>(node) != nullptr;
    }
    // Steps whole frames until `done` or `limit` frames have passed.
    template <class Done>
    static void stepUntil(int limit, Done done)
    {
        pf::Engine* engine = pf::Engine::getInstance();
        // The condition is tested before each step, so one that already holds costs no frame.
        // Running out of frames is not reported here; the callers assert the condition again
        // afterwards.
        for (int i = 0; i < limit && !done(); ++i)
            engine->step(engine->getAnimationInterval());
    }
};

TEST_F(BonusRunWiringTest, EachKindEnteredFromARealRunIsOnTop)
{
    struct Case
    {
        const char* name;
        int sceneCode;
        int kind;
        bool (*isExpected)(const pf::Node*);
    };
    const Case cases[] = {
        {"rabbit rainbow", SCENE_RABBIT_INFINITY, 0, &is<RabbitRainbow>},
        {"rabbit boss", SCENE_RABBIT_INFINITY, 1, &is<RabbitVsBoss>},
        {"wolf rainbow", SCENE_WOLF_INFINITY, 0, &is<WolfRainbow>},
        {"wolf boss", SCENE_WOLF_INFINITY, 1, &is<WolfVsBoss>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDelegate app;
        app.initViewAttributes();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        GlobalData* data = GlobalData::getInstance();
        GlobalData::setGuideFlags(0xFFFFu);
        // The side flag and the game mode are set before the scene change, so that the run is
        // built for the side its scene code names.
        data->setWolfPlayer(c.sceneCode == SCENE_WOLF_INFINITY);
        data->setGameMode(GlobalData::GAME_MODE_INFINITY);
        ZorvaneGame::changeScene(c.sceneCode);
        stepUntil(60, [] { return GameTestSupport::runningLayer<BrakmoorSceneLayer>() != nullptr; });
        BrakmoorSceneLayer* run = GameTestSupport::runningLayer<BrakmoorSceneLayer>();
        ASSERT_NE(run, nullptr);
        // The bonus run is entered once the first landing is over, at most 90 frames after the
        // layer appeared.
        stepUntil(90, [] { return !GlobalData::sbWaitForFirstLanding; });
        ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);

        run->changeScene(c.kind);
        // Either kind ends the wait. A bonus run of the wrong kind then fails at the null check
        // below with its own message, not as a time-out.
        const auto bonusOnTop = [] {
            return GameTestSupport::runningLayer<RainbowBase>() != nullptr ||
                   GameTestSupport::runningLayer<VsBossBase>() != nullptr;
        };
        stepUntil(60, bonusOnTop);
        ASSERT_TRUE(bonusOnTop()) << "no bonus run on top";
        pf::Node* bonus = c.kind == 1 ? static_cast<pf::Node*>(GameTestSupport::runningLayer<VsBossBase>())
                                      : static_cast<pf::Node*>(GameTestSupport::runningLayer<RainbowBase>());
        // Only the layer of the expected kind was looked up: for kind 1 a rainbow run on top
        // leaves this null.
        ASSERT_NE(bonus, nullptr) << "the other kind of bonus run";
        EXPECT_TRUE(c.isExpected(bonus)) << "the other side's bonus run";

        // Each pass launches the game anew, so the singletons, the maker and the asset root are
        // put back before the next case.
        GameTestSupport::resetAll();
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    }
}

} // namespace
