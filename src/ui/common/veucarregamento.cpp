#include "ui/common/veucarregamento.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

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

void veuCarregamento::cobrir()
{
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool veuCarregamento::eventFilter(QObject* objeto, QEvent* evento)
{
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
