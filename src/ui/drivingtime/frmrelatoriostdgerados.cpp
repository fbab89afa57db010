/*
 * Lists the driving-time reports the service holds and opens the generated ones in the system's
 * browser. show() sends two requests, for the driver groups and for the reports, and the table is
 * built only when both parts are in, because rows show and sort by group name. The reports wait in
 * recebidos until then; preencherTabela() sorts them and keeps them in linhas, in table order. A
 * link or an activated cell therefore needs only its row number to reach abrirRelatorio().
 */
#include "ui/drivingtime/frmrelatoriostdgerados.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/areatrabalho.h"
#include "store/dadoscliente.h"
#include "ui_frmrelatoriostdgerados.h"
#include "ui/main/sobrassessao.h"

namespace {
// The order must match the columns of the form: their titles are read from it by position and put
// back by position. kColunas is the count, so it stays last.
enum coluna { colOrdem, colProcessamento, colStatus, colCliente, colGrupo, colPeriodo, colNome, kColunas };
const QString kData = QStringLiteral("dd/MM/yyyy");

// An unknown status gives an empty cell, not an error.
QString textoStatus(char status)
{
    switch (status) {
    case 'A': return frmRelatoriosTDgerados::tr("Agendado");
    case 'E': return frmRelatoriosTDgerados::tr("Erro");
    case 'G': return frmRelatoriosTDgerados::tr("Gerado");
    case 'S': return frmRelatoriosTDgerados::tr("Sem dados no período");
    default: return QString();
    }
}

QTableWidgetItem* celula(const QString& texto, bool dica = true)
{
    auto* item = new QTableWidgetItem(texto);
    if (dica)
        item->setToolTip(texto);
    return item;
}

// Status 'G' decides three things together: the name is a link, it can be opened, and it sorts
// after the plain names.
bool gerado(const stRelatoriosGerados& r) { return r.status == 'G'; }
}  // namespace

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRelatoriosTDgerados>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->twRelatorios});
    ui->twRelatorios->setColumnHidden(colOrdem, true);
    // Kept once, before the first fill, because QTableWidget::clear() removes the header items
    // with the rows.
    for (int c = 0; c < ui->twRelatorios->columnCount(); ++c)
        cabecalhos << ui->twRelatorios->horizontalHeaderItem(c)->text();
    // Serves activation of the cell itself, as by keyboard; a mouse click on the link text comes
    // through the label's linkActivated.
    connect(ui->twRelatorios, &QAbstractItemView::activated, this, &frmRelatoriosTDgerados::celulaAtivada);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmRelatoriosTDgerados::~frmRelatoriosTDgerados() = default;

QString frmRelatoriosTDgerados::textoLink(const stRelatoriosGerados& r)
{
    return QStringLiteral("<html><head><meta id_relatorio=\"%3\"></head><body><p><a href=\"%1\"><span>%2</span></a>"
                          "</p></body></html>")
        .arg(textoXml::escapar(r.url), textoXml::escapar(r.nome), QString::number(r.tdroid));
}

void frmRelatoriosTDgerados::show()
{
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (!e->abrir())
        return;
    // Two parts for the two requests below, declared before either is sent; a third request would
    // need this number raised.
    e->esperarPartes(2);
    emit getGrupoMotoristas(this);
    emit getRelatoriosTDgerados(this);
}

void frmRelatoriosTDgerados::getRelatoriosTDgeradosOK(uint16_t ticket, QList<stRelatoriosGerados>* lista)
{
    if (!esperaAbertura::de(this, conf)->aplicar(ticket))
        return;
    // A null list counts as empty, so the window still completes and shows no rows.
    recebidos = lista ? *lista : QList<stRelatoriosGerados>();
    mostrarSeCompleta();
}

// The answer brings no names here; it only marks its part as done, and the names are read from
// cliConf when the rows are built.
void frmRelatoriosTDgerados::grupoMotoristaOk(uint16_t, uint16_t ticket)
{
    if (esperaAbertura::de(this, conf)->aplicar(ticket))
        mostrarSeCompleta();
}

// The rows are made once the window waits for nothing: the group names are then those of the
// last answers, in whatever order they came.
void frmRelatoriosTDgerados::mostrarSeCompleta()
{
    if (!esperaAbertura::de(this, conf)->aguardando())
        preencherTabela(recebidos);
}

