#pragma once
// The system-messages log of the main window as HTML: the newest line on top, each line its
// time, a blank and the text (bold when asked), bounded so old messages fall off the bottom.
// A view follows it by edits (publicarEm): one block per message, the new ones put on top and
// the fallen ones taken from the bottom, instead of laying the whole log out again.
#include <QString>
#include <deque>

class QTextDocument;

class registroMensagens
{
public:
    static constexpr int kMaxHtml = 10000;

    // Puts one message on top and returns the whole log.
    const QString& nova(const QString& hora, const QString& texto, bool negrito);
    const QString& html() const { return m_html; }

    // Brings `documento` (empty, or kept by this call alone) up to the log.
    void publicarEm(QTextDocument* documento);

private:
    QString m_html;
    std::deque<QString> m_mensagens;  // newest first, each with its line end
    int m_novas = 0;      // messages on top the document has not got yet
    int m_publicadas = 0;  // messages the document holds
    int m_caidas = 0;      // of those, fallen off the bottom since
};
