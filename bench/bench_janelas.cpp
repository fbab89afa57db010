// Every window an operator opens from the main window's menus and from the grid's right-click
// menu, at fleet scale (20,000 vehicles, 50,000 pending occurrences, 5,000 stored areas of each
// kind, 1,000 logins), logged in to a simulator running in a thread of its own, so the longest
// event-loop stall is the client's alone: per window the time until it has finished loading and
// the longest event-loop stall meanwhile (a 10 ms timer), and the longest slice of GUI-thread
// work (the GUI thread's own CPU between two ticks of that timer), at its first opening and
// opened again. "Finished" is a condition, not a window of time: the simulator and the client
// have nothing in flight and the process (GUI thread and workers) has used under half a CPU in
// each 5 ms for 40 ms; the time is taken at the end of the last busy stretch. Before the walk,
// the login from its "Ok" until the session is loaded, and the Chat-Online entry (its page
// handed to a browser of the benchmark's own desktop that ends at once, then to one that fails,
// and the program's box). VEICULOS and
// OCORRENCIAS make a smaller run, SO_ESTAS a part of the walk; never fails.
// On an X display (QT_QPA_PLATFORM=xcb under xvfb-run) the benchmark starts openbox, so each
// window's first show is a real one (native window, frame, first paint), and first runs the
// same walk offscreen in a process of its own: its slices are printed beside (SEM_BASE=1
// leaves that run out).
// FATIAS=1 measures instead the windows whose openings fill in slices and those that stalled
// most (kFatias), opened again, best of three each: with their lists filled in one go (the
// baseline) and in slices, in turns; beside each stall, the stall less the time the GUI thread
// stood ready for a core.
// ETAPAS=1 prints, under each row, what the GUI thread did in the longest slices, event by event.
// PERFIL=<fifo> enables a `perf record --control fifo:<fifo> -D -1` run over the first openings
// only (with SO_ESTAS, one window's).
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
#include <QProcess>
#include <QThread>
#include <QHash>
#include <QFile>
#include <QGuiApplication>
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
#include "../tests/support/gerenciadorteste.h"
#include "../tests/support/esperafila.h"
#include "../tests/support/ocioso.h"
#include "../tests/support/respostalogin.h"
#include "areasbench.h"
#include "loginbench.h"
#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/programa.h"
#include "medidas.h"
#include "platform/areatrabalho.h"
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
    "Logs > De associação de veículos", "Cadastro > Grupos de Veículos", "Cadastro > Logins",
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

// ETAPAS=1: what the GUI thread did in an action's longest slice, event by event (the events it
// dispatched, nested four deep, each with the CPU it took, by its QEvent type number, receiver
// and window), to find what a first show costs.
class aplicacaoEtapas : public QApplication
{
public:
    using QApplication::QApplication;

    struct etapa {
        int nivel;
        double inicio, cpu;
        QString oque;
    };
    // The slice ends at each tick of `tique`; the longest since reiniciar() is kept.
    const QTimer* tique = nullptr;
    QList<etapa> pior;
    double maior = 0;

    void reiniciar()
    {
        pior.clear();
        atual.clear();
        maior = 0;
        desde = vigiaFatia::cpuMs();
    }

    bool notify(QObject* receptor, QEvent* e) override
    {
        // Every thread's events come here: the GUI thread's alone are looked at.
        if (!tique || QThread::currentThread() != thread())
            return QApplication::notify(receptor, e);
        const double antes = vigiaFatia::cpuMs();
        // A tick ends the slice, in a nested loop too: what runs on (the event that turned the
        // loop) shows as begun, its time spread over the slices.
        if (receptor == tique && e->type() == QEvent::Timer) {
            if (antes - desde > maior) {
                maior = antes - desde;
                pior = atual;
            }
            // The events still running go on into the next slice, named at its head.
            atual = abertas;
            for (etapa& t : atual)
                t.inicio = 0;
            ++geracao;
            desde = antes;
        }
        const quint64 g = geracao;
        const int i = atual.size();
        const bool guarda = nivel < 4;
        // Described before: the event may delete its receiver.
        const int tipo = e->type();
        const QString oque = guarda ? descrever(receptor, tipo) : QString();
        if (guarda) {
            atual.append({nivel, antes - desde, 0, oque});
            abertas.append({nivel, antes - desde, 0, QStringLiteral("(runs on) ") + oque});
        }
        ++nivel;
        const bool r = QApplication::notify(receptor, e);
        --nivel;
        if (guarda)
            abertas.removeLast();
        if (guarda && g == geracao && i < atual.size()) {
            const double cpu = vigiaFatia::cpuMs() - antes;
            if (cpu < 0.5)  // with what it dispatched
                atual.erase(atual.begin() + i, atual.end());
            else
                atual[i].cpu = cpu;
        }
        return r;
    }

