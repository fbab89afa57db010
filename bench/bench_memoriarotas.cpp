// Resident memory over rounds of the operator's route work: a KML route at the bound a route
// keeps in order (65,535 points) imported onto the map and saved from it, until the service (a process of its
// own, so what it keeps is not counted) accepts it. After each round, once the client is idle:
// its resident and anonymous memory, beside the baseline of the same process with every free
// block of the heap given back to the system (malloc_trim), the least it can hold. Prints
// figures; never fails.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

#include "../tests/support/clienteheadless.h"
#include "../tests/support/respostalogin.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "loginbench.h"
#include "medidas.h"
#include "net/tcpclient.h"
#include "platform/arquivoescolhido.h"
#include "platform/infoprocesso.h"
#include "platform/memorialivre.h"
#include "rotakmlbench.h"
#include "ui/areas/frmcadrota.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/smapa.h"

namespace {
const int VEICULOS = tamanho("VEICULOS", 2000);
const int SALVAS = tamanho("SALVAS", 8);
constexpr int kEsperaMs = 600000;

double mib(qint64 kib) { return kib / 1024.0; }
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    // The service in a process of its own: what it keeps of the routes is not the client's.
    QProcess servico;
    servico.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    servico.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/nelvi-sim"),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--routing-port"), QStringLiteral("0"),
                   QStringLiteral("--vehicles"), QString::number(VEICULOS), QStringLiteral("--rate"), QStringLiteral("0")});
    quint16 porta = 0;
    while (porta == 0 && servico.waitForReadyRead(30000)) {
        const QString linha = QString::fromLocal8Bit(servico.readAll());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(":(\\d+)")).match(linha);
        if (m.hasMatch())
            porta = quint16(m.captured(1).toUInt());
    }
    if (porta == 0) {
        std::printf("the simulator did not start\n");
        return 0;
    }
    const configuracaoJanela configuracao(porta);
    cliConf conf;
    auto* caixas = new apresentadorJanela;
    conf.setApresentador(std::unique_ptr<apresentador>(caixas));
    responderLogin();
    frmMain janela(&conf, &app);
    janela.resize(1600, 1000);
    janela.show();
    auto* grade = janela.findChild<tabelaMonitor*>();
    if (!clienteHeadless::esperar([&] { return janela.getEstadoLogin() == 1 && grade && !grade->carregandoAlertas(); },
                                  kEsperaMs)) {
        std::printf("login failed\n");
        return 0;
    }
    auto* mapa = janela.findChild<sMapa*>();
    auto* cmds = janela.findChild<comandos*>();
    int aceitas = 0;
    QObject::connect(cmds, &comandos::comandoAceito, [&](uint16_t codigo, uint16_t) { aceitas += codigo == 268; });
    const QByteArray bytes = arquivoKml(tcpClient::kMaxPontosRota, int(arquivoEscolhido::kBytesLinhaKml));
    QFile f(pasta.filePath(QStringLiteral("rota.kml")));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    caixas->arquivo = f.fileName();
    mapa->cadRota->importar();
    clienteHeadless::esperar([&] { return !mapa->carregandoRota() && !mapa->trajetoRota->desenhando() && mapa->trajetoRota->pontos() > 0; },
                             kEsperaMs);
    mapa->executarDialogo = [](QDialog* d) {
        if (auto* nome = d->findChild<QLineEdit*>())
            nome->setText(QStringLiteral("Rota longa"));
        return int(QDialog::Accepted);
    };
    const auto ocioso = [&] {
        for (int i = 0; i < 50; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    ocioso();
    std::printf("route of %d points, %d vehicles\n", mapa->trajetoRota->pontos(), VEICULOS);
    std::printf("| round (import, save) | resident MiB | anonymous MiB | baseline: resident, all free heap given back | "
                "anonymous, same | that give-back, ms |\n|---|---|---|---|---|---|\n");
    for (int i = 0; i <= SALVAS; ++i) {
        if (i > 0) {
            mapa->cadRota->importar();
            clienteHeadless::esperar([&] { return !mapa->carregandoRota() && !mapa->trajetoRota->desenhando() && mapa->trajetoRota->pontos() > 0; },
                                     kEsperaMs);
            const int antes = aceitas;
            mapa->actSalvar->trigger();
            if (!clienteHeadless::esperar([&] { return aceitas > antes; }, kEsperaMs)) {
                std::printf("save %d not accepted\n", i);
                return 0;
            }
        }
        ocioso();
        clienteHeadless::esperar([] { return !memoriaLivre::devolvendo(); }, kEsperaMs);
        const estatisticasProcesso m = infoProcesso::ler();
        QElapsedTimer relogio;
        relogio.start();
        malloc_trim(0);
        const double trim = relogio.nsecsElapsed() / 1e6;
        const estatisticasProcesso t = infoProcesso::ler();
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f | %.1f |\n", i, mib(m.workingSetKb), mib(m.privadoKb),
                    mib(t.workingSetKb), mib(t.privadoKb), trim);
        std::fflush(stdout);
    }
    return 0;
}
