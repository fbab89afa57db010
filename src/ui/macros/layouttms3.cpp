#include "ui/macros/layouttms3.h"

#include <QCoreApplication>

QString layoutTMS3::montarTexto(const QStringList& mensagens)
{
    QStringList linhas;
    for (int tecla = 1; tecla <= kTeclas; ++tecla) {
        int macro = 0;
        for (int slot = 0; slot < kMensagens; ++slot) {
            const QString texto = mensagens.value((tecla - 1) * kMensagens + slot).simplified();
            if (texto.isEmpty())
                continue;
            linhas << QStringLiteral("%1 %2 %3").arg(tecla).arg(++macro).arg(QString(texto).replace(QLatin1Char(' '), QLatin1Char('^')));
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

QStringList layoutTMS3::preencher(const QStringList& teclas, const QStringList& macros, const QStringList& textos)
{
    QStringList mensagens;
    for (int i = 0; i < kTeclas * kMensagens; ++i)
        mensagens << QString();
    for (int i = 0; i < teclas.size(); ++i) {
        const int tecla = teclas.at(i).toInt();
        const int macro = macros.value(i).toInt();
        if (tecla < 1 || tecla > kTeclas || macro < 1 || macro > kMensagens)
            continue;
        mensagens[(tecla - 1) * kMensagens + macro - 1] = QString(textos.value(i)).replace(QLatin1Char('^'), QLatin1Char(' '));
    }
    return mensagens;
}

QString layoutTMS3::textoVeiculos(const QStringList& placas)
{
    QString texto = QCoreApplication::translate("frmCadTecladoTMS3", "O layout esta embarcado nos seguintes veiculos:\n");
    for (int i = 0; i < placas.size(); ++i) {
        texto += placas.at(i) + QLatin1Char(' ');
        if ((i + 1) % 10 != 0)
            texto += QLatin1Char('\n');
    }
    return texto;
}
