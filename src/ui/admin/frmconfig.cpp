/*
 * Runs the settings dialog: preencher() fills the fields from the hub and from the values kept
 * here for the main window, validar() collects what is wrong on OK, and aplicar() writes
 * everything back, emits the signals and accepts. reject() puts back the style and the colours.
 * Some controls do not wait for OK: the search order, the two occurrence limits and keep-alive
 * reach the hub as they are changed. Sounds and colours are handled through tables that join
 * widgets with member pointers, so one loop or slot serves each kind.
 */
#include "ui/admin/frmconfig.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleFactory>

#include "core/cliconf.h"
#include "core/faixasconfiguracao.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui_frmconfig.h"

namespace {

constexpr int kLarguraAmostra = 149;
constexpr uint32_t kFuncionalidadeConfigurar = 101;

// Seconds are dropped: 00:00:59 gives 0 and 00:01:00 gives 1, so a test for less than 1 catches
// anything under a full minute.
int minutosDoTempo(const QTime& t)
{
    return t.hour() * 60 + t.minute();
}

} // namespace

// The update time starts at one minute, the least that validar() accepts, until the main window
// restores another.
frmConfig::frmConfig(QWidget* parent, cliConf* conf, QApplication* app, frmMain* janMain,
                     const QString& versao)
    : QDialog(parent), ui(std::make_unique<Ui::dlgConfig>()), conf(conf), janMain(janMain), versao(versao),
      m_tempoUpdateGoogle(0, 1, 0)
{
    Q_UNUSED(app)
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->grbMudancaLayout->hide();
    ui->ledtServidor->setReadOnly(true);
    ui->spnbPorta->setReadOnly(true);
    // Has to come before the first setValue(): a spin box forces a value into the range it has at
    // that moment, so a stored value could be cut to the form's range instead of the configured
    // one.
    limitarCampos();

    // The list starts without a current item, so the first style set always applies.
    ui->cmbEstilo->blockSignals(true);
    // addItems() on an empty combo box makes its first entry current and signals it. The signals
    // stay blocked until the index is back at -1, or that entry would count as a chosen style.
    ui->cmbEstilo->addItems(QStyleFactory::keys());
    ui->cmbEstilo->setCurrentIndex(-1);
    ui->cmbEstilo->blockSignals(false);

    // Custom colours belong to the whole application, so this one is offered in each QColorDialog
    // it opens that shows Qt's own custom colours.
    QColorDialog::setCustomColor(0, QColor(255, 255, 192));
    ui->spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    ui->grbConfiguracaoSom->setEnabled(true);
    ui->tbwConfiguracao->setTabEnabled(ui->tbwConfiguracao->indexOf(ui->tabOcorrencia), true);
    ui->ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ui->ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());

    const QStringList itens = {tr("15 minutos"), tr("30 minutos"), tr("1 hora"),
                               tr("6 horas"),    tr("12 horas"),   tr("24 horas")};
    ui->cmbTempoExpGprs->addItems(itens);
    ui->cmbTempoExpSatelital->addItems(itens);

    mostrarOrdemEOcorrencias();

    connect(ui->rbtnMapaMapServer, &QRadioButton::toggled, ui->ledtMapaMapServerEnd, &QWidget::setEnabled);
    connect(ui->rbtnMapaGeoportal, &QRadioButton::toggled, ui->ledtMapaGeoportalEnd, &QWidget::setEnabled);
    // clicked() answers only the operator; when code checks a map button, mostrarServidorMapa()
    // sets the state of the address fields itself.
    connect(ui->rbtnMapaNelvi, &QRadioButton::clicked, this, [this](bool marcado) {
        if (marcado) {
            ui->ledtMapaMapServerEnd->setEnabled(false);
            ui->ledtMapaGeoportalEnd->setEnabled(false);
        }
    });
    // clicked() rather than toggled(): setOrdemBuscaOcorrencia() also checks these buttons, and
    // showing a value must not write it back to the hub.
    connect(ui->radioBtCrescente, &QRadioButton::clicked, this, &frmConfig::setRadioCrescenteChanged);
    connect(ui->radioBtDecrescente, &QRadioButton::clicked, this, &frmConfig::setRadioDecrescenteChanged);
    // Every text typed counts, also one the spin box would not accept as a value yet.
    connect(ui->textMaxNumOcorrencias->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &frmConfig::setTextChanged);
    // QSpinBox keeps its line edit protected, so it is looked up as a child to get at the raw
    // text.
    connect(ui->textMaxHorasOcorrencias->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &frmConfig::setHorasChanged);
    connect(ui->rbOrlandivex, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelOrlandivex);
    connect(ui->rbTavrin, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelTavrin);
    connect(ui->rbHaverund, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelHaverund);
    montarSons();
    montarCores();
    montarRestricaoIp();
    // "Cancelar" is an exit the opening's veil lets through; the rejection undoes what applied.
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A language the operator chose, not one the opening put in place.
    for (QRadioButton* r : {ui->rbIdiomaPadrao, ui->rbIdiomaDiferente})
        connect(r, &QRadioButton::clicked, this, [this] { m_idiomaEscolhido = true; });
    // activated() comes only from a choice of the operator, whereas currentIndexChanged() would
    // also fire when code sets the index.
    connect(ui->cmbIdioma, QOverload<int>::of(&QComboBox::activated), this, [this] { m_idiomaEscolhido = true; });
    logoff();
}

