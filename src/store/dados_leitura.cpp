// The store's reads of vehicles, last positions and customers. Rows are read in the order
// of each statement's own column list.
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/linhakml.h"

namespace {

const char* const ERRO_VEICULO =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: ");
const char* const ERRO_POSICAO =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ");

const QString COLUNAS_VEICULO = QStringLiteral(
    "veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veidescricao, porta_panico, "
    "porta_bloqueio, veiserial0, veiserial1, veisensor1, veisensor2, veisensor3, veisensor4, "
    "veisensor5, veisensor6, veisensor7, veisensor8, veisensor9, veisensor10, veisensor11, "
    "veisensor12, veiatuador1, veiatuador2, veiatuador3, veiatuador4, veiatuador5, veiatuador6, "
    "veiatuador7, veiatuador8, veisatelital, veioperacao, veirota, veinota1, veinota2, "
    "veidescr1, veidescr2, veifrota, veigrupo, veiEquipModelo, veicameras, veiEquipClasse, "
    "mpba, veiCorIcone, veivideovigilancia, veidtcriacao, veiEquipClasseNova");
// Without the video-surveillance flag, which the terminal-family lists never read.
const QString COLUNAS_VEICULO_CURTA =
    QString(COLUNAS_VEICULO).remove(QStringLiteral("veivideovigilancia, "));

const QString COLUNAS_POSICAO = QStringLiteral(
    "veipveioid, veipdata, veipvelocidade, veipignicao, veipbloqueio, veipbateria, "
    "veiplatitude, veiplongitude, veippais, veipestado, veipmunicipio, veiprua, veipbairro, "
    "veipnumero, veipsatelite, veipmemoria, veipporenome, sensor1, sensor2, sensor3, sensor4, "
    "sensor5, sensor6, sensor7, sensor8, sensor9, sensor10, sensor11, sensor12, atuador1, "
    "atuador2, atuador3, atuador4, atuador5, atuador6, atuador7, atuador8, gps, veiphodometro, "
    "veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, veiptemperatura3, "
    "veippontoreferencia_cod, veippontoreferencia_dist, veippontoreferencia_graus, "
    "veipmotoristalogin, veipGps2, veipBateria2, tempDig1, tempDig2, tempDig3, umidDig1, "
    "umidDig2, umidDig3");

// Narrow columns keep their low bits, read back with the field's signedness.
struct linha {
    const leituraBd& r;
    int i = 0;
    QVariant proximo() { return r.valor(i++); }
    uint32_t u32() { return proximo().toUInt(); }
    int32_t i32() { return static_cast<int32_t>(proximo().toUInt()); }
    uint16_t u16() { return static_cast<uint16_t>(proximo().toUInt()); }
    int16_t i16() { return static_cast<int16_t>(proximo().toUInt()); }
    uint8_t u8() { return static_cast<uint8_t>(proximo().toUInt()); }
    double f64() { return proximo().toDouble(); }
    QString txt() { return proximo().toString(); }
};

dadosVeiculo veiculoDaLinha(const leituraBd& r, bool comVideo, uint32_t veioidPedido)
{
    linha l{r};
    const uint32_t veioid = l.u32();
    const uint32_t veiclioid = l.u32();
    const QString placa = l.txt(), modelo = l.txt(), cor = l.txt(), descricao = l.txt();
    uint8_t n[26];  // ports, serial accessories, sensors, actuators, satellite, operation
    for (uint8_t& x : n)
        x = l.u8();
    QString t[7];  // route, notes, descriptions, fleet, group
    for (QString& x : t)
        x = l.txt();
    const uint8_t modeloEquip = l.u8(), cameras = l.u8(), classe = l.u8(), mpba = l.u8();
    const uint8_t corIcone = l.u8();
    const uint8_t video = comVideo ? (l.proximo().toBool() ? 1 : 0) : 0;
    const QString criacao = l.txt();
    const uint32_t classeNova = l.u32();
    return dadosVeiculo(veioidPedido ? veioidPedido : veioid, veiclioid, placa, modelo, cor,
                        descricao, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9],
                        n[10], n[11], n[12], n[13], n[14], n[15], n[16], n[17], n[18], n[19],
                        n[20], n[21], n[22], n[23], n[24], n[25], t[0], t[1], t[2], t[3], t[4],
                        t[5], t[6], modeloEquip, cameras, classe, mpba, corIcone, criacao,
                        classeNova, video);
}

