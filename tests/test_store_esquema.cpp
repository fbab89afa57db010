// The store's schema, indexes and fixed content, checked against the documented tables.
#include <QSqlQuery>
#include <QTimeZone>
#include <QtTest>

#include "ambienteteste.h"
#include "baseteste.h"
#include "base/stidioma.h"
#include "store/dados.h"

namespace {

// One table as it should be. The column text is compared as a whole string, so its spacing and
// separators matter as much as its names.
struct tabelaDocumentada {
    const char* nome;
    const char* colunas;  // "name TYPE [constraint]", in declaration order
};

// Three tests read this list: one compares each table's columns, one the full set of table names,
// and one goes through it to look for indexes. A table added to the store needs an entry here.
// Columns must stand in the order they are declared, parted by a comma and one space, with
// constraints in the order colunasReais writes them: key, conflict rule, AUTOINCREMENT, NOT NULL,
// DEFAULT.
const tabelaDocumentada TABELAS[] = {
    {"timezone",
     "tzid INTEGER PRIMARY KEY ON CONFLICT REPLACE, tznome TEXT NOT NULL"},
    {"cliente",
     "clioid INTEGER, clinome TEXT, clitelefone TEXT, cliendereco TEXT"},
    {"veiculo",
     "veioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, veiclioid INTEGER, "
     "veiplaca TEXT, veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, "
     "porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 INTEGER, "
     "veiserial1 INTEGER, veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, "
     "veisensor4 INTEGER, veisensor5 INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, "
     "veisensor8 INTEGER, veisensor9 INTEGER, veisensor10 INTEGER, "
     "veisensor11 INTEGER, veisensor12 INTEGER, veiatuador1 INTEGER, "
     "veiatuador2 INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, "
     "veiatuador5 INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, "
     "veiatuador8 INTEGER, veisatelital INTEGER, veioperacao INTEGER, veirota TEXT, "
     "veinota1 TEXT, veinota2 TEXT, veidescr1 TEXT, veidescr2 TEXT, veifrota TEXT, "
     "veigrupo TEXT, veiEquipModelo INTEGER, veicameras INTEGER, "
     "veiEquipClasse INTEGER, mpba INTEGER, veiCorIcone INTEGER, "
     "veivideovigilancia INTEGER NOT NULL DEFAULT 0, veidtcriacao TEXT, "
     "veiEquipClasseNova INTEGER"},
    {"veiculo_posicao",
     "veipveioid INTEGER PRIMARY KEY, veipdata TEXT, veipvelocidade REAL, "
     "veipignicao INTEGER, veipbloqueio INTEGER, veipbateria INTEGER, "
     "veiplatitude REAL, veiplongitude REAL, veippais TEXT, veipestado TEXT, "
     "veipmunicipio TEXT, veiprua TEXT, veipbairro TEXT, veipnumero INTEGER, "
     "veipsatelite INTEGER, veipmemoria INTEGER, veipporenome TEXT, sensor1 INTEGER, "
     "sensor2 INTEGER, sensor3 INTEGER, sensor4 INTEGER, sensor5 INTEGER, "
     "sensor6 INTEGER, sensor7 INTEGER, sensor8 INTEGER, sensor9 INTEGER, "
     "sensor10 INTEGER, sensor11 INTEGER, sensor12 INTEGER, atuador1 INTEGER, "
     "atuador2 INTEGER, atuador3 INTEGER, atuador4 INTEGER, atuador5 INTEGER, "
     "atuador6 INTEGER, atuador7 INTEGER, atuador8 INTEGER, gps INTEGER, "
     "veiphodometro TEXT, veiphorimetro INT, veiprpm TEXT, veiptemperatura1 TEXT, "
     "veiptemperatura2 TEXT, veiptemperatura3 TEXT, veippontoreferencia_cod INTEGER, "
     "veippontoreferencia_dist INTEGER, veippontoreferencia_graus INTEGER, "
     "veipmotoristalogin INTEGER, veipGps2 TEXT, veipBateria2 TEXT, tempDig1 REAL, "
     "tempDig2 REAL, tempDig3 REAL, umidDig1 REAL, umidDig2 REAL, umidDig3 REAL"},
    {"atuador",
     "atuoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, atudescricao TEXT, "
     "atutipo INTEGER, atutpequipamento INTEGER"},
    {"relatorio_posicoes",
     "data TEXT, velocidade INTEGER, ignicao INTEGER, bloqueio INTEGER, "
     "bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, municipio TEXT, "
     "rua TEXT, bairro TEXT, numero INTEGER, satelite INTEGER, memoria INTEGER, "
     "gps INTEGER, rpm INTEGER, ponto_referencia TEXT, hodometro INTEGER, "
     "temperatura1 TEXT, temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, "
     "temperatura3 TEXT"},
    {"evento",
     "eveoid INTEGER, eveevento TEXT, eveacao TEXT, evelogin TEXT, "
     "evetpequipamento INTEGER, evetimezone TEXT"},
    {"evento_veiculo",
     "evveveoid INTEGER, evvveioid INTEGER"},
    {"rota",
     "rotoid INTEGER, rotnome TEXT, rotraio INTEGER, rotquantveiculos INTEGER, "
     "rotquantpontos INTEGER, rotlogin TEXT"},
    {"pontos_rota",
     "ponindice INTEGER, ponnome TEXT, ponraio INTEGER, ponlatitude REAL, "
     "ponlongitude REAL"},
    {"area",
     "areoid INTEGER, arenome TEXT, arequantpontos INTEGER, arelogin TEXT, "
     "aredt_alteracao TEXT, areregra BOOL, areclasse INTEGER"},
    {"pontos_area",
     "ponindice INTEGER, ponlatitude REAL, ponlongitude REAL"},
    {"ocorrencia",
     "ocooid INTEGER PRIMARY KEY ON CONFLICT REPLACE, ocoveioid INTEGER, "
     "ocoeventoconf TEXT, ocoevento TEXT, ocoacao TEXT, ocodt_ocorrencia TEXT, "
     "ocologinvisualizador TEXT, ocodt_visualizado TEXT, ocoeveoid INTEGER, "
     "ocotextomacro TEXT, ocovideoid varchar, ocovideostatus int"},
    {"ponto_referencia",
     "poreoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, poreid_embarcado INTEGER, "
     "porenome TEXT, poredescricao TEXT, porelatitude1 REAL, porelongitude1 REAL, "
     "porelatitude2 REAL, porelongitude2 REAL, poreacao TEXT, poreembarcado INTEGER, "
     "porelogin TEXT, porejafoiembarcado INTEGER"},
    {"login",
     "logoid INTEGER, loglogin TEXT, lognome TEXT, logemail TEXT, logsenha TEXT, "
     "logpermissao_visualizacao TEXT, logpermissao_comando TEXT, "
     "logpermissao_especial TEXT"},
    {"login_veiculo",
     "logvlogoid INTEGER, logvveioid INTEGER"},
    {"mensagem_teclado",
     "mentmensagem TEXT, menttipo INTEGER"},
    {"relatorio",
     "reloid INTEGER, relnome TEXT, relparametros TEXT, relicone TEXT, "
     "reltipo INTEGER, relmenu INTEGER, relcomando INTEGER, reldispositivos TEXT, "
     "equipamento INTEGER"},
    {"grupo_comando",
     "grcooid INTEGER, grconome TEXT, grcoconfiguracao TEXT"},
    {"acao_embarcada",
     "acemoid INTEGER, acemnome TEXT, acemlogin TEXT"},
    {"macro_teclado_td50",
     "mttdoid INTEGER, mttdnome TEXT, mttdconteudo TEXT, mttdmacro TEXT, "
     "mttdinicial INTEGER, mttdtmttoid INTEGER, mttdsqmoid INTEGER"},
    {"detalhe_macro_teclado_td50",
     "dttdoid INTEGER PRIMARY KEY AUTOINCREMENT, dttdmttdoid INTEGER, "
     "dttdtipo INTEGER, dttdfuncao INTEGER, dttdcoluna INTEGER, "
     "dttdobrigatorio INTEGER"},
    {"layout_teclado_td50",
     "lttdoid INTEGER, lttdnome TEXT, lttdlogin TEXT, lttdtravado INTEGER"},
    {"layout_macro_td50",
     "lttmlttdoid INTEGER, lttmmttdoid INTEGER, lttmnome TEXT, lttmpos INTEGER, "
     "lttmmttdoidprox INTEGER, atalho INTEGER, tipo INTEGER, prox_default INTEGER, "
     "enviar INTEGER"},
    {"macro_teclado_td50_atual",
     "mttdaoid INTEGER, mttdanome TEXT"},
    {"tipo_macro_tempo_direcao",
     "tmttoid INTEGER, tmttdescricao TEXT"},
    {"layout_acao_embarcada_mtc600",
     "laemoid INTEGER, laemnome TEXT"},
    {"layout_acao_mtc600",
     "lamlaemoid INTEGER, lamaemoid INTEGER"},
    {"acao_embarcada_mtc600",
     "aemoid INTEGER, aemnome TEXT, aemtempo INTEGER, aemcondicao TEXT, aemacao TEXT"},
    {"motorista",
     "motoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, motonome text, mototp_cnh text, "
     "motodt_admissao text, mototp_moto text, mototp_tipo text, filinome text, "
     "motoclioid INTEGER, motologin INTEGER, motogenerico INTEGER, "
     "motodt_invalidacao text, mototp_doc text, moto_doc text"},
    {"area_avd",
     "areavdoid INTEGER, areavdnome TEXT, areavddescricao TEXT, areavdlatitude1 REAL, "
     "areavdlongitude1 REAL, areavdlatitude2 REAL, areavdlongitude2 REAL, "
     "areavdlogin TEXT, areavddt_alteracao TEXT, areavdregra BOOL, "
     "areavdclasse INTEGER"},
    {"layout_grupo_ponto",
     "lgpoid INTEGER, lgpnome TEXT"},
    {"filial",
     "filioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, filinome TEXT, "
     "filiclioid INTEGER"},
    {"grupoMotorista",
     "mogroid INTEGER, mogrnome TEXT, mogrclioid INTEGER, mogrexcluido INTEGER"},
    {"audioAvd",
     "mesgoid INTEGER, mesgnome TEXT"},
    {"pontosReferenciaEmbarcadosAvd",
     "lgpdporeoid INTEGER, porenome TEXT"},
    {"veiculo_gerenciadora",
     "veigoid INTEGER, veigplaca TEXT, veigclinome TEXT"},
    {"sequenciamento_macros",
     "sqmoid INTEGER, sqmnome TEXT"},
    {"macros_TMS3",
     "ltmsoid INTEGER, ltmsnome TEXT, ltmloglogin TEXT"},
    {"macros_detalhe_TMS3",
     "ltmdltmsoid INTEGER, ltmdnr_tecla INTEGER, ltmdnr_macro INTEGER, ltmdtexto TEXT"},
    {"feriado_grupo",
     "fegoid integer, fegdescricao text"},
    {"feriado",
     "feroid integer, ferfegoid integer, fernome text, ferdt_feriado timestamp"},
    {"area_circular",
     "id_area INTEGER, nome TEXT, descricao TEXT, latitude REAL, longitude REAL, "
     "raio REAL, login TEXT, data_alteracao TEXT, regra BOOL, classe INTEGER"},
    {"idioma",
     "idioid integer PRIMARY KEY ON CONFLICT REPLACE, idilocale text NOT NULL, "
     "idinome text NOT NULL"},
    {"justificativa",
     "jusoid INTEGER, jusnome TEXT"},
};

// The indexes built after the login's load: "table: index(column[ COLLATE x]), ...", an
// expression as it was written.
const char* const INDICES[] = {
    "area: idx_area_areoid(areoid), idx_area_ordem(ifnull(upper(arenome), ''))",
    "area_avd: idx_area_avd_areavdoid(areavdoid), idx_area_avd_ordem(ifnull(upper(areavdnome), ''))",
    "area_circular: idx_area_circular_ordem(ifnull(upper(nome), ''))",
    "rota: idx_rota_ordem(ifnull(upper(rotnome), '')), idx_rota_rotoid(rotoid)",
    "login_veiculo: idx_login_veiculo_logvlogoid(logvlogoid, logvveioid)",
    "atuador: idx_atuador_atuoid(atuoid), idx_atuador_atutipo(atutipo), "
    "idx_atuador_atutpequipamento(atutpequipamento)",
    "ocorrencia: idx_ocorrencia_ocooid(ocooid), "
    "idx_ocorrencia_ocoeventoconf(ocoeventoconf COLLATE NOCASE), "
    "idx_ocorrencia_ocoveioid(ocoveioid, ocoeventoconf, ocooid), "
    "idx_ocorrencia_nao_vistas(ocoveioid, ocoeventoconf, ocoeveoid, ocooid), "
    "idx_ocorrencia_macros(ocoveioid, ocodt_ocorrencia), "
    "idx_ocorrencia_videos(ocoveioid, ocodt_ocorrencia), idx_ocorrencia_panico(ocoveioid), "
    "idx_ocorrencia_ocodt_ocorrencia(ocodt_ocorrencia)",
    "pontos_rota: idx_pontos_rota_ordem(-ponindice)",
    "ponto_referencia: idx_pontoref_poreoid(poreoid), "
    "idx_pontoref_porenome(porenome COLLATE NOCASE), idx_pontoref_ordem(ifnull(porenome, ''))",
    "veiculo_posicao: idx_veioculo_posicao_veipveioid(veipveioid)",
    "veiculo: idx_veiculo_veioid(veioid), idx_veiculo_clioid(veiclioid)",
    "veiculo_gerenciadora: idx_veiculo_gerenciadora_veigoid(veigoid), "
    "idx_veiculo_gerenciadora_ordem((ifnull(char(2) || upper(veigclinome), char(1)) || char(1) || "
    "ifnull(char(2) || veigplaca, char(1))))",
};

// A table's columns as PRAGMA table_info and the stored statement give them.
QString colunasReais(const QString& tabela)
{
    const QString sql = baseTeste::valor(
        QStringLiteral("select sql from sqlite_master where type = 'table' and name = '%1'")
            .arg(tabela)).toString();
    QStringList colunas;
    QSqlQuery q(baseTeste::conexao());
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
    // The fields of table_info are, from 0: position, name, type, not-null flag, default value and
    // place in the primary key.
    while (q.next()) {
        QString c = q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        // The last field is 0 outside the key and 1 for its first column. A second key column
        // would give 2 and would not be labelled here; the documented tables have at most one.
        if (q.value(5).toInt() == 1) {
            c += QStringLiteral(" PRIMARY KEY");
            // Searches the whole statement and not this column's part of it, which is enough while
            // a table has a single key column.
            if (sql.contains(QStringLiteral("PRIMARY KEY ON CONFLICT REPLACE"), Qt::CaseInsensitive))
                c += QStringLiteral(" ON CONFLICT REPLACE");
            if (sql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive))
                c += QStringLiteral(" AUTOINCREMENT");
        }
        if (q.value(3).toInt() == 1)
            c += QStringLiteral(" NOT NULL");
        // The default is NULL when none was declared. For veivideovigilancia the pieces add up to
        // "veivideovigilancia INTEGER NOT NULL DEFAULT 0".
        if (!q.value(4).isNull())
            c += QStringLiteral(" DEFAULT ") + q.value(4).toString();
        colunas << c;
    }
    return colunas.join(QStringLiteral(", "));
}

