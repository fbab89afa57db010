// Every window an operator opens from the main window's menus and from the grid's right-click
// menu, at fleet scale (20,000 vehicles, 50,000 pending occurrences, 5,000 stored areas of each
// kind, 1,000 logins), logged in to a simulator running in a thread of its own, so the longest
// event-loop stall is the client's alone: per window the time until it has finished loading and
// the longest event-loop stall meanwhile (a 10 ms timer). "Finished" is a
// condition, not a window of time: the simulator and the client have nothing in flight and the
// process (GUI thread and workers) has used under half a CPU in each 5 ms for 40 ms; the time is taken
// at the end of the last busy stretch. VEICULOS and OCORRENCIAS make a smaller run, SO_ESTAS
// a part of the walk; never fails.
// FATIAS=1 measures instead the windows whose openings fill in slices and those that stalled
// most (kFatias), opened again, best of three each: with their lists filled in one go (the
// baseline) and in slices, in turns; beside each stall, the stall less the time the GUI thread
// stood ready for a core.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <sys/ioctl.h>
#include <ctime>
#include <functional>
#include <memory>

#include "../tests/support/areatrabalhogravador.h"
#include "../tests/support/clienteheadless.h"
#include "../tests/support/esperafila.h"
#include "../tests/support/ocioso.h"
#include "../tests/support/respostalogin.h"
#include "areasbench.h"
#include "loginbench.h"
#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/programa.h"
#include "medidas.h"
#include "platform/configuracoes.h"
#include "simgeografia.h"
#include "simservidor.h"
#include "store/dadosveiculo.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/modelomonitor.h"
#include "ui/common/preenchimentofatiado.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int AREAS = tamanho("AREAS", 5000);
const int LOGINS = tamanho("LOGINS", 1000);

// FATIAS=1: the openings reported slow at fleet scale (the list) and those over 50 ms
// in a walk of every window, by the label of their menu entry.
const char* const kFatias[] = {
    "Cadastro > Layout de Ação Embarcada AVD", "Cadastro > Embarque de Motoristas", "Cadastro > Alertas",
    "Logs > De associação de veí­culos", "Cadastro > Grupos de Veículos", "Cadastro > Logins",
    "Cadastro > Layout Macro TD50", "Cadastro > Grupo de pontos embarcados",
    "Cadastro > Sequência de macro TD50/TavMDT", "Cadastro > Vínculo Motoristas Grupo", "Cadastro > Alertas AVD",
    "Cadastro > Motoristas x regras",
};

