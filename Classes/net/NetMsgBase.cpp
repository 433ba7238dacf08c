/*
 * Turns one request into its three written forms: the query URL, the JSON body text and the
 * element of the queue file, which parseFromXmlNode reads back. Time stamps tie these together:
 * while s_iServerTime is 0 they are kept in local seconds and remembered by key, and
 * updateAllTimeStamps later adds s_deltaSeconds and forgets the keys. getSaveString runs that
 * shift itself before writing, so one element never mixes shifted and unshifted stamps.
 */
#include "net/NetMsgBase.h"

#include <tinyxml2.h>

#include <set>

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "net/QueueProp.h"
#include "net/TextEscape.h"

std::string NetMsgBase::s_strUserToken;
// Doubles as the flag for a known server clock: while it is 0, s_deltaSeconds is not applied to
// any stamp.
int32_t NetMsgBase::s_iServerTime = 0;
int32_t NetMsgBase::s_iClientTime = 0;
int32_t NetMsgBase::s_deltaSeconds = 0;

NetMsgBase* NetMsgBase::create(const std::string& urlSuffix, const std::string& msgName, int retryTimes)
{
    NetMsgBase* msg = new NetMsgBase();
    msg->m_urlSuffix = urlSuffix;
    msg->m_msgName = msgName;
    msg->m_retryTimes = retryTimes;
    msg->m_needResult = !msgName.empty();
    return msg;
}

NetMsgBase::NetMsgBase() = default;

NetMsgBase::~NetMsgBase() = default;

void NetMsgBase::addProp(const std::string& key, int value)
{
    m_props.emplace_back(new PROP_KEY_VALUE(key, static_cast<int32_t>(value)));
}

void NetMsgBase::addProp(const std::string& key, float value)
{
    // The product is made in double and then cut: 1.25f is sent as 125, while 0.29f, stored
    // slightly below 0.29, is sent as 28.
    addProp(key, static_cast<int>(static_cast<double>(value) * 100.0));
}

void NetMsgBase::addProp(const std::string& key, const std::string& value)
{
    m_props.emplace_back(new PROP_KEY_VALUE(key, value));
}

void NetMsgBase::addTimeStamp(const std::string& key, int32_t localSeconds)
{
    if (s_iServerTime != 0) {
        // The sum is made in 64 bits so that the addition cannot overflow: local 1000 with a
        // difference of 30 is stored as 1030, with nothing left to shift.
        addProp(key, static_cast<int>(static_cast<int64_t>(localSeconds) + s_deltaSeconds));
        return;
    }
    // While a stamp waits under this key, a second one is dropped and the first value stays. Once
    // the clock is known there is no such check, and each call appends a property.
    if (m_pendingTimeStamps.count(key))
        return;
    addProp(key, static_cast<int>(localSeconds));
    m_pendingTimeStamps[key] = localSeconds;
}

std::string NetMsgBase::makeGetUrl()
{
    // The user-info request is the login itself, so it names the device instead of the token.
    const std::string identity = m_msgName == UserEvent::QUERY_ROLE_INFO
        ? GlobalData::getUserUniqueId()
        : s_strUserToken;
    return m_urlSuffix + "?phoneId=" + TextEscape::queryValue(identity) + "&" + getPropString();
}

void NetMsgBase::decrRetryTimes()
{
    // A limit of -1 and a count already at 0 stay as they are, and so does the count of a
    // non-discardable request.
    if (m_discardable && m_retryTimes > 0)
        --m_retryTimes;
}

std::string NetMsgBase::getPropString() const
{
    std::string out = "msgNo=" + TextEscape::queryValue(m_msgUid);
    for (const auto& prop : m_props)
        out += "&" + prop->toString();
    return out;
}

JsonObject* NetMsgBase::getJsonObject()
{
    if (!m_body)
        m_body = std::make_unique<JsonObject>();
    return m_body.get();
}

std::string NetMsgBase::getJsonData()
{
    // Reads m_body directly: going through getJsonObject would create a body and turn a GET into a
    // POST.
    return m_body ? m_body->toJsonString() : std::string();
}

