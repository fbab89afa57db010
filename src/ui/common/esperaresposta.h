#pragma once
// One wait of the operator on an answer of the service, behind the wait box. Every wait has a
// bound and a way out: the owner ends it when the answer (or its refusal) comes (terminar),
// the session's end (logoff, lost connection) ends it, and the operator may give up with
// "Cancelar" or Escape; after kLimiteMs (the read limit of frames) it gives up by itself and
// says so. Giving up emits `desistiu`, so the owner hands its window back; an answer that comes
// later finds no wait and is only applied. The box is modal to its window alone: that window
// takes no input while it is up, every other window (the main window's menus, logoff, other
// windows) stays usable, and the caller returns at once, so the event loop (grid, map, events)
// goes on. Closing the window under the box gives up the wait. A later wait shows the box again.
#include <QObject>
#include <QPointer>

class QWidget;
class EmbarqueAguarde;
class acoesTravadas;
class veuCarregamento;
class cliConf;
class limiteEspera;

class esperaResposta : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLimiteMs = 30000;

    // `dono` titles the time-out message and the box, and parents this object; the box is
    // `caixa` when given (the owner keeps it), otherwise one of its own; it is modal to the
    // window of `dono`.
    esperaResposta(QWidget* dono, cliConf* conf, EmbarqueAguarde* caixa = nullptr);
    ~esperaResposta() override;
    // The wait `dono` keeps as a child, made on first use (windows with one plain wait).
    static esperaResposta* de(QWidget* dono, cliConf* conf);

    // Nothing when already waiting. Without the box, the owner's window stays the visible way
    // out (its "Fechar" stays enabled) and only the bound and the session's end apply.
    void iniciar(bool comCaixa = true);
    // A window held until the answer, without the box: under a loading sign, its exits (its
    // "Fechar", the title bar's close, Escape) usable and every other control off, given back
    // however the wait ends (answer, refusal, session's end, time-out). Closing the window
    // ends the wait without a word.
    void bloquear(QWidget* janela);
    bool ativa() const { return m_ativa; }
    EmbarqueAguarde* caixa() const;
    // Tests shorten it; 0: the owner bounds the wait with a time-out and message of its own.
    void setLimiteMs(int ms);
    // What the operator is told when the service did not answer within the bound.
    static QString textoEsgotado(int segundos);
    // The same for a request that changes something on the service: it was not confirmed and
    // may still be carried out; and what is said when its confirmation comes after all.
    static QString textoNaoConfirmado(int segundos);
    static QString textoConfirmadoTarde();

public slots:
    void terminar();  // the answer came: the box goes, nothing is said

    // The service refused a request of `solicitante`, or its answer could not be read: its
    // waits end as given up (true when one did). The main window calls it for every refusal and
    // every such answer, so no window needs a wiring row of its own for it.
    static bool recusado(QObject* solicitante);
    // Logoff or lost connection: every wait ends (the main window calls it).
    static void sessaoEncerrada();

signals:
    // The wait ended without its answer: refused, cancelled by the operator (the box's
    // "Cancelar", Escape, or the window closed under it), or timed out.
    void desistiu();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cancelada();
    void esgotada();
    void fechar();
    void soltarJanela();

    QWidget* m_dono;
    cliConf* m_conf;
    QPointer<EmbarqueAguarde> m_caixa;
    QPointer<QWidget> m_bloqueada;
    QPointer<veuCarregamento> m_veu;        // over the held window, made on first use
    QPointer<acoesTravadas> m_travadas;     // its controls but its exits, off meanwhile
    limiteEspera* m_limite;
    bool m_ativa = false;
    bool m_comCaixa = false;
    int m_vez = 0;  // counts the waits begun
};
