// The grid during bulk loads (nested suspension, the initial position load) and the names of
// the drivers logged on the vehicles.
#include <QElapsedTimer>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"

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
    if (suspensoes > 0 && --suspensoes > 0)
        return;
    suspensoes = 0;
    atualizacoesLigadas = true;
    if (loteAberto) {
        loteAberto = false;
        m_modelo->terminarLote();
    }
    if (repinturaPendente) {
        repinturaPendente = false;
        repintarTabela();
        ajustarTamanhos();
    }
    // Rows that came in during the suspension meet the filters in force.
    if (!filtroTexto.isEmpty())
        filtrar(filtroTexto);
    else if (!filtroResumo.isEmpty())
        filtroResumoEventos(filtroResumo);
    if (!isSortingEnabled())
        setSortingEnabled(true);
    setUpdatesEnabled(true);
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    const bool video = ignorarColunaVideo;
    ignorarColunaVideo = true;
    m_modelo->iniciarLote();
    for (const dadosVeiculo_posicao& p : veipl)
        insVeiculo_posicao(p);
    m_modelo->terminarLote();
    ignorarColunaVideo = video;
    viewport()->update();
}

QString tabelaMonitor::getMotorista(long motooLoguin, uint32_t veioid)
{
    const QString chave = QString::number(motooLoguin) + QLatin1Char('_') + QString::number(veioid);
    const QString memo = memoMotoristas.value(chave);
    if (!memo.isEmpty())
        return memo;
    if (!cacheMotoristasPronto)
        rebuildCacheMotoristasLogin();
    const uint64_t login = uint64_t(uint32_t(motooLoguin));
    QString nome;
    const uint32_t cliente = conf->getVeiculo(veioid).getVeiclioid();
    if (cliente != 0)
        nome = motoristasEspecificos.value((login << 32) | cliente);
    if (nome.isEmpty())
        nome = motoristasGenericos.value(uint32_t(login));
    if (nome.isEmpty())
        nome = conf->getNomeMotoristaBylogin(uint32_t(login), veioid);
    memoMotoristas.insert(chave, nome);  // an empty name is searched again next time
    return nome;
}

void tabelaMonitor::rebuildCacheMotoristasLogin()
{
    motoristasGenericos.clear();
    motoristasEspecificos.clear();
    const QList<QStringList> linhas = conf->getMotoristasLoginCache();
    motoristasGenericos.reserve(linhas.size());
    motoristasEspecificos.reserve(linhas.size());
    for (const QStringList& l : linhas) {
        if (l.size() < 4)
            continue;
        const uint32_t login = l.at(2).toUInt();
        if (login == 0)
            continue;
        if (l.at(1).toInt() != 0) {
            motoristasGenericos.insert(login, l.at(0));
            continue;
        }
        const uint32_t cliente = l.at(3).toUInt();
        if (cliente != 0)
            motoristasEspecificos.insert((uint64_t(login) << 32) | cliente, l.at(0));
    }
    cacheMotoristasPronto = true;
}
