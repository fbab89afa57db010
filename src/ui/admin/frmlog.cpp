#include "ui/admin/frmlog.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/reports/estadorelatorios.h"
#include "ui/reports/frmrelatorio.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/main/sobrassessao.h"
#include "ui/common/relogiooperador.h"

namespace {

const char kFormatoData[] = "dd/MM/yyyy hh:mm:ss";

// The five reports: id, title, and which filters they show and send.
struct relatorioLog {
    uint32_t id;
    const char* titulo;
    bool veiculo, acao;
};
// clang-format off
const relatorioLog kRelatorios[] = {
    {27, QT_TRANSLATE_NOOP("frmLog", "Log de associação de veículos"), true, false},
    {28, QT_TRANSLATE_NOOP("frmLog", "Log de erro ao embarcar ação embarcada AVD"), true, true},
    {29, QT_TRANSLATE_NOOP("frmLog", "Log de tempo de expiração de comando GPRS e satelital"), false, false},
    {30, QT_TRANSLATE_NOOP("frmLog", "Log de configuração de restrição de condição e ação de alerta e ação embarcada"), false, false},
    {46, QT_TRANSLATE_NOOP("frmLog", "Log de associação de Grupos de veículos"), true, false},
};
// clang-format on

const relatorioLog* procurar(uint32_t id)
{
    for (const relatorioLog& r : kRelatorios)
        if (r.id == id)
            return &r;
    return nullptr;
}

template <class W>
W* novo(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

QComboBox* comTodos(QWidget* pai, const char* nome)
{
    // "Todos" means "%" from the start: OK may come before the list arrives.
    auto* c = novo<QComboBox>(pai, nome);
    c->addItem(frmLog::tr("Todos"), QStringLiteral("%"));
    return c;
}

}  // namespace

frmLog::frmLog(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("dlgLog"));
    resize(775, 221);
    auto* grbFiltros = new QGroupBox(tr("Filtros"), this);
    grbFiltros->setObjectName(QStringLiteral("grbFiltros"));
    auto* grade = new QGridLayout(grbFiltros);

    const auto rotulo = [grbFiltros](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, grbFiltros);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    dtedtDataInicial = novo<QDateTimeEdit>(grbFiltros, "dtedtDataInicial");
    dtedtDataFinal = novo<QDateTimeEdit>(grbFiltros, "dtedtDataFinal");
    for (QDateTimeEdit* d : {dtedtDataInicial, dtedtDataFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QLatin1String(kFormatoData));
    }
    spbQuantidade = novo<QSpinBox>(grbFiltros, "spbQuantidade");
    spbQuantidade->setRange(1, 399);
    spbQuantidade->setValue(10);
    lblVeiculo = rotulo("lblVeiculo", tr("Veículo:"));
    cmbVeiculo = comTodos(grbFiltros, "cmbVeiculo");
    lblLogin = rotulo("lblLogin", tr("Login:"));
    cmbLogin = comTodos(grbFiltros, "cmbLogin");
    lblAcaoEmbarcadaAVD = rotulo("lblAcaoEmbarcadaAVD", tr("Ação embarcada AVD:"));
    cmbAcaoEmbarcadaAVD = comTodos(grbFiltros, "cmbAcaoEmbarcadaAVD");
    cmbFormato = novo<QComboBox>(grbFiltros, "cmbFormato");
    cmbFormato->addItem(QIcon(QStringLiteral(":/main/imagens/rel_html.png")), QStringLiteral("html"), 1);

