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
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <functional>
#include <functional>
#include <initializer_list>
#include <memory>

class QSqlError;
class QSqlQuery;
class leituraBd;
class dadosAreaAvd;
class dadosAreaCircular;
struct stJustificativa;
class dadosAtuador;
class dadosCliente;
class dadosEvento;
class dadosLogin;
class dadosOcorrencia;
class dadosPontoReferencia;
class dadosRelatorioPosicoes;
struct posicaoParaMapa;
class dadosSequenciaMacroTd50;
class dadosMacroTd50;
class dadosLayoutTd50;
class dadosLayoutTd50Menu;
class dadosVeiculo;
enum class listaCentral;
class dadosVeiculo_posicao;
class stIdioma;
struct linhaKml;

class dados : public QObject
{
    Q_OBJECT
public:
    // Turns a time text of the service's zone into the user's (texto, formato); none keeps it.
    using conversorHorario = std::function<QString(const QString&, const QString&)>;

    explicit dados(conversorHorario paraUsuario = {}, QObject* parent = nullptr);
    ~dados() override;

    // Frame: error text, connection, transactions, indexes.
    QString getErro();  // the accumulated text; empties it
    QString getNomeConexao() const { return m_nomeConexao; }
    // Transactions nest: an inner one is a savepoint, so its commit only joins the outer one
    // and its rollback undoes its own writes alone. A failed commit rolls back its own level
    // and reports.
    void openSqliteTransaction();
    bool commitSqliteTransaction();  // false when it failed
    void rollbackSqliteTransaction();
    void criarIndices();
    // The same, one step per call (0 .. contarIndices() - 1): each index statement, then the
    // occurrence summary's slices (the last contarFatiasResumo() steps); the first failure
    // waits for concluirIndices, which reports it once.
    static int contarIndices();
    static int contarFatiasResumo();
    void criarIndice(int i);
    void concluirIndices();
    void apagarTabela(const QString& tabela);  // every row of one schema table
    QString getNomeMotoristaBylogin(int motologin, int veioid);
    // The schema's spelling of a table name (case ignored); empty when no such table.
    static QString nomeTabela(const QString& nome);

    // Fleet writes.
    void insCliente(const dadosCliente& cli);
    void insVeiculo(const dadosVeiculo& vei);
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculos_posicao(const QList<dadosVeiculo_posicao>& veipl);  // the initial load
    // The position as a read of its row gives it back once written.
    static dadosVeiculo_posicao posicaoComoGuardada(const dadosVeiculo_posicao& veip);
    void remVeiculo(uint32_t veioid);
    void remCliente(uint32_t clioid);
    void remTodosVeiculos();
    void remOcorrenciaVeiculo(uint32_t veioid);  // every occurrence of the vehicle

