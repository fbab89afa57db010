/*
 * Asks for a number and accepts the dialog only once it parses as a non-zero unsigned integer and
 * the user confirms it. The opener sets the plate beforehand, since the question quotes it, and
 * reads the typed text afterwards.
 */
#include "ui/admin/frmsetarsenhacoacao.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui_frmsetarsenhacoacao.h"

frmSetarSenhaCoacao::frmSetarSenhaCoacao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgSetarSenhaCoacao>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->ledtSenhaCoacao->clear();
    // A comma can be typed, after digits 1 to 9 or after a single 0; the check on Ok refuses it.
    ui->ledtSenhaCoacao->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)")), this));
}

// Defined here, where the generated Ui type is complete, as the unique_ptr needs to delete it.
frmSetarSenhaCoacao::~frmSetarSenhaCoacao() = default;

QString frmSetarSenhaCoacao::getSenhaCoacao() const
{
    return ui->ledtSenhaCoacao->text();
}

void frmSetarSenhaCoacao::show()
{
    ui->ledtSenhaCoacao->clear();
    QDialog::show();
}

void frmSetarSenhaCoacao::on_btnOk_clicked()
{
    apresentador& caixas = conf->getApresentador();
    const QString texto = ui->ledtSenhaCoacao->text();
    if (texto.isEmpty()) {
        caixas.informacao(this, windowTitle(), tr("Você deve informar uma senha de coação!"));
        return;
    }
    bool ok = false;
    // Zero, "12,5" and a number too large such as 4294967296 all end here and empty the field.
    // "007" passes as 7, but getSenhaCoacao still returns it as typed.
    if (texto.toUInt(&ok, 10) == 0 || !ok) {
        caixas.informacao(this, windowTitle(), tr("Senha de coação não pode ser zero!"));
        ui->ledtSenhaCoacao->clear();
        return;
    }
    if (caixas.perguntar(this, windowTitle(),
                         tr("Deseja mesmo setar a senha de coação para o veículo placa ") + m_placa + QLatin1Char('?')))
        accept();
}
