// The dispatcher's tables against the command catalogue: for every code, the request that
// sends it, its description, the answer and the refusal handlers; the event handlers; the
// answers whose handler is shared by codes it must still tell apart; and, for every code, what
// becomes of an answer nobody asked for.
#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "core/cliconf.h"
#include "core/rotograma.h"
#include "dispatch/catalogocomandos.h"
#include "dispatch/comandos.h"
#include "net/fontebytes.h"
#include "net/respostasaguardadas.h"
#include "net/tcpclient.h"
#include "simcodec.h"

namespace {

// A row whose request or handler another task is building now: only its description is
// checked until that task lands.
constexpr bool pendenteOutraTarefa = true;

// One expected row of the dispatcher's tables. Handlers are compared by name and not by address:
// nomeTratador() gives back the name of the handler in force, and the tests hold it against the
// text stored here. The struct is an aggregate filled by position in kCatalogo, so a new field
// belongs at the end and needs a default; put in the middle, it would shift the meaning of the
// values in the rows below.
struct linhaCatalogo {
    // The key of the row. catalogoOrdenado() keeps the codes strictly ascending and at most 466,
    // so a code has one row at the most and linhaDe() may stop at its first match.
    uint16_t codigo;
    // This has to point at text even when there is no request, because
    // semPedidoProprioCobreOCatalogo() reads its first character without testing the pointer. The
    // separator is split on literally, comma and space together: "a,b" would be looked up as one
    // single name.
    const char* pedidos;    // the requests that send the code, ", "-separated; "" for none
    // Bytes in UTF-8, decoded as such before the comparison. In row 5 the literal is cut in two
    // after the escaped soft hyphen, since a hex escape takes as many hex digits as follow it:
    // joined, the "c" of "culos" would be read as part of the escape.
    const char* descricao;  // nullptr: the default text
    // Name of the handler expected for a frame of type 'A' under this code. "stub_comando" stands
    // for a code without a handler of its own, the same name that codes without a row are held to.
    const char* resposta;
    // Name of the handler expected for a frame of type 'N'. For the codes in
    // kRecusasGenericasComFim the row keeps "nack_generico" and tratadoresPorCodigo() puts the
    // name from that map in its place, so a change to such a refusal is made in the map.
    const char* recusa;
    // When true, tratadoresPorCodigo() stops after the description and pedidosPorCodigo() skips
    // the row. The order, the row count and the list of codes without a request go on counting it.
    bool pendente = false;
};

// clang-format off
const linhaCatalogo kCatalogo[] = {
    {0, "", "Comando desconhecido", "stub_comando", "stub_comando"},
    {1, "", "Comando de login", "ack_login", "nack_login"},
    {2, "bloquear", "Comando de bloqueio", "ack_generico", "nack_generico"},
    {3, "desbloquear", "Comando de desbloqueio", "ack_generico", "nack_generico"},
    {4, "", "Comando de clientes", "ack_getClientes", "nack_processaLogin"},
    {5, "getVeiculos", "Comando de veí\xC2\xAD" "culos", "ack_getVeiculos", "nack_processaLogin"},
    {6, "getLastVeiculos", "Comando last veículos", "ack_getLastVeiculos", "nack_processaLogin"},
    {7, "last", "Comando de requisitar posição", "ack_generico", "nack_generico"},
    {8, "getAtuadores", "Comando de atuadores", "ack_getAtuadores", "nack_processaLogin"},
    {9, "setAtuadores", "Comando de atuador", "ack_generico", "nack_generico"},
    {10, "pausarGprs", "Comando pausar GPRS", "ack_generico", "nack_generico"},
    {11, "textoLivreTeclado", "Comando de texto para o teclado", "ack_generico", "nack_generico"},
    {12, "tempoEnvioPosicoes", "Comando de tempo de envio de posições", "ack_generico", "nack_generico"},
    {13, "", "Comando mascaramento de entradas", "ack_generico", "nack_generico"},
    {14, "", "Comando mascaramento de saídas", "ack_generico", "nack_generico"},
    {15, "relatorioPosicoes", "Comando relatório de posições", "ack_relatorioPosicoes", "nack_generico"},
    {16, "", "Comando de rastreamento", "stub_comando", "nack_generico"},
    {17, "inserirEvento", "Comando de inserir alerta", "ack_inserirEvento", "nack_generico"},
    {18, "excluirEvento", "Comando de excluir alerta", "ack_excluirEvento", "nack_generico"},
    {19, "atualizarEvento", "Comando de atualizar alerta", "ack_atualizarEvento", "nack_generico"},
    {20, "associarEventoVeiculos", "Comando de associar alerta a veículos", "ack_associarEventoVeiculo", "nack_generico"},
    {21, "getEventosEntidade", "Comando de alertas", "ack_getEventosEntidade", "nack_generico"},
    {22, "getAssociacaoEventoVeiculo", "Comando de associação de alertas", "ack_getAssociacaoEventoVeiculo", "nack_generico"},
    {23, "" /* the client has no request for it */, "Comando de inserção de rota", "ack_inserirRota", "nack_generico", false},
    {24, "" /* the client has no request for it */, "Comando de atualizar rota", "ack_generico", "nack_generico", false},
    {25, "excluirRota", "Comando de excluir rota", "ack_generico", "nack_generico"},
    {26, "getRotas", "Comando de solicitação de rotas", "ack_getRota", "nack_generico"},
    {27, "getPontosRota", "Comando de solicitação de pontos da rota", "ack_getPontosRota", "nack_generico"},
    {28, "", "Comando de solicitação de veículos na rota", "ack_generico", "nack_generico"},
    {29, "", "Comando de inserir rota veículo", "ack_generico", "nack_generico"},
    {30, "", "Comando de duplicar rota", "ack_generico", "nack_generico"},
    {31, "", "Comando de obter pontos para rota", "ack_generico", "nack_generico"},
    {32, "inserirArea", "Comando de inserir área", "ack_inserirArea", "nack_generico"},
    {33, "atualizarArea", "Comando de atualizar área", "ack_generico", "nack_generico"},
    {34, "excluirArea", "Comando de excluir área", "ack_generico", "nack_generico"},
    {36, "getPontosArea", "Comando de solicitação de pontos da área", "ack_getPontosArea", "nack_generico"},
    {37, "atualizarOcorrencias", "Comando de atualizar ocorrência", "ack_generico", "nack_generico"},
    {38, "inserirPontoReferencia", "Comando de inserir ponto de referência", "ack_inserirPontoReferencia", "nack_generico"},
    {39, "atualizarPontoReferencia", "Comando de atualizar ponto de referência", "ack_generico", "nack_generico"},
    {40, "excluirPontoReferencia", "Comando de excluir ponto de referência", "ack_generico", "nack_generico"},
    {41, "getPontosReferencia", "Comando de solicitação de pontos de referência", "ack_getPontosReferencia", "nack_generico"},
    {42, "getOcorrenciasPendentes", "Comando de solicitação ocorrências pendentes", "ack_getOcorrenciasPendentes", "nack_login"},
    {43, "", nullptr, "stub_comando", "stub_comando"},
    {44, "" /* the client has no request for it */, "Comando de inserir grupo de pontos", "ack_inserirGrupo", "nack_generico", false},
    {45, "excluirGrupo", "Comando de excluir grupo de pontos", "ack_generico", "nack_generico"},
    {46, "getGrupo", "Comando de solicitação de grupos", "ack_getGrupo", "nack_generico"},
    {47, "getPontosGrupo", "Comando de solicitação de pontos do grupo", "ack_getPontosGrupo", "nack_generico"},
    {48, "embarcarGrupo", "Comando de embarcar grupo de pontos", "ack_generico", "nack_generico"},
    {49, "desembarcarGrupo", "Comando de desembarcar grupo de pontos", "ack_generico", "nack_generico"},
    {50, "iniOperacao, iniOperacaoRvs", "Comando de início de operação", "ack_generico", "nack_generico"},
    {51, "fimOperacao", "Comando de fim de operação", "ack_generico", "nack_generico"},
    {52, "atualizarLayoutTeclado", "Comando de inserir layout de teclado TD40", "ack_atualizarLayoutTeclado", "nack_generico", false},
    {53, "excluirLayoutTeclado", "Comando de excluir layout de teclado TD40", "ack_generico", "nack_generico", false},
    {54, "getLayoutTeclado", "Comando de solicitação de layout de teclado", "ack_getLayoutTeclado", "nack_generico", false},
    {55, "getDetalhesLayoutTeclado", "Comando de solicitação detalhes do layout do teclado", "ack_getDetalhesLayoutTeclado", "nack_generico", false},
    {56, "embarcarLayoutTeclado", "Comando de embarcar layout de teclado TD40", "ack_generico", "nack_generico", false},
    {57, "" /* the client has no request for it */, "Comando de inserir nota", "ack_generico", "nack_generico", false},
    {58, "getNotas", "Comando de solicitação de notas", "ack_getNotas", "nack_generico"},
    {59, "inserirLogin", "Comando de inserir login", "ack_inserirLogin", "nack_generico"},
    {60, "alterarSenha", "Comando de alterar senha", "ack_generico", "nack_generico"},
    {61, "excluirLogin", "Comando de excluir login", "ack_excluirLogin", "nack_generico"},
    {62, "getLogins", "Comando de solicitação de logins", "ack_getLogins", "nack_generico"},
    {63, "", "Comando de solicitação de detalhes do login", "ack_generico", "nack_generico"},
    {64, "getLayoutAtual", "Comando de solicitação de layout atual", "ack_getLayoutAtual", "nack_generico"},
    {65, "", "Comando de solicitação de últimos comandos", "ack_generico", "nack_generico"},
    {66, "atualizarLogin", "Comando de alterar login", "ack_atualizarLogin", "nack_generico"},
    {67, "associarLoginVeiculos", "Comando de associar login a veículos", "ack_generico", "nack_generico"},
    {68, "getAssociacaoLoginVeiculo", "Comando de associação de login a veículo", "ack_getAssociacaoLoginVeiculo", "nack_generico"},
    {69, "", "Comando de solicitação de comandos cancelados", "ack_generico", "nack_generico"},
    {70, "cancelarComando", "Comando de cancelar comando", "ack_cancelarComando", "nack_generico"},
    {71, "getComandosPendentes", "Comando de solicitação de comandos pendentes", "ack_getComandosPendentes", "nack_generico"},
    {72, "tempoParado", "Comando de tempo parado", "ack_generico", "nack_generico"},
    {73, "tempoParadoDel", "Comando de desativar tempo parado", "ack_generico", "nack_generico"},
    {74, "velMax", "Comando de velocidade máxima", "ack_generico", "nack_generico"},
    {75, "velMaxDel", "Comando de desativar velocidade máxima", "ack_generico", "nack_generico"},
    {76, "atiAnaliseRef", "Comando de ativar análise de referência", "ack_generico", "nack_generico"},
    {77, "desAnaliseRef", "Comando de desativar análise de referência", "ack_generico", "nack_generico"},
    {78, "relatorioMensagens", "Comando de solicitação de relatório de mensagens", "ack_relatorioMensagens", "nack_generico"},
    {79, "getMensagensTD40", "Comando de solicitação de mensagens TD40", "ack_getMensagensTD40", "nack_generico"},
    {80, "relatorioOperacao", "Comando de solicitação de relatório de operação", "ack_relatorioOperacao", "nack_generico"},
    {81, "relatorioLoginOnline", "Comando de solicitação de relatório de login online", "ack_relatorioLoginOnline", "nack_generico"},
    {82, "getGrupoAtual", "Comando de solicitação de grupo atual", "ack_getGrupoAtual", "nack_generico"},
    {83, "", "Comando de solicitação de relatórios (1)", "stub_comando", "nack_generico"},
    {84, "", "Comando de solicitação de relatório (1)", "stub_comando", "nack_generico"},
    {85, "report", "Comando de solicitação de report", "ack_report", "nack_generico"},
    {86, "insAcaoEmbarcada", "Comando de inserir Ação Embarcada", "ack_insAcaoEmbarcada", "nack_generico"},
    {87, "excluirAcaoEmbarcada", "Comando de excluir Ação Embarcada", "ack_delAcaoEmbarcada", "nack_generico"},
    {88, "getAcaoEmbarcada", "Comando de solicitação de ações embarcadas", "ack_getAcaoEmbarcada", "nack_generico"},
    {89, "getDetalhesAcaoEmbarcada", "Comando de solicitação de detalhes de ação embarcada", "ack_getAcaoEmbarcadaDetalhe", "nack_generico"},
    {90, "getAcaoEmbarcadaAtual" /* getLayoutMacroAtual: no request for it */, "Comando de solicitação de ação embarcada atual", "ack_getAcaoEmbarcadaAtual", "nack_generico", false},
    {91, "desembarcarAcaoEmbarcada", "Comando de desembarcar Ação Embarcada", "ack_generico", "nack_generico"},
    {92, "embarcarAcaoEmbarcada", "Comando de embarcar Ação Embarcada", "ack_generico", "nack_generico"},
    {93, "", "Comando de contra-senha TD40", "ack_generico", "nack_generico"},
    {94, "", "Comando de limpar GPS", "ack_generico", "nack_generico"},
    {95, "", "Comando de inverter saída", "ack_generico", "nack_generico"},
    {96, "", "Comando de transmitir com ignição desligada", "ack_generico", "nack_generico"},
    {97, "insLayoutMacro", "Comando de inserir Layout TMCD", "ack_inserirLayoutMacro", "nack_generico", false},
    {98, "excluirLayoutMacro", "Comando de excluir Layout TMCD", "ack_generico", "nack_generico", false},
    {99, "getLayoutMacro", "Comando de solicitação de layout TMCD", "ack_getLayoutMacro", "nack_generico", false},
    {100, "getDetalhesLayoutMacro", "Comando de solicitação de detalhe de layout TMCD", "ack_getLayoutMacroDetalhe", "nack_generico", false},
    {101, "embarcarLayoutMacro", "Comando de embarcar Layout TMCD", "ack_generico", "nack_generico", false},
    {102, "enviarFormularioTMCD", "Comando de enviar Formulário Macro TMCD", "ack_generico", "nack_generico", false},
    {103, "getLayoutTMCDAtual", "Comando de solicitação de layout TMCD atual", "ack_getLayoutTMCDAtual", "nack_generico", false},
    {104, "desembarcarLayoutMacro", "Comando de desembarcar Layout TMCD", "ack_generico", "nack_generico", false},
    {105, "", "Comando de solicitação de imagem do mapa", "ack_getMapaImagem", "nack_generico"},
    {106, "getMapaEndereco", "Comando de solicitação de endereço", "ack_getMapaEndereco", "nack_generico"},
    {107, "setSensorInibicao", "Comando de inibição de sensor", "ack_generico", "nack_generico"},
    {109, "setTempoReportSatelital", "Comando para configurar intervalo de posições satelital", "ack_generico", "nack_generico"},
    {110, "" /* the client has no request for it */, "Comando de inserção de rota", "ack_inserirRota", "nack_generico", false},
    {111, "manipularGrupoPontoAlvo", "Comando de manipular grupo de pontos alvo", "ack_manipularGrupoPontoAlvo", "nack_generico"},
    {112, "getPontoReferencia", "Comando de solicitação de um ponto de referência", "ack_getPontoReferencia", "nack_generico"},
    {113, "getMensagensTMCD", "Comando de solicitação de mensagens TMCD", "ack_getMensagensTMCD", "nack_generico"},
    {114, "inserirInformacao", "Comando de inserir informação", "ack_generico", "nack_generico"},
    {115, "insLayoutAvl", "Comando de inserir layout AVL", "ack_insLayoutAvl", "nack_generico", false},
    {116, "delLayoutAvl", "Comando de excluir layout AVL", "ack_generico", "nack_generico", false},
    {117, "getLayoutAvl", "Comando de solicitação de layout AVL", "ack_getLayoutAvl", "nack_generico", false},
    {118, "getDetalheLayoutAvl", "Comando de solicitação de detalhe de layout AVL", "ack_getDetalheLayoutAvl", "nack_generico", false},
    {119, "embarcarLayoutAvl", "Comando de embarcar layout AVL", "ack_generico", "nack_generico", false},
    {120, "desembarcarLayoutAvl", "Comando de desembarcar layout AVL", "ack_generico", "nack_generico", false},
    {121, "getLayoutAtualAvl", "Comando de solicitação de layout AVL atual", "ack_getLayoutAtualAvl", "nack_generico", false},
    {122, "enviarFormularioAvl", "Comando de enviar formulário de layout AVL", "ack_generico", "nack_generico", false},
    {123, "getRelatorios2", "Comando de solicitação de relatórios", "ack_getRelatorios2", "nack_generico"},
    {124, "getRelatorio2", "Comando de solicitação de relatório", "ack_getRelatorio2", "nack_generico"},
    {125, "getConfTempoExp", "Solicitação de tempo de expiração de comandos", "ack_getConfTempoExp", "nack_generico"},
    {126, "setConfTempoExp", "Definição do tempo de expiração de comandos", "ack_generico", "nack_generico"},
    {127, "inserirGrupoComando", "Inserção de grupo de comandos", "ack_inserirGrupoComando", "nack_generico"},
    {128, "excluirGrupoComando", "Exclusão de grupo de comandos", "ack_generico", "nack_generico"},
    {129, "getGrupoComando", "Solicitação de grupos de comandos", "ack_getGrupoComando", "nack_generico"},
    {130, "aplicarGrupoComando", "Aplicar grupo de comandos", "ack_generico", "nack_generico"},
    {131, "getDispositivosInibidos", "Lista de dispositivos inibidos", "ack_getDispositivosInibidos", "nack_generico"},
    {132, "insMacroTd50", "Inserção de macro TD50", "ack_insMacroTd50", "nack_generico"},
    {133, "delMacroTd50", "Exclusão de macro TD50", "ack_delMacroTD50", "nack_generico"},
    {134, "", "Solicitação de lista de macro TD50", "ack_getMacroTd50", "nack_generico"},
    {135, "getDetalheMacroTd50", "Detalhes de macro TD50", "ack_getDetalheMacroTd50", "nack_generico"},
    {136, "insLayoutTd50", "Inserção de layout de macro TD50", "ack_insLayoutTd50", "nack_generico"},
    {137, "delLayoutTd50", "Exclusão de layout de macro TD50", "ack_generico", "nack_generico"},
    {138, "getLayoutTd50", "Solicitação de lista de layout de macro TD50", "ack_getLayoutTd50", "nack_generico"},
    {139, "getDetalheLayoutTd50", "Detalhes de layout de macro TD50", "ack_getDetalheLayoutTd50", "nack_generico"},
    {140, "embarcarLayoutTd50", "Embarcar layout de macro TD50", "ack_generico", "nack_generico"},
    {141, "desembarcarLayoutTd50", "Desembarcar layout de macro TD50", "ack_generico", "nack_generico"},
    {142, "getLayoutAtualTd50", "Layout de macro TD50 atual", "ack_getLayoutAtualTd50", "nack_generico"},
    {143, "enviarFormularioMacroTd50", "Enviar formulário de macro TD50", "ack_generico", "nack_generico"},
    {144, "getUltimaImagem", "Ver última imagem", "ack_getUltimaImagem", "nack_generico"},
    {145, "requisitarImagem", "Requisitar imagem", "ack_RequisitarImagem", "nack_generico"},
    {146, "senhaOffline", "Senha offline", "ack_senhaOffline", "nack_generico"},
    {147, "inserirEventoMTC600", "Inserir alerta AVD", "ack_generico", "nack_generico"},
    {148, "excluirEventoMTC600", "Excluir alerta AVD", "ack_generico", "nack_generico"},
    {149, "atualizarEventoMTC600", "Atualizar alerta AVD", "ack_atualizarEventoMTC600", "nack_generico"},
    {150, "associarEventoVeiculosMTC600", "Associar alerta AVD", "ack_generico", "nack_generico"},
    {151, "getEventosEntidadeMTC600", "Lista de alertas AVD", "ack_getEventosEntidadeMTC600", "nack_generico"},
    {152, "getAssociacaoEventoVeiculoMTC600", "Lista de associação de alertas AVD", "ack_getAssociacaoEventoVeiculoMTC600", "nack_generico"},
    {153, "getMensagensTD50", "Mensagens TD50", "ack_getMensagensTD50", "nack_generico"},
    {154, "tempoEnvioPosicoesIgnDesligada", "Comando de tempo de envio de posições ignição desligada", "ack_generico", "nack_generico"},
    {155, "tempoEnvioPosicoesPanico", "Comando de tempo de envio de posições em pânico", "ack_generico", "nack_generico"},
    {156, "setHorimetro", "Comando de ajuste do horímetro", "ack_generico", "nack_generico"},
    {157, "setHodometro", "Comando de ajuste do odômetro", "ack_generico", "nack_generico"},
    {158, "bloquearGradual", "Comando de bloqueio gradual", "ack_generico", "nack_generico"},
    {159, "fusoHorarioTD50", "Comando de fuso horário TD50", "ack_generico", "nack_generico"},
    {163, "getListaPosImagem", "Comando de solicitação da lista de posições com imagem", "ack_listaPosImagem", "nack_generico"},
    {165, "getMacroTd50Atual", "Comando de solicitação de macro TD50 atual", "ack_getMacroTd50Atual", "nack_generico"},
    {166, "insAcaoEmbarcadaMTC600", "Inserção de ação embarcada AVD", "ack_insAcaoEmbarcadaMTC600", "nack_generico"},
    {167, "excluirAcaoEmbarcadaMTC600", "Excluir de ação embarcada AVD", "ack_generico", "nack_generico"},
    {168, "getAcaoEmbarcadaMTC600", "Ação embarcada MTC600", "ack_getAcaoEmbarcadaMTC600", "nack_generico"},
    {169, "getAcaoEmbarcadaDetalheMTC600", "Detalhe da ação embarcada AVD", "ack_getAcaoEmbarcadaDetalheMTC600", "nack_generico"},
    {170, "getAcaoEmbarcadaAtualMTC600", "Ação embarcada AVD atual", "ack_getAcaoEmbarcadaAtualMTC600", "nack_generico"},
    {171, "desembarcarLayoutAcaoEmbarcadaMTC600", "Desembarcar layout de ações embarcadas AVD", "ack_generico", "nack_generico"},
    {172, "embarcarLayoutAcaoEmbarcadaMTC600", "Embarcar layout de ações embarcadas AVD", "ack_generico", "nack_generico"},
    {173, "insLayoutAcaoEmbarcadaMTC600", "Inserção de layout de ações embarcadas AVD", "ack_generico", "nack_generico"},
    {174, "excluirLayoutAcaoEmbarcadaMTC600", "Excluir layout de ações embarcadas AVD", "ack_generico", "nack_generico"},
    {175, "getLayoutAcaoEmbarcadaMTC600", "Layout de ações embarcadas AVD", "ack_getLayoutAcaoEmbarcadaMTC600", "nack_generico"},
    {176, "getLayoutAcaoEmbarcadaAtualMTC600", "Layout de ações embarcadas AVD atual", "ack_getLayoutAcaoEmbarcadaAtualMTC600", "nack_generico"},
    {177, "getLayoutAcaoEmbarcadaDetalheMTC600", "Detalhes do layout de ações embarcadas AVD", "ack_getLayoutAcaoEmbarcadaDetalheMTC600", "nack_generico"},
    {178, "getFiltrosMotorista", "Comando de solicitação de filtros de motorista", "ack_getFiltrosMotorista", "nack_generico"},
    {180, "associarMotoristasVeiculo", "Comando de associar motoristas a veículo", "ack_embarquemot_multiplo", "nack_generico"},
    {181, "desassociarMotoristasVeiculo", "Comando de desassociar motoristas de veículo", "ack_embarquemot_multiplo", "nack_generico"},
    {182, "getConfigGrupoPonto", "Comando de solicitação da configuração de grupo de pontos", "ack_getConfigGrupoPonto", "nack_generico"},
    {183, "insConfigGrupoPonto", "Comando de inserir configuração de grupo de pontos", "ack_generico", "nack_generico"},
    {184, "getLayoutsGrupoPonto", "Comando de solicitação de layouts de grupo de pontos", "ack_getLayoutsGrupoPonto", "nack_generico"},
    {185, "insLayoutGrupoPonto", "Comando de inserir layout de grupo de pontos", "ack_generico", "nack_generico"},
    {186, "getDetalheLayoutGrupoPonto", "Comando de solicitação de detalhes do layout de grupo de pontos", "ack_getDetalheLayoutGrupoPonto", "nack_generico"},
    {187, "embarcarLayoutGrupoPonto", "Comando de embarcar layout de grupo de pontos", "ack_generico", "nack_generico"},
    {188, "desembarcarLayoutGrupoPonto", "Comando de desembarcar layout de grupo de pontos", "ack_generico", "nack_generico"},
    {189, "excluirLayoutGrupoPonto", "Comando de excluir layout de grupo de pontos", "ack_generico", "nack_generico"},
    {190, "getAreasAvd", "Comando de solicitação das áreas AVD", "ack_getAreasAvd", "nack_generico"},
    {191, "inserirAtualizarAreaAvd", "Comando de inserção ou atualização de áreas AVD", "ack_inserirAtualizarAreaAvd", "nack_generico"},
    {192, "excluirAreaAvd", "Comando de exclusão de uma área AVD", "ack_generico", "nack_generico"},
    {193, "getGrupoAreasAvd", "Comando de solicitação de um grupo de áreas AVD", "ack_getGrupoAreasAvd", "nack_generico"},
    {194, "inserirGrupoAreasAvd", "Comando de inserção de um grupo de áreas AVD", "ack_inserirGrupoAreasAvd", "nack_generico"},
    {195, "getAreasAvdGrupo", "Comando de solicitação das áreas AVD de um grupo", "ack_getAreasAvdGrupo", "nack_generico"},
    {196, "excluirGrupoAreasAvd", "Comando de solicitação de um grupo de áreas AVD", "ack_generico", "nack_generico"},
    {197, "embarcarGrupoAreasAvd", "Comando de embarcação de um grupo de áreas AVD", "ack_generico", "nack_generico"},
    {198, "desembarcarGrupoAreasAVD", "Comando de desembarcação de um grupo de áreas AVD", "ack_generico", "nack_generico"},
    {200, "getContraSenhaMTC600", "Comando de solicitação de contra-senha MTC600", "ack_getContraSenha", "nack_generico"},
    {201, "decodificaSenha", "Comando de decodificar senha", "ack_decodificaSenha", "nack_generico"},
    {205, "excluirCadastroMotorista", "Comando de exclusão de um cadastro de motorista", "ack_generico", "nack_generico"},
    {206, "getFiliais", "Comando de solicitação da lista de motoristas cadastrados", "ack_getFiliais", "nack_generico"},
    {207, "getGrupoMotoristas", "Comando de solcitação do grupo de motoristas cadastrados no sistema", "ack_getGrupoMotoristas", "nack_generico"},
    {208, "setVelocidadeMaximaAvd", "Comando de velocidade máxima AVD", "ack_generico", "nack_generico"},
    {209, "setTempoVelocidadeMaximaAvd", "Comando de configurar tempo de análise para velocidade máxima AVD", "ack_generico", "nack_generico"},
    {210, "getMensagemAudioAvd", "Comando de solicitação de mensagens de áudio AVD", "ack_getMensagemAudioAvd", "nack_generico"},
    {211, "setVelocidadeMinimaAvd", "Comando de velocidade mínima AVD", "ack_generico", "nack_generico"},
    {212, "setTempoVelocidadeMinimaAvd", "Comando de configurar tempo de análise para velocidade mínima AVD", "ack_generico", "nack_generico"},
    {213, "disparoAudioAvd", "Comando de disparo de áudio AVD", "ack_generico", "nack_generico"},
    {214, "setModoSeguroEntradas", "Comando de modo seguro de entradas", "ack_generico", "nack_generico"},
    {215, "setModoSeguroSaidas", "Comando de modo seguro de saídas", "ack_generico", "nack_generico"},
    {216, "exibirSenhaMotorista", "Comando para visualização da senha do motorista", "ack_generico", "nack_generico"},
    {217, "getMotorista", "Comando de solicitação de um motorista", "ack_getMotorista", "nack_generico"},
    {218, "getLayoutGruposPontoAtual", "Comando para obtenção do layout do grupo de pontos atual", "ack_getLayoutGruposPontoAtual", "nack_generico"},
    {219, "getPontosReferenciaEmbarcadosAvd", "Comando de solicitação de pontos de referência embarcados AVD", "ack_getPontosReferenciaEmbarcadosAvd", "nack_generico"},
    {220, "uploadSequenciaMacroTd50", "Comando de upload de sequência de macro Td50", "ack_uploadSequenciaMacroTd50", "nack_generico_erro_traduzido"},
    {221, "embarcarSequenciaPontosAvd", "Comando de upload de sequência de pontos de referência", "ack_embarcarSequenciaPontosAvd", "nack_generico"},
    {222, "getMotoristasEmbarcados", "Comando para obtenção da lista de motoristas embarcados para um veículo.", "ack_getMotoristasEmbarcados", "nack_generico"},
    {223, "resetarEstadoAlarme", "Comando resetar alarme limpando o perfil de segurança.", "ack_generico", "nack_generico"},
    {224, "undoEstadoAlarme", "Comando resetar alarme mantendo o perfil de segurança.", "ack_generico", "nack_generico"},
    {225, "setarSenhaCoacao", "Comando para configurar senha de coação.", "ack_generico", "nack_generico"},
    {226, "getConfigGrupoAreasAvd", "Comando para obter a lista de configuração dos grupos de áreas AVD.", "ack_getConfigGrupoAreasAvd", "nack_generico"},
    {227, "insConfigGrupoAreasAvd", "Comando para inserir a configuração do grupo de áreas AVD.", "ack_generico", "nack_generico"},
    {228, "getLayoutsGrupoAreasAvd", "Comando para obter os layouts dos grupo de áreas AVD.", "ack_getLayoutsGrupoAreasAvd", "nack_generico"},
    {229, "getDetalheLayoutGrupoAreasAvd", "Comando para obter os detalhes de um grupo de áreas AVD.", "ack_getDetalheLayoutGrupoAreasAvd", "nack_generico"},
    {230, "excluirLayoutGrupoAreasAvd", "Comando para excluir um grupo de áreas AVD.", "ack_generico", "nack_generico"},
    {231, "insLayoutGrupoAreasAvd", "Comando para inserir um layout de um grupo de áreas AVD.", "ack_generico", "nack_generico"},
    {232, "embarcarLayoutGrupoAreasAvd", "Comando para embarcar um layout de um grupo de áreas AVD.", "ack_generico", "nack_generico"},
    {233, "desembarcarLayoutGrupoAreasAvd", "Comando para desembarcar um layout de um grupo de áreas AVD.", "ack_generico", "nack_generico"},
    {235, "embarcarGrupoPontosMulti", "Comando de embarcar grupo de pontos", "ack_embarcarGrupoPontosMulti", "nack_generico"},
    {236, "desembarcarGrupoPontosMulti", "Comando de desembarcar grupo de pontos", "ack_desembarcarGrupoPontosMulti", "nack_generico"},
    {257, "getVeiculosGerenciadora", "Comando de veículos gerenciadora", "ack_getVeiculosGerenciadora", "nack_generico"},
    {258, "logDesconexao", "Comando de envio de log de desconexão", "ack_generico", "nack_generico"},
    {259, "setPermissaoEspecial", "Comando para configurar permissão especial", "ack_generico", "nack_generico", false},
    {260, "inserirPontoRefEvento", "Comando para inserir ponto de referência de uma ocorrência", "ack_generico", "nack_generico"},
    {261, "getSequenciaMacroTd50", "Comando para obter lista de sequência de macro Td50", "ack_getSequenciaMacroTd50", "nack_generico"},
    {262, "getDetalheSequenciaMacroTd50", "Comando para obter detalhes de sequência de macro Td50", "ack_getDetalheSequenciaMacroTd50", "nack_generico"},
    {263, "excluirSequenciaMacroTd50", "Comando para excluir de sequência de macro Td50", "ack_generico", "nack_generico"},
    {264, "embarcarSequenciaMacroTd50", "Comando para embarcar de sequência de macro Td50", "ack_embarcarSequenciaMacroTd50", "nack_generico"},
    {265, "desembarcarSequenciaMacroTd50", "Comando para desembarcar de sequência de macro Td50", "ack_desembarcarSequenciaMacroTd50", "nack_generico"},
    {266, "trocarRotaVeiculoOperacao", "Comando para troca de rota em operação", "ack_generico", "nack_generico"},
    {267, "atualizarRota2", "Comando de atualizar rota", "ack_generico", "nack_generico"},
    {268, "inserirRota2", "Comando de inserção de rota", "ack_inserirRota", "nack_generico"},
    {269, "iniOperacaoSequenciamentoMacroTd50", "Comando de início de operação sequenciamento macro", "ack_generico", "nack_generico"},
    {271, "registraLogout", "Comando de registrar logout", "ack_generico", "nack_generico"},
    {274, "configurarCorIconeVeiculos", "Comando de configurar cor do ícone dos veículos", "ack_configurarCorIconeVeiculos", "nack_generico"},
    {275, "inserirEventoRvs", "Comando de inserir alerta RVS", "ack_inserirEventoRvs", "nack_generico"},
    {276, "", "Comando de excluir alerta RVS", "ack_excluirEventoRvs", "nack_generico"},
    {277, "atualizarEventoRvs", "Comando de atualizar alerta RVS", "ack_atualizarEventoRvs", "nack_generico"},
    {278, "associarEventoVeiculosRvs", "Comando de associar alerta a veículos RVS", "ack_associarEventoVeiculoRvs", "nack_generico"},
    {279, "getEventosEntidadeRvs", "Comando de alertas RVS/LMU-800", "ack_getEventosEntidadeRvs", "nack_generico"},
    {280, "getAssociacaoEventoVeiculoRvs", "Comando de associação de alertas RVS/LMU-800", "ack_getAssociacaoEventoVeiculoRvs", "nack_generico"},
    {281, "inserirEventoMotos", "Comando de inserir alerta Motos", "ack_inserirEventoRvs", "nack_generico"},
    {282, "", "Comando de excluir alerta Motos", "ack_excluirEventoRvs", "nack_generico"},
    {283, "atualizarEventoMotos", "Comando de atualizar alerta Motos", "ack_atualizarEventoRvs", "nack_generico"},
    {284, "associarEventoVeiculosMotos", "Comando de associar alerta a veículos Motos", "ack_associarEventoVeiculoRvs", "nack_generico"},
    {285, "getEventosEntidadeMotos", "Comando de alertas Motos", "ack_getEventosEntidadeRvs", "nack_generico"},
    {286, "getAssociacaoEventoVeiculoMotos", "Comando de associação de alertas Motos", "ack_getAssociacaoEventoVeiculoRvs", "nack_generico"},
    {314, "inserirAtualizarMotorista", "Comando para inserção ou atualização de um motorista", "ack_inserirAtualizarMotorista", "nack_generico"},
    {315, "getDetalheMotorista", "Comando de solicitação de dados sobre um motorista", "ack_getDetalheMotorista", "nack_generico"},
    {316, "getListaMotoristas", "Comando de solicitação da lista de motoristas", "ack_getListaMotoristas", "nack_generico"},
    {317, "getMotoristas", "Comando de solicitação de motoristas", "ack_getMotoristas", "nack_generico"},
    {319, "getSenhaMotoPadrao", "Comando para obter as últimas senhas do motorista padrão do veículo.", "ack_getSenhaMotoristaPadrao", "nack_generico"},
    {324, "inserirEventoRondavelia", "Comando de inserir alertas Rondavelia", "ack_inserirEventoRvs", "nack_generico"},
    {325, "", "Comando de excluir alertas Rondavelia", "ack_excluirEventoRvs", "nack_generico"},
    {326, "atualizarEventoRondavelia", "Comando de atualizar alertas Rondavelia", "ack_atualizarEventoRvs", "nack_generico"},
    {327, "associarEventoVeiculosRondavelia", "Comando de associação de alertas Rondavelia", "ack_associarEventoVeiculoRvs", "nack_generico"},
    {328, "getEventosEntidadeRondavelia", "Comando de alertas Rondavelia", "ack_getEventosEntidadeRvs", "nack_generico"},
    {329, "getAssociacaoEventoVeiculoRondavelia", "Comando de associação de alertas Rondavelia", "ack_getAssociacaoEventoVeiculoRvs", "nack_generico"},
    {330, "inserirEventoMirabeckLight", "Comando de inserir alertas Mirabeck Light", "ack_inserirEventoRvs", "nack_generico"},
    {331, "", "Comando de excluir alertas Mirabeck Light", "ack_excluirEventoRvs", "nack_generico"},
    {332, "atualizarEventoMirabeckLight", "Comando de atualizar alertas Mirabeck Light", "ack_atualizarEventoRvs", "nack_generico"},
    {333, "associarEventoVeiculosMirabeckLight", "Comando de associação de alertas Mirabeck Light", "ack_associarEventoVeiculoRvs", "nack_generico"},
    {334, "getEventosEntidadeMirabeckLight", "Comando de alertas Mirabeck Light", "ack_getEventosEntidadeRvs", "nack_generico"},
    {335, "getAssociacaoEventoVeiculoMirabeckLight", "Comando de associação de alertas Mirabeck Light", "ack_getAssociacaoEventoVeiculoRvs", "nack_generico"},
    {336, "atuPanicoTeste", "Comando de atualizar teste de pânico", "ack_atuPanicoTeste", "nack_generico"},
    {337, "insPanicoTeste", "Comando de definir teste de pânico para veiculo executado com sucesso", "ack_panicoTeste", "nack_generico"},
    {338, "isLoginGerenciadora", "Comando de consulta de login de gerenciadora", "ack_isLoginGerenciadora", "nack_generico"},
    {339, "inserirEventoTavrinCaminhoneiro", "Comando de inserir alertas Tavrin Caminhoneiro", "ack_inserirEventoRvs", "nack_generico"},
    {340, "", "Comando de excluir alertas Tavrin Caminhoneiro", "ack_excluirEventoRvs", "nack_generico"},
    {341, "atualizarEventoTavrinCaminhoneiro", "Comando de atualizar alertas Tavrin Caminhoneiro", "ack_atualizarEventoRvs", "nack_generico"},
    {342, "associarEventoVeiculosTavrinCaminhoneiro", "Comando de associação de alertas Tavrin Caminhoneiro", "ack_associarEventoVeiculoRvs", "nack_generico"},
    {343, "getEventosEntidadeTavrinCaminhoneiro", "Comando de alertas Mirabeck Light", "ack_getEventosEntidadeRvs", "nack_generico"},
    {344, "getAssociacaoEventoVeiculoTavrinCaminhoneiro", "Comando de associação de alertas Tavrin Caminhoneiro", "ack_getAssociacaoEventoVeiculoRvs", "nack_generico"},
    {345, "getAutorizacaoChat", "Comando de solicitação de autorização do chat", "ack_getAutorizacaoChat", "nack_generico"},
    {346, "listVeiculosPanicoTeste", "Comando de solicitação de veículos em teste de pânico", "ack_listVeiculosPanicoTeste", "nack_generico"},
    {347, "getGruposFeriados", "Comando de solicitação de grupos de feriados", "ack_getGrupoFeriados", "nack_generico"},
    {348, "getFeriados", "Comando de solicitação de feriados", "ack_getFeriados", "nack_generico"},
    {349, "insereAtualizaGrupoFeriado", "Comando de inserir ou atualizar grupo de feriados", "ack_insereAtualizaGrupoFeriado", "nack_generico"},
    {350, "getRelatoriosTDgerados", "Comando de solicitação de relatórios de tempo de direção gerados", "ack_getRelatoriosTDgerados", "nack_generico"},
    {352, "atualizarTecladoTMS3", "Comando de inserir ou atualizar layout de teclado TMS3", "ack_atualizarTecladoTMS3", "nack_generico"},
    {353, "getLayoutTMS3", "Comando de solicitação de layouts TMS3", "ack_getLayoutTMS3", "nack_generico"},
    {354, "getDetalhesLayoutTMS3", "Comando de solicitação de detalhes de layout TMS3", "ack_getDetalhesLayoutTMS3", "nack_generico"},
    {355, "excluirLayoutTecladoTMS3", "Comando de excluir layout de teclado TMS3", "ack_excluirLayoutTecladoTMS3", "nack_generico"},
    {356, "buscarVeiculosEmbarcadosTMS3", "Comando de solicitação de veículos com layout TMS3 embarcado", "ack_buscarVeiculosEmbarcadosTMS3", "nack_generico"},
    {357, "embarcarTecladoTMS3", "Layout TMS3 Embarcado com Sucesso", "ack_generico", "nack_generico"},
    {358, "desembarcarLayoutTMS3", "Comando de desembarcar layout TMS3", "ack_generico", "nack_generico"},
    {359, "fusoHorarioTMS3", "Comando de fuso horário TMS3", "ack_generico", "nack_generico"},
    {360, "decodificaSenhaTMS3", "Comando de decodificar senha TMS3", "ack_decodificaSenhaTMS3", "nack_generico"},
    {361, "getLayoutAtualTMS3", "Comando de solicitação de layout TMS3 atual", "ack_getLayoutAtualTMS3", "nack_generico", false},
    {362, "getTiposTempoDirecao", "Comando de solicitação de tipos de tempo de direção", "ack_getTiposTempoDirecao", "nack_generico"},
    {363, "getMacroTd50", "Comando de solicitação de macros TD50", "ack_getMacroComTipoTd50", "nack_generico"},
    {364, "setTipoTempoDirecaoMacroTd50", "Comando de definir tipo de tempo de direção de macro TD50", "ack_generico", "nack_generico"},
    {366, "inserirAtualizaRotinaAgendada", "Comando de inserir ou atualizar agendamento de relatório", "ack_inserirAtualizarRotinaAgendada", "nack_generico"},
    {367, "getRotinasAgendadas", "Comando de solicitação de agendamentos de relatório", "ack_getRotinasAgendadas", "nack_generico"},
    {368, "getClientes", "Comando de clientes frame", "ack_getClientes", "nack_processaLogin"},
    {369, "decodificaSenhaTAVMDT", "Comando de decodificar senha TAVMDT", "ack_decodificaSenhaTAVMDT", "nack_generico"},
    {370, "gerarContraSenhaTAVMDT", "Comando de gerar contra-senha TAVMDT", "ack_gerarContraSenhaTAVMDT", "nack_generico"},
    {371, "getLoginsRestricao", "Comando de solicitação de logins com restrição", "ack_getLoginsRestricao", "nack_generico"},
    {372, "getPerfilRestricao", "Comando de solicitação de perfis de restrição", "ack_getPerfilRestricao", "nack_generico"},
    {373, "getIpsRestricao", "Comando de solicitação de IPs de restrição", "ack_getIpsRestricao", "nack_generico"},
    {374, "insertUpdatePerfilRestracaoIP", "Perfil salvo com sucesso.", "ack_generico", "stub_comando"},
    {375, "setLoginsRestricao", "Atualização realizada com sucesso", "ack_generico", "nack_generico"},
    {376, "removePerfilRestricao", "Perfil removido com sucesso", "ack_generico", "nack_generico"},
    {377, "getNotificacaoTavrin", "Comando de solicitação de notificações", "ack_getNotificacaoTavrin", "nack_generico"},
    {378, "iuGrupoRotograma", "Comando de inserir ou renomear grupo do rotograma falado", "ack_iuGrupoRotograma", "nack_generico"},
    {379, "iuGrupoRotograma", "Comando de excluir grupo do rotograma falado", "ack_iuGrupoRotograma", "nack_generico"},
    {382, "embarqueLayoutRotograma", "Embarque de Layout de Rotograma Falado enviado", "ack_generico", "nack_generico"},
    {383, "embarqueLayoutRotograma", "Desembarque de Layout de Rotograma Falado enviado", "ack_generico", "nack_generico"},
    {384, "concluirNotificacoes", "Notificação concluida com sucesso", "ack_generico", "nack_generico"},
    {385, "getNotificacaoTavrinNaoConcluidas", "Comando de solicitação de notificações não concluídas", "ack_getNotificacaoTavrinNaoConcluidas", "nack_generico"},
    {386, "getMapaImagem", "Comando de solicitação da imagem do mapa por coordenadas", "ack_getMapaImagem", "nack_generico"},
    {387, "inserirGrupoVeiculos", "Comando de inserir grupo de veículos", "ack_generico", "nack_generico"},
    {388, "carregarGrupoVeiculos", "Comando de solicitação de grupos de veículos", "ack_carregarGrupoVeiculos", "nack_generico"},
    {389, "carregarVeiculosGruposVeiculos", "Comando de solicitação de veículos de grupo de veículos", "ack_carregarVeiculosGruposVeiculos", "nack_generico"},
    {390, "associarVeiculosGruposVeiculos", "Comando de associar veículos a grupo de veículos", "ack_associarVeiculosGruposVeiculos", "nack_generico"},
    {391, "carregarVeiculosGruposVeiculosSelecionados", "Comando de solicitação de veículos selecionados de grupo de veículos", "ack_carregarVeiculosGruposVeiculosSelecionados", "nack_generico"},
    {392, "excluirGrupoVeiculos", "Comando de excluir grupo de veículos", "ack_generico", "nack_generico"},
    {393, "checkLoginsAntesDeExcluir", "Comando de verificar logins antes de excluir grupo de veículos", "ack_checkLoginsAssociadosAGrupo", "nack_generico"},
    {394, "getInfoSemParametro", "Comando de solicitação de layouts de rotograma falado", "ack_getRotogramas", "nack_generico"},
    {395, "getInfoSemParametro", "Comando de solicitação de grupos do rotograma falado", "ack_getGruposRotograma", "nack_generico"},
    {396, "setAcoesRotograma", "Comando de definir ações do rotograma falado", "ack_generico", "nack_generico", false},
    {397, "iuLayoutRotograma", "Comando de inserir ou renomear layout de rotograma falado", "ack_iuLayoutRotograma", "nack_generico"},
    {398, "iuLayoutRotograma", "Comando de excluir layout de rotograma falado", "ack_generico", "nack_generico"},
    {399, "getInfoSemParametro", "Comando de solicitação de mensagens do rotograma falado", "ack_getMensagensRotogramas", "nack_generico"},
    {400, "atualizarGrupoVeiculos", "Comando de atualizar grupo de veículos", "ack_generico", "nack_generico"},
    {401, "carregarGrupoVeiculosLogin", "Comando de solicitação de grupos de veículos do login", "ack_carregarGrupoVeiculosLogin", "nack_generico"},
    {402, "carregarGrupoVeiculosSelecionadosLogin", "Comando de solicitação de grupos de veículos selecionados do login", "ack_carregarGrupoVeiculosSelecionadosLogin", "nack_generico"},
    {403, "associarGruposVeiculosLogin", "Comando de associar grupos de veículos a login", "ack_associarGruposVeiculosLogin", "nack_generico"},
    {404, "carregarFilhosGruposVeiculos", "Comando de solicitação de subgrupos de grupo de veículos", "ack_carregarFilhosGruposVeiculos", "nack_generico"},
    {405, "getOcoPendVeiooid", "Comando de solicitação de ocorrências pendentes de um veículo", "ack_getOcoPendVeiooid", "nack_generico"},
    {410, "getAreas", "Comando de solicitação de áreas", "ack_getArea", "nack_generico"},
    {411, "getAreaCircular", "Falha ao carregar areas circulares", "ack_getAreaCircular", "nack_generico"},
    {412, "excluirAreaCircular", "Excluir área circular", "ack_generico", "nack_generico"},
    {413, "autenticacaoAreaOnline", "Autenticar áreas online", "ack_autenticacaoAreaOnline", "nack_generico"},
    {414, "getInfoSemParametro", "Comando de solicitação de pontos e áreas dos grupos do rotograma falado", "ack_getPontosAreasRotograma", "nack_generico"},
    {415, "associarPontoAreaGrupoRotograma", "Comando de associar ponto ou área a grupo do rotograma falado", "ack_generico", "nack_generico"},
    {416, "inserirAtualizarAreaComDescricao", "Comando de inserir área com descrição", "ack_generico", "nack_generico"},
    {417, "inserirAtualizarAreaCircular", "Comando de inserir área circular", "ack_generico", "nack_generico"},
    {418, "insereRegraTempoDirecao", "Comando de inserir regra de tempo de direção", "ack_inserirAtualizarRegraTempoDirecao", "nack_generico"},
    {419, "" /* the client has no request for it */, nullptr, "ack_generico", "nack_generico", false},
    {420, "getTempoDirecaoRegras", "Comando de solicitação de regras de tempo de direção", "ack_getRegrasTempoDirecao", "nack_generico"},
    {421, "getListaIdiomas", "Comando de solicitação da lista de idiomas", "ack_getListaIdiomas", "nack_generico"},
    {422, "getUserConfigs", "Comando para obter as configurações do login do usuário", "ack_getUserConfigs", "nack_generico"},
    {423, "setUserConfigs", "Comando para salvar as configurações do login do usuário", "ack_generico", "nack_generico"},
    {424, "pausaAutomatica", "Pausa automática", "ack_generico", "nack_generico"},
    {425, "carregarJustificativas", "Obter justificativa", "ack_getJustificativaTempoDirecao", "nack_generico"},
    {426, "atualizaJustificativas", "Atualizar justificativa", "ack_generico", "nack_generico"},
    {427, "apagaJustificativas", "Apagar justificativa", "ack_generico", "nack_generico"},
    {428, "buscaMacroAjusteTempoDirecao", "Lista de macros para manutenção de ponto", "ack_getMacrosAjuste", "nack_generico"},
    {429, "atualizaMacroAjuste", "Inserção manual de macro", "ack_generico", "nack_generico"},
    {430, "excluirMacroAjuste", "Remoção manual de macro", "ack_generico", "nack_generico"},
    {431, "decodificaSenhaMSC830", "Comando de decodificar senha MSC830", "ack_decodificaSenhaMSC830", "nack_generico"},
    {432, "gerarContraSenhaMSC830", "Comando de gerar contra-senha MSC830", "ack_gerarContraSenhaMSC830", "nack_generico"},
    {433, "getJustificativasAusencia", "Comando de solicitação de justificativas de ausência", "ack_getJustificativasAusencia", "nack_generico"},
    {434, "salvarEditarExcluirAusencia", "Comando de salvar, editar ou excluir ausência", "ack_generico", "nack_generico"},
    {435, "getAusencias", "Comando de solicitação de ausências", "ack_getAusencias", "nack_generico"},
    {436, "alteraRegraTempoDirecao", "Comando de alterar regra de tempo de direção", "ack_atualizarRegraTempoDirecao", "nack_generico"},
    {437, "salvarEditarGrupoMotorista", "Comando de salvar ou editar grupo de motoristas", "ack_generico", "nack_generico"},
    {438, "excluirGrupoMotorista", "Comando de excluir grupo de motoristas", "ack_generico", "nack_generico"},
    {439, "getMotoristaGrupo", "Comando de solicitação de motoristas de grupo", "ack_generico", "nack_generico"},
    {440, "getDadosMotoristas", "Comando de solicitação de dados dos motoristas", "ack_getDadosMotoristas", "nack_generico"},
    {441, "setGrupoMotorista", "Comando de definir grupo de motoristas", "ack_setGrupoMotorista", "nack_generico"},
    {442, "getTDRegras", "Comando de solicitação de regras de tempo de direção por grupo", "ack_getRegrasTD", "nack_generico"},
    {443, "carregarGrupoVeiculosRegra1", "Comando de solicitação de grupos da regra (1)", "ack_carregarGrupoVeiculosRegra1", "nack_generico"},
    {444, "carregarGrupoVeiculosRegra2", "Comando de solicitação de grupos da regra (2)", "ack_carregarGrupoVeiculosRegra2", "nack_generico"},
    {445, "insertGrupoRegra", "Comando de inserir grupo em regra", "ack_insertGrupoRegraOk", "nack_generico"},
    {446, "carregaFrases", "Obter Frase", "ack_getFrase", "nack_generico", false},
    {447, "atualizaFrases", "Atualizar Frase", "ack_generico", "nack_generico", false},
    {448, "apagaFrases", "Apagar Frase", "ack_generico", "nack_generico", false},
    {449, "enviarRastreabilidade", "Comando de registro de rastreabilidade", "ack_generico", "nack_generico"},
    {450, "getContexto", "Comando de solicitação do contexto visual", "ack_getContexto", "nack_generico"},
    {451, "logDtDownload", "Comando de registrar download de relatório de tempo de direção", "ack_generico", "nack_generico"},
    {452, "getAreaSetas", "Comando de solicitação de setas de área", "ack_getAreaSetas", "nack_generico", false},
    {453, "inserirAtualizarSeta", "Comando de inserir ou atualizar seta", "ack_generico", "nack_generico", false},
    {454, "getRotogramaEmbarque", "Comando de solicitação de embarque do rotograma falado", "ack_getLayoutRotogramaEmbarcado", "nack_generico", false},
    {455, "autenticacaoAreaSetas", "Comando de autenticar setas de área", "ack_autenticacaoAreaSetas", "nack_generico", false},
    {457, "getAreaMinima", "Comando para buscar o valor da área minima", "ack_getAreaMinima", "nack_generico"},
    {458, "blockLayoutTD50", "Comando de travar layout TD50", "ack_blockLayoutTd50", "nack_generico"},
    {459, "getLayoutRotograma", "Comando de solicitação de layouts do rotograma falado", "ack_getLayoutRotograma", "nack_generico", false},
    {460, "getRotasEmbarcadas", "Comando para buscar rotas", "ack_getRotasEmbarcadas", "nack_generico"},
    {461, "delRotasEmbarcadas", "Comando para excluir rota", "ack_delRotasEmbarcadas", "nack_generico"},
    {462, "setRotasEmbarcadas", "Comando para inserir/alterar rota", "ack_setRotasEmbarcadas", "nack_generico"},
    {463, "embarcarRota", "Comando de embarcar rota", "ack_embarcarRota", "nack_generico"},
    {464, "desembarcarRota", "Comando de desembarcar rota", "ack_desembarcarRota", "nack_generico"},
    {465, "alteraRegraTempoDirecaoAtiva", "Comando de ativar ou desativar regra de tempo de direção", "ack_alterarRegraTempoDirecaoAtiva", "nack_generico"},
    {466, "getTokenVideoOcorrencia", "Comando token de video de ocorrencia", "ack_getTokenVideoOcorrencia", "nack_generico"},
};
// clang-format on

// Requests that are not slots of the connection (they take a table the slots build).
const QSet<QString> kPedidosForaDosSlots = {
    QStringLiteral("setAtuadores"), QStringLiteral("setModoSeguroEntradas"), QStringLiteral("setModoSeguroSaidas"),
};

// The catalogue's codes that no request goes out with, each with the request the documents tie
// it to (-1: none, handled under any waiting ticket): the customers' answer 4 answers 368; the
// map picture 105 answers 386 ("answered the same way"); the TD50 macro list 134 answers 363,
// under which the list request travels; every alert family from RVS on deletes with the classic
// 18 and is answered under its own code.
const QMap<int, int> kSemPedidoProprio = {
    {0, -1},  {4, 368},  {13, -1},  {14, -1},  {16, -1},  {28, -1},  {29, -1},  {30, -1},  {31, -1},
    {43, -1}, {63, -1},  {65, -1},  {69, -1},  {83, -1},  {84, -1},  {93, -1},  {94, -1},  {95, -1},
    {96, -1}, {105, 386}, {134, -1}, {276, 18}, {282, 18}, {325, 18}, {331, 18}, {340, 18},
};
// Rows without a request whose request the documents do give, and which this client never sends.
const QSet<int> kPedidosQueOClienteNaoEnvia = {23, 24, 44, 57, 110, 419};

// Refusals that do what the generic refusal does and also end a wait of the client's own: the
// parts of a panic-test list, the windows waiting for the video token.
const QMap<int, QString> kRecusasGenericasComFim = {
    {346, QStringLiteral("nack_listVeiculosPanicoTeste")},
    {466, QStringLiteral("nack_getTokenVideoOcorrencia")},
};

// Finds the row of a code by a plain scan, which is fast enough for a table of a few hundred rows.
// It takes an int and not a uint16_t so that loop counters and map keys come in without being
// narrowed. The pointer leads into the static table and stays valid for the whole run.
const linhaCatalogo* linhaDe(int codigo)
{
    // The loop variable is a reference on purpose: with a copy, the address returned below would
    // be that of a local that is gone when the caller uses it.
    for (const linhaCatalogo& l : kCatalogo)
        if (l.codigo == codigo)
            return &l;
    // Gaps in the numbering, such as 35 and 108, and the codes above 466 end here. A caller that
    // may meet such a code tests the pointer first, as tratadoresPorCodigo() does for each code it
    // visits.
    return nullptr;
}

// Collects the method names that moc recorded for the connection class. Plain member functions are
// not recorded, which is why the requests in kPedidosForaDosSlots have to be listed by hand and
// are accepted apart in pedidosPorCodigo().
QSet<QString> metodosDaConexao()
{
    // A set of bare names: overloads, and the shortened copies moc adds for default arguments,
    // fall together into one entry, which suits a catalogue that names requests without their
    // parameters.
    QSet<QString> nomes;
    // The static meta-object is enough here, so no connection has to be built only to ask what it
    // can do.
    const QMetaObject& mo = tcpClient::staticMetaObject;
    // Starting at 0 takes in the methods inherited from the base classes too. The indexes of a
    // meta-object run through the whole chain of classes, with the topmost base first.
    for (int i = 0; i < mo.methodCount(); ++i)
        nomes.insert(QString::fromLatin1(mo.method(i).name()));
    // The names were read as Latin-1, as the request names of the catalogue are in
    // pedidosPorCodigo(), so both sides of the lookup are decoded alike.
    return nomes;
}

// Builds one frame as the server would send it: the type byte ('A' for an acceptance or answer,
// 'N' for a refusal), the code, the ticket and then the body. No total length goes in, so a reader
// knows where the frame ends only from the body's own form. That is why many tests here put a
// second frame behind the first and check that it is read in step.
QByteArray quadro(char tipo, uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
{
    // Frames are joined with + into longer streams by the callers, so nothing may be added before
    // the type byte or after the body. entregar() also relies on this layout when it takes the
    // code from bytes 1 and 2 and the ticket from bytes 3 and 4.
    return QByteArray(1, tipo) + simcodec::u16(codigo) + simcodec::u16(ticket) + corpo;
}

}  // namespace

// Counts the emissions of the signals hooked to contar(), by signature.
class contadorSinais : public QObject
{
    Q_OBJECT
public:
    // Only signals that were emitted have an entry, so comparing the whole map with an expected
    // one also proves that no other hooked signal fired. Two objects that emit signals of the same
    // signature share one count.
    QMap<QByteArray, int> vezes;
public slots:
    // sender() and senderSignalIndex() have a meaning only while a signal is calling this slot, so
    // it must not be called directly. The index is turned into a signature such as
    // "comandoAceito(uint16_t,uint16_t)", and operator[] starts a key it has not met at 0 before
    // the increment.
    void contar() { ++vezes[sender()->metaObject()->method(senderSignalIndex()).methodSignature()]; }
};

// The tests share one configuration, one database and one dispatcher, built in initTestCase(),
// while the connections are made afresh inside each test. QtTest runs the private slots in the
// order of their declaration, so rows an earlier test stored are still there for a later one;
// tests therefore compare whole results or counts taken from their own start.
class TestTabelaDespacho : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    // Declared after conf, from which it gets a raw pointer. Members are destroyed in reverse
    // order, so the dispatcher goes before the configuration even when cleanupTestCase() has not
    // run.
    std::unique_ptr<comandos> cmds;
    // Only borrowed: the recorder belongs to conf once initTestCase() has moved it there. It must
    // not be deleted here, nor used after conf has been reset.
    apresentadorGravador* caixas = nullptr;

