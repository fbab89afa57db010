#pragma once
// The sign of a window, or of one of its lists, that is loading or that failed to load: a grey
// veil over it with "Carregando..." in its middle, or the text that says what was not loaded.
// Over a whole window its exits are left out of it, so they look (and are) usable, and it lets
// every click through to what lies below it: whoever shows it also disables what it covers
// and keeps the input away from it. Over a list it takes the clicks meant for the list itself.
// Over a whole window it holds the keyboard while it shows: Enter, Space and letters act on
// nothing (a focused exit or list would take them), Escape and Tab reach the window; lifted, it
// gives the keyboard back where it was, once the wait has given that control back, or hands it
// to another wait's sign still over the window. A wait draws it over a window through veuJanela.
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class veuCarregamento : public QWidget
{
    Q_OBJECT
public:
    // `sobre`: the window or the list it covers, its parent.
    explicit veuCarregamento(QWidget* sobre, bool deixarPassar = true);

    void setSaidas(const QList<QWidget*>& saidas);
    // Loading (the default), or the text of a load that failed.
    void carregando();
    void naoCarregado(const QString& texto);
    bool falhou() const { return m_falhou; }
    QString texto() const;
    // Over the whole of what it covers and above every child, also the ones made after it.
    void cobrir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    // What it covers: the whole of its parent, less its exits.
    QRegion coberta() const;
    bool sobreJanela() const;
    // The keyboard back on `m_devolver` once it can take it; else on the window's first field.
    void devolverFoco(bool ultimaVez);

    QPointer<QWidget> m_foco;       // where the keyboard was as it covered the window
    QPointer<QWidget> m_devolver;   // given the keyboard back as soon as it is on again
    bool m_devolvendo = false;      // lifted, the keyboard not yet given back

    QList<QPointer<QWidget>> m_saidas;
    QRegion m_pintada;  // what it covered when last painted
    QString m_falha;
    bool m_falhou = false;
};
