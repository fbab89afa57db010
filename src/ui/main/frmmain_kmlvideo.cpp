// The main window's globe-viewer link, and the reference points and video column filled after
// a login.
#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QUrl>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/areatrabalho.h"
#include "store/dadospontoreferencia.h"
#include "ui/admin/frmconfig.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/iconesvideo.h"
#include "ui/map/arquivolinkkml.h"
#include "ui/map/miniservidor.h"
#include "ui/map/smapa.h"

namespace {
constexpr int kAbertoMs = 5000;  // how long the status line says the viewer opened
}

// Writes the link file and hands it to the desktop's program for ".kml" files, which polls
// the local server from then on. The status line says so at once; while the program starts,
// another press only says it again, so a failure gives one box.
void frmMain::chamarGoogleEarth()
{
    const QString abrindo = tr("Abrindo os veículos no Google Earth...");
    if (abrindoGlobo) {
        statusBar()->showMessage(abrindo);
        return;
    }
    if (!servidorKml || !servidorKml->escutando()) {
        if (servidorKml)
            servidorKml->avisarSemEscuta(this);
        return;
    }
    const QString arquivo = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
    if (!gravarLinkKml(arquivo))
        return;
    SLOG(LOG_TESTE, " %s %s\n", arquivoLinkKml::kNome, SL1(arquivo));
    abrindoGlobo = true;
    statusBar()->showMessage(abrindo);
    conf->getAreaTrabalho().abrir(QUrl::fromLocalFile(arquivo), this, [this, arquivo](areaTrabalho::abertura a) {
        globoAberto(int(a), arquivo);
    });
}

void frmMain::globoAberto(int abertura, const QString& arquivo)
{
    abrindoGlobo = false;
    const QString nome = QDir::toNativeSeparators(arquivo);
    switch (areaTrabalho::abertura(abertura)) {
    case areaTrabalho::abertura::aberta:
        statusBar()->showMessage(tr("Veículos abertos no Google Earth."), kAbertoMs);
        return;
    case areaTrabalho::abertura::falhou:
        statusBar()->clearMessage();
        SLOG(LOG_ERRO, " %s\n", "o programa de arquivos .kml não abriu o link do Google Earth");
        conf->getApresentador().aviso(this, tr("Google Earth"), tr("Não foi possível abrir o arquivo: %1").arg(nome));
        return;
    case areaTrabalho::abertura::semPrograma:
        statusBar()->clearMessage();
        SLOG(LOG_ERRO, " %s\n", "nenhum programa para arquivos .kml");
        conf->getApresentador().aviso(this, tr("Google Earth"),
                                      tr("Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth "
                                         "para ver nele os veículos: o arquivo %1 já está pronto.")
                                          .arg(nome));
        return;
    }
}

bool frmMain::gravarLinkKml(const QString& arquivo)
{
    QString erro;
    if (arquivoLinkKml::gravar(arquivo, servidorKml->getPorta(), servidorKml->caminho(),
                               arquivoLinkKml::segundos(janConfig->getTempoUpdateGoogle()), &erro))
        return true;
    conf->getApresentador().critico(this, tr("Erro"),
                                    tr("Não foi possível gravar o arquivo %1: %2")
                                        .arg(QDir::toNativeSeparators(arquivo), erro));
    return false;
}

// The central's reference points on the docked map after a login: at most 600, by name,
// drawn hidden until the user switches them on.
void frmMain::carregarPontosReferencia()
{
    mapa->actVisPontosReferencia->setEnabled(false);
    QList<uint32_t> ids;
    for (const dadosPontoReferencia& p : conf->getPontosReferencia(false, true))
        ids << p.getPoreoid();
    if (!ids.isEmpty())
        mapa->exibirPontoReferencia(ids);
    mapa->actVisPontosReferencia->setEnabled(true);
    mapa->actVisPontosReferencia->setChecked(false);
}

// The state of each vehicle's newest occurrence video, read for the whole fleet at once.
void frmMain::aplicarIconesVideo()
{
    if (iconesGrade)
        iconesGrade->aplicar();
}
