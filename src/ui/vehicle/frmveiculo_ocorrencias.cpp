// The vehicle window's occurrences: the load into the three panels, the viewed marks, the
// panels' decisions as requests, the fetch of further pending occurrences, the map thumbnail
// of a decoded password and the nearest reference point.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "base/turnoseguinte.h"
#include "net/tcpclient.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui/vehicle/sframeevento.h"
#include "ui_frmveiculo.h"
#include "ui/common/esperapedido.h"

namespace {

constexpr uint64_t kZoomMapa = 1250;
constexpr int kLadoMapa = 250;
const char kMarcador[] = ":/main/imagens/veiculo250px.png";

bool eMacro(uint32_t eveoid) { return eveoid == 1 || eveoid == 3 || eveoid == 5 || eveoid == 8; }

constexpr int kOcorrenciasDeUmaVez = 1000;
constexpr int kOcorrenciasPorLeitura = 200;
constexpr int kFatiaCargaMs = 8;

}  // namespace

// The newest unseen occurrence of each alert; free texts and the macros of ids 3, 5 and 8 are
// marked when they are opened instead.
void frmVeiculo::atualizarOcorrenciasNaoVisualizadas()
{
    SLOG(LOG_ES, " > atualizarOcorrenciasNaoVisualizadas()");
    // The window marks them by itself as it shows them: no operator waits on that.
    esperaPedido::foraDaEspera(this, [this] {
        for (const QStringList& r : conf->getOcorrenciasNaoVisualizadas(veioid)) {
            if (r.size() < 3)
                continue;
            const uint32_t eveoid = r[1].toUInt();
            if (eveoid == 2 || eveoid == 3 || eveoid == 5 || eveoid == 8)
                continue;
            emit atualizarOcorrencias(this, r[0].toULongLong(), eveoid, veioid, 'V', r[2]);
        }
    });
}

// The panels take the store's list of the vehicle in one step. A short list is read at once; a
// long one a piece per turn, the panels showing what they had (nothing for another vehicle)
// until it is whole. Asked again for the same vehicle meanwhile (its positions and updates
// can come faster than a long list is read), it reads once more after showing; another
// vehicle drops the read under way.
void frmVeiculo::carregarOcorrencias()
{
    SLOG(LOG_ES, " > carregarOcorrencias()");
    if (veioid == 0)
        return;  // a vehicle loads: its occurrences come with it
    if (carregandoOcorrencias() && veioid == veioidOcorrencias) {
        recarregarOcorrencias = true;
        return;
    }
    pararCarga();
    // A refresh of the same vehicle keeps the row the operator is on in each panel; when the
    // panels hold a long list, even its ids are read in a turn of their own.
    const bool longa = veioid == veioidOcorrencias && qtdAlertas + qtdTextoLivre + qtdMacros > kOcorrenciasDeUmaVez;
    if (veioid != veioidOcorrencias) {
        limpar();
        qtdAlertas = qtdTextoLivre = qtdMacros = 0;
    }
    veioidOcorrencias = veioid;
    idsOcorrencias.clear();
    proximaOcorrencia = -1;
    if (!longa) {
        idsOcorrencias = conf->getIdsOcorrencias(veioid);
        proximaOcorrencia = 0;
    }
    for (sFrameEvento* p : {frameAlertas, frameTextoLivre, frameMacros})
        p->iniciarCarga();
    if (!longa && idsOcorrencias.size() <= kOcorrenciasDeUmaVez) {
        while (lerParteOcorrencias()) {
        }
        terminarCarga();
        return;
    }
    if (!cargaOcorrencias) {
        cargaOcorrencias = new QTimer(this);
        cargaOcorrencias->setInterval(0);
        connect(cargaOcorrencias, &QTimer::timeout, this, &frmVeiculo::lerOcorrencias);
    }
    cargaOcorrencias->start(0);
}

bool frmVeiculo::carregandoOcorrencias() const
{
    return cargaOcorrencias && cargaOcorrencias->isActive();
}

void frmVeiculo::pararCarga()
{
    if (cargaOcorrencias)
        cargaOcorrencias->stop();
    etapaCarga = -1;
    recarregarOcorrencias = false;
    for (sFrameEvento* p : {frameAlertas, frameTextoLivre, frameMacros})
        p->descartarCarga();
}

