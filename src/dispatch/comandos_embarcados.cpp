// Answers about what the terminals carry on board: point groups and their points, AVD-area
// groups, the names of the 15 AVD-area groups, the layouts of both kinds, the point-sequence
// upload, multi-vehicle group embarking and the embeddable routes. None is stored: the lists
// travel in the signal to the window that asked.
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"
#include "store/dadosrotas.h"

#include <cstring>

namespace {

// The constructor registers the destinations in the order the values arrive, so its lines must not
// be swapped. A number lands directly in its field; for a text only the index is kept, and t()
// turns that index into the text of the row just read.
struct linhaPontoGrupo : linhaServidor {  // the points of a point group: answer 47
    uint32_t poreoid = 0;
    int nome, descricao, acao;
    linhaPontoGrupo()
    {
        numero(poreoid);
        nome = texto(512);
        descricao = texto(512);
        acao = texto(512);
    }
};

struct linhaDetalheLayout : linhaServidor {  // a layout's entries: answers 186 and 229
    uint32_t id = 0;
    uint16_t grupo = 0;
    int nome;
    linhaDetalheLayout()
    {
        numero(id);
        nome = texto(1024);
        numero(grupo);
    }
};

// Counting from zero, the unused values are the number after the name and the description. Both
// are registered all the same, because a value is matched to its destination by position.
struct linhaGrupoAreasAvd : linhaServidor {  // AVD-area groups: answer 193; values 2 and 3 unused
    uint32_t id = 0, naoUsado = 0;
    int nome, descricao;
    linhaGrupoAreasAvd()
    {
        numero(id);
        nome = texto(512);
        numero(naoUsado);
        descricao = texto(512);
    }
};

struct linhaAreaAvdGrupo : linhaServidor {  // the areas of an AVD-area group: answer 195
    uint32_t id = 0;
    int nome, descricao;
    linhaAreaAvdGrupo()
    {
        numero(id);
        nome = texto(512);
        descricao = texto(512);
    }
};

// The order is the reverse of linhaDetalheLayout, where the id comes first, so the two row types
// cannot stand in for each other.
struct linhaLayoutAreasAvd : linhaServidor {  // AVD-area layouts: answer 228, the name first
    uint32_t id = 0;
    int nome;
    linhaLayoutAreasAvd()
    {
        nome = texto(1024);
        numero(id);
    }
};

// An embeddable route: answer 460. Tag 5 is the managing company, tag 6 the client.
struct linhaRotaEmbarcada : linhaServidor {
    // One record serves all the rows: each read overwrites its fields, and the handler copies it
    // out before the next row arrives.
    DadosRotas r;
    linhaRotaEmbarcada() : linhaServidor(true)
    {
        numero(r.idRota);
        // Taken as raw bytes into a fixed field, so a name that fills it brings no closing zero;
        // ack_getRotasEmbarcadas sets one.
        bytes(r.rtenome, sizeof r.rtenome);
        numero(r.rtetolerancia);
        numero(r.rtereacao);
        numero(r.rtedisponivel);
        numero(r.geroid);
        numero(r.clioid);
    }
};

struct linhaResultado : linhaServidor {  // the result of answers 461 to 464
    uint32_t valor = 0;
    linhaResultado() { numero(valor); }
};

}  // namespace

// The four lists run in parallel: index i in each belongs to the same point, so every row must
// append to all of them. The signal goes out once, after the last array; a failed read returns 1
// and the rows gathered so far are dropped.
int comandos::ack_getPontosGrupo(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getPontosGrupo()");
    linhaPontoGrupo l;
    QList<uint32_t> ids;
    QStringList nomes, descricoes, acoes;
    if (!lerArrays(conexao, l, [&] {
            ids << l.poreoid;
            nomes << l.t(l.nome);
            descricoes << l.t(l.descricao);
            acoes << l.t(l.acao);
        }))
        return 1;
    emit getPontosGrupoOk(nrTicket, ids, nomes, descricoes, acoes);
    return 0;
}

