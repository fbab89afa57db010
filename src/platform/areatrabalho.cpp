#include "platform/areatrabalho.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "platform/associacoesmime.h"

namespace {
constexpr int kEsperaXdgMs = 3000;  // a desktop that does not answer by then has no default

// A process started for the desktop. One the user sees (a browser, or xdg-open, which may run
// the browser in the foreground) is let go when its object is released before it ends: its
// object forgets it, so nothing kills it, and the program may end with it still running. A
// question to the desktop is ended with its object.
class processoDesktop : public QProcess
{
public:
    processoDesktop(bool segueSozinho, QObject* dono) : QProcess(dono), m_segueSozinho(segueSozinho)
    {
        setStandardInputFile(QProcess::nullDevice());  // nothing of ours held open in it
    }
    ~processoDesktop() override
    {
        disconnect();  // the ones who waited to hear of its end are gone or going
        if (m_segueSozinho && state() != NotRunning)
            setProcessState(NotRunning);
    }

private:
    const bool m_segueSozinho;
};
}

// The one question to xdg-settings and who waits for its answer.
struct areaTrabalho::consultaNavegador {
    enum class estado { nunca, perguntando, sabido } situacao = estado::nunca;
    QString resposta;
    QList<QPair<QPointer<QObject>, std::function<void(const QString&)>>> esperando;

    void responder(const QString& navegador)
    {
        situacao = estado::sabido;
        resposta = navegador;
        for (const auto& e : std::exchange(esperando, {}))
            if (e.first)
                e.second(resposta);
    }
};

areaTrabalho::areaTrabalho() : m_navegador(std::make_shared<consultaNavegador>()), m_processos(new QObject) {}

// The processes still running go with m_processos: the openers run on, the questions end.
areaTrabalho::~areaTrabalho() = default;

bool areaTrabalho::abrirUrl(const QUrl& endereco)
{
    return QDesktopServices::openUrl(endereco);
}

// xdg-open may run a browser in the foreground until it is closed: leaving the program never
// kills it (processoDesktop), and its object is released when it ends.
void areaTrabalho::abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou)
{
    auto* xdg = new processoDesktop(true, m_processos.get());
    xdg->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto fim = qOverload<int, QProcess::ExitStatus>(&QProcess::finished);
    QObject::connect(xdg, fim, xdg, &QObject::deleteLater);
    QObject::connect(xdg, fim, contexto, [falhou](int codigo, QProcess::ExitStatus estado) {
        if (estado != QProcess::NormalExit || codigo != 0)
            falhou();
    });
    QObject::connect(xdg, &QProcess::errorOccurred, contexto, [this, xdg, endereco, falhou](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        xdg->deleteLater();
        if (!abrirUrl(endereco))  // no xdg-open: whatever handler Qt finds
            falhou();
    });
    xdg->start(QStringLiteral("xdg-open"), {endereco.toString(QUrl::FullyEncoded)});
}

// Without a program for the type, xdg-open would try every browser it knows, for up to a
// minute on a busy machine, before it fails: the desktop's associations say it at once.
// A type the name does not tell is left to the desktop.
bool areaTrabalho::abrirArquivoAvisando(const QString& arquivo, QObject* contexto, std::function<void()> falhou)
{
    const QString tipo = associacoesMime::tipoDoArquivo(QFileInfo(arquivo).fileName());
    if (!tipo.isEmpty() && programaPara(tipo).isEmpty())
        return false;
    abrirUrlAvisando(QUrl::fromLocalFile(arquivo), contexto, std::move(falhou));
    return true;
}

QString areaTrabalho::programaPara(const QString& tipoMime)
{
    return associacoesMime::programaPara(tipoMime);
}

bool areaTrabalho::iniciarDesanexado(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

void areaTrabalho::iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                                   std::function<void(bool)> iniciou, std::function<void()> falhou)
{
    auto* p = new processoDesktop(true, m_processos.get());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto fim = qOverload<int, QProcess::ExitStatus>(&QProcess::finished);
    QObject::connect(p, fim, p, &QObject::deleteLater);
    QObject::connect(p, &QProcess::started, contexto, [iniciou] { iniciou(true); });
    QObject::connect(p, fim, contexto, [falhou](int codigo, QProcess::ExitStatus estado) {
        if (estado != QProcess::NormalExit || codigo != 0)
            falhou();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, contexto, [iniciou](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            iniciou(false);
    });
    p->start(programa, argumentos);
}

void areaTrabalho::navegadorPadrao(QObject* contexto, std::function<void(const QString&)> pronto)
{
    consultaNavegador& c = *m_navegador;
    if (c.situacao == consultaNavegador::estado::sabido) {
        pronto(c.resposta);
        return;
    }
    c.esperando.append({QPointer<QObject>(contexto), std::move(pronto)});
    if (c.situacao == consultaNavegador::estado::perguntando)
        return;
    c.situacao = consultaNavegador::estado::perguntando;
    // The answer outlives neither this object nor the process: each holds what it needs.
    auto* xdg = new processoDesktop(false, m_processos.get());
    xdg->setProcessChannelMode(QProcess::SeparateChannels);
    xdg->setStandardErrorFile(QProcess::nullDevice());
    const std::weak_ptr<consultaNavegador> consulta = m_navegador;
    const auto concluir = [xdg, consulta](const QString& navegador) {
        xdg->disconnect();
        xdg->deleteLater();
        if (auto c = consulta.lock())
            c->responder(navegador);
    };
    QObject::connect(xdg, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), xdg,
                     [xdg, concluir](int codigo, QProcess::ExitStatus estado) {
                         const bool ok = estado == QProcess::NormalExit && codigo == 0;
                         concluir(ok ? QString::fromLocal8Bit(xdg->readAllStandardOutput()).trimmed() : QString());
                     });
    QObject::connect(xdg, &QProcess::errorOccurred, xdg, [xdg, concluir](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            concluir(QString());
        else if (e == QProcess::Timedout)
            xdg->kill();
    });
    QTimer::singleShot(kEsperaXdgMs, xdg, [xdg] { xdg->kill(); });  // then finished, crashed
    xdg->start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
}
