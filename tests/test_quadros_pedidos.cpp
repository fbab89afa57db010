// Every request slot of the connection against the simulator, one generated case per slot: the
// code, the parameter list the simulator records (each element from the argument it carries,
// in wire order), the rights bit tested before sending, the login-profile rows, and an answer
// of the simulator that the dispatcher reads without an "unexpected answer".
//
// A row names the slot; the arguments are made from the slot's own parameter types (a distinct
// value per position), so a row says only where each element comes from:
//   N       the slot's argument N (1 is the first after the requester), encoded by its letter;
//   =text   a fixed value (a number for number letters, a text for "s");
//   N+M     an array of rows of two ids, one from each list argument;
//   #N      the byte count of argument N, whose bytes follow the frame raw;
//   *       anything of the letter's width (texts and arrays: any length).
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

#include "ambienteteste.h"
#include "conexaosim.h"
#include "core/perfillogin.h"
#include "core/ponto.h"
#include "core/rotograma.h"
#include "base/sdebug.h"
#include "core/stferiado.h"
#include "core/strotinaagendada.h"
#include "core/sttempodirecaoregra.h"
#include "dispatch/comandos.h"
#include "platform/memorialivre.h"
#include "simcodec.h"
#include "simquadro.h"

namespace {

// Rows whose slot another piece of work is building now: listed so the table stays whole, not
// checked until that work lands; and rows whose frame is checked but whose answer has no
// reader yet (that work builds it).
constexpr int pendenteOutraTarefa = 1;
constexpr int respostaPendente = 2;

// A row pairs the slot with what its frame must look like on the wire. The test calls the slot
// through the meta-object by name, so a renamed slot fails its row at run time rather than at
// compile time.
struct linhaPedido {
    const char* slot;
    int codigo;           // -1: the slot sends nothing
    // The number of letters is the number of elements expected, and each letter fixes an element's
    // width through largura(). "0" is one element of zero bytes, not an absent list.
    const char* formato;  // letters in wire order; "R" for the temporary connection's frame
    // Entries are positional, so the order is the wire order and not the argument order: "1,4,2,3"
    // puts argument 4 second. Entries missing at the end count as "*", which still checks the
    // width of a number.
    const char* origens;  // per element, comma-separated (see above)
    // What the ticket keeps: "-" nothing, "=0" the integer 0, "N" argument N, "[N,M]" a list
    // of those arguments; "" not checked here.
    const char* ticket;
    // When it is not zero the slot is called twice: first with every other bit granted, which has
    // to be refused, then with this bit alone. When it is zero the slot is called once with no bit
    // granted, so a slot that starts testing a right fails its row.
    uint64_t direito;     // command-rights bit tested before sending, 0 for none
    // Checked in both directions by perfilDoLogin(): true demands both rows in the profile, false
    // demands that neither is there.
    bool perfil;          // ".begin" and ".sent" rows of the login profile
    int pendente = 0;
    // N counts as in the origins, and list values are separated by "|". For getRelatorio2,
    // "3=ss;4=a|b;5=2" gives the text "ss", the list {a, b} and the number 2; its origins then
    // expect "2" as the third element, from argument 5, and the texts "a" and "b" as the next two.
    const char* argumentos = "";  // "N=value;..." in place of the generated arguments
};

// Rows do not depend on each other, because each one runs on its own connection. A code may appear
// in more than one row (9, 50, 214, 215, 429 and 457 do), so the slot name is what identifies a
// row. For example, "UuuH" with "1,=0,3,2" reads: argument 1 in four bytes, a fixed zero byte,
// argument 3 in one byte, then argument 2 in two bytes.
const linhaPedido linhas[] = {
    {"report", 85, "R", "", "-", 0, false},
    {"getMapaImagem", 386, "ddLUUs", "1,2,3,4,5,*", "-", 0, false},
    {"getMapaEndereco", 106, "sssUs", "1,2,3,4,*", "-", 0, false},
    {"getRelatorios2", 123, "0", "*", "-", 0, true},
    {"getRelatorio2", 124, "UUussUsss", "1,2,5,=a,=b,*,*,*,*", "", 0, false, false, "3=ss;4=a|b;5=2"},
    {"getUltimaImagem", 144, "UU", "1,2", "1", 0, false},
    {"getListaPosImagem", 163, "UssU", "1,2,3,4", "-", 0, false},
    {"relatorioPosicoes", 15, "Ussh", "1,2,3,4", "-", 0, false},
    {"relatorioMensagens", 78, "Uhss", "1,4,2,3", "[1]", 0, false},
    {"relatorioOperacao", 80, "Uhss", "1,4,2,3", "[1]", 0, false},
    {"relatorioLoginOnline", 81, "0", "*", "-", 0, false},
    {"alterarSenha", 60, "ss", "1,2", "-", 0, false},
    {"getLogins", 62, "0", "*", "-", 0, false},
    {"inserirLogin", 59, "ssssLLL", "1,2,3,4,5,6,7", "", 0, false},
    {"atualizarLogin", 66, "UsssLLL", "1,2,3,4,5,6,7", "[1,2,3,4,5,6,7]", 0, false},
    {"excluirLogin", 61, "U", "1", "[1]", 0, false},
    {"getAssociacaoLoginVeiculo", 68, "U", "1", "[1]", 0, false},
    {"associarLoginVeiculos", 67, "Ux", "1,2", "", 0, false},
    {"getVeiculosGerenciadora", 257, "0", "*", "-", 0, false},
    {"checkLoginsAntesDeExcluir", 393, "U", "1", "[1]", 0, false},
    {"setPermissaoEspecial", 259, "L", "1", "-", 0, false},
    {"getPerfilRestricao", 372, "0", "*", "-", 0, false},
    {"getIpsRestricao", 373, "U", "1", "[1]", 0, false},
    {"getLoginsRestricao", 371, "U", "1", "[1]", 0, false},
    {"insertUpdatePerfilRestracaoIP", 374, "Usx", "1,2,3", "", 0, false, false, "1=0"},
    {"setLoginsRestricao", 375, "Ux", "1,2", "", 0, false},
    {"removePerfilRestricao", 376, "U", "1", "[1]", 0, false},
    {"getNotificacaoTavrin", 377, "sss", "1,2,3", "-", 0, false},
    {"getNotificacaoTavrinNaoConcluidas", 385, "0", "*", "-", 0, true},
    {"concluirNotificacoes", 384, "U", "1", "-", 0, false},
    {"getClientes", 368, "0", "*", "", 0, true},
    {"getAtuadores", 8, "0", "*", "", 0, true},
    {"getVeiculos", 5, "0", "*", "", 0, true},
    {"getLastVeiculos", 6, "0", "*", "", 0, true},
    {"getOcorrenciasPendentes", 42, "UUss", "*,*,*,*", "", 0, true},
    {"getOcoPendVeiooid", 405, "UUU", "*,*,1", "", 0, false},
    {"last", 7, "U", "1", "", 0x80, false},
    {"getConfTempoExp", 125, "0", "*", "", 0, false},
    {"setConfTempoExp", 126, "UUu", "1,2,3", "", 0, false},
    {"logDesconexao", 258, "ssUUsus", "1,2,3,4,5,6,7", "", 0, false},
    {"registraLogout", 271, "0", "*", "", 0, false},
    {"getAutorizacaoChat", 345, "0", "*", "", 0, false},
    {"isLoginGerenciadora", 338, "0", "*", "", 0, false},
    {"getInfoSemParametro", 457, "0", "*", "", 0, false, false, "1=457"},
    {"getListaIdiomas", 421, "0", "*", "", 0, false},
    {"getUserConfigs", 422, "0", "*", "", 0, false},
    {"setUserConfigs", 423, "Hs", "*,*", "", 0, false},
    {"getContexto", 450, "H", "=1", "", 0, false},
    {"getTokenVideoOcorrencia", 466, "0", "*", "", 0, false},
    {"enviarRastreabilidade", 449, "Us", "1,2", "", 0, false},
    {"setAtuador", 9, "Ux", "1,*", "", 0, false},
    {"setAtuadores", 9, "Ux", "1,*", "-", 0, false},
    {"setModoSeguroEntrada", 214, "Ux", "1,*", "", 0, false},
    {"setModoSeguroEntradas", 214, "Ux", "1,*", "-", 0, false},
    {"setModoSeguroSaida", 215, "Ux", "1,*", "", 0, false},
    {"setModoSeguroSaidas", 215, "Ux", "1,*", "-", 0, false},
    {"mascaramentoEntradas", -1, "", "", "", 0, false},
    {"mascaramentoSaidas", -1, "", "", "", 0, false},
    {"setSensorInibicao", 107, "UuuH", "1,=0,3,2", "-", 0, false},
    {"getDispositivosInibidos", 131, "U", "1", "1", 0, false},
    {"bloquear", 2, "U", "1", "-", 0, false},
    {"desbloquear", 3, "U", "1", "-", 0, false},
    {"bloquearGradual", 158, "U", "1", "-", 0, false},
    {"pausarGprs", 10, "U", "1", "-", 0, false},
    {"tempoEnvioPosicoes", 12, "UH", "1,2", "-", 0, false},
    {"tempoEnvioPosicoesIgnDesligada", 154, "UH", "1,2", "-", 0, false},
    {"tempoEnvioPosicoesPanico", 155, "UH", "1,2", "-", 0, false},
    {"setTempoReportSatelital", 109, "UU", "1,2", "-", 0, false},
    {"tempoParado", 72, "UH", "1,2", "-", 0, false},
    {"tempoParadoDel", 73, "U", "1", "-", 0, false},
    {"velMax", 74, "Uu", "1,2", "-", 0, false},
    {"velMaxDel", 75, "U", "1", "-", 0, false},
    {"setVelocidadeMaximaAvd", 208, "Uuu", "1,2,3", "1", 0, false},
    {"setTempoVelocidadeMaximaAvd", 209, "UU", "1,2", "1", 0, false},
    {"setVelocidadeMinimaAvd", 211, "Uu", "1,2", "1", 0, false},
    {"setTempoVelocidadeMinimaAvd", 212, "UU", "1,2", "1", 0, false},
    {"iniOperacao", 50, "UUUs", "1,2,3,4", "-", 0x2, false},
    {"iniOperacaoRvs", 50, "UUUs", "1,2,3,=", "-", 0x2, false},
    {"fimOperacao", 51, "U", "1", "-", 0x2, false},
    {"trocarRotaVeiculoOperacao", 266, "UU", "1,2", "1", 0, false},
    {"iniOperacaoSequenciamentoMacroTd50", 269, "UUU", "1,2,3", "-", 0x2, false},
    {"atiAnaliseRef", 76, "U", "1", "[1]", 0x400, false},
    {"desAnaliseRef", 77, "U", "1", "[1]", 0x400, false},
    {"getComandosPendentes", 71, "U", "1", "1", 0, false},
    {"cancelarComando", 70, "LUU", "1,2,3", "", 0, false},
    {"inserirGrupoComando", 127, "Uss", "1,2,3", "=0", 0, false},
    {"excluirGrupoComando", 128, "U", "1", "=0", 0, false},
    {"getGrupoComando", 129, "U", "1", "=0", 0, false},
    {"aplicarGrupoComando", 130, "UU", "1,2", "=0", 0, false},
    {"textoLivreTeclado", 11, "Us", "1,2", "-", 0, false},
    {"getNotas", 58, "UU", "1,2", "-", 0, false},
    {"inserirInformacao", 114, "Uus", "1,2,*", "-", 0x4, false},
    {"atualizarOcorrencias", 37, "LUUus", "1,2,3,4,5", "[1,2,3,4,5]", 0, false},
    {"insPanicoTeste", 337, "Us", "1,2", "-", 0, false},
    {"atuPanicoTeste", 336, "U", "1", "-", 0, false},
    {"listVeiculosPanicoTeste", 346, "Ux", "*,*", "", 0, false},
    {"fusoHorarioTD50", 159, "UU", "1,2", "-", 0, false},
    {"fusoHorarioTMS3", 359, "Ui", "1,2", "-", 0, false},
    {"setHorimetro", 156, "UU", "1,2", "-", 0, false},
    {"setHodometro", 157, "UU", "1,2", "-", 0, false},
    {"requisitarImagem", 145, "UUuuuuu", "1,2,=1,=1,=1,6,7", "1", 0, false},
    {"logDtDownload", 451, "U", "1", "-", 0, false},
    {"senhaOffline", 146, "Us", "1,2", "1", 0, false},
    {"getContraSenhaMTC600", 200, "Uuuus", "1,2,3,4,5", "1", 0, false},
    {"decodificaSenha", 201, "Us", "1,2", "1", 0, false},
    {"getSenhaMotoPadrao", 319, "UU", "1,2", "1", 0, false},
    {"decodificaSenhaTMS3", 360, "Us", "1,2", "1", 0, false},
    {"decodificaSenhaTAVMDT", 369, "Us", "1,2", "1", 0, false},
    {"gerarContraSenhaTAVMDT", 370, "Usuiiiiiiiiiiiii", "1,2,3,=1,=2,=3,=0,=0,=0,=0,=0,=1,=2,=3,=0,=0", "1", 0, false},
    {"decodificaSenhaMSC830", 431, "Us", "1,2", "1", 0, false},
    {"gerarContraSenhaMSC830", 432, "Usuiiiiiiiiiiiii", "1,2,3,=1,=2,=3,=0,=0,=0,=0,=0,=1,=2,=3,=0,=0", "1", 0, false},
    {"setarSenhaCoacao", 225, "Uh", "1,2", "1", 0, false},
    {"resetarEstadoAlarme", 223, "U", "1", "1", 0, false},
    {"undoEstadoAlarme", 224, "U", "1", "1", 0, false},
    {"getMensagemAudioAvd", 210, "0", "*", "-", 0, false},
    {"disparoAudioAvd", 213, "Uh", "1,2", "-", 0, false},
    {"configurarCorIconeVeiculos", 274, "ux", "1,2", "", 0, false},
    {"inserirGrupoVeiculos", 387, "sL", "1,2", "", 0, false},
    {"carregarGrupoVeiculos", 388, "d", "1", "[1]", 0, false},
    {"carregarVeiculosGruposVeiculos", 389, "U", "1", "", 0, false},
    {"associarVeiculosGruposVeiculos", 390, "Ux", "1,2", "", 0, false},
    {"carregarVeiculosGruposVeiculosSelecionados", 391, "U", "1", "", 0, false},
    {"excluirGrupoVeiculos", 392, "U", "1", "", 0, false},
    {"atualizarGrupoVeiculos", 400, "sL", "1,*", "", 0, false},
    {"carregarGrupoVeiculosLogin", 401, "L", "1", "[1]", 0, false},
    {"carregarGrupoVeiculosSelecionadosLogin", 402, "L", "1", "[1]", 0, false},
    {"associarGruposVeiculosLogin", 403, "Ux", "1,2", "", 0, false},
    {"carregarFilhosGruposVeiculos", 404, "UUU", "1,2,3", "[1]", 0, false},
    {"carregarGrupoVeiculosRegra1", 443, "i", "1", "[1]", 0, false},
    {"carregarGrupoVeiculosRegra2", 444, "i", "1", "[1]", 0, false},
    {"insertGrupoRegra", 445, "ii", "1,2", "[1,2]", 0, false},
    {"getEventosEntidade", 21, "U", "=1", "-", 0, false},
    {"getAssociacaoEventoVeiculo", 22, "0", "*", "-", 0, false},
    {"inserirEvento", 17, "ss", "1,2", "", 0, false},
    {"excluirEvento", 18, "U", "1", "[1]", 0, false},
    {"atualizarEvento", 19, "Uss", "1,2,3", "", 0, false},
    {"associarEventoVeiculos", 20, "Ux", "1,2", "", 0, false},
    {"getMensagensTD40", 79, "0", "*", "-", 0, false},
    {"getMensagensTMCD", 113, "0", "*", "-", 0, false},
    {"getMensagensTD50", 153, "0", "*", "-", 0, false},
    {"inserirPontoRefEvento", 260, "LsUU", "1,2,3,4", "", 0, false},
    {"iuLayoutRotograma", 397, "Us", "2,3", "-", 0, false, false, "1=397"},
    {"iuGrupoRotograma", 378, "UUsU", "2,3,4,5", "-", 0, false, false, "1=378"},
    {"setAcoesRotograma", 396, "UUUUUUUUUUc", "1,*,*,*,*,*,*,*,*,*,*", "-", 0, false},
    {"associarPontoAreaGrupoRotograma", 415, "UUUUUx", "1,*,*,*,*,*", "", 0, false},
    {"embarqueLayoutRotograma", 382, "Ux", "2,3", "", 0, false, false, "1=382"},
    {"carregaFrases", 446, "s", "1", "-", 0, false, 0},
    {"atualizaFrases", 447, "Usss", "1,*,3,4", "-", 0, false, 0},
    {"apagaFrases", 448, "U", "*", "-", 0, false, 0},
    {"getAreaSetas", 452, "Uu", "1,2", "[1,2]", 0, false},
    {"inserirAtualizarSeta", 453, "UUUx", "1,2,*,*", "-", 0, false},
    {"autenticacaoAreaSetas", 455, "0", "*", "", 0, false},
    {"getRotogramaEmbarque", 454, "U", "1", "-", 0, false, 0},
    {"getAreaMinima", 457, "0", "*", "", 0, false},
    {"getLayoutRotograma", 459, "UU", "1,2", "-", 0, false, 0},
    {"getRotasEmbarcadas", 460, "U", "1", "", 0, false},
    {"delRotasEmbarcadas", 461, "U", "1", "", 0, false},
    {"setRotasEmbarcadas", 462, "UsUuu", "*,2,3,4,5", "", 0, false},
    {"embarcarRota", 463, "Ux", "1,2", "-", 0, false},
    {"desembarcarRota", 464, "Ux", "1,2", "-", 0, false},
    {"getRotas", 26, "0", "*", "-", 0, false},
    {"getPontosRota", 27, "U", "1", "", 0, false},
    {"excluirRota", 25, "U", "1", "[1]", 0, false},
    {"inserirRota2", 268, "sUuU", "1,2,4,=1064", "-", 0, false},
    {"atualizarRota2", 267, "UsUU", "1,2,3,=1064", "-", 0, false},
    {"getAreas", 410, "0", "*", "-", 0, false},
    {"getPontosArea", 36, "U", "1", "[1]", 0, false},
    {"excluirArea", 34, "U", "1", "[1]", 0, false},
    {"inserirArea", 32, "suUU", "1,3,4,=32", "-", 0, false},
    {"atualizarArea", 33, "UsuUx", "*,*,*,*,*", "-", 0, false},
    {"inserirAtualizarAreaComDescricao", 416, "UssxuU", "*,*,*,*,*,*", "-", 0, false},
    {"getPontosReferencia", 41, "0", "*", "-", 0, false},
    {"getPontoReferencia", 112, "U", "1", "1", 0, false},
    {"inserirPontoReferencia", 38, "ssddddsu", "1,2,3,4,5,6,7,8", "", 0, false},
    {"atualizarPontoReferencia", 39, "Ussddddsu", "1,2,3,4,5,6,7,8,9", "", 0, false},
    {"excluirPontoReferencia", 40, "U", "1", "[1]", 0, false},
    {"getAreaCircular", 411, "0", "*", "-", 0, false},
    {"excluirAreaCircular", 412, "U", "1", "", 0, false},
    {"inserirAtualizarAreaCircular", 417, "UssddUuU", "*,*,*,*,*,*,*,*", "", 0, false},
    {"autenticacaoAreaOnline", 413, "0", "*", "", 0, false},
    {"getGrupo", 46, "0", "*", "-", 0, false},
    {"getPontosGrupo", 47, "U", "1", "[1]", 0, false},
    {"manipularGrupoPontoAlvo", 111, "Usui", "*,*,*,*", "", 0, false},
    {"excluirGrupo", 45, "U", "1", "[1]", 0, false},
    {"embarcarGrupo", 48, "UU", "1,2", "-", 0, false},
    {"desembarcarGrupo", 49, "U", "1", "1", 0, false},
    {"embarcarGrupoPontosMulti", 235, "Ux", "1,2", "-", 0, false},
    {"desembarcarGrupoPontosMulti", 236, "x", "1", "-", 0, false},
    {"getGrupoAtual", 82, "U", "1", "-", 0, false},
    {"getConfigGrupoPonto", 182, "0", "*", "-", 0, false},
    {"insConfigGrupoPonto", 183, "s", "1", "-", 0, false},
    {"getLayoutsGrupoPonto", 184, "0", "*", "-", 0, false},
    {"getDetalheLayoutGrupoPonto", 186, "U", "1", "1", 0, false},
    {"insLayoutGrupoPonto", 185, "Usx", "1,2,3+4", "-", 0, false},
    {"excluirLayoutGrupoPonto", 189, "U", "1", "1", 0, false},
    {"embarcarLayoutGrupoPonto", 187, "UU", "2,1", "2", 0, false},
    {"desembarcarLayoutGrupoPonto", 188, "U", "1", "", 0, false},
    {"getLayoutGruposPontoAtual", 218, "U", "1", "-", 0, false},
    {"getPontosReferenciaEmbarcadosAvd", 219, "0", "*", "-", 0, false},
    {"embarcarSequenciaPontosAvd", 221, "UUU", "1,#2,3", "1", 0, false},
    {"getAreasAvd", 190, "0", "*", "-", 0, false},
    {"inserirAtualizarAreaAvd", 191, "UssdddduU", "*,*,*,*,*,*,*,*,*", "", 0, false},
    {"excluirAreaAvd", 192, "U", "1", "[1]", 0, false},
    {"getGrupoAreasAvd", 193, "0", "*", "-", 0, false},
    {"getAreasAvdGrupo", 195, "U", "1", "[1]", 0, false},
    {"inserirGrupoAreasAvd", 194, "Usx", "1,2,3", "", 0, false},
    {"excluirGrupoAreasAvd", 196, "U", "1", "[1]", 0, false},
    {"embarcarGrupoAreasAvd", 197, "UU", "1,2", "-", 0, false},
    {"desembarcarGrupoAreasAVD", 198, "U", "1", "1", 0, false},
    {"getConfigGrupoAreasAvd", 226, "0", "*", "-", 0, false},
    {"insConfigGrupoAreasAvd", 227, "s", "1", "-", 0, false},
    {"getLayoutsGrupoAreasAvd", 228, "0", "*", "-", 0, false},
    {"getDetalheLayoutGrupoAreasAvd", 229, "U", "1", "1", 0, false},
    {"excluirLayoutGrupoAreasAvd", 230, "U", "1", "1", 0, false},
    {"insLayoutGrupoAreasAvd", 231, "Usx", "1,2,3+4", "-", 0, false},
    {"embarcarLayoutGrupoAreasAvd", 232, "UU", "2,1", "2", 0, false},
    {"desembarcarLayoutGrupoAreasAvd", 233, "U", "1", "", 0, false},
    {"atualizarLayoutTeclado", 52, "Ussssssssssssssssssssssssssssssssssss", "*,*", "", 0, false, 0},
    {"excluirLayoutTeclado", 53, "U", "*", "", 0, false, 0},
    {"getLayoutTeclado", 54, "0", "*", "-", 0, false, 0},
    {"getDetalhesLayoutTeclado", 55, "U", "*", "", 0, false, 0},
    {"embarcarLayoutTeclado", 56, "UU", "*,*", "-", 0, false, 0},
    {"getLayoutAtual", 64, "U", "1", "-", 0, false},
    {"atualizarTecladoTMS3", 352, "Uss", "1,2,3", "[1]", 0, false},
    {"getLayoutTMS3", 353, "0", "*", "", 0, false},
    {"getDetalhesLayoutTMS3", 354, "U", "1", "", 0, false},
    {"excluirLayoutTecladoTMS3", 355, "U", "1", "[1]", 0, false},
    {"buscarVeiculosEmbarcadosTMS3", 356, "U", "1", "[1]", 0, false},
    {"embarcarTecladoTMS3", 357, "UU", "1,2", "-", 0, false},
    {"desembarcarLayoutTMS3", 358, "U", "1", "1", 0, false},
    {"getLayoutAtualTMS3", 361, "U", "1", "-", 0, false, 0},
    {"insLayoutMacro", 97, "Uss", "1,2,3", "[1]", 0, false},
    {"excluirLayoutMacro", 98, "U", "1", "1", 0, false},
    {"getLayoutMacro", 99, "0", "*", "-", 0, false},
    {"getDetalhesLayoutMacro", 100, "U", "1", "[1,2]", 0, false},
    {"embarcarLayoutMacro", 101, "UU", "1,2", "2", 0, false},
    {"enviarFormularioTMCD", 102, "UUs", "1,2,3", "1", 0, false},
    {"getLayoutTMCDAtual", 103, "U", "1", "1", 0, false},
    {"desembarcarLayoutMacro", 104, "U", "1", "1", 0, false},
    {"insLayoutAvl", 115, "Usx", "*,*,*", "-", 0, false, 0},
    {"delLayoutAvl", 116, "U", "*", "", 0, false, 0},
    {"getLayoutAvl", 117, "0", "*", "-", 0, false, 0},
    {"getDetalheLayoutAvl", 118, "U", "*", "", 0, false, 0},
    {"embarcarLayoutAvl", 119, "UU", "*,*", "-", 0, false, 0},
    {"desembarcarLayoutAvl", 120, "U", "*", "", 0, false, 0},
    {"getLayoutAtualAvl", 121, "U", "1", "1", 0, false, 0},
    {"enviarFormularioAvl", 122, "Uu", "*,*", "", 0, false, 0},
    {"insMacroTd50", 132, "Usss", "*,*,*,*", "1", 0, false},
    {"delMacroTd50", 133, "U", "1", "1", 0, false},
    {"getMacroTd50", 363, "0", "*", "-", 0, false},
    {"getMacroTd50Atual", 165, "UU", "1,2", "2", 0, false},
    {"getDetalheMacroTd50", 135, "U", "1", "1", 0, false},
    {"insLayoutTd50", 136, "Usx", "*,*,*", "1", 0, false},
    {"delLayoutTd50", 137, "U", "1", "1", 0, false},
    {"blockLayoutTD50", 458, "Uc", "1,2", "1", 0, false},
    {"getLayoutTd50", 138, "0", "*", "-", 0, false},
    {"getDetalheLayoutTd50", 139, "U", "1", "1", 0, false},
    {"embarcarLayoutTd50", 140, "UU", "1,2", "-", 0, false},
    {"desembarcarLayoutTd50", 141, "U", "1", "1", 0, false},
    {"getLayoutAtualTd50", 142, "U", "1", "1", 0, false},
    {"enviarFormularioMacroTd50", 143, "UUUs", "1,2,3,4", "1", 0, false},
    {"uploadSequenciaMacroTd50", 220, "Ux", "#2,1", "", 0, false},
    {"getSequenciaMacroTd50", 261, "0", "*", "-", 0, false},
    {"getDetalheSequenciaMacroTd50", 262, "U", "1", "1", 0, false},
    {"excluirSequenciaMacroTd50", 263, "U", "1", "1", 0, false},
    {"embarcarSequenciaMacroTd50", 264, "Ux", "1,2", "-", 0, false},
    {"desembarcarSequenciaMacroTd50", 265, "x", "1", "-", 0, false},
    {"insAcaoEmbarcada", 86, "Usussussussuss", "*,*", "1", 0, false},
    {"excluirAcaoEmbarcada", 87, "U", "1", "", 0, false},
    {"getAcaoEmbarcada", 88, "0", "*", "-", 0, false},
    {"getDetalhesAcaoEmbarcada", 89, "U", "1", "1", 0, false},
    {"getAcaoEmbarcadaAtual", 90, "U", "1", "-", 0, false},
    {"desembarcarAcaoEmbarcada", 91, "U", "1", "1", 0, false},
    {"embarcarAcaoEmbarcada", 92, "UU", "1,2", "2", 0, false},
    {"insAcaoEmbarcadaMTC600", 166, "Usussh", "1,2,*,4,5,3", "-", 0, false},
    {"excluirAcaoEmbarcadaMTC600", 167, "U", "1", "1", 0, false},
    {"getAcaoEmbarcadaMTC600", 168, "0", "*", "-", 0, false},
    {"getAcaoEmbarcadaDetalheMTC600", 169, "U", "1", "1", 0, false},
    {"getAcaoEmbarcadaAtualMTC600", 170, "UU", "1,2", "1", 0, false},
    {"desembarcarLayoutAcaoEmbarcadaMTC600", 171, "U", "1", "1", 0, false},
    {"embarcarLayoutAcaoEmbarcadaMTC600", 172, "UU", "1,2", "2", 0, false},
    {"insLayoutAcaoEmbarcadaMTC600", 173, "Uss", "1,2,3", "1", 0, false},
    {"excluirLayoutAcaoEmbarcadaMTC600", 174, "U", "1", "1", 0, false},
    {"getLayoutAcaoEmbarcadaMTC600", 175, "0", "*", "-", 0, false},
    {"getLayoutAcaoEmbarcadaAtualMTC600", 176, "U", "1", "1", 0, false},
    {"getLayoutAcaoEmbarcadaDetalheMTC600", 177, "U", "1", "1", 0, false},
    {"getMotoristas", 317, "0", "*", "-", 0, false},
    {"getListaMotoristas", 316, "0", "*", "-", 0, false},
    {"getFiliais", 206, "0", "*", "-", 0, false},
    {"getGrupoMotoristas", 207, "0", "*", "-", 0, false},
    {"getDetalheMotorista", 315, "U", "1", "[1,2]", 0, false},
    {"inserirAtualizarMotorista", 314, "UsususssssUULUUUxuUU", "*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*", "1", 0, false},
    {"excluirCadastroMotorista", 205, "U", "1", "1", 0, false},
    {"exibirSenhaMotorista", 216, "U", "1", "1", 0, false},
    {"getMotorista", 217, "UU", "1,2", "1", 0, false},
    {"getMotoristasEmbarcados", 222, "U", "1", "1", 0, false},
    {"associarMotoristasVeiculo", 180, "UxcU", "1,2", "1", 0, false},
    {"desassociarMotoristasVeiculo", 181, "U", "1", "1", 0, false},
    {"salvarEditarGrupoMotorista", 437, "UUss", "*,*,*,*", "-", 0, false},
    {"excluirGrupoMotorista", 438, "UUs", "*,*,*", "-", 0, false},
    {"getMotoristaGrupo", 439, "UU", "1,2", "-", 0, false},
    {"getDadosMotoristas", 440, "0", "*", "-", 0, false},
    {"setGrupoMotorista", 441, "UUU", "1,2,3", "-", 0, false},
    {"getTempoDirecaoRegras", 420, "0", "*", "-", 0, false},
    {"getTDRegras", 442, "0", "*", "-", 0, false},
    {"insereRegraTempoDirecao", 418, "cUsUUUUUUUUUUUUUUUU", "*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*", "1", 0, false},
    {"alteraRegraTempoDirecao", 436, "cUsUUUUUUUUUUUUUUU", "*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*", "1", 0, false},
    {"alteraRegraTempoDirecaoAtiva", 465, "U", "*", "-", 0, false},
    {"getTiposTempoDirecao", 362, "0", "*", "-", 0, false},
    {"setTipoTempoDirecaoMacroTd50", 364, "UU", "*,*", "-", 0, false},
    {"getRotinasAgendadas", 367, "0", "*", "-", 0, false},
    {"inserirAtualizaRotinaAgendada", 366, "cUsUUUUUccccUUUUUUUcccccHcccUcccccccccccccccccccccccccccccccccccccccccccccUcccc", "*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*,*", "1", 0, false},
    {"getRelatoriosTDgerados", 350, "0", "*", "-", 0, false},
    {"getFeriados", 348, "0", "*", "-", 0, false},
    {"getGruposFeriados", 347, "0", "*", "-", 0, false},
    {"insereAtualizaGrupoFeriado", 349, "cUsx", "1,2,3,*", "1", 0, false},
    {"getJustificativasAusencia", 433, "0", "*", "-", 0, false},
    {"salvarEditarExcluirAusencia", 434, "UUUssU", "*,*,*,*,*,*", "-", 0, false},
    {"getAusencias", 435, "Uss", "*,*,*", "-", 0, false},
    {"carregarJustificativas", 425, "0", "*", "-", 0, false},
    {"atualizaJustificativas", 426, "Us", "1,2", "-", 0, false},
    {"apagaJustificativas", 427, "U", "1", "-", 0, false},
    {"buscaMacroAjusteTempoDirecao", 428, "Uss", "*,*,*", "-", 0, false},
    {"atualizaMacroAjuste", 429, "UUsUUUU", "1,2,*,4,5,6,7", "-", 0, false},
    {"insereMacroAjuste", 429, "UUsUUUU", "=0,=0,*,2,3,4,5", "", 0, false},
    {"excluirMacroAjuste", 430, "UUU", "1,2,3", "-", 0, false},
    {"pausaAutomatica", 424, "UU", "1,2", "-", 0, false},
};

// One argument of a slot: its storage, of the parameter's own type, and the value the frame
// should carry for it.
struct argumento {
    // Type-erased, but the shared pointer remembers how to destroy the real type. The call
    // receives the raw address, so the argumento has to outlive the call.
    std::shared_ptr<void> dado;
    // Stays invalid for types that have no single comparable value here, such as dates, point
    // lists and structures. A row has to leave the elements made from those at "*"; naming one as
    // an origin is reported as an error by conferirLista().
    QVariant valor;
};

// The stored copy must be of exactly the type T that the slot's signature names, since the
// meta-call reads the memory as that type without converting it. The comparison value is passed
// apart because it may be of another type, as with a list kept as a QVariantList.
template <class T>
argumento guardar(const T& v, const QVariant& valor)
{
    return {std::make_shared<T>(v), valor};
}

// A pointer argument to an object that lives as long as the argument.
template <class T>
argumento apontar(const T& v)
{
    // For a parameter of type T* the meta-call wants the address of a pointer, so two allocations
    // are needed: the object and the pointer to it.
    auto objeto = std::make_shared<T>(v);
    // The deleter captures the shared object by value. That capture is what keeps the object alive
    // until the pointer's storage is released; without it the object would be gone when this
    // function returns and the slot would read freed memory.
    return {std::shared_ptr<T*>(new T*(objeto.get()), [objeto](T** p) { delete p; }), QVariant()};
}

// Reads the "|" form used in a row's argument values: "7|9" gives {7, 9}. Empty parts are dropped,
// and a part that is not a number becomes 0 because toUInt() is not checked.
QList<uint32_t> ids(const QString& t)
{
    QList<uint32_t> r;
    for (const QString& p : t.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        r << p.toUInt();
    return r;
}

// Turns ids into the form that both the ticket comparison and the "x" branch of codificar() work
// with.
QVariantList variantes(const QList<uint32_t>& l)
{
    QVariantList r;
    for (uint32_t v : l)
        r << v;
    return r;
}

// The argument at `posicao` of type `tipo`: `texto` when the row gives one, otherwise a value
// that no other position of the slot carries. False for a type the table cannot make.
bool criarArgumento(const QByteArray& tipo, int posicao, const QString& texto, argumento* a)
{
    // A null text, not an empty one, is the sign that the row gives no value for this position;
    // chamar() passes a null QString as the default of its lookup.
    const bool dado = !texto.isNull();
    // Serves the integer types only; doubles and texts parse `texto` themselves. Text that is not
    // an unsigned number, a negative one included, gives 0.
    const qulonglong n = dado ? texto.toULongLong() : 0;
    // The generated bases differ by type, so a swapped or narrowed argument shows in the frame. At
    // position 3 they give 0x13 for one byte, 0x103 for two, 70003 for uint32_t and 303 for
    // int32_t; 70003 does not fit in 16 bits, so sending it in two bytes would lose its upper
    // part. Booleans, lists, dates and byte blocks are fixed values, the same at each position, so
    // two of the same type cannot be told apart.
    if (tipo == "uint8_t" || tipo == "char")
        *a = guardar<uint8_t>(uint8_t(dado ? n : 0x10 + posicao), uint8_t(dado ? n : 0x10 + posicao));
    else if (tipo == "uint16_t")
        *a = guardar<uint16_t>(uint16_t(dado ? n : 0x100 + posicao), uint16_t(dado ? n : 0x100 + posicao));
    else if (tipo == "uint32_t" || tipo == "uint")
        *a = guardar<uint32_t>(uint32_t(dado ? n : 70000 + posicao), uint32_t(dado ? n : 70000 + posicao));
    else if (tipo == "int32_t" || tipo == "int")
        *a = guardar<int32_t>(int32_t(dado ? n : 300 + posicao), int32_t(dado ? n : 300 + posicao));
    else if (tipo == "uint64_t" || tipo == "qulonglong")
        // bit 40 set: masks and ids keep their high half
        *a = guardar<uint64_t>(dado ? n : 0x0000010000000000ull + posicao, qulonglong(dado ? n : 0x0000010000000000ull + posicao));
    else if (tipo == "double")
        *a = guardar<double>(dado ? texto.toDouble() : posicao + 0.25, dado ? texto.toDouble() : posicao + 0.25);
    else if (tipo == "bool")
        *a = guardar<bool>(true, 1);
    else if (tipo == "QString")
        *a = guardar<QString>(dado ? texto : QStringLiteral("t%1").arg(posicao), dado ? texto : QStringLiteral("t%1").arg(posicao));
    else if (tipo == "QStringList" || tipo == "QList<QString>") {
        // The texts from a row are split without skipping empty parts, unlike ids(), so "a||b"
        // would give three entries.
        const QStringList l = dado ? texto.split(QLatin1Char('|')) : QStringList{"10.0.0.1", "10.0.0.2"};
        *a = guardar<QStringList>(l, l);
    } else if (tipo == "QList<uint32_t>") {
        // Two different ids, so that a lost row or a reversed order changes the encoded array.
        const QList<uint32_t> l = dado ? ids(texto) : QList<uint32_t>{7, 9};
        *a = guardar<QList<uint32_t>>(l, variantes(l));
    } else if (tipo == "QList<uint16_t>")
        *a = guardar<QList<uint16_t>>(QList<uint16_t>{1, 2}, QVariantList{1, 2});
    else if (tipo == "QVector<int32_t>")
        *a = guardar<QVector<int32_t>>(QVector<int32_t>{1, 2, 3}, QVariant());
    else if (tipo == "QByteArray")
        *a = guardar<QByteArray>(QByteArray("BLOCO"), QByteArray("BLOCO"));
    else if (tipo == "QDate")
        *a = guardar<QDate>(QDate(2026, 12, 11), QVariant());
    else if (tipo == "QDateTime")
        *a = guardar<QDateTime>(QDateTime(QDate(2026, 12, 11), QTime(8, 0)), QVariant());
    else if (tipo == "QList<ponto>")
        *a = guardar<QList<ponto>>(QList<ponto>{ponto(-46.6, -23.5), ponto(-46.7, -23.6)}, QVariant());
    else if (tipo == "stTempoDirecaoRegra*")
        *a = apontar(stTempoDirecaoRegra());
    else if (tipo == "stRotinaAgendada*")
        *a = apontar(stRotinaAgendada());
    else if (tipo == "acoesEmbarcadas&")
        *a = guardar<acoesEmbarcadas>(acoesEmbarcadas(), QVariant());
    else if (tipo == "QList<areaSeta>&")
        *a = guardar<QList<areaSeta>>(QList<areaSeta>{areaSeta(), areaSeta()}, QVariant());
    else if (tipo == "QList<stFeriado>*")
        *a = apontar(QList<stFeriado>{stFeriado()});
    else
        return false;
    return true;
}

// The value bytes of one element as its letter writes it.
QByteArray codificar(char letra, const QVariant& v)
{
    // The letter alone decides the width, whatever integer type the argument had: the same value
    // gives one byte under "u" and four under "U". That is how a uint32_t argument can be expected
    // in a narrower element.
    switch (letra) {
    // Keeps the low byte only. Signed and unsigned letters share a case because their bytes are
    // the same.
    case 'c': case 'u': return simcodec::u8(uint8_t(v.toULongLong()));
    case 'h': case 'H': return simcodec::u16(uint16_t(v.toLongLong()));
    // Goes through a signed 64-bit value, so a negative int32_t keeps its two's complement bytes
    // when it is cut to 32 bits.
    case 'i': case 'U': return simcodec::u32(uint32_t(v.toLongLong()));
    // All 64 bits are kept; generated 64-bit arguments have bit 40 set, so an element filled from
    // a 32-bit copy would differ here.
    case 'L': return simcodec::u64(v.toULongLong());
    // an integer under "d" travels as its own eight bytes
    case 'd': return v.type() == QVariant::Double ? simcodec::f64(v.toDouble()) : simcodec::u64(v.toULongLong());
    // A byte block goes out unchanged, while text becomes Latin-1, one byte per character: "t1" is
    // the two bytes 74 31.
    case 's': return v.type() == QVariant::ByteArray ? v.toByteArray() : v.toString().toLatin1();
    case 'x': {
        // A byte array under "x" is taken as already encoded. The "N+M" origins rely on this:
        // conferirLista() builds their array itself and passes the finished bytes.
        if (v.type() == QVariant::ByteArray)
            return v.toByteArray();
        // A plain list becomes one row per entry with a single value in each: {7, 9} gives two
        // rows of one four-byte number. Entries that are not texts are written as u32, including
        // those that came from a list of uint16_t.
        QList<QByteArray> linhas;
        for (const QVariant& e : v.toList())
            linhas << simcodec::construtor().valor(e.type() == QVariant::String ? e.toString().toLatin1() : simcodec::u32(e.toUInt())).bytes();
        return simcodec::valorArray(linhas);
    }
    // Also the path of "0", whose element is present but carries no bytes.
    default: return QByteArray();
    }
}

// The exact number of value bytes for a letter, or -1 when the length depends on the content.
// conferirLista() applies it even to "*" elements, so a wrong width is caught where the value is
// left open.
int largura(char letra)
{
    switch (letra) {
    case '0': return 0;
    case 'c': case 'u': return 1;
    case 'h': case 'H': return 2;
    case 'i': case 'U': return 4;
    case 'L': case 'd': return 8;
    default: return -1;  // texts and arrays
    }
}

// Public senders that are not slots (they take a table of pairs).
void chamarTabela(tcpClient& c, const char* slot)
{
    // Value-initialised, so pairs other than the first are zero. The rows of these senders leave
    // the array element at "*": only the code, the vehicle argument and the element count and
    // order are checked, not the pair.
    tcpClient::tabelaEstados t{};
    t[0][0] = 240;
    t[0][1] = 1;
    if (!qstrcmp(slot, "setAtuadores"))
        c.setAtuadores(nullptr, 70001, t);
    else if (!qstrcmp(slot, "setModoSeguroEntradas"))
        c.setModoSeguroEntradas(nullptr, 70001, t);
    else
        c.setModoSeguroSaidas(nullptr, 70001, t);
}

// Has to list the same names that chamarTabela() tells apart. Its last branch takes whatever is
// left, so a name added only here would call setModoSeguroSaidas.
bool ehTabela(const char* slot)
{
    return !qstrcmp(slot, "setAtuadores") || !qstrcmp(slot, "setModoSeguroEntradas")
           || !qstrcmp(slot, "setModoSeguroSaidas");
}

// Calls the slot with generated arguments; the values its elements should carry by position.
bool chamar(tcpClient& c, const linhaPedido& l, QVector<QVariant>* valores, QString* erro)
{
    // These three are not in the meta-object, so the search by name below would not reach them.
    // The values are laid out as for a slot, with the requester at 0 and the fixed 70001 at 1, so
    // an origin of "1" works the same way.
    if (ehTabela(l.slot)) {
        *valores = {QVariant(), 70001u};
        chamarTabela(c, l.slot);
        return true;
    }
    const QMetaObject* mo = c.metaObject();
    // The search runs over the whole list, inherited methods included, rather than stopping at the
    // first match, so that ambiguity is detected. Overloads with a QVariant parameter are passed
    // over.
    QMetaMethod metodo;
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == l.slot && !mo->method(i).parameterTypes().contains("QVariant")) {
            // A second match is an error because a row cannot say which one it means. moc also
            // registers a shortened copy of a slot for each default argument, so giving a slot a
            // default value ends up here as well.
            if (metodo.isValid()) {
                *erro = QStringLiteral("two slots of that name");
                return false;
            }
            metodo = mo->method(i);
        }
    if (!metodo.isValid()) {
        *erro = QStringLiteral("no such slot");
        return false;
    }
    // Keyed by argument number. Only the first "=" separates key from value; later ones stay in
    // the value.
    QHash<int, QString> dados;
    for (const QString& a : QString::fromLatin1(l.argumentos).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        dados.insert(a.section(QLatin1Char('='), 0, 0).toInt(), a.section(QLatin1Char('='), 1));
    const QList<QByteArray> tipos = metodo.parameterTypes();
    // Owns the storage that argv points into, so it has to stay in scope until the meta-call has
    // returned.
    std::vector<argumento> args(tipos.size());
    // The connection itself plays the requester. argv needs the address of a QObject* variable,
    // which is why the pointer has a name of its own.
    QObject* solicitante = &c;
    // The layout moc's generated code expects: entry 0 is the place for the return value and entry
    // p + 1 is the address of parameter p.
    std::vector<void*> argv(tipos.size() + 1, nullptr);
    int retorno = 0;
    // Only an int result gets storage. For other return types the entry stays null, and the
    // generated code then drops the result instead of writing it.
    argv[0] = metodo.returnType() == QMetaType::Int ? &retorno : nullptr;
    // Sized to all the parameters, the requester included, so that argument N of a row is simply
    // index N. The requester's own entry stays invalid.
    valores->fill(QVariant(), tipos.size());
    for (int p = 0; p < tipos.size(); ++p) {
        // Only a leading QObject* is treated as the requester. A slot without one starts at index
        // 0 with an ordinary argument.
        if (p == 0 && tipos[0] == "QObject*") {
            argv[1] = &solicitante;
            continue;
        }
        // A parameter type that criarArgumento() does not know fails the row by name instead of
        // calling the slot with a null argument. A new type in a slot's signature needs a branch
        // there.
        if (!criarArgumento(tipos[p], p, dados.value(p, QString()), &args[p])) {
            *erro = QStringLiteral("no value for a %1").arg(QString::fromLatin1(tipos[p]));
            return false;
        }
        argv[p + 1] = args[p].dado.get();
        (*valores)[p] = args[p].valor;
    }
    // Runs the slot at once in this thread. No argument types are checked at this level, so each
    // address has to hold exactly the type the signature names; the index is the absolute one,
    // counted from the base classes.
    QMetaObject::metacall(&c, QMetaObject::InvokeMetaMethod, metodo.methodIndex(), argv.data());
    return true;
}

// What is wrong with the recorded list, or an empty text.
QString conferirLista(const linhaPedido& l, const simQuadro& q, const QVector<QVariant>& valores)
{
    const QByteArray formato(l.formato);
    // Checked before the loop, which indexes the recorded elements by the position of each letter.
    if (q.elementos.size() != formato.size())
        return QStringLiteral("%1 elements, %2 expected").arg(q.elementos.size()).arg(formato.size());
    const QStringList origens = QString::fromLatin1(l.origens).split(QLatin1Char(','));
    for (int i = 0; i < formato.size(); ++i) {
        const char letra = formato.at(i);
        // Tags have to count up from 0 without gaps, so the third element carries tag 2. Right
        // values under a wrong tag still fail.
        if (q.tags.at(i) != i)
            return QStringLiteral("element %1 has tag %2").arg(i).arg(q.tags.at(i));
        const QByteArray& valor = q.elementos.at(i);
        const int w = largura(letra);
        // Comes before the "*" test on purpose, so an unchecked value still has to have the right
        // width.
        if (w >= 0 && valor.size() != w)
            return QStringLiteral("element %1 ('%2') has %3 bytes").arg(i).arg(letra).arg(valor.size());
        // Positions past the end of the origins fall back to "*". "UxcU" with "1,2" compares two
        // elements and only measures the other two.
        const QString o = origens.value(i, QStringLiteral("*"));
        if (o == QLatin1String("*"))
            continue;
        QVariant esperado;
        // Two checks in one: the bytes after the frame must equal the argument, and the element
        // must hold their count. The generated block "BLOCO" therefore expects the number 5 in the
        // element and those five bytes after the frame.
        if (o.startsWith(QLatin1Char('#'))) {
            const QByteArray bloco = valores.value(o.mid(1).toInt()).toByteArray();
            if (q.bruto != bloco)
                return QStringLiteral("the raw block after the frame is not argument %1").arg(o.mid(1));
            esperado = bloco.size();
        } else if (o.contains(QLatin1Char('+'))) {
            // rows of two ids, one from each list
            const QVariantList a = valores.value(o.section(QLatin1Char('+'), 0, 0).toInt()).toList();
            // The lists are paired by index and the loop stops at the end of the shorter one. With
            // {7, 9} on both sides the rows are (7, 7) and (9, 9).
            const QVariantList b = valores.value(o.section(QLatin1Char('+'), 1).toInt()).toList();
            QList<QByteArray> linhasArray;
            for (int k = 0; k < a.size() && k < b.size(); ++k)
                linhasArray << simcodec::construtor().u32(a[k].toUInt()).u32(b[k].toUInt()).bytes();
            // Already the encoded array, as a QByteArray, which codificar() passes through
            // unchanged under "x".
            esperado = simcodec::valorArray(linhasArray);
        } else if (o.startsWith(QLatin1Char('=')))
            esperado = letra == 's' ? QVariant(o.mid(1)) : QVariant(o.mid(1).toLongLong());
        else
            esperado = valores.value(o.toInt());
        // Reached when a row names an argument without a comparable value, or a number past the
        // last argument. Without this stop the invalid value would convert to 0 or to an empty
        // text and be compared as if it had been meant.
        if (!esperado.isValid())
            return QStringLiteral("element %1: the table names no value for it").arg(i);
        // The expected value is encoded and the bytes are compared, rather than decoding the
        // frame. Byte order and narrowing are thus checked together with the value.
        const QByteArray bytes = codificar(letra, esperado);
        if (bytes != valor)
            return QStringLiteral("element %1 ('%2'): %3, expected %4")
                .arg(i).arg(letra).arg(QString::fromLatin1(valor.toHex(' '))).arg(QString::fromLatin1(bytes.toHex(' ')));
    }
    return QString();
}

// Writes the eight bytes of the double's bit pattern. The destination may be unaligned: in a route
// record the coordinates start at offsets 516 and 524, neither a multiple of 8.
void le64(char* destino, double v)
{
    quint64 bits;
    // Copying the bytes reads the representation without breaking the aliasing rules, which a
    // pointer cast would do.
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, destino);
}

// 20,000 points (10 MB of records): texts empty, accented and past the record's 511 bytes.
QList<ponto> rotaLonga()
{
    QList<ponto> pontos;
    // The three text cases repeat every three points: 0 has none, 1 is "Posto São João 1", 2 is
    // 600 times "x". Tests that take a short slice starting at index 1 count on this order to get
    // an accented text first and an overlong one second.
    for (int i = 0; i < 20000; ++i) {
        // Each step moves both coordinates by 1e-5, so no two points are equal and a misplaced
        // record changes the comparison.
        ponto p(-49 + i * 1e-5, -25 - i * 1e-5);
        p.raio = uint32_t(i % 700);
        p.descricao = i % 3 == 0 ? QString()
                      : i % 3 == 1 ? QStringLiteral("Posto São João %1").arg(i)
                                   : QString(600, QLatin1Char('x'));
        pontos << p;
    }
    return pontos;
}

// Route points as the service reads them: the text in Latin-1 cut at 511 bytes and
// zero-filled, the radius, the longitude and the latitude, little-endian.
QByteArray registrosRota(const QList<ponto>& pontos)
{
    QByteArray b;
    for (const ponto& p : pontos) {
        // Starts as zeros, so the rest of the text field after a short description needs no
        // separate fill.
        QByteArray r(tcpClient::kTamRegistroRota, '\0');
        // The text is cut after the conversion, in bytes. Latin-1 has one byte per character, so
        // the cut cannot split one. A description of 600 characters leaves 511 bytes and the zero
        // at offset 511.
        const QByteArray texto = p.descricao.toLatin1().left(511);
        std::memcpy(r.data(), texto.constData(), size_t(texto.size()));
        // The fields follow without padding: text in bytes 0 to 511, radius in 512 to 515,
        // longitude in 516 to 523 and latitude in 524 to 531, which makes 532 bytes.
        qToLittleEndian(qint32(p.raio), r.data() + 512);
        le64(r.data() + 516, p.x);
        le64(r.data() + 524, p.y);
        b += r;
    }
    return b;
}

// Area vertices: the longitude and the latitude, little-endian.
QByteArray registrosVertices(const QList<ponto>& pontos)
{
    // Sixteen bytes per vertex, with neither text nor radius, so vertex i starts at 16 * i and the
    // 20,000 vertices of registrosEmOrdem() take 320,000 bytes.
    QByteArray b(pontos.size() * 16, '\0');
    for (int i = 0; i < pontos.size(); ++i) {
        le64(b.data() + 16 * i, pontos[i].x);
        le64(b.data() + 16 * i + 8, pontos[i].y);
    }
    return b;
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and that order matters here:
// pedidos() fills m_enviados, and perfilDoLogin() reads it and closes the profile, so it has to
// stay last. The tests build their own conexaoSim objects; the profile and the counters of
// memoriaLivre are shared by the whole process.
class TestQuadrosPedidos : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
        // The directory is put in the environment before the profile starts, so that its file goes
        // to the temporary directory.
        qputenv("NELVI_LOGIN_PROFILE_DIR", m_perfil.path().toLocal8Bit());
        perfilLogin::instancia().iniciar(QStringLiteral("quadros"));
    }

