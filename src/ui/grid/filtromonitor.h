#pragma once
// Sorting and filtering of the grid's rows, above modeloMonitor. A row is shown when it passes
// the text filter (some cell holds the text), the summary filter (its vehicle is in the list)
// and, while they are in force, the column filters (each non-empty filter is held by the
// cell of its column). Matching ignores case. Sorting compares the cells' texts by character
// code, equal texts in arrival order.
//
// The model publishes its changed rows once per display frame; only those rows are tested
// again. A new order repaints the whole view, so when sort cells change the rows are put in
// place a few times a second (their cells show the new texts at once), in one layout change
// that keeps the selection. Each row keeps the sort text it was last placed by: rows whose
// text is still that one stay in order among themselves, and only the others are sorted and
// merged in.
#include <QAbstractProxyModel>
#include <QList>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <vector>

class QAbstractItemView;
class limitadorQuadro;
class modeloMonitor;
struct linhaMonitor;

class filtroMonitor : public QAbstractProxyModel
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

    // Sort texts compared whole so far (most comparisons need only their packed starts).
    int textosComparados() const { return m_textosComparados; }

    int sortColumn() const { return m_coluna; }
    Qt::SortOrder sortOrder() const { return m_ordem; }
    void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;
    // Puts the rows in place now when a sort cell changed since the last order.
    void reordenarPendentes();
    // The view whose current row follows the rows (see trocarVista).
    void setVisao(QAbstractItemView* visao) { m_visao = visao; }
    // Beyond this many runs of neighbouring rows, a change of the filters makes rows leave or
    // enter the view in one layout change: each run's own signals cost the view a pass over
    // all its rows. Live changes keep to runs (a few rows per display frame).
    static constexpr int kMaxTrechos = 8;
    // At most five re-sorts a second: each repaints the whole view (a third of a sorted
    // grid's cost under a flood), and rows that jump less often are easier to click.
    static constexpr int kReordemMs = 200;

    QModelIndex index(int row, int coluna, const QModelIndex& pai = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& filho) const override;
    bool hasChildren(const QModelIndex& pai = QModelIndex()) const override;
    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& indice) const override;
    QModelIndex mapFromSource(const QModelIndex& origem) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

private:
    bool aceita(int origem) const;
    bool antes(int a, int b) const;  // the order of two source rows in the view
    void reconstruirMapa();          // source -> view from view -> source
    // The same rows in a new order, inside one layout change.
    void reordenar(std::vector<int> nova);
    void removerDaVista(std::vector<int> linhas);  // view rows
    // Other rows shown, in one layout change; a current row that leaves moves as a removal
    // of its rows moves it in a single-selection view: to the next row left, else the previous.
    void trocarVista(std::vector<int> nova);
    void inserirNaVista(std::vector<int> origens);  // source rows
    std::vector<int> todasOrdenadas() const;
    // The sort text of every row in view, as the rows are now in order by it.
    void guardarChaves();
    bool noLugar(int origem) const;  // its sort text is the one it was placed by

    void origemAlterada(const QModelIndex& de, const QModelIndex& ate);
    void origemInserida(const QModelIndex& pai, int primeira, int ultima);
    void origemRemovendo(const QModelIndex& pai, int primeira, int ultima);
    void origemRemovida(const QModelIndex& pai, int primeira, int ultima);
    void origemReiniciada();

    modeloMonitor* m_modelo;
    QAbstractItemView* m_visao = nullptr;
    bool m_emAplicacao = false;  // inside aplicar()
    std::vector<int> m_vista;   // view row -> source row
    std::vector<int> m_origem;  // source row -> view row, -1 when hidden
    // The text a row was placed by, with its first eight characters packed in two numbers
    // that order as the text does: most comparisons of a re-sort need no text at all.
    struct chave {
        QString texto;
        bool valida = false;
        uint64_t inicio[2] = {0, 0};
        int tamanho = 0;
        static chave de(const QString& texto);
    };
    bool antesPorChave(int a, int b) const;  // antes() for rows whose keys are current
    // Puts source rows in view order by their texts now, each read once into its key: a
    // fleet's rows sorted by their texts themselves cost a stall of their own.
    void ordenarPorChaves(std::vector<int>& linhas);
    std::vector<chave> m_chaves;  // source row -> the sort text it was last placed by
    bool m_ordemSuja = false;   // a sort cell changed since the order was last made
    mutable int m_textosComparados = 0;
    limitadorQuadro* m_reordem;
    int m_coluna = -1;
    Qt::SortOrder m_ordem = Qt::AscendingOrder;
    QString m_texto;
    QSet<uint32_t> m_resumo;
    bool m_temResumo = false;
    QStringList m_colunas;  // index = logical column
    bool m_colunasEmVigor = false;
};
