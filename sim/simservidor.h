#pragma once
// The tracking service as seen from the client: listens on loopback, accepts the main, events
// and temporary connections, answers the login, the keep-alive and the requests (built-in
// answers, standing rules, or a generic acceptance), records every frame and sends scripted
// traffic on command.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "simmodulo.h"
#include "simquadro.h"

class QTcpServer;
class QTcpSocket;
class QTimer;
class simFrota;

struct simLogin {
    QString usuario, login, senha;
    bool administrador = false;
    uint64_t permVisualizacao = ~0ull, permComandos = ~0ull, permEspecial = ~0ull;
    bool chat = true;  // the support chat is authorised for this login
    bool gerenciadora = false;  // the login belongs to a managing company (answer 338)
    uint16_t contexto = 0;  // look context of answer 450: 3 co-brand only, 4 mixed, else default
};

struct simConfig {
    simConfig();
    QList<simLogin> logins;   // default: a test login and an administrator
    int veiculos = 50;
    uint32_t semente = 1;
    int ocorrenciasPendentes = 10;
    QStringList familias;     // terminal families of the fleet by name (simFrota); empty: all
    bool teclados = true;     // TD40 and TMS3 keyboards on some vehicles
    // The service's optional message of the login answer; %1 is the user. Empty: none.
    QString mensagemLogin = QStringLiteral("Bem-vindo, %1");
    uint32_t classeServidor = 0, classeLocal = 0; // class values of the login answer
    // Requests on a connection that has not logged in are refused; tests of single frames
    // may leave it off.
    bool exigirLogin = false;
    // Keep every received frame for recebidos(); a long-running program turns it off.
    bool gravarRecebidos = true;
    // Of every ten events of the stream, how many are new occurrences (the rest positions).
    int ocorrenciasPorDez = 1;
    // A route-guide layout past the 11,000-vertex limit, over three large polygon areas
    // (simGeografia::kAreasGrandes). The program seeds it; tests that look at it ask for it.
    bool rotogramaGrande = false;
};

class simServidor : public QObject
{
    Q_OBJECT
public:
    explicit simServidor(const simConfig& cfg = simConfig(), QObject* parent = nullptr);
    ~simServidor() override;

    bool escutar(quint16 porta = 0);          // 127.0.0.1; 0 = any free port
    quint16 porta() const;

    // Recording.
    QList<simQuadro> recebidos() const;       // every frame, in arrival order
    void limparRecebidos();
    // Runs the event loop until a received frame matches (frames already recorded are
    // looked at first), or `ms` run out; -1: the bound set with definirEsperaPadrao (the
    // tests' own bound; 5 s until set).
    bool esperarQuadro(const std::function<bool(const simQuadro&)>& pred, int ms = -1);
    static void definirEsperaPadrao(int ms);
    // Nothing in flight on the request connections (main and temporary): nothing unread here
    // or in the system, nothing waiting to be written, no late answer due. The events stream
    // is left out. Tests wait on it together with the client's side (tests/support/ocioso.h).
    bool ocioso() const;
    // The client end at `portaCliente` took all this end wrote to it (`chegados` there) and
    // this end all it sent (`enviados`): nothing on its way in the system between them. True
    // for a port this end does not know.
    bool emDia(quint16 portaCliente, qint64 enviados, qint64 chegados) const;

    // Connections.
    int conexaoPrincipal() const;             // the connection whose login came first (-1 none)
    int conexaoEventos() const;               // the second logged-in connection (-1 none)
    QList<int> conexoes() const;
    uint16_t sessao() const;                  // session id of the last main login (0 none)
    QByteArray chaveSessao() const;           // its 16-byte key

    // Scripted traffic.
    void enviarBruto(int conexao, const QByteArray& bytes);           // as they are
    void enviarFatiado(int conexao, const QByteArray& bytes, int tamanho, int intervaloMs);
    void responder(int conexao, uint16_t codigo, uint16_t ticket, const QByteArray& corpo);
    void recusar(int conexao, uint16_t codigo, uint16_t ticket, const QString& texto);
    void enviarEvento(int conexao, uint16_t codigo, uint16_t ticket, const QByteArray& corpo);
    // An event on the events connection with the stream's next ticket; that ticket, or 0 when
    // no events connection is logged in.
    uint16_t enviarEventoSessao(uint16_t codigo, const QByteArray& corpo);
    void fecharConexao(int conexao);
    // Resets the connection (RST, as a service killed or a broken link): what it held unread
    // and what the client still sends are lost.
    void cortarConexao(int conexao);
    // Resets it once it has received `bytes` bytes more from now on (a cut in the middle of what
    // the client is sending).
    void cortarAposReceber(int conexao, qint64 bytes);

