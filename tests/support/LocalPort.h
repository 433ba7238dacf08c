// A port on 127.0.0.1 where nothing listens, for the "server unreachable" cases.
// The socket stays bound (never listening) for the object's life, so connects are
// refused and no other test's server can be given the same port meanwhile.
#pragma once

class DeadLocalPort
{
public:
    DeadLocalPort();
    ~DeadLocalPort();
    DeadLocalPort(const DeadLocalPort&) = delete;
    DeadLocalPort& operator=(const DeadLocalPort&) = delete;

    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 1;  // nothing listens on port 1 either, should binding fail
};
