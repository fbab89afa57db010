#pragma once
// Builds the globe viewer's document without holding the event loop: the fleet is read from
// the store in slices of a hundred vehicles, one joined read of only the shown fields each, as
// many per turn of the event loop as a few milliseconds allow; each slice's placemarks are
// written (as UTF-8) by a worker while the next is read, and a last worker puts them in plate
// order and writes the feed file "veiculos.kml". pronto() gives the document once it is whole;
// a build asked for while one runs is ignored (the caller waits for pronto()).
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <cstdint>
#include <memory>

#include "store/linhakml.h"

class QThread;
class QTimer;
class cliConf;

class montadorKml : public QObject
{
    Q_OBJECT
public:
    montadorKml(QObject* parent, cliConf* conf, int porFatia = 100);
    ~montadorKml() override;

    // Starts a build with the icon of the placemarks in `pasta` (no-op while one runs).
    void montar(const QString& pasta);
    bool montando() const { return ativo; }

signals:
    void pronto(const QByteArray& documentoUtf8);

private:
    // One vehicle's placemark in its slice's UTF-8 text, with the key that puts it in plate
    // order.
    struct placemark {
        QByteArray placa;
        uint32_t id = 0;
        int inicio = 0;
        int tamanho = 0;
    };
    struct fatia {
        QByteArray texto;
        QVector<placemark> marcas;
    };

    static fatia placemarks(const QVector<linhaKml>& linhas, const QMap<uint32_t, QString>& nomesPontos);
    static QVector<QPair<const char*, int>> emOrdem(const QVector<std::shared_ptr<fatia>>& fatias,
                                                    const QByteArray& inicio, const QByteArray& fim);
    static QByteArray juntar(const QVector<QPair<const char*, int>>& ordem);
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
    QThreadPool escritores;  // declared before the worker that waits for it
    QVector<std::shared_ptr<fatia>> fatias;
    QMap<uint32_t, QString> nomesPontos;
    QByteArray resultado;
};
