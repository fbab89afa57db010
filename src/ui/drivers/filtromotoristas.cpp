/*
 * Reads the driver criteria from the form's widgets and applies them to rows of text columns.
 * ler() takes a snapshot, so aplicar() needs no widget afterwards. The hiring-time index links the
 * two with temposContratacao(): its item order is what aplicar() turns into dates.
 */
#include "ui/drivers/filtromotoristas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "ui/common/relogiooperador.h"

namespace {
// Column positions in a driver row; value() gives an empty text for a column the row lacks.
enum linha { mNome = 1, mCarteira = 2, mAdmissao = 3, mTipo = 4, mFilial = 6 };
}

filtroMotoristas filtroMotoristas::ler(const QLineEdit* nome, const QComboBox* carteira, const QComboBox* tipo,
                                       const QLineEdit* filial, const QComboBox* tempo)
{
    filtroMotoristas f;
    f.nome = nome->text().simplified();
    f.carteira = carteira->currentText().simplified();
    // Index 0 is the combo's "no choice" entry, and -1 means nothing is current; neither filters.
    f.porCarteira = carteira->currentIndex() > 0;
    f.tipo = tipo->currentText().simplified();
    f.porTipo = tipo->currentIndex() > 0;
    f.filial = filial->text().simplified();
    f.tempoContratacao = tempo->currentIndex();
    return f;
}

QStringList filtroMotoristas::temposContratacao()
{
    // The position of each text is its meaning: inserting or reordering one requires changing the
    // index arithmetic in aplicar().
    QStringList r;
    for (const char* t : {QT_TRANSLATE_NOOP("filtroMotoristas", "Selecione..."),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "3 Meses"), QT_TRANSLATE_NOOP("filtroMotoristas", "6 Meses"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "9 Meses"), QT_TRANSLATE_NOOP("filtroMotoristas", "12 Meses"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "15 Meses"), QT_TRANSLATE_NOOP("filtroMotoristas", "18 Meses"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "21 Meses"), QT_TRANSLATE_NOOP("filtroMotoristas", "24 Meses"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "3 anos"), QT_TRANSLATE_NOOP("filtroMotoristas", "4 anos"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "5 anos"),
                          QT_TRANSLATE_NOOP("filtroMotoristas", "mais de 5 anos")})
        r << QCoreApplication::translate("filtroMotoristas", t);
    return r;
}

// Both ends of a window count; a month or year step is the calendar's. A hiring date that
// cannot be read passes only "over five years".
QList<QStringList> filtroMotoristas::aplicar(const QList<QStringList>& linhas, const QDate& dia) const
{
    const QDate hoje = dia.isValid() ? dia : relogioOperador::hoje();
    QDate de, ate;
    const int t = tempoContratacao;
    if (t >= 1 && t <= 8) {
        // Three-month bands: on 2024-06-15, t = 2 ("6 Meses") gives 2023-12-15 to 2024-03-15, not
        // the whole last six months.
        de = hoje.addMonths(-3 * t);
        ate = hoje.addMonths(-3 * (t - 1));
    } else if (t >= 9 && t <= 11) {
        // One-year bands that carry on from the 24 months: t = 9 ("3 anos") runs from three years
        // ago to two years ago, t = 11 from five to four.
        de = hoje.addYears(-(t - 6));
        ate = hoje.addYears(-(t - 7));
    } else if (t == 12) {
        // No lower end here, so de stays null and the test below does not use it for t = 12.
        ate = hoje.addYears(-5);
    }
    QList<QStringList> r;
    for (const QStringList& m : linhas) {
        if (!nome.isEmpty() && !m.value(mNome).contains(nome, Qt::CaseInsensitive))
            continue;
        if (porCarteira && m.value(mCarteira).simplified() != carteira)
            continue;
        if (t > 0) {
            const QDate admissao = QDate::fromString(m.value(mAdmissao), QStringLiteral("yyyy-MM-dd"));
            if (t == 12 ? (admissao.isValid() && admissao > ate)
                        : (!admissao.isValid() || admissao < de || admissao > ate))
                continue;
        }
        if (porTipo && m.value(mTipo).simplified() != tipo)
            continue;
        if (!filial.isEmpty() && !m.value(mFilial).contains(filial, Qt::CaseInsensitive))
            continue;
        r << m;
    }
    return r;
}
