/*
 * Turns the store's vehicles into one KML text. montar() reads customers, positions and occurrence
 * counts into hashes, then makes one pass over the vehicles: linha() gathers what is shown of a
 * vehicle and acrescentarPlacemark() appends it, with descricao() writing the balloon's HTML. The
 * parts can also be called one by one, but the document is complete only in the order inicio(),
 * placemarks, fim().
 */
#include "ui/map/documentokml.h"

#include <QHash>
#include <QPair>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/linhakml.h"

namespace {

QString esc(const QString& texto)
{
    return textoXml::escapar(texto);
}

QString horimetro(uint32_t minutos)
{
    // The rest is taken off before dividing: 125 minutes leave m at 5, then 120 / 60 gives "2 h 5
    // m".
    const uint32_t m = minutos % 60;
    return QStringLiteral("%1 h %2 m").arg((minutos - m) / 60).arg(m);
}

}  // namespace

// Gathers the fields from the records, so descricao() needs nothing but this row and the map of
// point names.
linhaKml documentoKml::linha(const dadosVeiculo& vei, const QString& cliente, const dadosVeiculo_posicao& pos,
                             int ocorrencias)
{
    linhaKml l;
    l.veioid = vei.getVeioid();
    l.placa = vei.getVeiplaca(), l.descricao = vei.getVeidescricao(), l.modelo = vei.getVeimodelo_marca();
    l.cor = vei.getVeicor(), l.rota = vei.getVeirota(), l.nota1 = vei.getVeinota1(), l.nota2 = vei.getVeinota2();
    l.descr1 = vei.getVeidescr1(), l.descr2 = vei.getVeidescr2(), l.frota = vei.getVeifrota();
    l.grupo = vei.getVeigrupo(), l.operacao = vei.getVeioperacao();
    l.cliente = cliente;
    l.pos = pos;
    l.ocorrencias = ocorrencias;
    return l;
}

QString documentoKml::descricao(const linhaKml& l, const QMap<uint32_t, QString>& nomesPontos)
{
    const dadosVeiculo_posicao& pos = l.pos;
    const uint8_t sat = pos.getVeipsatelite();
    // With a satellite value of 2 the readings passed through seLivre show "- -" instead of a
    // number or a yes or no.
    const bool livre = sat == 2;
    const QString semValor = tr("- -");
    const auto simNao = [](bool b) { return b ? tr("Sim") : tr("Não"); };
    const auto seLivre = [&](const QString& v) { return livre ? semValor : v; };

    QString bateria;
    // The text getter tells whether there is a reading and the numeric one gives it; "n/d" leaves
    // the value empty, even when sat is 2.
    if (pos.getVeipBateria2() != QLatin1String("n/d"))
        bateria = seLivre(QString::number(pos.getVeipbateria()) + QStringLiteral(" V"));
    QString gps;
    // Three outcomes: "n/d" leaves the value blank, "0" gives no, and other text gives yes; sat
    // plays no part here.
    if (pos.getVeipGps2() != QLatin1String("n/d"))
        gps = simNao(pos.getVeipGps2() != QLatin1String("0"));
    const QString satelite = sat == 0 ? tr("Não") : livre ? tr("Sim - TEXTOLIVRE") : tr("Sim");

    // The nearest reference point: the label alone without a code, no row for an unknown one.
    QString pontoProximo = QStringLiteral("<br/>Ponto Referência próximo: ");
    const int32_t codigo = pos.getVeippontoreferencia_cod();
    if (codigo != 0) {
        // Names are looked up by the code without its sign, so -7 and 7 find the same one.
        // Widening to 64 bits first keeps the negation from overflowing at the lowest 32-bit
        // value.
        const auto nome = nomesPontos.constFind(uint32_t(codigo < 0 ? -int64_t(codigo) : codigo));
        // For a known point a distance of 1530 is written as "1.53 km ao", followed by the
        // direction and the escaped name.
        if (nome == nomesPontos.constEnd())
            pontoProximo.clear();
        else
            pontoProximo += QString::number(pos.getVeippontoreferencia_dist() / 1000.0, 'f', 2)
                            + QStringLiteral(" km ao ")
                            + direcaoCardeal(pos.getVeippontoreferencia_graus()) + tr(" de ")
                            + esc(*nome);
    }

    // Each pair is the markup up to a value and the value itself, joined in this order. A new row
    // must bring its own line break, and text from the records must go through esc() here, since
    // the result is later placed in a CDATA section as it is.
    const QPair<QString, QString> linhas[] = {
        {QStringLiteral("<body><b>Equipamento: "), esc(l.placa)},
        {QStringLiteral("</b><br/><br/>Cliente: "), esc(l.cliente)},
        {QStringLiteral("<br/>Descrição: "), esc(l.descricao)},
        {QStringLiteral("<br/>Modelo: "), esc(l.modelo)},
        {QStringLiteral("<br/>Cor: "), esc(l.cor)},
        {QStringLiteral("<br/>Data Posição: "), esc(pos.getVeipdata())},
        {QStringLiteral("<br/>Velocidade: "),
         seLivre(QString::number(pos.getVeipvelocidade()) + QStringLiteral(" Km/h"))},
        {QStringLiteral("<br/>Ignição: "), seLivre(simNao(pos.getVeipignicao() != 0))},
        {QStringLiteral("<br/>Bloqueio: "), seLivre(simNao(pos.getVeipbloqueio() != 0))},
        {QStringLiteral("<br/>Bateria: "), bateria},
        {QStringLiteral("<br/>Latitude: "), formatarLatitudeGms(pos.getVeiplatitude())},
        {QStringLiteral("<br/>Longitude: "), formatarLongitudeGms(pos.getVeiplongitude())},
        {QStringLiteral("<br/>Estado: "), esc(pos.getVeipestado())},
        {QStringLiteral("<br/>Municí\u00ADpio: "), esc(pos.getVeipmunicipio())},
        {QStringLiteral("<br/>Rua: "), esc(pos.getVeiprua())},
        {QStringLiteral("<br/>Bairro: "), esc(pos.getVeipbairro())},
        {QStringLiteral("<br/>Número: "), QString::number(pos.getVeipnumero())},
        {QStringLiteral("<br/>Satélite: "), satelite},
        {QStringLiteral("<br/>Memória: "), seLivre(simNao(pos.getVeipmemoria() != 0))},
        {QStringLiteral("<br/>Operação: "), seLivre(simNao(l.operacao != 0))},
        {QStringLiteral("<br/>Rota: "), esc(l.rota)},
        {QStringLiteral("<br/>Nota1: "), esc(l.nota1)},
        {QStringLiteral("<br/>Ponto Referência: "), esc(pos.getVeipporenome())},
        {QStringLiteral("<br/>GPS: "), gps},
        {QStringLiteral("<br/>Alertas: "), QString::number(l.ocorrencias)},
        {QStringLiteral("<br/>Odômetro: "), seLivre(esc(pos.getVeiphodometro()) + QStringLiteral(" Km"))},
        {QStringLiteral("<br/>Horí\u00ADmetro: "), seLivre(horimetro(pos.getVeiphorimetro()))},
        {QStringLiteral("<br/>RPM: "), esc(pos.getVeiprpm())},
        {QStringLiteral("<br/>Temperatura1: "), seLivre(esc(pos.getVeiptemperatura1()))},
        {QStringLiteral("<br/>Temperatura2: "), seLivre(esc(pos.getVeiptemperatura2()))},
        {QStringLiteral("<br/>Temperatura3: "), seLivre(esc(pos.getVeiptemperatura3()))},
        {pontoProximo, QString()},
        {QStringLiteral("<br/>Nota2: "), esc(l.nota2)},
        {QStringLiteral("<br/>Descrição1: "), esc(l.descr1)},
        {QStringLiteral("<br/>Descrição2: "), esc(l.descr2)},
        {QStringLiteral("<br/>Frota: "), esc(l.frota)},
        {QStringLiteral("<br/>Grupo: "), esc(l.grupo)},
    };
    QString texto;
    texto.reserve(1536);
    for (const auto& l : linhas)
        texto.append(l.first).append(l.second);
    return texto;
}

