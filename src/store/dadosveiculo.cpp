#include "store/dadosveiculo.h"

namespace {

// "yyyy-MM-dd HH:mm:ss" without the general parser, which dominates a fleet's bulk load;
// any other shape goes through it and gets its answer.
QDateTime lerDataHora(const QString& t)
{
    if (t.isEmpty())
        return QDateTime();  // most vehicles have no date; the parser would say the same, slowly
    static const char forma[] = "9999-99-99 99:99:99";
    bool simples = t.size() == 19;
    for (int i = 0; simples && i < 19; ++i) {
        const QChar c = t.at(i);
        simples = forma[i] == '9' ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                  : c == QLatin1Char(forma[i]);
    }
    if (!simples)
        return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    auto n = [&](int i, int tam) {
        int v = 0;
        for (int k = i; k < i + tam; ++k)
            v = v * 10 + (t.at(k).unicode() - '0');
        return v;
    };
    const QDate data(n(0, 4), n(5, 2), n(8, 2));
    const QTime hora(n(11, 2), n(14, 2), n(17, 2));
    if (!data.isValid() || !hora.isValid())
        return QDateTime();
    return QDateTime(data, hora);
}

}  // namespace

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
