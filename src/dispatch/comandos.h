#pragma once
// The response dispatcher: three handler tables (answers, refusals, events) indexed by code.
// A connection reads a frame's header and calls the handler, which reads the rest of the frame
// from that connection, stores what it carries through cliConf and announces it with signals.
// Adding a handler: declare it below and add one row to comandos::registrarTratadores().
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

#include "net/formacorpo.h"
#include "core/stausencia.h"
#include "base/stjustificativa.h"
#include "core/areaseta.h"
#include "core/rotograma.h"
#include "core/stfrase.h"
#include "core/stmacroajustes.h"
#include "store/dadosmacrotd50.h"
#include "store/notificacaotavrin.h"

struct stRelatoriosGerados;
struct stRotinaAgendada;
struct stTempoDirecaoRegra;

class cliConf;
class tcpClient;
class linhaServidor;
struct linhaNotificacao;
class frmRelatorio;
struct DadosRotas;
class gravacaoPosicoes;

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
    // How the answer of a code is laid out, for passing over one that nobody asked for
    // (refusals are all one list).
    formaCorpo formaResposta(uint16_t nrComando) const;
    // The answer or refusal being read on `conexao`, under its request's ticket, could not be
    // taken (`motivo`: the service's refusal, or why it could not be read). True when the wait
    // it answered says so itself, and nothing more is said of the frame: the login's own answer
    // or a step of its chain (no next request, the login ends there: loginInterrompido), a
    // report its viewer waits for, or any other wait on the ticket (respostaIlegivel): each
    // ends at once, saying the answer could not be read.
    bool respostaNaoLida(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket, const QString& motivo);

    // The translated description of a request code (the default text for codes without one).
    static QString descricaoComando(uint16_t nrComando);
    // The translated name of an event code (0 to 9; any other is unknown).
    static QString descricaoEvento(uint16_t nrEvento);
    // Every text the login's progress shows at its loads, translated: its box is sized for all.
    static QStringList textosProgressoLogin();
    // Whether `pedido` is a step of the login chain (whose refusal ends the login).
    static bool etapaDaCadeiaLogin(uint16_t pedido);
    // The handler a table holds for a code, by name ("stub_comando" outside the table); "?" for
    // a handler that the name list (comandos_nomes.cpp) lacks.
    enum class tabelaTratadores { resposta, recusa, evento };
    const char* nomeTratador(tabelaTratadores tabela, uint16_t codigo) const;

    frmRelatorio* getJanelaRelatorio() const;  // the last report viewer, while it lives
    QString getFileNameKml() const { return fileNameKml; }
    QString getFileNamePdf() const { return fileNamePdf; }
    QString getFileNameCsv() const { return fileNameCsv; }
    void setFileNameKml(const QString& s) { fileNameKml = s; }
    void setFileNamePdf(const QString& s) { fileNamePdf = s; }
    void setFileNameCsv(const QString& s) { fileNameCsv = s; }

