#pragma once
// A window's size when it is first painted. A window that changes size after that gets a new
// backing store and paints itself whole again, a second long turn of the event loop.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

class tamanhoAoPintar : public QObject
{
public:
    explicit tamanhoAoPintar(QWidget* janela) : janela(janela) { janela->installEventFilter(this); }
    ~tamanhoAoPintar() override
    {
        if (janela)
            janela->removeEventFilter(this);
    }
    bool valido() const { return m_tamanho.isValid(); }
    QSize tamanho() const { return m_tamanho; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == janela && e->type() == QEvent::Paint && !m_tamanho.isValid())
            m_tamanho = janela->size();
        return false;
    }

private:
    QPointer<QWidget> janela;
    QSize m_tamanho;
};
