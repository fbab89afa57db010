// The fleet on the docked map (one icon per vehicle, found by id, moved by each position),
// centring on a point, the route-point chain and the positions report drawn as a chain.
#include <QAction>
#include <QElapsedTimer>
#include <QPen>
#include <QTimer>
#include <utility>

#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "core/limitadorquadro.h"
#include "store/listacentral.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {
const QString kSemDado = QStringLiteral("- -");  // a satellite position carrying a free text
}  // namespace

QString sMapa::textoVeiculo(const dadosVeiculo& vei, const dadosVeiculo_posicao& veip) const
{
    const uint8_t sat = veip.getVeipsatelite();
    const bool texto = sat == 2;
    const QChar fim = QLatin1Char('\n');
    QString t;
    t.reserve(256);
    t += vei.getVeiplaca() + fim;
    t += vei.getVeimodelo_marca() + QLatin1Char(' ') + vei.getVeicor() + QLatin1String(" - ") + vei.getVeidescricao()
         + QLatin1String(" - ") + vei.getVeinota1() + fim;
    t += (texto ? kSemDado : vei.getVeioperacao() ? textos.emOperacao : textos.foraOperacao) + fim;
    t += (vei.getVeisatelital() ? textos.hibrido : QString()) + fim;
    t += conf->deHorarioServidor(veip.getVeipdata(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + fim;
    t += veip.getVeipestado() + QLatin1Char(' ') + veip.getVeipmunicipio() + QLatin1Char(' ') + veip.getVeipbairro()
         + QLatin1String(" - ") + veip.getVeiprua() + QLatin1String(", ") + QString::number(veip.getVeipnumero()) + fim;
    t += (texto ? kSemDado : QString::number(veip.getVeipvelocidade()) + textos.kmh) + fim;
    t += (texto ? kSemDado : veip.getVeipmemoria() ? textos.memoria : QString()) + fim;
    t += (sat == 0 ? QString() : texto ? textos.satelitalTexto : textos.satelital) + fim;
    t += (texto ? kSemDado : veip.getVeipignicao() ? textos.ligado : textos.desligado) + fim;
    t += texto ? kSemDado : veip.getVeipbloqueio() ? textos.bloqueado : textos.desbloqueado;
    return t;
}

QString sMapa::textoVeiculo(graphicsImagemVeiculo* item) const
{
    item->descricao = textoVeiculo(conf->getVeiculo(item->veioid), item->posicao);
    return item->descricao;
}

void sMapa::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    const uint32_t id = veip.getVeipveioid();
    const dadosVeiculo vei = conf->getVeiculo(id);
    const uint8_t cor = vei.getVeiCorIcone();
    graphicsImagemVeiculo* item = veiculosPorId.value(id);
    if (!item) {
        item = new graphicsImagemVeiculo(pixmapVeiculo(cor), cena);
        item->veioid = id;
        item->corIcone = cor;
        veiculos << item;
        veiculosPorId.insert(id, item);
    } else if (item->corIcone != cor) {
        item->setPixmap(pixmapVeiculo(cor));
        item->corIcone = cor;
    }
    item->posicao = veip;
    item->ponto::y = veip.getVeiplatitude();
    item->ponto::x = veip.getVeiplongitude();
    if (item->scene()) {
        veiculosMovidos.insert(id);
        movimentos->agendar();
    } else {
        item->ajustarPosicao(servidorAtual->longitude, servidorAtual->latitude, servidorAtual->zoom);
    }
    if (item->isOculto())
        return;
    if (actVisVeiculos->isChecked()) {
        if (!item->scene())
            item->setParentItem(camadaVeiculos);
        if (!item->isVisible())
            item->show();
    } else if (item->isVisible()) {
        item->hide();
    }
}

void sMapa::moverVeiculos()
{
    const sMapaServidor& s = *servidorAtual;
    for (uint32_t id : qAsConst(veiculosMovidos))
        if (graphicsImagemVeiculo* item = veiculosPorId.value(id))
            item->ajustarPosicao(s.longitude, s.latitude, s.zoom);
    veiculosMovidos.clear();
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    QElapsedTimer relogio;
    relogio.start();
    for (const dadosVeiculo_posicao& veip : veipl)
        insVeiculo_posicao(veip);
    avancarCena();
    perfilLogin::instancia().registrar(QStringLiteral("smapa.insVeiculo_posicao_carga_inicial.done"),
                                       QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), veipl.size(), -1);
}

