#include "ui/map/montadorkml.h"

#include <QDir>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/arquivoprivado.h"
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
    nomesPontos = conf->nomesPontosReferencia;
    lerFatia();
}

// One slice of vehicles with their positions, customers and occurrence counts, read by id so
// a vehicle added or removed between slices neither stops the walk nor comes twice; its
// placemarks are written on the pool while the next slice is read.
void montadorKml::lerFatia()
{
    QVector<linhaKml> linhas = conf->getLinhasKml(ultimoId, porFatia);
    const bool ultima = linhas.size() < porFatia;
    if (!linhas.isEmpty()) {
        ultimoId = linhas.constLast().veioid;
        auto saida = std::make_shared<fatia>();
        fatias.append(saida);
        escritores.start([saida, linhas = std::move(linhas), nomes = nomesPontos] {
            *saida = placemarks(linhas, nomes);
        });
    }
    if (ultima)
        compor();
    else
        proximaFatia->start();
}

void montadorKml::compor()
{
    const QString destino = QDir(pasta).filePath(QStringLiteral("veiculos.kml"));
    trabalhador = QThread::create([this, destino, partes = std::move(fatias), pasta = pasta]() {
        escritores.waitForDone();
        resultado = juntar(partes, pasta);
        QString erro;
        if (!arquivoPrivado::gravar(destino, resultado, arquivoPrivado::modo::substituir, &erro))
            SLOG(LOG_ERRO, " veiculos.kml: %s\n", SL1(erro));
    });
    fatias = {};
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

montadorKml::fatia montadorKml::placemarks(const QVector<linhaKml>& linhas,
                                           const QMap<uint32_t, QString>& nomesPontos)
{
    fatia saida;
    saida.marcas.reserve(linhas.size());
    saida.texto.reserve(linhas.size() * 1100);
    QString texto;
    for (const linhaKml& l : linhas) {
        texto.resize(0);  // keeps its room for the next placemark
        documentoKml::acrescentarPlacemark(texto, l, nomesPontos);
        const QByteArray utf8 = texto.toUtf8();
        saida.marcas.append({l.placa.toUtf8(), l.veioid, saida.texto.size(), utf8.size()});
        saida.texto += utf8;
    }
    return saida;
}

// The store sorts plates as UTF-8 bytes; the id keeps equal plates in a steady order.
QByteArray montadorKml::juntar(const QVector<std::shared_ptr<fatia>>& fatias, const QString& pasta)
{
    struct parte {
        const placemark* p;
        const char* texto;
    };
    QVector<parte> ordem;
    qsizetype tamanho = 0;
    for (const auto& f : fatias) {
        for (const placemark& p : f->marcas)
            ordem.append({&p, f->texto.constData() + p.inicio});
        tamanho += f->texto.size();
    }
    std::sort(ordem.begin(), ordem.end(), [](const parte& a, const parte& b) {
        const int c = qstrcmp(a.p->placa, b.p->placa);
        return c != 0 ? c < 0 : a.p->id < b.p->id;
    });
    const QByteArray inicio = documentoKml::inicio(pasta).toUtf8();
    const QByteArray fim = documentoKml::fim().toUtf8();
    QByteArray kml;
    kml.reserve(int(inicio.size() + tamanho + fim.size()));
    kml += inicio;
    for (const parte& p : qAsConst(ordem))
        kml.append(p.texto, p.p->tamanho);
    kml += fim;
    return kml;
}
