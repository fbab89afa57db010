#include "ui/drivingtime/frmfiltroajustetempodirecao.h"

#include <QEventLoop>
#include <QListWidget>
#include <QSplashScreen>
#include <QTimer>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmmanutencaoponto.h"
#include "ui/drivingtime/tabelaausencias.h"
#include "ui_frmfiltroajustetempodirecao.h"

namespace {
int esperaMaxima = 30000;
}  // namespace

void frmFiltroAjusteTempoDirecao::setEsperaMaxima(int ms) { esperaMaxima = ms; }

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgFiltroAjusteTempoDirecao>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(this, &frmFiltroAjusteTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    connect(this, &frmFiltroAjusteTempoDirecao::getTiposTempoDirecao, conf, qOverload<QObject*>(&cliConf::getTiposTempoDirecao));
    const bool aTempo = esperarListas();
    const QList<QStringList> motoristas = conf->getMotoristas(true);
    if (motoristas.isEmpty() || conf->getTiposTempoDirecao().isEmpty()) {
        conf->getApresentador().critico(
            nullptr, tr("Manutenção de Ponto"),
            aTempo ? tr("Não há motoristas válidos ou tipos de evento cadastrados.")
                   : tr("O servidor não respondeu a tempo. Tente novamente."));
        return;
    }
    const QDate hoje = QDate::currentDate();
    ui->dtDataInicio->setDateTime(QDateTime(hoje.addDays(-7), QTime(0, 0)));
    ui->dtDataFim->setDateTime(QDateTime(hoje, QTime(23, 59, 59)));
    for (const QStringList& m : motoristas) {
        auto* item = new QListWidgetItem(m.value(1));
        item->setData(Qt::UserRole, m.value(0));
        ui->lstwMotorista->addItem(item);
    }
    m_pronto = true;
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao() = default;

bool frmFiltroAjusteTempoDirecao::esperarListas()
{
    QEventLoop laco;
    bool justificativas = false, tipos = false, aTempo = true;
    const auto cheio = [this] {
        return !conf->getMotoristas(true).isEmpty() && !conf->getTiposTempoDirecao().isEmpty();
    };
    const auto verificar = [&] {
        if ((justificativas && tipos) || cheio())
            laco.quit();
    };
    const auto meu = [this](uint16_t t) { return conf->getComando(t).solicitante == this; };
    QList<QMetaObject::Connection> ligacoes{
        connect(conf, &cliConf::getJustificativaTempoDirecaoOk, &laco, [&](uint16_t t) {
            justificativas = justificativas || meu(t);
            verificar();
        }),
        connect(conf, &cliConf::getTiposTempoDirecaoOk, &laco, [&](uint16_t t) {
            tipos = tipos || meu(t);
            verificar();
        }),
        connect(conf, &cliConf::closeLoadScreen, &laco, &QEventLoop::quit)};
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, [&] {
        aTempo = false;
        laco.quit();
    });
    emit carregarJustificativas(this);
    emit getTiposTempoDirecao(this);
    if (!cheio()) {
        ui->widget->hide();
        QSplashScreen splash(QPixmap(QStringLiteral(":main/imagens/loading.png")), Qt::WindowStaysOnTopHint);
        splash.show();
        limite.start(esperaMaxima);
        laco.exec();
        splash.close();
        ui->widget->show();
    }
    for (const QMetaObject::Connection& c : ligacoes)
        disconnect(c);
    return aTempo;
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString& texto)
{
    for (int i = 0; i < ui->lstwMotorista->count(); ++i) {
        QListWidgetItem* item = ui->lstwMotorista->item(i);
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    QListWidgetItem* motorista = ui->lstwMotorista->currentItem();
    const QDateTime inicio = ui->dtDataInicio->dateTime(), fim = ui->dtDataFim->dateTime();
    if (!periodoBusca::valido(conf, motorista != nullptr, ui->lstwMotorista, inicio.date(), fim.date(), inicio > fim,
                              ui->dtDataInicio))
        return;
    // Kept as a hidden child until the filter goes.
    auto* janela = new frmManutencaoPonto(this, motorista->data(Qt::UserRole).toInt(), inicio, fim,
                                          motorista->text(), conf);
    janela->exec();
}

void frmFiltroAjusteTempoDirecao::on_btnFechar_clicked() { reject(); }
