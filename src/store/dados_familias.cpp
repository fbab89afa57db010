// Terminal-family tests of the cached fleet, the report definitions of the login and the
// holiday tables. Each family test asks whether one vehicle row matches a fixed condition.
#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

namespace {
const char* const ERRO_VEICULO =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: ");
}  // namespace

bool dados::existeVeiculo(const char* teste, const char* sql)
{
    SLOG(LOG_BD, " %s()\n", teste);
    leituraBd r = ler(QString::fromLatin1(sql), {}, ERRO_VEICULO);
    return r.next();
}

// clang-format off
bool dados::isMTC() { return existeVeiculo("isMTC", "select veioid from veiculo where veiEquipModelo = 0;"); }
bool dados::isMTC600() { return existeVeiculo("isMTC600", "select veioid from veiculo where veiEquipModelo = 1;"); }
bool dados::isMTC550() { return existeVeiculo("isMTC550", "select veioid from veiculo where veiEquipModelo = 8;"); }
bool dados::isMTC700() { return existeVeiculo("isMTC700", "select veioid from veiculo where veiEquipModelo = 13;"); }
bool dados::isLMUCarga() { return existeVeiculo("isLMUCarga", "select veioid from veiculo where veiEquipModelo in ( 15, 18 );"); }
bool dados::isMSC830() { return existeVeiculo("isMSC830", "select veioid from veiculo where veiEquipModelo in ( 87, 22 );"); }
bool dados::isRVSGSM() { return existeVeiculo("isRVSGSM", "select veioid from veiculo where veiEquipModelo IN (3, 6, 14, 19, 23) and veiEquipClasse IN (34, 41, 47, 177, 178, 179, 180, 181, 252, 254, 255);"); }
bool dados::isMotos() { return existeVeiculo("isMotos", "select veioid from veiculo where veiEquipClasse = 103;"); }
bool dados::isRondavelia() { return existeVeiculo("isRondavelia", "select veioid from veiculo where veiEquipClasse in (106,34) LIMIT 1;"); }
bool dados::isTmCAN() { return existeVeiculo("isTmCAN", "select veioid from veiculo where veiEquipClasse in (172,173) LIMIT 1;"); }
bool dados::isMirabeckLight() { return existeVeiculo("isMirabeckLight", "select veioid from veiculo where veiEquipClasse in (107,108) LIMIT 1;"); }
bool dados::isTavrinCaminhoneiro() { return existeVeiculo("isTavrinCaminhoneiro", "select veioid from veiculo where veiEquipClasse in (116,117) LIMIT 1;"); }
bool dados::temTecladoTMS3() { return existeVeiculo("temTecladoTMS3", "select veioid from veiculo where 203 in (  veiserial0, veiserial1 ) LIMIT 1;"); }
// clang-format on

QList<QStringList> dados::getRelatorios()
{
    leituraBd r = ler(QStringLiteral("select reloid, relnome, relparametros, relicone, reltipo, "
                                     "relmenu, relcomando, reldispositivos from relatorio"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio.\nDetalhes: "));
    return linhasTexto(r, 8);
}

QStringList dados::getRelatorio(uint32_t reloid)
{
    leituraBd r = ler(QStringLiteral("select reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando, "
                                     "reldispositivos from relatorio where reloid = :reloid"),
                      {reloid}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio.\nDetalhes: "));
    QStringList textos;
    for (const QStringList& linha : linhasTexto(r, 8))
        textos << linha;
    return textos;
}

QList<QStringList> dados::getGruposFeriado()
{
    leituraBd r = ler(QStringLiteral("select fegoid, fegdescricao from feriado_grupo"), {},
                      QT_TR_NOOP("Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "));
    return linhasTexto(r, 2);
}
