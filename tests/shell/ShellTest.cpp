#include "shell/ShellTest.h"

#include "JavaBridge.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/DebugOutput.h"
#include "foundation/TextConfig.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/AudioEngine.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/View.h"

#include <cstdlib>
#include <filesystem>

void ShellTest::SetUp()
{
    char pattern[] = "/tmp/zorvane-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = std::string(pattern) + "/";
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
    ZorvaneGame::resetForTests();
    NetService::resetForTests();
    NetMsgBase::resetForTests();
    GlobalData::resetForTests();
    VersusData::resetForTests();
    TextConfig::resetForTests();
    UserSetting::resetForTests();
    DebugOutput::resetForTests();
    pf::HttpClient::resetForTests();
    pf::AudioEngine::resetForTests();
    pf::Engine::resetForTests();
    pf::View::resetContextAttributesForTests();
    pf::FileSystem::getInstance()->resetForTests();
    pf::resetLogForTests();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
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
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames && !pf::Engine::getInstance()->isEnded(); ++i) {
        pf::Engine::getInstance()->step(dt);
    }
}
