// The operator's KML work at fleet scale, in the main window logged in to a service in a
// thread of its own (20,000 vehicles, 50,000 pending occurrences), in one run:
// - Ctrl+P while the fleet moves (the service sends positions): the link file written and
//   handed to the desktop's program for ".kml" files (a desktop entry of its own naming this
//   benchmark as a globe viewer, which polls the feed the link names, reads the whole
//   document and stays a while), until the viewer has read it and ended; beside it the same
//   with no program for ".kml" files (until its box), and the old start of the same viewer, a
//   fork of this process from the GUI thread (QProcess). Each with the map's repaints over the
//   span (asked every 20 ms, as a moving fleet asks them) and the longest gap between two;
// - a KML route at the bound a route keeps in order (65,535 points, 64 bytes a line): imported and plotted on the map until it is drawn, saved from the map until
//   the service accepts it, and imported with "Importar várias" until the service accepts it.
// For each: the longest slice of GUI-thread work (the longest gap of a 10 ms timer, less the
// time the thread stood ready while other work held every core, see vigiaLaco), the GUI
// thread's CPU time over the action and its wall time, best of 3, beside a plain baseline of
// the same work done in one go in the same run. Prints figures; never fails.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QThread>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QProcess>
#include <QSettings>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <time.h>

#include "../tests/support/clienteheadless.h"
#include "../tests/support/respostalogin.h"
#include "../tests/support/vigialaco.h"
#include "base/sdebug.h"
#include "loginbench.h"
#include "medidas.h"
#include "platform/areatrabalho.h"
#include "platform/lancador.h"
#include "rotakmlbench.h"
#include "ui/areas/frmcadrota.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/map/documentokml.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
constexpr int kRodadas = 3;
constexpr int kEsperaMs = 600000;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct medida {
    double fatia = 1e12;  // the longest slice of GUI-thread work
    double cpu = 1e12;    // the GUI thread's CPU time
    double tempo = 1e12;  // wall time
    bool ok = true;
};

// `preparar` runs outside the figures; `acao` returns whether it came to its end.
medida melhor(const std::function<void()>& preparar, const std::function<bool()>& acao)
{
    medida m;
    for (int i = 0; i < kRodadas; ++i) {
        if (preparar)
            preparar();
        QApplication::processEvents();
        QElapsedTimer t;
        vigiaLaco vigia;
        const double cpu = cpuMs();
        t.start();
        m.ok = acao() && m.ok;
        m.tempo = std::min(m.tempo, ms(t));
        m.cpu = std::min(m.cpu, cpuMs() - cpu);
        m.fatia = std::min(m.fatia, double(vigia.maior()));
    }
    return m;
}

double melhorBase(const std::function<void()>& base)
{
    return melhorTempo(kRodadas, base);
}

void linha(const char* acao, const medida& m, const char* base, double tempoBase)
{
    std::printf("| %-42s | %8.1f | %8.1f | %8.1f |", acao, m.fatia, m.cpu, m.tempo);
    if (tempoBase > 0)
        std::printf(" %-42s | %8.1f | %5.2f |", base, tempoBase, m.cpu / tempoBase);
    else
        std::printf(" %-42s | %8s | %5s |", "-", "-", "-");
    std::printf("%s\n", m.ok ? "" : " NOT DONE");
    std::fflush(stdout);
}

// A globe viewer: reads the link file given and polls the feed it names, reading the whole
// answer; the bytes read, -1 when it could not connect.
qint64 lerComoVisor(const QString& link)
{
    QFile f(link);
    f.open(QIODevice::ReadOnly);
    const QRegularExpressionMatch href =
        QRegularExpression(QStringLiteral("<href>http://127\\.0\\.0\\.1:(\\d+)([^<]*)</href>"))
            .match(QString::fromUtf8(f.readAll()));
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, href.captured(1).toUShort());
    if (!s.waitForConnected(5000))
        return -1;
    s.write("GET " + href.captured(2).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    qint64 n = 0;
    while (s.waitForReadyRead(60000))
        n += s.readAll().size();
    return n + s.readAll().size();
}

constexpr int kVisorVivoMs = 2000;  // the viewer stays after reading, as a real one does
constexpr int kEventosPorSegundo = 500;
constexpr int kRepinturaMs = 20;