QString documentoKml::inicio(const QString& pasta)
{
    // The slash is added here, so pasta comes without one at its end. The style's id is what each
    // placemark's styleUrl refers to.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                          "<Document>\n"
                          "<Style id=\"estilo1\">\n"
                          "<IconStyle>\n"
                          "<Icon>\n"
                          "<href>")
           + esc(pasta) + QLatin1Char('/') + QLatin1String(kIcone)
           + QStringLiteral("</href>\n</Icon>\n</IconStyle>\n</Style>\n");
}

void documentoKml::acrescentarPlacemark(QString& kml, const linhaKml& l, const QMap<uint32_t, QString>& nomesPontos)
{
    // The balloon's tags go in unescaped because CDATA keeps the XML parser from reading them as
    // elements.
    kml.append(QLatin1String("<Placemark>\n<description> <![CDATA["))
        .append(descricao(l, nomesPontos))
        .append(QLatin1String("<br/>]]> </description>\n"
                              "<name></name>\n"
                              "<visibility>1</visibility>\n"
                              "<styleUrl>#estilo1</styleUrl>\n"
                              "<Point>\n"
                              "<altitudeMode>clampToGround</altitudeMode><coordinates>"))
        .append(QString::number(l.pos.getVeiplongitude(), 'g', 6))
        .append(QLatin1Char(','))
        .append(QString::number(l.pos.getVeiplatitude(), 'g', 6))
        .append(QLatin1String("</coordinates>\n</Point>\n</Placemark>\n"));
}

QString documentoKml::fim()
{
    return QStringLiteral("</Document>\n</kml>\n");
}

QString documentoKml::montar(cliConf* conf, const QString& pasta)
{
    SLOG(LOG_TESTE, " %s\n", "FUNCTION montaKml()");
    QString kml = inicio(pasta);
    // Keyed by customer id so that a vehicle finds its customer without a search; a repeated id
    // keeps the last name.
    QHash<uint32_t, QString> clientes;
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), c.getClinome());
    const QHash<uint32_t, dadosVeiculo_posicao> posicoes = conf->getVeiculos_posicao();
    const QHash<uint32_t, int> ocorrencias = conf->getContagemOcorrencias();
    // Used for vehicles with no stored position, so they get a placemark as well.
    const dadosVeiculo_posicao semPosicao;
    for (const dadosVeiculo& vei : conf->getVeiculos()) {
        const auto p = posicoes.constFind(vei.getVeioid());
        // An unknown customer gives an empty name, and a vehicle absent from the counts gives 0.
        acrescentarPlacemark(kml,
                             linha(vei, clientes.value(vei.getVeiclioid()), p == posicoes.constEnd() ? semPosicao : *p,
                                   ocorrencias.value(vei.getVeioid())),
                             conf->nomesPontosReferencia);
    }
    kml += fim();
    return kml;
}
