/*
 * Routes the frames of the service to member functions by frame type and code. The constructor
 * fills one table each for answers, refusals and events, and tratarResposta, tratarRecusa and
 * tratarEvento look the handler up and call it. The handlers shown here read what they need of the
 * body from the connection, emit a signal or show a message, and return 0, or -1 when the frame
 * could not be taken. Answers and refusals run between two porteiroPedidos calls that follow the
 * wait on their ticket, while a refusal inside the login chain leaves that path and ends the
 * login.
 */
#include "dispatch/comandos.h"

#include <QCoreApplication>
#include <cstring>

#include "core/cliconf.h"
#include "core/porteiropedidos.h"
#include "core/familiaalerta.h"
#include "base/sdebug.h"
#include "dispatch/catalogocomandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {

// The type picks the table, so one number can mean three things: answer 1, refusal 1 and event 1
// have separate handlers.
enum tipoQuadro : uint8_t { resposta, recusa, evento };

// Both ends belong to the range: {2, 3} covers codes 2 and 3, and {7, 7} covers code 7 alone.
struct faixa {
    uint16_t de;
    uint16_t ate;
};

// Codes whose answers are handled by ack_generico.
constexpr faixa kAckGenerico[] = {
    {2, 3},     {7, 7},     {9, 14},    {24, 25},   {28, 31},   {33, 34},   {37, 37},   {39, 40},
    {45, 45},   {48, 51},   {53, 53},   {56, 57},   {60, 60},   {63, 63},   {65, 65},   {67, 67},
    {69, 69},   {72, 77},   {91, 96},   {98, 98},   {101, 102}, {104, 104}, {107, 107}, {109, 109},
    {114, 114}, {116, 116}, {119, 120}, {122, 122}, {126, 126}, {128, 128}, {130, 130}, {137, 137},
    {140, 141}, {143, 143}, {147, 148}, {150, 150}, {154, 159}, {167, 167}, {171, 174}, {183, 183},
    {185, 185}, {187, 189}, {192, 192}, {196, 198}, {205, 205}, {208, 209}, {211, 216}, {223, 225},
    {227, 227}, {230, 233}, {258, 260}, {263, 263}, {266, 267}, {269, 269}, {271, 271}, {357, 359},
    {364, 364}, {374, 376}, {382, 384}, {387, 387}, {392, 392}, {396, 396}, {398, 398}, {400, 400},
    {412, 412}, {415, 417}, {419, 419}, {423, 424}, {426, 427}, {429, 430}, {434, 434}, {437, 439},
    {447, 449}, {451, 451}, {453, 453},
};

// Codes whose refusals are handled by nack_generico.
constexpr faixa kNackGenerico[] = {
    {2, 3},     {7, 7},     {9, 34},    {36, 41},   {44, 107},  {109, 159}, {163, 163}, {165, 178},
    {180, 198}, {200, 201}, {205, 219}, {221, 233}, {235, 236}, {257, 269}, {271, 271}, {274, 286},
    {314, 317}, {319, 319}, {324, 350}, {352, 364}, {366, 367}, {369, 373}, {375, 379}, {382, 405},
    {410, 455}, {457, 466},
};

// An answer's body other than one list (or an array answer, which has a list's form) is
// named in the row: no body, a four-byte count, or a raw block after the list counted by the
// list's u32 of a tag.
struct registro {
    // Decides which of the three tables receives tratador; codigo is the index in that table.
    tipoQuadro tipo;
    uint16_t codigo;
    comandos::tratadorComando tratador;
    // Stored for answer rows and ignored on refusal and event rows. Left out, it stands for the
    // one-list form.
    formaCorpo corpo = {};
};

// The outdated-version refusal of the login; what follows it (the version asked for) stays.
const char kVersaoRecusada[] =
    QT_TRANSLATE_NOOP("comandos", "A versao corrente do software nao e mais aceita. Por favor atualize para a versao ");

// A received text used as a translation key; without a translation it stays as received
// (Latin-1), not as the key's UTF-8 reading.
QString traduzirRecebido(const char* recebido)
{
    // Without a translation, translate() gives back the key decoded as UTF-8, so equality with
    // fromUtf8 is the sign that none was found. The fallback matters for accented text: a lone
    // Latin-1 byte 0xE3 is broken UTF-8 and would show as a replacement character, while
    // fromLatin1 keeps it as "ã".
    const QString traduzido = QCoreApplication::translate("comandos", recebido);
    return traduzido == QString::fromUtf8(recebido) ? QString::fromLatin1(recebido) : traduzido;
}

}  // namespace

