// The run panels' ways out, tapped as a player taps them: the real game is
// launched, a run started, a panel opened, and a touch lands on the button's
// centre through the event dispatcher. What runs (or is pushed) afterwards is
// checked by its layer type and the depth of the scene stack. The same exits
// taken from a bonus run pushed over a run leave nothing of the covered run.
#include "shell/LaunchedGameTest.h"

#include "SceneLayerBase.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/RainbowBase.h"
#include "SceneLogic/VsBossBase.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/ConditionItem.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "hud/MainPanel.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "screens/BrakmoorShop.h"
#include "screens/EntryScene.h"
#include "screens/SelectRole.h"
#include "screens/UpgradePanel.h"
#include "support/RecordingNode.h"
#include "support/ScreenProbe.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// How a row opens its panel on the run layer on top.
enum class Panel { Pause, Condition, Result, Failure, Ranking };

struct WayOut {
    const char* name;
    int sceneCode;   // the run that is started
    int stageLevel;  // stage runs: level 2 and up open the condition panel first
    Panel panel;
    const char* button;
    bool (*landed)();  // the layer on top is the expected one
    size_t depth;      // scenes on the stack afterwards
    bool overABonusRun; // taken again from a rainbow run pushed over the run
};

void PrintTo(const WayOut& row, std::ostream* out)
{
    *out << row.name;
}

template <class T>
bool on()
{
    return ScreenProbe::topLayer<T>() != nullptr;
}

bool onAnEndlessRun()
{
    return on<RabbitInfinity>();
}

// A fresh stage run of the level the row started on, or of the one after.
bool onStageOne()
{
    return on<RabbitStageLayer>() && GlobalData::getInstance()->getStageLevel() == 1;
}

bool onStageTwo()
{
    return on<RabbitStageLayer>() && GlobalData::getInstance()->getStageLevel() == 2;
}

std::string nameOf(const ::testing::TestParamInfo<WayOut>& info)
{
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class PanelWaysOutTest : public LaunchedGameTest, public ::testing::WithParamInterface<WayOut>
{
protected:
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            pf::Engine::getInstance()->step(kFrame);
    }

    // The launched game on the run of `row`, tutorials done, the run under way.
    void startRun(const WayOut& row)
    {
        pf::setLogSink([](pf::LogLevel, const std::string&) {});
        launch(4242u);
        frames(2);
        GlobalData::setGuideFlags(0x1FF);
        GlobalData* data = GlobalData::getInstance();
        data->setStageLevel(row.stageLevel);
        // The stage selection's first visit of the day pushes the shop over it.
        data->setLastShopDay(DataClock::dayNumber());
        ZorvaneGame::changeScene(row.sceneCode);
        frames(2);
        if (row.panel != Panel::Condition) {
            for (int i = 0; i < 300 && (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1)); ++i)
                frames(1);
        }
        ASSERT_NE(ScreenProbe::topLayer<BrakmoorSceneLayer>(), nullptr);
    }

    // Pushes the bonus run of `kind` (0 rainbow, 1 boss) over the run on top
    // and marks the covered run, so that its cleanup shows in the log.
    template <class Bonus = RainbowBase>
    void pushBonusRun(int kind = 0)
    {
        auto* run = ScreenProbe::topLayer<BrakmoorSceneLayer>();
        ASSERT_NE(run, nullptr);
        run->getContentNode()->addChild(RecordingNode::create("run", &m_log));
        run->changeScene(kind);
        for (int i = 0; i < 60 && ScreenProbe::topLayer<Bonus>() == nullptr; ++i)
            frames(1);
        ASSERT_NE(ScreenProbe::topLayer<Bonus>(), nullptr);
        ASSERT_EQ(pf::Engine::getInstance()->getSceneCount(), 2u);
    }

    // Opens the row's panel on the layer on top; the panel, or null.
    pf::Node* open(Panel panel)
    {
        auto* layer = ScreenProbe::topLayer<SceneLayerBase>();
        if (layer == nullptr)
            return nullptr;
        pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
        switch (panel) {
        case Panel::Pause:
            MainPanel::peekInstance()->pauseCallback(nullptr);
            frames(1);
            return layer->getPausePanel();
        case Panel::Condition:
            return layer->getConditionPanel();
        case Panel::Result: {
            tinyxml2::XMLDocument doc;
            doc.Parse("<condition lv=\"1\" deaths=\"999\" coins=\"0\" kills=\"0\" jewels=\"0\" perfects=\"0\" "
                      "rewards=\"\"/>");
            m_tier.initWidthXml(doc.FirstChildElement());
            m_tier.setStageLevel(GlobalData::getInstance()->getStageLevel());
            m_tier.setStars(1);
            ParamEvent end(UserEvent::STAGE_END, &m_tier, &m_figures);
            dispatcher->dispatchEvent(&end);
            frames(1);
            return layer->getResultPanel();
        }
        case Panel::Failure:
            dispatcher->dispatchCustomEvent(UserEvent::STAGE_END);
            frames(1);
            return layer->getFailedPanel();
        case Panel::Ranking:
            dispatcher->dispatchCustomEvent(UserEvent::STAGE_END);
            frames(1);
            return layer->getRankingPanel();
        }
        return nullptr;
    }

    // Opens the panel, lets it settle, taps the button and lets the switch
    // (and a fade) run; checks what is on top then.
    void takeTheWayOut(const WayOut& row)
    {
        pf::Node* panel = open(row.panel);
        ASSERT_NE(panel, nullptr) << "the panel did not open";
        // Some panels show their buttons after their counting.
        pf::Node* button = nullptr;
        for (int i = 0; i < 300 && button == nullptr; ++i) {
            frames(1);
            button = ScreenProbe::findVisible(panel, row.button);
        }
        frames(60);
        ASSERT_NE(button, nullptr) << "no visible button \"" << row.button << "\"";
        pf::Scene* before = ScreenProbe::topScene();
        before->retain(); // so that a new scene cannot take its address
        ScreenProbe::tap(ScreenProbe::centreOf(button));
        frames(45);
        EXPECT_NE(ScreenProbe::topScene(), before) << "the tap changed nothing";
        before->release();
        EXPECT_TRUE(row.landed()) << "another screen is on top";
        EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), row.depth);
    }

    HookLog m_log;
    ConditionItem m_tier;
    ConditionItem m_figures;
};

