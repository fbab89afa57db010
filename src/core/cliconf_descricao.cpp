// Readable texts of the compact parameter strings that alerts and occurrences carry: triples
// of catalogue code, value kind and value, separated by single blanks.
#include <QStringList>

#include "core/cliconf.h"
#include "store/dadosatuador.h"

namespace {

// Pieces are split on single blanks, so a value can't hold one and writes '^' instead. This must
// run only after the split, or the extra blanks would shift the triples.
QString comEspacos(QString texto)
{
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}

// "CENTRO,500" gives "CENTRO"; without a comma the whole value comes back.
QString antesDaVirgula(const QString& valor)
{
    const int i = valor.indexOf(QLatin1Char(','));
    return i < 0 ? valor : valor.left(i);
}

// The value kind of an item: the type piece's first character; the actions of a command
// group (534) and of an embedded action (536) write their letters' character codes, "121" and
// "84", which stand for y and T.
char letraDoTipo(const QString& tipo)
{
    bool numero = false;
    const uint codigo = tipo.toUInt(&numero);
    // The range is printable ASCII without the blank, so "121" becomes 'y', while "2" stays the
    // kind '2' and "200" falls back to its first character.
    if (numero && tipo.size() > 1 && codigo > 32 && codigo < 127)
        return static_cast<char>(codigo);
    return tipo.isEmpty() ? '\0' : tipo.at(0).toLatin1();
}

// Cuts at the first comma only: "7,A,B" gives "A,B".
QString depoisDaVirgula(const QString& valor)
{
    const int i = valor.indexOf(QLatin1Char(','));
    return i < 0 ? valor : valor.mid(i + 1);
}

}  // namespace

QString cliConf::descricaoParametrosComando(const QString& texto, bool modo, bool inibido)
{
    return descricaoItens(texto, modo, inibido, nullptr);
}

// A non-null pointer is what switches on the UTC offset in descricaoItens; it is only borrowed for
// the call.
QString cliConf::descricaoEventoAcaoFuso(const QString& texto, bool modo, const QString& fuso,
                                         bool inibido)
{
    return descricaoItens(texto, modo, inibido, &fuso);
}

// With `fuso`, a time of day (code 516) is followed by the UTC offset of that zone.
QString cliConf::descricaoItens(const QString& texto, bool modo, bool inibido, const QString* fuso)
{
    const QStringList pecas = texto.split(QLatin1Char(' '));
    QString t;
    // Only whole triples are read: with seven pieces, i takes 0 and 3, and the last piece is
    // dropped. The split keeps empty pieces, so a doubled blank would shift every triple after it.
    for (int i = 0; pecas.size() - i >= 3; i += 3) {
        if (!t.isEmpty())
            t += tr(" _E_ ");
        const uint16_t codigo = pecas.at(i).toUShort();  // 0 also when not a number
        const QString& tipo = pecas.at(i + 1);
        const QString& valor = pecas.at(i + 2);
        const char letra = letraDoTipo(tipo);
        if (codigo == 0) {
            t += tr("Todos os sensores") + descricaoParametro(letra, valor, 2, inibido);
            continue;
        }
        t += getAtuador(codigo).getAtudescricao();
        if (codigo == 538)
            t += descricaoCameras(valor);
        else if (codigo == 516 && fuso)
            t += descricaoParametro(letra, valor, modo ? 1 : 0, inibido) + QStringLiteral(" (")
                 + textoOffsetUtc(QTimeZone(fuso->toLatin1())) + QLatin1Char(')');
        else if (codigo == 56 || codigo == 57)
            t += descricaoSensores(tipo, valor, modo, inibido);
        else
            t += descricaoParametro(letra, valor, modo ? 1 : 0, inibido);
    }
    // Text without one whole triple is shown as it came, apart from the '^' marks.
    return comEspacos(t.isEmpty() ? texto : t);
}

