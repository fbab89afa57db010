// The two layout windows: their values, the items they offer and their requests.
#include <QCoreApplication>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/onboard/frmlayoutareasavd.h"
#include "ui/onboard/frmlayoutponto.h"

namespace {
// The fields are positional, so their order must follow layoutGrupos::tipo. QT_TRANSLATE_NOOP only
// marks a text for extraction; the base looks it up later with the first field as context, so the
// context in each macro has to equal that field. The error about the group names is unmarked, and
// the false after it makes receberNomes() show it untranslated. The non-zero value after the
// combo's name is the right that abrir() checks before opening, and the empty list excludes no
// vehicle classes.
const layoutGrupos::tipo kAreasAvd = {
    "frmLayoutAreasAvd", "dlgLayoutAreasAvd", QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Layout de Áreas AVD"),
    "layout_areas_avd.png", QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Lista de layouts de Áreas AVD:"),
    "lblListaLayouts", "lstwLayoutsAreasAvd", {"tab1to5", "tab6to10", "tab11to15"}, "lstwAreasAvd",
    {{"btnAdicionarAreaAvd", QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Adicionar Área AVD")},
     {"btnCopiarAreaAvd", QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Copiar áreas AVD do grupo")},
     {"btnExcluirAreaAvd", QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Excluir Áreas AVD Selecionadas")}},
    "cmbVeiculos", 0x800000, {},
    "Erro na recepção dos nomes dos grupos de áreas AVD!", false,
    QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Lista de áreas AVD"),
    QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Por favor, selecione pelo menos uma área AVD antes de salvar!"),
    QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Tem certeza que deseja embarcar o layout de grupos de áreas AVD \"%1\"no veí­culo %2?"),
    QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "\n\nObs. Para este veí­culo serão embarcados apenas os grupos \"ÁREA DE RISCO\" e \"CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)\""),
    QT_TRANSLATE_NOOP("frmLayoutAreasAvd", "Tem certeza que deseja desembarcar o layout de grupos de áreas AVD do veí­culo %1?")};

// Same field order as the table above, with other choices: the null icon leaves the window icon
// unset, the 0 skips the access check in abrir(), the two numbers go to the vehicle loading as
// excluded classes, and the true sends the error text through translation.
const layoutGrupos::tipo kPontos = {
    "frmLayoutPonto", "dlgLayoutPonto", QT_TRANSLATE_NOOP("frmLayoutPonto", "Layout de Pontos"), nullptr,
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Lista de layouts:"), "label", "lstwLayouts", {"tb15", "tb610", "tb1115"},
    "lstwPontos",
    {{"btnAdicionarPonto", QT_TRANSLATE_NOOP("frmLayoutPonto", "Adicionar Ponto")},
     {"btnCopiarPonto", QT_TRANSLATE_NOOP("frmLayoutPonto", "Copiar pontos do grupo")},
     {"btnExcluirPonto", QT_TRANSLATE_NOOP("frmLayoutPonto", "Excluir Pontos Selecionados")}},
    "cbVeiculos", 0, {107, 108},
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Erro na recepção dos nomes dos grupos!"), true,
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Lista de pontos"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Por favor, selecione pelo menos um ponto antes de salvar!"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Tem certeza que deseja embarcar o layout de grupos de pontos \"%1\" no veí­culo %2?"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "\n\nObs. Para este veí­culo serão embarcados apenas os grupos \"PONTO PARADA NO CLIENTE\" e \"PONTO DE CHECAGEM\" \nNão serão embarcados os demais pontos."),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?")};
}  // namespace

// The base builds its widgets inside its own constructor, where a virtual call would not yet reach
// this class, so whatever differs at that stage has to come in through the table.
frmLayoutAreasAvd::frmLayoutAreasAvd(QWidget* parent, cliConf* conf) : layoutGrupos(parent, conf, kAreasAvd) {}

// The base's abrir() waits for three parts, so the count there has to change together with the
// requests emitted here. Each one carries this, the pointer that meu() compares with the requester
// of the answering ticket.
void frmLayoutAreasAvd::pedirAbertura()
{
    emit getAreasAvd(this);
    emit getGrupoAreasAvd(this);
    emit getConfigGrupoAreasAvd(this);
}

layoutGrupos::fonteCandidatos frmLayoutAreasAvd::candidatos() const
{
    // Column 1 of a stored row is the name and column 0 the id. A missing column reads as an empty
    // string, and an id that is not a number becomes 0.
    return {listaCentral::areasAvd, [](const QStringList& l, QString* nome, uint32_t* id) {
                *nome = l.value(1);
                *id = l.value(0).toUInt();
                // No row is refused here; adicionarItens() still leaves out the ids already in the
                // layout.
                return true;
            }};
}

QString frmLayoutAreasAvd::perguntaMover(const QString& nome, int k) const
{
    // The two-string arg() fills both places in one pass, so a percent sign followed by a digit
    // inside the name is not taken for a marker. k is the group number counted from 1.
    return tr("A área avd %1 já foi encontrada na lista %2!\n Você deseja manter a área avd no grupo ou mover para um novo grupo?")
        .arg(nome, QString::number(k));
}

frmLayoutPonto::frmLayoutPonto(QWidget* parent, cliConf* conf) : layoutGrupos(parent, conf, kPontos) {}

void frmLayoutPonto::pedirAbertura()
{
    emit getPontosReferencia(this);
    emit getGrupo(this);
    emit getConfigGrupoPonto(this);
}

void frmLayoutPonto::getGrupoOk(uint16_t ticket, const QList<uint32_t>& grpooids, const QStringList& grponomes,
                                const QList<uint8_t>&)
{
    // Logged before the ticket is checked, so answers that receberGrupos() then drops are logged
    // too.
    SLOG(LOG_ES, "getGrupoOk()");
    receberGrupos(ticket, grpooids, grponomes);
}

// Only the points that may be embarked.
layoutGrupos::fonteCandidatos frmLayoutPonto::candidatos() const
{
    return {listaCentral::pontosReferencia, [](const QStringList& l, QString* nome, uint32_t* id) {
                *nome = l.value(2);
                *id = l.value(0).toUInt();
                // Column 9 must read as 1; a missing or non-numeric value becomes 0 and the point
                // is not offered. The name and id are already written by then, but the caller
                // ignores them on false.
                return l.value(9).toInt() == 1;
            }};
}

QString frmLayoutPonto::tituloGrupo(int i, const QString& nome) const
{
    // i counts from 0, so the names of groups 1 and 2 go through traduzirAcaoPonto() and the later
    // ones are shown as received.
    return i < 2 ? cliConf::traduzirAcaoPonto(nome) : nome;
}

QString frmLayoutPonto::perguntaMover(const QString& nome, int k) const
{
    return QCoreApplication::translate("frmLayoutPonto", "O ponto %1 já foi encontrado na lista %2!\nVocê deseja manter o ponto no grupo ou mover para o novo grupo?")
        .arg(nome)
        .arg(k);
}
