#pragma once
// Fills a combo box with the fleet's plates (the id as data) without holding the event loop:
// the fleet is read by leitorFrota while the combo is disabled, then its entries go in after
// those it already has, in one step. ocupado(true) when a read starts, ocupado(false) once
// the entries are in, so a window can hold what needs them.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

#include "store/dadosveiculo.h"

class QComboBox;
class cliConf;
class leitorFrota;

class comboFrota : public QObject
{
    Q_OBJECT
public:
    using entrada = QPair<QString, QVariant>;
    using filtro = std::function<bool(const dadosVeiculo&)>;

    comboFrota(QComboBox* combo, cliConf* conf);

    // `manter` leaves out the vehicles it refuses; `seHouver` goes before the plates only when
    // at least one is listed. A read under way is dropped.
    void carregar(filtro manter = {}, const QList<entrada>& seHouver = {});
    bool carregando() const { return m_carregando; }

signals:
    void ocupado(bool sim);

private:
    void preencher();

    QComboBox* combo;
    leitorFrota* leitor;
    filtro m_manter;
    QList<entrada> m_seHouver;
    bool m_carregando = false;
};
