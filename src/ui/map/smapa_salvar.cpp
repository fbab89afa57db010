// Saving what is drawn on the map: the rights and shape checks, the dialogs that name each
// kind, the area of a polygon, a rectangle's centre in degrees, minutes and seconds, and the
// requests sent.
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/common/acaooperador.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmareaavd.h"

namespace {

constexpr uint64_t kDireitoRotas = 0x100;
constexpr uint64_t kDireitoAreas = 0x80;
constexpr uint64_t kDireitoPontosReferencia = 0x40;
constexpr uint64_t kDireitoAreasAvd = 0x20000;

// The modal dialog that names a route (with its radius) or an area.
struct dialogoNome : QDialog {
    QLineEdit* nome;
    QSpinBox* raio = nullptr;

    dialogoNome(QWidget* pai, const QString& titulo, const QString& rotulo, bool comRaio) : QDialog(pai)
    {
        setWindowTitle(titulo);
        nome = new QLineEdit(QStringLiteral("novo"));
        // The pattern also matches an empty or blank text, so the savers check the name themselves
        // after simplified(). Letters are a to z without accents.
        nome->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"),
                                                         Qt::CaseSensitive, QRegExp::RegExp),
                                                 nome));
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(rotulo));
        linha->addWidget(nome);
        if (comRaio) {
            raio = new QSpinBox;
            raio->setRange(100, 10000);
            raio->setValue(200);
            raio->setToolTip(sMapa::tr("Raio de 100 a 10.000 metros"));
            linha->addWidget(new QLabel(sMapa::tr("Raio:")));
            linha->addWidget(raio);
        }
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), sMapa::tr("&Ok"));
        auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), sMapa::tr("&Cancelar"));
        QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        QObject::connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        botoes->addWidget(ok);
        botoes->addWidget(cancelar);
        botoes->addStretch();
        // Setting this layout on the dialog makes it the parent of the widgets made without one,
        // which are then deleted with it.
        auto* vertical = new QVBoxLayout(this);
        vertical->addLayout(linha);
        vertical->addLayout(botoes);
    }
};

}  // namespace

bool sMapa::permitido(uint64_t bit, const QString& titulo)
{
    // One bit is tested per kind of object. The refusal is told here, so that callers simply
    // return.
    if (conf->perm_visualizacao & bit)
        return true;
    conf->getApresentador().critico(this, titulo, tr("Permissão negada!"));
    return false;
}

void sMapa::salvar()
{
    // Nothing is saved outside edit mode. The first checked tool in this order decides, so one
    // kind of drawing is saved per call.
    if (!visao->modoEdicao)
        return;
    if (actDesenharRota->isChecked())
        salvar_rota();
    else if (actDesenharArea->isChecked())
        salvar_area();
    else if (actDesenharPontoReferencia->isChecked())
        salvar_ponto_referencia();
    else if (actDesenharAreaAvd->isChecked())
        salvar_area_avd();
}

void sMapa::salvar_rota()
{
    // The right is tested first: without it the operator is told so even with nothing drawn, while
    // an empty route ends quietly.
    if (!permitido(kDireitoRotas, tr("Restrição")) || !ultimoPontoRota)
        return;
    // A route longer than the service gives back in order is not sent (it would be read back
    // scrambled and saved so); the operator learns before naming it.
    int quantos = 0;
    // Walks back from the newest point through the line that joins each to the one before; the
    // first has no such line and ends the count. Points A, B, C are counted C, B, A.
    for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
        ++quantos;
    if (quantos > tcpClient::kMaxPontosRota) {
        conf->getApresentador().critico(this, tr("Erro"), tr("A rota tem %1 pontos; o máximo é %2 pontos.")
                                                              .arg(quantos)
                                                              .arg(tcpClient::kMaxPontosRota));
        return;
    }
    auto* d = new dialogoNome(this, tr("Salvar rota"), tr("Nome da rota:"), true);
    // A route under edit brings its own name and radius in place of "novo" and 200. The spin box
    // clamps: a stored radius of 50 shows, and would be saved, as 100.
    if (rotoidEdicao != 0) {
        d->nome->setText(rotnomeEdicao);
        d->raio->setValue(int(rotraioEdicao));
    }
    gravarComDialogo(d, false, [this, d] {
        d->nome->setFocus();
        if (d->nome->text().simplified().isEmpty()) {
            conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
            // False asks gravarComDialogo to show the same dialog again; true ends it, whether or
            // not anything was sent.
            return false;
        }
        // Newest point first, back to the first one of the route.
        QList<ponto> pontos;
        for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
            ponto valor = *p;
            valor.descricao = p->texto;
            pontos << valor;
        }
        // Ends instead of asking again, since no name typed could add the missing point.
        if (pontos.size() < 2) {
            conf->getApresentador().informacao(this, tr("Erro"), tr("A rota deve possuir no mí­nimo dois pontos!"));
            return true;
        }
        const QString nome = d->nome->text().simplified();
        const uint32_t raio = uint32_t(d->raio->value());
        // Its boxes name the record saved, not a command.
        const acaoOperador::escopo escopo(this, {0, tr("Rota \"%1\"").arg(nome)});
        // The id tells a stored route, to be updated, from a new one, to be inserted;
        // criarRotaPontos and a route refused in rotaLida leave it at 0.
        if (rotoidEdicao != 0)
            emit atualizarRota(this, rotoidEdicao, nome, raio, pontos);
        else
            emit inserirRota(this, nome, raio, pontos, false);
        return true;
    });
}

