/*
 * Dialog that moves drivers between groups through two filtered lists of the same drivers. exec()
 * requests groups, drivers and memberships; each answer is matched to its ticket, and
 * montarSeCompleto() fills the widgets when all three are in. comboBox filters listWidget_2 and
 * comboBox_3 filters listWidget, and each combo is also the target for drivers moved from the
 * opposite list. m_grupos holds the memberships that filtering and moving rely on, and
 * setGrupoMotoristaOk() updates it as moves are confirmed.
 */
#include "ui/drivers/frmassociarmotoristasgrupos.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "ui/common/listascompletas.h"
#include "ui/drivers/frmcadgrupoedit.h"
#include "ui_frmassociarmotoristasgrupos.h"

namespace {
// Combo data beside real group ids: kTodos switches the filter off, while kSemGrupo is compared
// like any id, matching membership rows whose group is "0".
const QString kTodos = QStringLiteral("-1");
const QString kSemGrupo = QStringLiteral("0");
}  // namespace

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::frmassociarmotoristasgrupos>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    // setupUi() also connects the on_..._clicked and on_..._currentIndexChanged slots by widget
    // name, so renaming a widget in the form breaks its connection.
    ui->setupUi(this);
    m_listas = new listasCompletas(this, conf);
    for (const lista l : {kGrupos, kMotoristas, kDados})
        m_listas->declarar(l);
    m_listas->proteger({ui->pushButton, ui->pushButton_2});
}

frmassociarmotoristasgrupos::~frmassociarmotoristasgrupos() = default;

// On screen at once, loading until the drivers' groups come (asked from its own loop, so
// the window is already modal).
int frmassociarmotoristasgrupos::exec()
{
    QTimer::singleShot(0, this, [this] {
        if (!esperaAbertura::de(this, conf)->abrir())
            return;
        m_listas->abrir();
        m_listas->pedir(kGrupos, [this] { emit getGrupoMotoristas(this); });
        m_listas->pedir(kMotoristas, [this] { emit getListaMotoristas(this); });
        m_listas->pedir(kDados, [this] { emit getDadosMotoristas(this); });
    });
    return QDialog::exec();
}

void frmassociarmotoristasgrupos::grupoMotoristaOk(uint16_t, uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante == this && m_listas->chegou(nrTicket))
        montarSeCompleto();
}

void frmassociarmotoristasgrupos::limpar()
{
    ui->comboBox->clear();
    ui->comboBox_3->clear();
    ui->listWidget->clear();
    ui->listWidget_2->clear();
}

void frmassociarmotoristasgrupos::getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this || !m_listas->atual(nrTicket))
        return;
    // Stored before montarSeCompleto(), which may build the lists from it at once, and only after
    // the ticket checks, so a refused answer cannot replace the rows.
    m_motoristas = lstMotoristas;
    m_listas->chegou(nrTicket);
    montarSeCompleto();
}

void frmassociarmotoristasgrupos::getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno)
{
    if (conf->getComando(nrTicket).solicitante != this || !m_listas->atual(nrTicket))
        return;
    m_grupos = lstRetorno;
    m_listas->chegou(nrTicket);
    montarSeCompleto();
}

// The groups are read from the store only once their answer stored them whole.
void frmassociarmotoristasgrupos::montarSeCompleto()
{
    if (!m_listas->completas() || !esperaAbertura::de(this, conf)->carregada())
        return;
    const QList<QStringList> grupos = conf->getGrupoMotorista();
    for (QComboBox* c : {ui->comboBox, ui->comboBox_3}) {
        const QSignalBlocker bloqueio(c);
        c->clear();
        c->addItem(tr("Todos"), kTodos);
        c->addItem(tr("Sem Grupo"), kSemGrupo);
        // Entry 0 of the stored list is skipped; with an empty list only the two fixed choices
        // remain.
        for (int i = 1; i < grupos.size(); ++i)
            c->addItem(frmCadGrupoEdit::parteDoGrupo(grupos[i].value(1)), grupos[i].value(0));
    }
    ui->pushButton->setEnabled(false);
    ui->pushButton_2->setEnabled(false);
    ui->listWidget->clear();
    ui->listWidget_2->clear();
    QHash<QString, QString> nomes;
    for (const QStringList& m : qAsConst(m_motoristas))
        nomes.insert(m.value(0), m.value(1));  // the last one of an id, if several
    // Items come from the membership rows, not from the drivers: a driver without such a row is
    // not listed, and one missing from m_motoristas shows as "Sem nome".
    for (const QStringList& g : qAsConst(m_grupos)) {
        const QString nome = nomes.value(g.value(0), tr("Sem nome"));
        for (QListWidget* l : {ui->listWidget_2, ui->listWidget}) {
            auto* item = new QListWidgetItem(nome);
            item->setData(Qt::UserRole, g.value(0));
            l->addItem(item);
        }
    }
}

