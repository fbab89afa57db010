// The grid's occurrence columns ("Alertas", "Macro"), row colours and alarm sounds.
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "base/sdebug.h"
#include "base/descartefatiado.h"
#include "base/turnoseguinte.h"
#include "platform/tocadorsom.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"

using namespace colunaMonitor;

namespace {

QBrush solido(uint32_t rgb)
{
    return QBrush(QColor(QRgb(rgb)), Qt::SolidPattern);
}

}  // namespace

// A short list is applied at once; a long one is summed over later turns.
void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    if (ocorrencias.isEmpty() || !conf)
        return;
    if (m_cargaAlertas) {  // an older load is applied whole before this one
        m_cargaAlertas->avancar(std::numeric_limits<qint64>::max());
        aplicarCargaAlertas(m_geracaoAlertas);
    }
    m_cargaAlertas = std::make_unique<cargaAlertas>(std::move(ocorrencias), [this](const QString& c) {
        return conf->descricaoParametrosComando(c, false, false);
    });
    avancarCargaAlertas(++m_geracaoAlertas, true);
}

void tabelaMonitor::avancarCargaAlertas(quint64 geracao, bool primeiro)
{
    if (!m_cargaAlertas || geracao != m_geracaoAlertas)
        return;  // cleared, or a newer load took its place
    QElapsedTimer turno;
    turno.start();
    if (!m_cargaAlertas->avancar(m_turnoAlertasMs)) {
        noTurnoSeguinte(this, [this, geracao] { avancarCargaAlertas(geracao); });
        return;
    }
    // Putting the sums in goes over every row with occurrences: never in a turn that summed
    // a full slice already, nor after a load long enough to need more than one (a fleet's
    // sums are a pass of their own).
    if (!primeiro || turno.elapsed() >= m_turnoAlertasMs) {
        noTurnoSeguinte(this, [this, geracao] { aplicarCargaAlertas(geracao); });
        return;
    }
    aplicarCargaAlertas(geracao);
}

void tabelaMonitor::aplicarCargaAlertas(quint64 geracao)
{
    if (!m_cargaAlertas || geracao != m_geracaoAlertas)
        return;
    QHash<uint32_t, cargaAlertas::somaVeiculo> somas = m_cargaAlertas->tomarTodas();
    m_cargaAlertas.reset();
    const QBrush alerta = solido(conf->getCorOcorrencia());
    // In the rows' order, not the hash's: rows lie in memory as they arrived, so a fleet's
    // worth of them is read in a sweep instead of at random.
    std::vector<std::pair<int, const cargaAlertas::somaVeiculo*>> porLinha;
    porLinha.reserve(size_t(somas.size()));
    for (auto it = somas.constBegin(); it != somas.constEnd(); ++it) {
        const int row = buscarLinhaVeiculo(it.key());
        if (row >= 0 && it.value().n != 0)
            porLinha.emplace_back(row, &it.value());
    }
    std::sort(porLinha.begin(), porLinha.end());
    m_modelo->iniciarLote();
    for (const auto& p : porLinha)
        aplicarSomaAlertas(p.first, *p.second, alerta);
    m_modelo->terminarLote();
    descarteFatiado::liberar(std::move(somas));  // a sum per vehicle of the fleet
    emit alertasCarregados();
}

void tabelaMonitor::aplicarSomaAlertas(int row, const cargaAlertas::somaVeiculo& s, const QBrush& alerta)
{
    if (row < 0 || s.n == 0)
        return;
    modeloMonitor::edicao e(*m_modelo, row);
    e.criar(Macro);
    if (s.temMacro)
        e.texto(Macro, s.textoMacro);
    e.criar(Alertas);
    const QString& antes = e.linha().texto[Alertas];
    const int n = antes == QLatin1String("0") ? 0 : antes.toInt();  // as a login leaves it
    e.texto(Alertas, QString::number(n + s.n));
    e.fundo(alerta);
}

// A live change reads the row as the whole load would have left it.
void tabelaMonitor::aplicarAlertasDe(uint32_t veioid)
{
    if (m_cargaAlertas && conf)
        aplicarSomaAlertas(buscarLinhaVeiculo(veioid), m_cargaAlertas->tomar(veioid),
                           solido(conf->getCorOcorrencia()));
}

