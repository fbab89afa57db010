/*
 * Finds the program the desktop associates with a MIME type and builds the argument list that
 * starts it. programaPara and entradaPara both run entradaEscolhida, which gathers candidate ids
 * from the association files and caches in order of preference and takes the first one installed
 * and not hidden. comandoDaEntrada reads the chosen desktop entry and passes its values to
 * comandoExec, which undoes the escapes, splits the line and then fills in the fields. Nothing is
 * remembered between calls, so each search reads the folders again. Empty results stand for no
 * program or no usable command.
 */
#include "platform/associacoesmime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

namespace associacoesMime {

namespace {

using grupos = QHash<QString, QHash<QString, QString>>;

// The groups and keys of a desktop entry or association file; nothing when it cannot be read.
grupos ler(const QString& caminho)
{
    grupos g;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return g;
    QString grupo;
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            grupo = linha.mid(1, linha.size() - 2);
            continue;
        }
        const int igual = linha.indexOf(QLatin1Char('='));
        // Splits at the first '=', so "Exec=app --x=1" keeps "app --x=1" as its value. Lines with
        // no key, or before the first group, are dropped, and a repeated key keeps its last value.
        if (igual > 0 && !grupo.isEmpty())
            g[grupo].insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
    }
    return g;
}

QStringList lista(const QString& valor)
{
    return valor.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A variable set but empty counts as unset. Cleaning removes a trailing slash, which the later
// joins and prefix comparisons with '/' count on.
QStringList pastas(const char* variavel, const QString& padrao)
{
    const QString valor = qEnvironmentVariable(variavel);
    QStringList r;
    for (const QString& p : (valor.isEmpty() ? padrao : valor).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        r << QDir::cleanPath(p);
    return r;
}

QString pastaPessoal(const char* variavel, const char* padrao)
{
    const QString valor = qEnvironmentVariable(variavel);
    return QDir::cleanPath(valor.isEmpty() ? QDir::homePath() + QLatin1String(padrao) : valor);
}

// The desktop's own association files are looked for first ("gnome-mimeapps.list").
QStringList arquivosAssociacao(const QStringList& pastasConfig, const QStringList& pastasAplicativos)
{
    QStringList nomes;
    // With "A:GNOME" each folder is searched for "a-mimeapps.list", "gnome-mimeapps.list" and then
    // "mimeapps.list". The folder weighs more than the name: all the names in one folder come
    // before the next folder.
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        nomes << d.toLower() + QStringLiteral("-mimeapps.list");
    nomes << QStringLiteral("mimeapps.list");
    QStringList r;
    for (const QStringList* lista : {&pastasConfig, &pastasAplicativos})
        for (const QString& p : *lista)
            for (const QString& n : nomes)
                r << p + QLatin1Char('/') + n;
    return r;
}

// Every desktop entry of the applications folders by its id ("sub/x.desktop" is "sub-x.desktop");
// a folder earlier in the list hides the same id in a later one.
QHash<QString, QString> entradasInstaladas(const QStringList& pastasAplicativos)
{
    QHash<QString, QString> r;
    for (const QString& pasta : pastasAplicativos) {
        QDirIterator it(pasta, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString id = QDir(pasta).relativeFilePath(caminho).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!r.contains(id))
                r.insert(id, caminho);
        }
    }
    return r;
}

}  // namespace

// Judges by the name alone, without reading the content. An extension the MIME database does not
// know gives its default type, returned here as an empty string.
QString tipoDoArquivo(const QString& arquivo)
{
    const QMimeType t = QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchExtension);
    return t.isDefault() ? QString() : t.name();
}

