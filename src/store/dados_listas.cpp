// The store's writes of configuration lists: actuators, positions report, alerts, central
// routes, keyboard messages, report definitions, command groups, embedded actions and the
// TD50 macros and layouts. Every value is bound; a text holding an apostrophe is stored as
// it is.
#include <QSqlError>
#include <QSqlQuery>

#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosatuador.h"
#include "store/dadosevento.h"
#include "store/dadosrelatorioposicoes.h"
#include "store/dadossequenciamacrotd50.h"

// Writes configuration records and loose values to their tables, and reads three of the lists
// back. Apart from the batch insert of positions, the writers hand executar a statement, a list of
// values and an error text marked for translation. The values carry no names, so their order must
// be that of the placeholders. A writer either inserts without looking, deletes the row of the
// same id and inserts it again, or looks the row up and picks update or insert. A plain insert
// adds to what the table holds, so a list that is to be replaced must be cleared first. The void
// writers return no sign of failure.
void dados::insAtuador(const dadosAtuador& atu)
{
    executar(QStringLiteral("INSERT INTO atuador(atuoid, atudescricao, atutipo, "
                            "atutpequipamento) values (:atuoid, :atudescricao, :atutipo, "
                            ":atutpequipamento);"),
             {uint(atu.getAtuoid()), texto(atu.getAtudescricao()), uint(atu.getAtutipo()),
              uint(atu.getAtutpequipamento())},
             QT_TR_NOOP("Erro ao inserir dados na tabela atuador\nDetalhes: "));
}

