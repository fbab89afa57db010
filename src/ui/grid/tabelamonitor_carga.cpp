// The grid during bulk loads (nested suspension, the initial position load) and the names of
// the drivers logged on the vehicles.
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"

namespace {

perfilLogin& perfil()
{
    return perfilLogin::instancia();
}

qint64 ms(qint64 ns)
{
    return ns / 1000000;
}

// Detailed counters of the initial position load: on only while the profile is written and
// NELVI_LOGIN_PROFILE_DETAIL says so.
bool perfilDetalhadoPedido()
{
    if (!perfil().ativo())
        return false;
    const QString v = qEnvironmentVariable("NELVI_LOGIN_PROFILE_DETAIL").trimmed().toLower();
    return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false")
           && v != QLatin1String("off");
}

}  // namespace

void tabelaMonitor::disableUpdateGrid()
{
    if (suspensoes++ > 0)
        return;
    setUpdatesEnabled(false);
    atualizacoesLigadas = false;
    repinturaPendente = true;
    if (!loteAberto) {
        loteAberto = true;
        m_modelo->iniciarLote();
    }
}

void tabelaMonitor::enableUpdateGrid()
{
    QElapsedTimer total;
    total.start();
    if (suspensoes > 0 && --suspensoes > 0) {
        perfil().registrar(QStringLiteral("tabelamonitor.enableUpdateGrid.deferred"),
                           QStringLiteral("suspend_count=%1").arg(suspensoes), rowCount());
        return;
    }
    suspensoes = 0;
    atualizacoesLigadas = true;
    QElapsedTimer etapa;
    etapa.start();
    const bool pendente = repinturaPendente;
    // Painted before the batch ends: rows the views have not heard of yet go out once, with
    // their colours, instead of a second time over the whole fleet for them.
    if (repinturaPendente) {
        repinturaPendente = false;
        repintarTabela();
    }
    const qint64 repintar = etapa.restart();
    if (loteAberto) {
        loteAberto = false;
        m_modelo->terminarLote();
    }
    const qint64 publicar = etapa.elapsed();
    if (pendente)
        ajustarTamanhos();
    // Rows that came in during the suspension meet the filters in force.
    if (!filtroTexto.isEmpty())
        filtrar(filtroTexto);
    else if (!filtroResumo.isEmpty())
        filtroResumoEventos(filtroResumo);
    if (!isSortingEnabled())
        setSortingEnabled(true);
    setUpdatesEnabled(true);
    // The rows are handed to the views at once: that stands where the index rebuild was.
    perfil().registrar(QStringLiteral("tabelamonitor.enableUpdateGrid.done"),
                       QStringLiteral("duration_ms=%1 rebuild_ms=%2 repaint_ms=%3 pending=%4")
                           .arg(total.elapsed())
                           .arg(publicar)
                           .arg(repintar)
                           .arg(pendente ? 1 : 0),
                       rowCount());
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    QElapsedTimer relogio;
    relogio.start();
    const bool video = ignorarColunaVideo, detalhado = perfilDetalhado;
    perfilDetalhado = perfilDetalhadoPedido();
    std::fill(std::begin(nsFase), std::end(nsFase), 0);
    std::fill(std::begin(contagem), std::end(contagem), 0);
    ignorarColunaVideo = true;
    emCargaInicial = true;
    m_modelo->iniciarLote();
    for (const dadosVeiculo_posicao& p : veipl)
        insVeiculo_posicao(p);
    m_modelo->terminarLote();
    emCargaInicial = false;
    ignorarColunaVideo = video;
    viewport()->update();
    QString detalhe = QStringLiteral("duration_ms=%1").arg(relogio.elapsed());
    if (perfilDetalhado) {
        detalhe += QStringLiteral(" rows=%1 missing_rows=%2 find_ms=%3 items_ms=%4 pref_ms=%5 "
                                  "driver_ms=%6 repaint_ms=%7")
                       .arg(contagem[cRows])
                       .arg(contagem[cMissingRows])
                       .arg(ms(nsFase[faseFind]))
                       .arg(ms(nsFase[faseItems]))
                       .arg(ms(nsFase[fasePref]))
                       .arg(ms(nsFase[faseDriver]))
                       .arg(ms(nsFase[faseRepaint]));
        detalhe += QStringLiteral(" filter_ms=%1 driver_req=%2 memo_hit=%3 specific_hit=%4 "
                                  "generic_hit=%5 fallback_sql=%6 empty=%7")
                       .arg(ms(nsFase[faseFilter]))
                       .arg(contagem[cDriverReq])
                       .arg(contagem[cMemoHit])
                       .arg(contagem[cSpecificHit])
                       .arg(contagem[cGenericHit])
                       .arg(contagem[cFallbackSql])
                       .arg(contagem[cEmpty]);
    }
    perfilDetalhado = detalhado;
    perfil().registrar(QStringLiteral("tabelamonitor.insVeiculo_posicao_carga_inicial.done"),
                       detalhe, veipl.size());
}

