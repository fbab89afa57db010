#pragma once
// Sorting and filtering of the grid's rows, above modeloMonitor. A row is shown when it passes
// the text filter (some cell holds the text), the summary filter (its vehicle is in the list)
// and, while they are in force, the column filters (each non-empty filter is held by the
// cell of its column). Matching ignores case. Only the rows a change touches are tested again.
#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <cstdint>

class modeloMonitor;
struct linhaMonitor;

class filtroMonitor : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit filtroMonitor(modeloMonitor* modelo, QObject* parent = nullptr);

    // Replaces the filters and tests every row once. `colunas`: index = logical column.
    void aplicar(const QString& texto, const QList<uint32_t>& resumo, const QStringList& colunas,
                 bool colunasEmVigor);

    bool casaTexto(const linhaMonitor& l) const;
    bool casaResumo(const linhaMonitor& l) const;
    bool casaColunas(const linhaMonitor& l) const;
    // Hidden from the map: the map follows the text and summary filters only.
    bool ocultoNoMapa(const linhaMonitor& l) const { return !casaTexto(l) || !casaResumo(l); }

    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int linhaOrigem, const QModelIndex& pai) const override;
    bool lessThan(const QModelIndex& esquerda, const QModelIndex& direita) const override;

private:
    modeloMonitor* m_modelo;
    QString m_texto;
    QSet<uint32_t> m_resumo;
    bool m_temResumo = false;
    QStringList m_colunas;  // index = logical column
    bool m_colunasEmVigor = false;
};