// The reading is left to aceitarIdNovo, which hands the new id to the lambda; the lambda adds the
// ticket, by which the answer can be matched to its request.
int comandos::ack_manipularGrupoPontoAlvo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_manipularGrupoPontoAlvo()");
    return aceitarIdNovo(conexao, nrComando, nrTicket, [&](uint32_t id) { emit inserirGrupoOk(nrTicket, id); });
}

// Same path as ack_manipularGrupoPontoAlvo; only the signal differs, so that an area group is not
// taken for a point group.
int comandos::ack_inserirGrupoAreasAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirGrupoAreasAvd()");
    return aceitarIdNovo(conexao, nrComando, nrTicket, [&](uint32_t id) { emit inserirGrupoAreasAvdOk(nrTicket, id); });
}

// Shared by the point-group and area-group layouts, whose rows are alike. It appends to the
// caller's lists, which must therefore come in empty, and turns the true of lerArrays into the 0
// that handlers return. After a 1 the lists may hold part of the rows and must not be used.
int comandos::lerDetalheLayout(tcpClient* conexao, QStringList* nomes, QList<uint32_t>* ids, QList<uint16_t>* grupos)
{
    linhaDetalheLayout l;
    return lerArrays(conexao, l, [&] {
        nomes->append(l.t(l.nome));
        ids->append(l.id);
        grupos->append(l.grupo);
    }) ? 0 : 1;
}

int comandos::ack_getDetalheLayoutGrupoPonto(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheLayoutGrupoPonto()");
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    if (lerDetalheLayout(conexao, &nomes, &ids, &grupos) != 0)
        return 1;
    emit getDetalheLayoutGrupoPontoOk(nrTicket, nomes, ids, grupos);
    return 0;
}

int comandos::ack_getDetalheLayoutGrupoAreasAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheLayoutGrupoAreasAvd()");
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    if (lerDetalheLayout(conexao, &nomes, &ids, &grupos) != 0)
        return 1;
    emit getDetalheLayoutGrupoAreasAvdOk(nrTicket, nomes, ids, grupos);
    return 0;
}

// The description is read with each row but not passed on; only ids and names travel, in parallel.
int comandos::ack_getGrupoAreasAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getGrupoAreasAvd()");
    linhaGrupoAreasAvd l;
    QList<uint32_t> ids;
    QStringList nomes;
    if (!lerArrays(conexao, l, [&] {
            ids << l.id;
            nomes << l.t(l.nome);
        }))
        return 1;
    emit getGrupoAreasAvdOk(nrTicket, ids, nomes);
    return 0;
}

// Unlike ack_getGrupoAreasAvd, the description of each row is passed on here, as a third parallel
// list.
int comandos::ack_getAreasAvdGrupo(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAreasAvdGrupo()");
    linhaAreaAvdGrupo l;
    QList<uint32_t> ids;
    QStringList nomes, descricoes;
    if (!lerArrays(conexao, l, [&] {
            ids << l.id;
            nomes << l.t(l.nome);
            descricoes << l.t(l.descricao);
        }))
        return 1;
    emit getAreasAvdGrupoOk(nrTicket, ids, nomes, descricoes);
    return 0;
}

// The names of the 15 groups in one text; an unreadable answer still reaches the window, empty,
// and is reported as unexpected.
int comandos::lerNomesGrupos(tcpClient* conexao, QStringList* nomes)
{
    char config[4096] = {};
    // The one text holds all the names, cut at "@|@". "A@|@B" gives two names and "A@|@@|@C" gives
    // three with the middle one empty, as split keeps empty parts; the later names thus keep their
    // positions. An empty text gives a list with one empty name, not an empty list.
    const int ret = conexao->parser({texto(config)});
    if (ret < 1 || conexao->leituraFalhou())
        return 1;
    *nomes = QString::fromLatin1(config).split(QStringLiteral("@|@"));
    return 0;
}