// A closed window drops the read: the next display reads again. Once read, each panel sorts
// its rows over as many turns as it takes, takes them in a turn of its own and sizes its
// columns one per turn; the counts follow in the next.
void frmVeiculo::lerOcorrencias()
{
    if (!isVisible()) {
        pararCarga();
        veioidOcorrencias = 0;
        return;
    }
    sFrameEvento* const paineis[] = {frameAlertas, frameTextoLivre, frameMacros};
    if (etapaCarga == 3) {
        terminarCarga();  // the tabs' titles in a turn of their own too
        return;
    }
    if (etapaCarga >= 0) {
        sFrameEvento* p = paineis[etapaCarga];
        bool feito = false;
        if (fasePainel == 0) {
            const bool ordenada = p->ordenarCarga(kFatiaCargaMs);
            // While a worker sorts, the loop need not spin for it.
            cargaOcorrencias->setInterval(p->ordenandoAParte() ? kTurnoSeguinteMs : 0);
            if (ordenada)
                fasePainel = 1;
        } else if (fasePainel == 1) {
            p->aplicarCarga(false);
            fasePainel = 2;
        } else {
            feito = p->ajustarColuna(fasePainel++ - 2);
        }
        if (feito) {
            fasePainel = 0;
            ++etapaCarga;
        }
        return;
    }
    if (proximaOcorrencia < 0) {
        idsOcorrencias = conf->getIdsOcorrencias(veioid);
        proximaOcorrencia = 0;
        return;
    }
    auto t = turnoLaco::emMs(kFatiaCargaMs);
    bool mais = true;
    while (mais && t.resta())
        mais = lerParteOcorrencias();
    if (!mais) {
        etapaCarga = 0;
        fasePainel = 0;
        // The long panels are sorted on workers side by side while they take their turns.
        for (sFrameEvento* p : paineis)
            p->ordenarAParte();
    }
}

bool frmVeiculo::lerParteOcorrencias()
{
    const QList<uint64_t> parte = idsOcorrencias.mid(proximaOcorrencia, kOcorrenciasPorLeitura);
    proximaOcorrencia += parte.size();
    for (const dadosOcorrencia& o : conf->getOcorrenciasPorId(parte)) {
        if (o.getOcoeveoid() == 2)
            frameTextoLivre->acrescentar(o);
        else if (eMacro(o.getOcoeveoid()))
            frameMacros->acrescentar(o);
        else
            frameAlertas->acrescentar(o);
    }
    return proximaOcorrencia < idsOcorrencias.size();
}

void frmVeiculo::terminarCarga()
{
    if (cargaOcorrencias)
        cargaOcorrencias->stop();
    etapaCarga = -1;
    idsOcorrencias.clear();
    for (sFrameEvento* p : {frameAlertas, frameTextoLivre, frameMacros})
        p->aplicarCarga(true);  // a short load's, in this one step
    qtdAlertas = frameAlertas->getTotalOcorrencias();
    qtdTextoLivre = frameTextoLivre->getTotalOcorrencias();
    qtdMacros = frameMacros->getTotalOcorrencias();
    auto titulo = [this](QWidget* aba, const QString& nome, int n) {
        const int i = indiceAba(aba);
        if (i >= 0)
            ui->tabWidget->setTabText(i, nome + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")"));
    };
    titulo(ui->tabAlertas, tr("Alertas"), qtdAlertas);
    titulo(ui->tabTextoLivre, tr("Texto livre"), qtdTextoLivre);
    titulo(ui->tabMacros, tr("Macros"), qtdMacros);
    emit ocorrenciasCarregadas();
    if (recarregarOcorrencias) {
        recarregarOcorrencias = false;
        carregarOcorrencias();
    }
}

void frmVeiculo::enviarStatus(const dadosOcorrencia& oco, uint8_t status)
{
    emit atualizarOcorrencias(this, oco.getOcooid(), oco.getOcoeveoid(), oco.getOcoveioid(), status,
                              oco.getOcoeventoconf());
}

void frmVeiculo::concluirOcorrencia(dadosOcorrencia& oco)
{
    SLOG(LOG_ES, " > concluirOcorrencia()");
    enviarStatus(oco, oco.getOcoeveoid() == 4 ? 'O' : 'C');
    if (qtdAlertas == 1)
        requestMorePending();
}

