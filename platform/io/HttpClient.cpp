/*
 * Runs HTTP transfers on a worker thread through curl's multi interface and delivers the results
 * on the game thread. send() copies a request into a Job, keeps the request retained in m_inFlight
 * under the job's id and wakes the worker. workerLoop() turns the Job into a Transfer and, once
 * curl reports its end, into an Outcome in m_done. dispatchResponseCallbacks(), run by the
 * scheduler, matches outcomes to requests by id, calls back and releases. m_jobs, m_done and
 * m_stop are guarded by m_mutex, while m_inFlight belongs to the game thread.
 */
#include "platform/io/HttpClient.h"

#include <cassert>
#include <curl/curl.h>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scheduler.h"

namespace pf {

namespace {
const char* const kDispatchKey = "pf.HttpClient.dispatch";

// Where the worker collects a response body, up to its bound (0: none).
struct BodySink {
    std::vector<char> data;
    size_t maxSize = 0;
    bool overflowed = false;
};
}

// What the worker needs of a request, copied on the game thread so that the two
// threads share nothing but the guarded queues.
struct HttpClient::Job {
    uint64_t id = 0;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeout = 0;
    long readTimeout = 0;
    size_t maxResponseSize = 0;
};

// The result of one transfer on its way to the game thread. The defaults describe a failure, so a
// job that could not start needs only its id and an error text.
struct HttpClient::Outcome {
    uint64_t id = 0;
    bool succeed = false;
    long responseCode = -1;
    std::vector<char> data;
    std::string error;
    bool overSizeBound = false;
};

// Worker-side state of one running transfer.
struct HttpClient::Transfer {
    // curl holds pointers to the job's body, the error buffer and the sink, so a Transfer must
    // stay at one address until its handle is cleaned up. Owning it through unique_ptr keeps it
    // there while it moves into the map.
    std::unique_ptr<Job> job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    BodySink body;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        // The handle still refers to the header list and the error buffer, so it goes first.
        if (easy)
            curl_easy_cleanup(easy);
        if (headers)
            curl_slist_free_all(headers);
    }
};

HttpClient* HttpClient::s_instance = nullptr;

HttpClient* HttpClient::getInstance()
{
    if (!s_instance) {
        s_instance = new HttpClient();
        // Engine::end() and test resets release the client with the other caches.
        Engine::addResetHook("pf.HttpClient", [] { HttpClient::destroyInstance(); });
    }
    return s_instance;
}

void HttpClient::destroyInstance()
{
    HttpClient* client = s_instance;
    if (!client)
        return;
    assert(client->onGameThread() && "HttpClient::destroyInstance is for the game thread");
    if (!client->onGameThread()) {
        logError("HttpClient::destroyInstance called off the game thread; ignored (release from the frame loop)");
        return;
    }
    // Cleared before the deletion, so a getInstance() call from a running callback makes a new
    // client instead of returning the one being closed.
    s_instance = nullptr;
    if (client->m_dispatching) {
        // Freed by dispatchResponseCallbacks once the running callback returns.
        client->m_destroyRequested = true;
        return;
    }
    delete client;
}

// The creating thread counts as the game thread from here on. The multi handle must exist before
// the worker starts, as workerLoop() reads m_multi at once.
HttpClient::HttpClient() : m_gameThread(std::this_thread::get_id())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_worker = std::thread(&HttpClient::workerLoop, this);
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // The worker may be asleep in curl_multi_poll; waking it lets it see m_stop and keeps the join
    // short. The join must come before the multi cleanup, because the worker still detaches its
    // handles on the way out.
    wakeWorker();
    if (m_worker.joinable())
        m_worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_multi = nullptr;

    // The scheduled function captures this, so it has to go before the object does.
    if (Engine* engine = Engine::peekInstance())
        engine->getScheduler()->unscheduleAllForTarget(this);
    // Requests whose result was not delivered are released without a callback, which balances the
    // retain() in send().
    for (auto& entry : m_inFlight)
        entry.second->release();
    m_inFlight.clear();
    m_jobs.clear();
    m_done.clear();
    curl_global_cleanup();
}

