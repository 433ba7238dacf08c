// How a run starts: the run reset with its energy cost and replay counters, the
// delayed start running or held behind the condition panel, the quick-buy offer
// of endless runs, and the quick-buy panel's close.
#include "SceneLogic/RunFixture.h"

#include "SceneLayerBase.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/RabbitVersus.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneWrapper.h"
#include "SpriteBase.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/Scene.h"
#include <vector>
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"

#include <functional>

namespace {

// Stands in for both the condition panel and the quick-buy panel, so the tests depend on when a
// panel is made and not on its contents.
class TestPanel : public SpriteBase
{
public:
    static TestPanel* create()
    {
        auto* panel = new TestPanel();
        panel->init();
        panel->autorelease();
        return panel;
    }
    // The address of this member is sent as the data of QUICK_BUY_HIDE, so the id lives only as
    // long as the panel that the event removes.
    int boughtId = 17;
};

class RunStartTest : public RunFixture
{
protected:
    void TearDown() override
    {
        // Tests here replace entries of the static runPanelMakers(), one with a lambda that
        // captures a local by reference, so none of that may reach the next test.
        SceneLayerBase::resetForTests();
        RunFixture::TearDown();
    }
    using Maker = std::function<pf::Scene*()>;
};

TEST_F(RunStartTest, EnergyAndReplaysByMode)
{
    GlobalData* data = GlobalData::getInstance();
    struct Row
    {
        const char* name;
        int mode;
        // Called only when the row runs, after mode, level and side are set, so the scene is built
        // with them in place.
        Maker make;
        bool costs;
    };
    const Row rows[] = {
        {"stage", 0, [] { return RabbitStageLayer::createScene(); }, false},
        {"endless", 1, [] { return RabbitInfinity::createScene(); }, true},
        {"versus", 2, [] { return RabbitVersus::createScene(); }, true},
    };
    for (const Row& row : rows) {
        data->setGameMode(row.mode);
        data->setStageLevel(1);
        data->setWolfPlayer(false);
        const int category = data->getRabbitCategory();
        data->setPhysicalPower(category, false, 1000);
        // Replay counters are compared by their growth, since earlier runs may have raised them: a
        // stage run adds 1 to the level's count, the other two modes add 1 to the mode's.
        const int modeReplays = data->getModeReplayTimes(row.mode, false);
        const int levelReplays = data->getLevelReplayTimes(1, false);
        start(row.make());
        // The price is looked up rather than written down: a spiritcost of 10 would make the paid
        // rows expect 990, and a missing entry counts as free.
        LevelConfigDataCategory* entry = LevelConfig::getInstance()->getCategory(category, false);
        const int cost = row.costs && entry != nullptr ? entry->spiritcost : 0;
        EXPECT_EQ(data->getPhysicalPower(category, false), 1000 - cost) << row.name;
        EXPECT_EQ(data->getModeReplayTimes(row.mode, false) - modeReplays, row.costs ? 1 : 0) << row.name;
        EXPECT_EQ(data->getLevelReplayTimes(1, false) - levelReplays, row.costs ? 0 : 1) << row.name;
        if (!row.costs) {
            EXPECT_FALSE(GlobalData::sbGobi) << "the wolf flag on the rabbit side";
        }
    }
}

TEST_F(RunStartTest, TheDelayedStartRunsOrHolds)
{
    SceneLayerBase::runPanelMakers().createCondition = [] { return TestPanel::create(); };
    struct Row
    {
        const char* name;
        int level;
        Maker make;
        bool held;
    };
    const Row rows[] = {
        {"rabbit stage 1", 1, [] { return RabbitStageLayer::createScene(); }, false},
        {"rabbit stage 2", 2, [] { return RabbitStageLayer::createScene(); }, true},
        {"wolf stage 1", 1, [] { return WolfStageLayer::createScene(); }, true},
        {"rabbit endless", 1, [] { GlobalData::getInstance()->setGameMode(1); return RabbitInfinity::createScene(); }, false},
    };
    for (const Row& row : rows) {
        // Every row begins in stage mode; the endless row's maker switches to mode 1 afterwards,
        // when it is called to build the scene.
        GlobalData::getInstance()->setGameMode(0);
        GlobalData::getInstance()->setStageLevel(row.level);
        // A held row ends with pause bits set, which would make the next row's early check fail.
        GlobalData::setPauseFlags(0);
        start(row.make());
        EXPECT_EQ(layer()->getConditionPanel() != nullptr, row.held) << row.name;
        frames(2);  // under 0.1 s
        EXPECT_FALSE(GlobalData::anyPauseBitSet(3)) << row.name;
        // Four frames in all, past the delay. The panel was there from the start, but the pause
        // bits come only now, and only in the rows that have a panel.
        frames(2);
        EXPECT_EQ(GlobalData::anyPauseBitSet(3), row.held) << row.name;
    }
}

TEST_F(RunStartTest, EndlessRunsOfferTheQuickBuyVersusRunsNever)
{
    int offers = 0;
    SceneLayerBase::runPanelMakers().pickQuickBuyItems = [] { return std::vector<std::string>{"pear"}; };
    SceneLayerBase::runPanelMakers().createQuickBuy = [&offers] {
        ++offers;
        return TestPanel::create();
    };
    GlobalData::getInstance()->setGameMode(1);
    start(WolfInfinity::createScene());
    frames(4);
    EXPECT_EQ(offers, 1);
    ASSERT_NE(layer()->getQuickBuyPanel(), nullptr);

    // The close names an id inside the panel it removes: read first.
    auto* panel = static_cast<TestPanel*>(layer()->getQuickBuyPanel());
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::QUICK_BUY_HIDE, &panel->boughtId);
    frames(1);
    EXPECT_EQ(layer()->getQuickBuyPanel(), nullptr);