frmConfig::~frmConfig()
{
    SLOG(LOG_ES, " %s\n", "> Destruindo objeto");
}

// The bounds a settings file read at start is held to are the ones the fields take here.
void frmConfig::limitarCampos()
{
    // The lower bound is the higher of the table's and the form's own, so a field that starts at 1
    // keeps 1 even where the table allows 0. The upper bound is the table's alone.
    const auto limitar = [](QSpinBox* campo, const char* grupo, const char* chave) {
        const faixaConfiguracao& f = faixasConfiguracao::de(grupo, chave);
        campo->setRange(int(qMax(f.minimo, qint64(campo->minimum()))), int(f.maximo));
    };
    limitar(ui->spbTempoAnaliseSemSinal, "janConfig", "tempoAnaliseSemSinal");
    limitar(ui->textMaxNumOcorrencias, "janConfig", "numOcorrencias");
    limitar(ui->textMaxHorasOcorrencias, "janConfig", "horasOcorrencias");
    limitar(ui->spnbPortaPadrao, "janConfig", "vlrPortaPadraoGoogle");
    limitar(ui->spnbProxyPorta, "janProxy", "porta");  // the field itself starts at 1
    // The table counts seconds, which are added to midnight: 60 becomes 00:01:00. QTime wraps
    // after a day, so a maximum of 86400 would come out as 00:00:00; it has to stay below that.
    const faixaConfiguracao& tempo = faixasConfiguracao::de("janConfig", "tempoUpdateGoogle");
    ui->tmedtTempoUpdateGoogle->setTimeRange(QTime(0, 0).addSecs(int(tempo.minimo)),
                                             QTime(0, 0).addSecs(int(tempo.maximo)));
}

// One row per sound joins its path field, its choose button and its check box with the hub's
// getters and setters. preencher() and aplicar() loop over the rows, so a sound added here is also
// loaded, saved and connected. The order within a row has to match the struct.
void frmConfig::montarSons()
{
    m_sons = {
        {ui->ledtAlertaSom, ui->tbtnAlertaSom, ui->chkAlertaSom, &cliConf::getSomAlerta, &cliConf::setSomAlerta,
         &cliConf::getSomAlertaHabilitado, &cliConf::setSomAlertaHabilitado},
        {ui->ledtPanicoSom, ui->tbtnPanicoSom, ui->chkPanicoSom, &cliConf::getSomPanico, &cliConf::setSomPanico,
         &cliConf::getSomPanicoHabilitado, &cliConf::setSomPanicoHabilitado},
        {ui->ledtTextoLivreSom, ui->tbtnTextoLivreSom, ui->chkTextoLivreSom, &cliConf::getSomTextoLivre,
         &cliConf::setSomTextoLivre, &cliConf::getSomTextoLivreHabilitado, &cliConf::setSomTextoLivreHabilitado},
        {ui->ledtMacroSom, ui->tbtnMacroSom, ui->chkMacroSom, &cliConf::getSomMacro, &cliConf::setSomMacro,
         &cliConf::getSomMacroHabilitado, &cliConf::setSomMacroHabilitado},
    };
    for (const som& s : m_sons) {
        // The row is captured by value, so the slot does not depend on the list staying where it
        // is.
        connect(s.escolher, &QToolButton::clicked, this, [this, s] { escolherSom(s); });
        connect(s.habilitado, &QCheckBox::toggled, this, [this, s](bool on) { habilitarSom(s, on); });
    }
}

