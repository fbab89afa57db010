#pragma once
// The texts of a vehicle's position cells. Two writers follow the same rules with a few
// differences: the position write (a new position) and the row refresh (after a vehicle or an
// occurrence change). Numbers with decimals use a point whatever the locale.
#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

class dadosVeiculo_posicao;

namespace textosPosicao {
enum class origem { escrita, atualizacao };

// The columns from "Data posição" to "Umid. Digital 3" in write order, as (column id, text);
// `dataUsuario` is the position time already in the user's zone.
QVector<QPair<int, QString>> colunas(const dadosVeiculo_posicao& p, const QString& dataUsuario,
                                     origem o);

// What a refresh writes apart from a position write, kept per row: an occurrence refreshes a
// row that holds the stored position from these, without reading the position again.
struct brutos {
    bool livre = false;        // a free-text position
    QString temperaturas[3];   // as stored; kept only for a free-text position
    double umidade2 = 0, umidade3 = 0;
};
brutos brutosDe(const dadosVeiculo_posicao& p);
// The cells whose refresh text differs from the write's, as (column id, text).
QVector<QPair<int, QString>> colunasAtualizacao(const brutos& b);

// "1.25 km ao E de Base": distance and bearing from the nearest reference point.
QString pontoProximo(uint32_t distanciaMetros, uint16_t graus, const QString& nome);
}  // namespace textosPosicao
