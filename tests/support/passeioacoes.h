#pragma once
// A walk of the actions of every window of a logged-in janelaSim, found in the running program:
// each window the main window made with a request signal wired to the connection is opened, and
// each of its buttons and entries is clicked with every answer held by the simulator: as the
// window opens, with the first row of its list chosen, with its empty fields typed in too, and
// after a control that changes the window without sending (an "Adicionar"); those that send a
// request a window waits on are its actions. Each action is then run again from the window opened anew, with its answers held and
// then released in order, in reverse order, with the first refused, or past a shortened bound;
// what goes wrong is told as one line each.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "acoesjanela.h"

class QTimer;
class janelaSim;

class passeioAcoes
{
public:
    enum modo { emOrdem, invertida, recusada, esgotada };
    struct acao {
        acoesJanela::controle controle;
        bool escolher = false;   // the list's first row chosen first
        bool preencher = false;  // the empty fields typed in first
        bool comPreparo = false;  // `preparo` clicked first
        acoesJanela::controle preparo;
        QList<int> codigos;  // what it sent when found
    };

    explicit passeioAcoes(janelaSim& j);
    ~passeioAcoes();
    passeioAcoes(const passeioAcoes&) = delete;
    passeioAcoes& operator=(const passeioAcoes&) = delete;

    // Holds every answer from now on: the walk releases them itself.
    void reter();
    // The windows to walk, weakly held (one may go with another's close); only those of the
    // classes named() when some are.
    QList<QPointer<QWidget>> janelas() const;
    // While mending one window, its walk alone: NELVI_PASSEIO=frmCadLogin,frmCadAreaAvd.
    static QStringList nomeadas();
    QList<acao> derivar(QWidget* janela);
    // The faults of one run of `a` in `janela`, one line each.
    QStringList executar(QWidget* janela, const acao& a, modo m);
    // `a` run as the operator runs it (the mouse on its button, and on the editor's it opens once
    // that has the keyboard), its answers held: while the window that waits shows its sign, it
    // is the active window, and Enter and Space there press nothing, open nothing, send nothing
    // and end no wait. The faults, one line each; `sinal`: it waited under a sign; `doEditor`:
    // after an editor it opened closed.
    QStringList teclasSobOSinal(QWidget* janela, const acao& a, bool* sinal, bool* doEditor);
    // Closes the window and lets what it waits on be answered.
    void fechar(QWidget* janela);
    bool conectada() const;
    static QString nome(modo m);
    QString descrever(const acao& a) const;

private:
    bool quieto();
    bool parada(const QPointer<QWidget>& w) const;
    // Answers what is held, a round at a time, until the window waits on nothing; the first
    // frame is refused with `recusa` when given. False when it still waits after the bound.
    bool soltar(const QPointer<QWidget>& w, bool inverso = false, const QString& recusa = QString());
    bool abrirDoZero(const QPointer<QWidget>& w);
    // What the action sent that a window waits on.
    // Readies the window as `a` needs it; false when it cannot be (nothing to choose or type in).
    bool preparar(QWidget* janela, const acao& a);
    QList<int> acionar(QWidget* janela, const acao& a);
    void fecharOutras(const QList<QPointer<QWidget>>& abertas, QWidget* janela);
    QList<QPointer<QWidget>> abertas() const;

    janelaSim& m_j;
    QTimer* m_fecharModais;
    QPointer<QWidget> m_atual;  // the window walked: its own modality is not an action's dialog
    int m_nomes = 0;
    int m_fechados = 0;  // dialogs closed by the walk
    bool m_agindo = false;     // an action is under way
    bool m_noDialogo = false;  // acting in a dialog it opened
    bool m_comoOperador = false;  // clicks delivered as the operator's input
    int m_semTeclado = 0;         // turns a dialog to act in waited for the keyboard
    int m_dialogosAgidos = 0;
};

// The time-out box a text is: 1 a load's, 2 a change's, 0 neither (whatever seconds it gives).
int esgotamento(const QString& texto);
