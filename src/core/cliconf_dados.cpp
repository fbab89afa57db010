// The session hub's side of the local store: the store's life, the client and vehicle
// caches and the methods through which every other part reaches the store.
#include <algorithm>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <type_traits>

#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "platform/apresentador.h"
#include "store/dados.h"
#include "store/dadosatuador.h"
#include "store/dadoscliente.h"
#include "store/dadosevento.h"
#include "store/dadoslogin.h"
#include "store/dadosocorrencia.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosrelatorioposicoes.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"
#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"
#include "store/dadossequenciamacrotd50.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/descartebase.h"
#include "store/linhakml.h"

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translators, under the cliConf context, and leaves
// the literal as it is. The translation takes place in mostrarErroBd, so the title follows the
// language in force when the box is shown.
const char* const ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");
// With a null title mostrarErroBd returns true before it asks the store for its text, so an
// operation run through bd() with this value puts no box on the screen.
const char* const SO_REPASSA = nullptr;  // the method leaves the error text where it is

// One row of the login profile: the timing of a bulk load.
void registrarPerfil(const char* evento, const QString& detalhe, qint64 quantidade)
{
    // QLatin1String wraps the pointer without copying or decoding, so the event name has to be
    // plain Latin-1 text; the callers pass literals.
    perfilLogin::instancia().registrar(QLatin1String(evento), detalhe, quantidade);
}
}  // namespace

// Calls one store operation and shows what it left in the error text under `titulo`.
template <typename R, typename... P, typename... A>
R cliConf::bd(const char* titulo, R (dados::*op)(P...), A&&... args)
{
    // The parameter pack of the store method and the pack of the call are deduced apart, so an
    // argument may convert on its way, as a plain number does between integer widths. The price is
    // that an overloaded store method must be cast to one signature before it is passed, as
    // getMacroTd50 does.
    if (!m_dados) {
        SLOG(LOG_ERRO, " %s\n", "sem base local");
        // Without a store the caller gets a default value: false, 0, an empty text or an empty
        // list. contarOcorrencias then answers 0, just as it would for a vehicle with no
        // occurrences. For a void operation this is still a valid return.
        return R();
    }
    // A void result cannot be kept in a variable, so the two cases have to be split at compile
    // time; with an ordinary if, the branch that declares r would not compile for void.
    if constexpr (std::is_void_v<R>) {
        (m_dados->*op)(std::forward<A>(args)...);
        mostrarErroBd(titulo);
    } else {
        // The result is held while the error text is looked at, because that text describes the
        // operation that has just run. It is returned even when a box was shown, so callers of
        // bd() learn of a failure from the value alone.
        R r = (m_dados->*op)(std::forward<A>(args)...);
        mostrarErroBd(titulo);
        return r;
    }
}

// Returns true when there is nothing to show and false once a box has been shown. The methods that
// cache a record or emit a signal use the answer as their test of success.
bool cliConf::mostrarErroBd(const char* titulo)
{
    // A missing store counts as success here. Methods that act on the answer therefore test
    // m_dados for themselves first.
    if (!titulo || !m_dados)
        return true;
    // The text is taken once into a local, so the test for emptiness and the box work on the same
    // words.
    const QString erro = m_dados->getErro();
    if (erro.isEmpty())
        return true;
    // tr() gets a variable here, which works at run time because the possible titles were marked
    // with QT_TRANSLATE_NOOP or QT_TR_NOOP where they are written. An unmarked title would be
    // shown untranslated.
    getApresentador().critico(nullptr, tr(titulo), erro);
    return false;
}

// ---- Store life

QString cliConf::iniciarBd()
{
    finalizarBd();  // a second store would take over the first one's connection
    // The store converts server times through this callback. It captures the hub by pointer, so
    // the hub has to outlive the store.
    m_dados = new dados([this](const QString& texto, const QString& formato) {
        return deHorarioServidor(texto, formato);
    });
    // The store stays in m_dados even when the text is not empty, so the caller has to read the
    // returned text to know whether the opening left an error. No box is shown here.
    return m_dados->getErro();
}

void cliConf::finalizarBd()
{
    // A call with no store open does nothing at all: the caches stay as they are and bdFinalizado
    // is not emitted again.
    if (!m_dados)
        return;
    // The name is copied out first because the store can no longer be asked for it after the
    // delete, and removeDatabase below needs it.
    const QString conexao = m_dados->getNomeConexao();
    // Qt wants no open query or database handle on a connection when it is removed, so the store
    // that works on it has to be gone before removeDatabase runs.
    delete m_dados;
    // From here on bd() and the methods that test m_dados see that there is no store, including
    // any slot that reacts to the signal at the end.
    m_dados = nullptr;
    SLOG(LOG_TESTE, " %s%s\n", "removendo base", SL1(conexao));
    QSqlDatabase::removeDatabase(conexao);
    // What the caches hold belongs to the login that is over; a fleet's worth of records
    // takes a while to free.
    descarteBase::liberar(std::move(m_cacheClientes));
    descarteBase::liberar(std::move(m_cacheVeiculos));
    // A moved-from container is valid but its content is unspecified. The clear brings both caches
    // to a known empty state before the next login fills them.
    m_cacheClientes.clear();
    m_cacheVeiculos.clear();
    esquecerNomes();
    m_listasLidas.clear();
    // The token, its type, its expiry, its time of receipt and the endpoint are reset together, so
    // the next login cannot pair a leftover of one with a fresh value of another.
    m_tokenVideo.clear();
    m_tipoTokenVideo.clear();
    m_expiraTokenVideo = 0;
    m_recebidoTokenVideo = 0;
    m_endpointVideo.clear();
    m_fotoMotorista.clear();
    limparImagensVeiculos();
    // Emitted last, with the store gone and the client and vehicle caches empty. A directly
    // connected slot that calls getCliente at this point gets a default record rather than one
    // from the closed login.
    emit bdFinalizado();
}

// A failure to open is not shown here. The commit that goes with it does use a title, so text
// still standing by then comes up in the commit's box.
void cliConf::openSqliteTransaction() { bd(SO_REPASSA, &dados::openSqliteTransaction); }
void cliConf::commitSqliteTransaction() { bd(ERRO, &dados::commitSqliteTransaction); }

QPointer<QObject> cliConf::abrirLoteBd()
{
    // A null batch tells the caller that there is no store; passing it on to concluirLoteBd is
    // harmless, since the first test there stops it.
    if (!m_dados)
        return nullptr;
    m_dados->openSqliteTransaction();
    // The store itself serves as the ticket for the batch. A QPointer turns null when its object
    // is deleted, so the caller can hold it across a logout without keeping a dangling pointer.
    return m_dados;
}

void cliConf::concluirLoteBd(const QPointer<QObject>& lote)
{
    // The tests run from left to right, so the commit is reached only for a live batch that
    // belongs to the current store. If iniciarBd replaces the store between opening and closing,
    // the old ticket is null by then and the new store's transaction is left alone.
    if (lote && lote == m_dados && !m_dados->commitSqliteTransaction())
        mostrarErroBd(ERRO);
}
void cliConf::limparTabela(const QString& tabela)
{
    esquecerNomes();  // the table may hold some of them
    bd(SO_REPASSA, &dados::limparTabela, tabela);
}

void cliConf::apagarTabela(const QString& tabela)
{
    // The matching cache is emptied whatever came of the operation; after a failure that costs a
    // few more reads and nothing else.
    bd(SO_REPASSA, &dados::apagarTabela, tabela);
    // SQLite compares table names without regard to case, so the match does the same: "Cliente"
    // and "cliente" both empty the client cache. Exactly one of the three branches runs.
    if (tabela.compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0)
        m_cacheClientes.clear();
    else if (tabela.compare(QLatin1String("veiculo"), Qt::CaseInsensitive) == 0)
        m_cacheVeiculos.clear();
    else
        esquecerNomes();
}

