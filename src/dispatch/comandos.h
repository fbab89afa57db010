#pragma once
// The response dispatcher: three handler tables (answers, refusals, events) indexed by code.
// A connection reads a frame's header and calls the handler, which reads the rest of the frame
// from that connection, stores what it carries through cliConf and announces it with signals.
// Adding a handler: declare it below and add one row to comandos::registrarTratadores().
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class cliConf;
class tcpClient;

class comandos : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCodigos = 693;  // answer and refusal codes 0 to 692
    static constexpr int kEventos = 10;   // event codes 0 to 9

    // A handler: 0 when it read its frame and handled it, anything else when it could not
    // (the connection then reports an unexpected answer).
    using tratadorComando = int (comandos::*)(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    comandos(QObject* parent, cliConf* conf);
    ~comandos() override;

    // The connection's side of the dispatch; codes outside the tables get the stub.
    int tratarResposta(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int tratarRecusa(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int tratarEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    // The translated description of a request code (the default text for codes without one).
    static QString descricaoComando(uint16_t nrComando);

    QString getFileNameKml() const { return fileNameKml; }
    QString getFileNamePdf() const { return fileNamePdf; }
    QString getFileNameCsv() const { return fileNameCsv; }
    void setFileNameKml(const QString& s) { fileNameKml = s; }
    void setFileNamePdf(const QString& s) { fileNamePdf = s; }
    void setFileNameCsv(const QString& s) { fileNameCsv = s; }

signals:
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void loginRecusado(QString msg);
    void reportOk(uint16_t nrTicket, tcpClient* client);

private:
    void registrarTratadores();

    // Generic handlers.
    int stub_comando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_generico(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_report(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_generico(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_generico_erro_traduzido(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_login(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_processaLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    // One text element of a refusal, as received (Latin-1); false when the list had none.
    bool lerTextoRecusa(tcpClient* conexao, char (&buf)[512], const char* nomeTratador);

    std::array<tratadorComando, kCodigos> tabelaAck;
    std::array<tratadorComando, kCodigos> tabelaNack;
    std::array<tratadorComando, kEventos> tabelaEvt;
    QString nomeClasse = QStringLiteral("comandos");
    cliConf* m_conf;
    QString fileNameKml;
    QString fileNamePdf;
    QString fileNameCsv;
};
