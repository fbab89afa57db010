#pragma once
// The vehicles of a boarding window as plain rows behind a view: id, plate, model and a
// report column. Thousands of rows cost the event loop only their swap, not four table items
// and a button widget each; the rows are made from the records wherever the caller likes
// (a worker for a big list). A refused vehicle's plate and model are painted until the marks
// are cleared, which paints every row black as the table items were.
#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "store/dadosveiculo.h"

class modeloPlacas : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum coluna { cId = 0, cPlaca = 1, cModelo = 2, cRelatorio = 3, kColunas = 4 };
    struct linha {
        uint32_t id = 0;
        QString placa;
        QString modelo;
    };
    // Touches only the records: safe on a worker.
    static QVector<linha> linhas(const QVector<dadosVeiculo>& veiculos);

    explicit modeloPlacas(QObject* parent);

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    void setCabecalhos(const QStringList& textos);
    // Every row replaced in one step; the marks go with the old rows.
    void trocar(QVector<linha> novas);
    uint32_t id(int l) const { return m_linhas.at(l).id; }
    int linhaDe(uint32_t id) const;  // -1 when not listed
    void marcar(uint32_t id);
    void limparMarcas();

private:
    QVector<linha> m_linhas;
    QStringList cabecalhos;
    QSet<uint32_t> marcados;
    bool preto = false;  // the marks were cleared: every plate and model black
};
