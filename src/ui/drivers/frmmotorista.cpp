/*
 * Shows one driver's record in a form, for a new driver, an existing one or a copy, and writes the
 * fields back into that same record when saved. Construction sets the typing rules and the fixed
 * lists, then loads the record. From then on the field slots react both to the user and to the
 * loading code: they mark missing fields in red, swap the country's document group and refill the
 * lists that depend on another. Because those slots clear fields, a value must be set after the
 * one it depends on: branch before group, country before document type, type before number. Saving
 * checks the fields, fills the record, checks a Brazilian document against the store and only then
 * accepts the dialog.
 */
#include "ui/drivers/frmmotorista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <algorithm>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "core/stmotorista.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/common/arearolavel.h"
#include "ui/common/referenciaguardada.h"
#include "ui_frmmotorista.h"
#include "ui/common/relogiooperador.h"

namespace {
const char kMarca[] = "border-style: outset;border-width: 1px;border-radius: 2px;border-color: red;";
// Dates are held as text in the record, so loading and saving must use this same format.
const QString kFormatoData = QStringLiteral("yyyy-MM-dd");
constexpr uint32_t kLoginGenerico = 999999;
// Five digits can be typed, which reaches 99999, so the limit needs a check of its own: 70000 fits
// the field and is refused by validarSenha.
constexpr int kSenhaMaxima = 65535;
// The lists the branch and the driver group are chosen from.
constexpr uint16_t kFiliais = 206, kGruposMotoristas = 207;

// Positions in the document type box, in the order the constructor adds its entries. The slots and
// checks compare the index with these, so an entry added or moved there has to be matched here.
enum indiceDocumento { docSelecione = 0, docRg = 1, docCpf = 2, docCnh = 3 };

// The field is the validator's parent and so destroys it; setValidator takes no ownership. A text
// that could still grow into a match can be typed, so "[0-9]{20}" stops letters and a 21st digit
// but lets "123" stand, although hasAcceptableInput() is false for it.
void validador(QLineEdit* campo, const QString& padrao)
{
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), campo));
}

// A value the list does not have falls back to entry 0, "Selecione...", which the checks treat as
// nothing chosen.
void selecionarDado(QComboBox* combo, const QVariant& dado)
{
    const int i = combo->findData(dado);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

// "Selecione..." carries no data, so it reads as 0; an id held as text, such as "12", reads as 12.
uint32_t dadoNumero(const QComboBox* combo) { return combo->currentData().toUInt(); }
}  // namespace