// Writes a table's indexes in the form the index list above uses, such as
// "idx_rota_rotoid(rotoid)", parted by a comma and a space. A table with no index gives an empty
// text, and tabelasComoDocumentadas relies on that.
QString indicesReais(const QString& tabela)
{
    QStringList indices;
    QSqlQuery lista(baseTeste::conexao());
    lista.exec(QStringLiteral("PRAGMA index_list(%1)").arg(tabela));
    while (lista.next()) {
        const QString nome = lista.value(1).toString();
        QStringList colunas;
        // A query of its own, since the outer one is still being stepped through the list of
        // indexes.
        QSqlQuery info(baseTeste::conexao());
        // index_xinfo is used instead of index_info because it also gives the collation, in field
        // 4, and tells key columns from added ones, in field 5.
        info.exec(QStringLiteral("PRAGMA index_xinfo(%1)").arg(nome));
        while (info.next()) {
            // SQLite adds the rowid to the end of such an index and lists it too. Without this
            // test it would appear as one more column with no name.
            if (info.value(5).toInt() != 1)  // key columns only
                continue;
            // A column number of -2 marks an expression, which has no column name to print, so its
            // text has to come from the CREATE INDEX statement.
            if (info.value(1).toInt() == -2) {  // with an expression: the statement's whole key text
                const QString sql = baseTeste::valor(
                    QStringLiteral("select sql from sqlite_master where type = 'index' and name = '%1'").arg(nome))
                                        .toString();
                // Takes what lies between the first opening and the last closing parenthesis, so
                // nested ones stay: from "on rota(ifnull(upper(rotnome), ''))" it gives
                // "ifnull(upper(rotnome), '')".
                const int abre = sql.indexOf(QLatin1Char('('));
                colunas = QStringList{sql.mid(abre + 1, sql.lastIndexOf(QLatin1Char(')')) - abre - 1)};
                // The text just taken already holds the whole key, so going on would add its
                // columns a second time.
                break;
            }
            // BINARY is SQLite's default and is left out. Another collation is written after the
            // name, as in "porenome COLLATE NOCASE".
            const QString coll = info.value(4).toString();
            colunas << info.value(2).toString()
                           + (coll == QLatin1String("BINARY") ? QString()
                                                               : QStringLiteral(" COLLATE ") + coll);
        }
        indices << nome + QLatin1Char('(') + colunas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // Sorted by name, so the result does not depend on the order in which SQLite lists the
    // indexes. The expected side is sorted in the same way.
    indices.sort();
    return indices.join(QStringLiteral(", "));
}

// Names exactly, declared types and constraints regardless of case (SQLite reports some
// types upper-cased).
QString normalizar(const QString& colunas)
{
    QStringList saida;
    // Splits at each comma followed by a space, so a type or default containing that pair would be
    // cut in two.
    for (const QString& c : colunas.split(QStringLiteral(", "))) {
        // The name ends at the first space. "ocovideoid varchar" becomes "ocovideoid VARCHAR",
        // while a name such as veiEquipModelo keeps its capitals and must match exactly.
        const int espaco = c.indexOf(QLatin1Char(' '));
        saida << c.left(espaco) + c.mid(espaco).toUpper();
    }
    return saida.join(QStringLiteral(", "));
}

}  // namespace