// What the viewer read, written beside the link when it has: -1 until then.
qint64 lidosPeloVisor(const QString& link)
{
    QFile f(link + QStringLiteral(".lidos"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : -1;
}

// The desktop's association folders of the run, with a program for ".kml" files that runs
// this benchmark as the viewer, or none.
class desktopDoBench
{
public:
    desktopDoBench()
    {
        QDir().mkpath(m_raiz.filePath(QStringLiteral("sistema")));
        QFile::link(QStringLiteral("/usr/share/mime"), m_raiz.filePath(QStringLiteral("sistema/mime")));
        qputenv("XDG_CONFIG_HOME", m_raiz.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_raiz.filePath(QStringLiteral("etc")).toUtf8());
        qputenv("XDG_DATA_HOME", m_raiz.filePath(QStringLiteral("local")).toUtf8());
        qputenv("XDG_DATA_DIRS", m_raiz.filePath(QStringLiteral("sistema")).toUtf8());
        QDir().mkpath(m_raiz.filePath(QStringLiteral("local/applications")));
    }
    void programaKml(bool registrado)
    {
        QFile f(m_raiz.filePath(QStringLiteral("local/applications/visor.desktop")));
        if (!registrado) {
            f.remove();
            return;
        }
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Visor\nExec=\"%1\" --visor %f\n"
                               "MimeType=application/vnd.google-earth.kml+xml;\n")
                    .arg(QCoreApplication::applicationFilePath())
                    .toUtf8());
    }

private:
    QTemporaryDir m_raiz;
};

// The map's repaints over a span: how many, and the longest time between two.
class pinturasMapa : public QObject
{
public:
    explicit pinturasMapa(QWidget* alvo) { alvo->installEventFilter(this); m_desde.start(); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++contagem;
            maior = std::max(maior, ms(m_desde));
            m_desde.start();
        }
        return false;
    }
    void reiniciar() { contagem = 0, maior = 0, m_desde.start(); }
    int contagem = 0;
    double maior = 0;

private:
    QElapsedTimer m_desde;
};

// The route's records packed as the service takes them, with a plain loop.
QByteArray registrosSimples(const QList<ponto>& pontos)
{
    QByteArray b(pontos.size() * tcpClient::kTamRegistroRota, '\0');
    char* p = b.data();
    for (const ponto& x : pontos) {
        qToLittleEndian(qint32(100), p + 512);
        std::memcpy(p + 516, &x.x, 8);
        std::memcpy(p + 524, &x.y, 8);
        p += tcpClient::kTamRegistroRota;
    }
    return b;
}

