// The store's reads and deletes behind the alert forms and their rows: alerts of a terminal
// family, the vehicles with and without an alert, the catalogue by letter and mask, and the
// lists a row offers (central areas, embarkable points, keyboard messages, command groups,
// embedded actions). Every value is bound; the family filters are fixed texts.
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosevento.h"
#include "store/filtrofamilia.h"

namespace {

const char* const ERRO_VEICULOS =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: ");
const char* const ERRO_EXCLUIR_EVENTO =
    QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o evento.\nDetalhes: ");
const char* const ERRO_EXCLUIR_EVENTO_VEICULO =
    QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de evento_veiculo.\nDetalhes: ");

}  // namespace

QList<QStringList> dados::getEventos(int32_t familia)
{
    SLOG(LOG_BD, " %s\n", "> Carregando eventos");
    const QStringList cabecalho{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"};
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela eventos.\nDetalhes: ");
    // The AVD families 2 and 6 are always listed together.
    if (familia == 2 || familia == 6)
        return tabelaTexto(cabecalho,
                           QStringLiteral("select eveoid, eveevento, eveacao, evelogin, evetimezone "
                                          "from evento where evetpequipamento in (2, 6) "
                                          "order by eveoid desc"),
                           {}, 5, erro);
    return tabelaTexto(cabecalho,
                       QStringLiteral("select eveoid, eveevento, eveacao, evelogin, evetimezone "
                                      "from evento where evetpequipamento = :familia "
                                      "order by eveoid desc"),
                       {familia}, 5, erro);
}

dadosEvento dados::getEvento(uint32_t eveoid)
{
    leituraBd r = ler(QStringLiteral("select eveevento, eveacao, evelogin, evetpequipamento, "
                                     "evetimezone from evento where eveoid = :eveoid"),
                      {eveoid}, QT_TR_NOOP("Erro ao obter dados da tabela evento.\nDetalhes: "));
    if (!r.next())
        return dadosEvento();
    return dadosEvento(eveoid, r.valor(0).toString(), r.valor(1).toString(), r.valor(2).toString(),
                       static_cast<uint8_t>(r.valor(3).toUInt()), r.valor(4).toString());
}

QStringList dados::getEvento_veiculo(uint32_t eveoid)
{
    QStringList ids;
    leituraBd r = ler(QStringLiteral("select evvveioid from evento_veiculo where evveveoid = :e"),
                      {eveoid},
                      QT_TR_NOOP("Erro ao obter dados da tabela evento_veiculo.\nDetalhes: "));
    while (r.next())
        ids << r.valor(0).toString();
    return ids;
}

// `consulta` is the read up to the family's filter, which the read's order follows.
QList<QStringList> dados::veiculosDoEvento(const QString& consulta, uint32_t eveoid, uint8_t familia)
{
    const filtroFamilia& f = filtroFamilia::de(familia);
    const QString sql = consulta + QLatin1String(f.sql) + QStringLiteral(" order by upper(clinome), veiplaca");
    if (f.usaModelo)
        return tabelaTexto({}, sql, {eveoid, int(familia) - 1}, 3, ERRO_VEICULOS);
    return tabelaTexto({}, sql, {eveoid}, 3, ERRO_VEICULOS);
}

QList<QStringList> dados::getEventoVeiculosFora(uint32_t eveoid, uint8_t familia)
{
    return veiculosDoEvento(
        QStringLiteral("select veioid, clinome, veiplaca from veiculo, cliente where veiclioid = "
                       "clioid and veioid not in (select evvveioid from evento_veiculo where "
                       "evveveoid = :eveoid) and "),
        eveoid, familia);
}

QList<QStringList> dados::getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia)
{
    return veiculosDoEvento(
        QStringLiteral("select veioid, clinome, veiplaca from evento_veiculo, veiculo, cliente "
                       "where veiclioid = clioid and evvveioid = veioid and evveveoid = :eveoid "
                       "and "),
        eveoid, familia);
}

QList<QStringList> dados::getAtuadores(uint8_t atutipo, uint8_t mascara)
{
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela atuador.\nDetalhes: ");
    const QString colunas = QStringLiteral(
        "SELECT atuoid, atudescricao, atutipo, atutpequipamento FROM atuador WHERE "
        "(atutpequipamento & :mascara) <> 0 ");
    const QString ordem = QStringLiteral(" ORDER BY atutipo, atudescricao");
    if (atutipo == 0)
        return tabelaTexto({}, colunas + ordem, {uint(mascara)}, 4, erro);
    return tabelaTexto({}, colunas + QStringLiteral("AND atutipo = :tipo") + ordem,
                       {uint(mascara), uint(atutipo)}, 4, erro);
}

void dados::remEvento(uint32_t eveoid)
{
    executar(QStringLiteral("delete from evento where eveoid = :eveoid"), {eveoid},
             ERRO_EXCLUIR_EVENTO);
}

