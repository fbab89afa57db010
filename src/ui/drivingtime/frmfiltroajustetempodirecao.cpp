/*
 * Lets the operator pick a driver and a date-time range, then runs the maintenance window on them.
 * With the store already full the constructor lists the drivers straight away; otherwise it opens
 * in a waiting state, and each answer signal leads to verificar(), which ends the wait by filling
 * the list or closing the dialog. Both paths send the same two requests.
 */
#include "ui/drivingtime/frmfiltroajustetempodirecao.h"

#include <QListWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/common/esperaabertura.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmmanutencaoponto.h"
#include "ui/drivingtime/tabelaausencias.h"
#include "ui_frmfiltroajustetempodirecao.h"
#include "ui/common/relogiooperador.h"

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgFiltroAjusteTempoDirecao>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    // Run with exec(): modal from its first show, which is the opening's.
    setWindowModality(Qt::ApplicationModal);
    connect(this, &frmFiltroAjusteTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    connect(this, &frmFiltroAjusteTempoDirecao::getTiposTempoDirecao, conf, qOverload<QObject*>(&cliConf::getTiposTempoDirecao));
    // Opened on 10 March, the range runs from 3 March 00:00:00 to 10 March 23:59:59, so both end
    // days count in full.
    const QDate hoje = relogioOperador::hoje();  // the period goes as the fields show it
    ui->dtDataInicio->setDateTime(QDateTime(hoje.addDays(-7), QTime(0, 0)));
    ui->dtDataFim->setDateTime(QDateTime(hoje, QTime(23, 59, 59)));
    // Holds from here on unless verificar() finds a list still empty.
    m_pronto = true;
    if (cheio()) {
        emit carregarJustificativas(this);
        emit getTiposTempoDirecao(this);
        preencher();
        return;
    }
    // Shown at once, loading until both answers are in or the store holds what it needs.
    const auto meu = [this](uint16_t t) { return this->conf->getComando(t).solicitante == this; };
    // The signal also fires for other windows' requests, so the ticket's requester decides whether
    // the flag is set; the OR keeps a later foreign answer from clearing it. verificar() runs
    // either way, because cheio() may have become true.
    connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this, [this, meu](uint16_t t) {
        m_justificativas = m_justificativas || meu(t);
        verificar();
    });
    connect(conf, &cliConf::getTiposTempoDirecaoOk, this, [this, meu](uint16_t t) {
        m_tipos = m_tipos || meu(t);
        verificar();
    });
    // Must be set before the requests go out: verificar() dereferences it as soon as an answer
    // arrives.
    m_abertura = esperaAbertura::de(this, conf);
    m_abertura->abrir();
    emit carregarJustificativas(this);
    emit getTiposTempoDirecao(this);
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao() = default;

bool frmFiltroAjusteTempoDirecao::cheio() const
{
    return !conf->getMotoristas(true).isEmpty() && !conf->getTiposTempoDirecao().isEmpty();
}

// Both answers came (or the store is full): the drivers are listed; with a list still empty
// the operator is told and the filter closes.
void frmFiltroAjusteTempoDirecao::verificar()
{
    // The order matters: carregada() is reached only while still waiting and with the data in. One
    // answer alone, with the store not full, returns here.
    if (!m_abertura->aguardando() || !((m_justificativas && m_tipos) || cheio()) || !m_abertura->carregada())
        return;
    if (!cheio()) {
        conf->getApresentador().critico(nullptr, tr("Manutenção de Ponto"),
                                        tr("Não há motoristas válidos ou tipos de evento cadastrados."));
        // Cleared before reject(), so whatever reacts to the closing already reads pronto() as
        // false.
        m_pronto = false;
        reject();
        return;
    }
    preencher();
}

void frmFiltroAjusteTempoDirecao::preencher()
{
    ui->lstwMotorista->clear();
    for (const QStringList& m : conf->getMotoristas(true)) {
        auto* item = new QListWidgetItem(m.value(1));
        item->setData(Qt::UserRole, m.value(0));
        ui->lstwMotorista->addItem(item);
    }
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString& texto)
{
    for (int i = 0; i < ui->lstwMotorista->count(); ++i) {
        QListWidgetItem* item = ui->lstwMotorista->item(i);
        // Rows are hidden, not removed, so shortening the text brings them back; an empty text
        // matches every name.
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    QListWidgetItem* motorista = ui->lstwMotorista->currentItem();
    const QDateTime inicio = ui->dtDataInicio->dateTime(), fim = ui->dtDataFim->dateTime();
    // The order check compares times too: 10 March 18:00 to 10 March 09:00 counts as reversed. A
    // missing driver is passed as false, as motorista is dereferenced further down.
    if (!periodoBusca::valido(conf, motorista != nullptr, ui->lstwMotorista, inicio.date(), fim.date(), inicio > fim,
                              ui->dtDataInicio))
        return;
    // Kept as a hidden child until the filter goes.
    auto* janela = new frmManutencaoPonto(this, motorista->data(Qt::UserRole).toInt(), inicio, fim,
                                          motorista->text(), conf);
    janela->exec();
}

