/*
 * Swaps a widget for a new frame in the parent's layout, searching nested layouts for the one that
 * holds it, then lays the widget out inside that frame.
 */
#include "ui/common/moldurahabilitacao.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QWidget>

namespace {

// The layout under `raiz` that holds `w` directly, or null.
QLayout* layoutDe(QLayout* raiz, QWidget* w)
{
    if (!raiz)
        return nullptr;
    if (raiz->indexOf(w) >= 0)
        return raiz;
    // An item that holds a widget or a spacer gives a null layout(), which ends that branch.
    for (int i = 0; i < raiz->count(); ++i)
        if (QLayout* achado = layoutDe(raiz->itemAt(i)->layout(), w))
            return achado;
    return nullptr;
}

}  // namespace

QWidget* molduraHabilitacao::emoldurar(QWidget* w)
{
    QWidget* pai = w->parentWidget();
    auto* caixa = new QWidget(pai);
    caixa->setObjectName(w->objectName() + QStringLiteral("_moldura"));
    caixa->setSizePolicy(w->sizePolicy());
    if (QLayout* l = pai ? layoutDe(pai->layout(), w) : nullptr) {
        // The replaced layout item now belongs to the caller, hence the delete; the widget itself
        // lives on.
        delete l->replaceWidget(w, caixa, Qt::FindDirectChildrenOnly);
    } else {
        caixa->setGeometry(w->geometry());
        w->move(0, 0);
    }
    auto* dentro = new QHBoxLayout(caixa);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->setSpacing(0);
    dentro->addWidget(w);
    return caixa;
}
