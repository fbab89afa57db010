#include "ui/common/veujanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "platform/entradaoperador.h"
#include "ui/common/acoestravadas.h"
#include "ui/common/saidasjanela.h"
#include "ui/common/veucarregamento.h"

namespace {

// The signs over the whole of `janela`, this one's and the other waits'.
QList<veuCarregamento*> veusDa(const QWidget* janela)
{
    return janela->findChildren<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly);
}

// `w` lies on `sobre` (a window opened over it, or one it was opened over: the map's, the main
// window).
bool sobreJanela(const QWidget* w, const QWidget* sobre)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == sobre)
            return true;
    return false;
}

}  // namespace

veuJanela::veuJanela(QWidget* janela, const QString& nome)
    : QObject(janela), m_janela(janela), m_veu(new veuCarregamento(janela)), m_travadas(new acoesTravadas(janela))
{
    if (!nome.isEmpty())
        m_veu->setObjectName(nome);
}

// Its veil and controls' hold are the window's children: they go with it, or with this sign
// when a wait draws it over another window.
veuJanela::~veuJanela()
{
    delete m_travadas;
    delete m_veu;
}

bool veuJanela::ativacaoDevida(const QWidget* janela)
{
    const QWidget* ativa = QApplication::activeWindow();
    // The window the editor was opened over (the map's, the main window) took it back as the
    // editor closed, while the operator's own click or key is still being carried out.
    if (ativa && sobreJanela(janela, ativa))
        return entradaOperador::atual() != 0;
    if (ativa)
        return ativa == janela || sobreJanela(ativa, janela);
    // The window with the keyboard went (hidden or deleted) and the window system has not
    // handed it on yet: the program is still the one the operator is in.
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QList<QWidget*> veuJanela::saidas() const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& s : m_saidas)
        if (s)
            r << s;
    return r;
}

bool veuJanela::eSaida(const QWidget* w) const
{
    for (const QWidget* s : saidas())
        if (s == w || s->isAncestorOf(w))
            return true;
    return false;
}

// The window itself stays enabled, so its exits and Escape reach it.
void veuJanela::cobrir(bool ativar)
{
    m_saidas.clear();
    QList<QWidget*> livres;
    for (QAbstractButton* b : saidasJanela::de(m_janela)) {
        m_saidas << b;
        livres << b;
    }
    m_veu->setSaidas(livres);
    // Another wait's sign over the window stays on: the keyboard passes to it as this one lifts.
    for (veuCarregamento* v : veusDa(m_janela))
        livres << v;
    // The sign takes the keyboard before the controls go off: Qt would move it to the next
    // control left on, an exit, where Space or Enter closes the window and drops its wait.
    m_veu->cobrir();
    QWidget* antes = m_janela->focusWidget();
    m_travadas->soltar();
    m_travadas->travar(livres);
    // Left on a sign, or on an exit the operator moved it to under the sign; anywhere else (a
    // control the window focused meanwhile, now off, or the exit Qt moved it on to) the sign
    // takes it.
    QWidget* agora = m_janela->focusWidget();
    const bool fica = agora && agora->isEnabled() && agora->isVisible()
                      && (qobject_cast<veuCarregamento*>(agora) || (agora == antes && eSaida(agora)));
    if (!fica)
        m_veu->setFocus(Qt::OtherFocusReason);
    if (ativar)
        ativarJanela();
}

// The sign goes first: Qt moves the keyboard off it to the next control still on, an exit,
// which the sign tells from where it gives it back to (veuCarregamento::devolverFoco).
void veuJanela::descobrir()
{
    m_veu->hide();
    m_travadas->soltar();
}

// Taken from the window the system gave the activation to as the editor closed, or from none;
// never from another window the operator is in, nor from under a modal window (a box).
void veuJanela::ativarJanela()
{
    if (!m_janela->isVisible() || m_janela->isMinimized())
        return;
    const QWidget* ativa = QApplication::activeWindow();
    if (ativa == m_janela)
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != m_janela)
        return;
    if (ativa && !sobreJanela(m_janela, ativa))
        return;
    m_janela->raise();
    m_janela->activateWindow();
}