// Opening a baseTeste makes the store create its tables, and the tests then read SQLite's own
// catalogue or run plain SQL to see what was made. Indexes are not there from the start: they
// appear when criarIndices is called, once per database, because a second call fails. The later
// tests cover the fixed time zones, the languages, what a repeated key does, and how errors are
// gathered and taken.
class TestStoreEsquema : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void tabelasComoDocumentadas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("colunas");
        // The table name is also the row name, so a failure says which table differs.
        for (const auto& t : TABELAS)
            QTest::newRow(t.nome) << QString::fromLatin1(t.nome) << QString::fromLatin1(t.colunas);
    }
    void tabelasComoDocumentadas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, colunas);
        baseTeste base;
        // Checked first, so that a table that could not be created shows the store's own message
        // and not just a difference in columns.
        QCOMPARE(base->getErro(), QString());
        // Both sides pass through normalizar, so a type written as "text" in the list matches
        // whatever case SQLite reports.
        QCOMPARE(normalizar(colunasReais(tabela)), normalizar(colunas));
        QCOMPARE(indicesReais(tabela), QString());  // no index before the load is over
    }

    // Covers the other direction: the test above finds a documented table that is absent or
    // different, this one finds a table that nobody documented.
    void nenhumaTabelaAlemDasDocumentadas()
    {
        baseTeste base;
        QStringList documentadas;
        for (const auto& t : TABELAS)
            documentadas << QString::fromLatin1(t.nome);
        documentadas.sort();
        // The filter leaves out SQLite's own tables, such as sqlite_sequence, which exists because
        // one table uses AUTOINCREMENT.
        QStringList reais = baseTeste::linhas(QStringLiteral(
            "select name from sqlite_master where type = 'table' and name not like 'sqlite_%' "
            "order by name"));
        // Sorted again here so that both lists follow the order of QString, whatever order the
        // database used.
        reais.sort();
        QCOMPARE(reais, documentadas);
    }

    // Turns each documented line into the same shape that indicesReais gives, then compares the
    // two full lists. An index that is absent, extra, renamed or over other columns makes the test
    // fail.
    void indicesDepoisDaCarga()
    {
        baseTeste base;
        base->criarIndices();
        QCOMPARE(base->getErro(), QString());
        QStringList esperados;
        for (const char* linha : INDICES) {
            const QString l = QString::fromLatin1(linha);
            // The table name ends at the first colon, and the indexes start two characters later,
            // after the colon and its space.
            const int dois = l.indexOf(QLatin1Char(':'));
            // Split between indexes only: an expression holds "), " of its own.
            QStringList indices = l.mid(dois + 2).split(QStringLiteral("), idx_"));
            // The split eats the closing parenthesis of each part but the last and the "idx_" of
            // each part but the first, and both are put back. From "idx_x(p), idx_y(q)" come
            // "idx_x(p" and "y(q)", which turn into "idx_x(p)" and "idx_y(q)" again.
            for (int i = 0; i < indices.size(); ++i) {
                if (i < indices.size() - 1)
                    indices[i] += QLatin1Char(')');
                if (i > 0)
                    indices[i].prepend(QStringLiteral("idx_"));
            }
            indices.sort();
            esperados << l.left(dois) + QStringLiteral(": ") + indices.join(QStringLiteral(", "));
        }
        QStringList reais;
        // Goes through all documented tables and not just those with expected indexes, so an index
        // on some other table is noticed too. Tables without one are skipped, as the expected list
        // has no line for them.
        for (const auto& t : TABELAS) {
            const QString indices = indicesReais(QString::fromLatin1(t.nome));
            if (!indices.isEmpty())
                reais << QString::fromLatin1(t.nome) + QStringLiteral(": ") + indices;
        }
        esperados.sort();
        reais.sort();
        QCOMPARE(reais, esperados);

        // The statements carry no IF NOT EXISTS: a second pass fails and says so.
        base->criarIndices();
        // The error text was emptied by the check after the first pass, so what is read here comes
        // from the second. Just the start is compared, since the details are the database's own
        // words.
        QVERIFY(base->getErro().startsWith(
            QStringLiteral("Erro ao criar indices na base local.\nDetalhes: ")));
    }

    // The fixed content: one row per platform zone, numbered in the platform's order.
    void fusosDaPlataforma()
    {
        baseTeste base;
        // The number of zones depends on the platform, so the expected values come from the same
        // Qt call and not from fixed figures.
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        QCOMPARE(baseTeste::contar(QStringLiteral("timezone")), ids.size());
        // Numbering starts at 1, so the first zone has tzid 1 and the last has a tzid equal to the
        // number of zones.
        QCOMPARE(baseTeste::valor(QStringLiteral("select tznome from timezone where tzid = 1")).toString(),
                 QString::fromUtf8(ids.first()));
        QCOMPARE(baseTeste::valor(QStringLiteral("select tzid from timezone where tznome = '%1'")
                                      .arg(QString::fromUtf8(ids.last()))).toInt(),
                 ids.size());

        const QList<QTimeZone> lista = base->getListTimezone();
        QCOMPARE(lista.size(), ids.size());
        // The store's list is sorted by zone id. Strictly less also rules out the same zone
        // appearing twice.
        for (int i = 1; i < lista.size(); ++i)
            QVERIFY(lista.at(i - 1).id() < lista.at(i).id());
        QCOMPARE(base->getTimeZoneById(QStringLiteral("America/Sao_Paulo")).id(),
                 QByteArray("America/Sao_Paulo"));
        // An unknown name, like a null one below, gives an invalid zone and not a default, so a
        // caller has to check isValid before using it.
        QVERIFY(!base->getTimeZoneById(QStringLiteral("Nada/Aqui")).isValid());
        QVERIFY(!base->getTimeZoneById(QString()).isValid());
    }

    void idiomas()
    {
        baseTeste base;
        QCOMPARE(base->getListaIdiomas().size(), 0);
        // Asking for an id that is not there gives an empty language and not an error.
        QCOMPARE(base->getIdiomaById(3).getNome(), QString());
        // The idilocale column is NOT NULL, and still this null text has to be accepted: the error
        // check below is empty and the row is found again by its id.
        base->insIdioma(1, QString(), QStringLiteral("Sistema"));
        base->insIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Espanhol"));
        base->insIdioma(4, QStringLiteral("en_GB"), QStringLiteral("Ingles"));
        base->insIdioma(4, QStringLiteral("en_GB"), QStringLiteral("Inglês"));  // replaces
        QCOMPARE(base->getErro(), QString());
        const QList<stIdioma> lista = base->getListaIdiomas();
        // Three languages are stored but two are listed. Row 1 stays out of the list and can be
        // reached by id alone.
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista.at(0).getNome(), QStringLiteral("Espanhol"));
        QCOMPARE(lista.at(1).getNome(), QStringLiteral("Inglês"));
        QCOMPARE(base->getIdiomaById(1).getNome(), QStringLiteral("Sistema"));
        QCOMPARE(base->getIdiomaById(4).getLocale(), QStringLiteral("en_GB"));
    }

    // How each kind of key treats a repeated insert.
    void chaves_data()
    {
        // Two columns are needed to tell the outcomes apart: one row and accepted means the old
        // row was replaced, one row and refused means the key rejected the second, and two rows
        // mean that the table has no key.
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("segundaAceita");
        QTest::newRow("veiculo") << "insert into veiculo (veioid, veiplaca) values (7, 'X')"
                                 << "veiculo" << 1 << true;
        QTest::newRow("atuador") << "insert into atuador (atuoid) values (7)" << "atuador" << 1 << true;
        QTest::newRow("ocorrencia") << "insert into ocorrencia (ocooid) values (7)" << "ocorrencia" << 1 << true;
        QTest::newRow("ponto_referencia") << "insert into ponto_referencia (poreoid) values (7)"
                                          << "ponto_referencia" << 1 << true;
        QTest::newRow("motorista") << "insert into motorista (motoid) values (7)" << "motorista" << 1 << true;
        QTest::newRow("filial") << "insert into filial (filioid) values (7)" << "filial" << 1 << true;
        // This key has no ON CONFLICT REPLACE, so the second insert fails and the first row stays.
        // Code that stores a position again has to deal with the old row itself.
        QTest::newRow("veiculo_posicao") << "insert into veiculo_posicao (veipveioid) values (7)"
                                         << "veiculo_posicao" << 1 << false;
        // From here on the tables have no key, so the same id, or the same pair, can be stored
        // twice. Avoiding duplicates is up to whoever writes.
        QTest::newRow("cliente") << "insert into cliente (clioid) values (7)" << "cliente" << 2 << true;
        QTest::newRow("evento_veiculo") << "insert into evento_veiculo values (7, 8)"
                                        << "evento_veiculo" << 2 << true;
        QTest::newRow("layout_acao_mtc600") << "insert into layout_acao_mtc600 values (7, 8)"
                                            << "layout_acao_mtc600" << 2 << true;
    }
    void chaves()
    {
        QFETCH(QString, insercao);
        QFETCH(QString, tabela);
        QFETCH(int, linhas);
        QFETCH(bool, segundaAceita);
        baseTeste base;
        QVERIFY(baseTeste::executar(insercao));
        // Runs the very same statement again. The result is compared with the expected one,
        // because for veiculo_posicao a failure is the right answer.
        QCOMPARE(baseTeste::executar(insercao), segundaAceita);
        QCOMPARE(baseTeste::contar(tabela), linhas);
    }

    void valoresGuardados()
    {
        baseTeste base;
        QVERIFY(baseTeste::executar(QStringLiteral("insert into veiculo (veioid) values (1)")));
        // The insert gave just the id, so this 0 comes from the column's DEFAULT. The column is
        // NOT NULL, and without the default the insert would fail.
        QCOMPARE(baseTeste::valor(QStringLiteral("select veivideovigilancia from veiculo")).toInt(), 0);
        QVERIFY(baseTeste::executar(
            QStringLiteral("insert into ocorrencia (ocooid) values (9223372036854775000)")));
        // This id lies 808 below 2 to the power of 63. Doubles are 1024 apart in that range, so
        // passing the id through one would change it.
        QCOMPARE(baseTeste::valor(QStringLiteral("select ocooid from ocorrencia")).toLongLong(),
                 Q_INT64_C(9223372036854775000));

        // Field ids keep growing after the table was emptied.
        const QString campo = QStringLiteral("insert into detalhe_macro_teclado_td50 (dttdmttdoid) values (1)");
        // Two fields are inserted, which get ids 1 and 2. If the first insert fails, the second is
        // not tried.
        QVERIFY(baseTeste::executar(campo) && baseTeste::executar(campo));
        QCOMPARE(baseTeste::valor(QStringLiteral("select max(dttdoid) from detalhe_macro_teclado_td50")).toInt(), 2);
        // Clearing the macros must empty the field table as well: the row read next is the new one
        // with id 3, and not the old one with id 1.
        base->limparMacroTd50();
        QVERIFY(baseTeste::executar(campo));
        QCOMPARE(baseTeste::valor(QStringLiteral("select dttdoid from detalhe_macro_teclado_td50")).toInt(), 3);

        // No idilocale is given, and the column is NOT NULL with no default, so the insert is
        // refused. The replace rule in this table belongs to its key and does not help here.
        QVERIFY(!baseTeste::executar(QStringLiteral("insert into idioma (idioid, idinome) values (5, 'x')")));
    }

    // Failures are gathered into one text in the order they happen. Taking the text with getErro
    // also empties it, so a caller that needs it twice has to keep a copy.
    void erroTomadoUmaVez()
    {
        baseTeste base;
        // Dropping the tables is a simple way to make the two clearing calls below fail.
        baseTeste::executar(QStringLiteral("drop table rota"));
        baseTeste::executar(QStringLiteral("drop table area"));
        base->limparRotas();
        base->limparAreas();
        const QString erro = base->getErro();
        QVERIFY(erro.startsWith(QStringLiteral("Erro ao limpar a tabela rota.\nDetalhes: ")));
        QVERIFY(erro.contains(QStringLiteral("rota")));
        // Where the second message starts. It must be greater than 0, which rules out both a
        // message that was not found, given as -1, and one that comes first.
        const int segundo = erro.indexOf(QStringLiteral("Erro ao limpar a tabela area.\nDetalhes: "));
        QVERIFY(segundo > 0);
        QVERIFY(!erro.mid(0, segundo).endsWith(QLatin1Char('\n')));  // joined with no separator
        // The second call gives nothing, because the first one already took both messages.
        QCOMPARE(base->getErro(), QString());
    }
};

QTEST_GUILESS_MAIN(TestStoreEsquema)
#include "test_store_esquema.moc"
