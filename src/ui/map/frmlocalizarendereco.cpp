/*
 * A dialog that looks up addresses and shows a chosen one on the map. The query takes two steps:
 * getMapaEndereco() checks the fields and emits report(), and reportOk() later sends the query on
 * the client it is given. getMapaEnderecoOk() fills the table with the answer, and the button or a
 * double click emits verMapa() with the row's coordinates. Both answering methods drop tickets
 * whose requester isn't this dialog.
 */
#include "ui/map/frmlocalizarendereco.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {
constexpr uint64_t kZoomEndereco = 1220;
// Column positions in the table; the titles in tbwResultado_criarColunas() must keep the same
// order.
enum coluna { colUf, colCidade, colRua, colLongitude, colLatitude };

QIcon icone(const char* nome)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(nome));
}
}  // namespace

frmLocalizarEndereco::frmLocalizarEndereco(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    setWindowTitle(tr("Pesquisar endereço"));
    setWindowIcon(icone("pesquisar_endereco.png"));
    // Made without a parent: adding them to the layout below gives them to the dialog, which then
    // deletes them.
    lblUf = new QLabel(tr("UF"));
    lblCidade = new QLabel(tr("Cidade"));
    lblRua = new QLabel(tr("Rua"));
    edtUf = new QLineEdit;
    edtCidade = new QLineEdit;
    edtRua = new QLineEdit;
    btnPesquisar = new QPushButton(icone("pesquisar_endereco.png"), tr("&Pesquisar"));
    btnLimpar = new QPushButton(icone("filtrar_limpar.png"), tr("&Limpar"));
    btnVerMapa = new QPushButton(icone("mapa.png"), tr("&Ver no mapa"));
    btnFechar = new QPushButton(icone("fechar.png"), tr("&Fechar"));
    edtUf->setObjectName(QStringLiteral("edtUf"));
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtRua->setObjectName(QStringLiteral("edtRua"));
    tbwResultado = new QTableWidget(this);
    tbwResultado->setObjectName(QStringLiteral("tbwResultado"));
    tbwResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbwResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbwResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the user sort by a header click; getMapaEnderecoOk() has to switch it off while it
    // fills rows.
    tbwResultado->setSortingEnabled(true);
    // Room for a city, a street and both coordinates side by side.
    tbwResultado->setMinimumSize(640, 200);
    tbwResultado->horizontalHeader()->setStretchLastSection(true);

    layout = new QGridLayout(this);
    layout->addWidget(lblUf, 0, 0, 1, 1);
    layout->addWidget(edtUf, 0, 1, 1, 1);
    layout->addWidget(lblCidade, 0, 2, 1, 2);
    layout->addWidget(edtCidade, 0, 4, 1, 1);
    layout->addWidget(lblRua, 1, 0, 1, 1);
    layout->addWidget(edtRua, 1, 1, 1, 4);
    layout->addWidget(btnPesquisar, 2, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(btnLimpar, 2, 3, 1, 2, Qt::AlignCenter);
    layout->addWidget(tbwResultado, 3, 0, 1, 5);
    layout->addWidget(btnVerMapa, 4, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(btnFechar, 4, 3, 1, 2, Qt::AlignCenter);

    tbwResultado_criarColunas();
    connect(btnPesquisar, &QPushButton::clicked, this, &frmLocalizarEndereco::getMapaEndereco);
    connect(btnLimpar, &QPushButton::clicked, this, &frmLocalizarEndereco::btnLimpar_clicked);
    connect(btnVerMapa, &QPushButton::clicked, this, &frmLocalizarEndereco::btnVerMapa_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(tbwResultado, &QTableWidget::itemDoubleClicked, this,
            &frmLocalizarEndereco::tbwResultado_itemDoubleClicked);
}

frmLocalizarEndereco::~frmLocalizarEndereco()
{
    SLOG(LOG_ES, "> Destruindo objeto");
}

void frmLocalizarEndereco::tbwResultado_criarColunas()
{
    const QStringList titulos = {tr("UF"), tr("Cidade"), tr("Rua"), tr("Longitude"), tr("Latitude")};
    tbwResultado->setColumnCount(titulos.size());
    tbwResultado->setHorizontalHeaderLabels(titulos);
    tbwResultado->setRowCount(0);
    tbwResultado->resizeColumnsToContents();
}

void frmLocalizarEndereco::show()
{
    // Drops the last results but keeps the typed fields. QWidget::show() isn't virtual, so a call
    // through a base pointer skips this.
    tbwResultado->setRowCount(0);
    QDialog::show();
}

void frmLocalizarEndereco::getMapaEndereco()
{
    // Spaces alone count as empty; the street may be left out.
    if (edtUf->text().trimmed().isEmpty() || edtCidade->text().trimmed().isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro na consulta"), tr("Os campos UF e Cidade são obrigatórios!"));
        return;
    }
    emit report(this);
}

void frmLocalizarEndereco::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    SLOG(LOG_ES, "reportOk()");
    // The ticket must belong to a command this dialog asked for; with no client the request ends
    // here without a message.
    if (conf->getComando(ticket).solicitante != this || !tcpcTemp)
        return;
    SLOG(LOG_ES, "continuando");
    // The fields are read now rather than at the click, so an edit made in between is what gets
    // sent.
    tcpcTemp->getMapaEndereco(this, edtUf->text().trimmed(), edtCidade->text().trimmed(), edtRua->text().trimmed(), 0);
}

void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t ticket, const QStringList& ufs, const QStringList& cidades,
                                             const QStringList& ruas, const QList<uint32_t>&,
                                             const QList<double>& longitudes, const QList<double>& latitudes)
{
    SLOG(LOG_ES, "getMapaEnderecoOk()");
    if (conf->getComando(ticket).solicitante != this)
        return;
    SLOG(LOG_ES, "continuando");
    tbwResultado->setRowCount(0);
    // With sorting on, setItem() on the sorted column could move the row at once, and the
    // remaining cells of row i would land in another one.
    tbwResultado->setSortingEnabled(false);
    // The shortest list sets the row count, so no index runs past an end: five streets with four
    // latitudes give four rows.
    const int n = std::min({ufs.size(), cidades.size(), ruas.size(), longitudes.size(), latitudes.size()});
    tbwResultado->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        tbwResultado->setItem(i, colUf, new QTableWidgetItem(ufs.at(i)));
        tbwResultado->setItem(i, colCidade, new QTableWidgetItem(cidades.at(i)));
        tbwResultado->setItem(i, colRua, new QTableWidgetItem(ruas.at(i)));
        // The cell shows formatted text while Qt::UserRole keeps the plain double, which
        // btnVerMapa_clicked() reads back without parsing.
        auto* longitude = new QTableWidgetItem(formatarLongitudeGms(longitudes.at(i)));
        longitude->setData(Qt::UserRole, longitudes.at(i));
        tbwResultado->setItem(i, colLongitude, longitude);
        auto* latitude = new QTableWidgetItem(formatarLatitudeGms(latitudes.at(i)));
        latitude->setData(Qt::UserRole, latitudes.at(i));
        tbwResultado->setItem(i, colLatitude, latitude);
    }
    tbwResultado->resizeRowsToContents();
    tbwResultado->resizeColumnsToContents();
    // Sorts the new rows at once by the header's current sort column.
    tbwResultado->setSortingEnabled(true);
}

void frmLocalizarEndereco::btnVerMapa_clicked()
{
    const int linha = tbwResultado->currentRow();
    // currentRow() is -1 when no cell is current, as with an empty table.
    if (linha < 0)
        return;
    const QTableWidgetItem* latitude = tbwResultado->item(linha, colLatitude);
    if (!latitude) {
        SLOG(LOG_ES, "item latitude inválido");
        return;
    }
    const QTableWidgetItem* longitude = tbwResultado->item(linha, colLongitude);
    if (!longitude) {
        SLOG(LOG_ES, "item longitude inválido");
        return;
    }
    emit verMapa(latitude->data(Qt::UserRole).toDouble(), longitude->data(Qt::UserRole).toDouble(), true,
                 kZoomEndereco);
}

void frmLocalizarEndereco::tbwResultado_itemDoubleClicked(QTableWidgetItem*)
{
    // The double click has already made its row the current one, so the item isn't needed.
    btnVerMapa_clicked();
}

void frmLocalizarEndereco::btnLimpar_clicked()
{
    // Only the search fields are emptied; the results stay in the table.
    edtUf->clear();
    edtCidade->clear();
    edtRua->clear();
}