bool cliConf::criarIndices()
{
    // Answered as false here because mostrarErroBd would report a missing store as success, and
    // the caller would take the indexes for built.
    if (!m_dados)
        return false;
    m_dados->criarIndices();
    return mostrarErroBd(ERRO);
}

// The count comes from a static method, so it can be asked for before any store is open, for
// instance to size a progress display.
int cliConf::contarIndices() const { return dados::contarIndices(); }

// Starts the stepwise form of criarIndices: the caller keeps this ticket, calls criarIndice once
// for each index and ends with concluirIndices. Control returns to the caller between steps, so
// the store may be closed or replaced meanwhile; the ticket exists to notice that.
QPointer<QObject> cliConf::iniciarIndices() { return m_dados; }

bool cliConf::criarIndice(const QPointer<QObject>& loja, int i)
{
    // The null test is not covered by the comparison. After finalizarBd both pointers are null and
    // would compare equal, and the call below would go through a null store.
    if (!loja || loja != m_dados)
        return false;
    m_dados->criarIndice(i);
    // True means that the step ran on the store the caller began with, not that the index was
    // created. False tells the caller to abandon the sequence.
    return true;
}

bool cliConf::concluirIndices(const QPointer<QObject>& loja)
{
    if (!loja || loja != m_dados)
        return false;
    m_dados->concluirIndices();
    // The single steps show nothing, so the error text that stands at the end is shown here, in
    // one box for the sequence.
    return mostrarErroBd(ERRO);
}

QString cliConf::getNomeMotoristaBylogin(uint32_t motologin, uint32_t veioid)
{
    // QT_TR_NOOP does inside the class what QT_TRANSLATE_NOOP does outside it: the plain literal
    // is handed down and translated when the box is shown. An empty name comes back both when
    // there is no store and when the store returns none.
    return bd(QT_TR_NOOP("Erro ao recuperar o nome do motorista"), &dados::getNomeMotoristaBylogin,
              static_cast<int>(motologin), static_cast<int>(veioid));
}

// ---- Fleet writes

void cliConf::insCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                         const QString& cliendereco)
{
    // These methods go to the store directly instead of through bd(), because bd() does not pass
    // on the answer of mostrarErroBd and the cache may change only after a write without errors.
    if (!m_dados)
        return;
    const dadosCliente cli(clioid, clinome, clitelefone, cliendereco);
    m_dados->insCliente(cli);
    // After a failed write the cache keeps what it had before, so it does not run ahead of the
    // store. After a good one the new record replaces any older one with the same id.
    if (mostrarErroBd(ERRO))
        m_cacheClientes.insert(clioid, cli);
}

void cliConf::insVeiculo(const dadosVeiculo& vei)
{
    if (!m_dados)
        return;
    m_dados->insVeiculo(vei);
    if (!mostrarErroBd(ERRO))
        return;
    // The cache is filled before the signal goes out, so a slot that calls getVeiculo for this
    // vehicle already finds the new record.
    m_cacheVeiculos.insert(vei.getVeioid(), vei);
    dadosVeiculo copia = vei;
    emit sigInsVeiculo(copia);
}

// Listeners get the row as stored, odometer and temperatures converted; computed rather
// than read back, since a position arrives for every vehicle every few seconds.
void cliConf::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    if (!m_dados)
        return;
    m_dados->insVeiculo_posicao(veip);
    // After a failed write the box is all that happens: listeners do not draw a position that the
    // store has not accepted.
    if (mostrarErroBd(ERRO))
        emit sigInsVeiculo_posicao(dados::posicaoComoGuardada(veip));
}

void cliConf::insVeiculo_posicoesCargaInicial(QList<dadosVeiculo_posicao>& veipl)
{
    if (!m_dados)
        return;
    QElapsedTimer relogio;
    relogio.start();
    m_dados->insVeiculos_posicao(veipl);
    // Recorded before the error is looked at, so a load that failed still leaves its database time
    // in the profile. A db_done row with no ui_done row after it therefore points to an error in
    // the store.
    registrarPerfil("cliconf.insVeiculo_posicoesCargaInicial.db_done",
                    QStringLiteral("db_ms=%1").arg(relogio.elapsed()), veipl.size());
    if (!mostrarErroBd(ERRO))
        return;
    // Restarted so that the second figure leaves out the database work and the profile row written
    // in between.
    relogio.restart();
    // One signal carries the whole list in place of one per position. Slots connected directly run
    // inside the emit, so the time recorded below includes their work; a queued slot would add
    // just the cost of posting.
    emit insVeiculo_posicao_carga_inicial(veipl);
    registrarPerfil("cliconf.insVeiculo_posicoesCargaInicial.ui_done",
                    QStringLiteral("ui_ms=%1").arg(relogio.elapsed()), veipl.size());
}

// The vehicle leaves the listeners even when the delete failed.
void cliConf::remVeiculo(uint32_t veioid)
{
    if (!m_dados)
        return;
    m_dados->remVeiculo(veioid);
    // Dropped before the signal, so a slot that asks for this vehicle is answered from the store
    // and not from the old copy.
    m_cacheVeiculos.remove(veioid);
    emit removerVeiculo(veioid);
    // The box comes last, so that the listeners have been told before anything waits on the user.
    // The answer is ignored because nothing is left to decide.
    mostrarErroBd(ERRO);
}

// The customer's vehicles leave the listeners; their rows stay in the store and the cache.
void cliConf::remCliente(uint32_t clioid)
{
    if (!m_dados)
        return;
    // The ids are read before the client is deleted, while the store can still be asked which
    // vehicles belong to it. The loop runs over its own list, so slots may change the store
    // meanwhile.
    const QStringList ids = m_dados->getVeiculosCliente(clioid);
    for (const QString& id : ids)
        emit removerVeiculo(id.toUInt());
    m_dados->remCliente(clioid);
    // Dropped whether or not the delete worked. If the client is still stored, the next getCliente
    // reads it again.
    m_cacheClientes.remove(clioid);
    mostrarErroBd(ERRO);
}

// ---- Occurrences

void cliConf::insOcorrencia(const dadosOcorrencia& oco)
{
    if (!m_dados)
        return;
    m_dados->insOcorrencia(oco);
    // The listeners get the caller's record as it is, not a row read back from the store.
    if (mostrarErroBd(ERRO))
        emit sigInsOcorrencia(oco);
}

void cliConf::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    if (!m_dados)
        return;
    QElapsedTimer relogio;
    relogio.start();
    for (const dadosOcorrencia& oco : qAsConst(ocorrencias))
        m_dados->insOcorrencia(oco);  // every failure adds to the one text shown below
    registrarPerfil("cliconf.insOcorrenciasCargaInicial.db_done",
                    QStringLiteral("db_ms=%1").arg(relogio.elapsed()), ocorrencias.size());
    // The test is on the error text shared by the whole loop, so a single failed row is enough to
    // hold back the signal for the full list.
    if (!mostrarErroBd(ERRO))
        return;
    relogio.restart();
    // One signal for the list, so that a view can fill itself in one go; sigInsOcorrencia is not
    // emitted for the rows of a bulk load.
    emit sigInsOcorrenciasCargaInicial(ocorrencias);
    registrarPerfil("cliconf.insOcorrenciasCargaInicial.ui_done",
                    QStringLiteral("ui_ms=%1").arg(relogio.elapsed()), ocorrencias.size());
}

// The re-read shows a failed update itself; the listeners get the row as it now stands.
void cliConf::atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf,
                            const QString& ocologinvisualizador, const QString& ocodt_visualizado,
                            char modo)
{
    if (!m_dados)
        return;
    // The update has to come before the re-read, or the listeners would be sent the row as it was.
    // Only the id and the changed columns are known here, which is why the full record is fetched.
    m_dados->atuOcorrencia(ocooid, ocoeventoconf, ocologinvisualizador, ocodt_visualizado, modo);
    dadosOcorrencia oco = getOcorrencia(ocooid);
    if (mostrarErroBd(ERRO))
        emit atualizarOcorrencia(oco);
}

