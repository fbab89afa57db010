#pragma once
// Keeps each dock of a main window at the size the user gave it. A dock hidden and shown again
// comes back at that size, with the docks around it at theirs, instead of squeezed into what
// the others left; the sizes go with the saved layout, so a dock hidden at exit opens at its
// size in the next run too. Only the sizes the user sets count (moving a separator, resizing
// the window): those the layout gives while docks come and go do not.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QVariant>

#include "ui/common/ajudantewidget.h"

class QDockWidget;
class QMainWindow;

class tamanhosDocas : public ajudanteWidget
{
    Q_OBJECT
public:
    tamanhosDocas(QMainWindow* janela, const QList<QDockWidget*>& docas);

    // The docks' sizes by object name, as the settings keep them.
    QVariant gravar() const;
    // Sizes read back from the settings, for the docks with none yet.
    void ler(const QVariant& valor);
    // The size kept for `doca`; invalid when it has none.
    QSize tamanho(const QDockWidget* doca) const { return m_tamanhos.value(doca); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QDockWidget*> vivas() const;  // the docks not destroyed
    bool completo() const;
    void assentar();
    void restaurar();

    QMainWindow* m_janela;
    QList<QPointer<QDockWidget>> m_docas;
    QHash<const QDockWidget*, QSize> m_tamanhos;
    bool m_refluxo = false;   // docks shown or hidden: the layout is moving them
    bool m_mostrada = false;  // one of them was shown
    bool m_agendado = false;
};
