// The central game object without a JVM: its tick order, the host-call
// hand-over, screen switching by code, and the exit and logout sequence.
#include "shell/ShellTest.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"
#include "support/LoopbackServer.h"
#include "support/SlowDisk.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Two of these ticks make the 0.1 s delay of a host call, and forty make the 2 s logout limit.
constexpr float kTick = 0.05f;
// Both texts are compared with whole log lines, so they must match what the game logs to the
// letter.
const std::string kConfirmLine = "ZorvaneGame: the host confirmed the exit; logging out";
const std::string kCancelLine = "ZorvaneGame: the host cancelled the exit";

class ZorvaneGameTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The design view is in place before the game object is first created; the window size
        // checks expect its 1280 x 720.
        GameTestSupport::useDesignView();
        game = ZorvaneGame::getInstance();
        ASSERT_NE(game, nullptr);
    }

    // The record is handed over with the call: the game frees it whether the call runs, has an
    // unknown kind or is still waiting when the object goes.
    static void post(int kind) { ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), kind); }
    static void sendLogoutReply()
    {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::SEND_LOGOUT_MSG);
    }
    // Ticks the game object directly; stops once it is gone.
    int tickUntilTerminated(int maxTicks)
    {
        // Returns the number of the tick that ended the game, counted from 1, or -1 if it outlived
        // them all. The static pointer is read again for each tick, because update() can destroy
        // the object and leave `game` dangling.
        for (int i = 1; i <= maxTicks; ++i) {
            ZorvaneGame::s_pInstance->update(kTick);
            if (ZorvaneGame::s_pInstance == nullptr) {
                return i;
            }
        }
        return -1;
    }
    // Keeps only the two exit lines, in the order they were logged, so other log output does not
    // disturb the order checks.
    std::vector<std::string> exitLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : logLines()) {
            if (line == kConfirmLine || line == kCancelLine) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    ZorvaneGame* game = nullptr;
};

TEST_F(ZorvaneGameTest, OneInstanceTickingUnderItsKeyOffStage)
{
    EXPECT_EQ(ZorvaneGame::getInstance(), game);
    EXPECT_EQ(ZorvaneGame::s_pInstance, game);
    // The object is not part of a running scene, yet its tick is scheduled, so it goes on across
    // scene changes.
    EXPECT_FALSE(game->isRunning());
    EXPECT_TRUE(game->isScheduled("schedule_popmsg"));
    EXPECT_FALSE(game->isLogoutAcked());
    EXPECT_FALSE(game->isAwaitingRival());
    EXPECT_FALSE(game->isAwaitingMyOrder());
    EXPECT_FLOAT_EQ(ZorvaneGame::getWinSize().width, 1280.0f);
    EXPECT_FLOAT_EQ(ZorvaneGame::getWinSize().height, 720.0f);
    // The timer rests at -100 until an exit is confirmed; later tests read this value as "not
    // started".
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, -100.0f);
}

TEST_F(ZorvaneGameTest, AHostCallRunsInTheTickAfterItsDelayAndBeforeTheTimer)
{
    post(ZorvaneGame::kHostCallConfirmExit);
    EXPECT_EQ(ZorvaneGame::getInboxSizeForTests(), 1u);
    // Tick 1 takes the call out of the inbox and counts its first 0.05 s.
    game->update(kTick);
    EXPECT_EQ(ZorvaneGame::getInboxSizeForTests(), 0u);
    EXPECT_EQ(game->getPendingHostCallCount(), 1u);
    EXPECT_TRUE(exitLines().empty());
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, -100.0f);
    // Tick 2 reaches 0.1 s: the confirmation runs, then the timer adds this tick.
    game->update(kTick);
    EXPECT_EQ(exitLines(), std::vector<std::string>{kConfirmLine});
    EXPECT_EQ(game->getPendingHostCallCount(), 0u);
    // The timer goes from -100 to 0.05 within one tick, so the confirmation sets it to zero before
    // the tick adds its time.
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, kTick);
}

TEST_F(ZorvaneGameTest, HandOverThroughTheEngineTakesAtLeastATenthOfASecond)
{
    post(ZorvaneGame::kHostCallCancelExit);
    float elapsed = 0.0f;
    const float dt = 1.0f / 30.0f;
    // The limit of 1 s ends the loop if the call never runs, and the check below then fails
    // instead of hanging.
    while (exitLines().empty() && elapsed < 1.0f) {
        pf::Engine::getInstance()->step(dt);
        elapsed += dt;
    }
    ASSERT_EQ(exitLines(), std::vector<std::string>{kCancelLine});
    // Picked up at the first tick (0.05 s at the latest), run 0.1 s later.
    EXPECT_GE(elapsed, 0.1f - 1e-4f);
    // Pick-up within 0.05 s and the 0.1 s delay make 0.15 s; the rest allows for frames of 1/30 s
    // that do not line up with the ticks.
    EXPECT_LE(elapsed, 0.2f + 1e-4f);
}

