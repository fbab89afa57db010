/*
 * Turns the bytes of an import file into records, then marks each record with flags for what is
 * wrong with it. ler() only splits and classifies the lines; the limits, quotes and coordinates
 * are judged afterwards by verificarRegistro(). The name look-up reads those flags, so it has to
 * run after them. Stored names sit in one table per kind, filled on first need and never
 * refreshed. Records keep the quotes of the file, which is why lengths allow for two more
 * characters and names are stripped before a look-up.
 */
#include "ui/areas/importacaoareas.h"

#include <QPair>
#include <QRegExp>
#include <QSet>

#include "core/cliconf.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"

namespace {

const QString kAspas = QStringLiteral("\"");

// Ties one flag bit to its text. The texts are only marked for translation here and go through
// tr() when asked for, because this table is built before a translator can be installed.
struct textoFlag {
    uint16_t flag;
    const char* texto;
};

// In the order the texts are joined.
const textoFlag kTextos[] = {
    {0x0001, QT_TRANSLATE_NOOP("importacaoAreas", "Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.")},
    {0x0002, QT_TRANSLATE_NOOP("importacaoAreas", "Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].")},
    {0x0004, QT_TRANSLATE_NOOP("importacaoAreas", "Área AVD deve conter duas latitude/longitude. Favor corrigir.")},
    {0x0008, QT_TRANSLATE_NOOP("importacaoAreas", "Área com o raio fora do range [1m a 65km]. Favor corrigir.")},
    {0x0010, QT_TRANSLATE_NOOP("importacaoAreas", "Área Poligonal ultrapassa o limite de 2800 pontos. Favor corrigir.")},
    {0x0020, QT_TRANSLATE_NOOP("importacaoAreas", "Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.")},
    {0x0040, QT_TRANSLATE_NOOP("importacaoAreas", "Erro na descrição ou nome da área. Favor corrigir.")},
    {0x0100, QT_TRANSLATE_NOOP("importacaoAreas", "Área fora do padrão. Favor corrigir.")},
    {0x0200, QT_TRANSLATE_NOOP("importacaoAreas", "Texto(s) sem aspas. Favor corrigir.")},
    {0x0400, QT_TRANSLATE_NOOP("importacaoAreas", "Texto(s) com aspas no conteúdo. Favor corrigir.")},
    {0x0800, QT_TRANSLATE_NOOP("importacaoAreas", "Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.")},
    {0x1000, QT_TRANSLATE_NOOP("importacaoAreas", "Latitude/Longitude idênticas. Favor corrigir.")},
    {0x2000, QT_TRANSLATE_NOOP("importacaoAreas", "Latitude/Longitude idênticas. Favor corrigir.")},
    {0x4000, QT_TRANSLATE_NOOP("importacaoAreas", "Latitude de área fora do range de -85 a +85. Favor corrigir.")},
    {0x8000, QT_TRANSLATE_NOOP("importacaoAreas", "Longitude da área fora do range de -180  a +180. Favor corrigir.")},
};

// Also true for an empty or one-value list, so the caller must ask for two values first.
bool todosIguais(const QList<double>& l)
{
    for (double v : l)
        if (v != l.first())
            return false;
    return true;
}

}  // namespace

listaCentral areasArmazenadas::lista(int tipo)
{
    return tipo == TipoAreaAvd ? listaCentral::areasAvd
                               : tipo == TipoAreaCircular ? listaCentral::areasCirculares : listaCentral::areas;
}

void areasArmazenadas::guardar(int tipo, const QList<QStringList>& linhas)
{
    // The first fill wins: rows that come after the kind was read, by either route, are ignored.
    if (tipo < 0 || tipo > 2 || m_lido[tipo])
        return;
    m_lido[tipo] = true;
    QHash<QString, uint32_t>& n = m_nomes[tipo];
    n.reserve(linhas.size());
    // insert() overwrites, so of several rows with one name the last id stays.
    for (const QStringList& l : linhas)
        n.insert(l.value(1), l.value(0).toUInt());
}

const QHash<QString, uint32_t>& areasArmazenadas::nomes(int tipo)
{
    // A static table, because the function returns a reference; the -1 of a malformed record ends
    // up here.
    static const QHash<QString, uint32_t> nenhum;
    if (tipo < 0 || tipo > 2)
        return nenhum;
    if (!m_lido[tipo]) {
        // Set before reading, so a kind with no stored areas is not read again at each look-up.
        m_lido[tipo] = true;
        QHash<QString, uint32_t>& n = m_nomes[tipo];
        if (tipo == TipoAreaAvd) {
            for (const dadosAreaAvd& a : m_conf->getAreasAvd())
                n.insert(a.getAreavdnome(), a.getAreavdoid());
        } else if (tipo == TipoAreaCircular) {
            for (const dadosAreaCircular& a : m_conf->getAreasCircular())
                n.insert(a.getNome(), a.getId_area());
        } else {
            const QList<QStringList> linhas = m_conf->getAreas();
            // Row 0 of getAreas() is skipped here, while guardar() stores every row it is given.
            for (int i = 1; i < linhas.size(); ++i)
                n.insert(linhas[i].value(1), linhas[i].value(0).toUInt());
        }
    }
    return m_nomes[tipo];
}