    void pedidos_data()
    {
        // Only the index travels in the data table, because the row structure is not registered as
        // a meta-type.
        QTest::addColumn<int>("linha");
        // The slot name becomes the name of the case, so a single request can be run from the
        // command line as pedidos:getRotas.
        for (int i = 0; i < int(std::size(linhas)); ++i)
            QTest::newRow(linhas[i].slot) << i;
    }
    void pedidos()
    {
        QFETCH(int, linha);
        const linhaPedido& l = linhas[linha];
        if (l.pendente == pendenteOutraTarefa)
            QSKIP("built by other work in progress");
        // A new connection for each row: tickets, message boxes and received frames start from
        // nothing, and a row cannot spoil the next one.
        conexaoSim c;
        c.cliente.conf.setLoginEmail(true);
        if (!qstrcmp(l.slot, "listVeiculosPanicoTeste")) {  // it lists the store's vehicles
            c.sim.roteiroSilenciar(6);  // the login chain's next step stays unanswered
            // This request is answered and fills the vehicle store. Reading that answer makes the
            // client send request 6, and the wait below uses its arrival as the sign that the
            // vehicles are in place.
            c.cliente.principal->getVeiculos(nullptr);
            QVERIFY(c.esperarPedidos(6, 1));
            QVERIFY(!c.cliente.conf.getIdsVeiculos().isEmpty());
        }
        // With a bit of 0x80 this grants every bit except 0x80, so the refusal that follows can
        // only come from that one.
        c.cliente.conf.setPermComando(l.direito ? ~l.direito : 0);
        // Connected before the slot is called, so an event raised during the call is recorded too.
        QSignalSpy inesperadas(c.cliente.principal, &tcpClient::novoEvento);
        QVector<QVariant> valores;
        QString erro;
        if (l.direito) {
            // A refused request must leave no trace: one message box, the same number of tickets
            // and nothing on the wire. A ticket taken before the rights test would stay in the
            // store with no answer to release it.
            const int tickets = c.cliente.conf.quantidadeComandos();
            QVERIFY2(chamar(*c.cliente.principal, l, &valores, &erro), qPrintable(erro));
            QCOMPARE(c.caixas->caixas.size(), 1);
            QCOMPARE(c.caixas->caixas.first().texto, QStringLiteral("Permissão negada!"));
            QCOMPARE(c.cliente.conf.quantidadeComandos(), tickets);
            QVERIFY(c.silencio(50));
            // Now this bit alone is granted. If the slot also tested another one, the call below
            // would be refused and no frame would come.
            c.cliente.conf.setPermComando(l.direito);
        }
        QVERIFY2(chamar(*c.cliente.principal, l, &valores, &erro), qPrintable(erro));
        // Returns before the slot is noted in m_enviados, so perfilDoLogin() leaves these rows
        // out.
        if (l.codigo < 0) {
            QVERIFY(c.silencio());
            return;
        }
        const simQuadro q = c.pedido();
        // Only the format that is exactly "R" stands for the other kind of frame; the rest are
        // expected as "C".
        QCOMPARE(q.tipo, l.formato[0] == 'R' && !l.formato[1] ? 'R' : 'C');
        QCOMPARE(int(q.codigo), l.codigo);
        // Looks the ticket up by the number read from the frame, which proves that the number sent
        // is the one under which the command was stored.
        QCOMPARE(c.cliente.conf.getComando(q.ticket).comando, l.codigo);
        const QVariant guardado = c.cliente.conf.getComando(q.ticket).dados;
        const QString ticket = QString::fromLatin1(l.ticket);
        // Compared as a variant and not by value, because a stored 0 or an empty text is something
        // different from nothing stored.
        if (ticket == QLatin1String("-"))
            QVERIFY2(!guardado.isValid(), qPrintable(guardado.toString()));
        else if (ticket.startsWith(QLatin1Char('=')))
            QCOMPARE(guardado, QVariant(ticket.mid(1).toInt()));
        else if (ticket.startsWith(QLatin1Char('['))) {
            QVariantList esperado;
            // Drops both brackets before splitting: "[1,2]" expects a list of argument 1 and
            // argument 2, in that order.
            for (const QString& n : ticket.mid(1).chopped(1).split(QLatin1Char(',')))
                esperado << valores.value(n.toInt());
            QCOMPARE(guardado.toList(), esperado);
        } else if (!ticket.isEmpty()) {
            // Tested first so that a one-entry list where a plain value belongs fails with a
            // message of its own. "[1]" and "1" are different forms and the table keeps them
            // apart.
            QVERIFY2(guardado.type() != QVariant::List, "a list where one value is kept");
            QCOMPARE(guardado, valores.value(ticket.toInt()));
        }
        if (q.tipo == 'R') {
            // This frame carries no element list for conferirLista() to walk, so its total size is
            // checked instead.
            QCOMPARE(q.bytes.size(), 23);
        } else {
            const QString falta = conferirLista(l, q, valores);
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        }
        // Noted only once the frame has passed its checks. A row that fails earlier is left out of
        // the profile test and does not fail there a second time.
        m_enviados << QString::fromLatin1(l.slot);
        if (l.pendente == respostaPendente)
            return;
        // The simulator answers it, and the dispatcher reads that answer (a step of the login
        // chain sends the next request once it has).
        const int antes = c.sim.recebidos().size();
        // Two conditions are needed. In the login chain the client may have read this answer, sent
        // the next request and read that answer too before the test looks, and the last code would
        // then no longer be this one; the growing count covers that case.
        QVERIFY2(clienteHeadless::esperar([&] {
                     return c.cliente.principal->getUltimoCodigo() == l.codigo || c.sim.recebidos().size() > antes;
                 }, kEspera),
                 "no answer read");
        // Lets events that are still queued reach the spy before it is inspected.
        QCoreApplication::processEvents();
        // Events of kind 8 are the ones that report an answer the dispatcher did not expect; their
        // second argument is a list of texts, joined here for the failure message. Other kinds are
        // normal results and are ignored.
        for (const QList<QVariant>& e : inesperadas)
            QVERIFY2(e.value(0).toInt() != 8, qPrintable(e.value(1).toStringList().join(QLatin1Char(' '))));
    }