TEST_F(ZorvaneGameTest, CallsOfOneTickRunInArrivalOrder)
{
    post(ZorvaneGame::kHostCallCancelExit);
    post(ZorvaneGame::kHostCallConfirmExit);
    post(ZorvaneGame::kHostCallCancelExit);
    // The first tick moves all three calls out of the inbox and the second runs them together, so
    // only their arrival order can decide the order of the lines.
    game->update(kTick);
    game->update(kTick);
    EXPECT_EQ(exitLines(), (std::vector<std::string>{kCancelLine, kConfirmLine, kCancelLine}));
}

TEST_F(ZorvaneGameTest, AnUnknownKindOnlyFreesItsRecord)
{
    for (int kind : {0, 1, 2, 5, -4}) {
        post(kind);
    }
    ZorvaneGame::postHostCall(nullptr, ZorvaneGame::kHostCallConfirmExit);
    // Five records for five posts: the call with a null record is turned away and never enters the
    // inbox.
    EXPECT_EQ(ZorvaneGame::getInboxSizeForTests(), 5u);
    game->update(kTick);
    game->update(kTick);
    EXPECT_TRUE(exitLines().empty());
    EXPECT_EQ(game->getPendingHostCallCount(), 0u);
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, -100.0f);
}

TEST_F(ZorvaneGameTest, RecordsNotRunYetAreFreedWithTheObject)
{
    // Under the leak checker: one record in the delayed calls, one in the inbox.
    post(ZorvaneGame::kHostCallCancelExit);
    game->update(kTick);
    post(ZorvaneGame::kHostCallCancelExit);
    EXPECT_EQ(game->getPendingHostCallCount(), 1u);
    // The reset has to empty both places, the pending delayed calls and the inbox, which would
    // otherwise carry its record over to the next game object.
    ZorvaneGame::resetForTests();
    EXPECT_EQ(ZorvaneGame::s_pInstance, nullptr);
    EXPECT_EQ(ZorvaneGame::getInboxSizeForTests(), 0u);
}

TEST_F(ZorvaneGameTest, WithoutAReplyTheTimerEndsTheGameAfterTwoSeconds)
{
    post(ZorvaneGame::kHostCallConfirmExit);
    game->update(kTick);
    game->update(kTick);  // confirming tick: the timer already holds 0.05
    // 38 more ticks: 1.95 s, still running.
    for (int i = 0; i < 38; ++i) {
        game->update(kTick);
    }
    ASSERT_EQ(ZorvaneGame::s_pInstance, game);
    // 0.05 from the confirming tick plus 38 * 0.05 gives 1.95.
    EXPECT_NEAR(ZorvaneGame::s_fLogoutElapsedTime, 1.95f, 1e-4f);
    const int ticks = tickUntilTerminated(3);
    // Forty rounded additions of 0.05 may land just under or just over 2, so the end may come on
    // either of the next two ticks.
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 2);
    EXPECT_EQ(ZorvaneGame::s_pInstance, nullptr);
    // The game object goes first; the engine ends only in the frame after that.
    EXPECT_FALSE(pf::Engine::getInstance()->isEnded());
    pf::Engine::getInstance()->step(kTick);
    EXPECT_TRUE(pf::Engine::getInstance()->isEnded());
}

TEST_F(ZorvaneGameTest, TheLogoutReplyEndsTheGameOnTheNextTick)
{
    post(ZorvaneGame::kHostCallConfirmExit);
    game->update(kTick);
    game->update(kTick);
    // These ticks bring the timer to about 0.55 s, far below 2 s, so only the reply can be what
    // ends the game.
    for (int i = 0; i < 10; ++i) {
        game->update(kTick);
    }
    ASSERT_EQ(ZorvaneGame::s_pInstance, game);
    sendLogoutReply();
    // The reply only sets this flag. The object is still alive here and goes in the next tick.
    EXPECT_TRUE(game->isLogoutAcked());
    EXPECT_EQ(tickUntilTerminated(5), 1);
}

// A log server on 127.0.0.1 that answers every request with its own "msgNo".
class EchoServer
{
public:
    EchoServer()
    {
        // The pattern matches every path, so the address prefix can be chosen freely. The answer
        // has rt 0 and empty data.
        m_server.server().Post(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("{\"msgNo\":" + req.get_param_value("msgNo") + ",\"rt\":0,\"data\":{}}",
                            "application/json");
        });
        m_port = m_server.start();
    }
    int port() const { return m_port; }
    std::string prefix() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/log"; }

