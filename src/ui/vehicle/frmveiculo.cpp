// The vehicle window: construction, the display of a vehicle with its tab choices,
// configuration mode and the occurrences right.
#include "ui/vehicle/frmveiculo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/vehicle/sframeevento.h"
#include "ui/common/arearolavel.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui_frmveiculo.h"
#include "ui/main/sobrassessao.h"

namespace {

constexpr uint64_t kDireitoOcorrencias = 0x20;
constexpr uint8_t kModeloSemTeclado = 24;
const char kSenhaCompleta[] = "([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}";

// A scroll area that keeps a panel at its size.
QScrollArea* rolagem(QWidget* dono, QWidget* painel)
{
    auto* area = new QScrollArea(dono);
    area->setWidgetResizable(true);
    area->setWidget(painel);
    return area;
}

}  // namespace

frmVeiculo::frmVeiculo(QWidget* parent, cliConf* conf) : QDialog(parent), ui(new Ui::dlgVeiculo), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lblVeiculoMapa = new QLabel(ui->frame);
    lblVeiculoMapaTavmdt = new QLabel(ui->frmMapaTAVMDT);
    configurarCorEdit();
    ui->lblPtoRefPosicao->hide();
    ui->edtPtoRefPosicao->hide();
    ui->ledtSenha600->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kSenhaCompleta)), ui->ledtSenha600));
    criarPaineis();
    ajustarTamanhos();
    tituloAbaSeguranca = ui->tabWidget->tabText(ui->tabWidget->indexOf(ui->tabSegurancaAtuacao));
    // The window may be on screen, loading, before it knows its vehicle: one security tab, as
    // every vehicle's bar has, and only the data tab usable until a vehicle is shown.
    ui->tabWidget->removeTab(indiceAba(ui->tabSegurancaTavmdt));
    habilitarAbasSeguintes(false);
    // Every page of a vehicle, as built, is what the window shows while it loads another or
    // after that load failed. Whether a driver is logged is the vehicle's own: nothing, rather
    // than a "Não logado" the grid may contradict.
    ui->ledtMotorista->clear();
    esperaAbertura::de(this, conf)->registro(
        {ui->tabDados, ui->tabImagem, ui->tabSegurancaAtuacao, ui->tabSegurancaTavmdt});
    for (QWidget* aba : {ui->tabAlertas, ui->tabTextoLivre, ui->tabMacros})
        titulosAbas << ui->tabWidget->tabText(indiceAba(aba));
    // A failed opening names what the window lacks: its vehicle's data, not a list.
    esperaAbertura::de(this, conf)->setTextoNaoCarregado(
        tr("Os dados do veículo não foram carregados.\nAbra a janela de novo para tentar outra vez."));
    // The last camera picture loads on its page alone: what it lacks is named there.
    escolhaImagem = esperaAbertura::de(this, conf)->escolha(ui->tabWidget, {ui->tabImagem}, {});
    esperaAbertura::de(this, conf)->nomearEscolha(escolhaImagem, tr("Última imagem do veículo não carregada"));
}

frmVeiculo::~frmVeiculo()
{
    SLOG(LOG_ES, "> Destruindo objeto");
    delete ui;
}

// The form was drawn for a large screen: the data tabs scroll where the screen is smaller, and
// the coordinate boxes take a whole coordinate.
void frmVeiculo::ajustarTamanhos()
{
    // The security groups share the width instead of leaving it to the trailing spacer.
    ui->gridLayout_2->setColumnStretch(0, 2);
    ui->gridLayout_2->setColumnStretch(1, 1);
    // The TAVMDT counter-password group shows once a password is decoded: beside the password
    // it made the window wider than every other page asks, while shown and for every vehicle
    // after. Under the password, the page is no wider than the others.
    ui->widget->layout()->addWidget(ui->gbContraSenhaTavmdt);
    ui->gridLayout_8->setColumnStretch(0, 1);
    for (QWidget* aba : {ui->tabDados, ui->tabImagem, ui->tabSegurancaAtuacao, ui->tabSegurancaTavmdt})
        rolagens << areaRolavel::envolver(aba);
    const int largura = ui->ledtLatitude->fontMetrics().horizontalAdvance(formatarLongitudeGms(-179.999999))
        + 4 * ui->ledtLatitude->fontMetrics().averageCharWidth();
    for (QLineEdit* caixa : {ui->ledtLatitude, ui->ledtLongitude, ui->ledtLatitudeTAVMDT, ui->ledtLongitudeTAVMDT})
        caixa->setMinimumWidth(largura);
}

