/*
 * Fills one position's record. Only the picture and its loaded flag can change afterwards, so the
 * picture is null and getCarregada() false until they are set.
 */
#include "ui/reports/sinformacoesimagens.h"

SInformacoesImagens::SInformacoesImagens(QObject* parent, const QString& data, uint32_t imagemref, bool imagemok,
                                         uint8_t resolucao, uint8_t cameras, const QStringList& entradas,
                                         const QStringList& saidas, const QStringList& informacoes)
    : QObject(parent), data(data), imagemref(imagemref), imagemok(imagemok), resolucao(resolucao),
      cameras(cameras), entradas(entradas), saidas(saidas), informacoes(informacoes)
{
}