    // Hands one frame, asked for, to a main connection that reads it from memory; the
    // handler's result shows as an unexpected-answer event of the connection.
    void entregar(const QByteArray& bytes)
    {
        // A fresh connection for each frame, so no waiting ticket and no read error is carried
        // over from an earlier one. The dispatcher is the shared one, which is why callers hook
        // their spies to cmds and not to the connection.
        tcpClient conexao(nullptr, conf.get(), cmds.get(), tcpClient::principal, nullptr);
        // The source holds exactly the bytes given, so the check at the end can tell whether the
        // handler read too little of the body.
        fonteMemoria fonte(bytes);
        conexao.usarFonte(fonte);
        // The code and the ticket are taken back from the frame, low byte first, so the wait
        // always matches what is delivered. Code 454 is 0x01C6 and travels as C6 01: 198 | 1 << 8
        // gives 454. The casts to uint8_t matter, since C6 as a signed char is negative and its
        // sign bits would fill the upper half of the result.
        conexao.aguardarResposta(uint16_t(uint8_t(bytes[1]) | uint8_t(bytes[2]) << 8),
                                 uint16_t(uint8_t(bytes[3]) | uint8_t(bytes[4]) << 8));
        // Reads and dispatches one frame. The wait has to be registered before this call, because
        // a frame whose ticket nobody waits for is passed over without reaching its handler.
        conexao.lerQuadro();
        // A byte left over means the handler stopped before the end of the body. When this fails,
        // QCOMPARE returns from this helper only: the test is marked as failed, yet its function
        // runs on to its own checks.
        QCOMPARE(fonte.restantes(), qint64(0));
    }

