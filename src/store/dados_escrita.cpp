// The store's fleet writes (customers, vehicles, last positions) and its language and
// time-zone tables.
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtMath>

#include "base/sdebug.h"
#include "base/stidioma.h"
#include "store/dadoscliente.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {

// Writes customers, vehicles and last positions to the store's database, and fills and reads its
// time-zone and language tables. The two wide tables share one scheme: a column list here produces
// the SQL text, preparada hands back a statement for it, and a vincular function fills that
// statement by position before it is executed. The narrow tables go through executar with their
// values given inline, and reads go through ler and a leituraBd cursor. The order of each column
// list is therefore a contract with its vincular function: a column added, moved or dropped in one
// must change in the other.
const char* const COLUNAS_VEICULO[] = {
    "veioid", "veiclioid", "veiplaca", "veimodelo_marca", "veicor", "veidescricao",
    "porta_panico", "porta_bloqueio", "veiserial0", "veiserial1", "veisensor1", "veisensor2",
    "veisensor3", "veisensor4", "veisensor5", "veisensor6", "veisensor7", "veisensor8",
    "veisensor9", "veisensor10", "veisensor11", "veisensor12", "veiatuador1", "veiatuador2",
    "veiatuador3", "veiatuador4", "veiatuador5", "veiatuador6", "veiatuador7", "veiatuador8",
    "veisatelital", "veioperacao", "veirota", "veinota1", "veinota2", "veidescr1", "veidescr2",
    "veifrota", "veigrupo", "veiEquipModelo", "veicameras", "veiEquipClasse", "mpba",
    "veiCorIcone", "veivideovigilancia", "veidtcriacao", "veiEquipClasseNova"};

// The write order: the table's own order but with veippais after veipBateria2.
const char* const COLUNAS_POSICAO[] = {
    "veipveioid", "veipdata", "veipvelocidade", "veipignicao", "veipbloqueio", "veipbateria",
    "veiplatitude", "veiplongitude", "veipestado", "veipmunicipio", "veiprua", "veipbairro",
    "veipnumero", "veipsatelite", "veipmemoria", "veipporenome", "sensor1", "sensor2",
    "sensor3", "sensor4", "sensor5", "sensor6", "sensor7", "sensor8", "sensor9", "sensor10",
    "sensor11", "sensor12", "atuador1", "atuador2", "atuador3", "atuador4", "atuador5",
    "atuador6", "atuador7", "atuador8", "gps", "veiphodometro", "veiphorimetro", "veiprpm",
    "veiptemperatura1", "veiptemperatura2", "veiptemperatura3", "veippontoreferencia_cod",
    "veippontoreferencia_dist", "veippontoreferencia_graus", "veipmotoristalogin", "veipGps2",
    "veipBateria2", "veippais", "tempDig1", "tempDig2", "tempDig3", "umidDig1", "umidDig2",
    "umidDig3"};

// Puts antes and depois around each name and joins the results with commas. With ":" before and
// nothing after, the names gps and veiprpm become ":gps, :veiprpm". Taking the array by reference
// lets N be deduced, so a longer list needs no count changed.
template <size_t N>
QString lista(const char* const (&colunas)[N], const char* antes, const char* depois)
{
    QStringList partes;
    for (const char* c : colunas)
        partes << QLatin1String(antes) + QLatin1String(c) + QLatin1String(depois);
    return partes.join(QLatin1String(", "));
}

// A plain insert with no conflict clause: unlike the position statement, it does not update a
// vehicle already in the table. The column names and the placeholders come from the same array, so
// the two halves cannot drift apart.
const QString& sqlVeiculo()
{
    static const QString sql = QStringLiteral("INSERT INTO veiculo (")
                               + lista(COLUNAS_VEICULO, "", "") + QStringLiteral(") values (")
                               + lista(COLUNAS_VEICULO, ":", "") + QStringLiteral(");");
    return sql;
}