// The three occurrence panels and, under the free-text panel, the composer.
void frmVeiculo::criarPaineis()
{
    frameAlertas = new sFrameEvento(this, sFrameEvento::alerta, conf);
    (new QVBoxLayout(ui->tabAlertas))->addWidget(rolagem(ui->tabAlertas, frameAlertas));

    auto* texto = new QVBoxLayout(ui->tabTextoLivre);
    frameTextoLivre = new sFrameEvento(this, sFrameEvento::textoLivre, conf);
    texto->addWidget(rolagem(ui->tabTextoLivre, frameTextoLivre));
    auto* linha = new QHBoxLayout;
    auto* coluna = new QVBoxLayout;
    auto* rotulo = new QLabel(tr("Texto livre:"), ui->tabTextoLivre);
    rotulo->setMaximumHeight(16);
    txtTextoLivre = new QTextEdit(ui->tabTextoLivre);
    txtTextoLivre->setObjectName(QStringLiteral("txtTextoLivre"));
    txtTextoLivre->setMaximumHeight(80);
    lblCaracteres = new QLabel(tr("Caracteres: ") + QStringLiteral("0"), ui->tabTextoLivre);
    lblCaracteres->setObjectName(QStringLiteral("lblCaracteres"));
    lblCaracteres->setMaximumHeight(16);
    coluna->addWidget(rotulo);
    coluna->addWidget(txtTextoLivre);
    coluna->addWidget(lblCaracteres);
    btnEnviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), ui->tabTextoLivre);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    linha->addLayout(coluna);
    linha->addWidget(btnEnviar);
    texto->addLayout(linha);
    connect(txtTextoLivre, &QTextEdit::textChanged, this, &frmVeiculo::textoLivreChanged);
    connect(btnEnviar, &QPushButton::clicked, this, &frmVeiculo::cmdTextoLivreTeclado);

    frameMacros = new sFrameEvento(this, sFrameEvento::macro, conf);
    (new QVBoxLayout(ui->tabMacros))->addWidget(rolagem(ui->tabMacros, frameMacros));

    for (sFrameEvento* p : {frameAlertas, frameTextoLivre, frameMacros}) {
        connect(p, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia);
        connect(p, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending);
        connect(p, &sFrameEvento::atualizarOcorrenciaStatus, this, &frmVeiculo::atualizarOcorrenciaStatus);
    }
    connect(frameAlertas, qOverload<dadosOcorrencia&>(&sFrameEvento::concluirTodasOcorrencias), this,
            &frmVeiculo::concluirTodasOcorrencias);
    for (sFrameEvento* p : {frameMacros, frameTextoLivre})
        connect(p, &sFrameEvento::inserirPontoReferenciaEvento, this, &frmVeiculo::inserirPontoReferenciaEvento);
}

// The read-only fields take the window's background.
void frmVeiculo::configurarCorEdit()
{
    SLOG(LOG_ES, " > configurarCorEdit()");
    const char* const campos[] = {
        "ledtPlaca", "ledtCor", "ledtModelo", "ledtCliente", "ledtVelocidade", "ledtHodometro", "ledtRpm",
        "ledtBateria", "ledtHorimetro", "ledtEqModelo", "ledtMotorista", "ledtAd1Valor", "ledtTd1Valor",
        "ledtTd2Valor", "ledtTd3Valor", "ledtUm1Valor", "ledtUm2Valor", "ledtUm3Valor", "ledtAd2Valor",
        "ledtAd3Valor", "ledtCam1", "ledtCam2", "ledtCam3", "ledtCam4", "ledtData", "ledtLatitude",
        "ledtLongitude", "ledtUf", "ledtMunicipio", "ledtRua", "ledtReferencia", "ledtContraSenha",
        "ledtContraSenha600", "edtDataPosicao", "edtMunicipioPosicao", "edtUfPosicao", "edtPtoRefPosicao",
        "edtLatitudePosicao", "edtLongitudePosicao"};
    for (const char* nome : campos)
        trocarCorFundoLineEdit(findChild<QWidget*>(QLatin1String(nome)));
}

