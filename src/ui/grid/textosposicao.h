#pragma once
// The texts of a vehicle's position cells. Two writers follow the same rules with a few
// differences: the position write (a new position) and the row refresh (after a vehicle or an
// occurrence change). Numbers with decimals use a point whatever the locale.
#include <QPair>
#include <QString>
#include <QVarLengthArray>
#include <cstdint>

class dadosVeiculo_posicao;

namespace textosPosicao {
enum class origem { escrita, atualizacao };

// (column id, text) pairs, on the stack.
using lista = QVarLengthArray<QPair<int, QString>, 32>;

// The columns from "Data posição" to "Umid. Digital 3" in write order; `dataUsuario` is the
// position time already in the user's zone.
lista colunas(const dadosVeiculo_posicao& p, const QString& dataUsuario, origem o);

// What a row's position cells were made from, kept per row. A live write rebuilds only the
// formatted texts whose inputs differ from the last write's, and an occurrence refreshes a
// row that holds the stored position from these, without reading the position again.
struct entradas {
    bool valida = false;  // the cells hold exactly the write texts of these inputs
    bool livre = false;   // a free-text position
    uint8_t velocidade = 0;
    uint16_t numero = 0;
    uint32_t horimetro = 0;
    double latitude = 0, longitude = 0, odometro = 0;
    double digitais[6] = {};  // digital temperatures 1-3, humidities 1-3
    QString bateria;
    QString temperaturas[3];  // as stored; kept only for a free-text position
};
entradas entradasDe(const dadosVeiculo_posicao& p);
// The write's columns whose texts may differ from those `antes` made (every column when
// `antes` is not valid).
lista colunasEscrita(const dadosVeiculo_posicao& p, const QString& dataUsuario,
                     const entradas& antes);
// The cells whose refresh text differs from the write's.
lista colunasAtualizacao(const entradas& e);

// "1.25 km ao E de Base": distance and bearing from the nearest reference point.
QString pontoProximo(uint32_t distanciaMetros, uint16_t graus, const QString& nome);

// Fixed texts are translated once; a language change calls this.
void esquecerTraducoes();
}  // namespace textosPosicao
