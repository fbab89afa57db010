// The session hub's side of the local store: the store's life, the client and vehicle
// caches and the methods through which every other part reaches the store.
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <type_traits>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "core/stidioma.h"
#include "platform/apresentador.h"
#include "store/dados.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {
const char* const ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");
const char* const SO_REPASSA = nullptr;  // the method leaves the error text where it is
}  // namespace

// Calls one store operation and shows what it left in the error text under `titulo`.
template <typename R, typename... P, typename... A>
R cliConf::bd(const char* titulo, R (dados::*op)(P...), A&&... args)
{
    if (!m_dados) {
        SLOG(LOG_ERRO, " %s\n", "sem base local");
        return R();
    }
    if constexpr (std::is_void_v<R>) {
        (m_dados->*op)(std::forward<A>(args)...);
        mostrarErroBd(titulo);
    } else {
        R r = (m_dados->*op)(std::forward<A>(args)...);
        mostrarErroBd(titulo);
        return r;
    }
}

bool cliConf::mostrarErroBd(const char* titulo)
{
    if (!titulo || !m_dados)
        return true;
    const QString erro = m_dados->getErro();
    if (erro.isEmpty())
        return true;
    getApresentador().critico(nullptr, tr(titulo), erro);
    return false;
}

// ---- Store life

QString cliConf::iniciarBd()
{
    finalizarBd();  // a second store would take over the first one's connection
    m_dados = new dados(this);
    return m_dados->getErro();
}

void cliConf::finalizarBd()
{
    if (!m_dados)
        return;
    const QString conexao = m_dados->getNomeConexao();
    delete m_dados;
    m_dados = nullptr;
    SLOG(LOG_TESTE, " %s%s\n", "removendo base", SL1(conexao));
    QSqlDatabase::removeDatabase(conexao);
    // What the caches hold belongs to the login that is over.
    m_cacheClientes.clear();
    m_cacheVeiculos.clear();
}

void cliConf::openSqliteTransaction() { bd(SO_REPASSA, &dados::openSqliteTransaction); }
void cliConf::commitSqliteTransaction() { bd(ERRO, &dados::commitSqliteTransaction); }
void cliConf::limparTabela(const QString& tabela) { bd(SO_REPASSA, &dados::limparTabela, tabela); }

void cliConf::apagarTabela(const QString& tabela)
{
    bd(SO_REPASSA, &dados::apagarTabela, tabela);
    if (tabela.compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0)
        m_cacheClientes.clear();
    else if (tabela.compare(QLatin1String("veiculo"), Qt::CaseInsensitive) == 0)
        m_cacheVeiculos.clear();
}

bool cliConf::criarIndices()
{
    if (!m_dados)
        return false;
    m_dados->criarIndices();
    return mostrarErroBd(ERRO);
}

QString cliConf::getNomeMotoristaBylogin(uint32_t motologin, uint32_t veioid)
{
    return bd(QT_TR_NOOP("Erro ao recuperar o nome do motorista"), &dados::getNomeMotoristaBylogin,
              static_cast<int>(motologin), static_cast<int>(veioid));
}

// ---- Fleet writes

void cliConf::insCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                         const QString& cliendereco)
{
    if (!m_dados)
        return;
    const dadosCliente cli(clioid, clinome, clitelefone, cliendereco);
    m_dados->insCliente(cli);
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
    m_cacheVeiculos.insert(vei.getVeioid(), vei);
    dadosVeiculo copia = vei;
    emit sigInsVeiculo(copia);
}

// Listeners get the row as stored, odometer and temperatures converted.
void cliConf::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    if (!m_dados)
        return;
    m_dados->insVeiculo_posicao(veip);
    if (mostrarErroBd(ERRO))
        emit sigInsVeiculo_posicao(m_dados->getVeiculo_posicao(veip.getVeipveioid()));
}

void cliConf::insVeiculo_posicoesCargaInicial(QList<dadosVeiculo_posicao>& veipl)
{
    if (!m_dados)
        return;
    QElapsedTimer relogio;
    relogio.start();
    m_dados->insVeiculos_posicao(veipl);
    SLOG(LOG_TESTE, " db_ms=%lld n=%d\n", static_cast<long long>(relogio.elapsed()), veipl.size());
    if (!mostrarErroBd(ERRO))
        return;
    relogio.restart();
    emit insVeiculo_posicao_carga_inicial(veipl);
    SLOG(LOG_TESTE, " ui_ms=%lld n=%d\n", static_cast<long long>(relogio.elapsed()), veipl.size());
}

// ---- Languages and time zones

void cliConf::insIdioma(uint16_t idIdioma, const QString& locale, const QString& nomeIdioma)
{
    bd(ERRO, &dados::insIdioma, idIdioma, locale, nomeIdioma);
}

// The system's zone (or the service's when the toggle is off), as the store lists it.
QTimeZone cliConf::getTimeZoneById()
{
    const QByteArray id = fusoHorarioSistema.ativo ? QTimeZone::systemTimeZoneId()
                                                   : QByteArrayLiteral("America/Sao_Paulo");
    return bd(SO_REPASSA, &dados::getTimeZoneById, QString::fromUtf8(id));
}