    static void imprimir(const char* qual, double maior, const QList<etapa>& pior)
    {
        std::printf("  %s: longest slice %.1f ms\n", qual, maior);
        for (const etapa& t : pior)
            std::printf("    %*s%6.1f ms at %5.1f  %s\n", 2 * t.nivel, "", t.cpu, t.inicio, qPrintable(t.oque));
    }

private:
    static QString descrever(const QObject* o, int tipo)
    {
        const QObject* contexto = o->isWidgetType() ? static_cast<const QWidget*>(o)->window() : o->parent();
        return QString::number(tipo) + QLatin1Char(' ') + QLatin1String(o->metaObject()->className())
               + (o->objectName().isEmpty() ? QString() : QLatin1Char('#') + o->objectName())
               + (contexto && contexto != o ? QStringLiteral(" in ") + QLatin1String(contexto->metaObject()->className())
                                            : QString());
    }

    QList<etapa> atual;
    QList<etapa> abertas;  // the events running now, outermost first
    quint64 geracao = 0;
    double desde = 0;
    int nivel = 0;
};

// Polls every 5 ms from a timer, so it works inside a window's own exec() as well: once the
// client is done, the windows that came up are closed and `pronto` set.
class medidor : public QObject
{
public:
    explicit medidor(const servicoAParte& sim) : sim(sim)
    {
        poll.setInterval(5);
        poll.setTimerType(Qt::PreciseTimer);
        connect(&poll, &QTimer::timeout, this, &medidor::olhar);
        tique.setInterval(10);
        tique.setTimerType(Qt::PreciseTimer);
        connect(&tique, &QTimer::timeout, this, [this] { marcarTique(); });
    }

    // `raiz` owns the client's connections (the main window).
    void iniciar(const QSet<QWidget*>& antes, const QObject* raiz)
    {
        this->raiz = raiz;
        abertas = antes;
        pronto = false;
        quietos = 0;
        inicio.start();
        fimAtividade = 0;
        ultimoTique = 0;
        ultimaCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        vigia.iniciar();
        fatias.iniciar();
        semFila = 0;
        desdeTique.start();
        filaTique = fila.ms();
        tique.start();
        poll.start();
    }

