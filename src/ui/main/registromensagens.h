#pragma once
// The system-messages log of the main window as HTML: the newest line on top, each line its
// time, a blank and the text (bold when asked), bounded so old lines fall off the bottom.
#include <QString>

class registroMensagens
{
public:
    static constexpr int kMaxHtml = 10000;

    // Puts one line on top and returns the whole log.
    const QString& nova(const QString& hora, const QString& texto, bool negrito);
    const QString& html() const { return m_html; }

private:
    QString m_html;
};