void sMapa::gravarComDialogo(const QPointer<QDialog>& d, bool doMapa, const std::function<bool()>& enviar)
{
    // Hands over three steps: run the dialog until it is cancelled or enviar returns true, open
    // the same dialog again, and drop it. doMapa means that a member of the map holds the dialog
    // and the next save deletes it, so it is not dropped here.
    const bool vigiado = edicaoDevolvida::vigiar(
        d,
        [this, d, enviar] {
            // d is tested again after the dialog closes, because it may be destroyed while its
            // event loop runs, and enviar uses a plain pointer to it; the order of the conditions
            // matters. A blank route name accepted gives false and another round, while Cancel
            // leaves without calling enviar.
            while (d && executarDialogo(d) == QDialog::Accepted && d && !enviar()) {
            }
        },
        [this, d, doMapa, enviar] {
            if (d)
                gravarComDialogo(d, doMapa, enviar);
        },
        [d, doMapa] {
            if (d && !doMapa)
                d->deleteLater();
        },
        edicaoDevolvida::textoMantido());
    if (!vigiado && d && !doMapa)
        d->deleteLater();
}

double sMapa::calcularAreaPoligono(const QList<ponto>& pontos)
{
    if (pontos.size() < 3)
        return 0.0;
    const auto d = [](const ponto& a, const ponto& b) {
        return graphicsViewMapa::calcularDistancia(a.y, a.x, b.y, b.x);
    };
    // A fan from the first vertex, each triangle by Heron's formula signed by its turn: the
    // triangles outside a concave polygon cancel out.
    const ponto& p0 = pontos.at(0);
    double total = 0.0;
    // n vertices give n - 2 triangles. The side from the last vertex back to p0 belongs to the
    // last triangle, so the first point need not be repeated at the end.
    for (int i = 2; i < pontos.size(); ++i) {
        const ponto &anterior = pontos.at(i - 1), &atual = pontos.at(i);
        const double a = d(p0, anterior), b = d(p0, atual), c = d(anterior, atual);
        const double s = (a + b + c) / 2.0;
        // Sides 3, 4 and 5 give s = 6 and a product of 36, so an area of 6. Rounding can push the
        // product of a flat triangle below 0, where sqrt would give NaN.
        const double produto = s * (s - a) * (s - b) * (s - c);
        const double area = produto > 0 ? std::sqrt(produto) : 0.0;  // nearly collinear: nothing
        const double giro = (anterior.x - p0.x) * (atual.y - p0.y) - (anterior.y - p0.y) * (atual.x - p0.x);
        // Taking the units as metres, for (0,0), (2,1), (4,0), (2,4) the first triangle counts -2
        // and the second +8, leaving 6, the area of that dented shape.
        total += giro < 0 ? -area : area;
    }
    // Drawn the other way round, the polygon gives a negative total of the same size.
    return std::fabs(total);
}

