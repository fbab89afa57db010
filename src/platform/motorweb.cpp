/*
 * Finds out whether the web engine can load a page by running this same program again as a probe,
 * and builds the engine's command-line switches. With the probe argument, executarSonda() loads a
 * small page and reports through its output and exit status; in a normal run it marks the program
 * as able to probe. quandoPronto() starts the probe at the first question and queues the callers;
 * responder() settles the shared state in estado() and answers them.
 */
#include "platform/motorweb.h"

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "base/sdebug.h"
#include "platform/lancador.h"

namespace motorWeb {

namespace {

constexpr int kLimiteSondaMs = 60000;     // a probe whose page has not loaded by then says no
constexpr int kLimiteEsperaMs = 90000;    // and one that did not end by then is ended
constexpr int kMaximoDetalhe = 300;

struct estadoSonda {
    enum class fase { nunca, sondando, sabido } situacao = fase::nunca;
    bool podeSondar = false;  // executarSonda was called: this program is its own probe
    bool disponivel = false;
    QString detalhe;
    QList<QPair<QPointer<QObject>, std::function<void(bool, const QString&)>>> esperando;
};

estadoSonda& estado()
{
    static estadoSonda e;
    return e;
}

void responder(bool disponivel, const QString& detalhe)
{
    estadoSonda& e = estado();
    // The first answer stands: after a probe is killed for taking too long, the report of its end
    // finds the state settled.
    if (e.situacao == estadoSonda::fase::sabido)
        return;
    e.situacao = estadoSonda::fase::sabido;
    e.disponivel = disponivel;
    e.detalhe = detalhe;
    if (disponivel)
        SLOG(LOG_TESTE, " %s\n", "o navegador embutido inicia");
    else
        SLOG(LOG_ERRO, " o navegador embutido não inicia: %s\n", SL1(detalhe));
    // The list is emptied before the calls and the state is already settled, so a callback may ask
    // again without touching the list being walked.
    for (const auto& w : std::exchange(e.esperando, {}))
        if (w.first)
            w.second(disponivel, detalhe);
}

// The engine's last words: its last line, without the log prefix Chromium puts before it.
QString ultimaLinha(const QByteArray& saida)
{
    const QList<QByteArray> linhas = saida.trimmed().split('\n');
    QString linha = QString::fromLocal8Bit(linhas.isEmpty() ? QByteArray() : linhas.last().trimmed());
    // "[1:2:ERROR:a.cc(3)] no display" gives "no display".
    if (linha.startsWith(QLatin1Char('[')) && linha.contains(QLatin1String("] ")))
        linha = linha.mid(linha.indexOf(QLatin1String("] ")) + 2);
    return linha.left(kMaximoDetalhe);
}

// The probe's line for a page that loaded, alone on its line.
constexpr const char* kPaginaCarregada = "ok";

bool paginaCarregou(const QByteArray& saida)
{
    // The whole line has to match, since the engine's messages share this output.
    for (const QByteArray& linha : saida.split('\n'))
        if (linha.trimmed() == kPaginaCarregada)
            return true;
    return false;
}

void sondar()
{
    estado().situacao = estadoSonda::fase::sondando;
    lancador::pedido p;
    p.programa = QCoreApplication::applicationFilePath();
    p.argumentos = QStringList{QString::fromLatin1(kArgumentoSonda)};
    p.modo = lancador::saida::comErros;
    p.sessaoPropria = false;
    lancador::iniciar(
        p, lancador::centro(),
        [](const lancador::inicio& i) {
            if (!i.iniciou) {
                responder(false, i.texto());
                return;
            }
            // Longer than the probe's own 60 s limit, so a page that does not load is normally
            // reported by the probe itself first. encerrar() is false for a probe that has already
            // ended, and then nothing is answered here.
            QTimer::singleShot(kLimiteEsperaMs, lancador::centro(), [pid = i.pid] {
                if (lancador::encerrar(pid))
                    responder(false, QCoreApplication::translate("motorWeb", "não respondeu em %1 s")
                                         .arg(kLimiteEsperaMs / 1000));
            });
        },
        [](const lancador::fim& f) {
            // The page's own report decides: what runs after it (a sanitizer's leak report at
            // exit, over a library's driver) may change the exit status, not whether pages load.
            if (f.ok() || paginaCarregou(f.saida)) {
                responder(true, QString());
                return;
            }
            QString detalhe = ultimaLinha(f.saida);
            if (detalhe.isEmpty())
                detalhe = f.normal ? QCoreApplication::translate("motorWeb", "terminou com o código %1").arg(f.codigo)
                                   : QCoreApplication::translate("motorWeb", "terminou pelo sinal %1").arg(f.sinal);
            responder(false, detalhe);
        });
}

}  // namespace

QByteArray switches(const QByteArray& ambiente, const QByteArray& proxy, bool root)
{
    QList<QByteArray> r;
    const auto por = [&r](const QByteArray& s) {
        // A switch with a value replaces the one of the same name given before it.
        const int igual = s.indexOf('=');
        // "--a=1" followed by "--a=2" leaves just "--a=2", in the later place; a switch without a
        // value is only kept from repeating.
        if (igual > 0) {
            const QByteArray nome = s.left(igual + 1);
            r.erase(std::remove_if(r.begin(), r.end(), [&](const QByteArray& x) { return x.startsWith(nome); }),
                    r.end());
        }
        if (!r.contains(s))
            r << s;
    };
    for (const QByteArray& s : ambiente.simplified().split(' '))
        if (!s.isEmpty())
            por(s);
    for (const QByteArray& s : proxy.simplified().split(' '))
        if (!s.isEmpty())
            por(s);
    // Chromium does not start as root with its sandbox on.
    if (root)
        por(QByteArrayLiteral("--no-sandbox"));
    return r.join(' ');
}

// Has to run before the engine starts, which is when it reads the variable.
bool preparar(const QByteArray& proxy)
{
    const bool root = ::geteuid() == 0;
    const QByteArray antes = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray depois = switches(antes, proxy, root);
    if (depois != antes)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", depois);
    return root;
}

int executarSonda(int argc, char** argv)
{
    // -1 means this run is not a probe.
    if (argc < 2 || qstrcmp(argv[1], kArgumentoSonda) != 0) {
        estado().podeSondar = true;
        return -1;
    }
    // Qt needs this attribute set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEnginePage pagina;
    QObject::connect(&pagina, &QWebEnginePage::loadFinished, &app, [](bool ok) {
        std::printf("%s\n", ok ? kPaginaCarregada : "página não carregada");
        // Flushed now, so the line is out even if the engine's teardown crashes.
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 2);
    });
    QTimer::singleShot(kLimiteSondaMs, &app, [] {
        std::printf("página não carregada em %d s\n", kLimiteSondaMs / 1000);
        std::fflush(stdout);
        QCoreApplication::exit(3);
    });
    pagina.setHtml(QStringLiteral("<html><body>nelvi</body></html>"));
    return app.exec();
}

void quandoPronto(QObject* contexto, std::function<void(bool, const QString&)> pronto)
{
    estadoSonda& e = estado();
    // Unless executarSonda() has run, a second copy cannot be counted on to act as a probe, so the
    // engine is taken as available.
    if (!e.podeSondar && e.situacao == estadoSonda::fase::nunca)
        e.situacao = estadoSonda::fase::sabido, e.disponivel = true;
    if (e.situacao == estadoSonda::fase::sabido) {
        // Even a known answer comes through the event loop, never inside this call, and is dropped
        // if the context dies first.
        QTimer::singleShot(0, contexto, [pronto] { pronto(estado().disponivel, estado().detalhe); });
        return;
    }
    e.esperando.append({QPointer<QObject>(contexto), std::move(pronto)});
    if (e.situacao == estadoSonda::fase::nunca)
        sondar();
}

void esquecer()
{
    estadoSonda& e = estado();
    // A probe under way is left alone: its waiters are still queued for its answer.
    if (e.situacao == estadoSonda::fase::sabido)
        e.situacao = estadoSonda::fase::nunca;
}

}  // namespace motorWeb
