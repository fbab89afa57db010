/*
 * Filters input ahead of QCheckBox while read-only and passes its state changes on as
 * statusAlterado.
 */
#include "ui/main/scheckbox.h"

#include <QEvent>

#include "base/sdebug.h"

SCheckBox::SCheckBox(const QString& texto, QWidget* parent) : QCheckBox(texto, parent)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    connect(this, SIGNAL(stateChanged(int)), this, SLOT(alterado(int)));
}

bool SCheckBox::event(QEvent* e)
{
    // Only bit 0 counts: 1 and 3 lock the box, 2 does not. setChecked() does not come through
    // here, so code can still change a locked box.
    if (somenteLeitura & 1) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::WhatsThisClicked:
            e->ignore();
            return false;
        default:
            break;
        }
    }
    return QCheckBox::event(e);
}

void SCheckBox::alterado(int state)
{
    emit statusAlterado(state);
}
