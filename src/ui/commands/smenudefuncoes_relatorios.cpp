// The report entries of the menu: the service's report definitions offered to this vehicle by
// its model and class. An entry carries its report id as data; the grid hands a chosen one
// to its report builder.
#include <QIcon>
#include <QSet>

#include "core/cliconf.h"
#include "ui/commands/modelosequipamento.h"
#include "ui/commands/smenudefuncoes.h"

using modelosEquipamento::em;

namespace {

// Positions in a definition's list of strings. The gaps are fields this code does not read, so the
// numbers must not be closed up.
enum campo { reloid = 0, relnome = 1, relicone = 3, relmenu = 5, relcomando = 6 };

const QSet<uint32_t> kBasicos{11, 13, 18, 25};
const QSet<uint32_t> kAmplos{1, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34};
const QSet<uint32_t> kModelo10{1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35};
const QSet<uint32_t> kModelo24{1, 11, 13, 15, 18, 19, 25, 33};
// The one list of refusals among these sets. A report id new to the service shows up at once where
// this set decides, but stays hidden under the other sets until it is added to them.
const QSet<uint32_t> kExcluidos{24, 26, 28, 43};
const QSet<uint32_t> kClasseRestrita{1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 26, 33, 34, 35};
const QSet<uint32_t> kClasse177{13, 15, 18, 25};

uint32_t numero(const QStringList& d, int i)
{
    // A missing position or text that is not a number gives 0, which none of the sets of allowed
    // ids holds. A definition that is too short is thus refused for model 24 too, where the field
    // count is not checked.
    return d.value(i).toUInt();
}

// Eight fields with relmenu 1.
bool oferecida(const QStringList& d)
{
    return d.size() == 8 && numero(d, relmenu) == 1;
}

}  // namespace

// With no conf the loop runs over an empty list, which is why relatorioDoVeiculo can use conf
// without testing it.
void sMenuDeFuncoes::criarAcoesRelatorios()
{
    for (const QStringList& d : conf ? conf->getRelatorios() : QList<QStringList>())
        if (relatorioDoVeiculo(d))
            criarAcaoRelatorio(d);
}

// Reports 13 and 25 are offered whatever the model and class; only the definition's own fields can
// keep them out.
void sMenuDeFuncoes::criarAcoesRelatoriosModoConfiguracao()
{
    for (const QStringList& d : conf ? conf->getRelatorios() : QList<QStringList>()) {
        const uint32_t id = numero(d, reloid);
        if (oferecida(d) && (id == 13 || id == 25))
            criarAcaoRelatorio(d);
    }
}

void sMenuDeFuncoes::criarAcaoRelatorio(const QStringList& d)
{
    auto* acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + d.value(relicone)), d.value(relnome), this);
    // The id stays text, as in the definition. The grid's right click turns it into a number, so
    // "25" becomes 25 and marks the entry as a report.
    acao->setData(d.value(reloid));
    acoesRelatorio.append(acao);
    menuRelatorios->addAction(acao);
}

bool sMenuDeFuncoes::relatorioDoVeiculo(const QStringList& d) const
{
    const int M = veiEquipModelo, C = veiEquipClasse;
    const uint32_t id = numero(d, reloid);
    if (M == 24)
        return kModelo24.contains(id);  // whatever its fields say
    if (!oferecida(d))
        return false;
    if (M == 0)
        return C == 24 ? kBasicos.contains(id) : !kExcluidos.contains(id);
    if (modelosEquipamento::grupoT(M)) {
        // Reports 43 and 53 are settled before the class filter, so classes 107, 108, 116 and 117
        // can get them although kClasseRestrita lists neither.
        if (id == 43)
            return true;
        // One of the three ids, found as a serial accessory, a sensor or an actuator, is enough.
        if (id == 53) {
            for (uint16_t c : {56, 57, 204})
                if (conf->temAcessorioSerial(veioid, c) || conf->temSensor(veioid, c)
                    || conf->temAtuador(veioid, c))
                    return true;
            return false;
        }
        if (id == 20 || id == 21)
            return false;
        return em({107, 108, 116, 117}, C) ? kClasseRestrita.contains(id) : true;
    }
    if (M == 10)
        return kModelo10.contains(id);
    // The class counts only for these models, and a class not named here falls through to
    // kBasicos. Class 178, for example, gets kAmplos on model 20 but kBasicos on model 3.
    if (em({3, 4, 6, 9, 11, 12, 14, 19, 20, 23, 25, 26}, M)) {
        if (em({41, 47, 103}, C) || (C == 178 && (M == 20 || M == 26)))
            return kAmplos.contains(id);
        if (C == 34)
            return !kExcluidos.contains(id);
        if (C == 106 || C == 162)
            return kAmplos.contains(id);
        if (C == 177)
            return kClasse177.contains(id);
    }
    return kBasicos.contains(id);
}