void tabelaMonitor::insOcorrencia(const dadosOcorrencia& oco)
{
    tocarSomOcorrencia(oco.getOcoeveoid());
    const uint32_t veioid = oco.getOcoveioid();
    aplicarAlertasDe(veioid);
    const int row = buscarLinhaVeiculo(veioid);
    if (row < 0 || !conf)
        return;
    {
        modeloMonitor::edicao e(*m_modelo, row);
        e.texto(Macro, conf->descricaoParametrosComando(
                           conf->getUltimaMacro(veioid).getOcoeventoconf(), false, false));
    }
    // Without a count in the cell, the store's count holds this occurrence already.
    const int antes = temItem(row, Alertas) ? texto(row, Alertas).toInt()
                                            : conf->contarOcorrencias(veioid) - 1;
    acertarAlertas(row, antes + 1);
    if (m_modelo->linha(row).posicaoGuardada)
        atualizarLinhaGuardada(row);  // the position is not read again per occurrence
    else
        atualizarLinha(conf->getVeiculo_posicao(veioid), row);
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia& oco)
{
    SLOG(LOG_ES, " %s\n", "atualizarOcorrencia()");
    const uint32_t veioid = oco.getOcoveioid();
    aplicarAlertasDe(veioid);
    const int row = buscarLinhaVeiculo(veioid);
    if (row < 0 || !conf)
        return;
    acertarAlertas(row, conf->contarOcorrencias(veioid));
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    if (static_cast<long long>(pos.getVeiplatitude()) != 0)
        atualizarLinha(pos, row);
}

// The count in "Alertas"; the first alert colours the row, none leaves it transparent.
void tabelaMonitor::acertarAlertas(int row, int n)
{
    {
        modeloMonitor::edicao e(*m_modelo, row);
        e.texto(Alertas, QString::number(n));
    }
    if (n == 1)
        pintarLinha(row, solido(conf->getCorOcorrencia()));
    else if (n <= 0)
        pintarLinha(row, QBrush(Qt::transparent, Qt::SolidPattern));
}

qint64 tabelaMonitor::limiteSemSinal() const
{
    return agoraMs() - qint64(conf->getTempoAnaliseSemSinal()) * 60000;
}

// Read in place: the whole table's repaint reads two cells of every row of the fleet.
const QBrush& tabelaMonitor::corDaLinha(int row, qint64 limite, const QBrush& alerta,
                                        const QBrush& semSinal, const QTimeZone& fuso) const
{
    static const QBrush nenhum;
    const linhaMonitor& l = m_modelo->linha(row);
    if (l.temItem(Alertas) && l.texto[Alertas].toUInt() > 0)
        return alerta;
    if (converterDataPosicao(l.temItem(DataPosicao) ? l.texto[DataPosicao] : QString(), fuso) < limite)
        return semSinal;
    return nenhum;
}

void tabelaMonitor::repintarLinha(int row)
{
    if (row < 0 || row >= rowCount() || !conf)
        return;
    if (modoConfiguracao()) {
        pintarLinha(row, QBrush(Qt::red));
        return;
    }
    if (!temItem(row, DataPosicao))
        return;  // a vehicle that never had a position keeps its background
    pintarLinha(row, corDaLinha(row, limiteSemSinal(), solido(conf->getCorOcorrencia()),
                                solido(conf->getCorSemSinal()), conf->getTimeZone()));
}

void tabelaMonitor::repintarTabela()
{
    if (!conf)
        return;
    if (modoConfiguracao()) {
        repintarTabelaModoAdministrador();
        return;
    }
    const qint64 limite = limiteSemSinal();
    const QBrush alerta = solido(conf->getCorOcorrencia());
    const QBrush semSinal = solido(conf->getCorSemSinal());
    const QTimeZone fuso = conf->getTimeZone();
    m_modelo->iniciarLote();
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (m_modelo->linha(row).temItem(DataPosicao))
            pintarLinha(row, corDaLinha(row, limite, alerta, semSinal, fuso));
    m_modelo->terminarLote();
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    m_modelo->iniciarLote();
    for (int row = 0; row < rowCount(); ++row)
        pintarLinha(row, QBrush(Qt::red));
    m_modelo->terminarLote();
}

void tabelaMonitor::pintarLinha(int row, const QBrush& brush)
{
    if (row < 0 || row >= rowCount())
        return;
    modeloMonitor::edicao e(*m_modelo, row);
    e.fundo(brush);
}

void tabelaMonitor::tocarSomOcorrencia(uint32_t ocoeveoid)
{
    if (!conf || !conf->getSomOcorrenciasLiberado())
        return;
    QString arquivo;
    bool ligado = false;
    if (ocoeveoid == 0) {
        arquivo = conf->getSomPanico();
        ligado = conf->getSomPanicoHabilitado();
    } else if (cargaAlertas::ehMacro(ocoeveoid)) {
        arquivo = conf->getSomMacro();
        ligado = conf->getSomMacroHabilitado();
    } else if (ocoeveoid == 2) {
        arquivo = conf->getSomTextoLivre();
        ligado = conf->getSomTextoLivreHabilitado();
    } else {
        arquivo = conf->getSomAlerta();
        ligado = conf->getSomAlertaHabilitado();
    }
    if (ligado && !arquivo.isEmpty())
        conf->getTocador().tocar(arquivo);
}
