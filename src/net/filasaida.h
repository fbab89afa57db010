#pragma once
// What a connection writes, in order. A long block (the records after a route request, tens
// of megabytes) is handed to the socket a piece at a time as the socket takes them: written
// whole, it would be copied into the socket's buffer in one long turn of the event loop.
// Frames written meanwhile wait behind it, so nothing comes between a request and its
// records. Short writes with nothing waiting go straight to the socket.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QAbstractSocket;

class filaSaida
{
public:
    static constexpr qint64 kPedaco = 256 * 1024;  // handed to the socket at a time

    explicit filaSaida(QAbstractSocket& socket) : m_socket(socket) {}

    // Written now, or once what waits is; -1 when the socket refuses them.
    qint64 escrever(const char* bytes, qint64 tamanho);
    qint64 escrever(const QByteArray& bloco);  // kept shared while it waits
    // The socket took some bytes: the next pieces, while it holds less than a piece.
    void continuar();
    // The connection went: nothing that waits is written.
    void descartar();

private:
    QAbstractSocket& m_socket;
    QList<QByteArray> m_fila;
    int m_entregues = 0;  // of the first one
};
