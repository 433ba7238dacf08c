// Whole runs flown by the host's pilot with a manual clock: the tutorial stage
// to its end with a tier, a wolf stage started as its panel's start does, an
// endless run until its revive request, a versus run to its end with rivals
// served by a game server on 127.0.0.1, and the same seed giving the same run.
#include "SceneLogic/RunFixture.h"

#include "JumpPilot.h"
#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/RabbitVersus.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneWrapper.h"
#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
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
    const int flown = fly(30 * 600, [this] { return reviveAsked(); });
    EXPECT_TRUE(reviveAsked());
    EXPECT_FALSE(GlobalData::sbStageComplete);
    EXPECT_EQ(stageEnds, 0);
    EXPECT_GT(GlobalData::getInstance()->getDistance(), 1000.0f) << flown;
}

// The trace of an endless run: distance and hero position each second.
std::vector<int> endlessTrace(RunFixture* fixture, unsigned seed, JumpPilot& pilot)
{
    (void)fixture;
    pf::Random::seed(seed);
    GlobalData::getInstance()->setGameMode(1);
    pf::Engine::getInstance()->replaceScene(RabbitInfinity::createScene());
    pf::Engine::getInstance()->step(0.0f);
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
    return trace;
}

TEST_F(WholeRunTest, TheSameSeedGivesTheSameRun)
{
    start(pf::Scene::create());
    JumpPilot first;
    JumpPilot second;
    JumpPilot other;
    const std::vector<int> a = endlessTrace(this, 1234, first);
    const std::vector<int> b = endlessTrace(this, 1234, second);
    const std::vector<int> c = endlessTrace(this, 99, other);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.getJumps(), second.getJumps());
    EXPECT_NE(a, c);
}

TEST_F(WholeRunTest, AVersusRunEndsAfterItsTimeWithRivalsServed)
{
    LoopbackServer server;
    std::mutex lock;
    std::vector<std::string> ranks;
    std::atomic<int> served{0};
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
    const int port = server.start();
    ASSERT_GT(port, 0);
    NetService::getInstance()->getGameChannel()->setUrlPrefix("http://127.0.0.1:" + std::to_string(port) + "/brakmoor");

    GlobalData::getInstance()->setGameMode(2);
    VersusData::getInstance()->reset();
    VersusData::getInstance()->getRivalRecord().rank = 41;
    start(RabbitVersus::createScene());
    record(UserEvent::REBORN_RIVAL_NOW);
    auto* versus = static_cast<RabbitVersus*>(layer());
    int frame = 0;
    int requests = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stageEnds == 0 && frame < 30 * 200 && std::chrono::steady_clock::now() < deadline) {
        // A beaten rival asks for its successor every 20 s.
        if (frame % 600 == 300 && versus->getRivalCycle().rivalTimer > 3.0f) {
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REQUEST_NEW_RIVAL);
            ++requests;
        }
        frames(1);
        NetService::getInstance()->advance(kFrame);
        pilot.step();
        // A revive request is answered at once, as the offer's button does.
        if (reviveAsked()) {
            record(UserEvent::SHOW_REVIVE);
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REVIVE);
        }
        ++frame;
        // The server's reply comes on the HTTP client's thread: wait for it
        // frame by frame (bounded by the wall clock above).
        while (versus->getRivalCycle().rivalTimer <= 3.0f && !versus->getRivalCycle().rivalReady &&
               std::chrono::steady_clock::now() < deadline) {
            pf::Engine::getInstance()->step(0.0f);
            NetService::getInstance()->advance(0.0f);
        }
    }
    server.stop();
    EXPECT_EQ(stageEnds, 1);
    EXPECT_LT(VersusData::getInstance()->getTimeLeft(), 0.0f);
    EXPECT_GE(requests, 3);
    EXPECT_GE(served.load(), 3);
    EXPECT_GE(countOf(UserEvent::REBORN_RIVAL_NOW), 3);
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_GE(ranks.size(), 3u);
    EXPECT_EQ(ranks[0], "40");
}

} // namespace
