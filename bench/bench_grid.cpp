// The monitoring grid under a 20,000-vehicle fleet: the time to fill it at login (vehicles in
// one suspension, then the initial position load) and the position events per second it takes
// afterwards, plain, under a text filter and sorted by a column that every event changes;
// each beside the same work through the session hub and the store alone, in the same run.
// Runs on the offscreen platform with the grid shown; prints figures, never fails.
// Each path runs REPETICOES times (default 3), alternating, and the best of each figure is
// kept: other work on the machine only ever slows a run down. SO_GRADE: only the grid's run
// (for a profile).
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimeZone>
#include <cstdio>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "medidas.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/tabelamonitor.h"

namespace {

const int VEICULOS = 20000;
const int EVENTOS = 40000;

dadosVeiculo veiculo(int i)
{
    const uint8_t b = static_cast<uint8_t>(i);
    return dadosVeiculo(i, 1 + i % 50, QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Marca Modelo"), QStringLiteral("Prata"),
                        QStringLiteral("Caminhão %1").arg(i), 1, 2, 3, 4, b, b, b, b, b, b, b, b,
                        b, b, b, b, b, b, b, b, b, b, b, b, 0, 1, QStringLiteral("rota"),
                        QStringLiteral("nota 1"), QStringLiteral("nota 2"),
                        QStringLiteral("descr 1"), QStringLiteral("descr 2"),
                        QStringLiteral("frota %1").arg(i % 40), QStringLiteral("grupo"),
                        1 + i % 22, 0, 7, 0, i % 11, QStringLiteral("2024-03-05 08:07:09"),
                        100u + i, 0);
}

dadosVeiculo_posicao posicao(int i, int k)
{
    const QDateTime agora = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600 - (k % 600));
    return dadosVeiculo_posicao(
        i, agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), (i + k) % 120, 1, 0, 1,
        -23.5 - i * 1e-5, -46.6 + i * 1e-5, QStringLiteral("Brasil"), QStringLiteral("SP"),
        QStringLiteral("São Paulo"), QStringLiteral("Rua %1").arg((i + k) % 5000),
        QStringLiteral("Centro"), i % 2000, 1, 0, QStringLiteral("Ponto"), 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, QString::number(i * 17 + k), 600u + i,
        QStringLiteral("1500"), QStringLiteral("-125"), QStringLiteral("21"), QStringLiteral("-3"),
        0, 0, 0, 0, QStringLiteral("1"), QStringLiteral("12.5"), 1.5, 2.5, 3.5, 40.25, 50.5,
        60.75);
}

struct resultado {
    double preencher = 0;  // ms
    double travamento = 0;  // ms: the longest event-loop stall once the chain has stored it all
    double eventos = 0, filtrados = 0, ordenados = 0;  // per second
    // "Fit rows to contents" switched on over the full grid: the fit (ms) and its longest
    // stall, beside one resizeRowsToContents() of the same rows.
    double linhas = 1e12, travamentoLinhas = 1e12, linhasDeUmaVez = 1e12;
    // The columns widened for the texts the plain events wrote: what is left of it after the
    // last event (ms, counted in the events' figure too) and its longest stall.
    double alargar = 1e12, travamentoAlargar = 1e12;
};