void HttpClient::setTimeoutForConnect(int seconds)
{
    assert(seconds >= 0);
    // Counts from the next send(); a job already queued keeps the value it copied.
    m_connectTimeout = seconds < 0 ? 0 : seconds;
}

void HttpClient::setTimeoutForRead(int seconds)
{
    assert(seconds >= 0);
    m_readTimeout = seconds < 0 ? 0 : seconds;
}

bool HttpClient::onGameThread() const
{
    return std::this_thread::get_id() == m_gameThread;
}

void HttpClient::send(HttpRequest* request)
{
    assert(request && "HttpClient::send needs a request");
    if (!request)
        return;
    assert(onGameThread() && "HttpClient::send is for the game thread");
    if (!onGameThread()) {
        logError("HttpClient::send called off the game thread; request dropped (send from the frame loop)");
        return;
    }
    assert(!m_destroyRequested && "HttpClient::send after destroyInstance");
    if (m_destroyRequested)
        return;

    auto job = std::make_unique<Job>();
    job->id = m_nextId++;
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->headers = request->getHeaders();
    job->body = request->getRequestData();
    job->connectTimeout = m_connectTimeout;
    job->readTimeout = m_readTimeout;
    job->maxResponseSize = m_maxResponseSize;

    // Keeps the request alive until dispatch or the destructor releases it, even if the caller
    // lets go right after send().
    request->retain();
    m_inFlight[job->id] = request;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    wakeWorker();
    ensureScheduled();
}

void HttpClient::ensureScheduled()
{
    // Checked on every send, since a scheduler reset may have dropped the schedule.
    Scheduler* scheduler = Engine::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kDispatchKey, this))
        scheduler->schedule([this](float) { dispatchResponseCallbacks(); }, this, 0.0f,
                            kRepeatForever, 0.0f, false, kDispatchKey);
}

void HttpClient::dispatchResponseCallbacks()
{
    assert(!m_dispatching && "HttpClient::dispatchResponseCallbacks is not reentrant");
    assert(onGameThread() && "HttpClient callbacks run on the game thread");
    if (m_dispatching || !onGameThread())
        return;
    std::deque<std::unique_ptr<Outcome>> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the whole batch in one short lock lets callbacks run without the mutex, so they
        // may call send(), which locks it. Results that arrive meanwhile wait for the next
        // dispatch.
        done.swap(m_done);
    }
    m_dispatching = true;
    for (auto& outcome : done) {
        auto it = m_inFlight.find(outcome->id);
        if (it == m_inFlight.end())
            continue;
        HttpRequest* request = it->second;
        // Removed before the callback, which may itself add to the map through send(); a client
        // deleted afterwards will not release this request twice.
        m_inFlight.erase(it);
        // A copy: the callback may reset its own request's callback.
        const HttpRequest::Callback callback = request->getResponseCallback();
        // Once a callback has called destroyInstance(), the rest of the batch gets no callbacks
        // but is still released below.
        if (!m_destroyRequested && callback) {
            HttpResponse response(request);
            response.setSucceed(outcome->succeed);
            response.setResponseCode(outcome->responseCode);
            response.setResponseData(std::move(outcome->data));
            response.setErrorBuffer(outcome->error);
            response.setOverSizeBound(outcome->overSizeBound);
            callback(this, &response);
        }
        request->release();
    }
    m_dispatching = false;
    // No member may be touched after this.
    if (m_destroyRequested)
        delete this;
}

