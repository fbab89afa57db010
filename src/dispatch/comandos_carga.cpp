// The lists the main window loads once the login has finished: central routes and areas,
// command groups, embedded actions, TD50 macros and the keyboard messages (TD50's for the
// alert forms).
#include <QStringList>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

#include <algorithm>

namespace {
using escrita = std::function<void()>;
// Rows written per transaction: a whole array of some kinds (AVD areas) took the event loop
// past its slice before the window could run.
constexpr int kEscritasPorVez = 200;
}  // namespace

int comandos::lerListaArmazenada(tcpClient* conexao, linhaServidor& linha, const listaArmazenada& l)
{
    if (l.limpar)
        (m_conf->*l.limpar)();
    uint32_t arrays = 0;
    if (l.contagem32) {
        if (conexao->leia(&arrays, sizeof arrays) != sizeof arrays) {
            SLOG(LOG_REDE, " Erro ao obter quantidade de arrays.");
            return 1;
        }
    } else {
        uint8_t contagem = 0;
        if (!lerQuantidadeArrays(conexao, &contagem))
            return 1;
        arrays = contagem;
    }
    if (l.tabela)
        m_conf->limparTabela(QString::fromLatin1(l.tabela));
    // Rows are gathered while the array is read (the event loop may run meanwhile) and
    // written together, so no transaction stays open across a wait for bytes.
    QList<escrita> pendentes;
    for (uint32_t a = 0; a < arrays; ++a) {
        if (!lerArray(conexao, linha, [&] { pendentes << l.porLinha(); }))
            return 1;
        // The array is read whole, so between two parts of its rows is between two arrays.
        for (int i = 0; i < pendentes.size();) {
            if (i > 0 && !conexao->darVez())
                return 1;
            const int fim = std::min(int(pendentes.size()), i + kEscritasPorVez);
            m_conf->openSqliteTransaction();
            for (; i < fim; ++i)
                pendentes.at(i)();
            m_conf->commitSqliteTransaction();
        }
        pendentes.clear();
    }
    return 0;
}

int comandos::ack_getRota(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRota()");
    linhaRota l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparRotas, [&]() -> escrita {
        return [c = m_conf, id = static_cast<int32_t>(l.rotoid), nome = l.t(l.nome), raio = l.raio,
                veiculos = l.veiculos, pontos = l.pontos, login = l.t(l.login)] {
            c->insRota(id, nome, raio, veiculos, pontos, login);
        };
    }});
    if (r == 0)
        emit getRotasOk(nrTicket);
    return r;
}

int comandos::ack_getArea(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getArea()");
    linhaArea l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparAreas, [&]() -> escrita {
        return [c = m_conf, id = l.areoid, nome = l.t(l.nome), pontos = l.pontos, login = l.t(l.login),
                alteracao = l.t(l.alteracao), regra = uint8_t(l.regra != 0), classe = l.classe] {
            c->insArea(id, nome, pontos, login, alteracao, regra, classe);
        };
    }});
    if (r == 0)
        emit getAreasOk(nrTicket);
    return r;
}

// Every group the answer carries is kept, whatever group the request named.
int comandos::ack_getGrupoComando(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getGrupoComando()");
    linhaGrupoComando l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparGrupoComando, [&]() -> escrita {
        return [c = m_conf, id = l.grcooid, nome = l.t(l.nome), conf = l.t(l.configuracao)] {
            c->insGrupoComando(id, nome, conf);
        };
    }});
    if (r == 0) {
        m_conf->setCatalogoLido(cliConf::catalogoNomes::gruposComando);
        emit getGrupoComandoOk(nrTicket);
    }
    return r;
}

int comandos::ack_getAcaoEmbarcada(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcada()");
    linhaAcaoEmbarcada l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparAcaoEmbarcada, [&]() -> escrita {
        return [c = m_conf, id = l.acemoid, nome = l.t(l.nome), login = l.t(l.login)] {
            c->insAcaoEmbarcada(id, nome, login);
        };
    }});
    if (r == 0) {
        m_conf->setCatalogoLido(cliConf::catalogoNomes::acoesEmbarcadas);
        emit getAcaoEmbarcadaOk(nrTicket);
    }
    return r;
}

// The first macro is the initial one unless the rows say which.
int comandos::ack_getMacroComTipoTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMacroComTipoTd50()");
    return lerMacrosTd50(conexao, nrTicket, true);
}

// The TD50 macro list replaces every stored macro. Only the list with types (363) carries a
// macro's type and sequence, and a four-byte count; the plain list (134) stores 0 for both.
int comandos::lerMacrosTd50(tcpClient* conexao, uint16_t nrTicket, bool comTipo)
{
    linhaMacroTd50 l;
    bool primeira = true;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparMacroTd50, [&]() -> escrita {
        const bool inicial = l.inicial == linhaMacroTd50::kSemInicial ? primeira : l.inicial != 0;
        const int32_t tipo = comTipo ? static_cast<int32_t>(l.tmttoid) : 0;
        const uint32_t seq = comTipo ? l.sqmoid : 0;
        escrita e = [c = m_conf, id = l.mttdoid, nome = l.t(l.nome), conteudo = l.t(l.conteudo),
                     macro = l.t(l.macro), inicial, tipo, seq] {
            c->insMacroTd50(id, nome, conteudo, macro, inicial, tipo, seq);
        };
        primeira = false;
        l.proximaLinha();
        return e;
    }, comTipo});
    if (r == 0)
        emit getMacroTd50Ok(nrTicket);
    return r;
}

bool comandos::lerMensagensTeclado(tcpClient* conexao, QStringList* textos, bool* vazia)
{
    uint32_t tamanho = 0;
    const int lidos = conexao->parser({campo(tamanho)});
    if (conexao->leituraFalhou())
        return false;
    *vazia = lidos < 1;
    if (*vazia)
        return true;
    return lerTextosBloco(conexao, tamanho, textos);
}

bool comandos::lerTextosBloco(tcpClient* conexao, uint32_t tamanho, QStringList* textos)
{
    // A block larger than the connection's buffer is read and dropped: an unexpected answer.
    QByteArray bloco;
    if (!conexao->lerBloco(bloco, tamanho, tcpClient::kTamBuffer))
        return false;
    // Every NUL ends one text; what follows the last one is dropped.
    int inicio = 0;
    for (int fim = bloco.indexOf('\0'); fim >= 0; inicio = fim + 1, fim = bloco.indexOf('\0', inicio))
        *textos << QString::fromLatin1(bloco.constData() + inicio, fim - inicio);
    return true;
}

// A keyboard-message answer passed on as it came; an answer without its block says nothing.
int comandos::mensagensTeclado(tcpClient* conexao, uint16_t nrTicket,
                               void (comandos::*resposta)(uint16_t, QStringList))
{
    QStringList textos;
    bool vazia = false;
    if (!lerMensagensTeclado(conexao, &textos, &vazia))
        return 1;
    if (!vazia)
        emit(this->*resposta)(nrTicket, textos);
    return 0;
}

int comandos::ack_getMensagensTD40(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMensagensTD40()");
    return mensagensTeclado(conexao, nrTicket, &comandos::getMensagensTD40Ok);
}

int comandos::ack_getMensagensTMCD(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMensagensTMCD()");
    return mensagensTeclado(conexao, nrTicket, &comandos::getMensagensTMCDOk);
}

int comandos::ack_getMensagensTD50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMensagensTD50()");
    return mensagensTeclado(conexao, nrTicket, &comandos::getMensagensTD50Ok);
}
