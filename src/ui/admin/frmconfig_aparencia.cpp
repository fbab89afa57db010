// The window style of the whole program, the product look of the main window, what the
// service's context allows of it, and what the dialog offers logged in and out.
#include <QAction>
#include <QApplication>
#include <QIcon>


#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/estiloicones.h"
#include "ui/admin/frmconfig.h"
#include "ui/main/frmmain.h"
#include "ui_frmconfig.h"

namespace {

// The three looks: code, what the main window and the application take, and the letter the
// report requests carry.
struct aparencia {
    // The value kept by conf->setLookAndFeel and matched by the radios: 1, 2 or 3.
    uint16_t codigo;
    const char* depuracao;
    const char* letra;
    const char* nomeAplicacao;
    const char* icone;
    // This text and prefixoTitulo stay untranslated in the table. configurarLookAndFeel passes
    // them through tr(), which finds them only because the context given to QT_TRANSLATE_NOOP is
    // this class's name.
    const char* textoNotificacoes;
    const char* prefixoTitulo;
};

const aparencia kAparencias[] = {
    {1, "Layout tavrin...", "s", "nelvi", ":/main/imagens/nelvi.png",
     QT_TRANSLATE_NOOP("frmConfig", "&Notificações Tavrin"), QT_TRANSLATE_NOOP("frmConfig", "Nelvi")},
    {2, "Layout haverund...", "h", "haverund", ":/main/imagens/quilvaro.png",
     QT_TRANSLATE_NOOP("frmConfig", "&Notificações Haverund"), QT_TRANSLATE_NOOP("frmConfig", "Quilvaro")},
    {3, "Layout orlandivex...", "o", "orlandivex", ":/main/imagens/orlandivex.png",
     QT_TRANSLATE_NOOP("frmConfig", "&Notificações OrlandiVex"), QT_TRANSLATE_NOOP("frmConfig", "Orlandivex")},
};

// Gives a pointer into the static table, so the caller never frees it. An unknown code such as 0
// gives null, which must be checked before use.
const aparencia* aparenciaDe(uint16_t codigo)
{
    for (const aparencia& a : kAparencias)
        if (a.codigo == codigo)
            return &a;
    return nullptr;
}

// These two are context values, compared with the argument of tratarLookAndFeel. They are not look
// codes, although 3 is also the code of a look.
constexpr uint16_t kContextoCoBrand = 3;
constexpr uint16_t kContextoMisto = 4;

} // namespace

// ---- window style

void frmConfig::setEstilo(const QString& posEstilo)
{
    // The match is exact and case-sensitive, so a name differing only in case counts as unknown.
    const int i = ui->cmbEstilo->findText(posEstilo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        // Moving to another index emits currentIndexChanged, and on_cmbEstilo_currentIndexChanged
        // then applies the style. Nothing is emitted when the index is already current.
        ui->cmbEstilo->setCurrentIndex(i);
        return;
    }
    // An unknown name falls back to the first item, and that item's name is stored so the settings
    // agree with what the list shows.
    ui->cmbEstilo->setCurrentIndex(0);
    conf->setEstiloString(ui->cmbEstilo->currentText());
}

void frmConfig::on_cmbEstilo_currentIndexChanged(int indice)
{
    // The index is -1 when the list has no current item, and there is then no style to apply.
    if (indice >= 0)
        estiloIcones::aplicar(ui->cmbEstilo->itemText(indice));
}

// ---- product look

void frmConfig::setLookAndFeelTavrin(bool marcado)
{
    // A call with false stores nothing, so a button losing its check cannot overwrite the code of
    // the one just chosen. Only the setting changes here; title and icons change in
    // configurarLookAndFeel.
    if (marcado)
        conf->setLookAndFeel(1);
}

void frmConfig::setLookAndFeelHaverund(bool marcado)
{
    if (marcado)
        conf->setLookAndFeel(2);
}

void frmConfig::setLookAndFeelOrlandivex(bool marcado)
{
    if (marcado)
        conf->setLookAndFeel(3);
}

QGroupBox* frmConfig::getGrbMudancaLayout()
{
    return ui->grbMudancaLayout;
}

// Shows a look on the radios without applying it. A code outside 1 to 3 leaves all three
// unchecked.
void frmConfig::setLookAndFeel(uint16_t pLayout)
{
    if (janMain)
        janMain->getAcaoNotificacoes()->setVisible(conf->isGerenciadora());
    // Exclusive radios cannot all be cleared one by one.
    for (QRadioButton* r : {ui->rbTavrin, ui->rbHaverund, ui->rbOrlandivex})
        r->setAutoExclusive(false);
    ui->rbTavrin->setChecked(pLayout == 1);
    ui->rbHaverund->setChecked(pLayout == 2);
    ui->rbOrlandivex->setChecked(pLayout == 3);
    for (QRadioButton* r : {ui->rbTavrin, ui->rbHaverund, ui->rbOrlandivex})
        r->setAutoExclusive(true);
}

