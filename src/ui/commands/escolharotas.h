#pragma once
// The stored routes offered in a combo (name, with the route id as data, in the store's
// order): read in slices between turns while the dialog is up, appended in one step after the
// entries already there, and measured as a plain combo sized to its contents would be.
// pronta() fires once they are in; a short list is in before ler() returns.
#include <QObject>

class cliConf;
class comboMedido;
class leitorListaCentral;

class escolhaRotas : public QObject
{
    Q_OBJECT
public:
    // A child of `combo`: it goes with it.
    escolhaRotas(comboMedido* combo, cliConf* conf);
    void ler();
    bool pronto() const { return m_pronto; }

signals:
    void pronta();

private:
    comboMedido* m_combo;
    leitorListaCentral* m_leitor;
    bool m_pronto = false;
};
