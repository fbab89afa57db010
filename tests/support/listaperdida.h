#pragma once
// A layout window whose list is refused or never comes: it is given back, at once on a refusal
// and after its wait's bound otherwise (shortened to 1 s once the request is seen sent), with one
// box saying why.
#include <QTest>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "ui/common/esperaabertura.h"
#include "ui/main/frmmain.h"

template <class Janela>
void verificarListaRecusadaOuPerdida(janelaSim& j, uint16_t codigo, bool recusa)
{
    QVERIFY(j.entrar());
    auto* f = j.janela->findChild<Janela*>();
    QVERIFY(f);
    if (recusa)
        j.sim->roteiroRecusar(codigo, QStringLiteral("Indisponível"));
    else
        j.sim->roteiroSilenciar(codigo);
    j.caixas->caixas.clear();
    const int antes = j.sim->recebidos().size();
    f->show();
    QVERIFY(f->isVisible() && carregando(f));
    // A refusal comes under the program's bound; a silence runs out after the short one.
    std::unique_ptr<limiteCurto<esperaAbertura>> curto;
    if (!recusa) {
        QVERIFY(j.sim->esperarQuadro([&](const simQuadro&) {
            const QList<simQuadro> r = j.sim->recebidos();
            for (int i = antes; i < r.size(); ++i)
                if (r.at(i).tipo == 'C' && r.at(i).codigo == codigo)
                    return true;
            return false;
        }));
        curto = std::make_unique<limiteCurto<esperaAbertura>>(esperaAbertura::de(f, j.conf.get()), 1000, -1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!j.caixas->caixas.isEmpty(), kEspera);
    QVERIFY(carregada(f));
    QCOMPARE(j.caixas->caixas.size(), 1);
    if (recusa) {
        QCOMPARE(j.caixas->caixas.first().titulo, f->windowTitle());
        QVERIFY(j.caixas->caixas.first().texto.endsWith(QStringLiteral("\nIndisponível")));
    } else {
        QCOMPARE(j.caixas->caixas.first().texto, QStringLiteral("O servidor não respondeu em 1 segundos. Tente novamente."));
    }
    f->close();
}
