// nelvi-sim: the tracking-service simulator as a program, for trying the client by hand.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sys/socket.h>
#include <unistd.h>

#include "simfrota.h"
#include "simroteamento.h"
#include "simrotograma.h"
#include "simservidor.h"

namespace {
// [0] is the end the notifier watches, [1] the end the handler writes to. They are global because
// a signal handler receives nothing but the signal number.
int g_sinal[2];

// Runs at whatever point the signal interrupts, so it may call only async-signal-safe functions.
// write() is one; QCoreApplication::quit() is not and has to wait for the notifier.
void aoSinal(int)
{
    // The value carries no meaning: the notifier fires because the other end becomes readable, for
    // either signal alike.
    const char c = 1;
    ssize_t r = ::write(g_sinal[1], &c, 1);
    (void)r;
}

// Ends the event loop on SIGINT or SIGTERM through a socket pair, so the handler does nothing
// but write one byte.
void pararNosSinais(QGuiApplication& app)
{
    // Without the pair no handler is installed, so both signals keep the action they had, which by
    // default ends the process at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinal) != 0)
        return;
    // Made after the application object, since a notifier needs the thread's event dispatcher; as
    // its child it is deleted with it.
    auto* n = new QSocketNotifier(g_sinal[0], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction sa = {};
    sa.sa_handler = aoSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // Installed last: from here on the handler can run, and it needs g_sinal already filled.
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

// Returns the option as a number from 0 to `maximo`, or ends the process with status 1, so callers
// need no check of their own. With maximo 65535, "70000", "-1" and "abc" are all turned down.
uint numeroOpcao(const QCommandLineParser& p, const QString& nome, uint maximo)
{
    bool ok = false;
    const uint v = p.value(nome).toUInt(&ok);
    if (!ok || v > maximo) {
        std::fprintf(stderr, "nelvi-sim: invalid --%s\n", qPrintable(nome));
        std::exit(1);
    }
    return v;
}

// The standing rules asked on the command line, so a hand try can see a slow or refused answer;
// read whole before the simulator listens, so a mistyped rule never leaves it running without.
struct roteiro {
    QList<QPair<uint16_t, int>> atrasos;       // code, ms
    QList<uint16_t> recusas;
    QList<QPair<uint16_t, int>> alargamentos;  // code, bytes
    QList<QPair<uint16_t, int>> cortes;        // code, bytes
};

// Entries "code:n" of `opcao`, n from `minimo` to `maximo`.
bool lerPares(const QString& lista, const char* opcao, const char* forma, int minimo, int maximo,
              QList<QPair<uint16_t, int>>* pares)
{
    // Empty pieces are dropped, so an option left out (an empty string) succeeds with no entries,
    // and "280:30000,,152:5000" gives two.
    for (const QString& a : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool okCodigo = false, okN = false;
        const QStringList partes = a.trimmed().split(QLatin1Char(':'));
        // value() on a missing index gives an empty string, so "280" alone fails the conversion of
        // n instead of reading past the list.
        const uint codigo = partes.value(0).toUInt(&okCodigo);
        const int n = partes.value(1).toInt(&okN);
        // The size test turns down "280:1:2", whose first two parts are fine. The code is compared
        // before it is narrowed to 16 bits: 65816 would otherwise turn into 280.
        if (partes.size() != 2 || !okCodigo || !okN || codigo > 0xFFFF || n < minimo || n > maximo) {
            std::fprintf(stderr, "nelvi-sim: invalid --%s entry \"%s\" (%s)\n", opcao, qPrintable(a), forma);
            return false;
        }
        // Entries ahead of a bad one are already in the list when false comes back, so a caller
        // has to drop the whole result, as main does by ending.
        pares->append({uint16_t(codigo), n});
    }
    return true;
}

bool lerRoteiros(const QString& atrasos, const QString& recusas, const QString& alargamentos, const QString& cortes,
                 roteiro* r)
{
    // A delay of 0 is accepted, while widen and cut start at 1 byte. The || chain stops at the
    // first list that fails, so only that one is reported.
    if (!lerPares(atrasos, "delay", "code:ms", 0, std::numeric_limits<int>::max(), &r->atrasos)
        || !lerPares(alargamentos, "widen", "code:bytes", 1, 65535, &r->alargamentos)
        || !lerPares(cortes, "cut", "code:bytes", 1, std::numeric_limits<int>::max(), &r->cortes))
        return false;
    // Refusals are bare codes, so "150:5" fails here as not a number.
    for (const QString& c : recusas.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint codigo = c.trimmed().toUInt(&ok);
        if (!ok || codigo > 0xFFFF) {
            std::fprintf(stderr, "nelvi-sim: invalid --refuse entry \"%s\"\n", qPrintable(c));
            return false;
        }
        r->recusas.append(uint16_t(codigo));
    }
    return true;
}

// The families asked for, each one the fleet knows (in any case).
bool lerFamilias(const QString& lista, QStringList* escolhidas)
{
    // An empty list adds nothing and still succeeds, which leaves the caller's list as it was.
    const QStringList conhecidas = simFrota::nomesFamilias();
    for (const QString& f : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nome = f.trimmed();
        if (!conhecidas.contains(nome, Qt::CaseInsensitive)) {
            std::fprintf(stderr, "nelvi-sim: unknown family \"%s\" in --families (known: %s)\n", qPrintable(nome),
                         qPrintable(conhecidas.join(QStringLiteral(", "))));
            return false;
        }
        *escolhidas << nome;
    }
    return true;
}
}

// Nothing listens until the options have passed their checks, and the rules, the events and the
// signal handlers are set up before the event loop starts. A bad option or a service port that
// can't be opened ends with status 1; a routing port that can't be opened is only reported.
int main(int argc, char** argv)
{
    // The map pictures are drawn with Qt Gui; the simulator stays headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it;
    // a value the user already gave is left alone.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nelvi-sim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Tracking-service simulator (loopback only)."));
    p.addHelpOption();
    p.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (0 = any free)."),
                 QStringLiteral("N"), QStringLiteral("8515")});
    p.addOption({QStringLiteral("vehicles"), QStringLiteral("Vehicles in the fleet."),
                 QStringLiteral("N"), QStringLiteral("50")});
    p.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the generated fleet."),
                 QStringLiteral("N"), QStringLiteral("1")});
    p.addOption({QStringLiteral("rate"), QStringLiteral("Events per second once logged in."),
                 QStringLiteral("N"), QStringLiteral("0")});
    p.addOption({QStringLiteral("families"),
                  QStringLiteral("Terminal families of the fleet, comma-separated (default all): ")
                      + simFrota::nomesFamilias().join(QStringLiteral(", ")) + QLatin1Char('.'),
                  QStringLiteral("LIST")});
    p.addOption({QStringLiteral("no-keyboards"), QStringLiteral("No TD40 or TMS3 keyboards in the fleet.")});
    p.addOption({QStringLiteral("delay"),
                 QStringLiteral("Answer these requests late, e.g. 280:30000,152:5000 (code:ms)."),
                 QStringLiteral("LIST")});
    p.addOption({QStringLiteral("refuse"),
                 QStringLiteral("Refuse these requests, e.g. 150,278 (codes)."),
                 QStringLiteral("LIST")});
    p.addOption({QStringLiteral("widen"),
                 QStringLiteral("Answer these requests with their first number written this many bytes wide, "
                                "a value the client must refuse, e.g. 136:9 (code:bytes)."),
                 QStringLiteral("LIST")});
    p.addOption({QStringLiteral("cut"),
                 QStringLiteral("Answer these requests cut short: only the answer's first bytes (its 5-byte "
                                "header included) are sent and the connection stays open, e.g. 79:12 "
                                "(code:bytes); a cut no shorter than the answer is said here and sends it whole."),
                 QStringLiteral("LIST")});
    // No default value here: isSet() must tell whether the user gave a port, since the default is
    // worked out from --port.
    p.addOption({QStringLiteral("routing-port"),
                 QStringLiteral("Port of the routing service's responder (default one above --port, 8516, "
                                "where the client looks for it; 0 = any free)."),
                 QStringLiteral("N")});
    p.addOption({QStringLiteral("welcome"),
                 QStringLiteral("Message of the login answer (%1 = user; default none)."),
                 QStringLiteral("text")});
    p.addOption({QStringLiteral("client-name"),
                 QStringLiteral("Name of the fleet's first client (a long one, to look at widths)."),
                 QStringLiteral("text")});
    p.addOption({QStringLiteral("spoken-messages"),
                 QStringLiteral("Print the route guide's spoken messages (id, tab, text) and quit.")});
    p.process(app);
    if (p.isSet(QStringLiteral("spoken-messages"))) {
        for (const simRotograma::mensagem& m : simRotograma::mensagens())
            std::printf("%u\t%s\n", m.id, m.texto.toUtf8().constData());
        return 0;
    }

    simConfig cfg;
    cfg.exigirLogin = true;
    cfg.gravarRecebidos = false;
    // Past about 50,000 vehicles the load answers no longer fit 255 arrays.
    cfg.veiculos = int(numeroOpcao(p, QStringLiteral("vehicles"), 50000));
    cfg.semente = numeroOpcao(p, QStringLiteral("seed"), 0xFFFFFFFFu);
    if (!lerFamilias(p.value(QStringLiteral("families")), &cfg.familias))
        return 1;
    cfg.teclados = !p.isSet(QStringLiteral("no-keyboards"));
    cfg.rotogramaGrande = true;
    // A real service sends its message only when it has something to say.
    cfg.mensagemLogin = p.value(QStringLiteral("welcome"));
    // Kept as uint for the sum below: 8515 gives routing port 8516. Port 65535 has none above it,
    // and 0 stands for a port not known until the simulator listens, so both give routing port 0
    // unless --routing-port is set.
    const uint porta = numeroOpcao(p, QStringLiteral("port"), 65535);
    const uint taxa = numeroOpcao(p, QStringLiteral("rate"), 100000);
    // The client looks for the routing responder one port above the service's.
    const uint portaRotas = p.isSet(QStringLiteral("routing-port"))
                                ? numeroOpcao(p, QStringLiteral("routing-port"), 65535)
                                : (porta == 0 || porta == 65535 ? 0 : porta + 1);
    roteiro regras;
    if (!lerRoteiros(p.value(QStringLiteral("delay")), p.value(QStringLiteral("refuse")),
                     p.value(QStringLiteral("widen")), p.value(QStringLiteral("cut")), &regras))
        return 1;

    simServidor sim(cfg);
    if (p.isSet(QStringLiteral("client-name")))
        sim.frota().nomearCliente(0, p.value(QStringLiteral("client-name")));
    if (!sim.escutar(quint16(porta))) {
        std::fprintf(stderr, "nelvi-sim: cannot listen on 127.0.0.1:%u\n", porta);
        return 1;
    }
    // Asks the simulator and not the option: with --port 0 the number is known only after
    // listening.
    std::printf("nelvi-sim listening on 127.0.0.1:%u\n", sim.porta());
    for (const simLogin& l : cfg.logins)
        std::printf("  %s login: usuario \"%s\", login \"%s\", senha \"%s\"\n",
                    l.administrador ? "admin" : "test", l.usuario.toUtf8().constData(),
                    l.login.toUtf8().constData(), l.senha.toUtf8().constData());
    simRoteamento roteamento;
    if (roteamento.escutar(quint16(portaRotas)))
        std::printf("routing service on http://127.0.0.1:%u\n", roteamento.porta());
    else
        std::fprintf(stderr, "nelvi-sim: routing service cannot listen on 127.0.0.1:%u\n", portaRotas);
    // Into a pipe or a file stdout is block-buffered; without the flush a script waiting for the
    // port line would see nothing while the event loop runs.
    std::fflush(stdout);
    for (const auto& a : regras.atrasos)
        sim.roteiroAtrasar(a.first, a.second);
    for (uint16_t c : regras.recusas)
        sim.roteiroRecusar(c, QStringLiteral("Recusado pelo simulador"));
    for (const auto& a : regras.alargamentos)
        sim.roteiroAlargar(a.first, a.second);
    for (const auto& c : regras.cortes)
        sim.roteiroCortar(c.first, c.second);
    // A cut that keeps the whole answer stalls nothing: said, so the try is not taken for one.
    QObject::connect(&sim, &simServidor::corteSemEfeito, [](uint16_t pedido, int bytes, int tamanho) {
        std::fprintf(stderr,
                     "nelvi-sim: --cut %u:%d cut nothing: the answer to request %u is %d bytes long, header "
                     "included; sent whole\n",
                     unsigned(pedido), bytes, unsigned(pedido), tamanho);
        std::fflush(stderr);
    });
    sim.iniciarEventos(int(taxa));
    pararNosSinais(app);
    // Returns once the notifier has called quit(). main's objects are then destroyed in reverse
    // order, the routing service before the simulator and both before the application.
    return app.exec();
}
