#pragma once
// One wait of the operator on an answer of the service, behind the wait box. Every wait has a
// bound and a way out: the owner ends it when the answer (or its refusal) comes (terminar),
// the session's end (logoff, lost connection) ends it, and the operator may give up with
// "Cancelar" or Escape; after kLimiteMs (the read limit of frames) it gives up by itself and
// says so. Giving up emits `desistiu`, so the owner hands its window back; an answer that comes
// later finds no wait and is only applied. A wait on a change (a save, delete, embark or
// command: `alteracao`) is not said to be over at its bound: the service may still carry the
// change out, so the box says it was not confirmed and to check before repeating, and a
// confirmation that comes later (`terminar`) is told in a box over the window. The box is modal to its window alone: that window
// takes no input while it is up, every other window (the main window's menus, logoff, other
// windows) stays usable, and the caller returns at once, so the event loop (grid, map, events)
// goes on. Closing the window under the box gives up the wait. A later wait shows the box again.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;
class EmbarqueAguarde;
class veuJanela;
class cliConf;
class apresentador;
class limiteEspera;

class esperaResposta : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLimiteMs = 30000;
    // What a wait waits on: a list or record (its time-out says to try again), or a change on
    // the service, which may still be carried out past the bound.
    enum class tipo { carga, alteracao };

    // `dono` titles the time-out message and the box, and parents this object; the box is
    // `caixa` when given (the owner keeps it), otherwise one of its own; it is modal to the
    // window of `dono`.
    esperaResposta(QWidget* dono, cliConf* conf, EmbarqueAguarde* caixa = nullptr);
    ~esperaResposta() override;
    // The wait `dono` keeps as a child, made on first use (windows with one plain wait).
    static esperaResposta* de(QWidget* dono, cliConf* conf);

    // Nothing when already waiting. Without the box, the owner's window stays the visible way
    // out (its "Fechar" stays enabled) and only the bound and the session's end apply.
    void iniciar(bool comCaixa = true, tipo t = tipo::carga);
    // A window held until the answer, without the box: under a loading sign (veuJanela), its
    // exits (its "Fechar", the title bar's close, Escape) usable, every other control off and
    // the keyboard on the sign, given back however the wait ends (answer, refusal, session's
    // end, time-out). Closing the window ends the wait without a word.
    void bloquear(QWidget* janela, tipo t = tipo::carga);
    bool ativa() const { return m_ativa; }
    // A change's wait ran out and no answer has come since: a later terminar() tells it.
    bool semConfirmacao() const { return m_semConfirmacao; }
    EmbarqueAguarde* caixa() const;
    // Tests shorten it; 0: the owner bounds the wait with a time-out and message of its own.
    void setLimiteMs(int ms);
    // What the operator is told when the service did not answer within the bound: a load's,
    // a change's, and a change confirmed after its bound.
    static QString textoEsgotado(int segundos);
    static QString textoNaoConfirmado(int segundos);
    static QString textoConfirmadoTarde();
    // The message log's line of a change of `assunto` the session ended before it was confirmed.
    static QString textoSessaoEncerrada(const QString& assunto);
    // The bound's text of a change's wait or of a load's.
    static QString textoDoLimite(bool alteracao, int segundos);
    // The late confirmation, over `pai` titled `titulo`, in the place of the box that told
    // `dito` while that box is up (the text shown then: the bound may have changed since).
    static void confirmadaTarde(QObject* contexto, apresentador& a, QWidget* pai, const QString& titulo,
                                const QString& dito);

public slots:
    // The answer came: the box goes, nothing is said; after a change's time-out, the late
    // confirmation is told (once).
    void terminar();
    // The wait ends with no answer to tell (the window emptied, the connection gone): a later
    // answer is not told as a confirmation.
    void descartar();

    // The service refused a request of `solicitante`, or its answer could not be read: its
    // waits end as given up (true when one did). The main window calls it for every refusal and
    // every such answer, so no window needs a wiring row of its own for it.
    static bool recusado(QObject* solicitante);
    // Logoff or lost connection: every wait ends (the main window calls it). Returns the
    // titles of the windows whose change was still waited on, for the message log.
    static QStringList sessaoEncerrada();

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
    QPointer<veuJanela> m_veu;  // the sign over the held window, made on first use
    limiteEspera* m_limite;
    bool m_ativa = false;
    bool m_comCaixa = false;
    bool m_alteracao = false;       // the wait under way is a change's
    bool m_semConfirmacao = false;  // a change's wait ran out, its answer still to come
    QString m_naoConfirmouDito;     // the box that said so, which the late answer replaces
    int m_vez = 0;  // counts the waits begun
};