// conf is kept as a bare pointer and used without a null check each time an answer is handled, so
// it must be valid and outlive this object.
comandos::comandos(QObject* parent, cliConf* conf)
    : QObject(parent), m_conf(conf)
{
    // reportOk carries the connection pointer as an argument; the registered name lets a queued
    // connection copy it.
    qRegisterMetaType<tcpClient*>("tcpClient*");
    SLOG(LOG_REDE, " > Criando objeto");
    // Each slot needs a callable pointer before the registration, since the dispatch calls what it
    // finds without a null test, and calling a null member pointer is undefined. A code that
    // nothing registers later keeps the stub.
    tabelaAck.fill(&comandos::stub_comando);
    tabelaNack.fill(&comandos::stub_comando);
    tabelaEvt.fill(&comandos::stub_comando);
    registrarTratadores();
}

comandos::~comandos()
{
    // The call that follows has to stay in the destructor's body: the tables and the QObject base
    // still exist here, whereas a handler resuming after it would work on destroyed members.
    SLOG(LOG_REDE, " > Destruindo objeto");
    // A frame of a connection still stopped in the middle of one of these handlers ends first.
    tcpClient::desistirDasLeituras(this);
}

// Fills the tables in layers, and a later layer replaces an earlier one: generic ranges, then the
// rows with a handler of their own, then the alert families. Refusal 346 shows it: the range {324,
// 350} gives it nack_generico, and its row then puts nack_listVeiculosPanicoTeste there. Moving
// the ranges below the rows would undo such rows.
void comandos::registrarTratadores()
{
    // The ranges index with [], which checks no bounds, so the last code of each must stay below
    // kCodigos. The rows and families further down use at(), which throws on a code too large.
    for (const faixa& f : kAckGenerico)
        for (int c = f.de; c <= f.ate; ++c)
            tabelaAck[c] = &comandos::ack_generico;
    // A code in a gap between ranges keeps the stub unless a row names it: 108 lies between {44,
    // 107} and {109, 159} and has no refusal row, so its refusal ends in -1 with no signal.
    for (const faixa& f : kNackGenerico)
        for (int c = f.de; c <= f.ate; ++c)
            tabelaNack[c] = &comandos::nack_generico;

    // Handlers of their own, one row each: frame type, code, handler.
    const registro proprios[] = {
        {resposta, 85, &comandos::ack_report, corpoVazio()},
        {resposta, 105, &comandos::ack_getMapaImagem, corpoComBloco(2)},
        {resposta, 386, &comandos::ack_getMapaImagem, corpoComBloco(2)},
        {resposta, 23, &comandos::ack_inserirRota},
        {resposta, 110, &comandos::ack_inserirRota},
        {resposta, 268, &comandos::ack_inserirRota},
        {resposta, 27, &comandos::ack_getPontosRota},
        {resposta, 32, &comandos::ack_inserirArea},
        {resposta, 36, &comandos::ack_getPontosArea, corpoComBloco(0)},
        {resposta, 38, &comandos::ack_inserirPontoReferencia},
        {resposta, 457, &comandos::ack_getAreaMinima},
        {resposta, 190, &comandos::ack_getAreasAvd},
        {resposta, 411, &comandos::ack_getAreaCircular},
        {resposta, 413, &comandos::ack_autenticacaoAreaOnline},
        {resposta, 191, &comandos::ack_inserirAtualizarAreaAvd},
        {resposta, 47, &comandos::ack_getPontosGrupo},
        {resposta, 111, &comandos::ack_manipularGrupoPontoAlvo},
        {resposta, 44, &comandos::ack_inserirGrupo},
        {resposta, 134, &comandos::ack_getMacroTd50},
        {resposta, 454, &comandos::ack_getLayoutRotogramaEmbarcado},
        {resposta, 186, &comandos::ack_getDetalheLayoutGrupoPonto},
        {resposta, 193, &comandos::ack_getGrupoAreasAvd},
        {resposta, 194, &comandos::ack_inserirGrupoAreasAvd},
        {resposta, 195, &comandos::ack_getAreasAvdGrupo},
        {resposta, 221, &comandos::ack_embarcarSequenciaPontosAvd},
        {resposta, 226, &comandos::ack_getConfigGrupoAreasAvd},
        {resposta, 228, &comandos::ack_getLayoutsGrupoAreasAvd},
        {resposta, 229, &comandos::ack_getDetalheLayoutGrupoAreasAvd},
        {resposta, 235, &comandos::ack_embarcarGrupoPontosMulti},
        {resposta, 236, &comandos::ack_desembarcarGrupoPontosMulti},
        {resposta, 460, &comandos::ack_getRotasEmbarcadas},
        {resposta, 461, &comandos::ack_delRotasEmbarcadas},
        {resposta, 462, &comandos::ack_setRotasEmbarcadas},
        {resposta, 463, &comandos::ack_embarcarRota},
        {resposta, 464, &comandos::ack_desembarcarRota},
        {resposta, 106, &comandos::ack_getMapaEndereco},
        {resposta, 1, &comandos::ack_login},
        {resposta, 368, &comandos::ack_getClientes},
        {resposta, 4, &comandos::ack_getClientes},
        {resposta, 8, &comandos::ack_getAtuadores},
        {resposta, 5, &comandos::ack_getVeiculos},
        {resposta, 6, &comandos::ack_getLastVeiculos},
        {resposta, 41, &comandos::ack_getPontosReferencia},
        {resposta, 42, &comandos::ack_getOcorrenciasPendentes},
        {resposta, 123, &comandos::ack_getRelatorios2},
        {resposta, 345, &comandos::ack_getAutorizacaoChat},
        {resposta, 338, &comandos::ack_isLoginGerenciadora},
        {resposta, 421, &comandos::ack_getListaIdiomas},
        {resposta, 422, &comandos::ack_getUserConfigs},
        {resposta, 450, &comandos::ack_getContexto},
        {resposta, 466, &comandos::ack_getTokenVideoOcorrencia},
        {resposta, 125, &comandos::ack_getConfTempoExp},
        {resposta, 317, &comandos::ack_getMotoristas, corpoContagem32()},
        {resposta, 385, &comandos::ack_getNotificacaoTavrinNaoConcluidas},
        {resposta, 377, &comandos::ack_getNotificacaoTavrin},
        {resposta, 26, &comandos::ack_getRota},
        {resposta, 410, &comandos::ack_getArea},
        {resposta, 129, &comandos::ack_getGrupoComando},
        {resposta, 88, &comandos::ack_getAcaoEmbarcada},
        {resposta, 363, &comandos::ack_getMacroComTipoTd50, corpoContagem32()},
        {resposta, 79, &comandos::ack_getMensagensTD40, corpoComBloco(0)},
        {resposta, 113, &comandos::ack_getMensagensTMCD, corpoComBloco(0)},
        {resposta, 153, &comandos::ack_getMensagensTD50, corpoComBloco(0)},
        {resposta, 132, &comandos::ack_insMacroTd50},
        {resposta, 133, &comandos::ack_delMacroTD50},
        {resposta, 135, &comandos::ack_getDetalheMacroTd50},
        {resposta, 136, &comandos::ack_insLayoutTd50},
        {resposta, 139, &comandos::ack_getDetalheLayoutTd50},
        {resposta, 142, &comandos::ack_getLayoutAtualTd50},
        {resposta, 165, &comandos::ack_getMacroTd50Atual},
        {resposta, 458, &comandos::ack_blockLayoutTd50},
        {resposta, 18, &comandos::ack_excluirEvento},
        // The service's own delete codes of the families that delete with 18.
        {resposta, 276, &comandos::ack_excluirEventoRvs},
        {resposta, 282, &comandos::ack_excluirEventoRvs},
        {resposta, 325, &comandos::ack_excluirEventoRvs},
        {resposta, 331, &comandos::ack_excluirEventoRvs},
        {resposta, 340, &comandos::ack_excluirEventoRvs},
        {resposta, 175, &comandos::ack_getLayoutAcaoEmbarcadaMTC600},
        {resposta, 166, &comandos::ack_insAcaoEmbarcadaMTC600},
        {resposta, 169, &comandos::ack_getAcaoEmbarcadaDetalheMTC600},
        {resposta, 184, &comandos::ack_getLayoutsGrupoPonto},
        {resposta, 182, &comandos::ack_getConfigGrupoPonto},
        {resposta, 138, &comandos::ack_getLayoutTd50},
        {resposta, 177, &comandos::ack_getLayoutAcaoEmbarcadaDetalheMTC600},
        {resposta, 176, &comandos::ack_getLayoutAcaoEmbarcadaAtualMTC600},
        {resposta, 170, &comandos::ack_getAcaoEmbarcadaAtualMTC600},
        {resposta, 86, &comandos::ack_insAcaoEmbarcada},
        {resposta, 87, &comandos::ack_delAcaoEmbarcada},
        {resposta, 89, &comandos::ack_getAcaoEmbarcadaDetalhe},
        {resposta, 219, &comandos::ack_getPontosReferenciaEmbarcadosAvd},
        {resposta, 353, &comandos::ack_getLayoutTMS3},
        {resposta, 354, &comandos::ack_getDetalhesLayoutTMS3},
        {resposta, 352, &comandos::ack_atualizarTecladoTMS3},
        {resposta, 355, &comandos::ack_excluirLayoutTecladoTMS3},
        {resposta, 356, &comandos::ack_buscarVeiculosEmbarcadosTMS3},
        {resposta, 361, &comandos::ack_getLayoutAtualTMS3},
        {resposta, 52, &comandos::ack_atualizarLayoutTeclado},
        {resposta, 54, &comandos::ack_getLayoutTeclado},
        {resposta, 55, &comandos::ack_getDetalhesLayoutTeclado, corpoComBloco(1)},
        {resposta, 115, &comandos::ack_insLayoutAvl},
        {resposta, 117, &comandos::ack_getLayoutAvl},
        {resposta, 118, &comandos::ack_getDetalheLayoutAvl, corpoComBloco(2)},
        {resposta, 121, &comandos::ack_getLayoutAtualAvl, corpoComBloco(2)},
        {resposta, 97, &comandos::ack_inserirLayoutMacro},
        {resposta, 99, &comandos::ack_getLayoutMacro},
        {resposta, 100, &comandos::ack_getLayoutMacroDetalhe},
        {resposta, 103, &comandos::ack_getLayoutTMCDAtual},
        {resposta, 124, &comandos::ack_getRelatorio2, corpoComBloco(1)},
        {resposta, 62, &comandos::ack_getLogins},
        {resposta, 59, &comandos::ack_inserirLogin},
        {resposta, 66, &comandos::ack_atualizarLogin},
        {resposta, 61, &comandos::ack_excluirLogin},
        {resposta, 68, &comandos::ack_getAssociacaoLoginVeiculo},
        {resposta, 257, &comandos::ack_getVeiculosGerenciadora},
        {resposta, 401, &comandos::ack_carregarGrupoVeiculosLogin},
        {resposta, 402, &comandos::ack_carregarGrupoVeiculosSelecionadosLogin},
        {resposta, 404, &comandos::ack_carregarFilhosGruposVeiculos},
        {resposta, 403, &comandos::ack_associarGruposVeiculosLogin},
        {resposta, 168, &comandos::ack_getAcaoEmbarcadaMTC600},
        {resposta, 371, &comandos::ack_getLoginsRestricao},
        {resposta, 372, &comandos::ack_getPerfilRestricao},
        {resposta, 373, &comandos::ack_getIpsRestricao},
        {resposta, 388, &comandos::ack_carregarGrupoVeiculos},
        {resposta, 316, &comandos::ack_getListaMotoristas},
        {resposta, 315, &comandos::ack_getDetalheMotorista, corpoComBloco(14)},
        {resposta, 314, &comandos::ack_inserirAtualizarMotorista},
        {resposta, 206, &comandos::ack_getFiliais},
        {resposta, 207, &comandos::ack_getGrupoMotoristas},
        {resposta, 440, &comandos::ack_getDadosMotoristas},
        {resposta, 441, &comandos::ack_setGrupoMotorista},
        {resposta, 180, &comandos::ack_embarquemot_multiplo},
        {resposta, 181, &comandos::ack_embarquemot_multiplo},
        {resposta, 178, &comandos::ack_getFiltrosMotorista},
        {resposta, 222, &comandos::ack_getMotoristasEmbarcados},
        {resposta, 15, &comandos::ack_relatorioPosicoes},
        {resposta, 78, &comandos::ack_relatorioMensagens},
        {resposta, 80, &comandos::ack_relatorioOperacao},
        {resposta, 81, &comandos::ack_relatorioLoginOnline},
        {resposta, 58, &comandos::ack_getNotas},
        {resposta, 46, &comandos::ack_getGrupo},
        {resposta, 218, &comandos::ack_getLayoutGruposPontoAtual},
        {resposta, 82, &comandos::ack_getGrupoAtual},
        {resposta, 64, &comandos::ack_getLayoutAtual},
        {resposta, 90, &comandos::ack_getAcaoEmbarcadaAtual},
        {resposta, 71, &comandos::ack_getComandosPendentes},
        {resposta, 70, &comandos::ack_cancelarComando},
        {resposta, 127, &comandos::ack_inserirGrupoComando},
        {resposta, 112, &comandos::ack_getPontoReferencia},
        {resposta, 145, &comandos::ack_RequisitarImagem},
        {resposta, 210, &comandos::ack_getMensagemAudioAvd},
        {resposta, 389, &comandos::ack_carregarVeiculosGruposVeiculos},
        {resposta, 391, &comandos::ack_carregarVeiculosGruposVeiculosSelecionados},
        {resposta, 390, &comandos::ack_associarVeiculosGruposVeiculos},
        {resposta, 393, &comandos::ack_checkLoginsAssociadosAGrupo},
        {resposta, 274, &comandos::ack_configurarCorIconeVeiculos},
        {resposta, 131, &comandos::ack_getDispositivosInibidos},
        {resposta, 144, &comandos::ack_getUltimaImagem, corpoComBloco(1)},
        {resposta, 163, &comandos::ack_listaPosImagem, corpoComBloco(0)},
        {resposta, 217, &comandos::ack_getMotorista},
        {resposta, 405, &comandos::ack_getOcoPendVeiooid},
        {resposta, 146, &comandos::ack_senhaOffline},
        {resposta, 200, &comandos::ack_getContraSenha},
        {resposta, 201, &comandos::ack_decodificaSenha},
        {resposta, 360, &comandos::ack_decodificaSenhaTMS3},
        {resposta, 369, &comandos::ack_decodificaSenhaTAVMDT},
        {resposta, 431, &comandos::ack_decodificaSenhaMSC830},
        {resposta, 370, &comandos::ack_gerarContraSenhaTAVMDT},
        {resposta, 432, &comandos::ack_gerarContraSenhaMSC830},
        {resposta, 319, &comandos::ack_getSenhaMotoristaPadrao},
        {resposta, 336, &comandos::ack_atuPanicoTeste},
        {resposta, 337, &comandos::ack_panicoTeste},
        {resposta, 346, &comandos::ack_listVeiculosPanicoTeste},
        {recusa, 346, &comandos::nack_listVeiculosPanicoTeste},
        {resposta, 420, &comandos::ack_getRegrasTempoDirecao},
        {resposta, 442, &comandos::ack_getRegrasTD},
        {resposta, 418, &comandos::ack_inserirAtualizarRegraTempoDirecao, corpoVazio()},
        {resposta, 436, &comandos::ack_atualizarRegraTempoDirecao, corpoVazio()},
        {resposta, 465, &comandos::ack_alterarRegraTempoDirecaoAtiva, corpoVazio()},
        {resposta, 443, &comandos::ack_carregarGrupoVeiculosRegra1},
        {resposta, 444, &comandos::ack_carregarGrupoVeiculosRegra2},
        {resposta, 445, &comandos::ack_insertGrupoRegraOk, corpoVazio()},
        {resposta, 362, &comandos::ack_getTiposTempoDirecao},
        {resposta, 261, &comandos::ack_getSequenciaMacroTd50},
        {resposta, 220, &comandos::ack_uploadSequenciaMacroTd50},
        {resposta, 262, &comandos::ack_getDetalheSequenciaMacroTd50, corpoComBloco(2)},
        {resposta, 264, &comandos::ack_embarcarSequenciaMacroTd50},
        {resposta, 265, &comandos::ack_desembarcarSequenciaMacroTd50},
        {resposta, 425, &comandos::ack_getJustificativaTempoDirecao},
        {resposta, 428, &comandos::ack_getMacrosAjuste},
        {resposta, 433, &comandos::ack_getJustificativasAusencia},
        {resposta, 435, &comandos::ack_getAusencias},
        {resposta, 394, &comandos::ack_getRotogramas},
        {resposta, 399, &comandos::ack_getMensagensRotogramas},
        {resposta, 395, &comandos::ack_getGruposRotograma},
        {resposta, 397, &comandos::ack_iuLayoutRotograma},
        {resposta, 378, &comandos::ack_iuGrupoRotograma},
        {resposta, 379, &comandos::ack_iuGrupoRotograma},
        {resposta, 414, &comandos::ack_getPontosAreasRotograma},
        {resposta, 452, &comandos::ack_getAreaSetas},
        {resposta, 455, &comandos::ack_autenticacaoAreaSetas},
        {resposta, 459, &comandos::ack_getLayoutRotograma},
        {resposta, 446, &comandos::ack_getFrase},
        {resposta, 367, &comandos::ack_getRotinasAgendadas},
        {resposta, 366, &comandos::ack_inserirAtualizarRotinaAgendada, corpoVazio()},
        {resposta, 350, &comandos::ack_getRelatoriosTDgerados},
        {resposta, 347, &comandos::ack_getGrupoFeriados},
        {resposta, 348, &comandos::ack_getFeriados},
        {resposta, 349, &comandos::ack_insereAtualizaGrupoFeriado, corpoVazio()},
        {evento, 1, &comandos::evt_atuCliente},
        {evento, 2, &comandos::evt_atuVeiculo},
        {evento, 3, &comandos::evt_remCliente},
        {evento, 4, &comandos::evt_remVeiculo},
        {evento, 5, &comandos::evt_posicao},
        {evento, 6, &comandos::evt_ocorrencia},
        {evento, 7, &comandos::evt_atuOcorrencia},
        {evento, 8, &comandos::evt_popup},
        {evento, 9, &comandos::evt_notificacao_tavrin},
        {recusa, 1, &comandos::nack_login},
        {recusa, 42, &comandos::nack_login},
        {recusa, 4, &comandos::nack_processaLogin},
        {recusa, 5, &comandos::nack_processaLogin},
        {recusa, 6, &comandos::nack_processaLogin},
        {recusa, 8, &comandos::nack_processaLogin},
        {recusa, 368, &comandos::nack_processaLogin},
        {recusa, 220, &comandos::nack_generico_erro_traduzido},
        {recusa, 466, &comandos::nack_getTokenVideoOcorrencia},
    };
    // If two rows name the same type and code, the lower one wins without notice; a new row needs
    // a check that its code is not already listed.
    for (const registro& r : proprios) {
        // Handler and body form are set from the same row, so a handler that starts to read a
        // different kind of body needs its row changed with it.
        if (r.tipo == resposta)
            formasAck.at(r.codigo) = r.corpo;
        // Events go to a table of their own, with its own bound. Putting event 5 in tabelaAck
        // would replace the handler of the vehicle list answer.
        if (r.tipo == evento)
            tabelaEvt.at(r.codigo) = r.tratador;
        else
            (r.tipo == resposta ? tabelaAck : tabelaNack).at(r.codigo) = r.tratador;
    }
    // Every alert family's answers, by its codes: the classic and the AVD families have
    // handlers of their own, the others share one set. The AVD insert, delete and association
    // answers stay plain acceptances.
    struct tratadoresFamilia {
        // One handler for each answer a family gets, paired below with the familiaAlerta code of
        // the same name. Deletes are absent here: their codes come from the rows above (18, 276,
        // 282 and others) or from the generic range {147, 148}.
        tratadorComando inserir, atualizar, associar, lista, associacoes;
    };
    // The initializers go by position: insert, update, associate, list, associations. The five
    // members share one type, so two swapped handlers would still compile and answer the wrong
    // code.
    const tratadoresFamilia classica{&comandos::ack_inserirEvento, &comandos::ack_atualizarEvento,
                                     &comandos::ack_associarEventoVeiculo, &comandos::ack_getEventosEntidade,
                                     &comandos::ack_getAssociacaoEventoVeiculo};
    // The two generic entries write again what the ranges gave codes such as 147 and 150, since
    // the loop below assigns the five slots of each family whatever they held.
    const tratadoresFamilia avd{&comandos::ack_generico, &comandos::ack_atualizarEventoMTC600,
                                &comandos::ack_generico, &comandos::ack_getEventosEntidadeMTC600,
                                &comandos::ack_getAssociacaoEventoVeiculoMTC600};
    // Families that share these handlers differ at the call by nrComando alone, which the dispatch
    // passes on unchanged.
    const tratadoresFamilia compartilhada{&comandos::ack_inserirEventoRvs, &comandos::ack_atualizarEventoRvs,
                                          &comandos::ack_associarEventoVeiculoRvs, &comandos::ack_getEventosEntidadeRvs,
                                          &comandos::ack_getAssociacaoEventoVeiculoRvs};
    for (const familiaAlerta& f : familiasAlerta::todas()) {
        // Type 1 is the classic family and type 2 the AVD one; another value falls to the shared
        // set, so a family added to todas() with a new type gets its answers handled without a
        // change here.
        const tratadoresFamilia& t = f.tipo == 1 ? classica : f.tipo == 2 ? avd : compartilhada;
        // These assignments come last and replace what a range or a row put in the slot. A row
        // above for one of these five codes therefore has no effect.
        tabelaAck.at(f.inserir) = t.inserir;
        tabelaAck.at(f.atualizar) = t.atualizar;
        tabelaAck.at(f.associar) = t.associar;
        tabelaAck.at(f.lista) = t.lista;
        tabelaAck.at(f.associacoes) = t.associacoes;
    }
}

