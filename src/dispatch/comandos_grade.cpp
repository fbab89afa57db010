// The service's answers to the grid's vehicle commands: small reports and queries of one
// vehicle, the lists the operation start offers, pending commands, command groups, reference
// points and camera pictures. Lists that the store keeps are stored before they are announced.
#include <QStringList>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/destinolista.h"
#include "net/tcpclient.h"
#include "store/dadospontoreferencia.h"

namespace {

using escrita = std::function<void()>;

// A row of the positions report (answer 15); values 18, 19 and 22 are read and not used.
struct linhaRelatorioPosicao : linhaServidor {
    uint8_t velocidade = 0, ignicao = 0, bloqueio = 0, bateria = 0, satelite = 0, memoria = 0, gps = 0;
    // The field numero hides the base's function of the same name, which is why the constructor
    // has to call linhaServidor::numero in full.
    uint16_t numero = 0, rpm = 0;
    uint32_t hodometro = 0, naoUsado = 0;
    double latitude = 0, longitude = 0;
    int data, estado, municipio, rua, bairro, ponto, bateria2, gps2, temperatura1, temperatura2, temperatura3;
    linhaRelatorioPosicao() : linhaServidor(true)
    {
        // The 26 registrations follow the order of arrival, counted from 0 for the date to 25 for
        // the third temperature. Moving or removing one shifts every value after it.
        data = texto(512);
        linhaServidor::numero(velocidade);
        linhaServidor::numero(ignicao);
        linhaServidor::numero(bloqueio);
        linhaServidor::numero(bateria);
        linhaServidor::numero(latitude);
        linhaServidor::numero(longitude);
        estado = texto(512);
        municipio = texto(512);
        rua = texto(512);
        bairro = texto(512);
        linhaServidor::numero(numero);
        linhaServidor::numero(satelite);
        linhaServidor::numero(memoria);
        linhaServidor::numero(gps);
        linhaServidor::numero(rpm);
        ponto = texto(512);
        linhaServidor::numero(hodometro);
        // One field takes all the skipped values, each overwriting the one before. They still have
        // to be registered to keep the later ones in place.
        linhaServidor::numero(naoUsado);
        linhaServidor::numero(naoUsado);
        bateria2 = texto(512);
        gps2 = texto(512);
        linhaServidor::numero(naoUsado);
        temperatura1 = texto(512);
        temperatura2 = texto(512);
        temperatura3 = texto(512);
    }
};

// Rows of texts only, 512 bytes each (answers 58 and 78).
struct linhaTextos : linhaServidor {
    // Index of the first text; the others follow it one by one, and at() relies on that.
    int primeiro;
    // n is the number of texts in a row and must be at least 1, as the first is registered in any
    // case. With n = 3 the loop adds two more, and at() accepts 0 to 2.
    explicit linhaTextos(int n)
    {
        primeiro = texto(512);
        for (int i = 1; i < n; ++i)
            texto(512);
    }
    QString at(int i) const { return t(primeiro + i); }
};

// One operation per row: who started it and when, who ended it and when, then the route's id and
// name.
struct linhaOperacao : linhaServidor {  // answer 80
    uint32_t veioid = 0, rotoid = 0;
    int loginIni, dataIni, loginFim, dataFim, rota;
    linhaOperacao() : linhaServidor(true)
    {
        numero(veioid);
        loginIni = texto(512);
        dataIni = texto(512);
        loginFim = texto(512);
        dataFim = texto(512);
        numero(rotoid);
        rota = texto(512);
    }
};

struct linhaLoginOnline : linhaServidor {  // answer 81
    uint32_t logoid = 0;
    int login, ipLogin, ipConexao, data;
    linhaLoginOnline() : linhaServidor(true)
    {
        numero(logoid);
        login = texto(512);
        ipLogin = texto(512);
        ipConexao = texto(512);
        data = texto(512);
    }
};

// Counted from zero, the unused values are the number and the description between the name and
// alvo; without their registration alvo would be matched to the wrong value.
struct linhaGrupoPontos : linhaServidor {  // answer 46; values 2 and 3 are not used
    uint32_t grpooid = 0, naoUsado = 0;
    uint8_t alvo = 0;
    int nome, descricao;
    linhaGrupoPontos() : linhaServidor(true)
    {
        numero(grpooid);
        nome = texto(512);
        numero(naoUsado);
        descricao = texto(512);
        numero(alvo);
    }
};

// The first two values describe the layout itself and the other three one of its groups, so the
// layout is repeated in every row.
struct linhaLayoutGrupoPontos : linhaServidor {  // answer 218
    uint32_t lgpoid = 0, grupo = 0;
    int layout, nomeGrupo, layoutGrupo;
    linhaLayoutGrupoPontos()
    {
        numero(lgpoid);
        layout = texto(512);
        numero(grupo);
        nomeGrupo = texto(512);
        layoutGrupo = texto(512);
    }
};

// The command id has 64 bits, and the list that carries it in ack_getComandosPendentes is just as
// wide.
struct linhaComandoPendente : linhaServidor {  // answer 71
    uint64_t comoid = 0;
    uint32_t logoid = 0;
    int login, comando, data, parametros;
    linhaComandoPendente()
    {
        numero(comoid);
        numero(logoid);
        login = texto(512);
        comando = texto(512);
        data = texto(512);
        parametros = texto(512);
    }
};

struct linhaAudioAvd : linhaServidor {  // answer 210
    uint16_t mesgoid = 0;
    int nome;
    linhaAudioAvd() : linhaServidor(true)
    {
        numero(mesgoid);
        nome = texto(512);
    }
};

}  // namespace