double cpuMs(clockid_t relogio)
{
    timespec t{};
    clock_gettime(relogio, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Polls every 5 ms from a timer, so it works inside a window's own exec() as well: once the
// client is done, the windows that came up are closed and `pronto` set.
class medidor : public QObject
{
public:
    medidor(const servicoAParte& sim, const QObject* raiz) : sim(sim), raiz(raiz)
    {
        poll.setInterval(5);
        poll.setTimerType(Qt::PreciseTimer);
        connect(&poll, &QTimer::timeout, this, &medidor::olhar);
        tique.setInterval(10);
        tique.setTimerType(Qt::PreciseTimer);
        connect(&tique, &QTimer::timeout, this, [this] { marcarTique(); });
    }

    void iniciar(const QSet<QWidget*>& antes)
    {
        abertas = antes;
        pronto = false;
        quietos = 0;
        inicio.start();
        fimAtividade = 0;
        ultimoTique = 0;
        ultimaCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        vigia.iniciar();
        semFila = 0;
        desdeTique.start();
        filaTique = fila.ms();
        tique.start();
        poll.start();
    }

    bool pronto = false;
    double tempo = 0, travamento = 0;
    double semFila = 0;  // the longest stall less the GUI thread's run-queue wait in it
    QStringList janelas;  // the windows that came up

private:
    void olhar()
    {
        const double agora = ms(inicio), cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double usado = cpu - ultimaCpu, intervalo = agora - ultimoTique;
        ultimaCpu = cpu;
        ultimoTique = agora;
        if (usado > intervalo / 2 || !sim.ocioso() || !ocioso::clienteParado(raiz)) {
            fimAtividade = agora;
            quietos = 0;
            return;
        }
        if (++quietos < 8)
            return;
        poll.stop();
        tempo = fimAtividade;
        travamento = vigia.parar();
        marcarTique();
        tique.stop();
        janelas.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || abertas.contains(w) || qobject_cast<QMenu*>(w))
                continue;
            janelas << QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
        pronto = true;
    }

    void marcarTique()
    {
        const double f = fila.ms();
        semFila = std::max(semFila, ms(desdeTique) - (f - filaTique));
        filaTique = f;
        desdeTique.start();
    }

    const servicoAParte& sim;
    const QObject* raiz;
    QTimer poll;
    QTimer tique;
    QElapsedTimer desdeTique;
    esperaFila fila;
    double filaTique = 0;
    QElapsedTimer inicio;
    vigiaTravamento vigia;
    double fimAtividade = 0, ultimoTique = 0, ultimaCpu = 0;
    int quietos = 0;
    QSet<QWidget*> abertas;
};

QSet<QWidget*> visiveis()
{
    QSet<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r << w;
    return r;
}

// The leaves of a menu, its submenus walked in order.
QList<QAction*> folhas(QMenu* menu)
{
    QMetaObject::invokeMethod(menu, "aboutToShow");  // menus that fill themselves as they open
    QList<QAction*> r;
    for (QAction* a : menu->actions()) {
        if (a->menu())
            r << folhas(a->menu());
        else if (!a->isSeparator() && a->isVisible())
            r << a;
    }
    return r;
}

QString semAtalho(QString t) { return t.remove(QLatin1Char('&')); }

// Both sides still over a few polls in a row, or false after `ms`.
bool esperarOcioso(const servicoAParte& sim, const QObject* raiz, int ms)
{
    return clienteHeadless::esperar(
        [&, seguidos = 0]() mutable {
            seguidos = sim.ocioso() && ocioso::clienteParado(raiz) ? seguidos + 1 : 0;
            return seguidos >= 3;
        },
        ms);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config, runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    registrarRecursos();
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());

    simConfig cfg = frotaDeBench(VEICULOS, OCORRENCIAS);
    cfg.mensagemLogin.clear();  // no welcome box to answer
    for (int i = 0; i < LOGINS; ++i) {
        simLogin l;
        l.usuario = QStringLiteral("Operador %1").arg(i);
        l.login = QStringLiteral("oper%1").arg(i);
        l.senha = QStringLiteral("x");
        cfg.logins << l;
    }
    const servicoAParte sim(cfg, [](simServidor& s) { areasArmazenadasSim(*s.modulo<simGeografia>(), AREAS); });
    {
        auto s = abrirConfiguracoes();
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), sim.porta());
        s->sync();
    }
    cliConf conf;
    auto caixas = std::make_unique<apresentadorMudo>();
    apresentadorMudo* mudo = caixas.get();
    conf.setApresentador(std::move(caixas));
    conf.setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
    // The login dialog runs inside the main window's constructor.
    responderLogin();
    QElapsedTimer relogio;
    relogio.start();
    frmMain janela(&conf, qApp);
    if (!clienteHeadless::esperar([&] { return janela.getEstadoLogin() == 1; }, 900000)) {
        std::printf("login failed: %s\n", qPrintable(mudo->textos.join('\n')));
        return 0;
    }
    esperarOcioso(sim, &janela, 600000);
    std::printf("windows at fleet scale: %d vehicles, %d pending occurrences, %d areas of each kind, %d logins "
                "(logged in after %.0f ms)\n",
                VEICULOS, OCORRENCIAS, AREAS, LOGINS, ms(relogio));
    if (qEnvironmentVariableIntValue("FATIAS") != 1) {
        std::printf("| %-58s | %9s | %9s | %s\n", "action", "ms", "stall ms", "windows");
        std::printf("|%s|%s|%s|---\n", std::string(60, '-').c_str(), std::string(11, '-').c_str(),
                    std::string(11, '-').c_str());
    }

    medidor m(sim, &janela);
    // SO_ESTAS="texto1,texto2" measures only the actions whose label holds one of them.
    const QStringList soEstas = qEnvironmentVariable("SO_ESTAS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto escolhida = [&](const QString& rotulo) {
        if (soEstas.isEmpty())
            return true;
        for (const QString& s : soEstas)
            if (rotulo.contains(s.trimmed(), Qt::CaseInsensitive))
                return true;
        return false;
    };
    // One opening measured: the window's windows closed and whatever closing them started done.
    const auto medir = [&](const std::function<void()>& disparar) {
        mudo->textos.clear();
        m.iniciar(visiveis());
        // From a timer, so a window run with exec() is measured and closed from inside it.
        QTimer::singleShot(0, disparar);
        clienteHeadless::esperar([&] { return m.pronto; }, 600000);
        QStringList vistas = m.janelas;
        if (vistas.isEmpty() && !mudo->textos.isEmpty())
            vistas << QStringLiteral("box: ") + mudo->textos.first().left(50).simplified();
        // Windows the main window keeps are only hidden; whatever closing them started ends here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &janela && !qobject_cast<QMenu*>(w))
                w->close();
        esperarOcioso(sim, &janela, 600000);
        return vistas;
    };
    const bool fatias = qEnvironmentVariableIntValue("FATIAS") == 1;
    const auto semHifen = [](QString t) { return t.remove(QChar(0x00AD)); };
    QStringList rotulosFatias;
    for (const char* r : kFatias)
        rotulosFatias << semHifen(QString::fromUtf8(r));
    if (fatias) {
        std::printf("\nbest of 3 openings each; \"less wait\": the stall less the GUI thread's run-queue wait in it\n");
        std::printf("| %-46s | %14s | %14s | %14s | %14s | %5s\n", "window", "one go stall", "less wait",
                    "slices stall", "less wait", "ratio");
        std::printf("|%s|%s|%s|%s|%s|---\n", std::string(48, '-').c_str(), std::string(16, '-').c_str(),
                    std::string(16, '-').c_str(), std::string(16, '-').c_str(), std::string(16, '-').c_str());
    }
    const auto abrir = [&](const QString& rotulo, const std::function<void()>& disparar) {
        if (!escolhida(rotulo))
            return;
        if (!fatias) {
            const QStringList vistas = medir(disparar);
            std::printf("| %-58s | %9.1f | %9.1f | %s\n", qPrintable(rotulo.left(58)), m.tempo, m.travamento,
                        qPrintable(vistas.join(QStringLiteral(", "))));
            std::fflush(stdout);
            return;
        }
        if (!rotulosFatias.contains(semHifen(rotulo)))
            return;
        // A first opening builds what later ones find made (a window kept, its rows): not
        // counted, and the two ways take turns, so each meets the same window.
        medir(disparar);
        double melhor[2][2] = {{1e12, 1e12}, {1e12, 1e12}};
        for (int vez = 0; vez < 6; ++vez) {
            const int modo = vez % 2;
            preenchimentoFatiado::deUmaVez(modo == 0);
            medir(disparar);
            melhor[modo][0] = std::min(melhor[modo][0], m.travamento);
            melhor[modo][1] = std::min(melhor[modo][1], m.semFila);
        }
        preenchimentoFatiado::deUmaVez(false);
        std::printf("| %-46s | %14.1f | %14.1f | %14.1f | %14.1f | %5.2f\n", qPrintable(rotulo.left(46)),
                    melhor[0][0], melhor[0][1], melhor[1][0], melhor[1][1], melhor[1][0] / melhor[0][0]);
        std::fflush(stdout);
    };

    const QStringList menus{QStringLiteral("Ferramentas"), QStringLiteral("Cadastro"), QStringLiteral("Relatórios"),
                            QStringLiteral("Logs")};
    for (QAction* topo : janela.menuBar()->actions()) {
        const QString titulo = semAtalho(topo->text());
        if (!topo->menu() || !menus.contains(titulo))
            continue;
        for (QAction* a : folhas(topo->menu())) {
            const QString texto = semAtalho(a->text());
            // The globe viewer starts an outside program and serves its feed: its own bench.
            if (!a->isEnabled() || texto.contains(QStringLiteral("Google Earth")))
                continue;
            abrir(titulo + QStringLiteral(" > ") + texto, [a] { a->trigger(); });
        }
    }

    // The grid's right-click menu, for a vehicle of each kind of terminal.
    auto* grade = janela.findChild<tabelaMonitor*>();
    QSet<QPair<int, int>> tipos;
    QSet<QString> feitas;
    for (int r = 0; grade && r < grade->model()->rowCount() && tipos.size() < 6; ++r) {
        grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
        const uint32_t veioid = grade->getVeioidSelecionado();
        const dadosVeiculo v = conf.getVeiculo(veioid);
        const QPair<int, int> tipo(v.getVeiEquipModelo(), v.getVeiEquipClasse());
        if (veioid == 0 || tipos.contains(tipo))
            continue;
        tipos << tipo;
        std::unique_ptr<sMenuDeFuncoes> menu(sMenuDeFuncoes::montar(grade, &conf, v));
        for (QAction* a : folhas(menu.get())) {
            const QString texto = semAtalho(a->text());
            if (!a->isEnabled() || feitas.contains(texto))
                continue;
            feitas << texto;
            abrir(QStringLiteral("grid > ") + texto, [p = QPointer<QAction>(a)] {
                if (p)
                    p->trigger();
            });
        }
    }
    return 0;
}
