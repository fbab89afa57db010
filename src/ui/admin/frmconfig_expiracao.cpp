// The command expiry kept by the service: read when the dialog opens logged in, sent on OK.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/admin/frmconfig.h"
#include "ui/common/esperaabertura.h"
#include "ui_frmconfig.h"

namespace {
constexpr uint32_t kMinutosSemItem = 2880;
}

const QList<uint32_t>& frmConfig::minutosExpiracao()
{
    static const QList<uint32_t> minutos = {15, 30, 60, 360, 720, 1440};
    return minutos;
}

uint32_t frmConfig::minutosDoItem(int indice)
{
    return indice >= 0 && indice < minutosExpiracao().size() ? minutosExpiracao().at(indice) : kMinutosSemItem;
}

int frmConfig::itemDosMinutos(uint32_t minutos)
{
    return minutosExpiracao().indexOf(minutos);
}

// Every answer fills the lists and the pop-up switch; only the dialog's own opening counts it
// as loaded (a late one, for a closed or earlier opening, opens nothing).
void frmConfig::getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital,
                                  uint8_t gerarPopUp)
{
    SLOG(LOG_ES, " %s\n", "getConfTempoExpOk()");
    const stComando comando = conf->getComando(ticketAtual);
    m_minutosGprs = tempoGprs;
    m_minutosSatelital = tempoSatelital;
    ui->cmbTempoExpGprs->setCurrentIndex(itemDosMinutos(tempoGprs));
    ui->cmbTempoExpSatelital->setCurrentIndex(itemDosMinutos(tempoSatelital));
    ui->chkTempoExpGerarPopUp->setChecked(gerarPopUp != 0);
    conf->setGerarPopUp(gerarPopUp != 0);
    m_tempoExpLido = true;
    if (comando.solicitante == this)
        esperaAbertura::de(this, conf)->carregada(ticketAtual);
}

// A list the answer left without an item gives back the minutes the service sent.
void frmConfig::confTempoExp()
{
    const auto minutos = [](const QComboBox* lista, uint32_t recebidos) {
        return lista->currentIndex() < 0 ? recebidos : minutosDoItem(lista->currentIndex());
    };
    emit setConfTempoExp(this, minutos(ui->cmbTempoExpGprs, m_minutosGprs),
                         minutos(ui->cmbTempoExpSatelital, m_minutosSatelital),
                         ui->chkTempoExpGerarPopUp->isChecked() ? 1 : 0);
}
