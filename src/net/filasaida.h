#pragma once
// What a connection writes, in order. A long block (the records after a route request, tens
// of megabytes) is handed to the socket a piece at a time as the socket takes them: written
// whole, it would be copied into the socket's buffer in one long turn of the event loop.
// Frames written meanwhile wait behind it, so nothing comes between a request and its
// records. Short writes with nothing waiting go straight to the socket.
//
// It also follows each request until its last byte has left (handed to the system): only
// then is a request sent, whatever was queued before.
#include <QByteArray>
#include <QList>
#include <QVector>
#include <QtGlobal>
#include <cstdint>
#include <functional>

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
    // The connection went: nothing that waits is written, no request is followed.
    void descartar();

    // Where what was handed in so far ends, counted from the connection's start.
    qint64 posicao() const { return m_posicao; }
    // The request `ticket` runs from `inicio` to what was handed in so far (a later call for
    // the same last ticket moves its end: its records follow its frame).
    void marcar(uint16_t ticket, qint64 inicio);
    // The socket handed `n` bytes to the system: each request now gone whole is told
    // aviso(ticket, size, size); a long one on its way, aviso(ticket, sent, size).
    void escritos(qint64 n);
    void setAviso(std::function<void(uint16_t, qint64, qint64)> aviso) { m_aviso = std::move(aviso); }

private:
    struct marca {
        qint64 inicio;
        qint64 fim;
        uint16_t ticket;
    };

    QAbstractSocket& m_socket;
    QList<QByteArray> m_fila;
    int m_entregues = 0;  // of the first one
    qint64 m_posicao = 0;
    qint64 m_escritos = 0;
    QVector<marca> m_marcas;  // in order; the first ones leave first
    int m_primeira = 0;       // the first one not yet gone
    std::function<void(uint16_t, qint64, qint64)> m_aviso;
};