    // Route points go after their request as raw records, as many as the service takes after
    // one request (a raw block of 64 MiB, more costs the connection). A map's route save past
    // that is refused before a byte is written: the one box, no ticket taken; the next save
    // is the first frame the service sees, on the same connection.
    void rotaAlemDoLimiteRecusadaAntesDeEnviar()
    {
        // Ties the client's limit to the one the simulator enforces. If either is changed alone
        // the test stops compiling, instead of checking a bound that the service does not share.
        static_assert(tcpClient::kMaxBytesRegistros == simLeitorQuadros::maxBruto, "the bound the service takes");
        // The windows refuse a route far below this (its points' index); the connection still
        // writes nothing the service would drop it for.
        constexpr int porPedido = int(tcpClient::kMaxBytesRegistros / tcpClient::kTamRegistroRota);
        static_assert(porPedido > tcpClient::kMaxPontosRota, "a route within its bound fits one request");
        QList<ponto> demais;
        demais.reserve(porPedido + 1);
        // The "<=" is deliberate: it makes porPedido + 1 points, the smallest route that is over
        // the limit.
        for (int i = 0; i <= porPedido; ++i)
            demais << ponto(-49 + i * 1e-6, -25);
        // The same points cut to a size that is surely accepted, for the save that follows the
        // refusal.
        const QList<ponto> tres = demais.mid(0, 3);
        // Pairs a request code with a call that sends it, so that inserting and updating a route
        // go through the same checks.
        struct salvar {
            uint16_t codigo;
            std::function<void(tcpClient&, const QList<ponto>&)> f;
        };
        const salvar salvas[] = {
            {268, [](tcpClient& t, const QList<ponto>& p) { t.inserirRota2(nullptr, QStringLiteral("R"), 100, p, false); }},
            {267, [](tcpClient& t, const QList<ponto>& p) { t.atualizarRota2(nullptr, 7, QStringLiteral("R"), 100, p); }},
        };
        for (const salvar& s : salvas) {
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            const int tickets = c.cliente.conf.quantidadeComandos();
            // The refusal has to be complete when the call returns; the checks that follow do not
            // run the event loop first.
            s.f(t, demais);
            QCOMPARE(c.caixas->caixas.size(), 1);
            QCOMPARE(c.caixas->caixas.first().texto,
                     QStringLiteral("A requisição é grande demais para ser enviada ao servidor e foi cancelada."));
            QCOMPARE(c.cliente.conf.quantidadeComandos(), tickets);
            // Nothing may be left in the socket's buffer, since a request header sent without its
            // records would make the service read the next frame as route data.
            QCOMPARE(t.bytesToWrite(), 0);
            s.f(t, tres);
            const simQuadro q = c.pedido(s.codigo);
            QCOMPARE(q.bruto.size(), 3 * tcpClient::kTamRegistroRota);
            // Exactly one frame in total. If the refused save had sent a header it would show here
            // as a second one.
            QCOMPARE(c.sim.recebidos().size(), 1);
            QCOMPARE(t.state(), QAbstractSocket::ConnectedState);
        }
    }

