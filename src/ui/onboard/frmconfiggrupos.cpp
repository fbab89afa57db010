// The two group-name windows: their values and their requests.
#include <QCoreApplication>

#include "ui/onboard/frmconfiggrupoareasavd.h"
#include "ui/onboard/frmconfiggrupoponto.h"

namespace {
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it untranslated, so the lookup
// has to happen where the value is used, with the same context string as given here.
const configGrupos::tipo kAreasAvd = {
    "dlgConfigGrupoAreasAvd", QT_TRANSLATE_NOOP("dlgConfigGrupoAreasAvd", "Configuração de Áreas AVD"),
    "config_grupo_areas_avd.png", "edtGrpAreas", "GrupoAreasAvd", 0x400000,
    QT_TRANSLATE_NOOP("embarcados", "Restrição de acesso"),
    QT_TRANSLATE_NOOP("embarcados", "Erro na recepção dos nomes dos grupos de áreas!"), true,
    QT_TRANSLATE_NOOP("embarcados", "ÁREA DE RISCO"),
    QT_TRANSLATE_NOOP("embarcados", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"), true};
const configGrupos::tipo kPontos = {
    "dlgConfigGrupoPonto", QT_TRANSLATE_NOOP("dlgConfigGrupoPonto", "Configuração de Grupo de Ponto"),
    "config_grupo_pontos.png", "edt", "Grupo", 0x80000, QT_TRANSLATE_NOOP("embarcados", "Restrição"),
    "Erro na recepção dos nomes dos grupos!", false, QT_TRANSLATE_NOOP("embarcados", "PONTO PARADA NO CLIENTE"),
    QT_TRANSLATE_NOOP("embarcados", "PONTO DE CHECAGEM"), false};
// The default name of an emptied AVD-area group, followed by its number.
const char kPadraoAreas[] = QT_TRANSLATE_NOOP("embarcados", "GrupoAreasAvd");
}  // namespace

frmConfigGrupoAreasAvd::frmConfigGrupoAreasAvd(QWidget* parent, cliConf* conf)
    : configGrupos(parent, conf, kAreasAvd)
{
    Q_UNUSED(kPadraoAreas)
    QMetaObject::connectSlotsByName(this);
}

// QWidget::show() is not virtual, so a call through a QWidget or QDialog pointer would open the
// window without requesting the names. The request goes out only when abrir() returns true.
void frmConfigGrupoAreasAvd::show()
{
    if (abrir())
        emit getConfigGrupoAreasAvd(this);
}

void frmConfigGrupoAreasAvd::on_btnSalvar_clicked()
{
    emit insConfigGrupoAreasAvd(this, textoParaSalvar());
    accept();
}

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget* parent, cliConf* conf)
    : configGrupos(parent, conf, kPontos)
{
    // Runs in this constructor because during the base one metaObject() is still that of
    // configGrupos, where on_btnSalvar_clicked() would not be found.
    QMetaObject::connectSlotsByName(this);
}

void frmConfigGrupoPonto::show()
{
    if (abrir())
        emit getConfigGrupoPonto(this);
}

void frmConfigGrupoPonto::on_btnSalvar_clicked()
{
    // The text is taken and emitted before accept() closes the dialog, which does not wait for the
    // service's answer.
    emit insConfigGrupoPonto(this, textoParaSalvar());
    accept();
}
