/*
 * Lists the embedded actions of one vehicle, shows the state of its last embark, and opens the
 * service's HTML report on the action chosen in the list. The caller sets the vehicle, the actions
 * and the status. Pressing Ok then emits a request carrying the vehicle id and the id stored in
 * the chosen item. The answer comes back with a ticket, which must belong to this window and to
 * the request it is waiting for before a modal viewer opens. The vehicle id and the list are the
 * state shared between these steps, and closing through this class resets both.
 */
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/geometriatela.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/pedidoregistro.h"
#include "ui_frmrelatorioacaoembarcadaavd.h"

frmRelatorioAcaoEmbarcadaAvd::frmRelatorioAcaoEmbarcadaAvd(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRelatorioAcaoEmbarcadaAvd>()), conf(conf)
{
    // setupUi also connects on_btnOk_clicked by its name, so renaming the slot or the button in
    // the form breaks the link without a compile error.
    ui->setupUi(this);
    setWindowTitle(tr("Relatório de Ações Embarcadas - AVD"));
    connect(ui->btnFechar, &QPushButton::clicked, this, &frmRelatorioAcaoEmbarcadaAvd::close);
    // Opened on a vehicle: nothing of the one before shows while it loads or after it failed.
    esperaAbertura::de(this, conf)->registro({ui->lstwAcoesEmbarcadas, ui->lblStatusEmbarqueAcoesAVD});
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
frmRelatorioAcaoEmbarcadaAvd::~frmRelatorioAcaoEmbarcadaAvd() = default;

void frmRelatorioAcaoEmbarcadaAvd::limpar()
{
    SLOG(LOG_TESTE, "%s", "limpar()");
    veioid = 0;
    ui->lstwAcoesEmbarcadas->clear();
}

// QWidget::close is not virtual, so a C++ call through a QWidget or QDialog pointer runs the base
// version and skips limpar.
bool frmRelatorioAcaoEmbarcadaAvd::close()
{
    limpar();
    return QDialog::close();
}

void frmRelatorioAcaoEmbarcadaAvd::setAcoesEmbarcadas(const QList<QStringList>& lstAcaoEmbarcada)
{
    SLOG(LOG_TESTE, "%s", "setAcoesEmbarcadas()");
    ui->lstwAcoesEmbarcadas->clear();
    for (const QStringList& a : lstAcaoEmbarcada) {
        // Column 2 of a row is the text shown and column 1 the action id. value() gives an empty
        // string for a row that is too short, so such a row still gets an item, and its id later
        // reads as 0.
        auto* item = new QListWidgetItem(a.value(2), ui->lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, a.value(1));
    }
}

void frmRelatorioAcaoEmbarcadaAvd::setStatusEmbarque(char status, const QString& data)
{
    QString texto;
    switch (status) {
    case 'E':
        // The date goes inside markup, so it is escaped first; otherwise a "<" or "&" in it would
        // be read as part of the HTML.
        texto = QStringLiteral("<font color='green'>") + tr("Executado em %1").arg(textoXml::escapar(data)) + QStringLiteral("</font>");
        break;
    case 'P':
        texto = tr("Pendente desde %1").arg(data);
        break;
    case 'C':
        texto = QStringLiteral("<font color='red'>")
                + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.") + QStringLiteral("</font>");
        break;
    default:
        texto = tr("Não há dados disponíveis sobre o status do último embarque");
    }
    ui->lblStatusEmbarqueAcoesAVD->setText(texto);
}

void frmRelatorioAcaoEmbarcadaAvd::on_btnOk_clicked()
{
    SLOG(LOG_TESTE, "%s", "on_btnOk_clicked()");
    // Null when the list is empty or nothing has been chosen yet; no request goes out in that
    // case.
    QListWidgetItem* item = ui->lstwAcoesEmbarcadas->currentItem();
    if (!item) {
        conf->getApresentador().informacao(nullptr, tr("Relatório de ação embarcada AVD"),
                                           tr("é necessário selecionar uma ação embarcada."));
        return;
    }
    // One page at a time, under the window's wait; its answer shows the action of the click.
    const uint32_t acao = item->data(Qt::UserRole).toUInt();
    pedidoRegistro::de(this, conf)->pedir([&] { emit getAcaoEmbarcadaAtualMTC600(this, veioid, acao); });
}

// Each report opens its own viewer; only its size is kept, in the session hub.
void frmRelatorioAcaoEmbarcadaAvd::getAcaoEmbarcadaAtualMTC600Ok(uint16_t ticket, const QString& html)
{
    SLOG(LOG_TESTE, "%s", "getAcaoEmbarcadaAtualMTC600Ok()");
    pedidoRegistro* pedido = pedidoRegistro::de(this, conf);
    if (conf->getComando(ticket).solicitante != this || !pedido->aceita(ticket))
        return;  // not the page waited for, or its window closed
    // The viewer runs its own loop: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, ticket, html] { getAcaoEmbarcadaAtualMTC600Ok(ticket, html); }))
        return;
    // The ticket is settled only on the pass that goes on to show the page. A deferred pass enters
    // this method again from the top and goes through the ticket checks once more, with its own
    // copy of the HTML because the reference received may be gone by then.
    if (!pedido->concluir(ticket))
        return;
    SLOG(LOG_TESTE, "%s", "continuando");
    QDialog visor(this);
    visor.setObjectName(QStringLiteral("visorRelatorioAcaoEmbarcadaAvd"));
    visor.setWindowTitle(tr("Relatório de ação embarcada AVD"));
    visor.setWindowFlags(visor.windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // An invalid stored size falls back to 640 by 480.
    const QSize tamanho = tamanhoNaTela(conf->getTamJanRelUltimosComandos());
    visor.resize(tamanho.isValid() ? tamanho : QSize(640, 480));
    auto* caixa = new QVBoxLayout(&visor);
    auto* texto = new QTextEdit(&visor);
    texto->setReadOnly(true);
    texto->setHtml(html);
    caixa->addWidget(texto);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), &visor);
    connect(fechar, &QPushButton::clicked, &visor, &QDialog::close);
    linha->addWidget(fechar);
    caixa->addLayout(linha);
    visor.exec();
    // exec returns however the viewer was closed, so its last size is kept in each case. It has to
    // be read here, while the local dialog still exists.
    conf->setTamJanRelUltimosComandos(visor.size());
}
