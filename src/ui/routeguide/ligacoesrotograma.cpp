/*
 * Holds a table of signal and slot pairs, each row naming a sender, its signal, a receiver and
 * what it calls there. Requests run from the windows to tcpClientPrincipal, and answers come back
 * from comandos. An embark, for example, leaves as embarqueRotograma, enters
 * embarqueLayoutRotograma, and its outcome returns through comandoAceito or comandoRecusado. Some
 * rows end in a SIGNAL instead of a SLOT: cliConf and tabelaMonitor then only pass the answer on
 * to their own listeners. Nothing is connected here; the two functions at the end hand the table
 * to whoever does it.
 */
#include "ui/routeguide/ligacoesrotograma.h"

#include <QObject>
#include <iterator>

#include "ui/main/tabelaligacoes.h"

namespace {
// clang-format off
const ligacao kLinhas[] = {
    // The load, one request after each answer, and the refreshed store lists.
    {"frmRotogramaFalado", SIGNAL(getInfoSemParametro(QObject*, uint16_t)), "tcpClientPrincipal", SLOT(getInfoSemParametro(QObject*, uint16_t))},
    {"frmRotogramaFalado", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmRotogramaFalado", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))},
    {"frmRotogramaFalado", SIGNAL(getAreas(QObject*)), "tcpClientPrincipal", SLOT(getAreas(QObject*))},
    {"frmRotogramaFalado", SIGNAL(getAreaCircular(QObject*)), "tcpClientPrincipal", SLOT(getAreaCircular(QObject*))},
    {"comandos", SIGNAL(getRotogramasOk(MapIntStr&)), "frmRotogramaFalado", SLOT(ackGetRotogramas(MapIntStr&))},
    {"comandos", SIGNAL(getMensagensRotogramasOk(MapIntStr&, MapIntStr&)), "frmRotogramaFalado", SLOT(ackGetMensagensRotogramas(MapIntStr&, MapIntStr&))},
    {"comandos", SIGNAL(getGruposRotogramaOk(GruposRotograma&)), "frmRotogramaFalado", SLOT(ackGetGruposRotograma(GruposRotograma&))},
    {"comandos", SIGNAL(getPontosReferenciaOk(uint16_t)), "frmRotogramaFalado", SLOT(getPontosReferenciaOk(uint16_t))},
    {"comandos", SIGNAL(getAreasAvdOk(uint16_t)), "frmRotogramaFalado", SLOT(getAreasAvdOk(uint16_t))},
    {"comandos", SIGNAL(getAreasOk(uint16_t)), "frmRotogramaFalado", SLOT(getAreasOk(uint16_t))},
    {"comandos", SIGNAL(getAreaCircularOk(uint16_t)), "frmRotogramaFalado", SLOT(getAreaCircularOk(uint16_t))},
    {"comandos", SIGNAL(getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>&)), "frmRotogramaFalado", SLOT(getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>&))},

    // The online-area list asks for the groups' areas after its own load.
    {"FrmCadAreaOnline", SIGNAL(updateDadosRotograma()), "frmRotogramaFalado", SLOT(updateDadosDeRotograma())},
    {"frmRotogramaFalado", SIGNAL(atualizaAreasGrupos(GruposRotograma&)), "FrmCadAreaOnline", SLOT(atualizaAreaGrupos(GruposRotograma&))},

