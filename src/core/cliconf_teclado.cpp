// The hub's replies for the keyboard-message lists it asks for: TD40 and TMCD after the
// login, TD50 for the alert forms.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dados.h"

namespace {
const char* const ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");
constexpr int32_t kTecladoTD40 = 0;
constexpr int32_t kTecladoTMCD = 1;
constexpr int32_t kTecladoTD50 = 2;
}  // namespace

void cliConf::getMensagensTD40Ok(uint16_t nrTicket, const QStringList& lsttodas)
{
    gravarMensagensTeclado("getMensagensTD40Ok()", nrTicket, lsttodas, kTecladoTD40);
}

void cliConf::getMensagensTMCDOk(uint16_t nrTicket, const QStringList& lsttodas)
{
    gravarMensagensTeclado("getMensagensTMCDOk()", nrTicket, lsttodas, kTecladoTMCD);
}

void cliConf::getMensagensTD50Ok(uint16_t nrTicket, const QStringList& lsttodas)
{
    gravarMensagensTeclado("getMensagensTD50Ok()", nrTicket, lsttodas, kTecladoTD50);
}

// Only answers to the hub's own requests are stored: a window's list is the window's.
void cliConf::gravarMensagensTeclado(const char* slot, uint16_t nrTicket, const QStringList& textos,
                                     int32_t tipo)
{
    SLOG(LOG_TESTE, " %s\n", slot);
    if (getComando(nrTicket).solicitante != this || !m_dados)
        return;
    SLOG(LOG_TESTE, " %s\n", "continuando");
    m_dados->limparMensagem_teclado(tipo);
    if (!mostrarErroBd(ERRO))
        return;
    openSqliteTransaction();
    for (const QString& t : textos)
        m_dados->insMensagem_teclado(t, tipo);
    commitSqliteTransaction();
    mostrarErroBd(ERRO);
}
