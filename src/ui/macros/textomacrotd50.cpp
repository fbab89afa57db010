/*
 * Checks the template text of a TD50 macro and converts it for the terminal, the editor's preview
 * and the fill-in form. What ties the functions together is one reading of a field: the letter
 * after "[" picks the kind, a capital makes it mandatory, and "]" closes it. verificarMacro holds
 * the checks; the conversions report no error and carry on with malformed text. conteudo and
 * tratarMacro walk the same template separately and must agree on the width of a field, because
 * the columns in the records point into the blanked content.
 */
#include "ui/macros/textomacrotd50.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include "base/textoxml.h"

namespace {
bool admitido(QChar c)
{
    static const QString outros = QStringLiteral(",.;:?![]\n\r _-/$%");
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || outros.contains(c);
}

bool abreOuFecha(QChar c)  // check and selection tokens keep a visible bracket
{
    return c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('r') || c == QLatin1Char('R');
}
}  // namespace

bool textoMacroTd50::eliminarCarcEspeciais(QString& texto)
{
    for (const QChar c : qAsConst(texto))
        if (!admitido(c)) {
            // c is a copy, so it stays valid while remove changes the string, and the return right
            // after keeps the loop off the changed text.
            texto.remove(c, Qt::CaseSensitive);
            return true;
        }
    return false;
}

int textoMacroTd50::contarCampos(const QString& texto)
{
    static const QRegularExpression campo(QStringLiteral("(\\[(\\w|\\:|\\,|\\/)*\\])"));
    int n = 0;
    for (auto it = campo.globalMatch(texto); it.hasNext(); it.next())
        ++n;
    return n;
}

// Every field counts its body and one more; text outside fields counts nothing.
int textoMacroTd50::medidaTamanho(const QString& texto, const QString& nome)
{
    // Example: the name "M1" and the text "AB[CCC]x" give 2 + 4 = 6, the 4 coming from the bracket
    // at index 3.
    int medida = nome.size();
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        for (const QString& pedaco : linha.split(QLatin1Char('[')))
            if (const int fim = pedaco.indexOf(QLatin1Char(']')); fim >= 0)
                medida += fim + 1;
    return medida;
}

// The order decides which message appears when several things are wrong: title, total size, blank
// text, line count, then line by line the width and the fields.
QString textoMacroTd50::verificarMacro(const QString& texto, const QString& nome)
{
    if (nome.isEmpty())
        return tr("A macro não pode ficar sem título!");
    if (const int medida = medidaTamanho(texto, nome); medida > kMaxTamanho)
        return tr("O tamanho máximo da macro deve ser de ") + QString::number(kMaxTamanho)
               + tr(" caracteres. Esta macro está com ") + QString::number(medida) + tr(" caracteres.");
    if (texto.trimmed().isEmpty())
        return tr("A macro não pode ficar em branco!");
    // A line feed at the end adds an empty last line that counts: 24 lines with a line feed after
    // the last make 25 and fail.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    if (linhas.size() > kMaxLinhas)
        return tr("Número máximo de linhas igual a: ") + QString::number(kMaxLinhas);
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        const QString n = QString::number(i + 1);
        if (linha.size() > kMaxColunas)
            return tr("A linha ") + n + tr(" excede o número de colunas. Máximo de: ") + QString::number(kMaxColunas);
        const QStringList pedacos = linha.split(QLatin1Char('['));
        for (int p = 1; p < pedacos.size(); ++p) {
            const QString& c = pedacos.at(p);
            if (!c.contains(QLatin1Char(']')))
                return tr("Campo mal formado na linha ") + n + tr(". Faltando caracter ']' ");
            // The piece holds a "]", so at(0) exists; when at(0) is a letter the "]" comes later,
            // so at(1) exists too. The bracket test above must stay in front of these reads.
            const QChar l = c.at(0);
            if ((l == QLatin1Char('e') || l == QLatin1Char('E')) && c.at(1) != QLatin1Char(']'))
                return tr("Campo checagem mal formado na linha ") + n + QLatin1Char('.');
            if ((l == QLatin1Char('r') || l == QLatin1Char('R')) && c.at(1) != QLatin1Char(']'))
                return tr("Campo seleção mal formado na linha ") + n + QLatin1Char('.');
            if (l == QLatin1Char('f') || l == QLatin1Char('F')) {
                const int virgula = c.indexOf(QLatin1Char(','));
                if (virgula < 0)
                    return tr("Campo decimal deve ter vírgula.");
                const QChar depois = virgula + 1 < c.size() ? c.at(virgula + 1) : QChar();
                if (depois != QLatin1Char('f') && depois != QLatin1Char('F'))
                    return tr("Campo decimal inválido.");
                // The limits are those of the byte calcularCampoDecimal packs: five bits hold 31,
                // three bits hold 7. In "[ff,ff]" the comma is at 2 and the bracket at 5, so 2
                // before and 5 - 2 - 1 = 2 after pass.
                if (virgula > 31 || c.indexOf(QLatin1Char(']')) - virgula - 1 > 7)
                    return tr("Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.");
            }
        }
    }
    if (nome.simplified().isEmpty())
        return tr("Nome inválido!");
    return QString();
}