// An answer read whole marks its list read for the session: the editors tell a reference of a
// list not loaded from one its list no longer holds.
int comandos::tratarResposta(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    // A code past the table takes the stub instead of indexing outside it; the stub returns -1, so
    // the list is not marked as read.
    const tratadorComando t = nrComando < kCodigos ? tabelaAck[nrComando] : &comandos::stub_comando;
    // The window's wait on the ticket ends once its handler ran: what a reply slot asked in
    // turn has joined it by then.
    porteiroPedidos::aoTratar(m_conf, nrTicket);
    // The handler reads the body and emits its signals inside this call, so directly connected
    // slots have already run when it returns.
    const int r = (this->*t)(conexao, nrComando, nrTicket);
    // A handler that returns -1 leaves the list unmarked, and the editors go on treating it as not
    // loaded. A new answer handler must return 0 only after a full read.
    if (r == 0)
        m_conf->setListaLida(nrComando);
    // The flag is true for an answer even when its handler returned -1; tratarRecusa and
    // respostaNaoLida pass false.
    porteiroPedidos::aoTratada(m_conf, nrTicket, true);
    return r;
}

int comandos::tratarRecusa(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    // Asked before the table lookup: a refused step of the login must end the whole chain, which
    // the ordinary handler of its code does not do. This path returns without the two
    // porteiroPedidos calls below.
    if (etapaDoLogin(conexao, nrTicket))
        return nack_etapaLogin(conexao, nrComando, nrTicket);
    const tratadorComando t = nrComando < kCodigos ? tabelaNack[nrComando] : &comandos::stub_comando;
    // The pair around the handler must stay balanced. An early return between the two calls would
    // leave the ticket announced as being handled and not as finished.
    porteiroPedidos::aoTratar(m_conf, nrTicket);
    const int r = (this->*t)(conexao, nrComando, nrTicket);
    porteiroPedidos::aoTratada(m_conf, nrTicket, false);
    return r;
}

