#pragma once
#include <QHostAddress>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "esperas.h"

// A port whose listener never takes a connection: one connection fills its queue, and a connect
// after it waits (the system drops the handshake of a full queue).
class portaCheia
{
public:
    portaCheia()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        porta = ntohs(a.sin_port);
        m_primeira.connectToHost(QHostAddress::LocalHost, porta);
        cheia = m_primeira.waitForConnected(kEspera);
    }
    ~portaCheia()
    {
        m_primeira.abort();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    portaCheia(const portaCheia&) = delete;
    portaCheia& operator=(const portaCheia&) = delete;
    uint16_t porta = 0;
    bool cheia = false;

private:
    int m_fd = -1;
    QTcpSocket m_primeira;
};
