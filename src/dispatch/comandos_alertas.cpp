// Answers to the onboard-alert requests. The family of an answer follows from its code
// (core/familiaalerta.h), and so do the reply signals it emits (one row per family below).
// The insert, update, delete and association answers write nothing here: the session hub
// applies them from the ticket. The list answers are read whole before anything is written,
// so an answer cut short changes nothing. Also the lists the AVD rows offer.
#include <QList>
#include <QSet>
#include <functional>

#include "core/cliconf.h"
#include "core/familiaalerta.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

namespace {

constexpr uint8_t kTipoAvd = 2;

struct eventoRecebido {
    uint32_t eveoid;
    QString evento, acao, login, fuso;
};

uint8_t tipoDaFamilia(uint16_t nrComando)
{
    const familiaAlerta* f = familiasAlerta::porCodigo(nrComando);
    return f ? f->tipo : familiasAlerta::classica().tipo;
}

// A family's reply signals. The AVD family's insert and association answers are plain
// acceptances (its form reloads its part of the store itself).
struct sinaisFamilia {
    uint8_t tipo;
    void (comandos::*inserido)(uint32_t, uint16_t);
    void (comandos::*atualizado)(uint16_t);
    void (comandos::*associado)(uint16_t);
    void (comandos::*associacoes)(uint16_t);
};

// clang-format off
const sinaisFamilia kSinais[] = {
    {1, &comandos::inserirEventoOk, &comandos::atualizarEventoOk, &comandos::associarEventoVeiculoOk, &comandos::getAssociacaoEventoVeiculoOk},
    {2, nullptr, &comandos::atualizarEventoOk, nullptr, &comandos::getAssociacaoEventoVeiculoMTC600Ok},
    {4, &comandos::inserirEventoRvsOk, &comandos::atualizarEventoRvsOk, &comandos::associarEventoVeiculoRvsOk, &comandos::getAssociacaoEventoVeiculoRvsOk},
    {7, &comandos::inserirEventoMotosOk, &comandos::atualizarEventoMotosOk, &comandos::associarEventoVeiculoMotosOk, &comandos::getAssociacaoEventoVeiculoMotosOk},
    {8, &comandos::inserirEventoRondaveliaOk, &comandos::atualizarEventoRondaveliaOk, &comandos::associarEventoVeiculoRondaveliaOk, &comandos::getAssociacaoEventoVeiculoRondaveliaOk},
    {9, &comandos::inserirEventoMirabeckLightOk, &comandos::atualizarEventoMirabeckLightOk, &comandos::associarEventoVeiculoMirabeckLightOk, &comandos::getAssociacaoEventoVeiculoMirabeckLightOk},
    {10, &comandos::inserirEventoTavrinCaminhoneiroOk, &comandos::atualizarEventoTavrinCaminhoneiroOk, &comandos::associarEventoVeiculoTavrinCaminhoneiroOk, &comandos::getAssociacaoEventoVeiculoTavrinCaminhoneiroOk},
};
// clang-format on

const sinaisFamilia& sinais(uint16_t nrComando)
{
    const uint8_t tipo = tipoDaFamilia(nrComando);
    for (const sinaisFamilia& s : kSinais)
        if (s.tipo == tipo)
            return s;
    return kSinais[0];
}

}  // namespace

int comandos::ack_inserirEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirEvento()");
    uint32_t eveoid = 0;
    const int ret = conexao->parser({campo(eveoid)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    if (const auto inserido = sinais(nrComando).inserido)
        emit(this->*inserido)(eveoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// The delete, update and association answers carry a list that is read and dropped; then
// the acceptance, then the reply the hub applies.
int comandos::lerAlteracaoEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket,
                                 void (comandos::*resposta)(uint16_t))
{
    conexao->parser({});
    if (conexao->leituraFalhou())
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    if (resposta)
        emit(this->*resposta)(nrTicket);
    return 0;
}

int comandos::ack_excluirEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_excluirEvento()");
    return lerAlteracaoEvento(conexao, nrComando, nrTicket, &comandos::excluirEventoOk);
}

int comandos::ack_atualizarEvento(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_atualizarEvento()");
    return lerAlteracaoEvento(conexao, nrComando, nrTicket, sinais(nrComando).atualizado);
}

int comandos::ack_associarEventoVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_associarEventoVeiculo()");
    return lerAlteracaoEvento(conexao, nrComando, nrTicket, sinais(nrComando).associado);
}

