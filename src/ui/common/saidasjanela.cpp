#include "ui/common/saidasjanela.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QToolButton>
#include <QWidget>
#include <initializer_list>

namespace {

// A connection made only to ask whether it was there: Qt refuses a unique connection that
// exists already, and one the question made is taken back at once.
bool jaHavia(const QMetaObject::Connection& c)
{
    if (!c)
        return true;
    QObject::disconnect(c);
    return false;
}

// Whether `sinal` of `emissor` (by name, as forms connect it, and as a member pointer) reaches
// one of the slots of `janela` that close it.
template <typename Emissor, typename Sinal>
bool fecha(const Emissor* emissor, const char* nomeSinal, Sinal sinal, QWidget* janela)
{
    auto* dialogo = qobject_cast<QDialog*>(janela);
    for (const char* slot : {SLOT(close()), SLOT(hide()), SLOT(accept()), SLOT(reject())})
        if (janela->metaObject()->indexOfSlot(slot + 1) >= 0
            && jaHavia(QObject::connect(emissor, nomeSinal, janela, slot, Qt::UniqueConnection)))
            return true;
    if (jaHavia(QObject::connect(emissor, sinal, janela, &QWidget::close, Qt::UniqueConnection))
        || jaHavia(QObject::connect(emissor, sinal, janela, &QWidget::hide, Qt::UniqueConnection)))
        return true;
    return dialogo
           && (jaHavia(QObject::connect(emissor, sinal, dialogo, &QDialog::accept, Qt::UniqueConnection))
               || jaHavia(QObject::connect(emissor, sinal, dialogo, &QDialog::reject, Qt::UniqueConnection)));
}

// A button of a button box closes the window through the box's signal for its role.
bool fechaPelaCaixa(QAbstractButton* botao, QWidget* janela)
{
    auto* caixa = qobject_cast<QDialogButtonBox*>(botao->parentWidget());
    if (!caixa)
        return false;
    switch (caixa->buttonRole(botao)) {
    case QDialogButtonBox::AcceptRole:
    case QDialogButtonBox::YesRole:
        return fecha(caixa, SIGNAL(accepted()), &QDialogButtonBox::accepted, janela);
    case QDialogButtonBox::RejectRole:
    case QDialogButtonBox::NoRole:
        return fecha(caixa, SIGNAL(rejected()), &QDialogButtonBox::rejected, janela);
    default:
        return false;
    }
}

bool eSaida(QAbstractButton* botao, QWidget* janela)
{
    // A tool bar's button runs its action.
    if (auto* t = qobject_cast<QToolButton*>(botao); t && t->defaultAction())
        return fecha(t->defaultAction(), SIGNAL(triggered()), &QAction::triggered, janela);
    return fecha(botao, SIGNAL(clicked()), &QAbstractButton::clicked, janela) || fechaPelaCaixa(botao, janela);
}

}  // namespace

QList<QAbstractButton*> saidasJanela::de(QWidget* janela)
{
    QList<QAbstractButton*> r;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->window() == janela && eSaida(b, janela))
            r << b;
    return r;
}