// The rows go on top of what the store holds: the requester empties it before it asks. An
// answer to an earlier request is read and dropped, or the report would hold both.
int comandos::ack_relatorioPosicoes(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_relatorioPosicoes()");
    // Settled before the reading starts, so one answer is either stored whole or dropped whole,
    // even if a new request is made in the meantime.
    const bool atual = m_conf->pedidoRelatorioPosicoesAtual(nrTicket);
    linhaRelatorioPosicao l;
    // The writes of one array wait here until it has been read to its end, so an array that breaks
    // off halfway stores none of its rows.
    QList<escrita> pendentes;
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    for (int a = 0; a < arrays; ++a) {
        const bool lido = lerArray(conexao, l, [&] {
            // Texts and numbers are copied into the closure, because l is filled again by the next
            // row before any of the writes runs.
            pendentes << [c = m_conf, data = l.t(l.data), v = l.velocidade, ign = l.ignicao, blq = l.bloqueio,
                          bat = l.bateria, lat = l.latitude, lon = l.longitude, uf = l.t(l.estado),
                          mun = l.t(l.municipio), rua = l.t(l.rua), bairro = l.t(l.bairro), num = l.numero,
                          sat = l.satelite, mem = l.memoria, gps = l.gps, rpm = l.rpm, ponto = l.t(l.ponto),
                          hod = l.hodometro, t1 = l.t(l.temperatura1), t2 = l.t(l.temperatura2),
                          b2 = l.t(l.bateria2), g2 = l.t(l.gps2), t3 = l.t(l.temperatura3)] {
                // The arguments do not follow the order of arrival: the second battery and GPS
                // values stand between the second and third temperatures. Check against
                // insRelatorioPosicoes when adding one, as many of the neighbours share a type and
                // a swap would compile.
                c->insRelatorioPosicoes(data, v, ign, blq, bat, lat, lon, uf, mun, rua, bairro, num, sat, mem, gps,
                                        rpm, ponto, hod, t1, t2, b2, g2, t3);
            };
        });
        // Arrays already written stay in the store when a later one fails; only the broken one is
        // lost, and comandoAceito is not sent.
        if (!lido)
            return 1;
        // The array's writes are handed over together, in one call to gravarEmTransacao, not row
        // by row.
        if (atual)
            gravarEmTransacao(m_conf, pendentes, [](const escrita& e) { e(); });
        // Emptied for a dropped answer too. Without this, arrays of 100 and 50 rows would be
        // written as 100 and then 150, the first hundred twice.
        pendentes.clear();
    }
    if (!atual)
        SLOG(LOG_REDE, " relatório de posições de um pedido anterior (bilhete %u): descartado", nrTicket);
    // Also sent for a dropped answer: that request was answered, even if its rows are no longer
    // wanted.
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_relatorioMensagens(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_relatorioMensagens()");
    // The three texts of a row are the date, the message and the origin, in that order.
    linhaTextos l(3);
    QStringList datas, mensagens, origens;
    if (!lerArrays(conexao, l, [&] {
            datas << l.at(0);
            mensagens << l.at(1);
            origens << l.at(2);
        }))
        return 1;
    emit relatorioMensagensOk(nrTicket, datas, mensagens, origens);
    return 0;
}

int comandos::ack_relatorioOperacao(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_relatorioOperacao()");
    linhaOperacao l;
    // Seven parallel lists with one entry per operation in each; index i must mean the same
    // operation in all of them.
    QList<uint32_t> veiculos, rotas;
    QStringList loginsIni, datasIni, loginsFim, datasFim, nomesRota;
    if (!lerArrays(conexao, l, [&] {
            veiculos << l.veioid;
            loginsIni << l.t(l.loginIni);
            datasIni << l.t(l.dataIni);
            loginsFim << l.t(l.loginFim);
            datasFim << l.t(l.dataFim);
            rotas << l.rotoid;
            nomesRota << l.t(l.rota);
        }))
        return 1;
    emit relatorioOperacaoOk(nrTicket, veiculos, loginsIni, datasIni, loginsFim, datasFim, rotas, nomesRota);
    return 0;
}

int comandos::ack_relatorioLoginOnline(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_relatorioLoginOnline()");
    linhaLoginOnline l;
    QList<uint32_t> ids;
    QStringList logins, ipsLogin, ipsConexao, datas;
    if (!lerArrays(conexao, l, [&] {
            ids << l.logoid;
            logins << l.t(l.login);
            ipsLogin << l.t(l.ipLogin);
            ipsConexao << l.t(l.ipConexao);
            datas << l.t(l.data);
        }))
        return 1;
    emit relatorioLoginOnlineOk(nrTicket, ids, logins, ipsLogin, ipsConexao, datas);
    return 0;
}

int comandos::ack_getNotas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getNotas()");
    // Same row type as in ack_relatorioMensagens but another meaning by position: the note comes
    // first, then its date and its login.
    linhaTextos l(3);
    QStringList notas, datas, logins;
    if (!lerArrays(conexao, l, [&] {
            notas << l.at(0);
            datas << l.at(1);
            logins << l.at(2);
        }))
        return 1;
    emit getNotasOk(nrTicket, notas, datas, logins);
    return 0;
}

