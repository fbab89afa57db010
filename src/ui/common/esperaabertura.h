#pragma once
// The one rule of a window that waits on the service: for the lists it asks when it opens, for
// the answer it opens on (a report), and for the lists a choice made in it loads.
//
// abrir() shows the window at once, under a veil that says it is loading; its exits (the buttons
// that close, accept or reject it, as saidasJanela reads them; the title bar's close, Escape)
// stay usable and every other control is disabled (acoesTravadas: given back as the window
// itself left it when the veil lifts). Every request the window sends until the veil lifts
// belongs to the opening, and so does every request the opening call sent for the hub (which
// stores what they bring). The veil lifts when every list the opening asked is in (carregada,
// once per part it waits on: esperarPartes), whichever comes last; when the service refuses one
// of the opening's requests or its answer cannot be read (one box per opening, naming the window
// and the service's reason or that the answer could not be read, instead of one box per
// request) or the bound passes (its message), the window stays failed:
// the veil says that it was not loaded and only its exits are usable until an opening loads
// it; what that opening asked and comes later is dropped. The session's end (logoff, lost
// connection) ends the opening and closes the window. Closing the window ends the opening:
// nothing is said afterwards, and an answer that comes later is dropped (the store keeps what
// the dispatcher wrote), so the window never comes back by itself. Opening again while the
// window still loads only brings it forward: no second load is sent. recarregar() is the same
// wait for the lists a change of the window's own asks again: under the veil, in place.
//
// A catalogue the window only names things with (command groups, embedded actions) is asked
// through catalogo(): the opening does not wait on it, and a refusal says what was not loaded
// without failing the window.
//
// A choice (a layout, a group, a sequence) that loads lists of its own is declared once with
// what its answers fill (its areas) and the actions that need them or act on the chosen item;
// escolher() sends its requests. Until carregada its areas show the loading sign with every
// control in them disabled (given back as the window left it), its actions are disabled, and
// the keyboard leaves both for the chooser: nothing can be typed there that the answer would
// overwrite. Refused, unreadable or past the bound, one box names the window and the reason, the areas say
// that their list was not loaded and they and the actions stay off until a later choice loads.
// What the first answers of a load ask in turn (a group's members) joins it through pedirMais.
// A new choice drops the answers of the one before; a closed window drops them all.
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class acoesTravadas;
class limiteEspera;
class cliConf;
class veuCarregamento;
class veuJanela;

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
    // Opens, for the request `pedido` (see abrir), the window of class `classe` among the
    // windows `dono` holds; true when there is no such window.
    static bool abrirJanela(QWidget* dono, cliConf* conf, const char* classe, const QVariant& pedido);

    // ---- The opening

    // Starts an opening for the request `pedido` (what tells one request from another); false
    // while one for the same request still waits, or a choice made in it still loads (the
    // window is brought forward and the caller sends nothing). While one for another request
    // waits, this one replaces it: what the earlier asked is dropped when it comes (its refusal
    // too, without a word), and the bound starts again.
    bool abrir(const QVariant& pedido = QVariant());
    // The window, open, asks its lists again after a change of its own: the same wait as an
    // opening (parts, bound, one box), under the veil, in place; one still waiting is replaced.
    // False when the window is not open (nothing to wait for).
    bool recarregar();
    // The opening waits on `partes` answers (1 unless said), each ending with carregada.
    void esperarPartes(int partes);
    // Whether the answer `ticket` is to be shown: false for an answer of an earlier opening,
    // of one that failed, or when the window was closed (the caller drops it).
    bool aceita(uint16_t ticket) const;
    // A list of the opening came with the answer `ticket` (see aceita); when it is to be shown,
    // it counts as one of the opening's parts, and the last one lifts the veil.
    bool carregada(uint16_t ticket);
    // A list of the opening is in place (an answer without a ticket, or one shown over several
    // turns).
    bool carregada();
    // An answer of a list other windows ask for too: the window's own counts for its opening
    // (see carregada), another's refreshes the window while it is open. True when it is applied.
    bool aplicar(uint16_t ticket);
    bool aguardando() const { return m_aguardando; }
    // The lists it waits on were held behind a change of the window and go out only now: its
    // bound, and each loading choice's, starts again.
    void limiteDeNovo();
    // The window's wait on a change ran out and said so: this one gives the window back as it
    // is, not failed, so a late answer still fills its lists; a choice still loading says it
    // was not loaded, without a box.
    void ceder();
    // The request the last opening was for (see abrir).
    const QVariant& pedido() const { return m_pedido; }
    // The last opening failed (refused, no answer in time): the window says it was not loaded.
    bool falhou() const { return m_falhou; }
    // Its last opening told why it ended (refused, no answer in time): a list of the window
    // that fails with it says nothing more (one box per opening).
    bool disse() const { return m_disse && !m_fechada; }
    // Some wait of the window speaks for its lists: its opening, or a choice that loads or
    // failed with a word; the list tracker says nothing of its own then.
    bool fala() const;
    QWidget* veu() const;
    // The exits the veil leaves usable, as read when it last covered the window.
    QList<QWidget*> saidas() const;
    // The parts of the window that show the record or the lists its openings load: each
    // opening empties them (as built, see registroVazio), and so does a failed one, so nothing
    // of the last record stays under the veil or after it. A reload keeps them as they are
    // until its answer replaces them.
    void registro(const QList<QWidget*>& partes);
    QList<QWidget*> registro() const;
    // What the veil of a failed opening says (the default speaks of the window's lists).
    void setTextoNaoCarregado(const QString& texto);
    // The bound of this window's waits (-1: the default below). A wait under way takes it from
    // now on, so a test shortens only a wait it has already seen begin.
    void setLimiteMs(int ms);
    // The bound every opening and choice made from now on starts with (tests shorten it).
    static void setLimitePadraoMs(int ms);
    static int limitePadraoMs();

    // ---- Catalogues

    // The requests `emitir` sends bring a catalogue the window only names things with: refused,
    // the opening goes on, and once it has loaded one box says each catalogue not loaded by
    // `naoCarregado` (e.g. "Grupos de comandos não carregados"); an opening that fails says only
    // its own box.
    void catalogo(const QString& naoCarregado, const std::function<void()>& emitir);
    // The catalogues of the last opening: what each says when not loaded, and its tickets (tests).
    QList<QPair<QString, QList<uint16_t>>> catalogos() const;

    // ---- Choices that load lists

    // A choice made in `origem` (the list, box or button it is made with) and what depends on
    // its load: the parts of the window its answers fill (a field with no part of its own
    // around it goes with the actions) and the actions that need them or act on the chosen
    // item. The number to name it by. Each load of the choice, and its failure, empties the
    // lists its parts were built without (and a combo that is a part): nothing of the item
    // chosen before shows under the sign.
    int escolha(QWidget* origem, const QList<QWidget*>& areas, const QList<QWidget*>& acoes);
    // A new choice: every request `emitir` sends belongs to its load, and the earlier load's
    // answers are dropped.
    void escolher(int escolha, const std::function<void()>& emitir);
    // More requests of the choice's load, asked by what its first answers brought; without a
    // load under way they start one for the same item, its areas left as they are (a part of
    // its lists asked again).
    void pedirMais(int escolha, const std::function<void()>& emitir);
    // Nothing to load for the choice (a new item, none chosen): its areas and actions are free.
    void livre(int escolha);
    // The choice loads something of its own beside the window's record (a picture): failed, its
    // areas and its box say `naoCarregado` (e.g. "Imagem não carregada") with the reason,
    // rather than that the window's list was not loaded.
    void nomearEscolha(int escolha, const QString& naoCarregado);
    bool aceita(int escolha, uint16_t ticket) const;
    // The choice's lists came with `ticket` (false: dropped, see aceita); without a ticket, they
    // are in place.
    bool carregada(int escolha, uint16_t ticket);
    bool carregada(int escolha);
    bool carregando(int escolha) const;
    bool falhou(int escolha) const;
    // The chooser, areas and actions of a choice, as declared (tests).
    QWidget* origem(int escolha) const;
    QList<QWidget*> areas(int escolha) const;
    QList<QWidget*> acoes(int escolha) const;
    int escolhas() const { return int(m_escolhas.size()); }
    // The sign over an area of a choice (tests).
    veuCarregamento* veuDe(int escolha, int area) const;

    // A refusal of a request of `solicitante`: true when it belongs to a wait of a window, which
    // then says it (once per opening, choice or catalogue, never for a closed window); the
    // caller says nothing.
    static bool recusado(QObject* solicitante, uint16_t ticket, const QString& motivo);
    // The same for an answer to such a request that could not be read: the wait it belongs to
    // ends now and says `motivo` (why it could not be read) once, naming the window.
    static bool naoLida(QObject* solicitante, uint16_t ticket, const QString& motivo);
    // The wait of `solicitante` (a window still opening) ended without a ticket to name, for
    // `motivo` (a connection that did not open): it fails and says so (nothing when `motivo`
    // is empty: it was said already); false when none waits.
    static bool falha(QObject* solicitante, const QString& motivo);
    // Logoff or lost connection: every opening ends, its window closes.
    static void sessaoEncerrada();