// The 23 values must stay in step with the 23 placeholders, as a swapped pair would land in the
// wrong columns. Note that temperatura3 comes last, after bateria2 and gps2, and not beside the
// other two temperatures. The three temperatures go through temperatura() instead of being bound
// directly.
void dados::insRelatorioPosicoes(const dadosRelatorioPosicoes& r)
{
    executar(QStringLiteral(
                 "insert into relatorio_posicoes (data, velocidade, ignicao, bloqueio, bateria, "
                 "latitude, longitude, estado, municipio, rua, bairro, numero, satelite, "
                 "memoria, gps, rpm, ponto_referencia, hodometro, temperatura1, temperatura2, "
                 "bateria2, gps2, temperatura3) values (:data, :velocidade, :ignicao, "
                 ":bloqueio, :bateria, :latitude, :longitude, :estado, :municipio, :rua, "
                 ":bairro, :numero, :satelite, :memoria, :gps, :rpm, :ponto_referencia, "
                 ":hodometro, :temperatura1, :temperatura2, :bateria2, :gps2, :temperatura3)"),
             {texto(r.getData()), uint(r.getVelocidade()), uint(r.getIgnicao()),
              uint(r.getBloqueio()), uint(r.getBateria()), r.getLatitude(), r.getLongitude(),
              texto(r.getEstado()), texto(r.getMunicipio()), texto(r.getRua()),
              texto(r.getBairro()), uint(r.getNumero()), uint(r.getSatelite()),
              uint(r.getMemoria()), uint(r.getGps()), uint(r.getRpm()),
              texto(r.getPonto_referencia()), r.getHodometro(), temperatura(r.getTemperatura1()),
              temperatura(r.getTemperatura2()), texto(r.getBateria2()), texto(r.getGps2()),
              temperatura(r.getTemperatura3())},
             QT_TR_NOOP("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
}

// Prepares the statement once and runs it again for each position, which spares parsing the SQL
// for every row. It stops at the first failure and returns false. No transaction is opened here,
// so if the third of five positions fails, this method does not undo the first two and never tries
// the last two. An empty list returns true as long as the statement can be prepared.
bool dados::insPosicoesRelatorio(const QVector<posicaoParaMapa>& posicoes)
{
    // The same row as the one-row insert with every column but time and place empty.
    const char* erro = QT_TR_NOOP("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: ");
    // The columns that stay empty are written as literals in the SQL, which leaves three
    // placeholders: 0 for the time, 1 for the latitude and 2 for the longitude. A new placeholder
    // shifts the numbers used in the loop if it is put before one of these.
    QSqlQuery* q = preparada(
        QStringLiteral("insert into relatorio_posicoes (data, velocidade, ignicao, bloqueio, bateria, "
                       "latitude, longitude, estado, municipio, rua, bairro, numero, satelite, "
                       "memoria, gps, rpm, ponto_referencia, hodometro, temperatura1, temperatura2, "
                       "bateria2, gps2, temperatura3) values (:data, 0, 0, 0, 0, :latitude, "
                       ":longitude, '', '', '', '', 0, 0, 0, 0, 0, '', 0, '', '', '', '', '')"),
        erro);
    if (!q)
        return false;
    // Each pass overwrites all three bound values, so nothing of the previous position is carried
    // into the next row.
    for (const posicaoParaMapa& p : posicoes) {
        q->bindValue(0, texto(p.data));
        q->bindValue(1, p.latitude);
        q->bindValue(2, p.longitude);
        if (!q->exec()) {
            // The error is read before finish(), which may reset it.
            falha(erro, q->lastError());
            q->finish();
            return false;
        }
    }
    // Ends the use of the statement but keeps it prepared. This method does not delete the query,
    // it only gives up its active state on both ways out of the loop.
    q->finish();
    return true;
}

// One row per alert id: a stored alert is updated. Id 0 is never looked up, so it is
// inserted every time.
void dados::insEvento(const dadosEvento& eve)
{
    const char* erro = QT_TR_NOOP("Erro ao inserir dados na tabela evento.\nDetalhes: ");
    // The test for 0 comes first, so the select does not run at all for that id.
    const bool guardado =
        eve.getEveoid() != 0
        && existe(QStringLiteral("select 1 from evento where eveoid = :eveoid"),
                  {eve.getEveoid()},
                  QT_TR_NOOP("Erro ao obter dados da tabela evento.\nDetalhes: "));
    // Both statements name their placeholders in the same order, with eveoid last, so that one
    // value list serves either. The update needs the id last for its where clause, and the insert
    // lists its columns to match. For a stored alert 7, the 7 selects the row to change; for a new
    // one it becomes the id of the inserted row.
    const QString sql =
        guardado ? QStringLiteral("update evento set eveevento = :eveevento, eveacao = :eveacao, "
                                  "evelogin = :evelogin, evetpequipamento = :evetpequipamento, "
                                  "evetimezone = :evetimezone where eveoid = :eveoid")
                 : QStringLiteral("insert into evento(eveevento, eveacao, evelogin, "
                                  "evetpequipamento, evetimezone, eveoid) values (:eveevento, "
                                  ":eveacao, :evelogin, :evetpequipamento, :evetimezone, "
                                  ":eveoid)");
    executar(sql,
             {texto(eve.getEveevento()), texto(eve.getEveacao()), texto(eve.getEvelogin()),
              uint(eve.getEvetpequipamento()), texto(eve.getEvetimezone()), eve.getEveoid()},
             erro);
}

// Ties an alert to a vehicle by their two ids. The pair is not looked up first, and insEvento
// neither adds nor removes these links, so a repeated call tries to insert the same pair again.
void dados::insEvento_veiculo(uint32_t evveveoid, uint32_t evvveioid)
{
    executar(QStringLiteral("insert into evento_veiculo (evveveoid, evvveioid) values "
                            "(:evveveoid, :evvveioid)"),
             {evveveoid, evvveioid},
             QT_TR_NOOP("Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: "));
}

// Stores the route's own row, without checking whether rotoid is already there. The points are
// written apart, through insPontosRota. getRotas reads these same six columns back, so a column
// added here has to be added there too if callers are to see it.
void dados::insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio,
                    uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString& rotlogin)
{
    executar(QStringLiteral("insert into rota (rotoid, rotnome, rotraio, rotquantveiculos, "
                            "rotquantpontos, rotlogin) values (:rotoid, :rotnome, :rotraio, "
                            ":rotquantveiculos, :rotquantpontos, :rotlogin)"),
             {rotoid, texto(rotnome), rotraio, uint(rotquantveiculos), uint(rotquantpontos),
              texto(rotlogin)},
             QT_TR_NOOP("Erro ao inserir dados na tabela rota.\nDetalhes: "));
}

// A bound double keeps every digit of the coordinate.
void dados::insPontosRota(uint16_t ponindice, const QString& ponnome, uint32_t ponraio,
                          double ponlatitude, double ponlongitude)
{
    // The row holds the point's index but no route id. Points of two routes in the table at once
    // could not be told apart by what is written here, so limparPontosRota has to come before the
    // points of another route.
    executar(QStringLiteral("insert into pontos_rota (ponindice, ponnome, ponraio, ponlatitude, "
                            "ponlongitude) values (:ponindice, :ponnome, :ponraio, "
                            ":ponlatitude, :ponlongitude)"),
             {uint(ponindice), texto(ponnome), ponraio, ponlatitude, ponlongitude},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontos_rota.\nDetalhes: "));
}

void dados::insMensagem_teclado(const QString& mentmensagem, int32_t menttipo)
{
    // menttipo is the key by which limparMensagem_teclado deletes, so a message must be stored
    // under the same type that is later used to clear it.
    executar(QStringLiteral("insert into mensagem_teclado (mentmensagem, menttipo) values "
                            "(:mentmensagem, :menttipo)"),
             {texto(mentmensagem), menttipo},
             QT_TR_NOOP("Erro ao inserir dados na tabela mensagem_teclado.\nDetalhes: "));
}

void dados::insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                         const QString& relicone, uint8_t reltipo, uint32_t relmenu,
                         uint16_t relcomando, const QString& reldispositivos,
                         int32_t equipamento)
{
    // The unsigned 8 and 16 bit values are widened with uint(), but equipamento is signed and goes
    // in as it is. A cast would turn -1 into 4294967295.
    executar(QStringLiteral("insert into relatorio (reloid, relnome, relparametros, relicone, "
                            "reltipo, relmenu, relcomando, reldispositivos, equipamento) values "
                            "(:reloid, :relnome, :relparametros, :relicone, :reltipo, :relmenu, "
                            ":relcomando, :reldispositivos, :equipamento)"),
             {reloid, texto(relnome), texto(relparametros), texto(relicone), uint(reltipo),
              relmenu, uint(relcomando), texto(reldispositivos), equipamento},
             QT_TR_NOOP("Erro ao inserir dados na tabela relatorio.\nDetalhes: "));
}

void dados::insGrupoComando(uint32_t grcooid, const QString& grconome,
                            const QString& grcoconfiguracao)
{
    // A plain insert: a grcooid that is already stored is not looked for. limparGrupoComando
    // empties the table before a refill.
    executar(QStringLiteral("insert into grupo_comando (grcooid, grconome, grcoconfiguracao) "
                            "values (:grcooid, :grconome, :grcoconfiguracao)"),
             {grcooid, texto(grconome), texto(grcoconfiguracao)},
             QT_TR_NOOP("Erro ao inserir dados na tabela grupo_comando.\nDetalhes: "));
}

void dados::insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin)
{
    // This table is separate from acao_embarcada_mtc600, which insAcaoEmbarcadaMTC600 writes. Each
    // has its own clear, and emptying one leaves the other as it was.
    executar(QStringLiteral("insert into acao_embarcada (acemoid, acemnome, acemlogin) values "
                            "(:acemoid, :acemnome, :acemlogin)"),
             {acemoid, texto(acemnome), texto(acemlogin)},
             QT_TR_NOOP("Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: "));
}

