#include "ui/map/documentokml.h"

#include <QHash>
#include <QPair>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {

QString esc(const QString& texto)
{
    return texto.toHtmlEscaped();
}

QString horimetro(uint32_t minutos)
{
    const uint32_t m = minutos % 60;
    return QStringLiteral("%1 h %2 m").arg((minutos - m) / 60).arg(m);
}

}  // namespace

QString documentoKml::descricao(const dadosVeiculo& vei, const QString& cliente,
                                const dadosVeiculo_posicao& pos, int ocorrencias,
                                const QMap<uint32_t, QString>& nomesPontos)
{
    const uint8_t sat = pos.getVeipsatelite();
    const bool livre = sat == 2;
    const QString semValor = tr("- -");
    const auto simNao = [](bool b) { return b ? tr("Sim") : tr("Não"); };
    const auto seLivre = [&](const QString& v) { return livre ? semValor : v; };

    QString bateria;
    if (pos.getVeipBateria2() != QLatin1String("n/d"))
        bateria = seLivre(QString::number(pos.getVeipbateria()) + QStringLiteral(" V"));
    QString gps;
    if (pos.getVeipGps2() != QLatin1String("n/d"))
        gps = simNao(pos.getVeipGps2() != QLatin1String("0"));
    const QString satelite = sat == 0 ? tr("Não") : livre ? tr("Sim - TEXTOLIVRE") : tr("Sim");

    // The nearest reference point: the label alone without a code, no row for an unknown one.
    QString pontoProximo = QStringLiteral("<br/>Ponto Referência próximo: ");
    const int32_t codigo = pos.getVeippontoreferencia_cod();
    if (codigo != 0) {
        const auto nome = nomesPontos.constFind(uint32_t(codigo < 0 ? -int64_t(codigo) : codigo));
        if (nome == nomesPontos.constEnd())
            pontoProximo.clear();
        else
            pontoProximo += QString::number(pos.getVeippontoreferencia_dist() / 1000.0, 'f', 2)
                            + QStringLiteral(" km ao ")
                            + direcaoCardeal(pos.getVeippontoreferencia_graus()) + tr(" de ")
                            + esc(*nome);
    }

    const QPair<QString, QString> linhas[] = {
        {QStringLiteral("<body><b>Equipamento: "), esc(vei.getVeiplaca())},
        {QStringLiteral("</b><br/><br/>Cliente: "), esc(cliente)},
        {QStringLiteral("<br/>Descrição: "), esc(vei.getVeidescricao())},
        {QStringLiteral("<br/>Modelo: "), esc(vei.getVeimodelo_marca())},
        {QStringLiteral("<br/>Cor: "), esc(vei.getVeicor())},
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
        {QStringLiteral("<br/>Operação: "), seLivre(simNao(vei.getVeioperacao() != 0))},
        {QStringLiteral("<br/>Rota: "), esc(vei.getVeirota())},
        {QStringLiteral("<br/>Nota1: "), esc(vei.getVeinota1())},
        {QStringLiteral("<br/>Ponto Referência: "), esc(pos.getVeipporenome())},
        {QStringLiteral("<br/>GPS: "), gps},
        {QStringLiteral("<br/>Alertas: "), QString::number(ocorrencias)},
        {QStringLiteral("<br/>Odômetro: "), seLivre(esc(pos.getVeiphodometro()) + QStringLiteral(" Km"))},
        {QStringLiteral("<br/>Horí\u00ADmetro: "), seLivre(horimetro(pos.getVeiphorimetro()))},
        {QStringLiteral("<br/>RPM: "), esc(pos.getVeiprpm())},
        {QStringLiteral("<br/>Temperatura1: "), seLivre(esc(pos.getVeiptemperatura1()))},
        {QStringLiteral("<br/>Temperatura2: "), seLivre(esc(pos.getVeiptemperatura2()))},
        {QStringLiteral("<br/>Temperatura3: "), seLivre(esc(pos.getVeiptemperatura3()))},
        {pontoProximo, QString()},
        {QStringLiteral("<br/>Nota2: "), esc(vei.getVeinota2())},
        {QStringLiteral("<br/>Descrição1: "), esc(vei.getVeidescr1())},
        {QStringLiteral("<br/>Descrição2: "), esc(vei.getVeidescr2())},
        {QStringLiteral("<br/>Frota: "), esc(vei.getVeifrota())},
        {QStringLiteral("<br/>Grupo: "), esc(vei.getVeigrupo())},
    };
    QString texto;
    texto.reserve(1536);
    for (const auto& l : linhas)
        texto.append(l.first).append(l.second);
    return texto;
}

QString documentoKml::inicio(const QString& pasta)
{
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

void documentoKml::acrescentarPlacemark(QString& kml, const dadosVeiculo& vei, const QString& cliente,
                                        const dadosVeiculo_posicao& pos, int ocorrencias,
                                        const QMap<uint32_t, QString>& nomesPontos)
{
    kml.append(QLatin1String("<Placemark>\n<description> <![CDATA["))
        .append(descricao(vei, cliente, pos, ocorrencias, nomesPontos))
        .append(QLatin1String("<br/>]]> </description>\n"
                              "<name></name>\n"
                              "<visibility>1</visibility>\n"
                              "<styleUrl>#estilo1</styleUrl>\n"
                              "<Point>\n"
                              "<altitudeMode>clampToGround</altitudeMode><coordinates>"))
        .append(QString::number(pos.getVeiplongitude(), 'g', 6))
        .append(QLatin1Char(','))
        .append(QString::number(pos.getVeiplatitude(), 'g', 6))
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
    QHash<uint32_t, QString> clientes;
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), c.getClinome());
    const QHash<uint32_t, dadosVeiculo_posicao> posicoes = conf->getVeiculos_posicao();
    const QHash<uint32_t, int> ocorrencias = conf->getContagemOcorrencias();
    const dadosVeiculo_posicao semPosicao;
    for (const dadosVeiculo& vei : conf->getVeiculos()) {
        const auto p = posicoes.constFind(vei.getVeioid());
        acrescentarPlacemark(kml, vei, clientes.value(vei.getVeiclioid()),
                             p == posicoes.constEnd() ? semPosicao : *p,
                             ocorrencias.value(vei.getVeioid()), conf->nomesPontosReferencia);
    }
    kml += fim();
    return kml;
}