    // Counts every signal of `o` but those of QObject itself, whatever their arguments.
    static void contarSinais(QObject* o, QObject* contador)
    {
        // The meta-object of the real class of the object and not that of QObject, so that the
        // signals the derived class declares are among those visited.
        const QMetaObject* mo = o->metaObject();
        // The slot is looked up by its normalised signature, so renaming contar() means changing
        // this text as well. As it takes no arguments, it can be connected to a signal of any
        // signature.
        const QMetaMethod contar = contador->metaObject()->method(contador->metaObject()->indexOfSlot("contar()"));
        // The methods of QObject come first in the index order, so starting at its method count
        // leaves out destroyed() and its like. The connections need no undoing by hand: Qt drops
        // them when the counter dies, which is before the long-lived objects it listens to.
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i)
            // The edges every frame's handler is marked with say nothing of what it did.
            if (mo->method(i).methodType() == QMetaMethod::Signal && mo->method(i).name() != "fronteiraQuadro")
                QObject::connect(o, mo->method(i), contador, contar);
    }

private slots:
    // Builds the shared objects in the order they depend on each other: the environment, the
    // configuration with its presenter, the database and last the dispatcher that works on the
    // configuration. QtTest calls it once, before the first test.
    void initTestCase()
    {
        // Comes before anything else is built, so that the configuration created on the next line
        // already finds the test environment in place.
        ambienteTeste::preparar();
        conf = std::make_unique<cliConf>();
        auto gravador = std::make_unique<apresentadorGravador>();
        // The plain pointer has to be taken before the move below, which leaves gravador empty.
        caixas = gravador.get();
        // From here on conf owns the recorder. It is set before the database is opened, so a
        // message box asked for during that step is recorded instead of being shown.
        conf->setApresentador(std::move(gravador));
        // The dispatcher's handlers store what they receive, and listaMacrosTd50() reads it back
        // with SQL, so the database has to be open before the first frame is delivered.
        conf->iniciarBd();
        // Receives conf as a raw pointer and therefore must not outlive it; cleanupTestCase()
        // takes both down in the opposite order.
        cmds = std::make_unique<comandos>(nullptr, conf.get());
    }
    // Runs once after the last test. Taking the objects down here, and not in the destructor of
    // the test class, lets them go while the application object that QTEST_MAIN made still exists.
    void cleanupTestCase()
    {
        // First the dispatcher, because it holds a pointer to the configuration released on the
        // next line.
        cmds.reset();
        // This also destroys the recorder, so caixas dangles from here on.
        conf.reset();
    }

    // Checks the tables of this test itself, on which the others rest: ascending codes without
    // duplicates, a known number of rows, and rows that agree with the map of special refusals.
    void catalogoOrdenado()
    {
        // Each code of that map needs a row of its own, since the result of linhaDe() is used
        // without a test. The row has to say "nack_generico", so that the exception is written
        // down in one place only.
        for (int c : kRecusasGenericasComFim.keys())
            QCOMPARE(linhaDe(c)->recusa, "nack_generico");
        // One below the lowest code, so that the row of code 0 also passes the strict comparison.
        int anterior = -1;
        for (const linhaCatalogo& l : kCatalogo) {
            // Strictly greater, so a code entered twice fails just as one out of order does. The
            // message carries the code, which a bare QVERIFY would not show.
            QVERIFY2(l.codigo > anterior, qPrintable(QString::number(l.codigo)));
            // 466 is the highest code of the catalogue. A row for a higher one needs this limit
            // raised, and the row count at the end of the test too.
            QVERIFY(l.codigo <= 466);
            anterior = l.codigo;
        }
        // The fixed number catches a row that was deleted by mistake, which the order check above
        // would not notice: without row 300 the codes around the gap would still ascend.
        QCOMPARE(int(std::size(kCatalogo)), 391);
    }

    // Every code of both tables, the catalogue's and the others: a code without a row keeps
    // the stub in both tables and has the default text.
    void tratadoresPorCodigo()
    {
        using t = comandos::tabelaTratadores;
        // Differences are gathered and reported together at the end, so one run shows the whole
        // list and not just the first code that is wrong.
        QStringList diferencas;
        // Goes past the last row on purpose. The codes 467 to 699 have no row, so they must still
        // give the stub and the default text; a handler registered there by mistake shows up.
        for (int c = 0; c < 700; ++c) {
            // Null for a code without a row. The lines below test it each time, and a missing row
            // then means the default text and the stub in both tables.
            const linhaCatalogo* l = linhaDe(c);
            const auto codigo = static_cast<uint16_t>(c);
            // A row with nullptr and a code without a row both expect an empty text. Qt compares a
            // null QString and an empty one as equal, so it does not matter which of the two the
            // catalogue function returns.
            const QString descricao = l && l->descricao ? QString::fromUtf8(l->descricao) : QString();
            // Comes before the test for pending rows, so the description is checked for those as
            // well.
            if (textoComandoCatalogo(codigo) != descricao)
                diferencas << QStringLiteral("%1 texto: %2").arg(c).arg(textoComandoCatalogo(codigo));
            if (l && l->pendente)
                continue;
            const QString resposta = QString::fromLatin1(l ? l->resposta : "stub_comando");
            // The map wins over the row. For 346 the row says "nack_generico", but value() finds
            // the code and the name expected is "nack_listVeiculosPanicoTeste"; for 345, which is
            // not in the map, the row's own name is used.
            const QString recusa = kRecusasGenericasComFim.value(c, QString::fromLatin1(l ? l->recusa : "stub_comando"));
            // The letter in the message tells the table: A for the answer handlers, N for the
            // refusals. After it comes the name the dispatcher gave, and the expected name is to
            // be read in the row of that code.
            if (QString::fromLatin1(cmds->nomeTratador(t::resposta, codigo)) != resposta)
                diferencas << QStringLiteral("%1 A: %2").arg(c).arg(cmds->nomeTratador(t::resposta, codigo));
            if (QString::fromLatin1(cmds->nomeTratador(t::recusa, codigo)) != recusa)
                diferencas << QStringLiteral("%1 N: %2").arg(c).arg(cmds->nomeTratador(t::recusa, codigo));
        }
        // The list is joined into one message, because QVERIFY2 leaves the function at the first
        // failure and a check inside the loop would have hidden the later codes.
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join(QStringLiteral("; "))));
        // The highest value a uint16_t can hold, far beyond the codes visited above. Since a code
        // comes off the wire and can have any value, the lookup has to give the stub there too and
        // not run past its table.
        QCOMPARE(cmds->nomeTratador(t::resposta, 65535), "stub_comando");
    }

    // Ties the requests named in the catalogue to methods that exist. The comparison is by name
    // alone, so renaming a slot of the connection has to be followed in the row of each code it
    // sends; "getInfoSemParametro", for one, stands in the rows 394, 395, 399 and 414.
    void pedidosPorCodigo()
    {
        // Built once before the loop, as it walks through all the methods of the connection class.
        const QSet<QString> metodos = metodosDaConexao();
        QStringList faltam;
        for (const linhaCatalogo& l : kCatalogo) {
            if (l.pendente)
                continue;
            // An empty text gives no parts and so nothing to check, thanks to SkipEmptyParts;
            // without it, the rows without a request would look for a method with an empty name.
            // Row 50 gives two parts, "iniOperacao" and "iniOperacaoRvs", and each has to be
            // found.
            for (const QString& p : QString::fromLatin1(l.pedidos).split(QStringLiteral(", "), Qt::SkipEmptyParts))
                if (!metodos.contains(p) && !kPedidosForaDosSlots.contains(p))
                    faltam << QStringLiteral("%1 %2").arg(l.codigo).arg(p);
        }
        // The message lists each missing request with its code in front, so a name that several
        // rows share is reported once for each of them.
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QStringLiteral("; "))));
    }

    // The events have a table of their own with its own numbering from 0, separate from the
    // command codes: 5 is evt_posicao here, whatever command 5 may be.
    void eventos()
    {
        // The position in the array is the event code, so a new event goes at the end and the
        // order may not be changed. Code 0 is taken by the stub.
        const char* const esperados[] = {"stub_comando",  "evt_atuCliente",    "evt_atuVeiculo", "evt_remCliente",
                                         "evt_remVeiculo", "evt_posicao",       "evt_ocorrencia", "evt_atuOcorrencia",
                                         "evt_popup",      "evt_notificacao_tavrin"};
        // The bound has to follow the length of the array: one more name needs one more turn here,
        // and the check after the loop has to move up with it.
        for (int c = 0; c < 10; ++c)
            QCOMPARE(cmds->nomeTratador(comandos::tabelaTratadores::evento, uint16_t(c)), esperados[c]);
        // The first code after the last event. It shows that the table ends where the list above
        // does and that a code beyond it is met with the stub.
        QCOMPARE(cmds->nomeTratador(comandos::tabelaTratadores::evento, 10), "stub_comando");
    }

    // The delete codes of the shared families: the acceptance, then the family's own reply.
    void exclusaoPorFamilia_data()
    {
        // The column names and types here have to match those that QFETCH uses in the test
        // function, for they are looked up by name while it runs.
        QTest::addColumn<int>("codigo");
        // The signal travels as text so that one test function can serve families whose signals
        // have different names. SIGNAL() yields the signature with the prefix that the string form
        // of QSignalSpy expects, and the byte array keeps a copy of it.
        QTest::addColumn<QByteArray>("sinal");
        QTest::newRow("276") << 276 << QByteArray(SIGNAL(excluirEventoRvsOk(uint16_t)));
        QTest::newRow("282") << 282 << QByteArray(SIGNAL(excluirEventoMotosOk(uint16_t)));
        QTest::newRow("325") << 325 << QByteArray(SIGNAL(excluirEventoRondaveliaOk(uint16_t)));
        QTest::newRow("331") << 331 << QByteArray(SIGNAL(excluirEventoMirabeckLightOk(uint16_t)));
        QTest::newRow("340") << 340 << QByteArray(SIGNAL(excluirEventoTavrinCaminhoneiroOk(uint16_t)));
    }
    // The five codes share the handler ack_excluirEventoRvs, which has to choose the signal by the
    // code it was called for. Each row checks the choice from three sides: the general acceptance
    // carries the code, the family's signal carries the ticket, and the signal of the classic
    // alerts stays silent.
    void exclusaoPorFamilia()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, sinal);
        // The spies have to exist before the frame is delivered, because a spy records only what
        // is emitted after it was connected.
        QSignalSpy familia(cmds.get(), sinal.constData());
        QSignalSpy classica(cmds.get(), SIGNAL(excluirEventoOk(uint16_t)));
        QSignalSpy aceito(cmds.get(), SIGNAL(comandoAceito(uint16_t, uint16_t)));
        // The frame carries ticket 77, an arbitrary number that no code here uses, so a handler
        // that mixed up code and ticket would be noticed in the comparisons below.
        entregar(quadro('A', uint16_t(codigo), 77, simcodec::construtor().u32(5).bytes()));
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(aceito.at(0).at(0).toInt(), codigo);
        QCOMPARE(familia.count(), 1);
        // The family's signal hands on the ticket and not the code: the code is already told by
        // which signal it is, while the ticket tells a window whether the reply is to its own
        // request.
        QCOMPARE(familia.at(0).at(0).toInt(), 77);
        // Guards against a handler that treats all deletions as the classic one, which would leave
        // the family's window waiting and answer the wrong one.
        QCOMPARE(classica.count(), 0);
    }

    // The codes no request goes out with are every row of the catalogue without a request but
    // the login's (code 1, its own rule) and those this client does not send.
    void semPedidoProprioCobreOCatalogo()
    {
        // Works out from the catalogue what kSemPedidoProprio ought to contain, so the
        // hand-written map cannot fall behind. A new row without a request fails here until its
        // code is put either in that map or in kPedidosQueOClienteNaoEnvia.
        QSet<int> semPedido;
        // An empty request text is recognised by its first character being the terminator. Of
        // three such rows, 1 is left out by its number, 23 by the set of requests never sent, and
        // 28 stays in.
        for (const linhaCatalogo& l : kCatalogo)
            if (!*l.pedidos && l.codigo != 1 && !kPedidosQueOClienteNaoEnvia.contains(l.codigo))
                semPedido << l.codigo;
        // A QSet has no defined order, whereas keys() of a QMap comes out ascending, so the codes
        // are sorted before the two lists are compared element by element.
        QList<int> obtidos = semPedido.values();
        std::sort(obtidos.begin(), obtidos.end());
        // Equality works both ways: a code missing from the map fails, and so does one left in it
        // after its row was given a request.
        QCOMPARE(obtidos, kSemPedidoProprio.keys());
    }

    // Each answer and refusal under a code no request goes out with. Under the ticket of the
    // request it is tied to, it reaches its handler once and answers that ticket; under another
    // request's ticket, or a ticket nobody issued, it is nobody's. A code tied to no request is
    // handled under any waiting ticket, which goes on waiting for its own answer. The stream
    // stays in step throughout: the acceptance behind is the next frame read.
    void respostasSemPedidoProprio_data()
    {
        // The rows are generated from the map: 26 codes, each as an answer and as a refusal, make
        // 52 rows with names such as "A 105" and "N 276". An entry added to the map is tested
        // without further work, provided the default body chosen in the test fits its handler.
        QTest::addColumn<char>("tipo");
        QTest::addColumn<int>("codigo");
        for (const char tipo : {'A', 'N'})
            for (int c : kSemPedidoProprio.keys())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(tipo).arg(c))) << tipo << c;
    }
    void respostasSemPedidoProprio()
    {
        QFETCH(char, tipo);
        QFETCH(int, codigo);
        using simcodec::construtor;
        // The code of the request this answer belongs to, or -1 when there is none. Most of the
        // numbers expected further down follow from this one distinction.
        const int vinculado = kSemPedidoProprio.value(codigo);
        // The request that waits under ticket 40. For a code tied to none, the ordinary command 2
        // stands in: it is only there to lend its ticket and to receive its own answer later. For
        // code 276 the waiting request is 18.
        const uint16_t pedido = uint16_t(vinculado < 0 ? 2 : vinculado);
        const linhaCatalogo* l = linhaDe(codigo);
        QVERIFY(l);
        // Decided for the direction under test, since a code can have the stub on one side only:
        // 16 has it for the answer, but "nack_generico" for the refusal.
        const bool stub = qstrcmp(tipo == 'A' ? l->resposta : l->recusa, "stub_comando") == 0;

        // A small but real PNG, because the handler of the map picture decodes what it gets. Its
        // length is measured after the encoding, so the size announced in the body is the exact
        // number of bytes that follow.
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(2, 2, QImage::Format_RGB32).save(&b, "PNG");
        // The defaults suit the refusals, whose body is one text. The branches below replace the
        // body, and where needed the signal, for the answers; the refusal of code 4 keeps the body
        // and changes only the signal.
        QByteArray corpo = construtor().texto(QStringLiteral("Recusado")).bytes();
        QByteArray sinal = tipo == 'A' ? "comandoAceito(uint16_t,uint16_t)" : "comandoRecusado(uint16_t,uint16_t,QString)";
        // The customer list has its own handler and form: one row with a number and three texts.
        // Its success shows as a signal that carries an object and no ticket.
        if (tipo == 'A' && codigo == 4) {
            corpo = simcodec::respostaArrays({construtor().u32(904).texto("Quatro").texto("1").texto("Rua").bytes()});
            sinal = "loginClientesOk(QObject*)";
        } else if (tipo == 'A' && codigo == 105) {
            // The picture's bytes follow the fields raw, and the u32 just before them says how
            // many there are. A wrong count would make the reader take a part of the next frame
            // for picture, or the other way round.
            corpo = construtor().texto("Santos").texto("SP").u32(uint32_t(png.size())).bytes() + png;
            sinal = "getMapaImagemOk(uint16_t,QString,QString,QPixmap)";
        } else if (tipo == 'A' && codigo == 134) {
            corpo = simcodec::respostaArrays({construtor().u32(31).texto("Partida").texto("c").texto("m").bytes()});
            sinal = "getMacroTd50Ok(uint16_t)";
        } else if (tipo == 'A' && vinculado == 18) {
            corpo = construtor().u32(5).bytes();
            // Gives the middle part of the signal's name, since the five deletions differ in that
            // alone: 282 becomes "excluirEventoMotosOk(uint16_t)".
            const QMap<int, QByteArray> familias = {{276, "Rvs"}, {282, "Motos"}, {325, "Rondavelia"},
                                                   {331, "MirabeckLight"}, {340, "TavrinCaminhoneiro"}};
            sinal = "excluirEvento" + familias.value(codigo) + "Ok(uint16_t)";
        } else if (tipo == 'A') {
            // The remaining answers go with a single number as their body and are recognised by
            // the general acceptance, which carries the code as its first argument.
            corpo = construtor().u32(5).bytes();
        } else if (codigo == 4) {
            sinal = "loginRecusado(QString)";
        }
        // A stub announces nothing. The empty name keeps the spy from being created further down,
        // and the count of handled answers is then expected to be 0.
        if (stub)
            sinal.clear();

        const uint16_t c = uint16_t(codigo);
        // Three copies of the same frame. The first comes under the waiting ticket; the second
        // shows whether that ticket was used up; the third has ticket 0x9000, which was issued to
        // nobody and has to be passed over in either case.
        QByteArray fluxo = quadro(tipo, c, 40, corpo) + quadro(tipo, c, 40, corpo) + quadro(tipo, c, 0x9000, corpo);
        // The fourth frame depends on the tie. Without one, it is the real answer of command 2,
        // which has to find ticket 40 still waiting. With one, the code comes under ticket 41,
        // where request 17 waits: the ticket exists, but not for this answer.
        fluxo += vinculado < 0 ? quadro('A', pedido, 40, construtor().bytes()) : quadro(tipo, c, 41, corpo);
        // The last frame is an ordinary acceptance that is asked for. It is understood only if the
        // four before it were read to their exact ends, so it shows that the stream kept in step.
        fluxo += quadro('A', 258, 6, QByteArray(1, '\0'));
        tcpClient conexao(nullptr, conf.get(), cmds.get(), tcpClient::principal, nullptr);
        fonteMemoria fonte(fluxo);
        conexao.usarFonte(fonte);
        // Tickets 40, 41 and 6 are registered before any reading, as a client with several
        // requests on the way would have them.
        conexao.aguardarResposta(pedido, 40);
        conexao.aguardarResposta(17, 41);  // another request, waiting too
        conexao.aguardarResposta(258, 6);
        // Held by pointer because it may be absent: with a stub there is no signal to listen to,
        // and the code below tests the pointer before using it.
        std::unique_ptr<QSignalSpy> handler;
        // The "2" is the prefix the SIGNAL() macro puts before a signature to mark it as a signal.
        // It is added by hand here because the name is known only at run time.
        if (!sinal.isEmpty())
            handler = std::make_unique<QSignalSpy>(cmds.get(), QByteArray("2" + sinal).constData());
        // Records the acceptances of whatever code, also when another signal is the one under
        // test; the order of the other commands' acceptances is examined at the end.
        QSignalSpy aceitos(cmds.get(), &comandos::comandoAceito);
        // Hooked to the connection and not to the dispatcher: the notices about answers nobody
        // asked for, or that nobody expected, come from there.
        QSignalSpy avisos(&conexao, &tcpClient::novoEvento);
        // One call for each frame of the stream. The number has to follow the frames put together
        // above, otherwise the check on the remaining bytes fails.
        for (int q = 0; q < 5; ++q)
            conexao.lerQuadro();
        QCOMPARE(fonte.restantes(), qint64(0));
        // Checked along with the empty source, since reading that broke off halfway might also
        // have used up the bytes.
        QVERIFY(!conexao.leituraFalhou());

        // Counts the emissions that belong to the code under test. The general signals serve all
        // codes, so for them the first argument must match; a signal of its own counts each time.
        // For code 13 as an answer the spy holds 13, 13, 2 and 258, and the count is 2. It is a
        // function so that QTRY_COMPARE can ask again while it waits.
        const auto vezes = [&] {
            int n = 0;
            if (handler)
                for (const QList<QVariant>& a : *handler)
                    n += !sinal.startsWith("comando") || a[0].toInt() == codigo;
            return n;
        };
        // The title is the first item of the list carried as the second argument. value(0) gives
        // an invalid QVariant for an empty list instead of failing, which then becomes an empty
        // title that matches neither kind.
        QStringList titulos;
        for (const QList<QVariant>& a : avisos)
            titulos << a[1].toList().value(0).toString();
        const int naoPedidas = titulos.count(tcpClient::tituloRespostaNaoPedida());
        const int inesperadas = titulos.count(tcpClient::tituloRespostaInesperada());
        // With a tie, the first frame uses up ticket 40 and the second finds nobody. Without one,
        // handling the answer leaves the ticket waiting, so the second frame is handled as well.
        const int tratadas = vinculado < 0 ? 2 : 1;  // under ticket 40 (and again while it waits)
        // Without a tie only the frame under 0x9000 is turned away. With a tie there are three:
        // the repeated one under 40, the one under 0x9000 and the one under 41, which belongs to
        // another request.
        QCOMPARE(naoPedidas, vinculado < 0 ? 1 : 3);
        // The macro lets the event loop run and asks again until the count fits or its time is
        // over. A plain QCOMPARE would come too early for the picture, while for the other codes
        // the first try already fits.
        QTRY_COMPARE(vezes(), stub ? 0 : tratadas);  // a map picture is decoded apart
        // A frame that reaches a stub is reported as unexpected, once each time it is handled:
        // code 43 comes twice under ticket 40 and gives two notices. Code 0 also ends in the stub
        // but is expected to give none.
        QCOMPARE(inesperadas, stub && codigo != 0 ? tratadas : 0);
        // A code tied to no request is announced under no request's ticket: no window takes it
        // for the answer it waits for.
        if (handler && vinculado < 0)
            for (const QList<QVariant>& a : *handler)
                if (!sinal.startsWith("comando") || a[0].toInt() == codigo)
                    QCOMPARE(a[sinal.startsWith("comando") ? 1 : 0].value<uint16_t>(), respostasAguardadas::kBilheteNenhum);
        // What is left after taking out the code under test, in the order of arrival. As the
        // comparison is on a list, it proves the order and the number of these acceptances as well
        // as their codes.
        QList<uint16_t> aceitosDe;
        for (const QList<QVariant>& a : aceitos)
            if (a[0].toInt() != codigo)
                aceitosDe << a[0].value<uint16_t>();
        // The request a code of no request was taken under still had its own answer to come.
        QCOMPARE(aceitosDe, vinculado < 0 ? (QList<uint16_t>{pedido, 258}) : QList<uint16_t>{258});
    }

    // The plain TD50 macro list replaces the stored macros; the first macro is the initial
    // one when no row says so, and type and sequence are 0.
    void listaMacrosTd50()
    {
        // Two rows of number, name and two more texts, with nothing about a first macro, a type or
        // a sequence. What the table holds for those columns can therefore come only from the
        // handler's defaults.
        QList<QByteArray> linhas;
        linhas << simcodec::construtor().u32(31).texto(QStringLiteral("Partida")).texto(QStringLiteral("c"))
                      .texto(QStringLiteral("m")).bytes();
        linhas << simcodec::construtor().u32(32).texto(QStringLiteral("Chegada")).texto(QStringLiteral("c2"))
                      .texto(QStringLiteral("m2")).bytes();
        QSignalSpy ok(cmds.get(), SIGNAL(getMacroTd50Ok(uint16_t)));
        // The row count goes at the front of the body, put there by respostaArrays(). The frame
        // passes through the whole path from reading to storing before entregar() returns.
        entregar(quadro('A', 134, 9, simcodec::respostaArrays(linhas)));
        QCOMPARE(ok.count(), 1);
        // The whole table is read, so a row left from an earlier list would make the comparison
        // fail too. The third column shows the rule for the initial macro: 1 for 31, which came
        // first, and 0 for 32.
        QCOMPARE(baseTeste::linhas(QStringLiteral(
                     "SELECT mttdoid, mttdnome, mttdinicial, mttdtmttoid, mttdsqmoid FROM macro_teclado_td50 ORDER BY mttdoid")),
                 (QStringList{QStringLiteral("31|Partida|1|0|0"), QStringLiteral("32|Chegada|0|0|0")}));
    }

    // Embark entries of a route-guide layout, one per id; a cut answer announces nothing.
    void embarquesRotograma()
    {
        // A copy of the map as the signal delivered it. The keys are the ids, so two entries with
        // the same id would fall into one.
        QMap<uint32_t, rotogramaEmbarque> recebidos;
        int vezes = 0;
        // A lambda is used because the signal passes its map by reference: the content has to be
        // copied while the signal is being delivered. The connection is kept so that it can be
        // undone at the end, as the lambda refers to local variables.
        const auto ligacao = connect(cmds.get(), &comandos::getRotogramaEmbarqueOk, this,
                                     [&](QMap<uint32_t, rotogramaEmbarque>& m) {
                                         recebidos = m;
                                         ++vezes;
                                     });
        // Each row has an id, two texts and four numbers. All the numbers differ within a row and
        // between the rows where it counts, so a field read from the wrong place gives a value
        // that does not fit.
        QList<QByteArray> linhas;
        linhas << simcodec::construtor().u32(4).texto(QStringLiteral("Rota Sul")).texto(QString::fromUtf8("Embarcado ção"))
                      .u32(1).u32(2).u32(3).u32(4).bytes();
        linhas << simcodec::construtor().u32(9).texto(QStringLiteral("Rota Norte")).texto(QStringLiteral("Pendente"))
                      .u32(5).u32(6).u32(7).u32(8).bytes();
        entregar(quadro('A', 454, 3, simcodec::respostaArrays(linhas)));
        QCOMPARE(vezes, 1);
        // The keys of a QMap come out in ascending order, so the list may be written down in full
        // without sorting.
        QCOMPARE(recebidos.keys(), (QList<uint32_t>{4, 9}));
        // The accented letters show that the text is decoded in the same encoding it was sent in;
        // plain ASCII would pass with a wrong one as well.
        QCOMPARE(recebidos.value(4).texto2, QString::fromUtf8("Embarcado ção"));
        QCOMPARE(recebidos.value(9).texto1, QStringLiteral("Rota Norte"));
        // The last number of the last row. If any field before it had been read with a wrong
        // width, this value would be wrong too.
        QCOMPARE(recebidos.value(9).valor4, 8u);
        // The same body once more, to be shortened. The first row stays whole and only the numbers
        // that close the second are cut, so a handler that announced the entries it had read so
        // far would be caught.
        const QByteArray cortado = simcodec::respostaArrays(linhas);
        // Built by hand and not through entregar(), which would also demand that the source be
        // read to its end; that is no part of what is expected of a cut answer.
        tcpClient conexao(nullptr, conf.get(), cmds.get(), tcpClient::principal, nullptr);
        fonteMemoria fonte(quadro('A', 454, 3, cortado.left(cortado.size() - 10)));
        conexao.usarFonte(fonte);
        conexao.aguardarResposta(454, 3);
        conexao.lerQuadro();
        // Still the one call from the complete answer: the entries are announced only after the
        // whole list has been read.
        QCOMPARE(vezes, 1);
        // The dispatcher lives on after this test, while the variables the lambda writes to end
        // with it. Without this line a later answer of the same kind would write to memory that is
        // no longer theirs.
        disconnect(ligacao);
    }

    // Every answer and refusal code, with a ticket nobody issued: passed over unread in the
    // form the table gives for the code, before any handler runs, and told to the message
    // log; the asked answer right behind it is the next frame read. Nothing else happens.
    void respostasNaoPedidasDeCadaCodigo()
    {
        // Lives as long as this test and listens to both long-lived objects throughout, so that a
        // side effect at any of the codes leaves a trace in the counts.
        contadorSinais sinais;
        contarSinais(cmds.get(), &sinais);
        contarSinais(conf.get(), &sinais);
        // The recorder has been collecting since the start of the run, so only the difference
        // counts here, not the total.
        const int caixasAntes = caixas->caixas.size();
        // Counted along the way instead of being worked out beforehand, so the expected number
        // follows comandos::kCodigos when the table grows.
        int aceitosDe258 = 0;
        for (const char tipo : {'A', 'N'}) {
            // Goes over the whole range of the dispatcher's table and not just the catalogue's
            // rows, since an answer under a code without a handler has to be skipped correctly as
            // well.
            for (int c = 0; c < comandos::kCodigos; ++c) {
                // An answer's body is built from the form the dispatcher itself gives for the
                // code, so this test shows that form and skipping agree. Whether the form also
                // fits the handler is for formasDasRespostas() to show. Refusals have one form, a
                // single text.
                const QByteArray corpo = tipo == 'A' ? corpoDaForma(cmds->formaResposta(uint16_t(c)))
                                                     : simcodec::construtor().texto(QStringLiteral("não")).bytes();
                // A new connection for each code, so a failure at one code does not push the
                // following ones out of step.
                tcpClient conexao(nullptr, conf.get(), cmds.get(), tcpClient::principal, nullptr);
                QSignalSpy avisos(&conexao, &tcpClient::novoEvento);
                // The ticket 0x9000 is never registered here, while the second frame answers a
                // request that is. This holds even when c is 258: the codes are then equal and
                // only the ticket tells the two frames apart.
                fonteMemoria fonte(quadro(tipo, uint16_t(c), 0x9000, corpo) + quadro('A', 258, 6, QByteArray(1, '\0')));
                conexao.usarFonte(fonte);
                conexao.aguardarResposta(258, 6);
                // The first call passes over the frame nobody asked for, the second reads the
                // acceptance behind it. If skipping were off by one byte, the second would start
                // in the middle of a frame.
                conexao.lerQuadro();
                conexao.lerQuadro();
                // Put into the messages because the checks sit in a loop: without the type and the
                // code, a failure would not say which of the many frames it was about.
                const QString onde = QStringLiteral("%1 %2").arg(tipo).arg(c);
                QVERIFY2(fonte.restantes() == 0 && !conexao.leituraFalhou(), qPrintable(onde));
                // Exactly one notice, which can only be that of the first frame, as the title
                // below confirms; the acceptance that was asked for gives none.
                QVERIFY2(avisos.count() == 1, qPrintable(onde));
                QCOMPARE(avisos[0][1].toList().value(0).toString(), tcpClient::tituloRespostaNaoPedida());
                ++aceitosDe258;
            }
        }
        // The map must hold this one key and no other, so a handler that ran and emitted anything,
        // from the dispatcher or from the configuration, is found out. The count is one for each
        // pass, that is twice comandos::kCodigos.
        QCOMPARE(sinais.vezes, (QMap<QByteArray, int>{{"comandoAceito(uint16_t,uint16_t)", aceitosDe258}}));
        QCOMPARE(caixas->caixas.size(), caixasAntes);
    }

    // The answers the table says are not one list: each handler, asked, reads exactly the body
    // that passing over it unasked skips. A code given another form without a row here fails.
    void formasDasRespostas_data()
    {
        using simcodec::construtor;
        // The body is held ready-made in the row, so one test function can put the same bytes
        // through both ways of reading.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("corpo");
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(2, 2, QImage::Format_RGB32).save(&b, "PNG");
        // Fields followed by a raw block. The block stands outside the counted fields, so its
        // length has to be given by one of the numbers in l, and the caller has to keep the two
        // equal: for 36 the field says 16 and 16 zero bytes follow.
        const auto comBloco = [](construtor l, const QByteArray& bloco) { return l.bytes() + bloco; };
        // Makes n texts that each end in a zero byte: t0, t1 and so on. The length grows with the
        // digits: 35 texts are 10 of 3 bytes and 25 of 4, which makes 130. The rows measure it
        // with size() and do not write it down.
        const auto textos = [](int n) {
            QByteArray t;
            for (int i = 0; i < n; ++i)
                t += "t" + QByteArray::number(i) + '\0';
            return t;
        };
        // One row in list form without its first byte, which is the count in a u8. The rows 317
        // and 363 put a u32 count before it, because their lists count that way, while the
        // elements themselves look the same.
        const QByteArray motorista = simcodec::respostaArrays({construtor().u32(1).texto("Ana").bytes()}).mid(1);
        // In most rows with a block the size is the last field, but in that of 315 three fields
        // still follow it, so the reader has to remember the size until the fields are over. Byte
        // literals with zeros inside are given their length explicitly, as they would otherwise
        // end at the first zero.
        const struct {
            int codigo;
            QByteArray corpo;
        } linhas[] = {
            {85, QByteArray()},
            {105, comBloco(construtor().texto("Santos").texto("SP").u32(uint32_t(png.size())), png)},
            {386, comBloco(construtor().texto("Santos").texto("SP").u32(uint32_t(png.size())), png)},
            {36, comBloco(construtor().u32(16), QByteArray(16, '\0'))},
            {79, comBloco(construtor().u32(4), QByteArray("a\0b\0", 4))},
            {113, comBloco(construtor().u32(4), QByteArray("a\0b\0", 4))},
            {153, comBloco(construtor().u32(4), QByteArray("a\0b\0", 4))},
            {55, comBloco(construtor().texto("L").u32(uint32_t(textos(35).size())), textos(35))},
            {118, comBloco(construtor().u32(3).texto("L").u32(uint32_t(textos(64).size())), textos(64))},
            {121, comBloco(construtor().u32(3).texto("L").u32(uint32_t(textos(64).size())), textos(64))},
            {124, comBloco(construtor().u32(10).u32(6), QByteArray(6, 'z'))},
            {144, comBloco(construtor().texto("2024-01-02 03:04:05").u32(uint32_t(png.size())), png)},
            {163, comBloco(construtor().u32(6), QByteArray("<a/>\0\0", 6))},
            {262, comBloco(construtor().u32(4).texto("S").u32(8), QByteArray(8, '\1'))},
            {315, comBloco(construtor().texto("Ana").texto("A").texto("2020-01-01").texto("1").texto("k").texto("B")
                               .texto("2030-01-01").texto("1").texto("2").u32(1).u32(2).u64(3).u32(4).u32(5)
                               .u32(uint32_t(png.size())).u8(0).u32(55).texto(""),
                           png)},
            {317, simcodec::u32(1) + motorista},
            {363, simcodec::u32(1) + motorista},
            // Acceptances whose handler reads nothing after the header.
            {418, QByteArray()},
            {436, QByteArray()},
            {445, QByteArray()},
            {465, QByteArray()},
            {349, QByteArray()},
            {366, QByteArray()},
        };
        // Remembers which codes have a row, for the check below that looks for codes left without
        // one.
        QSet<int> comLinha;
        for (const auto& l : linhas) {
            QTest::newRow(qPrintable(QString::number(l.codigo))) << l.codigo << l.corpo;
            comLinha << l.codigo;
        }

        // Asks the dispatcher for the form of each code and adds a row that is bound to fail for
        // any that is not a plain list and has no body above. So a new form cannot be put into the
        // table without an example here.
        for (int c = 0; c < comandos::kCodigos; ++c) {
            const formaCorpo f = cmds->formaResposta(uint16_t(c));
            // A plain list has its count in a u8 and no block, which a negative tag stands for.
            // Such answers need no row of their own.
            const bool lista = f.elementos == formaCorpo::contagem::u8 && f.tagBloco < 0;
            // The body "?" is only a mark that the test function recognises. The name of the row,
            // such as "123 sem linha", tells which code still lacks its example.
            if (!lista && !comLinha.contains(c))
                QTest::newRow(qPrintable(QStringLiteral("%1 sem linha").arg(c))) << c << QByteArray("?");
        }
    }
    // Sends the same bytes twice, once asked for and once not. In the first pass the handler reads
    // them, in the second the connection skips them by the form in the table. Both have to stop at
    // the same byte, otherwise an answer nobody asked for would put the stream out of step.
    void formasDasRespostas()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, corpo);
        // Stops the rows added for codes without an example. It has to come before the body is
        // used, since a lone question mark is no valid answer.
        QVERIFY2(corpo != "?", "a row for this code's answer");
        // The frame behind: 1 byte of type, 2 of code, 2 of ticket and 1 of body. Its size is the
        // number of bytes that must remain after the first frame has been read.
        const QByteArray seguinte = quadro('A', 258, 6, QByteArray(1, '\0'));
        for (const bool pedida : {true, false}) {
            tcpClient conexao(nullptr, conf.get(), cmds.get(), tcpClient::principal, nullptr);
            // Made anew in each pass, so that the last acceptance looked at below belongs to this
            // pass and not to the one before.
            QSignalSpy aceitos(cmds.get(), &comandos::comandoAceito);
            fonteMemoria fonte(quadro('A', uint16_t(codigo), 4, corpo) + seguinte);
            conexao.usarFonte(fonte);
            if (pedida)
                conexao.aguardarResposta(uint16_t(codigo), 4);
            // Registered in both passes, for the second frame is always asked for; only the wait
            // for the code under test makes the difference.
            conexao.aguardarResposta(258, 6);
            conexao.lerQuadro();
            QVERIFY2(!conexao.leituraFalhou(), pedida ? "handler" : "passed over");
            // The real check of the test. Fewer bytes left would mean the reader had eaten into
            // the next frame, more would mean it had stopped early; either is seen here, at its
            // source, and not as a strange error one frame later.
            QCOMPARE(fonte.restantes(), qint64(seguinte.size()));
            conexao.lerQuadro();
            QCOMPARE(fonte.restantes(), qint64(0));
            QVERIFY(!aceitos.isEmpty());
            // The last acceptance and not the only one: in the pass with a handler, the answer
            // under test may have announced an acceptance of its own before this one.
            QCOMPARE(aceitos.last()[0].value<uint16_t>(), uint16_t(258));
        }
    }

