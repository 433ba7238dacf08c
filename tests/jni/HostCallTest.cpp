// Calls from Java threads into the game: the natives hand their calls over to
// the game thread, which runs them 0.1 s later inside the game object's tick.
// Also the desktop activity class itself.
#include "JavaBridge.h"
#include "ZorvaneGame.h"
#include "jni/JvmEnvironment.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/io/HttpClient.h"
#include "platform/scene/Engine.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kConfirmLine = "ZorvaneGame: the host confirmed the exit; logging out";
const std::string kCancelLine = "ZorvaneGame: the host cancelled the exit";
constexpr float kFrame = 1.0f / 30.0f;

class HostCallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = GameTestSupport::makeTempFolder("jni");
        ASSERT_FALSE(m_dir.empty());
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        pf::setLogSink([this](pf::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            if (line == kCancelLine) {
                ++m_cancels;
            } else if (line == kConfirmLine) {
                ++m_confirms;
            }
        });
        JavaBridge::setJavaVM(jvmtest::vm());
        JavaBridge::setHostClass(jvmtest::kFullHost);
        JavaBridge::callString("takeCalls");
        JavaBridge::callVoid("setConfirmOnExit", "(I)V", {0});
        // The settings store lives where the host's storage answer says.
        JavaBridge::callVoid("setStorage", "(Ljava/lang/String;)V", {m_dir});

        GameTestSupport::useDesignView();
        ASSERT_NE(ZorvaneGame::getInstance(), nullptr);
        // The game object's start made the HTTP client on this thread; the
        // test's game thread makes its own when its ticks first send.
        pf::HttpClient::destroyInstance();
    }

    void TearDown() override
    {
        JavaBridge::setHostClass(jvmtest::kFullHost);
        JavaBridge::callVoid("setConfirmOnExit", "(I)V", {0});
        JavaBridge::callVoid("setStorage", "(Ljava/lang/String;)V", {std::string()});
        JavaBridge::callString("takeCalls");
        JavaBridge::setHostClass(JavaBridge::kDefaultHostClass);
        JavaBridge::setJavaVM(nullptr);
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_dir);
    }

    int cancels() const
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_cancels;
    }
    int confirms() const
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_confirms;
    }

    // Waits for a Java thread's effect; a bound in wall time, since the Java
    // side runs on its own schedule.
    static bool waitFor(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    std::string m_dir;

private:
    mutable std::mutex m_logMutex;
    int m_cancels = 0;
    int m_confirms = 0;
};

TEST_F(HostCallTest, NativesFromAJavaThreadReachTheTickingGameThreadInOrder)
{
    constexpr int kCancels = 3000;
    std::atomic<bool> burstDone{false};
    std::atomic<bool> stop{false};
    int framesAfterBurst = 0;
    // The game thread: nothing but frames, as in the host.
    std::thread gameThread([&] {
        while (!stop.load()) {
            pf::Engine::getInstance()->step(kFrame);
            // Every call has run: stop before the confirmed exit's 2 s of game
            // time end the game, however far this thread ran ahead of the burst.
            if (cancels() == kCancels && confirms() == 1) {
                break;
            }
            if (burstDone.load() && ++framesAfterBurst > 30) {
                break;
            }
            std::this_thread::yield();
        }
        // The HTTP client the frames made belongs to this thread: it goes here.
        pf::HttpClient::destroyInstance();
    });
    ASSERT_TRUE(JavaBridge::callVoid("startBurst", "(II)V", {kCancels, 1}));
    const bool joined = JavaBridge::callVoid("joinBurst", "()V");
    burstDone.store(true);
    if (!joined) {
        stop.store(true);
    }
    gameThread.join();
    ASSERT_TRUE(joined);

    EXPECT_EQ(cancels(), kCancels);
    EXPECT_EQ(confirms(), 1);
    EXPECT_EQ(ZorvaneGame::getInboxSizeForTests(), 0u);
    ASSERT_NE(ZorvaneGame::s_pInstance, nullptr);
    EXPECT_EQ(ZorvaneGame::s_pInstance->getPendingHostCallCount(), 0u);
    // The confirmation came last, after every cancel: the timer runs since then.
    EXPECT_GE(ZorvaneGame::s_fLogoutElapsedTime, 0.0f);
}

