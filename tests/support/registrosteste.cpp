/*
 * Builds vehicle and position records from fixed values plus a few chosen by the caller, and turns
 * a record back into a list of texts through its getters. A test can build a record, pass it
 * through the code it checks, and compare the two `campos` lists; the index of the first
 * difference tells which field changed. The builders fill fields by position and the lists name
 * each getter, so a new field has to be added to both.
 */
#include "registrosteste.h"

#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

// Only the identity, plate, model and video values vary; two calls with the same arguments give
// records with equal `campos` lists.
dadosVeiculo registrosTeste::veiculo(uint32_t veioid, const QString& placa, uint8_t modelo,
                                     uint8_t videovigilancia, uint32_t clioid)
{
    // The sensors take 11 to 21 and then 255, the actuators 31 to 38, so two swapped ports show up
    // as different texts. 255 is the largest value of an unsigned byte, and 4000000000 is above
    // 2147483647: passed through a signed 32-bit integer it would come back as -294967296. The
    // apostrophe and accents in the description show whether quoting and encoding keep the text
    // whole.
    return dadosVeiculo(veioid, clioid, placa, QStringLiteral("Marca Modelo"),
                        QStringLiteral("Prata"), QStringLiteral("Descrição d'água"), 1, 2, 3, 4,
                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 255, 31, 32, 33, 34, 35, 36,
                        37, 38, 1, 0, QStringLiteral("rota"), QStringLiteral("nota 1"),
                        QStringLiteral("nota 2"), QStringLiteral("descr 1"),
                        QStringLiteral("descr 2"), QStringLiteral("frota"),
                        QStringLiteral("grupo"), modelo, 2, 7, 1, 9,
                        QStringLiteral("2024-03-05 08:07:09"), 4000000000u, videovigilancia);
}

// The defaults for date, odometer and temperature are in the header; the odometer and temperature
// travel as text, so their exact spelling is what gets compared.
dadosVeiculo_posicao registrosTeste::posicao(uint32_t veioid, const QString& data,
                                             const QString& hodometro,
                                             const QString& temperatura)
{
    // Limits and signs are mixed in on purpose of comparison: 65535 fills an unsigned 16-bit
    // number, -32768 is the lowest signed 16-bit one, and the first sensor is -1. The sensors run
    // from there to 12, the actuators from 21 to 27 before the -32768. One temperature is an empty
    // string, which has to stay distinct from "0" in the list.
    return dadosVeiculo_posicao(
        veioid, data, 88, 1, 0, 1, -23.5505, -46.6333, QStringLiteral("Brasil"),
        QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua A"),
        QStringLiteral("Centro"), 65535, 1, 0, QStringLiteral("Ponto"), -1, 2, 3, 4, 5, 6, 7, 8,
        9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, -32768, 3, hodometro, 4000000000u,
        QStringLiteral("1500"), temperatura, QStringLiteral("-125"), QString(), -7, 1200, 359,
        4242, QStringLiteral("1"), QStringLiteral("12.5"), 1.5, 2.5, 3.5, 40.25, 50.5, 60.75);
}

