/*
 * Turns stored video states into grid cells, either in one pass (aplicar) or as a walk that a
 * zero-interval timer resumes between event loop turns (iniciar, then passo). Both begin with
 * parar, so a new run replaces an unfinished one, and both write through escrever. The walk keeps
 * vehicle ids, not row numbers, and looks up each row just before writing, so rows may move
 * between turns.
 */
#include "ui/main/iconesvideo.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"

namespace {
// Slices read in one turn while it has taken less than this (less what the pass's other sliced
// jobs took: the grid fills in the same passes at login).
constexpr qint64 kTurnoMs = 8;
}  // namespace

// porFatia is raised to at least 1: with 0 a slice would end where it began and passo would never
// advance.
iconesVideo::iconesVideo(QObject* parent, cliConf* conf, tabelaMonitor* grade, int porFatia)
    : QObject(parent), conf(conf), grade(grade), porFatia(std::max(1, porFatia)), proximo(new QTimer(this))
{
    proximo->setSingleShot(true);
    proximo->setInterval(0);
    connect(proximo, &QTimer::timeout, this, &iconesVideo::passo);
}

void iconesVideo::escrever(tabelaMonitor* grade, int row, const QPair<QString, int32_t>& video)
{
    int icone = 0, status = 0;
    QString dica, link;
    if (!video.first.isEmpty() && video.first != QLatin1String("0")) {
        SLOG(LOG_TESTE, "aplicarIconesVideo veioid=%u rawVideoId=%s status=%d\n",
             grade->modelo()->linha(row).veioid, SL1(video.first), video.second);
        status = video.second;
        if (status >= 0 && status <= 2) {
            icone = 1;
            dica = QCoreApplication::translate("frmMain", "Carregando...");
        } else if (status == 3 || status == 5) {
            dica = QCoreApplication::translate("frmMain", "Vídeo indisponível.");
        } else if (status == 4) {
            icone = 2;
            dica = QCoreApplication::translate("frmMain", "Visualizar");
            link = QStringLiteral("videoevento://%1").arg(video.first);
        }
    }
    grade->escreverCelulaVideo(row, icone, dica, link, status);
}

void iconesVideo::aplicar()
{
    parar();
    const videos todos = conf->getUltimosVideosEventoRisco();
    for (int row = 0; row < grade->rowCount(); ++row) {
        const uint32_t veioid = grade->modelo()->linha(row).veioid;
        if (veioid != 0)
            escrever(grade, row, todos.value(veioid));
    }
}

void iconesVideo::iniciar()
{
    parar();
    ids.reserve(grade->rowCount());
    for (int row = 0; row < grade->rowCount(); ++row) {
        const uint32_t veioid = grade->modelo()->linha(row).veioid;
        if (veioid != 0)
            ids << veioid;
    }
    // Ascending order is required because passo asks for a range by its first and last id. With
    // slices of 250, 600 vehicles are read as positions 0-249, 250-499 and 500-599.
    std::sort(ids.begin(), ids.end());
    m_aplicando = true;
    proximo->start();
}

void iconesVideo::parar()
{
    proximo->stop();
    ids.clear();
    posicao = 0;
    m_aplicando = false;
}

// A vehicle added meanwhile is written by the live path; one removed has no row to write.
void iconesVideo::passo()
{
    if (!m_aplicando)
        return;
    const auto turno = turnoLaco::emMs(kTurnoMs);
    while (posicao < ids.size()) {
        const int fim = std::min<int>(posicao + porFatia, ids.size());
        const videos fatia = conf->getUltimosVideosEventoRisco(ids.at(posicao), ids.at(fim - 1));
        for (int i = posicao; i < fim; ++i) {
            const int row = grade->buscarLinhaVeiculo(ids.at(i));
            if (row >= 0)
                escrever(grade, row, fatia.value(ids.at(i)));
        }
        posicao = fim;
        if (turno.esgotado())
            break;
    }
    if (posicao < ids.size()) {
        proximo->start();
        return;
    }
    // The state is reset before the signal, so a slot that calls iniciar starts a fresh walk that
    // nothing here then clears.
    parar();
    emit concluido();
}
