// Whole runs flown by the host's pilot with a manual clock: the tutorial stage
// to its end with a tier and, from a first start, through home into the
// tutorial and on the next visit to the hero choice; a wolf stage started as its
// panel's start does; an endless run until its revive request and, on both
// sides, to its ranking panel; a versus run of each side to its end with rivals
// served by a game server on 127.0.0.1; and the same seed giving the same run.
#include "SceneLogic/RunFixture.h"

#include "JumpPilot.h"
#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/RabbitVersus.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneLogic/WolfVersus.h"
#include "ZorvaneGame.h"
#include "SceneWrapper.h"
#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "hud/MainPanel.h"
#include "screens/ChooseMode.h"
#include "screens/NewerTask.h"
#include "screens/SelectRole.h"
#include "foundation/ParamEvent.h"
#include "net/NetChannel.h"
#include "net/NetService.h"
#include "foundation/UserSetting.h"
#include "platform/io/FileWriter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Random.h"
#include "support/LoopbackServer.h"
#include "support/SlowDisk.h"
#include "units/PlayerBase.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

class WholeRunTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        record(UserEvent::SHOW_REVIVE);
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::STAGE_END, [this](pf::EventCustom* e) {
                ++stageEnds;
                auto* params = dynamic_cast<ParamEvent*>(e);
                auto* tier = params != nullptr ? static_cast<ConditionItem*>(params->getUserData()) : nullptr;
                stars = tier != nullptr ? tier->getStars() : 0;
            });
    }
    // Frames with the pilot until `done` or `limit` frames; the number flown.
    int fly(int limit, const std::function<bool()>& done)
    {
        int frame = 0;
        for (; frame < limit && !done(); ++frame) {
            frames(1);
            pilot.step();
        }
        return frame;
    }
    bool reviveAsked() const
    {
        for (int v : const_cast<WholeRunTest*>(this)->intsOf(UserEvent::SHOW_REVIVE)) {
            if (v != 0)
                return true;
        }
        return false;
    }

    // A versus run of the side against a game server on 127.0.0.1 that serves
    // rivals (a good one, a refusal, a damaged one in turn) and takes the
    // finish, flown to its end. The pilot takes every revive the offer makes
    // from a stock.
    void versusToItsEnd(bool wolf)
    {
        LoopbackServer server;
        std::mutex lock;
        std::vector<std::string> ranks;
        std::atomic<int> served{0};
        std::atomic<int> finished{0};
        server.server().Get(R"(/brakmoor/api/searchnexttarget)", [&](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> guard(lock);
            ranks.push_back(request.get_param_value("targetRank"));
            const std::string msgNo = request.get_param_value("msgNo");
            const int n = served++;
            std::string body;
            if (n % 3 == 0)
                body = R"({"msgNo":)" + msgNo + R"(,"rt":0,"data":{"targetName":"Kit","targetCategory":2,"targetLv":3,"targetRank":)" +
                       std::to_string(40 - n) + "}}";
            else if (n % 3 == 1)
                body = R"({"msgNo":)" + msgNo + R"(,"rt":5})";
            else
                body = R"({"msgNo":)" + msgNo + R"(,"rt":0,"data":{"targetCategory":77,"targetLv":-3}})";
            response.set_content(body, "application/json");
        });
        server.server().Get(R"(/brakmoor/api/finishbattle)", [&](const httplib::Request& request, httplib::Response& response) {
            ++finished;
            response.set_content(R"({"msgNo":)" + request.get_param_value("msgNo") + R"(,"rt":0})", "application/json");
        });
        // Whatever else the run sends is taken, so that nothing waits in the
        // queue before the finish.
        server.server().Get(R"(/brakmoor/api/.*)", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(R"({"msgNo":)" + request.get_param_value("msgNo") + R"(,"rt":0})", "application/json");
        });
        const int port = server.start();
        ASSERT_GT(port, 0);
        NetService::getInstance()->getGameChannel()->setUrlPrefix("http://127.0.0.1:" + std::to_string(port) + "/brakmoor");

        stageEnds = 0;
        JumpPilot runner(wolf ? 7u : 3u);
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(wolf);
        data->setGameMode(GlobalData::GAME_MODE_VERSUS);
        data->setNumOfRevives(50);
        VersusData::getInstance()->reset();
        VersusData::getInstance()->getRivalRecord().rank = 41;
        start(wolf ? WolfVersus::createScene() : RabbitVersus::createScene());
        record(UserEvent::REBORN_RIVAL_NOW);
        record(UserEvent::SHOW_REVIVE);
        // The run's layer stays while a bonus run is pushed over it.
        BrakmoorSceneLayer* run = layer();
        ASSERT_NE(run, nullptr);
        auto cycle = [wolf, run]() -> const tagRIVAL_CYCLE& {
            if (wolf)
                return static_cast<WolfVersus*>(run)->getRivalCycle();
            return static_cast<RabbitVersus*>(run)->getRivalCycle();
        };
        int frame = 0;
        int requests = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (run->getRankingPanel() == nullptr && frame < 30 * 200 && std::chrono::steady_clock::now() < deadline) {
            // A beaten rival asks for its successor every 20 s.
            if (frame % 600 == 300 && cycle().rivalTimer > 3.0f) {
                pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REQUEST_NEW_RIVAL);
                ++requests;
            }
            frames(1);
            NetService::getInstance()->advance(kFrame);
            ++frame;
            if (run->getRankingPanel() != nullptr)
                break;  // before the pilot's replay
            runner.step();
            // The server's reply comes on the HTTP client's thread: wait for it
            // with the run held while a request is out (bounded by the wall clock
            // above). The message service's own clock goes on meanwhile, so that
            // a pause it takes after a slow or failed exchange ends.
            NetChannel* channel = NetService::getInstance()->getGameChannel();
            while (stageEnds == 0 && cycle().rivalTimer <= 3.0f && !cycle().rivalReady &&
                   (channel->isBusy() || channel->getQueueSize() > 0 || channel->getResultCount() > 0) &&
                   std::chrono::steady_clock::now() < deadline) {
                pf::Engine::getInstance()->step(0.0f);
                NetService::getInstance()->advance(kFrame);
            }
        }
        // The finish goes out once: a few frames, then its request is waited
        // for on the wall clock (the HTTP client sends on a thread of its own).
        for (int i = 0; i < 30 * 3; ++i) {
            frames(1);
            NetService::getInstance()->advance(kFrame);
        }
        const auto sent = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (finished.load() == 0 && std::chrono::steady_clock::now() < sent) {
            pf::Engine::getInstance()->step(0.0f);
            NetService::getInstance()->advance(0.0f);
        }
        server.stop();
        EXPECT_EQ(stageEnds, 1);
        EXPECT_LT(VersusData::getInstance()->getTimeLeft(), 0.0f) << "the 180 s ran out";
        EXPECT_NE(run->getRankingPanel(), nullptr);
        EXPECT_EQ(finished.load(), 1);
        int offers = 0;
        for (int v : intsOf(UserEvent::SHOW_REVIVE))
            offers += v != 0 ? 1 : 0;
        EXPECT_EQ(runner.getRevives(), offers) << "every offer taken";
        EXPECT_GE(requests, 3);
        EXPECT_GE(served.load(), 3);
        EXPECT_GE(countOf(UserEvent::REBORN_RIVAL_NOW), 3);
        std::lock_guard<std::mutex> guard(lock);
        ASSERT_GE(ranks.size(), 3u);
        EXPECT_EQ(ranks[0], "40");
    }

    JumpPilot pilot;
    int stageEnds = 0;
    int stars = -1;
};

