// The map window: construction, tool bar, status bar, layout, the tool and visibility
// switches, the drawing reset and the logoff.
#include "ui/map/smapa.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <utility>

#include "base/turnoseguinte.h"
#include "core/cliconf.h"
#include "core/limitadorquadro.h"
#include "store/descartebase.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "platform/janelamodal.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/main/stoolbar.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapaservidor.h"
#include "ui/onboard/frmareaavd.h"
#include "ui/onboard/frmcadareaavd.h"

namespace {

QIcon icone(const char* nome)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(nome));
}

QPushButton* botaoDirecao(const char* imagem)
{
    auto* b = new QPushButton(icone(imagem), QString());
    b->setFixedSize(20, 20);
    return b;
}

QLabel* figura(const char* imagem)
{
    auto* l = new QLabel;
    l->setPixmap(QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(imagem)));
    return l;
}

}  // namespace

// The order matters. The tool bar comes before criarAcoes, which makes actions its children;
// criarToolBars fills it and makes cbxNivelZoom, which ligarAcoes then connects. The scene comes
// before the tracks and the view that use it, and the view and the arrow buttons before
// criarLayout places them. The switches get their start states before their signals are connected,
// so none of their handlers runs during construction.
sMapa::sMapa(QWidget* parent, cliConf* conf) : QWidget(parent), conf(conf)
{
    SLOG(LOG_ES, " > Criando objeto");
    setWindowTitle(tr("Mapa"));
    setWindowIcon(icone("mapa.png"));

    cadRota = new frmCadRota(this, conf);
    cadArea = new frmCadArea(this, conf);
    cadPontoReferencia = new frmCadPontoReferencia(this, conf);
    editorPontoReferencia = new frmPontoReferencia(this, conf);
    localizarEndereco = new frmLocalizarEndereco(this, conf);
    cadAreaAvd = new frmCadAreaAvd(this, conf);
    salvarAreaAvd = new frmAreaAvd(this, conf);

    barraFerramentas = new sToolBar(tr("Ferramentas de mapa"), this, true);

    barraStatus = new QStatusBar(this);
    lblCoordenadas = new QLabel;
    lblCidadeUf = new QLabel(tr(" UF-Cidade "));
    barraStatus->addPermanentWidget(lblCoordenadas);
    barraStatus->addPermanentWidget(lblCidadeUf);
    mostrarMensagem(tr("Iniciando..."), 2000);

    btnNO = botaoDirecao("noroeste.png");
    btnN = botaoDirecao("norte.png");
    btnNE = botaoDirecao("nordeste.png");

    movimentos = new limitadorQuadro(this, [this] { moverVeiculos(); }, kMovimentosMs);
    cena = new graphicsSceneMapa(nullptr);
    cena->setMapa(this);
    // Icons move all the time: a spatial index would be rebuilt at every position.
    cena->setItemIndexMethod(QGraphicsScene::NoIndex);
    // With equal Z values a later item is drawn above an earlier one, so the vehicles' layer,
    // added first, lies at the bottom.
    for (QGraphicsItem** camada : {&camadaVeiculos, &camadaAreas, &camadaAreasAvd, &camadaPontosReferencia}) {
        *camada = new graphicsCamada;
        cena->addItem(*camada);
    }
    trajeto = new graphicsTrajeto(cena, this);
    trajetoRota = new graphicsTrajeto(cena, this);
    visao = new graphicsViewMapa(cena, conf);
    visao->setFrameShape(QFrame::Panel);
    visao->setFrameShadow(QFrame::Sunken);
    visao->setMapa(this);

    btnO = botaoDirecao("oeste.png");
    btnL = botaoDirecao("leste.png");
    btnSO = botaoDirecao("sudoeste.png");
    btnS = botaoDirecao("sul.png");
    btnSE = botaoDirecao("sudeste.png");

    servidorGeoportal = std::make_unique<sMapaServidor>(QStringLiteral("localhost"), 1, sMapaServidor::geoportal);
    servidorMapServer = std::make_unique<sMapaServidor>(QStringLiteral("localhost"), 1, sMapaServidor::mapServer);
    servidorServico = std::make_unique<sMapaServidor>(QString(), 1, sMapaServidor::servico);
    // Borrowed from the unique_ptr above. Code that places items reads the centre and zoom through
    // it without a null test, so it must point at a live server at any time.
    servidorAtual = servidorServico.get();
    servidorAtual->latitude = -25.53875;
    servidorAtual->longitude = -49.199663;
    servidorAtual->zoom = geometriaMapa::kZoomMaximo;
    servidorAtual->largura = servidorAtual->altura = geometriaMapa::kLado;

    // The colours of the three kinds of position a positions report draws.
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(figura("bola_azul.png"));
    legenda->addWidget(new QLabel(tr("Posição GPRS  | ")));
    legenda->addWidget(figura("bola_ciano.png"));
    legenda->addWidget(new QLabel(tr("Posição de Memória  | ")));
    legenda->addWidget(figura("bola_verde.png"));
    legenda->addWidget(new QLabel(tr("Posição Satelital")));

    textos = {tr("Em operação"), tr("Fora de operação"), tr("Hí­brido"), tr(" km/h"),
              tr("Posição de memória"), tr("Posição satelital"), tr("Posição satelital - TEXTOLIVRE"),
              tr("Ligado"), tr("Desligado"), tr("Bloqueado"), tr("Desbloqueado")};

    executarDialogo = [](QDialog* d) { return d->exec(); };
    criarAcoes();
    criarToolBars();
    ligarAcoes();
    // Index 7 is "Máximo", matching the kZoomMaximo set above. Changing the index from code does
    // not emit activated, the signal connected to setZoom, so the box is only brought in line and
    // no zoom is asked for.
    cbxNivelZoom->setCurrentIndex(7);
    criarLayout(legenda);
}

