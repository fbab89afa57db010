#pragma once
// The service's pop-ups waiting to be shown: titles and texts in arrival order, shown one
// message box at a time. Pop-ups queued while a box is open (its event loop runs) are shown
// by the same run, after the ones before them.
#include <QStringList>

class QVariant;
class QWidget;
class apresentador;

class filaPopup
{
public:
    // The text's "^" become blanks and its "|" line breaks, in a large font.
    void enfileirar(const QVariant& titulo, const QVariant& texto);
    // Stores both as given (the on-board layout displays build their own HTML).
    void enfileirarHtml(const QString& titulo, const QString& html);
    // Shows every queued pop-up, oldest first; a box leaves the queue when it is closed.
    void mostrar(apresentador& a, QWidget* pai);
    // Drops what waits to be shown (the one on screen leaves when it is closed).
    void descartar();

    // Whether a pop-up of this title waits or is on screen (it leaves the queue when closed).
    bool contem(const QString& titulo) const { return m_titulos.contains(titulo); }
    bool vazia() const { return m_titulos.isEmpty(); }
    int tamanho() const { return m_titulos.size(); }
    const QStringList& titulos() const { return m_titulos; }
    const QStringList& textos() const { return m_textos; }

private:
    QStringList m_titulos;
    QStringList m_textos;  // same index, same pop-up
    bool m_mostrando = false;  // the first one is on screen
};