// Blanks the fields: the brackets go and the body becomes as many spaces, so "[CCC]" gives three.
// Check and selection fields keep a visible pair, "[r]" giving "( )" and "[E]" giving "[ ]".
QString textoMacroTd50::conteudo(const QString& texto)
{
    QString r;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('*') || c == QLatin1Char('|') || c == QLatin1Char('\r'))
            continue;
        if (c != QLatin1Char('[')) {
            r += c;
            continue;
        }
        const QChar primeiro = i + 1 < texto.size() ? texto.at(i + 1) : QChar();
        if (primeiro == QLatin1Char('e') || primeiro == QLatin1Char('E'))
            r += QLatin1Char('[');
        else if (primeiro == QLatin1Char('r') || primeiro == QLatin1Char('R'))
            r += QLatin1Char('(');
        int fim = texto.indexOf(QLatin1Char(']'), i + 1);
        if (fim < 0)
            fim = texto.size();
        r += QString(fim - i - 1, QLatin1Char(' '));
        if (fim < texto.size()) {
            const QChar ultimo = texto.at(fim - 1);
            if (ultimo == QLatin1Char('e') || ultimo == QLatin1Char('E'))
                r += QLatin1Char(']');
            else if (ultimo == QLatin1Char('r') || ultimo == QLatin1Char('R'))
                r += QLatin1Char(')');
        }
        i = fim;
    }
    return r;
}

// p tracks the column in the blanked content; it is not reset at a line end, and a line feed
// counts as one. Example: "AB[r]C[CCC]" has the content "AB( )C" plus three spaces. The "[r]"
// record gets column 3, just behind its "(", and p goes from 2 to 5; the C makes it 6, the column
// of the second field, and p ends at 9.
QList<textoMacroTd50::campo> textoMacroTd50::tratarMacro(const QString& texto, bool logout)
{
    QList<campo> campos;
    int p = 0, ordinal = 0;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('[')) {
            ++p;
            continue;
        }
        int fim = texto.indexOf(QLatin1Char(']'), i + 1);
        if (fim < 0)
            fim = texto.size();
        const QString corpo = texto.mid(i + 1, fim - i - 1);
        const int abre = !corpo.isEmpty() && abreOuFecha(corpo.at(0)) ? 1 : 0;
        const int fecha = fim > i + 1 && fim <= texto.size() && abreOuFecha(texto.at(fim - 1)) ? 1 : 0;
        campo c;
        if (tratarMacroCampo(corpo, uint16_t(p + abre), ordinal, &c))
            campos << c;
        // Runs even when no record was made, because a field with an unknown letter still takes
        // its width in the content.
        p += abre + corpo.size() + fecha;
        i = fim;
    }
    // The logout record comes last, marked mandatory, at column p + 1, so 10 in the example above.
    if (logout)
        campos << campo{kTipoLogout, 0, uint16_t(p + 1), 1};
    return campos;
}

