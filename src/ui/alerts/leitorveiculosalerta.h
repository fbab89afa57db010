#pragma once
// The two vehicle lists of an alert (without it, with it) as rows (veioid, clinome, veiplaca)
// in the store's order (upper-cased customer, then plate), made from the fleet read in slices
// between turns of the event loop, so a whole fleet never holds the loop in one turn. The
// family's vehicles with a known customer only, as the store's own reads give them. pronto()
// fires once both lists are there; a newer ler() or cancelar() drops a read under way.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

class cliConf;
class dadosVeiculo;
class leitorFrota;

class leitorVeiculosAlerta : public QObject
{
    Q_OBJECT
public:
    leitorVeiculosAlerta(QObject* parent, cliConf* conf, int familia);

    void ler(uint32_t eveoid);
    void cancelar();
    bool lendo() const { return m_lendo; }
    // The lists of the last finished read; empty once taken.
    QList<QStringList> tomarFora();
    QList<QStringList> tomarDentro();

signals:
    void pronto();

private:
    void montar();
    void separar(const std::shared_ptr<QVector<dadosVeiculo>>& veiculos);

    cliConf* conf;
    const int familia;
    leitorFrota* frota;
    uint32_t eveoid = 0;
    bool m_lendo = false;
    int leitura = 0;  // a read started again drops the end of an older one
    QList<QStringList> fora, dentro;
};