TEST_F(HostCallTest, AJavaCallRunsATenthOfASecondOfGameTimeAfterItArrived)
{
    ASSERT_TRUE(JavaBridge::callVoid("startBurst", "(II)V", {1, 0}));
    ASSERT_TRUE(JavaBridge::callVoid("joinBurst", "()V"));
    ASSERT_EQ(ZorvaneGame::getInboxSizeForTests(), 1u);
    float elapsed = 0.0f;
    while (cancels() == 0 && elapsed < 1.0f) {
        pf::Engine::getInstance()->step(kFrame);
        elapsed += kFrame;
    }
    EXPECT_EQ(cancels(), 1);
    EXPECT_GE(elapsed, 0.1f - 1e-4f);
    EXPECT_LE(elapsed, 0.2f + 1e-4f);
}

TEST_F(HostCallTest, AConfirmedExitRunsTheWholeShutdownThroughTheHost)
{
    ASSERT_TRUE(JavaBridge::callVoid("setConfirmOnExit", "(I)V", {1}));
    std::atomic<bool> ended{false};
    float elapsed = 0.0f;
    std::thread gameThread([&] {
        ZorvaneGame::exitGame();
        pf::Engine* engine = pf::Engine::getInstance();
        // Frames go on while the host's dialog answers from its own thread.
        while (!engine->isEnded() && elapsed < 30.0f) {
            engine->step(kFrame);
            if (confirms() > 0) {
                elapsed += kFrame;
            }
            std::this_thread::yield();
        }
        ended.store(engine->isEnded());
        pf::HttpClient::destroyInstance(); // gone with the end already, unless it timed out
    });
    gameThread.join();
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(confirms(), 1);
    EXPECT_EQ(ZorvaneGame::s_pInstance, nullptr);
    EXPECT_GT(elapsed, 1.9f);
    EXPECT_LT(elapsed, 2.3f);
    // Beside the settings store's storage questions: one exit request, then the finish.
    std::vector<std::string> exitCalls;
    std::string calls = JavaBridge::callString("takeCalls").value_or("") + "\n";
    for (size_t start = 0, end; (end = calls.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string call = calls.substr(start, end - start);
        if (call == "exitGame" || call == "allowFinish") {
            exitCalls.push_back(call);
        }
    }
    EXPECT_EQ(exitCalls, (std::vector<std::string>{"exitGame", "allowFinish"}));
}

TEST_F(HostCallTest, TheDesktopActivityKeepsItsStateInTheDataFolder)
{
    jvmtest::setSystemProperty("zorvane.data", m_dir);
    JavaBridge::setHostClass(jvmtest::kActivity);
    EXPECT_EQ(ZorvaneGame::getExternalStorageDirectory(), m_dir + "/");
    EXPECT_TRUE(ZorvaneGame::hasSdcard());
    EXPECT_EQ(ZorvaneGame::getPackageName(), "org.zorvane.runner");
    EXPECT_EQ(ZorvaneGame::getChannelUniqueId(), "desktop");
    EXPECT_EQ(ZorvaneGame::getVersionName(), "1.0.0");
    EXPECT_EQ(ZorvaneGame::getVersionCode(), 1);

    const std::string folder = m_dir + "/.game/\xC3\xA9t\xC3\xA9/";
    EXPECT_TRUE(ZorvaneGame::createDataDir(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(ZorvaneGame::createDataFile(folder, "f.bin"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "f.bin"));

    const std::string id = JavaBridge::getUniqueId();
    EXPECT_FALSE(id.empty());
    EXPECT_NE(id, ZorvaneGame::kDefaultUserId);
    EXPECT_EQ(JavaBridge::getUniqueId(), id);
    std::ifstream kept(m_dir + "/device.id");
    std::string onDisk;
    kept >> onDisk;
    EXPECT_EQ(onDisk, id);
    std::ofstream(m_dir + "/device.id", std::ios::trunc) << "kept-id\n";
    EXPECT_EQ(JavaBridge::getUniqueId(), "kept-id");
}

TEST_F(HostCallTest, TheDesktopActivityConfirmsTheExitFromAThreadOfItsOwn)
{
    jvmtest::setSystemProperty("zorvane.data", m_dir);
    JavaBridge::setHostClass(jvmtest::kActivity);
    ZorvaneGame::exitGame();
    EXPECT_TRUE(waitFor([] { return ZorvaneGame::getInboxSizeForTests() == 1; }));
    for (int i = 0; i < 6 && confirms() == 0; ++i) {
        pf::Engine::getInstance()->step(kFrame);
    }
    EXPECT_EQ(confirms(), 1);
}

} // namespace
