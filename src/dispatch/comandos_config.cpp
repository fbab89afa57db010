// Answers about the service-side settings of the client.
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/destinolista.h"
#include "net/tcpclient.h"

// Reads the three settings of the answer and sends them out together with the request's ticket; a
// frame with fewer than three values, or one whose reading failed, is logged and announces
// nothing.
int comandos::ack_getConfTempoExp(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getConfTempoExp()");
    uint32_t tempoGprs = 0, tempoSatelital = 0;
    uint8_t gerarPopUp = 0;
    const int ret = conexao->parser({campo(tempoGprs), campo(tempoSatelital), campo(gerarPopUp)});
    if (ret < 3 || conexao->leituraFalhou()) {
        SLOG(LOG_ERRO, " erro ret = %d", ret);
        return -1;
    }
    emit getConfTempoExpOk(nrTicket, tempoGprs, tempoSatelital, gerarPopUp);
    return 0;
}
