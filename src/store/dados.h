#pragma once
// The local store: one SQLite database held in memory (driver "QSQLITE", connection and
// database ":memory:") that caches what the service sent since login. Only cliConf reaches
// it. A failing operation never shows anything: it appends its message and the driver's
// text to the error text, which the session hub takes with getErro() after each call.
// Every value is bound; table names come only from the schema's own list.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <memory>

class cliConf;
class QSqlError;
class QSqlQuery;
class leituraBd;
class dadosCliente;
class dadosOcorrencia;
class dadosVeiculo;
class dadosVeiculo_posicao;
class stIdioma;

class dados : public QObject
{
    Q_OBJECT
public:
    explicit dados(cliConf* dono, QObject* parent = nullptr);
    ~dados() override;

    // Frame: error text, connection, transactions, indexes.
    QString getErro();  // the accumulated text; empties it
    QString getNomeConexao() const { return m_nomeConexao; }
    void openSqliteTransaction();
    void commitSqliteTransaction();  // rolls back and reports when the commit fails
    void criarIndices();
    void apagarTabela(const QString& tabela);  // every row of one schema table
    QString getNomeMotoristaBylogin(int motologin, int veioid);
    // The schema's spelling of a table name (case ignored); empty when no such table.
    static QString nomeTabela(const QString& nome);

    // Fleet writes.
    void insCliente(const dadosCliente& cli);
    void insVeiculo(const dadosVeiculo& vei);
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculos_posicao(const QList<dadosVeiculo_posicao>& veipl);  // the initial load

    // Languages and time zones.
    void insTimezonesSuportados();
    void insIdioma(uint16_t idioid, const QString& idilocale, const QString& idinome);
    QTimeZone getTimeZoneById(const QString& nome);
    QList<QTimeZone> getListTimezone();
    QList<stIdioma> getListaIdiomas();
    stIdioma getIdiomaById(uint16_t id);

    // Table clears.
    void limparRelatorioPosicoes();
    void limparRotas();
    void limparPontosRota();
    void limparAreas();
    void limparPontosArea();
    void limparPontosReferencia();
    void limparLogins();
    void limparLogin_veiculo();
    void limparMensagem_teclado(int32_t menttipo);
    void limparOcorrencias();
    void limparGrupoComando();
    void limparAcaoEmbarcada();
    void limparMacroTd50();
    void limparLayoutTd50();
    void limparAcaoEmbarcadaMTC600();
    void limparLayoutAcaoEmbarcadaMTC600();  // also limparLayoutAcaoMTC600
    void limparLayoutAcaoMTC600();
    void limparMotoristas();
    void limparAreasAvd();
    void limparLayoutGrupoPonto();
    void limparFiliais();
    void limparGrupoMotorista();
    void limparAudioAvd();
    void limparPontosReferenciaEmbarcadosAvd();
    void limparVeiculoGerenciadora();
    void limparSequenciaMacroTd50();
    void limparJustificativas();
    void limparAreasCircular();
    void limparTabela(const QString& tabela);  // its message stays untranslated

    // Vehicle, position and customer reads.
    dadosCliente getCliente(uint32_t clioid);
    dadosVeiculo getVeiculo(uint32_t veioid);
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veipveioid);
    QList<dadosVeiculo> getVeiculos();         // by plate
    QList<dadosVeiculo> getVeiculosTd50();     // terminal models 1, 8, 13, 22
    QList<dadosVeiculo> getVeiculosTavmdt();   // terminal models 15, 18
    QList<QStringList> getVeiculosProximos();  // plate, latitude, longitude
    QString getPlacaVeiculo(int32_t veioid);
    QStringList getVeiculosCliente(uint32_t clioid);
    bool isVeiculoVideovigilancia(int32_t veioid);
    QList<uint32_t> getIdsVeiculos();
    QList<QStringList> getRelatorioVeiculosPanicoTeste(const QString& veioids);

    // Occurrence reads.
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);  // times in the user's zone
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& ocoeventoconf);
    bool emPanico(uint32_t veioid);
    QPair<QString, int32_t> getUltimoVideoEventoRiscoInfo(int32_t veioid);
    QString getUltimoVideoEventoRisco(int32_t veioid);

private:
    void criarTabelas();
    void garantirColunaVideovigilancia();
    void popularTabelas();
    void pragma(const char* sql);

    // A statement prepared once for the store's life; nullptr after reporting `mensagem`.
    QSqlQuery* preparada(const QString& sql, const char* mensagem);
    // Prepares (once), binds `valores` in order and runs; nullptr after reporting `mensagem`.
    QSqlQuery* executar(const QString& sql, std::initializer_list<QVariant> valores,
                        const char* mensagem);
    // executar() for a read: the rows, released when the reader goes out of scope.
    leituraBd ler(const QString& sql, std::initializer_list<QVariant> valores,
                  const char* mensagem);
    enum class fraseLimpeza { limpar, naoFoiPossivel, excluir };
    void esvaziar(const char* tabela, fraseLimpeza frase = fraseLimpeza::limpar);
    void esvaziar(const QString& tabela, const QString& mensagem);
    QList<dadosVeiculo> lerVeiculos(const QString& sql, bool comVideo);
    dadosOcorrencia lerOcorrencia(const QString& sql, uint64_t chave);

    // Appends the translated message and the driver's text, and logs the whole error text;
    // a null message only logs the driver's text.
    void falha(const char* mensagem, const QSqlError& erro);
    void falhaTexto(const QString& entrada);

    QString m_erro;
    const QString m_tipo = QStringLiteral("dados");
    QString m_nomeConexao;
    QSqlDatabase m_db;
    cliConf* m_dono;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_preparadas;
};