sMapa::~sMapa()
{
    SLOG(LOG_ES, " > Destruindo objeto");
    // Items out of the scene are the map's own; the scene takes the others with it.
    pararRelatorio();
    apagarCadeia(ultimoPontoRelatorio);
    apagarCadeia(ultimoPontoRota);
    apagarCadeia(rotaEmCurso);
    // Freed to the end here, as this object gets no further turn of the event loop. The loop
    // follows the apagarCadeia calls so that chains they may leave in the list are covered.
    while (!cadeiasDescartadas.isEmpty())
        descartarCadeiaFatia();
    for (graphicsImagemVeiculo* v : veiculos)
        if (!v->scene())
            delete v;
    for (QGraphicsItem* i : {static_cast<QGraphicsItem*>(itemPontoReferencia), static_cast<QGraphicsItem*>(itemArea),
                             static_cast<QGraphicsItem*>(itemAreaAvd)})
        if (i && !i->scene())
            delete i;
    for (graphicsImagemArea* a : areas)
        if (!a->scene())
            delete a;
    for (graphicsImagemAreaAvd* a : areasAvd)
        if (!a->scene())
            delete a;
    for (graphicsImagemPontoReferencia* p : pontosReferencia)
        if (!p->scene())
            delete p;
    // The view is deleted while its scene still exists; left to the parent widget, it would go
    // after the scene. The scene then frees the layers still waiting in descartes, with the
    // vehicles under them.
    delete visao;
    delete cena;
}