// Deals with an answer whose body could not be read, offering it first to the login, then to the
// reports, then to whoever listens to respostaIlegivel. The result is true when one of them took
// it, and false leaves it to the caller to tell the user.
bool comandos::respostaNaoLida(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket, const QString& motivo)
{
    // The order counts, because || stops at the first taker: an answer that interrupts the login
    // is not offered to the reports. The login receives the detailed motivo, the other two the
    // general sentence of motivoIlegivel().
    if (interromperLogin(conexao, nrComando, nrTicket, motivo)
        || relatorioNaoLido(nrComando, nrTicket, motivoIlegivel()))
        return true;
    // Still the service's answer to it: the wait on its ticket ends now, not at its bound.
    bool dita = false;
    // From here it follows the same bracket as tratarRecusa, with the signal in the place of the
    // handler.
    porteiroPedidos::aoTratar(m_conf, nrTicket);
    // A slot reports that it showed the failure by writing through the pointer to dita. That needs
    // a direct connection: a queued slot would run after this function returned and write to a
    // variable that no longer exists.
    emit respostaIlegivel(nrComando, nrTicket, motivoIlegivel(), &dita);
    porteiroPedidos::aoTratada(m_conf, nrTicket, false);
    return dita;
}

QString comandos::motivoIlegivel()
{
    return tr("a resposta do servidor não pôde ser lida.");
}

