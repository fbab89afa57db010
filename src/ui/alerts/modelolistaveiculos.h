#pragma once
// The vehicles of one side of an alert's vehicle panel ("placa - cliente", the id as user
// data): a plain list model, so tens of thousands of vehicles fill and move in one step.
#include <QAbstractListModel>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QVector>
#include <cstdint>

class modeloListaVeiculos : public QAbstractListModel
{
    Q_OBJECT
public:
    struct veiculo {
        uint32_t veioid;
        QString texto;
    };

    explicit modeloListaVeiculos(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;

    // Rows (veioid, clinome, veiplaca) of a store read.
    void definir(const QList<QStringList>& linhas);
    void limpar();
    // Takes the rows out (any order) and returns them in list order.
    QVector<veiculo> retirar(const QModelIndexList& indices);
    void acrescentar(const QVector<veiculo>& veiculos);
    QList<uint32_t> ids() const;

private:
    QVector<veiculo> m_veiculos;
};
