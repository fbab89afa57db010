#include "ui/drivers/colunabotao.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

colunaBotao::colunaBotao(QAbstractItemView* vista, int coluna, const QIcon& icone)
    : QStyledItemDelegate(vista), vista(vista), m_viewport(vista->viewport()), coluna(coluna), icone(icone)
{
    vista->setItemDelegateForColumn(coluna, this);
    m_viewport->installEventFilter(this);
}

// The size a tool button with only this icon asks for, centred in the cell.
QRect colunaBotao::botaoEm(const QRect& celula) const
{
    QStyleOptionToolButton o;
    o.initFrom(vista);
    const int lado = vista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, vista);
    o.iconSize = QSize(lado, lado);
    o.toolButtonStyle = Qt::ToolButtonIconOnly;
    const QSize tamanho =
        vista->style()->sizeFromContents(QStyle::CT_ToolButton, &o, o.iconSize, vista).boundedTo(celula.size());
    QRect r(QPoint(), tamanho);
    r.moveCenter(celula.center());
    return r;
}

QRect colunaBotao::botao(int linha) const
{
    if (!vista->model() || linha < 0 || linha >= vista->model()->rowCount())
        return QRect();
    return botaoEm(vista->visualRect(vista->model()->index(linha, coluna)));
}

void colunaBotao::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionToolButton o;
    o.initFrom(vista);
    o.rect = botaoEm(option.rect);
    const int lado = vista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, vista);
    o.iconSize = QSize(lado, lado);
    o.icon = icone;
    o.toolButtonStyle = Qt::ToolButtonIconOnly;
    o.subControls = QStyle::SC_ToolButton;
    o.state |= QStyle::State_Raised;
    if (index.row() == linhaPressionada)
        o.state = (o.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    vista->style()->drawComplexControl(QStyle::CC_ToolButton, &o, painter, vista);
}

// Presses on a button never reach the view, so the row's selection stays as it was. The view
// is touched only for a mouse event: the viewport also gets events while the view is being
// destroyed (hidden with its parent), when the view is no longer one.
bool colunaBotao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_viewport)
        return QStyledItemDelegate::eventFilter(objeto, evento);
    const QEvent::Type t = evento->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(evento);
    const QModelIndex i = vista->indexAt(m->pos());
    const bool noBotao = i.isValid() && i.column() == coluna && botaoEm(vista->visualRect(i)).contains(m->pos());
    if (t == QEvent::MouseButtonRelease && linhaPressionada >= 0) {
        const int linha = linhaPressionada;
        linhaPressionada = -1;
        vista->viewport()->update();
        if (noBotao && i.row() == linha && m->button() == Qt::LeftButton)
            emit clicado(linha);
        return true;
    }
    if (!noBotao)
        return false;
    if (t != QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
        linhaPressionada = i.row();
        vista->viewport()->update();
    }
    return true;
}