// One row per macro id; the macro's fields stay.
void dados::insMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,
                         const QString& mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                         int32_t mttdsqmoid)
{
    // Shared by both statements, since to the user the delete is only a step of storing the macro.
    const char* erro =
        QT_TR_NOOP("Erro ao inserir dados na tabela macro_teclado_td50.\nDetalhes: ");
    // Deleting an id that is not stored removes nothing and is no error, so new and known macros
    // take the same path. If macro 5 arrives twice, the second call removes the first row and
    // writes the new one, which leaves a single row with the latest content.
    executar(QStringLiteral("delete from macro_teclado_td50 where mttdoid = :mttdoid"), {mttdoid},
             erro);
    // The last two ids are signed and are bound without a cast, so a negative one keeps its sign.
    executar(QStringLiteral("insert into macro_teclado_td50 (mttdoid, mttdnome, mttdconteudo, "
                            "mttdmacro, mttdinicial, mttdtmttoid, mttdsqmoid) values (:mttdoid, "
                            ":mttdnome, :mttdconteudo, :mttdmacro, :mttdinicial, :mttdtmttoid, "
                            ":mttdsqmoid)"),
             {mttdoid, texto(mttdnome), texto(mttdconteudo), texto(mttdmacro), uint(mttdinicial),
              mttdtmttoid, mttdsqmoid},
             erro);
}

