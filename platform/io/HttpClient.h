// The HTTP client singleton: requests run on a worker thread (libcurl) and their
// callbacks are called on the game thread from the frame loop, through a
// per-frame schedule on the Engine's Scheduler, never from the worker.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/HttpRequest.h"
#include "platform/io/HttpResponse.h"

namespace pf {

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker and frees the client. Requests still in flight are
    // abandoned: their callbacks are never called. Game thread only; allowed
    // inside a response callback (the client is freed when the callback returns).
    static void destroyInstance();
    static void resetForTests() { destroyInstance(); }

    // Starts the request. Retains it until its callback has run. Game thread only.
    void send(HttpRequest* request);

    // Seconds allowed to connect (default 30) and for the whole exchange
    // (default 60; 0 for no limit); they apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return m_readTimeout; }
    // Bytes a response body may hold (0: no bound). A longer transfer is aborted
    // and reported as not succeeded and over the bound, with at most this many bytes.
    void setMaxResponseSize(size_t bytes) { m_maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return m_maxResponseSize; }

    // Calls the callbacks of finished requests. Run every frame by the Scheduler.
    void dispatchResponseCallbacks();
    // Requests sent and not yet handed to their callbacks.
    size_t getPendingCount() const { return m_inFlight.size(); }

private:
    struct Job;
    struct Outcome;
    struct Transfer;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void ensureScheduled();
    void workerLoop();
    void wakeWorker();

    // Callbacks and bookkeeping belong to the thread that made the client.
    bool onGameThread() const;

    static HttpClient* s_instance;

    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    size_t m_maxResponseSize = 0;
    std::thread::id m_gameThread;
    uint64_t m_nextId = 1;
    // Game thread only: requests retained until their callback has run.
    std::map<uint64_t, HttpRequest*> m_inFlight;
    bool m_dispatching = false;
    bool m_destroyRequested = false;

    // Shared with the worker, guarded by m_mutex.
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Job>> m_jobs;
    std::deque<std::unique_ptr<Outcome>> m_done;
    bool m_stop = false;

    void* m_multi = nullptr;  // the worker's CURLM, woken from the game thread
    std::thread m_worker;
};

} // namespace pf
