#include "ui/commands/itensacao.h"

#include "ui/alerts/sframeeventoitemabstract.h"

namespace {

const QString kNenhuma = QStringLiteral("-1");

QString valorDigitado(const QString& texto)
{
    return texto.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
}

QString item(const QString& codigo, const QString& tipo, const QString& valor)
{
    return codigo + QLatin1Char(' ') + tipo + QLatin1Char(' ') + valor;
}

}  // namespace

QString itensAcao::itemGrupo(const sFrameEventoItemAbstract& l)
{
    const QString codigo = l.codigo();
    if (codigo == kNenhuma)
        return QString();
    if (codigo == QLatin1String("534"))
        return item(codigo, QStringLiteral("121"), QString::number(l.dadoOperador().toUInt()));
    if (codigo == QLatin1String("536"))
        return item(codigo, QStringLiteral("84"), QString::number(l.dadoOperador().toUInt()));
    return item(codigo, l.dadoOperador(),
                l.valorVisivel() ? valorDigitado(l.textoValor()) : QString::number(l.indiceOperador()));
}

QString itensAcao::itemInicioOperacao(const sFrameEventoItemAbstract& l)
{
    const QString codigo = l.codigo();
    if (codigo == kNenhuma)
        return QString();
    return item(codigo, l.dadoOperador(),
                l.textoValor().simplified().isEmpty() ? QString::number(l.indiceOperador())
                                                      : valorDigitado(l.textoValor()));
}
