#include "ui/common/focoinicial.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

bool alcancavel(const QWidget* w, const QWidget* janela)
{
    return w->window() == janela && w->isEnabled() && w->isVisibleTo(janela) && (w->focusPolicy() & Qt::TabFocus);
}

// What Qt gives the keyboard to as the window opens: its focus, or the first of its tab order.
QWidget* focoAoAbrir(QWidget* janela)
{
    if (QWidget* f = janela->focusWidget())
        return f;
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (alcancavel(w, janela))
            return w;
    return nullptr;
}

bool daCaixa(const QObject* o)
{
    return qobject_cast<const QMessageBox*>(o) || qobject_cast<const QFileDialog*>(o)
           || qobject_cast<const QInputDialog*>(o) || qobject_cast<const QColorDialog*>(o)
           || o->inherits("QPrintDialog");
}

}  // namespace

focoInicial::focoInicial(QObject* pai) : QObject(pai)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &focoInicial::focoMudou);
}

void focoInicial::focoMudou(QWidget* antes, QWidget* agora)
{
    if (antes && !antes->isEnabled() && (!agora || agora->window() == antes->window())) {
        if (!m_desligado || antes != m_posto)
            m_desligado = antes;  // moved on again: the first control keeps its claim
        m_posto = agora;
        return;
    }
    m_desligado.clear();
    m_posto.clear();
}

bool focoInicial::campo(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QAbstractSpinBox*>(w))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return !e->isReadOnly();
    // A combo's own line edit is its combo's: the combo is the field.
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

bool focoInicial::alvo(const QWidget* w)
{
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
        return v->model() && v->model()->rowCount(v->rootIndex()) > 0;
    return campo(w);
}

namespace {

// A combo's own line edit stands for its combo.
QWidget* controle(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && c->lineEdit() == w)
        return c;
    return w;
}

}  // namespace

QWidget* focoInicial::primeiroCampo(QWidget* janela)
{
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (alcancavel(w, janela) && campo(controle(w)))
            return controle(w);
    return nullptr;
}

QWidget* focoInicial::primeiroAlvo(QWidget* janela)
{
    // A list with no row current is passed over for a later field: focused, it would choose.
    QWidget* lista = nullptr;
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        QWidget* c = controle(w);
        if (!alcancavel(w, janela) || !alvo(c))
            continue;
        const auto* v = qobject_cast<const QAbstractItemView*>(c);
        if (!v || v->currentIndex().isValid())
            return c;
        if (!lista)
            lista = c;
    }
    return lista;
}

void focoInicial::dar(QWidget* c)
{
    // Focused without a row current, a list would make its first one current: a choice nobody made.
    if (auto* v = qobject_cast<QAbstractItemView*>(c); v && !v->currentIndex().isValid())
        v->setCurrentIndex(QModelIndex());
    c->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->selectAll();
    else if (auto* e = qobject_cast<QAbstractSpinBox*>(c))
        e->selectAll();
}

bool focoInicial::focar(QWidget* janela, bool listaEscolhida)
{
    QWidget* c = listaEscolhida ? primeiroAlvo(janela) : primeiroCampo(janela);
    if (!c)
        c = primeiroAlvo(janela);
    if (!c) {
        // Nothing to fill or choose: the window itself, so Space presses no button. Without a
        // focus of its own yet, its activation would give it to the first control of its tab
        // order: a tab bar or a button.
        QWidget* f = janela->focusWidget();
        if (!f || (f != janela && !alvo(f)))
            janela->setFocus(Qt::OtherFocusReason);
        return false;
    }
    dar(c);
    return true;
}

namespace {

const char kSemPadrao[] = "focoSemPadrao";

// A dialog that names no default button of its own gets none: Qt would make one of the first
// button after the focus as it shows, or of any button once focused, and Enter in a list or a
// field would then add, open or close. Enter on a focused button still presses it.
void semPadraoImplicito(QDialog* d)
{
    QList<QPushButton*> botoes;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->window() == d) {
            if (b->isDefault() && !d->property(kSemPadrao).toBool())
                return;
            botoes << b;
        }
    d->setProperty(kSemPadrao, true);
    for (QPushButton* b : qAsConst(botoes))
        b->setAutoDefault(false);
}

}  // namespace

bool focoInicial::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return
                                               || static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter)) {
        auto* b = qobject_cast<QPushButton*>(objeto);
        if (b && !b->autoDefault() && b->window()->property(kSemPadrao).toBool() && b->isEnabled()
            && (static_cast<QKeyEvent*>(evento)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            b->click();
            return true;
        }
    }
    if (evento->type() == QEvent::EnabledChange && objeto == m_desligado && m_desligado->isEnabled()) {
        QWidget* w = m_desligado;
        const bool parado = QApplication::focusWidget() == m_posto
                            && (m_posto || QApplication::activeWindow() == w->window());
        m_desligado.clear();
        m_posto.clear();
        if (parado && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
    }
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
        if (auto* b = qobject_cast<QPushButton*>(objeto); b && b->window()->property(kSemPadrao).toBool()) {
            b->setAutoDefault(false);  // made after its dialog showed
            return QObject::eventFilter(objeto, evento);
        }
        auto* w = static_cast<QWidget*>(objeto);
        if (w->isWindow() && qobject_cast<QDialog*>(w) && !daCaixa(w)) {
            semPadraoImplicito(static_cast<QDialog*>(w));
            QWidget* f = focoAoAbrir(w);
            if (!f || !alvo(f) || !alcancavel(f, w))
                focar(w);
            else if (!w->focusWidget())
                dar(f);  // as the window's activation would, before it: keys typed at once land there
        }
    }
    return QObject::eventFilter(objeto, evento);
}
