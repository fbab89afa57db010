// The "Região e Idioma" tab: the user's time zone and language, written into the user
// configuration on OK and sent to the service, which offers a restart to apply them.
#include <QComboBox>
#include <QDateTime>
#include <QListView>
#include <QLocale>
#include <QStandardItemModel>
#include <algorithm>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "platform/apresentador.h"
#include "ui/admin/frmconfig.h"
#include "ui/common/referenciaguardada.h"
#include "ui_frmconfig.h"

namespace {

constexpr int kColunaId = 1;
constexpr int kColunaTexto = 2;
constexpr uint16_t kIdiomaSistema = 1;
constexpr uint16_t kListaIdiomas = 421;  // the service's languages, loaded at login

// The languages this client speaks, as the service's list names them: each in its own words.
const struct {
    uint16_t id;
    const char* locale;
    const char* nome;
} kIdiomasConhecidos[] = {
    {2, "pt_BR", "Português (Brasil)"},
    {3, "es_AR", "Español (Argentina)"},
    {4, "en_GB", "English (UK)"},
};

// A language kept by id or locale alone (the service's list not loaded) named in words, never
// by its bare number.
QString nomeDoIdioma(const stIdioma& i)
{
    if (!i.getNome().isEmpty())
        return i.getNome();
    for (const auto& k : kIdiomasConhecidos)
        if (i.getId() == k.id || (!i.getLocale().isEmpty() && i.getLocale() == QLatin1String(k.locale)))
            return QString::fromUtf8(k.nome);
    QString nativo = i.getLocale().isEmpty() ? QString() : QLocale(i.getLocale()).nativeLanguageName();
    if (!nativo.isEmpty() && QLocale(i.getLocale()).language() != QLocale::C)
        return nativo.left(1).toUpper() + nativo.mid(1);
    return frmConfig::tr("Idioma de código %1").arg(i.getId());
}

} // namespace

void frmConfig::carregarRegiaoIdioma()
{
    SLOG(LOG_ES, " %s\n", "carregarRegiaoIdioma()");
    if (!m_logado)
        ui->tbwConfiguracao->setTabEnabled(ui->tbwConfiguracao->indexOf(ui->tabRegiaoIdioma), false);

    // By standard offset, and by name (the store's order) within one offset.
    QList<QTimeZone> fusos = conf->getListTimezone();
    const QDateTime agora = QDateTime::currentDateTime();
    QList<QPair<int, QTimeZone>> ordenados;
    ordenados.reserve(fusos.size());
    for (const QTimeZone& f : fusos)
        ordenados.append({f.standardTimeOffset(agora), f});
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    ui->cmbTz->clear();
    auto* modelo = new QStandardItemModel(ordenados.size(), 3, this);
    for (int i = 0; i < ordenados.size(); ++i) {
        const QTimeZone& f = ordenados.at(i).second;
        modelo->setItem(i, 0, new QStandardItem(QString::number(ordenados.at(i).first)));
        modelo->setItem(i, kColunaId, new QStandardItem(QString::fromLatin1(f.id())));
        modelo->setItem(i, kColunaTexto, new QStandardItem(QStringLiteral("(") + conf->textoOffsetUtc(f)
                                                           + QStringLiteral(") ") + conf->nomeFusoHorario(f)));
    }
    auto* lista = new QListView;
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->cmbTz->setModel(modelo);
    ui->cmbTz->setView(lista);  // the combo box owns the list and drops the previous one
    ui->cmbTz->setModelColumn(kColunaTexto);
    ui->cmbTz->setFocusPolicy(Qt::NoFocus);
    if (m_modeloFusos)
        m_modeloFusos->deleteLater();
    m_modeloFusos = modelo;
    m_listaFusos = lista;

    if (configUsuario::instancia().getTimeZone().isEmpty())
        on_rbTzPadrao_clicked();
    else
        on_rbTzDiferente_clicked();

    ui->cmbIdioma->clear();
    ui->cmbIdioma->addItem(tr("Selecione..."), uint(kIdiomaSistema));
    for (const stIdioma& i : conf->getListaIdiomas())
        ui->cmbIdioma->addItem(i.getNome(), uint(i.getId()));
    m_idiomaEscolhido = false;
    if (idiomaMostrado().getId() == kIdiomaSistema)
        on_rbIdiomaPadrao_clicked();
    else
        on_rbIdiomaDiferente_clicked();
}

void frmConfig::ocultarFusoHorario()
{
    if (conf->fusoHorarioSistema.ativo)
        return;
    ui->rbTzDiferente->hide();
    ui->cmbTz->hide();
    ui->grbFusoHorario->hide();
}

