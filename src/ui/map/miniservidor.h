#pragma once
// The local KML server of the globe viewer: HTTP/1.1 on 127.0.0.1 (the fixed port of the
// settings when "tipoPortaGoogle" is 1, else any free port). It serves one path only, made of
// a random token (caminho()), which only the link file of this user names; every other
// request gets 404. Each answer is the document of every vehicle built afresh from the store
// (documentoKml), UTF-8 with its length in bytes, and also rewrites "veiculos.kml" and the
// icon in the working directory. A request line is read within 5 s and 8 KB, or the
// connection is dropped unanswered; the document is read in slices and written on a worker
// (montadorKml), and handed to the socket a piece at a time as it takes them, so nothing
// blocks the event loop. The path may be handed in, so a link written for an earlier server
// of the run keeps working.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QTcpServer;
class QTcpSocket;
class QWidget;
class cliConf;
class montadorKml;

class miniServidor : public QObject
{
    Q_OBJECT
public:
    // `caminho` empty: a new random path. `portaPreferida`: the free port tried first when
    // no fixed port is set (the earlier server's), any free port when it is taken.
    miniServidor(QObject* parent, cliConf* conf, const QString& caminho = QString(),
                 uint16_t portaPreferida = 0);

    static constexpr qint64 kPedacoResposta = 256 * 1024;  // of an answer, handed to the socket at a time

    bool escutando() const;
    // The box of a server that could not listen ("MINI SERVER").
    void avisarSemEscuta(QWidget* pai) const;
    uint16_t getPorta() const { return porta; }  // 0 while not listening
    QString caminho() const { return m_caminho; }

public slots:
    void tratarConexao();

private:
    void lerPedido(QTcpSocket* s);
    void responder(QTcpSocket* s, const QByteArray& pedido);
    void salvarIconeKml(const QString& pasta);
    void entregar(const QByteArray& corpo);
    void enviar(QTcpSocket* s, const QByteArray& cabeca, const QByteArray& corpo = QByteArray());
    void avisarFalhaEscrita();

    montadorKml* montador;
    QList<QPointer<QTcpSocket>> aguardando;  // served by the build under way
    QList<QPointer<QTcpSocket>> seguintes;   // asked for after it started

    uint16_t porta = 0;
    cliConf* conf;
    QTcpServer* servidor;
    QString m_caminho;
};
