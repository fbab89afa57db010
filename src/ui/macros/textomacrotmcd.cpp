/*
 * Converts a TMCD macro between the editor's template, the one-line macro text and the layout
 * text. codificar writes the text and the fields apart: corpo gives the lines with a "*" where a
 * field stood between texts, descritores an eight-character record per field. decodificar puts
 * them together again and relies on both keeping the same order of lines and fields, so a change
 * to one of the three has to be matched in the others. empacotar and desempacotar deal with the
 * braces round finished macro texts.
 */
#include "ui/macros/textomacrotmcd.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "base/textoxml.h"

namespace macroTMCD {
namespace {
const QString kVazio = QStringLiteral("0000C000");  // a line without fields
const QString kFonte = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");

// "*" and "|" mark field places and line ends in the body, so typed ones would be read as marks on
// decoding.
QString semMarcas(QString t)
{
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('|'));
    return t;
}

QString cabecalho(int numeroF, int numeroM, const QString& nome)
{
    return QString::asprintf("%02d%02d01:", numeroF, numeroM) + nome + QLatin1Char(':');
}

// A column is the index of the "[" in the template line, counting the brackets and bodies of
// earlier fields. Example: the single line "AB[CC]D[n]" gives "[0002C0210007N010]".
QString descritores(const QStringList& linhas)
{
    QString d = QStringLiteral("[");
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        const QStringList pecas = linha.split(QLatin1Char('['));
        if (pecas.size() == 1) {
            d += kVazio;
            continue;
        }
        int busca = 0;
        for (const QString& peca : pecas) {
            const int fim = qMax(0, peca.indexOf(QLatin1Char(']')));
            // The search goes on behind the start of the field just found, so equal pieces get
            // their own columns: in "[C][C]" the second search starts at 1 and finds 3.
            const int coluna = qMax(0, linha.indexOf(QLatin1Char('[') + peca, busca));
            d += descritor(peca, i, coluna);
            busca = coluna + fim;
        }
    }
    d += QLatin1Char(']');
    if (d.size() == 2)
        d.insert(1, kVazio.repeated(linhas.size()));
    return d;
}

// Each line's text without its fields, a "*" after the text in front of every field but the
// last, then "|".
QString corpo(const QStringList& linhas)
{
    QString c;
    for (const QString& linha : linhas) {
        const QStringList pecas = linha.split(QLatin1Char(']'));
        if (pecas.size() == 1) {
            c += linha;
        } else {
            for (int j = 0; j < pecas.size(); ++j) {
                // "AB[CC]D[n]" splits into "AB[CC", "D[n" and an empty piece, giving "AB*D|". Text
                // behind the last field has no "[": indexOf gives -1, and left takes a negative
                // length as the whole string.
                c += pecas.at(j).left(pecas.at(j).indexOf(QLatin1Char('[')));
                if (j < pecas.size() - 2)
                    c += QLatin1Char('*');
            }
        }
        c += QLatin1Char('|');
    }
    return c;
}

int numero(const QString& t) { return t.toInt(); }  // 0 when it is no number
}  // namespace

// One "[" piece of the preview: its field coloured, the rest as it is.
QString campoPrevia(const QString& texto)
{
    const int fim = texto.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return texto;
    const QString conteudo = texto.left(fim);
    const QString resto = texto.mid(fim + 1);
    if (conteudo.isEmpty())
        return resto;
    const QChar c = conteudo.at(0);
    QString cor, mostrado;
    switch (c.toLatin1()) {
    case 'C': case 'c': cor = QStringLiteral("red"); mostrado = QString(conteudo.size(), c); break;
    case 'N': case 'n': cor = QStringLiteral("blue"); mostrado = QString(conteudo.size(), c); break;
    case 'D': cor = QStringLiteral("gray"); mostrado = QStringLiteral("DD/DD/DD"); break;
    case 'd': cor = QStringLiteral("gray"); mostrado = QStringLiteral("dd/dd/dd"); break;
    case 'H': cor = QStringLiteral("green"); mostrado = QStringLiteral("HH:HH"); break;
    case 'h': cor = QStringLiteral("green"); mostrado = QStringLiteral("hh:hh"); break;
    default: mostrado = conteudo; break;
    }
    return QStringLiteral("</FONT>") + kFonte + QStringLiteral("<tr bgcolor='") + cor + QStringLiteral("'><FONT color='")
           + cor + QStringLiteral("' FACE=\"Courier\" SIZE=\"+1\">") + mostrado
           + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + kFonte + resto;
}