void sMapa::salvar_area()
{
    if (!permitido(kDireitoAreas, tr("Restrição")) || !itemArea)
        return;
    if (itemArea->pontos.size() < 3) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Uma área deve ter ao menos três pontos!"));
        return;
    }
    if (itemArea->pontos.size() > tcpClient::kMaxVerticesArea) {
        conf->getApresentador().critico(this, tr("Erro"), tr("A área tem %1 vértices; o máximo é %2 vértices.")
                                                              .arg(itemArea->pontos.size())
                                                              .arg(tcpClient::kMaxVerticesArea));
        return;
    }
    // Cut to whole square metres before comparing: with a minimum of 100, 99.9 becomes 99 and is
    // refused, while 100 passes.
    const qint64 area = qint64(calcularAreaPoligono(itemArea->pontos));
    if (area < qint64(areaMinima)) {
        conf->getApresentador().critico(
            this, tr("Erro"), tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²").arg(areaMinima).arg(area));
        return;
    }
    auto* d = new dialogoNome(this, tr("Salvar área"), tr("Nome da área:"), false);
    gravarComDialogo(d, false, [this, d] {
        const QString nome = d->nome->text().simplified();
        if (nome.isEmpty()) {
            conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
            d->nome->setFocus();
            return true;
        }
        const acaoOperador::escopo escopo(this, {0, tr("Área \"%1\"").arg(nome)});
        // Other events run while the dialog is open, so the area may be gone by now; then nothing
        // is sent.
        if (itemArea)
            emit inserirArea(this, nome, itemArea->pontos, false, 0);
        return true;
    });
}

QStringList sMapa::grausMinutosSegundos(double coordenada, bool segundosSimples)
{
    // -14.235 gives 14 whole degrees, then 0.235 * 60 = 14.1, so 14 minutes, and 0.1 * 60 = 6
    // seconds: {"-14", "14", "6.00"}. -0.5 gives {"-0", "30", "0.00"}; the integer 0 alone could
    // not carry the sign.
    double v = std::fabs(coordenada);
    const int graus = int(v);
    v = (v - graus) * 60;
    const int minutos = int(v);
    double segundos = (v - minutos) * 60;
    if (segundosSimples)
        segundos = double(float(segundos));
    // The sign goes on the degrees, also when they are 0.
    const QString textoGraus = (coordenada < 0 ? QStringLiteral("-") : QString()) + QString::number(graus);
    return {textoGraus, QString::number(minutos), QString::number(segundos, 'f', 2)};
}

namespace {
// Size and centre of a rectangle in a save dialog (reference point or AVD area).
template <class Dialogo>
void preencherCentro(Dialogo* d, double latitude1, double longitude1, double latitude2, double longitude2,
                     bool segundosSimples)
{
    // Height is measured along the first longitude and width along the first latitude; the dialog
    // gets both cut to whole metres.
    const double h = graphicsViewMapa::calcularDistancia(latitude1, longitude1, latitude2, longitude1);
    const double w = graphicsViewMapa::calcularDistancia(latitude1, longitude1, latitude1, longitude2);
    d->setAltura(int(h));
    d->setLargura(int(w));
    const QStringList lat = sMapa::grausMinutosSegundos((latitude1 + latitude2) / 2, segundosSimples);
    const QStringList lon = sMapa::grausMinutosSegundos((longitude1 + longitude2) / 2, segundosSimples);
    d->setLatCentralGrau(lat.at(0));
    d->setLatCentralMinuto(lat.at(1));
    d->setLatCentralSegundo(lat.at(2));
    d->setLongCentralGrau(lon.at(0));
    d->setLongCentralMinuto(lon.at(1));
    d->setLongCentralSegundo(lon.at(2));
}

template <class Dialogo>
void preencherCantos(Dialogo* d, double latitude1, double longitude1, double latitude2, double longitude2)
{
    // Corner 1 is the upper left and corner 2 the lower right. On save the coordinates are read
    // back from the dialog, not from the drawn item.
    d->setLatSupEsq(latitude1);
    d->setLatInfDir(latitude2);
    d->setLongSupEsq(longitude1);
    d->setLongInfDir(longitude2);
}
}  // namespace

