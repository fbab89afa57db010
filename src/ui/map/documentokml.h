#pragma once
// The KML 2.2 document the globe viewer polls: one placemark per vehicle of the store, at its
// last position, with an HTML description of the vehicle. Built from a few whole-fleet reads
// (vehicles, positions, customers, occurrence counts), never from per-vehicle queries. Every
// text that came from the service is HTML-escaped, so none can close the CDATA section.
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <cstdint>

class cliConf;
class dadosVeiculo;
class dadosVeiculo_posicao;
struct linhaKml;

class documentoKml
{
    Q_DECLARE_TR_FUNCTIONS(documentoKml)
public:
    static constexpr const char* kIcone = "caminhao_laranja_24px.png";

    // The whole document; the placemarks' icon is `pasta` + "/" + kIcone.
    static QString montar(cliConf* conf, const QString& pasta);
    // What the document shows of one vehicle, from its whole records.
    static linhaKml linha(const dadosVeiculo& vei, const QString& cliente, const dadosVeiculo_posicao& pos,
                          int ocorrencias);
    // The parts of the document, for a build from rows read beforehand.
    static QString inicio(const QString& pasta);
    static void acrescentarPlacemark(QString& kml, const linhaKml& l, const QMap<uint32_t, QString>& nomesPontos);
    static QString fim();
    // One vehicle's balloon text (without the trailing "<br/>" of the placemark).
    static QString descricao(const linhaKml& l, const QMap<uint32_t, QString>& nomesPontos);
};