    // A long route is packed off the event loop: the call returns before a ticket is taken or
    // a byte is written, then the request goes with its records as the service reads them.
    // A frame written while the records are still being handed to the socket comes after
    // them; a route whose connection goes while it is packed is not sent, and the operator is
    // told.
    void rotaLongaEmpacotadaForaDoTurno()
    {
        const QList<ponto> pontos = rotaLonga();
        const QByteArray esperado = registrosRota(pontos);
        {
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            // The count before the save is the reference for the hook: once it grows, the route
            // has its ticket and its records have begun to go out.
            const int tickets = c.cliente.conf.quantidadeComandos();
            bool depois = false;
            QObject::connect(&t, &QIODevice::bytesWritten, [&] {
                if (!depois && c.cliente.conf.quantidadeComandos() > tickets) {
                    // Set before the call, because sending the second request can raise
                    // bytesWritten again; with the flag still clear the hook would send more than
                    // one.
                    depois = true;
                    t.excluirRota(nullptr, 9);  // while most of the records still wait
                }
            });
            t.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
            // Checked straight after the call, with no return to the event loop in between, so
            // this shows that the packing did not happen inside the call.
            QCOMPARE(c.cliente.conf.quantidadeComandos(), tickets);
            QCOMPARE(t.bytesToWrite(), 0);
            // Waits for the later of the two requests, so the route must already have arrived
            // complete if the order was kept.
            QVERIFY(c.esperarPedidos(25, 1));
            const QList<simQuadro>& recebidos = c.sim.recebidos();
            QCOMPARE(recebidos.size(), 2);
            QCOMPARE(recebidos.at(0).codigo, uint16_t(268));
            // The exact block also proves that the request written in the middle was held back:
            // its bytes among the records would have changed them.
            QVERIFY(recebidos.at(0).bruto == esperado);
            QCOMPARE(recebidos.at(1).codigo, uint16_t(25));
            QVERIFY(c.caixas->caixas.isEmpty());
        }
        {
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            t.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
            // Aborted in the same turn of the event loop as the save, before the packed records
            // can come back to be sent.
            t.abort();
            QTRY_COMPARE_WITH_TIMEOUT(c.caixas->caixas.size(), 1, kEspera);
            QCOMPARE(c.caixas->caixas.first().texto,
                     QStringLiteral("Não há conexão com o servidor: o pedido não foi enviado."));
            QVERIFY(c.sim.recebidos().isEmpty());
        }
        {
            // Lost (an error the session reports with its own box): not said again here.
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            t.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
            // Makes sure that the loss happens during the packing. If the route were already on
            // its way, the rest of this block would be testing something else.
            QVERIFY(t.empacotando());
            // Raised by hand before the abort, in the order in which a real loss is seen: first
            // the error, then the closed socket. That is the difference from the block above,
            // where abort() alone leaves the message box to this code.
            emit t.errorOccurred(QAbstractSocket::RemoteHostClosedError);
            t.abort();
            QTRY_VERIFY_WITH_TIMEOUT(!t.empacotando(), kEspera);
            QCoreApplication::processEvents();  // a box of this turn would be queued by now
            QVERIFY(c.caixas->caixas.isEmpty());
            QVERIFY(c.sim.recebidos().isEmpty());
        }
    }

