#pragma once
// A reference a stored record keeps (an id, or the token that names it) put back into the
// chooser that offers its list. When the chooser cannot offer it, it is kept as an entry of its
// own that holds the reference as stored, and a save gives the stored token back unchanged; the
// operator may choose another entry, and come back to it. The kept entry says why: while the
// list is not read in this session, "[não carregado]"; when the list is read and no longer
// holds it, "<id> [excluído]". A save that would have to write a reference of a list not
// loaded, with none kept, is refused with one box naming what was not loaded.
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

// Selects the entry of `combo` holding `dado`, from `inicio` on. When none does, adds one
// holding `dado` and `guardado` (the stored token; `dado` as text when null) and selects it:
// shown as `nome` and "[não carregado]" while `lista` is not loaded, as `id` (`dado` as text
// when null) and "[excluído]" once it is. `dado` is current on return.
void selecionar(QComboBox* combo, const QVariant& dado, const cliConf* conf, uint16_t lista,
                const QString& nome = QString(), const QString& guardado = QString(), int inicio = 0,
                const QString& id = QString());
// Adds and selects the kept entry of a list not loaded, whatever the combo offers.
void manter(QComboBox* combo, const QVariant& dado, const QString& nome, const QString& guardado);
// Adds and selects the kept entry of a list loaded without it.
void manterExcluida(QComboBox* combo, const QVariant& dado, const QString& id, const QString& guardado);
// The one of the two that says why `combo` cannot offer it: its list (`carregadaLista`) loaded
// or not.
void manterAusente(QComboBox* combo, const QVariant& dado, bool carregadaLista, const QString& nome,
                   const QString& id, const QString& guardado);
// The stored token of the current entry when it is a kept one; a null string otherwise.
QString guardado(const QComboBox* combo);
// "[não carregado]" after `nome` (alone when there is none).
QString rotulo(const QString& nome);
// "[excluído]" after `id` (alone when there is none).
QString rotuloExcluida(const QString& id);

// Of `listas`, those not loaded: named in one box titled by `janela`. True when it refused.
bool recusar(cliConf* conf, QWidget* janela, const QList<uint16_t>& listas);

}  // namespace referenciaGuardada
