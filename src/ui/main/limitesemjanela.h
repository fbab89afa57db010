#pragma once
// The bound of what is sent outside any window's wait: the grid's commands (the function menu
// and its dialogs), the main window's own requests, and the dialogs that close as they send
// (the password change). No window stays under a sign for them, so this tells the operator:
// a request the service has not answered within the bound is told once, over the main window
// and in the message log (a change: textoNaoConfirmado, it may still be carried out); a later
// confirmation takes the place of that box if it is still up (textoConfirmadoTarde), and so
// does a later refusal (the main window's refusal box, through naoConfirmado). kEnvios holds
// every such send with its bound. It hears the windows' gate (esperaPedido::ouvir) and stands
// in its way only for the same command again, for the same vehicle, while the first is out.
// Its boxes name what the send is about: the operator's action (acaoOperador: the vehicle's
// plate and the entry, or the record saved), else the window that sent it.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "ui/common/acaooperador.h"
#include "ui/common/ouvintepedidos.h"

class QWidget;
class cliConf;
class limiteEspera;

class limiteSemJanela : public QObject, public ouvintePedidos
{
    Q_OBJECT
public:
    // What bounds one send made outside a window's wait.
    enum class limite {
        aqui,      // this class: told once past the bound, its late answer told
        abertura,  // the window its answer fills opens first and waits on it (its opening's bound)
        janela,    // the window that sent it stays open, and its own wait holds it
        lista,     // an editor that closes as it sends: the list window that opened it waits on it
        sessao,    // the session's own (keep-alive, logout, lists the session loads): nothing to tell
    };
    struct envio {
        const char* remetente;  // the requester's class (or one it inherits)
        const char* sinal;      // its request signal, wired to the connection's slot of the same name
        int codigo;
        limite l;
        const char* etapa = nullptr;  // a step of an action of several requests: what its failure leaves out
    };
    static QVector<envio> envios();
    // The bound of a request of `solicitante` under `codigo`; sessao when kEnvios has no row.
    static limite de(const QObject* solicitante, int codigo);

    // Hears the gate `conf` has (esperaPedido::instalar first); its boxes go over `principal`.
    limiteSemJanela(cliConf* conf, QWidget* principal);
    ~limiteSemJanela() override;
    static limiteSemJanela* de(const cliConf* conf);

    int emEspera() const { return m_esperas.size(); }
    bool aguarda(uint16_t ticket) const { return m_esperas.contains(ticket); }
    // The ticket's request was told unanswered and nothing has come since: the box that told
    // it (naoConfirmadoTexto) is the one its answer takes the place of.
    bool naoConfirmado(uint16_t ticket) const { return m_ditos.contains(ticket); }
    QString naoConfirmadoTexto(uint16_t ticket) const { return m_ditos.value(ticket).texto; }
    QString naoConfirmadoTitulo(uint16_t ticket) const { return m_ditos.value(ticket).titulo; }
    // Tests shorten it: the waits under way and those to come.
    void setLimiteMs(int ms);
    // Logoff or lost connection: every wait ends without a box. What names each change still
    // waiting within its bound is returned, for the message log: it may have been carried out.
    QStringList sessaoEncerrada();
    // The box of a refusal of a request this class waits on (or told unanswered) that names
    // what it was about; an empty title when it names nothing of its own.
    struct caixa {
        QString titulo;
        QString texto;
    };
    caixa recusa(uint16_t ticket, const QString& motivo) const;
    // The same for an answer that could not be read, for `motivo`.
    caixa naoLida(uint16_t ticket, const QString& motivo) const;
    // The title of the boxes of a send for `acao` (the plate, then the entry).
    QString tituloDe(const acaoOperador& acao) const;
    // What an answer to the request `pedido` that could not be read says: for a change, that it
    // may have been carried out all the same; `motivo` for any other.
    static QString motivoIlegivel(int pedido, const QString& motivo);

    // A request this class bounds, the same (code and values) as one still within its bound,
    // is not sent again: the operator is told it still waits (textoRepetido).
    bool admitirQuadro(QObject* solicitante, int codigo, const QByteArray& corpo) override;
    static QString textoRepetido();
    void enviado(QObject* solicitante, uint16_t ticket, int codigo) override;
    void tratada(uint16_t ticket, bool aceita) override;

signals:
    // The request of `codigo` ran out its bound (for the message log).
    void semResposta(uint16_t codigo, bool alteracao);
    // The same, for its requester's sake (an operation start gives up), before it is told.
    void esgotado(uint16_t ticket);
    // A request it waited on was refused or its answer not read (an operation start gives up).
    void falhou(uint16_t ticket);

private:
    struct espera {
        int codigo = 0;
        QString titulo;
        limiteEspera* limite = nullptr;
        QByteArray corpo;  // its values, as written
        uint32_t veioid = 0;  // the vehicle of its action, whatever its values name
        QPointer<QObject> remetente;
        bool umaAcao = false;  // its requester is one action: its first failure ends the rest
        QString etapa;
        bool nomeada = false;  // its title names its action or window
    };
    struct dito {
        QString titulo;
        QString texto;
        bool nomeada = false;
    };
    caixa nomeada(uint16_t ticket, const QString& resto) const;
    void iniciar(uint16_t ticket, espera e);
    void largarAcao(const QObject* remetente, uint16_t menos);
    static QString etapaDe(const QObject* solicitante, int codigo);
    void esgotada(uint16_t ticket);
    void largar(uint16_t ticket);

    QPointer<cliConf> m_conf;
    const cliConf* m_chave;
    QPointer<QWidget> m_principal;
    QHash<uint16_t, espera> m_esperas;
    QHash<uint16_t, dito> m_ditos;
    int m_limiteMs;
    QByteArray m_corpoAdmitido;  // the values of the request admitted last, until it is sent
    acaoOperador m_acaoAdmitida;  // and its action
};
