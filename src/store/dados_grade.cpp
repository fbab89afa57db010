// The store's reads behind the monitoring grid, its occurrence summaries and the readable
// texts of alert parameters: reference points, drivers with a login, the catalogue, command
// groups and embedded actions.
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosatuador.h"
#include "store/dadospontoreferencia.h"

namespace {

const QString COLUNAS_PONTO_REFERENCIA = QStringLiteral(
    "SELECT poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1, "
    "porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin, porejafoiembarcado "
    "FROM ponto_referencia ");
const char* const ERRO_PONTO_REFERENCIA =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ");

dadosPontoReferencia pontoReferencia(const leituraBd& r)
{
    return dadosPontoReferencia(r.valor(0).toUInt(), r.valor(1).toUInt(), r.valor(2).toString(),
                                r.valor(3).toString(), r.valor(4).toDouble(), r.valor(5).toDouble(),
                                r.valor(6).toDouble(), r.valor(7).toDouble(), r.valor(8).toString(),
                                static_cast<uint8_t>(r.valor(9).toUInt()), r.valor(10).toString(),
                                r.valor(11).toInt());
}

}  // namespace

QList<dadosPontoReferencia> dados::getPontosReferencia(bool soEmbarcados, bool limitar)
{
    const QString sql = COLUNAS_PONTO_REFERENCIA
        + (soEmbarcados ? QStringLiteral(" WHERE poreembarcado == 1 ") : QStringLiteral(" "))
        + QStringLiteral(" ORDER BY ifnull(porenome, ''), rowid ")
        + (limitar ? QStringLiteral(" LIMIT 600") : QString());
    QList<dadosPontoReferencia> lista;
    leituraBd r = ler(sql, {}, ERRO_PONTO_REFERENCIA);
    while (r.next())
        lista << pontoReferencia(r);
    return lista;
}

dadosPontoReferencia dados::getPontoReferencia(uint32_t poreoid)
{
    leituraBd r = ler(COLUNAS_PONTO_REFERENCIA + QStringLiteral("WHERE poreoid = :poreoid"), {poreoid},
                      ERRO_PONTO_REFERENCIA);
    return r.next() ? pontoReferencia(r) : dadosPontoReferencia();
}

bool dados::isOcorrenciaVisualizada(const QString& ocoeventoconf)
{
    leituraBd r = ler(QStringLiteral("select ocodt_visualizado from ocorrencia "
                                     "where ocoeventoconf = :conf"),
                      {ocoeventoconf},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para verificar se está "
                                 "visualizada.\nDetalhes: "));
    while (r.next())
        if (r.valor(0).toString().isEmpty())
            return false;
    return true;
}

dadosAtuador dados::getAtuador(uint16_t atuoid)
{
    leituraBd r = ler(QStringLiteral("SELECT atudescricao, atutipo, atutpequipamento FROM atuador "
                                     "WHERE atuoid = :atuoid"),
                      {atuoid}, QT_TR_NOOP("Erro ao obter dados da tabela atuador.\nDetalhes: "));
    if (!r.next())
        return dadosAtuador();
    return dadosAtuador(atuoid, r.valor(0).toString(), static_cast<uint8_t>(r.valor(1).toUInt()),
                        static_cast<uint8_t>(r.valor(2).toUInt()));
}

// The first row of a read by id, as texts; the placeholder when there is none.
QStringList dados::lerTextosPorId(const QString& sql, uint32_t id, const char* mensagem,
                                  const QStringList& ausente)
{
    leituraBd r = ler(sql, {id}, mensagem);
    const QList<QStringList> linhas = linhasTexto(r, 3);
    return linhas.isEmpty() ? ausente : linhas.first();
}

QStringList dados::getGrupoComando(uint32_t grcooid, bool lido)
{
    return lerTextosPorId(QStringLiteral("select grcooid, grconome, grcoconfiguracao from "
                                         "grupo_comando where grcooid = :id"),
                          grcooid,
                          QT_TR_NOOP("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "),
                          {QString::number(grcooid), lido ? tr("[excluído]") : tr("[não carregado]"), QString()});
}

QStringList dados::getAcaoEmbarcada(uint32_t acemoid, bool lido)
{
    return lerTextosPorId(QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada "
                                         "where acemoid = :id"),
                          acemoid,
                          QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "),
                          {QString::number(acemoid), lido ? tr("[excluído]") : tr("[não carregado]"), tr("[login]")});
}