// Stores and applies a look as one step. An unknown code returns before anything is touched, so
// the previous look remains whole.
void frmConfig::configurarLookAndFeel(uint16_t pLayout)
{
    const aparencia* a = aparenciaDe(pLayout);
    if (!a)
        return;
    SLOG(LOG_TESTE, " %s\n", a->depuracao);
    conf->flagRelatorio = QString::fromLatin1(a->letra);
    conf->setLookAndFeel(a->codigo);
    const QIcon icone(QString::fromLatin1(a->icone));
    QCoreApplication::setApplicationName(QString::fromLatin1(a->nomeAplicacao));
    QApplication::setWindowIcon(icone);
    // Without a main window the setting, application name and icon are already in place; only the
    // action and title are skipped.
    if (!janMain)
        return;
    QAction* notificacoes = janMain->getAcaoNotificacoes();
    notificacoes->setIcon(icone);
    notificacoes->setText(tr(a->textoNotificacoes));
    janMain->setWindowTitle(tr(a->prefixoTitulo) + QStringLiteral(" - ") + versao);
}

// Context 3 forces look 3 and hides the choice. Context 4 keeps the stored look and offers
// Orlandivex beside one other: Tavrin for variant 1, Haverund otherwise. In other contexts,
// variant 1 or 2 forces its own look, and any other variant changes nothing.
void frmConfig::tratarLookAndFeel(uint16_t iLookAndFeel)
{
    SLOG(LOG_TESTE, " %s\n", "Tratando o look and feel...");
    const uint16_t variante = conf->getCompilacaoDefault();
    if (iLookAndFeel == kContextoCoBrand) {
        ui->grbMudancaLayout->hide();
        configurarLookAndFeel(3);
    } else if (iLookAndFeel == kContextoMisto) {
        SLOG(LOG_TESTE, " %s\n", "Contexto misto...");
        ui->rbTavrin->setVisible(variante == 1);
        ui->rbHaverund->setVisible(variante != 1);
        ui->rbOrlandivex->show();
        ui->grbMudancaLayout->show();
        configurarLookAndFeel(conf->getLookAndFeel());
    } else {
        SLOG(LOG_TESTE, " %s\n", "Contexto padrão...");
        SLOG(LOG_TESTE, " Compilação default: %d\n", variante);
        if (variante == 1 || variante == 2) {
            ui->grbMudancaLayout->hide();
            configurarLookAndFeel(variante);
        }
    }
    // Read back from the settings after the branches, since they may have replaced the stored
    // look: in context 3 the radios show 3 whatever was stored before.
    setLookAndFeel(conf->getLookAndFeel());
}

// ---- logged in and out

void frmConfig::logoff()
{
    m_logado = false;
    // The expiry read in this session no longer counts as read, so it is not sent back after a
    // later login.
    m_tempoExpLido = false;
    ui->rbtnMapaNelvi->setChecked(true);
    ui->ledtMapaMapServerEnd->setEnabled(false);
    ui->ledtMapaGeoportalEnd->setEnabled(false);
    for (QWidget* aba : {ui->tabMapas, ui->tabComandos, ui->tabGoogle, ui->tabRestringirIP}) {
        // An administrator-mode login may have removed two of these pages, and indexOf then gives
        // -1.
        const int i = ui->tbwConfiguracao->indexOf(aba);
        if (i >= 0)
            ui->tbwConfiguracao->setTabEnabled(i, false);
    }
}

void frmConfig::mostrarCaixasAdministrador(bool mostrar)
{
    ui->grbConfiguracaoGrid->setVisible(mostrar);
    ui->grbConfiguracaoSom->setVisible(mostrar);
}

// An administrator-mode login takes "Comandos" and "Google Earth" away; the next login
// outside that mode puts them back after "Mapas", with their captions.
void frmConfig::logon()
{
    m_logado = true;
    QTabWidget* abas = ui->tbwConfiguracao;
    // The flag makes removal happen once. On a repeated administrator login the pages have no
    // index, and the saved captions would be overwritten with empty text.
    if (conf->getLoginAdministrador() && !m_abasRemovidas) {
        mostrarCaixasAdministrador(false);
        // Captions belong to the tab, not the page, so they are read before removeTab discards
        // them.
        m_tituloComandos = abas->tabText(abas->indexOf(ui->tabComandos));
        m_tituloGoogle = abas->tabText(abas->indexOf(ui->tabGoogle));
        abas->removeTab(abas->indexOf(ui->tabComandos));  // the pages stay, kept by the tab widget's stack
        abas->removeTab(abas->indexOf(ui->tabGoogle));
        m_abasRemovidas = true;
    } else if (!conf->getLoginAdministrador() && m_abasRemovidas) {
        mostrarCaixasAdministrador(true);
        // Looked up at this moment because the positions depend on the tabs present: with "Mapas"
        // at 2, "Comandos" goes to 3 and "Google Earth" to 4.
        const int mapas = abas->indexOf(ui->tabMapas);
        abas->insertTab(mapas + 1, ui->tabComandos, m_tituloComandos);
        abas->insertTab(mapas + 2, ui->tabGoogle, m_tituloGoogle);
        m_abasRemovidas = false;
    }
    // Runs after the tabs are put back or taken away, so restored ones are enabled too and removed
    // ones are skipped.
    for (QWidget* aba : {ui->tabOcorrencia, ui->tabMapas, ui->tabComandos, ui->tabGoogle, ui->tabRegiaoIdioma}) {
        const int i = abas->indexOf(aba);
        if (i >= 0)
            abas->setTabEnabled(i, true);
    }
    ui->grbTempoExp->show();
}
