#pragma once
// The rows of the online areas list as plain values behind a view: 15,000 areas cost the
// event loop only their texts, not 90,000 table items. Sorting is stable and compares as the
// table items did (texts by locale, dates by value); each column's order is worked out once
// per distinct text, so a click on a header stays short at that size. A filter shows only the
// matching rows through the model, not by hiding thousands of the view's rows one by one.
#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>

class modeloAreasOnline : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColunas = 6;
    enum { colTipo = 2, colData = 5 };

    struct linha {
        uint32_t id = 0;
        QString textos[kColunas];
        QDateTime data;  // the last column sorts by it: the text's date and time, as UTC
    };
    // A "yyyy-MM-dd HH:mm:ss" value as the system's short date-time; empty when it isn't one.
    static QString textoData(const QString& valor, QDateTime* quando);

    explicit modeloAreasOnline(QObject* parent);

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    void sort(int coluna, Qt::SortOrder ordem) override;

    void setCabecalhos(const QStringList& textos);
    void limpar();
    void acrescentar(QVector<linha> novas);
    // Only the rows with a text that holds `texto` (any case) are shown, until tirarFiltro().
    void filtrar(const QString& texto);
    void tirarFiltro();
    // Of a shown row.
    const QString& texto(int l, int coluna) const { return linhas.at(real(l)).textos[coluna]; }
    uint32_t id(int l) const { return linhas.at(real(l)).id; }
    // A column's texts over every row, shown or not.
    QSet<QString> textosDeTodas(int coluna) const;

    // Each row's place in a column's order, from its values alone (no model: a worker can
    // work it out while the rows are being made). Rows of equal value share a place.
    static QVector<int> postosDe(const QVector<QString>& textos);
    static QVector<int> postosDe(const QVector<QDateTime>& datas);
    // The values postosDe() orders column `coluna` by, over every row and then `novas`.
    QVector<QString> textosParaPostos(int coluna, const QVector<linha>& novas) const;
    QVector<QDateTime> datasParaPostos(const QVector<linha>& novas) const;
    // acrescentar() with the column's places worked out ahead for every row after it (the
    // sort that follows does not work them out again); they count only when the rows are still
    // those they were worked out from (versao()).
    void acrescentar(QVector<linha> novas, int coluna, QVector<int> postosProntos, quint64 deVersao);
    // Changes whenever the rows or their order change.
    quint64 versao() const { return m_versao; }

private:
    int real(int l) const { return filtrado ? mostradas.at(l) : l; }
    bool passa(const linha& l) const;
    QVector<int> filtradas() const;
    // The shown rows replaced whole: removed and inserted, so the columns keep their widths.
    void trocarMostradas(bool filtrar, const QVector<int>& novas);
    const QVector<int>& postos(int coluna);  // each row's place in the column's order
    void juntar(QVector<linha>&& novas);

    QVector<linha> linhas;
    QStringList cabecalhos;
    bool filtrado = false;
    QString filtro;
    QVector<int> mostradas;  // while filtered: the shown rows, in list order
    QHash<int, QVector<int>> postosPorColuna;  // dropped whenever the rows change
    quint64 m_versao = 0;
};

// Moved, not copied, when the rows grow or are sorted: 15,000 rows of seven values each.
Q_DECLARE_TYPEINFO(modeloAreasOnline::linha, Q_MOVABLE_TYPE);
