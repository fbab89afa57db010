#include "ui/macros/frmcadmacrotd50.h"

#include <QIcon>
#include <QListWidget>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/pedidoregistro.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosmacrotd50.h"
#include "ui/macros/frmmacrotd50.h"
#include "ui/macros/textomacrotd50.h"
#include "ui_frmcadmacrotd50.h"

namespace {
constexpr uint64_t kBitJanela = 0x1000;
}

frmCadMacroTd50::frmCadMacroTd50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadMacroTd50>()), conf(conf)
{
    ui->setupUi(this);
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Macro TD50"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_td50.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    esperaAbertura::de(this, conf)->registro({ui->lstwLista});
}

frmCadMacroTd50::~frmCadMacroTd50() = default;

bool frmCadMacroTd50::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

// The row buttons wait for this login's list, so nothing acts on another login's rows.
void frmCadMacroTd50::habilitarLinhas(bool sim)
{
    ui->btnAdicionar->setEnabled(sim);
    ui->btnEditar->setEnabled(sim);
    ui->btnExcluir->setEnabled(sim);
}

void frmCadMacroTd50::limpar()
{
    ui->lstwLista->clear();
    habilitarLinhas(false);
}

void frmCadMacroTd50::show()
{
    SLOG(LOG_ES, " %s\n", "show()");
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    ui->lstwLista->clear();
    habilitarLinhas(false);
    emit getMacroTd50(this);
}

// Macros of a sequence are kept apart: they are not listed here.
void frmCadMacroTd50::getMacroTd50Ok(uint16_t ticket)
{
    if (!meu(ticket) || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "continuando (solicitante = esta janela)");
    ui->lstwLista->clear();
    for (const QStringList& m : conf->getMacroTd50()) {
        if (!m.value(5).isEmpty() && m.value(5).toInt() != 0)
            continue;
        auto* item = new QListWidgetItem(m.value(1), ui->lstwLista);
        item->setData(Qt::UserRole, m.value(0));
    }
    ui->lstwLista->setCurrentRow(0);
    habilitarLinhas(true);
}

void frmCadMacroTd50::on_btnAdicionar_clicked()
{
    SLOG(LOG_ES, " %s\n", "adicionar()");
    auto* item = new QListWidgetItem(tr("*novo"), ui->lstwLista);
    item->setData(Qt::UserRole, 0);
    ui->lstwLista->setCurrentItem(item);
    if (!criarMacro(0))
        delete ui->lstwLista->takeItem(ui->lstwLista->currentRow());
}

void frmCadMacroTd50::on_btnEditar_clicked()
{
    SLOG(LOG_ES, " %s\n", "editar()");
    const QListWidgetItem* item = ui->lstwLista->currentItem();
    if (!item)
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    if (id != 0)  // the macro of the click travels with the request, under the window's wait
        pedidoRegistro::de(this, conf)->pedir([&] { emit getDetalheMacroTd50(this, id); });
    else
        criarMacro(0);
}

void frmCadMacroTd50::getDetalheMacroTd50Ok(uint16_t ticket)
{
    if (!meu(ticket) || !pedidoRegistro::de(this, conf)->aceita(ticket))
        return;  // not the request waited for, or its window closed: nothing opens
    SLOG(LOG_ES, " %s\n", "continuando");
    // The editor runs a loop of its own: once the answer's read is over, or the connection's
    // next answers, and the editor's own boxes, would wait for it to close. Not for a window
    // closed meanwhile.
    const uint32_t oid = conf->getComando(ticket).dados.toUInt();
    apresentadorAdiado::depoisDaLeitura(this, [this, oid, ticket] {
        if (pedidoRegistro::de(this, conf)->concluir(ticket))
            criarMacro(oid);
    });
}

// The macro's stored fields go before the editor runs; a save writes them anew.
bool frmCadMacroTd50::criarMacro(uint32_t oid)
{
    SLOG(LOG_ES, " criarMacro() oid=%d\n", oid);
    const dadosMacroTd50 macro = conf->getMacroTd50(oid);
    frmMacroTd50 editor(this, conf, oid, macro.getMttdnome(), macro.getMttdmacro());
    conf->remMacroTd50Campos(oid);
    if (editor.exec() != QDialog::Accepted)
        return false;
    QString texto = editor.texto();
    if (editor.logout())
        texto += textoMacroTd50::marcadorLogout();
    conf->insMacroTd50(oid, editor.nome(), editor.conteudo(), texto, 0, 0, 0);
    editor.gravar(oid);
    emit insMacroTd50(this, oid);
    return true;
}

void frmCadMacroTd50::insMacroTd50Ok(uint16_t ticket, uint32_t)
{
    SLOG(LOG_ES, " %s\n", "insMacroTd50Ok()");
    if (!meu(ticket) || !isVisible())
        return;  // closed meanwhile: a late answer changes nothing
    emit getMacroTd50(this);
}

void frmCadMacroTd50::on_btnExcluir_clicked()
{
    SLOG(LOG_ES, " %s\n", "excluir()");
    const QListWidgetItem* item = ui->lstwLista->currentItem();
    if (!item)
        return;
    if (!conf->getApresentador().escolher(this, tr("Excluir macro"), tr("Tem certeza que deseja excluir esta macro?"),
                                          tr("&Sim"), tr("&Não")))
        return;
    if (const uint32_t id = item->data(Qt::UserRole).toUInt(); id != 0)
        emit delMacroTd50(this, id);
}

// Whoever asked: the row of the deleted macro goes; the store keeps it until the next list.
void frmCadMacroTd50::delMacroOk(uint16_t ticket)
{
    const QString id = QString::number(conf->getComando(ticket).dados.toUInt());
    for (int i = 0; i < ui->lstwLista->count(); ++i)
        if (ui->lstwLista->item(i)->data(Qt::UserRole).toString() == id) {
            delete ui->lstwLista->takeItem(i);
            return;
        }
}
