#pragma once
// The session hub: session and settings values, rights, version, command tickets, the one
// road to the store, and the relay signals between windows and the server link.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>

#include "core/stausencia.h"
#include "core/stcomando.h"
#include "core/stferiado.h"
#include "core/stfrase.h"
#include "base/stjustificativa.h"
#include "core/stmacroajustes.h"

class QPixmap;
struct valoresProxy;
class apresentador;
class apresentadorAdiado;
class areaTrabalho;
class tocadorSom;
class dados;
class dadosAtuador;
class dadosEvento;
struct posicaoParaMapa;
class dadosCliente;
class dadosLogin;
class dadosPontoReferencia;
class dadosSequenciaMacroTd50;
class dadosMacroTd50;
class dadosLayoutTd50;
class dadosLayoutTd50Menu;
class stIdioma;
class dadosVeiculo;
enum class listaCentral;
class dadosVeiculo_posicao;
class dadosOcorrencia;
class dadosAreaAvd;
class dadosAreaCircular;
struct linhaKml;

// A plain value with an inline getter and setter.
#define CLICONF_VALOR(Tipo, membro, inicial, Get, Set)                                     \
public:                                                                                    \
    Tipo Get() const { return membro; }                                                    \
    void Set(const Tipo& v) { membro = v; }                                                \
private:                                                                                   \
    Tipo membro = inicial;

class cliConf : public QObject
{
    Q_OBJECT
public:
    explicit cliConf(QObject* parent = nullptr);
    ~cliConf() override;

    // Session key and rights, read directly by whoever tests them.
    uint8_t chaveSessao[16] = {0};
    uint64_t perm_visualizacao = 0;
    uint64_t perm_comandos = 0;
    uint64_t perm_especial = 0;
    int32_t classe_local = 0;
    int32_t classe_servidor = 0;
    QString flagRelatorio;  // "s", among the fixed parameters of report requests
    struct { bool ativo = true; } fusoHorarioSistema;  // feature toggle

    void setPermVisualizacao(uint64_t v) { perm_visualizacao = v; }
    void setPermComando(uint64_t v) { perm_comandos = v; }
    void setPermEspecial(uint64_t v) { perm_especial = v; }
    void setClasseLocal(uint64_t v) { classe_local = static_cast<int32_t>(static_cast<uint32_t>(v)); }
    void setClasseServidor(uint64_t v) { classe_servidor = static_cast<int32_t>(static_cast<uint32_t>(v)); }
    // Vehicles of the login's vehicle answer.
    uint32_t quantidadeVeiculos = 0;
    uint32_t getQuantidadeVeiculos() const { return quantidadeVeiculos; }

    // The occurrence-video token of this session (emptied with the store); a secret: only its
    // length is ever logged.
    void setTokenVideo(const QString& token, const QString& tipo, uint32_t expira,
                       const QString& endpoint);  // sigVideoTokenAtualizado
    bool tokenVideoExpirado() const;  // true when a new one must be asked for
    QString getTokenVideo() const { return m_tokenVideo; }
    QString getTipoTokenVideo() const { return m_tipoTokenVideo; }
    uint32_t getExpiraTokenVideo() const { return m_expiraTokenVideo; }
    QString getEndpointVideo() const { return m_endpointVideo; }
    // The service refused the token request: sigTokenVideoRecusado.
    void recusarTokenVideo(const QString& texto);

    // The file bytes of the photo of the driver last detailed, under its answer's ticket: an
    // unchanged photo goes back as it came rather than encoded again (emptied with the store).
    void setFotoMotoristaRecebida(uint16_t ticket, const QByteArray& bytes);
    QByteArray getFotoMotoristaRecebida(uint16_t ticket) const;

    // The last camera image of each vehicle with the date text that came with it, for the
    // vehicle window; a session's images go with its store.
    void setVeiImagem(uint32_t veioid, const QPixmap& imagem, const QString& data);  // replaces
    QPixmap getVeiImagem(uint32_t veioid) const;      // null when none
    QString getVeiImagemData(uint32_t veioid) const;  // empty when none

    // Command tickets.
    uint16_t novoComando(int32_t comando, QVariant dados, QObject* solicitante);
    stComando getComando(uint16_t ticket);
    // A handler of the service's frames begins or ends: what is sent after it is not part of
    // the work that ran before it (a window's opening call whose end is seen a turn later).
    void marcarFronteiraQuadro() { emit fronteiraQuadro(); }
    // The ticket the next request will take (a window that must tell its answers apart keeps it).
    uint16_t proximoTicket() const { return m_comandos.size() >= 65535 ? 0 : static_cast<uint16_t>(m_comandos.size()); }
    int quantidadeComandos() const { return m_comandos.size(); }
    // A request's bytes leaving for the service (handed to the system): sent whole, or how far
    // a long one is (pedidoEnviado, pedidoEnviando).
    void avisarEnvio(uint16_t ticket, qint64 enviados, qint64 total);

    // Every message box and file dialog of the program. What is asked while a connection
    // reads a frame waits for the read to end (apresentadorAdiado) before `a` shows it.
    apresentador& getApresentador() const;
    void setApresentador(std::unique_ptr<apresentador> a);
    // Default handlers, program starts and the default browser; tests install a recorder.
    areaTrabalho& getAreaTrabalho() const { return *m_areaTrabalho; }
    void setAreaTrabalho(std::unique_ptr<areaTrabalho> a);

    // Run-time texts translated in this class's context.
    static QString traduzir(const QString& texto);
    // The two point-group names the service sends untranslated; any other name unchanged.
    static QString traduzirAcaoPonto(const QString& nome);

