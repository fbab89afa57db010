// The saves of a TD50 macro and a TD50 keypad layout: both send what the store holds under
// the id, so the window stores its edit before it asks. The macro sequences' requests that
// carry vehicle arrays or a file.
#include <QVariantList>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"
#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"

namespace {
bool entradaPrincipal(const dadosLayoutTd50Menu& m)
{
    return m.getLttmnome() == QLatin1String("Principal") && m.getLttmpos() == 255;
}
}  // namespace

void tcpClient::insMacroTd50(QObject* solicitante, uint32_t mttdoid)
{
    const dadosMacroTd50 macro = m_conf->getMacroTd50(mttdoid);
    const QList<dadosMacroTd50Campo> campos = macro.getCampos();
    valorArray linhas;
    for (const dadosMacroTd50Campo& c : campos) {
        linhas.adicionarLinha("HuHu", {c.getDttdtipo(), c.getDttdfuncao(), c.getDttdcoluna(), c.getDttdobrigatorio()});
        SLOG_EM(m_nomeLog.constData(), LOG_REDE, " dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d",
                c.getDttdtipo(), c.getDttdfuncao(), c.getDttdcoluna(), c.getDttdobrigatorio());
    }
    if (campos.isEmpty())
        requisitar({"insMacroTd50", 132, "Usss"}, solicitante, mttdoid,
                   {macro.getMttdoid(), macro.getMttdnome(), macro.getMttdconteudo(), macro.getMttdmacro()});
    else
        requisitar({"insMacroTd50", 132, "Usssx"}, solicitante, mttdoid,
                   {macro.getMttdoid(), macro.getMttdnome(), macro.getMttdconteudo(), macro.getMttdmacro(),
                    linhas.bytes()});
}

// The layout's menu always starts with its main entry ("Principal" at position 255): one
// elsewhere in the list is dropped, and a list without one at its head gets one opening the
// initial macro.
void tcpClient::insLayoutTd50(QObject* solicitante, uint32_t lttdoid)
{
    const dadosLayoutTd50 layout = m_conf->getLayoutTd50(lttdoid);
    QList<dadosLayoutTd50Menu> menus = layout.getMenus();
    const dadosMacroTd50 inicial = m_conf->getMacroTd50Inicial();
    const uint32_t primeiro = menus.isEmpty() ? 0 : menus.first().getLttmmttdoid();
    bool temPrincipal = false;
    for (int i = 0; i < menus.size(); ++i) {
        if (!entradaPrincipal(menus.at(i)))
            continue;
        if (i == 0) {
            temPrincipal = true;
            break;
        }
        menus.removeAt(i);  // the entry that moves into its place is not looked at
    }
    if (!temPrincipal)
        menus.prepend(dadosLayoutTd50Menu(primeiro, inicial.getMttdoid(), QStringLiteral("Principal"), 255,
                                          inicial.getMttdoid(), 0, 1, 0, 0));
    valorArray linhas;
    for (const dadosLayoutTd50Menu& m : qAsConst(menus)) {
        linhas.adicionarLinha("UsuUHuUu", {m.getLttmmttdoid(), m.getLttmnome(), m.getLttmpos(), m.getLttmmttdoidprox(),
                                           m.getAtalho(), m.getTipo(), m.getProx_default(), m.getEnviar()});
        SLOG_EM(m_nomeLog.constData(), LOG_REDE,
                "lttmmttdoid=%d lttmnome=%s lttmpos=%d lttmmttdoidprox=%d atalho=%d tipo=%d prox_default=%d enviar=%d ",
                m.getLttmmttdoid(), m.getLttmnome().toLatin1().constData(), m.getLttmpos(), m.getLttmmttdoidprox(),
                m.getAtalho(), m.getTipo(), m.getProx_default(), m.getEnviar());
    }
    requisitar({"insLayoutTd50", 136, "Usx"}, solicitante, lttdoid, {layout.getLttdoid(), layout.getLttdnome(), linhas.bytes()});
}

void tcpClient::embarcarSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid, const QList<uint32_t>& lstVeioid)
{
    requisitar({"embarcarSequenciaMacroTd50", 264, "Ux"}, solicitante, QVariant(), {sqmoid, valorArray::deIds(lstVeioid)});
}

void tcpClient::desembarcarSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid)
{
    requisitar({"desembarcarSequenciaMacroTd50", 265, "x"}, solicitante, QVariant(), {valorArray::deIds(lstVeioid)});
}

// The file goes right after the frame, as it is; a refused frame sends none of it. Qt's
// socket buffers what the network does not take at once, so the event loop keeps running.
void tcpClient::uploadSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid,
                                         const QByteArray& byteArrayArquivo)
{
    QVariantList ticket;
    for (uint32_t id : lstVeioid)
        ticket << id;
    if (requisitar({"uploadSequenciaMacroTd50", 220, "Ux"}, solicitante, ticket,
                   {uint32_t(byteArrayArquivo.size()), valorArray::deIds(lstVeioid)}) < 0)
        return;
    if (!byteArrayArquivo.isEmpty())
        enviar(byteArrayArquivo.constData(), byteArrayArquivo.size());
}
