#pragma once
// Shared by the report benchmarks: the report files the simulator serves, the plain baselines
// of their handling, and a report request through a temporary connection of the client's.
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTextDocument>
#include <QVariant>
#include <zlib.h>

#include "../tests/support/clienteheadless.h"
#include "simrelatorios.h"
#include "ui/reports/frmrelatorio.h"

// An HTML report of `linhas` rows, pages of `porPagina` rows, each page ended by a NUL.
inline QByteArray relatorioHtml(int linhas, int porPagina)
{
    QStringList paginas;
    QString pagina;
    for (int i = 0; i < linhas; ++i) {
        if (i % porPagina == 0)
            pagina = QStringLiteral("<html><body><table border='1'><tr><th>Placa</th><th>Data</th>"
                                    "<th>Velocidade</th><th>Endereço</th></tr>");
        pagina += QStringLiteral("<tr><td>ABC%1</td><td>01/03/2025 10:%2:00</td><td>%3 km/h</td>"
                                 "<td>Avenida Paulista, %4 - Bela Vista</td></tr>")
                      .arg(i % 10000, 4, 10, QLatin1Char('0'))
                      .arg(i % 60, 2, 10, QLatin1Char('0'))
                      .arg(i % 120)
                      .arg(i);
        if (i % porPagina == porPagina - 1 || i == linhas - 1)
            paginas << pagina + QStringLiteral("</table></body></html>");
    }
    return simRelatorios::paginasHtml(paginas);
}

// The positions report's file: a header line, then "latitude;longitude;yyyy/MM/dd hh:mm:ss".
inline QByteArray posicoesRelatorio(int n)
{
    QByteArray t = "latitude;longitude;data\n";
    const QDateTime inicio(QDate(2025, 3, 1), QTime(0, 0));
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("%1;%2;%3\n")
                 .arg(-23.5 - i * 1e-5, 0, 'f', 6)
                 .arg(-46.6 + i * 1e-5, 0, 'f', 6)
                 .arg(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")))
                 .toLatin1();
    return t;
}

// Plain prepared inserts of the positions into a table of their own, one transaction.
inline void insercoesSimples(const QByteArray& texto)
{
    const QList<QByteArray> linhas = texto.split('\n');
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("base"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("create table p (data text, latitude real, longitude real)"));
        db.transaction();
        q.prepare(QStringLiteral("insert into p values (?, ?, ?)"));
        for (int i = 1; i < linhas.size(); ++i) {
            const QList<QByteArray> c = linhas.at(i).split(';');
            if (c.size() < 3)
                continue;
            q.bindValue(0, QString::fromLatin1(c.at(2)));
            q.bindValue(1, c.at(0).toDouble());
            q.bindValue(2, c.at(1).toDouble());
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("base"));
}

// Plain uncompress of an answer 124's block and a count of the page ends.
inline void descompactarSimples(const QByteArray& resposta, uint32_t tamanhoArquivo)
{
    const QByteArray bloco = resposta.mid(simRelatorios::cabecalhoDownload(0, 0).size());
    QByteArray saida(int(tamanhoArquivo), Qt::Uninitialized);
    uLongf n = tamanhoArquivo;
    uncompress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(bloco.constData()),
               uLong(bloco.size()));
    volatile int nuls = saida.count('\0');
    (void)nuls;
}

// A report request through a temporary connection of the client's: the definitions first,
// then the report itself in `formato`, as the report window asks for it.
inline bool pedirRelatorio(clienteHeadless& c, QObject& eu, uint8_t formato, uint32_t reloid = 1)
{
    auto* t = new tcpClient(c.raiz.get(), &c.conf, c.cmds, tcpClient::temporaria, nullptr);
    t->setServPorta(c.conf.getServidor(), c.conf.getPorta());
    if (!t->conectar())
        return false;
    bool pronta = false;
    auto ligacao = QObject::connect(c.cmds, &comandos::reportOk, [&] { pronta = true; });
    t->report(&eu);
    const bool ok = clienteHeadless::esperar([&] { return pronta; });
    QObject::disconnect(ligacao);
    if (ok)
        t->getRelatorio2(&eu, reloid, 0, QString(), {}, formato);
    return ok;
}

// The viewer is open and its first page is in the browser.
inline bool primeiraPaginaExibida(clienteHeadless& c)
{
    const frmRelatorio* j = c.cmds->getJanelaRelatorio();
    return j && j->isVisible() && !j->pagina()->document()->isEmpty();
}
