#include "ui/commands/escolharotas.h"

#include "core/leitorlistacentral.h"
#include "ui/alerts/combomedido.h"

escolhaRotas::escolhaRotas(comboMedido* combo, cliConf* conf)
    : QObject(combo), m_combo(combo), m_leitor(new leitorListaCentral(this, conf, listaCentral::rotas))
{
    connect(m_leitor, &leitorListaCentral::pronto, this, [this] {
        listaCombo rotas;
        const QList<QStringList> linhas = m_leitor->tomar();
        rotas.entradas.reserve(linhas.size());
        for (const QStringList& l : linhas)
            rotas.entradas.append({l.value(1), l.value(0).toUInt()});
        m_combo->preencher(rotas);
        m_pronto = true;
        emit pronta();
    });
}

void escolhaRotas::ler()
{
    m_pronto = false;
    m_leitor->ler();
}
