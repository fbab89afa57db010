/*
 * Asks for one justification name and accepts it only if it is well formed and not yet listed. One
 * pattern serves twice, as a filter while typing and as the final test on saving. The dialog
 * stores nothing: the opener sets the name before and reads it after.
 */
#include "ui/drivingtime/frmcadjustificativapopup.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui_frmcadjustificativapopup.h"

namespace {
const QRegularExpression& padraoNome()
{
    // "Parada 1" and "a_b" match; "_a", a double blank, a trailing blank and accented letters do
    // not.
    static const QRegularExpression p(QStringLiteral("^[a-zA-Z0-9]{1,}([ _]?[a-zA-Z0-9]{1,})*$"));
    return p;
}
}  // namespace

frmCadJustificativaPopUp::frmCadJustificativaPopUp(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadJustificativaPopUp>()), conf(conf)
{
    ui->setupUi(this);
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    // The validator tolerates unfinished text such as "Parada " with its trailing blank, so saving
    // has to test the name again.
    ui->ledtNome->setValidator(new QRegularExpressionValidator(padraoNome(), this));
}

frmCadJustificativaPopUp::~frmCadJustificativaPopUp() = default;

void frmCadJustificativaPopUp::setNome(const QString& nome) { ui->ledtNome->setText(nome); }
QString frmCadJustificativaPopUp::nome() const { return ui->ledtNome->text(); }

void frmCadJustificativaPopUp::on_btnSalvar_clicked()
{
    const QString texto = nome();
    QString erro;
    // The first failure decides the message, so a name of blanks only is reported as empty, not as
    // invalid. The duplicate test works through the parent and is skipped when that is not the
    // justification list window.
    if (texto.trimmed().isEmpty())
        erro = tr("Nome da justificativa não pode ser vazio");
    else if (!padraoNome().match(texto).hasMatch())
        erro = tr("Nome inválido");
    else if (auto* lista = qobject_cast<FrmCadJustificativaTempoDirecao*>(parent()); lista && lista->temNome(texto))
        erro = tr("Nome da justificativa já utilizado");
    if (erro.isEmpty()) {
        accept();
        return;
    }
    conf->getApresentador().informacao(this, tr("Justificativa"), erro);
}

