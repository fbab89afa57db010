#include "platform/tocadorsom.h"

#include <QSound>

void tocadorSomQt::tocar(const QString& arquivo)
{
    QSound::play(arquivo);
}
