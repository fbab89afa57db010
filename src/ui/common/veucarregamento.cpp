#include "ui/common/veucarregamento.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

veuCarregamento::veuCarregamento(QWidget* janela) : QWidget(janela)
{
    setObjectName(QStringLiteral("veuCarregamento"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    janela->installEventFilter(this);
}

void veuCarregamento::setSaidas(const QList<QWidget*>& saidas)
{
    m_saidas.clear();
    for (QWidget* s : saidas)
        m_saidas << s;
    update();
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
            setGeometry(parentWidget()->rect());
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

void veuCarregamento::paintEvent(QPaintEvent*)
{
    QRegion coberta(rect());
    for (const QPointer<QWidget>& s : qAsConst(m_saidas))
        if (s && s->isVisible())
            coberta -= QRect(s->mapTo(parentWidget(), QPoint(0, 0)), s->size()).adjusted(-2, -2, 2, 2);
    QPainter p(this);
    p.setClipRegion(coberta);
    p.fillRect(rect(), QColor(128, 128, 128, 110));
    const QString texto = tr("Carregando...");
    const QFontMetrics fm(font());
    QRect caixa(QPoint(0, 0), QSize(fm.horizontalAdvance(texto) + 40, fm.height() + 24));
    caixa.moveCenter(rect().center());
    QPainterPath moldura;
    moldura.addRoundedRect(caixa, 6, 6);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(moldura, palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawPath(moldura);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caixa, Qt::AlignCenter, texto);
}
