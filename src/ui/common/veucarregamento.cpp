#include "ui/common/veucarregamento.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <utility>

#include "ui/common/focoinicial.h"

veuCarregamento::veuCarregamento(QWidget* sobre, bool deixarPassar) : QWidget(sobre)
{
    setObjectName(QStringLiteral("veuCarregamento"));
    setAttribute(Qt::WA_TransparentForMouseEvents, deixarPassar);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    sobre->installEventFilter(this);
}

void veuCarregamento::setSaidas(const QList<QWidget*>& saidas)
{
    m_saidas.clear();
    for (QWidget* s : saidas)
        m_saidas << s;
    update();
}

void veuCarregamento::carregando()
{
    m_falhou = false;
    m_falha.clear();
    update();
}

void veuCarregamento::naoCarregado(const QString& texto)
{
    m_falhou = true;
    m_falha = texto;
    update();
}

QString veuCarregamento::texto() const
{
    return m_falhou ? m_falha : tr("Carregando...");
}

bool veuCarregamento::sobreJanela() const
{
    return parentWidget()->isWindow();
}

void veuCarregamento::cobrir()
{
    const bool novo = isHidden();
    QWidget* janela = parentWidget();
    if (novo && sobreJanela()) {
        QWidget* f = janela->focusWidget();
        if (auto* outro = qobject_cast<veuCarregamento*>(f))
            f = outro->m_foco;  // under another sign: where that one keeps it
        m_foco = f;
    }
    setGeometry(janela->rect());
    raise();
    show();
    // Before the wait turns the window's controls off: Qt would move the keyboard to the next
    // control left on, an exit, and Space or Enter there closes the window and drops its wait.
    if (sobreJanela() && (novo || !janela->focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void veuCarregamento::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        evento->ignore();  // the window's way out
    else
        evento->accept();
}

void veuCarregamento::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    // Hidden with its window (isHidden false) it still covers it when it shows again.
    if (!isHidden() || !sobreJanela())
        return;
    const QPointer<QWidget> para = std::exchange(m_foco, nullptr);
    if (parentWidget()->focusWidget() != this)
        return;  // the operator moved it (Tab to an exit)
    // Another wait's sign still covers the window: it holds the keyboard, and gives it back
    // where it was once it lifts too.
    for (veuCarregamento* outro : parentWidget()->findChildren<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly))
        if (outro != this && outro->isVisible() && outro->isEnabled()) {
            if (!outro->m_foco)
                outro->m_foco = para;
            outro->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (m_devolver)
        m_devolver->removeEventFilter(this);
    m_devolver = para;
    m_devolvendo = true;
    if (m_devolver)
        m_devolver->installEventFilter(this);
    devolverFoco(false);
    // The wait gives the window its controls back as it lifts the sign, in this same turn.
    if (m_devolvendo)
        QTimer::singleShot(0, this, [this] {
            if (isHidden() && m_devolvendo)
                devolverFoco(true);
        });
}

void veuCarregamento::devolverFoco(bool ultimaVez)
{
    QWidget* janela = parentWidget();
    QWidget* w = m_devolver;
    const bool pode = w && w->isEnabled() && w->window() == janela && w->isVisibleTo(janela)
                      && w->focusPolicy() != Qt::NoFocus;
    if (!pode && !ultimaVez)
        return;
    m_devolvendo = false;
    if (m_devolver) {
        m_devolver->removeEventFilter(this);
        m_devolver.clear();
    }
    // Qt moved it on as the sign lifted, to the next control still on (an exit); a field or a
    // list the window chose meanwhile keeps it.
    QWidget* agora = janela->focusWidget();
    if (agora && agora != this && agora->isVisible() && agora->isEnabled() && focoInicial::alvo(agora))
        return;
    if (pode)
        w->setFocus(Qt::OtherFocusReason);
    else
        focoInicial::focar(janela, true);
}

bool veuCarregamento::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_devolver && evento->type() == QEvent::EnabledChange)
        devolverFoco(false);
    if (objeto == parentWidget() && isVisible()) {
        switch (evento->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            // Painted again only where its exits moved (a new size repaints it anyway): over a
            // whole window each repaint is the window's, and its layout settles as it opens.
            setGeometry(parentWidget()->rect());
            if (coberta() != m_pintada)
                update();
            break;
        case QEvent::ChildAdded:
            // A child made later lies above the veil until it is raised again.
            QMetaObject::invokeMethod(this, [this] {
                if (isVisible())
                    raise();
            }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

QRegion veuCarregamento::coberta() const
{
    QRegion r(rect());
    for (const QPointer<QWidget>& s : qAsConst(m_saidas))
        if (s && s->isVisible())
            r -= QRect(s->mapTo(parentWidget(), QPoint(0, 0)), s->size()).adjusted(-2, -2, 2, 2);
    return r;
}

void veuCarregamento::paintEvent(QPaintEvent*)
{
    m_pintada = coberta();
    QPainter p(this);
    p.setClipRegion(m_pintada);
    p.fillRect(rect(), QColor(128, 128, 128, 110));
    const QString t = texto();
    const QFontMetrics fm(font());
    // A long text of a narrow list breaks into lines within it.
    const int largura = qMax(40, qMin(fm.horizontalAdvance(t), width() - 24));
    const QRect medida = fm.boundingRect(QRect(0, 0, largura, 10000), Qt::AlignCenter | Qt::TextWordWrap, t);
    QRect caixa(QPoint(0, 0), medida.size() + QSize(24, 16));
    caixa.moveCenter(rect().center());
    QPainterPath moldura;
    moldura.addRoundedRect(caixa, 6, 6);
    p.setRenderHint(QPainter::Antialiasing);
    // Over a part that is disabled while it loads, the sign still reads as plainly as ever.
    const QPalette::ColorGroup g = QPalette::Active;
    p.fillPath(moldura, palette().brush(g, QPalette::Window));
    p.setPen(palette().color(g, QPalette::Mid));
    p.drawPath(moldura);
    p.setPen(palette().color(g, QPalette::WindowText));
    p.drawText(caixa, Qt::AlignCenter | Qt::TextWordWrap, t);
}
