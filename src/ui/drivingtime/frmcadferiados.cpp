/*
 * Fills a grid with the holidays of one table, keeps each edited cell in a normal form, and on
 * saving turns the grid back into the public list and name that the opener reads. Loading passes
 * the stored rows through the same cell handler that later answers typing. Until a save, the grid
 * alone holds the work: adding or deleting a row changes neither the store nor the list. The
 * opener may use the result only after exec() has returned accepted.
 */
#include "ui/drivingtime/frmcadferiados.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui_frmcadferiados.h"

namespace {
constexpr int kColData = 0;
constexpr int kColNome = 1;
constexpr int kMaxNome = 50;
const QString kFormato = QStringLiteral("dd/MM/yyyy");

// A typed date: day and month of one or two digits and a four-digit year.
QDate lerData(const QString& texto)
{
    // The pattern settles the shape and the parse settles the calendar: 1/2/2024 passes both and
    // is 1 February, while 31/2/2024 fits the pattern but parses to an invalid date.
    static const QRegularExpression forma(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
    return forma.match(texto).hasMatch() ? QDate::fromString(texto, QStringLiteral("d/M/yyyy")) : QDate();
}
}  // namespace

frmCadFeriados::frmCadFeriados(QWidget* parent, cliConf* conf, int idGrupo, QString nomeTabela)
    : QDialog(parent), nome(std::move(nomeTabela)), ui(std::make_unique<Ui::dlgCadFeriados>()), conf(conf),
      idGrupo(idGrupo)
{
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    ui->leNomeGrupo->setText(nome);
    setWindowTitle(tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    carregarFeriados();
}

frmCadFeriados::~frmCadFeriados() = default;

// Ordered by date, equal dates by description; every cell passes the cell rules.
void frmCadFeriados::carregarFeriados()
{
    feriados = conf->getFeriadosByGrupo(idGrupo);
    std::stable_sort(feriados.begin(), feriados.end(), [](const stFeriado& a, const stFeriado& b) {
        return a.data != b.data ? a.data < b.data : a.nome < b.nome;
    });
    QTableWidget* t = ui->twFeriados;
    t->setRowCount(feriados.size());
    for (int i = 0; i < feriados.size(); ++i) {
        auto* data = new QTableWidgetItem(feriados.at(i).data.toString(kFormato));
        // The holiday's id travels with the date cell, and saving reads it back from there.
        data->setData(Qt::UserRole, feriados.at(i).id);
        auto* descricao = new QTableWidgetItem(feriados.at(i).nome);
        {
            // setItem emits itemChanged, which setupUi has connected to the cell handler. The
            // handler is held back until both cells are in place and is then called by hand; it
            // needs placed items, because column() gives -1 for an item outside a table.
            const QSignalBlocker bloqueio(t);
            t->setItem(i, kColData, data);
            t->setItem(i, kColNome, descricao);
        }
        on_twFeriados_itemChanged(data);
        on_twFeriados_itemChanged(descricao);
    }
}

void frmCadFeriados::on_twFeriados_itemChanged(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QString texto = item->text();
    if (item->column() == kColData) {
        if (texto.isEmpty())
            return;
        const QDate d = lerData(texto);
        const QString certo = d.isValid() ? d.toString(kFormato) : QString();
        // Writing the text emits itemChanged again, so the handler must reach a text it leaves
        // alone. 1/2/2024 becomes 01/02/2024, which the second pass finds equal; an unreadable
        // date becomes empty, which returns above.
        if (certo != texto)
            item->setText(certo);
    } else if (item->column() == kColNome && texto.size() > kMaxNome) {
        conf->getApresentador().critico(this, tr("Coluna Feriado Inválida"),
                                        tr("A Coluna Feriado não pode conter mais que 50 caracteres.") + QStringLiteral("\r\n")
                                            + tr("Os caracteres excedentes serão excluí­dos."));
        // The second pass this triggers sees exactly 50 characters and stops, so the box appears
        // once.
        item->setText(texto.left(kMaxNome));
    }
}

void frmCadFeriados::on_btnAdicionar_clicked()
{
    QTableWidget* t = ui->twFeriados;
    const int linha = t->rowCount();
    t->insertRow(linha);
    auto* data = new QTableWidgetItem;
    // Id 0 marks a row that has no stored holiday behind it.
    data->setData(Qt::UserRole, 0);
    t->setItem(linha, kColNome, new QTableWidgetItem);
    t->setItem(linha, kColData, data);
    t->setCurrentCell(linha, kColData);
    t->editItem(data);
}

void frmCadFeriados::on_btnExcluir_clicked()
{
    const int linha = ui->twFeriados->currentRow();
    // currentRow() is -1 when no cell is current. A removed row is simply absent from the list
    // that the next save builds.
    if (linha >= 0)
        ui->twFeriados->removeRow(linha);
}

// The first failing row is reported; repeated dates or descriptions are allowed.
void frmCadFeriados::on_btnSalvar_clicked()
{
    // Each attempt starts from an empty list, so rows gathered by an attempt that stopped halfway
    // are not added twice.
    feriados.clear();
    nome = ui->leNomeGrupo->text();
    apresentador& caixas = conf->getApresentador();
    if (nome.trimmed().isEmpty()) {
        caixas.critico(this, tr("Nome Inválido"), tr("O Nome da Tabela de Feriados deve ser preenchido."));
        return;
    }
    QTableWidget* t = ui->twFeriados;
    for (int i = 0; i < t->rowCount(); ++i) {
        const QTableWidgetItem* data = t->item(i, kColData);
        const QTableWidgetItem* descricao = t->item(i, kColNome);
        stFeriado f;
        f.id = data ? data->data(Qt::UserRole).toInt() : 0;
        f.nome = descricao ? descricao->text() : QString();
        if (f.nome.isEmpty()) {
            caixas.critico(this, tr("Descrição Inválida"), tr("Todos os Feriados devem ter uma descrição."));
            return;
        }
        // The cell handler has already brought typed dates to this format, so what fails here is
        // in practice a date left empty.
        f.data = QDate::fromString(data ? data->text() : QString(), kFormato);
        if (!f.data.isValid()) {
            caixas.critico(this, tr("Data Inválida"),
                           tr("A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.")
                               .arg(i + 1)
                               .arg(f.nome));
            feriados.clear();
            return;
        }
        feriados << f;
    }
    accept();
}

