#include "core/familiaalerta.h"

namespace {

// clang-format off
const familiaAlerta kFamilias[] = {
    // type, suffix, insert, delete, update, associate, alerts, links
    {1, "", 17, 18, 19, 20, 21, 22},
};
// clang-format on

}  // namespace

namespace familiasAlerta {

const familiaAlerta* porCodigo(uint16_t codigo)
{
    for (const familiaAlerta& f : kFamilias) {
        if (codigo == f.inserir || codigo == f.atualizar || codigo == f.associar
            || codigo == f.lista || codigo == f.associacoes
            || (codigo == f.excluir && (f.excluir != 18 || f.tipo == 1)))
            return &f;
    }
    return nullptr;
}

const familiaAlerta* porTipo(uint8_t tipo)
{
    for (const familiaAlerta& f : kFamilias) {
        if (f.tipo == tipo)
            return &f;
    }
    return nullptr;
}

const familiaAlerta& classica() { return kFamilias[0]; }

}  // namespace familiasAlerta
