/*
 * Shows one driving-time rule in a form and, on save, checks the form and writes it back into the
 * same record. One table pairs each duration field with its member of the rule; set-up, loading
 * and storing all walk it, so the three stay in step. Durations are "hh:mm" text on screen and
 * minutes in the record. The meal limit and the shift-change limit have no flag of their own:
 * 00:00 means off. The form is written to the record before the name is compared, because the
 * comparison reads the record.
 */
#include "ui/drivingtime/frmcadtdparametros.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "core/sttempodirecaoregra.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/duracaojornada.h"
#include "ui_frmcadtdparametros.h"

namespace {
constexpr int kMaxHoraExtraTablet = 720;  // minutes
// Also the mark of an optional limit that is off. Loading compares field texts with it, so it must
// match what duracaoJornada::texto gives for 0 minutes.
const QString kZero = QStringLiteral("00:00");

bool zerado(const QLineEdit* campo) { return duracaoJornada::minutos(campo->text()) == 0; }
}  // namespace

// `conf` and `regra` are kept as bare pointers and must outlive the dialog; `nomes` is copied. A
// null `regra` gives a blank form whose save button does nothing.
frmCadTDParametros::frmCadTDParametros(QWidget* parent, cliConf* conf, stTempoDirecaoRegra* regra,
                                       const QStringList& nomes)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadTDParametros>()), conf(conf), regra(regra), nomes(nomes)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    // Wide enough for a whole duration, whatever the labels beside it take.
    const int largura = ui->edtJornada->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 24;
    ui->edtJornadasSemana->setMinimumWidth(largura);
    ui->edtNome->setMinimumWidth(3 * largura);
    for (const campoDuracao& d : duracoes()) {
        d.campo->setMinimumWidth(largura);
        // The mask keeps the colon in the text even when the digits are erased; onTextChanged
        // splits the text at it.
        d.campo->setInputMask(QStringLiteral("99:99"));
        d.campo->setMaxLength(5);
        d.campo->setText(kZero);
        // Connected after the zeros but before carregarRegra, so loaded durations pass through the
        // minute limit too.
        connect(d.campo, &QLineEdit::textChanged, this, &frmCadTDParametros::onTextChanged);
    }
    // One digit, 0 to 9. The field may stay empty: toInt then stores 0.
    ui->edtJornadasSemana->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1}")), this));
    // A copy, because gravarFormulario overwrites regra->nome. It tells a rule keeping its own
    // name from one taking another's.
    nomeInicial = regra ? regra->nome : QString();
    carregarRegra();
}

// Defined here, where the Ui class is complete; unique_ptr needs that to delete it.
frmCadTDParametros::~frmCadTDParametros() = default;

QList<frmCadTDParametros::campoDuracao> frmCadTDParametros::duracoes() const
{
    using R = stTempoDirecaoRegra;
    // A new duration needs one row here to be masked, loaded and stored.
    return {{ui->edtJornada, &R::jornada},
            {ui->edtDescansoAnterior, &R::descansoAnterior},
            {ui->edtConducaoDiaria, &R::conducaoDiaria},
            {ui->edtParadas, &R::paradas},
            {ui->edtConducaoContinua, &R::conducaoContinua},
            {ui->edtDescansoSemana, &R::descansoSemana},
            {ui->edtTrocaJornada, &R::trocaJornada},
            {ui->edtAlmoco, &R::almoco},
            {ui->edtHrsTrabSemana, &R::hrsTrabSemana},
            {ui->edtHrsDirSemana, &R::hrsDirSemana},
            {ui->edtLimJornada, &R::limJornada},
            {ui->edtTrocaTurno, &R::trocaTurno},
            {ui->editHrExPermTbt, &R::hrExPermTbt}};
}

void frmCadTDParametros::carregarRegra()
{
    if (!regra)
        return;
    // With id -1 the record's name and durations are not shown; the waiting-time box below is
    // still read from it.
    if (regra->id == -1) {
        ui->edtNome->clear();
        ui->edtJornadasSemana->clear();
        for (const campoDuracao& d : duracoes())
            d.campo->setText(kZero);
    } else {
        ui->edtNome->setText(regra->nome);
        for (const campoDuracao& d : duracoes())
            d.campo->setText(duracaoJornada::texto(regra->*d.valor));
        ui->edtJornadasSemana->setText(QString::number(regra->jornadasSemana));
    }
    // setChecked raises no clicked signal, so the two check box slots do not run here and the
    // limit fields are enabled or disabled by hand.
    const bool refeicao = ui->edtLimJornada->text() != kZero;
    ui->chkDescsRefeicao->setChecked(refeicao);
    ui->edtLimJornada->setEnabled(refeicao);
    const bool turno = ui->edtTrocaTurno->text() != kZero;
    ui->chkHabTrocaTurno->setChecked(turno);
    ui->edtTrocaTurno->setEnabled(turno);
    ui->chkHabTempoEspera->setVisible(true);
    ui->chkHabTempoEspera->setChecked(regra->tempoEspera == 1);
    if (!regra->somenteLeitura())
        return;
    // The save button is in the list too, so gravarFormulario cannot be reached for such a rule.
    for (QWidget* w : QList<QWidget*>{ui->edtNome, ui->edtJornada, ui->edtAlmoco, ui->edtConducaoContinua,
                                      ui->edtConducaoDiaria, ui->edtDescansoAnterior, ui->edtJornadasSemana,
                                      ui->edtParadas, ui->edtDescansoSemana, ui->edtTrocaJornada, ui->btnSalvar,
                                      ui->edtHrsTrabSemana, ui->edtHrsDirSemana, ui->chkDescsRefeicao,
                                      ui->chkHabTrocaTurno, ui->editHrExPermTbt, ui->chkHabTempoEspera})
        w->setEnabled(false);
}

