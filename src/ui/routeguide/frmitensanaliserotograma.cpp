/*
 * Edits one acoesEmbarcadas record through combo boxes, group boxes and a spin box, and previews
 * what would be spoken. The constructor fills the boxes before mostrar selects the stored values,
 * since selecting means finding an item by its data. Saving writes the fields back into the
 * caller's record; closing leaves it untouched. An empty box reads as 0, which stands for no
 * message or no speed. The preview builds its file list from the current choices, so it needs no
 * save.
 */
#include "ui/routeguide/frmitensanaliserotograma.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

#include "core/cliconf.h"
#include "platform/tocadorlista.h"
#include "ui/common/referenciaguardada.h"
#include "ui/routeguide/previaaudio.h"
#include "ui_frmitensanaliserotograma.h"

namespace {
// The item whose data is `valor`; none (an empty box) when no item has it.
void selecionar(QComboBox* c, uint32_t valor) { c->setCurrentIndex(c->findData(valor)); }

uint32_t valorAtual(const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toUInt(); }

// A message the catalogue no longer holds stays as stored ("<id> [excluído]") unless another
// is chosen: the save would otherwise write no message.
void selecionarMensagem(QComboBox* c, uint32_t id)
{
    selecionar(c, id);
    if (id != 0 && c->currentIndex() < 0)
        referenciaGuardada::manterExcluida(c, id, QString::number(id), QString());
}

// Texts in the order of the program's language (an accented A among the A's, whatever the
// system's locale), each once; under a text, its messages in id order. Id 0 is no message.
void listarMensagens(QComboBox* c, const MapIntStr* mensagens)
{
    c->clear();
    if (!mensagens)
        return;
    QStringList textos;
    QSet<QString> vistos;
    // Texts are gathered once each by exact equality, then the messages are added under their
    // text. With 3 "Ponte", 5 "Curva" and 8 "Ponte" the box lists Curva (5), Ponte (3), Ponte (8).
    for (auto it = mensagens->cbegin(); it != mensagens->cend(); ++it)
        if (it.key() != 0 && !vistos.contains(it.value())) {
            vistos.insert(it.value());
            textos << it.value();
        }
    const QCollator ordem{QLocale()};
    std::sort(textos.begin(), textos.end(), [&](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
    for (const QString& t : qAsConst(textos))
        for (auto it = mensagens->cbegin(); it != mensagens->cend(); ++it)
            if (it.key() != 0 && it.value() == t)
                c->addItem(t, it.key());
}
}  // namespace

frmItensAnaliseRotograma::frmItensAnaliseRotograma(cliConf* conf, QWidget* parent, QString titulo,
                                                   acoesEmbarcadas* acoes, MapIntStr* entrada, MapIntStr* saida)
    : QDialog(parent), ui(new Ui::frmItensAnaliseRotograma), conf(conf), acoes(acoes)
{
    ui->setupUi(this);
    setWindowTitle(tr("Itens de Análise Grupo %1").arg(titulo));
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 1; i <= kVelocidades; ++i)
        for (QComboBox* c : {ui->cbVelEntradaChuva, ui->cbVelEntradaSeco, ui->cbVelSaidaChuva, ui->cbVelSaidaSeco})
            c->insertItem(0, QString::number(i * kPassoVelocidade), i * kPassoVelocidade);
    listarMensagens(ui->cbAudioEntrar, entrada);
    listarMensagens(ui->cbAudioSair, saida);
    if (acoes)
        mostrar(*acoes);
}

// The player is the dialog's child: closing the dialog silences a preview.
frmItensAnaliseRotograma::~frmItensAnaliseRotograma() { delete ui; }

void frmItensAnaliseRotograma::mostrar(const acoesEmbarcadas& a)
{
    // A stored 0 matches no item, as the speeds start at one step; the box is left empty and reads
    // back as 0.
    selecionar(ui->cbVelEntradaChuva, a.velEntradaChuva);
    selecionar(ui->cbVelEntradaSeco, a.velEntradaSeco);
    selecionar(ui->cbVelSaidaChuva, a.velSaidaChuva);
    selecionar(ui->cbVelSaidaSeco, a.velSaidaSeco);
    ui->cbRestaurarConfPadrao->setChecked(a.restaurarConfPadrao);
    // Limited while still unsigned: a large value such as 4000000000 would turn negative as an
    // int, and the spin box would show its minimum.
    ui->sbTempoAtivar->setValue(int(std::min<uint32_t>(a.tempoAtivar, uint32_t(ui->sbTempoAtivar->maximum()))));
    ui->gbLimiteVelocidadeEntrada->setChecked(a.limiteEntrada != 0);
    // Checking this box can make its toggle slot pick the first message, so the stored one is
    // selected after it. With message 0 the box ends empty, as no item has id 0.
    ui->gbAudioTrechoEntrada->setChecked(a.audioEntrada != 0);
    selecionarMensagem(ui->cbAudioEntrar, a.audioEntrada);
    ui->gbLimiteVelocidadeSaida->setChecked(a.limiteSaida != 0);
    ui->gbAudioTrechoSaida->setChecked(a.audioSaida != 0);
    selecionarMensagem(ui->cbAudioSair, a.audioSaida);
}

void frmItensAnaliseRotograma::on_btnSalvar_clicked()
{
    if (acoes) {
        acoesEmbarcadas& a = *acoes;
        a.velEntradaSeco = valorAtual(ui->cbVelEntradaSeco);
        a.velEntradaChuva = valorAtual(ui->cbVelEntradaChuva);
        a.velSaidaChuva = valorAtual(ui->cbVelSaidaChuva);
        a.velSaidaSeco = valorAtual(ui->cbVelSaidaSeco);
        a.restaurarConfPadrao = ui->cbRestaurarConfPadrao->isChecked();
        a.tempoAtivar = uint32_t(ui->sbTempoAtivar->value());
        a.limiteEntrada = ui->gbLimiteVelocidadeEntrada->isChecked() ? 1 : 0;
        // A message has no flag of its own, unlike the limit: switched off, it is written as 0,
        // and mostrar takes any other id as switched on.
        a.audioEntrada = ui->gbAudioTrechoEntrada->isChecked() ? valorAtual(ui->cbAudioEntrar) : 0;
        a.limiteSaida = ui->gbLimiteVelocidadeSaida->isChecked() ? 1 : 0;
        a.audioSaida = ui->gbAudioTrechoSaida->isChecked() ? valorAtual(ui->cbAudioSair) : 0;
    }
    accept();
}

void frmItensAnaliseRotograma::on_cbRestaurarConfPadrao_toggled(bool checked)
{
    // Disabling keeps the choices: both exit speeds are still saved and are there again once the
    // box is unchecked.
    ui->cbVelSaidaSeco->setEnabled(!checked);
    ui->cbVelSaidaChuva->setEnabled(!checked);
}

void frmItensAnaliseRotograma::on_gbAudioTrechoEntrada_toggled(bool checked)
{
    // Switching the message on with nothing chosen takes the first one; an empty catalogue leaves
    // it at none, which is saved as 0.
    if (checked && ui->cbAudioEntrar->currentIndex() < 0 && ui->cbAudioEntrar->count() > 0)
        ui->cbAudioEntrar->setCurrentIndex(0);
}

// ---- preview

void frmItensAnaliseRotograma::on_btnReproduzirEntrarSeco_clicked()
{
    reproduzir(ui->cbAudioEntrar, ui->gbAudioTrechoEntrada->isChecked(), ui->cbVelEntradaSeco,
               ui->gbLimiteVelocidadeEntrada->isChecked());
}

void frmItensAnaliseRotograma::on_btnReproduzirEntrarChuva_clicked()
{
    reproduzir(ui->cbAudioEntrar, ui->gbAudioTrechoEntrada->isChecked(), ui->cbVelEntradaChuva,
               ui->gbLimiteVelocidadeEntrada->isChecked());
}

void frmItensAnaliseRotograma::on_btnReproduzirSairSeco_clicked()
{
    // The exit speed is spoken just when its limit is on and cbRestaurarConfPadrao has not
    // disabled its boxes.
    reproduzir(ui->cbAudioSair, ui->gbAudioTrechoSaida->isChecked(), ui->cbVelSaidaSeco,
               ui->gbLimiteVelocidadeSaida->isChecked() && !ui->cbRestaurarConfPadrao->isChecked());
}

void frmItensAnaliseRotograma::on_btnReproduzirSairChuva_clicked()
{
    reproduzir(ui->cbAudioSair, ui->gbAudioTrechoSaida->isChecked(), ui->cbVelSaidaChuva,
               ui->gbLimiteVelocidadeSaida->isChecked() && !ui->cbRestaurarConfPadrao->isChecked());
}

// A custom phrase is told even with its message switched off. The buttons are off while a
// preview plays, so the player replaced here has stopped.
void frmItensAnaliseRotograma::reproduzir(QComboBox* mensagens, bool comMensagem, QComboBox* velocidades,
                                          bool comVelocidade)
{
    // The chosen number is tested before comMensagem is applied; up to kLimiteFrase a message
    // switched off becomes 0, and the speed alone may be left to play.
    const uint32_t mensagem = valorAtual(mensagens);
    if (mensagem > previaAudio::kLimiteFrase) {
        previaAudio::avisarFrase(conf->getApresentador(), this);
        return;
    }
    const QStringList lista =
        previaAudio::arquivos(comMensagem ? mensagem : 0, comVelocidade ? valorAtual(velocidades) : 0);
    if (lista.isEmpty())
        return;
    delete tocador;
    tocador = tocadorLista::criar(this);
    if (!tocador->disponivel()) {
        delete tocador;
        previaAudio::avisarIndisponivel(conf->getApresentador(), this);
        return;
    }
    connect(tocador, &tocadorLista::estadoMudou, this, &frmItensAnaliseRotograma::audioStateChanged);
    // The buttons go off before playback starts: a second click cannot come in between, and a stop
    // reported from tocar is handled afterwards and turns them on again.
    audioStateChanged(QMediaPlayer::PlayingState);
    tocador->tocar(lista);
}

void frmItensAnaliseRotograma::audioStateChanged(QMediaPlayer::State state)
{
    // A paused player also keeps the buttons off.
    const bool parado = state == QMediaPlayer::StoppedState;
    for (QPushButton* b : {ui->btnReproduzirEntrarSeco, ui->btnReproduzirEntrarChuva, ui->btnReproduzirSairSeco,
                           ui->btnReproduzirSairChuva})
        b->setEnabled(parado);
}
