#pragma once
// The desktop for tests: records what would be opened or started and answers from a script,
// so no test opens a window or starts a browser.
#include <QList>
#include <QStringList>
#include <QUrl>

#include "platform/areatrabalho.h"

class areaTrabalhoGravador : public areaTrabalho
{
public:
    struct inicio {
        QString programa;
        QStringList argumentos;
    };

    bool abrirUrl(const QUrl& endereco) override
    {
        abertos << endereco;
        return abreUrls;
    }
    void abrirUrlAvisando(const QUrl& endereco, QObject*, std::function<void()> falhou) override
    {
        abertos << endereco;
        if (!abreUrls)
            falhou();
    }
    bool iniciarDesanexado(const QString& programa, const QStringList& argumentos) override
    {
        tentativas << inicio{programa, argumentos};
        return instalados.contains(programa);
    }
    QString navegadorPadrao() override { return padrao; }

    QString padrao = QStringLiteral("firefox.desktop");
    QStringList instalados{QStringLiteral("chromium")};  // programs that start
    bool abreUrls = true;
    QList<QUrl> abertos;
    QList<inicio> tentativas;  // every start asked for, started or not
};