void cliConf::atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid,
                                 int32_t ocovideostatus)
{
    if (!m_dados)
        return;
    // The cast to unsigned wraps modulo 2^32, so a status of -1 is handed over as 4294967295.
    m_dados->atuOcorrenciaVideo(ocooid, ocovideoid, static_cast<uint32_t>(ocovideostatus));
    dadosOcorrencia oco = getOcorrencia(ocooid);
    if (mostrarErroBd(ERRO))
        emit atualizarOcorrencia(oco);
}

// The listeners get the occurrence as it was before the delete.
template <typename F>
void cliConf::removerOcorrenciaBd(uint64_t ocooid, F apagar)
{
    if (!m_dados)
        return;
    // Read first, because after the delete the row is no longer there to describe to the
    // listeners. The three public removal methods share this frame and differ in the delete they
    // pass in.
    dadosOcorrencia oco = getOcorrencia(ocooid);
    // The callback gets the store and the record just read. It runs before this method returns, so
    // the lambdas below may capture their parameters by reference.
    apagar(*m_dados, oco);
    if (mostrarErroBd(ERRO))
        emit removerOcorrencia(oco);
}

void cliConf::remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo)
{
    removerOcorrenciaBd(ocooid, [&](dados& d, const dadosOcorrencia&) {
        d.remOcorrencia(ocooid, ocoeventoconf, modo);
    });
}

void cliConf::remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo)
{
    // Differs from the method above in its second argument, a number instead of a text. The type
    // of that argument picks the overload, here and again in the store.
    removerOcorrenciaBd(ocooid, [&](dados& d, const dadosOcorrencia&) {
        d.remOcorrencia(ocooid, ocoeveoid, modo);
    });
}

void cliConf::remOcorrenciasComandoExpirado(uint64_t ocooid)
{
    SLOG(LOG_TESTE, " %s\n", "remOcorrenciasComandoExpirado()");
    // Captures nothing: this delete works from the whole record that removerOcorrenciaBd read, not
    // from the id alone.
    removerOcorrenciaBd(ocooid, [](dados& d, const dadosOcorrencia& oco) {
        d.remOcorrenciasComandoExpirado(oco);
    });
}

// ---- Other lists

void cliConf::insRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao,
                                   uint8_t bloqueio, uint8_t bateria, double latitude,
                                   double longitude, const QString& estado,
                                   const QString& municipio, const QString& rua,
                                   const QString& bairro, uint16_t numero, uint8_t satelite,
                                   uint8_t memoria, uint8_t gps, uint16_t rpm,
                                   const QString& ponto_referencia, uint32_t hodometro,
                                   const QString& temperatura1, const QString& temperatura2,
                                   const QString& bateria2, const QString& gps2,
                                   const QString& temperatura3)
{
    // The values are packed into one record by position. Many neighbours share a type, so two
    // swapped arguments would compile without a word; note that bateria2 and gps2 stand between
    // temperatura2 and temperatura3.
    bd(ERRO, &dados::insRelatorioPosicoes,
       dadosRelatorioPosicoes(data, velocidade, ignicao, bloqueio, bateria, latitude, longitude,
                              estado, municipio, rua, bairro, numero, satelite, memoria, gps, rpm,
                              ponto_referencia, hodometro, temperatura1, temperatura2, bateria2,
                              gps2, temperatura3));
}

void cliConf::insRelatorioPosicoes(const QVector<posicaoParaMapa>& posicoes)
{
    // The vector goes down in one store call, so a whole report shows at most one box, where the
    // method above can show one for each position.
    bd(ERRO, &dados::insPosicoesRelatorio, posicoes);
}

void cliConf::insEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao,
                        const QString& evelogin, uint8_t evetpequipamento,
                        const QString& evetimezone)
{
    bd(ERRO, &dados::insEvento,
       dadosEvento(eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone));
}

void cliConf::insLogin(uint32_t logoid, const QString& loglogin, const QString& lognome,
                       const QString& logemail, const QString& logsenha,
                       uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    // The three permission values are all uint64_t and are told apart by position alone. The order
    // visualizacao, comandos, especial has to stay the same here, in atuLogin and in the record's
    // constructor.
    bd(ERRO, &dados::insLogin,
       dadosLogin(logoid, loglogin, lognome, logemail, logsenha, perm_visualizacao, perm_comandos,
                  perm_especial));
}

void cliConf::insAcaoEmbarcadaMTC600(uint32_t laemoid, uint32_t aemoid, const QString& aemnome,
                                     uint16_t aemtempo, const QString& aemcondicao,
                                     const QString& aemacao)
{
    SLOG(LOG_TESTE, " %s\n", "insAcaoEmbarcadaMTC600");
    bd(ERRO, &dados::insAcaoEmbarcadaMTC600, laemoid, aemoid, aemnome, aemtempo, aemcondicao,
       aemacao);
}

void cliConf::insLayoutAcaoEmbarcadaMTC600(uint32_t laemoid, const QString& laemnome)
{
    SLOG(LOG_TESTE, " %s\n", "insLayoutAcaoEmbarcadaMTC600");
    bd(ERRO, &dados::insLayoutAcaoEmbarcadaMTC600, laemoid, laemnome);
}

void cliConf::insPontoReferenciaEmbarcadoAvd(uint16_t lgpdporeoid, const QString& porenome)
{
    // A title that names the method, used in several places instead of the plain "Erro", tells
    // from the box alone which operation failed.
    bd(QT_TR_NOOP("Erro insPontoReferenciaEmbarcadoAvd"), &dados::insPontoReferenciaEmbarcadoAvd,
       lgpdporeoid, porenome);
}

bool cliConf::inserirLayoutMacroTMS3(int32_t ltmsoid, const QString& ltmsnome, const QString& ltmloglogin)
{
    SLOG(LOG_BD, " %s\n", "criarMacro_TMS3");
    // False also comes back when there is no store. That case shows no box, only the line that
    // bd() writes to the log.
    return bd(QT_TR_NOOP("Erro inserirLayoutMacroTMS3"), &dados::inserirLayoutMacroTMS3, ltmsoid,
              ltmsnome, ltmloglogin);
}

bool cliConf::inserirDetalheMacroTMS3(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                      const QString& ltmdtexto)
{
    SLOG(LOG_BD, " %s\n", "inserirDetalheMacroTMS3");
    return bd(QT_TR_NOOP("Erro inserirDetalheMacroTMS3"), &dados::inserirDetalheMacroTMS3,
              ltmdltmsoid, ltmdnr_tecla, ltmdnr_macro, ltmdtexto);
}

bool cliConf::apagarLayoutMacroTMS3()
{
    return bd(QT_TR_NOOP("Erro apagarLayoutMacroTMS3"), &dados::apagarLayoutMacroTMS3);
}

bool cliConf::apagarDetalheMacroTMS3(int32_t ltmdltmsoid)
{
    return bd(QT_TR_NOOP("Erro apagarDetalheMacroTMS3"), &dados::apagarDetalheMacroTMS3, ltmdltmsoid);
}

QList<QStringList> cliConf::getPontosReferenciaEmbarcadosAvd()
{
    return bd(QT_TR_NOOP("Erro getPontosReferenciaEmbarcadosAvd"), &dados::getPontosReferenciaEmbarcadosAvd);
}

QList<QStringList> cliConf::getLayoutAcaoEmbarcadaMTC600()
{
    return bd(ERRO, &dados::getLayoutAcaoEmbarcadaMTC600);
}