// The record is kept by pointer and used again by the save and password slots, so it must outlive
// the dialog.
frmMotorista::frmMotorista(QWidget* parent, cliConf* conf, stMotorista* registro, bool duplicar)
    : QDialog(parent), ui(std::make_unique<Ui::dlgMotorista>()), conf(conf), registro(registro)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);  // the field slots follow from here, also for filling and loading
    empilharDocumentos();
    // Fifteen hexadecimal digits are 60 bits, so the key fits the 64-bit number it is saved as.
    // Lower case matches what QString::number(n, 16) writes when the record is loaded.
    validador(ui->ledtChaveiro, QStringLiteral("([0-9]|[a-f]){15}"));
    validador(ui->ledtLogin, QStringLiteral("[0-9]{8}"));
    validador(ui->ledtSenha, QStringLiteral("[0-9]{5}"));
    validador(ui->ledtConfSenha, QStringLiteral("[0-9]{5}"));
    validador(ui->ledNome, QStringLiteral(R"((([a-z]|[A-Z]|[0-9]|[!?\*\.\(\)\-_\s])*))"));
    validador(ui->ledNumDocAr, QStringLiteral("[a-zA-Z0-9]{20}"));
    validador(ui->ledCategoriaAr, QStringLiteral(".{0,5}"));
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A field is as tall marked as not (the mark draws it through a style sheet, lower than the
    // plain style): filling it moves nothing in the form.
    for (QWidget* c : std::initializer_list<QWidget*>{ui->cmbCatCnhBr, ui->cmbFilial, ui->cmbPais, ui->cmbTpDocBr,
                                                      ui->cmbTpFunc, ui->ledCategoriaAr, ui->ledNome, ui->ledNumDocAr,
                                                      ui->ledNumDocBr, ui->ledtConfSenha, ui->ledtLogin, ui->ledtSenha}) {
        // The style sheet is taken off to measure the plain height, the mark is put on to measure
        // the other, and the field's own sheet is put back. With 28 plain and 24 marked, the
        // minimum becomes 28.
        const QString estilo = c->styleSheet();
        c->setStyleSheet(QString());
        int altura = c->sizeHint().height();
        c->setStyleSheet(QString::fromLatin1(kMarca));
        altura = std::max(altura, c->sizeHint().height());
        c->setStyleSheet(estilo);
        c->setMinimumHeight(altura);
    }

    // The first entry of each fixed list has no data and stands for "not chosen". Adding it to an
    // empty box selects it, which runs the index slot and marks the field before the user touches
    // it.
    ui->cmbTpDocBr->addItem(tr("Selecione..."));
    // The letter is stored as an int because the lookup on loading passes an int too; the record
    // keeps the letter itself, 'F' for a CPF.
    ui->cmbTpDocBr->addItem(QStringLiteral("RG"), int('R'));
    ui->cmbTpDocBr->addItem(QStringLiteral("CPF"), int('F'));
    ui->cmbTpDocBr->addItem(QStringLiteral("CNH"), int('C'));
    ui->cmbTpFunc->addItem(tr("Selecione..."));
    ui->cmbTpFunc->addItem(tr("Agregado"), int('A'));
    ui->cmbTpFunc->addItem(tr("Terceiro"), int('T'));
    ui->cmbTpFunc->addItem(tr("Funcionário"), int('F'));
    ui->cmbPais->addItem(tr("Selecione..."));
    ui->cmbPais->addItem(QStringLiteral("Brasil"), idBrasil);
    ui->cmbPais->addItem(QStringLiteral("Argentina"), idArgentina);
    ui->cmbCatCnhBr->addItem(tr("Selecione..."));
    for (const char* c : {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"})
        ui->cmbCatCnhBr->addItem(QString::fromLatin1(c), QString::fromLatin1(c));
    // Loading comes last: the entries it selects must already be in the boxes.
    carregar(registro, duplicar);
}

frmMotorista::~frmMotorista()
{
    SLOG(LOG_ES, " %s\n", "> Destruindo objeto");
}

// Replaces the field's whole style sheet, so a sheet of its own would be lost at the first mark or
// unmark.
void frmMotorista::marcar(QWidget* campo, bool falta)
{
    campo->setStyleSheet(falta ? QString::fromLatin1(kMarca) : QString());
}

// Clearing and refilling change the current index, so the box's own slot runs during the fill,
// with -1 and then 0. An empty list leaves just "Selecione...".
void frmMotorista::preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, int colunaDado, int colunaTexto)
{
    combo->clear();
    combo->addItem(tr("Selecione..."));
    for (int i = 1; i < linhas.size(); ++i)  // row 0 is the header
        combo->addItem(linhas[i].value(colunaTexto), linhas[i].value(colunaDado));
}

// The two countries' document groups share one place, as tall as the taller of them from the
// start: choosing a country shows its group there and never grows or moves the window. The
// form scrolls on a screen too short for it.
void frmMotorista::empilharDocumentos()
{
    // The row is noted before the frames are taken out, since the stack goes in at that place
    // afterwards.
    int linha = -1;
    QFormLayout::ItemRole papel;
    ui->formDados->getWidgetPosition(ui->framDocBr, &linha, &papel);
    // The rows' layout items are ours once taken (the frames move to the stack).
    for (QWidget* w : {ui->framDocAr, ui->framDocBr}) {
        const QFormLayout::TakeRowResult r = ui->formDados->takeRow(w);
        delete r.labelItem;
        delete r.fieldItem;
    }
    documentos = new QStackedWidget(ui->gbDadosMotorista);
    documentos->setObjectName(QStringLiteral("pilhaDocumentos"));
    // An empty page at index 0: setCurrentIndex(0) is how the other methods show no document group
    // at all.
    auto* nenhum = new QWidget(documentos);
    nenhum->setObjectName(QStringLiteral("semDocumento"));
    documentos->addWidget(nenhum);
    documentos->addWidget(ui->framDocBr);
    documentos->addWidget(ui->framDocAr);
    ui->formDados->insertRow(linha, documentos);
    areaRolavel::envolver(ui->frmMain);
}

// Sized to its contents until it opens; then it keeps the size it opened at.
void frmMotorista::ajustarTamanho()
{
    if (ajustadorJanelas::ajustada(this))
        return;
    ui->gbDadosMotorista->adjustSize();
    adjustSize();
}

// Only a record with no id that is not a copy starts blank, with today's dates. A copy reads its
// fields from the record even if its id is 0.
void frmMotorista::carregar(stMotorista* r, bool duplicar)
{
    // Branches first: filling their box runs its slot, which refills the groups, and the next line
    // then puts in the full list.
    preencherCombo(ui->cmbFilial, conf->getFiliais(r->motooid));
    preencherCombo(ui->cmbGrupo, conf->getGrupoMotorista());
    const QDate hoje = relogioOperador::hoje();  // the dates go as the fields show them
    if (r->motooid == 0 && !duplicar) {
        ui->checkInativacao->setEnabled(false);
        ui->dtInativacao->setEnabled(false);
        for (QDateEdit* d : {ui->dedtDtContratacao, ui->dedtVencCnhBr, ui->dedtVencCnhAr})
            d->setDate(hoje);
    } else {
        // A branch or group the lists no longer hold stays as stored, unless another is chosen.
        if (r->motofilioid == 0)
            ui->cmbFilial->setCurrentIndex(0);
        else
            referenciaGuardada::selecionar(ui->cmbFilial, QString::number(r->motofilioid), conf, kFiliais);
        // The group is chosen after the branch because choosing a branch runs its slot, which
        // refills this box and drops the selection.
        if (r->motomogroid == 0)
            ui->cmbGrupo->setCurrentIndex(0);
        else
            referenciaGuardada::selecionar(ui->cmbGrupo, QString::number(r->motomogroid), conf, kGruposMotoristas);
        ui->ledtChaveiro->setText(QString::number(r->motochaveirooid, 16));
        const bool generico = r->motoGenerico == 1;
        ui->chbMotoristaGenerico->setChecked(generico);
        ui->chbMotoristaGenerico->setVisible(generico);
        if (generico) {
            ui->cmbFilial->setCurrentIndex(0);
            ui->cmbGrupo->setCurrentIndex(0);
            ui->cmbFilial->setEnabled(false);
            ui->cmbGrupo->setEnabled(false);
        }
        ui->ledNome->setText(r->motonome);
        selecionarDado(ui->cmbTpFunc, int(r->mototp_mot));
        // An empty or malformed stored date gives an invalid QDate, which setDate ignores, so the
        // field keeps the date it had.
        ui->dedtDtContratacao->setDate(QDate::fromString(r->motodt_contratacao, kFormatoData));
        // Login and password are numbers in the record, so leading zeros do not survive: 00123 is
        // saved as 123 and comes back as "123".
        ui->ledtLogin->setText(QString::number(r->motologin));
        ui->ledtSenha->setText(QString::number(r->motosenha));
        // The confirmation follows the password because its slot compares the two and would mark
        // it while they differ.
        ui->ledtConfSenha->setText(QString::number(r->motosenha));
        ui->lblImagem->setPixmap(r->pixImg);
        // A record with no country is taken as Brazilian, and the record itself is changed here,
        // before any save.
        if (r->motopaisid == 0)
            r->motopaisid = idBrasil;
        // The country comes before its fields: its slot shows the matching group and clears what
        // that group held.
        selecionarDado(ui->cmbPais, r->motopaisid);
        if (r->motopaisid == idBrasil) {
            // The type comes before the number, since its slot clears the number and sets the
            // mask. For a CPF, the stored 12345678909 then shows as 123.456.789-09.
            selecionarDado(ui->cmbTpDocBr, int(r->mototp_chave));
            ui->ledNumDocBr->setText(r->motochave);
            selecionarDado(ui->cmbCatCnhBr, r->mototp_cnh.trimmed());
            ui->dedtVencCnhBr->setDate(QDate::fromString(r->motodt_cnhvenc, kFormatoData));
            ui->ledtTelefoneBr->setText(r->motofone);
            ui->ledtCelularBr->setText(r->motocel);
        } else if (r->motopaisid == idArgentina) {
            ui->ledNumDocAr->setText(r->motochave);
            ui->ledtTelefoneAr->setText(r->motofone);
            ui->ledtCelularAr->setText(r->motocel);
            ui->ledCategoriaAr->setText(r->mototp_cnh.trimmed());
            ui->dedtVencCnhAr->setDate(QDate::fromString(r->motodt_cnhvenc, kFormatoData));
        }
        ui->dtInativacao->setDate(QDate::fromString(r->data_invalidacao, kFormatoData));
        ui->dtInativacao->setEnabled(false);
        // A stored date is what makes a driver inactive. setChecked does not emit clicked, so the
        // confirmation question is not asked while loading.
        ui->checkInativacao->setChecked(!r->data_invalidacao.isEmpty());
    }
    if (r->motoGenerico) {
        ui->checkInativacao->setEnabled(false);
        ui->dtInativacao->setEnabled(false);
    }
    // Runs last because it overrides what the loading left, such as the generic box and the fields
    // a generic driver locks.
    configurarMotoristaGenerico(r);
}

// Only a managing-company login may create the one generic driver, on no branch.
void frmMotorista::configurarMotoristaGenerico(stMotorista* r)
{
    ui->chbMotoristaGenerico->setVisible(conf->isGerenciadora() && r->motofilioid == 0);
    // Set again from the record: the branch slot may have unticked the box while the lists were
    // being filled.
    ui->chbMotoristaGenerico->setChecked(r->motoGenerico != 0);
    // The password request is sent with the driver's id, which an unsaved driver does not have
    // yet.
    ui->btnSenhaMotorista->setEnabled(r->motooid != 0);
    // Column 2 is "1" for a generic driver and column 1 supplies the text for the hint. The first
    // one found locks the box, also when the record being edited is that same driver.
    for (const QStringList& m : conf->getMotoristas(false))
        if (m.value(2) == QLatin1String("1")) {
            ui->chbMotoristaGenerico->setEnabled(false);
            ui->chbMotoristaGenerico->setToolTip(tr("Já existe um motorista genérico cadastrado - %1").arg(m.value(1)));
            break;
        }
    if (r->motoGenerico) {
        ui->framDocBr->hide();
        documentos->setCurrentIndex(0);
        ui->cmbTpFunc->setEnabled(false);
        ui->cmbPais->setEnabled(false);
        ui->ledtLogin->setReadOnly(true);
    }
    // Also covers a new record that already carries a password, since the blank branch of carregar
    // leaves these two fields alone.
    if (r->motosenha > 0) {
        ui->ledtSenha->setText(QString::number(r->motosenha));
        ui->ledtConfSenha->setText(QString::number(r->motosenha));
    }
    ajustarTamanho();
}

void frmMotorista::mostrarLicencaBr(bool mostrar)
{
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblCategoriaCnh), static_cast<QWidget*>(ui->cmbCatCnhBr),
                       static_cast<QWidget*>(ui->lblVencCnh), static_cast<QWidget*>(ui->dedtVencCnhBr)})
        w->setVisible(mostrar);
}

