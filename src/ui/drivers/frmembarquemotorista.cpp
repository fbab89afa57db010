/*
 * Lets the user pick drivers and one vehicle, then asks for them to be boarded on it or for the
 * vehicle to be emptied. show() sends the two requests whose answers fill the combos and the
 * driver table. Three row lists carry the state: the rows as received, those left to pick and the
 * last search, with filtroAtivo telling which of the last two an addition takes from. The chosen
 * drivers live in lswMotoristas itself, whose items hold the ids that the boarding request sends.
 */
#include "ui/drivers/frmembarquemotorista.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/drivers/filtromotoristas.h"
#include "ui_frmembarquemotorista.h"

namespace {
constexpr uint64_t kBitJanela = 1ull << 14;
const int kColunasLinha[] = {0, 1, 2, 3, 4, 6};  // id, name, licence, hiring date, type, branch

// Ids come back as text because the rows they are compared with hold text: an id added as "42" is
// stored as the number 42 and read here as "42" again.
QSet<QString> idsDaLista(const QListWidget* lista)
{
    QSet<QString> ids;
    for (int i = 0; i < lista->count(); ++i)
        ids.insert(lista->item(i)->data(Qt::UserRole).toString());
    return ids;
}
}  // namespace

frmEmbarqueMotorista::frmEmbarqueMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgEmbarqueMotorista>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->lblTipoLogin->hide();
    ui->cbTipoLogin->hide();
    QTableWidget* t = ui->tbwMotoristas;
    t->setColumnCount(6);
    const int larguras[] = {100, 110, 150, 150, 120, 180};
    for (int i = 0; i < 6; ++i)
        t->setColumnWidth(i, larguras[i]);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    limpar();
}

// Defined where the Ui class is complete: unique_ptr needs the full type to delete it and the
// header only declares it.
frmEmbarqueMotorista::~frmEmbarqueMotorista() = default;