    void setPorta(uint16_t p) { m_porta = p; }
    void setPorta(const QString& texto);  // 0 when not a decimal number from 0 to 65535
    uint16_t getPorta() const { return m_porta; }
    // "-p" on the command line: that port holds for the whole run, over the saved one.
    void fixarPortaLinhaComando(const QString& texto) { setPorta(texto); m_portaFixada = true; }
    bool portaFixada() const { return m_portaFixada; }

    QTimeZone getTimeZone() const { return m_timeZone; }
    // The zone in force is never empty: an unknown zone gives the operating system's.
    void setTimeZone(const QTimeZone& tz);

    QString getUsuario() const { return m_usuario; }
    QString getLoginSessao() const { return m_login; }
    QString getSenha() const { return m_senha; }
    bool getCarregarOcorrencias() const { return m_carregarOcorrencias; }
    bool getLoginAdministrador() const { return m_loginAdministrador; }
    void setEstiloString(QString s) { m_estiloString = std::move(s); }
    QString getEstiloString() const { return m_estiloString; }
    void setInfoSistema(QString s) { m_infoSistema = std::move(s); }
    QString getInfoSistema() const { return m_infoSistema; }
    bool getAutorizacaoChat() const { return m_autorizacaoChat; }
    void setAutorizacaoChat(bool b) { m_autorizacaoChat = b; }

    // Requests the hub makes on others' behalf.
    void solicitarDispositivosInibidos(uint32_t veioid);
    void solicitarLogins(QObject* solicitante);
    void solicitarGrupoVeiculos(QObject* solicitante);

    // The monitoring grid's own caches, kept here so they outlive its windows.
    QMap<uint32_t, QString> nomesPontosReferencia;  // reference-point code to name
    QSet<uint32_t> pontosReferenciaPedidos;          // codes the grid asked the service for

    // Alarm sounds of the grid; tests install a recorder.
    tocadorSom& getTocador();  // the Qt Multimedia player until one is installed
    void setTocador(std::unique_ptr<tocadorSom> t);

    // What the map reads and writes of routes, areas and AVD areas; errors titled "Erro".
    QStringList getRota(uint32_t rotoid);
    QList<QStringList> getPontosRota();  // highest index first
    QList<QStringList> getPontosArea();  // lowest index first
    QStringList getArea(uint32_t areoid);
    dadosAreaAvd getAreaAvd(uint32_t areavdoid);
    QList<dadosAreaAvd> getAreasAvd();  // by upper-case name
    // Stores one AVD area and announces it (signal insAreaAvd) when the store took it.
    void insAreaAvd(uint32_t areavdoid, const QString& areavdnome, const QString& areavddescricao,
                    double areavdlatitude1, double areavdlongitude1, double areavdlatitude2,
                    double areavdlongitude2, const QString& areavdlogin, const QString& areavddt_alteracao,
                    bool areavdregra, uint32_t areavdclasse);
    // Circular areas (by upper-case name) and the point and AVD deletes; errors titled "Erro". A
    // stored circular area is announced (signal insAreaCircular).
    QList<dadosAreaCircular> getAreasCircular();
    void insAreaCircular(const dadosAreaCircular& area);
    void remPontoReferencia(uint32_t poreoid);
    void remAreaAvd(uint32_t areavdoid);  // every AVD area up to that id

    // Store reads behind the grid and its summaries (cliconf_grade.cpp); errors titled "Erro".
    QList<dadosPontoReferencia> getPontosReferencia(bool soEmbarcados, bool limitar);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    bool isOcorrenciaVisualizada(const QString& ocoeventoconf);
    // Names for the readable texts, kept for the login (cliconf_eventos.cpp): emptied at logoff
    // and whenever the catalogue, command-group or embedded-action table is written.
    dadosAtuador getAtuador(uint16_t atuoid);
    QStringList getGrupoComando(uint32_t grcooid);   // id, name, configuration
    QStringList getAcaoEmbarcada(uint32_t acemoid);  // id, name, login
    // Until the command groups, or the embedded actions, are read in this session, a name they
    // lack reads "[não carregado]" and is not kept: nothing is called deleted for want of a read.
    enum class catalogoNomes { gruposComando, acoesEmbarcadas };
    void setCatalogoLido(catalogoNomes c);
    bool catalogoLido(catalogoNomes c) const;
    // The lists read in this session, by the code of the request whose answer brought them (the
    // dispatcher marks every answer it read whole); emptied when the session's store goes.
    void setListaLida(uint16_t codigo);
    bool listaLida(uint16_t codigo) const;
    // The command group the login asks for: always 0, so every group comes and replaces the table.
    QVariant getGrupoComandoUltimo();

