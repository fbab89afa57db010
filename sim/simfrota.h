#pragma once
// The generated fleet behind the simulator's built-in answers: customers, vehicles with plates
// and terminal families, last positions around São Paulo, reference points, the actuator
// catalogue, pending occurrences and drivers. The same seed
// and reference time always give the same data; each record knows how to write itself as the
// rows the service sends.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QMutex>
#include <QSet>
#include <array>
#include <cstdint>
#include <memory>

// Small deterministic generator (splitmix64), the same on every platform.
class simSorteio
{
public:
    explicit simSorteio(uint64_t semente) : m_estado(semente) {}
    uint64_t proximo();
    int ate(int n);                    // 0 .. n-1
    double entre(double a, double b);
    template <typename T> const T& um(const QList<T>& l) { return l[ate(l.size())]; }

private:
    uint64_t m_estado;
};

struct simCliente {
    uint32_t id = 0;
    QString nome, telefone, endereco;
};

struct simVeiculo {
    uint32_t id = 0, cliente = 0;
    QString placa, modelo, cor, descricao, frota, grupo, criacao;
    uint8_t equipModelo = 0, equipClasse = 0, serial0 = 0, serial1 = 0, cameras = 0, corIcone = 0;
    uint8_t portaBloqueio = 1, mpba = 0, satelital = 0, operacao = 0;
    uint32_t equipClasseNova = 0;
    std::array<uint8_t, 12> sensores{};
    std::array<uint8_t, 8> atuadores{};
};

struct simPosicao {
    uint32_t veiculo = 0;
    QDateTime data;                    // in the service's zone (UTC-3)
    uint8_t velocidade = 0, ignicao = 0, bloqueio = 0, bateria = 0, satelites = 0;
    double latitude = 0, longitude = 0;
    QString municipio, rua, bairro, pontoReferencia;
    uint16_t numero = 0;
    uint32_t hodometro = 0, pontoCodigo = 0, pontoDistancia = 0, motorista = 0;
    // The devices' states (the code, its negative, or 0 unread) and the digital temperatures
    // and humidities (-125: no sensor).
    std::array<int16_t, 12> estadosSensores{};
    std::array<int16_t, 8> estadosAtuadores{};
    std::array<double, 6> digitais{{-125, -125, -125, -125, -125, -125}};
};

struct simPontoReferencia {
    uint32_t id = 0;
    QString nome, descricao;
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    bool embarcado = false;            // embarkable and already embarked
};

struct simOcorrencia {
    uint64_t id = 0;
    uint32_t veiculo = 0, evento = 0;  // evento: the alert id (0 = panic)
    QString combinado, condicao, acao;
    QDateTime data;
    QString video;                     // empty: no video
    uint32_t videoStatus = 0;          // 1 to 5 when there is a video (4: available)
    QString login;                     // who saw it; empty while unseen
    QDateTime visto;
};

// The video ids the fleet has handed out, read by the video service's own thread.
class simVideosConhecidos
{
public:
    void registrar(const QString& id)
    {
        QMutexLocker l(&m_mutex);
        m_ids.insert(id);
    }
    bool contem(const QString& id) const
    {
        QMutexLocker l(&m_mutex);
        return m_ids.contains(id);
    }

private:
    mutable QMutex m_mutex;
    QSet<QString> m_ids;
};

class simFrota
{
public:
    // `familias` limits the terminal families to those names (empty: every family);
    // `teclados` puts a TD40 or TMS3 keyboard on about one vehicle in ten.
    simFrota(int veiculos, uint32_t semente, int ocorrencias, const QDateTime& agora,
             const QStringList& familias = {}, bool teclados = true);
    static QStringList nomesFamilias();
    // The most sensors and actuators a generated vehicle's terminal carries.
    static constexpr int kMaxSensores = 5, kMaxAtuadores = 4;