private:
    LoopbackServer m_server;
    int m_port = 0;
};

TEST_F(ZorvaneGameTest, AReplyArrivesBetweenTheDelayedCallsAndTheTimerAndEndsThatTick)
{
    EchoServer server;
    ASSERT_GT(server.port(), 0);
    NetMsgBase::s_strUserToken = "token-1";  // the log channel speaks once logged in
    // The channel is pointed at the local server before the exit is confirmed, because the
    // confirming tick already sends the logout message.
    NetService::getInstance()->getLogChannel()->setUrlPrefix(server.prefix());
    std::vector<std::string> order;
    float timerAtReply = -1.0f;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::SEND_LOGOUT_MSG, [&](pf::EventCustom*) {
            order.push_back("reply");
            // Noting the timer inside the listener shows whether the reply was handled before or
            // after that tick's timer step.
            timerAtReply = ZorvaneGame::s_fLogoutElapsedTime;
        });

    post(ZorvaneGame::kHostCallConfirmExit);
    game->update(kTick);
    game->update(kTick);  // confirms, queues the logout message and sends it
    ASSERT_TRUE(NetService::getInstance()->getLogChannel()->isBusy());
    // Frames without game time deliver the HTTP completion; the tick stays put.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (NetService::getInstance()->getLogChannel()->isBusy() && std::chrono::steady_clock::now() < limit) {
        pf::Engine::getInstance()->step(0.0f);
        std::this_thread::yield();
    }
    ASSERT_FALSE(NetService::getInstance()->getLogChannel()->isBusy());
    ASSERT_EQ(ZorvaneGame::s_pInstance, game);
    // The HTTP exchange is over, but its reply is held back until the game object's next tick.
    EXPECT_TRUE(order.empty());

    // A call with no delay marks the point in the tick at which delayed calls run.
    game->delayCall(0.0f, [&](void*, int) { order.push_back("delayed call"); }, nullptr, 0);
    game->update(kTick);
    EXPECT_EQ(order, (std::vector<std::string>{"delayed call", "reply"}));
    // The reply came before this tick's timer step, which then ended the game.
    EXPECT_FLOAT_EQ(timerAtReply, kTick);
    // The reply saw 0.05, left by the confirming tick; this tick then added its own 0.05 and found
    // the logout acknowledged.
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, 2 * kTick);
    EXPECT_EQ(ZorvaneGame::s_pInstance, nullptr);
}

TEST_F(ZorvaneGameTest, BeforeAConfirmationNoReplyStartsTheTimer)
{
    sendLogoutReply();
    sendLogoutReply();
    // 60 ticks are 3 s, longer than the 2 s limit, so a timer started by the early replies would
    // have ended the game.
    for (int i = 0; i < 60; ++i) {
        game->update(kTick);
    }
    EXPECT_EQ(ZorvaneGame::s_pInstance, game);
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, -100.0f);
    // An early reply counts once the exit is confirmed: the confirming tick ends it.
    post(ZorvaneGame::kHostCallConfirmExit);
    // The first tick takes the call in; the second confirms it, starts the timer and finds the
    // earlier acknowledgement.
    EXPECT_EQ(tickUntilTerminated(5), 2);
}

TEST_F(ZorvaneGameTest, ExitWithoutAHostSavesAndPlayGoesOn)
{
    ZorvaneGame::exitGame();
    const std::string settings = UserSetting::getInstance()->getFilePath();
    // The save is written by the file writer, so the file can only be looked for once the writer
    // has drained.
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    EXPECT_TRUE(std::filesystem::exists(settings)) << settings;
    // Longer than the 2 s logout limit, to show that no timer runs while no confirmation has come.
    stepFor(3.0f);
    EXPECT_EQ(ZorvaneGame::s_pInstance, game);
    EXPECT_FALSE(pf::Engine::getInstance()->isEnded());
    EXPECT_FLOAT_EQ(ZorvaneGame::s_fLogoutElapsedTime, -100.0f);
}

