// Logins and their rights, the vehicles and vehicle groups each login sees, the AVD embedded
// actions of the audit-log filter and the IP-restriction profiles.
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {

using escrita = std::function<void()>;

// A row read into texts by its letters, in tag order: U a 32-bit number (written in decimal),
// s a Latin-1 text, t a UTF-8 text. Numbers start from 0 on every row.
struct linhaColunas : linhaServidor {
    // The format pointer is kept and read again by colunas(), so the string must outlive the row;
    // the callers here pass literals. A letter other than U is registered as a text, and whether
    // it is s or t matters only when it is decoded.
    explicit linhaColunas(const char* formato) : linhaServidor(true), m_formato(formato)
    {
        int numeros = 0;
        // Adds 1 for a U and 0 for another letter, so "UttUU" gives 3. The count has to be known
        // before the second pass, because numero() is handed elements of the vector and resizing
        // it later could move them.
        for (const char* f = formato; *f; ++f)
            numeros += *f == 'U';
        m_numeros.assign(static_cast<size_t>(numeros), 0);  // no reallocation after this
        size_t n = 0;
        // Registration follows the tag order. For "UssU" the calls are number 0, text 0, text 1,
        // number 1.
        for (const char* f = formato; *f; ++f) {
            if (*f == 'U')
                numero(m_numeros[n++]);
            else
                m_textos.push_back(texto(512));
        }
    }
    // Walks the format again with one counter for numbers and one for texts, which puts the values
    // back in column order. With "UttUU", columns 3 and 4 come from m_numeros[1] and m_numeros[2].
    QStringList colunas() const
    {
        QStringList r;
        size_t n = 0, i = 0;
        for (const char* f = m_formato; *f; ++f) {
            if (*f == 'U')
                r << QString::number(m_numeros[n++]);
            else if (*f == 't')
                r << tUtf8(m_textos[i++]);
            else
                r << t(m_textos[i++]);
        }
        return r;
    }
    // The index counts the U letters alone, not the columns, and must be below their number: in
    // "UssU" the fourth column is numeroNa(1).
    uint32_t numeroNa(size_t i) const { return m_numeros[i]; }
    // Decodes through t() whatever the letter, so it suits s columns; a t column has to be read
    // through colunas().
    QString textoNa(size_t i) const { return t(m_textos[i]); }

private:
    const char* m_formato;
    std::vector<uint32_t> m_numeros;
    std::vector<int> m_textos;
};

// The ticket's parameters of a login request: [login or id, name, e-mail, password, masks].
struct loginPedido {
    // Kept as a QVariant because an insert reads it as text and an update as a 32-bit id.
    QVariant primeiro;
    QString nome, email, senha;
    uint64_t vis = 0, com = 0, esp = 0;
    bool valido = false;
};

// Seven entries are needed since indexes 0 to 6 are read. A shorter list gives back the defaults
// with valido false, which callers must test before storing.
loginPedido lerPedido(cliConf* conf, uint16_t ticket)
{
    const QVariantList p = conf->getComando(ticket).dados.toList();
    loginPedido l;
    if (p.size() < 7)
        return l;
    // The values fill the fields in declaration order, so a field moved or added in loginPedido
    // has to be matched here. The masks are read as 64-bit numbers; toUInt() would lose their
    // upper half.
    l = {p[0], p[1].toString(), p[2].toString(), p[3].toString(),
         p[4].toULongLong(), p[5].toULongLong(), p[6].toULongLong(), true};
    return l;
}

}  // namespace

// A ticket that lost its parameters (the list was cleared) stores nothing: the answer still
// counts as read.
int comandos::ack_inserirLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirLogin()");
    uint32_t logoid = 0;
    const int lidos = conexao->parser({campo(logoid)});
    // Tested before the field count: a failed read returns 1 without a message, while an answer
    // that carries no id is reported to the user and returns 0 with no signal emitted.
    if (conexao->leituraFalhou())
        return 1;
    if (lidos < 1) {
        m_conf->getApresentador().critico(nullptr, tr("Inserir login"), tr("Erro ao inserir login."));
        return 0;
    }
    // The answer brings just the new id; the other values come from the parameters kept with the
    // ticket.
    const loginPedido p = lerPedido(m_conf, nrTicket);
    if (p.valido)
        m_conf->insLogin(logoid, p.primeiro.toString(), p.nome, p.email, p.senha, p.vis, p.com, p.esp);
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Here the first parameter is the id, not the login text. No field of the answer is used: the
// store gets the values kept with the ticket.
int comandos::ack_atualizarLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_atualizarLogin()");
    // No field is bound and the result is not used, but the call must stay: leituraFalhou() is
    // asked about this read.
    conexao->parser({});
    if (conexao->leituraFalhou())
        return 1;
    const loginPedido p = lerPedido(m_conf, nrTicket);
    if (p.valido)
        m_conf->atuLogin(p.primeiro.toUInt(), p.nome, p.email, p.senha, p.vis, p.com, p.esp);
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_excluirLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_excluirLogin()");
    conexao->parser({});
    if (conexao->leituraFalhou())
        return 1;
    const QVariantList p = m_conf->getComando(nrTicket).dados.toList();
    // One entry is enough to remove a login, so the list is tested directly; lerPedido() would
    // refuse one shorter than seven.
    if (!p.isEmpty())
        m_conf->remLogin(p.first().toUInt());
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getAssociacaoLoginVeiculo(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAssociacaoLoginVeiculo()");
    const QVariantList p = m_conf->getComando(nrTicket).dados.toList();
    // The rows carry vehicle ids alone, so the login comes from the ticket; an empty list gives 0.
    const uint32_t logoid = p.isEmpty() ? 0 : p.first().toUInt();
    linhaColunas l("U");
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparLogin_veiculo, [&]() -> escrita {
        // The id is copied out of the row because l is a single object refilled row after row; a
        // write holding a reference to it could see a later row's value.
        return [c = m_conf, logoid, veioid = l.numeroNa(0)] { c->insLogin_veiculo(logoid, veioid); };
    }});
    if (r == 0)
        emit getAssociacaoLoginVeiculoOk(nrTicket, logoid);
    return r;
}

