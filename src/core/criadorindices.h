#pragma once
// Makes the store's indexes after the login's bulk load without holding the event loop: each
// statement runs in a turn of its own, a few in one turn while they stay short, then the
// occurrence summary's slices likewise, the report in a turn of its own, and concluido() in the
// next one, so the login's end never shares a turn with them. It fires once, after the last (ok false when one failed: its
// error box was shown once). parar() drops a walk under way, and so does a store replaced
// meanwhile: nothing more is made and concluido() never fires for it.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QTimer;
class cliConf;

class criadorIndices : public QObject
{
    Q_OBJECT
public:
    // More statements follow in the same turn while it has taken less than turnoMs.
    explicit criadorIndices(QObject* parent, cliConf* conf, int turnoMs = 4);

    void iniciar();  // drops an older walk
    void parar();
    bool criando() const { return m_criando; }
    qint64 duracaoMs() const;  // from iniciar() to the last turn

signals:
    void concluido(bool ok);

private:
    void passo();

    cliConf* conf;
    const int turnoMs;
    QTimer* proximo;
    QPointer<QObject> loja;
    int indice = 0;
    bool resumoFeito = false;
    bool resumoOk = false;
    QElapsedTimer relogio;
    qint64 m_duracaoMs = 0;
    bool m_criando = false;
};
