#pragma once
// A presenter for tests: records every box and dialog and answers from a script.
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>

#include "platform/apresentador.h"

struct caixaGravada {
    QMessageBox::Icon icone;
    QString titulo;
    QString texto;
    QImage figura = QImage();  // the picture in place of the icon, if any
    bool sobre = false;        // an about box
    QStringList botoes = QStringList();  // the buttons of a question with named buttons
    bool escapeNao = false;              // a question that Escape answers "&Não" (or its second button)
    // The buttons of a box asked through mensagem(), and its default: what a real box is made of.
    QMessageBox::StandardButtons padroes = QMessageBox::NoButton;
    QMessageBox::StandardButton padrao = QMessageBox::NoButton;
};

class apresentadorGravador : public apresentador
{
public:
    apresentadorGravador() = default;
    // Fails the test under way when a box or dialog was asked inside a read (`naLeitura`).
    ~apresentadorGravador() override;
    apresentadorGravador(const apresentadorGravador&) = delete;
    apresentadorGravador& operator=(const apresentadorGravador&) = delete;

    QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, QWidget* pai,
                                         const QString& titulo, const QString& texto,
                                         QMessageBox::StandardButtons botoes,
                                         QMessageBox::StandardButton padrao) override;
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override;
    QString salvarArquivo(QWidget*, const QString&, const QString&, const QString&) override;
    QString escolherPasta(QWidget*, const QString&, const QString&) override;
    QColor escolherCor(QWidget*, const QColor& inicial, const QString&) override;
    bool mensagemComMarca(const QPixmap& figura, QWidget*, const QString& titulo, const QString& texto,
                          const QString& marca) override;
    QString pedirTexto(QWidget*, const QString& titulo, const QString& rotulo, const QString& inicial) override;
    void sobre(QWidget*, const QString& titulo, const QString& texto) override;
    // Yes in `respostas` takes the first button, No the second; the first when none is left.
    bool escolher(QWidget*, const QString& titulo, const QString& texto, const QString& primeiro,
                  const QString& segundo) override;

    QList<caixaGravada> caixas;
    // "kind: title" of each box or dialog asked while a connection's read was under way
    // (apresentadorAdiado::lendo()). The program's presenter keeps a box that only tells for
    // the read's end, so whatever reaches this inside a read is a question or dialog that
    // opens there and holds the read, and every connection waiting behind it, until the
    // operator closes it. Any left when this goes fails the test under way; a test that asks
    // one inside a read on purpose empties it.
    QStringList naLeitura;
    // Taken in order; the default button after. QMessageBox::Escape presses Escape: "&Não" in a
    // yes/no question, the second button of a question with named buttons, no answer
    // (NoButton) in any other box.
    QList<QMessageBox::StandardButton> respostas;
    QStringList arquivos;                         // answers to file dialogs, in order
    QStringList propostas;                        // the name each save dialog proposed
    QStringList textosDigitados;                  // answers to text inputs, in order; a null one cancels
    QStringList pedidosTexto;                     // "title|label|initial text" of each text input
    // A print dialog accepted prints to this PDF file; with no name it is declined.
    bool imprimir(QWidget*, QPrinter* impressora) override;
    QStringList impressoes;                       // PDF files to print to, in order
    int dialogosImpressao = 0;
    QList<bool> marcas;                           // check boxes ticked, in order; unticked after
    QList<QStringList> dialogosArquivo;           // title, folder and filter of each file opened
    QList<QColor> cores;                          // colours chosen, in order; none chosen after
    QList<QColor> coresIniciais;                  // the colour each chooser started from

    // A box asked through mensagem() with the title `reter` (as shown) stays up, once recorded,
    // until `enquantoAberta` returns: the test looks, in the box's own loop, at what the program
    // does while the operator leaves it up (a bound that runs meanwhile). Then it is answered as
    // any other. Once.
    QString reter;
    std::function<void()> enquantoAberta;
    // Every box asked through mensagem() is also shown for real, as the program's presenter
    // shows it, once recorded: the test answers it by its buttons or keys, and its answer is
    // the box's.
    bool deVerdade = false;
    // Every file, folder, colour and text chooser is the program's own, shown for real once
    // recorded: the test answers it in it.
    bool escolhasDeVerdade = false;

    // A box held up as a real one stays while the operator reads: the next box that shows
    // `texto` is recorded and kept open in a loop of its own (an apresentador::naTela while it
    // is up: the waits' bounds stand still, and the session's end closes a question as "&Não").
    // `enquantoAberta` runs inside that loop once the box is up; the box then closes with
    // `resposta`, unless the session's end closed it first (`encerradaPelaSessao`).
    void segurar(const QString& texto, std::function<void()> enquantoAberta,
                 QMessageBox::StandardButton resposta = QMessageBox::No);
    bool encerradaPelaSessao = false;

private:
    void anotarLeitura(const char* tipo, const QString& titulo);
    // True (with the answer in `r`) when the box was the one held.
    bool segurada(const QString& texto, bool pergunta, QMessageBox::StandardButton* r);
    QString m_segurar;
    std::function<void()> m_enquantoAberta;
    QMessageBox::StandardButton m_resposta = QMessageBox::No;
};

// A question recorded: yes/no, or with two named buttons.
bool ehPergunta(const caixaGravada& c);
// Asks the question `c` again of the program's own presenter, in a real box, and presses Escape
// in it (with `fechar`, closes it as the title bar's button does): true when the box closed on
// "&Não" (on its second button, for named buttons).
bool escapeRespondeNao(const caixaGravada& c, bool fechar);