dadosVeiculo_posicao posicaoDaLinha(const leituraBd& r, uint32_t veipveioid)
{
    linha l{r};
    l.u32();  // the requested id stands for it
    const QString data = l.txt();
    const uint8_t vel = l.u8(), ign = l.u8(), bloq = l.u8(), bat = l.u8();
    const double lat = l.f64(), lon = l.f64();
    QString end[5];  // country, state, town, street, district
    for (QString& x : end)
        x = l.txt();
    const uint16_t numero = l.u16();
    const uint8_t sat = l.u8(), mem = l.u8();
    const QString porenome = l.txt();
    int16_t s[20];  // sensors 1 to 12, actuators 1 to 8
    for (int16_t& x : s)
        x = l.i16();
    const uint8_t gps = l.u8();
    const QString hodometro = l.txt();
    const uint32_t horimetro = l.u32();
    const QString rpm = l.txt(), t1 = l.txt(), t2 = l.txt(), t3 = l.txt();
    const int32_t cod = l.i32();
    const uint32_t dist = l.u32();
    const uint16_t graus = l.u16();
    const uint32_t motorista = l.u32();
    const QString gps2 = l.txt(), bat2 = l.txt();
    double dig[6];  // temperatures and humidities
    for (double& x : dig)
        x = l.f64();
    return dadosVeiculo_posicao(veipveioid, data, vel, ign, bloq, bat, lat, lon, end[0], end[1],
                                end[2], end[3], end[4], numero, sat, mem, porenome, s[0], s[1],
                                s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11],
                                s[12], s[13], s[14], s[15], s[16], s[17], s[18], s[19], gps,
                                hodometro, horimetro, rpm, t1, t2, t3, cod, dist, graus,
                                motorista, gps2, bat2, dig[0], dig[1], dig[2], dig[3], dig[4],
                                dig[5]);
}

}  // namespace

dadosCliente dados::getCliente(uint32_t clioid)
{
    leituraBd r = ler(QStringLiteral("select clinome, clitelefone, cliendereco from cliente "
                                     "where clioid = :clioid"),
                      {clioid}, QT_TR_NOOP("Erro ao obter dados da tabela cliente.\nDetalhes: "));
    if (!r.next())
        return dadosCliente();
    return dadosCliente(clioid, r.valor(0).toString(), r.valor(1).toString(),
                        r.valor(2).toString());
}

dadosVeiculo dados::getVeiculo(uint32_t veioid)
{
    leituraBd r = ler(QStringLiteral("select ") + COLUNAS_VEICULO
                          + QStringLiteral(" from veiculo where veioid = :veioid"),
                      {veioid}, ERRO_VEICULO);
    return r.next() ? veiculoDaLinha(r, true, veioid) : dadosVeiculo();
}

QList<dadosVeiculo> dados::lerVeiculos(const QString& sql, bool comVideo)
{
    QList<dadosVeiculo> veiculos;
    leituraBd r = ler(sql, {}, ERRO_VEICULO);
    while (r.next())
        veiculos << veiculoDaLinha(r, comVideo, 0);
    return veiculos;
}

QList<dadosVeiculo> dados::getVeiculos()
{
    return lerVeiculos(QStringLiteral("select ") + COLUNAS_VEICULO
                           + QStringLiteral(" from veiculo order by veiplaca "),
                       true);
}

QList<dadosVeiculo> dados::getVeiculosTd50()
{
    return lerVeiculos(QStringLiteral("select ") + COLUNAS_VEICULO_CURTA
                           + QStringLiteral(" from veiculo where veiEquipModelo in "
                                            "( 1, 8, 13, 22 ) order by veiplaca "),
                       false);
}

QList<dadosVeiculo> dados::getVeiculosTavmdt()
{
    return lerVeiculos(QStringLiteral("select ") + COLUNAS_VEICULO_CURTA
                           + QStringLiteral(" from veiculo where veiEquipModelo in (15,18 ) "
                                            "order by veiplaca "),
                       false);
}

// The vehicles that carry a keyboard or macro terminal on either serial port: 235 the TD40
// keyboard (and the satellite AVL terminal), 238 the TMCD, 203 the TMS3 keyboard. Only the TD40
// list is sorted; the others come as the table yields them, each row its first 31 columns.
QList<dadosVeiculo> dados::getVeiculosTD40()
{
    SLOG(LOG_BD, " %s\n", "getVeiculosTD40");
    return lerVeiculos(QStringLiteral("select ") + COLUNAS_VEICULO_CURTA
                           + QStringLiteral(" from veiculo where (veiserial0 = 235 OR veiserial1 = 235)  and "
                                            "not (veiEquipClasse in (24,106)) order by veiplaca"),
                       false);
}

QList<QStringList> dados::veiculosComAcessorio(const QString& condicao)
{
    return tabelaTexto({}, QStringLiteral("select ") + COLUNAS_VEICULO.section(QStringLiteral(", veioperacao"), 0, 0)
                               + QStringLiteral(" from veiculo where ") + condicao,
                       {}, kColunasAcessorio, ERRO_VEICULO);
}