using RunPanelWaysOut = PanelWaysOutTest;
using BonusRunWaysOut = PanelWaysOutTest;

TEST_P(RunPanelWaysOut, LeadsToItsScreen)
{
    const WayOut& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startRun(row));
    takeTheWayOut(row);
}

// From a pushed bonus run the exits that leave for a screen unwind the stack:
// the covered run is cleaned up with the bonus run, nothing stays below.
TEST_P(BonusRunWaysOut, LeaveNothingBehind)
{
    const WayOut& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startRun(row));
    ASSERT_NO_FATAL_FAILURE(pushBonusRun());
    if (row.panel == Panel::Pause) {
        // The bonus run's pause menu holds continue alone until a replay inside
        // it (restartGame) clears the rainbow flag; then it holds every exit.
        GlobalData::getInstance()->restartGame();
    }
    m_log.clear();
    takeTheWayOut(row);
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "run:cleanup"), m_log.end()) << "the covered run is still alive";
}

// The boss run hears no stage end (its hero's death ends the boss run itself):
// one sent meanwhile opens no panel, and the boss run hands back the run it
// covers, still going.
TEST_F(PanelWaysOutTest, StageEndInsideABossRunOpensNoPanel)
{
    const WayOut stage{"stage run", SCENE_RABBIT_STAGE, 1, Panel::Failure, "", onStageOne, 1, false};
    ASSERT_NO_FATAL_FAILURE(startRun(stage));
    ASSERT_NO_FATAL_FAILURE(pushBonusRun<VsBossBase>(1));
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::STAGE_END);
    frames(30);
    auto* boss = ScreenProbe::topLayer<VsBossBase>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getFailedPanel(), nullptr);
    EXPECT_EQ(boss->getResultPanel(), nullptr);
    for (int i = 0; i < 1500 && ScreenProbe::topLayer<BrakmoorSceneLayer>() == nullptr; ++i)
        frames(1);
    auto* run = ScreenProbe::topLayer<BrakmoorSceneLayer>();
    ASSERT_NE(run, nullptr) << "the boss run did not end";
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(run->getFailedPanel(), nullptr);
    EXPECT_EQ(run->getResultPanel(), nullptr);
}

const WayOut kWaysOut[] = {
    {"pause menu home", SCENE_RABBIT_STAGE, 1, Panel::Pause, "home", on<UpgradePanel>, 1, true},
    {"pause menu shop", SCENE_RABBIT_STAGE, 1, Panel::Pause, "shop", on<BrakmoorShop>, 2, false},
    {"pause menu select", SCENE_RABBIT_STAGE, 1, Panel::Pause, "select", on<EntryScene>, 1, true},
    {"pause menu replay", SCENE_RABBIT_STAGE, 1, Panel::Pause, "replay", onStageOne, 1, true},
    {"pause menu home in the endless run", SCENE_RABBIT_INFINITY, 1, Panel::Pause, "home", on<UpgradePanel>, 1, false},
    {"result home", SCENE_RABBIT_STAGE, 1, Panel::Result, "home", on<UpgradePanel>, 1, true},
    {"result replay", SCENE_RABBIT_STAGE, 1, Panel::Result, "replay", onStageOne, 1, true},
    {"result next", SCENE_RABBIT_STAGE, 1, Panel::Result, "next", onStageTwo, 1, true},
    {"condition home", SCENE_RABBIT_STAGE, 2, Panel::Condition, "home", on<UpgradePanel>, 1, false},
    {"condition shop", SCENE_RABBIT_STAGE, 2, Panel::Condition, "shop", on<BrakmoorShop>, 2, false},
    {"failure home", SCENE_RABBIT_STAGE, 1, Panel::Failure, "home", on<UpgradePanel>, 1, true},
    {"failure select", SCENE_RABBIT_STAGE, 1, Panel::Failure, "select", on<EntryScene>, 1, true},
    {"failure replay", SCENE_RABBIT_STAGE, 1, Panel::Failure, "replay", onStageOne, 1, true},
    {"ranking home", SCENE_RABBIT_INFINITY, 1, Panel::Ranking, "home", on<SelectRole>, 1, true},
    {"ranking replay", SCENE_RABBIT_INFINITY, 1, Panel::Ranking, "replay", onAnEndlessRun, 1, true},
};
INSTANTIATE_TEST_SUITE_P(Table, RunPanelWaysOut, ::testing::ValuesIn(kWaysOut), nameOf);

std::vector<WayOut> waysOutOverABonusRun()
{
    std::vector<WayOut> rows;
    std::copy_if(std::begin(kWaysOut), std::end(kWaysOut), std::back_inserter(rows),
                 [](const WayOut& row) { return row.overABonusRun; });
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Table, BonusRunWaysOut, ::testing::ValuesIn(waysOutOverABonusRun()), nameOf);

} // namespace