int comandos::tratarEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    // Events have their own bound, kEventos, and no porteiroPedidos calls around them: the service
    // sends them unasked, so no wait is to be ended.
    const tratadorComando t = nrComando < kEventos ? tabelaEvt[nrComando] : &comandos::stub_comando;
    return (this->*t)(conexao, nrComando, nrTicket);
}

formaCorpo comandos::formaResposta(uint16_t nrComando) const
{
    // A code past the table gets the default form, one list, the same that an answer row has when
    // it names none.
    return nrComando < kCodigos ? formasAck[nrComando] : formaCorpo();
}

QString comandos::descricaoComando(uint16_t nrComando)
{
    // A null text means that the catalogue has no row for the code, and the fixed sentence takes
    // its place; an empty but non-null text would pass on to the translation.
    const QString texto = textoComandoCatalogo(nrComando);
    if (texto.isNull())
        return tr("Resposta de comando não definida");
    // The catalogue text is itself the key, so it goes back to UTF-8 to match byte for byte. The
    // temporary byte array lives until the end of the full expression, long enough for tr() to use
    // the pointer.
    return tr(texto.toUtf8().constData());
}

// Takes the codes nobody registered. It reads nothing from the connection and emits no signal; the
// -1 is how the caller learns that the frame was not handled.
int comandos::stub_comando(tcpClient*, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " stub_comando() nrComando %u nrTicket %u", nrComando, nrTicket);
    return -1;
}