// dttdmttdoid is the id of the macro the field belongs to, the mttdoid of insMacroTd50. Storing a
// macro again does not remove its fields, so sending them again adds to those already there.
// limparMacroTd50 empties both tables before a full refill.
void dados::insMacroTd50Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                              uint16_t dttdcoluna, uint8_t dttdobrigatorio)
{
    executar(QStringLiteral("insert into detalhe_macro_teclado_td50 (dttdmttdoid, dttdtipo, "
                            "dttdfuncao, dttdcoluna, dttdobrigatorio) values (:dttdmttdoid, "
                            ":dttdtipo, :dttdfuncao, :dttdcoluna, :dttdobrigatorio)"),
             {dttdmttdoid, uint(dttdtipo), uint(dttdfuncao), uint(dttdcoluna),
              uint(dttdobrigatorio)},
             QT_TR_NOOP("Erro ao inserir dados na tabela detalhe_macro_teclado_td50.\n"
                        "Detalhes: "));
}

// One row per layout id; the layout's buttons stay.
void dados::insLayoutTd50(uint32_t lttdoid, const QString& lttdnome, uint8_t lttdtravado)
{
    const char* erro =
        QT_TR_NOOP("Erro ao inserir dados na tabela layout_teclado_td50.\nDetalhes: ");
    // The same replacement by id as in insMacroTd50: without this delete, a layout sent again
    // would meet its own old row.
    executar(QStringLiteral("delete from layout_teclado_td50 where lttdoid = :lttdoid"),
             {lttdoid}, erro);
    // The new row has the same lttdoid as the one removed, so buttons in layout_macro_td50 that
    // point to it through lttmlttdoid still belong to the layout.
    executar(QStringLiteral("insert into layout_teclado_td50 (lttdoid, lttdnome, lttdtravado) "
                            "values (:lttdoid, :lttdnome, :lttdtravado)"),
             {lttdoid, texto(lttdnome), uint(lttdtravado)}, erro);
}

