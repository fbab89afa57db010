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
};
// clang-format on
}  // namespace

const ligacao* ligacoesMacros::linhas() { return kLinhas; }
std::size_t ligacoesMacros::quantidade() { return std::size(kLinhas); }
