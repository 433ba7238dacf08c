// Launch order and the background/foreground lifecycle against the engine.
#include "shell/ShellTest.h"

#include "AppDelegate.h"
#include "ComLogoScene.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/DebugOutput.h"
#include "net/NetService.h"
#include "platform/io/FileWriter.h"
#include "platform/io/HttpClient.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"

#include <string>
#include <thread>
#include <vector>

#include "support/SlowDisk.h"

namespace {

class AppDelegateTest : public ShellTest
{
protected:
    AppDelegate app;
};

TEST_F(AppDelegateTest, ViewAttributesAreAskedForBeforeTheView)
{
    pf::ContextAttributes other;
    other.red = other.green = other.blue = other.alpha = 5;
    other.depth = 16;
    other.stencil = 0;
    pf::View::setContextAttributes(other);
    app.initViewAttributes();
    const pf::ContextAttributes& a = pf::View::getContextAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
}

TEST_F(AppDelegateTest, LaunchSetsUpTheEngineAndTheSingletonsInOrder)
{
    ISTEACH_JUMP = true;
    pf::Engine* engine = pf::Engine::getInstance();
    engine->setAnimationInterval(0.5f);
    // Metrics no view gives, so that only metrics taken after the design
    // resolution was set can replace them.
    GlobalData::sScreenWidth = 0.0f;
    GlobalData::sRespawnY = 0.0f;
    ASSERT_EQ(GlobalData::s_pInstance, nullptr);
    ASSERT_EQ(VersusData::s_pInstance, nullptr);
    ASSERT_EQ(ZorvaneGame::s_pInstance, nullptr);
    // The fixture made the message service; the launch must make it anew.
    NetService::resetForTests();
    pf::HttpClient::resetForTests();
    ASSERT_EQ(pf::HttpClient::getInstance()->getTimeoutForConnect(), 30);
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    pf::View* view = engine->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "Zorvane");
    EXPECT_EQ(view->getFrameSize(), pf::Size(1280.0f, 720.0f));
    EXPECT_EQ(view->getDesignResolutionSize(), pf::Size(1280.0f, 720.0f));
    EXPECT_EQ(view->getResolutionPolicy(), pf::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(engine->getNotificationNode(), DebugOutput::getInstance());
    EXPECT_FLOAT_EQ(engine->getAnimationInterval(), 1.0f / 30.0f);
    EXPECT_FALSE(ISTEACH_JUMP);

    // Each singleton of the launch is there, seen by what its making did:
    // GlobalData took its metrics after the design resolution was set…
    EXPECT_NE(GlobalData::s_pInstance, nullptr);
    EXPECT_FLOAT_EQ(GlobalData::sScreenWidth, 1280.0f);
    EXPECT_FLOAT_EQ(GlobalData::sRespawnY, 511.2f);
    EXPECT_NE(VersusData::s_pInstance, nullptr);
    // …the server service set the HTTP client's connect time-out, and the game
    // object exists.
    const int netTimeout = NetService::kConnectTimeoutSeconds;
    EXPECT_EQ(pf::HttpClient::getInstance()->getTimeoutForConnect(), netTimeout);
    EXPECT_NE(ZorvaneGame::s_pInstance, nullptr);
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(m_deadPort.port());
    NetService::getInstance()->getGameChannel()->setUrlPrefix(nowhere);
    NetService::getInstance()->getLogChannel()->setUrlPrefix(nowhere);

    // Start-up ends on the logo screen, shown from the first frame on.
    EXPECT_EQ(engine->getRunningScene(), nullptr);
    engine->step(1.0f / 30.0f);
    ASSERT_NE(engine->getRunningScene(), nullptr);
    ASSERT_EQ(engine->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ComLogoScene*>(engine->getRunningScene()->getChildren()[0]), nullptr);
    EXPECT_EQ(engine->getSceneCount(), 1u);
}

struct HostViewCase
{
    const char* name;
    float width;
    float height;
    float scale;
};

TEST_F(AppDelegateTest, AViewTheHostGaveIsKeptAndShowsTheWholeDesignArea)
{
    const HostViewCase cases[] = {
        {"same aspect", 1920.0f, 1080.0f, 1.5f},
        {"taller", 1024.0f, 768.0f, 0.8f},
        {"wider", 2560.0f, 1080.0f, 1.5f},
    };
    for (const HostViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        pf::View* host = pf::View::create("Host window", pf::Rect(0, 0, c.width, c.height));
        pf::Engine::getInstance()->setView(host);
        AppDelegate delegate;
        ASSERT_TRUE(delegate.applicationDidFinishLaunching());
        pf::View* view = pf::Engine::getInstance()->getView();
        EXPECT_EQ(view, host);
        EXPECT_EQ(view->getTitle(), "Host window");
        EXPECT_EQ(view->getFrameSize(), pf::Size(c.width, c.height));
        EXPECT_EQ(pf::Engine::getInstance()->getVisibleSize(), pf::Size(1280.0f, 720.0f));
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        TearDown();
        SetUp();
    }
}

struct LifecycleCase
{
    const char* name;
    unsigned pauseFlags;        // game pause flags while in the background
    const char* moves;          // b = to the background, f = back to the foreground
    bool animating;             // afterwards
    unsigned musicPauseFlags;   // afterwards
};

TEST_F(AppDelegateTest, BackgroundStopsTheLoopAndForegroundRestartsIt)
{
    const LifecycleCase cases[] = {
        {"background", 0, "b", false, 1},
        {"there and back", 0, "bf", true, 0},
        {"twice to the background", 0, "bbf", true, 0},
        {"pause panel open", 7, "bf", true, 1},
        {"pause panel bit alone", 4, "bf", true, 1},
        {"quit panel open", 11, "bf", true, 1},
        {"quit bit alone", 8, "bf", true, 0},
        {"run frozen", 1, "bf", true, 1},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppDelegate delegate;
        ASSERT_TRUE(delegate.applicationDidFinishLaunching());
        pf::Engine* engine = pf::Engine::getInstance();
        engine->step(1.0f / 30.0f);
        GlobalData::setPauseFlags(c.pauseFlags);
        GlobalData::setBackgroundMusicPauseFlags(0);
        for (const char* m = c.moves; *m != '\0'; ++m) {
            if (*m == 'b') {
                delegate.applicationDidEnterBackground();
            } else {
                delegate.applicationWillEnterForeground();
            }
        }
        EXPECT_EQ(engine->isAnimationRunning(), c.animating);
        EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), c.musicPauseFlags);
        // A stopped loop advances nothing.
        const unsigned frames = engine->getTotalFrames();
        engine->step(1.0f / 30.0f);
        EXPECT_EQ(engine->getTotalFrames(), c.animating ? frames + 1 : frames);
        TearDown();
        SetUp();
    }
}

// The background save is on disk when the delegate returns, however slow the
// disk: a process in the background may be ended without a word.
TEST_F(AppDelegateTest, TheBackgroundSaveIsOnDiskWhenTheDelegateReturns)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    pf::Engine::getInstance()->step(1.0f / 30.0f);
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    const std::string queue = m_dir + NetService::kQueueFileName;
    SlowDisk disk;
    disk.hold();
    std::thread slowDisk([&disk] {
        disk.waitForDiskCalls(1);
        disk.release();
    });
    app.applicationDidEnterBackground();
    const size_t synced = disk.syncedImagesOf(queue).size();
    slowDisk.join();
    EXPECT_EQ(1u, synced);
}

} // namespace
