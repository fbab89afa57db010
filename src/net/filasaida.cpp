#include "net/filasaida.h"

#include <QAbstractSocket>
#include <algorithm>

qint64 filaSaida::escrever(const char* bytes, qint64 tamanho)
{
    if (m_fila.isEmpty() && tamanho <= kPedaco)
        return m_socket.write(bytes, tamanho);
    return escrever(QByteArray(bytes, int(tamanho)));
}

qint64 filaSaida::escrever(const QByteArray& bloco)
{
    if (m_fila.isEmpty() && bloco.size() <= kPedaco)
        return m_socket.write(bloco);
    m_fila.append(bloco);
    continuar();
    return bloco.size();
}

void filaSaida::continuar()
{
    while (!m_fila.isEmpty() && m_socket.bytesToWrite() < kPedaco) {
        const QByteArray& primeiro = m_fila.constFirst();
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
}