QList<QStringList> dados::getVeiculosTMCD()
{
    return veiculosComAcessorio(QStringLiteral("(veiserial0 = 238 OR veiserial1 = 238) and veiEquipClasse <> 24"));
}

QList<QStringList> dados::getVeiculosTMS3()
{
    return veiculosComAcessorio(QStringLiteral("(veiserial0 = 203 OR veiserial1 = 203) and veiEquipClasse <> 24"));
}

QList<QStringList> dados::getVeiculosLayoutAvl()
{
    return veiculosComAcessorio(
        QStringLiteral("( (veisatelital <> 0) and ( (veiserial0 = 235) OR (veiserial1 = 235)) ) "));
}

dadosVeiculo_posicao dados::getVeiculo_posicao(uint32_t veipveioid)
{
    leituraBd r = ler(QStringLiteral("SELECT ") + COLUNAS_POSICAO
                          + QStringLiteral(" FROM veiculo_posicao WHERE veipveioid = :veioid"),
                      {veipveioid}, ERRO_POSICAO);
    return r.next() ? posicaoDaLinha(r, veipveioid) : dadosVeiculo_posicao();
}

QHash<uint32_t, dadosVeiculo_posicao> dados::getVeiculos_posicao()
{
    QHash<uint32_t, dadosVeiculo_posicao> posicoes;
    leituraBd r = ler(QStringLiteral("SELECT ") + COLUNAS_POSICAO
                          + QStringLiteral(" FROM veiculo_posicao"),
                      {}, ERRO_POSICAO);
    while (r.next()) {
        const uint32_t veioid = r.valor(0).toUInt();
        posicoes.insert(veioid, posicaoDaLinha(r, veioid));
    }
    return posicoes;
}

QList<dadosVeiculo> dados::getVeiculosDepois(uint32_t depoisDe, int n)
{
    QList<dadosVeiculo> veiculos;
    leituraBd r = ler(QStringLiteral("select ") + COLUNAS_VEICULO
                          + QStringLiteral(" from veiculo where veioid > :de order by veioid limit :n"),
                      {depoisDe, n}, ERRO_VEICULO);
    while (r.next())
        veiculos << veiculoDaLinha(r, true, 0);
    return veiculos;
}

// Only the placemark's fields; the customer table holds one row per customer. A vehicle
// without a position has NULLs there and gets an empty record, as a separate read would give.
QVector<linhaKml> dados::getLinhasKml(uint32_t depoisDe, int n)
{
    static const QString sql = QStringLiteral(
        "SELECT v.veioid, v.veiplaca, v.veimodelo_marca, v.veicor, v.veidescricao, v.veioperacao, "
        " v.veirota, v.veinota1, v.veinota2, v.veidescr1, v.veidescr2, v.veifrota, "
        "v.veigrupo, c.clinome, "
        "(SELECT COUNT(*) FROM ocorrencia o WHERE o.ocoveioid = v.veioid), "
        "p.veipveioid, p.veipdata, p.veipvelocidade, p.veipignicao, p.veipbloqueio, "
        "p.veipbateria, p.veiplatitude, p.veiplongitude, p.veipestado, p.veipmunicipio, "
        "p.veiprua, p.veipbairro, p.veipnumero, p.veipsatelite, p.veipmemoria, p.veipporenome, "
        "p.veiphodometro, p.veiphorimetro, p.veiprpm, p.veiptemperatura1, p.veiptemperatura2, "
        "p.veiptemperatura3, p.veippontoreferencia_cod, p.veippontoreferencia_dist, "
        "p.veippontoreferencia_graus, p.veipGps2, p.veipBateria2 "
        "FROM veiculo v LEFT JOIN veiculo_posicao p ON p.veipveioid = v.veioid "
        "LEFT JOIN cliente c ON c.clioid = v.veiclioid "
        "WHERE v.veioid > :de ORDER BY v.veioid LIMIT :n");
    QVector<linhaKml> linhas;
    leituraBd r = ler(sql, {depoisDe, n}, ERRO_VEICULO);
    while (r.next()) {
        linha l{r};
        linhaKml k;
        k.veioid = l.u32();
        k.placa = l.txt(), k.modelo = l.txt(), k.cor = l.txt(), k.descricao = l.txt();
        k.operacao = l.u8();
        k.rota = l.txt(), k.nota1 = l.txt(), k.nota2 = l.txt(), k.descr1 = l.txt();
        k.descr2 = l.txt(), k.frota = l.txt(), k.grupo = l.txt();
        k.cliente = l.txt();
        k.ocorrencias = l.proximo().toInt();
        if (!l.proximo().isNull()) {
            const QString data = l.txt();
            const uint8_t vel = l.u8(), ign = l.u8(), bloq = l.u8(), bat = l.u8();
            const double lat = l.f64(), lon = l.f64();
            QString end[4];  // state, town, street, district
            for (QString& x : end)
                x = l.txt();
            const uint16_t numero = l.u16();
            const uint8_t sat = l.u8(), mem = l.u8();
            const QString porenome = l.txt(), hodometro = l.txt();
            const uint32_t horimetro = l.u32();
            const QString rpm = l.txt(), t1 = l.txt(), t2 = l.txt(), t3 = l.txt();
            const int32_t cod = l.i32();
            const uint32_t dist = l.u32();
            const uint16_t graus = l.u16();
            const QString gps2 = l.txt(), bat2 = l.txt();
            k.pos = dadosVeiculo_posicao(k.veioid, data, vel, ign, bloq, bat, lat, lon, QString(),
                                         end[0], end[1], end[2], end[3], numero, sat, mem, porenome,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0, hodometro, horimetro, rpm, t1, t2, t3, cod, dist, graus,
                                         0, gps2, bat2, 0, 0, 0, 0, 0, 0);
        }
        linhas.append(std::move(k));
    }
    return linhas;
}

