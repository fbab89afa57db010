/*
 * Chains two stages by signals: the reader delivers the rows, the builder turns them into items,
 * and the finished items replace the list's in one step before carregada() is emitted.
 */
#include "ui/areas/carregadorlista.h"

#include <QListWidget>

#include "core/leitorlistacentral.h"
#include "ui/drivers/montadoritens.h"

carregadorLista::carregadorLista(QListWidget* lista, cliConf* conf, listaCentral tipo, fazerItem fazer)
    : QObject(lista), m_lista(lista), m_leitor(new leitorListaCentral(this, conf, tipo)),
      m_montador(new montadorItens(this)), m_fazer(std::move(fazer))
{
    connect(m_leitor, &leitorListaCentral::pronto, this, [this] {
        const QList<QStringList> linhas = m_leitor->tomar();
        // The rows and the function are copied into the closure, so the work does not reach into
        // this object from a worker.
        m_montador->montar(
            linhas.size(),
            [linhas, fazer = m_fazer] {
                QList<QListWidgetItem*> itens;
                itens.reserve(linhas.size());
                for (const QStringList& l : linhas)
                    if (QListWidgetItem* i = fazer(l))
                        itens << i;
                return itens;
            },
            false);
    });
    connect(m_montador, &montadorItens::pronta, this, [this] {
        montadorItens::trocar(m_lista, m_montador->tomar());
        emit carregada();
    });
}

void carregadorLista::carregar()
{
    // Items still being built from an earlier read are dropped first, or they could replace the
    // list's while the new read runs.
    m_montador->cancelar();
    m_leitor->ler();
}

void carregadorLista::parar()
{
    m_leitor->parar();
    m_montador->cancelar();
}

bool carregadorLista::carregando() const { return m_leitor->lendo() || m_montador->montando(); }
