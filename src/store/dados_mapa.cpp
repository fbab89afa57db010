// What the map reads of the central's routes, areas and AVD areas, and the AVD-area write.
#include <cmath>
#include <cstdio>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"

namespace {
// Serves the map's shapes. Routes and areas leave as flat lists of text, with their vertices read
// separately and written out digit by digit by coordenadaFixa(); AVD areas, held as two points,
// and circular areas, held as a centre and a radius, leave as typed objects built by column
// position. The same class also inserts AVD and circular areas and removes AVD areas and reference
// points. A route or area that is not stored is answered with a filled-in placeholder, whereas a
// missing AVD area gives a default-constructed object.
const char* const ERRO_ROTA = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela rota.\nDetalhes: ");
const char* const ERRO_AREA = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area.\nDetalhes: ");
const char* const ERRO_AREA_AVD = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_avd.\nDetalhes: ");
}  // namespace

// The result is one flat list: id, name, radius, number of vehicles, number of points, login. The
// row read is appended field by field, so callers index the fields directly.
QStringList dados::getRota(uint32_t rotoid)
{
    leituraBd r = ler(QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin "
                                     "from rota where rotoid = :rotoid"),
                      {rotoid}, ERRO_ROTA);
    QStringList l;
    for (const QStringList& linha : linhasTexto(r, 6))
        l << linha;
    if (l.isEmpty())
        l << QString::number(rotoid) << tr("[excluído]") << QStringLiteral("0") << QStringLiteral("0")
          << QStringLiteral("0") << tr("[login]");
    return l;
}

namespace {

// A route or area vertex's coordinate: the double's exact decimal value with 102 digits after
// the point, which reads back to the very same double.
QString coordenadaFixa(double v)
{
    char texto[512];
    // A finite double has at most 309 digits before the point, so with sign, point and 102
    // decimals it needs 413 characters and fits the buffer. For example, -23.5 becomes "-23.5"
    // followed by 101 zeros, 106 characters in all.
    const int n = std::snprintf(texto, sizeof texto, "%.102f", v);
    // Infinity and NaN would print as letters, which the loop below would turn into dots, so they
    // leave here first. Seventeen significant digits are enough for a double to be read back
    // unchanged.
    if (n <= 0 || n >= int(sizeof texto) || !std::isfinite(v))
        return QString::number(v, 'g', 17);
    for (int i = 0; i < n; ++i)
        if (texto[i] != '-' && (texto[i] < '0' || texto[i] > '9'))
            texto[i] = '.';  // the C locale's decimal mark may be a comma
    return QString::fromLatin1(texto, n);
}

}  // namespace

