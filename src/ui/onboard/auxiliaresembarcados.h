#pragma once
// What the windows of onboard areas, points and routes share: the names' validator, the
// vehicles a window offers and the rights test with its denial box.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QWidget;
class cliConf;

namespace embarcados {

// Unaccented letters, digits, white space and ! ? * . ( ) - _ only.
void validarNome(QLineEdit* edit);
// True when the login has the window right `bit`; otherwise the denial box titled `titulo`.
bool permitido(cliConf* conf, uint64_t bit, const QString& titulo);
// "Selecione..." with no data, then the plate and id of each vehicle of those equipment models
// (all vehicles by plate) whose class is none of `classesExcluidas`. The fleet is read in
// slices: until it is there the combo and `dependentes` are off.
void carregarVeiculos(QComboBox* combo, cliConf* conf, const QList<int>& modelos,
                      const QList<int>& classesExcluidas = {}, const QList<QWidget*>& dependentes = {});
// Drops a read of carregarVeiculos() under way (the session ended).
void pararVeiculos(QComboBox* combo, cliConf* conf);
// The item data of the combo's current entry as a vehicle id; 0 on "Selecione...".
uint32_t veiculoAtual(const QComboBox* combo);

}  // namespace embarcados

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace embarcados {
// One list item carrying an id in the user role (and a tool tip when given).
QListWidgetItem* item(const QString& texto, uint32_t id, const QString& dica = QString());
// Every selected item of `de` to the end of `para`, in the order of the selection.
void moverSelecionados(QListWidget* de, QListWidget* para);
// A group's members, in order, from the outside list to the end of the inside one; a member the
// outside list lacks is added inside under the given name, so saving the group keeps it.
void moverParaDentro(QListWidget* fora, QListWidget* dentro, const QList<uint32_t>& ids, const QStringList& nomes,
                     const QStringList& dicas);
// A push button with an object name and, when given, an icon of ":/main/imagens/".
QPushButton* botao(const char* objeto, const QString& texto, const char* icone = nullptr);
// The ids of a list, top to bottom.
QList<uint32_t> ids(const QListWidget* lista);
}  // namespace embarcados