    grade->addWidget(rotulo("lblDataInicial", tr("Data inicial:")), 0, 0);
    grade->addWidget(dtedtDataInicial, 0, 1);
    grade->addWidget(rotulo("lblDataFinal", tr("Data final:")), 0, 2);
    grade->addWidget(dtedtDataFinal, 0, 3);
    grade->addWidget(rotulo("lblQuantidade", tr("Quantidade:")), 0, 4);
    grade->addWidget(spbQuantidade, 0, 5);
    grade->addWidget(lblVeiculo, 1, 0);
    grade->addWidget(cmbVeiculo, 1, 1, 1, 5);
    grade->addWidget(lblLogin, 2, 0);
    grade->addWidget(cmbLogin, 2, 1, 1, 5);
    grade->addWidget(lblAcaoEmbarcadaAVD, 3, 0);
    grade->addWidget(cmbAcaoEmbarcadaAVD, 3, 1, 1, 5);
    grade->addWidget(rotulo("lblFormato", tr("Formato:")), 4, 0);
    grade->addWidget(cmbFormato, 4, 1, 1, 5);

    m_frota = comboVeiculos::de(cmbVeiculo, conf);
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnOk, &QPushButton::clicked, this, &frmLog::on_btnOk_clicked);
    connect(m_frota, &comboVeiculos::ocupado, btnOk, &QWidget::setDisabled);
    connect(btnCancelar, &QPushButton::clicked, this, &frmLog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(grbFiltros);
    tudo->addLayout(botoes);
}

