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

    // Answered at once, unless the test holds the answers (segurar) to give them itself; a
    // file with no program for it is not handed over.
    void abrir(const QUrl& endereco, QObject*, std::function<void(abertura)> fim) override
    {
        const bool semPrograma = endereco.isLocalFile() ? !temProgramas : !temNavegador;
        const abertura a = semPrograma ? abertura::semPrograma : abreUrls ? abertura::aberta : abertura::falhou;
        if (a != abertura::semPrograma)
            abertos << endereco;
        if (segurar)
            pendentes << fim;
        else
            fim(a);
    }
    // Ends the oldest held opening.
    void responder(abertura a)
    {
        if (!pendentes.isEmpty())
            pendentes.takeFirst()(a);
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
    bool temNavegador = true;  // a browser for the web's addresses
    bool segurar = false;
    QList<std::function<void(abertura)>> pendentes;
    QList<QUrl> abertos;
    QList<inicio> tentativas;  // every start asked for, started or not
};
