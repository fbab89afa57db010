/*
 * Weighs the client's own language and zone against those the service holds, so that the caller
 * can ask about a restart or inform the service. The constructor resolves both languages against
 * the service's list; the const queries then work on that resolved pair, with the several ways of
 * saying "the system's" brought to one form before a comparison.
 */
#include "core/conciliacaousuario.h"

namespace {

constexpr uint16_t kIdiomaSistema = 1;

// The documents' "default" locale is the system's language too.
QString locale(const stIdioma& i)
{
    return i.getId() == kIdiomaSistema || i.getLocale() == QLatin1String("default") ? QString() : i.getLocale();
}

}  // namespace

conciliacaoUsuario::conciliacaoUsuario(const dados& d) : m_d(d), m_proprio(d.idiomaProprio)
{
    // Becomes id 1 before the loop, which then leaves it alone instead of matching it by locale.
    if (m_proprio.getLocale().isEmpty() || m_proprio.getLocale() == QLatin1String("default"))
        m_proprio = stIdioma(kIdiomaSistema, QString(), QString());
    if (d.idiomaServico == kIdiomaSistema) {
        m_servico = stIdioma(kIdiomaSistema, QString(), QString());
        m_servicoConhecido = true;
    }
    for (const stIdioma& i : d.idiomas) {
        if (m_proprio.getId() != kIdiomaSistema && i.getLocale() == m_proprio.getLocale())
            m_proprio = i;
        if (!m_servicoConhecido && i.getId() == d.idiomaServico) {
            m_servico = i;
            m_servicoConhecido = true;
        }
    }
}

QString conciliacaoUsuario::fuso(const QString& texto) const
{
    return texto.isEmpty() ? m_d.fusoSistema : texto;
}

bool conciliacaoUsuario::servicoTemPropria() const
{
    return m_d.idiomaServico != kIdiomaSistema || !m_d.fusoServico.isEmpty();
}

bool conciliacaoUsuario::idiomaDifere() const
{
    return m_servicoConhecido && locale(m_servico) != locale(m_proprio);
}

bool conciliacaoUsuario::fusoDifere() const
{
    return m_d.fusoServicoValido && fuso(m_d.fusoServico) != fuso(m_d.fusoProprio);
}

bool conciliacaoUsuario::informar() const
{
    if (servicoTemPropria())
        return false;  // the same as the client's, or asked about
    // An own id still 0 borrows the service's, so an unknown language alone is not reported. The
    // zone is compared as stored: a named one is reported even when it is the system's.
    const uint16_t id = m_proprio.getId() != 0 ? m_proprio.getId() : m_d.idiomaServico;
    return id != m_d.idiomaServico || m_d.fusoProprio != m_d.fusoServico;
}