    // Occurrence writes (dados_ocorrencia.cpp).
    void insOcorrencia(const dadosOcorrencia& oco);  // the key replaces
    // Seen marking: 'V' every unseen one of the vehicle and configured event up to `ocooid`,
    // any other letter that one only.
    void atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf,
                       const QString& ocologinvisualizador, const QString& ocodt_visualizado,
                       char modo);
    void atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus);
    // 'C' also deletes the older ones of the vehicle and event; any other letter that one only.
    void remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo);
    void remOcorrenciasComandoExpirado(dadosOcorrencia oco);  // its vehicle and event id

    // Areas, reference points and logins (dados_pontos.cpp).
    void insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos,
                 const QString& arelogin, const QString& aredt_alteracao, uint8_t areregra,
                 uint32_t areclasse);
    void insPontosArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    void insPontoReferencia(const dadosPontoReferencia& ponto);  // the key replaces
    void insLogin(const dadosLogin& login);
    void insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid);
    // A login's values but its login text; the login and its vehicle links; one
    // managing-company vehicle (dados_logins.cpp).
    void atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                  uint64_t vis, uint64_t com, uint64_t esp);
    void remLogin(uint32_t logoid);
    void remLogin_veiculo(uint32_t logoid);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome);

    // Configuration lists (dados_listas.cpp).
    void insAtuador(const dadosAtuador& atu);  // the key replaces
    void insRelatorioPosicoes(const dadosRelatorioPosicoes& rel);
    // Many rows through one prepared statement; false at the first that fails.
    bool insPosicoesRelatorio(const QVector<posicaoParaMapa>& posicoes);
    void insEvento(const dadosEvento& eve);    // a stored alert is updated
    void insEvento_veiculo(uint32_t evveveoid, uint32_t evvveioid);
    void insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio,
                 uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString& rotlogin);
    void insPontosRota(uint16_t ponindice, const QString& ponnome, uint32_t ponraio,
                       double ponlatitude, double ponlongitude);
    void insMensagem_teclado(const QString& mentmensagem, int32_t menttipo);
    void insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                      const QString& relicone, uint8_t reltipo, uint32_t relmenu,
                      uint16_t relcomando, const QString& reldispositivos, int32_t equipamento);
    void insGrupoComando(uint32_t grcooid, const QString& grconome,
                         const QString& grcoconfiguracao);
    void insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin);
    void insMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,
                      const QString& mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                      int32_t mttdsqmoid);  // replaces the macro, keeps its fields
    void insMacroTd50Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                           uint16_t dttdcoluna, uint8_t dttdobrigatorio);
    void insLayoutTd50(uint32_t lttdoid, const QString& lttdnome,
                       uint8_t lttdtravado);  // replaces the layout, keeps its buttons
    void insLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString& lttmnome,
                           uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho,
                           uint8_t tipo, uint32_t prox_default, uint8_t enviar);
    void insAcaoEmbarcadaMTC600(uint32_t laemoid, uint32_t aemoid, const QString& aemnome,
                                uint16_t aemtempo, const QString& aemcondicao,
                                const QString& aemacao);
    void insLayoutAcaoEmbarcadaMTC600(uint32_t laemoid, const QString& laemnome);
    void insLayoutGrupoPonto(uint32_t lgpoid, const QString& lgpnome);
    void insAudioAvd(uint16_t mesgoid, const QString& mesgnome);
    QList<QStringList> getRotas();     // header: rotoid, rotnome, rotraio, ...; by upper name
    QList<QStringList> getAudioAvd();  // mesgoid, mesgnome; by id
    QList<dadosSequenciaMacroTd50> getSequenciaMacroTd50();  // by name
    void insPontoReferenciaEmbarcadoAvd(uint16_t lgpdporeoid, const QString& porenome);  // every call adds
    // TMS3 keyboard layouts and their keys (every call adds a row); false when the statement
    // failed, with the failure in the error text.
    bool inserirLayoutMacroTMS3(int32_t ltmsoid, const QString& ltmsnome, const QString& ltmloglogin);
    bool inserirDetalheMacroTMS3(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                 const QString& ltmdtexto);
    bool apagarLayoutMacroTMS3();                     // every layout and every key
    bool apagarDetalheMacroTMS3(int32_t ltmdltmsoid);  // the keys of one layout
    // The driver register (dados_motoristas.cpp): a driver's id replaces its stored row.
    void insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                      const QString& motodt_admissao, const QString& mototp_moto,
                      const QString& mototp_tipo, const QString& filinome, uint32_t motoclioid,
                      uint32_t motologin, uint32_t motogenerico,
                      const QString& motodt_invalidacao, const QString& mototp_doc,
                      const QString& moto_doc);
    void apagarMotoristas();
    void apagaMotorista(uint32_t motoid);
    void insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid);  // the key replaces
    void insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,
                           uint32_t mogrexcluido);
    void atuVeiculoCorIcone(uint8_t cor, uint32_t veioid);
    uint32_t getClienteGrupoMotorista(uint32_t mogroid);  // 0 when the group is not stored
    // Driving-time types and TD50 macro sequences (dados_jornada.cpp): a type's id replaces
    // its stored row; a sequence is only added (the answer empties the table first).
    void insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao);
    // One holiday or holiday table, replacing the row of its id; ids are decimal texts.
    void insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                    const QString& ferdt_feriado);
    void insGrupoFeriado(const QString& fegoid, const QString& fegdescricao);
    void insSequenciaMacroTd50(uint32_t sqmoid, const QString& sqmnome);
    // The timekeeping justifications: the whole table replaced by the pairs, in list order.
    void insJustificativas(const QList<QVariant>& ids, const QList<QVariant>& nomes);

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
    QHash<uint32_t, dadosVeiculo_posicao> getVeiculos_posicao();  // every stored position
    // Slices of the fleet by id, for reads spread over several turns of the event loop: at
    // most `n` vehicles with an id above `depoisDe`, by id. The globe viewer's rows hold only
    // what its placemarks show, with the last position, customer name and occurrence count
    // joined in the same statement.
    QList<dadosVeiculo> getVeiculosDepois(uint32_t depoisDe, int n);
    // Up to n rows of a central list after the row of key (chave, linha) in the whole read's
    // order: its sort text, then the row id. Each row is the whole read's columns as texts, then
    // the key's two parts; the walk starts at ("", the least row id).
    QList<QStringList> getListaDepois(listaCentral lista, const QString& chave, qint64 linha, int n);
    QVector<linhaKml> getLinhasKml(uint32_t depoisDe, int n);
    QList<dadosVeiculo> getVeiculosTd50();     // terminal models 1, 8, 13, 22
    QList<dadosVeiculo> getVeiculosTavmdt();   // terminal models 15, 18
    // Keyboard and macro terminals by serial accessory: TD40 as records by plate; TMCD, TMS3
    // and satellite AVL as rows of the first 31 vehicle columns (id first, plate third).
    static constexpr int kColunasAcessorio = 31;
    QList<dadosVeiculo> getVeiculosTD40();
    QList<QStringList> getVeiculosTMCD();
    QList<QStringList> getVeiculosTMS3();
    QList<QStringList> getVeiculosLayoutAvl();
    QList<QStringList> getVeiculosProximos();  // plate, latitude, longitude
    QHash<uint32_t, uint8_t> getIgnicoes();    // vehicle id to the ignition of its last position
    QString getPlacaVeiculo(int32_t veioid);
    QStringList getVeiculosCliente(uint32_t clioid);
    bool isVeiculoVideovigilancia(int32_t veioid);
    QList<uint32_t> getIdsVeiculos();
    QList<QStringList> getRelatorioVeiculosPanicoTeste(const QString& veioids);

    // Logins, customers, drivers, branches and driver groups (dados_logins.cpp). Tables
    // marked "header" begin with a header row.
    QList<QStringList> getLogins();  // header
    QList<QStringList> getLoginVeiculosFora(uint32_t logoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logoid);
    QList<QStringList> cadClientes();  // header
    QList<QStringList> getMotoristas(bool soValidos);  // id, name, generic, login, customer
    QList<QStringList> getMotoristasLoginCache();     // name, generic, login, customer
    QList<QStringList> getFiliais(int32_t motoid);     // header
    QList<QStringList> getGrupoMotorista();            // header
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);  // header
    QList<QStringList> getGrupoMotoristaClioid(uint32_t clioid);
    QList<dadosCliente> getClientes();
    dadosLogin getLogin(uint32_t logoid);
    QStringList getLogin_veiculo(uint32_t logoid);
    QList<QStringList> getAcaoEmbarcadaMTC600();  // id, name; no header, no order
    QString getNomeMotorista(int32_t motoid);
    QString getNomeGrupoMotorista(int32_t mogroid, int32_t incluirExcluidos);
    QStringList validaMotorista(const QString& documento, const QString& tipoDocumento,
                                uint32_t login, uint32_t motoid, uint32_t filioid);

    // Occurrence reads.
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);  // times in the user's zone
    QList<uint64_t> getIdsOcorrencias(uint64_t veioid);  // in getOcorrencias's order
    int contarOcorrencias(uint64_t veioid);
    QList<dadosOcorrencia> getOcorrenciasPorId(const QList<uint64_t>& ids);  // user's zone, ids' order
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& ocoeventoconf);
    bool emPanico(uint32_t veioid);
    QPair<QString, int32_t> getUltimoVideoEventoRiscoInfo(int32_t veioid);
    QHash<uint32_t, QPair<QString, int32_t>> getUltimosVideosEventoRisco();  // by vehicle
    QHash<uint32_t, QPair<QString, int32_t>> getUltimosVideosEventoRisco(uint32_t primeiro,
                                                                          uint32_t ultimo);
    QHash<uint32_t, int> getContagemOcorrencias();  // vehicles with none are left out
    QString getUltimoVideoEventoRisco(int32_t veioid);

    // What the map reads of routes, areas and AVD areas (dados_mapa.cpp). A route or area no
    // longer stored reads as placeholders: the id, "[excluído]", zeros and "[login]".
    QStringList getRota(uint32_t rotoid);
    QList<QStringList> getPontosRota();  // highest index first
    QList<QStringList> getPontosArea();  // lowest index first
    QStringList getArea(uint32_t areoid);
    dadosAreaAvd getAreaAvd(uint32_t areavdoid);  // the default record when absent
    QList<dadosAreaAvd> getAreasAvd();            // by upper-case name
    void insAreaAvd(const dadosAreaAvd& area);
    // Circular areas (by upper-case name, written with bound values); remAreaAvd removes every
    // AVD area up to that id.
    QList<dadosAreaCircular> getAreasCircular();
    void insAreaCircular(const dadosAreaCircular& area);
    void remPontoReferencia(uint32_t poreoid);
    void remAreaAvd(uint32_t areavdoid);
    // Reads behind the grid, its summaries and the readable alert texts (dados_grade.cpp).
    QList<dadosPontoReferencia> getPontosReferencia(bool soEmbarcados, bool limitar);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);  // the default record when absent
    bool isOcorrenciaVisualizada(const QString& ocoeventoconf);
    dadosAtuador getAtuador(uint16_t atuoid);
    // One not stored reads "[excluído]", or "[não carregado]" when its table was not read.
    QStringList getGrupoComando(uint32_t grcooid, bool lido = true);   // id, name, configuration
    QStringList getAcaoEmbarcada(uint32_t acemoid, bool lido = true);  // id, name, login
    // Alerts, their vehicles and what the alert rows offer (dados_eventos.cpp). Families are
    // the alerts' equipment types: 1 classic, 2 and 6 AVD (read together), 4 RVS/LMU-800,
    // 7 Motos, 8 Rondavelia, 9 Mirabeck Light, 10 Tavrin Caminhoneiro.
    QList<QStringList> getEventos(int32_t familia);  // header; newest first
    dadosEvento getEvento(uint32_t eveoid);
    QStringList getEvento_veiculo(uint32_t eveoid);  // vehicle ids
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t familia);    // id, customer, plate
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia);  // id, customer, plate
    // Catalogue rows of one letter (0: every letter) sharing a bit with the mask: code,
    // description, letter, mask; by letter and description.
    QList<QStringList> getAtuadores(uint8_t atutipo, uint8_t mascara);
    void remEvento(uint32_t eveoid);
    void remEventoTodos();  // the AVD alerts (type 2)
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculo_Todos();
    void remEvento_veiculoFamilia(uint8_t familia);  // links of the family's stored alerts
    QList<QStringList> getAreas();                 // header
    QList<QStringList> getPontosReferenciaEmb();   // header; embarkable points
    bool existePontosReferenciaEmb();
    QStringList getMensagensTeclado(int32_t menttipo);  // -1: every type
    QList<QStringList> getGrupoComando();   // id, name, configuration
    // The command group the login asks for: always 0, so every group comes and replaces the table.
    uint32_t getGrupoComandoUltimo() { return 0; }
    QList<QStringList> getAcaoEmbarcada();  // id, name, login
    QList<QStringList> getLayoutMacroTMS3();                   // id, name
    QList<QStringList> getDetalheMacroTMS3(int32_t idLayout);  // key, macro, text
    QList<QStringList> getPontosReferenciaEmbarcadosAvd();     // id, name; by id, no header
    QList<QStringList> getLayoutAcaoEmbarcadaMTC600();         // id, name; no header
    // id, name, time, condition, action; empty when the store has no such action.
    QStringList getAcaoEmbarcadaMTC600(uint32_t aemoid);
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheMTC600(uint32_t laemoid);  // the five texts
    void excluirLayoutAcaoEmbarcadaMTC600(uint32_t laemoid);
    QList<QStringList> getLayoutGrupoPonto();  // id, name
    // Terminal families present in the fleet: true when one vehicle row matches.
    bool isMTC();
    bool isMTC600();
    bool isMTC550();
    bool isMTC700();
    bool isLMUCarga();
    bool isMSC830();
    bool isRVSGSM();  // model and class must both match
    bool isMotos();
    bool isRondavelia();
    bool isTmCAN();
    bool isMirabeckLight();
    bool isTavrinCaminhoneiro();
    bool temTecladoTMS3();  // accessory 203 on either serial port
    // Report definitions: reloid, relnome, relparametros, relicone, reltipo, relmenu,
    // relcomando, reldispositivos.
    QList<QStringList> getRelatorios();
    // Driving-time types and the TD50 macros as the driving-time windows read them
    // (dados_jornada.cpp), in table order.
    QList<QStringList> getTiposTempoDirecao();  // id, description
    QList<QStringList> getMacroTd50();  // id, name, content, macro, initial, sequence id
    int getTipoMacroTd50(int32_t mttdoid);       // 0 when none
    QString getSeqnomeBySqmoid(int32_t sqmoid);  // empty when none
    // TD50 macros and keypad layouts (dados_td50.cpp): the default record when not stored.
    dadosMacroTd50 getMacroTd50(uint32_t mttdoid);  // with its fields by id
    dadosMacroTd50 getMacroTd50Inicial();
    QList<QStringList> getLayoutTd50();  // id, name, locked; table order
    dadosLayoutTd50 getLayoutTd50(uint32_t lttdoid);  // buttons with a macro, by macro id
    dadosLayoutTd50Menu getLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos);
    bool getMacroTd50Atual(uint32_t mttdaoid, QString& mttdanome);  // false: name untouched
    void insMacroTd50Atual(uint32_t mttdaoid, const QString& mttdanome);  // the id replaces
    void remMacroTd50Campos(uint32_t dttdmttdoid);
    void remLayoutTd50Menus(uint32_t lttmlttdoid);
    bool remLayoutTd50MacroMenu(uint32_t lttmlttdoid, uint32_t mttdoidDestino, int32_t lttmpos,
                                uint32_t lttmmttdoid);
    QList<stJustificativa> getJustificativas();  // in table order
    QStringList getRelatorio(uint32_t reloid);  // the eight texts; empty when not stored
    QList<QStringList> getGruposFeriado();      // holiday tables: fegoid, fegdescricao
    // The holidays of one table: feroid, fernome, ferdt_feriado (the date text as stored).
    QList<QStringList> getFeriadosByGrupo(int32_t fegoid);
    // The last positions report: a translated header row, then per position its date as
    // "dd-MM-yyyy hh:mm:ss", speed, ignition, block, battery, latitude, longitude, state, town,
    // street, district, number, satellite, memory, GPS, reference point and three temperatures.
    QList<QStringList> getRelatorioPosicoes();
    // The same rows in slices for getListaDepois: up to `n` after the row id `linha`, the
    // header first when `linha` is below 0 (before any row); each row ends with an empty key
    // and its row id (the header's: 0, so a slice after it starts at the first row).
    QList<QStringList> getRelatorioPosicoesDepois(qint64 linha, int n);

