/*
 * Sends queued requests over HTTP one at a time and hands replies to event listeners. advance,
 * called with the frame time, first dispatches finished results and then, when idle and the send
 * timer has run out, sends the front request. That request stays at the front until the completion
 * callback matches a reply to its number, drops it, or leaves it for another try after a delay.
 * Queue and results have separate locks, and neither is held while listeners run.
 */
#include "net/NetChannel.h"

#include <cstdint>
#include <cstring>

#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/base/Log.h"
#include "platform/io/HttpClient.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

const char* const NetChannel::kJsonContentType = "Content-Type: application/json; charset=utf-8";

namespace {
const float kInitialRetryDelay = 2.0f;
const float kRetryDelayStep = 3.0f;
const float kMaxRetryDelay = 32.0f;
const float kPauseAfterFailure = 1.0f;
}

// The shared pointer is a sign of life: response callbacks hold it weakly and reach the channel
// only while it exists.
NetChannel::NetChannel() : m_alive(std::make_shared<NetChannel*>(this)) {}

NetChannel::~NetChannel()
{
    m_alive.reset();
}

// Takes ownership of the request. The number is set before queueing because replies are matched by
// it.
void NetChannel::postMsg(NetMsgBase* msg)
{
    if (!msg) {
        pf::logError("NetChannel::postMsg: null request ignored; pass a request made with NetMsgBase::create");
        return;
    }
    msg->setMsgUid(GlobalData::makeMsgUniqueId());
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.emplace_back(msg);
}

// Includes the request in flight, which keeps its place until it is answered or dropped.
size_t NetChannel::getQueueSize()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queue.size();
}

size_t NetChannel::getResultCount()
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_results.size();
}

void NetChannel::advance(float dt)
{
    // Runs down during a send too, so it stays below 0 until a completion sets a new wait.
    m_sendTimer -= dt;

    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    for (;;) {
        // Asked again on each round, since a listener may disable the dispatcher; the remaining
        // results then wait for a later call.
        if (!dispatcher->isEnabled())
            break;
        std::unique_ptr<NetMsgResult> result;
        {
            // When the lock is taken elsewhere the results wait for the next call instead of
            // stalling the frame. It is released before dispatch, so a listener may call
            // getResultCount without locking the mutex twice.
            std::unique_lock<std::mutex> lock(m_resultLock, std::try_to_lock);
            if (!lock.owns_lock())
                break;
            if (!m_results.empty()) {
                result = std::move(m_results.front());
                m_results.erase(m_results.begin());
            }
        }
        if (!result)
            break;
        // Listeners copy what they keep: the record and its tree die with `result`.
        ParamEvent event(result->getMsgName(), result.get(), result->getJson());
        dispatcher->dispatchEvent(&event);
    }

    // One request at a time: the completion code takes the front of the queue to be the one that
    // was sent.
    if (m_busy || m_sendTimer >= 0.0f)
        return;

    std::string url;
    std::string body;
    {
        std::unique_lock<std::mutex> lock(m_queueLock, std::try_to_lock);
        if (!lock.owns_lock() || m_queue.empty())
            return;
        NetMsgBase* front = m_queue.front().get();
        // Out of sends: the request is removed and this call ends, so the next one in line goes
        // out on a later call at the earliest.
        if (front->isDiscardable() && front->getRetryTimes() == 0) {
            std::unique_ptr<NetMsgBase> spent = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
            lock.unlock();
            pf::logDebug("NetChannel: dropped %s msgNo %s, no sends left", spent->getUrlSuffix().c_str(),
                         spent->getMsgUid().c_str());
            return;
        }
        // Done before the URL and body are built, so both are made from the updated request.
        front->updateAllTimeStamps();
        url = m_urlPrefix + front->makeGetUrl();
        body = front->getJsonData();
        // Counted at sending, not at failure. A discardable request with 1 left goes out with 0,
        // and a failure that would allow a retry then drops it.
        front->decrRetryTimes();
        // Copies for the log lines, because the request may have left the queue by the time they
        // are written.
        m_sentPath = front->getUrlSuffix();
        m_sentUid = front->getMsgUid();
    }

    pf::HttpRequest* request = new pf::HttpRequest();
    request->setUrl(utf8ToUrl(url));
    // A plain this would dangle if the channel were destroyed while the request is under way.
    std::weak_ptr<NetChannel*> alive = m_alive;
    request->setResponseCallback([alive](pf::HttpClient* client, pf::HttpResponse* response) {
        if (std::shared_ptr<NetChannel*> channel = alive.lock())
            (*channel)->onHttpRequestCompleted(client, response);
    });
    // The request type follows from the body alone: without one it is a GET, otherwise a JSON
    // POST.
    if (body.empty()) {
        request->setRequestType(pf::HttpRequest::Type::GET);
    } else {
        request->setRequestType(pf::HttpRequest::Type::POST);
        request->setRequestData(body.data(), body.size());
        request->setHeaders({kJsonContentType});
    }

    // Set before send, so a completion that ran within that call could still clear it.
    m_busy = true;
    // The URL carries the user token, so only the path and the number are logged.
    pf::logDebug("NetChannel: send %s msgNo %s", m_sentPath.c_str(), m_sentUid.c_str());
    pf::HttpClient::getInstance()->send(request);
    request->release();
}