    vigiaFatia fatias;
    bool pronto = false;
    double tempo = 0, travamento = 0;
    double fatia = 0;  // the longest slice of GUI-thread work
    std::function<bool()> tambem;  // what must hold too before the action counts as done
    double semFila = 0;  // the longest stall less the GUI thread's run-queue wait in it
    QStringList janelas;  // the windows that came up

private:
    void olhar()
    {
        const double agora = ms(inicio), cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double usado = cpu - ultimaCpu, intervalo = agora - ultimoTique;
        ultimaCpu = cpu;
        ultimoTique = agora;
        if (usado > intervalo / 2 || !sim.ocioso() || !ocioso::clienteParado(raiz) || (tambem && !tambem())) {
            fimAtividade = agora;
            quietos = 0;
            return;
        }
        if (++quietos < 8)
            return;
        poll.stop();
        tempo = fimAtividade;
        travamento = vigia.parar();
        fatia = fatias.parar();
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
    const QObject* raiz = nullptr;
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

// The figures of the same walk offscreen, by action: its slice at the first opening and opened
// again. Run in a process of its own before this one logs in, so the two never share the machine.
QHash<QString, QPair<double, double>> walkOffscreen()
{
    QHash<QString, QPair<double, double>> r;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("offscreen.tsv"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BASE_ARQUIVO"), arquivo);
    env.remove(QStringLiteral("PERFIL"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), QStringList());
    p.waitForFinished(-1);
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : f.readAll().split('\n')) {
            const QList<QByteArray> c = linha.split('\t');
            if (c.size() == 3)
                r.insert(QString::fromUtf8(c.at(0)), {c.at(1).toDouble(), c.at(2).toDouble()});
        }
    std::printf("offscreen walk: %d actions in %.0f s\n", r.size(), t.elapsed() / 1e3);
    return r;
}

// The desktop of the run: its own settings folder, and a browser for web addresses (the chat's
// page) that ends at once, well (`true`) or failing (`false`), so no program of this machine starts.
class desktopDoBench
{
public:
    desktopDoBench()
    {
        QDir().mkpath(m_raiz.filePath(QStringLiteral("config")));
        QDir().mkpath(m_raiz.filePath(QStringLiteral("local/applications")));
        qputenv("XDG_CONFIG_HOME", m_raiz.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_raiz.filePath(QStringLiteral("local")).toUtf8());
        QFile padrao(m_raiz.filePath(QStringLiteral("config/mimeapps.list")));
        padrao.open(QIODevice::WriteOnly);
        padrao.write("[Default Applications]\nx-scheme-handler/http=navegadorbench.desktop\n"
                     "x-scheme-handler/https=navegadorbench.desktop\n");
        navegador("true");
    }
    void navegador(const char* programa)
    {
        QFile entrada(m_raiz.filePath(QStringLiteral("local/applications/navegadorbench.desktop")));
        entrada.open(QIODevice::WriteOnly);
        entrada.write(QByteArray("[Desktop Entry]\nType=Application\nName=Navegador\nExec=") + programa
                      + " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    }

private:
    QTemporaryDir m_raiz;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    desktopDoBench desktop;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    aplicacaoEtapas app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    registrarRecursos();
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());

    const bool fatias = qEnvironmentVariableIntValue("FATIAS") == 1;
    // The offscreen run that gives the baselines writes its figures here.
    const QString paraBase = qEnvironmentVariable("BASE_ARQUIVO");
    // On an X display: a window manager frames the windows, and the offscreen walk goes first.
    const bool naTela = QGuiApplication::platformName() == QLatin1String("xcb");
    gerenciadorTeste gerenciador;
    QHash<QString, QPair<double, double>> base;
    if (naTela) {
        if (!gerenciador.iniciar(60000))
            std::printf("openbox did not start or frames no window: windows unframed\n");
        if (!fatias && qEnvironmentVariableIntValue("SEM_BASE") != 1)
            base = walkOffscreen();
    }
    std::FILE* saidaBase = paraBase.isEmpty() ? nullptr : std::fopen(QFile::encodeName(paraBase).constData(), "w");
    // PERFIL: a perf control fifo, enabled over each first opening only.
    std::FILE* perfil = qEnvironmentVariableIsEmpty("PERFIL")
                            ? nullptr
                            : std::fopen(QFile::encodeName(qEnvironmentVariable("PERFIL")).constData(), "w");
    const auto perf = [perfil](const char* ordem) {
        if (perfil) {
            std::fprintf(perfil, "%s\n", ordem);
            std::fflush(perfil);
        }
    };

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
    medidor m(sim);
    const bool etapas = qEnvironmentVariableIntValue("ETAPAS") == 1;
    if (etapas)
        app.tique = &m.fatias.tique;
    // The login dialog runs inside the main window's constructor: measured from its "Ok" until
    // the session is loaded and the client idle.
    responderLogin(true, [&](frmLogin* d) {
        auto* principal = qobject_cast<frmMain*>(d->parentWidget()->window());
        m.tambem = [principal] { return principal->getEstadoLogin() == 1; };
        app.reiniciar();
        m.iniciar(visiveis(), principal);
    });
    QElapsedTimer relogio;
    relogio.start();
    frmMain janela(&conf, qApp);
    clienteHeadless::esperar([&] { return m.pronto; }, 900000);
    m.tambem = nullptr;
    if (janela.getEstadoLogin() != 1) {
        std::printf("login failed: %s\n", qPrintable(mudo->textos.join('\n')));
        return 0;
    }
    esperarOcioso(sim, &janela, 600000);
    std::printf("windows at fleet scale: %d vehicles, %d pending occurrences, %d areas of each kind, %d logins "
                "(logged in after %.0f ms); platform %s\n",
                VEICULOS, OCORRENCIAS, AREAS, LOGINS, ms(relogio), qPrintable(QGuiApplication::platformName()));
    std::printf("slice: the longest stretch of GUI-thread CPU between two ticks of a 10 ms timer; first: the "
                "window's first opening, again: the next one%s\n",
                naTela && !base.isEmpty() ? "; offscreen: the same in the offscreen walk" : "");
    const double loginTempo = m.tempo, loginTravamento = m.travamento, loginFatia = m.fatia;
    if (!fatias) {
        std::printf("| %-50s | %8s | %8s | %9s | %9s | %9s | %9s | %s\n", "action", "ms", "stall ms", "slice 1st",
                    "again", "offscr 1st", "again", "windows");
        std::printf("|%s|%s|%s|%s|%s|%s|%s|---\n", std::string(52, '-').c_str(), std::string(10, '-').c_str(),
                    std::string(10, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(),
                    std::string(11, '-').c_str(), std::string(11, '-').c_str());
    }
    // One row: the first opening's figures, the slice opened again, and the offscreen ones.
    const auto numero = [](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 1); };
    const auto linha = [&](const QString& rotulo, double tempo, double travamento, double primeira, double denovo,
                           const QStringList& vistas) {
        const QPair<double, double> offscreen = base.value(rotulo, {-1, -1});
        // Padded as text, not bytes: the labels hold accents.
        std::printf("| %s | %8.1f | %8.1f | %9.1f | %9s | %9s | %9s | %s\n",
                    qPrintable(rotulo.left(50).leftJustified(50)), tempo, travamento, primeira, qPrintable(numero(denovo)),
                    qPrintable(numero(offscreen.first)), qPrintable(numero(offscreen.second)),
                    qPrintable(vistas.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (saidaBase) {
            std::fprintf(saidaBase, "%s\t%.1f\t%.1f\n", rotulo.toUtf8().constData(), primeira, denovo);
            std::fflush(saidaBase);
        }
    };
    if (!fatias)
        linha(QStringLiteral("login, from its Ok until loaded"), loginTempo, loginTravamento, loginFatia, -1, {});
    if (etapas)
        aplicacaoEtapas::imprimir("login", app.maior, app.pior);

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
        m.iniciar(visiveis(), &janela);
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
    // An action's first opening, then the next.
    const auto duasVezes = [&](const QString& rotulo, const std::function<void()>& disparar) {
        perf("enable");
        app.reiniciar();
        const QStringList vistas = medir(disparar);
        perf("disable");
        const QList<aplicacaoEtapas::etapa> etapasPrimeira = app.pior;
        const double maiorPrimeira = app.maior;
        const double tempo = m.tempo, travamento = m.travamento, primeira = m.fatia;
        app.reiniciar();
        medir(disparar);
        linha(rotulo, tempo, travamento, primeira, m.fatia, vistas);
        if (etapas) {
            aplicacaoEtapas::imprimir("first", maiorPrimeira, etapasPrimeira);
            aplicacaoEtapas::imprimir("again", app.maior, app.pior);
        }
    };

    // The chat's page handed to the desktop (its browser), first of all: nothing the walk
    // opens has warmed what it needs.
    auto* chat = janela.findChild<QAction*>(QStringLiteral("actChatOnline"));
    if (!fatias && chat && chat->isVisible() && chat->isEnabled() && escolhida(QStringLiteral("Chat-Online"))) {
        conf.setAreaTrabalho(std::make_unique<areaTrabalho>());
        duasVezes(QStringLiteral("Chat-Online"), [chat] { chat->trigger(); });
        // A browser that fails: the chat's box, shown by the program's own presenter.
        desktop.navegador("false");
        apresentadorMudo reserva;
        mudo = &reserva;
        conf.setApresentador(std::make_unique<apresentador>());
        duasVezes(QStringLiteral("Chat-Online, the browser fails (its box)"), [chat] { chat->trigger(); });
        auto outro = std::make_unique<apresentadorMudo>();
        mudo = outro.get();
        conf.setApresentador(std::move(outro));
        desktop.navegador("true");
        conf.setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
    }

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
            duasVezes(rotulo, disparar);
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
