#pragma once
// A reference a stored record keeps (an id, or the token that names it) put back into the
// chooser that offers its list. While that list is not read in this session the chooser cannot
// offer it: it is then kept as an entry of its own, shown with "[não carregado]", that holds the
// reference as stored, and a save gives the stored token back unchanged; the operator may choose
// another entry once the list loads, and come back to it. A save that would have to write a
// reference of a list not loaded, with none kept, is refused with one box naming what was not
// loaded.
//
// Lists are named by the code of the request whose answer brings them (cliConf::listaLida).
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

class QComboBox;
class QWidget;
class cliConf;

namespace referenciaGuardada {

// What the box says of a list that is not loaded ("Grupos de comandos não carregados").
QString naoCarregada(uint16_t lista);
bool carregada(const cliConf* conf, uint16_t lista);

// Selects the entry of `combo` holding `dado`, from `inicio` on. When none does and `lista` is
// not loaded, adds one holding `dado` and `guardado` (the stored token; `dado` as text when
// empty), shown as `nome` and the label, and selects it. True when `dado` is now current.
bool selecionar(QComboBox* combo, const QVariant& dado, const cliConf* conf, uint16_t lista,
                const QString& nome = QString(), const QString& guardado = QString(), int inicio = 0);
// Adds and selects the kept entry, whatever the combo offers.
void manter(QComboBox* combo, const QVariant& dado, const QString& nome, const QString& guardado);
// The stored token of the current entry when it is a kept one; a null string otherwise.
QString guardado(const QComboBox* combo);
// "[não carregado]" after `nome` (alone when there is none).
QString rotulo(const QString& nome);

// Of `listas`, those not loaded: named in one box titled by `janela`. True when it refused.
bool recusar(cliConf* conf, QWidget* janela, const QList<uint16_t>& listas);

}  // namespace referenciaGuardada