// The table is emptied first: an answer asked for by an earlier opening never doubles the list.
int comandos::ack_getVeiculosGerenciadora(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getVeiculosGerenciadora()");
    linhaColunas l("Uss");
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparVeiculoGerenciadora, [&]() -> escrita {
        // Numbers and texts are counted apart, so in "Uss" the id and the plate both have index 0
        // and the client has index 1.
        return [c = m_conf, id = l.numeroNa(0), placa = l.textoNa(0), cliente = l.textoNa(1)] {
            c->insVeiculoGerenciadora(id, placa, cliente);
        };
    }});
    if (r == 0)
        emit getVeiculosGerenciadoraOk(nrTicket);
    return r;
}

// Appends to the list without clearing it and turns the bool of lerArrays() into 0 for success and
// 1 for failure. After a failure the list may hold part of the rows, so callers return before
// emitting it.
int comandos::lerLinhasColunas(tcpClient* conexao, const char* formato, QList<QStringList>* linhas)
{
    linhaColunas l(formato);
    return lerArrays(conexao, l, [&] { *linhas << l.colunas(); }) ? 0 : 1;
}

// 401 and 402: the groups a login may not see and those it may.
int comandos::ack_carregarGrupoVeiculosLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarGrupoVeiculosLogin() %u", nrComando);
    QList<QStringList> grupos;
    if (lerLinhasColunas(conexao, "Ut", &grupos) != 0)
        return 1;
    // Only 402 is tested; another number routed here would be announced as the groups the login
    // may not see.
    if (nrComando == 402)
        emit carregarGrupoVeiculosSelecionadosLoginOk(nrTicket, grupos);
    else
        emit carregarGrupoVeiculosLoginOk(nrTicket, grupos);
    return 0;
}

int comandos::ack_carregarFilhosGruposVeiculos(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarFilhosGruposVeiculos()");
    QList<QStringList> veiculos;
    if (lerLinhasColunas(conexao, "UttUU", &veiculos) != 0)
        return 1;
    // The two totals of the signal are columns 3 and 4 of the last row: if it ends in "3", "40",
    // they are 3 and 40. With no rows, value() gives an empty string and both become 0.
    const QStringList ultima = veiculos.isEmpty() ? QStringList() : veiculos.last();
    emit carregarFilhosGruposVeiculosOk(nrTicket, veiculos, ultima.value(3).toUInt(), ultima.value(4).toUInt());
    return 0;
}

int comandos::ack_associarGruposVeiculosLogin(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_associarGruposVeiculosLogin()");
    uint32_t valor = 0;
    // The number only proves that an answer came; its value is not looked at. Success is silent,
    // while a missing field or a failed read ends in the message below.
    if (conexao->parser({campo(valor)}) >= 1 && !conexao->leituraFalhou())
        return 0;
    m_conf->getApresentador().critico(nullptr, tr("Associar Grupos de Veiculos com o Login"),
                                      tr("Erro ao fazer a associacao."));
    return 1;
}

int comandos::ack_getAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcadaMTC600()");
    linhaColunas l("Us");
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparAcaoEmbarcadaMTC600, [&]() -> escrita {
        // The answer has an id and a name, so the remaining arguments of the store call are filled
        // with zeros and empty texts.
        return [c = m_conf, id = l.numeroNa(0), nome = l.textoNa(0)] {
            c->insAcaoEmbarcadaMTC600(0, id, nome, 0, QString(), QString());
        };
    }});
    if (r == 0)
        emit getAcaoEmbarcadaMTC600Ok(nrTicket);
    return r;
}

// 371, 372 and 373: the profiles' logins, the profiles and a profile's addresses.
int comandos::ack_restricaoIp(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando == 371)
        SLOG(LOG_REDE, " > ack_getLoginsRestricao()");
    QList<QStringList> linhas;
    // 371 gives four columns a row, the other two commands give two. A change of format changes
    // the columns that the receivers of the signals index.
    if (lerLinhasColunas(conexao, nrComando == 371 ? "UssU" : "Us", &linhas) != 0)
        return 1;
    if (nrComando == 371)
        emit getLoginsRestricaoOk(nrTicket, linhas);
    else if (nrComando == 372)
        emit getPerfilRestricaoOk(nrTicket, linhas);
    else
        emit getIpsRestricaoOk(nrTicket, linhas);
    return 0;
}
