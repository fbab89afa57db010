/*
 * Checks a parsed MCX document against short tables of rules, each giving a key, the kind its
 * value must have and the text to report. lerArquivo drives the order: header first, then the
 * presence of the macros array, then, from kVersaoMinima on, each macro and the announced count.
 * The work is done by conferir and conferirElementos, which stop at the first broken rule and
 * leave its text in erro. Because of that, the order of the rules decides which failure the caller
 * sees when a file has several.
 */
#include "ui/macros/leitormcx.h"

#include <QJsonArray>
#include <QJsonValue>
#include <initializer_list>

namespace {

// The kinds a rule can ask for. With qualquer the key only has to be present: any value passes,
// null included.
enum class tipo { qualquer, objeto, lista, texto, numero };

// Kinds are matched exactly, with no conversion: the string "5" is not a numero, and null fails
// each kind but qualquer.
bool doTipo(const QJsonValue& v, tipo t)
{
    switch (t) {
    case tipo::objeto: return v.isObject();
    case tipo::lista: return v.isArray();
    case tipo::texto: return v.isString();
    case tipo::numero: return v.isDouble();
    // Leaves the switch for the return below, which accepts the value.
    case tipo::qualquer: break;
    }
    return true;
}

// One requirement on an object. The text in falha is what the caller receives, and it may differ
// from the key: "creationDate" is reported as "creation date", and nested keys carry their parent,
// as in "violacoes -> id".
struct regra {
    const char* chave;
    tipo t;
    const char* falha;
};

// The keys in order; the first one missing or of another kind is the failure.
bool conferir(const QJsonObject& o, std::initializer_list<regra> regras, QString& erro)
{
    // Presence is tested apart from the kind, since a rule of kind qualquer would otherwise accept
    // a missing key. erro is written only on failure, so after a success it still holds whatever
    // the caller had in it.
    for (const regra& r : regras)
        if (!o.contains(QLatin1String(r.chave)) || !doTipo(o.value(QLatin1String(r.chave)), r.t)) {
            erro = QLatin1String(r.falha);
            return false;
        }
    return true;
}

// Every element of an array, an element that is not an object checked as an empty one.
bool conferirElementos(const QJsonArray& a, std::initializer_list<regra> regras, QString& erro)
{
    // An empty array passes, as there is no element to fail. An element such as 7 or "abc" becomes
    // an empty object through toObject() and fails on the first rule of the list. The text
    // reported does not say which element failed.
    for (const QJsonValue& e : a)
        if (!conferir(e.toObject(), regras, erro))
            return false;
    return true;
}

}  // namespace

// Returns true when the file may go; on false, erro names the first failure.
bool leitorMcx::lerArquivo(QJsonObject documento, QString& erro) const
{
    if (documento.isEmpty()) {
        erro = QStringLiteral("Invalid Json content");
        return false;
    }
    // The three steps rely on the short circuit: the header is read only once it is known to be an
    // object, and a fault inside it is reported before a missing macros array.
    if (!conferir(documento, {{"header", tipo::objeto, "header"}}, erro)
        || !lerCabecalho(documento.value(QLatin1String("header")).toObject(), erro)
        || !conferir(documento, {{"macros", tipo::lista, "macros"}}, erro))
        return false;
    // Below 2100 neither the contents of the macros nor their count are checked. A version of 2000
    // stops here and 2100 goes on; a version that is not a JSON number counts as 0 and stops here
    // too.
    if (versao(documento) < kVersaoMinima)
        return true;
    // A macro that is not an object is passed on as an empty one and fails in lerMacros on
    // "atalho". An empty array goes straight to the count.
    const QJsonArray macros = documento.value(QLatin1String("macros")).toArray();
    for (const QJsonValue& m : macros)
        if (!lerMacros(m.toObject(), erro))
            return false;
    // The terminal takes the header's count as the file's: a file that announces more or
    // fewer macros than it holds is not sent.
    const QJsonValue anunciadas = documento.value(QLatin1String("header")).toObject().value(QLatin1String("nMacros"));
    // The comparison is made in double, so a count of 3.5 is refused instead of being cut to 3. A
    // count that is not a JSON number is not compared, as lerCabecalho asks only for its presence.
    if (anunciadas.isDouble() && anunciadas.toDouble() != double(macros.size())) {
        erro = QStringLiteral("nMacros");
        return false;
    }
    return true;
}