bool frmLog::meu(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

void frmLog::mostrarFiltro(QLabel* rotulo, QComboBox* combo, bool visivel)
{
    rotulo->setVisible(visivel);
    combo->setVisible(visivel);
    // The window's layout measures the filters' box again now: it would learn of the rows
    // shown only from a request posted for later, after adjustSize() and the first paint,
    // and grow then, painting itself whole a second time.
    // A box not shown yet hears nothing of its rows: its own layout is told too.
    if (QLayout* l = rotulo->parentWidget()->layout())
        l->invalidate();
    rotulo->parentWidget()->updateGeometry();
}

// Loading until its lists are in: the logins, then the AVD actions where the report has them.
// Another report chosen while they load takes the window; the lists already asked are not
// asked again.
void frmLog::mostrar(QAction* act)
{
    m_reloid = act ? act->data().toUInt() : 0;
    const relatorioLog* r = procurar(m_reloid);
    // Laid out for the report before it shows: it opens at the size it keeps.
    mostrarFiltro(lblVeiculo, cmbVeiculo, r && r->veiculo);
    mostrarFiltro(lblAcaoEmbarcadaAVD, cmbAcaoEmbarcadaAVD, r && r->acao);
    mostrarFiltro(lblLogin, cmbLogin, false);
    setWindowTitle(r ? tr(r->titulo) : QString());
    // Never narrower than the fields need: the date-time boxes read whole.
    setMinimumWidth(qMax(770, layout()->totalMinimumSize().width()));
    adjustSize();

    const bool abrindo = esperaAbertura::de(this, conf)->abrir();
    if (abrindo)
        m_acoesPedidas = false;
    spbQuantidade->setValue(10);
    const QDateTime agora = relogioOperador::agora();  // the period goes as the fields show it
    dtedtDataInicial->setDateTime(agora.addDays(-1));
    dtedtDataFinal->setDateTime(agora);

    comboVeiculos::esvaziar(cmbVeiculo);
    cmbVeiculo->addItem(tr("Todos"), QStringLiteral("%"));
    // Only a report that sends a vehicle reads the fleet for its chooser.
    if (r && r->veiculo)
        m_frota->acrescentar({});
    else
        m_frota->cancelar();
    if (abrindo)
        emit getLogins(this);
    if (r && r->acao && !m_acoesPedidas) {
        m_acoesPedidas = true;
        emit getAcaoEmbarcadaMTC600(this);
    }
    show();
}

void frmLog::reject()
{
    m_reloid = 0;
    QDialog::reject();
}

void frmLog::getLoginsOk(uint16_t ticket)
{
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    if (!meu(ticket) || !abertura->aceita(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "getLoginsOk()");
    comboVeiculos::esvaziar(cmbLogin);
    cmbLogin->addItem(tr("Todos"), QStringLiteral("%"));
    const QList<QStringList> linhas = conf->getLogins();
    comboVeiculos::entradas logins;
    logins.reserve(linhas.size());
    for (int i = 1; i < linhas.size(); ++i)
        logins << qMakePair(linhas[i].value(1), QVariant(linhas[i].value(0)));
    comboVeiculos::inserir(cmbLogin, logins);  // a thousand logins in one insertion
    const relatorioLog* r = procurar(m_reloid);
    if (!r || !r->acao)
        abertura->carregada();
}

void frmLog::getAcaoEmbarcadaMTC600Ok(uint16_t ticket)
{
    if (!meu(ticket) || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "getAcaoEmbarcadaMTC600Ok()");
    cmbAcaoEmbarcadaAVD->clear();
    cmbAcaoEmbarcadaAVD->addItem(tr("Todos"), QStringLiteral("%"));
    for (const QStringList& a : conf->getAcaoEmbarcadaMTC600())
        cmbAcaoEmbarcadaAVD->addItem(a.value(1), a.value(0));
}

void frmLog::on_btnOk_clicked()
{
    if (m_frota->carregando())
        return;
    if (dtedtDataInicial->dateTime() > dtedtDataFinal->dateTime()) {
        conf->getApresentador().informacao(nullptr, tr("Aviso"), tr("A data inicial deverá ser inferior a data final!"));
        return;
    }
    // The dates go as shown, in the computer's time.
    m_valores = QStringList{dtedtDataInicial->dateTime().toString(QLatin1String(kFormatoData)),
                            dtedtDataFinal->dateTime().toString(QLatin1String(kFormatoData))};
    if (m_reloid == 27 || m_reloid == 28 || m_reloid == 46)
        m_valores << cmbVeiculo->currentData().toString();
    if (m_reloid == 27)
        m_valores << cmbLogin->currentData().toString();
    if (m_reloid == 28 || m_reloid == 46)
        m_valores << cmbAcaoEmbarcadaAVD->currentData().toString();
    m_valores << QString::number(spbQuantidade->value());
    m_letras = QString(m_valores.size(), QLatin1Char('s'));
    m_formato = static_cast<uint8_t>(cmbFormato->currentData().toUInt());
    // The report waits in its viewer, shown at once; the filter's work is done.
    frmRelatorio* visor = frmRelatorio::aguardar(parentWidget() ? parentWidget() : this, conf, m_reloid, chavePedido(m_reloid));
    if (!visor)
        return;
    m_visor = visor;
    m_pedido = std::exchange(m_reloid, 0);  // the filter is done with its report
    accept();
    emit report(visor);
}

// What tells this window's report request from another (see frmRelatorio::aguardar).
QVariant frmLog::chavePedido(uint32_t reloid) const
{
    return pedidoRelatorio{reloid, 0, m_letras, m_valores, m_formato}.chave();
}

// The viewer asks for the report on the connection opened for it; one given up asks nothing.
void frmLog::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    if (!tcpcTemp || !m_visor || conf->getComando(ticket).solicitante != m_visor)
        return;
    SLOG(LOG_ES, " %s\n", "reportOk()");
    // A viewer another asker took over waits for that one's report.
    const auto* visor = qobject_cast<const frmRelatorio*>(m_visor.data());
    if (m_pedido == 0 || !visor || visor->pedido() != chavePedido(m_pedido))
        return;
    SLOG(LOG_ES, " %s\n", "continuando");
    tcpcTemp->getRelatorio2(m_visor, m_pedido, 0, m_letras, m_valores, m_formato);
}

// The choosers keep only "Todos", which is what OK sends until the lists come again.
void frmLog::esvaziarSessao()
{
    m_frota->cancelar();
    m_reloid = m_pedido = 0;
    for (QComboBox* c : {cmbVeiculo, cmbLogin, cmbAcaoEmbarcadaAVD}) {
        sobrasSessao::esvaziar({c});
        c->addItem(tr("Todos"), QStringLiteral("%"));
    }
}
