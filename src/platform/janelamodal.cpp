#include "platform/janelamodal.h"

#include <QEvent>
#include <QWidget>

namespace {

// Found by name: a class without its own meta-object would match any child in findChild.
const QString kNomeGuarda = QStringLiteral("janelaModal.guardaUsavel");

class guardaUsavel : public QObject
{
public:
    explicit guardaUsavel(QWidget* janela) : QObject(janela)
    {
        setObjectName(kNomeGuarda);
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::EnabledChange) {
            auto* w = static_cast<QWidget*>(objeto);
            if (!w->isEnabled())
                w->setEnabled(true);  // a window may be enabled under a disabled parent
        }
        return false;
    }
};

}  // namespace

void janelaModal::manterUsavel(QWidget* janela)
{
    if (!janela || !janela->isWindow())
        return;
    if (!janela->findChild<QObject*>(kNomeGuarda, Qt::FindDirectChildrenOnly))
        new guardaUsavel(janela);
    janela->setEnabled(true);
}

void janelaModal::liberarModais(QWidget* pai)
{
    if (!pai)
        return;
    for (QWidget* w : pai->findChildren<QWidget*>()) {
        if (w->isWindow() && w->isVisible() && (w->isModal() || w->windowModality() != Qt::NonModal)
            && !w->isEnabled())
            w->setEnabled(true);
    }
}
