/*
 * Routes requests to the game or the log channel and carries undelivered ones from one run to the
 * next through the queue file. The log flag decides the channel both when a request is posted and
 * when it is read back. Saving happens in the destructor and in the background hook; loading also
 * raises the message counter past the restored numbers before the channels receive the requests.
 */
#include "net/NetService.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "data/GlobalData.h"
#include "foundation/GameServerConfig.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/io/HttpClient.h"

const char* const NetService::s_gameUrlPrefix = "http://127.0.0.1:8080/brakmoor";
const char* const NetService::s_logUrlPrefix = "http://127.0.0.1:8080/brakmoor";
const char* const NetService::kQueueFileName = "msg.bin";

NetService* NetService::s_pInstance = nullptr;

NetService* NetService::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new NetService();
    return s_pInstance;
}

NetService::NetService()
{
    // These two settings go to the shared HTTP client, so they hold for both channels.
    pf::HttpClient::getInstance()->setTimeoutForConnect(kConnectTimeoutSeconds);
    pf::HttpClient::getInstance()->setMaxResponseSize(kMaxReplyBytes);
    m_gameChannel.setUrlPrefix(GameServerConfig::getText("gameUrlPrefix", s_gameUrlPrefix));
    m_logChannel.setUrlPrefix(GameServerConfig::getText("logUrlPrefix", s_logUrlPrefix));
}

NetService::~NetService()
{
    // The members are destroyed only after this body has run, so both queues are still filled
    // here.
    if (m_saveOnDestroy)
        saveMsgQueue();
}

bool NetService::hasConnected()
{
    return !NetMsgBase::s_strUserToken.empty();
}

void NetService::postMsg(NetMsgBase* msg)
{
    if (!msg) {
        pf::logError("NetService::postMsg: null request ignored");
        return;
    }
    if (msg->isLogMessage())
        m_logChannel.postMsg(msg);
    else
        m_gameChannel.postMsg(msg);
}

void NetService::advance(float dt)
{
    m_gameChannel.advance(dt);
    // Asked after the game channel's tick, so a token set during that tick lets the log channel
    // run at once. Until then log requests just stay queued.
    if (hasConnected())
        m_logChannel.advance(dt);
}

void NetService::saveMsgQueue()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<root version=\"1.0.0\">";
    m_gameChannel.saveMsgQueue(text);
    // With 1200 non-discardable statistics queued, the oldest 200 are left out of the file. Empty
    // queues still produce a document, which replaces the old file so that delivered requests do
    // not come back at the next start.
    m_logChannel.saveMsgQueue(text, kMaxSavedLogMsgs);
    text += "\r</root>";

    // The writer keeps the old file whole until the new one is complete and on disk.
    pf::FileWriter::getInstance()->write(pf::FileSystem::getInstance()->getWritablePath() + kQueueFileName,
                                         std::move(text));
}

void NetService::parseMsgQueue(const std::string& text, std::vector<NetMsgBase*>& gameMsgs,
                               std::vector<NetMsgBase*>& logMsgs)
{
    if (text.empty())
        return;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    // A parse error drops the whole text; no request is restored from the part before it.
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        return;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        NetMsgBase* msg = NetMsgBase::parseFromXmlNode(e);
        (msg->isLogMessage() ? logMsgs : gameMsgs).push_back(msg);
    }
}

void NetService::loadMsgQueue()
{
    pf::FileSystem* fs = pf::FileSystem::getInstance();
    std::vector<NetMsgBase*> gameMsgs;
    std::vector<NetMsgBase*> logMsgs;
    parseMsgQueue(fs->getStringFromFile(fs->getWritablePath() + kQueueFileName), gameMsgs, logMsgs);
    if (gameMsgs.empty() && logMsgs.empty())
        return;

    // Starts below 0 so that a restored request numbered 0 counts too.
    long long highest = -1;
    for (const std::vector<NetMsgBase*>* list : {&gameMsgs, &logMsgs}) {
        for (const NetMsgBase* msg : *list) {
            const std::string& uid = msg->getMsgUid();
            char* end = nullptr;
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // would otherwise reject a good number.
            errno = 0;
            const long long number = std::strtoll(uid.c_str(), &end, 10);
            // Numbers the counter can never reach cannot collide with it.
            if (!uid.empty() && *end == '\0' && errno == 0 && number > highest && number < INT32_MAX)
                highest = number;
        }
    }
    // The settings file holding the counter may be older than this file (or
    // reset): new requests must not reuse a restored request's number.
    GlobalData* data = GlobalData::getInstance();
    // With a counter of 40 and a restored "41" the counter becomes 42. The bound below INT32_MAX
    // keeps highest + 1 within int.
    if (highest >= data->getMsgIdCounter())
        data->setMsgIdCounter(static_cast<int>(highest + 1));
    m_gameChannel.loadMsgQueue(gameMsgs);
    m_logChannel.loadMsgQueue(logMsgs);
}

void NetService::onEnterBackground()
{
    // Looks at the pointer instead of calling getInstance, which would create a service with empty
    // queues and save those over the existing file.
    if (s_pInstance)
        s_pInstance->saveMsgQueue();
}

void NetService::resetForTests()
{
    if (s_pInstance) {
        // Has to precede the delete, or the destructor would write the queue file.
        s_pInstance->m_saveOnDestroy = false;
        delete s_pInstance;
        s_pInstance = nullptr;
    }
    NetMsgBase::resetForTests();
}
