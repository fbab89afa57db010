#pragma once
// The window of an answer the operator asked for, until the answer comes. A report or a layout
// on board is made from its answer, often as a dialog of its own: meanwhile a small window
// titled as it stands in its place under the opening rule (esperaAbertura). It shows at once,
// loading, with "Fechar" usable; a refusal gives one box naming it, and the bound its message,
// and it stays saying that nothing came; closed, the answer is dropped; asked again while it
// waits, it is brought forward and nothing is sent, unless the request is another (another
// vehicle, other parameters): that one replaces the waiting one, and the window is retitled.
// When the answer comes it goes, and the answer's own window takes its place.
#include <QDialog>
#include <QString>
#include <QVariant>
#include <cstdint>

class cliConf;

class janelaResposta : public QDialog
{
    Q_OBJECT
public:
    // Starts the wait `chave` of `dono` (its window made on first use), titled `titulo`, for the
    // request the title and `parametros` name; false while the same request still waits
    // (brought forward: the caller sends nothing). The caller sends its request next, in this
    // same call.
    static bool abrir(QWidget* dono, cliConf* conf, const QString& chave, const QString& titulo,
                      const QVariant& parametros = QVariant());
    // The answer `ticket` is the one the wait `chave` of `dono` asked: the wait ends and its
    // window goes; the caller shows what the answer brings. False: dropped (closed, given up, or
    // an earlier request's). True, too, when `dono` has no such wait.
    static bool concluir(QWidget* dono, const QString& chave, uint16_t ticket);
    // The wait `chave` of `dono`, if it was ever opened (tests).
    static janelaResposta* de(const QWidget* dono, const QString& chave);

private:
    janelaResposta(QWidget* dono, cliConf* conf, const QString& chave);
};
