#pragma once
// A map window: the picture the tracking service renders for a centre and a zoom, as the
// background of a 600 x 600 scene, with the fleet's vehicles (docked map only), the central's
// objects and the tools' points and lines drawn at the pixels of their coordinates. One map is
// docked in the main window; any number of extra windows show everything but vehicles.
//
// Tool modes live in the checked states of nine tool actions (centralizar at start and after
// every reset): checking one unchecks those it cannot be combined with; unchecking a drawing
// tool resets the drawing state; the view reads the states at every mouse event.
#include <QHash>
#include <QSet>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ponto.h"

#include "store/dadosveiculo_posicao.h"

class QAction;
class QComboBox;
class QGraphicsItem;
class QGraphicsRectItem;
class QGridLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QDialog;
class cliConf;
class leitorListaCentral;
class limitadorQuadro;
class dadosAreaAvd;
class dadosPontoReferencia;
class dadosVeiculo;
class frmAreaAvd;
class frmCadArea;
class frmCadAreaAvd;
class frmCadPontoReferencia;
class frmCadRota;
class frmLocalizarEndereco;
class frmPontoReferencia;
class graphicsImagemArea;
class graphicsImagemAreaAvd;
class graphicsImagemPontoReferencia;
class graphicsImagemVeiculo;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class graphicsTrajeto;
class graphicsViewMapa;
class sMapaServidor;
class sToolBar;
class tcpClient;

class sMapa : public QWidget
{
    Q_OBJECT
public:
    sMapa(QWidget* parent, cliConf* conf);
    ~sMapa() override;

    // ---- Geometry (smapa_geometria.cpp).
    static void grauParaPixel(double latitude, double longitude, double centroLongitude,
                              double centroLatitude, uint64_t zoom, int* x, int* y);
    // The coordinates of a picture pixel for the current centre and zoom; the outputs stay as
    // they were unless x > 0 and y > 0.
    void pixelParaGrau(int x, int y, int largura, int altura, int divisorLongitude,
                       int divisorLatitude, double* latitude, double* longitude) const;
    void mostrarCoordenadas(int x, int y);
    void centralizarEm(int x, int y);
    void aplicarZoom(uint64_t zoom);  // asks for a picture when it changes

    // A vehicle icon's multi-line text (its tooltip), from its record and last position; kept
    // in its `descricao`.
    QString textoVeiculo(graphicsImagemVeiculo* item) const;

    // ---- Drawing state and items.
    // Every item at the pixel of its coordinates for the current centre and zoom (the scene
    // does it before it takes a background).
    void reposicionarItens();
    void reiniciarFerramentas();
    void mostrarMensagem(const QString& texto, int tempo);
    // Asks the service for the smallest area a new area may have.
    void pedirAreaMinima() { emit getAreaMinima(this); }
    // Coalesces the "advance the scene" steps into one per event-loop turn.
    void avancarCena();
    static constexpr int kDescarteEmTurnos = 2000;  // icons that leave at logoff over turns

    // The list dialogs, editors and address search this map owns.
    frmCadRota* cadRota = nullptr;
    frmCadArea* cadArea = nullptr;  // also the requester of area-point requests
    frmCadPontoReferencia* cadPontoReferencia = nullptr;
    frmPontoReferencia* editorPontoReferencia = nullptr;
    frmLocalizarEndereco* localizarEndereco = nullptr;
    frmCadAreaAvd* cadAreaAvd = nullptr;
    frmAreaAvd* salvarAreaAvd = nullptr;

    // The three picture sources; the one in force holds the map's centre, zoom and size.
    std::unique_ptr<sMapaServidor> servidorGeoportal, servidorMapServer, servidorServico;
    sMapaServidor* servidorAtual = nullptr;

