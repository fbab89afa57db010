#include "platform/areatrabalho.h"

#include <QDesktopServices>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {
constexpr int kEsperaXdgMs = 3000;  // a desktop that does not answer by then has no default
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

areaTrabalho::areaTrabalho() : m_navegador(std::make_shared<consultaNavegador>()) {}

areaTrabalho::~areaTrabalho() = default;

bool areaTrabalho::abrirUrl(const QUrl& endereco)
{
    return QDesktopServices::openUrl(endereco);
}

// xdg-open may run a browser in the foreground until it is closed: the process has no parent,
// so leaving the program never kills the browser, and it is released when it ends.
void areaTrabalho::abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou)
{
    auto* xdg = new QProcess;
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

bool areaTrabalho::iniciarDesanexado(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

void areaTrabalho::iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                                   std::function<void(bool)> iniciou, std::function<void()> falhou)
{
    auto* p = new QProcess;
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
    auto* xdg = new QProcess;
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