void sMapa::removerVeiculo(uint32_t veioid)
{
    graphicsImagemVeiculo* item = veiculosPorId.take(veioid);
    if (!item)
        return;
    veiculos.removeOne(item);
    delete item;
    avancarCena();
}

void sMapa::setVeiculoHidden(uint32_t veioid, bool hide)
{
    const auto aplicar = [hide](graphicsImagemVeiculo* v) {
        v->setVisible(!hide);
        v->setOculto(hide);
    };
    if (veioid == 0) {
        for (graphicsImagemVeiculo* v : veiculos)
            aplicar(v);
    } else if (graphicsImagemVeiculo* v = veiculosPorId.value(veioid)) {
        aplicar(v);
    }
    avancarCena();
}

void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom)
{
    servidorAtual->latitude = latitude;
    servidorAtual->longitude = longitude;
    if (zoom < servidorAtual->zoom)
        servidorAtual->zoom = zoom;
    getMapaImagem();
    if (mostrarJanela) {
        show();
        raise();
    }
}

void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela)
{
    verMapa(latitude, longitude, mostrarJanela, 1220);
}

// ---- route points

void sMapa::inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit,
                             bool mostrarLinha, bool mostrarJanela)
{
    const sMapaServidor& s = *servidorAtual;
    graphicsPontoLinhas* ponto =
        visao->criarPontoRota(descricao, raio, longit, latit, s.longitude, s.latitude, s.zoom, mostrarLinha);
    visao->ligarPontos(ultimoPontoRota, ponto, s.longitude, s.latitude, s.zoom);
    ultimoPontoRota = ponto;
    servidorAtual->longitude = longit;
    servidorAtual->latitude = latit;
    if (mostrarJanela) {
        show();
        setFocus();
        getMapaImagem();
    }
    if (!ponto->scene())
        cena->addItem(ponto);
    if (rotaNoTrajeto) {  // its line from the route's last point is out of the scene
        trajetoRota->acrescentar(ponto);
        trajetoRota->aplicar();
    }
}

void sMapa::inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit, bool mostrarLinha)
{
    inserirPontoRota(descricao, raio, latit, longit, mostrarLinha, false);
}

void sMapa::inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit)
{
    inserirPontoRota(descricao, raio, latit, longit, true, false);
}

void sMapa::carregarRota(int n, std::function<pontoDeRota(int)> ponto)
{
    pararRota();
    pontoRota = std::move(ponto);
    rotaTotal = n;
    rotaProxima = 0;
    const int execucao = ++execucaoRota;
    // A long one from the next turn on: this one may have read its last rows.
    if (n > graphicsTrajeto::kNoLugar)
        noTurnoSeguinte(this, [this, execucao] { carregarFatiaRota(execucao); });
    else
        carregarFatiaRota(execucao);
}

