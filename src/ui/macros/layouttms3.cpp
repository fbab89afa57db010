/*
 * Turns a TMS3 keyboard layout between its 20 message slots and the numbered lines it travels as,
 * and words the list of vehicles it is on board of. montarTexto and preencher are the two
 * directions and share the slot formula (key - 1) * 4 + macro - 1, so a change to the formula, the
 * limits or the "^" escape in one must be made in the other. The functions hold no state and can
 * be called in any order.
 */
#include "ui/macros/layouttms3.h"

#include <QCoreApplication>

// Macro numbers count filled slots, not positions, so gaps close up: with only the first and third
// slots of key 2 filled, the lines start "2 1" and "2 2", and the text does not tell that a slot
// between them was empty.
QString layoutTMS3::montarTexto(const QStringList& mensagens)
{
    QStringList linhas;
    for (int tecla = 1; tecla <= kTeclas; ++tecla) {
        int macro = 0;
        for (int slot = 0; slot < kMensagens; ++slot) {
            // value() gives an empty string past the end of the list, so a list shorter than 20 is
            // read as having empty last slots. simplified() trims the text and turns each run of
            // whitespace, line breaks included, into one blank: a message cannot break the CR LF
            // lines, and one made of blanks counts as empty.
            const QString texto = mensagens.value((tecla - 1) * kMensagens + slot).simplified();
            if (texto.isEmpty())
                continue;
            // The message has to be the last arg(): a "%1" or "%2" typed in it would otherwise be
            // taken as a place marker by a later call. The macro number grows only here, past the
            // empty check, which keeps the numbering without holes.
            linhas << QStringLiteral("%1 %2 %3").arg(tecla).arg(++macro).arg(QString(texto).replace(QLatin1Char(' '), QLatin1Char('^')));
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

// The list of keys sets how many entries are read. A macros list that is shorter yields 0 for the
// missing ones, which drops those entries; a missing text leaves an empty slot.
QStringList layoutTMS3::preencher(const QStringList& teclas, const QStringList& macros, const QStringList& textos)
{
    QStringList mensagens;
    // All 20 slots must exist before the loop below, since it assigns by index and QStringList
    // does not grow on operator[].
    for (int i = 0; i < kTeclas * kMensagens; ++i)
        mensagens << QString();
    for (int i = 0; i < teclas.size(); ++i) {
        // toInt() gives 0 for text that is not a number, so such a key or macro falls to the range
        // check below, which is also what keeps the index within 0 to 19.
        const int tecla = teclas.at(i).toInt();
        const int macro = macros.value(i).toInt();
        if (tecla < 1 || tecla > kTeclas || macro < 1 || macro > kMensagens)
            continue;
        // Key 2, macro 3 lands in slot (2 - 1) * 4 + 3 - 1 = 6. The text is copied first because
        // replace() changes the string it is called on.
        mensagens[(tecla - 1) * kMensagens + macro - 1] = QString(textos.value(i)).replace(QLatin1Char('^'), QLatin1Char(' '));
    }
    return mensagens;
}

// A question lists a few plates and counts the rest: a fleet's thousands of plates would make
// a box taller than any screen, its buttons out of reach.
QString layoutTMS3::textoVeiculos(const QStringList& placas)
{
    // The translation context is written out because these are free functions with no tr() of
    // their own; the strings are looked up under frmCadTecladoTMS3, and changing that name here
    // would lose their translations. With no plates the result is this heading alone.
    QString texto = QCoreApplication::translate("frmCadTecladoTMS3", "O layout esta embarcado nos seguintes veiculos:\n");
    const int mostradas = qMin(placas.size(), kPlacasNaPergunta);
    for (int i = 0; i < mostradas; ++i) {
        texto += placas.at(i) + QLatin1Char(' ');
        if ((i + 1) % 10 != 0)
            texto += QLatin1Char('\n');
    }
    // With 15 plates, 12 are listed and resto is 3; with 12 or fewer it is 0 and no count is
    // added.
    const int resto = placas.size() - mostradas;
    if (resto > 0) {
        // With the limit at 12 the last plate listed has already brought its line break. The check
        // matters if the limit becomes a multiple of ten, whose last plate ends in a blank.
        if (!texto.endsWith(QLatin1Char('\n')))
            texto += QLatin1Char('\n');
        texto += resto == 1 ? QCoreApplication::translate("frmCadTecladoTMS3", "e mais 1 veículo")
                            : QCoreApplication::translate("frmCadTecladoTMS3", "e mais %1 veículos").arg(resto);
    }
    return texto;
}
