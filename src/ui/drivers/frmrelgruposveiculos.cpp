/*
 * Offers one list widget for three kinds of items and turns the choice into a code and a string of
 * ids. A change of kind empties the list and refills it: logins and groups at once from rows kept
 * here, vehicles through an item builder that reports later. Answers and finished reads replace
 * the kept rows and run the same refill, but only when their kind is the one on show. avisar()
 * follows both the reader and the builder and signals only real changes of the busy state.
 */
#include "ui/drivers/frmrelgruposveiculos.h"

#include <QSignalBlocker>

#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivers/montadoritens.h"
#include "base/sdebug.h"
#include "ui_frmrelgruposveiculos.h"

namespace {
// These values serve as positions in the combo box and as rows of the code table in
// getTipoSelecao(), so the order of the addItem() calls and of that table must match them.
enum entrada { logins = 0, grupos = 1, veiculos = 2 };
}

FrmRelGruposVeiculos::FrmRelGruposVeiculos(QWidget* parent, cliConf* conf, int32_t maximo)
    : QWidget(parent), ui(new Ui::FrmRelGruposVeiculos), m_maximo(maximo), m_conf(conf),
      m_leitor(new leitorFrota(this, conf)), m_montador(new montadorItens(this))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->listWidget->setUniformItemSizes(true);  // plain rows: a whole fleet's layout in one measure
    ui->labelMaxItensSell->setText(tr("Seleção máxima de %1 itens").arg(m_maximo));
    connect(m_leitor, &leitorFrota::pronto, this, &FrmRelGruposVeiculos::veiculosLidos);
    // The finished items go in before avisar() runs, so whoever hears ocupado(false) finds the
    // list already filled.
    connect(m_montador, &montadorItens::pronta, this, [this] {
        montadorItens::trocar(ui->listWidget, m_montador->tomar());
        avisar();
    });
    ui->cbTodos->setChecked(true);
    {
        // Starts on groups: the logins are read from the store once they are shown.
        const QSignalBlocker quieto(ui->comboBox);
        // Without the blocker the first addItem() would move the index from -1 to 0 and run the
        // slot for logins, reading the store too early. Since the signals are held back, the slot
        // is called by hand below.
        ui->comboBox->addItem(tr("Logins"), logins);
        ui->comboBox->addItem(tr("Grupos"), grupos);
        ui->comboBox->addItem(tr("Veículos"), veiculos);
        ui->comboBox->setCurrentIndex(grupos);
    }
    on_comboBox_currentIndexChanged(grupos);
    m_leitor->ler();
}

// The fleet kept for the vehicle list goes a slice per turn, not with the window in one.
FrmRelGruposVeiculos::~FrmRelGruposVeiculos() { leitorFrota::descartar(std::move(m_veiculos)); }

void FrmRelGruposVeiculos::veiculosLidos()
{
    // The old records are handed over for disposal before the new ones take their place. If
    // vehicles are on show, the slot runs again, because it builds nothing while the reader is
    // still busy.
    leitorFrota::descartar(std::move(m_veiculos));
    m_veiculos = m_leitor->tomar();
    if (ui->comboBox->currentIndex() == veiculos)
        on_comboBox_currentIndexChanged(veiculos);
}

// Busy while the vehicles are chosen to be shown and are not in the list yet.
void FrmRelGruposVeiculos::avisar()
{
    // Reading and item making count as one busy period, and leaving the vehicles ends it even if
    // the reader is still at work.
    const bool agora = ui->comboBox->currentIndex() == veiculos && (m_leitor->lendo() || m_montador->montando());
    if (agora == m_carregando)
        return;
    m_carregando = agora;
    emit ocupado(agora);
}

void FrmRelGruposVeiculos::lerLogins()
{
    m_loginsLidos = true;
    m_logins.clear();
    const QList<QStringList> tabela = m_conf->getLogins();
    for (const QStringList& l : tabela) {
        // Rows with fewer than three columns are skipped, so the later at(0) to at(2) need no
        // check of their own; further columns are not copied.
        if (l.size() >= 3)
            m_logins << QStringList{l.at(0), l.at(1), l.at(2)};
    }
}

QString FrmRelGruposVeiculos::getTipoSelecao() const
{
    static const char* const kCodigos[][2] = {{"LS", "TL"}, {"GS", "TG"}, {"VS", "TV"}};
    const int i = ui->comboBox->currentIndex();
    if (i < logins || i > veiculos)
        return QString();
    return QString::fromLatin1(kCodigos[i][ui->cbTodos->isChecked() ? 1 : 0]);
}

