// The vehicle function menu under a large fleet: a right click builds the menu of one vehicle
// from its record and the report definitions. The time per menu with 200 and with 20,000
// vehicles in the grid (the same when the menu reads no more than its vehicle), beside the
// plain reads a menu cannot do without (the vehicle's record and the report definitions), and
// the actions alive after many right clicks. Prints figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimeZone>
#include <cstdio>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/tabelamonitor.h"

namespace {

const int CLIQUES = 500;

dadosVeiculo veiculo(int i)
{
    const uint8_t modelos[] = {1, 0, 3, 14, 24, 10, 8, 2};
    const uint8_t classes[] = {0, 0, 41, 179, 0, 113, 0, 103};
    const int k = i % 8;
    const uint8_t a = i % 3 ? 240 : 0, s = i % 2 ? 246 : 0;
    return dadosVeiculo(i, 1, QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Marca"),
                        QStringLiteral("Prata"), QString(), 4, i % 2, 235, 0, s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, a, 197, 0, 0, 0, 0, 0, 0, 1, i % 5 == 0, QString(), QString(), QString(), QString(),
                        QString(), QString(), QString(), modelos[k], 0, classes[k], i % 4 == 0, 0,
                        QStringLiteral("2024-03-05 08:07:09"), classes[k], 0);
}

struct resultado {
    double menu = 0, leituras = 0;  // microseconds per right click
    int acoesAntes = 0, acoesDepois = 0;
};

resultado rodar(int veiculos)
{
    resultado r;
    QWidget janela;
    cliConf conf;
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    for (int i = 1; i <= 30; ++i)
        conf.insRelatorio(i, QStringLiteral("Relatório %1").arg(i), QString(), QStringLiteral("rel.png"), 1, 1, 0,
                          QString(), 0);
    QList<QLineEdit*> edits;
    for (int i = 0; i < tabelaMonitor::kColunas; ++i)
        edits << new QLineEdit(&janela);
    auto* grade = new tabelaMonitor(&janela, &conf, &edits);
    QObject::connect(&conf, &cliConf::sigInsVeiculo, grade, &tabelaMonitor::insVeiculo);
    emit conf.disableUpdateGrid();
    conf.openSqliteTransaction();
    for (int i = 1; i <= veiculos; ++i)
        conf.insVeiculo(veiculo(i));
    conf.commitSqliteTransaction();
    grade->setLoginFinalizado(true);

    // The store's reads alone, for vehicles spread over the fleet.
    QElapsedTimer t;
    t.start();
    int soma = 0;
    for (int c = 0; c < CLIQUES; ++c)
        soma += conf.getVeiculo(uint32_t(1 + (c * 7919) % veiculos)).getVeiEquipModelo() + conf.getRelatorios().size();
    r.leituras = t.nsecsElapsed() / 1e3 / CLIQUES;

    // What a right click does before the menu shows: drop the last menu, build the next.
    sMenuDeFuncoes* menu = sMenuDeFuncoes::montar(grade, &conf, conf.getVeiculo(1));
    r.acoesAntes = grade->findChildren<QAction*>().size();
    t.restart();
    for (int c = 0; c < CLIQUES; ++c) {
        delete menu;
        menu = sMenuDeFuncoes::montar(grade, &conf, conf.getVeiculo(uint32_t(1 + (c * 7919) % veiculos)));
    }
    r.menu = t.nsecsElapsed() / 1e3 / CLIQUES;
    delete menu;
    menu = sMenuDeFuncoes::montar(grade, &conf, conf.getVeiculo(1));
    r.acoesDepois = grade->findChildren<QAction*>().size();
    delete menu;
    if (soma < 0)
        std::printf("unreachable\n");
    conf.finalizarBd();
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());  // figures only on the screen
    std::printf("function menu, %d right clicks on vehicles spread over the fleet\n", CLIQUES);
    for (int veiculos : {200, 20000}) {
        const resultado r = rodar(veiculos);
        std::printf("  %5d vehicles: menu %7.1f us   record and report reads only %6.1f us   ratio %.1f   "
                    "actions alive %d -> %d\n",
                    veiculos, r.menu, r.leituras, r.menu / r.leituras, r.acoesAntes, r.acoesDepois);
    }
    return 0;
}
