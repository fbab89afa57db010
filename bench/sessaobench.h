#pragma once
// Shared by the benchmarks of the whole client against a simulator in a thread of its own: the
// process set up as the client runs (settings and working folder of its own, the zone in force
// the user's, offscreen unless a platform is named) and the main window logged in over real
// connections, its boxes silent.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/programa.h"
#include "platform/apresentador.h"
#include "platform/configuracoes.h"
#include "simemthread.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

// Runs the event loop for `ms`.
inline void rodar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Until the simulator has had every event it sent acknowledged.
inline void esperarConfirmacoes(simEmThread& s)
{
    const int enviados = s.enviados();
    clienteHeadless::esperar([&] { return s.confirmados >= enviados; }, 600000);
}

// The application, its settings and working folder private to the run, for as long as this lives.
class processoBench
{
public:
    processoBench(int& argc, char** argv) : m_ambiente(preparar(m_pasta)), app(argc, argv)
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QDir::setCurrent(m_pasta.path());
        registrarRecursos();
        SDebug::instancia().iniciaDebug(0, QString());
    }

private:
    // Before the application exists: what it reads as it starts.
    static bool preparar(const QTemporaryDir& pasta)
    {
        qputenv("XDG_CONFIG_HOME", pasta.path().toUtf8());
        qputenv("TZ", "Etc/UTC");  // the zone in force is the user's: no restart question
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    QTemporaryDir m_pasta;
    bool m_ambiente;

public:
    QApplication app;
};

// The main window of `tamanho`, logged in as the test account to the simulator at `porta` and
// given two seconds more for the rest of the login's lists. `noDialogo` runs with the login
// dialog up, before it is answered.
class sessaoBench
{
public:
    sessaoBench(quint16 porta, const QSize& tamanho, const std::function<void()>& noDialogo = {})
        : m_apontada(apontar(porta))
    {
        conf.setApresentador(std::make_unique<apresentadorMudo>());
        QTimer::singleShot(0, [noDialogo] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLogin*>(w);
                if (!d || !d->isVisible())
                    continue;
                if (noDialogo)
                    noDialogo();
                d->ledtUsuario->setText(QStringLiteral("teste"));
                d->ledtLogin->setText(QStringLiteral("teste"));
                d->ledtSenha->setText(QStringLiteral("teste"));
                d->btnOk->click();
            }
        });
        janela = std::make_unique<frmMain>(&conf, qApp);
        janela->resize(tamanho);
        janela->show();
        janela->activateWindow();  // a shortcut is the active window's
        m_logada = clienteHeadless::esperar([this] { return janela->getEstadoLogin() == 1; }, 600000);
        if (m_logada)
            rodar(2000);  // the rest of the login's lists
    }

    bool logada() const { return m_logada; }

private:
    // Before the hub exists: the settings name the service.
    static bool apontar(quint16 porta)
    {
        auto cfg = abrirConfiguracoes();
        cfg->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        cfg->setValue(QStringLiteral("janConfig/porta"), porta);
        cfg->sync();
        return true;
    }

    bool m_apontada;

public:
    cliConf conf;
    std::unique_ptr<frmMain> janela;  // goes before the hub it uses

private:
    bool m_logada = false;
};