// Starts from the empty page, so a country that is neither of the two, or none, shows no
// documents. Changing country clears the group being shown. The licence fields stay hidden until
// the type chosen is CNH.
void frmMotorista::exibirDocumentosPais(uint32_t paisid)
{
    ui->framDocBr->hide();
    ui->framDocAr->hide();
    documentos->setCurrentIndex(0);
    if (paisid == idBrasil) {
        limparCamposBr();
        documentos->setCurrentWidget(ui->framDocBr);
        ui->framDocBr->show();
        mostrarLicencaBr(false);
    } else if (paisid == idArgentina) {
        limparDocumentoAr();
        documentos->setCurrentWidget(ui->framDocAr);
        ui->framDocAr->show();
    }
    ajustarTamanho();
}

void frmMotorista::limparCamposBr()
{
    ui->cmbTpDocBr->setCurrentIndex(0);
    ui->ledtTelefoneBr->clear();
    ui->ledtCelularBr->clear();
    // Resetting the type also clears the document through its slot, but only if the index really
    // changes; this call covers a type that was already at 0.
    limparDocumentoBr();
}

// Kept apart from limparCamposBr so that a change of document type clears the number and licence
// data but leaves the phones as typed.
void frmMotorista::limparDocumentoBr()
{
    ui->ledNumDocBr->clear();
    ui->dedtVencCnhBr->setDate(relogioOperador::hoje());
    ui->cmbCatCnhBr->setCurrentIndex(0);
}

