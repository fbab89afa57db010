#include "ui/common/pedidoregistro.h"

#include <QWidget>

#include "core/cliconf.h"
#include "ui/common/esperaresposta.h"

pedidoRegistro::pedidoRegistro(QWidget* janela, cliConf* conf)
    : QObject(janela), m_janela(janela), m_conf(conf), m_espera(new esperaResposta(janela, conf))
{
    setObjectName(QStringLiteral("pedidoRegistro"));
    // Its own wait, apart from the one esperaResposta::de gives the window for its saves; it
    // still answers for the window (refusals, title, closing).
    m_espera->setParent(this);
}

pedidoRegistro* pedidoRegistro::de(QWidget* janela, cliConf* conf)
{
    if (auto* p = janela->findChild<pedidoRegistro*>(QStringLiteral("pedidoRegistro"), Qt::FindDirectChildrenOnly))
        return p;
    return new pedidoRegistro(janela, conf);
}

bool pedidoRegistro::aguardando() const
{
    return m_espera->ativa();
}

bool pedidoRegistro::pedir(const std::function<void()>& emitir)
{
    if (m_espera->ativa())
        return false;
    const uint16_t bilhete = m_conf->proximoTicket();
    const int antes = m_conf->quantidadeComandos();
    emitir();
    if (m_conf->quantidadeComandos() == antes || !m_janela->isVisible())
        return false;  // never sent (the operator was told), or no window to open anything on
    m_bilhete = bilhete;
    m_espera->bloquear(m_janela);
    return true;
}

bool pedidoRegistro::aceita(uint16_t ticket) const
{
    return m_espera->ativa() && ticket == m_bilhete && m_janela->isVisible();
}

bool pedidoRegistro::concluir(uint16_t ticket)
{
    if (!aceita(ticket))
        return false;
    m_bilhete = 0;
    m_espera->terminar();
    return true;
}