    // Layouts, groups and their members.
    {"frmRotogramaFalado", SIGNAL(iuLayoutRotograma(QObject*, uint16_t, uint32_t, QString)), "tcpClientPrincipal", SLOT(iuLayoutRotograma(QObject*, uint16_t, uint32_t, QString))},
    {"frmRotogramaFalado", SIGNAL(iuGrupoRotograma(QObject*, uint16_t, uint32_t, uint32_t, QString, uint32_t)), "tcpClientPrincipal", SLOT(iuGrupoRotograma(QObject*, uint16_t, uint32_t, uint32_t, QString, uint32_t))},
    {"frmRotogramaFalado", SIGNAL(associarPontoAreaGrupoRotograma(QObject*, uint32_t, const QList<uint32_t>&, const QList<uint32_t>&, const QList<uint32_t>&, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(associarPontoAreaGrupoRotograma(QObject*, uint32_t, const QList<uint32_t>&, const QList<uint32_t>&, const QList<uint32_t>&, const QList<uint32_t>&))},
    {"frmRotogramaFalado", SIGNAL(setAcoesRotograma(QObject*, uint32_t, acoesEmbarcadas&)), "tcpClientPrincipal", SLOT(setAcoesRotograma(QObject*, uint32_t, acoesEmbarcadas&))},
    {"comandos", SIGNAL(iuLayoutRotogramaOk(uint32_t, QString)), "frmRotogramaFalado", SLOT(iuLayoutRotogramaOk(uint32_t, QString))},
    {"comandos", SIGNAL(iuGrupoRotogramaOk(grupoRotograma&)), "frmRotogramaFalado", SLOT(iuGrupoOk(grupoRotograma&))},

    // An area's arrows: the page's credentials, the arrows, the edited list.
    {"frmRotogramaFalado", SIGNAL(autenticacaoAreaSetas(QObject*)), "tcpClientPrincipal", SLOT(autenticacaoAreaSetas(QObject*))},
    {"frmRotogramaFalado", SIGNAL(getAreaSetas(QObject*, uint32_t, uint8_t)), "tcpClientPrincipal", SLOT(getAreaSetas(QObject*, uint32_t, uint8_t))},
    {"frmRotogramaFalado", SIGNAL(inserirAtualizarSeta(QObject*, uint32_t, uint8_t, QList<areaSeta>&)), "tcpClientPrincipal", SLOT(inserirAtualizarSeta(QObject*, uint32_t, uint8_t, QList<areaSeta>&))},
    {"comandos", SIGNAL(autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString)), "frmRotogramaFalado", SLOT(autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString))},
    {"comandos", SIGNAL(getAreaSetasOK(uint16_t, QList<areaSeta>&)), "frmRotogramaFalado", SLOT(getAreaSetasOK(uint16_t, QList<areaSeta>&))},

    // Embarking, and the outcome of the window's requests.
    {"frmRotogramaFalado", SIGNAL(embarqueRotograma(QObject*, uint16_t, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(embarqueLayoutRotograma(QObject*, uint16_t, uint32_t, QList<uint32_t>))},
    {"comandos", SIGNAL(comandoAceito(uint16_t, uint16_t)), "frmRotogramaFalado", SLOT(comandoAceito(uint16_t, uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmRotogramaFalado", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},

    // Custom phrases: the list request and its answer travel through the session hub.
    {"cliConf", SIGNAL(carregaFrases(QObject*, QString)), "tcpClientPrincipal", SLOT(carregaFrases(QObject*, QString))},
    {"frmCadFrase", SIGNAL(atualizaFrases(QObject*, int32_t, QString, QString, QString)), "tcpClientPrincipal", SLOT(atualizaFrases(QObject*, int32_t, QString, QString, QString))},
    {"frmCadFrase", SIGNAL(apagaFrases(QObject*, int32_t)), "tcpClientPrincipal", SLOT(apagaFrases(QObject*, int32_t))},
    {"comandos", SIGNAL(getFraseOk(uint16_t, QList<stFrase>)), "cliConf", SIGNAL(getFraseOk(uint16_t, QList<stFrase>))},

    // The embark report filter's layouts, relayed by the grid.
    {"tabelaMonitor", SIGNAL(getLayoutRotograma(QObject*, int32_t, int32_t)), "tcpClientPrincipal", SLOT(getLayoutRotograma(QObject*, int32_t, int32_t))},
    {"comandos", SIGNAL(getLayoutRotogramaOK(MapIntStr&)), "tabelaMonitor", SIGNAL(getLayoutRotogramaOK(MapIntStr&))},
    {"comandos", SIGNAL(layoutsRotogramaRecebidos(uint16_t)), "tabelaMonitor", SIGNAL(layoutsRotogramaRecebidos(uint16_t))},
};
// clang-format on
}  // namespace

namespace ligacoesRotograma {
// Gives the first row; the table has no closing row, so a reader must stop after quantidade()
// rows. The signatures are plain text that Qt matches at run time: a renamed method or a changed
// argument type still compiles, and the row has to be changed by hand with it. Rows that pass a
// non-const reference, such as MapIntStr&, let the receiver work on the sender's own object, which
// suits a direct connection and not a queued one. The table lives as long as the program, so the
// pointer may be kept.
const ligacao* linhas() { return kLinhas; }
// The count comes from the array itself, so a row added to or taken from the table needs no other
// change. It has to be worked out in this file, where kLinhas is still an array: the pointer
// linhas() returns no longer carries the size. Valid indexes run from 0 to quantidade() - 1, the
// last being the row that relays layoutsRotogramaRecebidos. The header only declares ligacao, so
// code that steps through the rows also needs its full definition.
std::size_t quantidade() { return std::size(kLinhas); }
}  // namespace ligacoesRotograma
