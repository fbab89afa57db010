/*
 * Ties a grid command to the vehicle selected when the frame is built, and puts the right, the
 * question and the row check in front of the sending. `confirmado` runs the whole chain; the other
 * methods are its steps, for commands that need their own dialog in between. Without a
 * configuration no box is shown, and rights and questions answer false.
 */
#include "ui/commands/quadrocomando.h"

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/grid/tabelamonitor.h"

quadroComando::quadroComando(tabelaMonitor& grade, cliConf* conf)
    : m_grade(grade), m_conf(conf), m_veioid(grade.getVeioidSelecionado())
{
}

bool quadroComando::autorizado(uint64_t mascara) const
{
    if (!m_conf)
        return false;
    // One shared bit is enough, so a mask of two bits passes when either right is held; a mask of
    // 0 would be refused every time, which is why `confirmado` does not call this for it.
    if ((m_conf->perm_comandos & mascara) != 0)
        return true;
    m_conf->getApresentador().critico(nullptr, tabelaMonitor::tr("Restrição"),
                                      tabelaMonitor::tr("Permissão negada!"));
    return false;
}

bool quadroComando::perguntar(const QString& titulo, const QString& texto) const
{
    return m_conf && m_conf->getApresentador().perguntar(&m_grade, titulo, texto);
}

bool quadroComando::confirmar(const QString& pergunta) const
{
    return perguntar(tabelaMonitor::tr("Envio de comando"), pergunta);
}

void quadroComando::avisar(const QString& titulo, const QString& texto) const
{
    if (m_conf)
        m_conf->getApresentador().aviso(&m_grade, titulo, texto);
}

bool quadroComando::enviavel() const
{
    return m_veioid != 0 && m_grade.buscarLinhaVeiculo(m_veioid) >= 0;
}

void quadroComando::confirmado(tabelaMonitor& grade, cliConf* conf, uint64_t mascara,
                               const QString& pergunta, const std::function<void(uint32_t)>& emitir)
{
    const quadroComando q(grade, conf);
    if (!conf || (mascara != 0 && !q.autorizado(mascara)))
        return;
    // The row is checked after the answer, since the grid may change while the question is open.
    // `emitir` gets the id kept at the start, not the current selection.
    if (q.confirmar(pergunta) && q.enviavel())
        emitir(q.veioid());
}