void dados::remEventoTodos()
{
    executar(QStringLiteral("delete from evento where evetpequipamento = 2"), {},
             ERRO_EXCLUIR_EVENTO);
}

void dados::remEvento_veiculo(uint32_t eveoid)
{
    executar(QStringLiteral("delete from evento_veiculo where evveveoid = :eveoid"), {eveoid},
             ERRO_EXCLUIR_EVENTO_VEICULO);
}

void dados::remEvento_veiculo_Todos()
{
    executar(QStringLiteral("delete from evento_veiculo"), {}, ERRO_EXCLUIR_EVENTO_VEICULO);
}

// The links of one family's stored alerts; the AVD families 2 and 6 go together.
void dados::remEvento_veiculoFamilia(uint8_t familia)
{
    const QString sql = QStringLiteral(
        "delete from evento_veiculo where evveveoid in (select eveoid from evento where "
        "evetpequipamento in (:a, :b))");
    const uint outra = familia == 2 ? 6u : familia == 6 ? 2u : uint(familia);
    executar(sql, {uint(familia), outra}, ERRO_EXCLUIR_EVENTO_VEICULO);
}

// ---- What the rows offer

QList<QStringList> dados::getAreas()
{
    return tabelaTexto(
        {"areoid", "arenome", "arequantpontos", "arelogin", "aredt_alteracao", "areregra",
         "areclasse"},
        QStringLiteral("select areoid, arenome, arequantpontos, arelogin, aredt_alteracao, "
                       "areregra, areclasse from area order by ifnull(upper(arenome), ''), rowid"),
        {}, 7, QT_TR_NOOP("Erro ao obter dados da tabela area.\nDetalhes: "));
}

QList<QStringList> dados::getPontosReferenciaEmb()
{
    return tabelaTexto(
        {"poreoid", "poreid_embarcado", "porenome", "poredescricao", "porelatitude1",
         "porelongitude1", "porelatitude2", "porelongitude2", "poreacao", "poreembarcado",
         "porelogin", "porejafoiembarcado"},
        QStringLiteral("SELECT poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, "
                       "porelongitude1, porelatitude2, porelongitude2, poreacao, poreembarcado, "
                       "porelogin, porejafoiembarcado FROM ponto_referencia WHERE poreembarcado = "
                       "1 ORDER BY poreoid"),
        {}, 12, QT_TR_NOOP("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "));
}

bool dados::existePontosReferenciaEmb()
{
    leituraBd r = ler(QStringLiteral("SELECT EXISTS(SELECT null FROM ponto_referencia WHERE "
                                     "poreembarcado = 1) as existe"),
                      {},
                      QT_TR_NOOP("Erro ao verificar se existe ponto de referencia embarcado.\n"
                                 "Detalhes: "));
    bool existe = false;
    while (r.next())
        existe = r.valor(0).toInt() == 1;
    return existe;
}

QStringList dados::getMensagensTeclado(int32_t menttipo)
{
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: ");
    QStringList textos;
    const QList<QStringList> linhas =
        menttipo == -1
            ? tabelaTexto({}, QStringLiteral("select mentmensagem from mensagem_teclado order by "
                                             "upper(mentmensagem)"),
                          {}, 1, erro)
            : tabelaTexto({}, QStringLiteral("select mentmensagem from mensagem_teclado where "
                                             "menttipo = :tipo order by upper(mentmensagem)"),
                          {menttipo}, 1, erro);
    for (const QStringList& l : linhas)
        textos << l.first();
    return textos;
}

QList<QStringList> dados::getGrupoComando()
{
    return tabelaTexto({}, QStringLiteral("select grcooid, grconome, grcoconfiguracao from "
                                          "grupo_comando"),
                       {}, 3, QT_TR_NOOP("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "));
}

