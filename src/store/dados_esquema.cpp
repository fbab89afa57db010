// The store's schema: every table, created once when the store is built, and the indexes
// added once the login's bulk load is over.
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>
#include <QVector>
#include <iterator>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

namespace {

struct tabelaEsquema {
    const char* nome;
    const char* nomeNaMensagem;  // what "Erro ao criar tabela " names when it is missing
    const char* criacao;
};

// In creation order; the statements are the schema.
const tabelaEsquema TABELAS[] = {
    {"timezone", "timezone",
     "CREATE TABLE IF NOT EXISTS timezone (tzid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
     "tznome TEXT NOT NULL)"},
    {"cliente", "cliente",
     "create table cliente (clioid INTEGER, clinome TEXT, clitelefone TEXT, cliendereco TEXT)"},
    {"veiculo", "veiculo",
     "CREATE TABLE IF NOT EXISTS veiculo (veioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
     "veiclioid INTEGER, veiplaca TEXT, veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, "
     "porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 INTEGER, veiserial1 INTEGER, "
     "veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, "
     "veisensor5 INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 INTEGER, "
     "veisensor9 INTEGER, veisensor10 INTEGER, veisensor11 INTEGER, veisensor12 INTEGER, "
     "veiatuador1 INTEGER, veiatuador2 INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, "
     "veiatuador5 INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 INTEGER, "
     "veisatelital INTEGER, veioperacao INTEGER, veirota TEXT, veinota1 TEXT, veinota2 TEXT, "
     "veidescr1 TEXT, veidescr2 TEXT, veifrota TEXT, veigrupo TEXT, veiEquipModelo INTEGER, "
     "veicameras INTEGER, veiEquipClasse INTEGER, mpba INTEGER, veiCorIcone INTEGER, "
     "veivideovigilancia INTEGER NOT NULL DEFAULT 0, veidtcriacao TEXT, "
     "veiEquipClasseNova INTEGER)"},
    {"veiculo_posicao", "veiculo_posicao",
     "CREATE TABLE IF NOT EXISTS veiculo_posicao (veipveioid INTEGER PRIMARY KEY, "
     "veipdata TEXT, veipvelocidade REAL, veipignicao INTEGER, veipbloqueio INTEGER, "
     "veipbateria INTEGER, veiplatitude REAL, veiplongitude REAL, veippais TEXT, "
     "veipestado TEXT, veipmunicipio TEXT, veiprua TEXT, veipbairro TEXT, veipnumero INTEGER, "
     "veipsatelite INTEGER, veipmemoria INTEGER, veipporenome TEXT, sensor1 INTEGER, "
     "sensor2 INTEGER, sensor3 INTEGER, sensor4 INTEGER, sensor5 INTEGER, sensor6 INTEGER, "
     "sensor7 INTEGER, sensor8 INTEGER, sensor9 INTEGER, sensor10 INTEGER, sensor11 INTEGER, "
     "sensor12 INTEGER, atuador1 INTEGER, atuador2 INTEGER, atuador3 INTEGER, "
     "atuador4 INTEGER, atuador5 INTEGER, atuador6 INTEGER, atuador7 INTEGER, "
     "atuador8 INTEGER, gps INTEGER, veiphodometro TEXT, veiphorimetro INT, veiprpm TEXT, "
     "veiptemperatura1 TEXT, veiptemperatura2 TEXT, veiptemperatura3 TEXT, "
     "veippontoreferencia_cod INTEGER, veippontoreferencia_dist INTEGER, "
     "veippontoreferencia_graus INTEGER, veipmotoristalogin INTEGER, veipGps2 TEXT, "
     "veipBateria2 TEXT, tempDig1 REAL, tempDig2 REAL, tempDig3 REAL, umidDig1 REAL, "
     "umidDig2 REAL, umidDig3 REAL)"},
    {"atuador", "atuador",
     "CREATE TABLE atuador (atuoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, atudescricao TEXT, "
     "atutipo INTEGER, atutpequipamento INTEGER)"},
    {"relatorio_posicoes", "relatorio_posicoes",
     "create table relatorio_posicoes (data TEXT, velocidade INTEGER, ignicao INTEGER, "
     "bloqueio INTEGER, bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, "
     "municipio TEXT, rua TEXT, bairro TEXT, numero INTEGER, satelite INTEGER, memoria INTEGER, "
     "gps INTEGER, rpm INTEGER, ponto_referencia TEXT, hodometro INTEGER, temperatura1 TEXT, "
     "temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)"},
    {"evento", "evento",
     "create table evento (eveoid INTEGER, eveevento TEXT, eveacao TEXT, evelogin TEXT, "
     "evetpequipamento INTEGER, evetimezone TEXT)"},
    {"evento_veiculo", "evento_veiculo",
     "create table evento_veiculo (evveveoid INTEGER, evvveioid INTEGER)"},
    {"rota", "rota",
     "create table rota (rotoid INTEGER, rotnome TEXT, rotraio INTEGER, "
     "rotquantveiculos INTEGER, rotquantpontos INTEGER, rotlogin TEXT)"},
    {"pontos_rota", "pontos_rota",
     "create table pontos_rota (ponindice INTEGER, ponnome TEXT, ponraio INTEGER, "
     "ponlatitude REAL, ponlongitude REAL)"},
    {"area", "area",
     "create table area (areoid INTEGER, arenome TEXT, arequantpontos INTEGER, arelogin TEXT, "
     "aredt_alteracao TEXT, areregra BOOL, areclasse INTEGER)"},
    {"pontos_area", "pontos_area",
     "create table pontos_area (ponindice INTEGER, ponlatitude REAL, ponlongitude REAL)"},
    {"ocorrencia", "ocorrencia",
     "CREATE TABLE IF NOT EXISTS ocorrencia (ocooid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
     "ocoveioid INTEGER, ocoeventoconf TEXT, ocoevento TEXT, ocoacao TEXT, "
     "ocodt_ocorrencia TEXT, ocologinvisualizador TEXT, ocodt_visualizado TEXT, "
     "ocoeveoid INTEGER, ocotextomacro TEXT, ocovideoid varchar, ocovideostatus int)"},
    {"ponto_referencia", "ponto_referencia",
     "CREATE TABLE IF NOT EXISTS ponto_referencia ("
     "poreoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, poreid_embarcado INTEGER, "
     "porenome TEXT, poredescricao TEXT, porelatitude1 REAL, porelongitude1 REAL, "
     "porelatitude2 REAL, porelongitude2 REAL, poreacao TEXT, poreembarcado INTEGER, "
     "porelogin TEXT, porejafoiembarcado INTEGER)"},
    {"login", "login",
     "create table login (logoid INTEGER, loglogin TEXT, lognome TEXT, logemail TEXT, "
     "logsenha TEXT, logpermissao_visualizacao TEXT, logpermissao_comando TEXT, "
     "logpermissao_especial TEXT)"},
    {"login_veiculo", "login_veiculo",
     "create table login_veiculo (logvlogoid INTEGER, logvveioid INTEGER)"},
    {"mensagem_teclado", "mensagem_teclado",
     "create table mensagem_teclado (mentmensagem TEXT, menttipo INTEGER)"},
    {"relatorio", "relatorio",
     "create table relatorio (reloid INTEGER, relnome TEXT, relparametros TEXT, relicone TEXT, "
     "reltipo INTEGER, relmenu INTEGER, relcomando INTEGER, reldispositivos TEXT, "
     "equipamento INTEGER)"},
    {"grupo_comando", "grupo_comando",
     "create table grupo_comando (grcooid INTEGER, grconome TEXT, grcoconfiguracao TEXT)"},
    {"acao_embarcada", "acao_embarcada",
     "create table acao_embarcada (acemoid INTEGER, acemnome TEXT, acemlogin TEXT)"},
    {"macro_teclado_td50", "macro_teclado_td50",
     "create table macro_teclado_td50 (mttdoid INTEGER, mttdnome TEXT, mttdconteudo TEXT, "
     "mttdmacro TEXT, mttdinicial INTEGER, mttdtmttoid INTEGER, mttdsqmoid INTEGER)"},
    {"detalhe_macro_teclado_td50", "detalhe_macro_teclado_td50",
     "CREATE TABLE IF NOT EXISTS detalhe_macro_teclado_td50 ("
     "dttdoid INTEGER PRIMARY KEY AUTOINCREMENT, dttdmttdoid INTEGER, dttdtipo INTEGER, "
     "dttdfuncao INTEGER, dttdcoluna INTEGER, dttdobrigatorio INTEGER)"},
    {"layout_teclado_td50", "layout_teclado_td50",
     "create table layout_teclado_td50 (lttdoid INTEGER, lttdnome TEXT, lttdlogin TEXT, "
     "lttdtravado INTEGER)"},
    {"layout_macro_td50", "layout_macro_td50",
     "create table layout_macro_td50 (lttmlttdoid INTEGER, lttmmttdoid INTEGER, "
     "lttmnome TEXT, lttmpos INTEGER, lttmmttdoidprox INTEGER, atalho INTEGER, tipo INTEGER, "
     "prox_default INTEGER, enviar INTEGER)"},
    {"macro_teclado_td50_atual", "macro_teclado_td50_atual",
     "create table macro_teclado_td50_atual (mttdaoid INTEGER, mttdanome TEXT)"},
    {"tipo_macro_tempo_direcao", "tipo_macro_tempo_direcao",
     "create table tipo_macro_tempo_direcao (tmttoid INTEGER, tmttdescricao TEXT)"},
    {"layout_acao_embarcada_mtc600", "layout_acao_embarcada_mtc600",
     "create table layout_acao_embarcada_mtc600 (laemoid INTEGER, laemnome TEXT)"},
    {"layout_acao_mtc600", "layout_acao_mtc600",
     "create table layout_acao_mtc600 (lamlaemoid INTEGER, lamaemoid INTEGER)"},
    {"acao_embarcada_mtc600", "acao_embarcada_mtc600",
     "create table acao_embarcada_mtc600 (aemoid INTEGER, aemnome TEXT, aemtempo INTEGER, "
     "aemcondicao TEXT, aemacao TEXT)"},
    {"motorista", "motorista",
     "CREATE TABLE motorista (motoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, motonome text, "
     "mototp_cnh text, motodt_admissao text, mototp_moto text, mototp_tipo text, "
     "filinome text, motoclioid INTEGER, motologin INTEGER, motogenerico INTEGER, "
     "motodt_invalidacao text, mototp_doc text, moto_doc text)"},
    {"area_avd", "area_avd",
     "create table area_avd (areavdoid INTEGER, areavdnome TEXT, areavddescricao TEXT, "
     "areavdlatitude1 REAL, areavdlongitude1 REAL, areavdlatitude2 REAL, "
     "areavdlongitude2 REAL, areavdlogin TEXT, areavddt_alteracao TEXT, areavdregra BOOL, "
     "areavdclasse INTEGER)"},
    {"layout_grupo_ponto", "layout_grupo_ponto",
     "create table layout_grupo_ponto (lgpoid INTEGER, lgpnome TEXT)"},
    {"filial", "filial",
     "CREATE TABLE filial (filioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, filinome TEXT, "
     "filiclioid INTEGER)"},
    {"grupoMotorista", "grupoMotorista",
     "create table grupoMotorista (mogroid INTEGER, mogrnome TEXT, mogrclioid INTEGER, "
     "mogrexcluido INTEGER)"},
    {"audioAvd", "audioAvd", "create table audioAvd (mesgoid INTEGER, mesgnome TEXT)"},
    {"pontosReferenciaEmbarcadosAvd", "pontosReferenciaEmbarcadosAvd",
     "create table pontosReferenciaEmbarcadosAvd (lgpdporeoid INTEGER, porenome TEXT)"},
    {"veiculo_gerenciadora", "veiculo_gerenciadora",
     "create table veiculo_gerenciadora (veigoid INTEGER, veigplaca TEXT, veigclinome TEXT)"},
    {"sequenciamento_macros", "sequenciamento_macros",
     "create table sequenciamento_macros (sqmoid INTEGER, sqmnome TEXT)"},
    {"macros_TMS3", "criarTabelaMacroTMS3",
     "create table macros_TMS3 (ltmsoid INTEGER, ltmsnome TEXT, ltmloglogin TEXT)"},
    {"macros_detalhe_TMS3", "criarTabelaMacroTMS3",
     "create table macros_detalhe_TMS3 (ltmdltmsoid INTEGER, ltmdnr_tecla INTEGER, "
     "ltmdnr_macro INTEGER, ltmdtexto TEXT)"},
    {"feriado_grupo", "feriado_grupo",
     "CREATE TABLE feriado_grupo (fegoid integer, fegdescricao text)"},
    {"feriado", "feriado",
     "CREATE TABLE feriado (feroid integer, ferfegoid integer, fernome text, "
     "ferdt_feriado timestamp)"},
    {"area_circular", "area_circular",
     "create table area_circular (id_area INTEGER, nome TEXT, descricao TEXT, latitude REAL, "
     "longitude REAL, raio REAL, login TEXT, data_alteracao TEXT, regra BOOL, classe INTEGER)"},
    {"idioma", "IDIOMA",
     "CREATE TABLE IF NOT EXISTS idioma (idioid integer PRIMARY KEY ON CONFLICT REPLACE, "
     "idilocale text NOT NULL, idinome text NOT NULL)"},
    {"justificativa", "justificativa",
     "CREATE table justificativa (jusoid INTEGER, jusnome TEXT)"},
};

// Built only after the login's bulk load, so the inserts run without index upkeep.
const char* const INDICES[] = {
    "CREATE INDEX idx_area_areoid ON area(areoid);",
    "CREATE INDEX idx_login_veiculo_logvlogoid ON login_veiculo(logvlogoid, logvveioid);",
    "CREATE INDEX idx_atuador_atuoid ON atuador(atuoid);",
    "CREATE INDEX idx_atuador_atutipo ON atuador(atutipo);",
    "CREATE INDEX idx_atuador_atutpequipamento ON atuador(atutpequipamento);",
    "CREATE INDEX idx_ocorrencia_ocooid ON ocorrencia(ocooid);",
    "CREATE INDEX idx_ocorrencia_ocoeventoconf ON ocorrencia(ocoeventoconf COLLATE NOCASE);",
    // A vehicle's occurrences in the order its window lists them, and its unseen ones by
    // condition and event: both read from the index alone, without a sort.
    "CREATE INDEX idx_ocorrencia_ocoveioid ON ocorrencia(ocoveioid, ocoeventoconf, ocooid DESC);",
    "CREATE INDEX idx_ocorrencia_nao_vistas ON ocorrencia(ocoveioid, ocoeventoconf, ocoeveoid, ocooid) "
    "WHERE COALESCE(ocodt_visualizado, '') = '';",
    "CREATE INDEX idx_ocorrencia_ocodt_ocorrencia ON ocorrencia(ocodt_ocorrencia);",
    // A vehicle's last macro (getUltimaMacro, each new occurrence of it): one step down its
    // macros by time, not a pass over all its occurrences (tens of thousands for some). The
    // condition as ORs, the same text in the read: an IN list doubles the index's making.
    "CREATE INDEX idx_ocorrencia_macros ON ocorrencia(ocoveioid, ocodt_ocorrencia) WHERE " OCORRENCIA_MACRO ";",
    // Its last video likewise (the grid's "Vídeo" cell, each change of its row).
    "CREATE INDEX idx_ocorrencia_videos ON ocorrencia(ocoveioid, ocodt_ocorrencia) "
    "WHERE ocovideoid IS NOT NULL AND ocovideoid NOT IN ('', '0');",
    // Whether it is in panic (its window's status, each time the window opens): a seek among
    // its panic occurrences, not a pass over all of them.
    "CREATE INDEX idx_ocorrencia_panico ON ocorrencia(ocoveioid) WHERE ocoeveoid = 0;",
    "CREATE INDEX idx_pontoref_poreoid ON ponto_referencia(poreoid);",
    "CREATE INDEX idx_pontoref_porenome ON ponto_referencia(porenome COLLATE NOCASE);",
    "CREATE INDEX idx_veioculo_posicao_veipveioid ON veiculo_posicao(veipveioid);",
    "CREATE INDEX idx_veiculo_veioid ON veiculo(veioid);",
    "CREATE INDEX idx_veiculo_clioid ON veiculo(veiclioid);",
    // The central lists' order (dados_fatias.cpp): each slice starts at its key, not a scan.
    "CREATE INDEX idx_area_ordem ON area(ifnull(upper(arenome), ''));",
    "CREATE INDEX idx_pontoref_ordem ON ponto_referencia(ifnull(porenome, ''));",
    "CREATE INDEX idx_rota_ordem ON rota(ifnull(upper(rotnome), ''));",
    "CREATE INDEX idx_area_avd_ordem ON area_avd(ifnull(upper(areavdnome), ''));",
    "CREATE INDEX idx_pontos_rota_ordem ON pontos_rota(-ponindice);",
    // One AVD area or route by its id (each of a whole selection shown on the map): a seek,
    // not a pass over tens of thousands each.
    "CREATE INDEX idx_area_avd_areavdoid ON area_avd(areavdoid);",
    "CREATE INDEX idx_rota_rotoid ON rota(rotoid);",
    "CREATE INDEX idx_area_circular_ordem ON area_circular(ifnull(upper(nome), ''));",
    "CREATE INDEX idx_veiculo_gerenciadora_veigoid ON veiculo_gerenciadora(veigoid);",
    // The logins window's two vehicle lists come in this order: read along it in slices.
    "CREATE INDEX idx_veiculo_gerenciadora_ordem ON veiculo_gerenciadora(" ORDEM_VEICULOS_GERENCIADORA ");",
};

}  // namespace

