// The central's lists read in slices: the rows after a key of the whole read's order (its
// sort text or number, then the row id), so a list of tens of thousands is read a few hundred
// rows at a time and ends exactly as the whole read gives it. The order has an index of its own
// (or is the row id), so a slice starts at its key (the first term) instead of scanning the
// table. Every value is bound; table, columns and order come only from the table below.
#include <limits>

#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/listacentral.h"

namespace {

struct listaEmFatias {
    listaCentral lista;
    const char* colunas;
    int nColunas;
    const char* tabela;
    const char* ordem;  // never NULL, so every row has a place in the walk
    const char* erro;
    const char* linha = "rowid";  // what tells rows of the same key apart, rising
    const char* onde = "";        // a fixed condition the rows meet, with its "and"
    // The order is a number: the key read back is bound as one. (A constant order would leave
    // the seek to the row term, which an OR keeps SQLite from using: a pass a slice.)
    bool ordemNumerica = false;
};

const listaEmFatias kListas[] = {
    {listaCentral::areas,
     "areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, areclasse", 7, "area",
     "ifnull(upper(arenome), '')", QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area.\nDetalhes: ")},
    {listaCentral::pontosReferencia,
     "poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, "
     "porelongitude2, poreacao, poreembarcado, porelogin, porejafoiembarcado",
     12, "ponto_referencia", "ifnull(porenome, '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ")},
    {listaCentral::rotas, "rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin", 6, "rota",
     "ifnull(upper(rotnome), '')", QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela rota.\nDetalhes: ")},
    {listaCentral::areasAvd,
     "areavdoid, areavdnome, areavddescricao, areavdlatitude1, areavdlongitude1, areavdlatitude2, "
     "areavdlongitude2, areavdlogin, areavddt_alteracao, areavdregra, areavdclasse",
     11, "area_avd", "ifnull(upper(areavdnome), '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_avd.\nDetalhes: ")},
    {listaCentral::areasCirculares,
     "id_area, nome, descricao, latitude, longitude, raio, login, data_alteracao, regra, classe", 10,
     "area_circular", "ifnull(upper(nome), '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_circular.\nDetalhes: ")},
    // By the vehicle id, the order of the whole join.
    {listaCentral::veiculosProximos, "veiplaca, veiplatitude, veiplongitude", 3,
     "veiculo join veiculo_posicao on veioid = veipveioid", "veioid",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "), "veioid", "", true},
    {listaCentral::pontosEmbarcadosAvd, "lgpdporeoid, porenome", 2, "pontosReferenciaEmbarcadosAvd", "rowid",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.\nDetalhes: "), "rowid",
     "", true},
    // The orders of the lists above, only the columns a picker shows.
    {listaCentral::nomesAreas, "areoid, arenome", 2, "area", "ifnull(upper(arenome), '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area.\nDetalhes: ")},
    {listaCentral::nomesPontos, "poreoid, porenome", 2, "ponto_referencia", "ifnull(porenome, '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ")},
    {listaCentral::nomesAreasAvd, "areavdoid, areavdnome", 2, "area_avd", "ifnull(upper(areavdnome), '')",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_avd.\nDetalhes: ")},
    {listaCentral::pontosEmbarcados, "poreid_embarcado, porenome, porejafoiembarcado", 3, "ponto_referencia",
     "poreoid", QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "), "poreoid",
     "poreembarcado = 1 and ", true},
    // The highest index first, rows of one index as stored.
    {listaCentral::pontosRota, "ponindice, ponnome, ponraio, ponlatitude, ponlongitude", 5, "pontos_rota", "-ponindice",
     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela pontos_rota.\nDetalhes: "), "rowid", "", true},
    // Client name, then plate, in one key (no name holds a control character).
    {listaCentral::veiculosGerenciadora, "veigoid, veigclinome, veigplaca", 3, "veiculo_gerenciadora",
     ORDEM_VEICULOS_GERENCIADORA, QT_TRANSLATE_NOOP("dados", "Erro ao obter dados na consulta login_veiculo.\nDetalhes: ")},
};

}  // namespace

QList<QStringList> dados::getListaDepois(listaCentral lista, const QString& chave, qint64 linha, int n)
{
    if (lista == listaCentral::relatorioPosicoes)  // kept in the order it came in
        return getRelatorioPosicoesDepois(linha, n);
    for (const listaEmFatias& l : kListas) {
        if (l.lista != lista)
            continue;
        const QString ordem = QLatin1String(l.ordem);
        const QString sql = QStringLiteral("select %1, %2, %4 from %3 where %5%2 >= :c1 and (%2 > :c2 or %4 > :r) "
                                           "order by %2, %4 limit :n")
                                .arg(QLatin1String(l.colunas), ordem, QLatin1String(l.tabela), QLatin1String(l.linha),
                                     QLatin1String(l.onde));
        // Before the first row the key is the empty text: as a number, below every other.
        const QVariant c = !l.ordemNumerica ? texto(chave)
                           : chave.isEmpty() ? QVariant(std::numeric_limits<qint64>::min())
                                             : QVariant(chave.toLongLong());
        leituraBd r = ler(sql, {c, c, linha, n}, l.erro);
        return linhasTexto(r, l.nColunas + 2);
    }
    return {};
}
