/*
 * Composes the alert strings from form rows and cuts stored ones back into items. condicao() and
 * acao() walk the rows in order: a row that still holds a whole stored item writes it unchanged,
 * otherwise code, operator and value are built from what the row has chosen. Both rely on every
 * item coming out as three blank-separated tokens, because itens() regroups by count alone.
 * itensAcaoAvd() goes through itens() and then reshapes the camera items for their rows.
 */
#include "ui/alerts/textoalerta.h"

#include <QComboBox>
#include <QCoreApplication>

#include "ui/alerts/auxiliareslinha.h"
#include "ui/alerts/sframeeventoitemabstract.h"

using auxiliaresLinha::semEspacos;

namespace {

constexpr int kMacroTMS3 = 673, kCamera = 538, kUnicaEntrada = 245;

bool multiSensor(int codigo) { return codigo == 56 || codigo == 57; }

// Puts the blank between items only. A leading blank would count as an empty token in itens() and
// shift every item after it.
void separar(QString& s)
{
    if (!s.isEmpty())
        s += QLatin1Char(' ');
}

// Layout id, key & macro, and the macro's text; an empty combo leaves its fields empty.
QString valorTMS3(const sFrameEventoItemAbstract* l)
{
    // Null means nothing was kept; an empty kept text is still written as it is.
    if (const QString g = l->valorGuardado(); !g.isNull())
        return g;
    const QComboBox* layout = l->cboLayoutTMS3;
    const QComboBox* macro = l->cboMacroTMS3;
    QString s = layout ? layout->currentData().toString() : QString();
    s += QLatin1Char('&');
    s += macro ? macro->currentData().toString() : QString();
    s += QLatin1Char('&');
    // Layout 12, macro key 7 and text "Abrir porta" give "12&7&Abrir^porta". Both "&" are written
    // even when a combo is missing, so the fields keep their positions.
    s += macro ? semEspacos(macro->currentText()) : QString();
    return s;
}

// The sensor number the form appended to a multi-sensor entry's text.
QString sensor(const sFrameEventoItemAbstract* l)
{
    // "Temperatura 3" gives "3". A text of one word has no number, and the caller then leaves out
    // the "|" part.
    const QStringList palavras = l->cboEvento->currentText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return palavras.size() >= 2 ? palavras.last() : QString();
}

}  // namespace

namespace textoAlerta {

// The first character of the operator's data decides how the row is written. For "r" and "p" the
// operator token comes from the value's data and the value joins the operator's text with the rest
// of its data. With operator data "r,15", operator text "Zona A" and value data "D", the item ends
// in "D Zona^A,15"; with "p,15" it ends in "D 15,Zona^A".
QString condicao(const QList<sFrameEventoItemAbstract*>& linhas, gramatica g)
{
    const bool avd = g == gramatica::avd;
    QString s;
    for (const sFrameEventoItemAbstract* l : linhas) {
        separar(s);
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            s += item;
            continue;
        }
        const int codigo = l->codigo().toInt();
        s += l->codigo() + QLatin1Char(' ');
        const QString d = l->dadoOperador();
        const QChar inicio = d.isEmpty() ? QChar() : d.at(0);
        // For "<" data and the AVD multi-sensor codes the text shown in the combo is the token,
        // not the data behind it.
        if (inicio == QLatin1Char('<') || (avd && multiSensor(codigo)))
            s += l->textoOperador();
        else if (inicio == QLatin1Char('r') || inicio == QLatin1Char('p'))
            s += l->dadoValor().left(1);
        else
            s += d;
        s += QLatin1Char(' ');
        const QString guardado = l->valorGuardado();
        // The order matters: a visible value field wins over a kept value, and a kept value wins
        // over anything derived from the operator. The last resort is the operator's index,
        // counted from 0.
        if (l->valorVisivel())
            s += semEspacos(l->textoValor());
        else if (!guardado.isNull())
            s += guardado;
        else if (inicio == QLatin1Char('r'))
            s += semEspacos(l->textoOperador()) + QLatin1Char(',') + d.mid(2);
        else if (inicio == QLatin1Char('p'))
            s += d.mid(2) + QLatin1Char(',') + semEspacos(l->textoOperador());
        else if (inicio == QLatin1Char('M'))
            s += codigo == kMacroTMS3 ? valorTMS3(l) : semEspacos(l->textoOperador());
        else
            s += QString::number(l->indiceOperador() + (avd && codigo == kUnicaEntrada ? 1 : 0));
        // Appended after whichever branch wrote the value, with no blank, so it stays in the third
        // token: value 40 of sensor 3 becomes "40|3".
        if (avd && multiSensor(codigo)) {
            const QString n = sensor(l);
            if (!n.isEmpty())
                s += QLatin1Char('|') + n;
        }
    }
    return s;
}