bool textoMacroTd50::tratarMacroCampo(const QString& corpo, uint16_t coluna, int& ordinalSelecao, campo* saida)
{
    if (corpo.isEmpty())
        return false;
    const char letra = corpo.at(0).toLatin1();
    const bool obrigatorio = letra >= 'A' && letra <= 'Z';
    campo c{0, 0, coluna, uint8_t(obrigatorio ? 1 : 0)};
    switch (letra | 0x20) {
    case 'c': c.tipo = 34; c.funcao = uint8_t(corpo.size()); break;
    case 'n': c.tipo = 33; c.funcao = uint8_t(corpo.size()); break;
    case 'd': c.tipo = 36; break;
    case 'h': c.tipo = 37; break;
    case 'e': c.tipo = 38; break;
    case 'f': c.tipo = 41; c.funcao = calcularCampoDecimal(corpo); break;
    case 'l': c.tipo = 256; c.funcao = 6; break;
    case 's': c.tipo = 32; c.funcao = 5; break;
    case 'o': c.tipo = 35; break;
    // The counter lives in tratarMacro and is shared by the calls of one walk, so selections are
    // numbered 1, 2, 3 in text order.
    case 'r': c.tipo = 39; c.funcao = uint8_t(++ordinalSelecao); break;
    default: return false;
    }
    *saida = c;
    return true;
}

// Letters before the comma in the upper five bits, letters after it in the lower three.
uint8_t textoMacroTd50::calcularCampoDecimal(const QString& corpo)
{
    QString t = corpo.simplified();
    if (t.endsWith(QLatin1Char(']')))
        t.chop(1);
    const int k = t.indexOf(QLatin1Char(','));
    if (k < 1)
        return 0;
    // "ff,ff" gives 2 * 8 + 2 = 18, and the limits of 31 and 7 give 255, just filling the byte.
    // More than seven letters after the comma would spill into the upper bits.
    return uint8_t(k * 8 + (t.size() - k - 1));
}