// Only the id, name and alvo of each group go on; the description is read and left behind.
int comandos::ack_getGrupo(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getGrupo()");
    linhaGrupoPontos l;
    QList<uint32_t> ids;
    QStringList nomes;
    QList<uint8_t> alvos;
    if (!lerArrays(conexao, l, [&] {
            ids << l.grpooid;
            nomes << l.t(l.nome);
            alvos << l.alvo;
        }))
        return 1;
    emit getGrupoOk(nrTicket, ids, nomes, alvos);
    return 0;
}

// The layout and its name are those of the last row.
int comandos::ack_getLayoutGruposPontoAtual(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutGruposPontoAtual()");
    linhaLayoutGrupoPontos l;
    // Both keep these starting values when the answer brings no rows, and the signal then goes out
    // with id 0 and an empty layout name.
    uint32_t lgpoid = 0;
    QString layout;
    QList<uint32_t> ids;
    QStringList nomes, layouts;
    if (!lerArrays(conexao, l, [&] {
            lgpoid = l.lgpoid;
            layout = l.t(l.layout);
            ids << l.grupo;
            nomes << l.t(l.nomeGrupo);
            layouts << l.t(l.layoutGrupo);
        }))
        return 1;
    emit getLayoutGruposPontoAtualOk(nrTicket, lgpoid, layout, ids, nomes, layouts);
    return 0;
}

// The current point group, TD40 layout and classic action of a vehicle: a pop-up each, with
// a text of its own when the vehicle carries none.
int comandos::mostrarAtual(tcpClient* conexao, const QString& titulo, const QString& nenhum)
{
    uint32_t naoUsado = 0;
    char nome[512] = {};
    // Two values are asked for, but fewer is no error here: it is how a vehicle that carries
    // nothing answers.
    const int lidos = conexao->parser({campo(naoUsado), texto(nome)});
    // Tested before the count, so that a frame which could not be read is not shown to the
    // operator as "nothing embarked".
    if (conexao->leituraFalhou())
        return 1;
    // With two values the name is shown; with none or one the text in nenhum takes its place. The
    // pop-up is event 8 with a title and a text.
    emit novoEvento(8, {titulo, lidos >= 2 ? QString::fromLatin1(nome) : nenhum});
    return 0;
}

// This and the next two handlers differ only in the title and the text for nothing embarked. The
// result is a pop-up and not an answer to a window, so the ticket is not used.
int comandos::ack_getGrupoAtual(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getGrupoAtual()");
    return mostrarAtual(conexao, tr("Grupo Atual"), tr("Nenhum grupo de pontos embarcado."));
}

int comandos::ack_getLayoutAtual(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getLayoutAtual()");
    return mostrarAtual(conexao, tr("Layout Atual"), QStringLiteral("Nenhum layout de teclado embarcado."));
}

