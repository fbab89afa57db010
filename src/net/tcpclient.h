#pragma once
// One TCP connection to the tracking service: the main connection (every request, login and
// keep-alive), the events connection, or a temporary one (pictures, searches, reports). It
// frames what the client sends, takes each incoming frame whole (montadorQuadro) and only then
// hands it to the dispatcher, whose handlers read it from memory through the readers below.
#include <QAbstractSocket>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QString>
#include <QTcpSocket>
#include <QTimeZone>
#include <QVector>
#include <QVariant>
#include <QVariantList>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "net/destinolista.h"
#include "net/filasaida.h"
#include "net/juncaopartes.h"
#include "net/montadorquadro.h"
#include "net/respostasaguardadas.h"
#include "net/valorparametro.h"
#include "core/areaseta.h"
#include "core/ponto.h"
#include "core/stferiado.h"
#include "core/strotinaagendada.h"

class QAuthenticator;
class QNetworkProxy;
class QThreadPool;
class QTimer;
class cliConf;
class comandos;
class fonteBytes;
class leitorLista;
class limiteEspera;
struct acoesEmbarcadas;
struct stTempoDirecaoRegra;

class tcpClient : public QTcpSocket
{
    Q_OBJECT
public:
    enum papel { principal = 0, eventos = 1, temporaria = 2 };
    static constexpr int kTamBuffer = 65536;
    static constexpr int kCodigos = 693;
    static constexpr int kEsperaConexaoMs = 10000;
    // The longest a frame begun may keep its rest from arriving (see setEsperaMaximaLeitura).
    static constexpr int kEsperaMaximaLeituraMs = 30000;
    static constexpr int kKeepAliveMs = 60000;
    // Bytes read ahead of the frame being taken at most (the kernel keeps the rest, and TCP
    // slows the service down); the longest the reading loop keeps the other events waiting
    // before it goes back to the event loop.
    static constexpr qint64 kBufferLeitura = 1 << 20;
    static constexpr int kFatiaLeituraMs = 16;
    // A frame is taken whole before its handler runs, so no handler waits for the network.
    // Between two arrays of a long list (darVez) the handler goes back to the event loop and
    // goes on from a queued call, its frame kept on a stack of its own (corrotina): the
    // operator's input runs from the loop meanwhile, and whatever it opens runs its own loop,
    // where the read goes on. A loop a read still turns in place (a connection being made, a
    // frame of an in-memory source) takes no input of the operator: a question or dialog
    // opened there would hold this read, and the connections waiting behind it, until it
    // closed.
    static constexpr QEventLoop::ProcessEventsFlags kTurnoAninhado = QEventLoop::ExcludeUserInputEvents;
    // Route points (532 bytes each) and area vertices (16) follow their request as raw records,
    // outside the request buffer; many are packed on a worker while the event loop turns, and
    // handed to the socket a piece at a time (filaSaida). Their byte count travels as a u32, but the service takes a
    // raw block of at most 64 MiB and drops the connection over a bigger one: no request is
    // written past it.
    static constexpr qint64 kMaxBytesRegistros = 64 * 1024 * 1024;
    static constexpr int kTamRegistroRota = 532;
    static constexpr int kTamVertice = 16;
    // What is sent must come back in order. A route's points come back (27) each with a 16-bit
    // index, which the map chains them by, and the route list (26) counts them in 16 bits: past
    // 65,535 points two points share an index and the route reads back scrambled. An area's
    // vertices come back (36) in a block read whole up to 1 MiB, and the area list (410) counts
    // them in 16 bits. Routes and areas are refused past these where they come in (the KML
    // imports, a route read back, the map's saves).
    static constexpr int kMaxPontosRota = 0xFFFF;
    static constexpr int kMaxVerticesArea = 0xFFFF;
    static_assert(qint64(kMaxPontosRota) * kTamRegistroRota <= kMaxBytesRegistros
                      && qint64(kMaxVerticesArea) * kTamVertice <= kMaxBytesRegistros,
                  "a route or area within its bound fits one request");
    static constexpr bool registrosCabem(qint64 quantidade, int tamanho)
    {
        return quantidade >= 0 && quantidade <= kMaxBytesRegistros / tamanho;
    }

    tcpClient(QObject* parent, cliConf* conf, comandos* cmds, int tipo, QTimer* keepAlive);
    // Never under its own handler: a connection a handler may still be reading goes through
    // deleteLater() (which waits for it), and a delete there stops the program at once, naming
    // the connection, instead of freeing what the handler stands on.
    ~tcpClient() override;

    // Connects to the stored host and port, waiting up to 10 s (the event loop keeps running).
    // A wait that runs out leaves SocketTimeoutError, its text saying so.
    bool conectar();
    // The same connection without a wait of its own: returns at once, and conexaoConcluida
    // follows once, from the event loop (connected, failed, or its 10 s bound ran out, with
    // SocketTimeoutError as above). Nothing waits behind it, and no wait it would run can be
    // held by another one nested in it: the outcome is read from state() when it comes.
    void iniciarConexao();
    void setEsperaConexao(int ms) { m_esperaConexaoMs = ms; }  // tests shorten it
    void login(const QString& usuario, const QString& login, const QString& senha, const QTimeZone& fuso);
    int getTipo() const { return m_tipo; }
    QString getNome() const { return m_nome; }
    // True while a frame is being read or a connection awaited: a deletion then waits.
    bool ocupado() const { return m_ocupado > 0; }
    // Records of a request still packed on the worker (the request leaves once they are).
    bool empacotando() const { return m_empacotando > 0; }
    // The local IPv4 address of this connection as dotted text; empty when unknown.
    QString enderecoLocalIPv4() const;

    // Every frame leaves here, in order (filaSaida); a running keep-alive timer starts again.
    qint64 enviar(const char* bytes, qint64 tamanho);
    qint64 enviar(const QByteArray& bytes);
    // Event acknowledgement ("A") and refusal ("N") of a server event, sent at once.
    qint64 confirmarEvento(uint16_t codigo, uint16_t ticket);
    qint64 recusarEvento(uint16_t codigo, uint16_t ticket, const QByteArray& motivo);
    static int montar_ack(uint8_t* destino, uint8_t** fim, uint16_t ticket, uint16_t codigo);
    static int montar_nack(uint8_t* destino, int capacidade, uint16_t ticket, uint16_t codigo,
                           const QByteArray& texto);

    // Readers of the frame body, for the dispatcher's handlers (see leitorLista).
    qint64 leia(void* destino, qint64 tamanho);
    bool descartar(qint64 tamanho);
    // A raw block announced by the frame: read whole when it fits `limite`, otherwise read and
    // dropped (false), so the stream stays in step.
    bool lerBloco(QByteArray& destino, qint64 tamanho, qint64 limite);
    int parser(std::initializer_list<destinoLista> d);
    int parser(const destinoLista* d, int n);
    uint8_t parser_array();
    uint16_t iniciarLeituraArray(int inicio = 0);
    int get_next_element(std::initializer_list<destinoLista> d);
    int get_next_element(const destinoLista* d, int n);
    int parserMemoria(int inicio, int* consumidos, std::initializer_list<destinoLista> d);
    uint8_t* bufferArray();
    // The code of the last answer, refusal or event frame this connection dispatched (0 before).
    uint16_t getUltimoCodigo() const { return m_ultimoCodigo; }
    // Whether the frame being read is the answer or refusal its ticket waited for (not a code of
    // no request taken under a waiting ticket, which goes on waiting).
    bool respondePedido() const { return m_respondePedido; }
    // A frame begun whose rest does not arrive within this time (no byte at all) is taken as
    // malformed: the connection is aborted and reported instead of waiting for ever.
    void setEsperaMaximaLeitura(int ms);
    // The slice of reading after which the waiting events run (tests shorten it).
    void setFatiaLeitura(int ms) { m_fatiaMs = ms; }
    // Whether the frame being read cannot be taken as it came: cut short by a closed or broken
    // connection, out of step with the frames (its handler reading past its end among them),
    // or refused for a value of the wrong width (see net/regraquadro.h).
    bool leituraFalhou() const;
    // Whether the stream can no longer be read (cut short or out of step).
    bool leituraPerdida() const;
    // Why this client dropped its last connection itself, in the operator's words; empty when
    // it did not (the service closed it, or it broke).
    QString motivoQueda() const { return m_motivoQueda; }
    // The session lost its service through another connection: this one is closed as lost too,
    // so what work still going asks on it fails in silence (the loss has its own box).
    void encerrarPerdida();
    // The session on this connection is over (a logoff, a login given up): it is closed, and
    // what that session's work still asks on it by itself fails in silence, as after a loss.
    void encerrarSessao();
    // Closed by this client (a picture replaced by a newer one, its requester gone, a logoff,
    // the quit): the frame it was taking, or whose handler had stopped between two arrays, goes
    // with it in silence: no box, no error line, no handler after.
    void fechar();
    // Whether the work that `origem` set off (entradaOperador::atual() when it began) belongs to
    // a session already over on this connection (a logoff, a lost service, a login given up):
    // anything but an input of the operator's since that end. One rule for every end: such
    // work fails without a box; the operator's own asking after the end is told.
    bool trabalhoDaSessaoEncerrada(quint64 origem) const;
    bool trabalhoDaSessaoEncerrada() const;
    // Whether something asked here has not come whole: a request unanswered, or an answer the
    // stream lost.
    bool faltaResposta() const { return !m_aguardadas.vazia() || leituraPerdida(); }
    // Whether the frame was refused in step for a value of the wrong width, and its tag.
    bool valorRecusado(int* tag = nullptr) const;
    // The connection's title of an answer it could not read; one such box at a time is shown.
    static QString tituloRespostaInesperada();
    // What the loss box says of a frame whose rest kept from coming for `ms`: an event's
    // (`evento`) or an answer's.
    static QString textoQuadroParado(int ms, bool evento = false);
    // The title and text of the box of an answer read in step that could not be read (a value
    // of the wrong width) and that no window waiting on it has said.
    static QString tituloRespostaIlegivel();
    static QString textoRespostaIlegivel(uint16_t codigo);
    // The title of the box of a temporary connection lost in the middle of an answer.
    static QString tituloQuedaTemporaria();
    // What the message log says under it of the answer to a request of `codigo`.
    static QString textoRespostaInesperada(uint16_t codigo);
    // The title of the box of an event this connection could not read and refused.
    static QString tituloEventoRecusado();
    // The title under which the message log keeps an answer or refusal this connection never
    // asked for (an unknown ticket, one already answered, a ticket under a code that does not
    // answer its request, or the login's code when no login waits): it is dropped before any
    // handler sees it.
    static QString tituloRespostaNaoPedida();
    // As if this connection had sent that request (tests, the fuzz target): code 1 is the
    // login, any other the ticket's request.
    void aguardarResposta(uint16_t codigo, uint16_t ticket);
    // A connection in memory (tests, the fuzz target): frames are taken from `fonte` instead of
    // the socket, and lerQuadro() handles one frame of it.
    void usarFonte(fonteBytes& fonte);
    // Takes one frame whole (from the source in memory, or the one the socket's bytes made) and
    // hands it to its handler. A frame the source ends in the middle of reaches no handler.
    void lerQuadro();
    // Between two arrays of a long answer: once the reading has kept the event loop waiting
    // for a slice, the events waiting run now, with no store transaction open. False when the
    // connection closed, broke or was opened again meanwhile: the rest of the frame belongs to
    // no session any more, so it counts as cut short and nothing more of it is stored.
    bool darVez();
    // The deepest the handlers' own stack has been used so far, in bytes (0 before any frame);
    // NELVI_USO_PILHA_LEITURA tells a benchmark built against older trees that it is here.
    std::size_t usoPilhaLeitura() const;
#define NELVI_USO_PILHA_LEITURA 1
    // Bytes come and not handled yet: in the socket, taken ahead of the frame under way, or a
    // whole frame whose handler has not run or has stopped between two arrays. A frame whose
    // rest is still to come counts as taken, as it did when its handler waited for the rest.
    qint64 porTratar() const;
    // Bytes of this connection handed to the system, and come from it, since it connected:
    // tests tell from them that nothing is still on its way between the two ends.
    qint64 bytesEnviados() const { return m_bytesEnviados; }
    qint64 bytesChegados() const { return m_bytesLidos + bytesAvailable(); }
    // Whether a frame is begun and not whole yet (its rest still to come).
    bool quadroPelaMetade() const { return !m_montador.vazio() && !m_montador.inteiro(); }
    // Whether a frame's handler went back to the event loop between two arrays and waits to go on.
    bool quadroSuspenso() const;
    // The dispatcher `cmds` is going: a frame of it stopped in the middle is ended first (it
    // reads as cut short), and no frame reaches it afterwards.
    static void desistirDasLeituras(const comandos* cmds);