// A stored button of the same layout, macro, position and type is rewritten; a button of
// another type at that place gets a row of its own beside it.
void dados::insLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString& lttmnome,
                              uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho,
                              uint8_t tipo, uint32_t prox_default, uint8_t enviar)
{
    // Stays invalid when the place holds no button, which keeps "no row" apart from "a row of type
    // 0".
    QVariant tipoGuardado;
    {
        // The inner block ends the life of the reader before the write below, so the select is not
        // still open on the table that is about to change.
        leituraBd r = ler(QStringLiteral("select tipo from layout_macro_td50 where lttmlttdoid = "
                                         ":l and lttmmttdoid = :m and lttmpos = :p limit 1"),
                          {lttmlttdoid, lttmmttdoid, uint(lttmpos)},
                          QT_TR_NOOP("Erro ao obter dados da tabela layout_macro_td50.\n"
                                     "Detalhes: "));
        if (r.next())
            tipoGuardado = r.valor(0);
    }
    // The validity test matters for type 0. An invalid QVariant converts to 0, so without it a new
    // button of type 0 would look stored, and the update would match no row and store nothing.
    // With one button of type 1 at the place, a call with type 1 updates and a call with type 2
    // inserts.
    const bool guardado = tipoGuardado.isValid() && tipoGuardado.toUInt() == tipo;
    // As in insEvento, both statements take the same list: six values to store, then the three
    // keys lttmlttdoid, lttmmttdoid and lttmpos. The insert puts its key columns last for that
    // reason, so a new column goes before the keys in both.
    const QString sql =
        guardado ? QStringLiteral("update layout_macro_td50 set lttmnome = :lttmnome, "
                                  "lttmmttdoidprox = :lttmmttdoidprox, atalho = :atalho, "
                                  "tipo = :tipo, prox_default = :prox_default, enviar = :enviar "
                                  "where lttmlttdoid = :lttmlttdoid and lttmmttdoid = "
                                  ":lttmmttdoid and lttmpos = :lttmpos")
                 : QStringLiteral("insert into layout_macro_td50 (lttmnome, lttmmttdoidprox, "
                                  "atalho, tipo, prox_default, enviar, lttmlttdoid, lttmmttdoid, "
                                  "lttmpos) values (:lttmnome, :lttmmttdoidprox, :atalho, :tipo, "
                                  ":prox_default, :enviar, :lttmlttdoid, :lttmmttdoid, "
                                  ":lttmpos)");
    executar(sql,
             {texto(lttmnome), lttmmttdoidprox, uint(atalho), uint(tipo), prox_default,
              uint(enviar), lttmlttdoid, lttmmttdoid, uint(lttmpos)},
             QT_TR_NOOP("Erro ao inserir dados na tabela layout_macro_td50.\nDetalhes: "));
}