TEST_F(WholeRunTest, TheTutorialStageOnFreshDataEndsWithATier)
{
    ASSERT_EQ(GlobalData::getGuideFlags(), 0u);
    GlobalData::getInstance()->setStageLevel(1);
    start(RabbitStageLayer::createScene());
    const int flown = fly(30 * 180, [this] { return stageEnds > 0; });
    EXPECT_LT(flown, 30 * 180);
    EXPECT_EQ(stageEnds, 1);
    EXPECT_GE(stars, 1);
    EXPECT_GE(pilot.getHintsAnswered(), 1);
    EXPECT_NE(GlobalData::getGuideFlags(), 0u) << "the hints were counted";
    EXPECT_FALSE(reviveAsked());
}

// A run saves at its stage end and when its layer goes; every save is written
// by the file writer and no frame syncs a file on the game thread.
TEST_F(WholeRunTest, ARunsSavesNeverSyncOnTheGameThread)
{
    GlobalData::getInstance()->setStageLevel(1);
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    SlowDisk disk;
    start(RabbitStageLayer::createScene());
    fly(30 * 180, [this] { return stageEnds > 0; });
    ASSERT_EQ(stageEnds, 1);
    pf::Engine::getInstance()->replaceScene(pf::Scene::create());
    frames(2);
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    EXPECT_GE(disk.syncedImagesOf(UserSetting::getInstance()->getFilePath()).size(), 1u);
    const std::vector<std::thread::id> threads = disk.syncThreads();
    ASSERT_FALSE(threads.empty());
    for (const std::thread::id& thread : threads)
        EXPECT_NE(std::this_thread::get_id(), thread);
}