private:
    // A body of that form: three elements of growing tags, with the block's u32 at its tag.
    static QByteArray corpoDaForma(const formaCorpo& f)
    {
        // Builds the smallest body that still shows a mistake in skipping. The switch has no
        // default, so a compiler with the usual warnings points at it when a new kind of count is
        // added to the enum.
        switch (f.elementos) {
        case formaCorpo::contagem::nenhuma:
            return QByteArray();
        case formaCorpo::contagem::u32:
            // A count of two in a u32 and then the elements, each a tag, a length in two bytes
            // with the low one first, and the data: "00 01 00 aa" is tag 0, length 1, byte aa. The
            // second has length 0. fromHex() skips the spaces and bars, which are there for the
            // eye.
            return simcodec::u32(2) + QByteArray::fromHex("00 01 00 aa | 00 00 00");
        case formaCorpo::contagem::u8:
            break;
        }
        // The same layout under a u8 count of 3, with data of 1, 2 and 0 bytes. Different lengths,
        // the empty one among them, show that the length is read for each element and not assumed.
        if (f.tagBloco < 0)
            return QByteArray::fromHex("03 | 00 01 00 aa | 01 02 00 bb cc | 02 00 00");
        // Each call adds one element with the next tag, so as many texts as the tag's number go
        // before the size. With a block tag of 2, two texts take the tags 0 and 1 and the number
        // lands on 2.
        simcodec::construtor l;
        for (int t = 0; t < f.tagBloco; ++t)
            l.texto(QStringLiteral("x"));
        // The length of "blocx", which is added raw after the fields. The two have to stay equal,
        // or the frame behind would be read from the wrong byte.
        l.u32(5);
        return l.bytes() + "blocx";
    }
};

// Makes a main() with the application object that the tests need: the map picture's signal carries
// a QPixmap, which cannot be used without a GUI application. The moc file has to be included after
// it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestTabelaDespacho)
#include "test_tabela_despacho.moc"
