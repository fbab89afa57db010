// One poll of the globe viewer over a 20,000-vehicle fleet with 50,000 pending occurrences,
// logged in to the in-process simulator: the KML document as the server builds it (the fleet
// read in slices, the text and the feed file made on a worker) with the longest event-loop
// stall meanwhile, the same document read whole in one go, and the whole HTTP poll of the
// local server, beside one plain SQL join that reads the same rows (vehicle, position,
// customer name, occurrence count). Prints the times and their ratio; never fails.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "kmlbench.h"
#include "medidas.h"
#include "base/sdebug.h"
#include "simservidor.h"
#include "ui/map/documentokml.h"
#include "ui/map/miniservidor.h"
#include "ui/map/montadorkml.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int RODADAS = 3;

template <class F>
double melhor(F f)
{
    return melhorTempo(RODADAS, f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());  // the feed file lands here

    simServidor sim(frotaDeBench(VEICULOS, OCORRENCIAS));
    sim.escutar(0);
    clienteHeadless cliente(sim.porta());
    std::printf("fleet: %d vehicles, %d pending occurrences\n", VEICULOS, OCORRENCIAS);
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("login failed: %s\n", qPrintable(cliente.recusa + cliente.caixas->textos.join('\n')));
        return 0;
    }
    cliente.conf.criarIndices();

    int tamanhoKml = 0;
    const double documento = melhor([&] {
        tamanhoKml = documentoKml::montar(&cliente.conf, pasta.path()).size();
    });
    montadorKml montador(nullptr, &cliente.conf);
    QByteArray feito;
    QObject::connect(&montador, &montadorKml::pronto, [&](const QByteArray& d) { feito = d; });
    vigiaTravamento vigia;
    double travamento = 1e12;
    const double fatias = melhor([&] {
        feito.clear();
        vigia.iniciar();
        montador.montar(pasta.path());
        clienteHeadless::esperar([&] { return !feito.isEmpty(); }, 60000);
        travamento = std::min(travamento, vigia.parar());
    });
    // The document as served is the one read whole, byte for byte.
    const bool igual = feito == documentoKml::montar(&cliente.conf, pasta.path()).toUtf8();
    miniServidor servidor(nullptr, &cliente.conf);
    qint64 bytes = 0;
    double travamentoSondagem = 1e12;
    const double sondagem = melhor([&] {
        vigia.iniciar();
        bytes = sondar(servidor.getPorta(), servidor.caminho());
        travamentoSondagem = std::min(travamentoSondagem, vigia.parar());
    });
    qint64 valores = 0;
    const double juncao = melhor([&] { valores = juncaoKml(); });

    std::printf("KML document as served (slices, worker), best of %d: %9.1f ms, %d bytes, longest stall %.1f ms\n",
                RODADAS, fatias, int(feito.size()), travamento);
    std::printf("KML document read whole (set reads and text), best of %d: %9.1f ms, %d characters, %s\n",
                RODADAS, documento, tamanhoKml, igual ? "the same bytes as served" : "DIFFERENT from the one served");
    std::printf("HTTP poll of the local server, best of %d:    %9.1f ms, %lld bytes, longest stall %.1f ms\n",
                RODADAS, sondagem, static_cast<long long>(bytes), travamentoSondagem);
    std::printf("plain SQL join of the same rows, best of %d:  %9.1f ms, %lld values\n", RODADAS,
                juncao, static_cast<long long>(valores));
    std::printf("served document / join = %.2f, whole document / join = %.2f, poll / join = %.2f\n",
                fatias / juncao, documento / juncao, sondagem / juncao);
    return 0;
}
