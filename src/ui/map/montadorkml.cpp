#include "ui/map/montadorkml.h"

#include <QDir>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/arquivoprivado.h"
#include "store/dadoscliente.h"
#include "ui/map/documentokml.h"

montadorKml::montadorKml(QObject* parent, cliConf* conf, int porFatia)
    : QObject(parent), conf(conf), porFatia(std::max(1, porFatia)), proximaFatia(new QTimer(this))
{
    proximaFatia->setSingleShot(true);
    proximaFatia->setInterval(0);
    connect(proximaFatia, &QTimer::timeout, this, &montadorKml::lerFatia);
}

montadorKml::~montadorKml()
{
    // The worker only reads what it was given; it is left to end before its rows go.
    if (trabalhador) {
        trabalhador->wait();
        delete trabalhador;
    }
}

void montadorKml::montar(const QString& pastaIcone)
{
    if (ativo)
        return;
    ativo = true;
    pasta = pastaIcone;
    ultimoId = 0;
    linhas.clear();
    clientes.clear();
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), c.getClinome());
    nomesPontos = conf->nomesPontosReferencia;
    lerFatia();
}

// One slice of vehicles with their positions and occurrence counts, read by id so a vehicle
// added or removed between slices neither stops the walk nor comes twice.
void montadorKml::lerFatia()
{
    const QList<dadosVeiculo> veiculos = conf->getVeiculosDepois(ultimoId, porFatia);
    if (!veiculos.isEmpty()) {
        const uint32_t de = ultimoId;
        const uint32_t ate = veiculos.last().getVeioid();
        const QHash<uint32_t, dadosVeiculo_posicao> posicoes = conf->getVeiculos_posicaoFaixa(de, ate);
        const QHash<uint32_t, int> contagem = conf->getContagemOcorrenciasFaixa(de, ate);
        for (const dadosVeiculo& v : veiculos)
            linhas.append({v, posicoes.value(v.getVeioid()), contagem.value(v.getVeioid())});
        ultimoId = ate;
    }
    if (veiculos.size() == porFatia)
        proximaFatia->start();
    else
        compor();
}

void montadorKml::compor()
{
    const QString destino = QDir(pasta).filePath(QStringLiteral("veiculos.kml"));
    trabalhador = QThread::create(
        [this, destino, linhas = std::move(linhas), clientes = std::move(clientes),
         nomes = std::move(nomesPontos), pasta = pasta]() mutable {
            resultado = texto(std::move(linhas), clientes, nomes, pasta).toUtf8();
            QString erro;
            if (!arquivoPrivado::gravar(destino, resultado, arquivoPrivado::modo::substituir, &erro))
                SLOG(LOG_ERRO, " veiculos.kml: %s\n", SL1(erro));
        });
    linhas = {};
    clientes.clear();
    nomesPontos.clear();
    connect(trabalhador, &QThread::finished, this, &montadorKml::terminar);
    trabalhador->start();
}

void montadorKml::terminar()
{
    trabalhador->wait();
    delete trabalhador;
    trabalhador = nullptr;
    ativo = false;
    const QByteArray documento = std::move(resultado);
    resultado.clear();
    emit pronto(documento);
}

QString montadorKml::texto(QVector<linha> linhas, const QHash<uint32_t, QString>& clientes,
                           const QMap<uint32_t, QString>& nomesPontos, const QString& pasta)
{
    // The store sorts plates as UTF-8 bytes; the id keeps equal plates in a steady order.
    QVector<QPair<QByteArray, int>> ordem;
    ordem.reserve(linhas.size());
    for (int i = 0; i < linhas.size(); ++i)
        ordem.append({linhas[i].vei.getVeiplaca().toUtf8(), i});
    std::sort(ordem.begin(), ordem.end(), [&](const QPair<QByteArray, int>& a, const QPair<QByteArray, int>& b) {
        const int c = qstrcmp(a.first, b.first);
        if (c != 0)
            return c < 0;
        return linhas[a.second].vei.getVeioid() < linhas[b.second].vei.getVeioid();
    });
    QString kml = documentoKml::inicio(pasta);
    kml.reserve(linhas.size() * 1900);
    for (const auto& o : ordem) {
        const linha& l = linhas[o.second];
        documentoKml::acrescentarPlacemark(kml, l.vei, clientes.value(l.vei.getVeiclioid()), l.pos,
                                           l.ocorrencias, nomesPontos);
    }
    kml += documentoKml::fim();
    return kml;
}
