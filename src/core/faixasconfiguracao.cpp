/*
 * Holds the table of bounds and defaults for the numeric settings and applies it to stored or
 * typed values. A reader fetches a row with de() and passes it to valor(), which falls back to the
 * row's default, or to valorTexto(), which refuses instead. Both go through lerValor(), so a file
 * value and a typed one are parsed by the same rules, with times turned into seconds before the
 * bounds are checked.
 */
#include "core/faixasconfiguracao.h"

#include <QCoreApplication>
#include <QTime>
#include <limits>

namespace {

constexpr qint64 kMinuto = 60;
// 86340 seconds, that is 23:59.
constexpr qint64 kMaiorTempo = 23 * 3600 + 59 * kMinuto;  // the editor shows hours and minutes

const QVector<faixaConfiguracao> kFaixas = {
    {"janConfig", "porta", 1, 65535, 8515},
    {"janConfig", "vlrPortaPadraoGoogle", 0, 65535, 0},
    // Colours as the dialog saves them (QRgb, alpha included): a text or a negative is none.
    {"janConfig", "corOcorrencia", 0, 0xFFFFFFFFll, 16777152},
    {"janConfig", "corSemSinal", 0, 0xFFFFFFFFll, 11184895},
    {"janConfig", "tempoAnaliseSemSinal", 0, 600, 30},  // minutes
    {"janConfig", "tempoUpdateGoogle", kMinuto, kMaiorTempo, kMinuto, faixaConfiguracao::tempo},
    {"janConfig", "tipoServidorMapa", 0, 2, 0},
    {"janConfig", "tipoPortaGoogle", 0, 1, 0},
    {"janConfig", "numOcorrencias", 10, 30, 10},
    {"janConfig", "horasOcorrencias", 3, 48, 6},
    {"janConfig", "ordemBuscaOcorrencia", 0, 1, 0},
    {"janConfig", "lookAndFeel", 1, 3, 1},
    {"janProxy", "porta", 0, 65535, 0},  // 0: none set (the dialog offers 8080)
    // A grid column's place: the grid's last column is the caller's maximum.
    {"dockColunas", "colpos", 0, 0, 0},
};

// Whole decimal numbers only, with an optional leading sign: "8515.5" and "0x10" are refused by
// the loop, a lone "-" by the conversion after it.
bool inteiroDoTexto(const QString& t, qint64* n)
{
    const QString limpo = t.trimmed();
    if (limpo.isEmpty())
        return false;
    for (int i = 0; i < limpo.size(); ++i) {
        const QChar c = limpo.at(i);
        if (!c.isDigit() && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    *n = limpo.toLongLong(&ok, 10);  // past 64 bits: not ok
    return ok;
}

// Reads without checking bounds. *n is meaningful only when this returns true.
bool lerValor(const faixaConfiguracao& f, const QVariant& v, qint64* n)
{
    if (f.tipo == faixaConfiguracao::tempo) {
        // A time the file keeps as a serialised value, or typed as "hh:mm[:ss]".
        QTime t = v.userType() == QMetaType::QTime ? v.toTime() : QTime();
        // The longer layout is tried first, then hours and minutes: "0:05:30" gives 330, "0:05"
        // gives 300.
        if (!t.isValid())
            t = QTime::fromString(v.toString().trimmed(), QStringLiteral("H:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(v.toString().trimmed(), QStringLiteral("H:mm"));
        if (!t.isValid())
            return false;
        *n = t.msecsSinceStartOfDay() / 1000;
        return true;
    }
    switch (v.userType()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        *n = v.toLongLong();
        return true;
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // A larger value would turn negative in the cast.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        *n = qint64(u);
        return true;
    }
    default:
        return inteiroDoTexto(v.toString(), n);
    }
}

}  // namespace

const QVector<faixaConfiguracao>& faixasConfiguracao::todas()
{
    return kFaixas;
}

// Returns a row of the static table, so the reference stays valid. A caller that needs another
// maximum, as for colpos, must work on a copy.
const faixaConfiguracao& faixasConfiguracao::de(const char* grupo, const char* chave)
{
    for (const faixaConfiguracao& f : kFaixas)
        if (qstrcmp(f.grupo, grupo) == 0 && qstrcmp(f.chave, chave) == 0)
            return f;
    qFatal("faixasConfiguracao: %s/%s is not in the table", grupo, chave);
}

// An absent value gives the default silently; a refused one also fills *aviso, which is otherwise
// left untouched. With janConfig/porta, "70000" parses but exceeds 65535, so 8515 comes back with
// a warning.
qint64 faixasConfiguracao::valor(const faixaConfiguracao& f, const QVariant& guardado, QString* aviso)
{
    if (!guardado.isValid() || guardado.isNull())
        return f.padrao;
    qint64 n = 0;
    if (lerValor(f, guardado, &n) && n >= f.minimo && n <= f.maximo)
        return n;
    if (aviso) {
        // A time is spelled out with its seconds, since those may be why it was refused: 00:00:30
        // is under the one-minute minimum.
        const QString lido = guardado.userType() == QMetaType::QTime
            ? guardado.toTime().toString(QStringLiteral("HH:mm:ss"))
            : guardado.toString();
        *aviso = QCoreApplication::translate(
                     "faixasConfiguracao",
                     "Valor inválido na configuração %1/%2: \"%3\" (aceito de %4 a %5); usado o padrão %6.")
                     .arg(QLatin1String(f.grupo), QLatin1String(f.chave), lido.left(64), texto(f, f.minimo),
                          texto(f, f.maximo), texto(f, f.padrao));
    }
    return f.padrao;
}

// *resultado is written only on success; no default is substituted.
bool faixasConfiguracao::valorTexto(const faixaConfiguracao& f, const QString& t, qint64* resultado)
{
    qint64 n = 0;
    if (!lerValor(f, QVariant(t), &n) || n < f.minimo || n > f.maximo)
        return false;
    *resultado = n;
    return true;
}

QString faixasConfiguracao::texto(const faixaConfiguracao& f, qint64 valor)
{
    // Seconds are dropped: 90 is written "00:01".
    if (f.tipo == faixaConfiguracao::tempo)
        return QTime(0, 0).addSecs(int(valor)).toString(QStringLiteral("HH:mm"));
    return QString::number(valor);
}
