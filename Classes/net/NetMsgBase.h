// One request to the game server or the log server: URL path, reply event name,
// send count, query properties and an optional JSON body (which makes it a POST).
// Made with create(), filled, then posted with NetService::postMsg, which owns
// it from then on; the caller no longer touches it after posting.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/JsonObject.h"
#include "net/PROP_KEY_VALUE.h"

namespace tinyxml2 {
class XMLElement;
}

class NetMsgBase {
public:
    // Login state with the game server, set by the user-info reply handler.
    static std::string s_strUserToken;  // non-empty once logged in
    static int32_t s_iServerTime;       // 0 until the user-info reply arrived
    static int32_t s_iClientTime;
    static int32_t s_deltaSeconds;      // server time minus local time

    // A new request owned by the caller. needResult is true exactly when
    // msgName is not empty. retryTimes counts sends (-1: no limit).
    static NetMsgBase* create(const std::string& urlSuffix, const std::string& msgName, int retryTimes);
    // A request read from a "msg" element of the queue file: not discardable,
    // no send limit, no reply event. Owned by the caller.
    static NetMsgBase* parseFromXmlNode(const tinyxml2::XMLElement* element);

    NetMsgBase();
    virtual ~NetMsgBase();
    NetMsgBase(const NetMsgBase&) = delete;
    NetMsgBase& operator=(const NetMsgBase&) = delete;

    virtual void addProp(const std::string& key, int value);
    // Sent as the integer value x 100, cut toward zero.
    virtual void addProp(const std::string& key, float value);
    virtual void addProp(const std::string& key, const std::string& value);
    // A time stamp in local UTC seconds, sent in server time.
    virtual void addTimeStamp(const std::string& key, int32_t localSeconds);
    // Path and query: urlSuffix, "?phoneId=", the identity, "&msgNo=", the number
    // and the properties. The caller adds the prefix and encodes the whole URL.
    virtual std::string makeGetUrl();
    // Counts one send of a discardable request with sends left.
    virtual void decrRetryTimes();

    // "msgNo=<number>" followed by "&" and each property.
    std::string getPropString() const;
    // The body, made empty on the first call; calling this makes the request a POST.
    JsonObject* getJsonObject();
    bool hasBody() const { return m_body != nullptr; }
    // The body's JSON text, or the empty text without a body.
    std::string getJsonData();
    // Once the server clock is known, shifts pending stamps of properties and body.
    void updateAllTimeStamps();
    bool hasPendingTimeStamp(const std::string& key) const;
    // "logMsg=0|1&urlSuffix=<path>". Not used by the game.
    std::string getArgs() const;

    // The "msg" element of the queue file (shifts pending stamps first).
    std::string getSaveString();
    std::string propToXmlString(const PROP_KEY_VALUE& prop) const;

    void setDiscardable(bool discardable) { m_discardable = discardable; }
    void setLogMessage(bool logMessage) { m_logMessage = logMessage; }
    void setRetryTimes(int retryTimes) { m_retryTimes = retryTimes; }
    void setMsgUid(const std::string& msgUid) { m_msgUid = msgUid; }
    void setUrlSuffix(const std::string& urlSuffix) { m_urlSuffix = urlSuffix; }
    const std::string& getMsgUid() const { return m_msgUid; }
    const std::string& getMsgName() const { return m_msgName; }
    const std::string& getUrlSuffix() const { return m_urlSuffix; }
    bool needResult() const { return m_needResult; }
    bool isDiscardable() const { return m_discardable; }
    bool isLogMessage() const { return m_logMessage; }
    int getRetryTimes() const { return m_retryTimes; }
    const std::vector<std::unique_ptr<PROP_KEY_VALUE>>& getProps() const { return m_props; }

    // Clears the login state; for test fixtures.
    static void resetForTests();

private:
    std::vector<std::unique_ptr<PROP_KEY_VALUE>> m_props;
    std::map<std::string, int32_t> m_pendingTimeStamps;
    int m_retryTimes = 1;
    bool m_logMessage = false;
    bool m_needResult = false;
    bool m_discardable = true;
    std::string m_msgUid;
    std::string m_msgName;
    std::string m_urlSuffix;
    std::unique_ptr<JsonObject> m_body;
};
