#pragma once
// The service's reports: the definitions it offers at login (123), the report files it
// generates and sends zlib-compressed on a temporary connection (124), and the vehicle groups
// behind the report filter (388; the logins are simAdmin's). The builders are
// public so tests can script variants of an answer (a given file, a corrupt block, sizes that
// lie) through the server's standing rules.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

class simFrota;
struct simConfig;
struct simQuadro;

class simRelatorios : public simModulo
{
public:
    explicit simRelatorios(simServidor& servidor);

    // Answer 123: one row per report definition.
    static QByteArray respostaDefinicoes();

    // The file of a report request, by output format: 1 NUL-ended Latin-1 HTML pages, 2 a PDF,
    // 4 ";" CSV, 8 KML, 16 positions "lat;lon;yyyy/MM/dd hh:mm:ss" after a header line.
    static QByteArray arquivo(const simFrota& frota, uint32_t reloid, uint32_t veioid, uint8_t formato,
                              const QStringList& valores);
    static QByteArray paginasHtml(const QStringList& paginas);  // each page ended by a NUL
    static QByteArray pdf(const QStringList& linhas);           // a small valid one-page PDF

    // The body of answer 124 for a file: its size, the size of its zlib block, the block.
    enum class defeito { nenhum, blocoCorrompido, tamanhoMentido };
    static QByteArray respostaDownload(const QByteArray& arquivo, defeito d = defeito::nenhum);
    // A list announcing these sizes with no block after it (sizes over any cap).
    static QByteArray cabecalhoDownload(uint32_t descompactado, uint32_t compactado);

    // Answer 388 (the vehicle groups the drivers' module keeps, names in UTF-8).
    static QByteArray respostaGruposVeiculos(const QList<QPair<uint32_t, QString>>& grupos);

private:
    void download(const simQuadro& q);
    void gruposVeiculos(const simQuadro& q);
};
