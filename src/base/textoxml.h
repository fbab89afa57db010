#pragma once
// Text the client writes into XML or HTML (the globe viewer's document, reports, exports,
// rich-text boxes and logs): markup characters escaped, and the characters XML 1.0 forbids
// (C0 controls but tab, line feed and carriage return; unpaired surrogates; U+FFFE and U+FFFF)
// dropped, so a service text can never make the document unreadable.
#include <QString>

class textoXml
{
public:
    // Character data or a double-quoted attribute value: & < > " escaped, forbidden dropped.
    static QString escapar(const QString& texto);
    // Text that is already markup (or goes into CDATA): only the forbidden characters dropped.
    static QString limpar(const QString& texto);
    // Whether the code unit at i (with its pair, when it is a surrogate) may stand in XML 1.0.
    static bool permitido(const QString& texto, int i);
};
