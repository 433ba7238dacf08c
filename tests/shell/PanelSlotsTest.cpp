// The nine panel slots of the screen base with test panels, the waiting panel
// requests, stage begin with its quick-buy rule, and stage end per mode with
// the requests as the game server sees them.
#include "shell/ScreenTest.h"

#include "SceneLayerBase.h"
#include "SpriteBase.h"
#include "UserEvent.h"
#include "data/ConditionItem.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "hud/WaitingPanel.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Stands in for the six run panels whose makers the fixture replaces. The setup makers store their
// arguments in its fields, so a test can check what the screen passed on; a null tier or a mode of
// -1 is also what a panel shows when no setup ran.
class TestPanel : public SpriteBase
{
public:
    // The caller gets an autoreleased panel and does not own it: the slot has to add it to the
    // panel root to keep it.
    static TestPanel* create()
    {
        auto* panel = new (std::nothrow) TestPanel();
        panel->init();
        panel->autorelease();
        return panel;
    }
    ConditionItem* tier = nullptr;
    ConditionItem* figures = nullptr;
    int mode = -1;
};

// A plain layer that connects three stage events to the handlers of its base class, so that tests
// can drive them by sending events. WAITING_PANEL_SHOW is not connected here, though the waiting
// test reaches the layer with it.
class Screen : public SceneLayerBase
{
public:
    static Screen* create()
    {
        auto* layer = new (std::nothrow) Screen();
        layer->init();
        layer->autorelease();
        // The handlers are called on this very layer, so with two layers alive one STAGE_END can
        // reach both; StageRunWithATierOpensTheResultElseTheFailure relies on the first layer
        // ignoring its second one.
        layer->listenToCustomEvent(UserEvent::STAGE_BEGIN, [layer](pf::EventCustom* e) { layer->onStageBeginHandler(e); });
        layer->listenToCustomEvent(UserEvent::STAGE_END, [layer](pf::EventCustom* e) { layer->onStageEndHandler(e); });
        layer->listenToCustomEvent(UserEvent::SHOW_REVIVE, [layer](pf::EventCustom* e) { layer->onShowReviveHandler(e); });
        return layer;
    }
};

// Shows a fresh Screen for each test, with test panels behind the run slots. The counters record
// maker calls and the PAUSE_GAME and RESUME_GAME events, so a test sets them back to 0 before the
// step it wants to measure.
class PanelSlotsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // This is a reference to the makers the screens use, not a copy. Setting them all again
        // for each test also undoes changes such as the null createRanking in
        // ARunPanelNotBuiltYetLeavesItsSlotEmpty.
        tagRUN_PANEL_MAKERS& makers = SceneLayerBase::runPanelMakers();
        // One maker serves six slots, so `made` counts their panels together. Pause, quit and
        // waiting panels have no maker here and do not add to it.
        auto make = [this] {
            ++made;
            return static_cast<SpriteBase*>(TestPanel::create());
        };
        makers.createRevive = make;
        makers.createCondition = make;
        makers.createResult = make;
        makers.createFailed = make;
        makers.createQuickBuy = make;
        makers.createRanking = make;
        // The static casts in the setup makers hold because the create makers above return nothing
        // but TestPanel objects.
        makers.setupResult = [](SpriteBase* p, ConditionItem* t, ConditionItem* f) {
            static_cast<TestPanel*>(p)->tier = t;
            static_cast<TestPanel*>(p)->figures = f;
        };
        makers.setupFailed = [](SpriteBase* p, ConditionItem* t) { static_cast<TestPanel*>(p)->tier = t; };
        makers.setupRanking = [](SpriteBase* p, int mode) { static_cast<TestPanel*>(p)->mode = mode; };
        // Reads `offer` at the time of the call, so a test can change or clear the list after
        // SetUp and the next stage begin sees it.
        makers.pickQuickBuyItems = [this] { return offer; };
        layer = Screen::create();
        show(layer);
        dispatcher()->addCustomListener(UserEvent::RESUME_GAME, [this](pf::EventCustom*) { ++resumes; });
        dispatcher()->addCustomListener(UserEvent::PAUSE_GAME, [this](pf::EventCustom*) { ++pauses; });
    }

    Screen* layer = nullptr;
    int made = 0;
    int resumes = 0;
    int pauses = 0;
    // Must not be empty by default: an empty list alone is enough to keep the quick-buy panel
    // closed.
    std::vector<std::string> offer = {"pear"};
};

