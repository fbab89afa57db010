// The login answer and the initial load chain: each answer stores what it received through
// the session hub and emits the signal that starts the next request.
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <cstring>

#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/respostasaguardadas.h"
#include "net/tcpclient.h"
#include "store/dadosatuador.h"
#include "store/dadosocorrencia.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {

// The total sent with each step number in loginProgresso. It is written by hand and not taken from
// kEtapasLogin, so a change to the steps has to be carried over here.
constexpr int kPassosLogin = 7;

// The requests of the login chain, each with the text that names its step (the progress text;
// the chat authorisation shows none). The customers come under 368 or 4, both answering 368.
struct etapaLogin {
    uint16_t pedido;
    const char* texto;
};
// QT_TRANSLATE_NOOP only marks the texts for the translators; the translation happens where tr is
// called. The context has to stay "comandos", the class whose tr looks them up.
constexpr etapaLogin kEtapasLogin[] = {
    {368, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Clientes")},
    {8, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Atuadores")},
    {5, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Veículos")},
    {6, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: últimas posições dos veículos")},
    {42, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Ocorrências pendentes")},
    {123, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Cadastro de relatórios")},
    {345, QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Autorização do chat")},
};

// Doubles as the membership test of the chain: 42 gives its text, while 41, which has no row,
// gives null.
const char* textoEtapa(int pedido)
{
    for (const etapaLogin& e : kEtapasLogin)
        if (e.pedido == pedido)
            return e.texto;
    return nullptr;
}

// A quantity of -1 stands for an event without a count, so that 0 can still mean a list that came
// empty.
void perfil(const char* evento, const QString& detalhe = QString(), int64_t quantidade = -1)
{
    perfilLogin::instancia().registrar(QLatin1String(evento), detalhe, quantidade);
}

// Reading the timer does not restart it, so successive calls in one handler give times counted
// from the same start.
QString ms(const QElapsedTimer& t) { return QString::number(t.elapsed()); }

}  // namespace

// Reads the one-byte array count that opens many list answers, so 255 arrays is the most one can
// announce. The output is zeroed first, and a caller gets 0 along with the false.
bool comandos::lerQuantidadeArrays(tcpClient* conexao, uint8_t* quantidade)
{
    *quantidade = 0;
    if (conexao->leia(quantidade, 1) == 1)
        return true;
    SLOG(LOG_REDE, " Erro ao obter quantidade de arrays.");
    return false;
}

// Looks at the request number alone. Whether a chain is running, and who asked, is checked in
// etapaDoLogin.
bool comandos::etapaDaCadeiaLogin(uint16_t pedido)
{
    return textoEtapa(pedido) != nullptr;
}

// Translates at each call, so the texts follow the language in use then. They keep the table's
// order, and six of the seven rows are returned.
QStringList comandos::textosProgressoLogin()
{
    QStringList textos;
    for (const etapaLogin& e : kEtapasLogin)
        if (e.pedido != 345)  // the chat authorisation shows no progress text
            textos << tr(e.texto);
    return textos;
}

// The counter rises before the signal, so the first step after ack_login has zeroed it is reported
// as 1 of 7.
void comandos::passo(const char* texto)
{
    ++passoLogin;
    emit loginProgresso(passoLogin, kPassosLogin, tr(texto));
}

// A step's own answer or refusal, on the main connection, while the chain runs: the chain's
// requests go out with the dispatcher as their requester.
const char* comandos::etapaDoLogin(tcpClient* conexao, uint16_t nrTicket) const
{
    // The null test has to come before the two calls on the connection; the short circuit protects
    // them.
    if (!m_cadeiaLogin || !conexao || conexao->getTipo() != tcpClient::principal || !conexao->respondePedido())
        return nullptr;
    // The ticket leads back to the request as it was sent. A window may ask for the vehicles with
    // the same number 5 during the login, and comparing the requester keeps its failure from
    // ending the chain.
    const stComando c = m_conf->getComando(nrTicket);
    return c.solicitante == this ? textoEtapa(c.comando) : nullptr;
}

// The login's own answer names its step by the connection it came on; a temporary connection's
// authentication is no step of the login.
const char* comandos::etapaDaResposta(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket) const
{
    // The login code goes on without a look at m_cadeiaLogin, because the chain starts only when
    // ack_login has accepted the main connection's answer.
    if (nrComando != respostasAguardadas::kCodigoLogin)
        return etapaDoLogin(conexao, nrTicket);
    if (!conexao || !conexao->respondePedido())
        return nullptr;
    switch (conexao->getTipo()) {
    case tcpClient::principal:
        return QT_TRANSLATE_NOOP("comandos", "Resposta do login");
    case tcpClient::eventos:
        return QT_TRANSLATE_NOOP("comandos", "Login da conexão de eventos");
    default:
        return nullptr;
    }
}

bool comandos::interromperLogin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket, const QString& motivo)
{
    // False means the answer was no step of the login: nothing was changed or announced, and the
    // caller still has the failure to deal with.
    const char* etapa = etapaDaResposta(conexao, nrComando, nrTicket);
    if (!etapa)
        return false;
    SLOG(LOG_REDE, " login interrompido em \"%s\": %s", etapa, SL1(motivo));
    // Lowered before the signal, so that another chain request failing afterwards, or while the
    // listeners run, finds no step in etapaDoLogin and is not announced as a second interruption.
    m_cadeiaLogin = false;
    emit loginInterrompido(tr(etapa), motivo);
    return true;
}

// The session key is a secret: only its length reaches the log.
int comandos::ack_login(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_login()");
    QElapsedTimer relogio;
    relogio.start();
    perfil("ack_login.begin", QStringLiteral("client_type=%1").arg(conexao->getTipo()));
    // Done before parsing, so an unreadable answer also leaves the old chain ended. The events
    // connection does not touch the flag here, since the chain is still running when it logs in.
    if (conexao->getTipo() == tcpClient::principal)
        m_cadeiaLogin = false;  // an earlier login's chain, left when it was cancelled, is over
    uint16_t pid = 0;
    char mensagem[512] = {0};
    uint64_t visualizacao = 0, comandos_ = 0, especial = 0;
    uint32_t classeServidor = 0, classeLocal = 0;
    uint8_t chave[16] = {0};
    // The list follows the order of the fields in the answer. There are eight, the key being the
    // last with exactly 16 bytes, and the check below counts them.
    const int lidos = conexao->parser({campo(pid), texto(mensagem), campo(visualizacao),
                                       campo(comandos_), campo(especial), campo(classeServidor),
                                       campo(classeLocal), bytesExatos(chave, sizeof chave)});
    // The connection ends the login as for any answer it could not take: one box naming it,
    // and the login dialog back.
    if (lidos < 8 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ao ler parser do login");
        perfil("ack_login.parser.error", QStringLiteral("duration_ms=%1").arg(ms(relogio)));
        return -1;
    }
    SLOG(LOG_REDE, " pid=%u mensagem=%s perm_visualizacao=%llu perm_comandos=%llu "
                   "perm_especial=%llu classe_servidor=%u classe_local=%u chave(len=%d)",
         pid, mensagem, static_cast<unsigned long long>(visualizacao),
         static_cast<unsigned long long>(comandos_), static_cast<unsigned long long>(especial),
         classeServidor, classeLocal, static_cast<int>(sizeof chave));
    // Only the main connection's answer fills the session. The events connection parses the same
    // fields but uses none of them, and other types do no more than read the answer.
    switch (conexao->getTipo()) {
    case tcpClient::principal: {
        perfil("ack_login.principal.parsed", QStringLiteral("duration_ms=%1").arg(ms(relogio)));
        // The session values, the key and the chain's state are set before the first signal,
        // because directly connected listeners run inside the emit and may already read them or
        // send requests.
        m_conf->setPid(pid);
        m_conf->setPermVisualizacao(visualizacao);
        m_conf->setPermComando(comandos_);
        m_conf->setPermEspecial(especial);
        m_conf->setClasseLocal(classeLocal);
        m_conf->setClasseServidor(classeServidor);
        std::memcpy(m_conf->chaveSessao, chave, sizeof chave);
        passoLogin = 0;
        m_cadeiaLogin = true;
        // Read once before the signals, so the decision below and the profile entry show the same
        // value even if a listener changes the setting.
        const bool carregar = m_conf->getCarregarOcorrencias();
        emit loginAceito(pid, QString::fromLatin1(mensagem));
        // The signals pass this object along; it is the pointer etapaDoLogin later compares with a
        // request's requester to recognise the chain's own requests.
        emit logado(this);
        emit getMotoristas(this);
        emit loginIsGerenciadora(this);
        if (carregar)
            emit getNotificacaoTavrinNaoConcluidas(this);
        emit getListaIdiomas(this);
        emit getUserConfigs(this);
        perfil("ack_login.principal.signals.sent",
               QStringLiteral("load_occurrences=%1 duration_ms=%2").arg(int(carregar)).arg(ms(relogio)));
        break;
    }
    // The end of the whole login: ack_getAutorizacaoChat asked for this second connection, and its
    // accepted login closes the chain before loginFinalizado is emitted.
    case tcpClient::eventos:
        perfil("ack_login.event.ready_to_finalize", QStringLiteral("duration_ms=%1").arg(ms(relogio)));
        m_cadeiaLogin = false;
        emit loginFinalizado(false);
        break;
    default:
        break;
    }
    // Clears the local copy of the key; the one in m_conf stays for the session.
    std::memset(chave, 0, sizeof chave);
    return 0;
}

// Runs one list step of the chain: announce it, read the array count, clear if asked, then read
// and store array by array. limpar and porArray may be left empty, porLinha may not. It returns 0
// when the arrays were read to the end and 1 on the first failed read, and the caller emits the
// signal for the next step.
int comandos::lerEtapa(tcpClient* conexao, linhaServidor& linha, const etapaCadeia& e, int* linhas)
{
    QElapsedTimer relogio;
    relogio.start();
    const QString nome = QLatin1String(e.nome);
    perfilLogin::instancia().registrar(nome + QStringLiteral(".begin"));
    // Announced before anything is read, so a step that then fails has already been counted and
    // shown.
    passo(e.passo);
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    // Clearing waits for the count: an answer that breaks off before it leaves the old data in
    // place.
    if (e.limpar)
        e.limpar();
    *linhas = 0;
    qint64 gravacao = 0;
    for (int a = 0; a < arrays; ++a) {
        // The comma runs porLinha first and then counts the row, so *linhas adds up over the
        // arrays. If the third array fails, the first two are already stored and stay so.
        if (!lerArray(conexao, linha, [&] { e.porLinha(), ++*linhas; }))
            return 1;
        // Storing happens between two reads, so no transaction is open while the next array is
        // awaited. Each call returns its milliseconds: 12 and 8 are logged as insert_ms=20.
        if (e.porArray)
            gravacao += e.porArray();
    }
    const QString detalhe =
        e.porArray ? QStringLiteral("arrays=%1 insert_ms=%2 duration_ms=%3").arg(arrays).arg(gravacao).arg(ms(relogio))
                   : QStringLiteral("arrays=%1 duration_ms=%2").arg(arrays).arg(ms(relogio));
    perfilLogin::instancia().registrar(nome + QStringLiteral(".done"), detalhe, *linhas);
    return 0;
}

int comandos::ack_getClientes(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getClientes()");
    linhaCliente l;
    int linhas = 0;
    // An array is written once it was read whole: a row refused stores none of it.
    QList<std::function<void()>> pendentes;
    // The clearing slot is empty, so this step removes no stored customers; it only inserts those
    // that came.
    const int r = lerEtapa(conexao, l,
                           {"ack_getClientes", textoEtapa(368), {},
                            [&] {
                                // The closure copies the fields because l is overwritten by the
                                // next row, while the writes wait until the array is complete.
                                // Capturing l by reference would store the last row again and
                                // again.
                                pendentes << [c = m_conf, id = l.clioid, nome = l.t(l.nome), telefone = l.t(l.telefone),
                                              endereco = l.t(l.endereco)] { c->insCliente(id, nome, telefone, endereco); };
                            },
                            [&] { return gravarEmTransacao(m_conf, pendentes, [](const std::function<void()>& e) { e(); }); }},
                           &linhas);
    // Emitted after the last array was stored; on a failure the chain does not move on from here.
    if (r == 0)
        emit loginClientesOk(this);
    return r;
}

int comandos::ack_getAtuadores(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getAtuadores()");
    linhaAtuador l;
    QList<dadosAtuador> lista;
    int linhas = 0;
    // Works like the customers' step, but the rows become dadosAtuador values, so no write
    // closures are needed.
    const int r = lerEtapa(
        conexao, l,
        {"ack_getAtuadores", textoEtapa(8), {},
         [&] { lista << dadosAtuador(l.atuoid, l.t(l.descricao), l.tipo, l.equipamento); },
         [&] { return gravarEmTransacao(m_conf, lista, [&](const dadosAtuador& a) { m_conf->insAtuador(a); }); }},
        &linhas);
    if (r == 0)
        emit loginAtuadoresOk(this);
    return r;
}

int comandos::ack_getVeiculos(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getVeiculos()");
    linhaVeiculo l;
    QList<dadosVeiculo> lista;
    int linhas = 0;
    // The one step in this chain that passes a clearing function, so vehicles missing from the new
    // answer do not linger from an earlier load.
    const int r = lerEtapa(
        conexao, l,
        {"ack_getVeiculos", textoEtapa(5),
         [&] { m_conf->apagarTabela(QStringLiteral("veiculo")); },  // and the vehicle cache
         [&] { lista << l.registro(); },
         [&] { return gravarEmTransacao(m_conf, lista, [&](const dadosVeiculo& v) { m_conf->insVeiculo(v); }); }},
        &linhas);
    if (r != 0)
        return r;
    // Set before the signal, so listeners find the new count. It counts rows received: a vehicle
    // sent twice counts as two.
    m_conf->quantidadeVeiculos = static_cast<uint32_t>(linhas);
    emit loginVeiculosOk(this);
    return 0;
}

// The positions of an array go to the store as one list.
int comandos::ack_getLastVeiculos(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getLastVeiculos()");
    linhaPosicao l;
    QList<dadosVeiculo_posicao> lista;
    int linhas = 0;
    // The return type is spelled out because the plain 0 and the elapsed time have different
    // types, which a lambda cannot deduce together.
    auto gravar = [&]() -> qint64 {
        // An array without rows costs no transaction and adds 0 to the insert time.
        if (lista.isEmpty())
            return 0;
        QElapsedTimer t;
        t.start();
        m_conf->openSqliteTransaction();
        m_conf->insVeiculo_posicoesCargaInicial(lista);
        m_conf->commitSqliteTransaction();
        // The list is shared by the arrays of the answer; without this the second array would
        // write the first one's positions again.
        lista.clear();
        return t.elapsed();
    };
    const int r = lerEtapa(conexao, l,
                           {"ack_getLastVeiculos", textoEtapa(6),
                            {}, [&] { lista << l.registro(); }, gravar},
                           &linhas);
    if (r == 0)
        emit loginLastVeiculosOk(this);
    return r;
}

// Serves the login and every later request 41 of the session alike.
int comandos::ack_getPontosReferencia(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getPontosReferencia()");
    // From here on the store holds only what this answer brings. If the third array fails, the
    // points of the first two remain and no signal is emitted.
    m_conf->limparPontosReferencia();
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaPontoReferencia l;
    QList<dadosPontoReferencia> lista;
    for (int a = 0; a < arrays; ++a) {
        if (!lerArray(conexao, l, [&] { lista << l.registro(); }))
            return 1;
        // Each array is written before the next is read, as in lerEtapa; this handler has its own
        // loop because it is no step of the chain and must not raise the progress counter.
        gravarEmTransacao(m_conf, lista, [&](const dadosPontoReferencia& r) { m_conf->insPontoReferencia(r); });
    }
    emit getPontosReferenciaOk(nrTicket);
    return 0;
}

// The login's first answer 42 is a step of the chain; a later one refreshes the occurrences.
int comandos::ack_getOcorrenciasPendentes(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getOcorrenciasPendentes()");
    QElapsedTimer relogio;
    relogio.start();
    const bool carregar = m_conf->getCarregarOcorrencias();
    // The first load is recognised by a flag that is raised only at the end of this handler, so
    // after a failed first load the next answer still counts as the first.
    const bool primeira = !m_conf->getOcorrenciasCarregadas();
    perfil("ack_getOcorrenciasPendentes.begin", QStringLiteral("load_occurrences=%1").arg(int(carregar)));
    // A later refresh must not raise the step counter of a login that is over.
    if (primeira)
        passo(textoEtapa(42));
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    // As in lerEtapa, the old occurrences go only after the count was read.
    m_conf->limparOcorrencias();
    linhaOcorrencia l(true);
    // doArray holds the array being read; lista gathers the whole answer for the single signal of
    // the first load.
    QList<dadosOcorrencia> lista, doArray;
    qint64 leitura = 0, gravacao = 0;
    for (int a = 0; a < arrays; ++a) {
        QElapsedTimer t;
        t.start();
        // With loading switched off the rows are still read, because their bytes have to leave the
        // connection, but none is kept and the array is then skipped below.
        const bool ok = lerArray(conexao, l, [&] {
            if (carregar)
                doArray << l.registro();
        });
        if (!ok)
            return 1;
        leitura += t.elapsed();
        if (doArray.isEmpty())
            continue;
        // Each array is stored once read, so the next one waits on no open transaction. The
        // first load's listeners still hear of the whole list once, after the last array.
        t.restart();
        m_conf->openSqliteTransaction();
        if (primeira) {
            // Mutes m_conf just for this branch: the blocker restores its signals at the closing
            // brace, before the commit. Without it, whatever the insert emits would reach the
            // listeners once per array.
            const QSignalBlocker mudo(m_conf);
            m_conf->insOcorrenciasCargaInicial(doArray);
        } else {
            // On a refresh the store is not muted, so signals it emits for single insertions reach
            // their listeners. qAsConst keeps the loop from detaching the list.
            for (const dadosOcorrencia& o : qAsConst(doArray))
                m_conf->insOcorrencia(o);
        }
        m_conf->commitSqliteTransaction();
        gravacao += t.elapsed();
        lista << doArray;
        doArray.clear();
    }
    QElapsedTimer t;
    t.start();
    // Sends the store's own signal now that the blocker is gone. With no occurrences it is
    // skipped, yet the step still finishes below.
    if (primeira && !lista.isEmpty())
        emit m_conf->sigInsOcorrenciasCargaInicial(lista);
    // insert_ms includes the time directly connected listeners took over the signal: 40 ms of
    // writing and 15 ms of listening are logged as 55.
    perfil("ack_getOcorrenciasPendentes.done",
           QStringLiteral("arrays=%1 load_occurrences=%2 parse_ms=%3 insert_ms=%4 duration_ms=%5")
               .arg(arrays).arg(int(carregar)).arg(leitura).arg(gravacao + t.elapsed()).arg(ms(relogio)),
           lista.size());
    if (primeira) {
        // Both flags are set before the signal, so whatever it starts already sees the first load
        // as done.
        m_conf->setOcorrenciasCarregadas(true);
        m_conf->setSomOcorrenciasLiberado(true);
        emit loginOcorrenciasPendentesOk(this);
    } else {
        emit requestUpdateOccurrences();
    }
    return 0;
}

int comandos::ack_getRelatorios2(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getRelatorios2()");
    linhaRelatorio l;
    int linhas = 0;
    QList<std::function<void()>> pendentes;
    // Again no clearing function: this step removes no stored reports.
    const int r = lerEtapa(conexao, l,
                           {"ack_getRelatorios2", textoEtapa(123), {},
                            [&] {
                                // As with the customers, the fields are copied out of the reused
                                // row object and written once the array is complete. The id is
                                // narrowed to a signed 32-bit number on the way.
                                pendentes << [c = m_conf, id = static_cast<int32_t>(l.reloid), nome = l.t(l.nome),
                                              parametros = l.t(l.parametros), icone = l.t(l.icone), tipo = l.tipo,
                                              menu = l.menu, comando = l.comando, dispositivos = l.t(l.dispositivos),
                                              equipamento = l.equipamento] {
                                    c->insRelatorio(id, nome, parametros, icone, tipo, menu, comando, dispositivos,
                                                    equipamento);
                                };
                            },
                            [&] { return gravarEmTransacao(m_conf, pendentes, [](const std::function<void()>& e) { e(); }); }},
                           &linhas);
    // This signal is named after the step it starts, the chat authorisation, and not after the one
    // that just ended.
    if (r == 0)
        emit loginAutorizacaoChat(this);
    return r;
}

// The chain's last answer: the main window opens the events connection.
int comandos::ack_getAutorizacaoChat(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getAutorizacaoChat()");
    QElapsedTimer relogio;
    relogio.start();
    perfil("ack_getAutorizacaoChat.begin");
    uint32_t valor = 0;
    // The number of values read is not tested: an answer without the value, if the read itself did
    // not fail, keeps the 0 and means no chat.
    conexao->parser({campo(valor)});
    if (conexao->leituraFalhou())
        return -1;
    // Only 1 authorises; 0, 2 or another number turns the chat off.
    const bool chat = valor == 1;
    m_conf->setAutorizacaoChat(chat);  // this login's answer, never an earlier one's
    perfil("ack_getAutorizacaoChat.done",
           QStringLiteral("chat=%1 duration_ms=%2").arg(int(chat)).arg(ms(relogio)));
    emit habilitarChat(chat);
    emit enableUpdateGrid();
    // Emitted whether or not the chat was authorised, because the login still needs the events
    // connection to finish. It comes last, after the chat and the grid were told.
    emit iniciarSegundaConexao();
    return 0;
}

int comandos::ack_isLoginGerenciadora(tcpClient* conexao, uint16_t, uint16_t)
{
    uint32_t valor = 0;
    conexao->parser({campo(valor)});
    if (conexao->leituraFalhou())
        return -1;
    // Follows the rule of the chat answer: 1 alone sets the flag, and a missing value counts as 0.
    // It is no list step, so no progress is shown.
    m_conf->setGerenciadora(valor == 1);
    return 0;
}

int comandos::ack_getListaIdiomas(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getListaIdiomas()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    // Emptied only once the count was read; with a count of 0 the table stays empty.
    m_conf->apagarTabela(QStringLiteral("idioma"));
    // Each array is written once read: no transaction stays open while the next one is awaited.
    linhaIdioma l;
    QList<std::function<void()>> pendentes;
    for (int a = 0; a < arrays; ++a) {
        if (!lerArray(conexao, l, [&] {
                // The write closures own their texts, since l is refilled for the next row before
                // any of them runs.
                pendentes << [c = m_conf, id = l.idioid, locale = l.t(l.locale), nome = l.t(l.nome)] {
                    c->insIdioma(id, locale, nome);
                };
            }))
            return 1;
        gravarEmTransacao(m_conf, pendentes, [](const std::function<void()>& e) { e(); });
    }
    return 0;
}

int comandos::ack_getUserConfigs(tcpClient* conexao, uint16_t, uint16_t)
{
    uint16_t idioma = 0;
    char fuso[512] = {0};
    if (conexao->parser({campo(idioma), texto(fuso)}) < 2 || conexao->leituraFalhou())
        return 1;
    QString zona = QString::fromLatin1(fuso);
    // A zone sent as "0" is passed on as an empty string, so listeners never have to test for the
    // "0" themselves.
    if (zona == QLatin1String("0"))
        zona.clear();
    emit tratarConfiguracoesLogin(idioma, zona);
    return 0;
}

int comandos::ack_getContexto(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getContexto()");
    uint16_t aparencia = 0;
    if (conexao->parser({campo(aparencia)}) < 1 || conexao->leituraFalhou())
        return 1;
    emit tratarLookAndFeel(aparencia);
    // Asked after tratarLookAndFeel, so a directly connected listener may already have changed the
    // current look. The notice needs the user's setting, an answer of 4 and a current look other
    // than 3; an answer of 2 gives none.
    if (m_conf->getNotificaLf() && aparencia == 4 && m_conf->getLookAndFeel() != 3)
        emit notificarLookAndFeel();
    return 0;
}

// The token is a secret: the log gets its length, never its text.
int comandos::ack_getTokenVideoOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getTokenVideoOcorrencia()");
    char token[2048] = {0}, tipo[512] = {0}, endpoint[1024] = {0};
    uint32_t expira = 0;
    const int lidos = conexao->parser({texto(token), texto(tipo), campo(expira), texto(endpoint)});
    if (lidos < 4 || conexao->leituraFalhou()) {
        // Part of the token may have arrived before the read failed, so the buffer is cleared on
        // this way out too.
        std::memset(token, 0, sizeof token);
        return 1;
    }
    SLOG(LOG_REDE, " recebido ticket=%u", nrTicket);
    // The length is bounded by the buffer, so the count ends at its last byte even if no NUL were
    // found.
    SLOG(LOG_REDE, " token(len=%u)", static_cast<unsigned>(strnlen(token, sizeof token)));
    SLOG(LOG_REDE, " tipo(len=%u)=%s", static_cast<unsigned>(strnlen(tipo, sizeof tipo)), tipo);
    SLOG(LOG_REDE, " endpoint(len=%u)=%s", static_cast<unsigned>(strnlen(endpoint, sizeof endpoint)), endpoint);
    SLOG(LOG_REDE, " expira=%u", expira);
    // The token is stored before comandoAceito goes out, so a window reacting to the acceptance
    // can fetch it at once.
    m_conf->setTokenVideo(QString::fromLatin1(token), QString::fromLatin1(tipo), expira,
                          QString::fromLatin1(endpoint));
    std::memset(token, 0, sizeof token);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// A refused token also ends the wait of the windows that asked for it.
int comandos::nack_getTokenVideoOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > nack_getTokenVideoOcorrencia()");
    // Left uninitialised, so it may be read only after lerTextoRecusa has returned true.
    char buf[512];
    if (!lerTextoRecusa(conexao, buf, "nack_getTokenVideoOcorrencia"))
        return -1;
    // This local hides the texto() field helper used in the handler above; the helper cannot be
    // called by its plain name from here on.
    const QString texto = QString::fromLatin1(buf);
    emit comandoRecusado(nrComando, nrTicket, texto);
    m_conf->recusarTokenVideo(texto);
    return 0;
}

// The driver list counts its arrays in 32 bits.
int comandos::ack_getMotoristas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMotoristas()");
    uint32_t arrays = 0;
    if (conexao->leia(&arrays, sizeof arrays) != sizeof arrays) {
        SLOG(LOG_REDE, " Erro ao obter quantidade de arrays.");
        return 1;
    }
    linhaMotorista l;
    QList<QStringList> motoristas;
    // Rows are gathered over the arrays and sent once: a failure in a late array discards the
    // earlier ones, and a count of 0 sends an empty list.
    for (uint32_t a = 0; a < arrays; ++a)
        if (!lerArray(conexao, l, [&] { motoristas << l.colunas(); }))
            return 1;
    emit getMotoristasOk(nrTicket, motoristas);
    return 0;
}

// An administrator login reads the answer and uses none of it.
int comandos::ack_getNotificacaoTavrinNaoConcluidas(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getNotificacaoTavrinNaoConcluidas()");
    QElapsedTimer relogio;
    relogio.start();
    perfil("ack_getNotificacaoTavrinNaoConcluidas.begin");
    // Decides what is kept, not what is read: an administrator's rows are still taken off the
    // connection, so the next answer starts where it should.
    const bool usar = !m_conf->getLoginAdministrador();
    if (!usar)
        perfil("ack_getNotificacaoTavrinNaoConcluidas.skip", QStringLiteral("admin=1"));
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaNotificacao l;
    QList<notificacaoTavrin> lista;
    qint64 leitura = 0;
    for (int a = 0; a < arrays; ++a) {
        QElapsedTimer t;
        t.start();
        const bool ok = lerArray(conexao, l, [&] {
            if (usar)
                lista << notificacaoDe(l);
        });
        if (!ok)
            return 1;
        leitura += t.elapsed();
    }
    // An administrator's answer ends here without a signal, not even one with an empty list.
    if (!usar)
        return 0;
    perfil("ack_getNotificacaoTavrinNaoConcluidas.parsed",
           QStringLiteral("arrays=%1 parse_ms=%2 duration_ms=%3").arg(arrays).arg(leitura).arg(ms(relogio)),
           lista.size());
    QElapsedTimer t;
    t.start();
    emit insereNotificacoesTavrin(lista);
    // ui_ms is the time the emit took, which includes the work of directly connected listeners;
    // duration_ms runs from the start of the handler.
    perfil("ack_getNotificacaoTavrinNaoConcluidas.ui_done",
           QStringLiteral("ui_ms=%1 duration_ms=%2").arg(t.elapsed()).arg(ms(relogio)), lista.size());
    return 0;
}

// The notification of one answer row, its two date-times in the user's zone.
notificacaoTavrin comandos::notificacaoDe(const linhaNotificacao& l)
{
    // One format serves both dates, day first and with a 24-hour clock; it must match the text the
    // service sends.
    const QString formato = QStringLiteral("dd-MM-yyyy HH:mm:ss");
    return notificacaoTavrin(l.id, l.tipo, l.t(l.descricaoTipo), l.t(l.mensagem), l.t(l.placa),
                             m_conf->deHorarioServidor(l.t(l.data), formato),
                             m_conf->deHorarioServidor(l.t(l.conclusao), formato), l.t(l.login));
}

// The history search: each row goes out once its array was read whole.
int comandos::ack_getNotificacaoTavrin(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getNotificacaoTavrin()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaNotificacao l;
    for (int a = 0; a < arrays; ++a) {
        // Declared inside the loop so each array starts with an empty list; otherwise rows already
        // sent would go out again.
        QList<notificacaoTavrin> lidas;
        if (!lerArray(conexao, l, [&] { lidas << notificacaoDe(l); }))
            return 1;
        // One signal per notification. If the second array fails, the rows of the first have
        // already gone out and are not taken back.
        for (const notificacaoTavrin& n : qAsConst(lidas))
            emit getNotificacaoTavrinOk(n);
    }
    // No closing signal is emitted, so a search without results ends silently here.
    return 0;
}
