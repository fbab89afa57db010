#include "ui/alerts/textoalerta.h"

#include <QCoreApplication>

#include "ui/alerts/sframeeventoitemabstract.h"

namespace {

QString semEspacos(QString s) { return s.replace(QLatin1Char(' '), QLatin1Char('^')); }

void separar(QString& s)
{
    if (!s.isEmpty())
        s += QLatin1Char(' ');
}

}  // namespace

namespace textoAlerta {

QString condicao(const QList<sFrameEventoItemAbstract*>& linhas)
{
    QString s;
    for (const sFrameEventoItemAbstract* l : linhas) {
        separar(s);
        s += l->codigo() + QLatin1Char(' ');
        const QString d = l->dadoOperador();
        const QChar inicio = d.isEmpty() ? QChar() : d.at(0);
        if (inicio == QLatin1Char('<'))
            s += l->textoOperador();
        else if (inicio == QLatin1Char('r') || inicio == QLatin1Char('p'))
            s += l->dadoValor().left(1);
        else
            s += d;
        s += QLatin1Char(' ');
        if (l->valorVisivel())
            s += semEspacos(l->textoValor());
        else if (inicio == QLatin1Char('r'))
            s += semEspacos(l->textoOperador()) + QLatin1Char(',') + d.mid(2);
        else if (inicio == QLatin1Char('p'))
            s += d.mid(2) + QLatin1Char(',') + semEspacos(l->textoOperador());
        else if (inicio == QLatin1Char('M'))
            s += semEspacos(l->textoOperador());
        else
            s += QString::number(l->indiceOperador());
    }
    return s;
}

QString acao(const QList<sFrameEventoItemAbstract*>& linhas, const QList<minimo>& minimos,
             QStringList* falhas)
{
    QString s;
    for (const sFrameEventoItemAbstract* l : linhas) {
        const int codigo = l->codigo().toInt();
        if (codigo == -1)
            continue;
        separar(s);
        s += l->codigo() + QLatin1Char(' ');
        s += (codigo == 534 ? QStringLiteral("121") : codigo == 536 ? QStringLiteral("84")
                                                                   : l->dadoOperador())
             + QLatin1Char(' ');
        if (codigo == 534 || codigo == 536) {
            s += QString::number(l->dadoOperador().toUInt());
        } else if (l->valorVisivel()) {
            const QString valor = l->textoValor().trimmed();
            for (const minimo& m : minimos) {
                if (m.codigo == codigo && valor.toInt() < m.valor && falhas)
                    *falhas << QCoreApplication::translate("frmCadEvento", m.mensagem);
            }
            s += semEspacos(valor);
        } else {
            s += QString::number(l->indiceOperador());
        }
    }
    return s;
}

QStringList itens(const QString& texto)
{
    const QStringList pecas = texto.split(QLatin1Char(' '));
    QStringList r;
    if (pecas.size() <= 2)
        return r;
    for (int i = 0; i + 2 < pecas.size(); i += 3)
        r << pecas.mid(i, 3).join(QLatin1Char(' '));
    return r;
}

}  // namespace textoAlerta