// One row per slot: how to show or hide it, how to read it back, and what to expect while it is
// open.
struct SlotCase
{
    const char* name;
    std::function<void(SceneLayerBase*, bool)> show;
    std::function<SpriteBase*(SceneLayerBase*)> get;
    int z;
    // Compared with the layer's blur flag while the panel is open; quick-buy is the one slot that
    // leaves the flag clear.
    bool pauses;
};

TEST_F(PanelSlotsTest, EachSlotHoldsOnePanelAtItsZOrder)
{
    // All nine panels are children of the same root, so the z values rank them against each other:
    // quick-buy and ranking at 790, the other run panels at 890, pause at 900, waiting at 1000 and
    // quit on top at 1001.
    const std::vector<SlotCase> cases = {
        {"revive", [](SceneLayerBase* l, bool s) { l->showRevivePanel(s); }, [](SceneLayerBase* l) { return l->getRevivePanel(); }, 890, true},
        {"condition", [](SceneLayerBase* l, bool s) { l->showConditionPanel(s); }, [](SceneLayerBase* l) { return l->getConditionPanel(); }, 890, true},
        {"result", [](SceneLayerBase* l, bool s) { l->showResultPanel(s, nullptr, nullptr); }, [](SceneLayerBase* l) { return l->getResultPanel(); }, 890, true},
        {"failed", [](SceneLayerBase* l, bool s) { l->showFailedPanel(s, nullptr); }, [](SceneLayerBase* l) { return l->getFailedPanel(); }, 890, true},
        {"quick-buy", [](SceneLayerBase* l, bool s) { l->showQuickBuyPanel(s); }, [](SceneLayerBase* l) { return l->getQuickBuyPanel(); }, 790, false},
        {"ranking", [](SceneLayerBase* l, bool s) { l->showRankingPanel(s); }, [](SceneLayerBase* l) { return l->getRankingPanel(); }, 790, true},
        {"pause", [](SceneLayerBase* l, bool s) { l->showPausePanel(s); }, [](SceneLayerBase* l) { return l->getPausePanel(); }, 900, true},
        {"quit", [](SceneLayerBase* l, bool s) { l->showQuitPanel(s, 0); }, [](SceneLayerBase* l) { return l->getQuitPanel(); }, 1001, true},
        {"waiting", [](SceneLayerBase* l, bool s) { l->showWaitingPanel(s, 1.0f, {}, 0, 0); }, [](SceneLayerBase* l) { return l->getWaitingPanel(); }, 1000, true},
    };
    // The rows share one layer, so each must end with its slot empty and the blur flag clear, or
    // the first check of the next row fails.
    for (const SlotCase& c : cases) {
        c.show(layer, false);  // hiding an empty slot does nothing
        EXPECT_FALSE(layer->getBlurFlag()) << c.name;
        c.show(layer, true);
        SpriteBase* panel = c.get(layer);
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel->getParent(), layer->getPanelRoot()) << c.name;
        EXPECT_EQ(panel->getLocalZOrder(), c.z) << c.name;
        EXPECT_TRUE(panel->isRunning()) << c.name;
        EXPECT_EQ(layer->getBlurFlag(), c.pauses) << c.name;
        // Counted with the panel already open: a second show must leave the number as it is, and
        // hiding must take away exactly one.
        const size_t children = layer->getPanelRoot()->getChildrenCount();
        c.show(layer, true);
        EXPECT_EQ(c.get(layer), panel) << c.name;
        EXPECT_EQ(layer->getPanelRoot()->getChildrenCount(), children) << c.name;
        c.show(layer, false);
        EXPECT_EQ(c.get(layer), nullptr) << c.name;
        EXPECT_FALSE(layer->getBlurFlag()) << c.name;
        EXPECT_EQ(layer->getPanelRoot()->getChildrenCount(), children - 1) << c.name;
    }
    // Six slots use the counting maker and each was shown twice, so 6 rather than 12 proves that
    // showing an open slot builds nothing.
    EXPECT_EQ(made, 6);
}

// A null maker is a valid state: the request logs one line, and the blur flag stays clear, since
// there would be no panel to close to clear it again.
TEST_F(PanelSlotsTest, ARunPanelNotBuiltYetLeavesItsSlotEmpty)
{
    SceneLayerBase::runPanelMakers().createRanking = nullptr;
    clearLog();
    layer->showRankingPanel(true);
    EXPECT_EQ(layer->getRankingPanel(), nullptr);
    EXPECT_FALSE(layer->getBlurFlag());
    EXPECT_EQ(logLinesStartingWith("SceneLayerBase: the ranking panel is not built yet").size(), 1u);
}

