/*
 * Rewrites a box still on screen or, when trocar finds none, shows a new one; this runs at once,
 * or through apresentadorAdiado while a read is under way.
 */
#include "platform/caixasabertas.h"

#include <QPointer>
#include <QWidget>

#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"

void caixasAbertas::substituir(QObject* contexto, apresentador& a, const QString& antes, QMessageBox::Icon icone, QWidget* pai,
                               const QString& titulo, const QString& texto, const QString& tituloAntes)
{
    // `a` is held by reference, so it must outlive a deferred run; the parent becomes null if
    // destroyed first.
    const auto mostrar = [&a, antes, icone, p = QPointer<QWidget>(pai), titulo, texto, tituloAntes] {
        if (!trocar(antes, icone, titulo, texto, tituloAntes))
            a.mensagem(icone, p, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
    };
    if (!apresentadorAdiado::lendo())
        mostrar();
    else
        apresentadorAdiado::depoisDaLeitura(contexto, mostrar, true);
}