void frmConfig::montarCores()
{
    // The third entry points at a colour member of this dialog, not at the hub: choosing changes
    // that working copy, and only aplicar() stores it.
    m_cores = {{ui->lblCorOcorrencia, ui->tbtnCorOcorrencia, &frmConfig::m_corOcorrencia},
               {ui->lblCorSemSinal, ui->tbtCorSemSinal, &frmConfig::m_corSemSinal}};
    for (const cor& c : m_cores)
        connect(c.escolher, &QToolButton::clicked, this, [this, c] { escolherCor(c); });
}

// ---- values the main window restores and saves

void frmConfig::setAjustarColunas(bool b)
{
    // The member is the value in force and the box only shows it. preencher() sets the box from
    // the member again, so a tick left by a cancelled dialog is gone at the next opening.
    m_ajustarColunas = b;
    ui->chkAjusteColunas->setChecked(b);
}

void frmConfig::setAjustarLinhas(bool b)
{
    m_ajustarLinhas = b;
    ui->chkAjusteLinhas->setChecked(b);
}

void frmConfig::setKeepAlive(bool b)
{
    m_keepAlive = b;
    ui->chkKeepAlive->setChecked(b);
}

void frmConfig::setEnviarLogConexao(bool b)
{
    m_enviarLogConexao = b;
    ui->chkEnviarLogConexao->setChecked(b);
}

void frmConfig::setTempoUpdateGoogle(const QTime& t)
{
    m_tempoUpdateGoogle = t;
    ui->tmedtTempoUpdateGoogle->setTime(t);
}

// This option has no member behind it: the box itself is the value, which is why reject() has to
// clear it.
bool frmConfig::getResetarConfiguracoes() const
{
    return ui->chkResetarConfiguracoes->isChecked();
}

void frmConfig::setResetarConfiguracoes(bool b)
{
    ui->chkResetarConfiguracoes->setChecked(b);
}

void frmConfig::setTempoAnaliseSemSinal(int minutos)
{
    ui->spbTempoAnaliseSemSinal->setValue(minutos);
}

void frmConfig::setNumOcorrencias(int n)
{
    ui->textMaxNumOcorrencias->setValue(n);
}

void frmConfig::setHorasOcorrencias(int horas)
{
    ui->textMaxHorasOcorrencias->setValue(horas);
}

void frmConfig::setOrdemBuscaOcorrencia(int ordem)
{
    // 1 is ascending and 0 descending, the same coding aplicar() hands to setOrdemFiltro().
    // Another number leaves the buttons as they are.
    if (ordem == 1)
        ui->radioBtCrescente->setChecked(true);
    else if (ordem == 0)
        ui->radioBtDecrescente->setChecked(true);
}

void frmConfig::mostrarOrdemEOcorrencias()
{
    setOrdemBuscaOcorrencia(static_cast<int>(conf->getOrdemFiltro()));
    ui->textMaxNumOcorrencias->setValue(conf->getNumOcorrencias());
    ui->textMaxHorasOcorrencias->setValue(conf->getHorasOcorrencias());
}

// ---- opening

// Logged out the dialog runs modally with this computer's settings; logged in it opens as
// exibir() does.
int frmConfig::exec()
{
    SLOG(LOG_ES, " %s\n", "exec()");
    // exibir() comes back here only when logged out, so the two cannot call each other endlessly.
    // The 0 returned is no answer from the operator: the dialog may still be open when the caller
    // gets it.
    if (m_logado) {
        exibir();
        return 0;
    }
    preencher();
    return QDialog::exec();
}

// Logged in (Ctrl+O): shown at once under the opening's veil, with "Cancelar" usable, until
// the service has sent its command expiry and, for the account's administrator, the
// IP-restriction profiles; a refusal or the bound leaves it failed with one box, and a late
// answer after it was closed opens nothing.
void frmConfig::exibir()
{
    if (!m_logado) {
        exec();
        return;
    }
    esperaAbertura* espera = esperaAbertura::de(this, conf);
    // True while the opening's own lists or the choice of a profile are still on their way.
    const bool carregando = espera->aguardando() || espera->carregando(m_escolhaPerfil);
    // Asking for the window again while it is visible and loading must not refill it; closed or
    // fully loaded, it takes the current values anew.
    if (!(carregando && isVisible()))
        preencher();
    if (!espera->abrir())
        return;  // still loading: only brought forward
    // The command expiry is one part, and the administrator login adds the profiles as a second.
    // The count is set before either request goes out.
    espera->esperarPartes(administradorDaConta() ? 2 : 1);
    if (administradorDaConta())
        alterarEstadoPerfil(0);
    emit getConfTempoExp(this);
}

