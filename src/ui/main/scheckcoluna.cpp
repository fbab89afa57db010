/*
 * Passes each state change on with the box that changed.
 */
#include "ui/main/scheckcoluna.h"

sCheckColuna::sCheckColuna(const QString& texto, QWidget* parent) : QCheckBox(texto, parent)
{
    // Checked before connecting, so the initial state emits no statusAlterado.
    setChecked(true);
    connect(this, SIGNAL(stateChanged(int)), this, SLOT(alterado(int)));
}

void sCheckColuna::alterado(int state)
{
    emit statusAlterado(this, state);
}
