/*
 * Sets up the folders, the log sink and the clean-up that the shell tests rely on. The sink and
 * the log readers share one mutex, and the readers return copies, so a test can walk the lines
 * while new ones arrive.
 */
#include "shell/ShellTest.h"

#include "JavaBridge.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "support/GameTestSupport.h"

void ShellTest::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("shell");
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    JavaBridge::setJavaVM(nullptr);
    pf::setLogLevel(pf::LogLevel::Debug);
    pf::setLogSink([this](pf::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.push_back(line);
    });
}

void ShellTest::TearDown()
{
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

std::vector<std::string> ShellTest::logLines() const
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log;
}

std::vector<std::string> ShellTest::logLinesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> lines;
    for (const std::string& line : logLines()) {
        // A line shorter than the prefix does not match.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

void ShellTest::clearLog()
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    m_log.clear();
}

void ShellTest::stepFor(float seconds, float dt)
{
    // Adding 0.5 rounds to the nearest frame count: 3 s at 1/30 s gives 90 frames even if the
    // quotient falls just short. An ended engine stops the loop early.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames && !pf::Engine::getInstance()->isEnded(); ++i) {
        pf::Engine::getInstance()->step(dt);
    }
}