void frmVeiculo::trocarCorFundoLineEdit(QWidget* edit)
{
    if (!edit)
        return;
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    edit->setPalette(p);
}

QList<QWidget*> frmVeiculo::widgetsPosicao() const
{
    const Ui::dlgVeiculo& u = *ui;
    return {u.lblAd1, u.lblAd2, u.lblAd3, u.ledtAd1Valor, u.ledtAd2Valor, u.ledtAd3Valor, u.ledtTd1Valor,
            u.ledtTd2Valor, u.ledtTd3Valor, u.ledtUm1Valor, u.ledtUm2Valor, u.ledtUm3Valor, u.groupBox_5,
            u.lblMotorista, u.ledtMotorista, u.lblVelocidade, u.lblHodometro, u.lblRpm, u.lblBateria,
            u.lblHorimetro, u.ledtVelocidade, u.ledtHodometro, u.ledtRpm, u.ledtBateria, u.ledtHorimetro,
            u.lblIgnicao, u.lblBloqueio, u.lblGps, u.lblSatelite, u.lblOperacao, u.lblPixmapIgnicao,
            u.lblPixmapBloqueio, u.lblPixmapGps, u.lblPixmapSatelite, u.lblPixmapOperacao, u.lblPixmapPanico,
            u.lblPixmapPanicoTeste, u.lblPanico, u.lblPanicoTeste};
}

// Under the loading sign, or once the load failed, the pages hold nothing of a vehicle: no
// scroll bar shows behind the sign.
void frmVeiculo::rolar(bool sim)
{
    const Qt::ScrollBarPolicy politica = sim ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    for (QAbstractScrollArea* a : qAsConst(rolagens))
        if (a) {
            a->setHorizontalScrollBarPolicy(politica);
            a->setVerticalScrollBarPolicy(politica);
        }
}

void frmVeiculo::habilitarAbasSeguintes(bool on)
{
    for (int i = 1; i < ui->tabWidget->count(); ++i)
        ui->tabWidget->setTabEnabled(i, on);
}

int frmVeiculo::indiceAba(QWidget* aba) const
{
    return ui->tabWidget->indexOf(aba);
}

