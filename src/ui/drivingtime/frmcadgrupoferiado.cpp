/*
 * Lists the holiday tables and passes additions, edits and deletions on as signals. Opening or a
 * change of its own starts a round of two requests, and the grid is filled from the store when the
 * wait for them is over. Adding and editing share one modal editor, whose result goes out as a
 * single signal. An accepted change starts a new round instead of altering the grid in place, so
 * the rows shown come from the store.
 */
#include "ui/drivingtime/frmcadgrupoferiado.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadferiados.h"
#include "ui/common/listascompletas.h"
#include "ui_frmcadgrupoferiado.h"
#include "ui/main/sobrassessao.h"

namespace {
enum acaoTabela { inserir = 1, atualizar = 2, excluir = 3 };
}  // namespace

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadGrupoFeriado>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->twGrupos});
    setWindowTitle(tr("Tabelas de Feriados"));
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kGrupos);
    m_listas->declarar(kFeriados);
    m_listas->proteger({ui->btnEditar, ui->twGrupos});
    acoesDoEscolhido::ligar(ui->twGrupos, {ui->btnEditar, ui->btnExcluir});
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadGrupoFeriado::~frmCadGrupoFeriado() = default;

void frmCadGrupoFeriado::show()
{
    // Nothing is requested when the opening is refused. Otherwise the wait is opened first,
    // because the requests below are counted against it.
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    m_listas->abrir();
    pedirListas();
}

void frmCadGrupoFeriado::pedirListas()
{
    // The number of answers to wait for is set before the first request goes out, and must match
    // the number of lists asked for below.
    esperaAbertura::de(this, conf)->esperarPartes(2);
    // Both lists are restarted before either is requested, so the first request does not go out
    // with the other list still at its earlier round.
    for (const lista l : {kGrupos, kFeriados})
        m_listas->recomecar(l);
    m_listas->pedir(kGrupos, [this] { emit getGruposFeriados(this); });
    m_listas->pedir(kFeriados, [this] { emit getFeriados(this); });
}

void frmCadGrupoFeriado::getGrupoFeriadosOk(uint16_t ticket) { chegou(ticket); }
void frmCadGrupoFeriado::getFeriadosOK(uint16_t ticket) { chegou(ticket); }

// The tables are drawn once the window waits for nothing: the store then holds the last
// answers of both lists, in whatever order they came.
void frmCadGrupoFeriado::chegou(uint16_t ticket)
{
    // The list tracker is told of every ticket, even one that the wait below does not accept and
    // that therefore draws nothing.
    m_listas->chegou(ticket);
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (e->aplicar(ticket) && !e->aguardando())
        carregarGrupos();
}

void frmCadGrupoFeriado::carregarGrupos()
{
    grupos = conf->getGruposFeriado();
    QTableWidget* t = ui->twGrupos;
    // clear() removes the header items as well, so the heading has to be set again on each load.
    t->clear();
    t->setColumnCount(1);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Tabela de Feriados")));
    t->setRowCount(grupos.size());
    int linha = 0;
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g, ++linha) {
        auto* item = new QTableWidgetItem(g.value());
        // Sorting separates the row number from the map order, so each row carries its own id.
        // With 1 = Sul and 2 = Norte, row 0 ends up as Norte with id 2.
        item->setData(Qt::UserRole, g.key());
        t->setItem(linha, 0, item);
    }
    t->sortItems(0, Qt::AscendingOrder);
}

void frmCadGrupoFeriado::abrirTabela(bool editar)
{
    QTableWidgetItem* item = ui->twGrupos->currentItem();
    // The double click comes through here too, so completeness is tested again and not left to the
    // state of the button. A new table needs neither a row nor complete lists.
    if (editar && (!item || !m_listas->completas()))
        return;
    // Id and name are copied before the editor runs. Its event loop can deliver an answer that
    // redraws the grid and deletes the item.
    const int id = editar ? item->data(Qt::UserRole).toInt() : 0;
    const QString nome = editar ? grupos.value(id) : QString();
    frmCadFeriados editor(this, conf, id, nome);
    // Closing this window ends the editor with result 0, which is the same as cancelling: nothing
    // is sent.
    connect(this, SIGNAL(closeChild(int)), &editor, SLOT(done(int)));
    if (editor.exec() != 0)
        emit insereAtualizaGrupoFeriado(this, editar ? atualizar : inserir, id, editor.nome, &editor.feriados);
    disconnect(this, nullptr, &editor, nullptr);
}

void frmCadGrupoFeriado::on_btnAdicionar_clicked() { abrirTabela(false); }
void frmCadGrupoFeriado::on_btnEditar_clicked() { abrirTabela(true); }
void frmCadGrupoFeriado::on_twGrupos_doubleClicked(const QModelIndex&) { abrirTabela(true); }

void frmCadGrupoFeriado::on_btnExcluir_clicked()
{
    QTableWidgetItem* item = ui->twGrupos->currentItem();
    if (!item)
        return;
    if (conf->getApresentador().perguntar(this, tr("Excluir"),
                                          tr("Deseja excluir a Tabela de Feriados \"%1\"?").arg(item->text())))
        emit insereAtualizaGrupoFeriado(this, excluir, item->data(Qt::UserRole).toInt(), QString(), nullptr);
}

// Tables and holidays are asked for again, under the veil until both are in.
void frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK(uint16_t nrTicket)
{
    const stComando c = conf->getComando(nrTicket);
    // Answers to other windows' commands are ignored here, so only the window that made the change
    // reports it and reloads.
    if (c.solicitante != this)
        return;
    // The command's data holds the action number: 3 reads as deleted, 1 and 2 both as saved.
    const QString feito = c.dados.toInt() == excluir ? tr("Excluí­da") : tr("Salva");
    sucessoUnico::informar(conf, this, nrTicket, QString(), tr("Tabela de Feriados \"%1\" com Sucesso!").arg(feito));
    esperaAbertura::de(this, conf)->recarregar();
    pedirListas();  // also when closed meanwhile: other windows read the tables from the store
}

void frmCadGrupoFeriado::closeEvent(QCloseEvent* e)
{
    emit closeChild(0);
    QDialog::closeEvent(e);
}

void frmCadGrupoFeriado::esvaziarSessao()
{
    grupos.clear();
    sobrasSessao::esvaziar({ui->twGrupos});
}