    // Tool modes and visibility switches (checkable), and the commands of the tool bar.
    QAction *actCentralizar = nullptr, *actDistancia = nullptr, *actEditar = nullptr,
            *actDesenharArea = nullptr, *actDesenharRota = nullptr,
            *actDesenharPontoReferencia = nullptr, *actDesenharAreaAvd = nullptr,
            *actVisVeiculos = nullptr, *actVisPontosReferencia = nullptr, *actVisAreas = nullptr,
            *actVisStatusBar = nullptr, *actVisBotDirecao = nullptr, *actVisAreasAvd = nullptr,
            *actDragDrop = nullptr, *actZoomSelecao = nullptr;
    QAction *actCadRotas = nullptr, *actCadAreas = nullptr, *actCadPontosReferencia = nullptr,
            *actCadAreasAvd = nullptr;
    QAction *actCriarRotaComPontos = nullptr, *actSalvar = nullptr, *actInsPontoRota = nullptr,
            *actZoomIn = nullptr, *actZoomOut = nullptr;
    QComboBox* cbxNivelZoom = nullptr;
    QStatusBar* barraStatus = nullptr;
    sToolBar* barraFerramentas = nullptr;

    // The objects being drawn (null when none) and the zoom-selection rectangle.
    graphicsImagemPontoReferencia* itemPontoReferencia = nullptr;
    graphicsImagemArea* itemArea = nullptr;
    graphicsImagemAreaAvd* itemAreaAvd = nullptr;
    QGraphicsRectItem* retanguloZoomSelecao = nullptr;

    uint32_t rotoidEdicao = 0;  // the route being edited, 0 for a new one
    uint32_t rotraioEdicao = 0;
    QString rotnomeEdicao;
    uint32_t areoidEdicao = 0;
    QString arenomeEdicao;
    uint32_t areaMinima = 1;  // square metres a new area or AVD area must reach
    uint32_t areoidCentralizar = 0;  // the area whose vertices centre the map when they come
    // Newest points of the route being drawn and of the positions report; each chain is
    // reached backwards through the points' lines.
    graphicsPontoLinhas* ultimoPontoRota = nullptr;
    graphicsPontoLinhas* ultimoPontoRelatorio = nullptr;
    // A positions report being plotted, a slice of rows per turn: its chain so far, which
    // becomes ultimoPontoRelatorio once the last row is in.
    graphicsPontoLinhas* relatorioEmCurso = nullptr;
    bool plotandoRelatorio() const;
    int fatiaRelatorioMs = 8;  // per turn; 0: one read of rows a turn
    bool exibindoAreasAvd() const { return exibicaoAreasAvd.emCurso != nullptr; }
    int fatiaAreasAvdMs = 8;  // per turn; 0: one AVD area a turn
    bool exibindoPontosReferencia() const { return exibicaoPontos.emCurso != nullptr; }
    int fatiaPontosReferenciaMs = 8;  // per turn; 0: one reference point a turn
    // Up to the login's 600 in one go: the map's first picture after a login is of their place.
    int pontosReferenciaDeUmaVez = 600;
    // A stored or imported route whose points are still being made (see carregarRota).
    bool carregandoRota() const;
    int fatiaRotaMs = 8;  // per turn; 0: a few points a turn
    // Draws the report's chain, whose items stay out of the scene (see graphicsTrajeto).
    graphicsTrajeto* trajeto = nullptr;
    // The report's chain changed (its items moved, one inserted or deleted): drawn again, each
    // point first given to `recolocar` when set.
    void redesenharRelatorio(const std::function<void(graphicsPontoLinhas*)>& recolocar = {});
    // A route made from a report keeps its chain out of the scene, drawn by a track of its own
    // (the report's may take a new report meanwhile); points added by hand join the scene.
    graphicsTrajeto* trajetoRota = nullptr;
    bool rotaNoTrajeto = false;
    void redesenharRota(const std::function<void(graphicsPontoLinhas*)>& recolocar = {});
    // Places a chain's point, and the line to it from the one before, for the map as it is now.
    std::function<void(graphicsPontoLinhas*)> recolocacaoAtual() const;

    // Items shown, owned, in creation order; vehicles also by id.
    QList<graphicsImagemVeiculo*> veiculos;
    QHash<uint32_t, graphicsImagemVeiculo*> veiculosPorId;
    QList<graphicsImagemPontoReferencia*> pontosReferencia;
    QHash<uint32_t, graphicsImagemPontoReferencia*> pontosReferenciaPorId;
    QList<graphicsImagemArea*> areas;
    QHash<uint32_t, graphicsImagemArea*> areasPorId;
    QList<graphicsImagemAreaAvd*> areasAvd;
    QHash<uint32_t, graphicsImagemAreaAvd*> areasAvdPorId;