// Sorts the exchange into three outcomes: a readable success, a success too large to read, and a
// failure that either retries or drops the front. Each sets the timer it needs, and all end by
// clearing the busy flag.
void NetChannel::onHttpRequestCompleted(pf::HttpClient* /*client*/, pf::HttpResponse* response)
{
    pf::logDebug("onHttpRequestCompleted ---------------");
    // A response without a status line is no response: the server was never
    // reached. One whose transfer did not complete (the connection closed
    // mid-reply) is a reply that never came; a success whose body passed the
    // size bound is an answer too large to read (onOversizedReply).
    const bool reached = response && response->getResponseCode() > 0 && response->isSucceed();
    const long code = reached ? response->getResponseCode() : -1;

    std::unique_ptr<NetMsgResult> result;
    // The reply buffer is sized in 32 bits; a larger reply counts as a failed exchange.
    const size_t received = reached ? response->getResponseData().size() : 0;
    if (reached && response->isSucceed() && code >= 200 && code <= 299 && received > 0
        && received < static_cast<size_t>(INT32_MAX)) {
        const std::vector<char>& bytes = response->getResponseData();
        // The extra place holds the closing zero, and the bound above keeps the size plus 1 within
        // 32 bits. The bytes are copied straight in, so the buffer's own length stays 0.
        auto* raw = new CharBuffer(static_cast<int32_t>(bytes.size() + 1));
        std::memcpy(raw->getBuffer(), bytes.data(), bytes.size());
        raw->getBuffer()[bytes.size()] = '\0';
        result = std::make_unique<NetMsgResult>(raw);
        // The reply text may carry the user token; it is not logged.
        pf::logDebug("NetChannel: reply to %s msgNo %s: status %ld, %zu bytes, msgNo %s", m_sentPath.c_str(),
                     m_sentUid.c_str(), code, bytes.size(), result->getMsgUid().c_str());
    } else {
        pf::logDebug("NetChannel: %s msgNo %s failed: status %ld", m_sentPath.c_str(), m_sentUid.c_str(), code);
    }

    if (result) {
        std::unique_ptr<NetMsgBase> matched;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            // A reply without a number never matches, and one with another number leaves the front
            // in place to be sent again.
            if (!m_queue.empty() && !result->getMsgUid().empty()
                && m_queue.front()->getMsgUid() == result->getMsgUid()) {
                matched = std::move(m_queue.front());
                m_queue.erase(m_queue.begin());
            }
        }
        if (matched) {
            // The send timer is left alone and is already below 0, so the next request can go out
            // on the next advance.
            m_retryDelay = kInitialRetryDelay;
        } else {
            // A server that answers without the number would be asked again every tick:
            // the front waits the growing retry delay instead.
            m_sendTimer = m_retryDelay < kMaxRetryDelay ? m_retryDelay : kMaxRetryDelay;
            // Starting from 2, the waits are 2, 5, 8 and so on up to 32, and stay at 32 because
            // the cap applies to the timer.
            m_retryDelay += kRetryDelayStep;
        }
        // The event is dispatched under this name, so it must be set before the result is queued.
        // A reply nobody needs ends here.
        if (matched && matched->needResult()) {
            result->setMsgName(matched->getMsgName());
            std::lock_guard<std::mutex> lock(m_resultLock);
            m_results.push_back(std::move(result));
        }
    } else if (response && response->isOverSizeBound() && response->getResponseCode() >= 200
               && response->getResponseCode() <= 299) {
        onOversizedReply(response->getResponseCode());
    } else {
        // No answer or a 404 is retried. A 400 drops the request at once, as does a 200 with an
        // empty body, which also lands here. A 503 is retried for a request that must be kept and
        // drops a discardable one.
        bool retryable = !reached || code == 404;
        std::unique_ptr<NetMsgBase> dropped;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (!m_queue.empty()) {
                NetMsgBase* front = m_queue.front().get();
                // A server error is passing: a request that must not be lost waits it out.
                if (code >= 500 && code <= 599 && !front->isDiscardable())
                    retryable = true;
                if (!retryable || (front->isDiscardable() && front->getRetryTimes() == 0)) {
                    dropped = std::move(m_queue.front());
                    m_queue.erase(m_queue.begin());
                }
            }
        }
        // Holds even if the front was just dropped for lack of sends: the next request then
        // inherits the wait and the grown delay.
        if (retryable) {
            m_sendTimer = m_retryDelay < kMaxRetryDelay ? m_retryDelay : kMaxRetryDelay;
            m_retryDelay += kRetryDelayStep;
        } else {
            m_sendTimer = kPauseAfterFailure;
            m_retryDelay = kInitialRetryDelay;
        }
    }
    m_busy = false;
}