// The whole table, highest ponindice first; getPontosArea() reads in the opposite direction. The
// index, name and radius are passed on as text, and the coordinates are read as doubles first, so
// a NULL one comes out as zero with all its decimals.
QList<QStringList> dados::getPontosRota()
{
    leituraBd r = ler(QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, ponlongitude "
                                     "from pontos_rota order by ponindice desc"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela pontos_rota.\nDetalhes: "));
    QList<QStringList> linhas;
    while (r.next()) {
        linhas << QStringList{r.valor(0).toString(), r.valor(1).toString(), r.valor(2).toString(),
                              coordenadaFixa(r.valor(3).toDouble()), coordenadaFixa(r.valor(4).toDouble())};
    }
    return linhas;
}

// Rows of index, latitude and longitude for the vertices of all areas together, in rising index
// order.
QList<QStringList> dados::getPontosArea()
{
    leituraBd r = ler(QStringLiteral("select ponindice, ponlatitude, ponlongitude from pontos_area order by ponindice"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela pontos_area.\nDetalhes: "));
    QList<QStringList> linhas;
    while (r.next())
        linhas << QStringList{r.valor(0).toString(), coordenadaFixa(r.valor(1).toDouble()),
                              coordenadaFixa(r.valor(2).toDouble())};
    return linhas;
}

// Flat list of id, name, number of points and login, with a placeholder of the same four positions
// when the area is not found, as getRota() does for routes.
QStringList dados::getArea(uint32_t areoid)
{
    leituraBd r = ler(QStringLiteral("select areoid, arenome, arequantpontos, arelogin from area where areoid = :areoid"),
                      {areoid}, ERRO_AREA);
    QStringList l;
    for (const QStringList& linha : linhasTexto(r, 4))
        l << linha;
    if (l.isEmpty())
        l << QString::number(areoid) << tr("[excluído]") << QStringLiteral("0") << tr("[login]");
    return l;
}

namespace {
// The text ends in a space so that a where or order by clause can be appended directly.
// lerAreaAvd() reads these columns by number, so a column inserted in the middle shifts the ones
// after it.
const QString kColunasAreaAvd = QStringLiteral("select areavdoid, areavdnome, areavddescricao, areavdlatitude1, "
                                               "areavdlongitude1, areavdlatitude2, areavdlongitude2, areavdlogin, "
                                               "areavddt_alteracao, areavdregra, areavdclasse from area_avd ");

// Expects `r` to stand on a row already reached with next(). Any non-zero areavdregra reads as
// true; insAreaAvd() writes 1 or 0.
dadosAreaAvd lerAreaAvd(const leituraBd& r)
{
    return dadosAreaAvd(r.valor(0).toUInt(), r.valor(1).toString(), r.valor(2).toString(), r.valor(3).toDouble(),
                        r.valor(4).toDouble(), r.valor(5).toDouble(), r.valor(6).toDouble(), r.valor(7).toString(),
                        r.valor(8).toString(), r.valor(9).toInt() != 0, r.valor(10).toUInt());
}
}  // namespace

dadosAreaAvd dados::getAreaAvd(uint32_t areavdoid)
{
    leituraBd r = ler(kColunasAreaAvd + QStringLiteral("where areavdoid = :areavdoid"), {areavdoid}, ERRO_AREA_AVD);
    return r.next() ? lerAreaAvd(r) : dadosAreaAvd();
}

QList<dadosAreaAvd> dados::getAreasAvd()
{
    // A NULL name sorts as an empty one, ahead of the named areas, and the rowid decides between
    // equal names.
    leituraBd r = ler(kColunasAreaAvd + QStringLiteral("order by ifnull(upper(areavdnome), ''), rowid"), {}, ERRO_AREA_AVD);
    QList<dadosAreaAvd> areas;
    while (r.next())
        areas << lerAreaAvd(r);
    return areas;
}

QList<dadosAreaCircular> dados::getAreasCircular()
{
    // Unlike the AVD area's flag, regra is kept as a number here and is stored and read without
    // being reduced to 0 or 1.
    leituraBd r = ler(QStringLiteral("select id_area, nome, descricao, latitude, longitude, raio, login, data_alteracao, "
                                     "regra, classe from area_circular order by ifnull(upper(nome), ''), rowid"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela area_circular.\nDetalhes: "));
    QList<dadosAreaCircular> l;
    while (r.next())
        l << dadosAreaCircular(r.valor(0).toUInt(), r.valor(1).toString(), r.valor(2).toString(),
                               r.valor(3).toDouble(), r.valor(4).toDouble(), r.valor(5).toDouble(),
                               r.valor(6).toString(), r.valor(7).toString(), r.valor(8).toUInt(), r.valor(9).toUInt());
    return l;
}

void dados::insAreaCircular(const dadosAreaCircular& a)
{
    // The ten values follow the placeholders in order; the named markers do not protect against a
    // swapped pair such as latitude and longitude.
    executar(QStringLiteral("insert into area_circular (id_area, nome, descricao, latitude, longitude, raio, login, "
                            "data_alteracao, regra, classe) values (:id_area, :nome, :descricao, :latitude, "
                            ":longitude, :raio, :login, :data, :regra, :classe)"),
             {a.getId_area(), texto(a.getNome()), texto(a.getDescricao()), a.getLatitude(), a.getLongitude(),
              a.getRaio(), texto(a.getLogin()), texto(a.getData_alteracao()), a.getRegra(), a.getClasse()},
             QT_TR_NOOP("Erro ao inserir dados na tabela area_circular.\nDetalhes: "));
}

void dados::remPontoReferencia(uint32_t poreoid)
{
    // SQLite takes == as the same operator as =.
    executar(QStringLiteral("DELETE FROM ponto_referencia WHERE poreoid == :poreoid"), {poreoid},
             QT_TR_NOOP("Não foi possível excluir a ponto_referencia.\nDetalhes: "));
}

void dados::remAreaAvd(uint32_t areavdoid)
{
    executar(QStringLiteral("delete from area_avd where areavdoid <= :areavdoid"), {areavdoid},
             QT_TR_NOOP("Não foi possível excluir a area_avd.\nDetalhes: "));
}

void dados::insAreaAvd(const dadosAreaAvd& a)
{
    // The value list repeats the column order of kColunasAreaAvd, so the two change together. The
    // rule flag is turned into an integer, 1 or 0, the form the read tests against zero.
    executar(QStringLiteral("insert into area_avd (areavdoid, areavdnome, areavddescricao, areavdlatitude1, "
                            "areavdlongitude1, areavdlatitude2, areavdlongitude2, areavdlogin, areavddt_alteracao, "
                            "areavdregra, areavdclasse) values (:areavdoid, :areavdnome, :areavddescricao, "
                            ":areavdlatitude1, :areavdlongitude1, :areavdlatitude2, :areavdlongitude2, :areavdlogin, "
                            ":areavddt_alteracao, :areavdregra, :areavdclasse)"),
             {a.getAreavdoid(), texto(a.getAreavdnome()), texto(a.getAreavddescricao()), a.getAreavdlatitude1(),
              a.getAreavdlongitude1(), a.getAreavdlatitude2(), a.getAreavdlongitude2(), texto(a.getAreavdlogin()),
              texto(a.getAreavddt_alteracao()), a.getAreavdregra() ? 1 : 0, a.getAreavdclasse()},
             QT_TR_NOOP("Erro ao inserir dados na tabela area_avd.\nDetalhes: "));
}