int comandos::ack_generico(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_generico() %s", SL1(descricaoComando(nrComando)));
    // The empty list asks for no field, since accepting needs none, but the read still has to
    // happen before the test below: leituraFalhou() then tells a complete answer from a broken
    // one.
    conexao->parser({});
    if (conexao->leituraFalhou())
        return -1;  // cut short: not an acceptance
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Answer 85 is registered with an empty body, so there is no parser call and no failure to test.
// The connection travels in the signal together with the ticket, and the receiver must not assume
// that it outlives a queued delivery.
int comandos::ack_report(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_report()");
    emit reportOk(nrTicket, conexao);
    return 0;
}

// Shared first step of the refusal handlers: reads the one text of the body into buf. The array is
// taken by reference to keep its size of 512 in the type; with a plain char* the sizeof below
// would give the size of a pointer. On false the callers return -1 and emit nothing.
bool comandos::lerTextoRecusa(tcpClient* conexao, char (&buf)[512], const char* nomeTratador)
{
    // Starts from zeros so that buf reads as an empty string, not as stack garbage, if the parser
    // stores nothing.
    std::memset(buf, 0, sizeof buf);
    const int ret = conexao->parser({texto(buf)});
    // Both tests are needed: the count says that the text field arrived, and leituraFalhou()
    // rejects a read that broke off even though a field was counted.
    if (ret >= 1 && !conexao->leituraFalhou())
        return true;
    SLOG(LOG_REDE, " erro ret = %d (%s)", ret, nomeTratador);
    return false;
}

int comandos::nack_generico(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " %s > nack_generico()", SL1(descricaoComando(nrComando)));
    char buf[512];
    if (!lerTextoRecusa(conexao, buf, "nack_generico"))
        return -1;
    // The text goes out as the service wrote it, read as Latin-1 and untranslated. Codes whose
    // refusal text is also a translation key use nack_generico_erro_traduzido instead, as 220
    // does.
    emit comandoRecusado(nrComando, nrTicket, QString::fromLatin1(buf));
    return 0;
}

