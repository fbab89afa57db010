#include "ui/grid/textosposicao.h"

#include <QCoreApplication>

#include "core/coordenadas.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/colunasmonitor.h"

namespace {

const QString SEM_VALOR = QStringLiteral("- -");

QString simNao(bool b)
{
    return b ? QCoreApplication::translate("tabelaMonitor", "Sim")
             : QCoreApplication::translate("tabelaMonitor", "Não");
}

QString odometro(const QString& texto, bool textoLivre)
{
    const double km = texto.toDouble();
    if (static_cast<long long>(km) == 0 || textoLivre)
        return SEM_VALOR;
    return QString::number(km, 'f', 1) + QCoreApplication::translate("tabelaMonitor", " km");
}

QString horimetro(uint32_t minutos)
{
    return QStringLiteral("%1 h %2 m").arg((minutos - minutos % 60) / 60).arg(minutos % 60);
}

QString temperatura(const QString& texto)
{
    const QString t = texto.trimmed();
    return t == QLatin1String("-125") ? QString() : t;
}

QString temperaturaDigital(double v)
{
    if (v == -125)
        return QStringLiteral("N/A");
    if (v < -40 || v > 200)
        return QStringLiteral("ERROR");
    return QString::number(v, 'f', 2);
}

QString umidadeDigital(double v, int decimais)
{
    if (v == -125)
        return QStringLiteral("N/A");
    if (v <= 0 || v > 100)
        return QStringLiteral("ERROR");
    return QString::number(v, 'f', decimais);
}

QString satelite(uint8_t s)
{
    if (s == 0)
        return QCoreApplication::translate("tabelaMonitor", "Não");
    if (s == 2)
        return QCoreApplication::translate("tabelaMonitor", "Sim - TEXTOLIVRE");
    return QCoreApplication::translate("tabelaMonitor", "Sim");
}

}  // namespace

QVector<QPair<int, QString>> textosPosicao::colunas(const dadosVeiculo_posicao& p,
                                                    const QString& dataUsuario, origem o)
{
    using namespace colunaMonitor;
    const bool livre = p.getVeipsatelite() == 2;
    const bool escrita = o == origem::escrita;
    const auto seLivre = [livre](const QString& t) { return livre ? SEM_VALOR : t; };
    const QString bateria = p.getVeipBateria2();
    const QString gps = p.getVeipGps2();
    const bool bateriaDesconhecida = bateria == QLatin1String("n/d");
    const bool gpsDesconhecido = gps == QLatin1String("n/d");
    const auto temper = [&](const QString& t) {
        return escrita && livre ? SEM_VALOR : temperatura(t);
    };
    return {
        {DataPosicao, dataUsuario},
        {Velocidade, seLivre(QString::number(p.getVeipvelocidade()) + QStringLiteral(" km/h"))},
        {Ignicao, seLivre(simNao(p.getVeipignicao() != 0))},
        {Bloqueio, seLivre(simNao(p.getVeipbloqueio() != 0))},
        {Bateria, bateriaDesconhecida || livre ? SEM_VALOR : bateria + QStringLiteral(" V")},
        {Latitude, formatarLatitudeGms(p.getVeiplatitude())},
        {Longitude, formatarLongitudeGms(p.getVeiplongitude())},
        {Pais, p.getVeippais()},
        {Estado, p.getVeipestado()},
        {Municipio, p.getVeipmunicipio()},
        {Rua, p.getVeiprua()},
        {Bairro, p.getVeipbairro()},
        {Numero, QString::number(p.getVeipnumero())},
        {Satelite, satelite(p.getVeipsatelite())},
        {Memoria, seLivre(simNao(p.getVeipmemoria() != 0))},
        {PontoEmbarcado, p.getVeipporenome()},
        {Gps, gpsDesconhecido || livre ? SEM_VALOR : simNao(gps != QLatin1String("0"))},
        {Odometro, odometro(p.getVeiphodometro(), livre)},
        {Horimetro, seLivre(horimetro(p.getVeiphorimetro()))},
        {Rpm, seLivre(p.getVeiprpm())},
        {Temper1, temper(p.getVeiptemperatura1())},
        {Temper2, temper(p.getVeiptemperatura2())},
        {Temper3, temper(p.getVeiptemperatura3())},
        {TempDigital1, temperaturaDigital(p.getTempDig1())},
        {TempDigital2, temperaturaDigital(p.getTempDig2())},
        {TempDigital3, temperaturaDigital(p.getTempDig3())},
        {UmidDigital1, umidadeDigital(p.getUmidDig1(), 1)},
        {UmidDigital2, umidadeDigital(p.getUmidDig2(), escrita ? 1 : 2)},
        {UmidDigital3, umidadeDigital(p.getUmidDig3(), escrita ? 1 : 2)},
    };
}

textosPosicao::brutos textosPosicao::brutosDe(const dadosVeiculo_posicao& p)
{
    brutos b;
    b.livre = p.getVeipsatelite() == 2;
    if (b.livre) {
        b.temperaturas[0] = p.getVeiptemperatura1();
        b.temperaturas[1] = p.getVeiptemperatura2();
        b.temperaturas[2] = p.getVeiptemperatura3();
    }
    b.umidade2 = p.getUmidDig2();
    b.umidade3 = p.getUmidDig3();
    return b;
}

QVector<QPair<int, QString>> textosPosicao::colunasAtualizacao(const brutos& b)
{
    using namespace colunaMonitor;
    QVector<QPair<int, QString>> c{{UmidDigital2, umidadeDigital(b.umidade2, 2)},
                                   {UmidDigital3, umidadeDigital(b.umidade3, 2)}};
    if (b.livre) {
        c.append({Temper1, temperatura(b.temperaturas[0])});
        c.append({Temper2, temperatura(b.temperaturas[1])});
        c.append({Temper3, temperatura(b.temperaturas[2])});
    }
    return c;
}

QString textosPosicao::pontoProximo(uint32_t distanciaMetros, uint16_t graus, const QString& nome)
{
    return QString::number(distanciaMetros / 1000.0, 'f', 2)
           + QCoreApplication::translate("tabelaMonitor", " km ao ") + direcaoCardeal(graus)
           + QCoreApplication::translate("tabelaMonitor", " de ") + nome;
}
