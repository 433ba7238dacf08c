/*
 * Binds on the caller's thread, so the port is known before the listening thread starts, then
 * waits for that thread to report that it runs.
 */
#include "support/LoopbackServer.h"

#include <chrono>

LoopbackServer::~LoopbackServer()
{
    stop();
}

int LoopbackServer::start()
{
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_port = -1;
        return m_port;
    }
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The thread may still exist after this timeout, so stop() is needed even though -1 is
            // returned.
            m_port = -1;
            break;
        }
        std::this_thread::yield();
    }
    return m_port;
}

void LoopbackServer::stop()
{
    // Makes stop() harmless before start() and when called twice, as the destructor does after an
    // explicit stop.
    if (!m_thread.joinable()) {
        return;
    }
    m_server.stop();
    m_thread.join();
}
