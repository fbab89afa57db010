#pragma once
// The persisted settings store: QSettings in its native INI form under the user's config
// folder (XDG_CONFIG_HOME), organisation "Tavrin", application "nelvi".
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> abrirConfiguracoes();
