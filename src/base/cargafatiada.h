#pragma once
// The loads that fill a window in slices between turns of the event loop (a fleet read, a
// combo's entries made on a worker), counted while they run: a test waits until none is left
// before it sets a value in what they fill, as the operator waits for the widget to come on.
#include <QtGlobal>

class QObject;

class cargaFatiada
{
public:
    // `dono` starts (true) or ends (false) its load; a load counts once however often it is
    // marked, and ends with its owner.
    static void marcar(const QObject* dono, bool emCurso);
    // Loads under way: of every owner, or of `raiz` and the objects under it.
    static bool emCurso(const QObject* raiz = nullptr);
    static int quantas();
};