    // Alerts and what their rows offer (cliconf_eventos.cpp; families as in dados.h).
    QList<QStringList> getEventos(int32_t familia);  // header row first
    dadosEvento getEvento(uint32_t eveoid);
    QStringList getEvento_veiculo(uint32_t eveoid);
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t familia);
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia);
    QList<QStringList> getAtuadores(uint8_t atutipo, uint8_t mascara);
    QList<QStringList> getAreas();                // header row first
    QList<QStringList> getPontosReferenciaEmb();  // header row first
    bool existePontosReferenciaEmb();
    QStringList getMensagensTeclado(int32_t menttipo);
    QList<QStringList> getGrupoComando();   // id, name, configuration
    QList<QStringList> getAcaoEmbarcada();  // id, name, login
    QList<QStringList> getLayoutMacroTMS3();                   // id, name
    QList<QStringList> getDetalheMacroTMS3(int32_t idLayout);  // key, macro, text
    QList<QStringList> getPontosReferenciaEmbarcadosAvd();     // id, name; no header row
    QList<QStringList> getLayoutAcaoEmbarcadaMTC600();         // id, name; no header row
    QStringList getAcaoEmbarcadaMTC600(uint32_t aemoid);       // the five texts, or empty
    // The five texts of every action the store links to the layout.
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheMTC600(uint32_t laemoid);
    // The layout's action links, then the layout.
    void exlcuirLayoutAcaoEmbarcadaMTC600O(uint32_t laemoid);
    QList<QStringList> getLayoutGrupoPonto();  // id, name
    void remEvento(uint32_t eveoid);
    void remEventoTodos();
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculo_Todos();
    void remEvento_veiculoFamilia(uint8_t familia);

    // Readable texts of alert condition and action strings (cliconf_descricao.cpp).
    QString descricaoParametrosComando(const QString& texto, bool modo, bool inibido);
    // The same, code 516 followed by the UTC offset of the alert's zone `fuso`.
    QString descricaoEventoAcaoFuso(const QString& texto, bool modo, const QString& fuso,
                                    bool inibido);
    QString descricaoParametro(char tipo, const QString& valor, int modo, bool inibido);
    QString descricaoSensores(const QString& tipo, const QString& valor, bool modo, bool inibido);
    QString descricaoCameras(const QString& valor);

    CLICONF_VALOR(bool, m_ocorrenciasCarregadas, false, getOcorrenciasCarregadas, setOcorrenciasCarregadas)
    CLICONF_VALOR(QString, m_servidor, QStringLiteral("localhost"), getServidor, setServidor)
    CLICONF_VALOR(uint16_t, m_vlrPortaPadraoGoogle, 0, getVlrPortaPadraoGoogle, setVlrPortaPadraoGoogle)
    CLICONF_VALOR(bool, m_proxyHabilitado, false, getProxyHabilitado, setProxyHabilitado)
    CLICONF_VALOR(QString, m_proxyHost, QString(), getProxyHost, setProxyHost)
    CLICONF_VALOR(uint16_t, m_proxyPorta, 0, getProxyPorta, setProxyPorta)
    CLICONF_VALOR(QString, m_proxyUsuario, QString(), getProxyUsuario, setProxyUsuario)
    CLICONF_VALOR(QString, m_proxySenha, QString(), getProxySenha, setProxySenha)
    CLICONF_VALOR(uint32_t, m_corOcorrencia, 0, getCorOcorrencia, setCorOcorrencia)
    CLICONF_VALOR(uint32_t, m_corSemSinal, 0, getCorSemSinal, setCorSemSinal)
    CLICONF_VALOR(int32_t, m_tempoAnaliseSemSinal, 0, getTempoAnaliseSemSinal, setTempoAnaliseSemSinal)
    CLICONF_VALOR(QString, m_somAlerta, QString(), getSomAlerta, setSomAlerta)
    CLICONF_VALOR(QString, m_somPanico, QString(), getSomPanico, setSomPanico)
    CLICONF_VALOR(QString, m_somTextoLivre, QString(), getSomTextoLivre, setSomTextoLivre)
    CLICONF_VALOR(QString, m_somMacro, QString(), getSomMacro, setSomMacro)
    CLICONF_VALOR(bool, m_somTextoLivreHabilitado, false, getSomTextoLivreHabilitado, setSomTextoLivreHabilitado)
    CLICONF_VALOR(bool, m_somPanicoHabilitado, false, getSomPanicoHabilitado, setSomPanicoHabilitado)
    CLICONF_VALOR(bool, m_somAlertaHabilitado, false, getSomAlertaHabilitado, setSomAlertaHabilitado)
    CLICONF_VALOR(bool, m_somMacroHabilitado, false, getSomMacroHabilitado, setSomMacroHabilitado)
    CLICONF_VALOR(bool, m_somOcorrenciasLiberado, false, getSomOcorrenciasLiberado, setSomOcorrenciasLiberado)
    CLICONF_VALOR(QString, m_mapaMapServerEnd, QString(), getMapaMapServerEnd, setMapaMapServerEnd)
    CLICONF_VALOR(QString, m_mapaGeoportalEnd, QString(), getMapaGeoportalEnd, setMapaGeoportalEnd)
    CLICONF_VALOR(int32_t, m_tipoServidorMapa, 0, getTipoServidorMapa, setTipoServidorMapa)
    CLICONF_VALOR(int32_t, m_tipoPortaGoogle, 0, getTipoPortaGoogle, setTipoPortaGoogle)
    CLICONF_VALOR(uint8_t, m_versaoMaior, 0, getVersaoMaior, setVersaoMaior)
    CLICONF_VALOR(uint8_t, m_versaoMenor, 0, getVersaoMenor, setVersaoMenor)
    CLICONF_VALOR(uint8_t, m_versaoRevisao, 0, getVersaoRevisao, setVersaoRevisao)
    CLICONF_VALOR(uint8_t, m_versaoBuild, 0, getVersaoBuild, setVersaoBuild)
    CLICONF_VALOR(QString, m_idioma, QString(), getIdioma, setIdioma)
    CLICONF_VALOR(QString, m_versaoQt, QString(), getVersaoQt, setVersaoQt)
    CLICONF_VALOR(uint16_t, m_pid, 0, getPid, setPid)
    CLICONF_VALOR(bool, m_gerarPopUp, false, getGerarPopUp, setGerarPopUp)
    CLICONF_VALOR(QSize, m_tamJanRelUltimosComandos, QSize(), getTamJanRelUltimosComandos, setTamJanRelUltimosComandos)
    CLICONF_VALOR(QSize, m_tamJanRelLoginOnline, QSize(), getTamJanRelLoginOnline, setTamJanRelLoginOnline)
    CLICONF_VALOR(QSize, m_janRelatorioSize, QSize(), getJanRelatorioSize, setJanRelatorioSize)
    CLICONF_VALOR(bool, m_janRelatorioMaximizado, false, getJanRelatorioMaximizado, setJanRelatorioMaximizado)
    CLICONF_VALOR(int32_t, m_numOcorrencias, 0, getNumOcorrencias, setNumOcorrencias)
    CLICONF_VALOR(int32_t, m_horasOcorrencias, 0, getHorasOcorrencias, setHorasOcorrencias)
    CLICONF_VALOR(uint16_t, m_lookAndFeel, 0, getLookAndFeel, setLookAndFeel)
    CLICONF_VALOR(bool, m_notificaLf, false, getNotificaLf, setNotificaLf)
    CLICONF_VALOR(uint16_t, m_compilacaoDefault, 0, getCompilacaoDefault, setCompilacaoDefault)
    CLICONF_VALOR(bool, m_keepAlive, false, getKeepAlive, setKeepAlive)
    CLICONF_VALOR(bool, m_enviarLogConexao, false, getEnviarLogConexao, setEnviarLogConexao)
    CLICONF_VALOR(bool, m_videoNaGrade, true, getVideoNaGrade, setVideoNaGrade)
    CLICONF_VALOR(bool, m_gerenciadora, false, isGerenciadora, setGerenciadora)
    CLICONF_VALOR(bool, m_loginEmail, false, isLoginEmail, setLoginEmail)

    // ---- Local store (cliconf_dados.cpp): the one store, its client and vehicle caches, and
    // one method per store operation; a failure is shown in a critical box, titled "Erro"
    // unless noted. "Only forwards": the error text stays for the next method that shows it.
