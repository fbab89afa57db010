/*
 * Shows the commands still pending for one vehicle and lets the operator ask for one of them to be
 * cancelled. getComandosPendentesOk() fills the table and notes the vehicle in veioid; each row
 * carries its login id and command id as Qt::UserRole data in columns 0 and 1.
 * btnCancelar_clicked() reads those ids back and emits cancelarComando(), and cancelarComandoOk()
 * finds the row again by its command id. The ids, not the row numbers, tie these steps together,
 * since the table can be sorted in between.
 */
#include "ui/commands/frmcancelarcomando.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"

frmCancelarComando::frmCancelarComando(QWidget* parent, cliConf* conf)
    : QDialog(parent),
      conf(conf),
      tbComandos(new QTableWidget(this)),
      btnFechar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this)),
      btnCancelar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar_comando.png")), tr("&Cancelar comando"), this))
{
    setWindowTitle(tr("Cancelar Comando"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SLOG(LOG_ES, "> Criando objeto");
    tbComandos->setObjectName(QStringLiteral("tbComandos"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    tbComandos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbComandos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbComandos->setSelectionMode(QAbstractItemView::SingleSelection);
    tbComandos->setSortingEnabled(true);
    tbComandos->horizontalHeader()->setStretchLastSection(true);
    // The remembered size starts at 300 x 200: the four columns of a command stay in sight.
    tbComandos->setMinimumSize(780, 180);
    criarColunas();
    btnFechar->setDefault(true);
    auto* grade = new QGridLayout(this);
    grade->addWidget(tbComandos, 0, 0, 1, 2);
    grade->addWidget(btnCancelar, 1, 0);
    grade->addWidget(btnFechar, 1, 1);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &frmCancelarComando::btnCancelar_clicked);
    // Opened on a vehicle: titled with it, and nothing of the one before, while it loads or
    // after it failed.
    esperaAbertura* espera = esperaAbertura::de(this, conf);
    espera->registro({tbComandos});
    connect(espera, &esperaAbertura::registroEsvaziado, this, [this, espera] {
        veioid = 0;
        // A request of 0 names no vehicle and leaves the bare title. this->conf is the member: the
        // constructor's parameter of the same name is not captured here.
        const uint32_t pedido = espera->pedido().toUInt();
        setWindowTitle(pedido == 0 ? tr("Cancelar Comando")
                                   : tr("Cancelar Comando") + QStringLiteral(" - ") + this->conf->getVeiculo(pedido).getVeiplaca());
    });
}

frmCancelarComando::~frmCancelarComando() = default;

void frmCancelarComando::criarColunas()
{
    cabecalho = QStringList{tr("Login"), tr("Comando"), tr("Parâmetros"), tr("Data de Envio")};
    tbComandos->setRowCount(1);
    tbComandos->setColumnCount(cabecalho.size());
    tbComandos->setHorizontalHeaderLabels(cabecalho);
    tbComandos->setRowCount(0);
    // With no rows in yet, the widths come from the header texts alone; they are measured again
    // once a list is in.
    tbComandos->resizeColumnsToContents();
    tbComandos->resizeRowsToContents();
}

void frmCancelarComando::limpar()
{
    tbComandos->clearContents();
    tbComandos->setRowCount(0);
    // Dropping the columns discards their header items too, so criarColunas() has to follow.
    tbComandos->setColumnCount(0);
    criarColunas();
}

// A new list replaces the table and the vehicle, whichever window asked.
void frmCancelarComando::getComandosPendentesOk(uint16_t ticketAtual, const QList<uint64_t>& lstComoids,
                                                const QList<uint32_t>& lstLogoids, const QStringList& lstLogins,
                                                const QStringList& lstComandos, const QStringList& lstDtEnvio,
                                                const QStringList& lstParametros)
{
    SLOG(LOG_ES, "getComandosPendentesOk()");
    // The window opened on its request: a closed one, or an earlier request's list, shows nothing.
    esperaAbertura* espera = esperaAbertura::da(this);
    if (espera && !espera->aceita(ticketAtual))
        return;
    // The answer carries no vehicle id: it is taken from the data kept with the request under this
    // ticket.
    veioid = conf->getComando(ticketAtual).dados.toUInt();
    setWindowTitle(tr("Cancelar Comando") + QStringLiteral(" - ") + conf->getVeiculo(veioid).getVeiplaca());
    limpar();
    // With sorting on, filling the sorted column could move row i at once, and the cells set next
    // would land in another command's row.
    tbComandos->setSortingEnabled(false);
    const auto item = [](const QString& texto, const QVariant& dado = QVariant()) {
        auto* i = new QTableWidgetItem(texto);
        if (dado.isValid())
            i->setData(Qt::UserRole, dado);
        return i;
    };
    // The command ids decide the number of rows. A shorter list beside them gives blanks: with 3
    // ids and 2 logins, the third row gets an empty login and login id 0.
    for (int i = 0; i < lstComoids.size(); ++i) {
        tbComandos->insertRow(i);
        tbComandos->setItem(i, 0, item(lstLogins.value(i), lstLogoids.value(i)));
        tbComandos->setItem(i, 1, item(lstComandos.value(i), QVariant::fromValue<qulonglong>(lstComoids.at(i))));
        tbComandos->setItem(i, 2, item(lstParametros.value(i)));
        tbComandos->setItem(i, 3, item(lstDtEnvio.value(i)));
    }
    tbComandos->resizeColumnsToContents();
    tbComandos->resizeRowsToContents();
    // Turning sorting on again sorts at once, so the row selected next is the top one as
    // displayed.
    tbComandos->setSortingEnabled(true);
    tbComandos->selectRow(0);
    if (espera)
        espera->carregada();
    show();
}

// The row stays until the service accepts the cancelling.
void frmCancelarComando::btnCancelar_clicked()
{
    SLOG(LOG_ES, "btnCancelar_clicked");
    const int linha = tbComandos->currentRow();
    // The current row is -1 when none is chosen, as in an empty table.
    if (linha < 0 || !tbComandos->item(linha, 0) || !tbComandos->item(linha, 1))
        return;
    const auto logoid = tbComandos->item(linha, 0)->data(Qt::UserRole).toUInt();
    const auto comoid = tbComandos->item(linha, 1)->data(Qt::UserRole).toULongLong();
    emit cancelarComando(this, comoid, logoid, veioid);
}

void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t comoid)
{
    SLOG(LOG_ES, "cancelarComandoOk()");
    for (int i = 0; i < tbComandos->rowCount(); ++i) {
        // Column 1 holds the 64-bit command id. If no row has it, for instance after another list
        // came in, the table stays as it is.
        const QTableWidgetItem* item = tbComandos->item(i, 1);
        if (item && item->data(Qt::UserRole).toULongLong() == comoid) {
            tbComandos->removeRow(i);
            return;
        }
    }
}