void sMapa::criarAcoes()
{
    const auto acao = [this](const QString& texto, const char* imagem, QObject* dono) {
        return new QAction(icone(imagem), texto, dono);
    };
    const auto alternavel = [&](const QString& texto, const char* imagem, bool marcada, bool dica) {
        QAction* a = acao(texto, imagem, barraFerramentas);
        a->setCheckable(true);
        a->setChecked(marcada);
        if (dica)
            a->setToolTip(texto);
        return a;
    };
    const auto comando = [&](const QString& texto, const char* imagem) {
        QAction* a = acao(texto, imagem, barraFerramentas);
        a->setToolTip(texto);
        return a;
    };
    const auto cadastro = [&](const QString& texto, const char* imagem, const QString& dica) {
        QAction* a = acao(texto, imagem, this);
        a->setStatusTip(dica);
        return a;
    };
    actCadPontosReferencia = cadastro(tr("&Cadastro de Pontos de referências"), "cadastro_ponto_referencia.png",
                                      tr("Janela para cadastro de pontos de referências"));
    actCadAreas = cadastro(tr("&Cadastro de Áreas"), "cadastro_area.png", tr("Janela para cadastro de áreas"));
    actCadRotas = cadastro(tr("&Cadastro de Rotas"), "cadastro_rota.png", tr("Janela para cadastro de rotas"));
    actZoomIn = acao(tr("Aproximar"), "zoom_in.png", barraFerramentas);
    actZoomOut = acao(tr("Afastar"), "zoom_out.png", barraFerramentas);
    actZoomSelecao = alternavel(tr("Zoom por seleção"), "zoom_selecao.png", false, false);
    actDesenharPontoReferencia = alternavel(tr("Desenhar ponto de referência"), "desenhar_ponto_referencia.png", false, true);
    actDesenharArea = alternavel(tr("Desenhar área"), "desenhar_area.png", false, true);
    actDesenharRota = alternavel(tr("Desenhar Rota"), "desenhar_rota.png", false, true);
    actCriarRotaComPontos = comando(tr("Criar rota com os pontos atuais"), "criar_rota_pontos_atuais.png");
    actInsPontoRota = comando(tr("Insere um novo ponto na rota"), "inserir_novo_ponto.png");
    actSalvar = comando(tr("Salvar"), "salvar_mapa.png");
    actEditar = alternavel(tr("Modo de edição"), "editar_mapa.png", false, true);
    actDistancia = alternavel(tr("Medir a distância"), "distancia.png", false, true);
    actCentralizar = alternavel(tr("Centralizar com um clique"), "centralizar.png", true, false);
    actVisVeiculos = alternavel(tr("Visualizar veículos"), "visualizar_veiculos.png", true, false);
    actVisPontosReferencia = alternavel(tr("Visualizar pontos de referência. Limite de %1 pontos no login").arg(600),
                                        "visualizar_pontos_referencia.png", false, false);
    actVisAreas = alternavel(tr("Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa "
                                "através da tela de cadastro"),
                             "visualizar_areas.png", true, false);
    actVisAreas->setEnabled(false);  // until an area is shown
    actVisBotDirecao = alternavel(tr("Visualizar botões de direção"), "visualizar_botoes_direcao.png", true, false);
    actVisStatusBar = alternavel(tr("Visualizar barra de status"), "visualizar_barra_status.png", true, false);
    actCadAreasAvd = cadastro(tr("&Cadastro de Áreas AVD"), "cadastro_area_avd.png",
                              tr("Janela para cadastro de áreas AVD"));
    actDesenharAreaAvd = alternavel(tr("Desenhar área AVD"), "desenhar_area_avd.png", false, true);
    actVisAreasAvd = alternavel(tr("Visualizar áreas AVD"), "visualizar_areas_avd.png", true, false);
    actDragDrop = alternavel(tr("Aplicar Drag and Drop no mapa"), "hand_open.png", false, false);
}

void sMapa::criarToolBars()
{
    SLOG(LOG_ES, "criarToolBars()");
    sToolBar* b = barraFerramentas;
    b->addActions({actCadPontosReferencia, actCadAreas, actCadAreasAvd, actCadRotas});
    b->addSeparator();
    b->addActions({actDesenharPontoReferencia, actDesenharArea, actDesenharAreaAvd, actDesenharRota,
                   actCriarRotaComPontos, actInsPontoRota});
    b->addSeparator();
    b->addActions({actSalvar, actEditar, actDistancia, actCentralizar, actDragDrop});
    b->addSeparator();
    cbxNivelZoom = new QComboBox(b);
    cbxNivelZoom->setToolTip(tr("Nível de zoom"));
    // The position in this list is the number setZoom receives and the constructor selects, so
    // entries cannot be reordered or inserted without looking at both.
    cbxNivelZoom->addItems({tr("Rua"), tr("Avenida"), tr("Bairro"), tr("Cidade"), tr("Rodovia"), tr("Estado"),
                            tr("País"), tr("Máximo")});
    b->addWidget(cbxNivelZoom);
    b->addActions({actZoomIn, actZoomOut, actZoomSelecao});
    b->addSeparator();
    b->addActions({actVisVeiculos, actVisPontosReferencia, actVisAreas, actVisAreasAvd, actVisBotDirecao,
                   actVisStatusBar});
}

