#include "ui/main/registromensagens.h"

namespace {
const QString kFimLinha = QStringLiteral("<br>");
}

const QString& registroMensagens::nova(const QString& hora, const QString& texto, bool negrito)
{
    // Only whole lines are kept, so a cut never leaves an open tag behind.
    if (m_html.size() > kMaxHtml) {
        const int fim = m_html.lastIndexOf(kFimLinha, kMaxHtml - kFimLinha.size());
        m_html.truncate(fim < 0 ? 0 : fim + kFimLinha.size());
    }
    const QString corpo = negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto;
    m_html.prepend(hora + QLatin1Char(' ') + corpo + kFimLinha);
    return m_html;
}
