#pragma once
// Shared by the benchmarks of the globe viewer's feed: a viewer's poll of the local server and
// the plain SQL join of the rows its document shows.
#include <QEventLoop>
#include <QHostAddress>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QVariant>

// Every column of the rows the document shows (vehicle, position, customer name, occurrence
// count), read in one statement; returns the number of values read.
inline qint64 juncaoKml()
{
    QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().value(0)));
    q.setForwardOnly(true);
    q.exec(QStringLiteral(
        "SELECT v.*, p.*, c.clinome, COALESCE(o.n, 0) FROM veiculo v "
        "LEFT JOIN veiculo_posicao p ON p.veipveioid = v.veioid "
        "LEFT JOIN cliente c ON c.clioid = v.veiclioid "
        "LEFT JOIN (SELECT ocoveioid, COUNT(*) AS n FROM ocorrencia GROUP BY ocoveioid) o "
        "ON o.ocoveioid = v.veioid ORDER BY v.veiplaca"));
    qint64 valores = 0;
    while (q.next())
        for (int c = 0, n = q.record().count(); c < n; ++c)
            valores += q.value(c).isValid();
    return valores;
}

// A viewer's poll: the request, then the whole answer until the server closes; the bytes
// read, -1 when it could not connect. The answer is read on a thread of its own (its own
// socket), so the caller's event loop, which serves the poll, only turns meanwhile: a stall
// measured on it is the server's, not the reading of a document of many megabytes.
inline qint64 sondar(quint16 porta, const QString& caminho)
{
    qint64 bytes = -1;
    QThread* leitor = QThread::create([&bytes, porta, alvo = caminho.toLatin1()] {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, porta);
        if (!s.waitForConnected(5000))
            return;
        s.write("GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        qint64 lidos = 0;
        while (s.waitForReadyRead(60000))
            lidos += s.readAll().size();
        bytes = lidos + s.readAll().size();
    });
    QEventLoop laco;
    QObject::connect(leitor, &QThread::finished, &laco, &QEventLoop::quit);
    QTimer::singleShot(120000, &laco, &QEventLoop::quit);
    leitor->start();
    laco.exec();
    leitor->wait();
    delete leitor;
    return bytes;
}