// Commands use triggered, which a click or an explicit trigger sends. Switches use toggled, which
// also comes when code calls setChecked, but only if the state really changes. The tools rely on
// both: that is how they switch each other off, and why the chain of handlers comes to an end.
void sMapa::ligarAcoes()
{
    const QList<QPair<QPushButton*, void (sMapa::*)()>> botoes = {
        {btnNO, &sMapa::deslocarNO}, {btnN, &sMapa::deslocarN},   {btnNE, &sMapa::deslocarNE},
        {btnO, &sMapa::deslocarO},   {btnL, &sMapa::deslocarL},   {btnSO, &sMapa::deslocarSO},
        {btnS, &sMapa::deslocarS},   {btnSE, &sMapa::deslocarSE}};
    for (const auto& b : botoes)
        connect(b.first, &QPushButton::clicked, this, b.second);
    connect(actCadRotas, &QAction::triggered, cadRota, &frmCadRota::show);
    connect(actCadAreas, &QAction::triggered, cadArea, &frmCadArea::show);
    connect(actCadPontosReferencia, &QAction::triggered, cadPontoReferencia, &frmCadPontoReferencia::show);
    connect(actCadAreasAvd, &QAction::triggered, cadAreaAvd, &frmCadAreaAvd::show);
    ligarFerramentasDesenho(true);
    connect(localizarEndereco, &frmLocalizarEndereco::verMapa, this,
            qOverload<double, double, bool, uint64_t>(&sMapa::verMapa));
    connect(actInsPontoRota, &QAction::triggered, this, &sMapa::insPontoRota);
    connect(actCriarRotaComPontos, &QAction::triggered, this, &sMapa::criarRotaComPontos);
    connect(actSalvar, &QAction::triggered, this, &sMapa::salvar);
    connect(actZoomIn, &QAction::triggered, this, qOverload<>(&sMapa::zoomIn));
    connect(actZoomOut, &QAction::triggered, this, qOverload<>(&sMapa::zoomOut));
    connect(cbxNivelZoom, qOverload<int>(&QComboBox::activated), this, &sMapa::setZoom);
    // The four drawing tools are left out: ligarFerramentasDesenho connects them, since their
    // handlers have to be cut off at times.
    const QList<QPair<QAction*, void (sMapa::*)(bool)>> alternaveis = {
        {actZoomSelecao, &sMapa::actZoomSelecao_clicked},
        {actCentralizar, &sMapa::actCentralizar_clicked},
        {actDistancia, &sMapa::actDistancia_clicked},
        {actEditar, &sMapa::actEditar_clicked},
        {actVisVeiculos, &sMapa::actVisVeiculos_clicked},
        {actVisPontosReferencia, &sMapa::actVisPontosReferencia_clicked},
        {actVisAreas, &sMapa::actVisAreas_clicked},
        {actVisStatusBar, &sMapa::actVisStatusBar_clicked},
        {actVisBotDirecao, &sMapa::actVisBotDirecao_clicked},
        {actVisAreasAvd, &sMapa::actVisAreasAvd_clicked},
        {actDragDrop, &sMapa::actDragDrop_clicked}};
    for (const auto& a : alternaveis)
        connect(a.first, &QAction::toggled, this, a.second);
}

// Calls must come in pairs, off and then on. Connecting twice would run a handler twice for one
// click, because the connections are not made as unique ones.
void sMapa::ligarFerramentasDesenho(bool ligar)
{
    const QList<QPair<QAction*, void (sMapa::*)(bool)>> desenho = {
        {actDesenharArea, &sMapa::actDesenharArea_clicked},
        {actDesenharPontoReferencia, &sMapa::actDesenharPontoReferencia_clicked},
        {actDesenharRota, &sMapa::actDesenharRota_clicked},
        {actDesenharAreaAvd, &sMapa::actDesenharAreaAvd_clicked}};
    for (const auto& a : desenho) {
        if (ligar)
            connect(a.first, &QAction::toggled, this, a.second);
        else
            disconnect(a.first, &QAction::toggled, this, a.second);
    }
}

