#pragma once
// A vehicle chooser filled from a fleet read in slices (leitorFrota): the first entry at once,
// the chosen vehicles by plate in one step once the read is over. The chooser and the widgets
// that need a vehicle stay off until then; a newer carregar() or acrescentar() drops the older
// read. ocupado(true) when a read starts, ocupado(false) when it ends or is dropped. A big
// fleet's entries are made on a worker (`aceita` runs there: it must only look at the record)
// and appended in one step.
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "store/dadosveiculo.h"

class QComboBox;
class QStandardItem;
class QWidget;
class cliConf;
class leitorFrota;

class comboVeiculos : public QObject
{
    Q_OBJECT
public:
    using escolha = std::function<bool(const dadosVeiculo&)>;
    using entradas = QList<QPair<QString, QVariant>>;

    // The loader of `combo`, made on first use; it lives as long as the combo.
    static comboVeiculos* de(QComboBox* combo, cliConf* conf);

    // `primeira` is the entry without data shown first; `dependentes` are off while reading.
    // `idTexto` keeps each id as text in the item data instead of a number.
    void carregar(const QString& primeira, escolha aceita, const QList<QWidget*>& dependentes = {},
                  bool idTexto = false);
    // The same after the entries the combo already holds, which stay; `seHouver` goes before
    // the plates only when at least one is listed. No `aceita` takes every vehicle.
    void acrescentar(escolha aceita, const entradas& seHouver = {});
    // The same with vehicles the caller already holds, in their order: no read, only the
    // entries made (on a worker for a big list) and put in one step.
    void mostrar(const QString& primeira, QVector<dadosVeiculo> veiculos, const QList<QWidget*>& dependentes = {},
                 bool idTexto = false);
    // Forgets a read under way: its fleet is not shown.
    void cancelar();
    bool carregando() const { return m_carregando; }

    // Empties the combo and puts `primeira` and then every entry in one insertion.
    static void encher(QComboBox* combo, const QString& primeira, const entradas& itens);
    // Empties the combo as clear() does; a fleet's thousands of entries are freed on a worker.
    static void esvaziar(QComboBox* combo);
    // Appends every entry in one insertion: one at a time, 20,000 make the combo relayout each.
    static void inserir(QComboBox* combo, const entradas& itens);

signals:
    // The combo holds the fleet; a window finishes its own entries here.
    void carregado();
    void ocupado(bool sim);

private:
    comboVeiculos(QComboBox* combo, cliConf* conf);
    void iniciar(escolha aceita, const QList<QWidget*>& dependentes);
    void aplicar();
    void montar(QVector<dadosVeiculo> frota);
    void concluir(QList<QStandardItem*> itens);
    void liberar();
    static void anexar(QComboBox* combo, QList<QStandardItem*> itens);

    QComboBox* combo;
    leitorFrota* leitor;
    QString m_primeira;
    escolha m_aceita;
    bool m_idTexto = false;
    bool m_acrescentar = false;
    entradas m_seHouver;
    bool m_carregando = false;
    quint64 m_geracao = 0;  // a worker's entries count only for the load that started it
    QList<QPointer<QWidget>> desligados;
};
