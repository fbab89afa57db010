#include "platform/tocadorsom.h"

#include <QSound>

#include "platform/arquivoescolhido.h"

// The path comes from the settings: it may have become a FIFO, a device or a huge file since it
// was chosen, and the player would load it whole.
void tocadorSomQt::tocar(const QString& arquivo)
{
    if (arquivoEscolhido::verificar(arquivo, arquivoEscolhido::tipo::som).ok())
        QSound::play(arquivo);
}