void cliConf::insLayoutGrupoPonto(const QList<uint32_t>& ids, const QStringList& nomes)
{
    // Ids and names are paired by position and the longer list is cut to the shorter: with 5 ids
    // and 3 names, 3 rows are written. This keeps at() within both lists.
    const int n = std::min(ids.size(), nomes.size());
    // Each pair goes through bd() on its own, so several failures can show several boxes, unlike
    // the bulk load of occurrences.
    for (int i = 0; i < n; ++i)
        bd(ERRO, &dados::insLayoutGrupoPonto, ids.at(i), nomes.at(i));
}

QList<QStringList> cliConf::getLayoutAcaoEmbarcadaDetalheMTC600(uint32_t laemoid)
{
    return bd(ERRO, &dados::getLayoutAcaoEmbarcadaDetalheMTC600, laemoid);
}

void cliConf::exlcuirLayoutAcaoEmbarcadaMTC600O(uint32_t laemoid)
{
    bd(ERRO, &dados::excluirLayoutAcaoEmbarcadaMTC600, laemoid);
}

QList<QStringList> cliConf::getLayoutGrupoPonto()
{
    return bd(ERRO, &dados::getLayoutGrupoPonto);
}

QStringList cliConf::getAcaoEmbarcadaMTC600(uint32_t aemoid)
{
    // The store has two methods of this name. The cast picks the one that takes an id; without it
    // the compiler could not deduce the result and parameter types of bd(). The version without
    // arguments, further down, is picked the same way.
    return bd(ERRO, static_cast<QStringList (dados::*)(uint32_t)>(&dados::getAcaoEmbarcadaMTC600), aemoid);
}

// clang-format off
void cliConf::insPontoReferencia(const dadosPontoReferencia& ponto) { bd(ERRO, &dados::insPontoReferencia, ponto); }
void cliConf::insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin, const QString& aredt_alteracao, uint8_t areregra, uint32_t areclasse) { bd(ERRO, &dados::insArea, areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, areclasse); }
// No area id is passed, and getPontosArea asks for none either, so the points form one set as seen
// from here. limparPontosArea is the call that empties it. The points of a route work in the same
// way.
void cliConf::insPontosArea(uint16_t ponindice, double ponlatitude, double ponlongitude) { bd(ERRO, &dados::insPontosArea, ponindice, ponlatitude, ponlongitude); }
// Both ids are uint32_t, so the compiler will not notice them swapped: the login comes first, then
// the vehicle.
void cliConf::insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid) { bd(ERRO, &dados::insLogin_veiculo, logvlogoid, logvveioid); }
void cliConf::atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha, uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial) { bd(ERRO, &dados::atuLogin, logoid, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial); }
void cliConf::remLogin(uint32_t logoid) { bd(ERRO, &dados::remLogin, logoid); }
void cliConf::remLogin_veiculo(uint32_t logoid) { bd(ERRO, &dados::remLogin_veiculo, logoid); }
void cliConf::insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome) { bd(QT_TR_NOOP("Erro insVeiculoGerenciadora"), &dados::insVeiculoGerenciadora, veigoid, veigplaca, veigclinome); }
void cliConf::insAtuador(const dadosAtuador& atu)
{
    // The cached copy is dropped before the write, so it cannot outlive the stored row, whether
    // the write works or leaves an error box open. insGrupoComando and insAcaoEmbarcada follow the
    // same order.
    m_cacheAtuadores.remove(atu.getAtuoid());
    bd(ERRO, &dados::insAtuador, atu);
}
void cliConf::insEvento_veiculo(uint32_t evveveoid, uint32_t evvveioid) { bd(ERRO, &dados::insEvento_veiculo, evveveoid, evvveioid); }
void cliConf::remEvento(uint32_t eveoid) { bd(ERRO, &dados::remEvento, eveoid); }
void cliConf::remEventoTodos() { bd(ERRO, &dados::remEventoTodos); }
void cliConf::remEvento_veiculo(uint32_t eveoid) { bd(ERRO, &dados::remEvento_veiculo, eveoid); }
void cliConf::remEvento_veiculo_Todos() { bd(ERRO, &dados::remEvento_veiculo_Todos); }
void cliConf::remEvento_veiculoFamilia(uint8_t familia)
{
    bd(ERRO, &dados::remEvento_veiculoFamilia, familia);
}
void cliConf::insRota(int32_t rotoid, const QString& rotnome, int32_t rotraio, uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString& rotlogin) { bd(ERRO, &dados::insRota, rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin); }
void cliConf::insPontosRota(uint16_t ponindice, const QString& ponnome, int32_t ponraio, double ponlatitude, double ponlongitude) { bd(ERRO, &dados::insPontosRota, ponindice, ponnome, ponraio, ponlatitude, ponlongitude); }
void cliConf::insRelatorio(int32_t reloid, const QString& relnome, const QString& relparametros, const QString& relicone, uint8_t reltipo, uint32_t relmenu, uint16_t relcomando, const QString& reldispositivos, uint32_t equipamento) { bd(ERRO, &dados::insRelatorio, reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando, reldispositivos, equipamento); }
void cliConf::insGrupoComando(uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao)
{
    m_cacheGrupos.remove(grcooid);
    bd(ERRO, &dados::insGrupoComando, grcooid, grconome, grcoconfiguracao);
}
void cliConf::insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin)
{
    m_cacheAcoes.remove(acemoid);
    bd(ERRO, &dados::insAcaoEmbarcada, acemoid, acemnome, acemlogin);
}
void cliConf::insMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo, const QString& mttdmacro, bool mttdinicial, int32_t mttdtmttoid, uint32_t mttdsqmoid) { bd(ERRO, &dados::insMacroTd50, mttdoid, mttdnome, mttdconteudo, mttdmacro, mttdinicial, mttdtmttoid, mttdsqmoid); }
void cliConf::insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao) { bd(ERRO, &dados::insTipoMacroTempoDirecao, tmttoid, tmttdescricao); }
// Ids and date go down as the text that was received, with no conversion here. getFeriadosByGrupo
// reads the date back as dd/MM/yyyy, so the two have to agree on that form.
void cliConf::insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome, const QString& ferdt_feriado) { bd(ERRO, &dados::insFeriado, feroid, ferfegoid, fernome, ferdt_feriado); }
void cliConf::insGrupoFeriado(const QString& fegoid, const QString& fegdescricao) { bd(ERRO, &dados::insGrupoFeriado, fegoid, fegdescricao); }
void cliConf::insSequenciaMacroTd50(uint32_t sqmoid, const QString& sqmnome) { bd(QT_TR_NOOP("Erro insSequenciaMacroTd50"), &dados::insSequenciaMacroTd50, sqmoid, sqmnome); }
void cliConf::insMacroTd50Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao, uint16_t dttdcoluna, bool dttdobrigatorio) { bd(ERRO, &dados::insMacroTd50Campo, dttdmttdoid, dttdtipo, dttdfuncao, dttdcoluna, dttdobrigatorio); }
void cliConf::insLayoutTd50(uint32_t lttdoid, const QString& lttdnome, bool lttdtravado) { bd(ERRO, &dados::insLayoutTd50, lttdoid, lttdnome, lttdtravado); }
// Most of the arguments are integers of different widths that convert into one another silently,
// so their order has to be checked by eye against the store's method.
void cliConf::insLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString& lttmnome, uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default, bool enviar) { bd(ERRO, &dados::insLayoutTd50Menu, lttmlttdoid, lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, prox_default, enviar); }
// clang-format on

// ---- Languages and time zones

void cliConf::insIdioma(uint16_t idIdioma, const QString& locale, const QString& nomeIdioma)
{
    bd(ERRO, &dados::insIdioma, idIdioma, locale, nomeIdioma);
}

