// Answers of the embedded actions: the AVD actions and the lookups their rule editor offers.
#include <utility>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "dispatch/linhasmotoristas.h"
#include "net/tcpclient.h"

// Reads the service's replies about embedded actions, layouts and point groups out of the
// connection, then reports each by a signal carrying the request's ticket. Short replies are
// parsed into local variables and travel in the signal itself. Stored lists go through
// lerListaArmazenada, which writes the rows to m_conf, so their signal carries the ticket alone
// and tells the receiver that the store can be read. A nonzero return means the reply could not be
// read; apart from the point-group names, no signal is emitted then.
int comandos::ack_insAcaoEmbarcadaMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insAcaoEmbarcadaMTC600()");
    uint32_t aemoid = 0;
    const int ret = conexao->parser({campo(aemoid)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    emit insAcaoEmbarcadaMTC600Ok(nrTicket, aemoid);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaDetalheMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcadaDetalheMTC600()");
    linhaAcaoAvdDetalhe l;
    // The nullptr means nothing is cleared first: these rows are added to what the store already
    // holds.
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> std::function<void()> {
        // The returned function runs only after the whole array has been read, when l holds a
        // later row. Hence the copies by value: with three rows, capturing l by reference would
        // write the third one three times.
        return [c = m_conf, id = l.aemoid, nome = l.t(l.nome), tempo = l.aemtempo,
                condicao = l.t(l.condicao), acao = l.t(l.acao)] {
            // The first argument is the layout; this answer has none, so 0 is passed where the
            // layout detail answer passes laemoid.
            c->insAcaoEmbarcadaMTC600(0, id, nome, tempo, condicao, acao);
        };
    }});
    if (r == 0)
        emit getAcaoEmbarcadaDetalheMTC600Ok(nrTicket);
    return r;
}

int comandos::ack_getLayoutsGrupoPonto(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutsGrupoPonto()");
    linhaLayoutGrupoPonto l;
    QStringList nomes;
    QList<uint32_t> ids;
    // Both lists grow in the same callback, so position i in nomes and in ids is the same layout.
    // They are local, so a failed read drops them whole.
    if (!lerArrays(conexao, l, [&] {
            ids << l.lgpoid;
            nomes << l.t(l.nome);
        }))
        return 1;
    emit getLayoutsGrupoPontoOk(nrTicket, nomes, ids);
    return 0;
}

// The names of the point groups in one text; an unreadable answer still reaches the editor,
// empty, so it loads its action all the same.
int comandos::ack_getConfigGrupoPonto(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getConfigGrupoPonto()");
    char config[4096] = {};
    const int ret = conexao->parser({texto(config)});
    if (ret < 1 || conexao->leituraFalhou()) {
        emit getConfigGrupoPontoOk(nrTicket, QStringList());
        return -1;
    }
    // "A@|@B" gives two names. An empty text gives one empty name, not the empty list sent on
    // failure.
    emit getConfigGrupoPontoOk(nrTicket, QString::fromLatin1(config).split(QStringLiteral("@|@")));
    return 0;
}

int comandos::ack_getLayoutTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutTd50()");
    linhaLayoutTd50 l;
    // A row without its id is skipped, not written under the previous row's id.
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparLayoutTd50, [&]() -> std::function<void()> {
        // One l serves all the rows, so the id is taken and zeroed at once: after a row with id 5,
        // a row that brings none sees 0, not 5.
        const uint32_t id = std::exchange(l.lttdoid, 0);
        // An empty lambda rather than an empty std::function, because lerListaArmazenada calls
        // every entry it gathered and calling an empty one throws.
        if (id == 0)
            return [] {};
        return [c = m_conf, id, nome = l.t(l.nome), travado = l.lttdtravado != 0] { c->insLayoutTd50(id, nome, travado); };
    }});
    if (r == 0)
        emit getLayoutTd50Ok(nrTicket);
    return r;
}