void frmMotorista::limparDocumentoAr()
{
    ui->ledNumDocAr->clear();
    ui->ledCategoriaAr->clear();
    ui->dedtVencCnhAr->setDate(relogioOperador::hoje());
    ui->ledtTelefoneAr->clear();
    ui->ledtCelularAr->clear();
}

// ---- field slots

void frmMotorista::on_cmbPais_currentIndexChanged(int indice)
{
    // Entry 0 and index -1 have no data, so they give 0 and the empty page.
    exibirDocumentosPais(ui->cmbPais->itemData(indice).toUInt());
    marcar(ui->cmbPais, indice <= 0);
}

// A CNH number follows the digits rule of the other documents.
void frmMotorista::on_cmbTpDocBr_currentIndexChanged(int indice)
{
    marcar(ui->cmbTpDocBr, indice <= 0);
    limparDocumentoBr();
    if (indice == docCpf) {
        validador(ui->ledNumDocBr, QStringLiteral("[0-9]{3}.[0-9]{3}.[0-9]{3}-[0-9]{2}"));
        // A 0 in the mask is a digit that may be missing, so the mask only places the dots and the
        // dash. The pattern is what tells a complete CPF from a partial one, through
        // hasAcceptableInput() at save.
        ui->ledNumDocBr->setInputMask(QStringLiteral("000.000.000-00"));
        mostrarLicencaBr(false);
        return;
    }
    // The mask goes before the digits rule comes in; left in place, an RG or CNH would still be
    // typed into the CPF's separators.
    ui->ledNumDocBr->setInputMask(QString());
    validador(ui->ledNumDocBr, QStringLiteral("[0-9]{20}"));
    mostrarLicencaBr(indice == docCnh);
}