void frmassociarmotoristasgrupos::regraBotoes()
{
    // Each button needs a real target that differs from the other pane's group. With "5" on the
    // left and "-1" on the right, only pushButton, which moves into the left group, is enabled.
    const QString l = ui->comboBox->currentData().toString(), r = ui->comboBox_3->currentData().toString();
    ui->pushButton->setEnabled(l != r && l != kTodos);
    ui->pushButton_2->setEnabled(l != r && r != kTodos);
}

// Shows the drivers of the pane's group; a driver without a membership row keeps its state.
void frmassociarmotoristasgrupos::filtrarPainel(QComboBox* combo, QListWidget* lista)
{
    // mover() acts on the selection, so none may be left over from the group shown before.
    lista->clearSelection();
    regraBotoes();
    const QString v = combo->currentData().toString();
    QHash<QString, QString> grupoDe;
    for (const QStringList& g : qAsConst(m_grupos))
        grupoDe.insert(g.value(0), g.value(1));  // the last row decides
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* it = lista->item(i);
        if (v == kTodos) {
            it->setHidden(false);
            continue;
        }
        const auto g = grupoDe.constFind(it->data(Qt::UserRole).toString());
        if (g != grupoDe.constEnd())
            it->setHidden(g.value() != v);
    }
}

void frmassociarmotoristasgrupos::on_comboBox_currentIndexChanged(int)
{
    filtrarPainel(ui->comboBox, ui->listWidget_2);
}

void frmassociarmotoristasgrupos::on_comboBox_3_currentIndexChanged(int)
{
    filtrarPainel(ui->comboBox_3, ui->listWidget);
}

// One request per selected driver not already in the target group; the screen changes with
// the answers.
void frmassociarmotoristasgrupos::mover(QListWidget* origem, QComboBox* destino)
{
    const uint32_t alvo = destino->currentData().toString().toUInt();
    for (const QListWidgetItem* it : origem->selectedItems()) {
        const uint32_t motorista = it->data(Qt::UserRole).toUInt();
        // A driver without a membership row counts as group 0, so moving it to "Sem Grupo" sends
        // nothing.
        uint32_t antigo = 0;
        for (const QStringList& g : qAsConst(m_grupos))
            if (g.value(0).toUInt() == motorista) {
                antigo = g.value(1).toUInt();
                break;
            }
        if (antigo != alvo)
            emit setGrupoMotorista(this, motorista, antigo, alvo);
    }
}

void frmassociarmotoristasgrupos::on_pushButton_2_clicked()
{
    mover(ui->listWidget_2, ui->comboBox_3);
}

void frmassociarmotoristasgrupos::on_pushButton_clicked()
{
    mover(ui->listWidget, ui->comboBox);
}

void frmassociarmotoristasgrupos::setGrupoMotoristaOk(uint16_t, uint32_t motooid, uint32_t idGrupo)
{
    for (QStringList& g : m_grupos)
        if (g.value(0).toUInt() == motooid && g.size() > 1) {
            // Written as plain decimal text because filtrarPainel() compares it with the combo's
            // data as strings.
            g[1] = QString::number(idGrupo);
            break;
        }
    // Both panes are filtered again: after a move from "0" to "5", the driver disappears from a
    // pane showing "0" and appears in one showing "5". This also clears both selections.
    filtrarPainel(ui->comboBox, ui->listWidget_2);
    filtrarPainel(ui->comboBox_3, ui->listWidget);
}
