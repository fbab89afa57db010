/*
 * Sends a CSV file of reference points, either as a plain upload or together with a vehicle and an
 * optional layout. limpar() resets the form and starts two independent loads: the layouts, asked
 * for by signal, and the fleet, which goes from leitorFrota through aplicarVeiculos() to
 * comboVeiculos and ends in veiculosProntos(), where the send button is enabled. m_leitura numbers
 * the fleet loads, so that a sort finishing after the form was reset or hidden is dropped. The
 * file's bytes are kept in m_arquivo from the moment it is chosen until the next reset.
 */
#include "ui/onboard/frmcadsequenciapontos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "ui/common/esperaabertura.h"
#include "core/leitorfrota.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/onboard/auxiliaresembarcados.h"

// The size is checked by arquivoEscolhido but quoted from kTamanhoMaximo in the message of
// on_tbtnArquivo_clicked(); if the two drifted apart, the user would be told a wrong limit.
static_assert(arquivoEscolhido::de(arquivoEscolhido::tipo::pontosCsv).maximo == frmCadSequenciaPontos::kTamanhoMaximo,
              "the file limit is the one the chooser names");

namespace {
constexpr uint64_t kDireito = 0x2000000;
constexpr int kNoTrabalhador = 1000;  // fleets from here on are put in order on a worker
}

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), leitor(new leitorFrota(this, conf))
{
    connect(leitor, &leitorFrota::pronto, this, &frmCadSequenciaPontos::aplicarVeiculos);
    setObjectName(QStringLiteral("dlgSequenciaPontos"));
    setWindowTitle(tr("Upload Sequência de Pontos"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia_upload.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(540, 174);
    auto rotulo = [](const QString& t) {
        auto* l = new QLabel(t);
        l->setMinimumWidth(125);
        return l;
    };
    ledtArquivo = new QLineEdit;
    ledtArquivo->setObjectName(QStringLiteral("ledtArquivo"));
    ledtArquivo->setReadOnly(true);
    ledtArquivo->setMinimumWidth(320);
    auto* tbtnArquivo = new QToolButton;
    tbtnArquivo->setObjectName(QStringLiteral("tbtnArquivo"));
    tbtnArquivo->setText(QStringLiteral("..."));
    chbSomenteUpload = new QCheckBox(tr("Somente upload dos pontos."));
    chbSomenteUpload->setObjectName(QStringLiteral("chbSomenteUpload"));
    cmbLayoutPontos = new QComboBox;
    cmbLayoutPontos->setObjectName(QStringLiteral("cmbLayoutPontos"));
    cmbLayoutPontos->setMinimumWidth(200);
    cmbLayoutPontos->setFrame(false);
    cmbVeiculoEmbarcar = new QComboBox;
    cmbVeiculoEmbarcar->setObjectName(QStringLiteral("cmbVeiculoEmbarcar"));
    lblNota = new QLabel(QStringLiteral("<b>") +
                         tr("* Serão processados apenas os 50 primeiros pontos do arquivo enviado.") +
                         QStringLiteral("</b>"));
    lblNota->setObjectName(QStringLiteral("label"));
    auto* grade = new QGridLayout;
    grade->setSpacing(6);
    grade->addWidget(rotulo(tr("Arquivo:")), 0, 0);
    grade->addWidget(ledtArquivo, 0, 1, 1, 2);
    grade->addWidget(tbtnArquivo, 0, 3);
    grade->addWidget(chbSomenteUpload, 1, 1);
    grade->addWidget(rotulo(tr("Layout de Pontos:")), 2, 0);
    grade->addWidget(cmbLayoutPontos, 2, 1);
    grade->addWidget(rotulo(tr("Placa veículo:")), 3, 0);
    grade->addWidget(cmbVeiculoEmbarcar, 3, 1);
    grade->addWidget(lblNota, 4, 0, 1, 3);
    grade->setRowStretch(5, 1);
    btnEmbarcar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/embarcar.png")), tr("&Embarcar"));
    btnEmbarcar->setObjectName(QStringLiteral("btnEmbarcar"));
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"));
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnEmbarcar);
    botoes->addWidget(fechar);
    botoes->addStretch();
    auto* v = new QVBoxLayout(this);
    v->setSpacing(6);
    v->setContentsMargins(9, 9, 9, 9);
    v->addLayout(grade);
    v->addLayout(botoes);
    // Needed before limpar(), which cancels and queries carga.
    carga = comboVeiculos::de(cmbVeiculoEmbarcar, conf);
    connect(carga, &comboVeiculos::carregado, this, &frmCadSequenciaPontos::veiculosProntos);
    // Joins the on_<object>_<signal> slots to child widgets by object name, so it must follow the
    // layouts that make the widgets children of this dialog. Renaming an object or a slot breaks
    // the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    limpar();
}

void frmCadSequenciaPontos::show()
{
    // The right is tested first, and without it abrir() is not called. The same esperaAbertura is
    // later given the ticket of the layouts' answer in getLayoutsGrupoPontoOk().
    if (!embarcados::permitido(conf, kDireito, tr("Restrição")) || !esperaAbertura::de(this, conf)->abrir())
        return;
    limpar();
}

void frmCadSequenciaPontos::limpar()
{
    ledtArquivo->clear();
    m_arquivo.clear();
    carregarCombos();
    cmbLayoutPontos->setCurrentIndex(0);
    cmbVeiculoEmbarcar->setCurrentIndex(0);
    // Runs after carregarCombos() so that carregando() already sees the new fleet load and keeps
    // the vehicle list disabled while it lasts.
    on_chbSomenteUpload_clicked(false);
}

// A fleet load has three stages, and any one of them counts: reading the records, ordering them on
// the worker, and filling the combo box.
bool frmCadSequenciaPontos::carregando() const
{
    return leitor->lendo() || m_separando || carga->carregando();
}

// Nothing of a closed window's fleet is shown: opening it again reads the fleet anew.
void frmCadSequenciaPontos::hideEvent(QHideEvent* e)
{
    leitor->parar();
    // The worker is not stopped; its result is disowned. A sort started when m_leitura was 4 finds
    // 5 on finishing and throws its records away. That path leaves m_separando alone, so the flag
    // is cleared here.
    ++m_leitura;
    m_separando = false;
    carga->cancelar();
    QDialog::hideEvent(e);
}

void frmCadSequenciaPontos::carregarCombos()
{
    esvaziarCombos();
    leitor->ler();
    emit getLayoutsGrupoPonto(this);
}

void frmCadSequenciaPontos::esvaziarCombos()
{
    carga->cancelar();  // the entries of an older read never come after this one
    ++m_leitura;
    m_separando = false;
    cmbVeiculoEmbarcar->clear();
    // Index 0 is the "nothing chosen" entry in both lists, and on_btnEmbarcar_clicked() relies on
    // that position.
    cmbVeiculoEmbarcar->addItem(tr("Selecione..."));
    cmbVeiculoEmbarcar->setEnabled(false);
    btnEmbarcar->setEnabled(false);
    cmbLayoutPontos->clear();
    cmbLayoutPontos->addItem(tr("Selecione..."));
}

// The session ended: the file and the lists go, and nothing is read or asked anew.
void frmCadSequenciaPontos::esvaziarSessao()
{
    leitor->parar();
    ledtArquivo->clear();
    m_arquivo.clear();
    esvaziarCombos();
    // The send button stays disabled after this, since only veiculosProntos() enables it.
    on_chbSomenteUpload_clicked(false);
}

namespace {

// The TD50 family by plate, then the TavMDT terminals by plate; the others are taken out.
QVector<dadosVeiculo> separar(QVector<dadosVeiculo>& frota)
{
    // Ranks a model: 0 for the first group, 1 for the second, 2 for those taken out.
    const auto familia = [](const dadosVeiculo& v) {
        const uint8_t modelo = v.getVeiEquipModelo();
        if (modelo == 1 || modelo == 8 || modelo == 13 || modelo == 22)
            return 0;
        return modelo == 15 || modelo == 18 ? 1 : 2;
    };
    QVector<dadosVeiculo> outros = leitorFrota::separar(frota, [&](const dadosVeiculo& v) { return familia(v) < 2; });
    // Stable, so the order inside each group survives: vehicles A (model 15), B (8) and D (1), in
    // that order, become B, D, A.
    std::stable_partition(frota.begin(), frota.end(), [&](const dadosVeiculo& v) { return familia(v) == 0; });
    return outros;
}

}  // namespace

// Twelve thousand entries cost the event loop tens of ms to make: the records are put in order
// on a worker (the sort's megabytes of fresh memory cost tens of ms more here) and the entries
// made on another, then put in one insertion. The records left out are freed back here, a few
// at a time.
void frmCadSequenciaPontos::aplicarVeiculos()
{
    // Shared because both the worker's function and the finished handler hold the vectors, and
    // either may be released last.
    auto frota = std::make_shared<QVector<dadosVeiculo>>(leitor->tomar());
    // 999 vehicles are ordered right here; 1000 go to the worker.
    if (frota->size() < kNoTrabalhador) {
        leitorFrota::descartar(separar(*frota));
        carga->mostrar(tr("Selecione..."), std::move(*frota));
        return;
    }
    auto outros = std::make_shared<QVector<dadosVeiculo>>();
    QThread* linha = QThread::create([frota, outros] { *outros = separar(*frota); });
    m_separando = true;
    // With this as context the handler runs in the dialog's thread, after the worker is done with
    // the vectors, and is not called if the dialog is gone. esta keeps the load number of the
    // moment the sort began.
    connect(linha, &QThread::finished, this, [this, frota, outros, esta = m_leitura] {
        leitorFrota::descartar(std::exchange(*outros, {}));
        // Returns before m_separando is touched, because by now the flag may belong to a newer
        // load's sort.
        if (esta != m_leitura) {
            leitorFrota::descartar(std::exchange(*frota, {}));
            return;
        }
        m_separando = false;
        carga->mostrar(tr("Selecione..."), std::exchange(*frota, {}));
    });
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
}

void frmCadSequenciaPontos::veiculosProntos()
{
    cmbVeiculoEmbarcar->setCurrentIndex(0);
    // The box may have been ticked while the fleet was loading, in which case the list stays
    // disabled.
    cmbVeiculoEmbarcar->setEnabled(!chbSomenteUpload->isChecked());
    btnEmbarcar->setEnabled(true);
}

void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t ticket, const QStringList& stlNomes,
                                                   const QList<uint32_t>& lstIds)
{
    // Answers to another window's request, or with a ticket esperaAbertura does not accept, add
    // nothing to the list.
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    // value(i) gives 0 when there are fewer ids than names: with three names and two ids the third
    // entry carries 0, the same number that is sent for no layout.
    for (int i = 0; i < stlNomes.size(); ++i)
        cmbLayoutPontos->addItem(stlNomes.at(i), lstIds.value(i));
}

