// Runs an httplib server on 127.0.0.1 at an ephemeral port on a thread of its own.
// start() returns once the server listens: a stop() that came before the listen
// loop began would be ignored and leave the thread running forever.
// Routes are added to server() before start(); stop() (or the destructor) joins.
#pragma once

#include <httplib.h>

#include <thread>

class LoopbackServer
{
public:
    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return m_server; }

    // Binds and starts listening; returns the port, or -1 when the server could not start.
    int start();
    void stop();
    int port() const { return m_port; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
};
