/*
 * Asks for the full size of its contents and accepts a small minimum, so a layout with too little
 * room makes it scroll.
 */
#include "ui/common/arearolavel.h"

#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kMinimo = 120;  // the smallest side left for the contents
}

areaRolavel::areaRolavel(QWidget* pai) : QScrollArea(pai)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize areaRolavel::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    QSize t = widget()->sizeHint() + QSize(f, f);
    // Visibility is asked relative to the window, so the page that will be shown counts as shown
    // even before the window is on screen.
    if (m_soMostrada && !isVisibleTo(window()))
        t.setHeight(qMin(t.height(), kMinimo + horizontalScrollBar()->sizeHint().height()));
    return t;
}

QSize areaRolavel::minimumSizeHint() const
{
    const QSize todo = sizeHint();
    const int barra = verticalScrollBar()->sizeHint().width();
    // With a 16-pixel bar, contents 600 wide may shrink to 136, while contents 90 wide keep 90.
    return QSize(qMin(todo.width(), kMinimo + barra), qMin(todo.height(), kMinimo + barra));
}

areaRolavel* areaRolavel::envolver(QWidget* pagina)
{
    QLayout* disposicao = pagina->layout();
    if (!disposicao)
        return nullptr;
    auto* conteudo = new QWidget;
    conteudo->setObjectName(pagina->objectName() + QStringLiteral("Conteudo"));
    conteudo->setLayout(disposicao);  // takes the layout and its widgets off the page
    auto* area = new areaRolavel(pagina);
    area->setWidget(conteudo);
    // The old layout must have moved to the new widget by now: Qt refuses a second layout on a
    // widget that has one.
    auto* caixa = new QVBoxLayout(pagina);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(area);
    return area;
}
