#pragma once
// The monitoring grid: one row per vehicle of the session with its latest position, alerts,
// macro and video, always the same 46 columns. The rows live in modeloMonitor (an exact
// vehicle-id -> row index) and are sorted and filtered by filtroMonitor, so a position event
// touches only its own row and a filter re-tests only the rows that changed.
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <cstdint>

#include "store/dadosocorrencia.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/colunasmonitor.h"

class QLineEdit;
class QTimeZone;
class cliConf;
class dadosVeiculo;
class filtroMonitor;
class modeloMonitor;

class tabelaMonitor : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kColunas = colunaMonitor::Total;

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* editsFiltro);
    ~tabelaMonitor() override;

    // ---- columns and rows
    QStringList titulosColunas() const { return colunas; }
    int columnCount() const { return kColunas; }
    int rowCount() const;  // every row, shown or hidden by a filter
    int linhasVisiveis() const;
    int posicaoColuna(int logicalIndex) const;
    uint32_t getVeioidSelecionado() const;
    // Rows are numbered in arrival order, whatever the sort shows; the vehicle-id index is
    // exact, so the result is -1 only for a vehicle without a row (and for vehicle 0).
    int buscarLinhaVeiculo(uint32_t veioid) const;
    // Text, background and visibility of a cell, by row and column id (tests, other windows).
    QString texto(int row, int coluna) const;
    bool temItem(int row, int coluna) const;
    QVariant dado(int row, int coluna, int papel) const;
    bool linhaOculta(int row) const;
    modeloMonitor* modelo() const { return m_modelo; }

    // ---- rows from vehicles and positions
    void atualizarLinha(const dadosVeiculo_posicao& pos, int row);
    // The instant of a "yyyy-MM-dd HH:mm:ss" text of zone `fuso`, in ms since 1970 UTC.
    static qint64 converterDataPosicao(const QString& texto, const QTimeZone& fuso);
    // A reference point's name arrived: rewrites the cells of every row near that point.
    void pontoReferenciaRecebido(uint32_t poreoid);

    // ---- occurrences, colours and sounds
    void pintarLinha(int row, const QBrush& brush);
    // The "Vídeo" cell of a row: icon 0 none, 1 loading or unavailable, 2 available; the link
    // is what a double click opens (status 4 only).
    void escreverCelulaVideo(int row, int icone, const QString& dica, const QString& link,
                             int status);
    void tocarSomOcorrencia(uint32_t ocoeveoid);

    // ---- driver names
    QString getMotorista(long motooLoguin, uint32_t veioid);
    void rebuildCacheMotoristasLogin();

    // The filter state, as the filters left it.
    QString getFiltroTexto() const { return filtroTexto; }
    QList<uint32_t> getFiltroResumo() const { return filtroResumo; }

public slots:
    void criarColunas();
    void moverColuna(int logicalIndex, int visualIndex);
    void setLoginFinalizado(bool b);
    void ajustarTamColunas(bool ajustar) { ajusteColunas = ajustar; }
    void ajustarTamLinhas(bool ajustar) { ajusteLinhas = ajustar; }
    void on_tbMonitor_itemDoubleClicked(const QModelIndex& indice);

    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void removerVeiculo(uint32_t veioid);
    void limpar();

    void insOcorrencia(const dadosOcorrencia& oco);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void repintarTabela();
    void repintarTabelaModoAdministrador();
    void repintarLinha(int row);

    void filtrar(const QString& texto);
    void filtrarColunas();
    void filtroResumoEventos(QList<uint32_t> lstui);
    void removerFiltro();
    void ocultarColuna(int column, bool ocultar);

    void disableUpdateGrid();
    void enableUpdateGrid();
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    // A new driver list was stored: the names are looked up again for every row.
    void recarregarMotoristas();

    // The occurrence video is opened by its own window code; these only receive.
    void abrirVideoPorRef(const QString& referencia);
    void onVideoTokenAtualizado();

signals:
    void setVeiculoHidden(uint32_t veioid, bool hide);
    // Shows a position on the docked map (the grid's show-on-map command).
    void verMapa(double latitude, double longitude, bool mostrarJanela);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getMensagemAudioAvd(QObject* solicitante);
    void getEventosEntidadeMTC600(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getEventosEntidadeRvs(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getGrupoMotorista(QObject* solicitante);
    // A double-click on an available video: the trimmed link text.
    void videoSolicitado(const QString& referencia);

private:
    bool modoConfiguracao() const;
    void escreverPosicao(int row, const dadosVeiculo_posicao& pos, bool escrita);
    void escreverVideo(int row, uint32_t veioid);
    void escreverPontoProximo(int row, const dadosVeiculo_posicao& pos, bool escrita);
    QString nomePontoReferencia(uint32_t codigo);
    void acertarAlertas(int row, int n);
    void avisarMapa(int row);  // after a row changed under a text or summary filter
    void aplicarFiltros();     // the filter state into the proxy: every row tested once
    QStringList textosFiltroColunas() const;
    void ajustarTamanhos();
    qint64 limiteSemSinal() const;
    QBrush corDaLinha(int row, qint64 limite, const QBrush& alerta, const QBrush& semSinal) const;

    cliConf* conf;
    QList<QLineEdit*>* editsFiltro;
    modeloMonitor* m_modelo;
    filtroMonitor* m_filtro;
    QStringList colunas;
    bool flagLoginFinalizado = false;
    bool ajusteColunas = false;
    bool ajusteLinhas = false;

    // Filters.
    QString filtroTexto;
    QList<uint32_t> filtroResumo;
    bool colunasEmVigor = false;  // the column filters hold until a text filter is dropped

    // Suspension during bulk loads.
    int suspensoes = 0;
    bool atualizacoesLigadas = true;
    bool repinturaPendente = false;
    bool ignorarColunaVideo = false;
    bool loteAberto = false;  // the model holds back its signals until the suspension ends
    bool pontosLidos = false; // reference-point names read from the store this session

    // Timing of the initial position load for the login profile (only while it is detailed).
    enum fase { faseFind, faseItems, fasePref, faseDriver, faseRepaint, faseFilter, fases };
    enum contador { cRows, cMissingRows, cDriverReq, cMemoHit, cSpecificHit, cGenericHit,
                    cFallbackSql, cEmpty, contadores };
    class cronometroFase;
    bool perfilDetalhado = false;
    qint64 nsFase[fases] = {};
    quint32 contagem[contadores] = {};
    void contar(contador c) { if (perfilDetalhado) ++contagem[c]; }

    // Driver names: the memo and the two tables filled once from the store.
    QHash<QString, QString> memoMotoristas;
    QHash<uint32_t, QString> motoristasGenericos;
    QHash<uint64_t, QString> motoristasEspecificos;
    bool cacheMotoristasPronto = false;
};
