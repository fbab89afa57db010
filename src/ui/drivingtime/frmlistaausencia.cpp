#include "ui/drivingtime/frmlistaausencia.h"

#include <QLocale>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivingtime/frmcadausencia.h"
#include "ui/drivingtime/tabelaausencias.h"
#include "ui_frmlistaausencia.h"

frmListaAusencia::frmListaAusencia(QWidget* parent, int32_t idMotorista, const QDate& inicio, const QDate& fim,
                                   const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent),
      ui(std::make_unique<Ui::dlgListaAusencia>()),
      conf(conf),
      idMotorista(idMotorista),
      inicio(inicio),
      fim(fim)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    tabelaAusencias::preparar(ui->lstAusencia);
    const QLocale local;  // the operator's language, not the machine's
    ui->lbTitulo->setText(nomeMotorista + tr(" de ") + local.toString(inicio, QLocale::ShortFormat) + tr(" até ") +
                          local.toString(fim, QLocale::ShortFormat));
    connect(conf, &cliConf::getAusenciaOk, this, &frmListaAusencia::getAusenciaOk);
    connect(this, &frmListaAusencia::getAusencias, conf, &cliConf::getAusencias);
    // Opened with exec(): modal from its first show, which is the opening's.
    setWindowModality(Qt::ApplicationModal);
    if (esperaAbertura::de(this, conf)->abrir())
        emit getAusencias(this, idMotorista, inicio, fim);
}

frmListaAusencia::~frmListaAusencia() = default;

// Shown at once, loading until the list is in; after the editor the same way, in place: a
// window closed meanwhile (logoff) stays closed.
void frmListaAusencia::recarregar()
{
    if (esperaAbertura::de(this, conf)->recarregar())
        emit getAusencias(this, idMotorista, inicio, fim);
}

// Only its own: the maintenance window asks other drivers' and periods' absences too.
void frmListaAusencia::getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias)
{
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    tabelaAusencias::preencher(ui->lstAusencia, ausencias, &linhas);
}

void frmListaAusencia::on_btnAdicionar_clicked()
{
    // A save that fails brings the editor back as the operator left it; a cancelled editor
    // reloads the list all the same.
    if (!edicaoDevolvida::executar(new frmCadAusencia(this, conf, 0, QString(), 1, idMotorista, inicio, fim),
                                   [this] { recarregar(); }))
        recarregar();
}

void frmListaAusencia::on_btnEditar_clicked()
{
    if (tabelaAusencias::editarSelecionada(this, conf, ui->lstAusencia, linhas, 2, idMotorista) >= 0)
        recarregar();
}

void frmListaAusencia::on_btnExcluir_clicked()
{
    if (tabelaAusencias::editarSelecionada(this, conf, ui->lstAusencia, linhas, 3, idMotorista) >= 0)
        recarregar();
}