QString cliConf::descricaoParametro(char tipo, const QString& valor, int modo, bool inibido)
{
    // `modo` picks the on/off wording: 0 a state, 1 an order, 2 an inhibition order. Kind E is
    // never ordered with ATIVAR, and `inibido` changes its words only in mode 0.
    if (tipo == 'E' && modo == 1)
        modo = 2;
    QString liga, desliga;
    switch (modo) {
    case 0:
        liga = tipo == 'E' && inibido ? tr("INIBIDO") : tr("ATIVADO");
        desliga = tipo == 'E' && inibido ? tr("DESINIBIDO") : tr("DESATIVADO");
        break;
    case 1:
        liga = tr("ATIVAR");
        desliga = tr("DESATIVAR");
        break;
    case 2:
        liga = tr("INIBIR");
        desliga = tr("DESINIBIR");
        break;
    default:
        break;
    }
    const int barra = valor.indexOf(QLatin1Char('|'));
    const QString primeira = barra < 0 ? valor : valor.left(barra);
    const QString segunda = barra < 0 ? QString() : valor.mid(barra + 1);
    // The whole value is converted, so "1|3" or "1,5" also counts as 0.
    const int n = valor.toInt();  // 0 when not a number
    const QString b = QStringLiteral(" ");
    QString t;
    switch (tipo) {
    case '$': case '%': case '=': case 'M': case 'V': case 'X': case '^':
        t = b + valor;
        break;
    case '2':
        t = b + segunda;
        break;
    case '<':
        t = QStringLiteral(" < ") + valor;
        break;
    case 'E': case 'L': case 'O': case 'S':
        t = b + (n != 0 ? liga : desliga);
        break;
    // Adds nothing: the catalogue name already placed by the caller stands alone.
    case 'F':
        break;
    case 'G':
        if (n == 1)
            t = b + tr("VALIDO");
        else if (n == 2)
            t = b + tr("INVALIDO");
        else if (n == 3)
            t = b + tr("VIOLADO");
        break;
    case 'I':
        t = QStringLiteral(" = ") + valor;
        break;
    // These kinds name the place after the comma, R and r before it: P with "7,CENTRO" gives "
    // CENTRO DENTRO".
    case 'P': case 'p':
        t = b + depoisDaVirgula(valor) + b + (tipo == 'P' ? tr("DENTRO") : tr("FORA"));
        break;
    case 'R': case 'r':
        t = b + antesDaVirgula(valor) + b + (tipo == 'R' ? tr("DENTRO") : tr("FORA"));
        break;
    // Zero has its own wording and needs no lookup; other numbers take the second column of the
    // action's row, empty when the row is.
    case 'T':
        t = n != 0 ? b + getAcaoEmbarcada(valor.toUInt()).value(1) : b + tr("Desembarcar");
        break;
    case 'c':
        t = b + (n != 0 ? tr("DENTRO") : tr("FORA"));
        break;
    case 'y':
        t = b + getGrupoComando(valor.toUInt()).value(1);
        break;
    default:
        t = b + QChar::fromLatin1(tipo) + b + primeira;
        break;
    }
    return comEspacos(t);
}

QString cliConf::descricaoSensores(const QString& tipo, const QString& valor, bool modo,
                                   bool inibido)
{
    // Takes the plain first character, without letraDoTipo's decoding of numeric codes.
    const char letra = tipo.isEmpty() ? '\0' : tipo.at(0).toLatin1();
    const QStringList partes = valor.split(QLatin1Char('|'));
    if (partes.size() < 2)
        return QStringLiteral(" ") + descricaoParametro(letra, valor, modo ? 1 : 0, inibido);
    QString e = partes.at(0);
    QString d = partes.at(1);
    const QStringList virgulas = d.split(QLatin1Char(','));
    // What follows the name's first comma moves to the value, any further commas being lost: kind
    // '<' with "20|PORTA,5" gives d = "PORTA" and e = "20,5", hence " PORTA  < 20,5".
    if (virgulas.size() > 1) {
        d = virgulas.first();
        e += QLatin1Char(',') + virgulas.mid(1).join(QString());
    }
    return QStringLiteral(" ") + d + QStringLiteral(" ")
           + descricaoParametro(letra, e, modo ? 1 : 0, inibido);
}

// Composed here, so in the operator's language; the camera number is the service's.
QString cliConf::descricaoCameras(const QString& valor)
{
    // Only the third and sixth fields are used; value() yields an empty string for a missing one,
    // so a short list reads as not sent at once. "0,0,5,0,0,1" gives " de todas as cameras,
    // enviar imediatamente".
    const QStringList campos = valor.split(QLatin1Char(','));
    const QString camera = campos.value(2);
    QString t = QStringLiteral(" ");
    t += camera == QLatin1String("5") ? tr("de todas as cameras,") : tr("de camera %1,").arg(camera);
    t += QStringLiteral("  ");
    t += campos.value(5) == QLatin1String("1") ? tr("enviar imediatamente") : tr("nao enviar imediatamente");
    return t;
}
