/*
 * Offers a client chooser and a chooser of change kinds, and returns each choice as text.
 * Construction creates no widgets: inicializar does, and montado records it, so the getters can be
 * called earlier and then return an empty string.
 */
#include "ui/routeguide/frmrelalteracoes.h"

#include "ui/routeguide/escolhacliente.h"
#include "ui_frmrelalteracoes.h"

namespace {
// The kinds of change; each one's data is its position.
const char* const kTipos[frmRelAlteracoes::kTiposRegistro] = {
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Todos"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Criação de layout"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Edição do nome de layout"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Exclusão de layout"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Criação de grupo"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Edição do nome do grupo"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Exclusão de grupo"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Vincular área"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Desvincular área"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Vincular ponto"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Desvincular ponto"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Edição de ações embarcadas"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Criação de área"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Edição de área"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Exclusão de área"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Criação de setas"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Edição de setas"),
    QT_TRANSLATE_NOOP("frmRelAlteracoes", "Exclusão de setas"),
};
}  // namespace

frmRelAlteracoes::frmRelAlteracoes(QWidget* parent, cliConf* conf)
    : QWidget(parent), ui(new Ui::frmRelAlteracoes), conf(conf)
{
}

frmRelAlteracoes::~frmRelAlteracoes() { delete ui; }

void frmRelAlteracoes::inicializar()
{
    // A second run would create the widgets again and fill the choosers twice.
    if (montado)
        return;
    ui->setupUi(this);
    montado = true;
    escolhaCliente::preencher(ui->comboBox_empresa, conf);
    // The position in kTipos is the value reported, so reordering the table changes what each
    // number means: "Criação de grupo" is 4. The texts are only marked for translation there; tr
    // translates them here.
    for (int i = 0; i < kTiposRegistro; ++i)
        ui->comboBox_registro->addItem(tr(kTipos[i]), i);
    ui->comboBox_registro->setCurrentIndex(0);
}

QString frmRelAlteracoes::getEmpresa() const { return montado ? escolhaCliente::valor(ui->comboBox_empresa) : QString(); }

QString frmRelAlteracoes::getTipoRegistro() const
{
    // The test comes first because the ui pointers are not set before setupUi.
    return montado ? QString::number(ui->comboBox_registro->currentData().toInt()) : QString();
}
