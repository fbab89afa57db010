// The grid's occurrence columns ("Alertas", "Macro"), row colours and alarm sounds.
#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "base/sdebug.h"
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

bool ehMacro(uint32_t ocoeveoid)
{
    return ocoeveoid == 1 || ocoeveoid == 3 || ocoeveoid == 5;
}

}  // namespace

void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    if (ocorrencias.isEmpty() || !conf)
        return;
    QHash<uint32_t, int> contagem;
    QHash<uint32_t, dadosOcorrencia> ultimaMacro;
    for (const dadosOcorrencia& o : ocorrencias) {
        const uint32_t v = o.getOcoveioid();
        if (v == 0)
            continue;
        ++contagem[v];
        if (!ehMacro(o.getOcoeveoid()))
            continue;
        auto it = ultimaMacro.find(v);
        if (it == ultimaMacro.end())
            ultimaMacro.insert(v, o);
        else if (o.getOcodt_ocorrencia() > it->getOcodt_ocorrencia())
            *it = o;
    }
    const QBrush alerta = solido(conf->getCorOcorrencia());
    m_modelo->iniciarLote();
    for (auto it = contagem.constBegin(); it != contagem.constEnd(); ++it) {
        const int row = buscarLinhaVeiculo(it.key());
        if (row < 0)
            continue;
        {
            modeloMonitor::edicao e(*m_modelo, row);
            e.criar(Macro);
            const auto macro = ultimaMacro.constFind(it.key());
            if (macro != ultimaMacro.constEnd())
                e.texto(Macro, conf->descricaoParametrosComando(macro->getOcoeventoconf(), false, false));
            e.criar(Alertas);
            e.texto(Alertas, QString::number(texto(row, Alertas).toInt() + it.value()));
        }
        pintarLinha(row, alerta);
    }
    m_modelo->terminarLote();
}

void tabelaMonitor::insOcorrencia(const dadosOcorrencia& oco)
{
    tocarSomOcorrencia(oco.getOcoeveoid());
    const uint32_t veioid = oco.getOcoveioid();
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
                                            : conf->getOcorrencias(veioid).size() - 1;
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
    const int row = buscarLinhaVeiculo(veioid);
    if (row < 0 || !conf)
        return;
    acertarAlertas(row, conf->getOcorrencias(veioid).size());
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

QBrush tabelaMonitor::corDaLinha(int row, qint64 limite, const QBrush& alerta,
                                 const QBrush& semSinal) const
{
    if (temItem(row, Alertas) && texto(row, Alertas).toUInt() > 0)
        return alerta;
    if (converterDataPosicao(texto(row, DataPosicao), conf->getTimeZone()) < limite)
        return semSinal;
    return QBrush();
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
                                solido(conf->getCorSemSinal())));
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
    m_modelo->iniciarLote();
    for (int row = 0; row < rowCount(); ++row)
        if (temItem(row, DataPosicao))
            pintarLinha(row, corDaLinha(row, limite, alerta, semSinal));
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
    } else if (ehMacro(ocoeveoid)) {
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