    const QList<simCliente>& clientes() const { return m_clientes; }
    // A client's name of the operator's choosing (a long one, say), by its place in clientes().
    void nomearCliente(int i, const QString& nome)
    {
        if (i >= 0 && i < m_clientes.size())
            m_clientes[i].nome = nome;
    }
    const QList<simVeiculo>& veiculos() const { return m_veiculos; }
    const QList<simPosicao>& posicoes() const { return m_posicoes; }
    const QList<simPontoReferencia>& pontos() const { return m_pontos; }
    const QList<simOcorrencia>& ocorrencias() const { return m_ocorrencias; }
    std::shared_ptr<simVideosConhecidos> videos() const { return m_videos; }

    // Bodies of the answers of the login chain (after the 5-byte header).
    QByteArray respostaClientes() const;          // 368 and 4
    QByteArray respostaAtuadores() const;         // 8
    static int tamanhoCatalogo();                 // its rows
    QByteArray respostaVeiculos() const;          // 5
    QByteArray respostaPosicoes() const;          // 6
    QByteArray respostaPontos() const;            // 41
    QByteArray respostaOcorrencias(uint32_t veiculo = 0) const; // 42 (all), 405 (one vehicle)
    QByteArray respostaMotoristas() const;        // 317 (32-bit array count)
    QByteArray respostaIdiomas() const;           // 421
    // The lists the main window loads after the login: a few fixed rows each.
    static QByteArray respostaGruposComando();    // 129
    static QByteArray respostaMensagensTeclado(const QStringList& textos);  // 79, 113
    static QStringList mensagensTD40();
    static QStringList mensagensTMCD();

    // The rows, also the bodies of the vehicle (2), position (5) and occurrence (6) events.
    static QByteArray linhaVeiculo(const simVeiculo& v);
    static QByteArray linhaPosicao(const simPosicao& p);
    static QByteArray eventoOcorrencia(const simOcorrencia& o);

    // Moves one vehicle a step on; returns its new position.
    const simPosicao& mover(int indice, const QDateTime& agora);
    // Raises a new occurrence on a vehicle.
    simOcorrencia novaOcorrencia(int indice, const QDateTime& agora);
    // A pending occurrence by id (nullptr when there is none); a concluded one stops pending.
    simOcorrencia* ocorrencia(uint64_t id);
    void removerOcorrencia(uint64_t id);
    // The name of the driver with this login (empty for a login of no driver).
    QString nomeMotorista(uint32_t login) const;
    const simVeiculo* veiculo(uint32_t id) const;  // nullptr when unknown
    const simPosicao* posicao(uint32_t veiculo) const;

    simSorteio& sorteio() { return m_sorteio; }
    // The icon colour a vehicle is sent with from now on.
    void definirCorIcone(uint32_t veiculo, uint8_t cor);

    // Drivers: driver i belongs to customer i modulo the customers, with login 1001 + i.
    int quantidadeMotoristas() const { return qBound(3, int(m_veiculos.size()) / 5, 200); }
    static uint32_t loginMotorista(int i) { return uint32_t(1001 + i); }

private:
    void gerarClientes(int n);
    void gerarVeiculo(uint32_t id, const QDateTime& agora, const QList<int>& familias, bool teclados);
    void gerarPontos(int n);
    void gerarEquipamento(simVeiculo& v, simPosicao& p, const QDateTime& agora);
    void gerarTeclados(simVeiculo& v, simPosicao& p);
    simOcorrencia ocorrencia(const simVeiculo& v, const QDateTime& quando);

    simSorteio m_sorteio;
    simSorteio m_sorteioEquipamento;  // a stream of its own: the rest of the fleet stays as it was
    simSorteio m_sorteioTeclados;     // keyboards, classes and device states, likewise
    QList<simCliente> m_clientes;
    QList<simVeiculo> m_veiculos;
    QList<simPosicao> m_posicoes;
    QList<simPontoReferencia> m_pontos;
    QList<simOcorrencia> m_ocorrencias;
    uint64_t m_proximaOcorrencia = 1000;
    std::shared_ptr<simVideosConhecidos> m_videos = std::make_shared<simVideosConhecidos>();
    uint32_t m_semente;
};