public:
    QString iniciarBd();  // a new, empty store; returns its error text, empty when ready
    void finalizarBd();   // drops the store and the caches of the session (bdFinalizado)
    void openSqliteTransaction();    // only forwards
    void commitSqliteTransaction();  // shows a failed commit
    // The frames of one slice of the reading loop in one store transaction. The token is the
    // store it was opened on: a store replaced meanwhile is left alone. The error text is
    // shown only when the commit fails; otherwise it stays for whoever shows it.
    QPointer<QObject> abrirLoteBd();
    void concluirLoteBd(const QPointer<QObject>& lote);
    void apagarTabela(const QString& tabela);  // only forwards; empties the matching cache
    void limparTabela(const QString& tabela);  // only forwards
    bool criarIndices();                       // true when nothing failed
    // The same indexes one statement per call, so the caller can spread them over turns. The
    // token is the store they are made on: a store replaced meanwhile is left alone. The first
    // failure is shown once, by concluirIndices, which also readies the occurrence summary.
    int contarIndices() const;
    QPointer<QObject> iniciarIndices();
    bool criarIndice(const QPointer<QObject>& loja, int i);  // false once the store is replaced
    bool concluirIndices(const QPointer<QObject>& loja);     // true when nothing failed
    QString getNomeMotoristaBylogin(uint32_t motologin, uint32_t veioid);
    void insCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                    const QString& cliendereco);
    void insVeiculo(const dadosVeiculo& vei);                          // sigInsVeiculo
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);         // sigInsVeiculo_posicao
    void insVeiculo_posicoesCargaInicial(QList<dadosVeiculo_posicao>& veipl);
    void remVeiculo(uint32_t veioid);  // drops it from the cache; removerVeiculo
    void remCliente(uint32_t clioid);  // removerVeiculo for each of its vehicles, which stay
    void remTodosVeiculos();  // and the vehicle cache; the error text stays for the next wrapper
    void remOcorrenciaVeiculo(uint32_t veioid);
    void insOcorrencia(const dadosOcorrencia& oco);  // sigInsOcorrencia
    // The first pending occurrences of the session, in the caller's transaction; one box for
    // every failure, sigInsOcorrenciasCargaInicial when none.
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf,
                       const QString& ocologinvisualizador, const QString& ocodt_visualizado,
                       char modo);  // atualizarOcorrencia
    void atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid,
                            int32_t ocovideostatus);  // atualizarOcorrencia
    void remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo);  // removerOcorrencia
    void remOcorrenciasComandoExpirado(uint64_t ocooid);                  // removerOcorrencia
    void insPontoReferencia(const dadosPontoReferencia& ponto);
    void insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos,
                 const QString& arelogin, const QString& aredt_alteracao, uint8_t areregra,
                 uint32_t areclasse);
    void insPontosArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    void insLogin(uint32_t logoid, const QString& loglogin, const QString& lognome,
                  const QString& logemail, const QString& logsenha, uint64_t perm_visualizacao,
                  uint64_t perm_comandos, uint64_t perm_especial);
    void insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid);
    void atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                  uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void remLogin(uint32_t logoid);
    void remLogin_veiculo(uint32_t logoid);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome);  // "Erro insVeiculoGerenciadora"
    void insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                      const QString& motodt_admissao, const QString& mototp_moto,
                      const QString& mototp_tipo, const QString& filinome, uint32_t motoclioid,
                      uint32_t motologin, uint32_t motogenerico,
                      const QString& motodt_invalidacao, const QString& mototp_doc,
                      const QString& moto_doc);
    void insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid);
    void insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,
                           uint32_t mogrexcluido);
    void insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao);
    void insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                    const QString& ferdt_feriado);
    void insGrupoFeriado(const QString& fegoid, const QString& fegdescricao);
    void insSequenciaMacroTd50(uint32_t sqmoid, const QString& sqmnome);  // "Erro insSequenciaMacroTd50"
    void insJustificativas(const QList<QVariant>& ids, const QList<QVariant>& nomes);  // replaces them all
    // Writes the colour, drops the vehicle from the cache and announces its position again
    // (sigInsVeiculo_posicao), so the grid and the map redraw it.
    void atuVeiculoCorIcone(uint8_t cor, uint32_t veioid);
    void insAtuador(const dadosAtuador& atu);
    void insRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao,
                              uint8_t bloqueio, uint8_t bateria, double latitude,
                              double longitude, const QString& estado, const QString& municipio,
                              const QString& rua, const QString& bairro, uint16_t numero,
                              uint8_t satelite, uint8_t memoria, uint8_t gps, uint16_t rpm,
                              const QString& ponto_referencia, uint32_t hodometro,
                              const QString& temperatura1, const QString& temperatura2,
                              const QString& bateria2, const QString& gps2,
                              const QString& temperatura3);
    // A slice of a report's positions for the map, in one statement prepared once.
    void insRelatorioPosicoes(const QVector<posicaoParaMapa>& posicoes);
    void insEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao,
                   const QString& evelogin, uint8_t evetpequipamento, const QString& evetimezone);
    void insEvento_veiculo(uint32_t evveveoid, uint32_t evvveioid);
    void insRota(int32_t rotoid, const QString& rotnome, int32_t rotraio,
                 uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString& rotlogin);
    void insPontosRota(uint16_t ponindice, const QString& ponnome, int32_t ponraio,
                       double ponlatitude, double ponlongitude);
    void insRelatorio(int32_t reloid, const QString& relnome, const QString& relparametros,
                      const QString& relicone, uint8_t reltipo, uint32_t relmenu,
                      uint16_t relcomando, const QString& reldispositivos, uint32_t equipamento);
    void insGrupoComando(uint32_t grcooid, const QString& grconome,
                         const QString& grcoconfiguracao);
    void insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin);
    void insMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,
                      const QString& mttdmacro, bool mttdinicial, int32_t mttdtmttoid,
                      uint32_t mttdsqmoid);
    void insMacroTd50Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                           uint16_t dttdcoluna, bool dttdobrigatorio);
    void insLayoutTd50(uint32_t lttdoid, const QString& lttdnome, bool lttdtravado);
    void insLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString& lttmnome,
                           uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho,
                           uint8_t tipo, uint32_t prox_default, bool enviar);
    void insAcaoEmbarcadaMTC600(uint32_t laemoid, uint32_t aemoid, const QString& aemnome,
                                uint16_t aemtempo, const QString& aemcondicao,
                                const QString& aemacao);
    void insLayoutAcaoEmbarcadaMTC600(uint32_t laemoid, const QString& laemnome);
    // One point-group layout per position of the two parallel lists.
    void insLayoutGrupoPonto(const QList<uint32_t>& ids, const QStringList& nomes);
    void insPontoReferenciaEmbarcadoAvd(uint16_t lgpdporeoid, const QString& porenome);
    // TMS3 keyboard layouts and their keys; a failure is shown titled "Erro " and the name.
    bool inserirLayoutMacroTMS3(int32_t ltmsoid, const QString& ltmsnome, const QString& ltmloglogin);
    bool inserirDetalheMacroTMS3(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                 const QString& ltmdtexto);
    bool apagarLayoutMacroTMS3();                     // every layout with its keys
    bool apagarDetalheMacroTMS3(int32_t ltmdltmsoid);  // the keys of one layout
    void insIdioma(uint16_t idIdioma, const QString& locale, const QString& nomeIdioma);
    // The default zone: the operating system's (the service's when the toggle is off), as the
    // store lists it, or by its id when the store does not list it; only forwards.
    QTimeZone getTimeZoneById();
    QList<QTimeZone> getListTimezone();       // only forwards
    QList<stIdioma> getListaIdiomas();        // only forwards
    stIdioma getIdiomaById(uint16_t idioid);  // only forwards
    void limparRelatorioPosicoes();
    // The positions report's rows are the newest request's: an answer to an earlier one is not
    // stored on top of them.
    void setPedidoRelatorioPosicoes(uint16_t ticket) { m_pedidoRelatorioPosicoes = ticket; }
    bool pedidoRelatorioPosicoesAtual(uint16_t ticket) const { return ticket == m_pedidoRelatorioPosicoes; }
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
    void limparLayoutAcaoEmbarcadaMTC600();
    void limparLayoutAcaoMTC600();
    void limparMotoristas();
    void limparAreasAvd();
    void limparLayoutGrupoPonto();
    void limparFiliais();                        // "Erro limparFiliais"
    void limparGrupoMotorista();                 // "Erro limparGrupoMotorista"
    void limparAudioAvd();                       // "Erro limparAudioAvd"
    void limparPontosReferenciaEmbarcadosAvd();  // "Erro limparPontosReferenciaEmbarcadosAvd"
    void limparVeiculoGerenciadora();            // "Erro limparVeiculoGerenciadora"
    void limparSequenciaMacroTd50();             // "Erro limparSequenciaMacroTd50"
    void limparJustificativas();
    void limparAreasCircular();
    // Terminal families of the fleet; they leave a failure's text for the next method.
    bool isMTC();
    bool isMTC600();
    bool isMTC550();
    bool isMTC700();
    bool isLMUCarga();
    bool isMSC830();
    bool isRVSGSM();
    bool isMotos();
    bool isRondavelia();
    bool isMirabeckLight();
    bool isTavrinCaminhoneiro();
    bool temTecladoTMS3();
    QList<QStringList> getRelatorios();  // report definitions, 8 texts a row
    // Driving-time types and the TD50 macros of the driving-time windows, in table order.
    QList<QStringList> getTiposTempoDirecao();  // id, description
    QList<QStringList> getMacroTd50();  // id, name, content, macro, initial, sequence id
    int getTipoMacroTd50(uint32_t mttdoid);       // 0 when none
    QString getSeqnomeBySqmoid(int32_t sqmoid);   // only forwards; empty when none
    // TD50 macros and keypad layouts as the editors and the save requests read them back.
    dadosMacroTd50 getMacroTd50(uint32_t mttdoid);
    dadosMacroTd50 getMacroTd50Inicial();
    QList<QStringList> getLayoutTd50();  // id, name, locked
    dadosLayoutTd50 getLayoutTd50(uint32_t lttdoid);
    dadosLayoutTd50Menu getLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos);
    bool getMacroTd50Atual(uint32_t mttdaoid, QString& mttdanome);
    void insMacroTd50Atual(uint32_t mttdaoid, const QString& mttdanome);
    void remMacroTd50Campos(uint32_t dttdmttdoid);
    void remLayoutTd50Menus(uint32_t lttmlttdoid);
    bool remLayoutTd50MacroMenu(uint32_t lttmlttdoid, uint32_t mttdoidDestino, int32_t lttmpos, uint32_t lttmmttdoid);
    QList<stJustificativa> getJustificativas();   // timekeeping justifications, in table order
    QStringList getRelatorio(uint32_t reloid);  // one definition's 8 texts; empty when unknown
    QMap<int, QString> getGruposFeriado();      // holiday tables: id -> name; only forwards
    // The holidays of one table in store order; a date that does not read as "dd/MM/yyyy" is
    // null. Only forwards.
    QList<stFeriado> getFeriadosByGrupo(int32_t fegoid);
    QList<QStringList> getRelatorioPosicoes();  // header row first (dados::getRelatorioPosicoes)
    QList<QStringList> getRotas();     // header row first, then by upper-case name
    QList<QStringList> getAudioAvd();  // AVD audio messages: id, name; by id
    QList<dadosSequenciaMacroTd50> getSequenciaMacroTd50();  // by name
    void insAudioAvd(uint16_t mesgoid, const QString& mesgnome);
    // Equipment of one vehicle (cliconf_equipamento.cpp): serial accessories, actuator slots
    // 1 to 8 and sensor slots 1 to 8.
    bool temAcessorioSerial(uint32_t veioid, uint16_t codigo);
    bool temAtuador(uint32_t veioid, uint16_t codigo);
    bool temSensor(uint32_t veioid, uint16_t codigo);
    dadosCliente getCliente(uint32_t clioid);  // cached
    dadosVeiculo getVeiculo(uint32_t veioid);  // cached
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);
    QList<dadosVeiculo> getVeiculos();
    QList<dadosVeiculo> getVeiculosTd50();
    QList<dadosVeiculo> getVeiculosTavmdt();
    // Vehicles with a keyboard or macro terminal (TD40 by plate; the others as text rows whose
    // first column is the id and third the plate).
    QList<dadosVeiculo> getVeiculosTD40();
    QList<QStringList> getVeiculosTMCD();
    QList<QStringList> getVeiculosTMS3();
    QList<QStringList> getVeiculosLayoutAvl();
    QList<QStringList> getVeiculosProximos();
    QHash<uint32_t, uint8_t> getIgnicoes();  // vehicles without a stored position are absent
    QString getPlacaVeiculo(int32_t veioid);
    QStringList getVeiculosCliente(uint32_t clioid);
    bool isVeiculoVideovigilancia(int32_t veioid);                          // only forwards
    QList<uint32_t> getIdsVeiculos();                                       // only forwards
    QList<QStringList> getRelatorioVeiculosPanicoTeste(const QString& veioids);  // only forwards
    QList<QStringList> getLogins();  // header row first
    QList<QStringList> getLoginVeiculosFora(uint32_t logoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logoid);
    QList<QStringList> cadClientes();  // header row first
    QList<QStringList> getMotoristas(bool soValidos);  // id, name, generic, login, customer
    QList<QStringList> getMotoristasLoginCache();     // name, generic, login, customer
    QList<QStringList> getFiliais(uint32_t motoid);    // "Erro getFiliais"; header row first
    QList<QStringList> getGrupoMotorista();            // "Erro getGrupoMotorista"; header
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);  // its title; header
    QList<QStringList> getGrupoMotoristaClioid(uint32_t clioid);    // its title
    uint32_t getClienteGrupoMotorista(uint32_t mogroid);  // the group's client; 0 when unknown
    QList<dadosCliente> getClientes();  // not through the cache
    dadosLogin getLogin(uint32_t logoid);
    QStringList getLogin_veiculo(uint32_t logoid);
    QList<QStringList> getAcaoEmbarcadaMTC600();  // id, name
    QString getNomeMotorista(uint32_t motoid);  // "Erro getNomeMotorista"
    QString getNomeGrupoMotorista(uint32_t mogroid, bool comExcluidos);  // only forwards
    // Another driver of the branch's client with the login or the document; a store error is
    // shown at once and leaves `ok` false.
    QStringList validaMotorista(const QString& moto_doc, const QString& mototp_doc,
                                uint32_t motologin, uint32_t motoid, uint32_t filioid,
                                bool* ok = nullptr);
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);  // times in the user's zone
    // The same list read in pieces: its ids in its order, then the rows of some ids (in their
    // order, a removed one left out).
    QList<uint64_t> getIdsOcorrencias(uint64_t veioid);
    int contarOcorrencias(uint64_t veioid);  // as many as getOcorrencias gives, counted in the store
    QList<dadosOcorrencia> getOcorrenciasPorId(const QList<uint64_t>& ids);
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& ocoeventoconf);
    bool emPanico(uint32_t veioid);
    QPair<QString, int32_t> getUltimoVideoEventoRiscoInfo(uint32_t veioid);  // only forwards
    // The same for every vehicle at once: vehicle id -> video id and status.
    QHash<uint32_t, QPair<QString, int32_t>> getUltimosVideosEventoRisco();
    // Only the vehicles primeiro..ultimo, so a large fleet can be read in slices.
    QHash<uint32_t, QPair<QString, int32_t>> getUltimosVideosEventoRisco(uint32_t primeiro, uint32_t ultimo);
    // Set reads for whole-fleet documents: every stored position, and the number of stored
    // occurrences of each vehicle that has any.
    QHash<uint32_t, dadosVeiculo_posicao> getVeiculos_posicao();
    QHash<uint32_t, int> getContagemOcorrencias();
    QList<dadosVeiculo> getVeiculosDepois(uint32_t depoisDe, int n);
    // A slice of one of the central's lists (dados::getListaDepois), for leitorListaCentral.
    QList<QStringList> getListaDepois(listaCentral lista, const QString& chave, qint64 linha, int n);
    // The globe viewer's rows of a slice of the fleet, by id (dados::getLinhasKml).
    QVector<linhaKml> getLinhasKml(uint32_t depoisDe, int n);
    QString getUltimoVideoEventoRisco(uint32_t veioid);                      // only forwards
    // ---- Time zones (cliconf_fusohorario.cpp): the service's "America/Sao_Paulo" and the
    // user's configured zone.
    QString textoFusoHorario();  // "UTC-03", with " * Horário de Verão" while it is in force
    QString textoOffsetUtc(const QTimeZone& fuso);  // the standard offset: "UTC+01"
    QString nomeFusoHorario(const QTimeZone& fuso);
    QDateTime dataHoraAtual();
    QString textoOffsetUtcEm(const QDateTime& em);
    QString deHorarioServidor(const QString& texto, const QString& formato);    // for showing
    // The proxy's values as one record, for the layers below the hub.
    valoresProxy getValoresProxy() const;
    QString paraHorarioServidor(const QString& texto, const QString& formato);  // for sending
    QDateTime paraUtc(const QDateTime& dataHora);
    QDateTime deUtc(const QDateTime& dataHora);
    // A WGS84 point in the SAD69 datum (degrees in, degrees out).
    void wgs84ParaSad69(double latitude, double longitude, double* latitudeSad69,
                        double* longitudeSad69);
