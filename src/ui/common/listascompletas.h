#pragma once
// The lists a window sends back whole (a login's vehicles, a group's members, an alert's
// vehicles...) are never sent half in. Each list the send depends on is asked for this
// opening (and, when it belongs to the chosen login, group, alert..., for this choice) and is
// complete once every part of it is in: the answers of its requests and the window's own reads
// of what they stored. The controls that send, or that move items into what is sent, are
// enabled only while their lists are complete, whatever else the window enables; a new
// opening, a new choice, the session's end, a refusal, an answer that does not come within the
// bound or a hidden window make them incomplete again, and answers asked for before are told
// apart from the current ones, which the window alone applies.
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <cstdint>
#include <functional>

class QWidget;
class cliConf;
class limiteEspera;

class listasCompletas : public QObject
{
    Q_OBJECT
public:
    enum alcance { daAbertura, daEscolha };

    // `janela` titles the time-out message and parents this object.
    listasCompletas(QWidget* janela, cliConf* conf);
    ~listasCompletas() override;
    // The tracker `janela` keeps as a child, made on first use.
    static listasCompletas* de(QWidget* janela, cliConf* conf);

    // Each list a send depends on, once, before it is asked for.
    void declarar(int lista, alcance a = daAbertura);
    // `controles` are enabled only while `listas` (every list when empty) are complete: each
    // goes into a frame of its own whose enabled state this object keeps, so the window's own
    // setEnabled on the control still holds besides.
    void proteger(const QList<QWidget*>& controles, const QList<int>& listas = {});

    void abrir();     // a new opening: every list to be asked for again
    void escolher();  // a new choice: the lists of the choice to be asked for again
    void recomecar(int lista);  // that list alone to be asked for again

    // Emits the request of `lista` through `emitir`, which sends it with the window as
    // requester: the ticket it takes is one more part the list waits for (returned, -1 when
    // none was taken; the list is then failed, nothing will come).
    int pedir(int lista, const std::function<void()>& emitir);
    // A part the window reads or builds itself from what the answers stored.
    int pedirLocal(int lista);
    // The list needs nothing from the service (a new item starts empty): complete as it is.
    void semPedido(int lista);
    void concluir(int parte);

    // The answer of `ticket` is to a part still awaited.
    bool atual(uint16_t ticket) const;
    // The answer of `ticket` is in: true when its part was awaited (the window applies it),
    // false for an answer asked before the last opening or choice, or unknown (dropped).
    bool chegou(uint16_t ticket);

    bool completa(int lista) const;
    bool completas(const QList<int>& listas = {}) const;
    bool falhou(int lista) const;
    // A part's bound (tests shorten it); past it the list fails and the window says so. The
    // parts under way take it from now on, so a test shortens only a wait it has seen begin.
    void setLimiteMs(int ms);
    int limiteMs() const { return m_limiteMs; }

    // The main window calls these: every refusal the service gives and every answer that could
    // not be read (true when a list waited on it), and the session's end (logoff, lost
    // connection).
    static bool recusado(uint16_t ticket);
    static void sessaoEncerrada();
    // Every tracker alive (tests walk the windows that have one).
    static QList<listasCompletas*> todas();
    QWidget* janela() const { return m_janela; }

signals:
    void mudou();  // some list became complete or incomplete
    // The list was refused or not answered in time: it stays incomplete until asked again.
    void perdida(int lista);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct lista {
        alcance a = daAbertura;
        bool pedida = false;
        bool falha = false;
        QSet<int> partes;  // tickets (0..65535) and the window's own parts (above)
    };
    struct protecao {
        QWidget* caixa;
        QList<int> listas;
    };
    void esquecer(lista& l);
    void falhar(const QList<int>& listas, bool avisar);
    void prazos();
    void atualizar();
    void abandonar();

    QWidget* m_janela;
    cliConf* m_conf;
    QHash<int, lista> m_listas;
    QHash<int, int> m_donoParte;   // part -> list
    QHash<int, qint64> m_prazo;    // ticket part -> when it is due (limiteEspera::agora)
    QList<protecao> m_protecoes;
    QSet<int> m_completas;  // as last announced
    limiteEspera* m_limite;
    int m_limiteMs;
    int m_proximaParte = 0x10000;
};
