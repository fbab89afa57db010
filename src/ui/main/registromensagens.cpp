#include "ui/main/registromensagens.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString kFimLinha = QStringLiteral("<br>");
}

const QString& registroMensagens::nova(const QString& hora, const QString& texto, bool negrito)
{
    // Only whole messages are kept, so a cut never leaves an open tag behind.
    int tamanho = m_html.size();
    while (tamanho > kMaxHtml && !m_mensagens.empty()) {
        tamanho -= m_mensagens.back().size();
        m_mensagens.pop_back();
        if (m_novas > int(m_mensagens.size()))
            m_novas = int(m_mensagens.size());  // a new one that never reached the document
        else
            ++m_caidas;
    }
    m_html.truncate(tamanho);
    const QString corpo = negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto;
    m_mensagens.push_front(hora + QLatin1Char(' ') + corpo + kFimLinha);
    m_html.prepend(m_mensagens.front());
    ++m_novas;
    return m_html;
}

void registroMensagens::publicarEm(QTextDocument* documento)
{
    if (documento->blockCount() != m_publicadas + 1) {  // changed by someone else: start over
        documento->clear();
        m_publicadas = 0;
        m_caidas = 0;
        m_novas = int(m_mensagens.size());
    }
    QTextCursor c(documento);
    c.beginEditBlock();
    const int caidas = qMin(m_caidas, m_publicadas);
    if (caidas > 0) {
        // The last block is the empty one after the final line end.
        const QTextBlock primeira = documento->findBlockByNumber(documento->blockCount() - 1 - caidas);
        c.setPosition(primeira.position());
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    for (int i = m_novas - 1; i >= 0; --i) {
        const QString& m = m_mensagens[size_t(i)];
        c.setPosition(0);
        c.insertHtml(m.left(m.size() - kFimLinha.size()));
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    c.endEditBlock();
    m_publicadas += m_novas - caidas;
    m_novas = 0;
    m_caidas = 0;
}
