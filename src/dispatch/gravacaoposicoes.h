#pragma once
// Stores a downloaded positions report ("latitude;longitude;yyyy/MM/dd hh:mm:ss" a line after
// the header) in the store's positions table, a few milliseconds of rows per turn of the
// event loop, each slice in a transaction of its own, so a long report never holds the
// window. The table is emptied at the start; concluida() follows the last row. A new report
// started before the end replaces the one under way; one whose session ended meanwhile stops
// where it is, and nothing follows it.
#include <QByteArray>
#include <QObject>

class QTimer;
class cliConf;

class gravacaoPosicoes : public QObject
{
    Q_OBJECT
public:
    gravacaoPosicoes(QObject* parent, cliConf* conf);

    void iniciar(QByteArray relatorio);
    bool gravando() const { return !m_texto.isEmpty(); }

signals:
    void concluida();

private:
    void gravarFatia();

    cliConf* m_conf;
    QTimer* m_proxima;
    QByteArray m_texto;
    int m_posicao = 0;  // start of the next line to store
    int m_sessao = 0;   // apresentador::sessoesEncerradas() when it started
};