signals:
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    // The answer to the request `nrTicket` could not be read (`motivo` says so): whoever waits on
    // it ends that wait now, as for a refusal, and sets `*dita` once it has been said (by the
    // wait, naming its window); left false, the answer is reported as unexpected. Connected
    // directly: the flag is read when the emission returns.
    void respostaIlegivel(uint16_t nrComando, uint16_t nrTicket, const QString& motivo, bool* dita);
    // Declared for the main window's log; no handler emits them yet.
    void comandoComErro(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void progresso(uint16_t nrComando, uint16_t nrTicket, QString texto);
    void loginRecusado(QString msg);
    void reportOk(uint16_t nrTicket, tcpClient* client);
    // The map picture of a temporary connection, with the city and state it shows.
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);

    // Login answer and initial load chain: each answer stores what it brought and starts the
    // next request (the main connection connects these to its requests of the same names).
    void loginAceito(uint16_t pid, QString mensagem);
    void loginFinalizado(bool erro);
    void loginProgresso(int bytesRead, int bytesTotal, QString sLabel);  // step of 7
    // A step of the chain refused or unreadable: `etapa` names it as its progress does.
    void loginInterrompido(QString etapa, QString motivo);
    void logado(QObject*);
    void getMotoristas(QObject*);
    void loginIsGerenciadora(QObject*);
    void getNotificacaoTavrinNaoConcluidas(QObject* solicitante);
    void getListaIdiomas(QObject*);
    void getUserConfigs(QObject*);
    void getTokenVideoOcorrencia(QObject*);
    void loginClientesOk(QObject*);
    void loginAtuadoresOk(QObject*);
    void loginVeiculosOk(QObject*);
    void loginLastVeiculosOk(QObject*);
    void loginOcorrenciasPendentesOk(QObject*);
    void loginAutorizacaoChat(QObject*);
    void getPontosReferenciaOk(uint16_t nrTicket);
    void requestUpdateOccurrences();
    void habilitarChat(bool);
    void enableUpdateGrid();
    void iniciarSegundaConexao();
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString fusoHorario);
    void tratarLookAndFeel(uint16_t iLookAndFeel);
    void notificarLookAndFeel();
    void getConfTempoExpOk(uint16_t nrTicket, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    // The other answers to requests sent at login.
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void insereNotificacoesTavrin(QList<notificacaoTavrin> notificacoes);
    // The lists loaded after the login (comandos_carga.cpp): stored, then announced.
    void getRotasOk(uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    // The map's geography (comandos_mapa.cpp): the ids of routes and areas come from the
    // ticket's request.
    void getPontosRotaOk(uint16_t nrTicket, uint32_t rotoid);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void inserirAreaOk(uint32_t areoid, uint16_t nrTicket);
    void inserirPontoReferenciaOk(uint32_t poreoid, uint16_t nrTicket);
    void getAreaMinimaOk(uint32_t valorAreaMinima);
    void getAreasAvdOk(uint16_t nrTicket);
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void inserirAtualizarAreasAvdOk(uint32_t poreoid, uint16_t nrTicket);
    void getMapaEnderecoOk(uint16_t nrTicket, QStringList ufs, QStringList cidades, QStringList ruas,
                           QList<uint32_t> ceps, QList<double> longitudes, QList<double> latitudes);
    void getGrupoComandoOk(uint16_t nrTicket);
    void getAcaoEmbarcadaOk(uint16_t nrTicket);
    void getMacroTd50Ok(uint16_t nrTicket);
    // Keyboard messages, passed on as they came; the hub stores those it asked for.
    void getMensagensTD40Ok(uint16_t nrTicket, QStringList lsttodas);
    void getMensagensTMCDOk(uint16_t nrTicket, QStringList lsttodas);
    void getMensagensTD50Ok(uint16_t nrTicket, QStringList lsttodas);
    // Alerts (comandos_alertas.cpp): the hub applies the inserts, updates, deletes and
    // associations from the ticket; a family's association list reaches its form once stored.
    // The AVD family's insert, delete and association answers are plain acceptances.
    void inserirEventoOk(uint32_t eveoid, uint16_t nrTicket);
    void excluirEventoOk(uint16_t nrTicket);
    void atualizarEventoOk(uint16_t nrTicket);
    void associarEventoVeiculoOk(uint16_t nrTicket);
    void getEventosEntidadeOk(uint16_t nrTicket);  // a family's alerts stored (every family)
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMTC600Ok(uint16_t nrTicket);
    void inserirEventoRvsOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoRvsOk(uint16_t nrTicket);
    void associarEventoVeiculoRvsOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoRvsOk(uint16_t nrTicket);
    void inserirEventoMotosOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoMotosOk(uint16_t nrTicket);
    void associarEventoVeiculoMotosOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMotosOk(uint16_t nrTicket);
    void inserirEventoRondaveliaOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoRondaveliaOk(uint16_t nrTicket);
    void associarEventoVeiculoRondaveliaOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoRondaveliaOk(uint16_t nrTicket);
    void inserirEventoMirabeckLightOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoMirabeckLightOk(uint16_t nrTicket);
    void associarEventoVeiculoMirabeckLightOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMirabeckLightOk(uint16_t nrTicket);
    void inserirEventoTavrinCaminhoneiroOk(uint32_t eveoid, uint16_t nrTicket);
    void atualizarEventoTavrinCaminhoneiroOk(uint16_t nrTicket);
    void associarEventoVeiculoTavrinCaminhoneiroOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoTavrinCaminhoneiroOk(uint16_t nrTicket);
    // What the AVD and truck-driver rows offer: the AVD action layouts (stored, then announced)
    // and the TMS3 keyboard layouts and one layout's keys (passed on as they came; the main
    // window stores them). The keys come as three lists and, with each key's layout, as four.
    void getLayoutAcaoEmbarcadaMTC600Ok(uint16_t nrTicket);
    // AVD embedded actions and their editor's lookups (comandos_acoes.cpp).
    void insAcaoEmbarcadaMTC600Ok(uint16_t nrTicket, uint32_t aemoid);
    void getAcaoEmbarcadaDetalheMTC600Ok(uint16_t nrTicket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutTd50Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaDetalheMTC600Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t nrTicket, QList<QStringList> lstAcaoEmbarcada, char embarqueStatus,
                                             QString dtEmbStatus);
    void getAcaoEmbarcadaAtualMTC600Ok(uint16_t nrTicket, QString html);
    // Classic embedded actions.
    void insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void getLayoutTMS3Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalhesLayoutTMS3Ok(uint16_t nrTicket, QStringList teclas, QStringList macros, QStringList textos);
    void getDetalhesLayoutTMS3Ok(uint16_t nrTicket, QStringList layouts, QStringList teclas, QStringList macros,
                                 QStringList textos);
    // The TMS3 layout window's answers: a save, a delete and the vehicles that carry a layout
    // come without a ticket; the layout a vehicle carries, with "^" read back as blanks.
    void atualizarTecladoTMS3Ok(uint32_t oid);
    void excluirLayoutTMS3Ok();
    void buscarVeiculosEmbarcadosTMS3Ok(QList<uint32_t> veioids, QStringList placas);
    void getLayoutAtualTMS3Ok(uint32_t nrTicket, QString nomeLayout, QList<uint32_t> listaIdTecla,
                              QList<uint32_t> listaIdMacro, QStringList listaTextoMacro);
    // TD40 keyboard layouts and AVL text layouts (comandos_layouts.cpp): nothing is stored;
    // a detail's texts come in the order the service keeps them.
    void atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t lateoid);
    void getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes);
    void getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void insLayoutAvlOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas);
    void getLayoutAtualAvlOk(uint16_t nrTicket, uint32_t oid, QString nome, QStringList lsttodas);
    // TMCD macro layouts (comandos_tmcd.cpp): a save's new id, the list, one layout's text and
    // the layout a vehicle carries (id 0: none).
    void insLayoutMacroOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao);
    void getLayoutTMCDAtualOk(uint16_t nrTicket, uint32_t oid, QString nome, QString configuracao);
    // Report downloads (comandos_relatorio.cpp): the positions report was stored; a report
    // page's video link was followed.
    void carregarRelatorioPosicoes();
    void videoSolicitado(const QString& referencia);
    // The lists of the report filter (comandos_filtros.cpp).
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculosOk(uint16_t nrTicket, const QList<QStringList>& lstRetorno);
    // Drivers, boarding, driver groups, vehicle groups and icon colours (comandos_motoristas.cpp).
    void getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImg,
                               bool motoGenerico, uint32_t motopaisid, QString data_invalidacao);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void grupoMotoristaOk(uint16_t nrComando, uint16_t nrTicket);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motooid, uint32_t idGrupo);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t comando, uint16_t nrTicket, uint32_t tipo);
    void getFiltrosMotoristaOk(uint16_t nrTicket, const QStringList& stlTipoMotorista, const QStringList& stlTipoLogin);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   const QStringList& lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   const QStringList& lstMotoristasEmbarcadosCliente,
                                   const QStringList& lstMotoristasEmbarcadosGerenciadora, const char embStatus,
                                   const QString embDtStatus);
    void carregarVeiculosGruposVeiculosOk(uint16_t nrTicket, const QList<QStringList>& lstRetorno);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t nrTicket, const QList<QStringList>& lstRetorno);
    void checkloginsOk(uint32_t valueReturn);
    void configurarCorIconeVeiculosOk(uint16_t nrTicket);

    // Logins, the vehicles and vehicle groups each login sees, the AVD embedded actions and
    // the IP-restriction profiles (comandos_logins.cpp). Group names and vehicle texts are UTF-8.
    void getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid);
    void getVeiculosGerenciadoraOk(uint16_t nrTicket);  // the managing company's vehicles stored whole
    void carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarFilhosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                        uint32_t index, uint32_t selecionados);
    void getAcaoEmbarcadaMTC600Ok(uint16_t nrTicket);
    void getPerfilRestricaoOk(uint16_t nrComando, QList<QStringList> lstPerfilIp);
    void getIpsRestricaoOk(uint16_t nrComando, QList<QStringList> lstIpsRestricao);
    void getLoginsRestricaoOk(uint16_t nrComando, QList<QStringList> lstLoginsRestricao);

    // The grid's vehicle commands (comandos_grade.cpp): reports and queries of one vehicle,
    // the lists of the operation start, pending commands, command groups, reference points
    // and camera pictures.
    void relatorioMensagensOk(uint16_t nrTicket, const QStringList& lstdatasenvio, const QStringList& lstmensagens,
                              const QStringList& lstorigens);
    void relatorioOperacaoOk(uint16_t nrTicket, const QList<uint32_t>& lstveioid, const QStringList& lstloginini,
                             const QStringList& lstdataini, const QStringList& lstloginfim,
                             const QStringList& lstdatafim, const QList<uint32_t>& lstrotaoid,
                             const QStringList& lstrotanome);
    void relatorioLoginOnlineOk(uint16_t nrTicket, const QList<uint32_t>& lstlogoid, const QStringList& lstloglogin,
                                const QStringList& lstip_login, const QStringList& lstip_conexao,
                                const QStringList& lstdataconexao);
    void getNotasOk(uint16_t nrTicket, const QStringList& lstnotas, const QStringList& lstdatas,
                    const QStringList& lstlogins);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    // What the terminals carry on board (comandos_embarcados.cpp): point groups, AVD-area
    // groups, group names, layouts, point sequences and embeddable routes (no ticket).
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid);
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);
    void embarcarSequenciaPontosAvdOk(uint16_t nrTicket);
    void getGrupoAreasAvdOk(uint16_t nrTicket, QList<uint32_t> gprareavdoids, QStringList gprareavdnomes);
    void getAreasAvdGrupoOk(uint16_t nrTicket, QList<uint32_t> areavdoids, QStringList areavdnomes,
                            QStringList areavddescricoes);
    void inserirGrupoAreasAvdOk(uint16_t nrTicket, uint32_t gprareavdoid);
    void getConfigGrupoAreasAvdOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoAreasAvdOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasAvdOk(uint16_t nrTicket, QStringList stlAreaAvdNome, QList<uint32_t> lstAreaAvdId,
                                         QList<uint16_t> lstGrupoId);
    void getRotasEmbarcadasOk(QList<DadosRotas>* ltDadosCmd);
    void delRotasEmbarcadasOk(uint32_t& retCmd);
    void setRotasEmbarcadasOk(uint32_t& retCmd);
    void embarcarRotaOk(uint32_t& retCmd);
    void desembarcarRotaOk(uint32_t& retCmd);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     const QList<uint32_t>& lytGrpPontosAtuaisIds,
                                     const QStringList& lytGrpPontosAtuaisNomes,
                                     const QStringList& gprNomelayoutPontosAtuais);
    void getComandosPendentesOk(uint16_t ticketAtual, const QList<uint64_t>& lstComoids,
                                const QList<uint32_t>& lstLogoids, const QStringList& lstLogins,
                                const QStringList& lstComandos, const QStringList& lstDtEnvio,
                                const QStringList& lstParametros);
    void cancelarComandoOk(uint16_t ticketAtual, uint64_t comoid);
    void inserirGrupoComandoOk(uint16_t nrTicket, uint32_t oid);
    void getPontoReferenciaOk(uint16_t nrTicket, const QString& porenome);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    // One vehicle's window and the panic test (comandos_veiculo.cpp).
    void getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg);
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void getListaPosImagemOk(uint16_t nrTicket, const QString& xml);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void decodificaSenhaTMS3Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void decodificaSenhaTAVMDTOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void decodificaSenhaMSC830Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void gerarContraSenhaTAVMDTOk(uint16_t nrTicket, QString senha);
    void gerarContraSenhaMSC830Ok(uint16_t nrTicket, QString senha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& lstLogins, QList<uint32_t>& lstSenhas);
    void sig_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t panicoteste);  // no ticket
    void sig_relatorioVeiculosPanicoTeste(uint16_t nrTicket, QString lstveioids);
    // Driving time (comandos_jornada.cpp): the rule lists live only while the signal is
    // delivered; the types and the TD50 macro sequences are stored first.
    void getRegrasTempoDirecaoOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void getRegrasTDOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void inserirAtualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void atualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void alterarRegraTempoDirecaoAtivaOK(uint16_t nrTicket);
    void carregarGrupoVeiculosRegra1Ok(uint16_t nrTicket, const QList<QStringList>& lstRetorno);
    void carregarGrupoVeiculosRegra2Ok(uint16_t nrTicket, const QList<QStringList>& lstRetorno);
    void insertGrupoRegraOk(uint16_t nrTicket);
    // Spoken route guide (comandos_rotograma.cpp): the containers live only while the signal is
    // delivered; nothing is stored.
    void getRotogramasOk(MapIntStr& layouts);
    void getMensagensRotogramasOk(MapIntStr& lstEntrada, MapIntStr& lstSaida);
    void getGruposRotogramaOk(GruposRotograma& grupos);
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void iuGrupoRotogramaOk(grupoRotograma& grupo);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    // An area's arrows carry no ticket; the arrow page's login and key are passed on, never kept.
    void getAreaSetasOK(uint16_t nrTicket, QList<areaSeta>& setas);
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getLayoutRotogramaOK(MapIntStr& layouts);  // no ticket: every filter takes it
    // Then the request it answered: the filter that asked counts it as in.
    void layoutsRotogramaRecebidos(uint16_t nrTicket);
    void getFraseOk(uint16_t nrTicket, QList<stFrase> frases);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void getSequenciaMacroTd50Ok(uint16_t nrTicket);
    // TD50 macro sequences (comandos_sequencias.cpp): nothing of these is stored.
    void uploadSequenciaMacroTd50Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroTd50Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeioids);
    void embarcarSequenciaMacroTd50Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroTd50Ok(uint16_t nrTicket);
    // TD50 macros and keypad layouts (comandos_td50.cpp).
    void insMacroTd50Ok(uint16_t nrTicket, uint32_t mttdoid);
    void delMacroOk(uint16_t nrTicket);
    void getDetalheMacroTd50Ok(uint16_t nrTicket);
    void insLayoutTd50Ok(uint16_t nrTicket, uint32_t lttdoid);
    void getDetalheLayoutTd50Ok(uint16_t nrTicket);
    void blockLayoutTd50Ok(uint16_t nrTicket);
    // Per button of the vehicle's layout: macro, name, position, next, shortcut, type, default
    // next, send flag, last text.
    void getLayoutAtualMacroTd50Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                   QList<QStringList> lsttodas, char embStatus, QString embDtStatus);
    void getMacroTd50AtualOk(dadosMacroTd50 mttd, uint16_t nrTicket);
    // Timekeeping: the justifications are stored before their signal; absences, their types
    // and a driver's macros go only to their signals, in the order received.
    void getJustificativaTempoDirecaoOk(uint16_t nrTicket);
    void getJustificativasAusenciaOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getAusenciaOk(uint16_t nrTicket, QList<stAusencia> lista);
    void getMacrosAjusteOk(uint16_t nrTicket, QList<stMacroAjustes> lista);
    // Report routines and their reports: the lists live only while the signal is delivered.
    // Holiday tables and holidays are stored first.
    void getRotinasAgendadasOK(uint16_t nrTicket, QList<stRotinaAgendada>* lista);
    void inserirAtualizarRotinaAgendadaOK(uint16_t nrTicket);
    void getRelatoriosTDgeradosOK(uint16_t nrTicket, QList<stRelatoriosGerados>* lista);
    void getGrupoFeriadosOk(uint16_t nrTicket);
    void getFeriadosOk(uint16_t nrTicket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);

    // Server events, acknowledged before anything is stored or announced.
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    void insereNotificacaoTavrin(notificacaoTavrin notificacao);
    void removeNotificacaoTavrin(notificacaoTavrin notificacao);
    // One row of the notification history (answer 377); no ticket, every window takes it.
    void getNotificacaoTavrinOk(notificacaoTavrin notificacao);

    // The delete answers of the families that delete with the classic code, and the embark
    // entries of a route-guide layout (comandos_varredura.cpp).
    void excluirEventoRvsOk(uint16_t nrTicket);
    void excluirEventoMotosOk(uint16_t nrTicket);
    void excluirEventoRondaveliaOk(uint16_t nrTicket);
    void excluirEventoMirabeckLightOk(uint16_t nrTicket);
    void excluirEventoTavrinCaminhoneiroOk(uint16_t nrTicket);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotogramasEmbarque);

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
    int nack_etapaLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // A login refusal's text as the operator reads it: folded to its translation key, the
    // outdated-version phrase translated.
    static QString textoRecusaLogin(char (&buf)[512]);
    // The step of the login under way that the frame being read on `conexao` answers; null
    // when it answers none (comandos_login.cpp).
    const char* etapaDoLogin(tcpClient* conexao, uint16_t nrTicket) const;
    // The same for any answer: the login's own (by its connection) or a step of its chain.
    const char* etapaDaResposta(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket) const;
    // The parts of respostaNaoLida: the login ended at the step the answer belongs to; the
    // report's viewer failed (comandos_relatorio.cpp). False when no such wait took it.
    bool interromperLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket, const QString& motivo);
    bool relatorioNaoLido(uint16_t nrComando, uint16_t nrTicket, const QString& motivo);
    // Why a wait ended on an answer it could not read.
    static QString motivoIlegivel();

    // Login answer and initial load chain (comandos_login.cpp).
    int ack_login(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getClientes(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAtuadores(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLastVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosReferencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getOcorrenciasPendentes(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRelatorios2(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAutorizacaoChat(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_isLoginGerenciadora(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getListaIdiomas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getUserConfigs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getContexto(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getTokenVideoOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_getTokenVideoOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfTempoExp(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMotoristas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getNotificacaoTavrinNaoConcluidas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getNotificacaoTavrin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    notificacaoTavrin notificacaoDe(const linhaNotificacao& l);

    // The lists loaded after the login (comandos_carga.cpp).
    int ack_getRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getArea(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoComando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroComTipoTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensTD40(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensTMCD(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensTD50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int mensagensTeclado(tcpClient* conexao, uint16_t nrTicket,
                         void (comandos::*resposta)(uint16_t, QStringList));

    // The map picture (comandos_mapa.cpp).
    int ack_getMapaImagem(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirArea(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosArea(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirPontoReferencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreaMinima(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Onboard groups, layouts and routes (comandos_embarcados.cpp).
    int ack_getPontosGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_manipularGrupoPontoAlvo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerDetalheLayout(tcpClient* conexao, QStringList* nomes, QList<uint32_t>* ids, QList<uint16_t>* grupos);
    int lerNomesGrupos(tcpClient* conexao, QStringList* nomes);
    int ack_getDetalheLayoutGrupoPonto(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreasAvdGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfigGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutsGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarSequenciaPontosAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarGrupoPontosMulti(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRotasEmbarcadas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_resultadoRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreaCircular(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_autenticacaoAreaOnline(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarAreaAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMapaEndereco(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // A saved object's new id (one u32) read; -1 when it did not come.
    int lerIdNovo(tcpClient* conexao, uint32_t* id);
    // An answer that brings a saved object's new id: `aviso(id)` tells the windows, then the
    // command is accepted; -1 when the id did not come.
    template <class Aviso>
    int aceitarIdNovo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket, Aviso aviso)
    {
        uint32_t id = 0;
        if (lerIdNovo(conexao, &id) < 0)
            return -1;
        aviso(id);
        emit comandoAceito(nrComando, nrTicket);
        return 0;
    }
    // The route or area id a ticket's request recorded first; 0 when the record is gone.
    uint32_t idDoPedido(uint16_t nrTicket);
    // Alerts (comandos_alertas.cpp); the family follows from the code.
    int ack_inserirEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarEventoVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidade(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerAlteracaoEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket,
                           void (comandos::*resposta)(uint16_t));
    int ack_getLayoutAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosReferenciaEmbarcadosAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_insAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaDetalheMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutsGrupoPonto(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfigGrupoPonto(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAcaoEmbarcadaDetalheMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAcaoEmbarcadaAtualMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaAtualMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_insAcaoEmbarcada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_delAcaoEmbarcada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaDetalhe(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // TMS3 keyboard layouts (comandos_tms3.cpp).
    int ack_getLayoutTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalhesLayoutTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarTecladoTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirLayoutTecladoTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_buscarVeiculosEmbarcadosTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // TD40 keyboard layouts and AVL text layouts (comandos_layouts.cpp).
    int ack_atualizarLayoutTeclado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutTeclado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalhesLayoutTeclado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_insLayoutAvl(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAvl(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutAvl(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualAvl(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerLayoutAvl(tcpClient* conexao, uint32_t* id, QString* nome, QStringList* linhas);
    // TMCD macro layouts (comandos_tmcd.cpp).
    int ack_inserirLayoutMacro(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutMacro(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutMacroDetalhe(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutTMCDAtual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // The rows "id, name, login" of a layout list answer (TMS3, TMCD).
    bool lerLayoutsComDono(tcpClient* conexao, QList<uint32_t>& ids, QStringList& nomes, QStringList& logins);
    // Report downloads (comandos_relatorio.cpp).
    int ack_getRelatorio2(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    void abrirRelatorioHtml(QByteArray relatorio, uint32_t reloid, frmRelatorio* visor);
    void salvarRelatorio(const QByteArray& dados, const QString& extensao, QString& ultimoNome);
    void salvarRelatorioKml(const QByteArray& dados);
    bool gravarArquivo(const QString& caminho, const QByteArray& dados, bool* aberto);
    void carregarPosicoes(const QByteArray& dados);
    gravacaoPosicoes* m_gravacaoPosicoes = nullptr;

    // The lists of the report filter (comandos_filtros.cpp).
    int ack_getLogins(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Drivers, boarding, driver groups, vehicle groups and icon colours (comandos_motoristas.cpp).
    int ack_getListaMotoristas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFiliais(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoMotoristas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDadosMotoristas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_setGrupoMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarquemot_multiplo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFiltrosMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMotoristasEmbarcados(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_checkLoginsAssociadosAGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_configurarCorIconeVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Every row of every array of an answer (one count byte); false when it cannot be read.
    template <class F>
    bool lerArrays(tcpClient* conexao, linhaServidor& linha, F porLinha);
    int lerVeiculosGrupo(tcpClient* conexao, QList<QStringList>* linhas);

    // Logins and what they see, AVD actions, IP restriction (comandos_logins.cpp).
    int ack_inserirLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoLoginVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getVeiculosGerenciadora(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarFilhosGruposVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarGruposVeiculosLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_restricaoIp(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Every row of an answer's arrays as texts, by the letters of linhaColunas; 1 when unreadable.
    int lerLinhasColunas(tcpClient* conexao, const char* formato, QList<QStringList>* linhas);

    // The grid's vehicle commands (comandos_grade.cpp).
    int ack_relatorioPosicoes(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioMensagens(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioOperacao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioLoginOnline(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getNotas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutGruposPontoAtual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoAtual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaAtual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int mostrarAtual(tcpClient* conexao, const QString& titulo, const QString& nenhum);
    int ack_getComandosPendentes(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_cancelarComando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirGrupoComando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontoReferencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_RequisitarImagem(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagemAudioAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // One vehicle's window and the panic test (comandos_veiculo.cpp).
    int ack_getDispositivosInibidos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getUltimaImagem(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_listaPosImagem(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getOcoPendVeiooid(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_senhaOffline(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getContraSenha(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenha(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaTAVMDT(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);  // and 431
    int ack_gerarContraSenhaTAVMDT(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);  // and 432
    int ack_getSenhaMotoristaPadrao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atuPanicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_panicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int nack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Driving time (comandos_jornada.cpp).
    int ack_getRegrasTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRegrasTD(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerRegras(tcpClient* conexao, bool completa, QList<stTempoDirecaoRegra>* regras);
    int ack_inserirAtualizarRegraTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarRegraTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_alterarRegraTempoDirecaoAtiva(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosRegra1(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosRegra2(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerGruposRegra(tcpClient* conexao, uint16_t nrTicket,
                       void (comandos::*resposta)(uint16_t, const QList<QStringList>&));
    int ack_insertGrupoRegraOk(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    // Spoken route guide (comandos_rotograma.cpp).
    int ack_getRotogramas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensRotogramas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGruposRotograma(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_iuLayoutRotograma(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_iuGrupoRotograma(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);  // and 379
    int ack_getPontosAreasRotograma(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreaSetas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_autenticacaoAreaSetas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutRotograma(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFrase(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    bool lerLayoutsRotograma(tcpClient* conexao, MapIntStr& layouts);  // 394 and 459
    int ack_getTiposTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getSequenciaMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_uploadSequenciaMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheSequenciaMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarSequenciaMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarSequenciaMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int respostaSemValores(tcpClient* conexao, uint16_t nrTicket, void (comandos::*resposta)(uint16_t));
    int ack_getJustificativaTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getJustificativasAusencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAusencias(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacrosAjuste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRotinasAgendadas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarRotinaAgendada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRelatoriosTDgerados(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoFeriados(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFeriados(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_insereAtualizaGrupoFeriado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    // TD50 macros and keypad layouts (comandos_td50.cpp).
    int ack_insMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_delMacroTD50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_insLayoutTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroTd50Atual(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_blockLayoutTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int idGravado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket,
                  void (comandos::*resposta)(uint16_t, uint32_t));
    int semValores(tcpClient* conexao, uint16_t nrTicket, void (comandos::*resposta)(uint16_t));

    // Server events (comandos_eventos.cpp).
    int evt_atuCliente(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_atuVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_remCliente(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_remVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_posicao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_ocorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_atuOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_popup(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int evt_notificacao_tavrin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    // The array answer's count byte; false (logged) when it cannot be read.
    bool lerQuantidadeArrays(tcpClient* conexao, uint8_t* quantidade);
    // One array of an answer: every row into `linha`, then `porLinha()`; false (logged) when
    // the array cannot be read.
    template <class F>
    bool lerArray(tcpClient* conexao, linhaServidor& linha, F porLinha);
    // One step of the login chain over an array answer: its progress step and profile rows
    // ("<nome>.begin", "<nome>.done"), `limpar` once the count byte is in, `porLinha` for each
    // row and `porArray` after each array (the milliseconds it spent writing). 0 with the rows
    // counted, or 1 when the answer cannot be read.
    struct etapaCadeia {
        const char* nome;
        const char* passo;
        std::function<void()> limpar;
        std::function<void()> porLinha;
        std::function<qint64()> porArray;
    };
    int lerEtapa(tcpClient* conexao, linhaServidor& linha, const etapaCadeia& e, int* linhas);
    // A list answer that replaces one store table: `limpar` (when set) before the count, then for each
    // row the store write `porLinha` returns, the writes of an array in one transaction.
    // The count is one byte, or four with `contagem32`. 0, or 1 when it cannot be read.
    // `tabela` (when set) is emptied through limparTabela once the count has been read instead.
    struct listaArmazenada {
        void (cliConf::*limpar)();
        std::function<std::function<void()>()> porLinha;
        bool contagem32 = false;
        const char* tabela = nullptr;
    };
    int lerListaArmazenada(tcpClient* conexao, linhaServidor& linha, const listaArmazenada& l);
    // A keyboard-message answer: its block of NUL-ended texts; false when it cannot be read.
    // `vazia` when the answer carried no block at all.
    bool lerMensagensTeclado(tcpClient* conexao, QStringList* textos, bool* vazia);
    // A raw block of `tamanho` bytes after the list, cut at every NUL (what follows the last
    // one is dropped); false when it cannot be read or passes the connection's buffer.
    bool lerTextosBloco(tcpClient* conexao, uint32_t tamanho, QStringList* textos);
    // The first steps of every event: read its list, refuse it when fewer than `minimo`
    // values came, acknowledge it, and drop it when the login is in administrator mode.
    enum class recepcao { tratar, recusado, descartado };
    recepcao receberEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket,
                           linhaServidor& lista, int minimo, bool descartarEmAdministrador);
    // Progress step of the login chain.
    void passo(const char* texto);

    // One text element of a refusal, as received (Latin-1); false when the list had none.
    bool lerTextoRecusa(tcpClient* conexao, char (&buf)[512], const char* nomeTratador);

    // Handlers named apart that share another's reading, and answers that no window asks for
    // yet (comandos_varredura.cpp).
    int ack_inserirGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarGrupoPontosMulti(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaMSC830(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_gerarContraSenhaMSC830(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_delRotasEmbarcadas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_setRotasEmbarcadas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLoginsRestricao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPerfilRestricao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getIpsRestricao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEventoMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidadeMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculoMTC600(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirEventoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirEventoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEventoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarEventoVeiculoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidadeRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);
    int lerMacrosTd50(tcpClient* conexao, uint16_t nrTicket, bool comTipo);
    int ack_getLayoutRotogramaEmbarcado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket);

    std::array<tratadorComando, kCodigos> tabelaAck;
    std::array<tratadorComando, kCodigos> tabelaNack;
    std::array<tratadorComando, kEventos> tabelaEvt;
    std::array<formaCorpo, kCodigos> formasAck;
    QString nomeClasse = QStringLiteral("comandos");
    cliConf* m_conf;
    int passoLogin = 0;
    bool m_cadeiaLogin = false;  // from the main login's answer to the events connection's
    QString fileNameKml;
    QString fileNamePdf;
    QString fileNameCsv;
    QPointer<frmRelatorio> janelaRelatorio;  // the last report viewer opened
};