// The ignition of every stored last position, in one read (filters over the whole fleet).
QHash<uint32_t, uint8_t> dados::getIgnicoes()
{
    QHash<uint32_t, uint8_t> ignicoes;
    leituraBd r = ler(QStringLiteral("SELECT veipveioid, veipignicao FROM veiculo_posicao"), {},
                      ERRO_POSICAO);
    while (r.next())
        ignicoes.insert(r.valor(0).toUInt(), static_cast<uint8_t>(r.valor(1).toUInt()));
    return ignicoes;
}

QList<QStringList> dados::getVeiculosProximos()
{
    leituraBd r = ler(QStringLiteral("select veiplaca, veiplatitude, veiplongitude from "
                                     "veiculo,veiculo_posicao where veioid = veipveioid "),
                      {}, ERRO_POSICAO);
    return linhasTexto(r, 3);
}

QString dados::getPlacaVeiculo(int32_t veioid)
{
    leituraBd r = ler(QStringLiteral("select veiplaca from veiculo where veioid = :veioid"),
                      {veioid}, ERRO_VEICULO);
    return r.next() ? r.valor(0).toString() : QString();
}

QStringList dados::getVeiculosCliente(uint32_t clioid)
{
    QStringList ids;
    leituraBd r = ler(QStringLiteral("select veioid from veiculo where veiclioid = :clioid"),
                      {clioid}, ERRO_VEICULO);
    while (r.next())
        ids << r.valor(0).toString();
    return ids;
}

bool dados::isVeiculoVideovigilancia(int32_t veioid)
{
    leituraBd r = ler(
        QStringLiteral("SELECT veivideovigilancia FROM veiculo WHERE veioid = :veioid"), {veioid},
        QT_TR_NOOP("Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.\n"
                   "Detalhes: "));
    return r.next() && r.valor(0).toBool();
}

QList<uint32_t> dados::getIdsVeiculos()
{
    QList<uint32_t> ids;
    leituraBd r = ler(QStringLiteral("select veioid from veiculo"), {}, nullptr);
    while (r.next())
        ids << r.valor(0).toUInt();
    return ids;
}

// The ids come from a panic-test answer as "1,2,3"; each is bound, anything else dropped.
QList<QStringList> dados::getRelatorioVeiculosPanicoTeste(const QString& veioids)
{
    QVariantList ids;
    const QStringList partes = veioids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        bool ok = false;
        const uint id = p.trimmed().toUInt(&ok, 10);
        if (ok)
            ids << id;
        else
            SLOG(LOG_BD, " %s %s\n", "id ignorado:", SL1(p));
    }
    QStringList marcas;
    for (int i = 0; i < ids.size(); ++i)
        marcas << QStringLiteral("?");
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select clinome, veiplaca, veipdata, veipvelocidade, veipignicao, "
                             "veipestado, veipmunicipio, veiprua from veiculo_posicao    "
                             "join veiculo on(veipveioid = veioid)   "
                             "join cliente on(veiclioid = clioid)where veioid in (")
              + marcas.join(QLatin1Char(',')) + QStringLiteral(") order by veiplaca"));
    for (int i = 0; i < ids.size(); ++i)
        q.bindValue(i, ids.at(i));
    QList<QStringList> linhas;
    if (!q.exec()) {
        SLOG(LOG_BD, " %s\n", SL1(q.lastError().text()));
        return linhas;
    }
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < 8; ++i)
            l << q.value(i).toString();
        linhas << l;
    }
    return linhas;
}