void HttpClient::wakeWorker()
{
    // curl allows this call from another thread while the worker uses the handle. A wake-up sent
    // before the worker reaches curl_multi_poll is remembered and ends that poll at once, so a job
    // queued in between does not wait out the timeout.
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

namespace {

size_t collectBytes(char* bytes, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<BodySink*>(userData);
    // The chunk is compared with the room left, which cannot wrap below zero because data never
    // grows past maxSize. With a bound of 100 and 60 bytes held, a chunk of 40 fits; one of 41
    // sets overflowed, and the 60 bytes stay.
    const size_t n = size * count;
    // Returning less than was handed over aborts the transfer.
    if (sink->maxSize > 0 && n > sink->maxSize - sink->data.size()) {
        sink->overflowed = true;
        return 0;
    }
    sink->data.insert(sink->data.end(), bytes, bytes + n);
    return n;
}

} // namespace

void HttpClient::workerLoop()
{
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> running;

    for (;;) {
        std::deque<std::unique_ptr<Job>> jobs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Jobs still queued are not started; the destructor drops them.
            if (m_stop)
                break;
            jobs.swap(m_jobs);
        }

        for (auto& job : jobs) {
            auto transfer = std::make_unique<Transfer>();
            transfer->job = std::move(job);
            Job& j = *transfer->job;
            CURL* easy = curl_easy_init();
            if (!easy) {
                auto outcome = std::make_unique<Outcome>();
                outcome->id = j.id;
                outcome->error = "curl_easy_init failed";
                std::lock_guard<std::mutex> lock(m_mutex);
                m_done.push_back(std::move(outcome));
                continue;
            }
            transfer->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, j.url.c_str());
            // A URL with another scheme, such as file, ends as a failed transfer.
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // Keeps curl from using signals for its timeouts, which is unsuitable in a process
            // with several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            // Abandoned transfers must not wait for a pending name lookup.
            curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
            // For curl, 0 here means its built-in default of 300 seconds, not an endless wait.
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, j.connectTimeout);
            // Limits the whole transfer, connecting included, not the pause between two reads; 0
            // sets no limit.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT, j.readTimeout);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collectBytes);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
            // The sink enforces the bound for bodies that declare no length; the option below
            // catches a declared one early.
            transfer->body.maxSize = j.maxResponseSize;
            if (j.maxResponseSize > 0)
                curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(j.maxResponseSize));
            for (const std::string& line : j.headers)
                transfer->headers = curl_slist_append(transfer->headers, line.c_str());
            if (j.type == HttpRequest::Type::POST) {
                // Without this, bodies above 1 KiB wait for a "100 Continue" first.
                transfer->headers = curl_slist_append(transfer->headers, "Expect:");
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(j.body.size()));
                // curl does not copy the body but reads it from the job, which the Transfer keeps
                // alive. A null pointer would make curl ask a read callback for the body, so an
                // empty one passes a literal.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, j.body.empty() ? "" : j.body.data());
            } else {
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            }
            if (transfer->headers)
                curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
            curl_multi_add_handle(multi, easy);
            running[easy] = std::move(transfer);
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);

        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            CURL* easy = msg->easy_handle;
            auto it = running.find(easy);
            if (it == running.end())
                continue;
            Transfer& t = *it->second;
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            auto outcome = std::make_unique<Outcome>();
            outcome->id = t.job->id;
            // Without any HTTP status, as after a refused connection, code is 0 and becomes -1. An
            // HTTP error still counts as a finished transfer: a complete 404 gives 404 with
            // succeed true, while a timeout after a 200 header gives 200 with succeed false.
            outcome->responseCode = code > 0 ? code : -1;
            outcome->succeed = code > 0 && msg->data.result == CURLE_OK;
            outcome->data = std::move(t.body.data);
            // A declared length above the bound stops the transfer before any byte.
            outcome->overSizeBound = t.body.overflowed || msg->data.result == CURLE_FILESIZE_EXCEEDED;
            if (msg->data.result != CURLE_OK)
                outcome->error = t.error[0] ? t.error : curl_easy_strerror(msg->data.result);
            // msg is no longer valid once its handle is removed, so everything needed from it has
            // been read above.
            curl_multi_remove_handle(multi, easy);
            running.erase(it);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.push_back(std::move(outcome));
        }

        // Sleeps until a socket is ready, a wake-up arrives or curl's own timers are due, and at
        // most 1000 ms.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Transfers cut off by the stop leave no outcome. Each is detached from the multi handle
    // before clear() cleans up its easy handle.
    for (auto& entry : running)
        curl_multi_remove_handle(multi, entry.first);
    running.clear();
}

} // namespace pf