// Newest processing date first; equal dates by driver group, then client (managing companies
// only), then period text; then plain names alphabetically before links, links as received.
void frmRelatoriosTDgerados::preencherTabela(const QList<stRelatoriosGerados>& lista)
{
    const bool gerenciadora = conf->isGerenciadora();
    struct textos {
        QString ordem, grupo, cliente, periodo;
    };
    // Each group id is looked up once per fill, however many reports share it. Id 0 is not looked
    // up: it means every driver.
    QHash<int32_t, QString> nomesGrupo;
    const auto grupo = [&](int32_t id) {
        if (id == 0)
            return tr("Todos os Motoristas");
        auto it = nomesGrupo.find(id);
        if (it == nomesGrupo.end())
            it = nomesGrupo.insert(id, conf->getNomeGrupoMotorista(uint32_t(id), true));
        return *it;
    };
    const auto textosDe = [&](const stRelatoriosGerados& r) {
        // Year first, so that comparing texts compares dates: "20240201" is above "20240115". The
        // hidden order column holds the same text.
        return textos{r.dtProcessamento.toString(QStringLiteral("yyyyMMdd")), grupo(r.idGrupoMotorista),
                      gerenciadora ? conf->getCliente(r.idCliente).getClinome() : QString(),
                      r.dtInicial.toString(kData) + QLatin1Char(' ') + tr("até") + QLatin1Char(' ')
                          + r.dtFinal.toString(kData)};
    };
    struct linha {
        stRelatoriosGerados r;
        textos tx;
    };
    QList<linha> ordem;
    for (const stRelatoriosGerados& r : qAsConst(lista))
        ordem << linha{r, textosDe(r)};
    // Must be a stable sort: two generated reports that tie on the four texts compare as equal,
    // and only stability keeps them in the order received.
    std::stable_sort(ordem.begin(), ordem.end(), [](const linha& a, const linha& b) {
        if (a.tx.ordem != b.tx.ordem)
            return a.tx.ordem > b.tx.ordem;
        if (a.tx.grupo != b.tx.grupo)
            return a.tx.grupo < b.tx.grupo;
        if (a.tx.cliente != b.tx.cliente)
            return a.tx.cliente < b.tx.cliente;
        if (a.tx.periodo != b.tx.periodo)
            return a.tx.periodo < b.tx.periodo;
        // When just one of them is generated, the row that is not goes first.
        if (gerado(a.r) != gerado(b.r))
            return gerado(b.r);
        return !gerado(a.r) && a.r.nome < b.r.nome;
    });

    QTableWidget* t = ui->twRelatorios;
    t->clear();
    t->setColumnCount(kColunas);
    t->setHorizontalHeaderLabels(cabecalhos);
    t->setRowCount(ordem.size());
    linhas.clear();
    for (int i = 0; i < ordem.size(); ++i) {
        const stRelatoriosGerados& r = ordem.at(i).r;
        const textos& tx = ordem.at(i).tx;
        // linhas and the table share their indexes, and the link below captures i; reordering the
        // rows without refilling linhas would open the wrong report.
        linhas << r;
        t->setItem(i, colProcessamento, celula(r.dtProcessamento.toString(kData)));
        t->setItem(i, colOrdem, celula(tx.ordem));
        t->setItem(i, colStatus, celula(textoStatus(r.status)));
        t->setItem(i, colGrupo, celula(tx.grupo));
        t->setItem(i, colPeriodo, celula(tx.periodo));
        if (gerado(r)) {
            auto* link = new QLabel(textoLink(r));
            link->setTextFormat(Qt::RichText);
            link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            // With this off, QLabel emits linkActivated instead of opening the address itself, so
            // a click passes the checks of abrirRelatorio().
            link->setOpenExternalLinks(false);
            link->setToolTip(link->text());
            connect(link, &QLabel::linkActivated, this, [this, i] { abrirRelatorio(i); });
            t->setCellWidget(i, colNome, link);
        } else {
            t->setItem(i, colNome, celula(r.nome));
        }
        if (gerenciadora)
            t->setItem(i, colCliente, celula(tx.cliente, false));
    }
    t->setColumnHidden(colCliente, !gerenciadora);
    // Each column from its header: the fitting of texts widens them to their texts within the
    // table's room, and a long client or report name is cut, whole in its tool tip.
    for (int c = 0; c < kColunas; ++c)
        t->setColumnWidth(c, t->horizontalHeader()->sectionSizeHint(c));
}

void frmRelatoriosTDgerados::celulaAtivada(const QModelIndex& indice)
{
    // Only generated reports have a widget in the name column; activating a plain name or another
    // column does nothing.
    if (indice.column() == colNome && ui->twRelatorios->cellWidget(indice.row(), colNome))
        abrirRelatorio(indice.row());
}

// Only web addresses are opened; the service hears of a download once per activation.
void frmRelatoriosTDgerados::abrirRelatorio(int linha)
{
    // linhas may have been emptied by esvaziarSessao() since the row was made.
    if (linha < 0 || linha >= linhas.size())
        return;
    const stRelatoriosGerados r = linhas.at(linha);
    const QUrl endereco(r.url, QUrl::StrictMode);
    const QString esquema = endereco.scheme().toLower();
    apresentador& caixas = conf->getApresentador();
    if (!endereco.isValid() || endereco.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        caixas.critico(this, windowTitle(), tr("Endereço de download inválido."));
        return;
    }
    // Sent after the checks but before the opening, so it records the attempt, not its success.
    emit logDtDownload(this, uint32_t(r.tdroid));
    conf->getAreaTrabalho().abrirEnderecoAvisando(endereco, this, [this](const QString& texto) {
        conf->getApresentador().critico(this, windowTitle(), texto);
    });
}

void frmRelatoriosTDgerados::esvaziarSessao()
{
    linhas.clear();
    // Emptied as well as linhas, since mostrarSeCompleta() builds its rows from it and would bring
    // back those of the ended session.
    recebidos.clear();
    sobrasSessao::esvaziar({ui->twRelatorios});
}
