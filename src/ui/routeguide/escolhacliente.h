#pragma once
// The client chooser of the route-guide report filters.
#include <QString>

class QComboBox;
class cliConf;

namespace escolhaCliente {
// A managing company's login first gets an empty item without data; then one item per client
// (name, id), by name.
void preencher(QComboBox* combo, cliConf* conf);
// "0" while the first item is current (the service reads it as the login's own client), the
// current client's id otherwise, empty without items.
QString valor(const QComboBox* combo);
}  // namespace escolhaCliente
