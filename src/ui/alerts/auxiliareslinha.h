#pragma once
// Small helpers the alert rows share: finding a combo entry by its text or data, selecting an
// entry only when it exists, and the "^" that stands for a blank inside a stored token.
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

namespace auxiliaresLinha {

QString comEspacos(QString s);  // "^" read back as a blank
QString semEspacos(QString s);  // a blank written as "^"
// The first entry whose text (or data, as text) equals `alvo`; -1 when none.
int acharTexto(const QComboBox* c, const QString& alvo, Qt::CaseSensitivity caso);
int acharDado(const QComboBox* c, const QString& alvo, Qt::CaseSensitivity caso);
// Selects entry `i` when it exists; otherwise leaves the combo as it is.
void selecionar(QComboBox* c, int i);
QComboBox* novoCombo(QWidget* pai);  // sized to its contents
QPushButton* novoBotao(const QString& texto, QWidget* pai);  // 20 x 20

}  // namespace auxiliaresLinha