QString codificar(int numeroF, int numeroM, const QString& nome, const QString& modelo)
{
    const QStringList linhas = semMarcas(modelo).split(QLatin1Char('\n'));
    return cabecalho(numeroF, numeroM, nome) + corpo(linhas) + descritores(linhas);
}

QString descritor(const QString& texto, int linha, int coluna)
{
    const int fim = texto.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return QString();
    const QString conteudo = texto.left(fim).trimmed();
    if (conteudo.isEmpty())
        return QString();
    const QChar c = conteudo.at(0);
    int largura = conteudo.size();
    char tipo = 0;
    // Date and time get the fixed widths of "DD/DD/DD" and "HH:HH", however long the typed body
    // is.
    switch (c.toUpper().toLatin1()) {
    case 'C': tipo = 'C'; break;
    case 'N': tipo = 'N'; break;
    case 'D': tipo = 'D'; largura = 8; break;
    case 'H': tipo = 'H'; largura = 5; break;
    default: return QString();
    }
    // Line and column count from 0, and the last digit is 1 for a mandatory field. decodificar
    // cuts at fixed places, so line, column and width must stay below 100 to keep eight
    // characters.
    return QString::asprintf("%.2d%.2d%c%.2d%d", linha, coluna, tipo, largura, c.isUpper() ? 1 : 0);
}

decodificada decodificar(const QString& macro)
{
    decodificada r;
    r.numeroF = numero(macro.left(2));
    r.numeroM = numero(macro.mid(2, 2));
    QString resto = macro.mid(macro.indexOf(QLatin1Char(':')) + 1);
    const int fimNome = resto.indexOf(QLatin1Char(':'));
    r.nome = resto.left(fimNome);
    // The two-character "##" holds the place of a mark while the fields go in. caracterValido does
    // not admit "#", so a filtered template has none of its own.
    resto = resto.mid(fimNome + 1).replace(QLatin1Char('*'), QStringLiteral("##"));
    const QStringList partes = resto.split(QLatin1Char('['));
    const QString corpoTexto = partes.at(0);
    const QString textoDescritores = partes.value(1);
    QString modelo;
    if (!textoDescritores.isEmpty()) {
        QStringList lista;
        for (int i = 0; i < (textoDescritores.size() - 1) / 8; ++i)
            lista << textoDescritores.mid(i * 8, 8);
        const QStringList linhas = corpoTexto.split(QLatin1Char('|'));
        for (int k = 0; k < linhas.size(); ++k) {
            const int inicio = modelo.size();
            modelo += linhas.at(k);
            int colocados = 0;
            for (const QString& d : qAsConst(lista)) {
                if (numero(d.left(2)) != k || d.size() != 8)
                    continue;
                // Earlier fields of the line have a "##" behind them that the column does not
                // count, hence two more per field placed. Example: "AB##D" takes "[CC]" at 2 and
                // becomes "AB[CC]##D"; the second field has column 7 and goes in at 7 + 2 = 9,
                // giving "AB[CC]##D[n]". This needs the descriptors of a line in column order.
                const int onde = inicio + numero(d.mid(2, 2)) + 2 * colocados++;
                if (onde > modelo.size())
                    modelo += QString(onde - modelo.size(), QLatin1Char(' '));
                modelo.insert(onde, montarCampo(d.mid(4, 1), numero(d.mid(5, 2)), numero(d.mid(7, 1))));
            }
            modelo += QLatin1Char('\n');
        }
    } else {
        modelo = QString(corpoTexto).replace(QLatin1Char('|'), QLatin1Char('\n'));
    }
    modelo.remove(QStringLiteral("##"));
    // The body ends in "|", so the split leaves an empty line at the end; this cut takes it away
    // with other trailing white space.
    int fim = modelo.size();
    while (fim > 0 && modelo.at(fim - 1).isSpace())
        --fim;
    r.modelo = modelo.left(fim);
    return r;
}

