#pragma once
// The grid's video column after a login: each vehicle's newest occurrence video, read from the
// store a slice of vehicles at a time (by id) and written in the same turn as its read, a few
// slices per turn, so a vehicle's cell never goes back to an older state than the live path
// already wrote. concluido() fires once the whole grid is written; parar() drops a walk.
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

class QTimer;
class cliConf;
class tabelaMonitor;

class iconesVideo : public QObject
{
    Q_OBJECT
public:
    using videos = QHash<uint32_t, QPair<QString, int32_t>>;  // vehicle -> video id, status

    // Slices of a few hundred vehicles: a turn overshoots its budget by at most one.
    iconesVideo(QObject* parent, cliConf* conf, tabelaMonitor* grade, int porFatia = 250);

    void aplicar();  // the whole grid at once
    void iniciar();  // between turns; drops an older walk
    void parar();
    bool aplicando() const { return m_aplicando; }

    // One row's cell from its vehicle's newest video.
    static void escrever(tabelaMonitor* grade, int row, const QPair<QString, int32_t>& video);

signals:
    void concluido();

private:
    void passo();

    cliConf* conf;
    tabelaMonitor* grade;
    const int porFatia;
    QTimer* proximo;
    QVector<uint32_t> ids;  // the grid's vehicles by id
    int posicao = 0;
    bool m_aplicando = false;
};
