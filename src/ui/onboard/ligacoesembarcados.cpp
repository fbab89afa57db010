/*
 * Lists which signal of which object is joined to which member of which other object, one row of
 * four strings per connection. A request runs from a window to tcpClientPrincipal and carries a
 * QObject* first; its answer comes back as a signal of comandos. Several windows can be joined to
 * the same answer: getGrupoOk reaches both frmCadGrupo and frmLayoutPonto, so a receiver cannot
 * take an answer as its own just because it arrived. SIGNAL and SLOT turn the signatures into
 * text, so a misspelt name or a changed parameter list still compiles and shows only when the
 * connection is tried.
 */
#include "ui/onboard/ligacoesembarcados.h"

#include <QObject>
#include <iterator>

#include "ui/main/tabelaligacoes.h"

namespace {

// clang-format off
const ligacao kLinhas[] = {
    // frmCadGrupo
    {"frmCadGrupo", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmCadGrupo", SIGNAL(getGrupo(QObject*)), "tcpClientPrincipal", SLOT(getGrupo(QObject*))},
    {"frmCadGrupo", SIGNAL(getPontosGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontosGrupo(QObject*, uint32_t))},
    {"frmCadGrupo", SIGNAL(manipularGrupoPontoAlvo(QObject*, uint32_t, QString, QList<uint32_t>, uint8_t)), "tcpClientPrincipal", SLOT(manipularGrupoPontoAlvo(QObject*, uint32_t, QString, QList<uint32_t>, uint8_t))},
    {"frmCadGrupo", SIGNAL(excluirGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirGrupo(QObject*, uint32_t))},
    {"frmCadGrupo", SIGNAL(embarcarGrupoPontosMulti(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(embarcarGrupoPontosMulti(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadGrupo", SIGNAL(desembarcarGrupoPontosMulti(QObject*, QList<uint32_t>)), "tcpClientPrincipal", SLOT(desembarcarGrupoPontosMulti(QObject*, QList<uint32_t>))},
    {"frmCadGrupo", SIGNAL(embarcarGrupo(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarGrupo(QObject*, uint32_t, uint32_t))},
    {"frmCadGrupo", SIGNAL(desembarcarGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarGrupo(QObject*, uint32_t))},
    {"comandos", SIGNAL(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)), "frmCadGrupo", SLOT(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>))},
    {"comandos", SIGNAL(getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList)), "frmCadGrupo", SLOT(getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList))},
    {"comandos", SIGNAL(inserirGrupoOk(uint16_t, uint32_t)), "frmCadGrupo", SLOT(inserirGrupoOk(uint16_t, uint32_t))},
    {"comandos", SIGNAL(getPontosReferenciaOk(uint16_t)), "frmCadGrupo", SLOT(getPontosReferenciaOk(uint16_t))},
    {"comandos", SIGNAL(embarcarGrupoPontosMultiOk(uint16_t, QString)), "frmCadGrupo", SLOT(embarcarGrupoPontosMultiOk(uint16_t, QString))},
    {"comandos", SIGNAL(desembarcarGrupoPontosMultiOk(uint16_t, QString)), "frmCadGrupo", SLOT(desembarcarGrupoPontosMultiOk(uint16_t, QString))},
    // frmConfigGrupoPonto
    {"frmConfigGrupoPonto", SIGNAL(getConfigGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getConfigGrupoPonto(QObject*))},
    {"frmConfigGrupoPonto", SIGNAL(insConfigGrupoPonto(QObject*, QString)), "tcpClientPrincipal", SLOT(insConfigGrupoPonto(QObject*, QString))},
    {"comandos", SIGNAL(getConfigGrupoPontoOk(uint16_t, QStringList)), "frmConfigGrupoPonto", SLOT(getConfigGrupoPontoOk(uint16_t, QStringList))},
    // frmConfigGrupoAreasAvd
    {"frmConfigGrupoAreasAvd", SIGNAL(getConfigGrupoAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getConfigGrupoAreasAvd(QObject*))},
    {"frmConfigGrupoAreasAvd", SIGNAL(insConfigGrupoAreasAvd(QObject*, QString)), "tcpClientPrincipal", SLOT(insConfigGrupoAreasAvd(QObject*, QString))},
    {"comandos", SIGNAL(getConfigGrupoAreasAvdOk(uint16_t, QStringList)), "frmConfigGrupoAreasAvd", SLOT(getConfigGrupoAreasAvdOk(uint16_t, QStringList))},
    // frmLayoutPonto
    {"frmLayoutPonto", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmLayoutPonto", SIGNAL(getGrupo(QObject*)), "tcpClientPrincipal", SLOT(getGrupo(QObject*))},
    {"frmLayoutPonto", SIGNAL(getPontosGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontosGrupo(QObject*, uint32_t))},
    {"frmLayoutPonto", SIGNAL(getConfigGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getConfigGrupoPonto(QObject*))},
    {"frmLayoutPonto", SIGNAL(getLayoutsGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getLayoutsGrupoPonto(QObject*))},
    {"frmLayoutPonto", SIGNAL(insLayoutGrupoPonto(QObject*, uint32_t, QString, QList<uint32_t>, QList<uint16_t>)), "tcpClientPrincipal", SLOT(insLayoutGrupoPonto(QObject*, uint32_t, QString, QList<uint32_t>, QList<uint16_t>))},
    {"frmLayoutPonto", SIGNAL(getDetalheLayoutGrupoPonto(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheLayoutGrupoPonto(QObject*, uint32_t))},
    {"frmLayoutPonto", SIGNAL(embarcarLayoutGrupoPonto(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutGrupoPonto(QObject*, uint32_t, uint32_t))},
    {"frmLayoutPonto", SIGNAL(desembarcarLayoutGrupoPonto(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutGrupoPonto(QObject*, uint32_t))},
    {"frmLayoutPonto", SIGNAL(excluirLayoutGrupoPonto(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutGrupoPonto(QObject*, uint32_t))},
    {"comandos", SIGNAL(getConfigGrupoPontoOk(uint16_t, QStringList)), "frmLayoutPonto", SLOT(getConfigGrupoPontoOk(uint16_t, QStringList))},
    {"comandos", SIGNAL(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)), "frmLayoutPonto", SLOT(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>))},
    {"comandos", SIGNAL(getDetalheLayoutGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>)), "frmLayoutPonto", SLOT(getDetalheLayoutGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>))},
    {"comandos", SIGNAL(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)), "frmLayoutPonto", SLOT(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>))},
    {"comandos", SIGNAL(getPontosReferenciaOk(uint16_t)), "frmLayoutPonto", SLOT(getPontosReferenciaOk(uint16_t))},
    {"comandos", SIGNAL(getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList)), "frmLayoutPonto", SLOT(getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList))},
    // frmCadGrupoAreasAVD
    {"frmCadGrupoAreasAVD", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))},
    {"frmCadGrupoAreasAVD", SIGNAL(getGrupoAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getGrupoAreasAvd(QObject*))},
    {"frmCadGrupoAreasAVD", SIGNAL(getAreasAvdGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getAreasAvdGrupo(QObject*, uint32_t))},
    {"frmCadGrupoAreasAVD", SIGNAL(inserirGrupoAreasAvd(QObject*, uint32_t, QString, QList<uint32_t>)), "tcpClientPrincipal", SLOT(inserirGrupoAreasAvd(QObject*, uint32_t, QString, QList<uint32_t>))},
    {"frmCadGrupoAreasAVD", SIGNAL(excluirGrupoAreasAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirGrupoAreasAvd(QObject*, uint32_t))},
    {"frmCadGrupoAreasAVD", SIGNAL(embarcarGrupoAreasAvd(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarGrupoAreasAvd(QObject*, uint32_t, uint32_t))},
    {"frmCadGrupoAreasAVD", SIGNAL(desembarcarGrupoAreasAVD(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarGrupoAreasAVD(QObject*, uint32_t))},
    {"comandos", SIGNAL(getGrupoAreasAvdOk(uint16_t, QList<uint32_t>, QStringList)), "frmCadGrupoAreasAVD", SLOT(getGrupoAreasAvdOk(uint16_t, QList<uint32_t>, QStringList))},
    {"comandos", SIGNAL(getAreasAvdGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmCadGrupoAreasAVD", SLOT(getAreasAvdGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(inserirGrupoAreasAvdOk(uint16_t, uint32_t)), "frmCadGrupoAreasAVD", SLOT(inserirGrupoAreasAvdOk(uint16_t, uint32_t))},
    {"comandos", SIGNAL(getAreasAvdOk(uint16_t)), "frmCadGrupoAreasAVD", SLOT(getAreasAvdOk(uint16_t))},
    // frmLayoutAreasAvd
    {"frmLayoutAreasAvd", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))},
    {"frmLayoutAreasAvd", SIGNAL(getGrupoAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getGrupoAreasAvd(QObject*))},
    {"frmLayoutAreasAvd", SIGNAL(getAreasAvdGrupo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getAreasAvdGrupo(QObject*, uint32_t))},
    {"frmLayoutAreasAvd", SIGNAL(getConfigGrupoAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getConfigGrupoAreasAvd(QObject*))},
    {"frmLayoutAreasAvd", SIGNAL(getLayoutsGrupoAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getLayoutsGrupoAreasAvd(QObject*))},
    {"frmLayoutAreasAvd", SIGNAL(getDetalheLayoutGrupoAreasAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheLayoutGrupoAreasAvd(QObject*, uint32_t))},
    {"frmLayoutAreasAvd", SIGNAL(excluirLayoutGrupoAreasAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutGrupoAreasAvd(QObject*, uint32_t))},
    {"frmLayoutAreasAvd", SIGNAL(insLayoutGrupoAreasAvd(QObject*, uint32_t, QString, QList<uint32_t>, QList<uint16_t>)), "tcpClientPrincipal", SLOT(insLayoutGrupoAreasAvd(QObject*, uint32_t, QString, QList<uint32_t>, QList<uint16_t>))},
    {"frmLayoutAreasAvd", SIGNAL(embarcarLayoutGrupoAreasAvd(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutGrupoAreasAvd(QObject*, uint32_t, uint32_t))},
    {"frmLayoutAreasAvd", SIGNAL(desembarcarLayoutGrupoAreasAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutGrupoAreasAvd(QObject*, uint32_t))},
    {"comandos", SIGNAL(getConfigGrupoAreasAvdOk(uint16_t, QStringList)), "frmLayoutAreasAvd", SLOT(getConfigGrupoAreasAvdOk(uint16_t, QStringList))},
    {"comandos", SIGNAL(getLayoutsGrupoAreasAvdOk(uint16_t, QStringList, QList<uint32_t>)), "frmLayoutAreasAvd", SLOT(getLayoutsGrupoAreasAvdOk(uint16_t, QStringList, QList<uint32_t>))},
    {"comandos", SIGNAL(getDetalheLayoutGrupoAreasAvdOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>)), "frmLayoutAreasAvd", SLOT(getDetalheLayoutGrupoAreasAvdOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>))},
    {"comandos", SIGNAL(getGrupoAreasAvdOk(uint16_t, QList<uint32_t>, QStringList)), "frmLayoutAreasAvd", SLOT(getGrupoAreasAvdOk(uint16_t, QList<uint32_t>, QStringList))},
    {"comandos", SIGNAL(getAreasAvdOk(uint16_t)), "frmLayoutAreasAvd", SLOT(getAreasAvdOk(uint16_t))},
    {"comandos", SIGNAL(getAreasAvdGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmLayoutAreasAvd", SLOT(getAreasAvdGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    // frmCadSequenciaPontos
    {"frmCadSequenciaPontos", SIGNAL(getLayoutsGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getLayoutsGrupoPonto(QObject*))},
    {"frmCadSequenciaPontos", SIGNAL(embarcarSequenciaPontosAvd(QObject*, uint32_t, QByteArray, uint32_t)), "tcpClientPrincipal", SLOT(embarcarSequenciaPontosAvd(QObject*, uint32_t, QByteArray, uint32_t))},
    {"comandos", SIGNAL(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)), "frmCadSequenciaPontos", SLOT(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>))},
    {"comandos", SIGNAL(embarcarSequenciaPontosAvdOk(uint16_t)), "frmCadSequenciaPontos", SLOT(embarcarSequenciaPontosAvdOk(uint16_t))},
    // frmCadRotaEmbarcada
    {"frmCadRotaEmbarcada", SIGNAL(getRotasEmbarcadas(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getRotasEmbarcadas(QObject*, uint32_t))},
    {"frmCadRotaEmbarcada", SIGNAL(delRotasEmbarcadas(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(delRotasEmbarcadas(QObject*, uint32_t))},
    {"frmCadRotaEmbarcada", SIGNAL(setRotasEmbarcadas(QObject*, uint32_t, QByteArray, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setRotasEmbarcadas(QObject*, uint32_t, QByteArray, uint32_t, uint8_t, uint8_t))},
    {"frmCadRotaEmbarcada", SIGNAL(embarcarRota(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(embarcarRota(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadRotaEmbarcada", SIGNAL(desembarcarRota(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(desembarcarRota(QObject*, uint32_t, QList<uint32_t>))},
    {"comandos", SIGNAL(getRotasEmbarcadasOk(QList<DadosRotas>*)), "frmCadRotaEmbarcada", SLOT(getRotasEmbarcadasOk(QList<DadosRotas>*))},
    {"comandos", SIGNAL(delRotasEmbarcadasOk(uint32_t&)), "frmCadRotaEmbarcada", SLOT(delRotasEmbarcadasOk(uint32_t&))},
    {"comandos", SIGNAL(setRotasEmbarcadasOk(uint32_t&)), "frmCadRotaEmbarcada", SLOT(setRotasEmbarcadasOk(uint32_t&))},
    {"comandos", SIGNAL(embarcarRotaOk(uint32_t&)), "frmCadRotaEmbarcada", SLOT(embarcarRotaOk(uint32_t&))},
    {"comandos", SIGNAL(desembarcarRotaOk(uint32_t&)), "frmCadRotaEmbarcada", SLOT(desembarcarRotaOk(uint32_t&))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmCadRotaEmbarcada", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},
    // Any refusal makes an open embark window usable again.
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmCadRotaEmbarcada", SIGNAL(embarqueOK())},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy: the pointer is to the first row and stays valid as long
// as the program runs. The table has no closing row, so a reader must stop after quantidade()
// rows. The header only declares ligacao, so stepping through the rows needs its full definition
// from ui/main/tabelaligacoes.h. Row order can matter where one signal has two rows, since Qt
// calls receivers in the order they were connected: joined from top to bottom, the comandoRecusado
// slot of frmCadRotaEmbarcada runs before its embarqueOK signal is emitted.
const ligacao* ligacoesEmbarcados::linhas() { return kLinhas; }
// Counted here because only this source file sees kLinhas as an array; through the pointer
// linhas() returns, the length is lost. The compiler works the number out from the initializer, so
// a row added or removed needs no other edit, and valid indexes run from 0 to quantidade() - 1. A
// new window needs rows in both directions, its requests towards tcpClientPrincipal and its
// answers from comandos, with signal and slot parameters that agree, as Qt refuses a connection
// whose slot expects arguments the signal does not give.
std::size_t ligacoesEmbarcados::quantidade() { return std::size(kLinhas); }
