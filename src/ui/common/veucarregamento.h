#pragma once
// The sign of a window that is still loading: a grey veil over the whole window with
// "Carregando..." in its middle. The window's exits are left out of it, so they look (and
// are) usable; the veil lets every click through to what lies below it, so whoever shows it
// also keeps the input away from what it covers.
#include <QList>
#include <QPointer>
#include <QWidget>

class veuCarregamento : public QWidget
{
    Q_OBJECT
public:
    explicit veuCarregamento(QWidget* janela);

    void setSaidas(const QList<QWidget*>& saidas);
    // Over the whole window and above every child, also the ones made after it.
    void cobrir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QList<QPointer<QWidget>> m_saidas;
};
