#pragma once
// What a window offers while it waits on the service or after its load failed: every control
// disabled but the ones left free (its exits), as if a parent of theirs were disabled; or, for
// a part of it that waits (the lists a choice loads), everything in that part. What the window
// itself does with a control meanwhile holds: when the controls are given back, one the window
// disabled (before or meanwhile) stays disabled and one it enabled comes back.
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class acoesTravadas : public QObject
{
    Q_OBJECT
public:
    explicit acoesTravadas(QWidget* janela);
    // Disables everything of the window but `livres` and what holds them; again after a
    // change, it adds what is new.
    void travar(const QList<QWidget*>& livres);
    // Disables each of `partes` whole, but `livres` and what holds them.
    void travarPartes(const QList<QWidget*>& partes, const QList<QWidget*>& livres);
    void soltar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void travarDentro(QWidget* pai, const QList<QWidget*>& livres);
    void travarParte(QWidget* w, const QList<QWidget*>& livres);
    void travarUm(QWidget* w);

    QWidget* m_janela;
    QList<QPointer<QWidget>> m_travados;
};