TEST_F(WholeRunTest, AWolfStageRunsOnceStartedAsItsPanelDoes)
{
    GlobalData::getInstance()->setStageLevel(2);
    start(WolfStageLayer::createScene());
    // No pilot while held: it would press the condition panel's start.
    frames(10);
    ASSERT_TRUE(GlobalData::anyPauseBitSet(3)) << "held behind the condition panel";
    ASSERT_NE(layer()->getConditionPanel(), nullptr);
    const float held = GlobalData::getInstance()->getDistance();
    frames(30);
    EXPECT_FLOAT_EQ(GlobalData::getInstance()->getDistance(), held);
    fly(30 * 20, [this] { return stageEnds > 0; });
    EXPECT_EQ(pilot.getStarts(), 1);
    EXPECT_EQ(layer()->getConditionPanel(), nullptr);
    EXPECT_GT(GlobalData::getInstance()->getDistance(), held + 3000.0f);
}

TEST_F(WholeRunTest, AnEndlessRunGoesOnUntilItsReviveRequest)
{
    GlobalData::getInstance()->setGameMode(1);
    start(RabbitInfinity::createScene());
    // A minute of careful play, then the player lets the hero run.
    fly(30 * 60, [this] { return reviveAsked(); });
    pilot.setSteering(false);
    const int flown = fly(30 * 600, [this] { return reviveAsked(); });
    EXPECT_TRUE(reviveAsked());
    EXPECT_FALSE(GlobalData::sbStageComplete);
    EXPECT_EQ(stageEnds, 0);
    EXPECT_GT(GlobalData::getInstance()->getDistance(), 1000.0f) << flown;
}

// The trace of an endless run: distance and hero position each second, and
// the pilot's jumps. The pilot goes with the trace, lifting a held touch.
std::vector<int> endlessTrace(unsigned seed)
{
    pf::Random::seed(seed);
    // What the last run changed: the tutorial counts and the stocks.
    GlobalData::setGuideFlags(0x55);
    GlobalData* data = GlobalData::getInstance();
    data->setNumOfRevives(3);
    data->setNumOfLeaves(3);
    data->setNumOfBananas(3);
    data->setNumOfStones(3);
    GlobalData::getInstance()->setGameMode(1);
    pf::Engine::getInstance()->replaceScene(RabbitInfinity::createScene());
    pf::Engine::getInstance()->step(0.0f);
    JumpPilot pilot(seed);
    std::vector<int> trace;
    for (int frame = 1; frame <= 30 * 40; ++frame) {
        pf::Engine::getInstance()->step(1.0f / 30.0f);
        pilot.step();
        CoreScene* core = RunFixture::core();
        if (frame % 30 == 0 && core != nullptr && core->getPlayer() != nullptr) {
            trace.push_back(static_cast<int>(GlobalData::getInstance()->getDistance()));
            trace.push_back(static_cast<int>(core->getPlayer()->getPositionX()));
            trace.push_back(static_cast<int>(core->getPlayer()->getPositionY()));
        }
    }
    trace.push_back(pilot.getJumps());
    trace.push_back(pilot.getItemsUsed());
    return trace;
}

