/*
 * Both forms of ditoPelaEspera relay what esperaPedido answers, and informar shows its box through
 * the conf's apresentador only when the answer for its ticket is false.
 */
#include "ui/common/sucessounico.h"

#include <QString>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/common/esperapedido.h"

bool sucessoUnico::ditoPelaEspera(uint16_t ticket)
{
    return esperaPedido::confirmaTarde(ticket);
}

bool sucessoUnico::ditoPelaEspera()
{
    return esperaPedido::respostaTardia();
}

void sucessoUnico::informar(cliConf* conf, QWidget* janela, uint16_t ticket, const QString& titulo, const QString& texto)
{
    if (!ditoPelaEspera(ticket))
        conf->getApresentador().informacao(janela, titulo, texto);
}
