#include "ui/main/filapopup.h"

#include <QVariant>

#include "base/textoxml.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"

void filaPopup::enfileirar(const QVariant& titulo, const QVariant& texto)
{
    // The service's text is markup of its own; only what no reader takes is dropped.
    QString t = textoXml::limpar(texto.toString());
    t.replace(QLatin1Char('^'), QLatin1Char(' '));
    t.replace(QLatin1Char('|'), QStringLiteral("<br>"));
    enfileirarHtml(titulo.toString(),
                   QStringLiteral("<html><body><font size=\"4\">") + t
                       + QStringLiteral("</font></body></html>"));
}

void filaPopup::enfileirarHtml(const QString& titulo, const QString& html)
{
    m_titulos.append(titulo);
    m_textos.append(html);
}

void filaPopup::mostrar(apresentador& a, QWidget* pai)
{
    if (m_mostrando)
        return;  // the loop below, under the box on screen, goes on with them
    while (!m_titulos.isEmpty()) {
        SLOG(LOG_TESTE, " %s\n", "mostrarPopup()");
        // Copies: pop-ups queued while the box is open may move the lists' contents.
        const QString titulo = m_titulos.first();
        const QString texto = m_textos.first();
        m_mostrando = true;
        a.informacao(pai, titulo, texto);
        m_mostrando = false;
        m_titulos.removeFirst();
        m_textos.removeFirst();
    }
}

void filaPopup::descartar()
{
    const int fica = m_mostrando && !m_titulos.isEmpty() ? 1 : 0;
    m_titulos.erase(m_titulos.begin() + fica, m_titulos.end());
    m_textos.erase(m_textos.begin() + fica, m_textos.end());
}
