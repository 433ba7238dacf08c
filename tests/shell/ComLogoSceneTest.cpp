// The logo screen: launched through the application delegate against a loopback
// game and log server, its routing, and launches without any server.
#include "shell/ScreenTest.h"

#include "AppDelegate.h"
#include "ComLogoScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "screens/LoginReward.h"
#include "support/GameTestSupport.h"
#include "support/LocalPort.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// One request as the server received it, copied out of the library's request object, which is gone
// once the handler has returned.
struct Seen
{
    std::string method;
    std::string target;  // path and query as sent
    std::string body;
};

// An empty layer in a scene wrapper. It takes the place of the screens the logo can route to, so a
// test sees which code was built without running the real screen.
class Marker : public SceneLayerBase
{
public:
    static SceneWrapper* scene()
    {
        auto* layer = new Marker();
        layer->init();
        layer->autorelease();
        SceneWrapper* wrapper = SceneWrapper::create();
        wrapper->addChild(layer);
        return wrapper;
    }
};

class ComLogoSceneTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        GameTestSupport::resetAll();
    }
    void TearDown() override
    {
        // The server has to go here and not with the fixture: members are destroyed in reverse
        // order, so m_seen and m_mutex would go before m_server while its handlers could still use
        // them.
        m_server.reset();
        ScreenTest::TearDown();
    }

    // The game server's login reply for the test; "" plays a reply without "data".
    void startServer(const std::string& loginData)
    {
        m_server = std::make_unique<LoopbackServer>();
        // Handlers run on the server's threads while the test reads from its own, so each append
        // takes the lock.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back({req.method, req.target, req.body});
        };
        // The login data is captured by value, since the handler outlives this call. The reply
        // echoes the request's msgNo. With msgNo 7, empty login data gives {"msgNo":7,"rt":0};
        // other game requests get an empty data object.
        m_server->server().Get("/game/.*", [this, record, loginData](const httplib::Request& req, httplib::Response& res) {
            record(req);
            const std::string msgNo = req.get_param_value("msgNo");
            std::string data = "{}";
            if (req.path == "/game/api/users")
                data = loginData;
            res.set_content("{\"msgNo\":" + msgNo + ",\"rt\":0" + (data.empty() ? "" : ",\"data\":" + data) + "}",
                            "application/json");
        });
        m_server->server().Post("/log/.*", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("{\"msgNo\":" + req.get_param_value("msgNo") + ",\"rt\":0}", "application/json");
        });
        // A gtest ASSERT returns from the function it stands in, which must therefore return void.
        ASSERT_GT(m_server->start(), 0);
    }
    std::string prefix(const char* side) const
    {
        // Without a server the address names the fixture's m_deadPort, so the same launch code
        // also serves the tests that play an unreachable server.
        return "http://127.0.0.1:" + std::to_string(m_server ? m_server->port() : m_deadPort.port()) + side;
    }

    // One launch as the host makes it, with test screens on codes 2 and 4.
    void launch()
    {
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        GameTestSupport::useDesignView();
        // Both builders note their code before they return the scene. m_built thus holds the order
        // of the routings, and a second routing would show as a second entry.
        ZorvaneGame::registerScene(SCENE_CHANGE_NAME, [this] {
            m_built.push_back(SCENE_CHANGE_NAME);
            return static_cast<pf::Scene*>(Marker::scene());
        });
        ZorvaneGame::registerScene(SCENE_CHOOSE_MODE, [this] {
            m_built.push_back(SCENE_CHOOSE_MODE);
            return static_cast<pf::Scene*>(Marker::scene());
        });
        m_app = std::make_unique<AppDelegate>();
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
        // Nothing is sent before the first tick: the channels still take the test server.
        NetService::getInstance()->getGameChannel()->setUrlPrefix(prefix("/game"));
        NetService::getInstance()->getLogChannel()->setUrlPrefix(prefix("/log"));
    }
    // Steps frames until `done` holds, by game time and by a wall-clock bound.
    // While a request is out, frames of no time pass: the answer is waited for
    // as a real server's would be, so the game clock does not outrun it.
    bool stepUntil(const std::function<bool()>& done, float maxSeconds = 30.0f)
    {
        // Two bounds are needed. Game time stands still while a request is out, so a request that
        // stays busy would loop forever on maxSeconds alone; the 20 seconds of real time end that
        // wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        float t = 0.0f;
        while (!done()) {
            if (t > maxSeconds || std::chrono::steady_clock::now() > deadline)
                return false;
            NetService* service = NetService::getInstance();
            // A missing service counts as not waiting, so time still passes during a shutdown that
            // has already dropped it.
            const bool waiting = service != nullptr
                && (service->getGameChannel()->isBusy() || service->getLogChannel()->isBusy());
            const float dt = waiting ? 0.0f : 1.0f / 30.0f;
            pf::Engine::getInstance()->step(dt);
            // With nothing out, 30 steps make one game second, so the default bound is about 900
            // timed steps.
            t += dt;
            // Gives the network and server threads a chance to run between frames that take no
            // game time.
            std::this_thread::yield();
        }
        return true;
    }
    // The host confirms the exit; steps until the game has ended.
    bool exitGame()
    {
        ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), ZorvaneGame::kHostCallConfirmExit);
        // The outcome is kept before the application and the singletons go, because the engine
        // asked here is one of the things being put back.
        const bool ended = stepUntil([] { return pf::Engine::getInstance()->isEnded(); }, 10.0f);
        m_app.reset();
        GameTestSupport::resetAll();
        return ended;
    }
    std::vector<Seen> seen()
    {
        // The copy is made under the lock, so the caller can walk it while the server goes on
        // recording.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    size_t seenCount() { return seen().size(); }
    std::string readQueueFile() const
    {
        // A file that is missing reads as an empty text, in which occurrences() finds nothing.
        std::ifstream in(m_dir + "msg.bin", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static size_t occurrences(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        // The search goes on one character after each hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<AppDelegate> m_app;
    std::mutex m_mutex;
    // Written by the server's threads and guarded by m_mutex. m_built needs no lock, as the scene
    // builders run inside the engine's steps on the test's thread.
    std::vector<Seen> m_seen;
    std::vector<int> m_built;
};

const std::string kLoginData =
    "{\"userName\":\"Fenn\",\"token\":\"tok-42\",\"serverTime\":1800000000,\"chgNameTimes\":0}";

// Both launches use the same data folder and the same server. The login count must go from 1 to 2,
// which it can only do if the first run saved it.
TEST_F(ComLogoSceneTest, TwoLaunchesAgainstTheServers)
{
    startServer(kLoginData);
    for (int run = 1; run <= 2; ++run) {
        m_built.clear();
        // Requests pile up over both runs, so each run is judged from its own start: index 0 in
        // the first, index 4 in the second.
        const size_t before = seenCount();
        launch();
        const std::string deviceId = GlobalData::getUserUniqueId();
        // Three requests are due before the exit: the gift, the login and the login statistic. The
        // logout is the fourth and comes from exitGame().
        ASSERT_TRUE(stepUntil([this, before] { return seenCount() >= before + 3 && !m_built.empty(); })) << run;
        EXPECT_EQ(m_built, std::vector<int>({SCENE_CHANGE_NAME})) << run;
        EXPECT_EQ(NetMsgBase::s_strUserToken, "tok-42");
        EXPECT_EQ(NetMsgBase::s_iServerTime, 1800000000);
        EXPECT_EQ(NetMsgBase::s_deltaSeconds, NetMsgBase::s_iServerTime - NetMsgBase::s_iClientTime);
        EXPECT_EQ(GlobalData::getInstance()->getLoginTimes(), run);
        ASSERT_TRUE(exitGame()) << run;

        const std::vector<Seen> all = seen();
        ASSERT_EQ(all.size(), before + 4) << run;
        const Seen& gift = all[before];
        const Seen& login = all[before + 1];
        const Seen& stat = all[before + 2];
        const Seen& logout = all[before + 3];
        EXPECT_EQ(gift.method, "GET");
        // The text is cut at "&msgNo=" because what follows can change from request to request.
        // The gift query goes out with an empty phoneId; the login after it carries the device id.
        EXPECT_EQ(gift.target.substr(0, gift.target.find("&msgNo=")), "/game/api/getmygift?phoneId=");
        EXPECT_EQ(login.method, "GET");
        EXPECT_EQ(login.target.substr(0, login.target.find("&msgNo=")), "/game/api/users?phoneId=" + deviceId);
        EXPECT_NE(login.target.find("&channel=unknown"), std::string::npos) << login.target;
        EXPECT_EQ(stat.method, "POST");
        EXPECT_EQ(stat.target.substr(0, stat.target.find("?")), "/log/api/v1/login");
        EXPECT_NE(stat.body.find("\"loginTimes\":" + std::to_string(run)), std::string::npos) << stat.body;
        // The stamp went out in server time: the server's clock is years ahead of this one.
        const size_t at = stat.body.find("\"timeStamp\":");
        ASSERT_NE(at, std::string::npos) << stat.body;
        // The key with its quotes and colon is 12 characters long, so the number starts at + 12.
        // stol stops at the first character that is not a digit.
        const long stamp = std::stol(stat.body.substr(at + 12));
        // Five seconds of slack cover the time that passes between the login reply and the
        // statistic.
        EXPECT_NEAR(stamp, 1800000000L, 5) << stat.body;
        EXPECT_EQ(logout.method, "POST");
        EXPECT_EQ(logout.target.substr(0, logout.target.find("?")), "/log/api/v1/logout");

        // exitGame() has put the singletons back, so the folder is named again before the settings
        // are read from disk. The instance made for this check is dropped afterwards, so that the
        // next launch loads its own.
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        EXPECT_EQ(UserSetting::getInstance()->getStringForKey("nickname", ""), "Fenn");
        UserSetting::resetForTests();
    }
}

struct RouteCase
{
    const char* name;
    std::string loginData;
    int expected;
};

TEST_F(ComLogoSceneTest, TheLoginReplyRoutesToNicknameOrHome)
{
    // A rename count of 0 leads to the nickname screen and 3 to the mode screen. A reply without
    // data ends like a count of 0.
    const std::vector<RouteCase> cases = {
        {"never renamed", kLoginData, SCENE_CHANGE_NAME},
        {"renamed three times", "{\"token\":\"t\",\"chgNameTimes\":3}", SCENE_CHOOSE_MODE},
        {"no data", "", SCENE_CHANGE_NAME},
    };
    for (const RouteCase& c : cases) {
        m_built.clear();
        startServer(c.loginData);
        launch();
        ASSERT_TRUE(stepUntil([this] { return !m_built.empty(); })) << c.name;
        // Ten more frames would bring out a second routing, which the comparison with a list of
        // one code then rejects.
        frames(10);
        EXPECT_EQ(m_built, std::vector<int>({c.expected})) << c.name;
        m_app.reset();
        GameTestSupport::resetAll();
        // The server goes last, after the application that talks to it. The next case starts a new
        // one with its own login data.
        m_server.reset();
    }
}

TEST_F(ComLogoSceneTest, WithoutAServerTheWaitEndsAtHomeAfterEightSeconds)
{
    launch();
    float t = 0.0f;
    // The 12 second limit turns a wait that does not end into a failed check. At 30 frames a
    // second the expected 8 seconds are about 240 frames, with 3 frames of slack either way.
    while (m_built.empty() && t < 12.0f) {
        frames(1);
        t += 1.0f / 30.0f;
    }
    EXPECT_EQ(m_built, std::vector<int>({SCENE_CHOOSE_MODE}));
    EXPECT_NEAR(t, 8.0f, 0.1f);
    // The login request stays queued for later.
    EXPECT_GE(NetService::getInstance()->getGameChannel()->getQueueSize(), 1u);
}

TEST_F(ComLogoSceneTest, ThreeLaunchesWithoutAServerKeepEveryStatistic)
{
    int now = 1700000000;
    DataClock::tagREADING reading;
    for (int run = 1; run <= 3; ++run) {
        // Each launch a day later: first-start grants run again would move the setup stamp.
        reading.utcSeconds = now + (run - 1) * 86400;
        // Whole days are added, so the time of day is the same in each run: 1700000000 % 86400 is
        // 80000, and so it stays for the second and third launch.
        reading.localSecondsOfDay = reading.utcSeconds % 86400;
        // The lambda holds a copy of the reading. Changing the variable later would not move the
        // game's clock, so the source is set again for each launch.
        DataClock::setSourceForTests([reading] { return reading; });
        launch();
        ASSERT_TRUE(stepUntil([this] { return !m_built.empty(); }, 10.0f));
        m_built.clear();
        EXPECT_EQ(GlobalData::getInstance()->getLoginTimes(), run);
        // The stamp must remain that of the first launch while the reward day below moves on with
        // the clock.
        EXPECT_EQ(GlobalData::getInstance()->getSetupTimeStamp(), now) << run;
        EXPECT_EQ(LoginReward::s_iCurDay, run);
        ASSERT_TRUE(exitGame());
    }
    // The file is read after the last exit. Nothing could be delivered, so it has to hold the
    // statistics of all three launches.
    const std::string text = readQueueFile();
    EXPECT_EQ(occurrences(text, "url=\"/api/v1/login\""), 3u);
    EXPECT_EQ(occurrences(text, "url=\"/api/v1/logout\""), 3u);
    EXPECT_EQ(occurrences(text, "url=\"/api/users\""), 0u) << "the login request is not kept";

    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    UserSetting* settings = UserSetting::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("loginTimes", 0), 3);
}

// Unit level: the reply and the time-out within one frame, before the engine replaces the scene.
class LogoRoutingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The codes are cast to int so that the list has one element type, the same one m_built
        // stores.
        for (int code : {int(SCENE_CHANGE_NAME), int(SCENE_CHOOSE_MODE)}) {
            ZorvaneGame::registerScene(code, [this, code] {
                m_built.push_back(code);
                return static_cast<pf::Scene*>(Marker::scene());
            });
        }
        // Called for its effect alone: the game object exists before the logo scene is created.
        ZorvaneGame::getInstance();
        logo = ComLogoScene::create();
        ASSERT_NE(logo, nullptr);
        show(logo);
    }
    // Not owned by the fixture. The layer goes with its scene when the routing replaces it, so
    // tests read it before they step the frames that do so.
    ComLogoScene* logo = nullptr;
    std::vector<int> m_built;
};

