#pragma once
// One position of the camera-image report: its place and devices, the camera and whether the
// service holds its picture, and the picture once it has arrived.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

class SInformacoesImagens : public QObject
{
public:
    // informacoes: date "dd/MM/yyyy hh:mm:ss", ignition, speed, state, city, reference-point
    // id, distance to it in metres, bearing to it in degrees.
    SInformacoesImagens(QObject* parent, const QString& data, uint32_t imagemref, bool imagemok, uint8_t resolucao,
                        uint8_t cameras, const QStringList& entradas, const QStringList& saidas,
                        const QStringList& informacoes);

    QString getData() const { return data; }
    uint32_t getImagemref() const { return imagemref; }
    QPixmap getImagem() const { return imagem; }
    bool getImagemok() const { return imagemok; }
    bool getCarregada() const { return carregada; }
    uint8_t getResolucao() const { return resolucao; }
    uint8_t getCameras() const { return cameras; }
    QStringList getEntradas() const { return entradas; }
    QStringList getSaidas() const { return saidas; }
    QStringList getInformacoes() const { return informacoes; }
    // The reference point's id (informacoes[5]).
    uint32_t getPontoReferencia() const { return informacoes.value(5).toUInt(); }

    void setImagem(const QPixmap& p) { imagem = p; }
    void setCarregada(bool c) { carregada = c; }

private:
    QString data;
    uint32_t imagemref;
    QPixmap imagem;
    bool imagemok;
    bool carregada = false;
    uint8_t resolucao;
    uint8_t cameras;
    QStringList entradas;
    QStringList saidas;
    QStringList informacoes;
};
