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
#include <QTextDocument>
#include <QTimer>
#include <QVariant>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "platform/infoprocesso.h"
#include "medidas.h"
#include "relatoriobench.h"
#include "simrelatorios.h"
#include "simservidor.h"
#include "ui/reports/frmrelatorio.h"

namespace {

const int LINHAS = tamanho("LINHAS", 100000);
const int POSICOES = tamanho("POSICOES", 100000);
constexpr int kLinhasPorPagina = 500;

int64_t memoriaKb() { return infoProcesso::ler().privadoKb; }

double baseDescompactar(const QByteArray& resposta, uint32_t tamanhoArquivo)
{
    QElapsedTimer t;
    t.start();
    descompactarSimples(resposta, tamanhoArquivo);
    return ms(t);
}

double baseInsercoes(const QByteArray& texto)
{
    QElapsedTimer t;
    t.start();
    insercoesSimples(texto);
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
    vigiaTravamento vigia;

    // The HTML report: built and compressed before the clock starts (the simulator runs in
    // this thread).
    const QByteArray arquivo = relatorioHtml(LINHAS, kLinhasPorPagina);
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
    if (!pedirRelatorio(cliente, eu, 1) || !clienteHeadless::esperar([&] { return primeiraPaginaExibida(cliente); }, 600000)) {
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
    const QByteArray texto = posicoesRelatorio(POSICOES);
    const QByteArray respostaPosicoes = simRelatorios::respostaDownload(texto);
    sim.roteiroResponder(124, [&](const simQuadro&) { return respostaPosicoes; });
    bool carregadas = false;
    QObject::connect(cliente.cmds, &comandos::carregarRelatorioPosicoes, [&] { carregadas = true; });
    t.start();
    vigia.iniciar();
    if (!pedirRelatorio(cliente, eu, 16) || !clienteHeadless::esperar([&] { return carregadas; }, 600000)) {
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