// The gate is already open after init, as no logo sequence was started. What remains is the wait
// for the login reply, so nothing has been routed yet.
TEST_F(LogoRoutingTest, InitQueuesTheLoginAndShowsTheWaitingPanel)
{
    EXPECT_TRUE(logo->isLogoDone());
    ASSERT_NE(logo->getWaitingPanel(), nullptr);
    EXPECT_GE(NetService::getInstance()->getGameChannel()->getQueueSize(), 2u);  // the gift, then the login
    EXPECT_EQ(GlobalData::getInstance()->getLoginTimes(), 1);
    EXPECT_FALSE(LoginReward::s_bFirstTime);
    EXPECT_EQ(LoginReward::s_iCurDay, 1);
    EXPECT_TRUE(m_built.empty());
}

// The reply alone would lead to the nickname screen and the time-out leads to the mode screen, so
// the code that was built tells which of the two won. Here the time-out comes first and the later
// reply must change nothing.
TEST_F(LogoRoutingTest, TimeOutThenReplyRoutesOnce)
{
    int a = 0;
    int b = 0;
    ParamEvent timeout(UserEvent::WAITING_PANEL_TIMEOUT, &a, &b);
    dispatcher()->dispatchEvent(&timeout);
    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0,\"data\":{\"chgNameTimes\":0}}");
    // Asked before any frame runs, while the logo layer still exists.
    EXPECT_EQ(logo->getWaitingPanel(), nullptr);
    frames(2);
    EXPECT_EQ(m_built, std::vector<int>({SCENE_CHOOSE_MODE}));
}

