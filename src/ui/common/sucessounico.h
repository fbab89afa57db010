#pragma once
// A window's own box saying its change was done, told once. A change that ran past its wait's
// bound was said not confirmed, and that wait tells its late answer in that box's place
// (esperaResposta::textoConfirmadoTarde): the window's own box would say it a second time, so
// it is not shown then.
#include <cstdint>

class QString;
class QWidget;
class cliConf;

namespace sucessoUnico {

// The answer `ticket` is told by the wait that said its change was not confirmed.
bool ditoPelaEspera(uint16_t ticket);
// The same for the answer being handled now (a reply signal that carries no ticket).
bool ditoPelaEspera();
// The window's success box, unless the wait tells the answer `ticket`.
void informar(cliConf* conf, QWidget* janela, uint16_t ticket, const QString& titulo, const QString& texto);

}  // namespace sucessoUnico
