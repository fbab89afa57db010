#pragma once
// One occurrence panel of the vehicle window: a tree of the shown vehicle's occurrences of one
// kind (0 free texts, 2 alerts, 3 macros) beside a column of buttons. Alerts of event id 4
// share one group, other alerts group by their text; free texts and the macros of ids 3, 5
// and 8 hang under the root. The panel never talks to the service: the user's decisions
// leave it as signals with the stored occurrence and a status letter; the alert panel's
// video cells open the video through the window's video opener.
#include <QFrame>
#include <QHash>
#include <QPair>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "store/dadosocorrencia.h"

class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class abridorVideo;
class cliConf;

class sFrameEvento : public QFrame
{
    Q_OBJECT
public:
    enum tipoPainel { textoLivre = 0, alerta = 2, macro = 3 };

    sFrameEvento(QWidget* parent, int tipo, cliConf* conf);
    ~sFrameEvento() override;

    int getTipo() const { return tipo; }
    int getTotalOcorrencias() const { return totalOcorrencias; }
    QTreeWidget* arvore() const { return treeEvento; }
    QTreeWidgetItem* raiz() const { return itemRaiz; }
    // The row the operator is on (its occurrence, and whether it heads a group), so a reload
    // puts it back.
    struct selecao {
        uint64_t ocooid = 0;
        bool grupo = false;
    };
    selecao selecaoAtual() const;
    void restaurarSelecao(const selecao& s);
    // A whole load: the rows, then one sort and one resize (the order a row-by-row insert gives).
    void inserirOcorrencias(const QList<dadosOcorrencia>& ocorrencias);
    // A load in steps that replaces the rows: they are made apart from the tree as they come
    // and take the place of the shown ones in one step, in the order and state a whole load
    // gives. Until then the panel keeps what it shows and the operator can act on it.
    void iniciarCarga();
    void acrescentar(const dadosOcorrencia& oco);
    void aplicarCarga(bool colunas);  // the row the operator is on stays
    // Before aplicarCarga(false), a long load's rows sorted a group at a time for about
    // `prazoMs`; true once all are.
    bool ordenarCarga(qint64 prazoMs);
    // A long load's sort started on a worker now (ordenarCarga starts it too); while it runs
    // ordenarCarga gives false at once.
    void ordenarAParte();
    bool ordenandoAParte() const;
    void ajustarColunas();  // to the rows' contents; apart from aplicarCarga(false)
    bool ajustarColuna(int coluna);  // the same a column at a time; true after the last
    void descartarCarga();
    bool carregando() const { return m_carga != nullptr; }
    int totalCarga() const;
    // The video opener of the alert panel (null in the other kinds).
    abridorVideo* video() const { return m_video; }

public slots:
    void inserirOcorrencia(dadosOcorrencia oco);
    void btnConcluir_clicked();
    void limpar();
    // Fetches and shows an alert's video: a "videoevento://<id>" link or the bare id.
    bool abrirVideoEvento(const QString& referencia);

signals:
    void concluirOcorrencia(dadosOcorrencia& oco);
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void inserirPontoReferenciaEvento(uint64_t ocooid, const QString& porenome, uint32_t porealtura,
                                      uint32_t porelargura);
    void requestMorePending();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void concluirTodasOcorrencias();
    void concluirTodasOcorrenciasAutenticado();
    void concluirFatia();
    void criarPontoReferencia();
    void treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void treeEvento_itemClicked(QTreeWidgetItem* item, int column);

private:
    // A group's event id and readable text (none for id 4, one group whatever the text).
    using chaveGrupo = QPair<uint32_t, QString>;
    using indiceGrupos = QHash<chaveGrupo, QTreeWidgetItem*>;
    // The row's parent; a whole load passes the groups by key instead of a search per row.
    QTreeWidgetItem* inserirSemOrdenar(const dadosOcorrencia& oco, indiceGrupos* grupos = nullptr);
    QTreeWidgetItem* novoGrupo(const dadosOcorrencia& oco, QTreeWidgetItem* raiz);
    QTreeWidgetItem* novaLinha(const dadosOcorrencia& oco, QTreeWidgetItem* pai);
    // Rows taken out of the tree, deleted a few at a time between turns of the event loop.
    void descartar(QList<QTreeWidgetItem*> itens);
    void descartarFatia();
    void ordenar();
    void ordenarGrupo(QTreeWidgetItem* grupo, const std::vector<int>* ordem = nullptr);
    static void reordenar(QList<QTreeWidgetItem*>& itens, const std::vector<int>* ordem);
    QTreeWidgetItem* grupoDe(const dadosOcorrencia& oco) const;
    chaveGrupo chaveDe(const dadosOcorrencia& oco) const;
    void escreverVideo(QTreeWidgetItem* linha, const dadosOcorrencia& oco);
    void escreverTotal(QTreeWidgetItem* item, int total);
    QString legivel(const QString& texto) const;  // a condition string as words
    dadosOcorrencia ocorrenciaDe(QTreeWidgetItem* item) const;  // empty for no id
    bool loginAdm() const;

    void marcarVista(dadosOcorrencia& oco);
    void confirmarVisualizacao(dadosOcorrencia& oco);
    void verMacroTMCD(dadosOcorrencia& oco);
    void verMensagemLivre(dadosOcorrencia& oco);

    struct carga;
    struct ordemAParte;
    std::unique_ptr<carga> m_carga;
    QList<QTreeWidgetItem*> m_descartados;
    QTimer* m_descarte = nullptr;
    // The rows of a conclude-all still to send, a few per turn.
    QList<uint64_t> m_aConcluir;
    QTimer* m_conclusao = nullptr;

    QTreeWidgetItem* itemRaiz = nullptr;
    int32_t totalOcorrencias = 0;
    QString titulo;
    int32_t tipo;
    cliConf* conf;
    QHBoxLayout* layoutPrincipal = nullptr;
    QPushButton* btnConcluir = nullptr;
    QTreeWidget* treeEvento = nullptr;
    QVBoxLayout* layoutBotoes = nullptr;
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluirTodosAutenticado = nullptr;
    QPushButton* btnCriarPontoReferencia = nullptr;
    abridorVideo* m_video = nullptr;
    int colunaVisualizador = 2;  // "Visualizado por"; "Visualizado em" follows
};
