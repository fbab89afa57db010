// Report downloads against the in-process simulator: a 100,000-row HTML report (pages of 500
// rows) from the request to its first page shown, with the longest stall of the event loop and
// the memory the viewer holds; then 100,000 positions stored for the map. Beside them, in the
// same run: plain uncompress plus a NUL count of the same file, and plain prepared inserts of
// the same positions. LINHAS and POSICOES in the environment make a smaller run.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <cstdio>
#include <zlib.h>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "platform/infoprocesso.h"
#include "simrelatorios.h"
#include "simservidor.h"
#include "ui/reports/frmrelatorio.h"

namespace {

int tamanho(const char* nome, int padrao)
{
    const int n = qEnvironmentVariableIntValue(nome);
    return n > 0 ? n : padrao;
}

const int LINHAS = tamanho("LINHAS", 100000);
const int POSICOES = tamanho("POSICOES", 100000);
constexpr int kLinhasPorPagina = 500;

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

int64_t memoriaKb() { return infoProcesso::ler().privadoKb; }

QByteArray relatorioGrande()
{
    QStringList paginas;
    QString pagina;
    for (int i = 0; i < LINHAS; ++i) {
        if (i % kLinhasPorPagina == 0)
            pagina = QStringLiteral("<html><body><table border='1'><tr><th>Placa</th><th>Data</th>"
                                    "<th>Velocidade</th><th>Endereço</th></tr>");
        pagina += QStringLiteral("<tr><td>ABC%1</td><td>01/03/2025 10:%2:00</td><td>%3 km/h</td>"
                                 "<td>Avenida Paulista, %4 - Bela Vista</td></tr>")
                      .arg(i % 10000, 4, 10, QLatin1Char('0'))
                      .arg(i % 60, 2, 10, QLatin1Char('0'))
                      .arg(i % 120)
                      .arg(i);
        if (i % kLinhasPorPagina == kLinhasPorPagina - 1 || i == LINHAS - 1)
            paginas << pagina + QStringLiteral("</table></body></html>");
    }
    return simRelatorios::paginasHtml(paginas);
}

QByteArray posicoes()
{
    QByteArray t = "latitude;longitude;data\n";
    const QDateTime inicio(QDate(2025, 3, 1), QTime(0, 0));
    for (int i = 0; i < POSICOES; ++i)
        t += QStringLiteral("%1;%2;%3\n")
                 .arg(-23.5 - i * 1e-5, 0, 'f', 6)
                 .arg(-46.6 + i * 1e-5, 0, 'f', 6)
                 .arg(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")))
                 .toLatin1();
    return t;
}

// The longest gap between two turns of the event loop while it runs.
struct vigiaLaco {
    QTimer tique;
    QElapsedTimer desde;
    double maior = 0;
    vigiaLaco()
    {
        tique.setInterval(1);
        QObject::connect(&tique, &QTimer::timeout, [this] {
            maior = std::max(maior, ms(desde));
            desde.start();
        });
    }
    void iniciar()
    {
        maior = 0;
        desde.start();
        tique.start();
    }
    void parar() { tique.stop(); }
};

// A temporary connection of the client's, with the answer the simulator will give.
bool pedir(clienteHeadless& c, QObject& eu, uint8_t formato)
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
        t->getRelatorio2(&eu, 1, 0, QString(), {}, formato);
    return ok;
}

double baseDescompactar(const QByteArray& resposta, uint32_t tamanhoArquivo)
{
    const QByteArray bloco = resposta.mid(simRelatorios::cabecalhoDownload(0, 0).size());
    QElapsedTimer t;
    t.start();
    QByteArray saida(int(tamanhoArquivo), Qt::Uninitialized);
    uLongf n = tamanhoArquivo;
    uncompress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(bloco.constData()),
               uLong(bloco.size()));
    volatile int nuls = saida.count('\0');
    (void)nuls;
    return ms(t);
}