// Asks only for the presence of version and nMacros: the kind of the first is handled by versao,
// that of the second by the count comparison in lerArquivo. The three texts must be strings,
// though they may be empty.
bool leitorMcx::lerCabecalho(QJsonObject cabecalho, QString& erro) const
{
    return conferir(cabecalho,
                    {{"version", tipo::qualquer, "version"},
                     {"name", tipo::texto, "name"},
                     {"description", tipo::texto, "description"},
                     {"creationDate", tipo::texto, "creation date"},
                     {"nMacros", tipo::qualquer, "nMacros"}},
                    erro);
}

// Checks one macro as a single chain of && in which each link runs only if those before it passed.
// A container is checked for its kind before its contents are, so dimensions that is a list is
// reported as "dimensions" and not as "height". A macro lacking both fluxoMacros and sigla reports
// "fluxoMacros", the earlier link.
bool leitorMcx::lerMacros(QJsonObject macro, QString& erro) const
{
    // Shortens the lookups of nested values. It holds macro by reference, so it must not outlive
    // this call.
    const auto sub = [&macro](const char* chave) { return macro.value(QLatin1String(chave)); };
    return conferir(macro,
                    {{"atalho", tipo::qualquer, "atalho"},
                     {"automacao", tipo::lista, "automacao"},
                     {"confirmacao", tipo::texto, "confirmacao"},
                     {"dimensions", tipo::objeto, "dimensions"}},
                    erro)
           && conferir(sub("dimensions").toObject(),
                       {{"height", tipo::numero, "height"},
                        {"width", tipo::numero, "width"},
                        {"x", tipo::numero, "x"},
                        {"y", tipo::numero, "y"}},
                       erro)
           && conferir(macro, {{"fluxoMacros", tipo::lista, "fluxoMacros"}}, erro)
           && conferirElementos(sub("fluxoMacros").toArray(),
                                {{"idMacro", tipo::numero, "fluxoMacros -> idMacro"},
                                 {"nome", tipo::texto, "fluxoMacros -> nome"},
                                 {"posicao", tipo::numero, "fluxoMacros -> posicao"}},
                                erro)
           && conferir(macro,
                       {{"formulario", tipo::texto, "formulario"},
                        {"idMacro", tipo::qualquer, "idMacro"},
                        {"informacao", tipo::qualquer, "informacao"},
                        {"nome", tipo::texto, "nome"},
                        {"num", tipo::qualquer, "num"},
                        {"position", tipo::objeto, "position"}},
                       erro)
           && conferir(sub("position").toObject(),
                       {{"x", tipo::numero, "position -> x"}, {"y", tipo::numero, "position -> y"}}, erro)
           && conferir(macro,
                       {{"sigla", tipo::texto, "sigla"},
                        {"validacoes", tipo::qualquer, "validacoes"},
                        {"violacoes", tipo::lista, "violacoes"}},
                       erro)
           && conferirElementos(sub("violacoes").toArray(),
                                {{"id", tipo::numero, "violacoes -> id"},
                                 {"reacao", tipo::numero, "violacoes -> reacao"},
                                 {"tempo", tipo::numero, "violacoes -> tempo"}},
                                erro);
}

// Can be called on a document not yet checked: a missing header, or one that is not an object,
// becomes an empty object whose version is undefined, and the result is 0. That 0 is below
// kVersaoMinima.
double leitorMcx::versao(const QJsonObject& documento)
{
    const QJsonValue v = documento.value(QLatin1String("header")).toObject().value(QLatin1String("version"));
    return v.isDouble() ? v.toDouble() : 0;
}