private:
    template <typename R, typename... P, typename... A>
    R bd(const char* titulo, R (dados::*op)(P...), A&&... args);
    bool mostrarErroBd(const char* titulo);  // false when it showed a failure
    void gravarMensagensTeclado(const char* slot, uint16_t nrTicket, const QStringList& textos,
                                int32_t tipo);
    // Reads the occurrence, runs `apagar(store, occurrence)`, announces it when nothing failed.
    template <typename F>
    void removerOcorrenciaBd(uint64_t ocooid, F apagar);
    dados* m_dados = nullptr;
    QHash<uint32_t, dadosCliente> m_cacheClientes;
    QHash<uint32_t, dadosVeiculo> m_cacheVeiculos;
    QHash<uint16_t, dadosAtuador> m_cacheAtuadores;
    QHash<uint32_t, QStringList> m_cacheGrupos;
    QHash<uint32_t, QStringList> m_cacheAcoes;
    QSet<uint16_t> m_listasLidas;
    void esquecerNomes();
    template <typename K, typename V, typename F>
    V lembrar(QHash<K, V>& cache, K chave, F ler);
    bool parametrosEvento(uint16_t nrTicket, int minimo, QVariantList* parametros, uint8_t* tipo);
    QString descricaoItens(const QString& texto, bool modo, bool inibido, const QString* fuso);
    // ---- end of the local store