// One row per vehicle: a known vehicle has every other column overwritten. Each column
// takes its one bound value through excluded, so every value is bound once.
const QString& sqlPosicao()
{
    // The lambda runs on the first call only; later calls return the same string.
    static const QString sql = [] {
        QStringList sets;
        for (const char* c : COLUNAS_POSICAO) {
            // The key is left out of the SET part because it is what the conflict matched on.
            // Other columns give pairs such as "gps=excluded.gps", where excluded is SQLite's name
            // for the row that was being inserted. ON CONFLICT needs a unique index or primary key
            // on veipveioid, or SQLite rejects the statement.
            if (qstrcmp(c, "veipveioid") != 0)
                sets << QLatin1String(c) + QLatin1String("=excluded.") + QLatin1String(c);
        }
        return QStringLiteral("INSERT INTO veiculo_posicao(") + lista(COLUNAS_POSICAO, "", "")
               + QStringLiteral(") VALUES (") + lista(COLUNAS_POSICAO, ":", "")
               + QStringLiteral(") ON CONFLICT(veipveioid) DO UPDATE SET ")
               + sets.join(QLatin1String(", ")) + QLatin1Char(';');
    }();
    return sql;
}

// The service sends tenths: "12345" is stored as "1234.5"; anything not a number as "0.0".
QString hodometro(const QString& t)
{
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok || !qIsFinite(v))
        v = 0;
    return QString::number(v / 10.0, 'f', 1);
}

