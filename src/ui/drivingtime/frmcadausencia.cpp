/*
 * Adds (modo 1), changes (modo 2) or deletes (modo 3) an absence through one dialog. The
 * constructor sets the fields for the mode and asks conf for the absence types, whose answer fills
 * the combo. OK validates the fields, emits the same signal in each mode and closes; modo travels
 * with it to tell which operation is meant.
 */
#include "ui/drivingtime/frmcadausencia.h"

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui_frmcadausencia.h"
#include "ui/common/relogiooperador.h"

frmCadAusencia::frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& tipoAusencia,
                               int16_t modo, int64_t idMotorista, const QDate& inicio, const QDate& fim)
    : QDialog(parent),
      ui(std::make_unique<Ui::dlgCadAusencia>()),
      conf(conf),
      modo(modo),
      idMotorista(static_cast<int32_t>(idMotorista)),
      idAusencia(idAusencia),
      tipoAusencia(tipoAusencia),
      inicioBusca(inicio),
      fimBusca(fim)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(this, &frmCadAusencia::getJustificativasAusencia, conf, &cliConf::getJustificativasAusencia);
    connect(this, &frmCadAusencia::salvarEditarExcluirAusencia, conf, &cliConf::salvarEditarExcluirAusencia);
    connect(conf, &cliConf::getJustificativasAusenciaOk, this, &frmCadAusencia::getJustificativasAusenciaOk);
    // Comes after the connections above: emitted earlier, the request would not reach conf.
    emit getJustificativasAusencia(this);
    // A new absence starts with the last week: on the 15th the fields read 8th to 15th, and inicio
    // and fim serve only as the limits validarDados() compares with.
    if (modo == 1) {
        const QDate hoje = relogioOperador::hoje();  // the dates go as the fields show them
        ui->dtInicial->setDate(hoje.addDays(-7));
        ui->dtFinal->setDate(hoje);
        ui->btnOK->setText(tr("Adicionar"));
        return;
    }
    ui->dtInicial->setDate(inicio);
    ui->dtFinal->setDate(fim);
    ui->btnOK->setText(modo == 2 ? tr("Alterar") : tr("Excluir"));
    ui->dtInicial->setEnabled(modo == 2);
    ui->dtFinal->setEnabled(modo == 2);
}

frmCadAusencia::~frmCadAusencia() = default;

// Whoever asked, the types are added: the combo is not emptied first.
void frmCadAusencia::getJustificativasAusenciaOk(uint16_t, QList<stJustificativa> tipos)
{
    ui->cbAusencia->addItem(tr("Selecione..."));
    for (const stJustificativa& t : qAsConst(tipos))
        ui->cbAusencia->addItem(t.nome, t.id);
    if (modo == 1)
        return;
    // Matched by name, as the dialog is not given the type's id; an unknown name leaves the
    // current entry selected.
    const int i = ui->cbAusencia->findText(tipoAusencia, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        ui->cbAusencia->setCurrentIndex(i);
    if (modo == 3)
        ui->cbAusencia->setEnabled(false);
}

bool frmCadAusencia::validarDados()
{
    apresentador& caixas = conf->getApresentador();
    // Index 0 is the "Selecione..." entry and -1 an empty combo, before the types arrive: neither
    // is a choice.
    if (ui->cbAusencia->currentIndex() <= 0) {
        caixas.critico(nullptr, tr("Campo deve ser informado"), tr("Tipo de Ausência deve ser informado!"));
        ui->cbAusencia->setFocus();
        return false;
    }
    const QDate inicio = ui->dtInicial->date(), fim = ui->dtFinal->date();
    if (fim < inicio) {
        caixas.critico(nullptr, tr("Alerta"), tr("Data final menor que data inicial!"));
        ui->dtFinal->setFocus();
        return false;
    }
    // Dates equal to the limits are inside. With limits 10 and 20, a period from 9 to 12 asks the
    // user, and the answer decides.
    if (inicio < inicioBusca || fim > fimBusca)
        return caixas.perguntar(
            this, tr("Data fora do intervalo de busca!"),
            tr("Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?\n"
               "Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que "
               "deseja consultar!"));
    return true;
}

void frmCadAusencia::on_btnOK_clicked()
{
    if (!validarDados())
        return;
    // A new absence goes with id 0; the type goes as the id stored with its combo entry.
    emit salvarEditarExcluirAusencia(this, modo == 1 ? 0 : idAusencia, idMotorista,
                                     ui->cbAusencia->currentData().toInt(), modo, ui->dtInicial->date(),
                                     ui->dtFinal->date());
    accept();
}

