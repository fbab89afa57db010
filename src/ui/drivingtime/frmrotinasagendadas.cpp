#include "ui/drivingtime/frmrotinasagendadas.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadoscliente.h"
#include "ui/drivingtime/frmeditarrotinatd.h"
#include "ui_frmrotinasagendadas.h"
#include "ui/main/sobrassessao.h"

namespace {
enum acaoRotina { inserir = 1, atualizar = 2, excluir = 3 };
enum coluna { colCliente, colGrupo, colPeriodo, colNome, kColunas };

QTableWidgetItem* celula(const QString& texto, const QVariant& dado, bool dica)
{
    auto* item = new QTableWidgetItem(texto);
    if (dado.isValid())
        item->setData(Qt::UserRole, dado);
    if (dica)
        item->setToolTip(texto);
    return item;
}
QStringList cabecalhos()
{
    return {frmRotinasAgendadas::tr("Cliente"), frmRotinasAgendadas::tr("Grupo de Motoristas"),
            frmRotinasAgendadas::tr("Perí­odo"), frmRotinasAgendadas::tr("Nome Agendamento")};
}
}  // namespace

frmRotinasAgendadas::frmRotinasAgendadas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRotinasAgendadas>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its columns share the view: it is made wide enough for every header whole, so it never
    // scrolls sideways (a longer text is cut, whole in its tool tip).
    QTableWidget* t = ui->twRotinas;
    t->setColumnCount(kColunas);
    t->setHorizontalHeaderLabels(cabecalhos());
    int largura = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width() + kColunas;
    for (int c = 0; c < kColunas; ++c)
        largura += t->horizontalHeader()->sectionSizeHint(c);
    t->setMinimumWidth(largura);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->twRotinas});
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmRotinasAgendadas::~frmRotinasAgendadas() = default;

// The first two answers refresh the store the rows and the editor read.
void frmRotinasAgendadas::show()
{
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (!e->abrir())
        return;
    e->esperarPartes(3);
    emit getGrupoMotoristas(this);
    emit getGruposFeriados(this);
    emit getRotinasAgendadasTD(this);
}

void frmRotinasAgendadas::getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista)
{
    if (!esperaAbertura::de(this, conf)->aplicar(ticket))
        return;
    rotinas = lista ? *lista : QList<stRotinaAgendada>();
    mostrarSeCompleta();
}

void frmRotinasAgendadas::grupoMotoristaOk(uint16_t, uint16_t ticket)
{
    if (esperaAbertura::de(this, conf)->aplicar(ticket))
        mostrarSeCompleta();
}

void frmRotinasAgendadas::getGrupoFeriadosOk(uint16_t ticket)
{
    if (esperaAbertura::de(this, conf)->aplicar(ticket))
        mostrarSeCompleta();
}

// The rows are made once the window waits for nothing: the names they show are then those of
// the last answers, in whatever order they came.
void frmRotinasAgendadas::mostrarSeCompleta()
{
    if (!esperaAbertura::de(this, conf)->aguardando())
        preencherTabela();
}

// Rows end ordered by driver group, client, period and name (stable sorts, last key first).
void frmRotinasAgendadas::preencherTabela()
{
    QTableWidget* t = ui->twRotinas;
    t->clear();
    t->setColumnCount(kColunas);
    t->setHorizontalHeaderLabels(cabecalhos());
    t->setRowCount(rotinas.size());
    const QString periodo = tr("De %1 até %2");
    for (int i = 0; i < rotinas.size(); ++i) {
        const stRotinaAgendada& r = rotinas.at(i);
        const QString cliente = conf->getCliente(r.idCliente).getClinome();
        const QString grupo = r.idGrupoMotorista > 0 ? conf->getNomeGrupoMotorista(uint32_t(r.idGrupoMotorista), false)
                                                     : tr("Todos os Motoristas");
        t->setItem(i, colCliente, celula(cliente, cliente, false));
        t->setItem(i, colGrupo, celula(grupo, r.idGrupoMotorista, true));
        t->setItem(i, colPeriodo, celula(periodo.arg(r.diaInicial, 2, 10, QLatin1Char('0')).arg(r.diaFinal, 2, 10, QLatin1Char('0')),
                                         QVariant(), false));
        t->setItem(i, colNome, celula(r.nome, i, true));
    }
    for (int c : {colNome, colPeriodo, colCliente, colGrupo})
        t->sortItems(c, Qt::AscendingOrder);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setColumnHidden(colCliente, !conf->isGerenciadora());
}

int frmRotinasAgendadas::rotinaAtual() const
{
    const int linha = ui->twRotinas->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? ui->twRotinas->item(linha, colNome) : nullptr;
    const int i = item ? item->data(Qt::UserRole).toInt() : -1;
    return i >= 0 && i < rotinas.size() ? i : -1;
}

// The editor writes into its own copy, which lives as long as it does: a save that fails
// brings it back as the operator left it.
void frmRotinasAgendadas::editar(const stRotinaAgendada& rotina, int acao)
{
    auto* dados = new stRotinaAgendada(rotina);
    auto* editor = new frmEditarRotinaTD(this, conf, dados, &rotinas);
    connect(editor, &QObject::destroyed, [dados] { delete dados; });
    connect(this, SIGNAL(killChild(int)), editor, SLOT(done(int)));
    edicaoDevolvida::executar(editor, [this, dados, acao] { emit inserirAtualizaRotinaAgendada(this, acao, dados); });
}

void frmRotinasAgendadas::on_btnAdicionar_clicked()
{
    editar(stRotinaAgendada::nova(conf->flagRelatorio), inserir);
}

void frmRotinasAgendadas::on_btnEditar_clicked()
{
    const int i = rotinaAtual();
    if (i < 0)
        return;
    editar(rotinas.at(i), atualizar);
}

void frmRotinasAgendadas::on_twRotinas_itemDoubleClicked(QTableWidgetItem*) { on_btnEditar_clicked(); }

void frmRotinasAgendadas::on_btnExcluir_clicked()
{
    const int i = rotinaAtual();
    if (i < 0)
        return;
    stRotinaAgendada copia = rotinas.at(i);
    if (conf->getApresentador().perguntar(this, tr("Remover"), tr("Deseja excluir o Agendamento: ") + copia.nome + QLatin1Char('?')))
        emit inserirAtualizaRotinaAgendada(this, excluir, &copia);
}

void frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK(uint16_t nrTicket)
{
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this)
        return;
    const int acao = c.dados.toInt();
    const QString feito = acao == inserir ? tr("Adicionado") : acao == atualizar ? tr("Atualizado") : tr("Excluí­do");
    sucessoUnico::informar(conf, this, nrTicket, QString(), tr("Agendamento %1 com Sucesso!").arg(feito));
    esperaAbertura::de(this, conf)->recarregar();
    emit getRotinasAgendadasTD(this);
}

void frmRotinasAgendadas::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    QDialog::closeEvent(e);
}

void frmRotinasAgendadas::esvaziarSessao()
{
    rotinas.clear();
    sobrasSessao::esvaziar({ui->twRotinas});
}
