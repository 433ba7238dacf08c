/*
 * Drives the HTTP client against a loopback server and checks what reaches the response callbacks.
 * A test builds a request, sends it, gives up its own reference and then steps engine frames until
 * the callback has copied its findings into a local Outcome. The server handlers run on other
 * threads than the test, so what they share with it is guarded by a mutex, an atomic flag or the
 * gate. The gate lets a test hold the /slow reply back and so choose whether a client is
 * destroyed, a frame runs or a timeout strikes before the server answers.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/HttpClient.h"
#include "platform/io/HttpRequest.h"
#include "platform/io/HttpResponse.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/LocalPort.h"
#include "support/LoopbackServer.h"

using pf::Engine;
using pf::HttpClient;
using pf::HttpRequest;
using pf::HttpResponse;

namespace {

// A gate a server handler waits on; opened by the test. The handler's wait is
// bounded so that a failing test cannot hang the server.
class Gate {
public:
    // The gate stays open once opened, so later waits return at once and a second call, such as
    // the one in TearDown after a test has opened it, changes nothing.
    void open()
    {
        // The flag changes under the mutex, so a waiter cannot miss the notification between
        // testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers spurious wakeups and a gate opened before the wait began. The
        // result is ignored: after ten seconds the handler simply goes on and answers.
        m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// What the server received, copied out of the request because httplib's reference is valid just
// for the duration of the handler.
struct Seen {
    std::string method;
    std::string target;
    std::string body;
    std::string contentType;
    std::string custom;
};

class HttpClientTest : public EngineFixture {
protected:
    // Routes are registered before the server starts, so no request can arrive ahead of its
    // handler.
    void SetUp() override
    {
        m_server.server().Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("hi there", "text/plain");
        });
        m_server.server().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // A status other than 200 shows that the client passes the server's code through.
            res.status = 201;
            res.set_content(req.body, "application/json");
        });
        m_server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        m_server.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        m_server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Set before the wait: a test that sees the flag knows the request has reached the
            // server and that its reply is still held back.
            m_slowEntered = true;
            m_gate.wait();
            res.set_content("late", "text/plain");
        });
        // 8 MB in 64 KB chunks, without a declared length.
        m_server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again and again with the offset grown by 65,536 each time, so
            // after 128 chunks it sees 8,388,608 and ends the body. A failed write, as when the
            // client has hung up, ends it as well.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                if (offset >= 8u * 1024 * 1024 || !sink.write(chunk.data(), chunk.size()))
                    sink.done();
                return true;
            });
        });
        // A declared length of 300 MB; the bytes never need to be sent.
        m_server.server().Get("/declared", [](const httplib::Request&, httplib::Response& res) {
            // The provider ignores the offset and the remaining length it is given. That still
            // fits the declared size, as 300 MB is exactly 4800 chunks of 64 KB.
            res.set_content_provider(300u * 1024 * 1024, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         const std::string chunk(64 * 1024, 'y');
                                         // A failed write is returned as false, which makes
                                         // httplib give up on a client that has closed the
                                         // connection.
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        m_port = m_server.start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // port 0. TearDown still runs.
        ASSERT_GT(m_port, 0);
    }

    void TearDown() override
    {
        // The gate opens first because a /slow handler may still be waiting, as after the timeout
        // test. Otherwise stopping the server could have to sit out the handler's ten seconds.
        m_gate.open();
        EngineFixture::TearDown();
        m_server.stop();
    }

    // Called from handler threads, possibly for two requests at once, hence the lock. Tests that
    // read m_seen take the same mutex.
    void record(const httplib::Request& req)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Seen seen;
        seen.method = req.method;
        // The target is the raw path with its query, before any decoding, so a test can see that
        // an escape such as %20 arrived unchanged.
        seen.target = req.target;
        seen.body = req.body;
        seen.contentType = req.get_header_value("Content-Type");
        // A header that was not sent reads as an empty string.
        seen.custom = req.get_header_value("X-Custom");
        m_seen.push_back(seen);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Steps frames until `done` holds; bounded by a wall-clock deadline, never sleeps.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        // The deadline is real time because replies depend on real threads and sockets, while the
        // engine's time advances by a fixed amount per step.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // A false result means the time ran out, which callers turn into a fatal assertion.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Engine::getInstance()->step(1.0f / 30.0f);
            // Gives the network threads a chance to run between frames, as this loop would
            // otherwise spin without pause.
            std::this_thread::yield();
        }
        return true;
    }

    // Returns a request whose reference belongs to the caller. The tests release it after send,
    // which leaves the client's reference to keep it alive.
    HttpRequest* makeRequest(const std::string& path, HttpRequest::Type type,
                             const std::function<void(HttpClient*, HttpResponse*)>& callback)
    {
        HttpRequest* request = new HttpRequest();
        request->setUrl(url(path));
        request->setRequestType(type);
        request->setResponseCallback(callback);
        return request;
    }

    int m_port = 0;
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
    Gate m_gate;
    // Atomic because a handler thread sets it while the test thread polls it.
    std::atomic<bool> m_slowEntered{false};
    // Last, so that it stops before the members its handlers use go.
    LoopbackServer m_server;
};

// A copy of what one callback saw. The code starts at 0, which is neither an HTTP status nor the
// -1 of an exchange without a response, so an Outcome that was not filled in cannot pass for
// either.
struct Outcome {
    bool called = false;
    bool succeed = false;
    long code = 0;
    std::string data;
    std::string tag;
    std::thread::id thread;
    bool error = false;
    bool overBound = false;
};

std::function<void(HttpClient*, HttpResponse*)> recordInto(Outcome& out)
{
    // Captures the Outcome by reference, so it must outlive any frame that could still deliver the
    // callback. Tests therefore wait for the call or destroy the client before their locals go.
    return [&out](HttpClient*, HttpResponse* response) {
        out.called = true;
        out.thread = std::this_thread::get_id();
        out.succeed = response->isSucceed();
        out.code = response->getResponseCode();
        // Copied by range, so the length comes from the data and not from a terminating zero.
        out.data.assign(response->getResponseData().begin(), response->getResponseData().end());
        out.tag = response->getHttpRequest()->getTag();
        // Just the presence of a message is kept, which leaves the tests independent of its
        // wording.
        out.error = !response->getErrorBuffer().empty();
        out.overBound = response->isOverSizeBound();
    };
}

} // namespace

TEST_F(HttpClientTest, GetAndPostCarryHeadersAndBody)
{
    Outcome get;
    Outcome post;
    HttpRequest* g = makeRequest("/hello?a=1&b=%20x", HttpRequest::Type::GET, recordInto(get));
    g->setTag("get");
    g->setHeaders({"X-Custom: one"});
    // The client takes its own reference in send, so the request may be released right after it.
    HttpClient::getInstance()->send(g);
    g->release();

    // The body holds a two-byte UTF-8 character, which must come back from /echo byte for byte.
    const std::string body = "{\"k\":\"v\xC3\xAB\"}";
    HttpRequest* p = makeRequest("/echo", HttpRequest::Type::POST, recordInto(post));
    p->setTag("post");
    // Headers are given as whole "Name: value" lines. The charset parameter must survive too, as
    // the server side check compares the full value.
    p->setHeaders({"Content-Type: application/json; charset=utf-8"});
    p->setRequestData(body.data(), body.size());
    HttpClient::getInstance()->send(p);
    p->release();

    // Both requests are in flight together and may finish in either order, so the wait needs both
    // flags.
    ASSERT_TRUE(stepUntil([&] { return get.called && post.called; }));
    EXPECT_TRUE(get.succeed);
    EXPECT_EQ(200, get.code);
    EXPECT_EQ("hi there", get.data);
    EXPECT_EQ("get", get.tag);
    EXPECT_TRUE(post.succeed);
    EXPECT_EQ(201, post.code);
    EXPECT_EQ(body, post.data);
    EXPECT_EQ("post", post.tag);
    // Callbacks run on the game thread, inside a frame.
    EXPECT_EQ(std::this_thread::get_id(), get.thread);
    EXPECT_EQ(std::this_thread::get_id(), post.thread);
    EXPECT_EQ(0u, HttpClient::getInstance()->getPendingCount());

    std::lock_guard<std::mutex> lock(m_mutex);
    ASSERT_EQ(2u, m_seen.size());
    // Entries stand in order of arrival, which need not be the order of sending, so they are told
    // apart by method.
    for (const Seen& seen : m_seen) {
        if (seen.method == "GET") {
            EXPECT_EQ("/hello?a=1&b=%20x", seen.target);
            EXPECT_EQ("one", seen.custom);
            EXPECT_EQ("", seen.body);
        } else {
            EXPECT_EQ("POST", seen.method);
            EXPECT_EQ("/echo", seen.target);
            EXPECT_EQ(body, seen.body);
            EXPECT_EQ("application/json; charset=utf-8", seen.contentType);
        }
    }
}

TEST_F(HttpClientTest, CallbacksWaitForTheFrameLoop)
{
    Outcome out;
    HttpRequest* request = makeRequest("/slow", HttpRequest::Type::GET, recordInto(out));
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(stepUntil([&] { return m_slowEntered.load(); }));
    // The handler is known to be blocked here, so these frames run with a request in flight and
    // must not call back.
    for (int i = 0; i < 10; ++i)
        Engine::getInstance()->step(1.0f / 30.0f);
    EXPECT_FALSE(out.called);
    m_gate.open();
    ASSERT_TRUE(stepUntil([&] { return out.called; }));
    EXPECT_EQ("late", out.data);
}

TEST_F(HttpClientTest, StatusCodesAreReportedAsResponses)
{
    Outcome missing;
    Outcome broken;
    // The pairs hold pointers, so recordInto binds to the two locals above and not to the
    // temporary list.
    for (auto [path, out] : {std::make_pair("/missing", &missing), std::make_pair("/broken", &broken)}) {
        HttpRequest* request = makeRequest(path, HttpRequest::Type::GET, recordInto(*out));
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(stepUntil([&] { return missing.called && broken.called; }));
    // Success means that a response arrived, whatever its status: 404 and 500 both count as
    // succeeded, and the caller has to look at the code.
    EXPECT_TRUE(missing.succeed);
    EXPECT_EQ(404, missing.code);
    EXPECT_EQ("nope", missing.data);
    EXPECT_TRUE(broken.succeed);
    EXPECT_EQ(500, broken.code);
    EXPECT_EQ("", broken.data);
}

TEST_F(HttpClientTest, UnreachableServersCompleteWithoutAResponse)
{
    const DeadLocalPort deadPort;
    const std::string unreachable[] = {
        "http://127.0.0.1:" + std::to_string(deadPort.port()) + "/x",  // refused
        "ftp://127.0.0.1/x",                                       // not http or https
        "http://[::1/x",                                           // not a URL
    };
    // Sized up front because the callbacks keep references to the elements, which a growing vector
    // would invalidate.
    std::vector<Outcome> outs(3);
    for (size_t i = 0; i < 3; ++i) {
        HttpRequest* request = new HttpRequest();
        request->setUrl(unreachable[i]);
        request->setResponseCallback(recordInto(outs[i]));
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(stepUntil([&] { return outs[0].called && outs[1].called && outs[2].called; }));
    // Whether the connection was refused or the URL was unusable, the callback still comes, with
    // code -1 and an error message.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(outs[i].succeed) << unreachable[i];
        EXPECT_EQ(-1, outs[i].code) << unreachable[i];
        EXPECT_TRUE(outs[i].error) << unreachable[i];
    }
}

TEST_F(HttpClientTest, AnExchangeThatTimesOutHasNoResponse)
{
    // Set before sending. The gate stays shut during this test, so the handler would be silent for
    // about as long as stepUntil waits, and the timeout has to end the exchange first.
    HttpClient::getInstance()->setTimeoutForRead(1);
    Outcome out;
    HttpRequest* request = makeRequest("/slow", HttpRequest::Type::GET, recordInto(out));
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(stepUntil([&] { return out.called; }));
    EXPECT_FALSE(out.succeed);
    EXPECT_EQ(-1, out.code);
}

TEST_F(HttpClientTest, ABodyPastTheBoundAbortsTheTransfer)
{
    // Larger than one 64 KB chunk, so /big passes the bound with its second chunk: 65,536 bytes
    // fit, 131,072 do not.
    const size_t bound = 100 * 1000;
    HttpClient::getInstance()->setMaxResponseSize(bound);
    Outcome chunked;
    Outcome declared;
    Outcome small;
    // Two ways to exceed the bound: /big announces no length and has to be counted as it arrives,
    // while /declared reveals its size in the headers. The 8 bytes of /hello show that the bound
    // leaves small replies alone.
    for (auto [path, out] : {std::make_pair("/big", &chunked), std::make_pair("/declared", &declared),
                             std::make_pair("/hello", &small)}) {
        HttpRequest* request = makeRequest(path, HttpRequest::Type::GET, recordInto(*out));
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(stepUntil([&] { return chunked.called && declared.called && small.called; }));
    for (const Outcome* out : {&chunked, &declared}) {
        EXPECT_FALSE(out->succeed);
        // Unlike a timeout, the status had already arrived when the transfer was cut off, so the
        // code is 200 although the exchange did not succeed.
        EXPECT_EQ(200, out->code);
        // Part of the body may be kept, but no more than the bound.
        EXPECT_LE(out->data.size(), bound);
        EXPECT_TRUE(out->error);
        EXPECT_TRUE(out->overBound);
    }
    EXPECT_TRUE(small.succeed);
    EXPECT_FALSE(small.overBound);
    EXPECT_EQ("hi there", small.data);
}

TEST_F(HttpClientTest, ReleaseWithRequestsInFlightCallsNothing)
{
    Outcome out;
    HttpRequest* request = makeRequest("/slow", HttpRequest::Type::GET, recordInto(out));
    HttpClient::getInstance()->send(request);
    // The caller keeps a reference to see that the client lets go of its own.
    ASSERT_TRUE(stepUntil([&] { return m_slowEntered.load(); }));
    // One reference is the test's and the other the client's.
    EXPECT_EQ(2u, request->getReferenceCount());
    HttpClient::destroyInstance();
    // The count has dropped as soon as destroyInstance returns, while the server is still holding
    // the reply.
    EXPECT_EQ(1u, request->getReferenceCount());
    request->release();
    // Lets the late reply go out now that the client is gone. The frames that follow would expose
    // a callback that still fired.
    m_gate.open();
    for (int i = 0; i < 5; ++i)
        Engine::getInstance()->step(1.0f / 30.0f);
    EXPECT_FALSE(out.called);

    // A new client works after the old one went.
    Outcome again;
    HttpRequest* next = makeRequest("/hello", HttpRequest::Type::GET, recordInto(again));
    HttpClient::getInstance()->send(next);
    next->release();
    ASSERT_TRUE(stepUntil([&] { return again.called; }));
    EXPECT_EQ(200, again.code);
}

TEST_F(HttpClientTest, ReleaseFromInsideACallbackDropsTheRest)
{
    int calls = 0;
    // Destroys the client that is in the middle of delivering this very callback. The three
    // requests share the counter, since it is captured by reference.
    auto releasing = [&calls](HttpClient*, HttpResponse*) {
        ++calls;
        HttpClient::destroyInstance();
    };
    for (int i = 0; i < 3; ++i) {
        HttpRequest* request = makeRequest("/hello", HttpRequest::Type::GET, releasing);
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
    // A few more frames, so that a second delivery would have the chance to show.
    for (int i = 0; i < 5; ++i)
        Engine::getInstance()->step(1.0f / 30.0f);
    // Whatever had already finished with the first is dropped with the client.
    EXPECT_EQ(1, calls);
}

TEST_F(HttpClientTest, EngineResetReleasesTheClient)
{
    Outcome out;
    HttpRequest* request = makeRequest("/slow", HttpRequest::Type::GET, recordInto(out));
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(stepUntil([&] { return m_slowEntered.load(); }));
    // The request is still held by the server here, so the reset has to let go of the client with
    // an exchange in flight.
    Engine::resetForTests();
    m_gate.open();
    for (int i = 0; i < 5; ++i)
        Engine::getInstance()->step(1.0f / 30.0f);
    EXPECT_FALSE(out.called);
}

// The callback may drop itself from its request: it runs on a copy.
TEST_F(HttpClientTest, ACallbackMayResetItsOwnRequestsCallback)
{
    std::string seen;
    // Too long for the string's internal buffer, so the text lives on the heap and would be freed
    // along with its closure.
    const std::string captured = "a closure state longer than a small string";
    HttpRequest* request = makeRequest("/hello", HttpRequest::Type::GET, [&seen, captured](HttpClient*, HttpResponse* response) {
        response->getHttpRequest()->setResponseCallback(nullptr);
        // Reads the capture after the request has dropped its callback, which works only while the
        // running closure is a separate copy.
        seen = captured;
    });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(stepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, captured);
}
