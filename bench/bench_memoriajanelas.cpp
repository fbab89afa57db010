// Resident memory over rounds of an operator's window work, the service in a process of its own
// (what it keeps is not counted): each round opens a set of windows from the main window's
// menus, one after the other, waits until each has loaded, and closes it; then the online-area
// editor (a web page) and the route list. After each round, once the client is idle: its
// resident and anonymous memory and the heap's figures (mallinfo2: bytes in use, free inside
// the heap), beside the baseline of the same process with every free block of the heap given
// back (malloc_trim), the least it can hold. A step kept once and flat rounds after it is what
// the session keeps (windows made once, caches with a bound); a rise at every round is a leak.
// Prints figures; never fails.
//
// JANELAS=actA,actB  the menu actions of a round (object names; default ten windows);
// TODAS=1            every window of the menus instead; RODADAS (default 6); VEICULOS (1,000);
// EVENTOS            events a second from the service (default 0: the store stays as it is);
// SEM_WEB=1          no web page; DETALHE=1  resident memory after each window of a round;
// SEM_APARAR=1       the baseline after the last round only (the others then start from what
//                    the rounds before left, as in an operator's session);
// CACHE_PIXMAPS=KiB  the limit of Qt's pixmap cache (default 10,240), where the icons of
//                    windows made at each opening stay until it is full;
// MALLOC_INFO=1      glibc's malloc_info (each heap's size and free blocks) on stderr, each round.
// SAIR_SUJO=1        ends with _exit after the rounds: under heaptrack, what the rounds left
//                    shows as not freed (compare RODADAS=1 with RODADAS=4).
// On an X display (xvfb-run, QT_QPA_PLATFORM=xcb) as the program runs on a desktop.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPixmapCache>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>

#include "../tests/support/clienteheadless.h"
#include "../tests/support/ocioso.h"
#include "base/cargafatiada.h"
#include "base/sdebug.h"
#include "core/programa.h"
#include "medidas.h"
#include "memoriabench.h"
#include "platform/infoprocesso.h"
#include "platform/memorialivre.h"
#include "platform/motorweb.h"
#include "platform/paginaweb.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmcadareaonlinewebframe.h"
#include "ui/main/frmmain.h"
#include "ui/map/smapa.h"

namespace {
const int VEICULOS = tamanho("VEICULOS", 1000);
const int RODADAS = tamanho("RODADAS", 6);
constexpr int kEsperaMs = kEsperaMemoriaMs;

// Ten windows an operator opens in a working hour, lists of the fleet among them.
const char* const kJanelas[] = {
    "actAlertas",         "actLayoutTecladoTd40", "actLayoutAvl",      "actMacrosTd50",     "actAcaoEmbarcada",
    "actGrupoComandos",   "actMotorista",         "actGruposVeiculos", "actLogins",         "actEmbarqueMotoristas",
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Nothing in flight on the client's side, no list filling in slices, and the process (GUI
// thread and workers) under half a CPU for eight polls of 5 ms in a row.
bool esperarQuieto(const QObject* raiz)
{
    int quietos = 0;
    double ultima = cpuMs();
    QElapsedTimer relogio;
    relogio.start();
    qint64 antes = 0;
    return clienteHeadless::esperar(
        [&] {
            const double cpu = cpuMs();
            const qint64 agora = relogio.elapsed();
            const bool parado = cpu - ultima <= (agora - antes) / 2.0 && ocioso::clienteParado(raiz)
                                && !cargaFatiada::emCurso();
            ultima = cpu;
            antes = agora;
            quietos = parado ? quietos + 1 : 0;
            if (quietos < 8) {
                QThread::msleep(5);
                return false;
            }
            return true;
        },
        kEsperaMs);
}

QSet<QWidget*> visiveis()
{
    QSet<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r << w;
    return r;
}

// Closes what came up since `antes`: dialogs by their reject, the rest by close.
void fecharNovas(const QSet<QWidget*>& antes)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || antes.contains(w) || qobject_cast<QMenu*>(w))
            continue;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
}