    graphicsSceneMapa* cena = nullptr;
    // Parents in the scene of the vehicle icons and of the objects shown by id, bottom to top.
    QGraphicsItem *camadaVeiculos = nullptr, *camadaAreas = nullptr, *camadaAreasAvd = nullptr,
                  *camadaPontosReferencia = nullptr;
    graphicsViewMapa* visao = nullptr;
    QPixmap imagem;  // the last picture received
    QLabel* lblCoordenadas = nullptr;
    QLabel* lblCidadeUf = nullptr;

    // Runs a modal dialog of the map (save dialogs, names); a test replaces it to answer.
    std::function<int(QDialog*)> executarDialogo;
    // The list of this map whose button opened the editor being saved (null when the map's own
    // tools did): the save is that list's request, so the list waits on it under its sign and
    // bound; the map's own saves are bounded outside any window (limiteSemJanela).
    QPointer<QWidget> listaDoEditor;
    QObject* solicitanteGravacao() { return listaDoEditor ? static_cast<QObject*>(listaDoEditor.data()) : this; }

    // The area of an AVD rectangle and of a polygon, in square metres.
    static double calcularAreaAvd(const dadosAreaAvd& area);
    static double calcularAreaPoligono(const QList<ponto>& pontos);
    // A coordinate as degrees, minutes and seconds texts (the sign on the degrees).
    static QStringList grausMinutosSegundos(double coordenada, bool segundosSimples);

signals:
    void visible(bool visible);
    void relatorioPosicoesPlotado();  // the last row of a positions report is on the map
    // Asks the main window for a temporary connection (frmMain::report).
    void report(QObject* solicitante);
    // Requests of the main connection.
    void inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);
    void atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos);
    void inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra, uint32_t areclasse);
    void atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos, bool areregra,
                       uint32_t areclasse);
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome, QString poredescricao,
                                  double porelatitude1, double porelongitude1, double porelatitude2,
                                  double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void inserirAtualizarAreaAvd(QObject* solicitante, uint32_t areavdoid, QString areavdnome, QString areavddescricao,
                                 double areavdlatitude1, double areavdlongitude1, double areavdlatitude2,
                                 double areavdlongitude2, bool areavdregra, uint32_t areavdclasse);
    void getPontosReferencia(QObject* solicitante);
    void getAreasAvd(QObject* solicitante);
    void getAreaMinima(QObject* solicitante);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);

protected:
    void changeEvent(QEvent* evento) override;

public slots:
    void setVisible(bool visible) override;
    void limpar();  // logoff: every item goes; picture, geometry and dialogs stay

    // Zoom and panning (smapa_geometria.cpp).
    void zoomIn(bool atuMapa);
    void zoomIn() { zoomIn(true); }
    void zoomOut(bool atuMapa);
    void zoomOut() { zoomOut(true); }
    void setZoom(int nivel);
    void setRectZoomSelecao(const double& x, const double& y, const double& width, const double& height);
    void calcularZoomSelecao(int x, int y, double width);
    void deslocarNO();
    void deslocarN();
    void deslocarNE();
    void deslocarO();
    void deslocarL();
    void deslocarSO();
    void deslocarS();
    void deslocarSE();

    // The picture (smapa_imagem.cpp).
    void getMapaImagem();
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void getMapaImagemOk(uint16_t ticket, const QString& cidade, const QString& uf, const QPixmap& pixImg);
    // A refusal: of this map's picture, the status line says it was not loaded.
    void pedidoRecusado(uint16_t comando, uint16_t ticket);
    void configServMapa();

    // Vehicles and the positions report (smapa_veiculos.cpp).
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void removerVeiculo(uint32_t veioid);
    void setVeiculoHidden(uint32_t veioid, bool hide);
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);
    void verMapa(double latitude, double longitude, bool mostrarJanela);
    void carregarRelatorioPosicoes();

    // Route points (smapa_veiculos.cpp): the chain ending at ultimoPontoRota.
    void inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit,
                          bool mostrarLinha, bool mostrarJanela);
    void inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit, bool mostrarLinha);
    void inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit);
    void removerPontosRota();
    void removerRota();

    // The central's objects (smapa_objetos.cpp). Reference points from the store: each drawn
    // (shown when their visibility action is on), the map centred on the last valid one; over
    // turns as the AVD areas below.
    void exibirPontoReferencia(const QList<uint32_t>& poreoids);
    void removerPontoReferencia(const QList<uint32_t>& poreoids);
    // Areas: their vertices are asked for (the map's area list is the requester); the answer
    // draws them, and the last area asked for centres the map.
    void exibirArea(const QList<uint32_t>& areoids);
    void getPontosAreaOk(uint16_t ticket, uint32_t areoid, const QList<double>& lstlatitudes,
                         const QList<double>& lstlongitudes);
    void removerArea(const QList<uint32_t>& areoids);
    // AVD areas from the store, drawn a slice per turn (the first at once) and shown together
    // when the last is made; the map then centres on the last one. A new call drops a run under
    // way (its items so far stay, to be shown with the new run's).
    void exibirAreaAvd(const QList<uint32_t>& areavdoids);
    void removerAreaAvd(const QList<uint32_t>& areavdoids);
    // A stored route's points from the store, shown or opened for editing (the ticket says).
    void getPontosRotaOk(uint16_t ticket, uint32_t rotoid);
    void criarRotaPontos(const QList<ponto>& lstPoints);
    // A save answered: its drawing tool goes off.
    void ocultarArea();
    void ocultarPontoReferencia();
    void ocultarAreaAvd();

    // Drawing (smapa_desenho.cpp): starting one, its temporaries, the clicks of the tools.
    void adicionarRota();
    void adicionarArea();
    void adicionarPontoReferencia(bool desenhar);
    void adicionarPontoReferencia();
    void adicionarAreaAvd(bool desenhar);
    void adicionarAreaAvd();
    void editarArea(uint32_t areoid);
    void iniciaRota();
    void iniciaArea();
    void iniciaPontoReferencia();
    void iniciaAreaAvd();
    void insPontoArea(QPoint p);
    void setPontoReferencia(QPoint p);
    void setAreaAvd(QPoint p);
    void insPontoRota();
    void getAreaMinimaOk(uint32_t valorAreaMinima);

