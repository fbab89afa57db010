#pragma once
// A window manager on the X display of the run (openbox, as scripts/install-deps.sh installs
// it), started by the program that needs windows framed as an operator's desktop frames them,
// and ended with it. Started means framing: a window mapped before openbox manages windows
// stays unframed, so new probes until one is framed.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/molduratela.h"

class gerenciadorTeste
{
public:
    // A probe shown is framed (by default: the window manager tells a frame around it).
    using emoldurada = std::function<bool(const QWidget*)>;

    ~gerenciadorTeste() { parar(); }

    // True once openbox runs and frames a window, within `ms`.
    bool iniciar(int ms, emoldurada vista = {})
    {
        if (!vista)
            vista = [](const QWidget* w) { return !molduraTela::de(w->windowHandle()).isNull(); };
        m_processo = std::make_unique<QProcess>();
        m_processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processo->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_processo->waitForStarted(ms))
            return false;
        // A window mapped before openbox manages windows stays unframed: one more probe is
        // shown each second until one of them is framed, each kept however slowly openbox
        // comes to it.
        std::vector<std::unique_ptr<QWidget>> sondas;
        QElapsedTimer ultima;
        return QTest::qWaitFor(
            [&] {
                for (const auto& sonda : sondas)
                    if (vista(sonda.get()))
                        return true;
                if (sondas.empty() || ultima.elapsed() > 1000) {
                    sondas.push_back(std::make_unique<QWidget>());
                    sondas.back()->resize(100, 100);
                    sondas.back()->show();
                    ultima.start();
                }
                return false;
            },
            ms);
    }

    void parar()
    {
        if (!m_processo)
            return;
        m_processo->terminate();
        m_processo->waitForFinished(30000);
        m_processo.reset();
    }

private:
    std::unique_ptr<QProcess> m_processo;
};