QString dados::nomeTabela(const QString& nome)
{
    for (const auto& t : TABELAS) {
        if (nome.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0)
            return QLatin1String(t.nome);
    }
    return QString();
}

void dados::criarTabelas()
{
    SLOG(LOG_BD, " %s\n", "criarTabelas()");
    QVector<QSqlError> erros;
    erros.reserve(int(std::size(TABELAS)));
    for (const auto& t : TABELAS) {
        QSqlQuery q(m_db);
        q.exec(QLatin1String(t.criacao));
        erros << q.lastError();
    }
    // Only the table's presence counts, as with a table left over by an older schema; the
    // list read once, as a store is made at every logoff.
    const QStringList presentes = m_db.tables(QSql::AllTables);
    int i = 0;
    for (const auto& t : TABELAS) {
        if (!presentes.contains(QLatin1String(t.nome))) {
            SLOG(LOG_BD, " %s %s\n", t.nome, SL1(erros.at(i).text()));
            m_erro += tr("Erro ao criar tabela ") + QLatin1String(t.nomeNaMensagem);
        }
        ++i;
    }
    garantirColunaVideovigilancia();
}

// A veiculo table from an older schema may lack the video-surveillance column.
void dados::garantirColunaVideovigilancia()
{
    QSqlQuery q(m_db);
    bool tem = false;
    if (q.exec(QStringLiteral("PRAGMA table_info(veiculo)"))) {
        while (!tem && q.next())
            tem = q.value(1).toString().compare(QLatin1String("veivideovigilancia"),
                                                Qt::CaseInsensitive) == 0;
    }
    if (tem)
        return;
    QSqlQuery alterar(m_db);
    if (!alterar.exec(QStringLiteral(
            "ALTER TABLE veiculo ADD COLUMN veivideovigilancia INTEGER NOT NULL DEFAULT 0")))
        falha(QT_TR_NOOP("Erro ao atualizar a tabela veiculo.\nDetalhes: "), alterar.lastError());
}

