#pragma once
// Area import files of the online area list: one area a line, fields separated by ";" (Latin-1,
// curved quotes read as straight ones, CR removed, blank lines skipped): "CIR";name;description;
// radius;lat,lon or "AVD";name;description;corner;corner or "POL";name;description;vertex;...
// Reading makes one record a line (a short line naming a type makes two), the checks give each
// record its set of inconsistency flags, and names are looked up among the stored areas of the
// record's kind (sets, read once per kind).
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "store/listacentral.h"

class cliConf;

enum eTipoArea { TipoAreaCircular = 0, TipoAreaAvd = 1, TipoAreaPoligono = 2 };

struct stAreaImportacao {
    int32_t tipo = -1;            // eTipoArea; -1 for a malformed line that names none
    QString nome;                 // as read, quotes included
    QString descricao;            // as read, quotes included
    uint16_t raio = 0;            // metres; 0 when the field is not such a number
    QStringList coordenadas;      // "lat,lon" texts, in file order
    uint32_t linha = 0;           // position among the non-blank lines, from 0
    uint16_t inconsistencias = 0;
    uint32_t id = 0;              // the stored area it replaces; 0 for a new one
    bool substituir = false;
};

// The stored areas' names of each kind, with the id of the last one of each name (store order).
// A kind is read once: from rows read beforehand (guardar, the slices of the kind's list), or
// whole on its first look-up.
class areasArmazenadas
{
public:
    explicit areasArmazenadas(cliConf* conf) : m_conf(conf) {}
    const QHash<QString, uint32_t>& nomes(int tipo);
    static listaCentral lista(int tipo);  // the central's list of a kind (0..2)
    // The rows of the kind's list, in its order (id first, name second).
    void guardar(int tipo, const QList<QStringList>& linhas);

private:
    cliConf* m_conf;
    QHash<QString, uint32_t> m_nomes[3];
    bool m_lido[3] = {false, false, false};
};

class importacaoAreas
{
    Q_DECLARE_TR_FUNCTIONS(importacaoAreas)
public:
    static constexpr qint64 kTamanhoMaximo = 524288;
    static constexpr int kLimiteAreas = 5000;
    static constexpr int kLimiteVertices = 2800;  // what one polygon request holds

    enum flag : uint16_t {
        nomeLongo = 0x0001, nomeForaPadrao = 0x0002, cantosAvd = 0x0004, raioForaFaixa = 0x0008,
        verticesDemais = 0x0010, verticesPoucos = 0x0020, textoVazio = 0x0040, foraPadrao = 0x0100,
        semAspas = 0x0200, aspasDemais = 0x0400, separadorDecimal = 0x0800, cantosIguais = 0x1000,
        verticesIguais = 0x2000, latitudeFaixa = 0x4000, longitudeFaixa = 0x8000
    };

    static QList<stAreaImportacao> ler(const QByteArray& conteudo);
    // Sets each record's flags; true when some record has a flag or a name already stored.
    static bool verificar(QList<stAreaImportacao>& lista, areasArmazenadas& armazenadas);
    // The two halves of verificar: the flags (no store, so a worker may run it), then the
    // stored names.
    static void verificarRegistros(QList<stAreaImportacao>& lista);
    static bool verificarNomes(const QList<stAreaImportacao>& lista, areasArmazenadas& armazenadas);
    static void verificarRegistro(stAreaImportacao& r);
    static QString textoInconsistencias(uint16_t flags);
    static QString tipoTexto(int32_t tipo);     // "CIR", "AVD", "POL" or empty
    static QString tirarAspas(const QString& s);
    static bool nomeNoPadrao(const QString& nome);
    // One coordinate field as latitude and longitude.
    static void coordenada(const QString& campo, double* latitude, double* longitude);
};