// Binds by position, counting from 0 in the order of COLUNAS_VEICULO: veioid is 0, veidescricao is
// 5, porta_panico is 6. The calls on one line are joined by the comma operator, which runs them
// left to right, so i follows the reading order. A call out of place still compiles and shifts or
// swaps values between columns.
void vincularVeiculo(QSqlQuery& q, const dadosVeiculo& v)
{
    int i = 0;
    auto u = [&](uint x) { q.bindValue(i++, x); };
    auto s = [&](const QString& x) { q.bindValue(i++, texto(x)); };
    u(v.getVeioid()), u(v.getVeiclioid());
    s(v.getVeiplaca()), s(v.getVeimodelo_marca()), s(v.getVeicor()), s(v.getVeidescricao());
    u(v.getPorta_panico()), u(v.getPorta_bloqueio()), u(v.getVeiserial0()), u(v.getVeiserial1());
    u(v.getVeisensor1()), u(v.getVeisensor2()), u(v.getVeisensor3()), u(v.getVeisensor4());
    u(v.getVeisensor5()), u(v.getVeisensor6()), u(v.getVeisensor7()), u(v.getVeisensor8());
    u(v.getVeisensor9()), u(v.getVeisensor10()), u(v.getVeisensor11()), u(v.getVeisensor12());
    u(v.getVeiatuador1()), u(v.getVeiatuador2()), u(v.getVeiatuador3()), u(v.getVeiatuador4());
    u(v.getVeiatuador5()), u(v.getVeiatuador6()), u(v.getVeiatuador7()), u(v.getVeiatuador8());
    u(v.getVeisatelital()), u(v.getVeioperacao());
    s(v.getVeirota()), s(v.getVeinota1()), s(v.getVeinota2()), s(v.getVeidescr1());
    s(v.getVeidescr2()), s(v.getVeifrota()), s(v.getVeigrupo());
    u(v.getVeiEquipModelo()), u(v.getVeicameras()), u(v.getVeiEquipClasse()), u(v.getMpba());
    // The video flag is stored as the number 1 or 0.
    u(v.getVeiCorIcone()), u(v.getVeivideovigilancia() ? 1 : 0);
    // The creation time is stored as text from the largest unit to the smallest, for example
    // "2024-03-05 07:08:09", so sorting the text also sorts by time.
    s(v.getVeidtcriacao().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    u(v.getVeiEquipClasseNova());
}

// Works as vincularVeiculo does, but against COLUNAS_POSICAO. Every column is bound on every call,
// so a statement reused for many positions carries nothing over from the previous one.
void vincularPosicao(QSqlQuery& q, const dadosVeiculo_posicao& p)
{
    int i = 0;
    auto u = [&](uint x) { q.bindValue(i++, x); };
    // Keeps signed values signed: passed through u, a -1 would be bound as 4294967295.
    auto n = [&](int x) { q.bindValue(i++, x); };
    auto d = [&](double x) { q.bindValue(i++, x); };
    // Takes a ready QVariant, because here the caller picks the conversion for each text: texto,
    // hodometro or temperatura.
    auto s = [&](const QVariant& x) { q.bindValue(i++, x); };
    u(p.getVeipveioid()), s(texto(p.getVeipdata()));
    u(p.getVeipvelocidade()), u(p.getVeipignicao()), u(p.getVeipbloqueio()), u(p.getVeipbateria());
    d(p.getVeiplatitude()), d(p.getVeiplongitude());
    s(texto(p.getVeipestado())), s(texto(p.getVeipmunicipio())), s(texto(p.getVeiprua()));
    s(texto(p.getVeipbairro())), u(p.getVeipnumero()), u(p.getVeipsatelite());
    u(p.getVeipmemoria()), s(texto(p.getVeipporenome()));
    n(p.getSensor1()), n(p.getSensor2()), n(p.getSensor3()), n(p.getSensor4());
    n(p.getSensor5()), n(p.getSensor6()), n(p.getSensor7()), n(p.getSensor8());
    n(p.getSensor9()), n(p.getSensor10()), n(p.getSensor11()), n(p.getSensor12());
    n(p.getAtuador1()), n(p.getAtuador2()), n(p.getAtuador3()), n(p.getAtuador4());
    n(p.getAtuador5()), n(p.getAtuador6()), n(p.getAtuador7()), n(p.getAtuador8());
    u(p.getGps()), s(hodometro(p.getVeiphodometro())), u(p.getVeiphorimetro());
    s(texto(p.getVeiprpm())), s(temperatura(p.getVeiptemperatura1()));
    s(temperatura(p.getVeiptemperatura2())), s(temperatura(p.getVeiptemperatura3()));
    n(p.getVeippontoreferencia_cod()), u(p.getVeippontoreferencia_dist());
    u(p.getVeippontoreferencia_graus()), u(p.getVeipmotoristalogin());
    // veippais is bound here, after veipBateria2, and not beside veipestado with the rest of the
    // address.
    s(texto(p.getVeipGps2())), s(texto(p.getVeipBateria2())), s(texto(p.getVeippais()));
    d(p.getTempDig1()), d(p.getTempDig2()), d(p.getTempDig3());
    d(p.getUmidDig1()), d(p.getUmidDig2()), d(p.getUmidDig3());
}

// The macro only marks the text for translation under the context "dados" and leaves the literal
// as it is. The context is spelled out because this constant lies outside the class, where
// QT_TR_NOOP would have no class to take it from.
const char* const ERRO_POSICAO = QT_TRANSLATE_NOOP(
    "dados", "Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");

}  // namespace

