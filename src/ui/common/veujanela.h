#pragma once
// The sign over a whole window while it waits, written once for every wait that draws one (an
// opening or a reload, the gate's wait on the window's requests, a window held by a wait box's
// owner): the loading veil over all of it but its exits (saidasJanela, read again at each
// covering: a window may rewire them), every other control off (acoesTravadas, given back as
// the window left them), and the keyboard on the sign, so Enter and Space press no exit unseen.
// A wait begun in the window or in an editor over it keeps the window the active one: an editor
// that closed as it saved leaves the activation to whatever the window system picks (the window
// it was opened over, the map's or the main window, or none). Lifted, the controls come back and
// the keyboard goes back where it was (veuCarregamento).
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class acoesTravadas;
class veuCarregamento;

class veuJanela : public QObject
{
    Q_OBJECT
public:
    // Over `janela`, which parents it; `nome` names the veil (tests find it by it).
    explicit veuJanela(QWidget* janela, const QString& nome = QString());
    ~veuJanela() override;

    // The sign up (again: the exits read anew, what the window enabled meanwhile off);
    // `ativar` (ativacaoDevida as the wait began): the window made the active one, taken from
    // none or from a window it lies on, never from under a modal window (a box).
    void cobrir(bool ativar);
    // The sign down and the controls back.
    void descobrir();
    veuCarregamento* veu() const { return m_veu; }
    QWidget* janela() const { return m_janela; }
    // The exits left usable, as read when it last covered the window.
    QList<QWidget*> saidas() const;
    bool eSaida(const QWidget* w) const;

    // As a wait of `janela` begins: the activation is the window's to keep, as it or a window
    // over it (its editor) holds it, or none does while the program keeps the keyboard, or a
    // window it lies on does while the operator's input is carried out (an editor over it has
    // just closed as it saved). Never when another window has it, or when the program is not
    // the one the operator is in.
    static bool ativacaoDevida(const QWidget* janela);

private:
    void ativarJanela();

    QWidget* m_janela;
    QPointer<veuCarregamento> m_veu;
    QPointer<acoesTravadas> m_travadas;
    QList<QPointer<QWidget>> m_saidas;
};