QString FrmRelGruposVeiculos::getIdsSelecionados() const
{
    if (ui->cbTodos->isChecked())
        return QString();
    QStringList ids;
    for (const QListWidgetItem* item : ui->listWidget->selectedItems())
        ids << QString::number(item->data(Qt::UserRole).toInt());
    return ids.join(QLatin1Char(','));
}

void FrmRelGruposVeiculos::on_comboBox_currentIndexChanged(int index)
{
    QListWidget* lista = ui->listWidget;
    // A vehicle build still under way must be dropped first, or its items would later replace the
    // list of the kind chosen now.
    m_montador->cancelar();
    lista->clear();
    const auto adicionar = [lista](const QString& texto, const QVariant& id) {
        auto* item = new QListWidgetItem(texto, lista);
        item->setData(Qt::UserRole, id);
    };
    switch (index) {
    case logins:
        if (!m_loginsLidos)
            lerLogins();
        for (const QStringList& l : qAsConst(m_logins)) {
            // Logins whose id is zero, negative or not a number are not offered.
            if (l.at(0).toInt() > 0)
                adicionar(QStringLiteral("%1: %2").arg(l.at(1), l.at(2)), l.at(0).toInt());
        }
        break;
    case grupos:
        for (const QStringList& g : qAsConst(m_grupos)) {
            if (g.size() >= 2)
                adicionar(g.at(1), g.at(0).toInt());
        }
        break;
    case veiculos:
        if (!m_leitor->lendo())
            m_montador->montar(m_veiculos.size(), [frota = m_veiculos] {
                QList<QListWidgetItem*> itens;
                itens.reserve(frota.size());
                for (const dadosVeiculo& v : frota) {
                    if (v.getVeioid() == 0)
                        continue;
                    auto* item = new QListWidgetItem(v.getVeiplaca());
                    item->setData(Qt::UserRole, v.getVeioid());
                    itens << item;
                }
                return itens;
            }, false);
        break;
    default:
        break;
    }
    avisar();
}

void FrmRelGruposVeiculos::on_cbTodos_toggled(bool marcado)
{
    ui->listWidget->setEnabled(!marcado);
    ui->labelMaxItensSell->setVisible(!marcado);
    ui->listWidget->clearSelection();
}

// A choice past the maximum is undone at once; each undo changes the selection again, until
// the count is within the limit.
void FrmRelGruposVeiculos::on_listWidget_itemSelectionChanged()
{
    const QList<QListWidgetItem*> escolhidos = ui->listWidget->selectedItems();
    // With a maximum of 3 and 5 rows chosen, this call deselects one, the signal runs the slot
    // again with 4, and it ends at 3.
    if (!escolhidos.isEmpty() && escolhidos.size() > m_maximo)
        escolhidos.last()->setSelected(false);
}

int FrmRelGruposVeiculos::pedirListas()
{
    // A request counts as sent if it moved the ticket counter. From 7, logins moving it to 8 and
    // groups leaving it at 8 gives 1. Testing for a difference rather than for a larger number
    // also holds when the 16 bits wrap to 0.
    const uint16_t antes = m_conf->proximoTicket();
    m_conf->solicitarLogins(this);
    const uint16_t depois = m_conf->proximoTicket();
    m_conf->solicitarGrupoVeiculos(this);
    return (depois != antes ? 1 : 0) + (m_conf->proximoTicket() != depois ? 1 : 0);
}

// Its own answer is one of the lists its window waits on.
void FrmRelGruposVeiculos::contar(uint16_t ticket)
{
    // Answers to requests made by others still refresh the lists, but they must not count toward
    // this window's wait.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    if (esperaAbertura* e = esperaAbertura::da(window()))
        e->carregada(ticket);
}

void FrmRelGruposVeiculos::getLoginsOk(uint16_t ticket)
{
    // Only marks the kept logins as stale; they are read again now if on show, otherwise when the
    // user next picks them.
    m_loginsLidos = false;
    if (ui->comboBox->currentIndex() == logins)
        on_comboBox_currentIndexChanged(logins);
    contar(ticket);
}

void FrmRelGruposVeiculos::carregarGrupoVeiculosOk(uint16_t ticket, const QList<QStringList>& linhas)
{
    m_grupos = linhas;
    if (ui->comboBox->currentIndex() == grupos)
        on_comboBox_currentIndexChanged(grupos);
    contar(ticket);
}
