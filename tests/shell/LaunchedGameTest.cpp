/*
 * Starts the real game with a fixed clock and seed, steps it to its end and puts it back for
 * another launch. launch() has to come first, since exitCleanly() steps the engine that it set up,
 * and resetGame() goes between two launches of one test.
 */
#include "shell/LaunchedGameTest.h"

#include "AppDelegate.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "platform/base/Random.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "support/GameTestSupport.h"

void LaunchedGameTest::TearDown()
{
    m_app.reset();
    ShellTest::TearDown();
}

void LaunchedGameTest::launch(uint32_t seed, const std::string& folder)
{
    const std::string data = folder.empty() ? m_dir : folder;
    pf::FileSystem::getInstance()->createDirectory(data);
    pf::FileSystem::getInstance()->setWritablePath(data);
    DataClock::setSourceForTests([] {
        DataClock::tagREADING reading;
        reading.utcSeconds = 1800000000;
        reading.localSecondsOfDay = 36000;
        return reading;
    });
    // Seeded before the application is made, so that numbers drawn during the launch repeat as
    // well.
    pf::Random::seed(seed);
    m_app = std::make_unique<AppDelegate>();
    m_app->initViewAttributes();
    EXPECT_TRUE(m_app->applicationDidFinishLaunching());
}

bool LaunchedGameTest::exitCleanly()
{
    pf::Engine* engine = pf::Engine::getInstance();
    ZorvaneGame::exitGame();
    ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), ZorvaneGame::kHostCallConfirmExit);
    const float dt = engine->getAnimationInterval();
    // The bound keeps an exit that does not finish from hanging the test.
    for (int frame = 0; frame < 300 && !engine->isEnded(); ++frame)
        engine->step(dt);
    return engine->isEnded();
}

void LaunchedGameTest::resetGame()
{
    GameTestSupport::resetAll();
    m_app.reset();
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
}
