/*
 * Records and answers HTTP requests on server threads while a test watches from its own thread. A
 * request is copied into a hit, stored and signalled, may wait while the server is held, and is
 * then answered by the responder set at that moment. One mutex guards the hits, the responder and
 * both flags; one condition variable signals arrivals and releases alike.
 */
#include "NetTestServer.h"

#include <chrono>

NetTestServer::NetTestServer()
{
    // The lambda supplies echo's defaulted third argument, which a two-argument Responder cannot
    // pass.
    m_responder = [](const ServerHit& hit, httplib::Response& res) { echo(hit, res); };
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    m_server.server().Get(R"(/.*)", handler);
    m_server.server().Post(R"(/.*)", handler);
    // Started after the responder and routes are set, so no request meets an empty responder.
    m_port = m_server.start();
}

NetTestServer::~NetTestServer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_held = false;
    }
    // Wakes held handlers before the stop, so they do not sit out the rest of their ten seconds.
    m_cv.notify_all();
    m_server.stop();
}

std::string NetTestServer::gamePrefix() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/game";
}

std::string NetTestServer::logPrefix() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/log";
}

void NetTestServer::setResponder(const Responder& responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = responder;
}

void NetTestServer::echo(const ServerHit& hit, httplib::Response& res, const std::string& data)
{
    // Both msgNo and data are inserted unquoted, so data must already be JSON; msgNo 7 gives
    // {"msgNo":7,"rt":0,"data":{}}.
    res.set_content("{\"msgNo\":" + (hit.msgNo.empty() ? std::string("-1") : hit.msgNo) + ",\"rt\":0,\"data\":"
                        + data + "}",
                    "application/json");
}

void NetTestServer::hold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = true;
}

void NetTestServer::release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = false;
    }
    m_cv.notify_all();
}

std::vector<ServerHit> NetTestServer::hits()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hits;
}

size_t NetTestServer::hitCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hits.size();
}

bool NetTestServer::waitForHits(size_t count, double seconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns at once if enough hits are already stored, and false if the time runs out first.
    return m_cv.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return m_hits.size() >= count; });
}

void NetTestServer::handle(const httplib::Request& req, httplib::Response& res)
{
    ServerHit hit;
    hit.method = req.method;
    hit.path = req.path;
    hit.target = req.target;
    hit.body = req.body;
    hit.contentType = req.get_header_value("Content-Type");
    hit.contentTypeCount = req.get_header_value_count("Content-Type");
    hit.msgNo = req.get_param_value("msgNo");
    hit.phoneId = req.get_param_value("phoneId");

    Responder responder;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_hits.push_back(hit);
        // Signalled before the hold, so waitForHits also sees requests that are still held.
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return !m_held || m_stopping; });
        // Copied under the lock but called after it, so a responder may itself call hits() or
        // setResponder() without a deadlock.
        responder = m_responder;
    }
    responder(hit, res);
}