namespace {

// The chosen program's desktop entry: its id and its file; empty when there is none.
QPair<QString, QString> entradaEscolhida(const QString& tipo)
{
    // The type as asked comes first, then its canonical name and aliases, so an association stored
    // under another name of the same type is still found.
    QStringList tipos{tipo};
    const QMimeType mime = QMimeDatabase().mimeTypeForName(tipo);
    if (mime.isValid())
        tipos << mime.name() << mime.aliases();
    tipos.removeDuplicates();

    QStringList pastasAplicativos;
    // The user's own folder comes first, so an entry there hides the system's entry of the same
    // id.
    for (const QString& p : QStringList{pastaPessoal("XDG_DATA_HOME", "/.local/share")}
                                + pastas("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        pastasAplicativos << p + QStringLiteral("/applications");
    const QStringList pastasConfig = QStringList{pastaPessoal("XDG_CONFIG_HOME", "/.config")}
                                     + pastas("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QHash<QString, QString> instaladas = entradasInstaladas(pastasAplicativos);

    // In order of preference: the defaults, the associations the user added, then every
    // program that says it opens the type; a removed association holds in the files after it.
    QStringList padroes, associadas;
    QSet<QString> removidas;
    for (const QString& arquivo : arquivosAssociacao(pastasConfig, pastasAplicativos)) {
        const grupos g = ler(arquivo);
        for (const QString& t : tipos) {
            padroes << lista(g.value(QStringLiteral("Default Applications")).value(t));
            for (const QString& id : lista(g.value(QStringLiteral("Added Associations")).value(t)))
                if (!removidas.contains(id))
                    associadas << id;
        }
        // Removals are noted after this file's additions have been gathered, so the check above
        // sees only those of earlier files.
        for (const QString& t : tipos)
            for (const QString& id : lista(g.value(QStringLiteral("Removed Associations")).value(t)))
                removidas.insert(id);
    }
    for (const QString& pasta : pastasAplicativos) {
        const QString cache = pasta + QStringLiteral("/mimeinfo.cache");
        if (QFile::exists(cache)) {
            // The cache maps a type straight to a list of ids, which spares opening each entry in
            // the folder.
            const QHash<QString, QString> tabela = ler(cache).value(QStringLiteral("MIME Cache"));
            for (const QString& t : tipos)
                associadas << lista(tabela.value(t));
            continue;
        }
        // A folder nobody made a cache for: its entries say what they open.
        for (auto it = instaladas.cbegin(); it != instaladas.cend(); ++it) {
            // `instaladas` covers all the folders, so entries from the others are passed over. The
            // added '/' keeps a folder whose name merely begins the same from matching.
            if (!it.value().startsWith(pasta + QLatin1Char('/')))
                continue;
            const QStringList abre = lista(ler(it.value()).value(QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType")));
            for (const QString& t : tipos)
                if (abre.contains(t))
                    associadas << it.key();
        }
    }

    // An association may outlive its program, so the id must still lead to a file. Since the
    // user's entry hides the system's, a user's copy with Hidden=true rules the program out
    // altogether.
    const auto instalada = [&](const QString& id) {
        const QString caminho = instaladas.value(id);
        return !caminho.isEmpty()
               && ler(caminho).value(QStringLiteral("Desktop Entry")).value(QStringLiteral("Hidden")) != QLatin1String("true");
    };
    for (const QString& id : padroes)
        if (instalada(id))
            return {id, instaladas.value(id)};
    // The ids taken from the caches and entries were added without looking at removals, so they
    // are filtered here, when `removidas` holds those of all the files.
    for (const QString& id : associadas)
        if (!removidas.contains(id) && instalada(id))
            return {id, instaladas.value(id)};
    return {};
}

}  // namespace

QString programaPara(const QString& tipo)
{
    return entradaEscolhida(tipo).first;
}

QString entradaPara(const QString& tipo)
{
    return entradaEscolhida(tipo).second;
}

namespace {

// The escapes of a desktop entry's string values; any other backslash is left for the
// quoting of the Exec line.
QString semEscapes(const QString& valor)
{
    QString r;
    for (int i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (c != QLatin1Char('\\') || i + 1 == valor.size()) {
            r += c;
            continue;
        }
        // Both characters are consumed together, so two backslashes followed by an 's' become one
        // backslash and an 's', not a backslash and a blank.
        const QChar d = valor.at(++i);
        if (d == QLatin1Char('s'))
            r += QLatin1Char(' ');
        else if (d == QLatin1Char('n'))
            r += QLatin1Char('\n');
        else if (d == QLatin1Char('t'))
            r += QLatin1Char('\t');
        else if (d == QLatin1Char('r'))
            r += QLatin1Char('\r');
        else if (d == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        else
            r += QString(c) + d;
    }
    return r;
}

// The Exec line split into its arguments: blanks separate them, double quotes hold one
// together and, inside them, a backslash keeps the next '"', '`', '$' or backslash. False when a
// quote is left open.
bool dividir(const QString& linha, QStringList* argumentos)
{
    QString atual;
    // `temArgumento` tells an empty argument from none: a pair of quotes with nothing between them
    // yields an empty argument, while a run of blanks yields nothing.
    bool temArgumento = false, entreAspas = false;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (entreAspas) {
            if (c == QLatin1Char('\\') && i + 1 < linha.size()
                && QStringLiteral("\"`$\\").contains(linha.at(i + 1)))
                atual += linha.at(++i);
            else if (c == QLatin1Char('"'))
                entreAspas = false;
            else
                atual += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (temArgumento)
                *argumentos << atual;
            atual.clear();
            temArgumento = false;
        } else {
            if (c == QLatin1Char('"'))
                entreAspas = true;
            else
                atual += c;
            // Quotes may open in the middle of a word: --a="b c" is the one argument "--a=b c".
            temArgumento = true;
        }
    }
    if (temArgumento)
        *argumentos << atual;
    // After an open quote the list may already hold arguments, so the caller must discard it when
    // this is false.
    return !entreAspas;
}

// The four fields are treated alike because there is exactly one target, passed on as the caller
// wrote it.
bool campoDoAlvo(QChar c)
{
    return QStringLiteral("fFuU").contains(c);
}

}  // namespace

QStringList comandoExec(const QString& exec, const QString& alvo, const QString& icone, const QString& nome,
                        const QString& entrada)
{
    QStringList partes;
    // The escapes must go first, as the quoting is written on top of them: "\\$5" in the file
    // becomes "\$5" and then, once the quotes are read, $5.
    if (!dividir(semEscapes(exec), &partes))
        return {};
    QStringList r;
    bool alvoPosto = false;
    for (const QString& p : partes) {
        if (p.size() == 2 && p.at(0) == QLatin1Char('%')) {  // a field alone is one argument or none
            const QChar c = p.at(1);
            if (campoDoAlvo(c)) {
                // The target is put in after the splitting, so a name with blanks or quotes stays
                // one argument.
                r << alvo;
                alvoPosto = true;
            } else if (c == QLatin1Char('i') && !icone.isEmpty()) {
                r << QStringLiteral("--icon") << icone;
            } else if (c == QLatin1Char('c')) {
                r << nome;
            } else if (c == QLatin1Char('k')) {
                r << entrada;
            } else if (c == QLatin1Char('%')) {
                r << QStringLiteral("%");
            }
            // Other fields, and %i without an icon, arrive here having added nothing.
            continue;
        }
        QString a;
        for (int i = 0; i < p.size(); ++i) {
            // A '%' that ends the argument has no field letter after it and is kept as it is.
            if (p.at(i) != QLatin1Char('%') || i + 1 == p.size()) {
                a += p.at(i);
                continue;
            }
            // Within a longer argument the value is joined to its surroundings: "--file=%u"
            // becomes "--file=" followed by the target. Unknown fields vanish, and so does %i,
            // which would need two arguments.
            const QChar c = p.at(++i);
            if (campoDoAlvo(c)) {
                a += alvo;
                alvoPosto = true;
            } else if (c == QLatin1Char('c')) {
                a += nome;
            } else if (c == QLatin1Char('k')) {
                a += entrada;
            } else if (c == QLatin1Char('%')) {
                a += QLatin1Char('%');
            }
        }
        r << a;
    }
    // Without a program name there is nothing to start; an entry with no Exec line ends here too.
    if (r.isEmpty() || r.first().isEmpty())
        return {};
    // An Exec line with no field for the target gets it as the last argument: "viewer --new"
    // becomes viewer, --new, target.
    if (!alvoPosto)
        r << alvo;
    return r;
}

QStringList comandoDaEntrada(const QString& entrada, const QString& alvo)
{
    // An entry that cannot be read gives an empty table, hence an empty Exec and an empty command.
    const QHash<QString, QString> e = ler(entrada).value(QStringLiteral("Desktop Entry"));
    return comandoExec(e.value(QStringLiteral("Exec")), alvo, e.value(QStringLiteral("Icon")),
                       e.value(QStringLiteral("Name")), entrada);
}

}  // namespace associacoesMime