    // The free heap a long route's records leave is given back to the system once its send
    // ends, answered or cut by a loss (the packing and the route drawn for it would keep the
    // process's resident memory a step higher at each save); a short one gives nothing back.
    void memoriaDevolvidaNoFimDoEnvio()
    {
        const QList<ponto> pontos = rotaLonga();
        conexaoSim c;
        tcpClient& t = *c.cliente.principal;
        int aceitas = 0;
        // Counts only accepted answers to 268, so the waits below end when the service has
        // answered that particular save.
        QObject::connect(c.cliente.cmds, &comandos::comandoAceito, [&](uint16_t codigo, uint16_t) { aceitas += codigo == 268; });
        // Waits out a release that an earlier test may have started. The counter belongs to the
        // process, so a late one would be taken for the effect of the short route.
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
        const int antes = memoriaLivre::vezes();
        // Two points, one accented and one overlong: the same kind of records as the long route,
        // so only the amount differs.
        t.inserirRota2(nullptr, QStringLiteral("Curta"), 50, pontos.mid(1, 2), false);
        QVERIFY(QTest::qWaitFor([&] { return aceitas == 1; }, kEspera));
        // Compared with equality, since one release after a short save is already a failure.
        QCOMPARE(memoriaLivre::vezes(), antes);
        t.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
        QVERIFY(QTest::qWaitFor([&] { return aceitas == 2; }, kEspera));
        QVERIFY(memoriaLivre::vezes() > antes);
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));

        // Cut by a lost service while its records were being packed: no answer will come.
        conexaoSim perdida;
        tcpClient& p = *perdida.cliente.principal;
        // A new reference is needed because the release after the long route above has already
        // raised the counter.
        const int antesDaPerda = memoriaLivre::vezes();
        p.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
        QVERIFY(p.empacotando());
        emit p.errorOccurred(QAbstractSocket::RemoteHostClosedError);
        p.abort();
        QTRY_VERIFY_WITH_TIMEOUT(!p.empacotando(), kEspera);
        // Polled rather than checked at once: the release comes after the packing has ended, and
        // no answer will mark the moment.
        QTRY_VERIFY_WITH_TIMEOUT(memoriaLivre::vezes() > antesDaPerda, kEspera);
        QVERIFY(perdida.sim.recebidos().isEmpty());
        // Leaves no release running in the background when the test ends.
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
    }

    // Saves with records go in the order they were asked, whether their records are packed on
    // the spot or on the worker: a short route asked while a long area is packed waits behind
    // it. Records cut short by a lost connection go with it: the next connection starts with
    // whole frames, where their rest would put the service out of step.
    void registrosEmOrdem()
    {
        const QList<ponto> pontos = rotaLonga();
        // The area is large so that it is packed on the worker, as the comment above describes,
        // and its 16-byte vertices cannot be mistaken for route records.
        QList<ponto> area;
        for (int i = 0; i < 20000; ++i)  // 320 KB of vertices
            area << ponto(-47 - i * 1e-6, -22 + i * 1e-6);
        {
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            // The three saves are asked in one turn of the event loop. The short route could be
            // packed at once and overtake the area, so its place in the middle is what tests the
            // queue.
            t.inserirArea(nullptr, QStringLiteral("Longa"), area, true, 3);
            t.inserirRota2(nullptr, QStringLiteral("Curta"), 50, pontos.mid(1, 1), false);
            t.atualizarRota2(nullptr, 7, QStringLiteral("Longa"), 150, pontos);
            // Waiting for the last request asked is enough: if it had overtaken another, the count
            // and the order below would show it.
            QVERIFY(c.esperarPedidos(267, 1));
            const QList<simQuadro> recebidos = c.sim.recebidos();
            QCOMPARE(recebidos.size(), 3);
            const uint16_t codigos[] = {32, 268, 267};
            // Each block is compared in full, so records attached to the wrong request fail even
            // when the codes arrive in the right order.
            const QByteArray registros[] = {registrosVertices(area), registrosRota(pontos.mid(1, 1)),
                                            registrosRota(pontos)};
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(recebidos.at(i).codigo, codigos[i]);
                QVERIFY2(recebidos.at(i).bruto == registros[i], qPrintable(QString::number(codigos[i])));
            }
        }
        {
            conexaoSim c;
            tcpClient& t = *c.cliente.principal;
            const int tickets = c.cliente.conf.quantidadeComandos();
            bool cortada = false;
            // Context object for the connection below. It is declared after the flag and the
            // connection and so is destroyed before them, which disconnects the lambda before the
            // variables it refers to are gone.
            QObject guarda;
            QObject::connect(&t, &QIODevice::bytesWritten, &guarda, [&] {
                // Waits for the ticket so that the cut falls after the route's request has started
                // to go out, not during some earlier write.
                if (!cortada && c.cliente.conf.quantidadeComandos() > tickets) {
                    // Set before the abort, so that the lambda does nothing if it is entered
                    // again.
                    cortada = true;
                    t.abort();  // most of the records still wait
                }
            });
            t.inserirRota2(nullptr, QStringLiteral("Longa"), 150, pontos, true);
            QVERIFY(QTest::qWaitFor([&] { return cortada; }, kEspera));
            // The same client object connects again, so anything left in its queue from the lost
            // connection would go out first here.
            QVERIFY(t.conectar());
            t.excluirRota(nullptr, 9);
            QVERIFY(c.esperarPedidos(25, 1));
            // The cut route must not show up at all: its block never arrived complete, and the new
            // connection must not carry on with it. Receiving 25 above shows that the stream began
            // with a whole frame.
            QVERIFY(c.pedidos(268).isEmpty());
        }
    }

    // The login-chain requests, and only they, write their rows of the login profile.
    void perfilDoLogin()
    {
        // The path is read while the profile is still open, before finalizar() ends it.
        const QString caminho = perfilLogin::instancia().caminho();
        // Closes the profile so that its rows are in the file before it is read. Requests sent
        // after this point would no longer be recorded, which is why this test comes last.
        perfilLogin::instancia().finalizar(QStringLiteral("fim"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const linhaPedido& l : linhas) {
            // Slots that were not sent in this run have no rows to judge, for instance when only
            // some cases were chosen on the command line.
            if (!m_enviados.contains(QString::fromLatin1(l.slot)))
                continue;
            const QString nome = QString::fromLatin1(l.slot);
            // The search text runs from the opening quote before "tcp." to the closing quote after
            // the phase, so a slot whose name is part of another cannot match the other's row.
            for (const char* fase : {".begin\"", ".sent\""})
                QVERIFY2(texto.contains(QStringLiteral("\"tcp.") + nome + QLatin1String(fase)) == l.perfil,
                         qPrintable(nome + QLatin1String(fase)));
        }
    }

private:
    // Removed with its contents when the test object is destroyed, so the profile has to be read
    // before then.
    QTemporaryDir m_perfil;
    // Slot names whose frames passed in pedidos(); the link between that test and perfilDoLogin().
    QStringList m_enviados;
};

QTEST_MAIN(TestQuadrosPedidos)
#include "test_quadros_pedidos.moc"