// The list has 47 entries in a fixed order, with the twelve sensors at indexes 10 to 21 and the
// eight actuators at 22 to 29.
QStringList registrosTeste::campos(const dadosVeiculo& v)
{
    // The order is not quite the constructor's: `videovigilancia` is the last argument there, but
    // stands here before the creation date. An index past the icon colour therefore can't be used
    // to find the argument in `veiculo`.
    return QStringList{QString::number(v.getVeioid()), QString::number(v.getVeiclioid()),
                       v.getVeiplaca(), v.getVeimodelo_marca(), v.getVeicor(),
                       v.getVeidescricao(), QString::number(v.getPorta_panico()),
                       QString::number(v.getPorta_bloqueio()), QString::number(v.getVeiserial0()),
                       QString::number(v.getVeiserial1()), QString::number(v.getVeisensor1()),
                       QString::number(v.getVeisensor2()), QString::number(v.getVeisensor3()),
                       QString::number(v.getVeisensor4()), QString::number(v.getVeisensor5()),
                       QString::number(v.getVeisensor6()), QString::number(v.getVeisensor7()),
                       QString::number(v.getVeisensor8()), QString::number(v.getVeisensor9()),
                       QString::number(v.getVeisensor10()), QString::number(v.getVeisensor11()),
                       QString::number(v.getVeisensor12()), QString::number(v.getVeiatuador1()),
                       QString::number(v.getVeiatuador2()), QString::number(v.getVeiatuador3()),
                       QString::number(v.getVeiatuador4()), QString::number(v.getVeiatuador5()),
                       QString::number(v.getVeiatuador6()), QString::number(v.getVeiatuador7()),
                       QString::number(v.getVeiatuador8()), QString::number(v.getVeisatelital()),
                       QString::number(v.getVeioperacao()), v.getVeirota(), v.getVeinota1(),
                       v.getVeinota2(), v.getVeidescr1(), v.getVeidescr2(), v.getVeifrota(),
                       v.getVeigrupo(), QString::number(v.getVeiEquipModelo()),
                       QString::number(v.getVeicameras()), QString::number(v.getVeiEquipClasse()),
                       QString::number(v.getMpba()), QString::number(v.getVeiCorIcone()),
                       QString::number(v.getVeivideovigilancia()),
                       v.getVeidtcriacao().toString(Qt::ISODate),
                       QString::number(v.getVeiEquipClasseNova())};
}

// Gives 56 entries, the sensors at indexes 17 to 28 and the actuators at 29 to 36. Its indexes
// have nothing to do with those of the vehicle's list.
QStringList registrosTeste::campos(const dadosVeiculo_posicao& p)
{
    // `QString::number` writes a floating value with six significant digits, so -46.6333 is kept
    // whole but -46.63331 would give the same text. Coordinates that differ only beyond that
    // compare as equal.
    return QStringList{QString::number(p.getVeipveioid()), p.getVeipdata(),
                       QString::number(p.getVeipvelocidade()),
                       QString::number(p.getVeipignicao()), QString::number(p.getVeipbloqueio()),
                       QString::number(p.getVeipbateria()), QString::number(p.getVeiplatitude()),
                       QString::number(p.getVeiplongitude()), p.getVeippais(), p.getVeipestado(),
                       p.getVeipmunicipio(), p.getVeiprua(), p.getVeipbairro(),
                       QString::number(p.getVeipnumero()), QString::number(p.getVeipsatelite()),
                       QString::number(p.getVeipmemoria()), p.getVeipporenome(),
                       QString::number(p.getSensor1()), QString::number(p.getSensor2()),
                       QString::number(p.getSensor3()), QString::number(p.getSensor4()),
                       QString::number(p.getSensor5()), QString::number(p.getSensor6()),
                       QString::number(p.getSensor7()), QString::number(p.getSensor8()),
                       QString::number(p.getSensor9()), QString::number(p.getSensor10()),
                       QString::number(p.getSensor11()), QString::number(p.getSensor12()),
                       QString::number(p.getAtuador1()), QString::number(p.getAtuador2()),
                       QString::number(p.getAtuador3()), QString::number(p.getAtuador4()),
                       QString::number(p.getAtuador5()), QString::number(p.getAtuador6()),
                       QString::number(p.getAtuador7()), QString::number(p.getAtuador8()),
                       QString::number(p.getGps()), p.getVeiphodometro(),
                       QString::number(p.getVeiphorimetro()), p.getVeiprpm(),
                       p.getVeiptemperatura1(), p.getVeiptemperatura2(), p.getVeiptemperatura3(),
                       QString::number(p.getVeippontoreferencia_cod()),
                       QString::number(p.getVeippontoreferencia_dist()),
                       QString::number(p.getVeippontoreferencia_graus()),
                       QString::number(p.getVeipmotoristalogin()), p.getVeipGps2(),
                       p.getVeipBateria2(), QString::number(p.getTempDig1()),
                       QString::number(p.getTempDig2()), QString::number(p.getTempDig3()),
                       QString::number(p.getUmidDig1()), QString::number(p.getUmidDig2()),
                       QString::number(p.getUmidDig3())};
}
