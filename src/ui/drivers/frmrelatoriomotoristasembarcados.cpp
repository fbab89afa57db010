/*
 * Fills a read-only table with the drivers on one vehicle and a status line for the last boarding,
 * then shows the dialog. The constructor only sets the columns up; exibirMotoristasEmbarcados()
 * does the rest in one pass, replacing whatever an earlier call left, and keeps none of the lists
 * it is given.
 */
#include "ui/drivers/frmrelatoriomotoristasembarcados.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui_frmrelatoriomotoristasembarcados.h"

frmRelatorioMotoristasEmbarcados::frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRelatorioMotoristasEmbarcados>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Closing deletes the dialog, so it must live on the heap and a pointer to it is invalid after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->tblwMotoristas->setColumnCount(4);
    const int larguras[] = {50, 250, 150, 500};
    for (int c = 0; c < 4; ++c)
        ui->tblwMotoristas->setColumnWidth(c, larguras[c]);
}

frmRelatorioMotoristasEmbarcados::~frmRelatorioMotoristasEmbarcados() = default;

void frmRelatorioMotoristasEmbarcados::exibirMotoristasEmbarcados(
    uint32_t veioid, const QList<uint32_t>& ids, const QStringList& nomes, const QList<uint32_t>& logins,
    const QStringList& clientes, const QStringList& gerenciadoras, char status, const QString& dataStatus)
{
    const QStringList cabecalho{tr("Id"), tr("Nome"), tr("Login"), tr("Embarcado por")};
    ui->lblMotoristas->setText(tr("Motoristas embarcados no veí­culo") + QLatin1Char(' ')
                               + conf->getVeiculo(veioid).getVeiplaca() + QLatin1Char(':'));
    QString estado;
    // One letter chooses the wording; any letter outside the three cases falls to the text for no
    // data, and dataStatus is then not shown.
    switch (status) {
    case 'C':
        estado = QStringLiteral("<font color='red'>")
            + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.") + QStringLiteral("</font>");
        break;
    case 'E':
        estado = QStringLiteral("<font color='green'>") + tr("Executado em %1").arg(textoXml::escapar(dataStatus)) + QStringLiteral("</font>");
        break;
    case 'P':
        estado = tr("Pendente desde %1").arg(dataStatus);
        break;
    default:
        estado = tr("Não há dados disponíveis sobre o status do último embarque");
        break;
    }
    ui->lblStatusEmbarque->setText(estado);

    QTableWidget* t = ui->tblwMotoristas;
    // clear() drops the header texts along with the items but keeps the four columns, which is why
    // the labels are set again below.
    t->clear();
    const int n = ids.size();
    t->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        t->setItem(i, 0, new QTableWidgetItem(QString::number(ids[i])));
        // The ids decide the number of rows. value(i) yields an empty text or 0 where another list
        // is shorter, so a missing entry leaves a blank instead of reading past the end.
        t->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        t->setItem(i, 2, new QTableWidgetItem(QString::number(logins.value(i))));
        // The client wins when both names are present, and with neither the cell gets no item. The
        // plain [i] is within range because value(i) has just returned a text that is not empty.
        if (!clientes.value(i).isEmpty())
            t->setItem(i, 3, new QTableWidgetItem(QStringLiteral("(") + tr("Cliente") + QStringLiteral(") ") + clientes[i]));
        else if (!gerenciadoras.value(i).isEmpty())
            t->setItem(i, 3, new QTableWidgetItem(QStringLiteral("(") + tr("Gerenciadora") + QStringLiteral(") ")
                                                   + gerenciadoras[i]));
    }
    t->hideColumn(0);
    t->setHorizontalHeaderLabels(cabecalho);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As large as its table asks, columns and rows whole, as every window opens: the window
    // fitting keeps it within the screen and places it over the program.
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    constexpr int kLinhasMinimas = 4;  // an empty table still reads as a table
    // With a header of 25 pixels, rows of 30 and a frame of 1, the minimum is 25 + 4 * 30 + 2 =
    // 147.
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + kLinhasMinimas * t->verticalHeader()->defaultSectionSize()
                        + 2 * t->frameWidth());
    show();
}