// The asked layout's actions in full, with their links; every earlier link goes first.
int comandos::ack_getLayoutAcaoEmbarcadaDetalheMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAcaoEmbarcadaDetalheMTC600()");
    linhaLayoutAcaoAvdDetalhe l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparLayoutAcaoMTC600, [&]() -> std::function<void()> {
        return [c = m_conf, layout = l.laemoid, id = l.aemoid, nome = l.t(l.nome), tempo = l.aemtempo,
                condicao = l.t(l.condicao), acao = l.t(l.acao)] {
            c->insAcaoEmbarcadaMTC600(layout, id, nome, tempo, condicao, acao);
        };
    }});
    if (r == 0)
        emit getLayoutAcaoEmbarcadaDetalheMTC600Ok(nrTicket);
    return r;
}

// The first row of the first array is the last embark's status and date; every other row
// one action on board.
int comandos::ack_getLayoutAcaoEmbarcadaAtualMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAcaoEmbarcadaAtualMTC600()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaStatusEmbarque status;
    linhaAcaoAvdAtual l;
    QList<QStringList> acoes;
    for (int a = 0; a < arrays; ++a) {
        // The turn is given up before each array, and a false result from darVez ends the read
        // like a failed array header does.
        if (!conexao->darVez() || conexao->parser_array() == 0xFF || conexao->leituraFalhou()) {
            SLOG(LOG_REDE, " Erro ao obter dados do array.");
            return 1;
        }
        conexao->iniciarLeituraArray();
        // Only array 0 gives up its first row to the status. With three rows there and two in the
        // next array, acoes ends with four entries. If array 0 has no row, status keeps its
        // initial values.
        if (a == 0 && status.lerLinha(conexao) < 0)
            continue;
        while (l.lerLinha(conexao) >= 0)
            acoes << QStringList{l.t(l.primeiro), QString::number(l.aemoid), l.t(l.nome)};
    }
    // A negative lerLinha ends the loop above both at the end of an array and on a broken read;
    // this check tells them apart before a partial list is emitted.
    if (conexao->leituraFalhou())
        return 1;
    emit getLayoutAcaoEmbarcadaAtualMTC600Ok(nrTicket, acoes, status.status, status.t(status.data));
    return 0;
}

int comandos::ack_getAcaoEmbarcadaAtualMTC600(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcadaAtualMTC600()");
    char html[4096] = {};
    const int ret = conexao->parser({texto(html)});
    if (ret < 1 || conexao->leituraFalhou())
        return -1;
    emit getAcaoEmbarcadaAtualMTC600Ok(nrTicket, QString::fromLatin1(html));
    return 0;
}

int comandos::ack_insAcaoEmbarcada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insAcaoEmbarcada()");
    uint32_t acemoid = 0;
    const int ret = conexao->parser({campo(acemoid)});
    if (ret < 1 || conexao->leituraFalhou())
        return -1;
    // The new id is announced before the general acceptance; the delete answer emits its two
    // signals the other way round.
    emit insAcaoEmbarcadaOk(nrTicket, acemoid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_delAcaoEmbarcada(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_delAcaoEmbarcada()");
    // No field is wanted from this reply, so the count parser returns is ignored and only a failed
    // read counts as an error.
    conexao->parser({});
    if (conexao->leituraFalhou())
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    emit excluirAcaoEmbarcadaOk(nrTicket);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaDetalhe(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcadaDetalhe()");
    char nome[512] = {};
    char textos[8][512] = {};
    uint8_t tempos[4] = {};
    // The order here is the order of the fields in the reply: the name, then four groups of one
    // time and two texts. Group g fills tempos[g], textos[2g] and textos[2g+1], so group 2 uses
    // textos 4 and 5.
    const int ret = conexao->parser({texto(nome), campo(tempos[0]), texto(textos[0]), texto(textos[1]),
                                     campo(tempos[1]), texto(textos[2]), texto(textos[3]), campo(tempos[2]),
                                     texto(textos[4]), texto(textos[5]), campo(tempos[3]), texto(textos[6]),
                                     texto(textos[7])});
    // 13 is 1 name + 4 × 3 group fields; a reply with fewer is refused whole. Adding a field means
    // changing this number too.
    if (ret < 13 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " getAcaoEmbarcadaDetalhe erro ret = %d", ret);
        return -1;
    }
    auto t = [&](int i) { return QString::fromLatin1(textos[i]); };
    emit getAcaoEmbarcadaDetalheOk(nrTicket, QString::fromLatin1(nome), tempos[0], t(0), t(1), tempos[1], t(2), t(3),
                                   tempos[2], t(4), t(5), tempos[3], t(6), t(7));
    return 0;
}