QString montarCampo(const QString& tipo, int tamanho, int obrigatorio)
{
    if (tamanho == 0 || tipo.isEmpty())
        return QString();
    const bool o = obrigatorio != 0;
    QString t;
    switch (tipo.at(0).toLatin1()) {
    case 'N': t = QString(tamanho, QLatin1Char(o ? 'N' : 'n')); break;
    case 'D': t = o ? QStringLiteral("DD/DD/DD") : QStringLiteral("dd/dd/dd"); break;
    case 'H': t = o ? QStringLiteral("HH:HH") : QStringLiteral("hh:hh"); break;
    default: t = QString(tamanho, QLatin1Char(o ? 'C' : 'c')); break;
    }
    return QLatin1Char('[') + t + QLatin1Char(']');
}

int tamanho(const QString& nome, const QString& modelo)
{
    int n = nome.size();
    for (const QString& linha : modelo.split(QLatin1Char('\n')))
        for (const QString& peca : linha.split(QLatin1Char('[')))
            n += peca.indexOf(QLatin1Char(']')) + 1;  // nothing for a piece without "]"
    return n;
}

// Gives one less per filled field than tamanho: the name "AB" with "[CC]" makes 2 + 2 = 4 here and
// 2 + 3 = 5 there. Empty brackets count nothing here.
int contagem(const QString& nome, const QString& modelo)
{
    static const QRegularExpression grupo(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    int n = nome.size();
    auto it = grupo.globalMatch(modelo);
    while (it.hasNext())
        n += it.next().capturedLength(1);
    return n;
}

// Leaves out "*", "|" and the braces, which the macro and layout texts use as their own marks.
bool caracterValido(QChar c)
{
    static const QString outros = QStringLiteral(",.;:?![]\n\r _-/$%");
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || outros.contains(c);
}

bool filtrar(QString& texto)
{
    const auto estranho = std::find_if_not(texto.cbegin(), texto.cend(), caracterValido);
    if (estranho == texto.cend())
        return false;
    texto.remove(QChar(*estranho));
    return true;
}

bool quebrar(QString& texto)
{
    QStringList linhas = texto.split(QLatin1Char('\n'));
    bool quebrou = false;
    for (QString& l : linhas)
        if (l.size() > kColunas) {
            // One break per line and call: 95 characters become 40 and 55, and a second call makes
            // 40, 40 and 15. A caller has to repeat until false to finish long lines.
            l.insert(kColunas, QLatin1Char('\n'));
            quebrou = true;
        }
    if (quebrou)
        texto = linhas.join(QLatin1Char('\n'));
    return quebrou;
}

QString previa(const QString& modelo)
{
    // The driver's text is text: escaped before the preview's own markup goes in.
    const QString t = textoXml::escapar(semMarcas(modelo)).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    QString h = kFonte;
    if (!t.contains(QLatin1Char('[')))
        h += t;
    else
        for (const QString& peca : t.split(QLatin1Char('[')))
            h += campoPrevia(peca);
    h.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + kFonte);
    return h + QStringLiteral("</FONT>");
}

int lugar(const QString& macro)
{
    const int f = numero(macro.left(2));
    const int m = numero(macro.mid(2, 2));
    if (f < 1 || f > kFuncoes || m < 1 || m > kMacros)
        return -1;
    // F2 M3 gives 1 * 4 + 2 = 6. Text that is no number reads as 0 and was refused above.
    return (f - 1) * kMacros + (m - 1);
}

QString nomeDaMacro(const QString& macro)
{
    const int primeiro = macro.indexOf(QLatin1Char(':'));
    const int segundo = primeiro < 0 ? -1 : macro.indexOf(QLatin1Char(':'), primeiro + 1);
    return segundo < 0 ? QString() : macro.mid(primeiro + 1, segundo - primeiro - 1);
}

QString empacotar(const QList<QString>& macros)
{
    QString t = QStringLiteral("{ ");
    for (const QString& m : macros)
        if (!m.isEmpty())
            t += QStringLiteral("{ ") + m + QStringLiteral(" } ");
    return t + QLatin1Char('}');
}

QList<QString> desempacotar(const QString& configuracao)
{
    QList<QString> r;
    // "{ { A } { B } }" splits into an empty piece, a blank one, "A } " and "B } }" with a blank
    // in front. The first two have no "}" and are skipped; cutting at the first "}" drops the
    // outer brace behind B.
    for (const QString& peca : configuracao.split(QLatin1Char('{'))) {
        const int fim = peca.indexOf(QLatin1Char('}'));
        const QString m = fim < 0 ? QString() : peca.left(fim).trimmed();
        if (!m.isEmpty())
            r << m;
    }
    return r;
}
}  // namespace macroTMCD
