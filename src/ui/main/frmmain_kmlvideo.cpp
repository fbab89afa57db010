// The main window's globe-viewer link, and the reference points and video column filled after
// a login.
#include <QAction>
#include <QDir>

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

// Writes the link file and hands it to the desktop's handler of ".kml" files, which polls
// the local server from then on; says so when no handler opens it.
void frmMain::chamarGoogleEarth()
{
    if (!servidorKml || !servidorKml->escutando()) {
        if (servidorKml)
            servidorKml->avisarSemEscuta(this);
        return;
    }
    const QString arquivo = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
    if (!gravarLinkKml(arquivo))
        return;
    SLOG(LOG_TESTE, " %s %s\n", arquivoLinkKml::kNome, SL1(arquivo));
    // With no program for ".kml" files the operator hears it at once; a program that then
    // fails to open the file is told later, as the chat does for its page.
    const bool abrindo = conf->getAreaTrabalho().abrirArquivoAvisando(arquivo, this, [this, arquivo] {
        SLOG(LOG_ERRO, " %s\n", "o desktop não abriu o arquivo de link do Google Earth");
        conf->getApresentador().aviso(this, tr("Google Earth"),
                                      tr("Não foi possível abrir o arquivo: %1")
                                          .arg(QDir::toNativeSeparators(arquivo)));
    });
    if (!abrindo) {
        SLOG(LOG_ERRO, " %s\n", "nenhum programa para arquivos .kml");
        conf->getApresentador().aviso(this, tr("Google Earth"),
                                      tr("Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth "
                                         "para ver nele os veículos: o arquivo %1 já está pronto.")
                                          .arg(QDir::toNativeSeparators(arquivo)));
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