int comandos::nack_generico_erro_traduzido(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " %s > nack_generico_erro_traduzido()", SL1(descricaoComando(nrComando)));
    char buf[512];
    if (!lerTextoRecusa(conexao, buf, "nack_generico_erro_traduzido"))
        return -1;
    // buf goes to traduzirRecebido as raw bytes because they are the lookup key; converting them
    // to a QString first would lose that.
    emit comandoRecusado(nrComando, nrTicket, traduzirRecebido(buf));
    return 0;
}

int comandos::nack_processaLogin(tcpClient* conexao, uint16_t nrComando, uint16_t)
{
    SLOG(LOG_REDE, " > nack_processaLogin %s", SL1(descricaoComando(nrComando)));
    char buf[512];
    if (!lerTextoRecusa(conexao, buf, "nack_processaLogin"))
        return -1;
    // Unlike nack_generico, it reports through loginRecusado, which carries neither code nor
    // ticket, so listeners cannot tell which request was refused. Tickets of a running login chain
    // do not get here, since tratarRecusa diverts them first.
    emit loginRecusado(QString::fromLatin1(buf));
    return 0;
}

// A step of the login refused: the chain sends no next request, and the login ends there with
// the service's reason, read as the code's own refusal handler reads it.
int comandos::nack_etapaLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > nack_etapaLogin %s", SL1(descricaoComando(nrComando)));
    char buf[512];
    if (!lerTextoRecusa(conexao, buf, "nack_etapaLogin"))
        return -1;  // the connection ends the login as for any answer it could not take
    // The handler registered for the code decides how the text is read: 1 and 42 have nack_login
    // and get the accent folding and translation, while a step such as 5 keeps its plain Latin-1
    // text. The bound is tested first so that a code past the table is not used as an index.
    const bool deLogin = nrComando < kCodigos && tabelaNack[nrComando] == &comandos::nack_login;
    // Its result is not needed, because etapaDoLogin() has already said that the ticket belongs to
    // the login.
    interromperLogin(conexao, nrComando, nrTicket, deLogin ? textoRecusaLogin(buf) : QString::fromLatin1(buf));
    return 0;
}