QString textoMacroTd50::tratarTextoCampo(const QString& pedaco)
{
    const int fim = pedaco.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return pedaco;
    const QString corpo = pedaco.left(fim), resto = pedaco.mid(fim + 1);
    if (corpo.isEmpty())
        return resto;
    const QChar l = corpo.at(0);
    const bool maiuscula = l.isUpper();
    QString mostra, cor;
    switch (l.toLatin1() | 0x20) {
    case 'c': mostra = QString(corpo.size(), l); cor = QStringLiteral("red"); break;
    case 'n': mostra = QString(corpo.size(), l); cor = QStringLiteral("blue"); break;
    case 'f': {
        mostra = QString(corpo.size(), l);
        if (const int v = corpo.indexOf(QLatin1Char(',')); v >= 0)
            mostra[v] = QLatin1Char(',');
        cor = QStringLiteral("blue");
        break;
    }
    case 'd': mostra = maiuscula ? QStringLiteral("DD/DD/DD") : QStringLiteral("dd/dd/dd"); cor = QStringLiteral("gray"); break;
    case 'h': mostra = maiuscula ? QStringLiteral("HH:HH") : QStringLiteral("hh:hh"); cor = QStringLiteral("green"); break;
    case 'e': mostra = maiuscula ? QStringLiteral("[E]") : QStringLiteral("[e]"); cor = QStringLiteral("gray"); break;
    case 'r': mostra = maiuscula ? QStringLiteral("(R)") : QStringLiteral("(r)"); cor = QStringLiteral("gray"); break;
    case 'l': mostra = maiuscula ? QStringLiteral("LLLLLLL") : QStringLiteral("lllllll"); cor = QStringLiteral("red"); break;
    case 's': mostra = maiuscula ? QStringLiteral("SSSSS") : QStringLiteral("sssss"); cor = QStringLiteral("red"); break;
    case 'o': mostra = maiuscula ? QStringLiteral("O") : QString(corpo.size(), l); cor = QStringLiteral("black"); break;
    default: mostra = corpo; break;
    }
    const QString fonte = QStringLiteral("<FONT FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">");
    // Closes the font element the caller has open and leaves a new one open behind the field, for
    // the next field, a line break or the end of simulacao to close.
    return QStringLiteral("</FONT>") + fonte + QStringLiteral("<tr bgcolor='") + cor + QStringLiteral("'><FONT color='")
           + cor + QStringLiteral("' FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">") + mostra
           + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + fonte + resto;
}

QString textoMacroTd50::simulacao(const QString& texto)
{
    // The driver's text is text: escaped before the preview's own markup goes in.
    QString t = textoXml::escapar(texto);
    t.remove(QLatin1Char('*')).remove(QLatin1Char('|')).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    QString r;
    if (!t.contains(QLatin1Char('[')))
        r = t;
    else
        for (const QString& pedaco : t.split(QLatin1Char('[')))
            r += tratarTextoCampo(pedaco);
    const QString fonte = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");
    r.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + fonte);
    return fonte + r + QStringLiteral("</FONT>");
}

QString textoMacroTd50::normalizarMarcadores(const QString& linha)
{
    struct regra {
        const char* expressao;
        const char* fixo;  // nullptr: the letter and the token's length
    };
    // The rules run one after another over the whole line, two per letter because the expressions
    // heed case. A rewritten token such as "[d,000]" is not matched again: the plain rules accept
    // no comma, and the decimal rules need an f after it. A token without a matching rule stays as
    // it is.
    static const regra regras[] = {
        {"(\\[(d\\w*(/\\w*)*)\\])", "[d,000]"}, {"(\\[(D\\w*(/\\w*)*)\\])", "[D,000]"},
        {"(\\[(h\\w*)\\])", "[h,000]"},         {"(\\[(H\\w*)\\])", "[H,000]"},
        {"(\\[(e\\w*)\\])", "[e,000]"},         {"(\\[(E\\w*)\\])", "[E,000]"},
        {"(\\[(r\\w*)\\])", "[r,000]"},         {"(\\[(R\\w*)\\])", "[R,000]"},
        {"(\\[(l\\w*)\\])", "[l,006]"},         {"(\\[(L\\w*)\\])", "[L,006]"},
        {"(\\[(s\\w*)\\])", "[s,005]"},         {"(\\[(S\\w*)\\])", "[S,005]"},
        {"(\\[(c\\w*)\\])", nullptr},           {"(\\[(C\\w*)\\])", nullptr},
        {"(\\[(n\\w*)\\])", nullptr},           {"(\\[(N\\w*)\\])", nullptr},
        {"\\[(f\\w*,f\\w*)\\]", nullptr},       {"\\[(F\\w*,F\\w*)\\]", nullptr},
    };
    QString r = linha;
    // Must come before the rules: the "e" rule would match "[especial]" and turn the logout marker
    // into "[e,000]L".
    r.remove(marcadorLogout());
    for (const regra& g : regras) {
        static thread_local QHash<const char*, QRegularExpression> cache;
        auto it = cache.find(g.expressao);
        if (it == cache.end())
            it = cache.insert(g.expressao, QRegularExpression(QLatin1String(g.expressao)));
        QString saida;
        int ultimo = 0;
        for (auto m = it->globalMatch(r); m.hasNext();) {
            const QRegularExpressionMatch x = m.next();
            saida += r.mid(ultimo, x.capturedStart() - ultimo);
            if (g.fixo) {
                saida += QLatin1String(g.fixo);
            } else {
                // The length leaves out the two brackets: "[CCCCCCC]" is 9 long and becomes
                // "[C,007]", while "[ff,ff]" becomes "[f,005]" with its comma counted. From 1000
                // on, 000 is written to keep three digits.
                const int n = x.capturedLength() - 2;
                const QString nnn = n >= 1000 ? QStringLiteral("000") : QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
                saida += QLatin1Char('[') + x.captured(0).at(1) + QLatin1Char(',') + nnn + QLatin1Char(']');
            }
            ultimo = x.capturedEnd();
        }
        r = saida + r.mid(ultimo);
    }
    return r;
}
