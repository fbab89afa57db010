#pragma once
// Reads one of the central's lists (areas, reference points, routes...) without holding the
// event loop: slices keyed on the whole read's order, the first in ler() itself (a short list
// is there at once), the rest a few milliseconds per turn. pronto() fires once the list is
// whole; tomar() then gives its rows as the whole read gives them, without a header row. A new
// ler() drops a read under way and starts over; parar() drops it.
#include <QList>
#include <QObject>
#include <QStringList>

#include "store/listacentral.h"

class QTimer;
class cliConf;

class leitorListaCentral : public QObject
{
    Q_OBJECT
public:
    leitorListaCentral(QObject* parent, cliConf* conf, listaCentral lista, int porFatia = 1000);

    void ler();
    void parar();
    bool lendo() const { return m_lendo; }
    QList<QStringList> tomar();  // the rows of the last finished read; empty once taken

signals:
    void avancou();  // after each turn's slices, before pronto()
    void pronto();

private:
    void lerFatias();
    bool lerFatia();  // false once the store has no more
    void seguir(bool resta, int esta);

    cliConf* conf;
    const listaCentral lista;
    const int porFatia;
    QTimer* proxima;
    bool m_lendo = false;
    int leitura = 0;  // a read started again or stopped drops the end of an older one
    QString chave;  // the key of the last row read
    qint64 linha = 0;
    QList<QStringList> linhas;
};