void frmCadSequenciaPontos::embarcarSequenciaPontosAvdOk(uint16_t ticket)
{
    if (conf->getComando(ticket).solicitante == this)
        sucessoUnico::informar(conf, this, ticket, windowTitle(), tr("Sequência de pontos de referência embarcado com sucesso!"));
}

void frmCadSequenciaPontos::on_tbtnArquivo_clicked()
{
    const QString nome = conf->getApresentador().abrirArquivo(this, tr("Escolha o arquivo"),
                                                              QCoreApplication::applicationDirPath(),
                                                              tr("Texto CSV (*.csv)"));
    // Cancelling, or naming a file that does not exist, keeps the earlier choice. Any other
    // failure clears it, so that the name shown and the bytes held always belong together.
    if (nome.isEmpty())
        return;
    const arquivoEscolhido::leitura arquivo = arquivoEscolhido::ler(nome, arquivoEscolhido::tipo::pontosCsv);
    if (arquivo.motivo == arquivoEscolhido::falha::inexistente)
        return;
    m_arquivo.clear();
    ledtArquivo->clear();
    // Tested ahead of ok() so that an oversized file gets the message that names the limit.
    if (arquivo.motivo == arquivoEscolhido::falha::grande) {
        conf->getApresentador().critico(this, windowTitle(),
                                        tr("O arquivo selecionado excede o tamanho máximo de \"") +
                                            QString::number(kTamanhoMaximo) + QStringLiteral("\" bytes!"));
    } else if (!arquivo.ok()) {
        conf->getApresentador().critico(this, windowTitle(), arquivo.mensagem);
    } else if (arquivo.bytes.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), tr("O arquivo selecionado é vazio!"));
    } else {
        // The bytes read now are the ones sent; a later change to the file on disk has no effect
        // until it is chosen again.
        m_arquivo = arquivo.bytes;
        ledtArquivo->setText(nome);
    }
}