// What a read of the row just written gives: the odometer in whole units and the missing
// temperatures empty. The store's own conversions, without a read per position.
dadosVeiculo_posicao dados::posicaoComoGuardada(const dadosVeiculo_posicao& p)
{
    // Uses the same temperatura as the write, then turns its result into text; a null QVariant
    // becomes an empty string.
    auto t = [](const QString& x) { return temperatura(x).toString(); };
    // The constructor's order is not the write order: veippais comes before veipestado here.
    // Neighbouring arguments often share a type, so a swap would compile unnoticed. The odometer
    // is already divided by ten in the result ("12345" becomes "1234.5"), so writing this copy
    // back would divide it again.
    return dadosVeiculo_posicao(
        p.getVeipveioid(), p.getVeipdata(), p.getVeipvelocidade(), p.getVeipignicao(),
        p.getVeipbloqueio(), p.getVeipbateria(), p.getVeiplatitude(), p.getVeiplongitude(),
        p.getVeippais(), p.getVeipestado(), p.getVeipmunicipio(), p.getVeiprua(), p.getVeipbairro(),
        p.getVeipnumero(), p.getVeipsatelite(), p.getVeipmemoria(), p.getVeipporenome(),
        p.getSensor1(), p.getSensor2(), p.getSensor3(), p.getSensor4(), p.getSensor5(),
        p.getSensor6(), p.getSensor7(), p.getSensor8(), p.getSensor9(), p.getSensor10(),
        p.getSensor11(), p.getSensor12(), p.getAtuador1(), p.getAtuador2(), p.getAtuador3(),
        p.getAtuador4(), p.getAtuador5(), p.getAtuador6(), p.getAtuador7(), p.getAtuador8(),
        p.getGps(), hodometro(p.getVeiphodometro()), p.getVeiphorimetro(), p.getVeiprpm(),
        t(p.getVeiptemperatura1()), t(p.getVeiptemperatura2()), t(p.getVeiptemperatura3()),
        p.getVeippontoreferencia_cod(), p.getVeippontoreferencia_dist(),
        p.getVeippontoreferencia_graus(), p.getVeipmotoristalogin(), p.getVeipGps2(),
        p.getVeipBateria2(), p.getTempDig1(), p.getTempDig2(), p.getTempDig3(), p.getUmidDig1(),
        p.getUmidDig2(), p.getUmidDig3());
}

void dados::insCliente(const dadosCliente& cli)
{
    // A customer has at most one row. A failed delete is only logged: the insert reports.
    executar(QStringLiteral("delete from cliente where clioid = :clioid"), {cli.getClioid()},
             nullptr);
    QString nome = cli.getClinome();
    // Only the name loses its apostrophes: "D'Avila" is stored as "D Avila". Telephone and address
    // keep theirs.
    nome.replace(QLatin1Char('\''), QLatin1Char(' '));
    executar(QStringLiteral("insert into cliente (clioid, clinome, clitelefone, cliendereco) "
                            "values (:clioid, :clinome, :clitelefone, :cliendereco)"),
             {cli.getClioid(), texto(nome), texto(cli.getClitelefone()),
              texto(cli.getCliendereco())},
             QT_TR_NOOP("Erro ao inserir dados na tabela cliente.\nDetalhes: "));
}

void dados::insVeiculo(const dadosVeiculo& vei)
{
    const char* erro = QT_TR_NOOP("Erro ao inserir dados na tabela veiculo.\nDetalhes: ");
    // A null pointer means there is no statement to run, and the vehicle is not written.
    QSqlQuery* q = preparada(sqlVeiculo(), erro);
    if (!q)
        return;
    vincularVeiculo(*q, vei);
    if (!q->exec())
        falha(erro, q->lastError());
}

// Wraps the position in a list of one, so single and bulk writes share the same statement and
// error handling.
void dados::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    insVeiculos_posicao({veip});
}

// Prepares once and executes once per position. If a vehicle appears twice in the list, the later
// entry overwrites the earlier, so the newest position should come last. No transaction is opened
// here; a caller that wants the whole list in one commit has to open it.
void dados::insVeiculos_posicao(const QList<dadosVeiculo_posicao>& veipl)
{
    if (veipl.isEmpty())
        return;
    QSqlQuery* q = preparada(sqlPosicao(), ERRO_POSICAO);
    if (!q)
        return;
    for (const dadosVeiculo_posicao& p : veipl) {
        vincularPosicao(*q, p);
        if (!q->exec()) {
            // The first failure ends the loop: positions after it are not tried, and those before
            // it are not undone here.
            falha(ERRO_POSICAO, q->lastError());
            return;
        }
    }
}