TEST_F(ZorvaneGameTest, ConfirmedExitEndsTheEngineThroughTheWholeSequence)
{
    pf::Engine::getInstance()->runWithScene(pf::Scene::create());
    ZorvaneGame::exitGame();
    const std::string settings = UserSetting::getInstance()->getFilePath();
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    // The file from the first save is removed so that finding one at the end proves a second save.
    // The drain has to come first, or a write still under way could bring the file back.
    std::filesystem::remove(settings);
    post(ZorvaneGame::kHostCallConfirmExit);  // the host's dialog answer
    float elapsed = 0.0f;
    const float dt = 1.0f / 30.0f;
    while (!pf::Engine::getInstance()->isEnded() && elapsed < 5.0f) {
        pf::Engine::getInstance()->step(dt);
        elapsed += dt;
    }
    EXPECT_TRUE(pf::Engine::getInstance()->isEnded());
    EXPECT_EQ(ZorvaneGame::s_pInstance, nullptr);
    // Confirmed 0.1 to 0.2 s after the hand-over; the timer counts the confirming
    // tick, passes 2 s, and the frame after termination ends the engine.
    EXPECT_GT(elapsed, 2.05f);
    // At most 0.2 s of hand-over and 2 s of timer make 2.2 s; the rest covers tick rounding and
    // the last frame.
    EXPECT_LT(elapsed, 2.4f);
    EXPECT_TRUE(std::filesystem::exists(settings)) << "termination saves again";
}

// The exit hands its saves to the file writer; the confirmation does not go on
// before they are on disk, however slow the disk, and termination waits for its
// own saves. No frame syncs a file on the game thread.
TEST_F(ZorvaneGameTest, TheExitWaitsForASlowDiskAndNoFrameSyncsOnTheGameThread)
{
    pf::Engine::getInstance()->runWithScene(pf::Scene::create());
    const std::string settings = UserSetting::getInstance()->getFilePath();
    const std::string queue = m_dir + NetService::kQueueFileName;
    // Writes left over from the set-up are finished before the disk is held, so they do not count
    // among the synced images below.
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    SlowDisk disk;
    disk.hold();
    bool confirmed = false;
    // This replaces the fixture's sink, so the line is caught here and not in the captured log.
    // The confirmation must log it before waiting for the disk; otherwise the disk would never be
    // released and the frame would hang.
    pf::setLogSink([&](pf::LogLevel, const std::string& line) {
        if (line == kConfirmLine) {
            confirmed = true;
            disk.release(); // the disk is slow until the confirmation waits for it
        }
    });
    // The sink refers to this test's locals: it goes with them.
    struct SinkGuard {
        // Declared after the disk and the flag, the guard is destroyed before them, so the sink is
        // gone before the locals it refers to, even when an assertion leaves the test early.
        ~SinkGuard() { pf::setLogSink(nullptr); }
    } sinkGuard;
    ZorvaneGame::exitGame(); // returns while the disk holds the first save
    // Nothing has been synced yet, which shows that exitGame() did not wait for the disk.
    EXPECT_TRUE(disk.syncedFiles().empty());
    post(ZorvaneGame::kHostCallConfirmExit);
    const float dt = 1.0f / 30.0f;
    for (int frame = 0; frame < 30 && !confirmed; ++frame) {
        pf::Engine::getInstance()->step(dt);
    }
    ASSERT_TRUE(confirmed);
    // Exactly one image of each file: the exit's save is complete by the end of the confirming
    // frame, and termination has not saved yet.
    EXPECT_EQ(1u, disk.syncedImagesOf(settings).size()) << "the confirmation went on before the save was written";
    EXPECT_EQ(1u, disk.syncedImagesOf(queue).size());

    // 150 frames are 5 s, enough for the 2 s timer to run out without a logout reply.
    for (int frame = 0; frame < 150 && !pf::Engine::getInstance()->isEnded(); ++frame) {
        pf::Engine::getInstance()->step(dt);
    }
    ASSERT_TRUE(pf::Engine::getInstance()->isEnded());
    EXPECT_EQ(2u, disk.syncedImagesOf(settings).size()) << "termination ended before its save was written";
    EXPECT_EQ(2u, disk.syncedImagesOf(queue).size());
    const std::vector<std::thread::id> threads = disk.syncThreads();
    // The settings and the queue are each written twice, which makes four file syncs, and a folder
    // sync for each brings the total to eight.
    EXPECT_GE(threads.size(), 8u); // four files and their folder
    for (const std::thread::id& thread : threads) {
        EXPECT_NE(std::this_thread::get_id(), thread);
    }
}