public slots:
    void emit_getLoginsOk(uint16_t nrTicket);
    void apagaMotorista(uint32_t motooid);  // a store error is shown at once
    // Keyboard messages the hub asked for replace those of their type (TD40 0, TMCD 1, TD50 2).
    void getMensagensTD40Ok(uint16_t nrTicket, const QStringList& lsttodas);
    void getMensagensTMCDOk(uint16_t nrTicket, const QStringList& lsttodas);
    void getMensagensTD50Ok(uint16_t nrTicket, const QStringList& lsttodas);
    // Answers to the alert requests of every family, applied whoever asked; the family's type
    // comes from the ticket's request code. carregaEventos() after all but the association.
    void inserirEventoOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoOk(uint16_t nrTicket);
    void excluirEventoOk(uint16_t nrTicket);
    void associarEventoVeiculoOk(uint16_t nrTicket);
    // The families' replies by name; the family is the ticket's, as above.
    void inserirEventoRvsOk(uint32_t eveoid, uint16_t nrTicket) { inserirEventoOk(eveoid, nrTicket); }
    void inserirEventoRondaveliaOk(uint32_t eveoid, uint16_t nrTicket) { inserirEventoOk(eveoid, nrTicket); }
    void inserirEventoMirabeckLightOk(uint32_t eveoid, uint16_t nrTicket) { inserirEventoOk(eveoid, nrTicket); }
    void inserirEventoTavrinCaminhoneiroOk(uint32_t eveoid, uint16_t nrTicket) { inserirEventoOk(eveoid, nrTicket); }
    void excluirEventoRvsOk(uint16_t nrTicket) { excluirEventoOk(nrTicket); }
    void atualizarEventoRvsOk(uint16_t nrTicket) { atualizarEventoOk(nrTicket); }
    void atualizarEventoRondaveliaOk(uint16_t nrTicket) { atualizarEventoOk(nrTicket); }
    void atualizarEventoMirabeckLightOk(uint16_t nrTicket) { atualizarEventoOk(nrTicket); }
    void atualizarEventoTavrinCaminhoneiroOk(uint16_t nrTicket) { atualizarEventoOk(nrTicket); }
    void associarEventoVeiculoRvsOk(uint16_t nrTicket) { associarEventoVeiculoOk(nrTicket); }
    // The driver list, whoever asked for it, replaces the stored drivers.
    void getMotoristasOk(uint16_t nrTicket, const QList<QStringList>& infoMotoristas);
    void emit_carregarGrupoVeiculosOk(uint16_t n, const QList<QStringList>& list);
    // The inhibited devices the hub asked for open the vehicle window (sigMostrarVeiculo).
    void getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg);
    void setUsuario(const QString& usuario) { m_usuario = usuario; }
    void setLogin(const QString& login) { m_login = login; }
    void setSenha(const QString& senha) { m_senha = senha; }
    void setNaoCarregarOcorrencias(bool checked) { m_carregarOcorrencias = !checked; }
    void setLoginAdministrador(bool checked) { m_loginAdministrador = checked; }
    void setOrdemFiltro(uint32_t v) { m_ordemFiltro = v; }
    uint32_t getOrdemFiltro() { return m_ordemFiltro; }