void frmVeiculo::concluirTodasOcorrencias(dadosOcorrencia& oco)
{
    SLOG(LOG_ES, " > concluirOcorrencias()");
    enviarStatus(oco, 'C');
}

void frmVeiculo::atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status)
{
    SLOG(LOG_ES, " > atualizarOcorrenciaStatus()");
    enviarStatus(oco, status);
    const uint32_t e = oco.getOcoeveoid();
    if (status == 'O' && qtdMacros == 1 && (e == 3 || e == 5 || e == 8))
        requestMorePending();
    if (status == 'O' && qtdTextoLivre == 1 && e == 2)
        requestMorePending();
}

void frmVeiculo::requestMorePending()
{
    SLOG(LOG_ES, " > requestMorePending()");
    emit getOcoPendVeiooid(this, veioid);
}

void frmVeiculo::requestUpdateOccurrences()
{
    atualizarOcorrenciasNaoVisualizadas();
    carregarOcorrencias();
}

void frmVeiculo::inserirPontoReferenciaEvento(uint64_t ocooid, const QString& porenome, uint32_t porealtura,
                                              uint32_t porelargura)
{
    SLOG(LOG_ES, " > inserirPontoReferenciaEvento()");
    emit inserirPontoRefEvento(this, ocooid, porenome, porealtura, porelargura);
}

// The panels follow when the service's update of the occurrence arrives.
void frmVeiculo::insOcorrencia(const dadosOcorrencia& oco)
{
    if (oco.getOcoveioid() != veioid || !isVisible())
        return;
    SLOG(LOG_ES, " > insOcorrencia()");
    atualizarOcorrenciasNaoVisualizadas();
}

void frmVeiculo::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    if (!isVisible())
        return;
    for (const dadosOcorrencia& o : qAsConst(ocorrencias)) {
        if (o.getOcoveioid() == veioid) {
            atualizarOcorrenciasNaoVisualizadas();
            return;
        }
    }
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia& oco)
{
    if (oco.getOcoveioid() != veioid || !isVisible())
        return;
    SLOG(LOG_ES, " > atualizarOcorrencia()");
    carregarOcorrencias();
}

// The temporary connection lent for the thumbnail of a decoded position.
void frmVeiculo::reportOk(uint16_t nrTicket, tcpClient* tcpcTemp)
{
    SLOG(LOG_ES, " > reportOk()");
    if (!respostaMinha(nrTicket) || !tcpcTemp || veioidMapa != veioid)
        return;
    SLOG(LOG_ES, " continuando");
    tcpcTemp->getMapaImagem(this, latitudeSenha, longitudeSenha, kZoomMapa, kLadoMapa, kLadoMapa);
}

// Both security tabs get the picture and the marker, whichever is in the tab bar.
void frmVeiculo::getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg)
{
    SLOG(LOG_ES, " > getMapaImagemOk()");
    if (!respostaMinha(nrTicket) || veioidMapa != veioid)
        return;
    const QPixmap marcador{QLatin1String(kMarcador)};
    ui->edtMunicipioPosicao->setText(cidade);
    ui->edtUfPosicao->setText(uf);
    ui->lblImagemMapa->setPixmap(pixImg);
    ui->ledtMunicipioTAVMDT->setText(cidade);
    ui->ledtUFTAVMDT->setText(uf);
    ui->lblMapaTavmdt->setPixmap(pixImg);
    for (QLabel* m : {lblVeiculoMapa, lblVeiculoMapaTavmdt}) {
        m->setPixmap(marcador);
        m->resize(kLadoMapa, kLadoMapa);
        m->move(0, 0);
        m->raise();
    }
}

// "1.50 km NE de <name>" for the nearest reference point whose name the grid has cached.
QString frmVeiculo::gerarPontoReferenciaProximo()
{
    SLOG(LOG_ES, " > gerarPontoReferenciaProximo()");
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    const int32_t codigo = pos.getVeippontoreferencia_cod();
    if (codigo == 0)
        return QString();
    const uint32_t chave = uint32_t(qAbs(qint64(codigo)));
    if (!conf->nomesPontosReferencia.contains(chave))
        return QString();
    return QString::number(pos.getVeippontoreferencia_dist() / 1000.0, 'f', 2) + QStringLiteral(" km ")
           + direcaoCardeal(pos.getVeippontoreferencia_graus()) + QStringLiteral(" de ")
           + conf->nomesPontosReferencia.value(chave);
}