void frmVeiculo::mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg, bool reiniciarTela)
{
    SLOG(LOG_ES, " mostrarVeiculo() veioid=%u", veioid);
    if (veioid == 0)
        return;
    this->veioid = veioid;
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    setWindowTitle(vei.getVeiplaca());

    rolar(true);
    // A picture still on its way, or one that failed, is not the one stored before.
    const esperaAbertura* abertura = esperaAbertura::de(this, conf);
    if (!abertura->carregando(escolhaImagem) && !abertura->falhou(escolhaImagem))
        mostrarImagem(veioid);

    // The page is named by its tab, found again once the security check has reordered the bar.
    QWidget* escolhida = ui->tabDados;
    if (vei.getVeiEquipClasse() != 24 && vei.getVeiEquipClasse() != 103) {
        if (abrirImagem)
            escolhida = ui->tabImagem;
        else if (abrirTextoLivre)
            escolhida = ui->tabTextoLivre;
        else if (abrirMacros)
            escolhida = ui->tabMacros;
    }
    if (abrirAlertas)
        escolhida = ui->tabAlertas;

    motoristaLogin = conf->getVeiculo_posicao(veioid).getVeipmotoristalogin();
    if (motoristaLogin != 0 && nomeMotorista(motoristaLogin, veioid).isEmpty())
        emit getMotorista(this, veioid, motoristaLogin);
    abrirMacros = abrirTextoLivre = abrirAlertas = abrirImagem = false;

    const bool configuracao = conf->getLoginAdministrador();
    if (!configuracao) {
        habilitarAbasSeguintes(true);
        for (QWidget* w : widgetsPosicao())
            w->show();
    }
    carregarDados(vei);
    carregarImagemStatus(vei);
    ocultarAcessorios();
    ocultarSensores();
    ocultarAtuadores();
    verificarEquipamento(vei.getVeiEquipModelo() == 1 ? 1 : 0);
    carregarAcessorios(vei);
    carregarSensores(vei, lstatg);
    carregarAtuadores(vei);
    // A refresh keeps an MTC600 exchange the operator is in: the counter-password group that
    // the decoded password opened stays.
    QWidget* const abaSeguranca = ui->tabSegurancaAtuacao;
    const bool contraSenhaAberta = !reiniciarTela && veioid == veioidMostrado
                                   && ui->grpGeraContraSenhaMTC600->isVisibleTo(abaSeguranca);
    veioidMostrado = veioid;
    verificarTeclado();
    if (contraSenhaAberta && ui->grpSenha600->isVisibleTo(abaSeguranca))
        ui->grpGeraContraSenhaMTC600->show();
    verificarClasse(vei);
    if (reiniciarTela) {
        ui->tabWidget->setCurrentWidget(escolhida);
        limparTelaSeguranca();
    }
    mostrarEventos(veioid);
    if (temAcessorio(235))
        limiteTextoLivre = 160;
    else if (temAcessorio(224))
        limiteTextoLivre = 900;
    else if (temAcessorio(202))
        limiteTextoLivre = 230;
    else
        limiteTextoLivre = 125;
    // A notice of the showing, which no operator waits on.
    esperaPedido::foraDaEspera(this, [this] { emit atuPanicoTeste(this, this->veioid); });
    if (configuracao) {
        for (QWidget* w : widgetsPosicao())
            w->hide();
        habilitarAbasSeguintes(false);
    } else if (vei.getVeiEquipModelo() == kModeloSemTeclado) {
        for (QWidget* aba : std::initializer_list<QWidget*>{ui->tabImagem, ui->tabSegurancaAtuacao, ui->tabTextoLivre, ui->tabMacros})
            ui->tabWidget->setTabEnabled(indiceAba(aba), false);
    }
    show();
}

// Without the occurrences right the tab is disabled silently and nothing is asked.
void frmVeiculo::mostrarEventos(uint32_t)
{
    SLOG(LOG_ES, " > mostrarEventos()");
    ui->tabWidget->setTabEnabled(indiceAba(ui->tabAlertas), true);
    if (conf->perm_visualizacao & kDireitoOcorrencias) {
        atualizarOcorrenciasNaoVisualizadas();
        carregarOcorrencias();
    } else {
        ui->tabWidget->setTabEnabled(indiceAba(ui->tabAlertas), false);
        ui->tabWidget->setCurrentIndex(0);
    }
}

void frmVeiculo::limparDados()
{
    SLOG(LOG_ES, " > limparDados()");
    for (QLineEdit* e : {ui->ledtPlaca, ui->ledtCor, ui->ledtModelo, ui->ledtEqModelo, ui->ledtCliente,
                         ui->ledtVelocidade, ui->ledtHodometro, ui->ledtRpm, ui->ledtBateria, ui->ledtHorimetro,
                         ui->ledtMotorista, ui->ledtData, ui->ledtLatitude, ui->ledtLongitude, ui->ledtUf,
                         ui->ledtMunicipio, ui->ledtRua, ui->ledtReferencia, ui->ledtSenha, ui->ledtContraSenha})
        e->clear();
    lblCaracteres->setText(tr("Caracteres : 0"));
}

void frmVeiculo::limpar()
{
    SLOG(LOG_ES, " > limpar()");
    frameAlertas->limpar();
    frameTextoLivre->limpar();
    frameMacros->limpar();
}

void frmVeiculo::accept()
{
    txtTextoLivre->clear();
    QDialog::accept();
}

void frmVeiculo::reject()
{
    txtTextoLivre->clear();
    QDialog::reject();
}

void frmVeiculo::esvaziarSessao()
{
    limpar();
    limparDados();
    limparTelaSeguranca();
    // Every field of the vehicle's data; those inside spin boxes and combos are theirs.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget()))
            sobrasSessao::esvaziar({e});
}
