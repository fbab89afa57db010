#pragma once
// The one wait of a window on the requests it sends, joined to the send itself: tcpClient asks
// the gate (porteiroPedidos, installed once by the main window) before every request, so no
// window can send outside it. The first request of a window starts its wait: the window goes
// under its loading sign (veuJanela: its exits usable, every other control off, the keyboard on
// the sign, the window kept the active one), and
// the bound runs.
// What the window sends in the same turn, or while the answer to one of the wait's requests is
// being handled (a reply slot that reloads its list), joins it; anything else is not sent. The
// wait ends once every request it holds has been answered, refused or found unreadable; the
// session's end ends it without a word, and so does closing the window, whose answers then
// reach none of its reply slots. A window that shows a wait of its own (its opening, a choice's
// load, a wait box or block, a batch) gets no second sign, and one that sends over several
// turns (an opening, a choice, a batch) governs its own sends meanwhile. What the window sends
// by itself, not at the operator's word (a live refresh, a notice of its showing), goes outside
// the wait: it neither waits nor is held back.
//
// This wait decides for the window's others what they share. Its kind is a change when any of
// its requests is one: past the bound it says the service has not confirmed it (also over an
// opening's or a choice's wait, which then give the window back without failing it), and a
// late confirmation is told. While it holds a change, its sign covers the whole window but its
// exits, whatever wait of its own the window shows. A list asked beside a change goes out only
// once the change is answered (accepted, refused, or late), so the list shows what the service
// holds then. A dialog that closes as it sends a change hands the wait to the window it was
// opened over.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "ui/common/veucarregamento.h"
#include "ui/common/veujanela.h"

class QWidget;
class cliConf;
class limiteEspera;
class ouvintePedidos;

class esperaPedido : public QObject
{
    Q_OBJECT
public:
    // The main window sets the gate in `conf` once; `principal` and the windows of kIsentas
    // wait on nothing.
    static void instalar(cliConf* conf, QWidget* principal);
    // `o` hears the gate of `conf` (one at a time; nullptr: none), installed first.
    static void ouvir(const cliConf* conf, ouvintePedidos* o);
    static ouvintePedidos* ouvinte(const cliConf* conf);
    // Logoff or lost connection: every wait ends without a box. Returns the titles of the
    // windows whose change was still waited on, for the message log.
    static QStringList sessaoEncerrada();

    // The window whose wait holds the requests of `solicitante`; nullptr when they wait on
    // nothing (no window, the main window, an exempt one).
    static QWidget* janelaDe(QObject* solicitante);
    // The window sends a batch of its own over several turns (each slice joins its wait), from
    // `emCurso` true until false.
    static void lote(QWidget* janela, bool emCurso);
    // What `enviar` sends goes outside the window's wait: even while the window waits, under no
    // sign; and so does what its answer sends in turn.
    static void foraDaEspera(QWidget* janela, const std::function<void()>& enviar);
    // The window of `janela` waits on a request from an earlier turn: what it sends now is not
    // sent (a part of it that is a window of its own, as a picker, holds back its clicks).
    static bool ocupada(const QWidget* janela);
    // Why the window of `janela`'s class waits on nothing; null when it waits.
    static const char* isencao(const QWidget* janela);
    // The window's wait; nullptr when it never waited.
    static esperaPedido* da(const QWidget* janela);
    // The window shows a wait of its own (see above).
    static bool esperaPropria(const QWidget* janela);
    // The window's wait holds a change not answered yet: its other waits leave the bound and
    // what the list shows to this one.
    static bool alteracaoPendente(const QWidget* janela);

    // The change `ticket` asked ran past its wait's bound, which said it was not confirmed:
    // that wait tells its late answer, in that box's place. The answer being handled now, for
    // a reply slot whose signal carries no ticket: respostaTardia.
    static bool confirmaTarde(uint16_t ticket);
    static bool respostaTardia();

    bool ativa() const { return m_ativa; }
    // Under the gate's own sign (false while the window's own wait speaks for it).
    bool comSinal() const { return m_sinal; }
    QList<uint16_t> bilhetes() const { return m_bilhetes.keys(); }
    // The requests held until a change is answered (tests).
    int retidos() const { return int(m_retidos.size()); }
    veuCarregamento* veu() const { return m_veu ? m_veu->veu() : nullptr; }
    // Tests shorten the bound of a wait already under way, or of the ones to come.
    void setLimiteMs(int ms);
    static void setLimitePadraoMs(int ms);
    static int limitePadraoMs();

signals:
    // The wait ended, however: answered, refused, past its bound, closed or the session's end.
    void terminou();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class porteiroJanelas;
    esperaPedido(QWidget* janela, cliConf* conf);

    struct retido {
        uint16_t ticket;
        std::function<void()> enviar;
    };

    bool admite(int tratandoAgora);
    bool alteracaoEmCurso(int tratandoAgora = -1) const;
    bool respostaPropria() const;
    void soltarRetidos();
    bool segura() const;
    bool vezPropria() const;
    void juntar(uint16_t ticket, int codigo);
    void respondido(uint16_t ticket, bool aceita);
    void fimDaVez();
    void esgotada();
    void encerrar();  // in silence
    void cobrir();
    void descobrir();

    QWidget* m_janela;
    QPointer<cliConf> m_conf;
    QHash<uint16_t, int> m_bilhetes;  // ticket -> code, still unanswered
    // Changes whose bound ran out, each with the wait it was in: once the last of a wait is
    // answered late, and none was refused, its confirmation is told, once for the wait.
    QHash<uint16_t, int> m_naoConfirmados;
    QSet<int> m_recusadasTarde;  // the waits of those a late refusal answered
    QList<retido> m_retidos;          // lists asked beside a change, sent once it is answered
    QString m_naoConfirmouDito;       // the box that said so, which the late answer replaces
    limiteEspera* m_limite;
    QPointer<veuJanela> m_veu;
    bool m_ativa = false;
    bool m_naVez = false;  // still the turn the wait began in
    bool m_sinal = false;
    bool m_ativar = false;  // begun with the activation the window's to keep (veuJanela::ativacaoDevida)
    int m_vez = 0;
};
