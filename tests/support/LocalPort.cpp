/*
 * Reserves a loopback port by binding a socket without ever calling listen on it, and keeps the
 * descriptor until destruction.
 */
#include "support/LocalPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

DeadLocalPort::DeadLocalPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Without a socket the port stays at its fallback and the destructor has nothing to close.
    if (m_fd < 0) {
        return;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname then tells which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        m_port = ntohs(addr.sin_port);
    }
}

DeadLocalPort::~DeadLocalPort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}
