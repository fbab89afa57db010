#pragma once
// Protection of the proxy password in the settings: authenticated encryption under the
// per-user key (chaveUsuario); the stored text is the Base64 of nonce + cipher text.
#include <QString>

// The stored text of a password; empty for an empty password or when it cannot be protected.
QString criptografarSenhaProxy(const QString& senha);
// The password back from its stored text; empty for an empty or unreadable text.
QString descriptografarSenhaProxy(const QString& armazenada);
