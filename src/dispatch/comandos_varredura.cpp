// Handlers that the command catalogue names apart although they read their answer as another
// handler does (the shared handler tells the codes apart), and answers no window asks for yet:
// the plain TD50 macro list and the embark entries of a route-guide layout.
#include <QMap>

#include "core/rotograma.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

// clang-format off
#define REPASSE(nome, alvo)                                                          \
    int comandos::nome(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)    \
    {                                                                                \
        return alvo(conexao, nrComando, nrTicket);                                   \
    }

REPASSE(ack_inserirGrupo, ack_manipularGrupoPontoAlvo)
REPASSE(ack_desembarcarGrupoPontosMulti, ack_embarcarGrupoPontosMulti)
REPASSE(ack_carregarGrupoVeiculosSelecionadosLogin, ack_carregarGrupoVeiculosLogin)
REPASSE(ack_decodificaSenhaMSC830, ack_decodificaSenhaTAVMDT)
REPASSE(ack_gerarContraSenhaMSC830, ack_gerarContraSenhaTAVMDT)
REPASSE(ack_delRotasEmbarcadas, ack_resultadoRota)
REPASSE(ack_setRotasEmbarcadas, ack_resultadoRota)
REPASSE(ack_embarcarRota, ack_resultadoRota)
REPASSE(ack_desembarcarRota, ack_resultadoRota)
REPASSE(ack_getLoginsRestricao, ack_restricaoIp)
REPASSE(ack_getPerfilRestricao, ack_restricaoIp)
REPASSE(ack_getIpsRestricao, ack_restricaoIp)
REPASSE(ack_atualizarEventoMTC600, ack_atualizarEvento)
REPASSE(ack_getEventosEntidadeMTC600, ack_getEventosEntidade)
REPASSE(ack_getAssociacaoEventoVeiculoMTC600, ack_getAssociacaoEventoVeiculo)
REPASSE(ack_inserirEventoRvs, ack_inserirEvento)
REPASSE(ack_atualizarEventoRvs, ack_atualizarEvento)
REPASSE(ack_associarEventoVeiculoRvs, ack_associarEventoVeiculo)
REPASSE(ack_getEventosEntidadeRvs, ack_getEventosEntidade)
REPASSE(ack_getAssociacaoEventoVeiculoRvs, ack_getAssociacaoEventoVeiculo)
// clang-format on

// The client deletes every family's alert with the classic code; the service may still answer
// with a family's own delete code, whose family reply follows the acceptance.
int comandos::ack_excluirEventoRvs(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_excluirEventoRvs()");
    struct familia {
        uint16_t codigo;
        void (comandos::*excluido)(uint16_t);
    };
    static const familia familias[] = {
        {276, &comandos::excluirEventoRvsOk},
        {282, &comandos::excluirEventoMotosOk},
        {325, &comandos::excluirEventoRondaveliaOk},
        {331, &comandos::excluirEventoMirabeckLightOk},
    };
    void (comandos::*resposta)(uint16_t) = &comandos::excluirEventoTavrinCaminhoneiroOk;
    for (const familia& f : familias)
        if (f.codigo == nrComando)
            resposta = f.excluido;
    return lerAlteracaoEvento(conexao, nrComando, nrTicket, resposta);
}

int comandos::ack_getMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMacroTd50()");
    return lerMacrosTd50(conexao, nrTicket, false);
}

namespace {
struct linhaEmbarqueRotograma : linhaServidor {  // 454
    uint32_t id = 0, valor1 = 0, valor2 = 0, valor3 = 0, valor4 = 0;
    int texto1, texto2;
    linhaEmbarqueRotograma()
    {
        numero(id);
        texto1 = texto(512);
        texto2 = texto(512);
        for (uint32_t* v : {&valor1, &valor2, &valor3, &valor4})
            numero(*v);
    }
};
}  // namespace

// Each row is one entry under its id; a later row of the same id replaces it.
int comandos::ack_getLayoutRotogramaEmbarcado(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getLayoutRotogramaEmbarcado()");
    linhaEmbarqueRotograma l;
    QMap<uint32_t, rotogramaEmbarque> entradas;
    if (!lerArrays(conexao, l, [&] {
            entradas.insert(l.id, rotogramaEmbarque{l.t(l.texto1), l.t(l.texto2), l.valor1, l.valor2,
                                                    l.valor3, l.valor4});
        }))
        return 1;
    emit getRotogramaEmbarqueOk(entradas);
    return 0;
}
