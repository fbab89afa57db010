#include "ui/commands/entradasaguardando.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QWidget>
#include <cstring>


namespace {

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
    const char* respostaPrincipal;  // the main window's answer slot by name
};

const espera kEsperas[] = {
    {"cmdGetLayoutAtual", "getLayoutTMCDAtualOk"},
    {"cmdGetLayoutAtualAvl", "getLayoutAtualAvlOk"},
    {"cmdGetLayoutAtualTMS3", "getLayoutAtualTMS3Ok"},
};

}  // namespace

bool entradasAguardando::slotAguarda(const char* slot, const QWidget* grade)
{
    for (const espera& e : kEsperas)
        if (std::strcmp(e.slot, slot) == 0)
            return semResposta(grade, e.respostaPrincipal);
    return false;
}

