/*
 * Keeps a window enabled and gives activation back to it when another window takes it while it is
 * the active modal one. manterUsavel attaches a single guard as the window's child, so both end
 * together. The guard filters the window's own events throughout, and the whole application's only
 * while the window is shown. liberarModais is a single pass that enables disabled modal windows
 * under a parent.
 */
#include "platform/janelamodal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Found by name: a class without its own meta-object would match any child in findChild.
const QString kNomeGuarda = QStringLiteral("janelaModal.guardaUsavel");

class guardaUsavel : public QObject
{
public:
    explicit guardaUsavel(QWidget* janela) : QObject(janela), m_janela(janela)
    {
        setObjectName(kNomeGuarda);
        janela->installEventFilter(this);
        // A window already up sends no new Show event, so watching starts here.
        if (janela->isVisible())
            vigiar(true);
    }
    ~guardaUsavel() override { vigiar(false); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (objeto == m_janela) {
            if (tipo == QEvent::EnabledChange && !m_janela->isEnabled())
                m_janela->setEnabled(true);  // a window may be enabled under a disabled parent
            else if (tipo == QEvent::Show)
                vigiar(true);
            else if (tipo == QEvent::Hide)
                vigiar(false);
            return false;
        }
        // m_devolver merges activations that arrive before the timer runs into one return.
        if (tipo == QEvent::WindowActivate && objeto->isWidgetType() && !m_devolver)
            if (static_cast<QWidget*>(objeto)->isWindow() && QApplication::activeModalWidget() == m_janela) {
                // Given back from the event loop: the activation under way ends first.
                m_devolver = true;
                // With the guard as context, the call is dropped if the window is destroyed first.
                QTimer::singleShot(0, this, [this] {
                    m_devolver = false;
                    // Checked again because the window may have been hidden, or another modal
                    // opened, since the timer was set.
                    if (m_janela->isVisible() && QApplication::activeModalWidget() == m_janela
                        && QApplication::activeWindow() != m_janela) {
                        m_janela->raise();
                        m_janela->activateWindow();
                    }
                });
            }
        return false;
    }

private:
    // Another window's activation is watched for only while the window is up.
    void vigiar(bool sim)
    {
        // A visible window's Hide arrives through both filters, so the second call must do
        // nothing.
        if (sim == m_vigiando || !qApp)
            return;
        m_vigiando = sim;
        if (sim)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

    QWidget* m_janela;
    bool m_vigiando = false;
    bool m_devolver = false;
};

}  // namespace

void janelaModal::manterUsavel(QWidget* janela)
{
    if (!janela || !janela->isWindow())
        return;
    if (!janela->findChild<QObject*>(kNomeGuarda, Qt::FindDirectChildrenOnly))
        new guardaUsavel(janela);
    // The guard reacts only to later changes; a window already disabled is enabled here.
    janela->setEnabled(true);
}

void janelaModal::liberarModais(QWidget* pai)
{
    if (!pai)
        return;
    for (QWidget* w : pai->findChildren<QWidget*>()) {
        if (w->isWindow() && w->isVisible() && (w->isModal() || w->windowModality() != Qt::NonModal)
            && !w->isEnabled())
            w->setEnabled(true);
    }
}
