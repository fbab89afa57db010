#pragma once
// A window manager on the X display of the run (openbox, as scripts/install-deps.sh installs
// it), started by the program that needs windows framed as an operator's desktop frames them,
// and ended with it. Started means framing: a window mapped before openbox manages windows
// stays unframed, so a new probe each try until one is framed.
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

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
        return QTest::qWaitFor(
            [&] {
                QWidget sonda;
                sonda.resize(100, 100);
                sonda.show();
                // One that comes while openbox starts may stay unmapped: soon given up.
                return QTest::qWaitForWindowExposed(&sonda, 1000)
                       && QTest::qWaitFor([&] { return vista(&sonda); }, 1000);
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
