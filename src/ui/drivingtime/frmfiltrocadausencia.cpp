/*
 * Offers a driver list and a date range, by default the last seven days up to now, and opens the
 * absence list for the choice. The drivers are read once, in the constructor, from what the store
 * holds then.
 */
#include "ui/drivingtime/frmfiltrocadausencia.h"

#include <QDateTime>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/drivingtime/frmlistaausencia.h"
#include "ui/drivingtime/tabelaausencias.h"
#include "ui_frmfiltrocadausencia.h"
#include "ui/common/relogiooperador.h"

// Invalidated drivers are offered too: their absences stay on record.
frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgFiltroCadAusencia>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    const QDateTime agora = relogioOperador::agora();  // the period goes as the fields show it
    ui->dtInicio->setDateTime(agora.addDays(-7));
    ui->dtFinal->setDateTime(agora);
    // Takes index 0 and carries no id, so an index above 0 means a real driver was chosen.
    ui->cbMotorista->addItem(tr("Selecione..."));
    for (const QStringList& m : conf->getMotoristas(false))
        ui->cbMotorista->addItem(m.value(1), m.value(0));
}

frmFiltroCadAusencia::~frmFiltroCadAusencia() = default;

void frmFiltroCadAusencia::on_btnOK_clicked()
{
    // Only the dates count; the time of day set at opening is dropped, so a single-day range is
    // never reversed.
    const QDate inicio = ui->dtInicio->date(), fim = ui->dtFinal->date();
    if (!periodoBusca::valido(conf, ui->cbMotorista->currentIndex() > 0, ui->cbMotorista, inicio, fim, inicio > fim,
                              ui->dtInicio))
        return;
    // Lives on the stack: exec() blocks until the list closes, and it is then destroyed.
    frmListaAusencia lista(this, ui->cbMotorista->currentData().toInt(), inicio, fim, ui->cbMotorista->currentText(),
                           conf);
    lista.exec();
}