// `comGrade` false: the same calls with nothing listening to the hub.
resultado rodar(bool comGrade)
{
    resultado r;
    QWidget janela;
    janela.resize(1400, 900);
    cliConf conf;
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    QList<QLineEdit*> edits;
    tabelaMonitor* grade = nullptr;
    if (comGrade) {
        for (int i = 0; i < tabelaMonitor::kColunas; ++i)
            edits << new QLineEdit(&janela);
        grade = new tabelaMonitor(&janela, &conf, &edits);
        grade->resize(janela.size());
        QObject::connect(&conf, &cliConf::sigInsVeiculo, grade, &tabelaMonitor::insVeiculo);
        QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, grade,
                         &tabelaMonitor::insVeiculo_posicao);
        QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, grade,
                         &tabelaMonitor::insVeiculo_posicao_carga_inicial);
        QObject::connect(&conf, &cliConf::disableUpdateGrid, grade, &tabelaMonitor::disableUpdateGrid);
        QObject::connect(&conf, &cliConf::enableUpdateGrid, grade, &tabelaMonitor::enableUpdateGrid);
        janela.show();
        QApplication::processEvents();
    }

    for (uint32_t c = 1; c <= 50; ++c)  // the vehicles' clients, as the login brings them first
        conf.insCliente(c, QStringLiteral("Cliente %1").arg(c), QString(), QString());
    QList<dadosVeiculo_posicao> iniciais;
    for (int i = 1; i <= VEICULOS; ++i)
        iniciais << posicao(i, 0);
    QElapsedTimer t;
    t.start();
    emit conf.disableUpdateGrid();
    conf.openSqliteTransaction();
    for (int i = 1; i <= VEICULOS; ++i)
        conf.insVeiculo(veiculo(i));
    conf.commitSqliteTransaction();
    conf.openSqliteTransaction();
    conf.insVeiculo_posicoesCargaInicial(iniciais);
    conf.commitSqliteTransaction();
    // What the window does once the chain ends, with a 10 ms timer ticking through it until
    // the grid shows every row with its columns fitted.
    vigiaTravamento vigia;
    vigia.iniciar();
    emit conf.enableUpdateGrid();
    if (grade)
        grade->setLoginFinalizado(true);
    QApplication::processEvents();
    while (grade && (grade->linhasVisiveis() < VEICULOS || grade->ajustandoColunas()) && t.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    r.preencher = t.nsecsElapsed() / 1e6;
    r.travamento = vigia.parar();
    if (grade && grade->rowCount() != VEICULOS)
        std::printf("  warning: the grid holds %d rows of %d\n", grade->rowCount(), VEICULOS);

    // Events as the events connection delivers them: a pass of the event loop now and then.
    const auto eventos = [&conf, grade, &vigia](int primeiro, resultado* alargar) {
        QElapsedTimer e;
        e.start();
        for (int k = primeiro; k < primeiro + EVENTOS; ++k) {
            conf.insVeiculo_posicao(posicao(1 + int((k * 7919LL) % VEICULOS), k));
            if (k % 200 == 0)
                QApplication::processEvents();
        }
        if (grade)
            grade->publicar();  // the changes still waiting for the next display frame
        QApplication::processEvents();
        QElapsedTimer a;
        a.start();
        vigia.iniciar();
        while (grade && grade->alargandoColunas() && a.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double travamento = vigia.parar();
        if (alargar) {
            alargar->alargar = ms(a);
            alargar->travamentoAlargar = travamento;
        }
        return EVENTOS / (e.nsecsElapsed() / 1e9);
    };
    r.eventos = eventos(1, &r);
    if (grade)
        grade->filtrar(QStringLiteral("Rua 12"));
    r.filtrados = eventos(EVENTOS + 1, nullptr);
    if (grade) {
        grade->removerFiltro();
        grade->sortByColumn(6, Qt::DescendingOrder);  // "Velocidade": every event moves its row
    }
    r.ordenados = eventos(2 * EVENTOS + 1, nullptr);
    if (grade) {
        grade->verticalHeader()->reset();
        QElapsedTimer u;
        u.start();
        grade->resizeRowsToContents();
        r.linhasDeUmaVez = ms(u);
        grade->verticalHeader()->reset();
        QApplication::processEvents();
        vigia.iniciar();
        u.start();
        grade->ajustarTamLinhas(true);
        grade->setLoginFinalizado(true);
        QApplication::processEvents();
        while (grade->ajustandoLinhas() && u.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        r.linhas = ms(u);
        r.travamentoLinhas = vigia.parar();
    }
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
    const int repeticoes = qMax(1, qEnvironmentVariableIsSet("REPETICOES")
                                       ? qEnvironmentVariableIntValue("REPETICOES") : 3);
    const bool soGrade = qEnvironmentVariableIsSet("SO_GRADE");
    resultado base{1e12, 1e12, 0, 0, 0}, grade{1e12, 1e12, 0, 0, 0};
    const auto melhor = [](resultado& m, const resultado& r) {
        m.preencher = qMin(m.preencher, r.preencher);
        m.travamento = qMin(m.travamento, r.travamento);
        m.eventos = qMax(m.eventos, r.eventos);
        m.filtrados = qMax(m.filtrados, r.filtrados);
        m.ordenados = qMax(m.ordenados, r.ordenados);
        m.linhas = qMin(m.linhas, r.linhas);
        m.travamentoLinhas = qMin(m.travamentoLinhas, r.travamentoLinhas);
        m.linhasDeUmaVez = qMin(m.linhasDeUmaVez, r.linhasDeUmaVez);
        m.alargar = qMin(m.alargar, r.alargar);
        m.travamentoAlargar = qMin(m.travamentoAlargar, r.travamentoAlargar);
    };
    for (int i = 0; i < repeticoes; ++i) {
        melhor(base, soGrade ? resultado{1, 1, 1, 1, 1} : rodar(false));
        melhor(grade, rodar(true));
    }
    std::printf("grid of %d vehicles, %d position events per run, best of %d runs\n", VEICULOS,
                EVENTOS, repeticoes);
    std::printf("  fill at login:        grid %8.1f ms   store only %8.1f ms   ratio %.2f"
                "   longest stall after the chain %.1f ms\n",
                grade.preencher, base.preencher, grade.preencher / base.preencher, grade.travamento);
    std::printf("  events:               grid %8.0f /s   store only %8.0f /s   ratio %.2f\n",
                grade.eventos, base.eventos, base.eventos / grade.eventos);
    std::printf("  columns widened after the plain events: %.1f ms more, longest stall %.1f ms\n",
                grade.alargar, grade.travamentoAlargar);
    std::printf("  events, text filter:  grid %8.0f /s   store only %8.0f /s   ratio %.2f\n",
                grade.filtrados, base.filtrados, base.filtrados / grade.filtrados);
    std::printf("  events, speed sorted: grid %8.0f /s   store only %8.0f /s   ratio %.2f\n",
                grade.ordenados, base.ordenados, base.ordenados / grade.ordenados);
    std::printf("  rows fitted:          grid %8.1f ms   one resizeRowsToContents %8.1f ms   ratio %.2f"
                "   longest stall %.1f ms\n",
                grade.linhas, grade.linhasDeUmaVez, grade.linhas / grade.linhasDeUmaVez, grade.travamentoLinhas);
    return 0;
}
