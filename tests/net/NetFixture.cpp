/*
 * Drives the network service by hand against an in-process server, so that a test decides when
 * frames and service ticks happen. SetUp redirects the writable folder, the log and both channel
 * prefixes before the test body runs, and TearDown resets what the test left behind. Replies come
 * back as dispatcher events whose content is copied into m_replies, while log lines collect in
 * m_logLines under m_logMutex. A simulated restart keeps the folder, so a queue saved before it
 * can be loaded after it.
 */
#include "NetFixture.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "net/NetMsgResult.h"
#include "platform/base/Log.h"
#include "platform/input/EventCustom.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Json.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "support/GameTestSupport.h"

void NetTest::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("net");
    ASSERT_FALSE(folder.empty());
    // The trailing slash is part of m_dir because queueFilePath appends the file name directly.
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    GameTestSupport::useDesignView();

    pf::setLogSink([this](pf::LogLevel, const std::string& line) {
        // Pairs with the lock in logMentions, which walks the same vector.
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_logLines.push_back(line);
    });
    GlobalData::getInstance();
    useTestServer();
}

void NetTest::TearDown()
{
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

void NetTest::useTestServer()
{
    game()->setUrlPrefix(m_server.gamePrefix());
    logChannel()->setUrlPrefix(m_server.logPrefix());
}

void NetTest::tick(float dt)
{
    pf::Engine::getInstance()->step(dt);
    service()->advance(dt);
}

bool NetTest::tickUntil(const std::function<bool()>& done, float dt, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds costs no tick, and one
    // fulfilled by the last tick still counts after the deadline.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        tick(dt);
        std::this_thread::yield();
    }
    return true;
}

bool NetTest::framesUntil(const std::function<bool()>& done, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Without service()->advance, done can become true only through what the frames themselves
        // run.
        pf::Engine::getInstance()->step(0.05f);
        std::this_thread::yield();
    }
    return true;
}

void NetTest::listen(const std::string& eventName)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(eventName, [this](pf::EventCustom* event) {
        ReplySeen seen;
        seen.eventName = event->getEventName();
        auto* result = static_cast<NetMsgResult*>(event->getUserData());
        auto* root = static_cast<pf::Json*>(static_cast<ParamEvent*>(event)->getParam2());
        seen.msgUid = result ? result->getMsgUid() : "";
        // rt is -100 both without a root and for a root lacking "rt"; hadRoot tells the two apart.
        seen.hadRoot = root != nullptr;
        if (root) {
            seen.rt = root->getInt("rt", -100);
            if (pf::Json* data = root->getItem("data"))
                seen.token = data->getString("token", "");
        }
        m_replies.push_back(seen);
    });
}

void NetTest::actAsLoginHandler(int localNow)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::QUERY_ROLE_INFO, [localNow](pf::EventCustom* event) {
            auto* root = static_cast<pf::Json*>(static_cast<ParamEvent*>(event)->getParam2());
            pf::Json* data = root ? root->getItem("data") : nullptr;
            // A reply without "data" leaves the token and clock as they were.
            if (!data)
                return;
            NetMsgBase::s_strUserToken = data->getString("token", "");
            NetMsgBase::s_iServerTime = data->getInt("serverTime", 0);
            NetMsgBase::s_iClientTime = localNow;
            // Server minus local: 1800000040 against 1800000000 gives 40, the amount later added
            // to pending time stamps.
            NetMsgBase::s_deltaSeconds = NetMsgBase::s_iServerTime - localNow;
        });
}

void NetTest::restartService()
{
    NetService::resetForTests();
    pf::Engine::resetForTests();
    // The engine's reset also resets the file system and drops the view.
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    GameTestSupport::useDesignView();
    // The service was recreated, so its channels need the test prefixes again.
    useTestServer();
}

std::string NetTest::queueFilePath() const
{
    return m_dir + NetService::kQueueFileName;
}

std::string NetTest::readFile(const std::string& path) const
{
    // Saves finish on the writer's thread, so they are waited for before opening the file. A
    // missing file reads as an empty string.
    pf::FileWriter::getInstance()->drain();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool NetTest::logMentions(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    for (const std::string& line : m_logLines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}