// Unlike condicao(), a kept value is used here before the visible field, so minimums are checked
// only on values read from the field.
QString acao(const QList<sFrameEventoItemAbstract*>& linhas, const QList<minimo>& minimos,
             QStringList* falhas, gramatica g)
{
    const bool avd = g == gramatica::avd;
    QString s;
    for (const sFrameEventoItemAbstract* l : linhas) {
        const int codigo = l->codigo().toInt();
        // Skipped before separar(), otherwise a row without an action would leave a doubled blank.
        if (codigo == -1)
            continue;
        separar(s);
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            s += item;
            continue;
        }
        s += l->codigo() + QLatin1Char(' ');
        // Camera 3 with send value 1 gives "538 i 0,1,3,1,1,1"; itensAcaoAvd() reads those two
        // back from fields 2 and 5.
        if (avd && codigo == kCamera) {
            s += QStringLiteral("i 0,1,") + l->dadoOperador() + QStringLiteral(",1,1,") + l->dadoValor();
            continue;
        }
        // Codes 534 and 536 have a fixed operator token, and the row's operator data moves to the
        // value: data "7" under 534 gives "534 121 7".
        s += (codigo == 534 ? QStringLiteral("121") : codigo == 536 ? QStringLiteral("84")
                                                                   : l->dadoOperador())
             + QLatin1Char(' ');
        if (const QString guardado = l->valorGuardado(); !guardado.isNull()) {
            s += guardado;
        } else if (codigo == 534 || codigo == 536) {
            s += QString::number(l->dadoOperador().toUInt());
        } else if (l->valorVisivel()) {
            const QString valor = l->textoValor().trimmed();
            // Text that is not a number converts to 0 and so falls under any positive minimum. A
            // null `falhas` turns the check off.
            for (const minimo& m : minimos) {
                if (m.codigo == codigo && valor.toInt() < m.valor && falhas)
                    *falhas << QCoreApplication::translate("frmCadEvento", m.mensagem);
            }
            s += semEspacos(valor);
        } else {
            s += QString::number(l->indiceOperador() + (avd && codigo == kUnicaEntrada ? 1 : 0));
        }
    }
    return s;
}

// Empty pieces are kept, so two blanks in a row count as an extra token. Seven tokens give two
// items, from positions 0 and 3, and the seventh is dropped.
QStringList itens(const QString& texto)
{
    const QStringList pecas = texto.split(QLatin1Char(' '));
    QStringList r;
    if (pecas.size() <= 2)
        return r;
    for (int i = 0; i + 2 < pecas.size(); i += 3)
        r << pecas.mid(i, 3).join(QLatin1Char(' '));
    return r;
}

QStringList itensAcaoAvd(const QString& texto)
{
    QStringList r = itens(texto);
    for (QString& item : r) {
        // itens() yields only three-token items, so positions 0 and 2 always exist here.
        const QStringList t = item.split(QLatin1Char(' '));
        if (t.at(0).toInt() != kCamera)
            continue;
        const QStringList campos = t.at(2).split(QLatin1Char(','));
        // "538 i 0,1,3,1,1,0" becomes "538 3 0", while a value such as "0,1" becomes "538 5 1".
        item = campos.size() >= 6 ? QStringLiteral("538 %1 %2").arg(campos.at(2), campos.at(5))
                                  : QStringLiteral("538 5 1");
    }
    return r;
}

}  // namespace textoAlerta
