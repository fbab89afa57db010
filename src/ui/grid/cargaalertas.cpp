#include "ui/grid/cargaalertas.h"

#include <QElapsedTimer>
#include <utility>

#include "base/descartefatiado.h"

namespace {

constexpr int kPasso = 64;  // items between two looks at the clock

}  // namespace

bool cargaAlertas::ehMacro(uint32_t ocoeveoid)
{
    return ocoeveoid == 1 || ocoeveoid == 3 || ocoeveoid == 5;
}

cargaAlertas::cargaAlertas(QList<dadosOcorrencia> ocorrencias, descrever descricao)
    : m_ocorrencias(std::move(ocorrencias)), m_descricao(std::move(descricao))
{
}

void cargaAlertas::contar(int i)
{
    const dadosOcorrencia& o = m_ocorrencias.at(i);
    const uint32_t v = o.getOcoveioid();
    if (v == 0)
        return;
    somaVeiculo& s = m_somas[v];
    ++s.n;
    if (!ehMacro(o.getOcoeveoid()))
        return;
    // The first macro of the latest time stands, as the list comes.
    const QString quando = o.getOcodt_ocorrencia();
    if (!s.temMacro || quando > s.dataMacro) {
        if (!s.temMacro)
            m_comMacro << v;
        s.temMacro = true;
        s.dataMacro = quando;
        s.confMacro = o.getOcoeventoconf();
    }
}

void cargaAlertas::descreverSoma(somaVeiculo& s)
{
    if (s.temMacro && !s.textoFeito) {
        s.textoMacro = m_descricao(s.confMacro);
        s.textoFeito = true;
    }
}

bool cargaAlertas::avancar(qint64 ms)
{
    QElapsedTimer relogio;
    relogio.start();
    const int total = m_ocorrencias.size();
    while (m_contadas < total) {
        const int ate = qMin(total, m_contadas + kPasso);
        for (; m_contadas < ate; ++m_contadas)
            contar(m_contadas);
        if (relogio.elapsed() >= ms && m_contadas < total)
            return false;
    }
    // Every item is in the sums. A login's 50,000 records, read on this thread, freed a slice
    // per turn: at once they would hold the loop, and freed on a worker their blocks would
    // come back to this thread's heap to be merged in some later turn.
    descarteFatiado::liberar(std::exchange(m_ocorrencias, {}));
    while (m_descritas < m_comMacro.size()) {
        const int ate = qMin(int(m_comMacro.size()), m_descritas + kPasso / 4);
        for (; m_descritas < ate; ++m_descritas) {
            auto it = m_somas.find(m_comMacro.at(m_descritas));
            if (it != m_somas.end())
                descreverSoma(*it);
        }
        if (relogio.elapsed() >= ms && m_descritas < m_comMacro.size())
            return false;
    }
    return true;
}

cargaAlertas::somaVeiculo cargaAlertas::tomar(uint32_t veioid)
{
    for (const int total = m_ocorrencias.size(); m_contadas < total; ++m_contadas)
        contar(m_contadas);
    somaVeiculo s = m_somas.take(veioid);
    descreverSoma(s);
    return s;
}

QHash<uint32_t, cargaAlertas::somaVeiculo> cargaAlertas::tomarTodas()
{
    return std::exchange(m_somas, {});
}
