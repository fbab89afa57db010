#pragma once
// Builds the globe viewer's document without holding the event loop: the fleet is read from
// the store in slices of a few hundred vehicles, one per turn of the event loop, and the text
// (and the feed file "veiculos.kml") is made on a worker thread. pronto() gives the document
// once it is whole; a build asked for while one runs starts when that one ends.
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>

#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

class QThread;
class QTimer;
class cliConf;

class montadorKml : public QObject
{
    Q_OBJECT
public:
    // What the document shows of one vehicle, read on the GUI thread.
    struct linha {
        dadosVeiculo vei;
        dadosVeiculo_posicao pos;
        int ocorrencias = 0;
    };

    montadorKml(QObject* parent, cliConf* conf, int porFatia = 500);
    ~montadorKml() override;

    // Starts a build with the icon of the placemarks in `pasta` (no-op while one runs).
    void montar(const QString& pasta);
    bool montando() const { return ativo; }

    // The document of rows read beforehand: by plate as the store orders them; safe off the
    // GUI thread.
    static QString texto(QVector<linha> linhas, const QHash<uint32_t, QString>& clientes,
                         const QMap<uint32_t, QString>& nomesPontos, const QString& pasta);

signals:
    void pronto(const QByteArray& documentoUtf8);

private:
    void lerFatia();
    void compor();
    void terminar();

    cliConf* conf;
    const int porFatia;
    QTimer* proximaFatia;
    QThread* trabalhador = nullptr;
    bool ativo = false;
    uint32_t ultimoId = 0;
    QString pasta;
    QVector<linha> linhas;
    QHash<uint32_t, QString> clientes;
    QMap<uint32_t, QString> nomesPontos;
    QByteArray resultado;
};