TEST_F(ZorvaneGameTest, ChangeSceneUsesTheRegisteredScreen)
{
    pf::Scene* first = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(first);
    pf::Engine::getInstance()->step(kTick);
    ASSERT_EQ(pf::Engine::getInstance()->getRunningScene(), first);

    int built = 0;
    pf::Scene* home = nullptr;
    EXPECT_TRUE(ZorvaneGame::registerScene(SCENE_CHOOSE_MODE, [&]() {
        ++built;
        home = pf::Scene::create();
        return home;
    }));
    // A builder that returns no scene is accepted here; the failure only shows when the switch is
    // tried.
    EXPECT_TRUE(ZorvaneGame::registerScene(SCENE_SELECT_ROLE, [] { return static_cast<pf::Scene*>(nullptr); }));
    for (int code : {0, 11, -1}) {
        EXPECT_FALSE(ZorvaneGame::registerScene(code, [] { return pf::Scene::create(); })) << code;
    }
    EXPECT_FALSE(ZorvaneGame::registerScene(SCENE_SCENARIO, nullptr));

    // Unknown codes and a screen without a scene change nothing.
    for (int code : {0, 11, int(SCENE_SELECT_ROLE)}) {
        ZorvaneGame::changeScene(code);
        pf::Engine::getInstance()->step(kTick);
        EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), first) << code;
    }
    // The refused switches did not fall back on the other registered screen.
    EXPECT_EQ(built, 0);

    ZorvaneGame::changeScene(SCENE_CHOOSE_MODE);
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), first) << "switches at the next frame";
    pf::Engine::getInstance()->step(kTick);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), home);
    // The new scene replaced the old one and was not stacked on top of it.
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
}

// A wrapper call and its expected result, both turned into strings so that flags, numbers and
// texts fit one table. The expected value is a function because the data folder's path is only
// known once the test runs. The lambdas must capture nothing, or they would not convert to these
// function pointers.
struct DefaultCase
{
    const char* name;
    std::string (*call)();
    std::string (*expected)(const std::string& dataDir);
};

TEST_F(ZorvaneGameTest, WithoutJvmEveryWrapperGivesItsDefault)
{
    const DefaultCase cases[] = {
        {"getPlayerName", [] { return ZorvaneGame::getPlayerName(); }, [](const std::string&) { return std::string("1000001"); }},
        {"getExternalStorageDirectory", [] { return ZorvaneGame::getExternalStorageDirectory(); },
         [](const std::string& dir) { return dir; }},
        {"getSdcardDirectory", [] { return ZorvaneGame::getSdcardDirectory(); }, [](const std::string& dir) { return dir; }},
        {"hasSdcard", [] { return std::string(ZorvaneGame::hasSdcard() ? "true" : "false"); },
         [](const std::string&) { return std::string("false"); }},
        {"createDataDir", [] { return std::string(ZorvaneGame::createDataDir("/tmp/x") ? "true" : "false"); },
         [](const std::string&) { return std::string("false"); }},
        {"createDataFile", [] { return std::string(ZorvaneGame::createDataFile("/tmp/x", "y") ? "true" : "false"); },
         [](const std::string&) { return std::string("false"); }},
        {"getApplicationName", [] { return ZorvaneGame::getApplicationName(); },
         [](const std::string&) { return std::string("Zorvane"); }},
        {"getPackageName", [] { return ZorvaneGame::getPackageName(); },
         [](const std::string&) { return std::string(ZorvaneGame::kDefaultPackageName); }},
        {"getVersionName", [] { return ZorvaneGame::getVersionName(); }, [](const std::string&) { return std::string("1.0.0"); }},
        {"getVersionCode", [] { return std::to_string(ZorvaneGame::getVersionCode()); },
         [](const std::string&) { return std::string("1"); }},
        {"getChannelUniqueId", [] { return ZorvaneGame::getChannelUniqueId(); }, [](const std::string&) { return std::string(); }},
        {"getMusicEnabledFlag", [] { return std::to_string(ZorvaneGame::getMusicEnabledFlag()); },
         [](const std::string&) { return std::string("1"); }},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected(m_dir));
    }
    // The void wrappers are skipped; the analytics ones say so in the log.
    ZorvaneGame::allowFinish();
    ZorvaneGame::viewMoreGames();
    ZorvaneGame::gameMenuCanvas();
    // Drops the lines logged so far, so that the comparison below sees only those of the four
    // analytics calls.
    clearLog();
    ZorvaneGame::TalkingSDK_ShiJian(102);
    ZorvaneGame::TalkingSDK_Level_Begin(0, 1);
    ZorvaneGame::TalkingSDK_level_Completed(0, 1);
    ZorvaneGame::TalkingSDK_level_Failed(0, 1, 2);
    // The lines say that the function does not exist and that the Java call has finished. Each of
    // the four calls logs both, so exactly eight lines are expected, in this order.
    const std::vector<std::string> pair = {"jni:此函数不存在", "jni-java函数执行完毕"};
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), pair.begin(), pair.end());
    }
    EXPECT_EQ(logLines(), expected);
}

} // namespace