int comandos::ack_getConfigGrupoAreasAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getConfigGrupoAreasAvd()");
    QStringList nomes;
    const int r = lerNomesGrupos(conexao, &nomes);
    emit getConfigGrupoAreasAvdOk(nrTicket, nomes);
    return r;
}

int comandos::ack_getLayoutsGrupoAreasAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutsGrupoAreasAvd()");
    linhaLayoutAreasAvd l;
    QStringList nomes;
    QList<uint32_t> ids;
    if (!lerArrays(conexao, l, [&] {
            nomes << l.t(l.nome);
            ids << l.id;
        }))
        return 1;
    emit getLayoutsGrupoAreasAvdOk(nrTicket, nomes, ids);
    return 0;
}

int comandos::ack_embarcarSequenciaPontosAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_embarcarSequenciaPontosAvd()");
    // The answer has no values to collect, so a count of 0 is a success here and only a negative
    // one is an error.
    const int ret = conexao->parser({});
    if (ret < 0 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return 1;
    }
    emit embarcarSequenciaPontosAvdOk(nrTicket);
    return 0;
}

// Serves embarking and its reverse: 235 is the first, and any other code routed here is announced
// as the second. Both answers carry a single text, which is passed on as it came; without it the
// handler returns 1 and no signal goes out.
int comandos::ack_embarcarGrupoPontosMulti(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, nrComando == 235 ? " > ack_embarcarGrupoPontosMulti()" : " > ack_desembarcarGrupoPontosMulti()");
    char mensagem[4096] = {};
    if (conexao->parser({texto(mensagem)}) < 1 || conexao->leituraFalhou())
        return 1;
    if (nrComando == 235)
        emit embarcarGrupoPontosMultiOk(nrTicket, QString::fromLatin1(mensagem));
    else
        emit desembarcarGrupoPontosMultiOk(nrTicket, QString::fromLatin1(mensagem));
    return 0;
}

int comandos::ack_getRotasEmbarcadas(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getRotasEmbarcadas()");
    linhaRotaEmbarcada l;
    QList<DadosRotas> rotas;
    if (!lerArrays(conexao, l, [&] {
            // Must come before the copy on the next line: the name may fill the whole field, and
            // whoever reads the copied record as text needs the closing zero.
            l.r.rtenome[sizeof l.r.rtenome - 1] = '\0';
            rotas << l.r;
            std::memset(l.r.rtenome, 0, sizeof l.r.rtenome);  // the next row's name starts empty
        }))
        return 1;
    // The signal carries the address of a local list, which is gone once this handler returns.
    // Receivers have to be called directly and copy what they want to keep; a queued connection
    // would find the list destroyed.
    emit getRotasEmbarcadasOk(&rotas);
    return 0;
}

// Only each array's first row counts; the value after the last array is passed on.
int comandos::ack_resultadoRota(tcpClient* conexao, uint16_t nrComando, uint16_t)
{
    SLOG(LOG_REDE, " > ack_resultadoRota() %d", nrComando);
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    // Remains 0 when there are no arrays or none of them has a row, and that 0 is then announced.
    uint32_t resultado = 0;
    for (int a = 0; a < arrays; ++a) {
        // Row and flag are made anew for each array, so the first row counts again in every one.
        linhaResultado l;
        bool primeira = true;
        if (!lerArray(conexao, l, [&] {
                // With a first array of 7 and 9 and a second of 3, resultado becomes 7, ignores
                // the 9 and ends as 3. A last array without rows would leave the 7 standing.
                if (primeira)
                    resultado = l.valor;
                primeira = false;
            }))
            return 1;
    }
    // The four answers differ only in the signal; 464 takes the default branch. None of these
    // signals carries the ticket.
    switch (nrComando) {
    case 461: emit delRotasEmbarcadasOk(resultado); break;
    case 462: emit setRotasEmbarcadasOk(resultado); break;
    case 463: emit embarcarRotaOk(resultado); break;
    default: emit desembarcarRotaOk(resultado); break;
    }
    return 0;
}
