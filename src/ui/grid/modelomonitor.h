#pragma once
// The rows of the monitoring grid: one per vehicle, in the order the vehicles arrived, with an
// exact vehicle-id -> row index. Sorting and filtering happen in the proxy above it
// (filtroMonitor). A write changes the row at once; the views hear of the changed rows once
// per display frame (publicar), however many events changed them, with one dataChanged over
// them and the list of rows and columns in emPublicacao(). Writes between iniciarLote() and
// terminarLote() are published in one go: new rows with one insertion.
#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "ui/grid/colunasmonitor.h"
#include "ui/grid/indicelinhas.h"
#include "ui/grid/textosposicao.h"

struct linhaMonitor {
    uint32_t veioid = 0;
    std::array<QString, colunaMonitor::Total> texto;
    uint64_t existe = 0;   // cells that hold an item (a cell written at least once)
    uint64_t pintado = 0;  // cells that carry the row's background
    uint64_t casaProcurado = 0;  // cells whose text holds the searched text (see setProcurado)
    QBrush fundo;
    bool iconeTextoLivre = false;  // "Data posição" of a free-text position
    // "Ponto de referência próximo": the code in its user role and what its text is made of.
    int codigoPonto = 0;
    uint32_t distanciaPonto = 0;
    uint16_t grausPonto = 0;
    // "Vídeo": icon (0 none, 1 grey, 2 available), link, status and tool tip.
    int iconeVideo = 0;
    QString linkVideo;
    int statusVideo = 0;
    QString dicaVideo;
    bool ocultoNoMapa = false;  // what the map was last told about this vehicle
    uint64_t aPublicar = 0;     // cells changed since the views last heard (other than colour)
    bool listada = false;       // in the list of rows to publish
    uint32_t loginMotorista = 0;  // of the last position: "Motorista Logado" is its name
    uint32_t cliente = 0;  // of the vehicle's last record: whose drivers name that login
    bool posicaoGuardada = false;  // `entradas` are of the stored last position (a live write)
    textosPosicao::entradas entradas;  // of the last position written

    bool temItem(int coluna) const { return existe & bit(coluna); }
    static uint64_t bit(int coluna) { return uint64_t(1) << coluna; }
};

class limitadorQuadro;

class modeloMonitor : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A row the views are told of: the cells whose text or other roles changed (0: only the
    // row's colour).
    struct alteracao {
        int linha;
        uint64_t colunas;
    };

    explicit modeloMonitor(QObject* parent = nullptr);
    ~modeloMonitor() override;

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

    // Every row, published or not.
    int totalLinhas() const { return int(m_linhas.size()); }
    const linhaMonitor& linha(int row) const { return *m_linhas[size_t(row)]; }
    // The row of a vehicle, -1 when it has none (and always for vehicle 0).
    int linhaDoVeiculo(uint32_t veioid) const { return m_indice.valor(veioid, -1); }
    // Starts loading a row's texts into the processor's cache: a position compares most of
    // them, and the rows of a large fleet are seldom there; the loads then overlap.
    void aquecer(int row) const;
    // Bookkeeping that no view shows.
    void setOcultoNoMapa(int row, bool oculto) { m_linhas[size_t(row)]->ocultoNoMapa = oculto; }
    // Appends an empty row for the vehicle and returns it.
    int novaLinha(uint32_t veioid);
    void removerLinha(int row);
    void limpar();

    // Writes go through an edition: it records what changed and tells the views once.
    class edicao
    {
    public:
        edicao(modeloMonitor& m, int row) : m_m(m), m_row(row), m_l(*m.m_linhas[size_t(row)]) {}
        ~edicao();
        edicao(const edicao&) = delete;
        edicao& operator=(const edicao&) = delete;
        linhaMonitor& linha() { return m_l; }
        void texto(int coluna, const QString& t);  // creates the item when missing
        void criar(int coluna);                    // an empty item unless one exists
        void marcar(int coluna) { m_mudou |= linhaMonitor::bit(coluna); }  // other roles
        void fundo(const QBrush& b);               // every existing item of the row

    private:
        modeloMonitor& m_m;
        int m_row;
        linhaMonitor& m_l;
        uint64_t m_mudou = 0;
        bool m_mudouFundo = false;
    };

    void iniciarLote();
    void terminarLote();
    bool emLote() const { return m_lote > 0; }
    // Tells the views now of the rows changed since they last heard (nothing during a batch).
    void publicar();
    // The rows being published, while the dataChanged of publicar() is delivered.
    const std::vector<alteracao>& emPublicacao() const { return m_emPublicacao; }

    void setTitulos(const QStringList& titulos) { m_titulos = titulos; }
    // Blocks of rows of a cleared grid not yet freed.
    int blocosADescartar() const { return int(m_descarte.size()); }

    // The text the grid searches for (ignoring case). Each row keeps which of its cells hold
    // it, kept as cells change, so a changed row is tested again on its changed cells only.
    void setProcurado(const QString& texto);
    const QString& procurado() const { return m_procurado; }

private:
    void alterada(int row, uint64_t colunas, bool fundo);
    void reconstruirIndice(int aPartirDe);

    linhaMonitor* alocarLinha();

    std::vector<linhaMonitor*> m_linhas;  // in arrival order
    // The rows' storage, in blocks: a fleet's rows one by one cost a heap search each at login.
    static constexpr size_t kBloco = 1024;
    std::vector<std::unique_ptr<linhaMonitor[]>> m_blocos;
    size_t m_usadasNoBloco = kBloco;
    std::vector<linhaMonitor*> m_livres;  // of removed rows
    // A cleared fleet's rows are freed a block per turn: 20,000 rows of 46 texts at once are
    // a stall of their own at logoff.
    std::vector<std::unique_ptr<linhaMonitor[]>> m_descarte;
    void descartarBloco();
    indiceLinhas m_indice;
    int m_publicadas = 0;  // rows the views know of
    int m_lote = 0;
    std::vector<int> m_alteradas;  // published rows changed since the views last heard
    std::vector<alteracao> m_emPublicacao;
    limitadorQuadro* m_publicacao;
    QStringList m_titulos;
    QString m_procurado;
};
