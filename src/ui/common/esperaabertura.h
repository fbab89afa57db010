#pragma once
// The one rule of a window that asks the service for its lists when it opens.
//
// abrir() shows the window at once, under a veil that says it is loading; its exits ("Fechar",
// "Sair", the title bar's close, Escape) stay usable and nothing else takes input. Every request
// the window sends until the veil lifts belongs to the opening, and so does every request the
// opening call sent for the hub (which stores what they bring). The veil lifts when the
// window's list comes (carregada), when the service refuses one of the opening's requests (one
// box per opening, naming the window and the service's reason, instead of one box per
// request), after the bound (its message), and at the session's end (logoff, lost
// connection), which also closes the window. Closing the window ends the opening: nothing is
// said afterwards, and an answer that comes later is dropped (the store keeps what the
// dispatcher wrote), so the window never comes back by itself. Opening again while the first
// opening waits only brings the window forward: no second load is sent.
#include <QList>
#include <QObject>
#include <QPointer>
#include <cstdint>

class QTimer;
class QWidget;
class cliConf;
class veuCarregamento;

class esperaAbertura : public QObject
{
    Q_OBJECT
public:
    esperaAbertura(QWidget* janela, cliConf* conf);
    ~esperaAbertura() override;
    // The window's own, made on first use.
    static esperaAbertura* de(QWidget* janela, cliConf* conf);
    // The window's own; nullptr when it has none.
    static esperaAbertura* da(const QWidget* janela);

    // Starts an opening; false while one still waits (the window is brought forward and the
    // caller sends nothing).
    bool abrir();
    // Whether the answer `ticket` is to be shown: false for an answer of an earlier opening,
    // or when the window was closed (the caller drops it).
    bool aceita(uint16_t ticket) const;
    // The window's list came with the answer `ticket` (see aceita); when it is to be shown,
    // the veil lifts.
    bool carregada(uint16_t ticket);
    // The list is in place (an answer without a ticket, or one shown over several turns).
    bool carregada();
    // An answer of a list other windows ask for too: the window's own ends its opening (see
    // carregada), another's refreshes the window while it is open. True when it is applied.
    bool aplicar(uint16_t ticket);
    bool aguardando() const { return m_aguardando; }
    // Its last opening told why it ended (refused, no answer in time): a list of the window
    // that fails with it says nothing more (one box per opening).
    bool disse() const { return m_disse && !m_fechada; }
    QWidget* veu() const;
    // A control the veil leaves usable, beside the ones named or labelled "Fechar" or "Sair".
    void manter(QWidget* saida);
    void setLimiteMs(int ms);
    // The bound every opening made from now on starts with (tests shorten it).
    static void setLimitePadraoMs(int ms);

    // A refusal of a request of `solicitante`: true when it belongs to an opening, which then
    // says it (once per opening, and never for a closed window); the caller says nothing.
    static bool recusado(QObject* solicitante, uint16_t ticket, const QString& motivo);
    // Logoff or lost connection: every opening ends, its window closes.
    static void sessaoEncerrada();

signals:
    // The opening ended without its list: refused, timed out, closed or the session's end.
    void interrompida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class bloqueioAberturas;
    bool pertence(uint16_t ticket, const QObject* solicitante) const;
    bool eSaida(const QWidget* w) const;
    QList<QWidget*> saidas() const;
    void terminar();
    void esgotada();
    void dizer(const QString& texto);

    QWidget* m_janela;
    cliConf* m_conf;
    veuCarregamento* m_veu;
    QTimer* m_limite;
    QList<QPointer<QWidget>> m_mantidas;
    bool m_aguardando = false;
    bool m_houveAbertura = false;  // m_inicio and m_fim hold the last opening's tickets
    bool m_fechada = false;        // its window was closed: it says nothing more
    bool m_disse = false;          // it already said why it ended
    int m_limiteMs = -1;           // -1: the default bound
    uint16_t m_inicio = 0;
    uint16_t m_fim = 0;
    int m_fimAbertura = -1;  // the first ticket after the window's opening call; -1 not known yet
};