private:
    void criarTabelas();
    void garantirColunaVideovigilancia();
    void sorterEmBloco();
    void iniciarResumoOcorrencias();
    void contarResumoOcorrencias(int fatia);
    bool sqlResumo(const char* sql);  // false (logged) when it failed
    void popularTabelas();
    void pragma(const char* sql);
    // `verbo` on the savepoint of the current depth; false (and `erro`) when it failed.
    bool savepoint(const char* verbo, QSqlError* erro = nullptr);

    // A statement prepared once for the store's life; nullptr after reporting `mensagem`.
    QSqlQuery* preparada(const QString& sql, const char* mensagem);
    // Prepares (once), binds `valores` in order and runs; nullptr after reporting `mensagem`.
    QSqlQuery* executar(const QString& sql, std::initializer_list<QVariant> valores,
                        const char* mensagem);
    // executar() for a read: the rows, released when the reader goes out of scope.
    leituraBd ler(const QString& sql, std::initializer_list<QVariant> valores,
                  const char* mensagem);
    // Whether the read finds a row.
    bool existe(const QString& sql, std::initializer_list<QVariant> valores, const char* mensagem);
    // `cabecalho` (when not empty), then every row's first `colunas` columns as texts.
    QList<QStringList> tabelaTexto(const QStringList& cabecalho, const QString& sql,
                                   std::initializer_list<QVariant> valores, int colunas,
                                   const char* mensagem);
    enum class fraseLimpeza { limpar, naoFoiPossivel, excluir };
    void esvaziar(const char* tabela, fraseLimpeza frase = fraseLimpeza::limpar);
    void esvaziar(const QString& tabela, const QString& mensagem);
    QList<dadosVeiculo> lerVeiculos(const QString& sql, bool comVideo);
    QList<QStringList> veiculosComAcessorio(const QString& condicao);
    dadosOcorrencia lerOcorrencia(const QString& sql, uint64_t chave);
    QStringList lerTextosPorId(const QString& sql, uint32_t id, const char* mensagem,
                               const QStringList& ausente);
    bool existeVeiculo(const char* teste, const char* sql);
    QList<QStringList> veiculosDoEvento(const QString& consulta, uint32_t eveoid, uint8_t familia);

    // Appends the translated message and the driver's text, and logs the whole error text;
    // a null message only logs the driver's text.
    void falha(const char* mensagem, const QSqlError& erro);
    void falhaTexto(const QString& entrada);

    QString m_erro;
    const QString m_tipo = QStringLiteral("dados");
    QString m_nomeConexao;
    QSqlDatabase m_db;
    conversorHorario m_paraUsuario;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_preparadas;
    int m_transacoes = 0;  // open transactions, the outermost included
    bool m_resumoMantido = false;  // the occurrence summary's counts are kept by triggers
    bool m_resumoFalhou = false;     // a slice failed: the grouped read stays
    qint64 m_resumoMarca = 0;        // the summary has counted every id up to this one
    bool m_resumoContouMarca = false;
    int m_resumoPorFatia = 1;
    QSqlError m_erroIndices;  // the first failed index statement since the last report
};
