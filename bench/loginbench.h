#pragma once
// Shared by the benchmarks: a login against a simulator running in a thread of its own, so the
// longest event-loop stall measured is the client's alone (the in-process simulator builds each
// answer of the chain in one step of the same loop).
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>

#include "../tests/support/clienteheadless.h"
#include "medidas.h"
#include "simservidor.h"

// The settings a main window reads as it starts, private to the run, naming the service at
// `porta`; for as long as this lives.
struct configuracaoJanela {
    QTemporaryDir pasta;
    explicit configuracaoJanela(quint16 porta)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavrin"), QStringLiteral("nelvi"));
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), porta);
    }
};

// The main window's boxes: every logoff question answered yes, a restart offered at login no;
// the file dialogs answer `arquivo`.
struct apresentadorJanela : apresentadorMudo {
    QString arquivo;
    QMessageBox::StandardButton mensagem(QMessageBox::Icon i, QWidget* p, const QString& titulo, const QString& texto,
                                         QMessageBox::StandardButtons b, QMessageBox::StandardButton padrao) override
    {
        apresentadorMudo::mensagem(i, p, titulo, texto, b, padrao);
        return texto.contains(QStringLiteral("reinicializar")) ? QMessageBox::No : padrao;
    }
    bool mensagemComMarca(const QPixmap&, QWidget*, const QString& titulo, const QString& texto, const QString&) override
    {
        textos << titulo + QStringLiteral(": ") + texto;
        return false;
    }
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override { return arquivo; }
};

struct medidaLogin {
    bool ok = false;
    double cadeia = 0;      // login answer to the end of the chain, ms
    double travamento = 0;  // longest stall over the same span, ms
};

// The simulator in a thread of its own for as long as this lives. `preparar` fills it before
// it leaves this thread.
class servicoAParte
{
public:
    explicit servicoAParte(const simConfig& cfg, const std::function<void(simServidor&)>& preparar = {})
        : servico(new simServidor(cfg))
    {
        if (preparar)
            preparar(*servico);
        servico->moveToThread(&hilo);
        hilo.start();
        QMetaObject::invokeMethod(
            servico,
            [this] {
                servico->escutar(0), m_porta = servico->porta();
                // Its own thread looks at it: asking from here would wait for an answer being built.
                vigia = new QTimer(servico);
                vigia->setInterval(2);
                QObject::connect(vigia, &QTimer::timeout, servico, [this] {
                    m_ocioso = servico->ocioso();
                    m_visto = relogio();
                });
                vigia->start();
            },
            Qt::BlockingQueuedConnection);
    }
    ~servicoAParte()
    {
        QMetaObject::invokeMethod(servico, [s = servico] { delete s; }, Qt::BlockingQueuedConnection);
        hilo.quit();
        hilo.wait();
    }
    quint16 porta() const { return m_porta; }
    // Runs `f` on the service's thread and waits for it.
    void noServico(const std::function<void(simServidor&)>& f) const
    {
        QMetaObject::invokeMethod(servico, [this, f] { f(*servico); }, Qt::BlockingQueuedConnection);
    }
    // Nothing in flight on its side, as its thread saw it lately: a thread busy with an answer
    // has not looked for a while and counts as busy.
    bool ocioso() const { return m_ocioso && relogio() - m_visto < 20; }

private:
    static qint64 relogio()
    {
        static QElapsedTimer t = [] {
            QElapsedTimer r;
            r.start();
            return r;
        }();
        return t.elapsed();
    }

    QThread hilo;
    simServidor* servico;
    QTimer* vigia = nullptr;
    quint16 m_porta = 0;
    std::atomic<bool> m_ocioso{false};
    std::atomic<qint64> m_visto{-1000};
};

inline medidaLogin loginComServicoAParte(const simConfig& cfg)
{
    servicoAParte servico(cfg);
    medidaLogin m;
    clienteHeadless cliente(servico.porta());
    vigiaTravamento vigia;
    QElapsedTimer relogio;
    QObject::connect(cliente.cmds, &comandos::loginAceito, [&] {
        relogio.start();
        vigia.iniciar();
    });
    QObject::connect(cliente.cmds, &comandos::iniciarSegundaConexao, [&] {
        m.travamento = vigia.parar();
        m.cadeia = ms(relogio);
    });
    m.ok = cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000);
    return m;
}
