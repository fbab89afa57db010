/*
 * Builds a vehicle record from the values of one row. All but one are copied as they come; the
 * creation date arrives as text and goes through lerDataHora, which turns it into a QDateTime.
 * Blank text, or text in another layout, gives a null date and the rest of the record is still
 * built.
 */
#include "store/dadosveiculo.h"

#include "base/relogioparede.h"

namespace {

// The service's wall clock as written: read in the machine's zone, a time its daylight saving
// skips would be lost.
QDateTime lerDataHora(const QString& t)
{
    if (t.isEmpty())
        return QDateTime();  // most vehicles have no date
    // Case matters in the pattern: MM is the month, mm the minutes and HH the 24-hour clock.
    // "2021-03-05 14:07:09" is read as 5 March 2021, 14:07:09.
    return relogioParede::ler(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Parameters and members share their names. In the initialiser list the name outside the brackets
// is the member and the one inside is the parameter, so lerDataHora receives the QString, not the
// QDateTime being built. The list follows the declaration order of the header, where
// veivideovigilancia stands before veidtcriacao although it is the last parameter.
dadosVeiculo::dadosVeiculo(
    uint32_t veioid, uint32_t veiclioid, const QString& veiplaca, const QString& veimodelo_marca,
    const QString& veicor, const QString& veidescricao, uint8_t porta_panico,
    uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1, uint8_t veisensor1,
    uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4, uint8_t veisensor5,
    uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8, uint8_t veisensor9,
    uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12, uint8_t veiatuador1,
    uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4, uint8_t veiatuador5,
    uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8, uint8_t veisatelital,
    uint8_t veioperacao, const QString& veirota, const QString& veinota1, const QString& veinota2,
    const QString& veidescr1, const QString& veidescr2, const QString& veifrota,
    const QString& veigrupo, uint8_t veiEquipModelo, uint8_t veicameras, uint8_t veiEquipClasse,
    uint8_t mpba, uint8_t veiCorIcone, const QString& veidtcriacao, uint32_t veiEquipClasseNova,
    uint8_t veivideovigilancia)
    : veioid(veioid), veiclioid(veiclioid), veiplaca(veiplaca), veimodelo_marca(veimodelo_marca),
      veicor(veicor), veidescricao(veidescricao), porta_panico(porta_panico),
      porta_bloqueio(porta_bloqueio), veiserial0(veiserial0), veiserial1(veiserial1),
      veisensor1(veisensor1), veisensor2(veisensor2), veisensor3(veisensor3),
      veisensor4(veisensor4), veisensor5(veisensor5), veisensor6(veisensor6),
      veisensor7(veisensor7), veisensor8(veisensor8), veisensor9(veisensor9),
      veisensor10(veisensor10), veisensor11(veisensor11), veisensor12(veisensor12),
      veiatuador1(veiatuador1), veiatuador2(veiatuador2), veiatuador3(veiatuador3),
      veiatuador4(veiatuador4), veiatuador5(veiatuador5), veiatuador6(veiatuador6),
      veiatuador7(veiatuador7), veiatuador8(veiatuador8), veisatelital(veisatelital),
      veioperacao(veioperacao), veirota(veirota), veinota1(veinota1), veinota2(veinota2),
      veidescr1(veidescr1), veidescr2(veidescr2), veifrota(veifrota), veigrupo(veigrupo),
      veiEquipModelo(veiEquipModelo), veicameras(veicameras), veiEquipClasse(veiEquipClasse),
      mpba(mpba), veiCorIcone(veiCorIcone), veivideovigilancia(veivideovigilancia),
      veidtcriacao(lerDataHora(veidtcriacao)),
      veiEquipClasseNova(veiEquipClasseNova)
{
}
