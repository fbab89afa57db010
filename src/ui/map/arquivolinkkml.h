#pragma once
// The link file a globe viewer opens ("posicao_veiculos.kml"): a KML network link that polls
// the local KML server at its private path every refresh interval. Written in UTF-8 with
// mode 0600, since its address is what keeps the fleet's feed to this user.
#include <QString>
#include <cstdint>

class QTime;

class arquivoLinkKml
{
public:
    static constexpr const char* kNome = "posicao_veiculos.kml";

    // The fourteen lines of the file, each ended by a line feed.
    static QString texto(uint16_t porta, const QString& caminho, uint32_t segundos);
    // The refresh time of the settings in whole seconds (0 when it is not set).
    static uint32_t segundos(const QTime& tempo);
    // Writes the file; false with the reason in `erro`.
    static bool gravar(const QString& arquivo, uint16_t porta, const QString& caminho,
                       uint32_t segundos, QString* erro);
};