// Both radios show the zone in force, not one chosen earlier and not applied; a zone in force
// that the list lacks leaves no zone chosen rather than the list's first.
void frmConfig::selecionarFusoEmVigor()
{
    const QString emVigor = QString::fromLatin1(conf->getTimeZone().id());
    for (int linha = 0; linha < m_modeloFusos->rowCount(); ++linha) {
        if (m_modeloFusos->item(linha, kColunaId)->text() != emVigor)
            continue;
        ui->cmbTz->setCurrentIndex(linha);
        const QModelIndex indice = m_modeloFusos->index(linha, kColunaTexto);
        m_listaFusos->selectionModel()->setCurrentIndex(
            indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    ui->cmbTz->setCurrentIndex(-1);
    m_listaFusos->selectionModel()->clear();
}

void frmConfig::on_rbTzPadrao_clicked()
{
    ui->rbTzPadrao->setChecked(true);
    ui->cmbTz->setEnabled(false);
    selecionarFusoEmVigor();
}

void frmConfig::on_rbTzDiferente_clicked()
{
    ui->rbTzDiferente->setChecked(true);
    ui->cmbTz->setEnabled(true);
    selecionarFusoEmVigor();
}

void frmConfig::on_rbIdiomaPadrao_clicked()
{
    ui->rbIdiomaPadrao->setChecked(true);
    ui->cmbIdioma->setEnabled(false);
    ui->cmbIdioma->setCurrentIndex(0);
}

// The language OK sends unless the operator picks another: the configured one, or, while the
// service's list is not loaded, the one the service keeps (aplicarRegiaoIdioma leaves it that).
stIdioma frmConfig::idiomaMostrado() const
{
    const configUsuario& cfg = configUsuario::instancia();
    const stIdioma proprio = cfg.getIdioma();
    if (referenciaGuardada::carregada(conf, kListaIdiomas) || cfg.getIdiomaServico() == 0
        || cfg.getIdiomaServico() == proprio.getId())
        return proprio;
    return stIdioma(cfg.getIdiomaServico(), QString(), QString());
}

// The language to be sent while the service's list is not loaded: kept, shown as not loaded.
void frmConfig::on_rbIdiomaDiferente_clicked()
{
    ui->rbIdiomaDiferente->setChecked(true);
    ui->cmbIdioma->setEnabled(true);
    stIdioma i = idiomaMostrado();
    if (i.getId() == kIdiomaSistema) {
        ui->cmbIdioma->setCurrentIndex(0);
        return;
    }
    // A language of the settings file that no login named yet: the list's entry of its locale.
    for (const stIdioma& l : conf->getListaIdiomas())
        if (i.getId() == 0 && !i.getLocale().isEmpty() && l.getLocale() == i.getLocale())
            i = l;
    const QString nome = nomeDoIdioma(i);
    // A loaded list without it shows no language: one it does not name cannot be sent back.
    const QString procurado = QString::number(i.getId());
    for (int k = 1; k < ui->cmbIdioma->count(); ++k)
        if (ui->cmbIdioma->itemData(k).toString() == procurado) {
            ui->cmbIdioma->setCurrentIndex(k);
            return;
        }
    if (referenciaGuardada::carregada(conf, kListaIdiomas))
        ui->cmbIdioma->setCurrentIndex(-1);
    else
        referenciaGuardada::selecionar(ui->cmbIdioma, uint(i.getId()), conf, kListaIdiomas, nome, QString(), 1);
}

void frmConfig::aplicarRegiaoIdioma()
{
    configUsuario& cfg = configUsuario::instancia();
    if (ui->rbTzDiferente->isChecked()) {
        // The zone shown in the box: the popup's row and the keyboard's choice alike.
        const int linha = ui->cmbTz->currentIndex();
        if (linha >= 0) {
            cfg.setTimeZone(QString::fromLatin1(m_modeloFusos->item(linha, kColunaId)->text().toLatin1()));
        } else {
            conf->getApresentador().aviso(this, tr("Aviso"), tr("Nenhum fuso horário foi selecionado."));
            cfg.setTimeZone(cfg.getTimeZone());
        }
    } else if (ui->rbTzPadrao->isChecked()) {
        cfg.setTimeZone(QString());
    }
    if (!m_logado)
        return;
    // A list left without an item, or the language kept while the list is not loaded, keeps the
    // configured language; one the operator did not choose while the list is not loaded goes
    // back to the service as it keeps it.
    const bool listaLida = referenciaGuardada::carregada(conf, kListaIdiomas);
    cfg.setManterIdiomaServico(!listaLida && !m_idiomaEscolhido);
    if (ui->cmbIdioma->currentIndex() >= 0 && referenciaGuardada::guardado(ui->cmbIdioma).isNull()
        && (listaLida || m_idiomaEscolhido)) {
        const uint16_t id = static_cast<uint16_t>(ui->cmbIdioma->currentData().toUInt());
        stIdioma idioma = conf->getIdiomaById(id);
        // "Selecione..." stands for the system's language, also when the service lists no entry 1.
        if (idioma.getId() != id)
            idioma = stIdioma(id, QString(), QString());
        cfg.setIdioma(idioma);
    }
    emit signalEnviarUserConfigs();
    emit signalExibirEscolhaReiniciarNelviIdioma('c');
}
