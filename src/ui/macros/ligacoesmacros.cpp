/*
 * Holds the signal and slot pairs of the macro and layout windows as one constant table, and hands
 * it out as a pointer and a count; no connection is made here. Each row reads sender name, signal,
 * receiver name, slot. Requests go from a window or frmMain to tcpClientPrincipal with a QObject*
 * as first argument, and answers come from comandos to the window concerned or to frmMain. The
 * signatures are text made by SIGNAL and SLOT, so the compiler does not notice a renamed method or
 * a changed parameter: the row must be edited along with both declarations.
 */
#include "ui/macros/ligacoesmacros.h"

#include <QObject>
#include <iterator>

#include "ui/main/tabelaligacoes.h"

namespace {
// clang-format off
const ligacao kLinhas[] = {
    {"frmCadMacroTd50", SIGNAL(getMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getMacroTd50(QObject*))},
    {"frmCadMacroTd50", SIGNAL(getDetalheMacroTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheMacroTd50(QObject*, uint32_t))},
    {"frmCadMacroTd50", SIGNAL(insMacroTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(insMacroTd50(QObject*, uint32_t))},
    {"frmCadMacroTd50", SIGNAL(delMacroTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(delMacroTd50(QObject*, uint32_t))},
    {"comandos", SIGNAL(getMacroTd50Ok(uint16_t)), "frmCadMacroTd50", SLOT(getMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getDetalheMacroTd50Ok(uint16_t)), "frmCadMacroTd50", SLOT(getDetalheMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(insMacroTd50Ok(uint16_t, uint32_t)), "frmCadMacroTd50", SLOT(insMacroTd50Ok(uint16_t, uint32_t))},
    {"comandos", SIGNAL(delMacroOk(uint16_t)), "frmCadMacroTd50", SLOT(delMacroOk(uint16_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(getLayoutTd50(QObject*)), "tcpClientPrincipal", SLOT(getLayoutTd50(QObject*))},
    {"frmCadLayoutMacroTd50", SIGNAL(getDetalheLayoutTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheLayoutTd50(QObject*, uint32_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(insLayoutTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(insLayoutTd50(QObject*, uint32_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(delLayoutTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(delLayoutTd50(QObject*, uint32_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(blockLayoutTD50(QObject*, uint32_t, uint8_t)), "tcpClientPrincipal", SLOT(blockLayoutTD50(QObject*, uint32_t, uint8_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(getMotoristasEmbarcados(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getMotoristasEmbarcados(QObject*, uint32_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(embarcarLayoutTd50(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutTd50(QObject*, uint32_t, uint32_t))},
    {"frmCadLayoutMacroTd50", SIGNAL(desembarcarLayoutTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutTd50(QObject*, uint32_t))},
    {"comandos", SIGNAL(getLayoutTd50Ok(uint16_t)), "frmCadLayoutMacroTd50", SLOT(getLayoutTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getDetalheLayoutTd50Ok(uint16_t)), "frmCadLayoutMacroTd50", SLOT(getDetalheLayoutTd50Ok(uint16_t))},
    {"comandos", SIGNAL(insLayoutTd50Ok(uint16_t, uint32_t)), "frmCadLayoutMacroTd50", SLOT(insLayoutTd50Ok(uint16_t, uint32_t))},
    {"comandos", SIGNAL(blockLayoutTd50Ok(uint16_t)), "frmCadLayoutMacroTd50", SLOT(blockLayoutTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString)), "frmCadLayoutMacroTd50", SLOT(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString))},
    // The layout on board of a grid vehicle, its macros filled in and sent one after another.
    {"comandos", SIGNAL(getLayoutAtualMacroTd50Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString)), "frmMain", SLOT(getLayoutAtualMacroTd50Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString))},
    {"comandos", SIGNAL(getMacroTd50AtualOk(dadosMacroTd50, uint16_t)), "frmMain", SLOT(getMacroTd50AtualOk(dadosMacroTd50, uint16_t))},
    {"frmMain", SIGNAL(getMacroTd50Atual(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getMacroTd50Atual(QObject*, uint32_t, uint32_t))},
    {"frmMain", SIGNAL(enviarFormularioMacroTd50(QObject*, uint32_t, uint32_t, uint32_t, QString)), "tcpClientPrincipal", SLOT(enviarFormularioMacroTd50(QObject*, uint32_t, uint32_t, uint32_t, QString))},
    {"frmMain", SIGNAL(abreLayoutEmbarcado(QList<QStringList>, dadosVeiculo)), "frmMain", SLOT(abreLayoutEmbarcadoOk(QList<QStringList>, dadosVeiculo))},
    // TMS3 keyboard layouts; the save, delete and vehicles answers carry no ticket.
    {"frmCadTecladoTMS3", SIGNAL(getLayoutTMS3(QObject*)), "tcpClientPrincipal", SLOT(getLayoutTMS3(QObject*))},
    {"frmCadTecladoTMS3", SIGNAL(getDetalhesLayoutTMS3(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(getDetalhesLayoutTMS3(QObject*, uint32_t, QString))},
    {"frmCadTecladoTMS3", SIGNAL(atualizarTecladoTMS3(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarTecladoTMS3(QObject*, uint32_t, QString, QString))},
    {"frmCadTecladoTMS3", SIGNAL(excluirLayoutTecladoTMS3(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutTecladoTMS3(QObject*, uint32_t))},
    {"frmCadTecladoTMS3", SIGNAL(buscarVeiculosEmbarcadosTMS3(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(buscarVeiculosEmbarcadosTMS3(QObject*, uint32_t))},
    {"frmCadTecladoTMS3", SIGNAL(embarcarTecladoTMS3(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarTecladoTMS3(QObject*, uint32_t, uint32_t))},
    {"frmCadTecladoTMS3", SIGNAL(desembarcarLayoutTMS3(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutTMS3(QObject*, uint32_t))},
    {"comandos", SIGNAL(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmCadTecladoTMS3", SLOT(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList)), "frmCadTecladoTMS3", SLOT(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList))},
    {"comandos", SIGNAL(atualizarTecladoTMS3Ok(uint32_t)), "frmCadTecladoTMS3", SLOT(atualizarTecladoTMS3Ok(uint32_t))},
    {"comandos", SIGNAL(excluirLayoutTMS3Ok()), "frmCadTecladoTMS3", SLOT(excluirLayoutTMS3Ok())},
    {"comandos", SIGNAL(buscarVeiculosEmbarcadosTMS3Ok(QList<uint32_t>, QStringList)), "frmCadTecladoTMS3", SLOT(buscarVeiculosEmbarcadosTMS3Ok(QList<uint32_t>, QStringList))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmCadTecladoTMS3", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},
    {"comandos", SIGNAL(getLayoutAtualTMS3Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList)), "frmMain", SLOT(getLayoutAtualTMS3Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList))},
    // TD40 keyboard layouts and AVL text layouts; a refusal frees a window waiting for its list.
    {"frmCadLayoutTeclado", SIGNAL(getLayoutTeclado(QObject*)), "tcpClientPrincipal", SLOT(getLayoutTeclado(QObject*))},
    {"frmCadLayoutTeclado", SIGNAL(getDetalhesLayoutTeclado(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalhesLayoutTeclado(QObject*, uint32_t))},
    {"frmCadLayoutTeclado", SIGNAL(atualizarLayoutTeclado(QObject*, uint32_t, QString, QStringList, QStringList, QStringList)), "tcpClientPrincipal", SLOT(atualizarLayoutTeclado(QObject*, uint32_t, QString, QStringList, QStringList, QStringList))},
    {"frmCadLayoutTeclado", SIGNAL(excluirLayoutTeclado(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutTeclado(QObject*, uint32_t))},
    {"frmCadLayoutTeclado", SIGNAL(embarcarLayoutTeclado(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutTeclado(QObject*, uint32_t, uint32_t))},
    {"comandos", SIGNAL(getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList)), "frmCadLayoutTeclado", SLOT(getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList))},
    {"comandos", SIGNAL(getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList)), "frmCadLayoutTeclado", SLOT(getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList))},
    {"comandos", SIGNAL(atualizarLayoutTecladoOk(uint16_t, uint32_t)), "frmCadLayoutTeclado", SLOT(atualizarLayoutTecladoOk(uint16_t, uint32_t))},
    {"frmCadLayoutAvl", SIGNAL(getLayoutAvl(QObject*)), "tcpClientPrincipal", SLOT(getLayoutAvl(QObject*))},
    {"frmCadLayoutAvl", SIGNAL(getDetalheLayoutAvl(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheLayoutAvl(QObject*, uint32_t))},
    {"frmCadLayoutAvl", SIGNAL(insLayoutAvl(QObject*, uint32_t, QString, QStringList)), "tcpClientPrincipal", SLOT(insLayoutAvl(QObject*, uint32_t, QString, QStringList))},
    {"frmCadLayoutAvl", SIGNAL(delLayoutAvl(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(delLayoutAvl(QObject*, uint32_t))},
    {"frmCadLayoutAvl", SIGNAL(embarcarLayoutAvl(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutAvl(QObject*, uint32_t, uint32_t))},
    {"frmCadLayoutAvl", SIGNAL(desembarcarLayoutAvl(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutAvl(QObject*, uint32_t))},
    {"comandos", SIGNAL(getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmCadLayoutAvl", SLOT(getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(getDetalheLayoutAvlOk(uint16_t, QString, QStringList)), "frmCadLayoutAvl", SLOT(getDetalheLayoutAvlOk(uint16_t, QString, QStringList))},
    {"comandos", SIGNAL(insLayoutAvlOk(uint16_t, uint32_t)), "frmCadLayoutAvl", SLOT(insLayoutAvlOk(uint16_t, uint32_t))},
    // The AVL layout on board of a grid vehicle; a chosen line is sent by its index.
    {"comandos", SIGNAL(getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList)), "frmMain", SLOT(getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList))},
    {"frmMain", SIGNAL(enviarFormularioAvl(QObject*, uint32_t, uint8_t)), "tcpClientPrincipal", SLOT(enviarFormularioAvl(QObject*, uint32_t, uint8_t))},
    // TMCD macro layouts; the TMCD layout on board of a grid vehicle sends its filled-in forms.
    {"frmCadLayoutMacro", SIGNAL(getLayoutMacro(QObject*)), "tcpClientPrincipal", SLOT(getLayoutMacro(QObject*))},
    {"frmCadLayoutMacro", SIGNAL(getDetalhesLayoutMacro(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(getDetalhesLayoutMacro(QObject*, uint32_t, QString))},
    {"frmCadLayoutMacro", SIGNAL(insLayoutMacro(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(insLayoutMacro(QObject*, uint32_t, QString, QString))},
    {"frmCadLayoutMacro", SIGNAL(excluirLayoutMacro(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutMacro(QObject*, uint32_t))},
    {"frmCadLayoutMacro", SIGNAL(embarcarLayoutMacro(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutMacro(QObject*, uint32_t, uint32_t))},
    {"frmCadLayoutMacro", SIGNAL(desembarcarLayoutMacro(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutMacro(QObject*, uint32_t))},
    {"comandos", SIGNAL(getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmCadLayoutMacro", SLOT(getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(getLayoutMacroDetalheOk(uint16_t, QString)), "frmCadLayoutMacro", SLOT(getLayoutMacroDetalheOk(uint16_t, QString))},
    {"comandos", SIGNAL(insLayoutMacroOk(uint16_t, uint32_t)), "frmCadLayoutMacro", SLOT(insLayoutMacroOk(uint16_t, uint32_t))},
    {"comandos", SIGNAL(getLayoutTMCDAtualOk(uint16_t, uint32_t, QString, QString)), "frmMain", SLOT(getLayoutTMCDAtualOk(uint16_t, uint32_t, QString, QString))},
    {"frmMain", SIGNAL(enviarFormularioTMCD(QObject*, uint32_t, uint32_t, QString)), "tcpClientPrincipal", SLOT(enviarFormularioTMCD(QObject*, uint32_t, uint32_t, QString))},
    // TD50 macro sequences; the upload dialog's request is relayed by the list window.
    {"frmCadSequenciaMacroTd50", SIGNAL(getSequenciaMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getSequenciaMacroTd50(QObject*))},
    {"frmCadSequenciaMacroTd50", SIGNAL(getDetalheSequenciaMacroTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheSequenciaMacroTd50(QObject*, uint32_t))},
    {"frmCadSequenciaMacroTd50", SIGNAL(excluirSequenciaMacroTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirSequenciaMacroTd50(QObject*, uint32_t))},
    {"frmCadSequenciaMacroTd50", SIGNAL(embarcarSequenciaMacroTd50(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(embarcarSequenciaMacroTd50(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadSequenciaMacroTd50", SIGNAL(desembarcarSequenciaMacroTd50(QObject*, QList<uint32_t>)), "tcpClientPrincipal", SLOT(desembarcarSequenciaMacroTd50(QObject*, QList<uint32_t>))},
    {"frmCadSequenciaMacroTd50", SIGNAL(uploadSequenciaMacroTd50(QObject*, QList<uint32_t>, QByteArray)), "tcpClientPrincipal", SLOT(uploadSequenciaMacroTd50(QObject*, QList<uint32_t>, QByteArray))},
    {"comandos", SIGNAL(getSequenciaMacroTd50Ok(uint16_t)), "frmCadSequenciaMacroTd50", SLOT(getSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getDetalheSequenciaMacroTd50Ok(uint16_t, uint32_t, QString, QList<uint32_t>)), "frmCadSequenciaMacroTd50", SLOT(getDetalheSequenciaMacroTd50Ok(uint16_t, uint32_t, QString, QList<uint32_t>))},
    {"comandos", SIGNAL(uploadSequenciaMacroTd50Ok(uint16_t)), "frmCadSequenciaMacroTd50", SLOT(uploadSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(embarcarSequenciaMacroTd50Ok(uint16_t)), "frmCadSequenciaMacroTd50", SLOT(embarcarSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(desembarcarSequenciaMacroTd50Ok(uint16_t)), "frmCadSequenciaMacroTd50", SLOT(desembarcarSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmCadSequenciaMacroTd50", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},
};
// clang-format on
}  // namespace

// Points to the first row of a constant table that lives as long as the program, so the caller
// must not free it. The pointer does not carry the length and no closing row marks the end: a loop
// has to be bounded by quantidade(), with valid indexes from 0 to quantidade() - 1.
// comandoRecusado has a row for frmCadTecladoTMS3 and another for frmCadSequenciaMacroTd50, so the
// signal alone does not single out a row; sender, signal, receiver and slot have to be read
// together.
const ligacao* ligacoesMacros::linhas() { return kLinhas; }
// Taken from the array itself, so a row added to or removed from kLinhas is counted with no other
// edit. std::size needs the real array and would not compile on the pointer linhas() returns,
// which is why the count is given here, where the array is in view.
std::size_t ligacoesMacros::quantidade() { return std::size(kLinhas); }