void frmMotorista::on_cmbFilial_currentIndexChanged(int indice)
{
    // A branch kept as stored has no client to take the groups from: every group is offered.
    const bool mantida = indice >= 0 && !referenciaGuardada::guardado(ui->cmbFilial).isNull();
    // Refilling drops the chosen group, as groups depend on the branch. Index -1, which clear()
    // produces, is kept out of the stored-branch test and asks for the groups of branch 0.
    preencherCombo(ui->cmbGrupo, mantida ? conf->getGrupoMotorista()
                                         : conf->getGrupoMotoristaFilioid(ui->cmbFilial->itemData(indice).toUInt()));
    const bool semFilial = indice <= 0;
    marcar(ui->cmbFilial, semFilial);
    // With no branch chosen, a managing-company login is offered the generic box, unticked so that
    // it has to be chosen on purpose.
    if (semFilial && conf->isGerenciadora()) {
        ui->chbMotoristaGenerico->show();
        ui->chbMotoristaGenerico->setChecked(false);
    }
}

// In these slots index 0 and -1 both count as missing, and the mark goes away as soon as an entry
// is chosen or text is typed.
void frmMotorista::on_cmbCatCnhBr_currentIndexChanged(int indice) { marcar(ui->cmbCatCnhBr, indice <= 0); }
void frmMotorista::on_cmbTpFunc_currentIndexChanged(int indice) { marcar(ui->cmbTpFunc, indice <= 0); }
void frmMotorista::on_ledNome_textChanged(const QString& texto) { marcar(ui->ledNome, texto.isEmpty()); }
void frmMotorista::on_ledNumDocAr_textChanged(const QString& texto) { marcar(ui->ledNumDocAr, texto.isEmpty()); }
void frmMotorista::on_ledCategoriaAr_textChanged(const QString& texto) { marcar(ui->ledCategoriaAr, texto.isEmpty()); }
void frmMotorista::on_ledtLogin_textChanged(const QString& texto) { marcar(ui->ledtLogin, texto.isEmpty()); }

void frmMotorista::on_ledNumDocBr_textChanged(const QString& texto)
{
    // Under the CPF mask a field with nothing typed still returns its separators, "..-", so
    // isEmpty() alone would miss it.
    marcar(ui->ledNumDocBr, texto.isEmpty() || texto == QLatin1String("..-"));
}

void frmMotorista::on_ledtSenha_textChanged(const QString& valor)
{
    // The result is not used: the call is there for its message, which appears as soon as the
    // typed value passes 65535. The text stays, and saving checks it again.
    validarSenha(valor);
    marcar(ui->ledtSenha, valor.isEmpty());
}

void frmMotorista::on_ledtConfSenha_textChanged(const QString& valor)
{
    validarSenha(valor);
    marcar(ui->ledtConfSenha, valor.isEmpty() || valor != ui->ledtSenha->text());
}

void frmMotorista::on_chbMotoristaGenerico_clicked(bool marcado)
{
    // Runs on the user's click alone; the setChecked calls elsewhere do not emit clicked. The
    // login is set by code, and setText is not held back by the field's validator.
    if (marcado) {
        ui->cmbFilial->setCurrentIndex(0);
        ui->cmbGrupo->setCurrentIndex(0);
        ui->ledtLogin->setText(QString::number(kLoginGenerico));
        ui->ledNumDocBr->clear();
    } else {
        ui->ledtLogin->clear();
    }
    // The locked boxes may still show an earlier choice; saving a generic driver uses fixed values
    // for the type and the country instead.
    for (QComboBox* c : {ui->cmbFilial, ui->cmbGrupo, ui->cmbTpFunc, ui->cmbPais})
        c->setEnabled(!marcado);
    ui->ledtLogin->setReadOnly(marcado);
}

