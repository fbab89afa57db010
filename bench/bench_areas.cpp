// Online areas: a 5,000-record mixed import file checked against 5,000 stored areas of each
// kind, the time to send its 5,000 saves to the in-process simulator, and the time to reload
// the 15,000-row table, beside a plain split of the file into fields. Offscreen; prints
// figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "areasbench.h"
#include "medidas.h"
#include "simgeografia.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/importacaoareas.h"

namespace {

// Generates an import file of circles, rectangles and polygons and takes it through reading,
// checking, sending and the table reload, against a simulator in the same process. One stopwatch
// serves the stages in turn, and main waits on aceitos, the counter it hands to
// contarSalvasAceitas, to know when the saves are through. The stages depend on their order: the
// check compares the file with the areas held in c.conf, so the online list is loaded first, and
// the last wait expects the new rows on top of the stored ones.
QByteArray arquivo(int n)
{
    QByteArray a;
    for (int i = 0; i < n; ++i) {
        // Stays within 1000 to 1999, so each coordinate keeps the same number of digits: i = 7
        // gives -25.1007. The digits repeat after 1,000 records, but names carry i itself and
        // remain unique.
        const QByteArray d = QByteArray::number(i % 1000 + 1000);
        switch (i % 3) {
        case 0:
            a += "\"CIR\";\"Novo C" + QByteArray::number(i) + "\";\"circulo\";150;-25." + d + ",-49." + d + "\r\n";
            break;
        case 1:
            a += "\"AVD\";\"Novo A" + QByteArray::number(i) + "\";\"retangulo\";-25." + d + ",-49." + d + ";-26." + d
                 + ",-50." + d + "\r\n";
            break;
        default:
            a += "\"POL\";\"Novo P" + QByteArray::number(i) + "\";\"poligono\";-25." + d + ",-49." + d + ";-25.5" + d
                 + ",-49.1" + d + ";-25.2" + d + ",-49.9" + d + ";-25.7" + d + ",-49.4" + d + "\r\n";
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = tamanho("AREAS", 5000);
    simConfig cfg;
    cfg.gravarRecebidos = false;
    simServidor sim(cfg);
    // Port 0 lets the system choose a free port, which sim.porta() then reports to the client.
    sim.escutar(0);
    areasArmazenadasSim(*sim.modulo<simGeografia>(), n);
    clienteHeadless c(sim.porta());
    c.principal->setServPorta(QStringLiteral("127.0.0.1"), sim.porta());
    if (!c.principal->conectar()) {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }
    FrmCadAreaOnline o(nullptr, &c.conf);
    ligarAreasOnline(o, c.principal, c.cmds);
    int aceitos = 0;
    contarSalvasAceitas(o, c.cmds, aceitos);
    // Three kinds of n areas each, so 15,000 rows for n = 5,000. The wait window must be gone too.
    const auto carregado = [&] { return !o.aguarde->isVisible() && o.modelo->rowCount() >= 3 * n; };

    QElapsedTimer relogio;
    relogio.start();
    o.exibir();
    clienteHeadless::esperar(carregado, 120000);
    const double carga = ms(relogio);

    const QByteArray conteudo = arquivo(n);
    relogio.restart();
    int campos = 0;
    // The file ends in a line break, so the last piece is empty and still counts as one field:
    // three records give 5 + 5 + 7 + 1 = 18.
    for (const QByteArray& linha : conteudo.split('\n'))
        campos += QString::fromLatin1(linha).split(QLatin1Char(';')).size();
    const double divisao = ms(relogio);

    relogio.restart();
    QList<stAreaImportacao> lista = importacaoAreas::ler(conteudo);
    areasArmazenadas armazenadas(&c.conf);
    // The result only marks the printed line; the saves are sent either way.
    const bool inconsistente = importacaoAreas::verificar(lista, armazenadas);
    const double verificacao = ms(relogio);

    relogio.restart();
    o.salvarAreas(lista);
    clienteHeadless::esperar([&] { return aceitos >= n; }, 120000);
    const double envio = ms(relogio);
    clienteHeadless::esperar([&] { return !o.aguarde->isVisible() && o.modelo->rowCount() >= 3 * n + n; }, 120000);
    // The stopwatch is not restarted after sending, so the sending time is subtracted: 1,400 ms in
    // all with 900 ms of sending leaves 500 ms. The table must reach 4n rows, 20,000 by default.
    const double recarga = ms(relogio) - envio;

    std::printf("bench_areas: %d stored areas of each kind, a %d-record file (%d bytes, %d fields)\n", n, n,
                int(conteudo.size()), campos);
    std::printf("  load of the online list (%d rows):      %9.1f ms\n", 3 * n, carga);
    std::printf("  plain split of the file into fields:    %9.1f ms\n", divisao);
    // The lower bound keeps the ratio finite when the split takes almost no time.
    std::printf("  read and check the file:                %9.1f ms  (%.1fx the plain split)%s\n", verificacao,
                verificacao / std::max(divisao, 0.001), inconsistente ? "  [inconsistent!]" : "");
    std::printf("  send %d saves, all accepted:          %9.1f ms  (%d accepted)\n", n, envio, aceitos);
    std::printf("  reload after the save (%d rows):        %9.1f ms\n", o.modelo->rowCount(), recarga);
    return 0;
}
