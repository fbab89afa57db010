#pragma once
// The operator's wait on a batch of requests sent in a row (the routes of a KML file): what is
// said afterwards is what happened. The wait box shows the bytes leaving, then the answers
// coming. The owner hears `concluido` once the service has answered every request (accepted,
// or refused with its reason), `interrompido` when the session ended first (a lost connection,
// a logoff), or `esgotado` when nothing moved for the bound (no byte left, no answer came):
// what was not answered is not known to be saved, and is never said to be, but may still be:
// once such a batch is answered whole, `confirmadoTarde` carries its outcome. "Cancelar", Escape
// or closing the window only stop the waiting (`abandonado`): the requests go on, and their
// answers go to the message log as any other's (a refusal with its own box).
//
// The service answers one connection's requests in the order they left, so a batch takes its
// owner's answers of its codes in turn (an earlier batch first, until it has all of its own).
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

class EmbarqueAguarde;
class QWidget;
class cliConf;
class esperaResposta;
class limiteEspera;

class esperaEnvio : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLimiteMs = 30000;

    // The wait box is `caixa` when given (the owner keeps it), otherwise one of its own.
    esperaEnvio(QWidget* dono, cliConf* conf, std::initializer_list<uint16_t> codigos,
                EmbarqueAguarde* caixa = nullptr);
    ~esperaEnvio() override;

    // Called before the batch's `quantos` requests are emitted.
    void iniciar(int quantos);
    // Waiting, with the box up.
    bool ativa() const;
    void setLimiteMs(int ms);  // tests
    int limiteMs() const;

    // The main window hands it every outcome first. A refusal of a batch being waited on is
    // said by its owner (true); anything else goes on as usual.
    static void aceito(uint16_t comando, uint16_t ticket);
    static bool recusado(uint16_t comando, uint16_t ticket, const QString& erro);
    // The line a batch's time-out adds: what was not confirmed may still be saved.
    static QString textoAindaPodem();
    // Logoff or lost connection: each batch waited on is interrupted.
    static void sessaoEncerrada();

signals:
    // Every request answered; `recusas` holds each refused one's place in the batch (from 0)
    // and the service's reason.
    void concluido(int aceitos, const QList<QPair<int, QString>>& recusas);
    void interrompido(int aceitos, int total);
    void esgotado(int aceitos, int total);
    // A batch that ran out its bound, answered whole since.
    void confirmadoTarde(int aceitos, const QList<QPair<int, QString>>& recusas);
    // The operator stopped waiting: nothing more is said of the batch.
    void abandonado();

private:
    struct lote {
        int total = 0;
        int enviados = 0;
        int respondidos = 0;
        int aceitos = 0;
        QList<QPair<int, QString>> recusas;
        bool visivel = true;  // the operator waits on it
        bool esgotado = false;  // its bound ran out: its outcome is still told
    };

    bool meu(uint16_t ticket) const;
    lote* respondendo();
    lote* enviando();
    void responder(bool aceito, const QString& erro);
    void enviado(uint16_t ticket);
    void avancou(uint16_t ticket, qint64 enviados, qint64 total);
    void mostrar();
    void fecharEspera();
    void desistiu();
    void parado();

    QWidget* m_dono;
    cliConf* m_conf;
    QList<uint16_t> m_codigos;
    QList<lote> m_lotes;  // oldest first; only the last one may be visible
    esperaResposta* m_espera;
    limiteEspera* m_limite;
    double m_parcial = 0;  // of the request on its way, as it leaves
};