// A zone such as "Etc/UTC" is missing from the store's list and is still the default.
QTimeZone cliConf::getTimeZoneById()
{
    // With the system option on, the zone is the one set on the computer; otherwise it is fixed to
    // São Paulo, whatever the computer says.
    const QByteArray id = fusoHorarioSistema.ativo ? QTimeZone::systemTimeZoneId()
                                                   : QByteArrayLiteral("America/Sao_Paulo");
    // Called without a title because a zone missing from the list is an expected outcome here, not
    // something to show the user.
    const QTimeZone listado = bd(SO_REPASSA, &dados::getTimeZoneById, QString::fromUtf8(id));
    // An invalid zone is also what bd() returns when there is no store, so this fallback gives a
    // zone before iniciarBd has run as well.
    return listado.isValid() ? listado : QTimeZone(id);
}

QList<QTimeZone> cliConf::getListTimezone() { return bd(SO_REPASSA, &dados::getListTimezone); }
QList<stIdioma> cliConf::getListaIdiomas() { return bd(SO_REPASSA, &dados::getListaIdiomas); }
stIdioma cliConf::getIdiomaById(uint16_t id) { return bd(SO_REPASSA, &dados::getIdiomaById, id); }

// ---- Table clears

// clang-format off
void cliConf::limparRelatorioPosicoes() { bd(ERRO, &dados::limparRelatorioPosicoes); }
// The clears in this group call the store and emit no signal, so views that show these rows have
// to be refreshed by whoever calls them.
void cliConf::limparRotas() { bd(ERRO, &dados::limparRotas); }
void cliConf::limparPontosRota() { bd(ERRO, &dados::limparPontosRota); }
void cliConf::limparAreas() { bd(ERRO, &dados::limparAreas); }
void cliConf::limparPontosArea() { bd(ERRO, &dados::limparPontosArea); }
void cliConf::limparPontosReferencia() { bd(ERRO, &dados::limparPontosReferencia); }
void cliConf::limparLogins() { bd(ERRO, &dados::limparLogins); }
void cliConf::limparLogin_veiculo() { bd(ERRO, &dados::limparLogin_veiculo); }
void cliConf::limparMensagem_teclado(int32_t menttipo) { bd(ERRO, &dados::limparMensagem_teclado, menttipo); }
void cliConf::limparOcorrencias() { bd(ERRO, &dados::limparOcorrencias); }
void cliConf::limparGrupoComando()
{
    // The cached groups go before the table does, so no entry is left that speaks for a deleted
    // row. limparAcaoEmbarcada does the same with its own cache.
    m_cacheGrupos.clear();
    bd(ERRO, &dados::limparGrupoComando);
}
void cliConf::limparAcaoEmbarcada()
{
    m_cacheAcoes.clear();
    bd(ERRO, &dados::limparAcaoEmbarcada);
}
void cliConf::limparMacroTd50() { bd(ERRO, &dados::limparMacroTd50); }
void cliConf::limparLayoutTd50() { bd(ERRO, &dados::limparLayoutTd50); }
// This method and the next two have similar names but call three different store operations; one
// does not stand in for another.
void cliConf::limparAcaoEmbarcadaMTC600() { bd(ERRO, &dados::limparAcaoEmbarcadaMTC600); }
void cliConf::limparLayoutAcaoEmbarcadaMTC600() { bd(ERRO, &dados::limparLayoutAcaoEmbarcadaMTC600); }
void cliConf::limparLayoutAcaoMTC600() { bd(ERRO, &dados::limparLayoutAcaoMTC600); }
void cliConf::limparMotoristas() { bd(ERRO, &dados::limparMotoristas); }
void cliConf::limparAreasAvd() { bd(ERRO, &dados::limparAreasAvd); }
void cliConf::limparLayoutGrupoPonto() { bd(ERRO, &dados::limparLayoutGrupoPonto); }
void cliConf::limparFiliais() { bd(QT_TR_NOOP("Erro limparFiliais"), &dados::limparFiliais); }
void cliConf::limparGrupoMotorista() { bd(QT_TR_NOOP("Erro limparGrupoMotorista"), &dados::limparGrupoMotorista); }
void cliConf::limparAudioAvd() { bd(QT_TR_NOOP("Erro limparAudioAvd"), &dados::limparAudioAvd); }
void cliConf::limparPontosReferenciaEmbarcadosAvd() { bd(QT_TR_NOOP("Erro limparPontosReferenciaEmbarcadosAvd"), &dados::limparPontosReferenciaEmbarcadosAvd); }
void cliConf::limparVeiculoGerenciadora() { bd(QT_TR_NOOP("Erro limparVeiculoGerenciadora"), &dados::limparVeiculoGerenciadora); }
void cliConf::limparSequenciaMacroTd50() { bd(QT_TR_NOOP("Erro limparSequenciaMacroTd50"), &dados::limparSequenciaMacroTd50); }
void cliConf::limparJustificativas() { bd(ERRO, &dados::limparJustificativas); }
void cliConf::limparAreasCircular() { bd(ERRO, &dados::limparAreasCircular); }
// clang-format on

// ---- Reads

// A hit costs one look-up; a client or vehicle the store does not hold is never cached.
dadosCliente cliConf::getCliente(uint32_t clioid)
{
    // One search serves both the test and the value, and the const form does not make a shared
    // container copy itself.
    const auto it = m_cacheClientes.constFind(clioid);
    if (it != m_cacheClientes.constEnd())
        return it.value();
    if (!m_dados)
        return dadosCliente();
    const dadosCliente cli = m_dados->getCliente(clioid);
    // A clioid of 0 marks a record that was not found. The error test comes first, so what a
    // failed read returned is not cached either, and the next call asks the store again.
    if (mostrarErroBd(ERRO) && cli.getClioid() != 0)
        m_cacheClientes.insert(clioid, cli);
    // Also reached after an error or for an unknown id, so callers have to check the id for 0
    // before they rely on the other fields.
    return cli;
}

dadosVeiculo cliConf::getVeiculo(uint32_t veioid)
{
    // Follows the same steps as getCliente. Code that changes a stored vehicle has to replace or
    // drop its entry, as insVeiculo, remVeiculo and atuVeiculoCorIcone do, or this look-up goes on
    // returning the old record.
    const auto it = m_cacheVeiculos.constFind(veioid);
    if (it != m_cacheVeiculos.constEnd())
        return it.value();
    if (!m_dados)
        return dadosVeiculo();
    const dadosVeiculo vei = m_dados->getVeiculo(veioid);
    if (mostrarErroBd(ERRO) && vei.getVeioid() != 0)
        m_cacheVeiculos.insert(veioid, vei);
    return vei;
}