void dados::popularTabelas()
{
    insTimezonesSuportados();
}

void dados::criarIndices()
{
    SLOG(LOG_BD, " %s\n", "criarIndices()");
    for (int i = 0; i < contarIndices(); ++i)
        criarIndice(i);
    concluirIndices();
}

int dados::contarIndices()
{
    return static_cast<int>(std::size(INDICES)) + contarFatiasResumo();
}

void dados::criarIndice(int i)
{
    if (i < 0 || i >= contarIndices())
        return;
    const int indices = static_cast<int>(std::size(INDICES));
    if (i >= indices) {
        contarResumoOcorrencias(i - indices);
        return;
    }
    if (i == 0)
        sorterEmBloco();
    QSqlQuery q(m_db);
    if (!q.exec(QLatin1String(INDICES[i])) && m_erroIndices.type() == QSqlError::NoError)
        m_erroIndices = q.lastError();
}

// With temporary storage in memory SQLite's sorter takes one allocation per row (then frees
// them all): most of an index statement over tens of thousands of occurrences. Temporary
// storage on file gives it one block, with nothing written below its spill size (about eight
// megabytes of keys here). Changing it drops the temporary objects, so it is set before the
// summary's are made, and set back for them (their writes per occurrence stay in memory).
void dados::sorterEmBloco()
{
    m_resumoMantido = false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA temp_store = FILE")))
        SLOG(LOG_BD, " %s %s\n", "temp_store", SL1(q.lastError().text()));
}

void dados::concluirIndices()
{
    if (m_erroIndices.type() != QSqlError::NoError)
        falha(QT_TR_NOOP("Erro ao criar indices na base local.\nDetalhes: "), m_erroIndices);
    m_erroIndices = QSqlError();
}
