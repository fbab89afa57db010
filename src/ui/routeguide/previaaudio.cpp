/*
 * Builds the paths of the preview files for a message and a speed, and shows the notices for when
 * no preview can be played; playing, and checking that a file exists, are left to the caller.
 */
#include "ui/routeguide/previaaudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "core/carregadortraducao.h"
#include "platform/apresentador.h"

namespace previaAudio {

QString pastaIdioma() { return CarregadorTraducao::normalizarLocale(QLocale()).name(); }

// In "pt_BR", message 12 at speed 80 gives 12.mp3 and then v_80.mp3, both in audios/pt_BR. Message
// 0 with speed 0 gives an empty list, and kLimiteFrase is not applied here.
QStringList arquivos(int64_t mensagem, uint32_t velocidade)
{
    const QString pasta = QDir::currentPath() + QLatin1String("/audios/") + pastaIdioma();
    QStringList r;
    if (mensagem > 0)
        r << QStringLiteral("%1/%2.mp3").arg(pasta).arg(uint32_t(mensagem));
    if (velocidade != 0)
        r << QStringLiteral("%1/v_%2.mp3").arg(pasta).arg(velocidade);
    return r;
}

void avisarFrase(apresentador& a, QWidget* pai)
{
    a.informacao(pai, QCoreApplication::translate("previaAudio", "Frase"),
                 QCoreApplication::translate("previaAudio",
                     "A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet."));
}

void avisarIndisponivel(apresentador& a, QWidget* pai)
{
    a.informacao(pai, QCoreApplication::translate("previaAudio", "Prévia da Reprodução"),
                 QCoreApplication::translate("previaAudio", "A prévia de áudio não está disponível neste computador."));
}

}  // namespace previaAudio