QList<QTimeZone> cliConf::getListTimezone() { return bd(SO_REPASSA, &dados::getListTimezone); }
QList<stIdioma> cliConf::getListaIdiomas() { return bd(SO_REPASSA, &dados::getListaIdiomas); }
stIdioma cliConf::getIdiomaById(uint16_t id) { return bd(SO_REPASSA, &dados::getIdiomaById, id); }

// ---- Table clears

// clang-format off
void cliConf::limparRelatorioPosicoes() { bd(ERRO, &dados::limparRelatorioPosicoes); }
void cliConf::limparRotas() { bd(ERRO, &dados::limparRotas); }
void cliConf::limparPontosRota() { bd(ERRO, &dados::limparPontosRota); }
void cliConf::limparAreas() { bd(ERRO, &dados::limparAreas); }
void cliConf::limparPontosArea() { bd(ERRO, &dados::limparPontosArea); }
void cliConf::limparPontosReferencia() { bd(ERRO, &dados::limparPontosReferencia); }
void cliConf::limparLogins() { bd(ERRO, &dados::limparLogins); }
void cliConf::limparLogin_veiculo() { bd(ERRO, &dados::limparLogin_veiculo); }
void cliConf::limparMensagem_teclado(int32_t menttipo) { bd(ERRO, &dados::limparMensagem_teclado, menttipo); }
void cliConf::limparOcorrencias() { bd(ERRO, &dados::limparOcorrencias); }
void cliConf::limparGrupoComando() { bd(ERRO, &dados::limparGrupoComando); }
void cliConf::limparAcaoEmbarcada() { bd(ERRO, &dados::limparAcaoEmbarcada); }
void cliConf::limparMacroTd50() { bd(ERRO, &dados::limparMacroTd50); }
void cliConf::limparLayoutTd50() { bd(ERRO, &dados::limparLayoutTd50); }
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
    const auto it = m_cacheClientes.constFind(clioid);
    if (it != m_cacheClientes.constEnd())
        return it.value();
    if (!m_dados)
        return dadosCliente();
    const dadosCliente cli = m_dados->getCliente(clioid);
    if (mostrarErroBd(ERRO) && cli.getClioid() != 0)
        m_cacheClientes.insert(clioid, cli);
    return cli;
}

dadosVeiculo cliConf::getVeiculo(uint32_t veioid)
{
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
QList<dadosVeiculo> cliConf::getVeiculos() { return bd(ERRO, &dados::getVeiculos); }
QList<dadosVeiculo> cliConf::getVeiculosTd50() { return bd(ERRO, &dados::getVeiculosTd50); }
QList<dadosVeiculo> cliConf::getVeiculosTavmdt() { return bd(ERRO, &dados::getVeiculosTavmdt); }
QList<QStringList> cliConf::getVeiculosProximos() { return bd(ERRO, &dados::getVeiculosProximos); }
QString cliConf::getPlacaVeiculo(int32_t veioid) { return bd(ERRO, &dados::getPlacaVeiculo, veioid); }
QStringList cliConf::getVeiculosCliente(uint32_t clioid) { return bd(ERRO, &dados::getVeiculosCliente, clioid); }
bool cliConf::isVeiculoVideovigilancia(int32_t veioid) { return bd(SO_REPASSA, &dados::isVeiculoVideovigilancia, veioid); }
QList<uint32_t> cliConf::getIdsVeiculos() { return bd(SO_REPASSA, &dados::getIdsVeiculos); }
QList<QStringList> cliConf::getRelatorioVeiculosPanicoTeste(const QString& veioids) { return bd(SO_REPASSA, &dados::getRelatorioVeiculosPanicoTeste, veioids); }
QList<dadosOcorrencia> cliConf::getOcorrencias(uint64_t veioid) { return bd(ERRO, &dados::getOcorrencias, veioid); }
dadosOcorrencia cliConf::getOcorrencia(uint64_t ocooid) { return bd(ERRO, &dados::getOcorrencia, ocooid); }
dadosOcorrencia cliConf::getUltimaMacro(uint32_t veioid) { return bd(ERRO, &dados::getUltimaMacro, veioid); }
QList<QStringList> cliConf::getOcorrenciasResumo() { return bd(ERRO, &dados::getOcorrenciasResumo); }
QList<QStringList> cliConf::getOcorrenciasNaoVisualizadas(uint64_t veioid) { return bd(ERRO, &dados::getOcorrenciasNaoVisualizadas, veioid); }
QList<uint32_t> cliConf::getOcorrenciasResumoFiltro(const QString& ocoeventoconf) { return bd(ERRO, &dados::getOcorrenciasResumoFiltro, ocoeventoconf); }
bool cliConf::emPanico(uint32_t veioid) { return bd(ERRO, &dados::emPanico, veioid); }
QPair<QString, int32_t> cliConf::getUltimoVideoEventoRiscoInfo(uint32_t veioid) { return bd(SO_REPASSA, &dados::getUltimoVideoEventoRiscoInfo, static_cast<int32_t>(veioid)); }
QString cliConf::getUltimoVideoEventoRisco(uint32_t veioid) { return bd(SO_REPASSA, &dados::getUltimoVideoEventoRisco, static_cast<int32_t>(veioid)); }
// clang-format on