    // Raw data after an answer's list (report downloads); owned by the handlers that use it.
    uint32_t bytesLivres = 0;
    uint32_t uitamDescomp = 0;
    QByteArray bufferDinamico;
    QByteArray bufferDinamico2;

    // One request: the slot's name (log and login profile), code, format and what it needs.
    struct pedido {
        const char* nome;
        uint16_t codigo;
        const char* formato;
        uint64_t direitoComando = 0;  // command-rights bit tested before sending; 0 for none
        bool perfil = false;          // login-chain request: ".begin"/".sent" profile rows
        bool linhaEntrada = true;     // the " > name()" line
        QString detalheInicio = QString();  // details of the ".begin" and ".sent" profile rows
        QString detalheEnvio = QString();
    };
    // A table of (code, state) pairs: rows up to the first code 0, never past 256 rows.
    using tabelaEstados = uint8_t[256][2];
    int setAtuadores(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado);
    int setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado);
    int setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado);

    // The request pattern: rights, ticket, "C" frame with the values packed in format order
    // (tags 0, 1, 2 ...), send. A frame that would not fit, or a connection that is not
    // there, is refused before a ticket is taken (the operator is told at once). Returns the
    // ticket, or -1 when nothing was sent.
    int requisitar(const pedido& p, QObject* solicitante, const QVariant& parametrosTicket,
                   std::initializer_list<valorParametro> valores);
    int requisitar(const pedido& p, QObject* solicitante, const QVariant& parametrosTicket,
                   const std::vector<valorParametro>& valores);