void frmMotorista::on_checkInativacao_clicked()
{
    // Asks only when the box is being ticked. A refusal unticks it through setChecked, which does
    // not run this slot again.
    if (ui->checkInativacao->isChecked()
        && !conf->getApresentador().perguntar(this, tr("Cadastro de Motorista"),
                                              tr("Deseja realmente Inativar este Motorista?")))
        ui->checkInativacao->setChecked(false);
}

// The picture's dimensions come from its header: one too big is refused before it is decoded.
void frmMotorista::on_btnLoadImagem_clicked()
{
    apresentador& caixas = conf->getApresentador();
    const QString arquivo = caixas.abrirArquivo(this, tr("Abrir arquivo de foto"), QStringLiteral("/home/Foto"),
                                                tr("Images (*.jpg)"));
    if (arquivo.isEmpty())
        return;
    const arquivoEscolhido::leitura foto = arquivoEscolhido::ler(arquivo, arquivoEscolhido::tipo::fotoMotorista);
    switch (foto.motivo) {
    case arquivoEscolhido::falha::nenhuma:
        break;
    case arquivoEscolhido::falha::inexistente:
    case arquivoEscolhido::falha::ilegivel:
        return;  // a file that cannot be opened changes nothing
    case arquivoEscolhido::falha::figuraInvalida:
        caixas.critico(nullptr, tr("Erro ao carregar foto"), tr("Formato não identificado"));
        return;
    case arquivoEscolhido::falha::figuraGrande:
        caixas.critico(nullptr, tr("Tamanho da foto"), tr("O tamanho máximo para foto é 320 X 200"));
        return;
    case arquivoEscolhido::falha::naoComum:
    case arquivoEscolhido::falha::grande:
        caixas.critico(nullptr, tr("Erro ao carregar foto"), foto.mensagem);
        return;
    }
    ui->lblImagem->setPixmap(QPixmap::fromImage(foto.figura));
    // Tells the save that the picture was chosen here; without it the record's own picture is left
    // untouched.
    m_fotoTrocada = true;
}

// Hiding ends the editor's run as rejected: nothing typed is kept.
void frmMotorista::on_btnSenhaMotorista_clicked()
{
    hide();
    emit exibirSenha(registro->motooid);
}

// ---- checks and save

bool frmMotorista::validarSenha(const QString& valor)
{
    // An empty text converts to 0 and passes: a missing password is reported by validarCampos, not
    // here.
    if (valor.toLongLong() <= kSenhaMaxima)
        return true;
    conf->getApresentador().critico(nullptr, tr("Valor inválido"), tr("Valor máximo para senha: 65.535"));
    return false;
}