void NetMsgBase::updateAllTimeStamps()
{
    if (s_iServerTime == 0)
        return;
    if (!m_pendingTimeStamps.empty()) {
        for (auto& prop : m_props) {
            // The pending mark is held by key alone, so the type check keeps a text property of
            // the same name from being shifted.
            if (!prop->isString && m_pendingTimeStamps.count(prop->key))
                prop->intValue = static_cast<int32_t>(static_cast<int64_t>(prop->intValue) + s_deltaSeconds);
        }
        // Forgetting the keys makes repeated calls harmless; otherwise each save would add the
        // difference again.
        m_pendingTimeStamps.clear();
    }
    if (m_body)
        m_body->updateAllTimeStamps();
}

bool NetMsgBase::hasPendingTimeStamp(const std::string& key) const
{
    return m_pendingTimeStamps.count(key) != 0;
}

std::string NetMsgBase::getArgs() const
{
    return std::string("logMsg=") + (m_logMessage ? "1" : "0") + "&urlSuffix=" + m_urlSuffix;
}

std::string NetMsgBase::propToXmlString(const PROP_KEY_VALUE& prop) const
{
    return QueueProp::toXmlString(prop.key, prop.isString ? "string" : "int",
                                  prop.isString ? prop.strValue : std::to_string(prop.intValue),
                                  hasPendingTimeStamp(prop.key));
}

std::string NetMsgBase::getSaveString()
{
    // Must come before the element is written: netTime="1" tells the reader that all stamps are in
    // server time, and it then ignores stamp marks.
    updateAllTimeStamps();
    std::string out = "<msg url=\"" + TextEscape::xmlAttribute(m_urlSuffix)
        + "\" msgUid=\"" + TextEscape::xmlAttribute(m_msgUid)
        + "\" logMsg=\"" + (m_logMessage ? "1" : "0")
        + "\" netTime=\"" + (s_iServerTime != 0 ? "1" : "0") + "\">";
    for (const auto& prop : m_props)
        out += "\r" + propToXmlString(*prop);
    if (m_body)
        out += "\r" + m_body->getSaveString();
    out += "\r</msg>";
    return out;
}

NetMsgBase* NetMsgBase::parseFromXmlNode(const tinyxml2::XMLElement* element)
{
    NetMsgBase* msg = new NetMsgBase();
    msg->m_discardable = false;
    msg->m_retryTimes = -1;
    // A null element still yields a request, with empty number and path, so the result is never
    // null.
    if (!element)
        return msg;

    if (const char* uid = element->Attribute("msgUid"))
        msg->m_msgUid = uid;
    if (const char* url = element->Attribute("url"))
        msg->m_urlSuffix = url;
    if (element->Attribute("logMsg"))
        msg->m_logMessage = element->IntAttribute("logMsg", 0) != 0;
    const bool writtenInServerTime = element->IntAttribute("netTime", 0) != 0;
    std::set<std::string> seenNames;
    bool bodyRead = false;

    for (const tinyxml2::XMLElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tag = e->Name();
        if (tag == "prop") {
            // Values other than pending stamps come back as text whatever their type attribute
            // says. An integer 5 returns as the text "5" and is written as type "string" at the
            // next save.
            QueueProp::read(
                e, writtenInServerTime, seenNames,
                [msg](const char* key, int32_t localSeconds) { msg->addTimeStamp(key, localSeconds); },
                [msg](const char* key, const char* text) { msg->addProp(key, std::string(text)); });
        } else if (tag == "jsonobj" && !bodyRead) {
            // The writer writes one body; a second would merge into it.
            bodyRead = true;
            JsonObject::parseString(e, msg->getJsonObject());
            // The body is the top-level object: a name would make its JSON invalid.
            msg->getJsonObject()->setName(std::string());
        }
    }
    return msg;
}

void NetMsgBase::resetForTests()
{
    s_strUserToken.clear();
    s_iServerTime = 0;
    s_iClientTime = 0;
    s_deltaSeconds = 0;
}