void frmEmbarqueMotorista::limpar()
{
    ui->edtNome->clear();
    ui->edtFilial->clear();
    ui->cbTempoContratacao->clear();
    ui->cbTempoContratacao->addItems(filtroMotoristas::temposContratacao());
    ui->cbCarteira->clear();
    ui->cbCarteira->addItems({tr("Selecione..."), QStringLiteral("A"), QStringLiteral("AB"), QStringLiteral("AC"),
                              QStringLiteral("AD"), QStringLiteral("AE"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E")});
    ui->cbTipoMotorista->clear();
    ui->cbTipoMotorista->addItems({tr("Selecione..."), tr("Agregado"), tr("Terceiro"), tr("Funcionário")});
    motoristasCarregados.clear();
    motoristasDisponiveis.clear();
    motoristasFiltrados.clear();
    ui->lswMotoristas->clear();
    filtroAtivo = false;
}

void frmEmbarqueMotorista::show()
{
    // Runs ahead of the permission test, so a refusal also leaves the window emptied of its
    // earlier drivers.
    limpar();
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    emit getFiltrosMotorista(this);
    emit getMotoristas(this);
    QDialog::show();
}

void frmEmbarqueMotorista::getFiltrosMotoristaOk(uint16_t, const QStringList& stlTipoMotorista,
                                                 const QStringList& stlTipoLogin)
{
    // Replaces the fixed types that limpar() put in; the prompt goes back first, as
    // on_btnLimpar_clicked() returns this combo to index 0.
    ui->cbTipoMotorista->clear();
    ui->cbTipoMotorista->addItem(tr("Selecione..."));
    ui->cbTipoMotorista->addItems(stlTipoMotorista);
    ui->cbTipoLogin->clear();
    ui->cbTipoLogin->addItems(stlTipoLogin);
}

// Inactive drivers are listed too; the vehicles are those of terminal models 1 and 8.
void frmEmbarqueMotorista::getMotoristasOk(uint16_t nrTicket, const QList<QStringList>& infoMotoristas)
{
    // The ticket tells who asked: an answer requested by another window must not replace the rows
    // of this one.
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    motoristasCarregados = infoMotoristas;
    motoristasDisponiveis = infoMotoristas;
    mostrar(motoristasCarregados);
    comboVeiculos::de(ui->cbVeiculos, conf)
        ->carregar(tr("Selecione..."),
                   [](const dadosVeiculo& v) { return v.getVeiEquipModelo() == 1 || v.getVeiEquipModelo() == 8; },
                   {ui->btnEmbarcar, ui->btnDesembarcar});
}

void frmEmbarqueMotorista::mostrar(const QList<QStringList>& linhas)
{
    QTableWidget* t = ui->tbwMotoristas;
    t->clearContents();
    t->setRowCount(linhas.size());
    // value() gives an empty string past the end of a row, so a short row shows blank cells
    // instead of failing.
    for (int i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < 6; ++c)
            t->setItem(i, c, new QTableWidgetItem(linhas[i].value(kColunasLinha[c])));
    t->setHorizontalHeaderLabels({tr("Id"), tr("Nome"), tr("Tipo de carteira"), tr("Data de admissão"),
                                  tr("Tipo de motorista"), tr("Filial")});
    // Hidden but filled: on_btnAdicionar_clicked() reads the driver's id from this column.
    t->hideColumn(0);
}

QList<QStringList> frmEmbarqueMotorista::semOsDaLista(const QList<QStringList>& linhas) const
{
    const QSet<QString> naLista = idsDaLista(ui->lswMotoristas);
    QList<QStringList> r;
    for (const QStringList& m : linhas)
        if (!naLista.contains(m.value(0)))
            r << m;
    return r;
}

void frmEmbarqueMotorista::on_btnPesquisar_clicked()
{
    // A search starts from motoristasDisponiveis and not from the last result, so two searches do
    // not narrow each other. Drivers already in the list are taken out first, since one added
    // under a filter was removed from motoristasFiltrados alone.
    filtroAtivo = true;
    motoristasFiltrados = filtroMotoristas::ler(ui->edtNome, ui->cbCarteira, ui->cbTipoMotorista, ui->edtFilial,
                                                ui->cbTempoContratacao)
                              .aplicar(semOsDaLista(motoristasDisponiveis));
    mostrar(motoristasFiltrados);
}

void frmEmbarqueMotorista::on_btnLimpar_clicked()
{
    // Additions made under the filter are settled here: if driver 42 was added from a search
    // result, motoristasDisponiveis still has that row until the next line drops it.
    if (filtroAtivo) {
        motoristasDisponiveis = semOsDaLista(motoristasDisponiveis);
        filtroAtivo = false;
    }
    mostrar(motoristasDisponiveis);
    ui->edtNome->clear();
    ui->edtFilial->clear();
    for (QComboBox* c : {ui->cbCarteira, ui->cbTempoContratacao, ui->cbTipoMotorista, ui->cbTipoLogin})
        c->setCurrentIndex(0);
}

void frmEmbarqueMotorista::on_btnAdicionar_clicked()
{
    QTableWidget* t = ui->tbwMotoristas;
    if (t->currentRow() < 0 || !t->item(t->currentRow(), 0)) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Selecione um motorista para adicionar!"));
        return;
    }
    // The id and, further down, the name are read before mostrar() runs, because it clears the
    // table's items.
    const QString id = t->item(t->currentRow(), 0)->text();
    // A reference, so that removeAt() shortens the member list the table is showing and the driver
    // leaves the table on the redraw.
    QList<QStringList>& origem = filtroAtivo ? motoristasFiltrados : motoristasDisponiveis;
    for (int i = 0; i < origem.size(); ++i) {
        if (origem[i].value(0) != id)
            continue;
        auto* item = new QListWidgetItem(t->item(t->currentRow(), 1)->text());
        item->setData(Qt::UserRole, id.toUInt());
        ui->lswMotoristas->addItem(item);
        origem.removeAt(i);
        mostrar(origem);
        return;
    }
}

void frmEmbarqueMotorista::on_btnLimparLista_clicked()
{
    // motoristasCarregados is not shortened by additions, so copying it brings back the drivers
    // that were put in the list.
    motoristasDisponiveis = motoristasCarregados;
    ui->tbwMotoristas->clearContents();
    ui->tbwMotoristas->setRowCount(0);
    ui->lswMotoristas->clear();
    mostrar(motoristasDisponiveis);
}

void frmEmbarqueMotorista::on_btnEmbarcar_clicked()
{
    // Index -1 is an empty combo and 0 is not taken as a vehicle, so a valid choice starts at 1.
    if (ui->lswMotoristas->count() == 0 || ui->cbVeiculos->currentIndex() <= 0) {
        conf->getApresentador().aviso(this, windowTitle(),
                                      tr("Selecione pelo menos um motorista e um veículo para embarcar!"));
        return;
    }
    if (!conf->getApresentador().perguntar(this, windowTitle(),
                                           tr("Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa ")
                                               + ui->cbVeiculos->currentText() + QLatin1Char('?')))
        return;
    QList<uint32_t> ids;
    for (int i = 0; i < ui->lswMotoristas->count(); ++i)
        ids << ui->lswMotoristas->item(i)->data(Qt::UserRole).toUInt();
    emit associarMotoristasVeiculo(this, ui->cbVeiculos->currentData().toUInt(), ids);
}

// Without a vehicle nothing is sent: the request would name vehicle 0.
void frmEmbarqueMotorista::on_btnDesembarcar_clicked()
{
    if (ui->cbVeiculos->currentIndex() <= 0) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Selecione pelo menos um veículo para desembarcar!"));
        return;
    }
    emit desassociarMotoristasVeiculo(this, ui->cbVeiculos->currentData().toUInt());
}
