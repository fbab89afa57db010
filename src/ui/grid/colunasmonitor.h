#pragma once
// The monitoring grid's 46 columns: the id of each (its logical column) and its header text.
#include <QtGlobal>

namespace colunaMonitor {
enum : int {
    Cliente, Placa, Motorista, Modelo, Cor, DataPosicao, Velocidade, Ignicao, Bloqueio, Bateria,
    Latitude, Longitude, Pais, Estado, Municipio, Rua, Bairro, Numero, Satelite, Memoria,
    Operacao, Rota, Nota1, PontoEmbarcado, Gps, Alertas, Odometro, Horimetro, Rpm, Temper1,
    Temper2, Temper3, TempDigital1, TempDigital2, TempDigital3, UmidDigital1, UmidDigital2,
    UmidDigital3, PontoProximo, Nota2, Descricao1, Descricao2, Frota, Grupo, Macro, Video,
    Total
};

// Header texts in id order, untranslated (context "tabelaMonitor").
extern const char* const titulos[Total];
}  // namespace colunaMonitor
