#include "ui/commands/escolharotas.h"

#include <memory>

#include "base/turnoseguinte.h"
#include "core/leitorlistacentral.h"
#include "ui/common/combomedido.h"

namespace {
constexpr int kCurta = 1000;  // the size of one slice: read in the same turn
}  // namespace

escolhaRotas::escolhaRotas(comboMedido* combo, cliConf* conf)
    : QObject(combo), m_combo(combo), m_leitor(new leitorListaCentral(this, conf, listaCentral::rotas))
{
    connect(m_leitor, &leitorListaCentral::pronto, this, [this] {
        auto linhas = std::make_shared<QList<QStringList>>(m_leitor->tomar());
        const auto aplicar = [this, linhas] {
            listaCombo rotas;
            rotas.entradas.reserve(linhas->size());
            for (const QStringList& l : qAsConst(*linhas))
                rotas.entradas.append({l.value(1), l.value(0).toUInt()});
            m_combo->preencher(rotas);
            m_pronto = true;
            emit pronta();
        };
        // A long list goes in on a turn of its own, not after the read's last slice.
        if (linhas->size() < kCurta)
            aplicar();
        else
            noTurnoSeguinte(this, aplicar);
    });
}

void escolhaRotas::ler()
{
    m_pronto = false;
    m_leitor->ler();
}