    // The makers still have an item to offer, so the count staying at 1 is due to the mode.
    GlobalData::getInstance()->setGameMode(2);
    start(RabbitVersus::createScene());
    frames(4);
    EXPECT_EQ(offers, 1);
    // The other way to get no offer: the mode allows one, but with no items picked the panel is
    // not made.
    SceneLayerBase::runPanelMakers().pickQuickBuyItems = [] { return std::vector<std::string>{}; };
    GlobalData::getInstance()->setGameMode(1);
    start(RabbitInfinity::createScene());
    frames(4);
    EXPECT_EQ(offers, 1);
}

TEST_F(RunStartTest, TheFadeIntoABonusRunPushesItAndTheRunComesBack)
{
    GlobalData::getInstance()->setGameMode(1);
    start(RabbitInfinity::createScene());
    frames(4);
    pf::Scene* run = pf::Engine::getInstance()->getRunningScene();
    BrakmoorSceneLayer* layerOfRun = layer();
    // No bonus run yet: a stand-in that pops on its first frame.
    layerOfRun->changeScene(0);
    frames(30);
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), run);
    EXPECT_EQ(MainPanel::getInstance()->getParent(), layerOfRun->getContentNode());

    std::vector<int> kinds;
    // Used for address comparison only, and not after the pop, when the scene may be gone.
    pf::Scene* bonus = nullptr;
    BrakmoorSceneLayer::bonusRunMaker() = [&kinds, &bonus](int kind, bool wolf) -> pf::Scene* {
        // Packs both arguments into one number: kind 1 gives 10 on the rabbit side and 11 on the
        // wolf side. The single entry expected below also shows that the maker ran once.
        kinds.push_back(kind * 10 + (wolf ? 1 : 0));
        bonus = pf::Scene::create();
        return bonus;
    };
    layerOfRun->changeScene(1);
    frames(20);
    // The maker is static and its lambda refers to two locals, so it must be emptied before they
    // go out of scope.
    BrakmoorSceneLayer::bonusRunMaker() = nullptr;
    EXPECT_EQ(kinds, (std::vector<int>{10}));
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), bonus);
    EXPECT_EQ(MainPanel::getInstance()->getParent(), nullptr) << "let go while covered";
    pf::Engine::getInstance()->popScene();
    frames(2);
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), run);
    EXPECT_EQ(MainPanel::getInstance()->getParent(), layerOfRun->getContentNode());
}

} // namespace