signals:
    void fronteiraQuadro();
    // The session's store is gone: what a window still reads or shows of it is of no session.
    void bdFinalizado();
    void sigInsVeiculo(dadosVeiculo& vei);
    void sigInsVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void sigInsOcorrencia(const dadosOcorrencia& oco);
    void sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void removerVeiculo(uint32_t veioid);
    void removerOcorrencia(dadosOcorrencia& oco);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void sigMostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg);
    void sigGetDispositivosInibidos(QObject* solicitante, uint32_t atgoid);
    void insAreaAvd(dadosAreaAvd& area_avd);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void getLogins(QObject* solicitante);
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t n);
    void carregarGrupoVeiculosOk(uint16_t n, const QList<QStringList>& list);
    void insAreaCircular(dadosAreaCircular& area);
    void getJustificativaTempoDirecaoOk(uint16_t);
    void carregarJustificativas(QObject*);
    void getTiposTempoDirecaoOk(uint16_t);
    void getTiposTempoDirecao(QObject*);
    void getEventosEntidadeOk(uint16_t);  // a family's alerts stored, whoever asked
    void buscaMacroAjusteTempoDirecao(QObject*, int32_t, QDateTime, QDateTime);
    void getMacrosAjusteOk(uint16_t, QList<stMacroAjustes>);
    void insereMacroAjuste(QObject*, QDateTime, int32_t, int32_t, int32_t, int32_t);
    void atualizaMacroAjuste(QObject*, int32_t, int32_t, QDateTime, int32_t, int32_t, int32_t, int32_t);
    void excluirMacroAjuste(QObject*, int32_t, int32_t, int32_t);
    void salvarEditarGrupoMotorista(QObject*, int32_t, int32_t, QString, QDateTime);
    void excluirGrupoMotorista(QObject*, int32_t, int32_t, QDateTime);
    void getMotoristaGrupo(QObject*, int32_t, int32_t);
    void carregaFrases(QObject*, QString);
    void getFraseOk(uint16_t, QList<stFrase>);
    void enviarRastreabilidade(QObject*, uint32_t, QString);
    void getJustificativasAusenciaOk(uint16_t, QList<stJustificativa>);
    void getJustificativasAusencia(QObject*);
    void salvarEditarExcluirAusencia(QObject*, int32_t, int32_t, int32_t, int32_t, QDate, QDate);
    void getAusenciaOk(uint16_t, QList<stAusencia>);
    void getAusencias(QObject*, int32_t, QDate, QDate);
    void closeLoadScreen();
    void sigGetTokenVideoOcorrencia(QObject* solicitante);
    void sigVideoTokenAtualizado();
    void sigTokenVideoRecusado(const QString& texto);
    // A request's last byte has left the client, by its ticket; a long one also says how far
    // it is as its pieces leave.
    void pedidoEnviado(uint16_t ticket);
    void pedidoEnviando(uint16_t ticket, qint64 enviados, qint64 total);

