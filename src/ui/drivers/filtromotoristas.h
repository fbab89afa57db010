#pragma once
// The driver filter of the boarding windows over the rows of the driver list (id, name,
// licence, hiring date, type, ..., branch): name and branch as parts of the text in any case,
// licence and type exactly as the combos show them, and a hiring window counted back from today.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

struct filtroMotoristas {
    QString nome, carteira, tipo, filial;
    bool porCarteira = false, porTipo = false;
    int tempoContratacao = 0;  // index of the hiring-time combo: 0 none ... 12 over five years

    // The criteria as the four fields and three combos hold them.
    static filtroMotoristas ler(const QLineEdit* nome, const QComboBox* carteira, const QComboBox* tipo,
                                const QLineEdit* filial, const QComboBox* tempo);
    // The rows that pass, in their order. Hiring dates are the service's: "today" is its date
    // unless given.
    QList<QStringList> aplicar(const QList<QStringList>& linhas, const QDate& hoje = QDate()) const;
    // The items of the hiring-time combo, in index order.
    static QStringList temposContratacao();
};