// The IP-restriction profiles belong to the account's administrator login.
bool frmConfig::administradorDaConta() const
{
    // Compared exactly: "adm" and "ADM" match, "Adm" does not.
    const QString login = conf->getLoginSessao();
    return login == QLatin1String("adm") || login == QLatin1String("ADM");
}

// The fields take what the hub and the main window hold now.
void frmConfig::preencher()
{
    // The server and port in use, as the hub holds them (a "-p" port or a saved server stays).
    ui->ledtServidor->setText(conf->getServidor());
    ui->spnbPorta->setValue(conf->getPorta());

    setEstilo(conf->getEstiloString());
    // Remembered after setEstilo() has moved the combo box, because reject() returns to this index
    // to undo a style tried and cancelled.
    m_indiceEstilo = ui->cmbEstilo->currentIndex();

    m_corOcorrencia = conf->getCorOcorrencia();
    m_corSemSinal = conf->getCorSemSinal();
    for (const cor& c : m_cores)
        pintarAmostra(c, 25);
    ui->spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    for (const som& s : m_sons) {
        s.arquivo->setText((conf->*s.getArquivo)());
        s.habilitado->setChecked((conf->*s.getHabilitado)());
        // Called directly because toggled() is emitted only on a change: a box that already had
        // the right state would leave its field and button as they were.
        habilitarSom(s, s.habilitado->isChecked());
    }
    mostrarServidorMapa();

    ui->chkAjusteColunas->setChecked(m_ajustarColunas);
    ui->chkAjusteLinhas->setChecked(m_ajustarLinhas);
    ui->chkKeepAlive->setChecked(m_keepAlive);
    ui->chkEnviarLogConexao->setChecked(m_enviarLogConexao);
    ui->tmedtTempoUpdateGoogle->setTime(m_tempoUpdateGoogle);
    mostrarProxy();
    mostrarOrdemEOcorrencias();
    // The session is tested as well as the login name because exec() also runs this while logged
    // out.
    ui->tbwConfiguracao->setTabEnabled(ui->tbwConfiguracao->indexOf(ui->tabRestringirIP),
                                       m_logado && administradorDaConta());
    carregarRegiaoIdioma();
    ocultarFusoHorario();
}

void frmConfig::mostrarServidorMapa()
{
    // The codes 0, 1 and 2 are the ones aplicar() writes for the same three buttons; another value
    // leaves the selection as it is.
    switch (conf->getTipoServidorMapa()) {
    case 0: ui->rbtnMapaNelvi->setChecked(true); break;
    case 1: ui->rbtnMapaMapServer->setChecked(true); break;
    case 2: ui->rbtnMapaGeoportal->setChecked(true); break;
    default: break;
    }
    if (conf->getTipoPortaGoogle() == 0)
        ui->rbtnPortaAutomatica->setChecked(true);
    else if (conf->getTipoPortaGoogle() == 1)
        ui->rbtnPortaPadrao->setChecked(true);
    ui->spnbPortaPadrao->setValue(conf->getVlrPortaPadraoGoogle());
    // Set here and not left to the toggled() connections, which stay silent when the button
    // already had this state. The same goes for the two address fields below.
    ui->spnbPortaPadrao->setEnabled(ui->rbtnPortaPadrao->isChecked());
    ui->ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ui->ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());
    ui->ledtMapaMapServerEnd->setEnabled(ui->rbtnMapaMapServer->isChecked());
    ui->ledtMapaGeoportalEnd->setEnabled(ui->rbtnMapaGeoportal->isChecked());
}

void frmConfig::mostrarProxy()
{
    ui->chkUsarProxy->setChecked(conf->getProxyHabilitado());
    ui->ledtProxyHost->setText(conf->getProxyHost());
    ui->ledtProxyUsuario->setText(conf->getProxyUsuario());
    ui->ledtProxySenha->setText(conf->getProxySenha());
    // A port of 0 counts as not set and is shown as 8080.
    ui->spnbProxyPorta->setValue(conf->getProxyPorta() == 0 ? 8080 : conf->getProxyPorta());
    // Run by hand, since setChecked() with an unchanged state emits nothing and the four fields
    // would keep their old enabled state.
    on_chkUsarProxy_toggled(ui->chkUsarProxy->isChecked());
}