void sMapa::carregarFatiaRota(int execucao)
{
    if (execucao != execucaoRota)
        return;
    // Placed for the centre as it is: all of them are placed again for the route's own below.
    const sMapaServidor& s = *servidorAtual;
    auto relogio = turnoLaco::emMs(fatiaRotaMs);
    do {
        for (int i = 0; i < 64 && rotaProxima < rotaTotal; ++i) {
            const pontoDeRota p = pontoRota(rotaProxima++);
            graphicsPontoLinhas* ponto = visao->criarPontoRota(p.descricao, p.raio, p.longitude, p.latitude,
                                                               s.longitude, s.latitude, s.zoom, true, false);
            visao->ligarPontos(rotaEmCurso, ponto, s.longitude, s.latitude, s.zoom);
            rotaEmCurso = ponto;
        }
    } while (rotaProxima < rotaTotal && relogio.resta());
    if (rotaProxima < rotaTotal) {
        noTurnoSeguinte(this, [this, execucao] { carregarFatiaRota(execucao); });
        return;
    }
    pontoRota = nullptr;
    rotaTotal = rotaProxima = 0;
    if (graphicsPontoLinhas* carregada = std::exchange(rotaEmCurso, nullptr)) {
        // Points added by hand meanwhile come after the loaded ones.
        graphicsPontoLinhas* primeiro = ultimoPontoRota;
        while (primeiro && primeiro->linhaAnterior)
            primeiro = primeiro->linhaAnterior->pontoInicial;
        if (primeiro)
            visao->ligarPontos(carregada, primeiro, s.longitude, s.latitude, s.zoom);
        else
            ultimoPontoRota = carregada;
        rotaNoTrajeto = true;
        trajetoRota->trazerParaFrente();  // above what is on the map, as new items would be
    }
    // Centred on its last point: every item placed again, the route by its track.
    centrarNaRota();
    avancarCena();
}

bool sMapa::carregandoRota() const
{
    return rotaEmCurso || rotaProxima < rotaTotal || (leitorRota && leitorRota->lendo());
}

void sMapa::pararRota()
{
    if (leitorRota)
        leitorRota->parar();
    ++execucaoRota;
    pontoRota = nullptr;
    rotaTotal = rotaProxima = 0;
    apagarCadeia(rotaEmCurso);
}

void sMapa::apagarCadeia(graphicsPontoLinhas*& ultimo)
{
    if (!ultimo)
        return;
    const auto apagarUltimo = [&ultimo] {
        graphicsPontoLinhas* ponto = ultimo;
        graphicsPontoLinhas* anterior = nullptr;
        if (ponto->linhaAnterior) {
            anterior = ponto->linhaAnterior->pontoInicial;
            if (anterior && anterior->linhaProxima == ponto->linhaAnterior)
                anterior->linhaProxima = nullptr;
            delete ponto->linhaAnterior;
            ponto->linhaAnterior = nullptr;
        }
        delete ponto;
        ultimo = anterior;
    };
    const bool relatorio = &ultimo == &ultimoPontoRelatorio || &ultimo == &relatorioEmCurso;
    const bool rota = &ultimo == &ultimoPontoRota && rotaNoTrajeto;
    if (relatorio || rota || &ultimo == &rotaEmCurso) {
        // A chain out of the scene (200,000 items at 100,000 positions) is no longer drawn nor
        // found once its track lets it go; it is deleted a few thousand a turn. Points a route
        // got by hand after it are in the scene: they go at once.
        if (relatorio)
            trajeto->limpar();
        if (rota) {
            trajetoRota->limpar();
            rotaNoTrajeto = false;
        }
        while (ultimo && ultimo->scene())
            apagarUltimo();
        if (ultimo) {
            cadeiasDescartadas << std::exchange(ultimo, nullptr);
            if (cadeiasDescartadas.size() == 1)
                noTurnoSeguinte(this, &sMapa::descartarCadeiaFatia);
        }
        return;
    }
    while (ultimo)
        apagarUltimo();
}

// From each chain's last point back; nothing else refers to them. The last turns of a plot
// hand over to this.
void sMapa::descartarCadeiaFatia()
{
    auto turno = turnoLaco::emMs(6);
    // Not in the turns of a report being plotted: their slices would add up to one long turn.
    while (!cadeiasDescartadas.isEmpty() && !plotandoRelatorio() && turno.resta()) {
        graphicsPontoLinhas*& ponto = cadeiasDescartadas.first();
        for (int i = 0; i < 256 && ponto; ++i) {
            graphicsPontoLinhas* anterior = ponto->linhaAnterior ? ponto->linhaAnterior->pontoInicial : nullptr;
            delete ponto->linhaAnterior;
            delete ponto;
            ponto = anterior;
        }
        if (!ponto)
            cadeiasDescartadas.removeFirst();
    }
    if (!cadeiasDescartadas.isEmpty())
        noTurnoSeguinte(this, &sMapa::descartarCadeiaFatia);
}

