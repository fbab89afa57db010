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
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "medidas.h"
#include "memoriabench.h"
#include "net/tcpclient.h"
#include "platform/arquivoescolhido.h"
#include "platform/infoprocesso.h"
#include "platform/memorialivre.h"
#include "rotakmlbench.h"
#include "ui/areas/frmcadrota.h"
#include "ui/main/frmmain.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/smapa.h"

namespace {
const int VEICULOS = tamanho("VEICULOS", 2000);
const int SALVAS = tamanho("SALVAS", 8);
constexpr int kEsperaMs = kEsperaMemoriaMs;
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
    sessaoComServico sessao(VEICULOS, 0);
    if (!sessao.logada())
        return 0;
    frmMain& janela = *sessao.janela;
    apresentadorJanela* caixas = sessao.caixas;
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
    assentar(50);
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
        assentar(50);
        clienteHeadless::esperar([] { return !memoriaLivre::devolvendo(); }, kEsperaMs);
        const estatisticasProcesso m = infoProcesso::ler();
        const memoriaAparada t = depoisDeAparar();
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f | %.1f |\n", i, mib(m.workingSetKb), mib(m.privadoKb),
                    mib(t.memoria.workingSetKb), mib(t.memoria.privadoKb), t.ms);
        std::fflush(stdout);
    }
    return 0;
}