private slots:
    void criarRotaComPontos();
    void editar_ponto_referencia(dadosPontoReferencia& pore);
    void editarAreaAvd(dadosAreaAvd& areaAvd);
    // Saving (smapa_salvar.cpp): the one "Salvar" of the tool bar and each kind's save.
    void salvar();
    void salvar_rota();
    void salvar_area();
    void salvar_ponto_referencia();
    void salvar_area_avd();
    // Runs the save dialog `d` until `enviar` takes what it holds (false: ask again); a save
    // that fails runs it again as the operator left it. `doMapa`: the map keeps the dialog.
    void gravarComDialogo(const QPointer<QDialog>& d, bool doMapa, const std::function<bool()>& enviar);

    void actCentralizar_clicked(bool checked);
    void actDistancia_clicked(bool checked);
    void actEditar_clicked(bool checked);
    void actDesenharArea_clicked(bool checked);
    void actDesenharPontoReferencia_clicked(bool checked);
    void actDesenharRota_clicked(bool checked);
    void actDesenharAreaAvd_clicked(bool checked);
    void actDragDrop_clicked(bool checked);
    void actZoomSelecao_clicked(bool checked);
    void actVisVeiculos_clicked(bool checked);
    void actVisPontosReferencia_clicked(bool checked);
    void actVisAreas_clicked(bool checked);
    void actVisAreasAvd_clicked(bool checked);
    void actVisStatusBar_clicked(bool checked);
    void actVisBotDirecao_clicked(bool checked);