void NetChannel::onOversizedReply(long code)
{
    // The server took the request: asking again would fetch the same reply.
    std::unique_ptr<NetMsgBase> answered;
    {
        // Posting and loading only append, so the front is still the request this reply belongs
        // to.
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (!m_queue.empty()) {
            answered = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
        }
    }
    if (answered)
        pf::logWarn("NetChannel: the reply to %s msgNo %s (status %ld) passed the size bound; %s", m_sentPath.c_str(),
                    m_sentUid.c_str(), code,
                    answered->isDiscardable() ? "request dropped" : "request taken as delivered with an error");
    m_sendTimer = kPauseAfterFailure;
    m_retryDelay = kInitialRetryDelay;
}

// Appends to the given text without removing anything from the queue. The first pass counts the
// requests worth keeping: with 5 of them and a maxCount of 3, the second pass skips 2 and writes
// the newest 3 in order.
void NetChannel::saveMsgQueue(std::string& text, size_t maxCount)
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    size_t kept = 0;
    for (auto& msg : m_queue)
        if (!msg->isDiscardable())
            ++kept;
    // The oldest go first when there are more than maxCount.
    size_t skip = kept > maxCount ? kept - maxCount : 0;
    for (auto& msg : m_queue) {
        if (msg->isDiscardable())
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        // Text already present gets the separator too, so several queues can be written into one
        // string.
        if (!text.empty())
            text += "\r";
        text += msg->getSaveString();
    }
}

// Takes ownership and appends behind what is already queued, skipping null entries. Unlike postMsg
// it assigns no new number, so each request keeps the one it carries.
void NetChannel::loadMsgQueue(const std::vector<NetMsgBase*>& requests)
{
    if (requests.empty())
        return;
    std::lock_guard<std::mutex> lock(m_queueLock);
    for (NetMsgBase* msg : requests)
        if (msg)
            m_queue.emplace_back(msg);
}