// The file's coordinates read plainly: the XML read, each line's two numbers converted.
QList<ponto> leituraSimples(const QByteArray& bytes)
{
    QList<ponto> pontos;
    QXmlStreamReader x(bytes);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QLatin1String("coordinates"))
            continue;
        const QString texto = x.readElementText();
        for (const QStringRef& l : texto.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QVector<QStringRef> partes = l.trimmed().split(QLatin1Char(','));
            if (partes.size() >= 2)
                pontos << ponto(partes[0].toDouble(), partes[1].toDouble());
        }
    }
    return pontos;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--visor") == 0) {
        QCoreApplication viewer(argc, argv);
        const QString link = QString::fromLocal8Bit(argv[2]);
        const qint64 lidos = lerComoVisor(link);
        QFile f(link + QStringLiteral(".tmp"));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::number(lidos));
        f.close();
        QFile::remove(link + QStringLiteral(".lidos"));
        f.rename(link + QStringLiteral(".lidos"));
        QThread::msleep(kVisorVivoMs);
        return lidos > 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());  // the link and the feed files land here

    const servicoAParte servico(frotaDeBench(VEICULOS, OCORRENCIAS));
    const configuracaoJanela configuracao(servico.porta());
    cliConf conf;
    auto* caixas = new apresentadorJanela;
    conf.setApresentador(std::unique_ptr<apresentador>(caixas));
    desktopDoBench desktop;
    responderLogin();
    frmMain janela(&conf, &app);
    janela.resize(1600, 1000);
    janela.show();
    auto* grade = janela.findChild<tabelaMonitor*>();
    if (!clienteHeadless::esperar([&] {
            return janela.getEstadoLogin() == 1 && grade && grade->linhasVisiveis() == VEICULOS
                   && !grade->ajustandoColunas() && !grade->carregandoAlertas();
        }, kEsperaMs)) {
        std::printf("main window login failed: %s\n", qPrintable(caixas->textos.join('\n')));
        return 0;
    }
    std::printf("fleet: %d vehicles, %d pending occurrences; best of %d; slice = longest gap of a 10 ms timer; "
                "cpu = the GUI thread's; ratio = cpu / baseline\n",
                VEICULOS, OCORRENCIAS, kRodadas);
    std::printf("| %-42s | %8s | %8s | %8s | %-42s | %8s | %5s |\n", "action", "slice ms", "cpu ms", "wall ms",
                "baseline", "ms", "ratio");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(44, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(10, '-').c_str(), std::string(44, '-').c_str(),
                std::string(10, '-').c_str(), std::string(7, '-').c_str());

    QAction* acaoCtrlP = nullptr;
    for (QAction* a : janela.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P")))
            acaoCtrlP = a;
    const double documento = melhorBase([&] {
        QFile f(QDir::current().filePath(QStringLiteral("simples.kml")));
        f.open(QIODevice::WriteOnly);
        f.write(documentoKml::montar(&conf, QDir::currentPath()).toUtf8());
    });
    {
        // The fleet moves while the viewer opens: the map and the grid follow it.
        servico.noServico([](simServidor& s) { s.iniciarEventos(kEventosPorSegundo); });
        auto* visao = janela.findChild<sMapa*>()->findChild<QGraphicsView*>();
        pinturasMapa pinturas(visao->viewport());
        // The map is asked to repaint as often as a moving fleet asks it: whether it does is
        // what the operator sees.
        QTimer repintar;
        QObject::connect(&repintar, &QTimer::timeout, [visao] { visao->viewport()->update(); });
        repintar.start(kRepinturaMs);
        const QString link = QDir::current().absoluteFilePath(QStringLiteral("posicao_veiculos.kml"));
        const auto visorLeu = [&] { return lidosPeloVisor(link) > 0; };
        const auto preparar = [&] {
            QFile::remove(link + QStringLiteral(".lidos"));
            pinturas.reiniciar();
        };
        // The map's figures are the last round's.
        const auto comPinturas = [&](char* nome, size_t n, const char* acao) {
            std::snprintf(nome, n, "%s (map: %d paints, longest gap %.0f ms)", acao, pinturas.contagem, pinturas.maior);
        };
        char nome[160];
        qint64 bytes = 0;
        desktop.programaKml(true);
        const medida aberto = melhor(preparar, [&] {
            acaoCtrlP->trigger();
            const bool lido = clienteHeadless::esperar([&] { return visorLeu() && lancador::emExecucao() == 0; },
                                                       kEsperaMs);
            bytes = lidosPeloVisor(link);
            return lido;
        });
        comPinturas(nome, sizeof nome, "Ctrl+P, a .kml program: spawned");
        linha(nome, aberto, "the document built and written in one go", documento);
        std::printf("|   (the viewer read %.1f MB and stayed %d ms)\n", bytes / 1e6, kVisorVivoMs);

        const medida forcado = melhor(preparar, [&] {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--visor"), link});
            return clienteHeadless::esperar([&] { return visorLeu() && p.state() == QProcess::NotRunning; }, kEsperaMs);
        });
        comPinturas(nome, sizeof nome, "baseline: the viewer forked (QProcess)");
        linha(nome, forcado, "-", 0);

        // The start alone, as the GUI thread pays it: a spawn handed to its thread, or a fork
        // of this whole process inside QProcess::start.
        QObject dono;
        const double spawn = melhorBase([&] {
            lancador::pedido p;
            p.programa = QStringLiteral("true");
            lancador::iniciar(p, &dono, [](const lancador::inicio&) {});
        });
        clienteHeadless::esperar([] { return lancador::emExecucao() == 0; }, kEsperaMs);
        const double fork = melhorBase([&] {
            auto* p = new QProcess(&dono);
            p->start(QStringLiteral("true"), QStringList());
        });
        QFile estado(QStringLiteral("/proc/self/status"));
        estado.open(QIODevice::ReadOnly);
        const QString status = QString::fromLatin1(estado.readAll());
        const auto campo = [&](const char* nome) {
            return QRegularExpression(QStringLiteral("%1:\\s*(\\d+)").arg(QLatin1String(nome))).match(status).captured(1);
        };
        std::printf("| %-42s | %8.3f | %8s | %8s | %-42s | %8.3f | %5.3f |\n", "the start call alone: spawn layer", spawn, "-", "-",
                    "QProcess::start (a fork)", fork, spawn / fork);
        std::printf("|   (this process: %s MB resident, %s threads)\n", qPrintable(QString::number(campo("VmRSS").toLongLong() / 1024)),
                    qPrintable(campo("Threads")));

        desktop.programaKml(false);
        const medida semPrograma = melhor(preparar, [&] {
            const int antes = caixas->textos.size();
            acaoCtrlP->trigger();
            return clienteHeadless::esperar([&] { return caixas->textos.size() > antes; }, kEsperaMs);
        });
        comPinturas(nome, sizeof nome, "Ctrl+P, no .kml program (its box)");
        linha(nome, semPrograma, "-", 0);
        servico.noServico([](simServidor& s) { s.pararEventos(); });
    }

    auto* mapa = janela.findChild<sMapa*>();
    frmCadRota* rotas = mapa->cadRota;
    auto* cmds = janela.findChild<comandos*>();
    int aceitas = 0;
    QObject::connect(cmds, &comandos::comandoAceito, [&](uint16_t codigo, uint16_t) { aceitas += codigo == 268; });
    const auto aceita = [&](int antes) { return clienteHeadless::esperar([&] { return aceitas > antes; }, kEsperaMs); };
    {
        const QByteArray bytes = arquivoKml(tcpClient::kMaxPontosRota, int(arquivoEscolhido::kBytesLinhaKml));
        QFile f(pasta.filePath(QStringLiteral("rota.kml")));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        caixas->arquivo = f.fileName();
        const QList<ponto> pontos = leituraSimples(bytes);
        const double base = melhorBase([&] { leituraSimples(bytes); });

        // Each round centres the map from the same place, as the first did.
        const double longitude = mapa->servidorAtual->longitude, latitude = mapa->servidorAtual->latitude;
        const auto deVolta = [&] {
            mapa->removerPontosRota();
            mapa->servidorAtual->longitude = longitude;
            mapa->servidorAtual->latitude = latitude;
            mapa->reposicionarItens();
        };
        const medida plotar = melhor(deVolta,
                                     [&] {
                                         rotas->importar();
                                         return clienteHeadless::esperar([&] {
                                             return !mapa->carregandoRota() && !mapa->trajetoRota->desenhando()
                                                    && mapa->trajetoRota->pontos() == pontos.size();
                                         }, kEsperaMs);
                                     });
        char nome[64];
        std::snprintf(nome, sizeof nome, "route imported and plotted (%d points)", int(pontos.size()));
        linha(nome, plotar, "plain XML read, coordinates converted", base);
        // What every centring of the map costs at this fleet, route or not.
        const medida centrar = melhor({}, [&] {
            mapa->servidorAtual->longitude += 0.5;
            mapa->reposicionarItens();
            return true;
        });
        std::snprintf(nome, sizeof nome, "for scale: map centred (%d icons)", int(mapa->veiculos.size()));
        linha(nome, centrar, "-", 0);

        mapa->executarDialogo = [](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(QStringLiteral("Rota longa"));
            return int(QDialog::Accepted);
        };
        const medida salvar = melhor({}, [&] {
            const int antes = aceitas;
            mapa->actSalvar->trigger();
            return aceita(antes);
        });
        linha("route saved from the map, accepted", salvar, "the records packed with a plain loop",
              melhorBase([&] { registrosSimples(pontos); }));
    }
    {
        const QByteArray bytes = arquivoKml(tcpClient::kMaxPontosRota, int(arquivoEscolhido::kBytesLinhaKml), true);
        QFile f(pasta.filePath(QStringLiteral("rotas.kml")));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        caixas->arquivo = f.fileName();
        const medida m = melhor({}, [&] {
            const int antes = aceitas;
            // The radius dialog accepted from its own loop.
            QTimer::singleShot(0, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->accept();
            });
            rotas->importarVarias();
            return aceita(antes);
        });
        linha("\"Importar várias\", route accepted", m, "plain XML read and the records packed",
              melhorBase([&] { registrosSimples(leituraSimples(bytes)); }));
    }
    return 0;
}