signals:
    // The opening ended without its list: refused, timed out, closed or the session's end.
    void interrompida();
    // An opening, or its failure, emptied the record parts (registro): the window empties too
    // what it shows of the record in its own widgets (rows it made, a document).
    void registroEsvaziado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class bloqueioAberturas;
    struct faixa {
        uint16_t inicio = 0;
        uint16_t fim = 0;
        bool contem(uint16_t ticket) const { return uint16_t(ticket - inicio) < uint16_t(fim - inicio); }
    };
    struct catalogoPedido {
        faixa tickets;
        QString naoCarregado;
        bool recusado = false;
    };
    struct cargaEscolha {
        QPointer<QWidget> origem;
        QList<QPointer<veuCarregamento>> veus;
        QList<QPointer<QWidget>> areas;
        QList<QPointer<QWidget>> acoes;
        QList<QPointer<QWidget>> molduras;
        acoesTravadas* travadas = nullptr;  // what is in its areas, off while it loads or failed
        limiteEspera* limite = nullptr;
        QList<faixa> tickets;  // the requests of its load
        QString naoCarregado;  // what it loads is named (nomearEscolha)
        bool contem(uint16_t ticket) const;
        bool carregando = false;
        bool falhou = false;
        bool disse = false;
    };

    bool pertence(uint16_t ticket, const QObject* solicitante) const;
    void esvaziarRegistro();
    void comecar(const QVariant& pedido);
    int limite() const;
    void terminar(bool falhou);
    void esgotada();
    void dizer(const QString& texto, bool recusa);
    void dizerCatalogos();
    void mostrarEscolha(cargaEscolha& c);
    void falharEscolha(cargaEscolha& c, const QString& texto, bool recusa);
    void soltarEscolhas();
    static QString textoRecusa(const QString& titulo, const QString& motivo);
    // What recusado and naoLida share: the wait of the request ends, and the box of the window
    // (`daJanela`, given its title) or of a catalogue (`doCatalogo`, given what it names) is said.
    static bool encerrarPedido(QObject* solicitante, uint16_t ticket,
                               const std::function<QString(const QString&)>& daJanela,
                               const std::function<QString(const QString&)>& doCatalogo);

    QWidget* m_janela;
    cliConf* m_conf;
    veuJanela* m_sinal;  // the loading veil over the whole window
    limiteEspera* m_limite;
    QList<QPointer<QWidget>> m_registro;  // emptied by each opening and its failure
    QPointer<QWidget> m_focoDaEspera;    // the sign, given the keyboard as it opens
    QList<catalogoPedido> m_catalogos;
    QStringList m_catalogosRecusados;  // what the next catalogues' box says
    QVariant m_pedido;                 // the request the last opening was for
    // The openings replaced while they waited: the tickets their opening call took, and all
    // they took until replaced (the window's own among them). The last few are kept.
    QList<QPair<faixa, faixa>> m_substituidas;
    bool m_catalogosAgendados = false;
    std::vector<std::unique_ptr<cargaEscolha>> m_escolhas;
    bool m_aguardando = false;
    bool m_houveAbertura = false;  // m_inicio and m_fim hold the last opening's tickets
    bool m_fechada = false;        // its window was closed: it says nothing more
    bool m_disse = false;          // it already said why it ended
    bool m_falhou = false;         // the last opening failed: the window says so
    int m_partes = 1;              // the opening's parts still awaited
    int m_limiteMs = -1;           // -1: the default bound
    QString m_naoCarregado;        // empty: the default text
    uint16_t m_inicio = 0;
    uint16_t m_fim = 0;
    int m_fimAbertura = -1;  // the first ticket after the window's opening call; -1 not known yet
    QMetaObject::Connection m_fimChamada;  // the next frame handler's edge ends the call
};
