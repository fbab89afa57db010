#include "ui/main/tamanhosdocas.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWindow>

tamanhosDocas::tamanhosDocas(QMainWindow* janela, const QList<QDockWidget*>& docas)
    : ajudanteWidget(janela), m_janela(janela)
{
    for (QDockWidget* d : docas) {
        m_docas << d;
        d->installEventFilter(this);
    }
}

QList<QDockWidget*> tamanhosDocas::vivas() const
{
    QList<QDockWidget*> r;
    for (QDockWidget* d : m_docas)
        if (d)
            r << d;
    return r;
}

// One text per dock, "name:WxH", readable in the settings file.
QVariant tamanhosDocas::gravar() const
{
    QStringList l;
    for (const QDockWidget* d : vivas())
        if (m_tamanhos.contains(d))
            l << QStringLiteral("%1:%2x%3").arg(d->objectName()).arg(m_tamanhos.value(d).width()).arg(m_tamanhos.value(d).height());
    return l;
}

void tamanhosDocas::ler(const QVariant& valor)
{
    const QRegularExpression formato(QStringLiteral("^(\\w+):(\\d{1,5})x(\\d{1,5})$"));
    QHash<QString, QSize> lidos;
    for (const QString& texto : valor.toStringList()) {
        const QRegularExpressionMatch m = formato.match(texto.trimmed());
        if (m.hasMatch())
            lidos.insert(m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    }
    for (const QDockWidget* d : vivas()) {
        const QSize t = lidos.value(d->objectName());
        if (!m_tamanhos.contains(d) && !t.isEmpty())
            m_tamanhos.insert(d, t);
    }
}

bool tamanhosDocas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The window and its docks are being destroyed: none of them is what it was any more.
    auto* d = qobject_cast<QDockWidget*>(objeto);
    if (!d || !servidoInteiro())
        return false;
    switch (evento->type()) {
    case QEvent::Resize:
        if (completo() && d->isVisible() && !d->isFloating())
            m_tamanhos.insert(d, d->size());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A dock shown with the window (at start) takes the saved layout as it is.
        if (evento->spontaneous() || !m_janela->windowHandle() || !m_janela->windowHandle()->isExposed())
            break;
        m_refluxo = true;
        m_mostrada = m_mostrada || evento->type() == QEvent::Show;
        if (!m_agendado) {
            m_agendado = true;
            QTimer::singleShot(0, this, &tamanhosDocas::assentar);
        }
        break;
    default:
        break;
    }
    return false;
}

// The layout as the user sets it: no dock is moving (a dock being shown is laid out before it
// says so: no longer hidden, not yet visible) and none that has a size is away (the others
// take its room only until it comes back).
bool tamanhosDocas::completo() const
{
    if (m_refluxo)
        return false;
    for (const QDockWidget* d : vivas())
        if ((!d->isHidden() && !d->isVisible()) || (d->isHidden() && m_tamanhos.contains(d)))
            return false;
    return true;
}

// Once the docks shown or hidden in one go are in place: the layout moves them now, and those
// shown bring every dock back to its size.
void tamanhosDocas::assentar()
{
    m_agendado = false;
    if (!servidoInteiro())
        return;
    if (QLayout* l = m_janela->layout())
        l->activate();
    if (m_mostrada)
        restaurar();
    m_mostrada = false;
    m_refluxo = false;
}

void tamanhosDocas::restaurar()
{
    QList<QDockWidget*> docas;
    QList<int> larguras, alturas;
    for (QDockWidget* d : vivas()) {
        if (!d->isVisible() || d->isFloating() || !m_tamanhos.contains(d))
            continue;
        docas << d;
        larguras << m_tamanhos.value(d).width();
        alturas << m_tamanhos.value(d).height();
    }
    if (!docas.isEmpty()) {
        m_janela->resizeDocks(docas, larguras, Qt::Horizontal);
        m_janela->resizeDocks(docas, alturas, Qt::Vertical);
        if (QLayout* l = m_janela->layout())
            l->activate();
    }
    // With every dock back, what they have now is theirs, those shown for the first time too.
    for (const QDockWidget* d : vivas())
        if (d->isHidden() && m_tamanhos.contains(d))
            return;
    for (QDockWidget* d : vivas())
        if (d->isVisible() && !d->isFloating())
            m_tamanhos.insert(d, d->size());
}
