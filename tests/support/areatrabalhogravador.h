#pragma once
// The desktop for tests: records what would be opened or started and answers from a script,
// so no test opens a window or starts a browser.
#include <QList>
#include <QMetaObject>
#include <QObject>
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
    QString programaPara(const QString&) override
    {
        return temProgramas ? QStringLiteral("programa.desktop") : QString();
    }
    bool iniciarDesanexado(const QString& programa, const QStringList& argumentos) override
    {
        tentativas << inicio{programa, argumentos};
        return instalados.contains(programa);
    }
    // As a process: the start, then an end with an error, each from the event loop.
    void iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                         std::function<void(bool)> iniciou, std::function<void()> falhou) override
    {
        tentativas << inicio{programa, argumentos};
        const bool comeca = instalados.contains(programa);
        QMetaObject::invokeMethod(contexto, [iniciou, comeca] { iniciou(comeca); }, Qt::QueuedConnection);
        if (comeca && terminamComErro.contains(programa))
            QMetaObject::invokeMethod(contexto, falhou, Qt::QueuedConnection);
    }
    void navegadorPadrao(QObject*, std::function<void(const QString&)> pronto) override
    {
        ++perguntasNavegador;
        pronto(padrao);
    }

    QString padrao = QStringLiteral("firefox.desktop");
    int perguntasNavegador = 0;
    QStringList instalados{QStringLiteral("chromium")};  // programs that start
    QStringList terminamComErro;                         // of those, the ones that then fail
    bool abreUrls = true;
    bool temProgramas = true;  // a program for every file type
    QList<QUrl> abertos;
    QList<inicio> tentativas;  // every start asked for, started or not
};