void frmCadSequenciaPontos::on_chbSomenteUpload_clicked(bool checked)
{
    // limpar() and esvaziarSessao() call this slot directly, so the box is set here too.
    // setChecked() does not emit clicked(), so the slot does not call itself.
    chbSomenteUpload->setChecked(checked);
    lblNota->setVisible(!checked);
    if (checked) {
        // Puts both lists back to "nothing chosen", so a layout picked earlier is not sent with a
        // plain upload.
        cmbLayoutPontos->setCurrentIndex(0);
        cmbVeiculoEmbarcar->setCurrentIndex(0);
    }
    btnEmbarcar->setText(checked ? QStringLiteral("&Upload") : tr("&Embarcar"));
    cmbLayoutPontos->setEnabled(!checked);
    cmbVeiculoEmbarcar->setEnabled(!checked && !carregando());
}

void frmCadSequenciaPontos::on_btnEmbarcar_clicked()
{
    const uint32_t veioid = embarcados::veiculoAtual(cmbVeiculoEmbarcar);
    const dadosVeiculo v = conf->getVeiculo(veioid);
    // An enabled vehicle list means that a vehicle is wanted; on_chbSomenteUpload_clicked()
    // disables it for a plain upload, and index 0 is then accepted.
    const bool comVeiculo = cmbVeiculoEmbarcar->isEnabled();
    if ((comVeiculo && cmbVeiculoEmbarcar->currentIndex() == 0) || ledtArquivo->text().simplified().isEmpty() ||
        m_arquivo.isEmpty()) {
        conf->getApresentador().informacao(
            this, windowTitle(), tr("Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!"));
        return;
    }
    QString pergunta;
    // Models 15 and 18, the second group of separar(), get a question saying that only the upload
    // will happen. The choice affects the wording alone: the signal below is the same in every
    // case.
    if (comVeiculo && (v.getVeiEquipModelo() == 15 || v.getVeiEquipModelo() == 18))
        pergunta = tr("Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.\nATENÇÃO: Para o veí­culo ") +
                   cmbVeiculoEmbarcar->currentText() +
                   QStringLiteral(" NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu \"Layout de Pontos\" ");
    else if (comVeiculo)
        pergunta = tr("Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  ") +
                   cmbVeiculoEmbarcar->currentText() + QLatin1Char('?');
    else
        pergunta = tr("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?");
    // A refusal leaves the file and the choices as they are.
    if (!conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        return;
    const uint32_t layout = cmbLayoutPontos->currentIndex() > 0 ? cmbLayoutPontos->currentData().toUInt() : 0;
    // Sent before limpar(), which empties m_arquivo, unticks the upload box and loads both lists
    // again.
    emit embarcarSequenciaPontosAvd(this, veioid, m_arquivo, layout);
    limpar();
}
