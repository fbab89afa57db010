/*
 * Lists the macros of a layout and turns the chosen row into a macro id. The caller fills the
 * visible texts and the ids separately, and abrirFormulario joins them by row number, stores the
 * id in mttdoid and accepts the dialog. Both lists must therefore have the same order and be
 * refilled together.
 */
#include "ui/macros/frmlayoutembarcado.h"

#include <QListWidget>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui_frmlayoutembarcado.h"

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgLayoutEmbarcado>()), conf(conf)
{
    ui->setupUi(this);
    ui->lblNome->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnAbrir, &QPushButton::clicked, this, &frmLayoutEmbarcado::abrirFormulario);
}

frmLayoutEmbarcado::~frmLayoutEmbarcado() = default;

void frmLayoutEmbarcado::setTextoLayout(const QString& texto) { ui->lblNome->setText(texto); }
void frmLayoutEmbarcado::setMacros(const QStringList& ids) { idsMacros = ids; }
// Appends at the end, so texts must be added in the order of the ids given to setMacros.
void frmLayoutEmbarcado::adicionarMacro(const QString& texto) { ui->lstwMacros->addItem(texto); }
// Empties only the visible list; idsMacros stays until setMacros or limpar replaces it.
void frmLayoutEmbarcado::limparMacros() { ui->lstwMacros->clear(); }

void frmLayoutEmbarcado::setVeiculo(const QList<QStringList>& linhas, const dadosVeiculo& vei)
{
    listaLayout = linhas;
    veiculo = vei;
}

// Nothing of a vehicle of the previous login stays.
void frmLayoutEmbarcado::limpar()
{
    limparMacros();
    idsMacros.clear();
    listaLayout.clear();
    veiculo = dadosVeiculo();
    mttdoid = 0;
    ui->lblStatusEmbarqueLayout->clear();
}

void frmLayoutEmbarcado::setStatusEmbarque(char status, const QString& data)
{
    QString texto;
    switch (status) {
    case 'P': texto = tr("Pendente desde %1").arg(data); break;
    // The date goes inside rich text here, so it is escaped first to keep its characters from
    // being read as markup.
    case 'E': texto = QStringLiteral("<font color='green'>") + tr("Executado em %1").arg(textoXml::escapar(data)) + QStringLiteral("</font>"); break;
    case 'C':
        texto = QStringLiteral("<font color='red'>")
                + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.") + QStringLiteral("</font>");
        break;
    default: texto = tr("Não há dados disponíveis sobre o status do último embarque"); break;
    }
    ui->lblStatusEmbarqueLayout->setText(texto);
}

void frmLayoutEmbarcado::abrirFormulario()
{
    const int linha = ui->lstwMacros->currentRow();
    // currentRow is -1 when nothing is selected, as in an empty list; the dialog then stays open.
    if (linha < 0) {
        conf->getApresentador().informacao(this, tr("Item não selecionado"), tr("é necessário selecionar um item da lista!"));
        return;
    }
    mttdoid = idsMacros.value(linha).toInt();
    SLOG(LOG_TESTE, " mttdoid=%d\n", mttdoid);
    accept();
}
