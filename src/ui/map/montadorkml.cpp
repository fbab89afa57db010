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
    SLOG(LOG_TESTE, " %s\n", "FUNCTION montaKml()");
    ativo = true;
    pasta = pastaIcone;
    ultimoId = 0;
    fatias.clear();
    clientes.clear();
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), c.getClinome());
    nomesPontos = conf->nomesPontosReferencia;
    lerFatia();
}

// One slice of vehicles with their positions and occurrence counts, read by id so a vehicle
// added or removed between slices neither stops the walk nor comes twice; its placemarks are
// written on the pool while the next slice is read.
void montadorKml::lerFatia()
{
    const QList<dadosVeiculo> veiculos = conf->getVeiculosDepois(ultimoId, porFatia);
    if (!veiculos.isEmpty()) {
        const uint32_t de = ultimoId;
        const uint32_t ate = veiculos.last().getVeioid();
        const QHash<uint32_t, dadosVeiculo_posicao> posicoes = conf->getVeiculos_posicaoFaixa(de, ate);
        const QHash<uint32_t, int> contagem = conf->getContagemOcorrenciasFaixa(de, ate);
        QVector<linha> linhas;
        linhas.reserve(veiculos.size());
        for (const dadosVeiculo& v : veiculos)
            linhas.append({v, posicoes.value(v.getVeioid()), contagem.value(v.getVeioid())});
        ultimoId = ate;
        auto saida = std::make_shared<fatia>();
        fatias.append(saida);
        escritores.start([saida, linhas = std::move(linhas), clientes = clientes, nomes = nomesPontos] {
            *saida = placemarks(linhas, clientes, nomes);
        });
    }
    if (veiculos.size() == porFatia)
        proximaFatia->start();
    else
        compor();
}

void montadorKml::compor()
{
    const QString destino = QDir(pasta).filePath(QStringLiteral("veiculos.kml"));
    trabalhador = QThread::create([this, destino, partes = std::move(fatias), pasta = pasta]() {
        escritores.waitForDone();
        resultado = juntar(partes, pasta).toUtf8();
        QString erro;
        if (!arquivoPrivado::gravar(destino, resultado, arquivoPrivado::modo::substituir, &erro))
            SLOG(LOG_ERRO, " veiculos.kml: %s\n", SL1(erro));
    });
    fatias = {};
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

montadorKml::fatia montadorKml::placemarks(const QVector<linha>& linhas, const QHash<uint32_t, QString>& clientes,
                                           const QMap<uint32_t, QString>& nomesPontos)
{
    fatia saida;
    saida.reserve(linhas.size());
    for (const linha& l : linhas) {
        placemark p{l.vei.getVeiplaca().toUtf8(), l.vei.getVeioid(), QString()};
        p.texto.reserve(1900);
        documentoKml::acrescentarPlacemark(p.texto, l.vei, clientes.value(l.vei.getVeiclioid()), l.pos,
                                           l.ocorrencias, nomesPontos);
        saida.append(std::move(p));
    }
    return saida;
}

// The store sorts plates as UTF-8 bytes; the id keeps equal plates in a steady order.
QString montadorKml::juntar(const QVector<std::shared_ptr<fatia>>& fatias, const QString& pasta)
{
    QVector<const placemark*> ordem;
    int tamanho = 0;
    for (const auto& f : fatias)
        for (const placemark& p : *f) {
            ordem.append(&p);
            tamanho += p.texto.size();
        }
    std::sort(ordem.begin(), ordem.end(), [](const placemark* a, const placemark* b) {
        const int c = qstrcmp(a->placa, b->placa);
        return c != 0 ? c < 0 : a->id < b->id;
    });
    QString kml = documentoKml::inicio(pasta);
    kml.reserve(kml.size() + tamanho + 32);
    for (const placemark* p : qAsConst(ordem))
        kml += p->texto;
    kml += documentoKml::fim();
    return kml;
}