// ---- OK and Cancel

QString frmConfig::validar() const
{
    // Each failure adds its own line, so one box can list them all; an empty result means the
    // values may be applied.
    QString erros;
    const auto falha = [&erros](const QString& texto) { erros += texto + QStringLiteral("\n"); };
    static const QRegularExpression kPorta(QStringLiteral("^[0-9]{1,5}$"));
    const int porta = ui->spnbPorta->value();
    // The pattern alone would let 70000 through, as it has five digits, so the upper limit is
    // tested apart. A negative number fails the pattern by its sign.
    if (porta > 65535 || !kPorta.match(QString::number(porta)).hasMatch())
        falha(tr("Porta inválida!"));
    if (ui->rbtnPortaPadrao->isChecked() && ui->spnbPortaPadrao->value() < 1)
        falha(tr("Número da porta padrão para Google Earth deve ser informada!"));
    // Compared in automatic mode too, because aplicar() stores this field whichever mode is
    // chosen.
    if (ui->spnbPortaPadrao->value() == porta)
        falha(tr("Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!"));
    if (minutosDoTempo(ui->tmedtTempoUpdateGoogle->time()) < 1)
        falha(tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"));
    // The host and port are required only when the proxy is used; switched off, they may be
    // incomplete and are still stored.
    if (ui->chkUsarProxy->isChecked()) {
        if (ui->ledtProxyHost->text().trimmed().isEmpty())
            falha(tr("Host do proxy é obrigatório!"));
        const int portaProxy = ui->spnbProxyPorta->value();
        if (portaProxy < 1 || portaProxy > 65535)
            falha(tr("Porta do proxy inválida!"));
    }
    return erros;
}

void frmConfig::on_btnOk_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnOk_clicked()");
    // With an error nothing has been stored yet, and the dialog stays open with the fields as
    // typed.
    const QString erros = validar();
    if (!erros.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), erros);
        return;
    }
    aplicar();
}

// A proxy left off before and after changes nothing that a new login would apply.
bool frmConfig::aplicarProxy()
{
    const bool usar = ui->chkUsarProxy->isChecked();
    const uint16_t porta = static_cast<uint16_t>(ui->spnbProxyPorta->value());
    // Has to be worked out before the setters below, which overwrite the stored values it reads.
    const bool diferente = conf->getProxyHabilitado() != usar || conf->getProxyHost() != ui->ledtProxyHost->text()
        || conf->getProxyPorta() != porta || conf->getProxyUsuario() != ui->ledtProxyUsuario->text()
        || conf->getProxySenha() != ui->ledtProxySenha->text();
    // Example: a stored port of 0 is shown as 8080, so an untouched OK already makes diferente
    // true. With the proxy off before and after, the result is still false and no change is
    // signalled.
    const bool alterado = diferente && (usar || conf->getProxyHabilitado());
    conf->setProxyHabilitado(usar);
    conf->setProxyHost(ui->ledtProxyHost->text());
    conf->setProxyPorta(porta);
    conf->setProxyUsuario(ui->ledtProxyUsuario->text());
    conf->setProxySenha(ui->ledtProxySenha->text());
    return alterado;
}

