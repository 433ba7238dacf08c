// An in-process HTTP server on 127.0.0.1 (ephemeral port) that plays the game
// server under "/game" and the log server under "/log" for the net tests.
// Every request is recorded; replies come from a replaceable responder.
#pragma once

#include "support/LocalPort.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ServerHit {
    std::string method;
    std::string path;
    std::string target;  // path and query exactly as sent
    std::string body;
    std::string contentType;
    size_t contentTypeCount = 0;
    std::string msgNo;
    std::string phoneId;
};

class NetTestServer {
public:
    // Fills the response; the default echoes "msgNo" with "rt" 0 and an empty "data".
    using Responder = std::function<void(const ServerHit&, httplib::Response&)>;

    NetTestServer();
    ~NetTestServer();

    int port() const { return m_port; }
    std::string gamePrefix() const;
    std::string logPrefix() const;

    void setResponder(const Responder& responder);
    static void echo(const ServerHit& hit, httplib::Response& res, const std::string& data = "{}");

    // While held, handlers wait (bounded) before they answer.
    void hold();
    void release();

    std::vector<ServerHit> hits();
    size_t hitCount();
    // Waits (bounded, on the server's own signal) until `count` requests arrived.
    bool waitForHits(size_t count, double seconds = 10.0);

private:
    void handle(const httplib::Request& req, httplib::Response& res);

    LoopbackServer m_server;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<ServerHit> m_hits;
    Responder m_responder;
    bool m_held = false;
    bool m_stopping = false;
};

// A port on 127.0.0.1 with nothing listening.