// A family's alerts: each stored under the family's type (a stored id is rewritten). An
// alert the service no longer lists stays until the store is dropped.
int comandos::ack_getEventosEntidade(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getEventosEntidade()");
    linhaEvento l;
    QList<eventoRecebido> eventos;
    const bool lido = lerArrays(conexao, l, [&] {
        if (l.eveoid != 0)
            eventos << eventoRecebido{l.eveoid, l.t(l.evento), l.t(l.acao), l.t(l.login), l.t(l.fuso)};
    });
    if (!lido)
        return 1;
    const uint8_t tipo = tipoDaFamilia(nrComando);
    gravarEmTransacao(m_conf, eventos, [&](const eventoRecebido& e) {
        m_conf->insEvento(e.eveoid, e.evento, e.acao, e.login, tipo, e.fuso);
    });
    emit getEventosEntidadeOk(nrTicket);
    return 0;
}

// A family's alert-vehicle links replace those of the family's stored alerts and of every
// alert the answer names; another family's links stay, so an open form of that family still
// holds what the service has. The AVD links are only added: the AVD form empties its links
// itself before it asks.
int comandos::ack_getAssociacaoEventoVeiculo(tcpClient* conexao, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAssociacaoEventoVeiculo()");
    linhaEventoVeiculo l;
    QList<QPair<uint32_t, uint32_t>> ligacoes;
    const bool lido = lerArrays(conexao, l, [&] {
        if (l.eveoid != 0 && l.veioid != 0)
            ligacoes << qMakePair(l.eveoid, l.veioid);
    });
    if (!lido)
        return 1;
    QSet<uint32_t> nomeados;
    for (const auto& par : qAsConst(ligacoes))
        nomeados.insert(par.first);
    const uint8_t tipo = tipoDaFamilia(nrComando);
    m_conf->openSqliteTransaction();
    if (tipo != kTipoAvd) {
        m_conf->remEvento_veiculoFamilia(tipo);
        for (uint32_t eveoid : qAsConst(nomeados))
            m_conf->remEvento_veiculo(eveoid);
    }
    for (const auto& par : qAsConst(ligacoes))
        m_conf->insEvento_veiculo(par.first, par.second);
    m_conf->commitSqliteTransaction();
    emit(this->*sinais(nrComando).associacoes)(nrTicket);
    return 0;
}

// ---- What the AVD rows offer

int comandos::ack_getLayoutAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAcaoEmbarcadaMTC600()");
    linhaLayoutAcaoAvd l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparLayoutAcaoEmbarcadaMTC600, [&]() -> std::function<void()> {
        return [c = m_conf, id = l.laemoid, nome = l.t(l.nome)] { c->insLayoutAcaoEmbarcadaMTC600(id, nome); };
    }});
    if (r == 0)
        emit getLayoutAcaoEmbarcadaMTC600Ok(nrTicket);
    return r;
}

int comandos::ack_getPontosReferenciaEmbarcadosAvd(tcpClient* conexao, uint16_t, uint16_t)
{
    linhaPontoEmbarcadoAvd l;
    return lerListaArmazenada(conexao, l, {&cliConf::limparPontosReferenciaEmbarcadosAvd, [&]() -> std::function<void()> {
        return [c = m_conf, id = l.lgpdporeoid, nome = l.t(l.nome)] { c->insPontoReferenciaEmbarcadoAvd(id, nome); };
    }});
}