// The same two events in the other order: now the reply decides, and the late time-out must not
// add a second entry.
TEST_F(LogoRoutingTest, ReplyThenTimeOutRoutesOnce)
{
    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0,\"data\":{\"chgNameTimes\":0}}");
    int a = 0;
    int b = 0;
    ParamEvent timeout(UserEvent::WAITING_PANEL_TIMEOUT, &a, &b);
    dispatcher()->dispatchEvent(&timeout);
    frames(2);
    EXPECT_EQ(m_built, std::vector<int>({SCENE_CHANGE_NAME}));
}

TEST_F(LogoRoutingTest, TheDormantLogoSequenceOpensTheGateAtItsEnd)
{
    // Nothing starts it in the game; started here, the gate waits for its end.
    logo->playLogoSequence();
    EXPECT_FALSE(logo->isLogoDone());
    // The reply comes while the gate is closed. It has to be kept, since no second reply is sent
    // before the routing expected below.
    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0,\"data\":{\"chgNameTimes\":1}}");
    frames(2);
    EXPECT_TRUE(m_built.empty());
    // Four fade-ins of 0.5 s; the layer goes with its scene once routed.
    frames(4 * 15 + 3);
    // At 30 frames a second one fade takes 15 frames and four take 60; three more leave room for
    // the scene change. A rename count of 1 leads to the mode screen.
    EXPECT_EQ(m_built, std::vector<int>({SCENE_CHOOSE_MODE}));
}

} // namespace
