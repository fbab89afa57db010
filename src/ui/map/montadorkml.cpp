#include "ui/map/montadorkml.h"

#include <QDir>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "platform/arquivoprivado.h"
#include "ui/map/documentokml.h"

namespace {
constexpr int kTurnoMs = 8;  // of reading the fleet, per turn of the event loop
}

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

// Slices of vehicles with their positions, customers and occurrence counts, read by id so a
// vehicle added or removed between slices neither stops the walk nor comes twice, as many as
// the turn's budget allows; each slice's placemarks are written on the pool while the next is
// read.
void montadorKml::lerFatia()
{
    auto turno = turnoLaco::emMs(kTurnoMs);
    bool ultima = false;
    do {
        QVector<linhaKml> linhas = conf->getLinhasKml(ultimoId, porFatia);
        ultima = linhas.size() < porFatia;
        if (linhas.isEmpty())
            break;
        ultimoId = linhas.constLast().veioid;
        auto saida = std::make_shared<fatia>();
        fatias.append(saida);
        escritores.start([saida, linhas = std::move(linhas), nomes = nomesPontos] {
            *saida = placemarks(linhas, nomes);
        });
    } while (!ultima && turno.resta());
    if (ultima)
        compor();
    else
        proximaFatia->start();
}

void montadorKml::compor()
{
    const QString destino = QDir(pasta).filePath(QStringLiteral("veiculos.kml"));
    trabalhador = QThread::create([this, destino, partes = std::move(fatias), pasta = pasta]() mutable {
        escritores.waitForDone();
        const QByteArray inicio = documentoKml::inicio(pasta).toUtf8();
        const QByteArray fim = documentoKml::fim().toUtf8();
        QVector<QPair<const char*, int>> ordem = emOrdem(partes, inicio, fim);
        // The answer's copy is joined on the pool while the feed file is written from the pieces.
        QByteArray documento;
        escritores.start([&documento, &ordem] { documento = juntar(ordem); });
        QString erro;
        if (!arquivoPrivado::gravar(destino, ordem, arquivoPrivado::modo::substituir, &erro))
            SLOG(LOG_ERRO, " veiculos.kml: %s\n", SL1(erro));
        escritores.waitForDone();
        // The pieces go here, not with the thread's object on the event loop's thread.
        ordem = {};
        partes = {};
        resultado = std::move(documento);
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

// The document's pieces in order: the head, the placemarks by plate, the end. The store sorts
// plates as UTF-8 bytes; the id keeps equal plates in a steady order.
QVector<QPair<const char*, int>> montadorKml::emOrdem(const QVector<std::shared_ptr<fatia>>& fatias,
                                                      const QByteArray& inicio, const QByteArray& fim)
{
    QVector<std::pair<const placemark*, const char*>> marcas;
    for (const auto& f : fatias)
        for (const placemark& p : f->marcas)
            marcas.append({&p, f->texto.constData() + p.inicio});
    std::sort(marcas.begin(), marcas.end(), [](const auto& a, const auto& b) {
        const int c = qstrcmp(a.first->placa, b.first->placa);
        return c != 0 ? c < 0 : a.first->id < b.first->id;
    });
    QVector<QPair<const char*, int>> ordem;
    ordem.reserve(marcas.size() + 2);
    ordem.append(qMakePair(inicio.constData(), inicio.size()));
    for (const auto& m : qAsConst(marcas))
        ordem.append(qMakePair(m.second, m.first->tamanho));
    ordem.append(qMakePair(fim.constData(), fim.size()));
    return ordem;
}

QByteArray montadorKml::juntar(const QVector<QPair<const char*, int>>& ordem)
{
    qsizetype tamanho = 0;
    for (const auto& p : ordem)
        tamanho += p.second;
    QByteArray kml;
    kml.reserve(int(tamanho));
    for (const auto& p : ordem)
        kml.append(p.first, p.second);
    return kml;
}
