/*
 * Each call opens a new QSettings on the same user store, owned by the caller.
 */
#include "platform/configuracoes.h"

std::unique_ptr<QSettings> abrirConfiguracoes()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tavrin"), QStringLiteral("nelvi"));
}
