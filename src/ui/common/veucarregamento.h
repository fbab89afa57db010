#pragma once
// The sign of a window, or of one of its lists, that is loading or that failed to load: a grey
// veil over it with "Carregando..." in its middle, or the text that says what was not loaded.
// Over a whole window its exits are left out of it, so they look (and are) usable, and it lets
// every click through to what lies below it: whoever shows it also disables what it covers
// and keeps the input away from it. Over a list it takes the clicks meant for the list itself.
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

private:
    // What it covers: the whole of its parent, less its exits.
    QRegion coberta() const;

    QList<QPointer<QWidget>> m_saidas;
    QRegion m_pintada;  // what it covered when last painted
    QString m_falha;
    bool m_falhou = false;
};