// Also for the program's own changes; a field whose minutes are below 60 is left alone.
void frmCadTDParametros::onTextChanged(const QString& text)
{
    auto* campo = qobject_cast<QLineEdit*>(sender());
    if (!campo)
        return;
    const int horas = text.section(QLatin1Char(':'), 0, 0).trimmed().toInt();
    const int minutos = text.section(QLatin1Char(':'), 1, 1).trimmed().toInt();
    // "08:75" becomes "08:59". This setText enters the slot again, finds 59 and stops there.
    if (minutos >= 60)
        campo->setText(QString::asprintf("%02d:%02d", horas, 59));
}

void frmCadTDParametros::on_chkDescsRefeicao_clicked(bool checked)
{
    // Writing zero is what switches the limit off: the record stores only the duration, and 00:00
    // loads as an unticked box.
    if (!checked)
        ui->edtLimJornada->setText(kZero);
    ui->edtLimJornada->setEnabled(checked);
}

void frmCadTDParametros::on_chkHabTrocaTurno_clicked(bool checked)
{
    if (!checked)
        ui->edtTrocaTurno->setText(kZero);
    ui->edtTrocaTurno->setEnabled(checked);
}

// The constant false lets a check be written as one assignment to `ok`, which no later check turns
// back to true.
bool frmCadTDParametros::recusar(QLineEdit* campo, const QString& texto)
{
    conf->getApresentador().critico(this, tr("Erro"), texto);
    campo->setFocus();
    return false;
}

// Every check runs, each with its own box; the focus ends on the last field refused. A
// cleared duration (":") counts as zero.
bool frmCadTDParametros::validarCampos()
{
    bool ok = true;
    if (ui->edtNome->text().trimmed().isEmpty())
        ok = recusar(ui->edtNome, tr("O campo Nome não pode ser vazio."));
    const bool refeicao = ui->chkDescsRefeicao->isChecked();
    if (refeicao && zerado(ui->edtLimJornada))
        ok = recusar(ui->edtLimJornada, tr("Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!"));
    if (ui->chkHabTrocaTurno->isChecked() && zerado(ui->edtTrocaTurno))
        ok = recusar(ui->edtTrocaTurno, tr("Limite de Troca de Turno deve ser maior que 00:00!"));
    // Equal is refused too: with a journey of 08:00, a limit of 07:59 passes and 08:00 does not. A
    // zero limit is left to the check above, so it is not reported twice.
    if (refeicao && !zerado(ui->edtLimJornada)
        && duracaoJornada::minutos(ui->edtLimJornada->text()) >= duracaoJornada::minutos(ui->edtJornada->text())) {
        ok = recusar(ui->edtLimJornada,
                     tr("Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"));
        // The box stays ticked, so the next save is refused as zero until a new limit is typed.
        ui->edtLimJornada->setText(kZero);
    }
    // 12:00 is 720 minutes and passes; 12:01 is 721 and does not.
    if (!zerado(ui->editHrExPermTbt) && duracaoJornada::minutos(ui->editHrExPermTbt->text()) > kMaxHoraExtraTablet)
        ok = recusar(ui->editHrExPermTbt, tr("O máximo de Hora Extra Permitida(somente tablet) é de 12h!"));
    return ok;
}

// The id, the flag of the rule in force and the linked drivers stay as they came.
void frmCadTDParametros::gravarFormulario()
{
    regra->nome = ui->edtNome->text();
    regra->jornadasSemana = ui->edtJornadasSemana->text().toInt();
    for (const campoDuracao& d : duracoes())
        regra->*d.valor = duracaoJornada::minutos(d.campo->text());
    regra->tempoEspera = ui->chkHabTempoEspera->isChecked() ? 1 : 0;
}

void frmCadTDParametros::on_btnSalvar_clicked()
{
    if (!regra || !validarCampos())
        return;
    gravarFormulario();
    // `nomes` holds this rule's own name as well, hence the comparison with nomeInicial first.
    // Letter case counts: "Norte" and "norte" are two names.
    if (regra->nome != nomeInicial && nomes.contains(regra->nome)) {
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("A regra com nome %1 já existe!").arg(regra->nome));
        return;
    }
    accept();
}

