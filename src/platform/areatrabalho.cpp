#include "platform/areatrabalho.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "base/sdebug.h"
#include "base/textoxml.h"
#include "platform/associacoesmime.h"
#include "platform/lancador.h"

namespace {
constexpr int kEsperaXdgMs = 3000;  // a desktop that does not answer by then has no default

// The browsers xdg-open tries, in its order, when the desktop names none for an address.
const char* const kNavegadoresConhecidos[] = {
    "x-www-browser", "firefox", "firefox-esr", "iceweasel", "seamonkey", "mozilla", "epiphany", "konqueror",
    "chromium", "chromium-browser", "google-chrome", "www-browser", "links2", "elinks", "links", "lynx", "w3m"};

// Whether xdg-open has any browser to try: one of $BROWSER's (each may hold %s for the
// address), or one it knows by name. Without any it tries them all before it fails, which
// some desktops make last many seconds; the answer is known now.
bool haNavegador()
{
    QStringList programas;
    for (const QString& item : qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        programas << item.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    for (const char* nome : kNavegadoresConhecidos)
        programas << QString::fromLatin1(nome);
    for (const QString& p : qAsConst(programas))
        if (!p.isEmpty() && !QStandardPaths::findExecutable(p).isEmpty())
            return true;
    return false;
}

// One process's outcome told once: its end, or the bound, whichever comes first.
class desfechoUnico
{
public:
    explicit desfechoUnico(std::function<void(bool)> dizer) : m_dizer(std::move(dizer)) {}
    void operator()(bool ok)
    {
        if (!std::exchange(m_dito, true) && m_dizer)
            m_dizer(ok);
    }

private:
    std::function<void(bool)> m_dizer;
    bool m_dito = false;
};

// Starts `comando` and tells `fim` whether it took what it was given: true when it ends well
// or still runs after `esperaMs`, false when it did not start or ended with an error before.
// Nothing is told once `dono` or `contexto` is gone.
void executar(const QStringList& comando, QObject* dono, QObject* contexto, int esperaMs,
              std::function<void(bool)> fim, std::function<void(bool)> iniciou = {})
{
    QPointer<QObject> vivo(dono);
    auto desfecho = std::make_shared<desfechoUnico>([vivo, fim](bool ok) {
        if (vivo)
            fim(ok);
    });
    lancador::pedido p;
    p.programa = comando.value(0);
    p.argumentos = comando.mid(1);
    lancador::iniciar(
        p, contexto,
        [vivo, contexto, desfecho, esperaMs, iniciou](const lancador::inicio& i) {
            if (!vivo)
                return;
            if (iniciou)
                iniciou(i.iniciou);
            if (!i.iniciou) {
                (*desfecho)(false);
                return;
            }
            QTimer::singleShot(esperaMs, contexto, [desfecho] { (*desfecho)(true); });
        },
        [desfecho](const lancador::fim& f) { (*desfecho)(f.ok()); });
}
}  // namespace

// The one question to xdg-settings and who waits for its answer.
struct areaTrabalho::consultaNavegador {
    enum class estado { nunca, perguntando, sabido } situacao = estado::nunca;
    QString resposta;
    qint64 pid = -1;  // the question while it runs
    QList<QPair<QPointer<QObject>, std::function<void(const QString&)>>> esperando;