public slots:
    void displayError(QAbstractSocket::SocketError socketError);
    void status(QAbstractSocket::SocketState socketState);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void setServPorta(const QString& servidor, uint16_t porta);
    void receberPacote();
    void tratarComandoDesconhecido(uint8_t identificador);
    void keepAlive(QObject* solicitante);
    // Runs the sender-table entry of `comando` (codes up to 692).
    void executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);

    // Requests, one line each: {slot name, code, format}, requester, ticket parameters, values.
    void relatorioLoginOnline(QObject* solicitante) { requisitar({"relatorioLoginOnline", 81, "0"}, solicitante, QVariant(), {0}); }
    void getGrupoAtual(QObject* solicitante, uint32_t veioid) { requisitar({"getGrupoAtual", 82, "U"}, solicitante, QVariant(), {veioid}); }
    void getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid) { requisitar({"getAcaoEmbarcadaAtual", 90, "U"}, solicitante, QVariant(), {veioid}); }

    // Vehicle commands from the grid. The one-row slots build a table of (code, state) pairs
    // ended by code 0 and hand it to the table-taking senders below (tcpclient_comandos.cpp).
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void mascaramentoEntradas(QObject*, uint32_t) {}  // nothing is sent for these two
    void mascaramentoSaidas(QObject*, uint32_t) {}
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir) { requisitar({"setSensorInibicao", 107, "UuuH"}, solicitante, QVariant(), {veioid, 0, inibir, sensor}); }
    void bloquear(QObject* solicitante, uint32_t veioid) { requisitar({"bloquear", 2, "U"}, solicitante, QVariant(), {veioid}); }
    void desbloquear(QObject* solicitante, uint32_t veioid) { requisitar({"desbloquear", 3, "U"}, solicitante, QVariant(), {veioid}); }
    void bloquearGradual(QObject* solicitante, uint32_t veioid) { requisitar({"bloquearGradual", 158, "U"}, solicitante, QVariant(), {veioid}); }
    void pausarGprs(QObject* solicitante, uint32_t veioid) { requisitar({"pausarGprs", 10, "U"}, solicitante, QVariant(), {veioid}); }
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo) { requisitar({"tempoEnvioPosicoes", 12, "UH"}, solicitante, QVariant(), {veioid, tempo}); }
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo) { requisitar({"tempoEnvioPosicoesIgnDesligada", 154, "UH"}, solicitante, QVariant(), {veioid, tempo}); }
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo) { requisitar({"tempoEnvioPosicoesPanico", 155, "UH"}, solicitante, QVariant(), {veioid, tempo}); }
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos) { requisitar({"setTempoReportSatelital", 109, "UU"}, solicitante, QVariant(), {veioid, segundos}); }
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo) { requisitar({"tempoParado", 72, "UH"}, solicitante, QVariant(), {veioid, tempo}); }
    void tempoParadoDel(QObject* solicitante, uint32_t veioid) { requisitar({"tempoParadoDel", 73, "U"}, solicitante, QVariant(), {veioid}); }
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo) { requisitar({"velMax", 74, "Uu"}, solicitante, QVariant(), {veioid, tempo}); }
    void velMaxDel(QObject* solicitante, uint32_t veioid) { requisitar({"velMaxDel", 75, "U"}, solicitante, QVariant(), {veioid}); }
    void setVelocidadeMaximaAvd(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo) { requisitar({"setVelocidadeMaximaAvd", 208, "Uuu", 0, false, false}, solicitante, veioid, {veioid, velocidade, tipo}); }
    void setTempoVelocidadeMaximaAvd(QObject* solicitante, uint32_t veioid, uint32_t tempo) { requisitar({"setTempoVelocidadeMaximaAvd", 209, "UU", 0, false, false}, solicitante, veioid, {veioid, tempo}); }
    void setVelocidadeMinimaAvd(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t) { requisitar({"setVelocidadeMinimaAvd", 211, "Uu", 0, false, false}, solicitante, veioid, {veioid, velocidade}); }
    void setTempoVelocidadeMinimaAvd(QObject* solicitante, uint32_t veioid, uint32_t tempo) { requisitar({"setTempoVelocidadeMinimaAvd", 212, "UU", 0, false, false}, solicitante, veioid, {veioid, tempo}); }
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid) { requisitar({"atiAnaliseRef", 76, "U", 0x400}, solicitante, QVariantList{veioid}, {veioid}); }
    void desAnaliseRef(QObject* solicitante, uint32_t veioid) { requisitar({"desAnaliseRef", 77, "U", 0x400}, solicitante, QVariantList{veioid}, {veioid}); }
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor) { requisitar({"pausaAutomatica", 424, "UU"}, solicitante, QVariant(), {veioid, valor}); }
    // Counters, clock, alarm state, notes, cameras, AVD audio and the route of an operation.
    void fusoHorarioTD50(QObject* solicitante, uint32_t veioid, int32_t fuso_horario) { requisitar({"fusoHorarioTD50", 159, "UU"}, solicitante, QVariant(), {veioid, fuso_horario}); }
    void fusoHorarioTMS3(QObject* solicitante, uint32_t veioid, int32_t fuso_horario) { requisitar({"fusoHorarioTMS3", 359, "Ui"}, solicitante, QVariant(), {veioid, fuso_horario}); }
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro) { requisitar({"setHorimetro", 156, "UU"}, solicitante, QVariant(), {veioid, horimetro}); }
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro) { requisitar({"setHodometro", 157, "UU"}, solicitante, QVariant(), {veioid, hodometro}); }
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid) { requisitar({"resetarEstadoAlarme", 223, "U"}, solicitante, veioid, {veioid}); }
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid) { requisitar({"undoEstadoAlarme", 224, "U"}, solicitante, veioid, {veioid}); }
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, const QString& text);  // rights 0x4
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant) { requisitar({"getNotas", 58, "UU"}, solicitante, QVariant(), {veioid, quant}); }
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay, uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getMensagemAudioAvd(QObject* solicitante) { requisitar({"getMensagemAudioAvd", 210, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void disparoAudioAvd(QObject* solicitante, uint32_t veioid, uint16_t mesgoid) { requisitar({"disparoAudioAvd", 213, "Uh", 0, false, false}, solicitante, QVariant(), {veioid, mesgoid}); }
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid) { requisitar({"trocarRotaVeiculoOperacao", 266, "UU"}, solicitante, veioid, {veioid, rotoid}); }
    // Pending commands: the list keeps its vehicle, a cancel the whole 64-bit command id.
    void getComandosPendentes(QObject* solicitante, uint32_t veioid) { requisitar({"getComandosPendentes", 71, "U"}, solicitante, veioid, {veioid}); }
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid) { requisitar({"cancelarComando", 70, "LUU"}, solicitante, QVariant::fromValue<qulonglong>(comoid), {comoid, logoid, veioid}); }
    // Operation start and end (rights 0x2), and the lists the start dialog offers.
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao) { requisitar({"iniOperacao", 50, "UUUs", 0x2}, solicitante, QVariant(), {veioid, rotoid, grpooid, eveacao}); }
    void iniOperacaoRvs(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid) { requisitar({"iniOperacaoRvs", 50, "UUUs", 0x2}, solicitante, QVariant(), {veioid, rotoid, grpooid, QByteArray()}); }
    void iniOperacaoSequenciamentoMacroTd50(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid) { requisitar({"iniOperacaoSequenciamentoMacroTd50", 269, "UUU", 0x2}, solicitante, QVariant(), {veioid, rotoid, sqmoid}); }
    void fimOperacao(QObject* solicitante, uint32_t veioid) { requisitar({"fimOperacao", 51, "U", 0x2}, solicitante, QVariant(), {veioid}); }
    void getGrupo(QObject* solicitante) { requisitar({"getGrupo", 46, "0"}, solicitante, QVariant(), {0}); }
    // Command groups: the vehicle goes before the group.
    void getGrupoComando(QObject* solicitante, uint32_t grcooid) { requisitar({"getGrupoComando", 129, "U"}, solicitante, 0, {grcooid}); }
    void inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao) { requisitar({"inserirGrupoComando", 127, "Uss"}, solicitante, 0, {grcooid, grconome, grcoconfiguracao}); }
    void excluirGrupoComando(QObject* solicitante, uint32_t grcooid) { requisitar({"excluirGrupoComando", 128, "U"}, solicitante, 0, {grcooid}); }
    void aplicarGrupoComando(QObject* solicitante, uint32_t veioid, uint32_t grcooid) { requisitar({"aplicarGrupoComando", 130, "UU"}, solicitante, 0, {veioid, grcooid}); }
    // Reports and queries of one vehicle; dates go as the caller wrote them, at most 511 characters.
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim, uint16_t quantidade);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim, uint16_t quantidade) { requisitar({"relatorioMensagens", 78, "Uhss"}, solicitante, QVariantList{veioid}, {veioid, quantidade, dtIni.left(511), dtFim.left(511)}); }
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim, uint16_t quantidade) { requisitar({"relatorioOperacao", 80, "Uhss"}, solicitante, QVariantList{veioid}, {veioid, quantidade, dtIni.left(511), dtFim.left(511)}); }
    void getLayoutAtual(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutAtual", 64, "U"}, solicitante, QVariant(), {veioid}); }
    void getLayoutTMCDAtual(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutTMCDAtual", 103, "U"}, solicitante, veioid, {veioid}); }
    void getLayoutAtualTMS3(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutAtualTMS3", 361, "U"}, solicitante, QVariant(), {veioid}); }
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutAtualAvl", 121, "U"}, solicitante, veioid, {veioid}); }
    void getLayoutAtualTd50(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutAtualTd50", 142, "U"}, solicitante, veioid, {veioid}); }
    void getLayoutAcaoEmbarcadaAtualMTC600(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutAcaoEmbarcadaAtualMTC600", 176, "U"}, solicitante, veioid, {veioid}); }
    // Reference points: a new one at a vehicle, and the name of one a position refers to.
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid) { requisitar({"getPontoReferencia", 112, "U"}, solicitante, poreoid, {poreoid}); }
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao) { requisitar({"setarSenhaCoacao", 225, "Uh"}, solicitante, veioid, {veioid, senhaCoacao}); }

    // The login chain and the session's own business (tcpclient_sessao.cpp for those that do
    // more than send one frame). The chain's answers start the next request (comandos).
    void getClientes(QObject* solicitante);              // disableUpdateGrid first
    void getAtuadores(QObject* solicitante) { requisitar({"getAtuadores", 8, "0", 0, true}, solicitante, QVariant(), {0}); }
    void getVeiculos(QObject* solicitante) { requisitar({"getVeiculos", 5, "0", 0, true}, solicitante, QVariant(), {0}); }
    void getLastVeiculos(QObject* solicitante);          // report definitions instead for an administrator
    void getOcorrenciasPendentes(QObject* solicitante);  // report definitions instead when not loaded
    void getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid);
    void getRelatorios2(QObject* solicitante) { requisitar({"getRelatorios2", 123, "0", 0, true}, solicitante, QVariant(), {0}); }
    void getPontosReferencia(QObject* solicitante) { requisitar({"getPontosReferencia", 41, "0"}, solicitante, QVariant(), {0}); }
    void getMotoristas(QObject* solicitante) { requisitar({"getMotoristas", 317, "0"}, solicitante, QVariant(), {0}); }
    void getNotificacaoTavrinNaoConcluidas(QObject* solicitante) { requisitar({"getNotificacaoTavrinNaoConcluidas", 385, "0", 0, true}, solicitante, QVariant(), {0}); }
    void last(QObject* solicitante, uint32_t veioid) { requisitar({"last", 7, "U", 128}, solicitante, QVariantList{veioid}, {veioid}); }
    void getConfTempoExp(QObject* solicitante) { requisitar({"getConfTempoExp", 125, "0"}, solicitante, 0, {0}); }
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp) { requisitar({"setConfTempoExp", 126, "UUu"}, solicitante, 0, {tempoGprs, tempoSatelital, gerarPopUp}); }
    void logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando, uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal);
    void registraLogout(QObject* solicitante);           // flushed at once
    void getAutorizacaoChat(QObject* solicitante) { requisitar({"getAutorizacaoChat", 345, "0"}, solicitante, QVariant(), {0}); }
    void isLoginGerenciadora(QObject* solicitante) { requisitar({"isLoginGerenciadora", 338, "0"}, solicitante, QVariant(), {0}); }
    void getInfoSemParametro(QObject* solicitante, uint16_t comando) { requisitar({"getInfoSemParametro", comando, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getListaIdiomas(QObject* solicitante) { requisitar({"getListaIdiomas", 421, "0"}, solicitante, QVariant(), {0}); }
    void getUserConfigs(QObject* solicitante) { requisitar({"getUserConfigs", 422, "0"}, solicitante, QVariant(), {0}); }
    void setUserConfigs(QObject* solicitante);
    // The lists loaded once the login has finished.
    void getRotas(QObject* solicitante) { requisitar({"getRotas", 26, "0"}, solicitante, QVariant(), {0}); }
    void getAreas(QObject* solicitante) { requisitar({"getAreas", 410, "0"}, solicitante, QVariant(), {0}); }
    void getGrupoComando(QObject* solicitante, QVariant grcooid) { requisitar({"getGrupoComando", 129, "U"}, solicitante, 0, {grcooid.toUInt()}); }
    void getAcaoEmbarcada(QObject* solicitante) { requisitar({"getAcaoEmbarcada", 88, "0"}, solicitante, QVariant(), {0}); }
    void getMensagensTD40(QObject* solicitante) { requisitar({"getMensagensTD40", 79, "0"}, solicitante, QVariant(), {0}); }
    void getMensagensTMCD(QObject* solicitante) { requisitar({"getMensagensTMCD", 113, "0"}, solicitante, QVariant(), {0}); }
    void getMacroTd50(QObject* solicitante) { requisitar({"getMacroTd50", 363, "0"}, solicitante, QVariant(), {0}); }
    void getContexto(QObject* solicitante) { requisitar({"getContexto", 450, "H"}, solicitante, 0, {1}); }
    void getTokenVideoOcorrencia(QObject* solicitante);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);  // e-mail logins only
    // The central's geography drawn on the map (tcpclient_mapa.cpp). Route saves send their
    // points as 532-byte records after the frame, a new area its vertices as 16-byte records.
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar) { requisitar({"getPontosRota", 27, "U"}, solicitante, QVariantList{rotoid, editar}, {rotoid}); }
    void getPontosArea(QObject* solicitante, uint32_t areoid) { requisitar({"getPontosArea", 36, "U"}, solicitante, QVariantList{areoid}, {areoid}); }
    void inserirRota2(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos, bool forcar);
    void atualizarRota2(QObject* solicitante, uint32_t rotoid, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos);
    void inserirArea(QObject* solicitante, const QString& arenome, const QList<ponto>& lstPontos, bool areregra, uint32_t areclasse);
    void atualizarArea(QObject* solicitante, uint32_t areoid, const QString& arenome, const QList<ponto>& lstPontos, bool areregra, uint32_t areclasse);
    void inserirPontoReferencia(QObject* solicitante, const QString& porenome, const QString& poredescricao, double porelatitude1, double porelongitude1, double porelatitude2, double porelongitude2, const QString& poreacao, uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, const QString& porenome, const QString& poredescricao, double porelatitude1, double porelongitude1, double porelatitude2, double porelongitude2, const QString& poreacao, uint8_t poreembarcado);
    void getAreasAvd(QObject* solicitante) { requisitar({"getAreasAvd", 190, "0"}, solicitante, QVariant(), {0}); }
    void inserirAtualizarAreaAvd(QObject* solicitante, uint32_t areavdoid, const QString& areavdnome, const QString& areavddescricao, double areavdlatitude1, double areavdlongitude1, double areavdlatitude2, double areavdlongitude2, bool areavdregra, uint32_t areavdclasse);
    void getAreaMinima(QObject* solicitante) { requisitar({"getAreaMinima", 457, "0"}, solicitante, QVariantList(), {0}); }
    // The central lists' deletes, the circular areas and the online-area page's credentials.
    void excluirRota(QObject* solicitante, uint32_t rotoid) { requisitar({"excluirRota", 25, "U"}, solicitante, QVariantList{rotoid}, {rotoid}); }
    void excluirArea(QObject* solicitante, uint32_t areoid) { requisitar({"excluirArea", 34, "U"}, solicitante, QVariantList{areoid}, {areoid}); }
    void excluirPontoReferencia(QObject* solicitante, uint32_t poreoid) { requisitar({"excluirPontoReferencia", 40, "U"}, solicitante, QVariantList{poreoid}, {poreoid}); }
    void excluirAreaAvd(QObject* solicitante, uint32_t areavdoid) { requisitar({"excluirAreaAvd", 192, "U"}, solicitante, QVariantList{areavdoid}, {areavdoid}); }
    void getAreaCircular(QObject* solicitante) { requisitar({"getAreaCircular", 411, "0"}, solicitante, QVariant(), {0}); }
    void excluirAreaCircular(QObject* solicitante, uint32_t areavdoid) { requisitar({"excluirAreaCircular", 412, "U"}, solicitante, QVariantList{areavdoid}, {areavdoid}); }
    void autenticacaoAreaOnline(QObject* solicitante) { requisitar({"autenticacaoAreaOnline", 413, "0"}, solicitante, QVariantList(), {0}); }
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, const QString& arecnome, const QString& arecdescricao, double areclatitude, double areclongitude, uint32_t raio, bool arecregra, uint32_t arecclasse);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t areoid, const QString& arenome, const QString& aredescricao, const QList<ponto>& lstPontos, bool areregra, uint32_t areclasse);
    // What the terminals carry on board (tcpclient_embarcados.cpp for the requests that carry
    // arrays or raw data after the frame): point groups, AVD-area groups, the names of the 15
    // groups of each kind, their layouts, point-sequence files and embeddable routes.
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid) { requisitar({"getPontosGrupo", 47, "U"}, solicitante, QVariantList{grpooid}, {grpooid}); }
    void excluirGrupo(QObject* solicitante, uint32_t grpooid) { requisitar({"excluirGrupo", 45, "U"}, solicitante, QVariantList{grpooid}, {grpooid}); }
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid) { requisitar({"embarcarGrupo", 48, "UU"}, solicitante, QVariant(), {veioid, grpooid}); }
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarGrupo", 49, "U"}, solicitante, veioid, {veioid}); }
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, const QString& grponome, const QList<uint32_t>& lstPontos, uint8_t alvo);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, const QList<uint32_t>& lstVeioid);
    void desembarcarGrupoPontosMulti(QObject* solicitante, const QList<uint32_t>& lstVeioid);
    void insConfigGrupoPonto(QObject* solicitante, const QString& strConfig) { requisitar({"insConfigGrupoPonto", 183, "s"}, solicitante, QVariant(), {strConfig}); }
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, const QString& nomeLayout, const QList<uint32_t>& lstPontos, const QList<uint16_t>& lstGrupos) { pedirLayout({"insLayoutGrupoPonto", 185, "Usx"}, solicitante, idLayout, nomeLayout, lstPontos, lstGrupos); }
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout) { requisitar({"getDetalheLayoutGrupoPonto", 186, "U"}, solicitante, idLayout, {idLayout}); }
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout) { requisitar({"embarcarLayoutGrupoPonto", 187, "UU"}, solicitante, idLayout, {idLayout, veioid}); }
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutGrupoPonto", 188, "U"}, solicitante, veioid, {veioid}); }
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout) { requisitar({"excluirLayoutGrupoPonto", 189, "U"}, solicitante, idLayout, {idLayout}); }
    // The file's bytes follow the frame unchanged.
    void embarcarSequenciaPontosAvd(QObject* solicitante, uint32_t veioid, const QByteArray& byteArrayArquivo, uint32_t layoutPontos);
    void getGrupoAreasAvd(QObject* solicitante) { requisitar({"getGrupoAreasAvd", 193, "0"}, solicitante, QVariant(), {0}); }
    void inserirGrupoAreasAvd(QObject* solicitante, uint32_t gprareavdoid, const QString& gprareavdnome, const QList<uint32_t>& lstAreasAvd);
    void getAreasAvdGrupo(QObject* solicitante, uint32_t gprareavdoid) { requisitar({"getAreasAvdGrupo", 195, "U"}, solicitante, QVariantList{gprareavdoid}, {gprareavdoid}); }
    void excluirGrupoAreasAvd(QObject* solicitante, uint32_t gprareavdoid) { requisitar({"excluirGrupoAreasAvd", 196, "U"}, solicitante, QVariantList{gprareavdoid}, {gprareavdoid}); }
    void embarcarGrupoAreasAvd(QObject* solicitante, uint32_t veioid, uint32_t gprareavdoid) { requisitar({"embarcarGrupoAreasAvd", 197, "UU"}, solicitante, QVariant(), {veioid, gprareavdoid}); }
    void desembarcarGrupoAreasAVD(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarGrupoAreasAVD", 198, "U"}, solicitante, veioid, {veioid}); }
    void getConfigGrupoAreasAvd(QObject* solicitante) { requisitar({"getConfigGrupoAreasAvd", 226, "0"}, solicitante, QVariant(), {0}); }
    void insConfigGrupoAreasAvd(QObject* solicitante, const QString& strConfig) { requisitar({"insConfigGrupoAreasAvd", 227, "s"}, solicitante, QVariant(), {strConfig}); }
    void getLayoutsGrupoAreasAvd(QObject* solicitante) { requisitar({"getLayoutsGrupoAreasAvd", 228, "0"}, solicitante, QVariant(), {0}); }
    void getDetalheLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout) { requisitar({"getDetalheLayoutGrupoAreasAvd", 229, "U"}, solicitante, idLayout, {idLayout}); }
    void excluirLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout) { requisitar({"excluirLayoutGrupoAreasAvd", 230, "U"}, solicitante, idLayout, {idLayout}); }
    void insLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout, const QString& nomeLayout, const QList<uint32_t>& lstAreasAvd, const QList<uint16_t>& lstGruposAreasAvd) { pedirLayout({"insLayoutGrupoAreasAvd", 231, "Usx"}, solicitante, idLayout, nomeLayout, lstAreasAvd, lstGruposAreasAvd); }
    void embarcarLayoutGrupoAreasAvd(QObject* solicitante, uint32_t veioid, uint32_t idLayout) { requisitar({"embarcarLayoutGrupoAreasAvd", 232, "UU"}, solicitante, idLayout, {idLayout, veioid}); }
    void desembarcarLayoutGrupoAreasAvd(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutGrupoAreasAvd", 233, "U"}, solicitante, veioid, {veioid}); }
    // Embeddable routes; the name travels as Windows-1252 bytes.
    void getRotasEmbarcadas(QObject* solicitante, uint32_t idRota) { requisitar({"getRotasEmbarcadas", 460, "U"}, solicitante, idRota, {idRota}); }
    void delRotasEmbarcadas(QObject* solicitante, uint32_t idRota) { requisitar({"delRotasEmbarcadas", 461, "U"}, solicitante, idRota, {idRota}); }
    void setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, const QByteArray& rtenome, uint32_t rtetolerancia, uint8_t rtereacao, uint8_t rtedisponivel) { requisitar({"setRotasEmbarcadas", 462, "UsUuu"}, solicitante, idRota, {idRota, rtenome, rtetolerancia, rtereacao, rtedisponivel}); }
    void embarcarRota(QObject* solicitante, uint32_t rtoid, const QList<uint32_t>& lstVeioid);
    void desembarcarRota(QObject* solicitante, uint32_t rtoid, const QList<uint32_t>& lstVeioid);
    // On a temporary connection: places matching a state, a city and a street.
    void getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep);

    // The lists of the report filter: the company's logins and a customer's vehicle groups.
    void getLogins(QObject* solicitante) { requisitar({"getLogins", 62, "0"}, solicitante, QVariant(), {0}); }
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid) { requisitar({"carregarGrupoVeiculos", 388, "L"}, solicitante, QVariantList{QVariant::fromValue<qulonglong>(clioid)}, {clioid}); }
    // The user's own password and the service's notifications. Passwords travel only in the
    // frame: the ticket keeps nothing.
    void alterarSenha(QObject* solicitante, const QString& senhaAtual, const QString& senhaNova) { requisitar({"alterarSenha", 60, "ss"}, solicitante, QVariant(), {senhaAtual, senhaNova}); }
    void getNotificacaoTavrin(QObject* solicitante, QString dtIni, QString dtFim, QString placa) { requisitar({"getNotificacaoTavrin", 377, "sss"}, solicitante, QVariant(), {dtIni, dtFim, placa}); }
    void concluirNotificacoes(QObject* solicitante, uint32_t id) { requisitar({"concluirNotificacoes", 384, "U"}, solicitante, QVariant(), {id}); }

    // Logins with their rights, the vehicles and vehicle groups each one sees
    // (tcpclient_logins.cpp for those that carry texts or arrays). Tickets keep what the
    // answers store: the login's values, or the login and the ids.
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void excluirLogin(QObject* solicitante, uint32_t logoid) { requisitar({"excluirLogin", 61, "U"}, solicitante, QVariantList{logoid}, {logoid}); }
    void getVeiculosGerenciadora(QObject* solicitante) { requisitar({"getVeiculosGerenciadora", 257, "0"}, solicitante, QVariant(), {0}); }
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid) { requisitar({"getAssociacaoLoginVeiculo", 68, "U"}, solicitante, QVariantList{logoid}, {logoid}); }
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, const QList<uint32_t>& lstVeioid);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid) { requisitar({"carregarGrupoVeiculosLogin", 401, "L"}, solicitante, QVariantList{qulonglong(logoid)}, {logoid}); }
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid) { requisitar({"carregarGrupoVeiculosSelecionadosLogin", 402, "L"}, solicitante, QVariantList{qulonglong(logoid)}, {logoid}); }
    void carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados) { requisitar({"carregarFilhosGruposVeiculos", 404, "UUU"}, solicitante, QVariantList{grupoId}, {grupoId, index, selecionados}); }
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t grupoId, const QList<uint32_t>& lstVeioid);
    // The AVD embedded actions (names for the audit-log filter).
    void getAcaoEmbarcadaMTC600(QObject* solicitante) { requisitar({"getAcaoEmbarcadaMTC600", 168, "0"}, solicitante, QVariant(), {0}); }
    // IP-restriction profiles: the list, a profile's addresses and logins, save, bind, delete.
    void getPerfilRestricao(QObject* solicitante) { requisitar({"getPerfilRestricao", 372, "0"}, solicitante, QVariant(), {0}); }
    void getIpsRestricao(QObject* solicitante, uint32_t peroid) { requisitar({"getIpsRestricao", 373, "U"}, solicitante, QVariantList{peroid}, {peroid}); }
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid) { requisitar({"getLoginsRestricao", 371, "U"}, solicitante, QVariantList{peroid}, {peroid}); }
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil, QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid) { requisitar({"removePerfilRestricao", 376, "U"}, solicitante, QVariantList{peroid}, {peroid}); }

    // Alerts of the classic terminals (tcpclient_eventos.cpp); the other families send the
    // same shapes under their own codes. The delete serves every family but the AVD one.
    void inserirEvento(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEvento", 17, solicitante, eveevento, eveacao); }
    void excluirEvento(QObject* solicitante, uint32_t eveoid) { requisitar({"excluirEvento", 18, "U"}, solicitante, QVariantList{eveoid}, {eveoid}); }
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEvento", 19, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculos", 20, solicitante, eveoid, lstVeioid); }
    void getEventosEntidade(QObject* solicitante) { requisitar({"getEventosEntidade", 21, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculo(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculo", 22, "0"}, solicitante, QVariant(), {0}); }
    // The other families' alerts: the same shapes under their own codes. Only the AVD family
    // has a delete of its own; the others delete with the classic 18.
    void inserirEventoMTC600(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoMTC600", 147, solicitante, eveevento, eveacao); }
    void excluirEventoMTC600(QObject* solicitante, uint32_t eveoid) { requisitar({"excluirEventoMTC600", 148, "U"}, solicitante, QVariantList{eveoid}, {eveoid}); }
    void atualizarEventoMTC600(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoMTC600", 149, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosMTC600(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosMTC600", 150, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeMTC600(QObject* solicitante) { requisitar({"getEventosEntidadeMTC600", 151, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoMTC600(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoMTC600", 152, "0"}, solicitante, QVariant(), {0}); }
    void inserirEventoRvs(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoRvs", 275, solicitante, eveevento, eveacao); }
    void atualizarEventoRvs(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoRvs", 277, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosRvs(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosRvs", 278, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeRvs(QObject* solicitante) { requisitar({"getEventosEntidadeRvs", 279, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoRvs(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoRvs", 280, "0"}, solicitante, QVariant(), {0}); }
    void inserirEventoMotos(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoMotos", 281, solicitante, eveevento, eveacao); }
    void atualizarEventoMotos(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoMotos", 283, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosMotos(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosMotos", 284, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeMotos(QObject* solicitante) { requisitar({"getEventosEntidadeMotos", 285, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoMotos(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoMotos", 286, "0"}, solicitante, QVariant(), {0}); }
    void inserirEventoRondavelia(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoRondavelia", 324, solicitante, eveevento, eveacao); }
    void atualizarEventoRondavelia(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoRondavelia", 326, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosRondavelia(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosRondavelia", 327, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeRondavelia(QObject* solicitante) { requisitar({"getEventosEntidadeRondavelia", 328, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoRondavelia(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoRondavelia", 329, "0"}, solicitante, QVariant(), {0}); }
    void inserirEventoMirabeckLight(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoMirabeckLight", 330, solicitante, eveevento, eveacao); }
    void atualizarEventoMirabeckLight(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoMirabeckLight", 332, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosMirabeckLight(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosMirabeckLight", 333, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeMirabeckLight(QObject* solicitante) { requisitar({"getEventosEntidadeMirabeckLight", 334, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoMirabeckLight(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoMirabeckLight", 335, "0"}, solicitante, QVariant(), {0}); }
    void inserirEventoTavrinCaminhoneiro(QObject* solicitante, const QString& eveevento, const QString& eveacao) { pedirInserirEvento("inserirEventoTavrinCaminhoneiro", 339, solicitante, eveevento, eveacao); }
    void atualizarEventoTavrinCaminhoneiro(QObject* solicitante, uint32_t eveoid, const QString& evento, const QString& acao) { pedirAtualizarEvento("atualizarEventoTavrinCaminhoneiro", 341, solicitante, eveoid, evento, acao); }
    void associarEventoVeiculosTavrinCaminhoneiro(QObject* solicitante, uint32_t eveoid, const QList<uint32_t>& lstVeioid) { pedirAssociarEvento("associarEventoVeiculosTavrinCaminhoneiro", 342, solicitante, eveoid, lstVeioid); }
    void getEventosEntidadeTavrinCaminhoneiro(QObject* solicitante) { requisitar({"getEventosEntidadeTavrinCaminhoneiro", 343, "U"}, solicitante, QVariant(), {1}); }
    void getAssociacaoEventoVeiculoTavrinCaminhoneiro(QObject* solicitante) { requisitar({"getAssociacaoEventoVeiculoTavrinCaminhoneiro", 344, "0"}, solicitante, QVariant(), {0}); }
    // What the AVD and truck-driver alert rows offer: TD50 messages, AVD action layouts, points
    // embarked on AVD terminals, TMS3 layouts and a layout's keys (the ticket keeps its id and name).
    void getMensagensTD50(QObject* solicitante) { requisitar({"getMensagensTD50", 153, "0"}, solicitante, QVariant(), {0}); }
    void getLayoutAcaoEmbarcadaMTC600(QObject* solicitante) { requisitar({"getLayoutAcaoEmbarcadaMTC600", 175, "0"}, solicitante, QVariant(), {0}); }
    // AVD embedded actions and the lookups their rule editor offers.
    void insAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo, const QString& aemcondicao, const QString& aemacao) { requisitar({"insAcaoEmbarcadaMTC600", 166, "Usussh"}, solicitante, QVariant(), {aemoid, aemnome, uint8_t(0), aemcondicao, aemacao, aemtempo}); }
    void excluirAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t aemoid) { requisitar({"excluirAcaoEmbarcadaMTC600", 167, "U"}, solicitante, aemoid, {aemoid}); }
    void getAcaoEmbarcadaDetalheMTC600(QObject* solicitante, uint32_t aemoid) { requisitar({"getAcaoEmbarcadaDetalheMTC600", 169, "U"}, solicitante, aemoid, {aemoid}); }
    void getLayoutsGrupoPonto(QObject* solicitante) { requisitar({"getLayoutsGrupoPonto", 184, "0"}, solicitante, QVariant(), {0}); }
    void getLayoutTd50(QObject* solicitante) { requisitar({"getLayoutTd50", 138, "0"}, solicitante, QVariant(), {0}); }
    void getAcaoEmbarcadaAtualMTC600(QObject* solicitante, uint32_t veioid, uint32_t aemoid) { requisitar({"getAcaoEmbarcadaAtualMTC600", 170, "UU"}, solicitante, veioid, {veioid, aemoid}); }
    void desembarcarLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutAcaoEmbarcadaMTC600", 171, "U"}, solicitante, veioid, {veioid}); }
    void embarcarLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t veioid, uint32_t laemoid) { requisitar({"embarcarLayoutAcaoEmbarcadaMTC600", 172, "UU"}, solicitante, laemoid, {veioid, laemoid}); }
    void insLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t laemoid, const QString& laemnome, const QString& aemoids) { requisitar({"insLayoutAcaoEmbarcadaMTC600", 173, "Uss"}, solicitante, laemoid, {laemoid, laemnome, aemoids}); }
    void excluirLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t laemoid) { requisitar({"excluirLayoutAcaoEmbarcadaMTC600", 174, "U"}, solicitante, laemoid, {laemoid}); }
    void getLayoutAcaoEmbarcadaDetalheMTC600(QObject* solicitante, uint32_t laemoid) { requisitar({"getLayoutAcaoEmbarcadaDetalheMTC600", 177, "U"}, solicitante, laemoid, {laemoid}); }
    // Classic embedded actions: four macros of a time (8 bits), a condition and an action each.
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, const QString& acemnome, int tempo1, const QString& condicao1, const QString& acao1, int tempo2, const QString& condicao2, const QString& acao2, int tempo3, const QString& condicao3, const QString& acao3, int tempo4, const QString& condicao4, const QString& acao4) { requisitar({"insAcaoEmbarcada", 86, "Usussussussuss"}, solicitante, acemoid, {acemoid, acemnome, uint8_t(tempo1), condicao1, acao1, uint8_t(tempo2), condicao2, acao2, uint8_t(tempo3), condicao3, acao3, uint8_t(tempo4), condicao4, acao4}); }
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t acemoid) { requisitar({"excluirAcaoEmbarcada", 87, "U"}, solicitante, acemoid, {acemoid}); }
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid) { requisitar({"getDetalhesAcaoEmbarcada", 89, "U"}, solicitante, acemoid, {acemoid}); }
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarAcaoEmbarcada", 91, "U"}, solicitante, veioid, {veioid}); }
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid) { requisitar({"embarcarAcaoEmbarcada", 92, "UU"}, solicitante, acemoid, {veioid, acemoid}); }
    void getConfigGrupoPonto(QObject* solicitante) { requisitar({"getConfigGrupoPonto", 182, "0"}, solicitante, QVariant(), {0}); }
    void getPontosReferenciaEmbarcadosAvd(QObject* solicitante) { requisitar({"getPontosReferenciaEmbarcadosAvd", 219, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getLayoutTMS3(QObject* solicitante) { requisitar({"getLayoutTMS3", 353, "0"}, solicitante, QVariantList(), {0}); }
    void getDetalhesLayoutTMS3(QObject* solicitante, uint32_t oid, const QString& nome) { requisitar({"getDetalhesLayoutTMS3", 354, "U"}, solicitante, QVariantList{oid, nome}, {oid}); }
    // The TMS3 layout window: a save carries the layout as one text, the rest the ids alone.
    void atualizarTecladoTMS3(QObject* solicitante, uint32_t lateoid, const QString& latenome, const QString& lstlatemens) { requisitar({"atualizarTecladoTMS3", 352, "Uss"}, solicitante, QVariantList{lateoid}, {lateoid, latenome, lstlatemens}); }
    void excluirLayoutTecladoTMS3(QObject* solicitante, uint32_t lateoid) { requisitar({"excluirLayoutTecladoTMS3", 355, "U"}, solicitante, QVariantList{lateoid}, {lateoid}); }
    void buscarVeiculosEmbarcadosTMS3(QObject* solicitante, uint32_t lateoid) { requisitar({"buscarVeiculosEmbarcadosTMS3", 356, "U"}, solicitante, QVariantList{lateoid}, {lateoid}); }
    void embarcarTecladoTMS3(QObject* solicitante, uint32_t veioid, uint32_t lateoid) { requisitar({"embarcarTecladoTMS3", 357, "UU"}, solicitante, QVariant(), {veioid, lateoid}); }
    void desembarcarLayoutTMS3(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutTMS3", 358, "U"}, solicitante, veioid, {veioid}); }
    // TD40 keyboard layouts (no unembark exists) and AVL text layouts (tcpclient_layouts.cpp
    // for the two saves).
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, const QString& latenome, const QStringList& lstlatemens, const QStringList& lstlatedef, const QStringList& lstlatepreconf);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid) { requisitar({"excluirLayoutTeclado", 53, "U"}, solicitante, QVariantList{lateoid}, {lateoid}); }
    void getLayoutTeclado(QObject* solicitante) { requisitar({"getLayoutTeclado", 54, "0"}, solicitante, QVariant(), {0}); }
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid) { requisitar({"getDetalhesLayoutTeclado", 55, "U"}, solicitante, QVariantList{lateoid}, {lateoid}); }
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid) { requisitar({"embarcarLayoutTeclado", 56, "UU"}, solicitante, QVariant(), {veioid, lateoid}); }
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, const QString& layavlnome, const QStringList& lstlayavlmacros);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid) { requisitar({"delLayoutAvl", 116, "U"}, solicitante, QVariantList{layavloid}, {layavloid}); }
    void getLayoutAvl(QObject* solicitante) { requisitar({"getLayoutAvl", 117, "0"}, solicitante, QVariant(), {0}); }
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid) { requisitar({"getDetalheLayoutAvl", 118, "U"}, solicitante, QVariantList{layavloid}, {layavloid}); }
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid) { requisitar({"embarcarLayoutAvl", 119, "UU"}, solicitante, QVariant(), {veioid, layavloid}); }
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutAvl", 120, "U"}, solicitante, veioid, {veioid}); }
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind) { requisitar({"enviarFormularioAvl", 122, "Uu"}, solicitante, veioid, {veioid, layavlind}); }
    // TMCD macro layouts: a save carries the layout as one text; the details keep the name in
    // the ticket; a filled-in form goes to one vehicle with its layout.
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, const QString& acemnome, const QString& configuracao) { requisitar({"insLayoutMacro", 97, "Uss"}, solicitante, QVariantList{acemoid}, {acemoid, acemnome, configuracao}); }
    void excluirLayoutMacro(QObject* solicitante, uint32_t oid) { requisitar({"excluirLayoutMacro", 98, "U"}, solicitante, oid, {oid}); }
    void getLayoutMacro(QObject* solicitante) { requisitar({"getLayoutMacro", 99, "0"}, solicitante, QVariant(), {0}); }
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, const QString& nome) { requisitar({"getDetalhesLayoutMacro", 100, "U"}, solicitante, QVariantList{oid, nome}, {oid}); }
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid) { requisitar({"embarcarLayoutMacro", 101, "UU"}, solicitante, oid, {veioid, oid}); }
    void enviarFormularioTMCD(QObject* solicitante, uint32_t veioid, uint32_t latmoid, const QString& configuracao) { requisitar({"enviarFormularioTMCD", 102, "UUs"}, solicitante, veioid, {veioid, latmoid, configuracao}); }
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutMacro", 104, "U"}, solicitante, veioid, {veioid}); }
    // Drivers and boarding; most of these write no entry line. Tickets keep the driver or
    // vehicle id the request names.
    void getListaMotoristas(QObject* solicitante) { requisitar({"getListaMotoristas", 316, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getFiliais(QObject* solicitante) { requisitar({"getFiliais", 206, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getGrupoMotoristas(QObject* solicitante) { requisitar({"getGrupoMotoristas", 207, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getDadosMotoristas(QObject* solicitante) { requisitar({"getDadosMotoristas", 440, "0"}, solicitante, QVariant(), {0}); }
    void getFiltrosMotorista(QObject* solicitante) { requisitar({"getFiltrosMotorista", 178, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    // The ticket keeps the driver and whether it was asked for a copy, for the answer to open.
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid, bool copia) { requisitar({"getDetalheMotorista", 315, "U", 0, false, false}, solicitante, QVariantList{motooid, copia}, {motooid}); }
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid) { requisitar({"excluirCadastroMotorista", 205, "U", 0, false, false}, solicitante, motooid, {motooid}); }
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid) { requisitar({"exibirSenhaMotorista", 216, "U", 0, false, false}, solicitante, motooid, {motooid}); }
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, const QString& motonome, uint8_t mototp_mot,
                                   const QString& motodt_contratacao, uint8_t mototp_chave, const QString& motochave,
                                   const QString& mototp_cnh, const QString& motodt_cnhvenc, const QString& motofone,
                                   const QString& motocel, uint32_t motofilioid, uint32_t motomogroid,
                                   uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                   uint32_t tam_motofoto, QByteArray byteaImg, uint8_t motoGenerico,
                                   uint32_t motopaisid, uint32_t invalidacao);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid) { requisitar({"getMotoristasEmbarcados", 222, "U", 0, false, false}, solicitante, veioid, {veioid}); }
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, const QList<uint32_t>& lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid) { requisitar({"desassociarMotoristasVeiculo", 181, "U"}, solicitante, veioid, {veioid}); }
    // Driver groups; the date-time goes as "yyyy-MM-dd hh:mm:00", as it is.
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao, QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente) { requisitar({"getMotoristaGrupo", 439, "UU", 0, false, false}, solicitante, QVariant(), {idgrupo, idcliente}); }
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW) { requisitar({"setGrupoMotorista", 441, "UUU"}, solicitante, QVariant(), {motooid, idGrupoOLD, idGrupoNEW}); }
    // Vehicle groups; tickets keep the group (and the name or the vehicles) as a list.
    void inserirGrupoVeiculos(QObject* solicitante, const QString& nome, uint64_t valor) { requisitar({"inserirGrupoVeiculos", 387, "sL"}, solicitante, QVariantList{nome, uint32_t(valor)}, {nome, valor}); }
    void atualizarGrupoVeiculos(QObject* solicitante, const QString& nome, uint64_t valor) { requisitar({"atualizarGrupoVeiculos", 400, "sL"}, solicitante, QVariantList{nome, uint32_t(valor)}, {nome, valor}); }
    void carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupo) { requisitar({"carregarVeiculosGruposVeiculos", 389, "U"}, solicitante, QVariantList{grupo}, {grupo}); }
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupo) { requisitar({"carregarVeiculosGruposVeiculosSelecionados", 391, "U"}, solicitante, QVariantList{grupo}, {grupo}); }
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupo, const QList<uint32_t>& veiculos);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupo) { requisitar({"excluirGrupoVeiculos", 392, "U"}, solicitante, QVariantList{grupo}, {grupo}); }
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupo) { requisitar({"checkLoginsAntesDeExcluir", 393, "U"}, solicitante, QVariantList{grupo}, {grupo}); }
    // Driving-time rules (tcpclient_jornada.cpp): the full and the short list, insert (acao 1)
    // and delete (acao 3) with the whole record, update (acao 2, without the flag of the rule
    // in force), and the rule in force by its id. A null record sends nothing.
    void getTempoDirecaoRegras(QObject* solicitante) { requisitar({"getTempoDirecaoRegras", 420, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getTDRegras(QObject* solicitante) { requisitar({"getTDRegras", 442, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void alteraRegraTempoDirecaoAtiva(QObject* solicitante, stTempoDirecaoRegra* regra);
    // The driver groups of a rule (-1: every rule) for either side of the linking window, and
    // one group linked to a rule.
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid) { requisitar({"carregarGrupoVeiculosRegra1", 443, "i"}, solicitante, QVariantList{uint32_t(regraid)}, {regraid}); }
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid) { requisitar({"carregarGrupoVeiculosRegra2", 444, "i"}, solicitante, QVariantList{uint32_t(regraid)}, {regraid}); }
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto) { requisitar({"insertGrupoRegra", 445, "ii"}, solicitante, QVariantList{uint32_t(regraid), uint32_t(idmoto)}, {regraid, idmoto}); }
    // Driving-time types and the type of a TD50 macro; the TD50 macro sequences.
    void getTiposTempoDirecao(QObject* solicitante) { requisitar({"getTiposTempoDirecao", 362, "0"}, solicitante, QVariant(), {0}); }
    void setTipoTempoDirecaoMacroTd50(QObject* solicitante, int macroId, int tipo) { requisitar({"setTipoTempoDirecaoMacroTd50", 364, "UU"}, solicitante, QVariant(), {macroId, tipo}); }
    void getSequenciaMacroTd50(QObject* solicitante) { requisitar({"getSequenciaMacroTd50", 261, "0"}, solicitante, QVariant(), {0}); }
    // TD50 macro sequences: one sequence's details and delete, embarking on and removing from
    // vehicles, and the upload of a sequence file, whose bytes follow its frame unchanged.
    void getDetalheSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid) { requisitar({"getDetalheSequenciaMacroTd50", 262, "U"}, solicitante, sqmoid, {sqmoid}); }
    void excluirSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid) { requisitar({"excluirSequenciaMacroTd50", 263, "U"}, solicitante, sqmoid, {sqmoid}); }
    void embarcarSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid, const QList<uint32_t>& lstVeioid);
    void desembarcarSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid);
    void uploadSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid, const QByteArray& byteArrayArquivo);
    // TD50 macros and keypad layouts. Saves send what the store holds under the id
    // (tcpclient_td50.cpp); a layout's ticket keeps its id, a vehicle's request the vehicle.
    void insMacroTd50(QObject* solicitante, uint32_t mttdoid);
    void delMacroTd50(QObject* solicitante, uint32_t mttdoid) { requisitar({"delMacroTd50", 133, "U"}, solicitante, mttdoid, {mttdoid}); }
    void getDetalheMacroTd50(QObject* solicitante, uint32_t mttdoid) { requisitar({"getDetalheMacroTd50", 135, "U"}, solicitante, mttdoid, {mttdoid}); }
    void getMacroTd50Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid) { requisitar({"getMacroTd50Atual", 165, "UU"}, solicitante, veioid, {mttdoid, veioid}); }
    void insLayoutTd50(QObject* solicitante, uint32_t lttdoid);
    void delLayoutTd50(QObject* solicitante, uint32_t lttdoid) { requisitar({"delLayoutTd50", 137, "U"}, solicitante, lttdoid, {lttdoid}); }
    void blockLayoutTD50(QObject* solicitante, uint32_t lttdoid, uint8_t estado) { requisitar({"blockLayoutTD50", 458, "Uc"}, solicitante, lttdoid, {lttdoid, estado}); }
    void getDetalheLayoutTd50(QObject* solicitante, uint32_t lttdoid) { requisitar({"getDetalheLayoutTd50", 139, "U"}, solicitante, lttdoid, {lttdoid}); }
    void embarcarLayoutTd50(QObject* solicitante, uint32_t veioid, uint32_t lttdoid) { requisitar({"embarcarLayoutTd50", 140, "UU"}, solicitante, QVariant(), {veioid, lttdoid}); }
    void desembarcarLayoutTd50(QObject* solicitante, uint32_t veioid) { requisitar({"desembarcarLayoutTd50", 141, "U"}, solicitante, veioid, {veioid}); }
    void enviarFormularioMacroTd50(QObject* solicitante, uint32_t veioid, uint32_t mttdoid, uint32_t oidResposta, const QString& dados) { requisitar({"enviarFormularioMacroTd50", 143, "UUUs"}, solicitante, veioid, {veioid, mttdoid, oidResposta, dados}); }
    // Timekeeping (tcpclient_jornada.cpp): justifications, absences and their types, and the
    // macros of a driver's journeys. An add of a macro is a change of macro 0 of origin 0.
    void carregarJustificativas(QObject* solicitante) { requisitar({"carregarJustificativas", 425, "0"}, solicitante, QVariant(), {0}); }
    void atualizaJustificativas(QObject* solicitante, int32_t id, QString nome) { requisitar({"atualizaJustificativas", 426, "Us"}, solicitante, QVariant(), {id, nome}); }
    void apagaJustificativas(QObject* solicitante, int32_t id) { requisitar({"apagaJustificativas", 427, "U"}, solicitante, QVariant(), {id}); }
    void getJustificativasAusencia(QObject* solicitante) { requisitar({"getJustificativasAusencia", 433, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista, int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate inicio, QDate fim);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial, QDateTime final);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro, int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa) { requisitar({"excluirMacroAjuste", 430, "UUU"}, solicitante, QVariant(), {origem, idMacro, justificativa}); }
    // Monthly report routines, holiday tables and the reports the routines produced
    // (tcpclient_jornada.cpp for the two that carry a record or a list). A change's ticket
    // keeps its action: 1 insert, 2 update, 3 delete.
    void getRotinasAgendadas(QObject* solicitante) { requisitar({"getRotinasAgendadas", 367, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    void getGruposFeriados(QObject* solicitante) { requisitar({"getGruposFeriados", 347, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void getFeriados(QObject* solicitante) { requisitar({"getFeriados", 348, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados);
    void getRelatoriosTDgerados(QObject* solicitante) { requisitar({"getRelatoriosTDgerados", 350, "0", 0, false, false}, solicitante, QVariant(), {0}); }
    void logDtDownload(QObject* solicitante, uint32_t tdroid) { requisitar({"logDtDownload", 451, "U"}, solicitante, QVariant(), {tdroid}); }
    // Vehicle icon colours: the colour and one row per vehicle.
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, const QList<uint32_t>& lstVeioid);

    // A temporary connection's own requests (see frmMain::report): the "R" frame that
    // authenticates it with the session id and key, then what the requester sends on it.
    void report(QObject* solicitante);
    void getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int largura, int altura);
    // One report file (tcpclient_relatorios.cpp): the report, the vehicle, the output format,
    // one text per value, then a number and three texts of the session. The ticket keeps the
    // five arguments, the format last, for the download's handler.
    void getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV,
                       QStringList strlValores, uint8_t reltipo);

    // A report a vehicle's menu starts with a request of its own.
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid) { requisitar({"getLayoutGruposPontoAtual", 218, "U"}, solicitante, QVariant(), {veioid}); }

    // One vehicle's window and its terminal (tcpclient_veiculo.cpp for those that do more than
    // send one frame). Tickets keep the vehicle, so an answer is matched to the vehicle it is
    // for; the password requests write no entry line.
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, const QString& text);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, const QString& ocoeventoconf);
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid) { requisitar({"getDispositivosInibidos", 131, "U"}, solicitante, veioid, {veioid}); }
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem) { requisitar({"getUltimaImagem", 144, "UU"}, solicitante, veioid, {veioid, id_imagem}); }
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, const QString& dataInicial, const QString& dataFinal, uint32_t quantidade) { requisitar({"getListaPosImagem", 163, "UssU"}, solicitante, QVariant(), {veioid, dataInicial.left(511), dataFinal.left(511), quantidade}); }
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin) { requisitar({"getMotorista", 217, "UU"}, solicitante, veioid, {veioid, motologin}); }
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, const QString& porenome, uint32_t porealtura, uint32_t porelargura) { requisitar({"inserirPontoRefEvento", 260, "LsUU"}, solicitante, QVariant::fromValue<qlonglong>(qlonglong(ocooid)), {ocooid, porenome, porealtura, porelargura}); }
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid) { requisitar({"atuPanicoTeste", 336, "U"}, solicitante, QVariant(), {veioid}); }
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa) { requisitar({"insPanicoTeste", 337, "Us"}, solicitante, QVariant(), {veioid, placa}); }
    // Every vehicle of the store, in requests of at most 8,189 ids answered as one (see
    // partesPanicoTeste); nothing when the store holds none. Returns 0.
    int listVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid);
    juncaoPartes& partesPanicoTeste() { return m_partesPanicoTeste; }
    void senhaOffline(QObject* solicitante, uint32_t veioid, const QString& senha) { requisitar({"senhaOffline", 146, "Us"}, solicitante, veioid, {veioid, senha}); }
    void getContraSenhaMTC600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida, uint8_t desativaAnalise, QString senha) { requisitar({"getContraSenhaMTC600", 200, "Uuuus", 0, false, false}, solicitante, veioid, {veioid, removeSegEntrada, removeSegSaida, desativaAnalise, senha}); }
    void decodificaSenha(QObject* solicitante, uint32_t veioid, const QString& senha) { pedirDecodificacao("decodificaSenha", 201, solicitante, veioid, senha); }
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico) { requisitar({"getSenhaMotoPadrao", 319, "UU", 0, false, false}, solicitante, veioid, {veioid, nhistorico}); }
    void decodificaSenhaTMS3(QObject* solicitante, uint32_t veioid, const QString& senha) { pedirDecodificacao("decodificaSenhaTMS3", 360, solicitante, veioid, senha); }
    void decodificaSenhaTAVMDT(QObject* solicitante, uint32_t veioid, const QString& senha) { pedirDecodificacao("decodificaSenhaTAVMDT", 369, solicitante, veioid, senha); }
    void decodificaSenhaMSC830(QObject* solicitante, uint32_t veioid, const QString& senha) { pedirDecodificacao("decodificaSenhaMSC830", 431, solicitante, veioid, senha); }
    void gerarContraSenhaTAVMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme, QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas) { pedirContraSenha("gerarContraSenhaTAVMDT", 370, solicitante, veioid, senha, alarme, vetorEntradas, vetorSaidas); }
    void gerarContraSenhaMSC830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme, QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas) { pedirContraSenha("gerarContraSenhaMSC830", 432, solicitante, veioid, senha, alarme, vetorEntradas, vetorSaidas); }
    // Spoken route guide (tcpclient_rotograma.cpp): layouts (397 insert or rename, 398 delete)
    // and groups (378, 379) take their code from the caller and log nothing; the member list
    // of a group (415) and embarking a layout (382, 383) carry id arrays.
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome) { requisitar({"iuLayoutRotograma", comando, "Us", 0, false, false}, solicitante, QVariant(), {id, nome}); }
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome, uint32_t regra) { requisitar({"iuGrupoRotograma", comando, "UUsU", 0, false, false}, solicitante, QVariant(), {id, idLayout, nome, regra}); }
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, const QList<uint32_t>& lstPontos, const QList<uint32_t>& lstAreasAvd, const QList<uint32_t>& lstAreas, const QList<uint32_t>& lstAreasCircular);
    void embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId, QList<uint32_t> veioids);
    // A group's analysis settings (396), in the order the service reads them; logs nothing.
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae);
    // Custom phrases: the active ("A") or inactive ("I") list, a save (id 0 adds) and a delete;
    // and the layouts of every client (1, 0) or of one (0, id) for the report filters.
    void carregaFrases(QObject* solicitante, QString status) { requisitar({"carregaFrases", 446, "s"}, solicitante, QVariant(), {status}); }
    void atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase) { requisitar({"atualizaFrases", 447, "Usss"}, solicitante, QVariant(), {uint32_t(id), status, titulo, frase}); }
    void apagaFrases(QObject* solicitante, int32_t id) { requisitar({"apagaFrases", 448, "U"}, solicitante, QVariant(), {uint32_t(id)}); }
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente) { requisitar({"getLayoutRotograma", 459, "UU"}, solicitante, QVariant(), {uint32_t(idGerenciadora), uint32_t(idCliente)}); }
    // Rows no window sends yet: the logged-in login's special rights (the whole mask) and the
    // embark records of a route-guide layout.
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial) { requisitar({"setPermissaoEspecial", 259, "L"}, solicitante, QVariant(), {logpermissao_especial}); }
    void getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout) { requisitar({"getRotogramaEmbarque", 454, "U"}, solicitante, QVariant(), {idLayout}); }
    // An area's arrows: the arrow page's credentials (455), the arrows (452) and the edited
    // list back (453, one 14-value row per arrow; the kind travels in four bytes there).
    void autenticacaoAreaSetas(QObject* solicitante) { requisitar({"autenticacaoAreaSetas", 455, "0"}, solicitante, QVariantList(), {0}); }
    void getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType) { requisitar({"getAreaSetas", 452, "Uu"}, solicitante, QVariantList{areaiod, int(areaType)}, {areaiod, areaType}); }
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);