private:
    uint32_t m_ordemFiltro = 1;
    QString m_usuario;
    QString m_login;
    QString m_senha;
    QTimeZone m_timeZone;
    uint16_t m_porta = 8515;
    bool m_portaFixada = false;
    QString m_estiloString;
    QString m_infoSistema;
    bool m_carregarOcorrencias = true;
    bool m_loginAdministrador = false;
    bool m_autorizacaoChat = false;
    QString m_tokenVideo;
    QString m_tipoTokenVideo;
    uint32_t m_expiraTokenVideo = 0;
    uint32_t m_recebidoTokenVideo = 0;  // seconds since 1970 when it was stored
    QString m_endpointVideo;
    uint16_t m_ticketFotoMotorista = 0;
    uint16_t m_pedidoRelatorioPosicoes = 0;
    QByteArray m_fotoMotorista;
    QList<stComando> m_comandos;
    std::unique_ptr<apresentador> m_apresentador;
    std::unique_ptr<apresentadorAdiado> m_adiado;  // over m_apresentador
    std::unique_ptr<tocadorSom> m_tocador;
    std::unique_ptr<areaTrabalho> m_areaTrabalho;
    struct imagensVeiculos;
    std::unique_ptr<imagensVeiculos> m_imagens;
    void limparImagensVeiculos();
};

#undef CLICONF_VALOR
