/*
 * Fills the chooser and turns its current item into the text of a filter; filling appends, so a
 * second fill of the same box doubles the entries.
 */
#include "ui/routeguide/escolhacliente.h"

#include <QComboBox>

#include "core/cliconf.h"
#include "store/dadoscliente.h"

namespace escolhaCliente {

void preencher(QComboBox* combo, cliConf* conf)
{
    const QList<dadosCliente> clientes = conf->getClientes();
    if (conf->isGerenciadora())
        combo->addItem(QString());
    for (const dadosCliente& c : clientes)
        combo->addItem(c.getClinome(), c.getClioid());
}

QString valor(const QComboBox* combo)
{
    if (combo->count() == 0)
        return QString();
    if (combo->currentIndex() == 0)
        return QStringLiteral("0");
    // An item without data, or no current item, reads as 0.
    return QString::number(combo->currentData().toUInt());
}

}  // namespace escolhaCliente