private:
    // Construction (smapa.cpp).
    void criarAcoes();
    void criarToolBars();
    void criarLayout(QLayout* legenda);
    void ligarAcoes();
    // A drawing tool switched on: the tool states of an addition of that kind.
    void comecarDesenho(QAction* ferramenta);
    void adicionar(QAction* ferramenta);
    void abrirRotaParaEdicao();
    void centrarNaRota();
    void prepararTemporarios(QAction* ferramenta);
    void apagarTemporarios(bool area, bool pontoReferencia, bool areaAvd);
    // The coordinates of a picture pixel; false (nothing written) on column or row 0.
    bool grauDoPixel(const QPoint& p, double* latitude, double* longitude) const;
    // The rights bit of a save; false after the refusal box.
    bool permitido(uint64_t bit, const QString& titulo);
    // Connects (or disconnects) the four drawing tools' toggled signals to their slots.
    void ligarFerramentasDesenho(bool ligar);
    void deslocar(double fracaoLongitude, double fracaoLatitude);
    // The picture step of a map server or the outside map service: nothing is fetched.
    void downloadFile();
    QString textoVeiculo(const dadosVeiculo& vei, const dadosVeiculo_posicao& veip) const;
    // Deletes the chain of points ending at `ultimo` with its lines.
    void apagarCadeia(graphicsPontoLinhas*& ultimo);
    void descartarCadeiaFatia();
    QList<graphicsPontoLinhas*> cadeiasDescartadas;  // out of the scene, deleted over turns
    void plotarFatiaRelatorio();
    void pararRelatorio();

    // Objects shown by id over turns (AVD areas, reference points): the ids still to draw and
    // the hidden layer their new items wait in, shown in one step once the last is made.
    struct exibicaoEmTurnos {
        QList<uint32_t> pendentes;
        int proxima = 0;
        int execucao = 0;  // a newer run or a logoff drops the slices of an older one
        QGraphicsItem* emCurso = nullptr;
        QList<QGraphicsItem*> camadas;  // the layers of finished runs
        int iniciar(const QList<uint32_t>& ids, QGraphicsItem* pai);  // the run's number
        // Draws ids for `ms`; true once the last is drawn and the layer shown.
        bool fatia(int ms, const std::function<void(uint32_t)>& desenhar);
        void retirar(const QList<uint32_t>& ids);  // removed: not drawn after
        void parar();  // after the items went: deletes the layers
    };
    exibicaoEmTurnos exibicaoAreasAvd, exibicaoPontos;
    void exibirFatiaAreasAvd(int execucao);
    void exibirFatiaPontosReferencia(int execucao, int ms);
    // The last usable corner of the reference points shown so far in a run.
    double latitudePontos = 0, longitudePontos = 0;
    bool pontoValido = false;

    // A stored or imported route: its points made out of the scene a slice a turn, then made
    // the route being drawn, drawn by its track, in one step. 20,000 scene items made in one
    // turn, and gone over at each repaint, would hold the window.
    struct pontoDeRota {
        QString descricao;
        uint32_t raio;
        double latitude, longitude;
    };
    // `n` points, the i-th given by `ponto` (turned from the store's texts as it is made).
    void carregarRota(int n, std::function<pontoDeRota(int)> ponto);
    void rotaLida();
    leitorListaCentral* leitorRota = nullptr;  // a stored route's points, read in slices
    uint32_t rotaPedida = 0;                    // the stored route they are of
    void carregarFatiaRota(int execucao);
    void pararRota();
    std::function<pontoDeRota(int)> pontoRota;
    int rotaTotal = 0, rotaProxima = 0;
    int execucaoRota = 0;
    graphicsPontoLinhas* rotaEmCurso = nullptr;  // its chain so far

    QTimer* fatiaRelatorio = nullptr;
    qint64 relatorioApos = 0;  // the last stored row plotted

    cliConf* conf;
    QGridLayout* layoutMapa = nullptr;
    QPushButton *btnNO = nullptr, *btnN = nullptr, *btnNE = nullptr, *btnO = nullptr, *btnL = nullptr,
                *btnSO = nullptr, *btnS = nullptr, *btnSE = nullptr;
    bool avancoPendente = false;
    // Icons whose vehicle moved: placed a few times a second, since each placement repaints
    // a view that goes over the whole fleet.
    QSet<uint32_t> veiculosMovidos;
    limitadorQuadro* movimentos = nullptr;
    static constexpr int kMovimentosMs = 100;
    void moverVeiculos();
    // A large fleet's icons leave over a few turns at logoff (from kDescarteEmTurnos icons):
    // deleting 20,000 scene items at once is a stall of its own. Their layer stops being drawn
    // at once; new icons go into a new layer in its place.
    struct descarteVeiculos {
        QGraphicsItem* camada;
        QList<graphicsImagemVeiculo*> itens;
    };
    QList<descarteVeiculos> descartes;
    void descartarVeiculos();
    void descartarFatia();
    // The fixed texts of the vehicle text, translated once.
    struct textosVeiculo {
        QString emOperacao, foraOperacao, hibrido, kmh, memoria, satelital, satelitalTexto, ligado,
            desligado, bloqueado, desbloqueado;
    } textos;
};