bool frmMotorista::validarCpf(const QString& digitos)
{
    if (digitos.size() != 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (!digitos[i].isDigit())
            return false;
        d[i] = digitos[i].digitValue();
    }
    // Each check digit weighs the n digits before it from n + 1 down to 2. For 123.456.789-09 the
    // first sum is 210, remainder 1, which gives 0; the second is 255, remainder 2, which gives 11
    // - 2 = 9. Both match the final "09".
    const auto verificador = [&](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += d[i] * (n + 1 - i);
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return d[9] == verificador(9) && d[10] == verificador(10);
}

// Returns false so that a check can report, move the focus and stop in a single return statement.
bool frmMotorista::falha(QWidget* campo, const QString& titulo, const QString& texto)
{
    conf->getApresentador().critico(nullptr, titulo, texto);
    campo->setFocus();
    return false;
}

// Stops at the first problem, so the user sees one message at a time with the focus on the field
// concerned.
bool frmMotorista::validarCampos()
{
    const QString senha = ui->ledtSenha->text();
    // A generic driver with a usable name and matching passwords skips the remaining checks, as it
    // has no branch, type, country or document of its own. If this test fails, the checks below
    // find the message to show.
    if (ui->chbMotoristaGenerico->isChecked() && ui->ledtConfSenha->text() == senha && !ui->ledNome->text().trimmed().isEmpty()
        && ui->ledNome->text() != QLatin1String("0"))
        return true;
    const QString nulo = tr("Campo não pode ser nulo");
    const QString informar = tr("Campo deve ser informado");
    if (ui->ledNome->text().trimmed().isEmpty())
        return falha(ui->ledNome, nulo, tr("Nome do motorista deve ser informado!"));
    if (ui->cmbFilial->currentIndex() <= 0 && !ui->chbMotoristaGenerico->isChecked())
        return falha(ui->cmbFilial, informar, tr("Filial deve ser informada!"));
    // Text that is not a valid number converts to 0 and is refused here too.
    if (ui->ledtLogin->text().isEmpty() || ui->ledtLogin->text().toUInt() == 0)
        return falha(ui->ledtLogin, tr("Login deve ser informado"), tr("Campo não pode ser nulo ou 0!"));
    if (senha.isEmpty())
        return falha(ui->ledtSenha, nulo, tr("Senha deve ser informada!"));
    if (ui->ledtConfSenha->text() != senha)
        return falha(ui->ledtConfSenha, tr("Senha inválida"),
                     tr("Senha de confirmação está diferente de senha informada!"));
    if (!validarSenha(senha)) {
        ui->ledtSenha->setFocus();
        return false;
    }
    if (!validarSenha(ui->ledtConfSenha->text())) {
        ui->ledtConfSenha->setFocus();
        return false;
    }
    if (ui->cmbTpFunc->currentIndex() <= 0)
        return falha(ui->cmbTpFunc, informar, tr("O Tipo de Funcionário deve ser informado!"));
    if (ui->cmbPais->currentIndex() <= 0)
        return falha(ui->cmbPais, informar, tr("Pais deve ser informado!"));
    const uint32_t pais = dadoNumero(ui->cmbPais);
    if (pais == idBrasil) {
        const int tipo = ui->cmbTpDocBr->currentIndex();
        if (tipo <= 0)
            return falha(ui->cmbTpDocBr, informar, tr("Tipo do documento deve ser informado!"));
        if (ui->ledNumDocBr->text().isEmpty())
            return falha(ui->ledNumDocBr, nulo, tr("Número do documento deve ser informado!"));
        // Only a CPF must fill its pattern. The RG and CNH pattern asks for 20 digits, so a
        // shorter number would fail this test though it is allowed. It also catches a blank CPF,
        // whose separators get past the isEmpty() check above.
        if (tipo == docCpf && !ui->ledNumDocBr->hasAcceptableInput())
            return falha(ui->ledNumDocBr, tr("Documento inválido"),
                         tr("Número do documento deve ser informado corretamente!"));
        if (tipo == docCnh && ui->cmbCatCnhBr->currentIndex() <= 0)
            return falha(ui->cmbCatCnhBr, tr("Campo deve ser selecionado"), tr("Categoria da CNH deve ser informada!"));
        if (tipo == docCnh && ui->dedtVencCnhBr->text().isEmpty())
            return falha(ui->dedtVencCnhBr, informar, tr("Vencimento da CNH deve ser informada!"));
    } else if (pais == idArgentina) {
        if (ui->ledNumDocAr->text().isEmpty())
            return falha(ui->ledNumDocAr, nulo, tr("Número do documento deve ser informado!"));
        if (ui->ledCategoriaAr->text().isEmpty())
            return falha(ui->ledCategoriaAr, tr("Campo deve ser selecionado"),
                         tr("Categoria da Licença para Dirigir deve ser informada!"));
        if (ui->dedtVencCnhAr->text().isEmpty())
            return falha(ui->dedtVencCnhAr, informar, tr("Vencimento da Licença para Dirigir deve ser informada!"));
        // The phone is optional: an empty one passes, 1 to 7 characters are refused, and 8 or more
        // are accepted. The mobile number below follows the same rule.
        const int fone = ui->ledtTelefoneAr->text().size();
        if (fone >= 1 && fone <= 7)
            return falha(ui->ledtTelefoneAr, tr("Número inválido"),
                         tr("Número de telefone deve ter pelo menos 8 digitos!"));
        const int cel = ui->ledtCelularAr->text().size();
        if (cel >= 1 && cel <= 7)
            return falha(ui->ledtCelularAr, tr("Número inválido"),
                         tr("Número do celular deve ter pelo menos 8 digitos!"));
    }
    return true;
}

// The Brazilian document into the record, its check digits and, for a driver that is not the
// generic one, no other driver of the client with the same login or document.
bool frmMotorista::validarDocumentoBr(bool generico)
{
    stMotorista& r = *registro;
    // Removing what is not a letter, digit or underscore turns 123.456.789-09 into 12345678909,
    // the form that is stored and compared.
    r.motochave = generico ? QStringLiteral("00") : ui->ledNumDocBr->text().remove(QRegularExpression(QStringLiteral("\\W")));
    r.mototp_chave = generico ? 'R' : static_cast<uint8_t>(ui->cmbTpDocBr->currentData().toInt());
    const QString titulo = tr("Falha ao validar motorista");
    if (r.mototp_chave == 'F') {
        const QString digitos = r.motochave.left(11);
        if (digitos.size() < 11 || !validarCpf(digitos)) {
            conf->getApresentador().critico(nullptr, titulo, tr("CPF Inválido"));
            return false;
        }
    }
    r.mototp_cnh = ui->cmbCatCnhBr->currentData().toString().trimmed();
    r.motodt_cnhvenc = ui->dedtVencCnhBr->date().toString(kFormatoData);
    r.motofone = ui->ledtTelefoneBr->text();
    r.motocel = ui->ledtCelularBr->text();
    if (generico)
        return true;
    bool verificado = false;
    // Uses the login and branch already in the record, so on_btnSalvar_clicked must set them
    // before calling this method.
    const QStringList outro =
        conf->validaMotorista(r.motochave, QString(QChar(ui->cmbTpDocBr->currentData().toInt())), r.motologin,
                              r.motooid, r.motofilioid, &verificado);
    // Tested before the empty answer, because an empty list means "no conflict" only if the check
    // was really made.
    if (!verificado)
        return false;  // the store's error box was shown
    if (outro.isEmpty())
        return true;
    // The answer holds the other driver first, then the field or fields in conflict: three entries
    // name two of them, two entries name one.
    const QString texto = outro.size() > 2
        ? tr("O %1 e o %2 já estão em uso pelo motorista %3").arg(outro.value(1), outro.value(2), outro.value(0))
        : tr("O %1 já está em uso pelo motorista %2").arg(outro.value(1), outro.value(0));
    conf->getApresentador().critico(nullptr, titulo, texto);
    return false;
}

void frmMotorista::on_btnSalvar_clicked()
{
    const bool generico = ui->chbMotoristaGenerico->isChecked();
    if (!validarCampos())
        return;
    stMotorista& r = *registro;
    r.motofilioid = dadoNumero(ui->cmbFilial);
    r.motomogroid = dadoNumero(ui->cmbGrupo);
    // Read as hexadecimal, so "ff" becomes 255; an empty field gives 0.
    r.motochaveirooid = ui->ledtChaveiro->text().toULongLong(nullptr, 16);
    r.motoGenerico = generico ? 1 : 0;
    // Trailing white space is cut and a line break inside the name becomes a space.
    r.motonome = ui->ledNome->text().remove(QRegularExpression(QStringLiteral("\\s*$"))).replace(QLatin1Char('\n'), QLatin1Char(' '));
    r.mototp_mot = generico ? 'A' : static_cast<uint8_t>(ui->cmbTpFunc->currentData().toInt());
    r.motodt_contratacao = ui->dedtDtContratacao->date().toString(kFormatoData);
    r.motologin = ui->ledtLogin->text().toUInt();
    r.motosenha = ui->ledtSenha->text().toUInt();
    const QPixmap foto = ui->lblImagem->pixmap(Qt::ReturnByValue);
    if (!foto.isNull() && m_fotoTrocada) {
        r.pixImg = foto;
        r.fotoRecebida.clear();
    }
    r.motopaisid = generico ? idBrasil : dadoNumero(ui->cmbPais);
    if (r.motopaisid == idBrasil) {
        if (!validarDocumentoBr(generico))
            return;
    } else if (r.motopaisid == idArgentina) {
        // The Argentine group has no type box, so its document type is fixed.
        r.mototp_chave = 'C';
        r.motochave = ui->ledNumDocAr->text();
        r.mototp_cnh = ui->ledCategoriaAr->text();
        r.motodt_cnhvenc = ui->dedtVencCnhAr->date().toString(kFormatoData);
        r.motofone = ui->ledtTelefoneAr->text();
        r.motocel = ui->ledtCelularAr->text();
    }
    const bool inativar = ui->checkInativacao->isChecked();
    // 1 asks for inactivation, 2 for reactivation and 0 for no change. Ticked with no stored date
    // gives 1; unticked with a stored 2024-03-10 gives 2; ticked with that date gives 0, as the
    // driver is already inactive.
    r.invalidacao = inativar && r.data_invalidacao.isEmpty() ? 1 : (!inativar && !r.data_invalidacao.isEmpty() ? 2 : 0);
    accept();
}
