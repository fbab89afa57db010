/*
 * Keeps one row of request codes per terminal family and finds a row by code or by equipment type.
 * The pointers handed out refer to the static table: they stay valid and must not be freed.
 */
#include "core/familiaalerta.h"

#include <iterator>

namespace {

// clang-format off
const familiaAlerta kFamilias[] = {
    // type, suffix, insert, delete, update, associate, alerts, links
    {1, "", 17, 18, 19, 20, 21, 22},
    {2, "MTC600", 147, 148, 149, 150, 151, 152},
    {4, "Rvs", 275, 18, 277, 278, 279, 280},
    {7, "Motos", 281, 18, 283, 284, 285, 286},
    {8, "Rondavelia", 324, 18, 326, 327, 328, 329},
    {9, "MirabeckLight", 330, 18, 332, 333, 334, 335},
    {10, "TavrinCaminhoneiro", 339, 18, 341, 342, 343, 344},
};
// clang-format on

}  // namespace

namespace familiasAlerta {

const familiaAlerta* porCodigo(uint16_t codigo)
{
    for (const familiaAlerta& f : kFamilias) {
        // Delete code 18 stands in several rows and resolves only to type 1; a delete code of a
        // row's own, such as 148, finds that row.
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

// Relies on the type 1 row staying first in the table.
const familiaAlerta& classica() { return kFamilias[0]; }

QVector<familiaAlerta> todas() { return QVector<familiaAlerta>(std::begin(kFamilias), std::end(kFamilias)); }

}  // namespace familiasAlerta
