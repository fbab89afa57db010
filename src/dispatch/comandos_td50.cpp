// The answers of the TD50 macros and keypad layouts: saves, deletes, a macro's fields, a
// layout's buttons, the layout a vehicle carries and one of its macros, the lock.
#include <QStringList>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhastd50.h"
#include "net/tcpclient.h"
#include "store/dadosmacrotd50.h"

namespace {
using escrita = std::function<void()>;
}  // namespace

// A save answer carries the stored id: the reply, then the acceptance.
int comandos::idGravado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket,
                        void (comandos::*resposta)(uint16_t, uint32_t))
{
    uint32_t id = 0;
    const int ret = conexao->parser({campo(id)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " comando =%u ret =%d", nrComando, ret);
        return -1;
    }
    emit(this->*resposta)(nrTicket, id);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// An answer without values: its one reply, no acceptance.
int comandos::semValores(tcpClient* conexao, uint16_t nrTicket, void (comandos::*resposta)(uint16_t))
{
    conexao->parser({});
    if (conexao->leituraFalhou())
        return -1;
    emit(this->*resposta)(nrTicket);
    return 0;
}

int comandos::ack_insMacroTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insMacroTd50()");
    return idGravado(conexao, nrComando, nrTicket, &comandos::insMacroTd50Ok);
}

int comandos::ack_insLayoutTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insLayoutTd50()");
    return idGravado(conexao, nrComando, nrTicket, &comandos::insLayoutTd50Ok);
}

int comandos::ack_delMacroTD50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_delMacroTD50()");
    return semValores(conexao, nrTicket, &comandos::delMacroOk);
}

int comandos::ack_blockLayoutTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_blockLayoutTd50()");
    return semValores(conexao, nrTicket, &comandos::blockLayoutTd50Ok);
}

// The fields of the macro the request named replace its stored ones.
int comandos::ack_getDetalheMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheMacroTd50()");
    const uint32_t macro = m_conf->getComando(nrTicket).dados.toUInt();
    m_conf->remMacroTd50Campos(macro);
    linhaCampoMacroTd50 l;
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> escrita {
        SLOG(LOG_REDE, "dttdoid=%d dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d", l.dttdoid, l.tipo,
             l.funcao, l.coluna, l.obrigatorio);
        return [c = m_conf, macro, tipo = l.tipo, funcao = l.funcao, coluna = l.coluna, obr = l.obrigatorio] {
            c->insMacroTd50Campo(macro, tipo, funcao, coluna, obr);
        };
    }});
    if (r == 0)
        emit getDetalheMacroTd50Ok(nrTicket);
    return r;
}

// The buttons of the layout the request named replace its stored ones.
int comandos::ack_getDetalheLayoutTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheLayoutTd50()");
    const uint32_t layout = m_conf->getComando(nrTicket).dados.toUInt();
    m_conf->remLayoutTd50Menus(layout);
    linhaMenuTd50 l;
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> escrita {
        SLOG(LOG_REDE, "lttmmttdoid=%d lttmnome=%s lttmpos=%d lttmmttdoidprox=%d atalho=%d tipo=%d prox_default=%d enviar=%d",
             l.mttdoid, SL1(l.t(l.nome)), l.pos, l.proximo, l.atalho, l.tipo, l.proxDefault, l.enviar);
        return [c = m_conf, layout, m = l.mttdoid, nome = l.t(l.nome), pos = l.pos, prox = l.proximo, atalho = l.atalho,
                tipo = l.tipo, def = l.proxDefault, enviar = l.enviar] {
            c->insLayoutTd50Menu(layout, m, nome, pos, prox, atalho, tipo, def, enviar);
        };
    }});
    if (r == 0)
        emit getDetalheLayoutTd50Ok(nrTicket);
    return r;
}

// The first row of the first array is the last embark's status and date; every other row is
// one button of the layout on board. Buttons of type 0 name the vehicle's current macros.
int comandos::ack_getLayoutAtualTd50(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, "> ack_%p %d %d", static_cast<void*>(conexao), nrComando, nrTicket);
    const uint32_t veioid = m_conf->getComando(nrTicket).dados.toUInt();
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaStatusLayoutTd50 status;
    linhaLayoutAtualTd50 l;
    QList<QStringList> linhas;
    QString nome;
    QList<QPair<uint32_t, QString>> atuais;
    for (int a = 0; a < arrays; ++a) {
        if (!conexao->darVez() || conexao->parser_array() == 0xFF || conexao->leituraFalhou()) {
            SLOG(LOG_REDE, " Erro ao obter dados do array.");
            return 1;
        }
        conexao->iniciarLeituraArray();
        if (a == 0)
            status.lerLinha(conexao);
        SLOG(LOG_REDE, "Comeco do while...");
        while (l.lerLinha(conexao) >= 0) {
            linhas << (l.textos() << l.t(l.extra));
            nome = l.nomeLayout();
            if (l.tipo == 0)
                atuais << qMakePair(l.proximo, l.t(l.nome));
        }
    }
    if (conexao->leituraFalhou())
        return 1;  // a row refused: nothing of the answer is stored
    gravarEmTransacao(m_conf, atuais, [this](const QPair<uint32_t, QString>& m) {
        m_conf->insMacroTd50Atual(m.first, m.second);
    });
    emit getLayoutAtualMacroTd50Ok(nrTicket, veioid, nome, linhas, static_cast<char>(status.status),
                                   status.t(status.data));
    return 0;
}

// One macro of the vehicle's layout, for the fill-in form. Every row is read; the first is
// the macro. An answer without a row is unexpected: no form opens.
int comandos::ack_getMacroTd50Atual(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMacroTd50Atual()");
    linhaMacroTd50Atual l;
    dadosMacroTd50 macro;
    bool achou = false;
    if (!lerArrays(conexao, l, [&] {
            if (!achou)
                macro = dadosMacroTd50(l.mttdoid, l.t(l.nome), l.t(l.conteudo), l.t(l.macro),
                                       l.inicial == linhaMacroTd50Atual::kSemInicial ? 1 : l.inicial);
            achou = true;
        }))
        return 1;
    if (!achou)
        return 1;
    emit getMacroTd50AtualOk(macro, nrTicket);
    return 0;
}