QList<QStringList> dados::getAcaoEmbarcada()
{
    return tabelaTexto({}, QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada"),
                       {}, 3,
                       QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "));
}

// The TMS3 keyboard layouts and their keys: a failure only logs and gives no rows.
QList<QStringList> dados::getLayoutMacroTMS3()
{
    SLOG(LOG_BD, " %s\n", "criarMacro_TMS3");
    return tabelaTexto({}, QStringLiteral("select ltmsoid, ltmsnome from macros_TMS3"), {}, 2,
                       nullptr);
}

QList<QStringList> dados::getDetalheMacroTMS3(int32_t idLayout)
{
    SLOG(LOG_BD, " %s\n", "criarMacro_TMS3");
    return tabelaTexto({}, QStringLiteral("select ltmdnr_tecla, ltmdnr_macro, ltmdtexto from "
                                          "macros_detalhe_TMS3 where ltmdltmsoid = :idLayout"),
                       {idLayout}, 3, nullptr);
}

QList<QStringList> dados::getPontosReferenciaEmbarcadosAvd()
{
    return tabelaTexto({}, QStringLiteral("select lgpdporeoid, porenome from "
                                          "pontosReferenciaEmbarcadosAvd order by lgpdporeoid"),
                       {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.\n"
                                  "Detalhes: "));
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaMTC600()
{
    return tabelaTexto({}, QStringLiteral("select laemoid, laemnome from  layout_acao_embarcada_mtc600"),
                       {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela layout_acao_embarcada_mtc600.\n"
                                  "Detalhes: "));
}

QStringList dados::getAcaoEmbarcadaMTC600(uint32_t aemoid)
{
    return tabelaTexto({}, QStringLiteral("select aemoid, aemnome, aemtempo, aemcondicao, aemacao "
                                          "from acao_embarcada_mtc600 where aemoid = :aemoid"),
                       {aemoid}, 5,
                       QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_mtc600.\nDetalhes: "))
        .value(0);
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaDetalheMTC600(uint32_t laemoid)
{
    return tabelaTexto({}, QStringLiteral("select a.aemoid, a.aemnome, a.aemtempo, a.aemcondicao, a.aemacao "
                                          "from layout_acao_mtc600 la inner join acao_embarcada_mtc600 a "
                                          "on a.aemoid = la.lamaemoid where la.lamlaemoid = :laemoid"),
                       {laemoid}, 5,
                       QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_mtc600.\nDetalhes: "));
}

void dados::excluirLayoutAcaoEmbarcadaMTC600(uint32_t laemoid)
{
    executar(QStringLiteral("delete from layout_acao_mtc600 where lamlaemoid = :laemoid"), {laemoid},
             QT_TR_NOOP("Erro ao excluir dados na tabela acao_mtc600.\nDetalhes: "));
    executar(QStringLiteral("delete from layout_acao_embarcada_mtc600 where laemoid = :laemoid"), {laemoid},
             QT_TR_NOOP("Erro ao excluir dados na tabela acao_embarcada_mtc600.\nDetalhes: "));
}

QList<QStringList> dados::getLayoutGrupoPonto()
{
    return tabelaTexto({}, QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto"), {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: "));
}

// ---- TMS3 keyboard layouts

bool dados::inserirLayoutMacroTMS3(int32_t ltmsoid, const QString& ltmsnome, const QString& ltmloglogin)
{
    SLOG(LOG_BD, " %s\n", "criarMacro_TMS3");
    return executar(QStringLiteral("insert into macros_TMS3( ltmsoid, ltmsnome, ltmloglogin) values "
                                   "( :ltmsoid, :ltmsnome, :ltmloglogin )"),
                    {ltmsoid, texto(ltmsnome), texto(ltmloglogin)},
                    QT_TR_NOOP("Erro ao inserir dados na tabela macros_TMS3.\nDetalhes: "))
           != nullptr;
}

bool dados::inserirDetalheMacroTMS3(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                    const QString& ltmdtexto)
{
    SLOG(LOG_BD, " %s\n", "inserirDetalheMacroTMS3");
    return executar(QStringLiteral("insert into macros_detalhe_TMS3( ltmdltmsoid, ltmdnr_tecla, "
                                   "ltmdnr_macro, ltmdtexto) values ( :ltmdltmsoid, :ltmdnr_tecla, "
                                   ":ltmdnr_macro, :ltmdtexto) "),
                    {ltmdltmsoid, ltmdnr_tecla, ltmdnr_macro, texto(ltmdtexto)},
                    QT_TR_NOOP("Erro ao inserir dados na tabela macros_detalhe_TMS3.\nDetalhes: "))
           != nullptr;
}

bool dados::apagarLayoutMacroTMS3()
{
    SLOG(LOG_BD, " %s\n", "criarMacro_TMS3");
    return executar(QStringLiteral("delete from macros_TMS3 "), {},
                    QT_TR_NOOP("Erro ao excluir dados na tabela macros_TMS3.\nDetalhes: "))
               != nullptr
           && executar(QStringLiteral("delete from macros_detalhe_TMS3 "), {},
                       QT_TR_NOOP("Erro ao excluir dados na tabela macros_detalhe_TMS3.\nDetalhes: "))
                  != nullptr;
}

bool dados::apagarDetalheMacroTMS3(int32_t ltmdltmsoid)
{
    SLOG(LOG_BD, " %s\n", "apagarDetalheMacroTMS3");
    return executar(QStringLiteral("delete from macros_detalhe_TMS3 where ltmdltmsoid = :ltmdltmsoid "),
                    {ltmdltmsoid},
                    QT_TR_NOOP("Erro ao excluir dados na tabela macros_detalhe_TMS3.\nDetalhes: "))
           != nullptr;
}