signals:
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    // The outcome of iniciarConexao(), once per call.
    void conexaoConcluida(bool conectada);
    void disableUpdateGrid();
    void fecharJanelaAguardeAVD();
    void fecharJanelaAguardeRVS();

protected:
    bool event(QEvent* e) override;

private:
    class loteLeitura;
    // A layout's rows: item id and group number, one "UU" row per position.
    void pedirLayout(const pedido& p, QObject* solicitante, uint32_t idLayout, const QString& nome,
                     const QList<uint32_t>& ids, const QList<uint16_t>& grupos);
    using remetente = int (*)(tcpClient&, QObject*, uint16_t, uint32_t);
    static const remetente* tabelaRemetentes();
    int stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int enviarTabelaEstados(const pedido& p, QObject* solicitante, uint32_t veioid,
                            const tabelaEstados& tabela);

    void ligarCadeiaLogin();  // the main connection's requests started by the dispatcher
    // The alert requests of a family: ticket [condition, action, login], [id, condition,
    // action] and [id, vehicle ids...].
    void pedirInserirEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                            const QString& eveevento, const QString& eveacao);
    void pedirAtualizarEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                              uint32_t eveoid, const QString& eveevento, const QString& eveacao);
    void pedirAssociarEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                             uint32_t eveoid, const QList<uint32_t>& lstVeioid);
    // A terminal password to decode (vehicle, password) and a counter-password with the alarm,
    // 8 inputs and 5 outputs, under the family's code.
    void pedirDecodificacao(const char* nome, uint16_t codigo, QObject* solicitante, uint32_t veioid,
                            const QString& senha);
    void pedirContraSenha(const char* nome, uint16_t codigo, QObject* solicitante, uint32_t veioid,
                          const QString& senha, uint32_t alarme, const QVector<int32_t>& entradas,
                          const QVector<int32_t>& saidas);

    // The frame's form by its header, for the framer.
    bool recebeEventos() const;
    montadorQuadro::forma formaDoQuadro(uint8_t tipo, uint16_t codigo, uint16_t ticket) const;
    // Takes bytes into the frame under way; true once it is whole or out of step.
    bool montarQuadro();
    bool tomarDoSocket();  // the socket's bytes into m_entrada; false when none came
    void esquecerEntrada();  // what was taken of this connection's stream goes
    void quadroParado();  // the bound of a frame begun ran out
    // The service closed it with a frame half taken: said as a cut answer where it is told.
    void quadroCortado();
    void verCorte();  // ... once every byte it sent before closing is taken
    // A frame never finished or out of step: reported as a lost connection, `motivo` saying why.
    void abortarComoPerdida(const QString& motivo);
    void foraDePasso();
    void agendarContinuacao();  // the frames left after a time slice, from the event loop
    void continuar();
    // The frames already here, for a slice, on the frame's own stack.
    void lerFatia();
    // Runs it there (begun or going on) with what it carries while it runs, until it stops
    // in the middle or ends.
    void correrQuadro(bool iniciar);
    bool naPropriaPilha() const;
    // From the frame's own stack: back to the event loop until the continuation, with no
    // store transaction open.
    void cederAoLaco();
    void desistirDoQuadro();
    // A slice of reading begins: what the pass's work so far (a window's first paint) leaves
    // of the slice, never under a quarter of it.
    void comecarFatia();
    void despachar(uint8_t tipo, uint16_t codigo, uint16_t ticket);
    void respostaNaoPedida(uint8_t tipo, uint16_t codigo, uint16_t ticket);
    void concluir(int resultado, uint16_t codigo, uint16_t ticket, const char* textoOk);
    // A frame read in step but not taken: the login step it answered ends the login, or the
    // operator hears of an unexpected answer.
    void naoTomado(uint16_t codigo, uint16_t ticket, const QString& motivo);
    void erroComando(uint16_t codigo);
    // A temporary connection lost in the middle of the answer to `codigo`: why, naming it.
    void quedaTemporaria(uint16_t codigo);
    int enviarQuadro(char tipo, const pedido& p, QObject* solicitante, const QVariant& parametrosTicket,
                     const valorParametro* valores, int quantidade);
    // A request the gate held, written now under the ticket it was built with.
    void escreverPedido(const QByteArray& quadro, uint16_t codigo, uint16_t ticket);
    void recusarGrande(const pedido& p);
    void recusarSemConexao(const pedido& p, char tipo);
    // Every connection attempt starts clean: no loss, no answer awaited, no end of session.
    void prepararConexao();
    // A connection heard as lost, or closed at its session's end.
    void marcarFimDaSessao();
    void concluirConexao();
    void conexaoEsgotada();  // the bound ran out while still connecting
    // A request whose `valores` are followed by the byte count of `pontos` as records of
    // `tamanho` bytes (made by `registros`), then by the records. Past the bound it is refused
    // at once. Many records are packed on a worker, and the request goes when they are ready;
    // requests with records keep their order, and one whose connection changed meanwhile is
    // not sent.
    using empacotador = QByteArray (*)(const QList<ponto>&);
    void requisitarComRegistros(const pedido& p, QObject* solicitante, std::vector<valorParametro> valores,
                                const QList<ponto>& pontos, int tamanho, empacotador registros);
    void devolverMemoriaDepois();
    void enviarComRegistros(const pedido& p, QObject* solicitante, const std::vector<valorParametro>& valores,
                            const QByteArray& bloco);

    std::unique_ptr<uint8_t[]> m_bufRequisicao;
    filaSaida m_saida{*this};
    std::unique_ptr<QThreadPool> m_empacotador;  // one worker: packings end in the order asked
    int m_empacotando = 0;
    QVector<uint16_t> m_comRegistrosLongos;  // requests whose records' heap is given back when their send ends
    juncaoPartes m_partesPanicoTeste;
    respostasAguardadas m_aguardadas;
    montadorQuadro m_montador;        // the frame taken whole before its handler runs
    QByteArray m_entrada;             // the socket's bytes not taken into a frame yet
    int m_posEntrada = 0;
    qint64 m_bytesEnviados = 0;
    qint64 m_bytesLidos = 0;
    fonteBytes* m_fonteExterna = nullptr;  // usarFonte
    QTimer* m_prazoQuadro = nullptr;  // the bound of a frame begun
    uint32_t m_geracaoFechada = ~0u;  // the generation this client closed itself
    std::unique_ptr<leitorLista> m_leitor;
    QString m_nome;
    QByteArray m_nomeLog;
    int m_tipo;
    uint16_t m_ultimoCodigo = 0;
    bool m_respondePedido = false;
    bool m_avulsa = false;  // the frame is a code of no request, under a ticket that waits on
    uint8_t m_tipoQuadro = 0;  // the type of the frame being read ('A', 'N', 'E', ...)
    cliConf* m_conf;
    QString m_servidor;
    uint16_t m_porta = 0;
    comandos* m_cmds;
    QTimer* m_keepAlive;
    int m_ocupado = 0;            // reading a frame or waiting to connect
    bool m_lendo = false;         // a slice of frames under way (its handler may be stopped between two arrays)
    bool m_continuacaoAgendada = false;
    bool m_excluirDepois = false;  // deleteLater() that arrived while busy
    int m_esperaMaximaMs = kEsperaMaximaLeituraMs;
    int m_esperaConexaoMs = kEsperaConexaoMs;
    int m_fatiaMs = kFatiaLeituraMs;
    struct pilhaQuadro;
    std::unique_ptr<pilhaQuadro> m_pilha;  // the frame's own stack and what it carries
    bool m_desistindo = false;  // its frame is being ended unread (see desistirDasLeituras)
    int m_bilheteTratado = -1;  // the ticket whose answer the handler running now handles
    loteLeitura* m_lote = nullptr;  // the store batch of the frames being read, if any
    QElapsedTimer m_fatia;          // since the reading last let the event loop run
    qint64 m_prazoFatiaNs = 0;      // how long this slice of reading may run
    // A session connection changes generation with every state change, a temporary one with
    // every new connection; the frame being read belongs to one generation.
    uint32_t m_geracao = 0;
    uint32_t m_geracaoQuadro = 0;
    uint32_t m_geracaoPerdida = ~0u;  // the generation an error ended (reported as a lost connection)
    QString m_motivoQueda;            // see motivoQueda
    // Its last session is over (a lost service, a logoff, a login given up), and the number of
    // the operator's last input then: what asks since without a later input is that session's.
    bool m_sessaoEncerrada = false;
    quint64 m_entradaNoFim = 0;
    limiteEspera* m_limiteConexao = nullptr;  // the bound of iniciarConexao()
    bool m_conectando = false;                // iniciarConexao() has not said its outcome yet
    int m_credenciaisProxy = 0;               // the proxy's challenges answered in this attempt
};