    // Standing rules applied to later requests of a code (also to the login, code 1, and to
    // the temporary-connection frame, code 85). A new rule for a code replaces the old one. A
    // refusal or answer goes under the request's code, or under `comoCodigo` when it is given
    // (the service answers some requests under a code of their own).
    void roteiroRecusar(uint16_t codigo, const QString& texto, int comoCodigo = -1);
    void roteiroResponder(uint16_t codigo, std::function<QByteArray(const simQuadro&)> corpo, int comoCodigo = -1);
    void roteiroSilenciar(uint16_t codigo);   // record, answer nothing
    void roteiroAtrasar(uint16_t codigo, int ms);  // the usual answer, `ms` later
    void roteiroLimpar(uint16_t codigo);      // back to the built-in behaviour
    // The usual answer, after a frame of `tipo` ('A' or 'N') under `comoCodigo` with the
    // request's ticket and `corpo` as its body: an answer of no request of the client's that
    // comes before the real one under a ticket still waiting.
    void roteiroAntes(uint16_t codigo, char tipo, uint16_t comoCodigo, const QByteArray& corpo);
    // The usual answer with its first number `largura` bytes wide (simcodec::alargarNumero; of
    // `deLargura` bytes, 0: any number): in step, and refused by the client's reader.
    void roteiroAlargar(uint16_t codigo, int largura, int deLargura = 0);
    // The answer to the request `ticket` of `conexao`, when it is written, widened as there.
    void alargarResposta(int conexao, uint16_t ticket, uint16_t pedido, int largura, int deLargura = 0);
    // The usual answer cut short: only its first `bytes` bytes (header included) are written,
    // and the connection stays open, so the client waits for the rest of what it announces.
    // An answer no longer than the cut goes whole, and corteSemEfeito says so.
    void roteiroCortar(uint16_t codigo, int bytes);
    // Each answer a cut rule met, in order: the request's code, the bytes the rule keeps and
    // the answer's whole size (header included); it was cut only when `bytes` < `tamanho`.
    struct corte {
        uint16_t pedido = 0;
        int bytes = 0;
        int tamanho = 0;
        bool cortou() const { return bytes < tamanho; }
    };
    QList<corte> cortes() const { return m_cortes; }
    // The request codes whose answer a widening found a number in, in order.
    QList<uint16_t> alargadas() const { return m_alargadas; }

    // The generated fleet behind the built-in answers of the login chain.
    const simFrota& frota() const;
    simFrota& frota();

    // An area's answer to a request code (see simModulo): it replaces the generic acceptance
    // and sends what it likes (responder, recusar, enviarEvento...). Standing rules come first.
    using tratadorSim = std::function<void(const simQuadro&)>;
    void registrarResposta(uint16_t codigo, tratadorSim tratador);
    // Codes that more than one area registered (the last one answers): none in a sound build,
    // since each code has one answer.
    QList<uint16_t> codigosRepetidos() const { return m_repetidos; }
    // The answer the server would send without rules (for a rule that wraps it).
    void responderEmbutido(const simQuadro& q);
    // The logged-in user of the main connection (nullptr before a login).
    const simLogin* usuarioSessao() const { return m_usuarioSessao; }
    // A login's password from now on (its configured one until changed).
    QString senhaDe(const simLogin& l) const;
    void alterarSenha(const simLogin& l, const QString& senha);
    const simConfig& config() const { return m_cfg; }
    // The area module of type T (tests set its modes), nullptr when there is none.
    template <class T>
    T* modulo() const
    {
        for (const auto& m : m_modulos)
            if (auto* t = dynamic_cast<T*>(m.get()))
                return t;
        return nullptr;
    }