// clang-format off
dadosVeiculo_posicao cliConf::getVeiculo_posicao(uint32_t veioid) { return bd(ERRO, &dados::getVeiculo_posicao, veioid); }
// The list reads go to the store each time; they neither use the vehicle cache nor fill it.
QList<dadosVeiculo> cliConf::getVeiculos() { return bd(ERRO, &dados::getVeiculos); }
QList<dadosVeiculo> cliConf::getVeiculosTd50() { return bd(ERRO, &dados::getVeiculosTd50); }
QList<dadosVeiculo> cliConf::getVeiculosTavmdt() { return bd(ERRO, &dados::getVeiculosTavmdt); }
QList<dadosVeiculo> cliConf::getVeiculosTD40() { return bd(ERRO, &dados::getVeiculosTD40); }
QList<QStringList> cliConf::getVeiculosTMCD() { return bd(ERRO, &dados::getVeiculosTMCD); }
QList<QStringList> cliConf::getVeiculosTMS3() { return bd(ERRO, &dados::getVeiculosTMS3); }
QList<QStringList> cliConf::getVeiculosLayoutAvl() { return bd(ERRO, &dados::getVeiculosLayoutAvl); }
QList<QStringList> cliConf::getVeiculosProximos() { return bd(ERRO, &dados::getVeiculosProximos); }
QHash<uint32_t, uint8_t> cliConf::getIgnicoes() { return bd(ERRO, &dados::getIgnicoes); }
QString cliConf::getPlacaVeiculo(int32_t veioid) { return bd(ERRO, &dados::getPlacaVeiculo, veioid); }
QStringList cliConf::getVeiculosCliente(uint32_t clioid) { return bd(ERRO, &dados::getVeiculosCliente, clioid); }
// False can mean "no" or "could not be asked": there is no title, so an error brings up no box
// here.
bool cliConf::isVeiculoVideovigilancia(int32_t veioid) { return bd(SO_REPASSA, &dados::isVeiculoVideovigilancia, veioid); }
QList<uint32_t> cliConf::getIdsVeiculos() { return bd(SO_REPASSA, &dados::getIdsVeiculos); }
QList<QStringList> cliConf::getRelatorioVeiculosPanicoTeste(const QString& veioids) { return bd(SO_REPASSA, &dados::getRelatorioVeiculosPanicoTeste, veioids); }
QList<QStringList> cliConf::getLogins() { return bd(ERRO, &dados::getLogins); }
QList<QStringList> cliConf::getAcaoEmbarcadaMTC600()
{
    return bd(ERRO, static_cast<QList<QStringList> (dados::*)()>(&dados::getAcaoEmbarcadaMTC600));
}
QList<QStringList> cliConf::getLoginVeiculosFora(uint32_t logoid) { return bd(ERRO, &dados::getLoginVeiculosFora, logoid); }
QList<QStringList> cliConf::getLoginVeiculosDentro(uint32_t logoid) { return bd(ERRO, &dados::getLoginVeiculosDentro, logoid); }
QList<QStringList> cliConf::cadClientes() { return bd(ERRO, &dados::cadClientes); }
QList<QStringList> cliConf::getMotoristas(bool soValidos) { return bd(ERRO, &dados::getMotoristas, soValidos); }
QList<QStringList> cliConf::getMotoristasLoginCache() { return bd(ERRO, &dados::getMotoristasLoginCache); }
QList<QStringList> cliConf::getFiliais(uint32_t motoid) { return bd(QT_TR_NOOP("Erro getFiliais"), &dados::getFiliais, static_cast<int32_t>(motoid)); }
QList<QStringList> cliConf::getTiposTempoDirecao() { return bd(ERRO, &dados::getTiposTempoDirecao); }
QList<QStringList> cliConf::getMacroTd50() { return bd(ERRO, static_cast<QList<QStringList> (dados::*)()>(&dados::getMacroTd50)); }
// The overload with an id returns one record, the one without arguments a list of text rows. The
// cast has to spell out the matching result type as well as the parameters.
dadosMacroTd50 cliConf::getMacroTd50(uint32_t mttdoid) { return bd(ERRO, static_cast<dadosMacroTd50 (dados::*)(uint32_t)>(&dados::getMacroTd50), mttdoid); }
dadosMacroTd50 cliConf::getMacroTd50Inicial() { return bd(ERRO, &dados::getMacroTd50Inicial); }
QList<QStringList> cliConf::getLayoutTd50() { return bd(ERRO, static_cast<QList<QStringList> (dados::*)()>(&dados::getLayoutTd50)); }
dadosLayoutTd50 cliConf::getLayoutTd50(uint32_t lttdoid) { return bd(ERRO, static_cast<dadosLayoutTd50 (dados::*)(uint32_t)>(&dados::getLayoutTd50), lttdoid); }
dadosLayoutTd50Menu cliConf::getLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos) { return bd(ERRO, &dados::getLayoutTd50Menu, lttmlttdoid, lttmmttdoid, lttmpos); }
// mttdanome is an output. The forwarding in bd() keeps it a reference, so the store writes
// straight into the caller's string; without a store the string is left untouched and the answer
// is false.
bool cliConf::getMacroTd50Atual(uint32_t mttdaoid, QString& mttdanome) { return bd(ERRO, &dados::getMacroTd50Atual, mttdaoid, mttdanome); }
void cliConf::insMacroTd50Atual(uint32_t mttdaoid, const QString& mttdanome) { bd(ERRO, &dados::insMacroTd50Atual, mttdaoid, mttdanome); }
void cliConf::remMacroTd50Campos(uint32_t dttdmttdoid) { bd(ERRO, &dados::remMacroTd50Campos, dttdmttdoid); }
void cliConf::remLayoutTd50Menus(uint32_t lttmlttdoid) { bd(ERRO, &dados::remLayoutTd50Menus, lttmlttdoid); }
// lttmmttdoid comes last here but second in getLayoutTd50Menu and insLayoutTd50Menu. All four
// arguments are integers, so a call copied from one of those would compile with the values in the
// wrong places.
bool cliConf::remLayoutTd50MacroMenu(uint32_t lttmlttdoid, uint32_t mttdoidDestino, int32_t lttmpos, uint32_t lttmmttdoid) { return bd(ERRO, &dados::remLayoutTd50MacroMenu, lttmlttdoid, mttdoidDestino, lttmpos, lttmmttdoid); }
int cliConf::getTipoMacroTd50(uint32_t mttdoid) { return bd(ERRO, &dados::getTipoMacroTd50, static_cast<int32_t>(mttdoid)); }
QString cliConf::getSeqnomeBySqmoid(int32_t sqmoid) { return bd(SO_REPASSA, &dados::getSeqnomeBySqmoid, sqmoid); }
QList<stJustificativa> cliConf::getJustificativas() { return bd(ERRO, &dados::getJustificativas); }
void cliConf::insJustificativas(const QList<QVariant>& ids, const QList<QVariant>& nomes) { bd(ERRO, &dados::insJustificativas, ids, nomes); }
QList<QStringList> cliConf::getGrupoMotorista() { return bd(QT_TR_NOOP("Erro getGrupoMotorista"), &dados::getGrupoMotorista); }
QList<QStringList> cliConf::getGrupoMotoristaFilioid(uint32_t filioid) { return bd(QT_TR_NOOP("Erro getGrupoMotoristaFilioid"), &dados::getGrupoMotoristaFilioid, filioid); }
QList<QStringList> cliConf::getGrupoMotoristaClioid(uint32_t clioid) { return bd(QT_TR_NOOP("Erro getGrupoMotoristaClioid"), &dados::getGrupoMotoristaClioid, clioid); }
QList<dadosCliente> cliConf::getClientes() { return bd(ERRO, &dados::getClientes); }
dadosLogin cliConf::getLogin(uint32_t logoid) { return bd(ERRO, &dados::getLogin, logoid); }
QStringList cliConf::getLogin_veiculo(uint32_t logoid) { return bd(ERRO, &dados::getLogin_veiculo, logoid); }
QString cliConf::getNomeMotorista(uint32_t motoid) { return bd(QT_TR_NOOP("Erro getNomeMotorista"), &dados::getNomeMotorista, static_cast<int32_t>(motoid)); }
QString cliConf::getNomeGrupoMotorista(uint32_t mogroid, bool comExcluidos) { return bd(SO_REPASSA, &dados::getNomeGrupoMotorista, static_cast<int32_t>(mogroid), comExcluidos ? 1 : 0); }
QList<dadosOcorrencia> cliConf::getOcorrencias(uint64_t veioid) { return bd(ERRO, &dados::getOcorrencias, veioid); }
QList<uint64_t> cliConf::getIdsOcorrencias(uint64_t veioid) { return bd(ERRO, &dados::getIdsOcorrencias, veioid); }
int cliConf::contarOcorrencias(uint64_t veioid) { return bd(ERRO, &dados::contarOcorrencias, veioid); }
QList<dadosOcorrencia> cliConf::getOcorrenciasPorId(const QList<uint64_t>& ids) { return bd(ERRO, &dados::getOcorrenciasPorId, ids); }
// Uses a title on purpose: bd() looks at the error text after the read, so an error left by the
// update just before it, as in atuOcorrencia, is shown by this call.
dadosOcorrencia cliConf::getOcorrencia(uint64_t ocooid) { return bd(ERRO, &dados::getOcorrencia, ocooid); }
dadosOcorrencia cliConf::getUltimaMacro(uint32_t veioid) { return bd(ERRO, &dados::getUltimaMacro, veioid); }
QList<QStringList> cliConf::getOcorrenciasResumo() { return bd(ERRO, &dados::getOcorrenciasResumo); }
QList<QStringList> cliConf::getOcorrenciasNaoVisualizadas(uint64_t veioid) { return bd(ERRO, &dados::getOcorrenciasNaoVisualizadas, veioid); }
QList<uint32_t> cliConf::getOcorrenciasResumoFiltro(const QString& ocoeventoconf) { return bd(ERRO, &dados::getOcorrenciasResumoFiltro, ocoeventoconf); }
bool cliConf::emPanico(uint32_t veioid) { return bd(ERRO, &dados::emPanico, veioid); }
// Without a store the pair is an empty text and 0, so callers should go by the text to tell
// whether a video was found.
QPair<QString, int32_t> cliConf::getUltimoVideoEventoRiscoInfo(uint32_t veioid) { return bd(SO_REPASSA, &dados::getUltimoVideoEventoRiscoInfo, static_cast<int32_t>(veioid)); }
QHash<uint32_t, QPair<QString, int32_t>> cliConf::getUltimosVideosEventoRisco()
{
    using ler = QHash<uint32_t, QPair<QString, int32_t>> (dados::*)();
    // The alias spells out the signature once, so that the cast picks the overload without
    // arguments. The method below does the same for the one that takes a range of ids.
    return bd(ERRO, static_cast<ler>(&dados::getUltimosVideosEventoRisco));
}

