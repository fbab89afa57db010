/*
 * Keeps writes in order while feeding the socket in pieces, and reports when each marked request
 * has left. escrever() writes directly or queues, and continuar() drains the queue as the socket
 * empties. m_posicao counts bytes handed in and m_escritos bytes gone; marks are ranges on that
 * same scale, so both restart together in descartar().
 */
#include "net/filasaida.h"

#include <QAbstractSocket>
#include <algorithm>

qint64 filaSaida::escrever(const char* bytes, qint64 tamanho)
{
    if (m_fila.isEmpty() && tamanho <= kPedaco) {
        const qint64 r = m_socket.write(bytes, tamanho);
        if (r > 0)
            m_posicao += r;
        return r;
    }
    // Copied, since the caller's buffer need not outlive the wait.
    return escrever(QByteArray(bytes, int(tamanho)));
}

qint64 filaSaida::escrever(const QByteArray& bloco)
{
    if (m_fila.isEmpty() && bloco.size() <= kPedaco) {
        const qint64 r = m_socket.write(bloco);
        if (r > 0)
            m_posicao += r;
        return r;
    }
    m_fila.append(bloco);
    m_posicao += bloco.size();
    continuar();
    return bloco.size();
}

void filaSaida::continuar()
{
    while (!m_fila.isEmpty() && m_socket.bytesToWrite() < kPedaco) {
        const QByteArray& primeiro = m_fila.constFirst();
        // A block of 600 KiB goes as 256, 256 and 88.
        const int n = int(std::min<qint64>(kPedaco, primeiro.size() - m_entregues));
        if (m_socket.write(primeiro.constData() + m_entregues, n) < 0) {
            descartar();
            return;
        }
        m_entregues += n;
        if (m_entregues == primeiro.size()) {
            m_fila.removeFirst();
            m_entregues = 0;
        }
    }
}

void filaSaida::descartar()
{
    m_fila.clear();
    m_entregues = 0;
    m_posicao = 0;
    m_escritos = 0;
    m_marcas.clear();
    m_primeira = 0;
}

void filaSaida::marcar(uint16_t ticket, qint64 inicio)
{
    // The size check keeps a mark already reported from being extended.
    if (m_marcas.size() > m_primeira && m_marcas.constLast().ticket == ticket) {
        m_marcas.last().fim = m_posicao;
        return;
    }
    m_marcas.append(marca{inicio, m_posicao, ticket});
}

void filaSaida::escritos(qint64 n)
{
    m_escritos += n;
    // The aviso may write (a window sends its next request): the marks are read by index.
    while (m_primeira < m_marcas.size() && m_marcas.at(m_primeira).fim <= m_escritos) {
        // Copied and stepped past before the call, because aviso may add marks and move the
        // vector's storage.
        const marca m = m_marcas.at(m_primeira++);
        if (m_aviso)
            m_aviso(m.ticket, m.fim - m.inicio, m.fim - m.inicio);
    }
    if (m_primeira == m_marcas.size()) {
        m_marcas.clear();
        m_primeira = 0;
    } else if (m_primeira > 256) {
        // Gone marks are removed in batches, sparing a shift of the vector for each request.
        m_marcas.remove(0, m_primeira);
        m_primeira = 0;
    }
    if (m_primeira < m_marcas.size() && m_aviso) {
        const marca m = m_marcas.at(m_primeira);
        if (m.fim - m.inicio > kPedaco && m_escritos > m.inicio)
            m_aviso(m.ticket, m_escritos - m.inicio, m.fim - m.inicio);
    }
}