// Expects validar() to have passed and does not check again. What other code may read from the hub
// is stored first; the signals about the proxy and the repaint come last, just before the dialog
// is accepted.
void frmConfig::aplicar()
{
    emit enviarRastreabilidade(this, kFuncionalidadeConfigurar, QStringLiteral("CONFIGURAR"));
    conf->setServidor(ui->ledtServidor->text());
    // The cast keeps only 16 bits, so 70000 would turn into 4464; validar() has refused such a
    // port before this point.
    conf->setPorta(static_cast<uint16_t>(ui->spnbPorta->value()));
    conf->setVlrPortaPadraoGoogle(static_cast<uint16_t>(ui->spnbPortaPadrao->value()));
    conf->setEstiloString(ui->cmbEstilo->currentText());
    conf->setMapaMapServerEnd(ui->ledtMapaMapServerEnd->text());
    conf->setMapaGeoportalEnd(ui->ledtMapaGeoportalEnd->text());
    conf->setCorOcorrencia(m_corOcorrencia);
    conf->setCorSemSinal(m_corSemSinal);
    conf->setTempoAnaliseSemSinal(ui->spbTempoAnaliseSemSinal->value());
    for (const som& s : m_sons) {
        (conf->*s.setArquivo)(s.arquivo->text());
        (conf->*s.setHabilitado)(s.habilitado->isChecked());
    }
    if (ui->rbtnMapaNelvi->isChecked())
        conf->setTipoServidorMapa(0);
    else if (ui->rbtnMapaMapServer->isChecked())
        conf->setTipoServidorMapa(1);
    else if (ui->rbtnMapaGeoportal->isChecked())
        conf->setTipoServidorMapa(2);
    if (ui->rbtnPortaAutomatica->isChecked())
        conf->setTipoPortaGoogle(0);
    else if (ui->rbtnPortaPadrao->isChecked())
        conf->setTipoPortaGoogle(1);

    // The result is kept until the end, so that signalProxyAlterado() goes out when all the other
    // settings are in place.
    const bool proxyAlterado = aplicarProxy();
    setAjustarColunas(ui->chkAjusteColunas->isChecked());
    setAjustarLinhas(ui->chkAjusteLinhas->isChecked());
    setKeepAlive(ui->chkKeepAlive->isChecked());
    setEnviarLogConexao(ui->chkEnviarLogConexao->isChecked());
    m_tempoUpdateGoogle = ui->tmedtTempoUpdateGoogle->time();
    configurarLookAndFeel(conf->getLookAndFeel());
    conf->setNumOcorrencias(ui->textMaxNumOcorrencias->value());
    conf->setHorasOcorrencias(ui->textMaxHorasOcorrencias->value());
    if (ui->radioBtCrescente->isChecked())
        conf->setOrdemFiltro(1);
    else if (ui->radioBtDecrescente->isChecked())
        conf->setOrdemFiltro(0);
    // Values the service did not send are not sent back (logged out it sent none).
    if (m_tempoExpLido)
        confTempoExp();
    aplicarRegiaoIdioma();
    if (m_logado && proxyAlterado)
        emit signalProxyAlterado();
    // Comes after the new colours are in the hub, so a repaint that reads them there gets the new
    // ones.
    emit repintarTabela();
    accept();
}

void frmConfig::reject()
{
    // Going back to the index preencher() remembered makes the combo box signal a change if
    // another style was tried, and does nothing otherwise.
    ui->cmbEstilo->setCurrentIndex(m_indiceEstilo);
    ui->chkResetarConfiguracoes->setChecked(false);
    // A colour chosen and cancelled is not the one the settings save.
    m_corOcorrencia = conf->getCorOcorrencia();
    m_corSemSinal = conf->getCorSemSinal();
    QDialog::reject();
}

// ---- what acts at once

void frmConfig::escolherCor(const cor& c)
{
    const QColor escolhida = conf->getApresentador().escolherCor(
        nullptr, QColor::fromRgba(this->*c.valor), QString());
    // An invalid colour is how a cancelled choice comes back; the working copy and its sample then
    // stay as they were.
    if (!escolhida.isValid())
        return;
    this->*c.valor = escolhida.rgba();
    pintarAmostra(c, 24);
}

void frmConfig::pintarAmostra(const cor& c, int altura)
{
    QPixmap figura(kLarguraAmostra, altura);
    // QColor made from a QRgb ignores the alpha part, so the sample is painted opaque even if the
    // stored value carries transparency.
    figura.fill(QColor(QRgb(this->*c.valor)));
    c.amostra->setPixmap(figura);
}

void frmConfig::escolherSom(const som& s)
{
    const QString pasta = QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("som");
    const QString arquivo = conf->getApresentador().abrirArquivo(this, tr("Escolha o arquivo"), pasta,
                                                                 tr("Wav (*.wav)"));
    // An empty name means the choice was cancelled, and the path already in the field stays.
    if (arquivo.isEmpty())
        return;
    // The player loads the whole file when the alarm plays: only a regular file of a sound's size.
    const arquivoEscolhido::leitura som = arquivoEscolhido::verificar(arquivo, arquivoEscolhido::tipo::som);
    // A file that passes replaces the path in the field, one that does not exist is dropped
    // without a word, and any other failure shows its message. In the last two cases the old path
    // stays; the hub learns of a new one only in aplicar().
    if (som.ok())
        s.arquivo->setText(arquivo);
    else if (som.motivo != arquivoEscolhido::falha::inexistente)
        conf->getApresentador().critico(this, windowTitle(), som.mensagem);
}

