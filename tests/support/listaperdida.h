#pragma once
// A layout window whose list is refused or never comes: it is given back, at once on a refusal
// and after its wait's bound (shortened here to 1 s) otherwise, with one box saying why.
#include <QTest>

#include "apresentadorgravador.h"
#include "janelasim.h"
#include "ui/alerts/esperaresposta.h"
#include "ui/main/frmmain.h"

template <class Janela>
void verificarListaRecusadaOuPerdida(janelaSim& j, uint16_t codigo, bool recusa)
{
    QVERIFY(j.entrar());
    auto* f = j.janela->findChild<Janela*>();
    QVERIFY(f);
    f->template findChild<esperaResposta*>()->setLimiteMs(1000);
    if (recusa)
        j.sim->roteiroRecusar(codigo, QStringLiteral("Indisponível"));
    else
        j.sim->roteiroSilenciar(codigo);
    j.caixas->caixas.clear();
    f->show();
    QVERIFY(!f->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(f->isEnabled(), kEspera);
    QVERIFY(f->isVisible());
    QCOMPARE(j.caixas->caixas.size(), 1);
    QCOMPARE(j.caixas->caixas.first().texto,
             recusa ? QStringLiteral("Indisponível")
                    : QStringLiteral("O servidor não respondeu em 1 segundos. Tente novamente."));
    f->close();
}
