#pragma once
// The checks an MCX macro-sequence file passes before it is sent: the keys its header and
// macros must hold, the kinds of their values, and a numeric "nMacros" equal to the macros
// the file holds. Each check stops at the first failure and names it; nothing else of the
// file is read. No state: any instance checks any file.
#include <QJsonObject>
#include <QString>

class leitorMcx
{
public:
    static constexpr double kVersaoMinima = 2100;

    // A whole document, given its top-level object (empty for text that is not a JSON object).
    bool lerArquivo(QJsonObject documento, QString& erro) const;
    bool lerCabecalho(QJsonObject cabecalho, QString& erro) const;
    bool lerMacros(QJsonObject macro, QString& erro) const;

    // The header's version: a JSON number's value, anything else 0.
    static double versao(const QJsonObject& documento);
};
