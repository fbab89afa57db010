#pragma once
// Every message box and file dialog of the program goes through one presenter, so tests can
// answer and record them instead of blocking on a modal window.
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <functional>

class QPixmap;
class QPrinter;

class QWidget;

class apresentador
{
public:
    virtual ~apresentador() = default;

    virtual QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                 const QString& titulo, const QString& texto,
                                                 QMessageBox::StandardButtons botoes,
                                                 QMessageBox::StandardButton padrao);
    virtual QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                 const QString& filtro);
    virtual QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                  const QString& filtro);
    virtual QString escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta);
    // A colour, alpha included, starting from `inicial`; an invalid colour when none was chosen.
    virtual QColor escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo);
    // A box with one Ok button and, unless `marca` is empty, a check box with that text; true
    // when it was ticked. A null `figura` shows the standard information icon.
    virtual bool mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                  const QString& texto, const QString& marca);
    // One line of text, starting from `inicial`; a null string when the user cancelled.
    virtual QString pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                               const QString& inicial);
    // The about box (QMessageBox::about).
    virtual void sobre(QWidget* pai, const QString& titulo, const QString& texto);
    // A question with two buttons named by the caller; true for the first, the default (the
    // second is the escape button).
    virtual bool escolher(QWidget* pai, const QString& titulo, const QString& texto,
                          const QString& primeiro, const QString& segundo);

    // The print dialog for `impressora`; true when the user accepted it.
    virtual bool imprimir(QWidget* pai, QPrinter* impressora);

    // Shorthands over mensagem().
    void critico(QWidget* pai, const QString& titulo, const QString& texto);
    void informacao(QWidget* pai, const QString& titulo, const QString& texto);
    void aviso(QWidget* pai, const QString& titulo, const QString& texto);
    // A yes/no question with the buttons "&Sim" and "&Não"; true for yes. "&Sim" is the default
    // unless the question names "&Não". Escape and the close button answer "&Não".
    bool perguntar(QWidget* pai, const QString& titulo, const QString& texto,
                   QMessageBox::StandardButton padrao = QMessageBox::Yes);

    // The title a box shows: its own, or else its window's (a box titled only with the
    // program's name tells the operator nothing), or else the active window's.
    static QString tituloDaCaixa(const QWidget* pai, const QString& titulo);

    // A box or dialog of the presenter on screen, for as long as this lives (every presenter
    // that shows one, a test's too, keeps one while it is up). The operator is reading: every
    // wait's bound stands still meanwhile (limiteEspera). `encerrar`, given for a box that asks,
    // closes it as its negative answer.
    class naTela
    {
    public:
        explicit naTela(std::function<void()> encerrar = {});
        ~naTela();
        naTela(const naTela&) = delete;
        naTela& operator=(const naTela&) = delete;

    private:
        friend class apresentador;
        std::function<void()> m_encerrar;
    };
    // While this lives, the question asked is the operator's own, not the session's (whether to
    // quit the program): the session's end leaves it up. A box opened over it meanwhile is not.
    class doOperador
    {
    public:
        doOperador();
        ~doOperador();
        doOperador(const doOperador&) = delete;
        doOperador& operator=(const doOperador&) = delete;

    private:
        int m_antes;
    };
    // The session ended: every question on screen closes as its negative answer ("&Não", the
    // second of two named buttons, Escape), and every chooser (a file, a folder, a colour, a
    // text, a printer) as cancelled, so nothing it would have done is done. The operator's own
    // question (doOperador) stays. A box that only tells stays up, and so do the boxes still
    // waiting to show (apresentadorAdiado): they tell what happened.
    static void encerrarPerguntas();
    static int caixasNaTela();  // boxes and dialogs up now
    static int sessoesEncerradas();  // how many times encerrarPerguntas ran
};
