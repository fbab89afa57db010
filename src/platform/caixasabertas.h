#pragma once
// The presenter's boxes on screen, for what changes them once shown (apresentador.cpp keeps
// them). A late answer takes the place of the time-out box it belies, still up: read first, it
// would be read before what it corrects. The boxes over a window the session's end closed go
// with it: what they told of has gone, and only the end is said.
#include <QMessageBox>
#include <QString>

class QObject;
class QWidget;
class apresentador;

namespace caixasAbertas {
// The box on screen that tells `antes` (one OK button), titled `tituloAntes` when one is given,
// now tells `texto`, with `icone` and `titulo`; false when none is up.
bool trocar(const QString& antes, QMessageBox::Icon icone, const QString& titulo, const QString& texto,
            const QString& tituloAntes = QString());
// `texto` in the place of the box that tells `antes` (titled `tituloAntes`, when one is given:
// boxes of the same words about other things are not its place) when it is still up, else a
// box of its own through `a`; once no read is under way, as every box that only tells, unless
// `contexto` is gone by then.
void substituir(QObject* contexto, apresentador& a, const QString& antes, QMessageBox::Icon icone, QWidget* pai, const QString& titulo,
                const QString& texto, const QString& tituloAntes = QString());
// Closes the boxes that only tell whose window is closed.
void fecharDeJanelasFechadas();
}  // namespace caixasAbertas
