// One HTTP channel to a server: an ordered queue of requests sent one at a time
// (the front stays queued while in flight), replies matched by "msgNo" and
// delivered as events on the next tick, failures retried with a growing wait.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/NetMsgBase.h"
#include "net/NetMsgResult.h"

namespace pf {
class HttpClient;
class HttpResponse;
}

class NetChannel {
public:
    static const char* const kJsonContentType;  // the one header line of a POST

    NetChannel();
    virtual ~NetChannel();
    NetChannel(const NetChannel&) = delete;
    NetChannel& operator=(const NetChannel&) = delete;

    // Numbers the request and queues it; the channel owns it from then on.
    void postMsg(NetMsgBase* msg);
    void setUrlPrefix(const std::string& prefix) { m_urlPrefix = prefix; }
    const std::string& getUrlPrefix() const { return m_urlPrefix; }

    // One tick: delivers waiting replies, then sends the front request when
    // idle and the timer allows. Never waits on a lock. Game thread only.
    void advance(float dt);
    // Completion of the request in flight; game thread (the HTTP client's callback).
    void onHttpRequestCompleted(pf::HttpClient* client, pf::HttpResponse* response);

    // Appends the "msg" element of every non-discardable queued request to `text`,
    // or of the newest `maxCount` of them.
    void saveMsgQueue(std::string& text, size_t maxCount = SIZE_MAX);
    // Appends restored requests to the queue as they are (numbers kept); takes ownership.
    void loadMsgQueue(const std::vector<NetMsgBase*>& requests);

    bool isBusy() const { return m_busy; }
    float getSendTimer() const { return m_sendTimer; }
    float getRetryDelay() const { return m_retryDelay; }
    size_t getQueueSize();
    size_t getResultCount();

private:
    // A reply that passed the client's size bound answers the front request
    // without being read: the request is dropped or, when it must not be lost,
    // taken as delivered (no reply event, no save), with one warning; the queue
    // moves on after the pause of a failure that is not retried.
    void onOversizedReply(long code);

    std::vector<std::unique_ptr<NetMsgBase>> m_queue;
    std::vector<std::unique_ptr<NetMsgResult>> m_results;
    std::mutex m_queueLock;
    std::mutex m_resultLock;
    std::string m_urlPrefix;
    float m_sendTimer = 0.0f;
    float m_retryDelay = 2.0f;
    bool m_busy = false;
    // What the request in flight is logged as: its path and number, never its URL.
    std::string m_sentPath;
    std::string m_sentUid;
    // Lets a completion that outlives the channel find out it is gone.
    std::shared_ptr<NetChannel*> m_alive;
};
