#include "ui/actions/frmbuscar.h"

#include <QListWidgetItem>
#include <QRegExp>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "ui_frmbuscar.h"

frmBuscar::frmBuscar(QWidget* parent, cliConf* conf, uint8_t tipoBusca)
    : QDialog(parent), ui(std::make_unique<Ui::dlgBuscar>()), conf(conf), tipoBusca(tipoBusca)
{
    ui->setupUi(this);
    setWindowTitle(tr("Formulário de busca"));
    if (tipoBusca == kGrupos)
        for (const QStringList& l : conf->getLayoutGrupoPonto())
            ui->cmbLayoutGrupoPontos->addItem(l.value(1), l.value(0));
    listar(nullptr);
}

frmBuscar::~frmBuscar() = default;

// The point groups are listed once a layout is current; the preselection happens while the
// combo is hidden, so its change handler lists nothing twice.
int frmBuscar::exec()
{
    if (tipoBusca != kGrupos) {
        ui->lblLayoutGrupoPontos->hide();
        ui->cmbLayoutGrupoPontos->hide();
    } else if (layoutSelecionado == 0) {
        ui->cmbLayoutGrupoPontos->setCurrentIndex(0);
    } else {
        for (int i = 0; i < ui->cmbLayoutGrupoPontos->count(); ++i)
            if (ui->cmbLayoutGrupoPontos->itemData(i).toInt() == layoutSelecionado) {
                ui->cmbLayoutGrupoPontos->setCurrentIndex(i);
                break;
            }
        listar(nullptr);
    }
    return QDialog::exec();
}

void frmBuscar::listar(const QRegExp* filtro)
{
    ui->lstwRespostas->clear();
    auto incluir = [this, filtro](const QString& texto, const QVariant& id) {
        if (filtro && filtro->indexIn(texto) < 0)
            return;
        auto* item = new QListWidgetItem(texto, ui->lstwRespostas);
        item->setData(Qt::UserRole, id);
    };
    if (tipoBusca == kAreas) {
        for (const dadosAreaAvd& a : conf->getAreasAvd())
            incluir(filtro ? a.getAreavdnome().simplified() : a.getAreavdnome(), a.getAreavdoid());
    } else if (tipoBusca == kPontos) {
        for (const dadosPontoReferencia& p : conf->getPontosReferencia(false, false))
            incluir(p.getPorenome(), p.getPoreoid());
    } else if (tipoBusca == kGrupos) {
        for (const QStringList& g : qAsConst(gruposPontos))
            incluir(g.value(1), g.value(0));
    }
}

void frmBuscar::on_btnBuscar_clicked()
{
    const QString texto = ui->ledtBuscar->text().simplified();
    if (texto.isEmpty()) {
        informar(tr("é necessário digitar um texto!"));
        return;
    }
    if (tipoBusca == kGrupos && ui->cmbLayoutGrupoPontos->currentIndex() == 0) {
        informar(tr("é necessário selecionar um layout de grupo de pontos!"));
        return;
    }
    if (tipoBusca > kGrupos)
        return;
    const QRegExp filtro(texto, Qt::CaseInsensitive);
    listar(&filtro);
}

void frmBuscar::on_cmbLayoutGrupoPontos_currentIndexChanged(int index)
{
    if (!ui->cmbLayoutGrupoPontos->isVisible())
        return;
    ui->lstwRespostas->clear();
    if (index < 1)
        return;
    layoutSelecionado = ui->cmbLayoutGrupoPontos->itemData(index).toInt();
    listar(nullptr);
}

void frmBuscar::on_btnOk_clicked()
{
    QListWidgetItem* item = ui->lstwRespostas->currentItem();
    if (!item) {
        idSelecionado = 0;
        textoSelecionado.clear();
        informar(tr("é necessário selecionar um item da lista!"));
        return;
    }
    idSelecionado = item->data(Qt::UserRole).toUInt();
    textoSelecionado = item->text();
    accept();
}

void frmBuscar::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}
