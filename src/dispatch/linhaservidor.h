#pragma once
// The rows and lists the service sends in the login chain and its events, as destinations in
// tag order with their fixed buffers, and the records they make. One object reads every row
// of an answer: texts are zeroed between rows; numbers keep a missing value's previous row
// unless the row resets them too.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/destinolista.h"

class tcpClient;
class dadosOcorrencia;
class dadosPontoReferencia;
class dadosVeiculo;
class dadosVeiculo_posicao;

class linhaServidor
{
public:
    explicit linhaServidor(bool zerarNumeros = false) : m_zerarNumeros(zerarNumeros) {}
    virtual ~linhaServidor() = default;
    linhaServidor(const linhaServidor&) = delete;
    linhaServidor& operator=(const linhaServidor&) = delete;

    int lerLinha(tcpClient* c);  // the next array row: values stored, -1 after the last
    int lerLista(tcpClient* c);  // one list from the stream: values stored
    int quantidade() const { return static_cast<int>(m_destinos.size()); }
    void zerar();                // the texts, and the numbers of a row that resets them
    QString t(int i) const;      // text `i`: Latin-1 up to the first zero byte
    QString tUtf8(int i) const;  // text `i` of an answer that sends UTF-8

protected:
    template <class T>
    void numero(T& v)
    {
        m_destinos.push_back(campo(v));
        m_numeros.push_back({&v, sizeof v});
    }
    int texto(int capacidade);  // a new text destination; its index
    void bytes(void* p, int capacidade) { m_destinos.push_back(::bytes(p, capacidade)); }

private:
    struct numeroGuardado {
        void* ptr;
        size_t tamanho;
    };
    std::vector<destinoLista> m_destinos;
    std::vector<numeroGuardado> m_numeros;
    std::vector<std::unique_ptr<char[]>> m_textos;
    std::vector<int> m_capacidades;
    bool m_zerarNumeros;
};

// The configured event and the macro text inside a combined event text: the whole text for
// events 56 and 57, otherwise its first and second "|"-separated parts.
void dividirEventoCombinado(const QString& combinado, QString* eventoConf, QString* textoMacro);

struct linhaCliente : linhaServidor {  // customers: answer 368 and event 1
    uint32_t clioid = 0;
    int nome, telefone, endereco;
    linhaCliente();
};

struct linhaAtuador : linhaServidor {  // the actuator and sensor catalogue: answer 8
    uint16_t atuoid = 0;
    int descricao;
    uint8_t tipo = 0, equipamento = 0;
    linhaAtuador();
};

struct linhaVeiculo : linhaServidor {  // answer 5 and event 2 (its creation text is shorter)
    uint32_t veioid = 0, veiclioid = 0, classeNova = 0;
    uint8_t portas[4] = {0}, sensores[12] = {0}, atuadores[8] = {0}, satelital = 0, operacao = 0;
    uint8_t equipModelo = 0, cameras = 0, equipClasse = 0, mpba = 0, corIcone = 0;
    int placa, modelo, cor, descricao, notas[5], frota, grupo, criacao;
    explicit linhaVeiculo(int capacidadeCriacao = 512);
    dadosVeiculo registro() const;  // never under video surveillance
};

struct linhaPosicao : linhaServidor {  // answer 6 and event 5; every value reset per row
    uint32_t veioid = 0, pontoCod = 0, pontoDist = 0, horimetro = 0, motorista = 0;
    uint16_t numeroRua = 0, pontoGraus = 0, sensores[12] = {0}, atuadores[8] = {0};
    uint8_t velocidade = 0, ignicao = 0, bloqueio = 0, bateria = 0, satelite = 0, memoria = 0, gps = 0;
    double latitude = 0, longitude = 0, digitais[6] = {0};
    int data, estado, municipio, rua, bairro, pais, porenome, hodometro, rpm, temp1, temp2, temp3,
        bateria2, gps2;
    linhaPosicao();
    dadosVeiculo_posicao registro() const;
};

struct linhaPontoReferencia : linhaServidor {  // answer 41
    uint32_t poreoid = 0, embarcadoId = 0;
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    uint8_t embarcado = 0, jaFoi = 0;
    int nome, descricao, acao, login;
    linhaPontoReferencia();
    dadosPontoReferencia registro() const;
};

// A pending occurrence (answer 42, with who saw it) or a new one (event 6, unseen).
struct linhaOcorrencia : linhaServidor {
    uint64_t ocooid = 0;
    uint32_t veioid = 0, eveoid = 0, videoStatus = 0;
    int combinado, evento, acao, data, login = -1, visto = -1, video;
    explicit linhaOcorrencia(bool pendente);
    dadosOcorrencia registro() const;
};

struct linhaRelatorio : linhaServidor {  // report definitions: answer 123
    uint32_t reloid = 0, menu = 0, equipamento = 0;
    uint16_t comando = 0;
    uint8_t tipo = 0;
    int nome, parametros, icone, dispositivos;
    linhaRelatorio();
};

struct linhaIdioma : linhaServidor {  // languages: answer 421
    uint16_t idioid = 0;
    int locale, nome;
    linhaIdioma();
};