void sMapa::criarLayout(QLayout* legenda)
{
    layoutMapa = new QGridLayout(this);
    layoutMapa->addWidget(barraFerramentas, 0, 0, 1, 3);
    layoutMapa->addWidget(btnNO, 1, 0, Qt::AlignRight | Qt::AlignBottom);
    layoutMapa->addWidget(btnN, 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
    layoutMapa->addWidget(btnNE, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    layoutMapa->addWidget(btnO, 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    layoutMapa->addWidget(visao, 2, 1, Qt::AlignCenter);
    layoutMapa->addWidget(btnL, 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    layoutMapa->addWidget(btnSO, 3, 0, Qt::AlignRight | Qt::AlignTop);
    layoutMapa->addWidget(btnS, 3, 1, Qt::AlignHCenter | Qt::AlignTop);
    layoutMapa->addWidget(btnSE, 3, 2, Qt::AlignLeft | Qt::AlignTop);
    layoutMapa->addLayout(legenda, 5, 1, 1, 2, Qt::AlignLeft);
    layoutMapa->addWidget(barraStatus, 6, 0, 1, 3);
    // The view takes the room there is, up to the whole picture; a smaller map scrolls.
    layoutMapa->setColumnStretch(1, 1);
    layoutMapa->setRowStretch(2, 1);
    // The frame takes frameWidth on both sides, so a width of 1 adds 2 pixels to the limit and
    // leaves the viewport room for exactly kLado pixels.
    const int moldura = 2 * visao->frameWidth();
    visao->setMaximumSize(geometriaMapa::kLado + moldura, geometriaMapa::kLado + moldura);
    visao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// ---- tools

void sMapa::actCentralizar_clicked(bool checked)
{
    if (!checked)
        return;
    // Each action that was on now runs its own off handler. Several of those check actCentralizar
    // again, which is already checked and so sends no second toggled, and the chain ends there.
    for (QAction* a : {actDistancia, actEditar, actDesenharPontoReferencia, actDesenharArea, actDesenharRota,
                       actDesenharAreaAvd, actDragDrop, actZoomSelecao})
        a->setChecked(false);
}

void sMapa::actDistancia_clicked(bool checked)
{
    if (checked) {
        for (QAction* a : {actCentralizar, actEditar, actDragDrop, actZoomSelecao})
            a->setChecked(false);
        // Only the list is emptied; the points of an earlier measurement stay in the scene, hidden
        // by limparDistancia.
        visao->pontosDistancia.clear();
        return;
    }
    visao->limparDistancia();
    cena->setBackgroundBrush(cena->backgroundBrush());
    avancarCena();
}

void sMapa::actEditar_clicked(bool checked)
{
    if (!checked)
        return;
    // The drawing tools are left alone, because comecarDesenho switches edit mode on together with
    // one of them.
    actCentralizar->setChecked(false);
    actDistancia->setChecked(false);
}

void sMapa::actDesenharArea_clicked(bool checked)
{
    SLOG(LOG_ES, "actDesenharArea_clicked");
    // Both branches change the checked state of the drawing actions, and with their handlers
    // connected that would start further resets. Going from route to area, for example,
    // comecarDesenho unchecks actDesenharRota, whose handler would run reiniciarFerramentas,
    // delete the temporary items and uncheck the area tool just chosen. The handlers of the other
    // drawing tools need the same bracket.
    ligarFerramentasDesenho(false);
    if (checked)
        comecarDesenho(actDesenharArea);
    else
        reiniciarFerramentas();
    ligarFerramentasDesenho(true);
}

void sMapa::actDesenharPontoReferencia_clicked(bool checked)
{
    SLOG(LOG_ES, "actDesenharPontoReferencia_clicked");
    ligarFerramentasDesenho(false);
    if (checked)
        comecarDesenho(actDesenharPontoReferencia);
    else
        reiniciarFerramentas();
    ligarFerramentasDesenho(true);
}

void sMapa::actDesenharRota_clicked(bool checked)
{
    SLOG(LOG_ES, "actDesenharRota_clicked");
    ligarFerramentasDesenho(false);
    if (checked) {
        comecarDesenho(actDesenharRota);
    } else {
        // Leaving the route tool drops its points even for a new route, whose rotoidEdicao is 0
        // and which reiniciarFerramentas would leave in place.
        removerPontosRota();
        reiniciarFerramentas();
    }
    ligarFerramentasDesenho(true);
}

void sMapa::actDesenharAreaAvd_clicked(bool checked)
{
    SLOG(LOG_ES, "actDesenharAreaAvd_clicked");
    ligarFerramentasDesenho(false);
    if (checked)
        comecarDesenho(actDesenharAreaAvd);
    else
        reiniciarFerramentas();
    ligarFerramentasDesenho(true);
}

void sMapa::comecarDesenho(QAction* ferramenta)
{
    // A new route has rotoidEdicao 0, and its points survive the start of another tool. Those of a
    // stored route being edited, say with id 7, do not, because the id is forgotten below. The
    // test therefore has to come before the ids are cleared.
    if (ferramenta == actDesenharRota || rotoidEdicao != 0)
        removerPontosRota();
    areoidEdicao = rotraioEdicao = rotoidEdicao = 0;
    rotnomeEdicao.clear();
    arenomeEdicao.clear();
    show();
    visao->modoEdicao = true;
    prepararTemporarios(ferramenta);
    ferramenta->setChecked(true);
    for (QAction* a : {actDesenharArea, actDesenharRota, actDesenharPontoReferencia, actDesenharAreaAvd})
        if (a != ferramenta)
            a->setChecked(false);
    actEditar->setChecked(true);
    // The handler of actEditar drops the first two only when its state changes, and it does not
    // touch actDragDrop.
    for (QAction* a : {actCentralizar, actDistancia, actDragDrop})
        a->setChecked(false);
}

void sMapa::actDragDrop_clicked(bool checked)
{
    if (checked) {
        actCentralizar->setChecked(false);
        actZoomSelecao->setChecked(false);
    }
    // Runs in both cases, so switching the tool off also ends the view's drag mode; no other tool
    // is chosen in its place.
    visao->setModoArrastar(checked);
}

void sMapa::actZoomSelecao_clicked(bool checked)
{
    // The rectangle may not exist yet, and it is hidden rather than deleted so that the pointer
    // stays valid.
    if (!checked && retanguloZoomSelecao)
        retanguloZoomSelecao->hide();
    if (checked) {
        for (QAction* a : {actDragDrop, actCentralizar, actDistancia})
            a->setChecked(false);
    } else {
        // Falls back to centring, whose handler then also switches off a drawing tool or edit mode
        // that was still on.
        actCentralizar->setChecked(true);
    }
}

// Brings the map back to centring with nothing being edited. The temporary items are set to null
// before any switch is touched, because the method can enter itself: called from limpar with the
// route tool on, unchecking actDesenharRota runs its handler, which calls this again and finds
// nothing left to delete. The inner call goes no deeper, as the action is unchecked by then.
void sMapa::reiniciarFerramentas()
{
    if (rotoidEdicao != 0)
        removerPontosRota();
    delete itemPontoReferencia;
    itemPontoReferencia = nullptr;
    delete itemArea;
    itemArea = nullptr;
    delete itemAreaAvd;
    itemAreaAvd = nullptr;
    visao->modoEdicao = false;
    actDesenharRota->setChecked(false);
    actDesenharArea->setChecked(false);
    actDesenharPontoReferencia->setChecked(false);
    actCentralizar->setChecked(true);
    actDistancia->setChecked(false);
    actEditar->setChecked(false);
    actDesenharAreaAvd->setChecked(false);
    cena->setBackgroundBrush(cena->backgroundBrush());
}

// ---- visibility

namespace {
// A template, because a QList of pointers to a derived item does not convert to a
// QList<QGraphicsItem*>.
template <class Item>
void mostrarTodos(const QList<Item*>& itens, bool visivel)
{
    for (Item* i : itens)
        i->setVisible(visivel);
}
}  // namespace

void sMapa::actVisVeiculos_clicked(bool checked)
{
    mostrarTodos(veiculos, checked);
    avancarCena();
}

void sMapa::actVisPontosReferencia_clicked(bool checked)
{
    mostrarTodos(pontosReferencia, checked);
    avancarCena();
}

void sMapa::actVisAreas_clicked(bool checked)
{
    mostrarTodos(areas, checked);
    avancarCena();
}

void sMapa::actVisAreasAvd_clicked(bool checked)
{
    mostrarTodos(areasAvd, checked);
    avancarCena();
}

void sMapa::actVisStatusBar_clicked(bool checked)
{
    barraStatus->setVisible(checked);
}

void sMapa::actVisBotDirecao_clicked(bool checked)
{
    for (QPushButton* b : {btnNO, btnN, btnNE, btnO, btnL, btnSO, btnS, btnSE})
        b->setVisible(checked);
}

// ---- the map as a whole

void sMapa::reposicionarItens()
{
    // Items are given the absolute centre and zoom, not a shift, so they can be placed from any
    // earlier state of the map.
    const sMapaServidor& s = *servidorAtual;
    // The earlier state is put back at the end, so a caller that had already switched updates off
    // does not get them back too early. In between, the many moves cause no repaint of this
    // widget.
    const bool atualizava = updatesEnabled();
    setUpdatesEnabled(false);
    for (graphicsImagemVeiculo* v : veiculos)
        v->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    for (graphicsImagemPontoReferencia* p : pontosReferencia)
        p->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    for (graphicsImagemArea* a : areas)
        a->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    for (graphicsImagemAreaAvd* a : areasAvd)
        a->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    // The item being edited may also stand in the list above, and was then placed already.
    if (itemPontoReferencia && !pontosReferencia.contains(itemPontoReferencia))
        itemPontoReferencia->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    if (itemArea && !areas.contains(itemArea))
        itemArea->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    if (itemAreaAvd && !areasAvd.contains(itemAreaAvd))
        itemAreaAvd->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    // The walk goes backwards from the last point through linhaAnterior: for points A, B and C it
    // visits C, B and A, and stops at A, which has no previous line.
    if (!rotaNoTrajeto)  // otherwise re-placed by its track below
        for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
            p->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    for (graphicsPontoLinhas* p : visao->pontosDistancia)
        p->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    // The report's chain by its track, over turns when long.
    redesenharRelatorio(recolocacaoAtual());
    setUpdatesEnabled(atualizava);
}

// The centre and zoom are copied into the function, since a long chain is placed over several
// turns and servidorAtual may change in between; all points of one walk are then placed for the
// same centre. It also holds this, so it must not outlive the map.
std::function<void(graphicsPontoLinhas*)> sMapa::recolocacaoAtual() const
{
    const sMapaServidor& s = *servidorAtual;
    const double longitude = s.longitude, latitude = s.latitude;
    const uint64_t zoom = s.zoom;
    return [this, longitude, latitude, zoom](graphicsPontoLinhas* p) {
        p->graphicsPonto::ajustarPosicao(longitude, latitude, zoom);
        if (p->linhaAnterior)
            visao->ligarPontos(p->linhaAnterior->pontoInicial, p, longitude, latitude, zoom);
    };
}

void sMapa::redesenharRelatorio(const std::function<void(graphicsPontoLinhas*)>& recolocar)
{
    // The pictures cover what the view may show: the scene, or more of a larger viewport.
    const QSize vista = visao->viewport()->size();
    // Width and height are taken separately: a viewport wider than kLado but lower than it gives
    // its own width with a height of kLado.
    trajeto->setRegiao(QSize(qMax(geometriaMapa::kLado, vista.width()), qMax(geometriaMapa::kLado, vista.height())),
                       visao->viewport()->devicePixelRatioF());
    // A report still being plotted comes before the finished one, and only one of them is drawn.
    trajeto->refazer(relatorioEmCurso ? relatorioEmCurso : ultimoPontoRelatorio, recolocar);
    if (rotaNoTrajeto)
        redesenharRota(recolocar);
}

void sMapa::redesenharRota(const std::function<void(graphicsPontoLinhas*)>& recolocar)
{
    const QSize vista = visao->viewport()->size();
    trajetoRota->setRegiao(
        QSize(qMax(geometriaMapa::kLado, vista.width()), qMax(geometriaMapa::kLado, vista.height())),
        visao->viewport()->devicePixelRatioF());
    // The report's points take the route's colours as they are gone over; those added by hand
    // already have them. A walk under way keeps its own re-placing when none is given.
    const auto colorir = [](graphicsPontoLinhas* p) {
        if (p->scene())
            return;
        p->setBrush(QBrush(Qt::red, Qt::SolidPattern));
        if (p->linhaAnterior && !p->linhaAnterior->scene())
            p->linhaAnterior->setPen(
                QPen(QBrush(Qt::red, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    };
    if (!recolocar && trajetoRota->desenhando()) {
        trajetoRota->refazer(ultimoPontoRota);
        return;
    }
    // recolocar is copied into the function, as the caller's object may be gone when a later turn
    // goes on with the walk. It may be empty, hence the test.
    trajetoRota->refazer(ultimoPontoRota, [colorir, recolocar](graphicsPontoLinhas* p) {
        colorir(p);
        if (recolocar)
            recolocar(p);
    });
}

// Puts requests together: switching vehicles and areas in one turn leads to a single advance() of
// the scene, run when the event loop comes round.
void sMapa::avancarCena()
{
    if (avancoPendente)
        return;
    avancoPendente = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a request made during advance() schedules another one and is not
        // lost.
        avancoPendente = false;
        cena->advance();
    });
}

// tempo is in milliseconds; with 0 the text stays until another message takes its place.
void sMapa::mostrarMensagem(const QString& texto, int tempo)
{
    barraStatus->showMessage(texto, tempo);
}

// Empties the map at the end of a session: the fleet, the points, the areas, the report and
// whatever was being drawn. Each list and its table by id are cleared right after the items are
// deleted, as they would otherwise hold pointers to freed items.
void sMapa::limpar()
{
    // A fleet's worth of keys takes a while to free: on the worker, with the store.
    descarteBase::liberar(std::exchange(veiculosMovidos, {}));
    descarteBase::liberar(std::exchange(veiculosPorId, {}));
    descartarVeiculos();
    qDeleteAll(pontosReferencia);
    pontosReferencia.clear();
    pontosReferenciaPorId.clear();
    qDeleteAll(areas);
    areas.clear();
    areasPorId.clear();
    qDeleteAll(areasAvd);
    areasAvd.clear();
    areasAvdPorId.clear();
    // After their items: they are their layers' children.
    exibicaoAreasAvd.parar();
    exibicaoPontos.parar();
    // The last session's positions report goes with it, and one still being plotted.
    pararRelatorio();
    apagarCadeia(ultimoPontoRelatorio);
    reiniciarFerramentas();
}

// A small fleet goes at once. A large one would hold the event loop, so its layer is made
// invisible and queued, and a new empty layer takes its place; other vehicles can then be added
// while descartarFatia deletes the old ones over later turns.
void sMapa::descartarVeiculos()
{
    if (veiculos.size() < kDescarteEmTurnos) {
        qDeleteAll(veiculos);
        veiculos.clear();
        return;
    }
    QGraphicsItem* velha = camadaVeiculos;
    velha->setOpacity(0);  // a transparent layer's children are not drawn either
    camadaVeiculos = new graphicsCamada;
    camadaVeiculos->setZValue(-1);  // under every other layer, as the first one is
    cena->addItem(camadaVeiculos);
    descartes.append({velha, veiculos});
    veiculos.clear();
    // Only the first entry starts the turns. While the queue is not empty a turn is already
    // scheduled, and that one reaches the later entries too.
    if (descartes.size() == 1)
        noTurnoSeguinte(this, &sMapa::descartarFatia);
}

void sMapa::descartarFatia()
{
    auto turno = turnoLaco::emMs(8);
    // The clock is asked once per batch of 256, not per deletion: 1000 vehicles go as 256, 256,
    // 256 and 232, with the budget checked before each batch. A turn can thus run past its 8 ms by
    // the length of one batch.
    while (!descartes.isEmpty() && turno.resta()) {
        descarteVeiculos& d = descartes.first();
        // From the end: each deletion then leaves its layer's list without moving the rest.
        for (int i = 0; i < 256 && !d.itens.isEmpty(); ++i)
            delete d.itens.takeLast();
        // The layer goes only when its list is empty, because deleting it deletes its children and
        // would leave the list with freed pointers. d refers to the entry removed here and must
        // not be used after that.
        if (d.itens.isEmpty()) {
            delete d.camada;
            descartes.removeFirst();
        }
    }
    if (!descartes.isEmpty())
        noTurnoSeguinte(this, &sMapa::descartarFatia);
}

// Disabled at logoff: a dialog of the map still running its own loop then (a name asked, a box
// of one of its lists) stays usable, or it would hold the whole program.
void sMapa::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::EnabledChange && !isEnabled())
        janelaModal::liberarModais(this);
}

void sMapa::setVisible(bool visible)
{
    // Hiding the map drops the route's points; the test of visao covers a hide that comes before
    // the view exists.
    if (!visible && visao)
        removerPontosRota();
    QWidget::setVisible(visible);
    // this-> is needed because the parameter has the signal's name. The signal is sent after the
    // widget has changed, and also when the state was the same as before.
    emit this->visible(visible);
}