// A vehicle without a row (another window asking) has its client from the store.
QString tabelaMonitor::getMotorista(long motooLoguin, uint32_t veioid)
{
    const int row = buscarLinhaVeiculo(veioid);
    const uint32_t cliente = row >= 0 ? m_modelo->linha(row).cliente : conf->getVeiculo(veioid).getVeiclioid();
    return nomeMotorista(uint32_t(motooLoguin), veioid, cliente);
}

// The client comes with the row, so a whole drivers answer costs no store read per row.
QString tabelaMonitor::nomeMotorista(uint32_t motooLoguin, uint32_t veioid, uint32_t cliente)
{
    contar(cDriverReq);
    // The name follows the login and the vehicle's client, so a vehicle moved to another
    // client finds that client's driver, not the one remembered for its old client.
    const uint64_t chave = (uint64_t(motooLoguin) << 32) | cliente;
    const QString memo = memoMotoristas.value(chave);
    if (!memo.isEmpty()) {
        contar(cMemoHit);
        return memo;
    }
    if (!cacheMotoristasPronto)
        rebuildCacheMotoristasLogin();
    const uint64_t login = uint64_t(uint32_t(motooLoguin));
    QString nome;
    if (cliente != 0) {
        nome = motoristasEspecificos.value((login << 32) | cliente);
        if (!nome.isEmpty())
            contar(cSpecificHit);
    }
    if (nome.isEmpty()) {
        nome = motoristasGenericos.value(uint32_t(login));
        if (!nome.isEmpty())
            contar(cGenericHit);
    }
    if (nome.isEmpty()) {
        contar(cFallbackSql);
        nome = conf->getNomeMotoristaBylogin(uint32_t(login), veioid);
    }
    if (nome.isEmpty())
        contar(cEmpty);
    memoMotoristas.insert(chave, nome);  // an empty name is searched again next time
    return nome;
}

void tabelaMonitor::rebuildCacheMotoristasLogin()
{
    QElapsedTimer relogio;
    relogio.start();
    int genericos = 0, especificos = 0, ignorados = 0;
    motoristasGenericos.clear();
    motoristasEspecificos.clear();
    const QList<QStringList> linhas = conf->getMotoristasLoginCache();
    motoristasGenericos.reserve(linhas.size());
    motoristasEspecificos.reserve(linhas.size());
    for (const QStringList& l : linhas) {
        const uint32_t login = l.size() < 4 ? 0 : l.at(2).toUInt();
        const uint32_t cliente = l.size() < 4 ? 0 : l.at(3).toUInt();
        if (login != 0 && l.at(1).toInt() != 0) {
            motoristasGenericos.insert(login, l.at(0));
            ++genericos;
        } else if (login != 0 && cliente != 0) {
            motoristasEspecificos.insert((uint64_t(login) << 32) | cliente, l.at(0));
            ++especificos;
        } else {
            ++ignorados;
        }
    }
    cacheMotoristasPronto = true;
    perfil().registrar(QStringLiteral("tabelamonitor.rebuildCacheMotoristasLogin.done"),
                       QStringLiteral("duration_ms=%1 total=%2 generic=%3 specific=%4 ignored=%5")
                           .arg(relogio.elapsed())
                           .arg(linhas.size())
                           .arg(genericos)
                           .arg(especificos)
                           .arg(ignorados),
                       linhas.size());
}

void tabelaMonitor::recarregarMotoristas()
{
    memoMotoristas.clear();
    motoristasGenericos.clear();
    motoristasEspecificos.clear();
    cacheMotoristasPronto = false;
    // The store does not change during the pass: a login and client it has no name for are
    // asked of it once, not once per row.
    QSet<uint64_t> semNome;
    m_modelo->iniciarLote();
    for (int row = 0; row < rowCount(); ++row) {
        const linhaMonitor& l = m_modelo->linha(row);
        if (l.loginMotorista == 0)
            continue;
        {
            const uint64_t chave = (uint64_t(l.loginMotorista) << 32) | l.cliente;
            QString nome;
            if (!semNome.contains(chave)) {
                nome = nomeMotorista(l.loginMotorista, l.veioid, l.cliente);
                if (nome.isEmpty())
                    semNome.insert(chave);
            }
            modeloMonitor::edicao e(*m_modelo, row);
            e.texto(colunaMonitor::Motorista, nome);
        }
        avisarMapa(row);
    }
    m_modelo->terminarLote();
}