void sMapa::salvar_ponto_referencia()
{
    if (!permitido(kDireitoPontosReferencia, tr("Restrição")) || !itemPontoReferencia)
        return;
    // A copy, so the dialog is filled from the point as it was when saving began, whatever happens
    // to the drawn item afterwards.
    const dadosPontoReferencia r = itemPontoReferencia->pontoReferencia;
    // The previous editor goes here, not when its dialog closes: gravarComDialogo leaves it alone
    // because doMapa is true below.
    delete editorPontoReferencia;
    editorPontoReferencia = new frmPontoReferencia(this, conf);
    frmPontoReferencia* d = editorPontoReferencia;
    d->limpar();
    // The actions are words in groups of three: "a b c d e f" gives the entries "a b c" and "d e
    // f". An incomplete group at the end is left out, and fewer than three words give one empty
    // entry.
    const QStringList partes = r.getPoreacao().split(QLatin1Char(' '));
    if (partes.size() < 3)
        d->adicionarItemAcao(QString());
    else
        for (int i = 0; i + 2 < partes.size(); i += 3)
            d->adicionarItemAcao(partes.mid(i, 3).join(QLatin1Char(' ')));
    if (r.getPoreoid() != 0) {
        d->setNome(r.getPorenome());
        d->setDescricao(r.getPoredescricao());
        d->setEmbarcavel(r.getPoreembarcado() != 0);
    }
    preencherCantos(d, r.getPorelatitude1(), r.getPorelongitude1(), r.getPorelatitude2(), r.getPorelongitude2());
    if (actDesenharPontoReferencia->isChecked() || r.getPoreoid() != 0)
        preencherCentro(d, r.getPorelatitude1(), r.getPorelongitude1(), r.getPorelatitude2(), r.getPorelongitude2(),
                        true);
    // The corners are what the save sends, so they are written last, at full precision, after the
    // size cut to whole metres and the centre rounded to hundredths of a second.
    preencherCantos(d, r.getPorelatitude1(), r.getPorelongitude1(), r.getPorelatitude2(), r.getPorelongitude2());
    SLOG(LOG_ES, "janPontoReferencia->exec()");
    const uint32_t id = r.getPoreoid();
    gravarComDialogo(d, true, [this, d, id] {
        const uint8_t embarcado = d->isEmbarcavel() ? 1 : 0;
        QObject* solicitante = solicitanteGravacao();
        const acaoOperador::escopo escopo(solicitante, {0, tr("Ponto de referência \"%1\"").arg(d->getNome())});
        if (id != 0)
            emit atualizarPontoReferencia(solicitante, id, d->getNome(), d->getDescricao(), d->getLatSupEsq(),
                                          d->getLongSupEsq(), d->getLatInfDir(), d->getLongInfDir(), d->poreacao, embarcado);
        else
            emit inserirPontoReferencia(solicitante, d->getNome(), d->getDescricao(), d->getLatSupEsq(),
                                        d->getLongSupEsq(), d->getLatInfDir(), d->getLongInfDir(), d->poreacao, embarcado);
        return true;
    });
}

void sMapa::salvar_area_avd()
{
    if (!permitido(kDireitoAreasAvd, tr("Restrição de acesso")) || !itemAreaAvd)
        return;
    const dadosAreaAvd r = itemAreaAvd->areaAvd;
    delete salvarAreaAvd;
    salvarAreaAvd = new frmAreaAvd(this, conf);
    frmAreaAvd* d = salvarAreaAvd;
    d->limpar();
    if (r.getAreavdoid() != 0) {
        d->setNome(r.getAreavdnome());
        d->setDescricao(r.getAreavddescricao());
    }
    const double la1 = r.getAreavdlatitude1(), lo1 = r.getAreavdlongitude1();
    const double la2 = r.getAreavdlatitude2(), lo2 = r.getAreavdlongitude2();
    preencherCantos(d, la1, lo1, la2, lo2);
    if (actDesenharAreaAvd->isChecked() || r.getAreavdoid() != 0) {
        // The minimum is asked of new rectangles; one already stored may be smaller and still be
        // edited. The area is height times width: 20 m by 30 m gives 600 m².
        if (r.getAreavdoid() == 0) {
            const qint64 area = qint64(graphicsViewMapa::calcularDistancia(la1, lo1, la2, lo1) *
                                      graphicsViewMapa::calcularDistancia(la1, lo1, la1, lo2));
            if (area < qint64(areaMinima)) {
                conf->getApresentador().critico(
                    this, tr("Erro"),
                    tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²").arg(areaMinima).arg(area));
                return;
            }
        }
        preencherCentro(d, la1, lo1, la2, lo2, false);
    }
    preencherCantos(d, la1, lo1, la2, lo2);
    d->setAreaMinima(double(areaMinima));
    SLOG(LOG_ES, "janAreaAvd->exec()");
    gravarComDialogo(d, true, [this, d, r] {
        // A stored area goes back with its own rule and class.
        const acaoOperador::escopo escopo(solicitanteGravacao(), {0, tr("Área AVD \"%1\"").arg(d->getNome())});
        // One signal serves both cases: a new area goes out with id 0, rule false and class 0.
        emit inserirAtualizarAreaAvd(solicitanteGravacao(), r.getAreavdoid(), d->getNome(), d->getDescricao(),
                                     d->getLatSupEsq(), d->getLongSupEsq(), d->getLatInfDir(), d->getLongInfDir(),
                                     r.getAreavdoid() != 0 && r.getAreavdregra(),
                                     r.getAreavdoid() != 0 ? r.getAreavdclasse() : 0);
        return true;
    });
}