struct linhaMotorista : linhaServidor {  // drivers: answer 317, every value reset per row
    uint32_t motoid = 0, clioid = 0, login = 0;
    uint8_t generico = 0;
    int textos[9];  // name, licence, admission, type, kind, branch, invalidation, document type and number
    linhaMotorista();
    QStringList colunas() const;  // the 13 columns of table motorista, as texts
};

struct linhaNotificacao : linhaServidor {  // notifications: answers 377 and 385
    int32_t id = 0, tipo = 0;
    int descricaoTipo, mensagem, data, conclusao, login, placa;
    linhaNotificacao();
};

struct linhaLogin : linhaServidor {  // the company's logins: answer 62
    uint32_t logoid = 0;
    uint64_t visualizacao = 0, comandos = 0, especial = 0;
    int login, nome, email, senha;
    linhaLogin();
};

struct linhaGrupoVeiculos : linhaServidor {  // vehicle groups: answer 388 (UTF-8 names)
    uint32_t id = 0;
    int nome;
    linhaGrupoVeiculos();
};

// The lists loaded after the login.
struct linhaRota : linhaServidor {  // central routes: answer 26
    uint32_t rotoid = 0;
    int32_t raio = 0;
    uint16_t veiculos = 0, pontos = 0;
    int nome, login;
    linhaRota();
};

struct linhaArea : linhaServidor {  // polygon areas: answer 410
    uint32_t areoid = 0, regra = 0, classe = 0;
    uint16_t pontos = 0;
    int nome, login, alteracao;
    linhaArea();
};

struct linhaGrupoComando : linhaServidor {  // command groups: answer 129
    uint32_t grcooid = 0;
    int nome, configuracao;
    linhaGrupoComando();
};

struct linhaAcaoEmbarcada : linhaServidor {  // classic embedded actions: answer 88
    uint32_t acemoid = 0;
    int nome, login;
    linhaAcaoEmbarcada();
};

struct linhaLayoutAcaoAvd : linhaServidor {  // AVD embedded-action layouts: answer 175
    uint32_t laemoid = 0;
    int nome;
    linhaLayoutAcaoAvd();
};

struct linhaAcaoAvdDetalhe : linhaServidor {  // one AVD action in full: answer 169
    uint32_t aemoid = 0;
    uint16_t naoUsado = 0;
    uint16_t aemtempo = 0;
    int nome, condicao, acao;
    linhaAcaoAvdDetalhe();
};

struct linhaLayoutGrupoPonto : linhaServidor {  // point-group layouts: answer 184
    uint32_t lgpoid = 0;
    int nome;
    linhaLayoutGrupoPonto();
};

struct linhaLayoutTd50 : linhaServidor {  // TD50 keypad layouts: answer 138
    uint32_t lttdoid = 0;
    uint8_t lttdtravado = 0;
    int nome;
    linhaLayoutTd50();
};

struct linhaMenuTd50 : linhaServidor {  // one TD50 layout's buttons: answer 139
    uint32_t lttmmttdoid = 0, lttmmttdoidprox = 0, prox_default = 0;
    uint16_t atalho = 0;
    uint8_t lttmpos = 0, tipo = 0, enviar = 0;
    int nome;
    linhaMenuTd50();
};

struct linhaLayoutAcaoAvdDetalhe : linhaServidor {  // a layout's AVD actions in full: answer 177
    uint32_t laemoid = 0, aemoid = 0;
    uint16_t naoUsado = 0, aemtempo = 0;
    int nome, condicao, acao;
    linhaLayoutAcaoAvdDetalhe();
};

struct linhaAcaoAvdAtual : linhaServidor {  // the AVD actions on board: answer 176 (after its header)
    uint32_t aemoid = 0;
    int primeiro, nome;
    linhaAcaoAvdAtual();
};

struct linhaPontoEmbarcadoAvd : linhaServidor {  // points embarked on AVD terminals: answer 219
    uint16_t lgpdporeoid = 0;
    int nome;
    linhaPontoEmbarcadoAvd();
};

struct linhaLayoutTMS3 : linhaServidor {  // TMS3 keyboard layouts: answer 353
    uint32_t ltmsoid = 0;
    int nome, login;
    linhaLayoutTMS3();
};

// TD50 macros with their type: answer 363. Type, sequence and the initial flag belong to
// their row only; a row without the flag leaves `inicial` at kSemInicial.
struct linhaMacroTd50 : linhaServidor {
    static constexpr uint8_t kSemInicial = 0xFF;
    uint32_t mttdoid = 0, tmttoid = 0, sqmoid = 0;
    uint8_t inicial = kSemInicial;
    int nome, conteudo, macro;
    linhaMacroTd50();
    void proximaLinha() { tmttoid = sqmoid = 0, inicial = kSemInicial; }
};

// An alert of a family's list (answers 21 and its twins): the id is read anew for every row,
// so a row without one is recognised (id 0) instead of rewriting the previous row's alert.
struct linhaEvento : linhaServidor {
    uint32_t eveoid = 0;
    int evento, acao, login, fuso;
    linhaEvento();
};

struct linhaEventoVeiculo : linhaServidor {  // an alert-vehicle link (answer 22 and twins)
    uint32_t eveoid = 0, veioid = 0;
    linhaEventoVeiculo();
};