void dados::insTimezonesSuportados()
{
    // The system's zones stay the same while the program runs; every new store gets them.
    static const QVariantList nomes = [] {
        QVariantList l;
        const auto ids = QTimeZone::availableTimeZoneIds();
        l.reserve(ids.size());
        for (const QByteArray& id : ids)
            l << QString::fromUtf8(id);
        return l;
    }();
    openSqliteTransaction();  // one commit, not one per zone
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO timezone(tznome) VALUES (:tz)"));
    // Binding a list makes execBatch run the insert once for each name in it.
    q.addBindValue(nomes);
    if (!q.execBatch()) {
        SLOG(LOG_BD, " %s %s\n", "insTimezonesSuportados", SL1(q.lastError().text()));
        m_erro += tr("Erro ao popular tabela timezone");
    }
    // Releases the statement before the commit, so it is no longer active when the transaction
    // closes.
    q.finish();
    commitSqliteTransaction();  // what went in stays, as row by row
}

// The insert names no columns, so the three values must match the number and order of columns in
// the idioma table.
void dados::insIdioma(uint16_t idioid, const QString& idilocale, const QString& idinome)
{
    executar(QStringLiteral("INSERT INTO idioma values(:idIdioma, :locale, :nomeIdioma)"),
             {uint(idioid), texto(idilocale), texto(idinome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela idioma.\nDetalhes: "));
}

// The name must be in the timezone table, even if the system knows the zone. A name not found
// gives a default QTimeZone, whose isValid() is false.
QTimeZone dados::getTimeZoneById(const QString& nome)
{
    SLOG(LOG_BD, " %s\n", "getTimeZoneById");
    leituraBd r = ler(QStringLiteral("SELECT tznome FROM timezone WHERE tznome = :nome"), {nome},
                      nullptr);
    return r.next() ? QTimeZone(r.valor(0).toString().toUtf8()) : QTimeZone();
}

QList<QTimeZone> dados::getListTimezone()
{
    SLOG(LOG_BD, " %s\n", "getListTimezones");
    QList<QTimeZone> zonas;
    leituraBd r = ler(QStringLiteral("select tznome from timezone order by tznome"), {}, nullptr);
    while (r.next())
        zonas << QTimeZone(r.valor(0).toString().toUtf8());
    return zonas;
}

// Leaves out ids 0 and 1, which getIdiomaById can still return.
QList<stIdioma> dados::getListaIdiomas()
{
    SLOG(LOG_BD, " %s\n", "getListaIdiomas");
    QList<stIdioma> idiomas;
    leituraBd r = ler(QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma "
                                     "WHERE idioid > 1 ORDER BY idinome;"),
                      {}, nullptr);
    while (r.next())
        idiomas << stIdioma(static_cast<uint16_t>(r.valor(0).toUInt()), r.valor(1).toString(),
                            r.valor(2).toString());
    return idiomas;
}

// An unknown id gives a default-constructed stIdioma, so callers must be ready for one.
stIdioma dados::getIdiomaById(uint16_t id)
{
    SLOG(LOG_BD, " %s\n", "getIdiomaById");
    leituraBd r = ler(QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma "
                                     "WHERE idioid = :ididioma"),
                      {uint(id)}, nullptr);
    if (!r.next())
        return stIdioma();
    return stIdioma(static_cast<uint16_t>(r.valor(0).toUInt()), r.valor(1).toString(),
                    r.valor(2).toString());
}

// The statement names only veiculo, not veiculo_posicao. An id with no row deletes nothing and is
// not an SQL error.
void dados::remVeiculo(uint32_t veioid)
{
    executar(QStringLiteral("delete from veiculo where veioid = :veioid"), {veioid},
             QT_TR_NOOP("Não foi possível excluir o veículo.\nDetalhes: "));
}

void dados::remTodosVeiculos()
{
    executar(QStringLiteral("delete from veiculo"), {},
             QT_TR_NOOP("Não foi possível excluir o veículo.\nDetalhes: "));
}

// Deletes by clioid from cliente alone; the statement does not touch vehicles whose veiclioid
// holds this id.
void dados::remCliente(uint32_t clioid)
{
    executar(QStringLiteral("delete from cliente where clioid = :clioid"), {clioid},
             QT_TR_NOOP("Não foi possível excluir o cliente.\nDetalhes: "));
}