// Works on a copy, as remove() edits in place, and takes out inner quotes too: "a"b" becomes ab.
QString importacaoAreas::tirarAspas(const QString& s) { return QString(s).remove(QLatin1Char('"')); }

bool importacaoAreas::nomeNoPadrao(const QString& nome)
{
    // The quote is in the set because names are tested with theirs still on. An empty name matches
    // as well; textoVazio covers that case.
    static const QRegExp padrao(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\"\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive);
    return padrao.exactMatch(nome);
}

QString importacaoAreas::tipoTexto(int32_t tipo)
{
    switch (tipo) {
    case TipoAreaCircular: return QStringLiteral("CIR");
    case TipoAreaAvd: return QStringLiteral("AVD");
    case TipoAreaPoligono: return QStringLiteral("POL");
    default: return QString();
    }
}

QString importacaoAreas::textoInconsistencias(uint16_t flags)
{
    QString texto;
    for (const textoFlag& t : kTextos)
        if (flags & t.flag)
            texto += tr(t.texto);
    return texto;
}

void importacaoAreas::coordenada(const QString& campo, double* latitude, double* longitude)
{
    // Meant for fields with one comma. With none, indexOf() gives -1 and both calls take the whole
    // text, so "12.5" would be 12.5 twice; a part that is not a number gives 0.
    const int virgula = campo.indexOf(QLatin1Char(','));
    *latitude = campo.left(virgula).toDouble();
    *longitude = campo.mid(virgula + 1).toDouble();
}

QList<stAreaImportacao> importacaoAreas::ler(const QByteArray& conteudo)
{
    QList<stAreaImportacao> lista;
    uint32_t contador = 0;
    for (QByteArray peca : conteudo.split('\n')) {
        // These two bytes are the curved quotes of Windows-1252. They must be replaced before
        // fromLatin1(), which would turn them into control characters.
        peca.replace('\x93', '"').replace('\x94', '"');
        peca.replace("\r", "");
        if (peca.isEmpty())
            continue;
        // Empty parts are kept so that each field stays at its position. Quotes do not protect a
        // ";": a name holding one adds a field.
        const QStringList campos = QString::fromLatin1(peca).split(QLatin1Char(';'), Qt::KeepEmptyParts);
        // The short record does not end the line, and contador is not advanced yet, so a record
        // added below carries the same number. A first line "POL";"a";"b" gives two records with
        // linha 0: one foraPadrao, and one polygon without coordinates that later gets
        // verticesPoucos.
        if (campos.size() < 4) {
            stAreaImportacao curta;
            curta.inconsistencias = foraPadrao;
            curta.linha = contador;
            lista << curta;
        }
        stAreaImportacao r;
        // Advanced before the type is looked at, so a line dropped by the continue below still
        // uses up its number.
        r.linha = contador++;
        const QString& tipo = campos.first();
        if (tipo == QLatin1String("\"CIR\"")) {
            r.tipo = TipoAreaCircular;
            if (campos.size() == 5) {
                r.nome = campos.at(1);
                r.descricao = campos.at(2);
                bool ok = false;
                const uint v = campos.at(3).toUInt(&ok);
                // The bound comes before the cast, since 65537 would wrap to 1 and pass as a valid
                // radius. The 0 used instead raises raioForaFaixa later.
                r.raio = ok && v <= 65535 ? uint16_t(v) : 0;
                r.coordenadas << campos.at(4);
            } else {
                r.inconsistencias = foraPadrao;
            }
        } else if (tipo == QLatin1String("\"AVD\"") || tipo == QLatin1String("\"POL\"")) {
            if (campos.size() < 3)
                continue;  // the short record above stands for the line
            r.tipo = tipo == QLatin1String("\"AVD\"") ? TipoAreaAvd : TipoAreaPoligono;
            r.nome = campos.at(1);
            r.descricao = campos.at(2);
            r.coordenadas = campos.mid(3);
        } else {
            r.inconsistencias = foraPadrao;
        }
        lista << r;
    }
    return lista;
}

void importacaoAreas::verificarRegistro(stAreaImportacao& r)
{
    r.inconsistencias = 0;
    uint16_t f = 0;
    // 255 characters plus the two enclosing quotes.
    if (r.nome.size() > 257)
        f |= nomeLongo;
    if (!nomeNoPadrao(r.nome))
        f |= nomeForaPadrao;
    const int n = r.coordenadas.size();
    if (r.tipo == TipoAreaAvd) {
        if (n != 2)
            f |= cantosAvd;
        if (n >= 2) {
            const QString a = r.coordenadas.at(0), b = r.coordenadas.at(1);
            // Corners that share a latitude or a longitude enclose no area, so one equal half is
            // enough. The halves are compared as texts.
            if (a.section(QLatin1Char(','), 0, 0) == b.section(QLatin1Char(','), 0, 0)
                || a.section(QLatin1Char(','), 1) == b.section(QLatin1Char(','), 1))
                f |= cantosIguais;
        }
    } else if (r.tipo == TipoAreaCircular) {
        if (r.raio < 1 || r.raio > 65000)
            f |= raioForaFaixa;
    } else if (r.tipo == TipoAreaPoligono) {
        if (n < 3)
            f |= verticesPoucos;
        else if (n > kLimiteVertices)
            f |= verticesDemais;
    }
    if (r.descricao.isEmpty() || r.nome.isEmpty() || r.nome == QLatin1String("\"\""))
        f |= textoVazio;
    // Two quotes are the enclosing ones; "a"b" has three and gets aspasDemais. Only the number is
    // checked, not where they stand.
    const int aspasNome = r.nome.count(kAspas), aspasDescricao = r.descricao.count(kAspas);
    if (aspasNome < 2 || aspasDescricao < 2)
        f |= semAspas;
    if (aspasNome > 2 || aspasDescricao > 2)
        f |= aspasDemais;
    // A long description is cut, not flagged. This has to follow the quote count, because the cut
    // drops the closing quote and would raise semAspas.
    if (r.descricao.size() > 257)
        r.descricao.truncate(257);

    bool repete = false;
    QList<double> latitudes, longitudes;
    QSet<QPair<double, double>> pares;
    for (const QString& c : r.coordenadas) {
        // With decimal commas, "10,5,20,3" has three commas and the halves cannot be told apart,
        // so checking stops at this coordinate. An empty field, as a ";" at the end of the line
        // leaves, stops here too.
        if (c.count(QLatin1Char(',')) != 1) {
            f |= separadorDecimal;
            break;
        }
        const QString textoLat = c.section(QLatin1Char(','), 0, 0), textoLon = c.section(QLatin1Char(','), 1);
        bool okLat = false, okLon = false;
        const double lat = textoLat.toDouble(&okLat), lon = textoLon.toDouble(&okLon);
        if (lat < -85 || lat > 85)
            f |= latitudeFaixa;
        if (lon < -180 || lon > 180)
            f |= longitudeFaixa;
        // A value that is not a number counts as a missing decimal point, not as 0.
        if (textoLat.count(QLatin1Char('.')) != 1 || textoLon.count(QLatin1Char('.')) != 1 || !okLat || !okLon)
            f |= separadorDecimal;
        // Any vertex met before counts, so a polygon closed by repeating its first point is
        // flagged.
        if (pares.contains(qMakePair(lat, lon)))
            repete = true;
        pares.insert(qMakePair(lat, lon));
        latitudes << lat;
        longitudes << lon;
    }
    // Vertices that all share one latitude or one longitude lie on a line.
    if (latitudes.size() >= 2 && (todosIguais(latitudes) || todosIguais(longitudes)))
        repete = true;
    if (repete && r.tipo == TipoAreaPoligono)
        f |= verticesIguais;
    r.inconsistencias = f;
}

void importacaoAreas::verificarRegistros(QList<stAreaImportacao>& lista)
{
    // A record that ler() marked foraPadrao is left alone: verificarRegistro() starts from 0 and
    // would wipe the mark.
    for (stAreaImportacao& r : lista)
        if (r.inconsistencias != foraPadrao)
            verificarRegistro(r);
}

bool importacaoAreas::verificarNomes(const QList<stAreaImportacao>& lista, areasArmazenadas& armazenadas)
{
    bool algum = false;
    // A flagged record settles the test before nomes() is called, so a kind is read from the store
    // only when it has a record without flags.
    for (const stAreaImportacao& r : lista) {
        if (r.inconsistencias != 0 || armazenadas.nomes(r.tipo).contains(tirarAspas(r.nome)))
            algum = true;
    }
    return algum;
}

bool importacaoAreas::verificar(QList<stAreaImportacao>& lista, areasArmazenadas& armazenadas)
{
    verificarRegistros(lista);
    return verificarNomes(lista, armazenadas);
}
