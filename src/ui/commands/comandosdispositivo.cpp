// Outputs, sensor inhibition and safe mode: one table row per slot.
#include "core/cliconf.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/quadrocomando.h"
#include "ui/commands/tabelascomandos.h"
#include "ui/grid/tabelamonitor.h"

// Looks up the slot's row and sends what it describes, so one body serves every slot in the table.
// A name with no row ends here silently, with no question and no signal.
void comandosGrade::dispositivo(tabelaMonitor& grade, cliConf* conf, const char* slot)
{
    const comandoDispositivo* c = tabelasComandos::procurarDispositivo(slot);
    if (!c)
        return;
    // lupdate cannot collect a text passed as a variable, so the table's questions need marking
    // for translation where they are written.
    const QString pergunta = tabelaMonitor::tr(c->pergunta);
    const uint8_t id = c->id, estado = c->estado;
    switch (c->familia) {
    case familiaDispositivo::atuador:
        // The lambda captures this call's locals by reference, so it must run before the function
        // returns.
        quadroComando::confirmado(grade, conf, tabelasComandos::mascara(c->familia), pergunta, [&](uint32_t v) {
            emit grade.setAtuador(&grade, v, id, estado);
        });
        break;
    case familiaDispositivo::inibicao:
        quadroComando::confirmado(grade, conf, tabelasComandos::mascara(c->familia), pergunta, [&](uint32_t v) {
            emit grade.setSensorInibicao(&grade, v, id, estado);
        });
        break;
    // Safe mode tests no right here: question, id and state go to the grid's own methods.
    case familiaDispositivo::modoSeguroSaida:
        grade.enviarModoSeguroSaida(pergunta, id, estado);
        break;
    case familiaDispositivo::modoSeguroEntrada:
        grade.enviarModoSeguroEntrada(pergunta, id, estado);
        break;
    }
}

void comandosGrade::modoSeguro(tabelaMonitor& grade, cliConf* conf, bool entrada,
                               const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    // `entrada` picks both the right's mask and the signal below, and the two must agree: true
    // takes the modoSeguroEntrada mask and emits setModoSeguroEntrada.
    const auto familia = entrada ? familiaDispositivo::modoSeguroEntrada : familiaDispositivo::modoSeguroSaida;
    quadroComando::confirmado(grade, conf, tabelasComandos::mascara(familia), pergunta, [&](uint32_t v) {
        if (entrada)
            emit grade.setModoSeguroEntrada(&grade, v, atgoid, estado);
        else
            emit grade.setModoSeguroSaida(&grade, v, atgoid, estado);
    });
}