void frmConfig::habilitarSom(const som& s, bool on)
{
    s.arquivo->setEnabled(on);
    s.escolher->setEnabled(on);
}

void frmConfig::on_chkAjusteColunas_clicked(bool checked)
{
    // The slot follows clicked(), so the main window restoring the value through
    // setAjustarColunas() does not emit this again.
    emit ajustarTamColunas(checked);
}

void frmConfig::on_chkAjusteLinhas_clicked(bool checked)
{
    emit ajustarTamLinhas(checked);
}

void frmConfig::on_chkKeepAlive_clicked(bool checked)
{
    // Stored before the signal goes out, so a receiver that asks the hub gets the new state.
    conf->setKeepAlive(checked);
    emit keepCLicked(checked);
}

void frmConfig::on_chkEnviarLogConexao_clicked(bool checked)
{
    conf->setEnviarLogConexao(checked);
}

void frmConfig::on_rbtnPortaPadrao_toggled(bool checked)
{
    ui->spnbPortaPadrao->setEnabled(checked);
}

void frmConfig::on_tmedtTempoUpdateGoogle_timeChanged(const QTime& tempo)
{
    // Only warns and leaves the time in the field; validar() repeats the test on OK and is what
    // keeps such a value from being stored.
    if (minutosDoTempo(tempo) < 1)
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"));
}

void frmConfig::on_chkUsarProxy_toggled(bool checked)
{
    // The casts give the four different widget classes one common type, without which the list in
    // the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(ui->ledtProxyHost), static_cast<QWidget*>(ui->spnbProxyPorta),
                       static_cast<QWidget*>(ui->ledtProxyUsuario), static_cast<QWidget*>(ui->ledtProxySenha)})
        w->setEnabled(checked);
}

void frmConfig::setRadioCrescenteChanged(bool)
{
    // The click stores the order at once; aplicar() writes the same value again on OK.
    conf->setOrdemFiltro(1);
}

void frmConfig::setRadioDecrescenteChanged(bool)
{
    conf->setOrdemFiltro(0);
}

// A limit typed stores at once, also a value below the box's own minimum; a text of zeros
// stores nothing, a number outside 0..maximum is corrected in the box and stored corrected.
void frmConfig::atualizarLimite(QSpinBox* campo, const QString& texto, int maximo, int seNegativo,
                                void (cliConf::*guardar)(const int32_t&))
{
    // Calls that arrive while the box is being corrected are dropped, so the setValue() calls
    // below cannot start a second pass.
    if (m_ajustandoLimite)
        return;
    m_ajustandoLimite = true;
    bool numero = false;
    int n = texto.simplified().trimmed().toInt(&numero);
    // Text that is no number, an empty field or a number too large for an int counts as 0 from
    // here on.
    if (!numero)
        n = 0;
    // The length separates two cases of 0. "0" or an empty field is stored as 0, while "00" or a
    // number too large for an int has two characters or more and only resets the box, leaving the
    // stored limit alone.
    if (n == 0 && texto.size() >= 2) {
        campo->setValue(0);
    } else {
        // With a maximum of 500, typing 700 shows and stores 500. A negative number becomes
        // seNegativo, for which both callers pass the table's default.
        if (n < 0) {
            n = seNegativo;
            campo->setValue(n);
        } else if (n > maximo) {
            n = maximo;
            campo->setValue(n);
        }
        (conf->*guardar)(n);
    }
    // No path between setting and clearing the flag returns early; one that did would make the box
    // ignore later typing.
    m_ajustandoLimite = false;
}

void frmConfig::setTextChanged(const QString& texto)
{
    // The maximum comes from the same table entry limitarCampos() uses for the box, so typed text
    // and the arrows obey one upper limit.
    const faixaConfiguracao& f = faixasConfiguracao::de("janConfig", "numOcorrencias");
    atualizarLimite(ui->textMaxNumOcorrencias, texto, int(f.maximo), int(f.padrao), &cliConf::setNumOcorrencias);
}

void frmConfig::setHorasChanged(const QString& texto)
{
    const faixaConfiguracao& f = faixasConfiguracao::de("janConfig", "horasOcorrencias");
    atualizarLimite(ui->textMaxHorasOcorrencias, texto, int(f.maximo), int(f.padrao), &cliConf::setHorasOcorrencias);
}
