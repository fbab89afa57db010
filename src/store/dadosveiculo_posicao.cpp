/*
 * Builds the record of a vehicle's last position by copying 56 values into the fields of the same
 * names. Nothing is parsed, scaled or checked: the time, odometer and rpm stay text, and the
 * coordinates stay as passed. Whatever unit or layout the caller used is therefore what the
 * getters return.
 */
#include "store/dadosveiculo_posicao.h"

// Runs of one type need care in a call: five address strings from veippais to veipbairro, twenty
// int16_t values, and six doubles at the end, tempDig1 to 3 before umidDig1 to 3. Of the twenty,
// the first twelve are sensors and the rest actuators, so the thirteenth is atuador1. Members are
// initialised in the header's declaration order whatever this list says; the two agree now, and a
// new field should go to the same place in both.
dadosVeiculo_posicao::dadosVeiculo_posicao(
    uint32_t veipveioid, const QString& veipdata, uint8_t veipvelocidade, uint8_t veipignicao,
    uint8_t veipbloqueio, uint8_t veipbateria, double veiplatitude, double veiplongitude,
    const QString& veippais, const QString& veipestado, const QString& veipmunicipio,
    const QString& veiprua, const QString& veipbairro, uint16_t veipnumero, uint8_t veipsatelite,
    uint8_t veipmemoria, const QString& veipporenome, int16_t sensor1, int16_t sensor2,
    int16_t sensor3, int16_t sensor4, int16_t sensor5, int16_t sensor6, int16_t sensor7,
    int16_t sensor8, int16_t sensor9, int16_t sensor10, int16_t sensor11, int16_t sensor12,
    int16_t atuador1, int16_t atuador2, int16_t atuador3, int16_t atuador4, int16_t atuador5,
    int16_t atuador6, int16_t atuador7, int16_t atuador8, uint8_t gps,
    const QString& veiphodometro, uint32_t veiphorimetro, const QString& veiprpm,
    const QString& veiptemperatura1, const QString& veiptemperatura2,
    const QString& veiptemperatura3, int32_t veippontoreferencia_cod,
    uint32_t veippontoreferencia_dist, uint16_t veippontoreferencia_graus,
    uint32_t veipmotoristalogin, const QString& veipGps2, const QString& veipBateria2,
    double tempDig1, double tempDig2, double tempDig3, double umidDig1, double umidDig2,
    double umidDig3)
    : veipveioid(veipveioid), veipdata(veipdata), veipvelocidade(veipvelocidade),
      veipignicao(veipignicao), veipbloqueio(veipbloqueio), veipbateria(veipbateria),
      veiplatitude(veiplatitude), veiplongitude(veiplongitude), veippais(veippais),
      veipestado(veipestado), veipmunicipio(veipmunicipio), veiprua(veiprua),
      veipbairro(veipbairro), veipnumero(veipnumero), veipsatelite(veipsatelite),
      veipmemoria(veipmemoria), veipporenome(veipporenome), sensor1(sensor1), sensor2(sensor2),
      sensor3(sensor3), sensor4(sensor4), sensor5(sensor5), sensor6(sensor6), sensor7(sensor7),
      sensor8(sensor8), sensor9(sensor9), sensor10(sensor10), sensor11(sensor11),
      sensor12(sensor12), atuador1(atuador1), atuador2(atuador2), atuador3(atuador3),
      atuador4(atuador4), atuador5(atuador5), atuador6(atuador6), atuador7(atuador7),
      atuador8(atuador8), gps(gps), veiphodometro(veiphodometro), veiphorimetro(veiphorimetro),
      veiprpm(veiprpm), veiptemperatura1(veiptemperatura1), veiptemperatura2(veiptemperatura2),
      veiptemperatura3(veiptemperatura3), veippontoreferencia_cod(veippontoreferencia_cod),
      veippontoreferencia_dist(veippontoreferencia_dist),
      veippontoreferencia_graus(veippontoreferencia_graus), veipmotoristalogin(veipmotoristalogin),
      veipGps2(veipGps2), veipBateria2(veipBateria2), tempDig1(tempDig1), tempDig2(tempDig2),
      tempDig3(tempDig3), umidDig1(umidDig1), umidDig2(umidDig2), umidDig3(umidDig3)
{
}
