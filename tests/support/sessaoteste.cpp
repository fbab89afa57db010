/*
 * Sets up the session hub for a test and stops the program when its store can't be opened.
 */
#include "sessaoteste.h"

#include <memory>

sessaoTeste::sessaoTeste()
{
    // The pointer is taken before the move, which empties `a`; the hub owns the presenter from
    // then on.
    auto a = std::make_unique<apresentadorGravador>();
    caixas = a.get();
    conf.setApresentador(std::move(a));
    const QString erro = conf.iniciarBd();
    if (!erro.isEmpty())
        qFatal("%s", qPrintable(erro));
}

QStringList sessaoTeste::titulos() const
{
    QStringList t;
    for (const caixaGravada& c : caixas->caixas)
        t << c.titulo;
    return t;
}