    void responder(const QString& navegador)
    {
        if (situacao == estado::sabido)
            return;
        situacao = estado::sabido;
        resposta = navegador;
        pid = -1;
        for (const auto& e : std::exchange(esperando, {}))
            if (e.first)
                e.second(resposta);
    }
};

areaTrabalho::areaTrabalho() : m_navegador(std::make_shared<consultaNavegador>()), m_vida(new QObject) {}

// The openers and browsers run on; a question still asked is ended.
areaTrabalho::~areaTrabalho()
{
    if (m_navegador->pid > 0)
        lancador::encerrar(m_navegador->pid);
}

QStringList areaTrabalho::comandoPara(const QUrl& alvo, bool* semPrograma)
{
    *semPrograma = false;
    const bool arquivo = alvo.isLocalFile();
    const QString texto = arquivo ? alvo.toLocalFile() : alvo.toString(QUrl::FullyEncoded);
    const QString tipo = arquivo ? associacoesMime::tipoDoArquivo(QFileInfo(texto).fileName())
                                 : QStringLiteral("x-scheme-handler/") + alvo.scheme().toLower();
    const QString entrada = tipo.isEmpty() ? QString() : associacoesMime::entradaPara(tipo);
    if (!entrada.isEmpty()) {
        const QStringList comando = associacoesMime::comandoDaEntrada(entrada, texto);
        if (!comando.isEmpty())
            return comando;
    } else if ((arquivo && !tipo.isEmpty()) || (!arquivo && !haNavegador())) {
        // xdg-open would try every browser it knows, for up to a minute, before it fails.
        *semPrograma = true;
        return {};
    }
    return {QStringLiteral("xdg-open"), alvo.toString(QUrl::FullyEncoded)};
}

void areaTrabalho::abrir(const QUrl& alvo, QObject* contexto, std::function<void(abertura)> fim)
{
    bool semPrograma = false;
    const QStringList comando = comandoPara(alvo, &semPrograma);
    if (semPrograma) {
        QPointer<QObject> vivo(m_vida.get());
        QTimer::singleShot(0, contexto, [vivo, fim] {
            if (vivo)
                fim(abertura::semPrograma);
        });
        return;
    }
    SLOG(LOG_TESTE, " abrindo com %s\n", SL1(comando.first()));
    executar(comando, m_vida.get(), contexto, m_esperaAbridorMs,
             [fim](bool ok) { fim(ok ? abertura::aberta : abertura::falhou); });
}

void areaTrabalho::abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou)
{
    abrir(endereco, contexto, [falhou](abertura a) {
        if (a != abertura::aberta)
            falhou();
    });
}

void areaTrabalho::abrirEnderecoAvisando(const QUrl& endereco, QObject* contexto,
                                         std::function<void(const QString&)> avisar)
{
    // The address on a line of its own that never breaks: a box breaks a line after any "/",
    // and a no-wrap span inside the sentence does not keep it from doing so.
    const QString texto = QStringLiteral("<div style=\"white-space:nowrap\">%1</div>")
                              .arg(textoXml::escapar(endereco.toDisplayString()));
    abrir(endereco, contexto, [avisar, texto](abertura a) {
        if (a == abertura::semPrograma)
            avisar(QCoreApplication::translate("areaTrabalho", "Nenhum navegador deste computador abre o endereço: %1")
                       .arg(texto));
        else if (a == abertura::falhou)
            avisar(QCoreApplication::translate("areaTrabalho", "Não foi possível abrir o endereço: %1").arg(texto));
    });
}

void areaTrabalho::iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                                   std::function<void(bool)> iniciou, std::function<void()> falhou)
{
    // A program that did not start is told by `iniciou` alone.
    auto comecou = std::make_shared<bool>(false);
    executar(QStringList{programa} + argumentos, m_vida.get(), contexto, m_esperaAbridorMs,
             [falhou, comecou](bool ok) {
                 if (!ok && *comecou)
                     falhou();
             },
             [iniciou, comecou](bool sim) {
                 *comecou = sim;
                 if (iniciou)
                     iniciou(sim);
             });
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
    const std::weak_ptr<consultaNavegador> consulta = m_navegador;
    lancador::pedido p;
    p.programa = QStringLiteral("xdg-settings");
    p.argumentos = QStringList{QStringLiteral("get"), QStringLiteral("default-web-browser")};
    p.modo = lancador::saida::capturada;
    p.sessaoPropria = false;
    lancador::iniciar(
        p, m_vida.get(),
        [consulta, this](const lancador::inicio& i) {
            auto c = consulta.lock();
            if (!c)
                return;
            if (!i.iniciou) {
                c->responder(QString());
                return;
            }
            c->pid = i.pid;
            QTimer::singleShot(kEsperaXdgMs, m_vida.get(), [consulta, pid = i.pid] {
                if (auto c = consulta.lock(); c && c->situacao != consultaNavegador::estado::sabido) {
                    lancador::encerrar(pid);
                    c->responder(QString());
                }
            });
        },
        [consulta](const lancador::fim& f) {
            if (auto c = consulta.lock())
                c->responder(f.ok() ? QString::fromLocal8Bit(f.saida).trimmed() : QString());
        });
}