TEST_F(WholeRunTest, TheSameSeedGivesTheSameRun)
{
    start(pf::Scene::create());
    const std::vector<int> a = endlessTrace(1234);
    const std::vector<int> b = endlessTrace(1234);
    const std::vector<int> c = endlessTrace(99);
    ASSERT_GT(a.size(), 2u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(WholeRunTest, ARabbitVersusRunEndsAfterItsTimeWithRivalsServed)
{
    versusToItsEnd(false);
}

TEST_F(WholeRunTest, AWolfVersusRunEndsAfterItsTimeWithRivalsServed)
{
    versusToItsEnd(true);
}

// An endless run of each side with two revives in stock: the pilot takes both
// offers, and the third death runs out into the ranking panel (the pilot stops
// jumping after two minutes, or the run would not end).
TEST_F(WholeRunTest, AnEndlessRunOfEachSideEndsInItsRankingPanel)
{
    struct Case
    {
        const char* side;
        bool wolf;
    };
    for (const Case& c : {Case{"rabbit", false}, Case{"wolf", true}}) {
        SCOPED_TRACE(c.side);
        stageEnds = 0;
        JumpPilot runner(c.wolf ? 11u : 5u);
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(c.wolf);
        data->setGameMode(GlobalData::GAME_MODE_INFINITY);
        data->setNumOfRevives(2);
        start(c.wolf ? WolfInfinity::createScene() : RabbitInfinity::createScene());
        BrakmoorSceneLayer* run = layer();
        ASSERT_NE(run, nullptr);
        // Two minutes of careful play, then the player lets the hero run.
        int frame = 0;
        for (; frame < 30 * 1200; ++frame) {
            frames(1);
            if (run->getRankingPanel() != nullptr)
                break;  // before the pilot's replay
            runner.setSteering(frame < 30 * 120);
            runner.step();
        }
        ASSERT_NE(run->getRankingPanel(), nullptr) << "no end within 20 min";
        EXPECT_EQ(stageEnds, 1);
        EXPECT_EQ(runner.getRevives(), 2);
        EXPECT_EQ(data->getNumOfRevives(), 0);
        EXPECT_EQ(run->getFailedPanel(), nullptr);
        EXPECT_GT(data->getDistance(), 1000.0f) << frame;
    }
}

// A first start: home opens the day's reward, then the newcomer notice, then
// points at the stage mode, which starts the tutorial run. The pilot answers
// every hint; once the tutorial is cleared, the next home visit's stage mode
// goes on to the hero choice and shows no notice.
TEST_F(WholeRunTest, FromAFirstStartThroughTheTutorialToTheHeroChoice)
{
    ASSERT_EQ(GlobalData::getGuideFlags(), 0u);
    ZorvaneGame::getInstance()->changeScene(SCENE_CHOOSE_MODE);
    int frame = 0;
    for (; frame < 30 * 60 && layer() == nullptr; ++frame) {
        frames(1);
        pilot.step();
    }
    ASSERT_NE(layer(), nullptr) << "home led into a run";
    EXPECT_NE(dynamic_cast<RabbitStageLayer*>(layer()), nullptr) << "the tutorial is the rabbit stage";
    EXPECT_GE(pilot.getMenuTaps(), 2) << "the notice and the stage mode";
    const int leaves = GlobalData::getInstance()->getNumOfLeaves();
    EXPECT_GE(leaves, 1) << "the notice's knife";

    fly(30 * 240, [this] { return stageEnds > 0; });
    ASSERT_EQ(stageEnds, 1);
    EXPECT_GE(stars, 1);
    const unsigned flags = GlobalData::getGuideFlags();
    EXPECT_EQ(pilot.getHintsAnswered(JumpPilot::HINT_JUMP) + pilot.getHintsAnswered(JumpPilot::HINT_SECOND_JUMP),
              static_cast<int>(flags & 0xF))
        << "each jump hint shown was answered";
    EXPECT_GE(pilot.getHintsAnswered(JumpPilot::HINT_SECOND_JUMP), 1);
    EXPECT_EQ(pilot.getHintsAnswered(JumpPilot::HINT_KNIFE), static_cast<int>((flags >> 4) & 0xF));
    EXPECT_GE(pilot.getHintsAnswered(JumpPilot::HINT_KNIFE), 1);
    EXPECT_EQ(MainPanel::peekInstance()->getGuideType(), MainPanel::HUD_GUIDE_NONE);

    // The next home visit.
    ZorvaneGame::getInstance()->changeScene(SCENE_CHOOSE_MODE);
    frames(1);
    bool notice = false;
    SelectRole* heroes = nullptr;
    for (frame = 0; frame < 30 * 30 && heroes == nullptr && layer() == nullptr; ++frame) {
        frames(1);
        pilot.step();
        pf::Scene* running = pf::Engine::getInstance()->getRunningScene();
        for (pf::Node* child : running->getChildren()) {
            if (auto* home = dynamic_cast<ChooseMode*>(child)) {
                for (pf::Node* panel : home->getChildren())
                    notice = notice || dynamic_cast<NewerTask*>(panel) != nullptr;
            }
            if (heroes == nullptr)
                heroes = dynamic_cast<SelectRole*>(child);
        }
    }
    EXPECT_FALSE(notice) << "no newcomer notice after the tutorial";
    EXPECT_NE(heroes, nullptr) << "the stage mode leads to the hero choice";
    EXPECT_EQ(layer(), nullptr) << "not into the tutorial again";
    EXPECT_EQ(GlobalData::getGuideFlags(), flags);
}

} // namespace