void sMapa::removerPontosRota()
{
    pararRota();
    apagarCadeia(ultimoPontoRota);
    avancarCena();
}

void sMapa::removerRota()
{
    removerPontosRota();
}

// ---- positions report

namespace {

constexpr int kLinhasPorLeitura = 64;  // a small step of the time budget of a turn

}  // namespace

bool sMapa::plotandoRelatorio() const { return fatiaRelatorio && fatiaRelatorio->isActive(); }

// A new report or the logoff drops the plot under way.
void sMapa::pararRelatorio()
{
    if (fatiaRelatorio)
        fatiaRelatorio->stop();
    apagarCadeia(relatorioEmCurso);
    relatorioApos = -1;  // before the header
}

// The stored report is read and plotted in slices between turns: 100,000 positions in one
// turn would hold the window for a long while.
void sMapa::carregarRelatorioPosicoes()
{
    SLOG(LOG_ES, "carregaRelatorioPosicoes()");
    pararRelatorio();
    apagarCadeia(ultimoPontoRelatorio);
    // Above what is on the map now, as the report's own items were when they were made.
    trajeto->trazerParaFrente();
    redesenharRelatorio();
    if (!fatiaRelatorio) {
        fatiaRelatorio = new QTimer(this);
        fatiaRelatorio->setSingleShot(true);
        fatiaRelatorio->setInterval(kTurnoSeguinteMs);
        connect(fatiaRelatorio, &QTimer::timeout, this, &sMapa::plotarFatiaRelatorio);
    }
    plotarFatiaRelatorio();
}

void sMapa::plotarFatiaRelatorio()
{
    auto relogio = turnoLaco::emMs(fatiaRelatorioMs);
    const QPen pena(QBrush(Qt::blue, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    bool fim = false;
    do {
        const QList<QStringList> linhas =
            conf->getListaDepois(listaCentral::relatorioPosicoes, QString(), relatorioApos, kLinhasPorLeitura);
        fim = linhas.size() < kLinhasPorLeitura;
        for (const QStringList& l : linhas) {
            relatorioApos = l.last().toLongLong();
            if (relatorioApos == 0)
                continue;  // the header
            if (l.size() < 14 + 2)
                continue;
            // A route point joined to the previous one, and the map's centre on it; out of the
            // scene, drawn by the track.
            sMapaServidor& s = *servidorAtual;
            const double latitude = l.at(5).toDouble(), longitude = l.at(6).toDouble();
            graphicsPontoLinhas* ponto =
                visao->criarPontoRota(l.at(0), 0, longitude, latitude, s.longitude, s.latitude, s.zoom, true, false);
            visao->ligarPontos(relatorioEmCurso, ponto, s.longitude, s.latitude, s.zoom);
            relatorioEmCurso = ponto;
            s.longitude = longitude;
            s.latitude = latitude;
            const QColor cor = l.at(12) >= QLatin1String("1") ? Qt::green
                               : l.at(13) == QLatin1String("1") ? Qt::cyan
                                                                : Qt::blue;
            ponto->setBrush(QBrush(cor, Qt::SolidPattern));
            if (ponto->linhaAnterior)
                ponto->linhaAnterior->setPen(pena);
            trajeto->acrescentar(ponto);
        }
        trajeto->aplicar();  // drawing them is most of the cost: within the turn's budget
    } while (!fim && relogio.resta());  // well under the 50 ms the operator would feel
    if (!fim) {
        fatiaRelatorio->start();
        return;
    }
    ultimoPontoRelatorio = relatorioEmCurso;
    relatorioEmCurso = nullptr;
    relatorioApos = -1;
    avancarCena();
    servidorAtual->zoom = 625000;
    getMapaImagem();
    show();
    raise();
    if (!visao->isVisible())
        conf->getApresentador().informacao(this, tr("Alerta"),
                                           tr("O Mapa do Monitor esta Fechado. É necessário que esteja aberto "
                                              "para apresentar o relatório de posições no mapa"));
    avancarCena();
    emit relatorioPosicoesPlotado();
}