int comandos::ack_getAcaoEmbarcadaAtual(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getAcaoEmbarcadaAtual()");
    return mostrarAtual(conexao, tr("Ação Embarcada Atual"), QStringLiteral("Nenhuma Ação Embarcada."));
}

int comandos::ack_getComandosPendentes(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getComandosPendentes()");
    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // The zone text is the same for all the rows, so it is built once, with its leading blank.
    const QString fuso = QLatin1Char(' ') + m_conf->textoFusoHorario();
    linhaComandoPendente l;
    QList<uint64_t> comoids;
    QList<uint32_t> logoids;
    QStringList logins, descricoes, datas, parametros;
    if (!lerArrays(conexao, l, [&] {
            comoids << l.comoid;
            logoids << l.logoid;
            logins << l.t(l.login);
            descricoes << l.t(l.comando);
            // The time comes in the server's zone. It is converted first and the zone text
            // appended afterwards, since formato has no place for it.
            datas << m_conf->deHorarioServidor(l.t(l.data), formato) + fuso;
            parametros << l.t(l.parametros);
        }))
        return 1;
    emit getComandosPendentesOk(nrTicket, comoids, logoids, logins, descricoes, datas, parametros);
    return 0;
}

// The command id comes from the request's ticket, whole.
int comandos::ack_cancelarComando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_cancelarComando( )");
    // The answer does not name the command, so the id is taken from the data kept under the
    // ticket. toULongLong keeps all 64 bits and gives 0 when the text is not a number.
    const uint64_t comoid = m_conf->getComando(nrTicket).dados.toULongLong();
    // No values are expected, so the count is ignored and only a failed reading matters.
    conexao->parser({});
    if (conexao->leituraFalhou()) {
        SLOG(LOG_ERRO, " erro ret = %d", -1);
        return -1;
    }
    // The specific signal goes first, with the id of the cancelled command, and the general
    // acceptance follows; after a failed reading neither is sent.
    emit cancelarComandoOk(nrTicket, comoid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_inserirGrupoComando(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirGrupoComando( )");
    uint32_t oid = 0;
    const int lidos = conexao->parser({campo(oid)});
    // Without the new group's id there is nothing to announce, so an answer with no values is
    // treated like one that failed: logged, -1 and no signal.
    if (lidos < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_ERRO, " ret =%d", lidos);
        return -1;
    }
    emit inserirGrupoComandoOk(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Without a name the answer still arrives, empty: the grid then leaves its cells alone. An
// answer that cannot be read also gives the requester an empty name, so it waits no longer.
int comandos::ack_getPontoReferencia(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getPontoReferencia()");
    char nome[512] = {};
    const int lidos = conexao->parser({texto(nome)});
    if (conexao->leituraFalhou()) {
        emit getPontoReferenciaOk(nrTicket, QString());
        return 1;
    }
    // A missing name is only logged. The buffer was zeroed, so the signal below sends an empty
    // text and the handler still returns 0.
    if (lidos < 1)
        SLOG(LOG_ERRO, " ack_getPontoReferencia ret = %d", lidos);
    emit getPontoReferenciaOk(nrTicket, QString::fromLatin1(nome));
    return 0;
}

int comandos::ack_RequisitarImagem(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_RequisitarImagem()");
    uint8_t resposta = 0;
    uint32_t idImagem = 0;
    const int lidos = conexao->parser({campo(resposta), campo(idImagem)});
    // Both values are needed: with only the reply code, the image id would still be its initial 0
    // and could be taken for a real one.
    if (lidos < 2 || conexao->leituraFalhou()) {
        SLOG(LOG_ERRO, " Erro ao obter a resposta.");
        return 1;
    }
    // The reply code is passed on without being judged here, so a receiver has to look at it
    // before using the image id.
    emit requisistarImagemOk(nrTicket, resposta, idImagem);
    return 0;
}

// The audio messages go only to the store. The handler sends no signal of its own and ignores the
// ticket; the result of lerListaArmazenada is its result.
int comandos::ack_getMensagemAudioAvd(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getMensagemAudioAvd()");
    linhaAudioAvd l;
    return lerListaArmazenada(conexao, l, {&cliConf::limparAudioAvd, [&]() -> escrita {
               // Id and name are captured by value, as l already holds another row when a deferred
               // write runs.
               return [c = m_conf, id = l.mesgoid, nome = l.t(l.nome)] { c->insAudioAvd(id, nome); };
           }});
}