TEST_F(PanelSlotsTest, ReviveCountsDeathsUpToFourAndFollowsShowRevive)
{
    // One below the limit: the first show raises the count from 3 to 4, and the second show opens
    // the panel again but leaves it at 4.
    GlobalData::setDieTimes(3);
    int on = 1;
    int off = 0;
    send(UserEvent::SHOW_REVIVE, &on);
    ASSERT_NE(layer->getRevivePanel(), nullptr);
    EXPECT_EQ(GlobalData::getDieTimes(), 4);
    send(UserEvent::SHOW_REVIVE, &off);
    EXPECT_EQ(layer->getRevivePanel(), nullptr);
    send(UserEvent::SHOW_REVIVE, &on);
    EXPECT_EQ(GlobalData::getDieTimes(), 4);
    // An event without data closes the panel, just as one pointing to 0 does.
    send(UserEvent::SHOW_REVIVE);
    EXPECT_EQ(layer->getRevivePanel(), nullptr);
}

TEST_F(PanelSlotsTest, WaitingRequestsNeedFourIntsAndTheTexts)
{
    // The first number shows (1) or hides (0) the panel, the second is the time-out in
    // milliseconds. This list is one number short, so it is refused although it asks to show.
    std::vector<int> three = {1, 2000, 5};
    std::vector<int> four = {1, 1500, 5, 6};
    std::vector<int> hide = {0, 0, 0, 0};
    std::vector<std::string> texts = {"one"};
    struct Row
    {
        const char* name;
        void* ints;
        void* words;
        bool shown;
    };
    // Each row leaves out one needed part and keeps the other valid, so a panel that opens points
    // to the check that failed.
    for (const Row& row : {Row{"three ints", &three, &texts, false}, Row{"no texts", &four, nullptr, false},
                           Row{"no ints", nullptr, &texts, false}}) {
        ParamEvent event(UserEvent::WAITING_PANEL_SHOW, row.ints, row.words);
        dispatcher()->dispatchEvent(&event);
        EXPECT_EQ(layer->getWaitingPanel() != nullptr, row.shown) << row.name;
    }
    dispatcher()->dispatchCustomEvent(UserEvent::WAITING_PANEL_SHOW, &four);  // not a two-parameter event
    EXPECT_EQ(layer->getWaitingPanel(), nullptr);

    ParamEvent showEvent(UserEvent::WAITING_PANEL_SHOW, &four, &texts);
    dispatcher()->dispatchEvent(&showEvent);
    auto* panel = dynamic_cast<WaitingPanel*>(layer->getWaitingPanel());
    ASSERT_NE(panel, nullptr);
    // 1500 ms from the request arrive as 1.5 s. No frame is stepped in this test, so the value
    // must match in full, here and after the second request, whose 9000 would have given 9 s.
    EXPECT_FLOAT_EQ(panel->getRemainingTime(), 1.5f);
    EXPECT_EQ(panel->getTexts(), texts);
    // A second request keeps the first panel and its time-out.
    std::vector<int> longer = {1, 9000, 0, 0};
    ParamEvent again(UserEvent::WAITING_PANEL_SHOW, &longer, &texts);
    dispatcher()->dispatchEvent(&again);
    EXPECT_EQ(layer->getWaitingPanel(), panel);
    EXPECT_FLOAT_EQ(panel->getRemainingTime(), 1.5f);

    ParamEvent hideEvent(UserEvent::WAITING_PANEL_SHOW, &hide, &texts);
    dispatcher()->dispatchEvent(&hideEvent);
    EXPECT_EQ(layer->getWaitingPanel(), nullptr);
}

TEST_F(PanelSlotsTest, TheWaitingTimeoutClosesThePanel)
{
    layer->showWaitingPanel(true, 0.5f, {}, 3, 4);
    // With frames of 1/30 s, 14 frames make about 0.47 s and 16 about 0.53 s. The test steps over
    // the 15th, which falls on 0.5 s itself, where rounding would decide.
    frames(14);
    EXPECT_NE(layer->getWaitingPanel(), nullptr);
    frames(2);
    EXPECT_EQ(layer->getWaitingPanel(), nullptr);
    EXPECT_FALSE(layer->getBlurFlag());
}

