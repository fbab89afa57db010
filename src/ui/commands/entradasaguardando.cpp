#include "ui/commands/entradasaguardando.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QWidget>
#include <cstring>
#include <type_traits>

#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/macros/frmlayoutembarcado.h"
#include "ui/main/janelapendente.h"

namespace {

template <class J>
constexpr bool pendente()
{
    return std::is_base_of<janelaPendente, J>::value;
}

// The main window has no slot of this name to show the answer with.
bool semResposta(const QWidget* grade, const char* respostaPrincipal)
{
    const QWidget* principal = grade ? grade->window() : nullptr;
    if (!principal)
        return true;
    const QMetaObject* mo = principal->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Slot && mo->method(i).name() == respostaPrincipal)
            return false;
    return true;
}

struct espera {
    const char* slot;
    bool janelaPendente;          // the window the answer opens is not built
    const char* respostaPrincipal;  // or: the main window's answer slot by name, nullptr for none
};

// clang-format off
const espera kEsperas[] = {
    {"cmdGetLayoutAtual", false, "getLayoutTMCDAtualOk"},
    {"cmdGetLayoutAtualAvl", false, "getLayoutAtualAvlOk"},
    {"cmdGetLayoutAtualTd50", pendente<frmLayoutEmbarcado>(), nullptr},
    {"cmdGetLayoutAtualTMS3", false, "getLayoutAtualTMS3Ok"},
    {"cmdRelatorioAcaoEmbarcadaAvd", pendente<frmRelatorioAcaoEmbarcadaAvd>(), nullptr},
};
// clang-format on

}  // namespace

bool entradasAguardando::slotAguarda(const char* slot, const QWidget* grade)
{
    for (const espera& e : kEsperas)
        if (std::strcmp(e.slot, slot) == 0)
            return e.janelaPendente || (e.respostaPrincipal && semResposta(grade, e.respostaPrincipal));
    return false;
}