    // Event stream on the events connection: vehicle positions (code 5) and, one in ten, new
    // occurrences (code 6). Nothing is sent while no events connection is logged in.
    void iniciarEventos(int porSegundo);
    // As fast as the client reads them: the events connection's send queue is kept at about
    // `bytesNaFila` bytes (benchmarks of a flood).
    void inundarEventos(int bytesNaFila = 256 * 1024);
    void setOcorrenciasPorDez(int n) { m_cfg.ocorrenciasPorDez = n; }
    void pararEventos();
    int eventosEnviados() const;

    // The service side's own encoder for parameter lists.
    static QByteArray lista(const QList<QPair<uint8_t, QByteArray>>& elementos);

signals:
    void quadroRecebido(const simQuadro& q);
    void conexaoFechada(int conexao);
    // A batch of the event stream was written: tickets primeiro, primeiro + 1, ... (wrapping).
    void eventosEscritos(uint16_t primeiro, int quantos);
    // A cut rule met an answer no longer than what it keeps: the answer went whole.
    void corteSemEfeito(uint16_t pedido, int bytes, int tamanho);

private:
    enum class papel { nenhum, principal, eventos, temporaria };
    struct conexao {
        QTcpSocket* socket = nullptr;
        QByteArray entrada;
        papel funcao = papel::nenhum;
        bool lendo = false;
        qint64 cortarEm = -1;  // bytes still to receive before the reset; -1 none
        qint64 lidos = 0;      // taken from the system
        qint64 escritos = 0;   // handed to the system
    };
    struct regra {
        enum { recusar, responder, silenciar, atrasar, antes, alargar, cortar } tipo;
        QString texto;
        std::function<QByteArray(const simQuadro&)> corpo;
        int atrasoMs = 0;
        int comoCodigo = -1;  // the code the refusal or answer goes under; -1: the request's
        char tipoAntes = 'A';  // the type of the frame sent before the usual answer
        QByteArray corpoAntes;
        int largura = 0;    // the widened number's width
        int deLargura = 0;  // the width of the number widened; 0: any
        int bytes = 0;      // what a cut answer keeps
    };
    // An answer still to be widened when it is written (a module may answer later).
    struct alargamento {
        uint16_t pedido = 0;
        int largura = 0;
        int deLargura = 0;
    };

    void aceitar();
    void lerConexao(int id);
    void tratar(const simQuadro& q);
    void tratarLogin(const simQuadro& q);
    void tratarTemporaria(const simQuadro& q);
    void responderComoSempre(const simQuadro& q);  // as if no rule held
    void tratarRequisicao(const simQuadro& q);
    bool aplicarRegra(const simQuadro& q);
    void aceitarLogin(const simQuadro& q, const simLogin* quem, papel funcao);
    const simLogin* procurarLogin(const simQuadro& q) const;
    void encerrada(int id);
    void escrever(int id, const QByteArray& bytes);
    bool respostaEmbutida(const simQuadro& q, QByteArray* corpo) const;
    void enviarEventosPendentes();

    simConfig m_cfg;
    QTcpServer* m_servidor = nullptr;
    QMap<int, conexao> m_conexoes;
    int m_proximaConexao = 1;
    int m_principal = -1;
    int m_eventos = -1;
    uint16_t m_sessao = 0;
    QByteArray m_chave;
    const simLogin* m_usuarioSessao = nullptr;
    QList<simQuadro> m_recebidos;
    QHash<uint16_t, regra> m_regras;
    QHash<QPair<int, uint16_t>, alargamento> m_alargar;  // by connection and ticket
    QHash<QPair<int, uint16_t>, corte> m_cortar;          // answers to cut, by connection and ticket
    QList<corte> m_cortes;
    QList<uint16_t> m_alargadas;
    QHash<QString, QString> m_senhas;  // changed passwords, by user and login
    std::unique_ptr<simFrota> m_frota;
    QHash<uint16_t, tratadorSim> m_respostas;
    QList<uint16_t> m_repetidos;
    std::vector<std::unique_ptr<simModulo>> m_modulos;
    QTimer* m_relogioEventos = nullptr;
    double m_eventosPorMs = 0;
    int m_filaInundacao = 0;  // > 0: flood mode
    double m_eventosDevidos = 0;
    qint64 m_ultimoTique = 0;
    uint16_t m_ticketEvento = 0;
    int m_eventosEnviados = 0;
    int m_atrasosPendentes = 0;  // late answers (standing rule) not sent yet
};