TEST_F(PanelSlotsTest, StageBeginOffersQuickBuyOnlyAtItsLevels)
{
    struct Row
    {
        int level;
        unsigned guide;
        bool offered;
    };
    // Level 10 gets the offer with 0x13 but not with 0x03, which lacks bit 0x10. Levels 7 and 0
    // get none even with 0x13, while level 15 does with the further bit 0x20 set.
    for (const Row& row : {Row{10, 0x13, true}, Row{10, 0x03, false}, Row{5, 0x12, false}, Row{7, 0x13, false},
                           Row{15, 0x33, true}, Row{0, 0x13, false}}) {
        GlobalData::getInstance()->setStageLevel(row.level);
        GlobalData::setGuideFlags(row.guide);
        // Opened first so that the check below shows stage begin closing it.
        layer->showConditionPanel(true);
        resumes = 0;
        send(UserEvent::STAGE_BEGIN);
        EXPECT_EQ(layer->getConditionPanel(), nullptr);
        EXPECT_EQ(layer->getQuickBuyPanel() != nullptr, row.offered) << row.level << " " << row.guide;
        // The game resumes once whether or not the offer opens, as quick-buy does not pause.
        EXPECT_EQ(resumes, 1);
        // Without this, an offer from one row would still be open in the next and pass for a new
        // one.
        layer->showQuickBuyPanel(false);
    }
    // Nothing to offer on the side: no panel.
    offer.clear();
    // The same level and flags as the first row, which got the offer, so only the empty list can
    // hold it back.
    GlobalData::getInstance()->setStageLevel(10);
    GlobalData::setGuideFlags(0x13);
    send(UserEvent::STAGE_BEGIN);
    EXPECT_EQ(layer->getQuickBuyPanel(), nullptr);
}

// ---- stage end ----------------------------------------------------------------

class StageEndTest : public PanelSlotsTest
{
protected:
    // Points the game channel at a local server that records each GET and answers it with the
    // request's own msgNo and rt 0. The port is known only once the server runs, so the prefix is
    // set after the start. The id counter is set to 0 because the expected requests contain
    // msgNo=0.
    void SetUp() override
    {
        PanelSlotsTest::SetUp();
        m_server.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // httplib runs handlers on its own threads while the test thread reads the list in
                // serverSaw.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_targets.push_back(req.target);
            }
            res.set_content("{\"msgNo\":" + req.get_param_value("msgNo") + ",\"rt\":0}", "application/json");
        });
        ASSERT_GT(m_server.start(), 0);
        NetService::getInstance()->getGameChannel()->setUrlPrefix("http://127.0.0.1:" + std::to_string(m_server.port()));
        GlobalData::getInstance()->setMsgIdCounter(0);
    }
    // Ticks the message service until the server saw `count` requests (wall-bounded).
    std::vector<std::string> serverSaw(size_t count)
    {
        // When the time runs out it returns what has arrived so far, perhaps fewer than `count`,
        // so callers check the size before they index.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                // The lock ends with this block, before the engine and the service advance; held
                // any longer, it would keep the handler from recording the request being waited
                // for.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_targets.size() >= count || std::chrono::steady_clock::now() > deadline)
                    return m_targets;
            }
            pf::Engine::getInstance()->step(0.05f);
            NetService::getInstance()->advance(0.05f);
            std::this_thread::yield();
        }
    }
    size_t gameQueue() { return NetService::getInstance()->getGameChannel()->getQueueSize(); }
    size_t logQueue() { return NetService::getInstance()->getLogChannel()->getQueueSize(); }

    std::mutex m_mutex;
    std::vector<std::string> m_targets;
    // Last, so that it stops before the members its handlers use go.
    LoopbackServer m_server;
};

TEST_F(StageEndTest, EndlessRunSavesItsProgressAndOpensTheRanking)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(true);
    data->setWolfCategory(2);
    data->setRoleCategoryLevel(2, 7, true);
    data->setDistance(50000.0f);  // record 1000 with the wolf bit above the 24 distance bits
    // Stage end also queues one log message, so the tests compare with the size from before
    // instead of a fixed number.
    const size_t stats = logQueue();
    GlobalData::setPauseFlags(0);
    send(UserEvent::STAGE_END);

    // 50000 / 50 gives the record 1000, and the wolf bit 0x1000000 is 1 << 24. The request below
    // carries the two apart, as animalType=2 and distance=1000.
    EXPECT_EQ(GlobalData::getLastDistanceScore(), 0x1000000 + 1000);
    auto* ranking = static_cast<TestPanel*>(layer->getRankingPanel());
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->mode, 1);
    EXPECT_EQ(GlobalData::getPauseFlags(), 3u);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(logQueue(), stats + 1);
    const std::vector<std::string> seen = serverSaw(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "/api/saveprocess?phoneId=&msgNo=0&animalType=2&distance=1000&category=2&roleLevel=7");
}