double baseInsercoes(const QByteArray& texto)
{
    const QList<QByteArray> linhas = texto.split('\n');
    QElapsedTimer t;
    t.start();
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
    return ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());

    simConfig cfg;
    cfg.veiculos = 20;
    cfg.gravarRecebidos = false;
    simServidor sim(cfg);
    sim.escutar(0);
    clienteHeadless cliente(sim.porta());
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"))) {
        std::printf("login failed\n");
        return 0;
    }
    QObject eu;
    vigiaLaco vigia;

    // The HTML report: built and compressed before the clock starts (the simulator runs in
    // this thread).
    const QByteArray arquivo = relatorioGrande();
    const QByteArray resposta = simRelatorios::respostaDownload(arquivo);
    sim.roteiroResponder(124, [&](const simQuadro&) { return resposta; });
    std::printf("HTML report: %d rows, %d pages, %.1f MiB (%.1f MiB compressed)\n", LINHAS,
                int(arquivo.count('\0')), arquivo.size() / 1048576.0, resposta.size() / 1048576.0);
    const int64_t antes = memoriaKb();
    int64_t pico = antes;
    QTimer medidor;
    QObject::connect(&medidor, &QTimer::timeout, [&] { pico = std::max(pico, memoriaKb()); });
    medidor.start(5);
    QElapsedTimer t;
    t.start();
    vigia.iniciar();
    if (!pedir(cliente, eu, 1) || !clienteHeadless::esperar([&] { return cliente.cmds->getJanelaRelatorio(); }, 600000)) {
        std::printf("the report did not arrive\n");
        return 0;
    }
    const double primeiraPagina = ms(t);
    vigia.parar();
    medidor.stop();
    pico = std::max(pico, memoriaKb());
    const int64_t depois = memoriaKb();
    const double base = baseDescompactar(resposta, uint32_t(arquivo.size()));
    std::printf("request to first page shown:         %9.1f ms\n", primeiraPagina);
    std::printf("longest event-loop stall meanwhile:  %9.1f ms\n", vigia.maior);
    std::printf("plain uncompress + NUL count:        %9.1f ms\n", base);
    const qint64 dados = cliente.cmds->getJanelaRelatorio()->memoriaRelatorio();
    std::printf("report data the viewer holds:        %9.1f MiB (%.3f x the report's %.1f MiB)\n",
                dados / 1048576.0, double(dados) / arquivo.size(), arquivo.size() / 1048576.0);
    std::printf("process memory held afterwards:      %9.1f MiB (%.2f x; with the window, its page laid out "
                "and its hidden grid)\n",
                (depois - antes) / 1024.0, (depois - antes) * 1024.0 / arquivo.size());
    std::printf("peak memory during the download:     %9.1f MiB above the start\n", (pico - antes) / 1024.0);
    delete cliente.cmds->getJanelaRelatorio();

    // Positions for the map.
    const QByteArray texto = posicoes();
    const QByteArray respostaPosicoes = simRelatorios::respostaDownload(texto);
    sim.roteiroResponder(124, [&](const simQuadro&) { return respostaPosicoes; });
    bool carregadas = false;
    QObject::connect(cliente.cmds, &comandos::carregarRelatorioPosicoes, [&] { carregadas = true; });
    t.start();
    vigia.iniciar();
    if (!pedir(cliente, eu, 16) || !clienteHeadless::esperar([&] { return carregadas; }, 600000)) {
        std::printf("the positions did not arrive\n");
        return 0;
    }
    const double tempoPosicoes = ms(t);
    vigia.parar();
    const double baseP = baseInsercoes(texto);
    std::printf("positions: %d stored in %.1f ms: %.0f per second (longest stall %.1f ms)\n", POSICOES,
                tempoPosicoes, POSICOES / (tempoPosicoes / 1000), vigia.maior);
    std::printf("plain prepared inserts of the same:  %9.1f ms: %.0f per second (ratio %.2f)\n", baseP,
                POSICOES / (baseP / 1000), tempoPosicoes / baseP);
    std::printf("boxes shown: %d\n", int(cliente.caixas->textos.size()));
    return 0;
}
