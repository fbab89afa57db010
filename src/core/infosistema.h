#pragma once
#include <QString>

// One-line JSON with the operating system and processor, sent in the login frame.
QString infoSistemaJson();
// A text as the contents of a JSON string (quotes, backslashes and control characters escaped).
QString textoJson(const QString& texto);