TEST_F(StageEndTest, VersusRunCountsTheDayAndFinishesTheBattle)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    data->setWolfPlayer(false);
    data->setRabbitCategory(3);
    data->setRoleCategoryLevel(3, 12, false);
    data->setNumOfKills(4);
    const int today = DataClock::dayNumber();
    // Battles and kills keep separate days. With yesterday here, the 6 battles start again and
    // become 1, and their reward drops from 2 to 0. The kill day is today, so 10 + 4 gives 14 and
    // the kill reward stays 1.
    data->setLastVersusDay(today - 1);
    data->setTodayVersusTimes(6);
    data->setTodayVersusTimesReward(2);
    data->setLastVersusKillDay(today);
    data->setTodayVersusKills(10);
    data->setTodayVersusKillsReward(1);
    VersusData* versus = VersusData::getInstance();
    versus->setBattleId(77);
    versus->getPlayerRecord().title = 2;
    GlobalData::sbStageComplete = true;
    send(UserEvent::STAGE_END);
    // The flag is static and outlives the test, so it is cleared at once.
    GlobalData::sbStageComplete = false;

    // A new day for the battles, the same day for the kills.
    EXPECT_EQ(data->getLastVersusDay(), today);
    EXPECT_EQ(data->getTodayVersusTimes(), 1);
    EXPECT_EQ(data->getTodayVersusTimesReward(), 0);
    EXPECT_EQ(data->getTodayVersusKills(), 14);
    EXPECT_EQ(data->getTodayVersusKillsReward(), 1);
    auto* ranking = static_cast<TestPanel*>(layer->getRankingPanel());
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->mode, 2);
    const std::vector<std::string> seen = serverSaw(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "/api/finishbattle?phoneId=&msgNo=0&animalType=1&category=3&level=12&title=2&killed=" +
                           std::to_string(versus->getKills()) + "&battleId=77");
}

TEST_F(StageEndTest, StageRunWithATierOpensTheResultElseTheFailure)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_STAGE);
    ConditionItem tier;
    ConditionItem figures;
    const size_t stats = logQueue();
    // Carries the tier and the figures as its two parameters. A tier opens the result panel, which
    // must get these same two pointers; the plain STAGE_END further down has none and opens the
    // failure.
    ParamEvent end(UserEvent::STAGE_END, &tier, &figures);
    dispatcher()->dispatchEvent(&end);
    auto* result = static_cast<TestPanel*>(layer->getResultPanel());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->tier, &tier);
    EXPECT_EQ(result->figures, &figures);
    EXPECT_EQ(gameQueue(), 0u);
    EXPECT_EQ(logQueue(), stats + 1);

    // A second layer is needed because a layer acts on its first stage end only. The log count of
    // stats + 2 at the end also shows that the old layer added nothing for the second event.
    Screen* other = Screen::create();
    show(other);
    layer = other;
    send(UserEvent::STAGE_END);
    auto* failed = static_cast<TestPanel*>(other->getFailedPanel());
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->tier, nullptr);
    EXPECT_EQ(gameQueue(), 0u);
    EXPECT_EQ(logQueue(), stats + 2);
}

TEST_F(StageEndTest, OnlyTheFirstStageEndOfALayerCounts)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    data->setLastVersusDay(DataClock::dayNumber());
    data->setTodayVersusTimes(1);
    send(UserEvent::STAGE_END);
    // Closed by hand so that a panel opened by the second event would be noticed. The queue sizes,
    // pause flags and counter are taken or reset after this for the same reason.
    layer->showRankingPanel(false);
    const size_t games = gameQueue();
    const size_t stats = logQueue();
    GlobalData::setPauseFlags(0);
    pauses = 0;
    send(UserEvent::STAGE_END);
    // The first event raised the count from 1 to 2, as the day was already today; a second one
    // that counted would give 3.
    EXPECT_EQ(data->getTodayVersusTimes(), 2);
    EXPECT_EQ(gameQueue(), games);
    EXPECT_EQ(logQueue(), stats);
    EXPECT_EQ(layer->getRankingPanel(), nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    EXPECT_EQ(pauses, 0);
}

TEST_F(StageEndTest, TheRevivePanelClosesATenthOfASecondLater)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_STAGE);
    layer->showRevivePanel(true);
    send(UserEvent::STAGE_END);
    EXPECT_NE(layer->getRevivePanel(), nullptr);
    // With frames of 1/30 s, two frames make about 0.07 s and four about 0.13 s, one on each side
    // of the 0.1 s delay.
    frames(2);
    EXPECT_NE(layer->getRevivePanel(), nullptr);
    frames(2);
    EXPECT_EQ(layer->getRevivePanel(), nullptr);
}

} // namespace