// A stored action is updated; the layout link is added on every call that names a layout.
void dados::insAcaoEmbarcadaMTC600(uint32_t laemoid, uint32_t aemoid, const QString& aemnome,
                                   uint16_t aemtempo, const QString& aemcondicao,
                                   const QString& aemacao)
{
    // Only the action's own id is looked up. The layout plays no part in it, because one action
    // can belong to several layouts.
    const bool guardado = existe(
        QStringLiteral("select 1 from acao_embarcada_mtc600 where aemoid = :aemoid"), {aemoid},
        QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "));
    // Both branches bind the same five values, with aemtempo before aemnome, the reverse of the
    // parameter order. The id comes last to suit the where clause of the update.
    if (guardado)
        executar(QStringLiteral("update acao_embarcada_mtc600 set aemtempo = :aemtempo, "
                                "aemnome = :aemnome, aemcondicao = :aemcondicao, aemacao = "
                                ":aemacao where aemoid = :aemoid"),
                 {uint(aemtempo), texto(aemnome), texto(aemcondicao), texto(aemacao), aemoid},
                 QT_TR_NOOP("Erro ao alterar dados na tabela acao_embarcada_mtc600.\n"
                            "Detalhes: "));
    else
        executar(QStringLiteral("insert into acao_embarcada_mtc600 (aemtempo, aemnome, "
                                "aemcondicao, aemacao, aemoid) values (:aemtempo, :aemnome, "
                                ":aemcondicao, :aemacao, :aemoid)"),
                 {uint(aemtempo), texto(aemnome), texto(aemcondicao), texto(aemacao), aemoid},
                 QT_TR_NOOP("Erro ao inserir dados na tabela acao_embarcada_mtc600.\n"
                            "Detalhes: "));
    // A laemoid of 0 means that no layout is named, so the action is stored without a link. If
    // action 12 is new and is sent for layout 3 and then for layout 4, the first call inserts it
    // and adds the link 3-12, and the second updates it and adds 4-12.
    if (laemoid != 0)
        executar(QStringLiteral("insert into layout_acao_mtc600 (lamlaemoid, lamaemoid) values "
                                "(:lamlaemoid, :lamaemoid)"),
                 {laemoid, aemoid},
                 QT_TR_NOOP("Erro ao inserir dados na tabela layout_acao_mtc600.\nDetalhes: "));
}

// Stores only the layout's id and name. Its actions are tied to it by insAcaoEmbarcadaMTC600,
// which must be given the same laemoid. limparLayoutAcaoEmbarcadaMTC600 empties both the layouts
// and the links.
void dados::insLayoutAcaoEmbarcadaMTC600(uint32_t laemoid, const QString& laemnome)
{
    executar(QStringLiteral("insert into layout_acao_embarcada_mtc600(laemoid, laemnome) values "
                            "(:laemoid, :laemnome)"),
             {laemoid, texto(laemnome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela acao_embarcada_mtc600.\nDetalhes: "));
}

void dados::insLayoutGrupoPonto(uint32_t lgpoid, const QString& lgpnome)
{
    // No lookup by lgpoid takes place, so limparLayoutGrupoPonto must run first when the whole
    // list is sent again.
    executar(QStringLiteral("insert into layout_grupo_ponto (lgpoid, lgpnome) values (:lgpoid, :lgpnome)"),
             {lgpoid, texto(lgpnome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: "));
}

void dados::insAudioAvd(uint16_t mesgoid, const QString& mesgnome)
{
    // Writes the two columns that getAudioAvd returns, the id first and then the name.
    executar(QStringLiteral("insert into audioAvd (mesgoid, mesgnome) values (:mesgoid, :mesgnome)"),
             {uint(mesgoid), texto(mesgnome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela audioAvd.\nDetalhes: "));
}

QList<QStringList> dados::getRotas()
{
    // The 6 is the number of selected columns and also of the names in the first list, so all
    // three change together. Sorting by upper() puts "Alfa" before "beta" and "beta" before
    // "Carga", whatever their case. ifnull makes a missing name sort as an empty one, ahead of the
    // others, and rowid gives routes of equal name a fixed order.
    return tabelaTexto({QStringLiteral("rotoid"), QStringLiteral("rotnome"), QStringLiteral("rotraio"),
                        QStringLiteral("rotquantveiculos"), QStringLiteral("rotquantpontos"), QStringLiteral("rotlogin")},
                       QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin "
                                      "from rota order by ifnull(upper(rotnome), ''), rowid"),
                       {}, 6, QT_TR_NOOP("Erro ao obter dados da tabela rota.\nDetalhes: "));
}

QList<QStringList> dados::getAudioAvd()
{
    // Unlike getRotas it passes no column names. The 2 must still match the number of columns in
    // the select.
    return tabelaTexto({}, QStringLiteral("select mesgoid, mesgnome from audioAvd order by mesgoid"), {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela audioAvd.\nDetalhes: "));
}

QList<dadosSequenciaMacroTd50> dados::getSequenciaMacroTd50()
{
    QList<dadosSequenciaMacroTd50> lista;
    // The names are sorted as stored, without the upper() of getRotas. There is no second sort key
    // either, so sequences of equal name come in no fixed order.
    leituraBd r = ler(QStringLiteral("select sqmoid, sqmnome from sequenciamento_macros order by sqmnome"), {},
                      QT_TR_NOOP("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: "));
    // The positions 0 and 1 follow the column order of the select. A null id is read as 0 and a
    // null name as an empty string; a table without rows gives an empty list.
    while (r.next())
        lista << dadosSequenciaMacroTd50(r.valor(0).toUInt(), r.valor(1).toString());
    return lista;
}

void dados::insPontoReferenciaEmbarcadoAvd(uint16_t lgpdporeoid, const QString& porenome)
{
    // This table is not the ponto_referencia that limparPontosReferencia empties. It has a clear
    // of its own, limparPontosReferenciaEmbarcadosAvd, which must run before a refill, because
    // stored points are not looked up here.
    executar(QStringLiteral("insert into pontosReferenciaEmbarcadosAvd (lgpdporeoid, porenome) "
                            "values (:lgpdporeoid, :porenome)"),
             {uint(lgpdporeoid), texto(porenome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontosReferenciaEmbarcadosAvd.\nDetalhes: "));
}