QList<QAction*> folhas(QMenu* menu)
{
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QList<QAction*> r;
    for (QAction* a : menu->actions()) {
        if (a->menu())
            r << folhas(a->menu());
        else if (!a->isSeparator() && a->isVisible())
            r << a;
    }
    return r;
}

struct figuras {
    double residente, anonima, emUso, livre, residenteAparada, anonimaAparada;
};

figuras medir(const QObject* raiz, bool aparar)
{
    esperarQuieto(raiz);
    assentar(20);
    clienteHeadless::esperar([] { return !memoriaLivre::devolvendo(); }, kEsperaMs);
    figuras f{};
    const estatisticasProcesso m = infoProcesso::ler();
    const struct mallinfo2 h = mallinfo2();
    f.residente = mib(m.workingSetKb);
    f.anonima = mib(m.privadoKb);
    f.emUso = (h.uordblks + h.hblkhd) / 1048576.0;
    f.livre = h.fordblks / 1048576.0;
    if (qEnvironmentVariableIntValue("MALLOC_INFO") == 1)
        malloc_info(0, stderr);
    f.residenteAparada = f.anonimaAparada = -1;
    if (!aparar)
        return f;
    const estatisticasProcesso t = depoisDeAparar().memoria;
    f.residenteAparada = mib(t.workingSetKb);
    f.anonimaAparada = mib(t.privadoKb);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int sonda = motorWeb::executarSonda(argc, argv); sonda >= 0)
        return sonda;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motorWeb::preparar();
    registrarRecursos();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsSet("CACHE_PIXMAPS"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("CACHE_PIXMAPS"));
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    sessaoComServico sessao(VEICULOS, qEnvironmentVariableIntValue("EVENTOS"));
    if (!sessao.logada())
        return 0;
    frmMain& janela = *sessao.janela;
    apresentadorJanela* caixas = sessao.caixas;
    auto* mapa = janela.findChild<sMapa*>();

    // The round's actions: named, or every leaf of the menus that open windows.
    QList<QPair<QString, QPointer<QAction>>> acoes;
    if (qEnvironmentVariableIntValue("TODAS") == 1) {
        const QStringList menus{QStringLiteral("Ferramentas"), QStringLiteral("Cadastro"), QStringLiteral("Relatórios"),
                                QStringLiteral("Logs")};
        for (QAction* topo : janela.menuBar()->actions()) {
            const QString titulo = topo->text().remove(QLatin1Char('&'));
            if (!topo->menu() || !menus.contains(titulo))
                continue;
            for (QAction* a : folhas(topo->menu()))
                if (a->isEnabled() && !a->text().contains(QStringLiteral("Google Earth")))
                    acoes << qMakePair(titulo + QStringLiteral(" > ") + a->text().remove(QLatin1Char('&')), QPointer<QAction>(a));
        }
    } else {
        QStringList nomes = qEnvironmentVariable("JANELAS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (nomes.isEmpty())
            for (const char* n : kJanelas)
                nomes << QString::fromLatin1(n);
        for (const QString& n : nomes)
            if (auto* a = janela.findChild<QAction*>(n.trimmed()))
                acoes << qMakePair(n.trimmed(), QPointer<QAction>(a));
            else
                std::printf("no action %s\n", qPrintable(n));
    }
    const bool web = qEnvironmentVariableIntValue("SEM_WEB") != 1;
    const bool detalhe = qEnvironmentVariableIntValue("DETALHE") == 1;
    // The baseline gives the free heap back: taken after every round, the next round starts
    // from it; with SEM_APARAR=1 only after the last.
    const bool aparar = qEnvironmentVariableIntValue("SEM_APARAR") != 1;

    // One window: opened from a timer (a window run with exec() is closed from inside its
    // loop), loaded, closed, and whatever closing it started done.
    const auto abrir = [&](const QString& rotulo, const std::function<void()>& disparar,
                           const std::function<bool()>& pronto) {
        caixas->textos.clear();
        const QSet<QWidget*> antes = visiveis();
        bool feito = false;
        QTimer::singleShot(0, [&] {
            disparar();
            feito = true;
        });
        QTimer vigia;
        vigia.setInterval(20);
        int semJanela = 0;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Inside a window's own loop too: once it loaded, its windows close. An entry that
            // opens none (a box only) is done once the client has been still for a second.
            const bool parado = ocioso::clienteParado(&janela) && !cargaFatiada::emCurso();
            const bool nova = visiveis() != antes;
            semJanela = parado && !nova ? semJanela + 1 : 0;
            if ((nova && parado && (!pronto || pronto())) || semJanela >= 50) {
                vigia.stop();
                fecharNovas(antes);
            }
        });
        vigia.start();
        clienteHeadless::esperar([&] { return feito && !vigia.isActive(); }, kEsperaMs);
        if (vigia.isActive()) {
            vigia.stop();
            fecharNovas(antes);
        }
        esperarQuieto(&janela);
        if (detalhe)
            std::printf("    %-40s %.1f MiB, %d widgets, %d windows\n", qPrintable(rotulo.left(40)),
                        mib(infoProcesso::ler().workingSetKb), int(QApplication::allWidgets().size()),
                        int(QApplication::topLevelWidgets().size()));
    };

    // The web page: the online-area window, its "Adicionar" (the editor's page, a modal
    // dialog), closed once the page has loaded.
    const auto editorWeb = [&] {
        QPointer<FrmCadAreaOnline> areas;
        abrir(QStringLiteral("actDesenharAreaOnline"),
              [&] { janela.findChild<QAction*>(QStringLiteral("actDesenharAreaOnline"))->trigger(); },
              [&] {
                  areas = janela.findChild<FrmCadAreaOnline*>();
                  return areas && areas->isVisible();
              });
        if (!areas)
            return;
        // The editor is shown (and closed) before its window is closed.
        QElapsedTimer desde;
        abrir(QStringLiteral("web page (Adicionar)"),
              [&] {
                  areas->show();
                  desde.start();
                  areas->findChild<QAbstractButton*>(QStringLiteral("btnAdicionar"))->click();
              },
              [&, ligada = QPointer<frmCadAreaOnlineWebFrame>(), carregou = false]() mutable {
                  auto* f = qobject_cast<frmCadAreaOnlineWebFrame*>(QApplication::activeModalWidget());
                  if (f && f != ligada) {
                      ligada = f;
                      QObject::connect(f->wvAreasOnline, &paginaWeb::loadFinished, [&carregou] { carregou = true; });
                  }
                  return f && (carregou || desde.elapsed() > 20000);
              });
        areas->close();
        esperarQuieto(&janela);
    };
    const auto rodada = [&] {
        for (const auto& a : qAsConst(acoes))
            if (a.second)
                abrir(a.first, [p = a.second] { if (p) p->trigger(); }, {});
        if (web)
            editorWeb();
        abrir(QStringLiteral("route list"), [&] { mapa->actCadRotas->trigger(); }, {});
    };

    std::printf("%d vehicles, %d windows a round%s and the route list; platform %s\n", VEICULOS, int(acoes.size()),
                web ? ", the online-area editor's web page" : "", qPrintable(QGuiApplication::platformName()));
    std::printf("| round | resident MiB | anonymous MiB | files and shared MiB | heap in use MiB | heap free MiB (held "
                "or given back) | baseline: resident, free heap given back | anonymous, same |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (int i = 0; i <= RODADAS; ++i) {
        if (i > 0)
            rodada();
        const figuras f = medir(&janela, aparar || i == RODADAS);
        const auto numero = [](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 1); };
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f | %.1f | %s | %s |\n", i, f.residente, f.anonima,
                    f.residente - f.anonima, f.emUso, f.livre,
                    qPrintable(numero(f.residenteAparada)), qPrintable(numero(f.anonimaAparada)));
        std::fflush(stdout);
    }
    if (qEnvironmentVariableIntValue("SAIR_SUJO") == 1) {
        sessao.servico.processo.kill();
        sessao.servico.processo.waitForFinished();
        std::_Exit(0);
    }
    return 0;
}