QHash<uint32_t, QPair<QString, int32_t>> cliConf::getUltimosVideosEventoRisco(uint32_t primeiro,
                                                                              uint32_t ultimo)
{
    using ler = QHash<uint32_t, QPair<QString, int32_t>> (dados::*)(uint32_t, uint32_t);
    return bd(ERRO, static_cast<ler>(&dados::getUltimosVideosEventoRisco), primeiro, ultimo);
}
QHash<uint32_t, dadosVeiculo_posicao> cliConf::getVeiculos_posicao() { return bd(ERRO, &dados::getVeiculos_posicao); }
QHash<uint32_t, int> cliConf::getContagemOcorrencias() { return bd(ERRO, &dados::getContagemOcorrencias); }
QList<dadosVeiculo> cliConf::getVeiculosDepois(uint32_t depoisDe, int n) { return bd(ERRO, &dados::getVeiculosDepois, depoisDe, n); }
QVector<linhaKml> cliConf::getLinhasKml(uint32_t depoisDe, int n) { return bd(ERRO, &dados::getLinhasKml, depoisDe, n); }
QList<QStringList> cliConf::getListaDepois(listaCentral lista, const QString& chave, qint64 linha, int n) { return bd(ERRO, &dados::getListaDepois, lista, chave, linha, n); }
QString cliConf::getUltimoVideoEventoRisco(uint32_t veioid) { return bd(SO_REPASSA, &dados::getUltimoVideoEventoRisco, static_cast<int32_t>(veioid)); }
// This method and the ones that follow, down to temTecladoTMS3, ask the store on each call and
// remember nothing, so a caller in a loop should keep the answer. An error shows no box and reads
// as false.
bool cliConf::isMTC() { SLOG(LOG_TESTE, " %s\n", "isMTC()"); return bd(SO_REPASSA, &dados::isMTC); }
bool cliConf::isMTC600() { SLOG(LOG_TESTE, " %s\n", "isMTC600()"); return bd(SO_REPASSA, &dados::isMTC600); }
bool cliConf::isMTC550() { SLOG(LOG_TESTE, " %s\n", "isMTC550()"); return bd(SO_REPASSA, &dados::isMTC550); }
bool cliConf::isMTC700() { SLOG(LOG_TESTE, " %s\n", "isMTC700()"); return bd(SO_REPASSA, &dados::isMTC700); }
bool cliConf::isLMUCarga() { SLOG(LOG_TESTE, " %s\n", "isLMUCarga()"); return bd(SO_REPASSA, &dados::isLMUCarga); }
bool cliConf::isMSC830() { SLOG(LOG_TESTE, " %s\n", "isMSC830()"); return bd(SO_REPASSA, &dados::isMSC830); }
bool cliConf::isRVSGSM() { SLOG(LOG_TESTE, " %s\n", "isRVSGSM()"); return bd(SO_REPASSA, &dados::isRVSGSM); }
bool cliConf::isMotos() { SLOG(LOG_TESTE, " %s\n", "isMotos()"); return bd(SO_REPASSA, &dados::isMotos); }
bool cliConf::isRondavelia() { SLOG(LOG_TESTE, " %s\n", "isRondavelia()"); return bd(SO_REPASSA, &dados::isRondavelia); }
bool cliConf::isMirabeckLight() { SLOG(LOG_TESTE, " %s\n", "isMirabeckLight()"); return bd(SO_REPASSA, &dados::isMirabeckLight); }
bool cliConf::isTavrinCaminhoneiro() { SLOG(LOG_TESTE, " %s\n", "isTavrinCaminhoneiro()"); return bd(SO_REPASSA, &dados::isTavrinCaminhoneiro); }
bool cliConf::temTecladoTMS3() { SLOG(LOG_TESTE, " %s\n", "temTecladoTMS3()"); return bd(SO_REPASSA, &dados::temTecladoTMS3); }
QList<QStringList> cliConf::getRelatorios() { return bd(ERRO, &dados::getRelatorios); }
QList<QStringList> cliConf::getRotas() { return bd(ERRO, &dados::getRotas); }
QList<QStringList> cliConf::getAudioAvd() { return bd(QT_TR_NOOP("Erro getAudioAvd"), &dados::getAudioAvd); }
QList<dadosSequenciaMacroTd50> cliConf::getSequenciaMacroTd50() { return bd(ERRO, &dados::getSequenciaMacroTd50); }
void cliConf::insAudioAvd(uint16_t mesgoid, const QString& mesgnome) { bd(QT_TR_NOOP("Erro insAudioAvd"), &dados::insAudioAvd, mesgoid, mesgnome); }
QStringList cliConf::getRelatorio(uint32_t reloid) { return bd(ERRO, &dados::getRelatorio, reloid); }
QList<QStringList> cliConf::getRelatorioPosicoes() { return bd(ERRO, &dados::getRelatorioPosicoes); }
// clang-format on

// ---- Drivers: the driver list the service sends replaces the register.

void cliConf::insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                           const QString& motodt_admissao, const QString& mototp_moto,
                           const QString& mototp_tipo, const QString& filinome,
                           uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                           const QString& motodt_invalidacao, const QString& mototp_doc,
                           const QString& moto_doc)
{
    // Writes a single driver, with its own box on failure. A full list goes through
    // getMotoristasOk, which shares one transaction and one box.
    bd(ERRO, &dados::insMotorista, motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto,
       mototp_tipo, filinome, motoclioid, motologin, motogenerico, motodt_invalidacao,
       mototp_doc, moto_doc);
}