// Turns the refusal into the sentence to show, in an order that matters: fold accents, look up the
// whole text, then translate the version prefix. It changes buf in place, so the caller loses the
// original bytes.
QString comandos::textoRecusaLogin(char (&buf)[512])
{
    // The service writes the refusal in Latin-1; the translation keys are unaccented.
    for (char& c : buf) {
        // 0xE9 is "é" and 0xE3 is "ã" in Latin-1, so "não é" becomes "nao e"; other accented
        // letters stay and would keep a text from matching its key. The cast is needed where char
        // is signed: there 0xE9 is -23 and would not equal 233.
        if (static_cast<uint8_t>(c) == 0xE9)
            c = 'e';
        else if (static_cast<uint8_t>(c) == 0xE3)
            c = 'a';
    }
    QString mensagem = traduzirRecebido(buf);
    // The version refusal ends in a number that varies, so the lookup of the whole text finds no
    // key for it. Here the fixed part alone is swapped for its translation and the number after it
    // stays. In other messages the prefix does not occur and nothing changes.
    mensagem.replace(QLatin1String(kVersaoRecusada), tr(kVersaoRecusada));
    return mensagem;
}

int comandos::nack_login(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > nack_login");
    char buf[512];
    // The body is read before the connection type is looked at, so a broken refusal returns -1 for
    // each type, with neither signal nor dialog.
    if (!lerTextoRecusa(conexao, buf, "nack_login"))
        return -1;
    // The same refusal has a different audience by connection: the main and event connections
    // belong to the login and report through loginRecusado.
    switch (conexao->getTipo()) {
    case tcpClient::principal:
    case tcpClient::eventos:
        emit loginRecusado(textoRecusaLogin(buf));
        break;
    // A temporary connection is opened with the user already at work, so a message appears at once
    // with a fixed text, and the reason sent by the service is not shown.
    case tcpClient::temporaria:
        m_conf->getApresentador().informacao(nullptr, tr("Conexão"),
                                             tr("Não foi possível fazer a conexão. Tente novamente."));
        break;
    // Other connection types show nothing, yet the function still returns 0, because the refusal
    // was read whole.
    default:
        break;
    }
    return 0;
}