// One transaction for the whole list, and one box for whatever failed in it. A row cut short
// is skipped.
void cliConf::getMotoristasOk(uint16_t, const QList<QStringList>& infoMotoristas)
{
    SLOG(LOG_TESTE, " %s\n", "getMotoristasOk()");
    if (!m_dados)
        return;
    m_dados->openSqliteTransaction();
    // Emptied after the transaction is opened, so that the removal and the new rows are committed
    // together. An empty list from the service therefore leaves an empty register.
    m_dados->apagarMotoristas();
    int ignoradas = 0;
    for (const QStringList& m : infoMotoristas) {
        // The columns used are 0 to 12, and at() must not be called beyond the end. A row of 12 is
        // counted and skipped; a row of 14 is accepted and its last column is not read.
        if (m.size() < 13) {
            ++ignoradas;
            continue;
        }
        // Called on the store directly, since bd() could show a box for each row. Columns 0, 7, 8
        // and 9 are numbers; toUInt turns text that is not a number, an empty one included, into
        // 0.
        m_dados->insMotorista(m.at(0).toUInt(), m.at(1), m.at(2), m.at(3), m.at(4), m.at(5),
                              m.at(6), m.at(7).toUInt(), m.at(8).toUInt(), m.at(9).toUInt(),
                              m.at(10), m.at(11), m.at(12));
    }
    m_dados->commitSqliteTransaction();
    // Skipped rows appear in the log alone; they put nothing into the store's error text and so
    // cause no box.
    if (ignoradas > 0)
        SLOG(LOG_ERRO, " %d %s\n", ignoradas, "motoristas incompletos ignorados");
    // Looked at after the commit, so that a failure of the commit itself is covered as well.
    mostrarErroBd(ERRO);
}

void cliConf::apagaMotorista(uint32_t motooid) { bd(ERRO, &dados::apagaMotorista, motooid); }

void cliConf::insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid)
{
    bd(ERRO, &dados::insFilial, filioid, filinome, filiclioid);
}

void cliConf::insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,
                                uint32_t mogrexcluido)
{
    bd(ERRO, &dados::insGrupoMotorista, mogroid, mogrnome, mogrclioid, mogrexcluido);
}

// An empty list has two meanings, and ok tells them apart: true says that the store was asked
// without error, false that the check could not be made. ok may be null when the caller does not
// need to know.
QStringList cliConf::validaMotorista(const QString& moto_doc, const QString& mototp_doc,
                                     uint32_t motologin, uint32_t motoid, uint32_t filioid, bool* ok)
{
    if (!m_dados) {
        if (ok)
            *ok = false;
        return QStringList();
    }
    const QStringList achado = m_dados->validaMotorista(moto_doc, mototp_doc, motologin, motoid, filioid);
    // Kept in a variable because both the flag and the returned list depend on it, and a second
    // call could show the box again.
    const bool semErro = mostrarErroBd(ERRO);
    if (ok)
        *ok = semErro;
    // On an error the list is dropped, so the caller does not judge a driver on a partial answer.
    return semErro ? achado : QStringList();
}

void cliConf::atuVeiculoCorIcone(uint8_t cor, uint32_t veioid)
{
    bd(ERRO, &dados::atuVeiculoCorIcone, cor, veioid);
    // The cached record dates from before the write, so it is dropped, whatever the outcome, and
    // the next getVeiculo reads the vehicle again.
    m_cacheVeiculos.remove(veioid);
    // Listeners redraw a vehicle when a position arrives, so the current one is read and sent
    // again. It comes from the store and is already in stored form, which is why it does not pass
    // through posicaoComoGuardada.
    const dadosVeiculo_posicao posicao = getVeiculo_posicao(veioid);
    if (posicao.getVeipveioid() == veioid)  // a vehicle without a position is drawn nowhere
        emit sigInsVeiculo_posicao(posicao);
}

uint32_t cliConf::getClienteGrupoMotorista(uint32_t mogroid)
{
    return bd(ERRO, &dados::getClienteGrupoMotorista, mogroid);
}

// ---- The map's routes, areas and AVD areas

QStringList cliConf::getRota(uint32_t rotoid) { return bd(ERRO, &dados::getRota, rotoid); }
QList<QStringList> cliConf::getPontosRota() { return bd(ERRO, &dados::getPontosRota); }
QList<QStringList> cliConf::getPontosArea() { return bd(ERRO, &dados::getPontosArea); }
QVariant cliConf::getGrupoComandoUltimo() { return QVariant(bd(SO_REPASSA, &dados::getGrupoComandoUltimo)); }

void cliConf::remTodosVeiculos()
{
    SLOG(LOG_TESTE, " remTodosVeiculos()");
    bd(SO_REPASSA, &dados::remTodosVeiculos);
    // The cache is emptied whatever the store reported. No removerVeiculo goes out for the single
    // vehicles, unlike in remVeiculo, so the caller has to see to the listeners.
    m_cacheVeiculos.clear();
}

void cliConf::remOcorrenciaVeiculo(uint32_t veioid) { bd(ERRO, &dados::remOcorrenciaVeiculo, veioid); }
QStringList cliConf::getArea(uint32_t areoid) { return bd(ERRO, &dados::getArea, areoid); }
dadosAreaAvd cliConf::getAreaAvd(uint32_t areavdoid) { return bd(ERRO, &dados::getAreaAvd, areavdoid); }
QList<dadosAreaAvd> cliConf::getAreasAvd() { return bd(ERRO, &dados::getAreasAvd); }
QList<dadosAreaCircular> cliConf::getAreasCircular() { return bd(ERRO, &dados::getAreasCircular); }
void cliConf::remPontoReferencia(uint32_t poreoid) { bd(ERRO, &dados::remPontoReferencia, poreoid); }
void cliConf::remAreaAvd(uint32_t areavdoid) { bd(ERRO, &dados::remAreaAvd, areavdoid); }

void cliConf::insAreaCircular(const dadosAreaCircular& area)
{
    if (!m_dados)
        return;
    m_dados->insAreaCircular(area);
    if (mostrarErroBd(ERRO)) {
        // Method and signal share a name, and emit adds nothing to the call, so overload
        // resolution decides. The non-const copy picks the signal; passing the const area would
        // call this method again, without end.
        dadosAreaCircular copia(area);
        emit insAreaCircular(copia);
    }
}

void cliConf::insAreaAvd(uint32_t areavdoid, const QString& areavdnome, const QString& areavddescricao,
                         double areavdlatitude1, double areavdlongitude1, double areavdlatitude2,
                         double areavdlongitude2, const QString& areavdlogin, const QString& areavddt_alteracao,
                         bool areavdregra, uint32_t areavdclasse)
{
    if (!m_dados)
        return;
    // The corners go in as latitude 1, longitude 1, latitude 2, longitude 2, four doubles in a row
    // that the compiler cannot tell apart. The record is a plain local, not const, because it is
    // also what the signal carries.
    dadosAreaAvd area(areavdoid, areavdnome, areavddescricao, areavdlatitude1, areavdlongitude1, areavdlatitude2,
                      areavdlongitude2, areavdlogin, areavddt_alteracao, areavdregra, areavdclasse);
    m_dados->insAreaAvd(area);
    if (mostrarErroBd(ERRO))
        emit insAreaAvd(area);
}

QMap<int, QString> cliConf::getGruposFeriado()
{
    QMap<int, QString> grupos;
    // bd() runs once and the loop keeps its result alive to the end. Rows with fewer than two
    // columns are skipped. The map sorts by id, and if an id comes twice the later name replaces
    // the earlier one.
    for (const QStringList& g : bd(SO_REPASSA, &dados::getGruposFeriado))
        if (g.size() >= 2)
            grupos.insert(g.at(0).toInt(), g.at(1));
    return grupos;
}

QList<stFeriado> cliConf::getFeriadosByGrupo(int32_t fegoid)
{
    QList<stFeriado> feriados;
    // A row needs id, name and date. "25/12/2024" becomes 25 December 2024; a text in another
    // form, such as "2024-12-25", gives an invalid QDate and the holiday is still added, so users
    // of the list should check isValid(). The order is the store's.
    for (const QStringList& f : bd(SO_REPASSA, &dados::getFeriadosByGrupo, fegoid))
        if (f.size() >= 3)
            feriados << stFeriado{f.at(0).toInt(), f.at(1), QDate::fromString(f.at(2), QStringLiteral("dd/MM/yyyy"))};
    return feriados;
}
