#pragma once
// The presenter the program uses (cliConf::getApresentador), over the one that shows the
// boxes. A modal box or dialog runs an event loop of its own: opened while a connection's
// handler runs (a handler, or a reply slot it calls), it would hold that connection, whose next
// frames are read only once the handler returns, for as long as it stays open. So, while a
// handler runs, a box that only tells (one button, nothing to give back) waits: it is shown from
// the event loop once that handler's slice is over. A reply slot that runs a dialog of its own
// hands it to depoisDaLeitura() the same way. Every frame is whole before its handler runs, so
// that wait is never one for the network; a box asked from outside a handler (the operator's
// input, a timer) shows at once. What waits runs one at a time, in the order asked. A box
// whose answer the caller needs (a question, a file or a colour) still opens at once, and the
// log says so. A question asked by work that waited while the session ended is a question of
// that session: it is answered as its negative answer without showing, as the session's end
// answers the questions on screen (apresentador::encerrarPerguntas).
#include <QObject>
#include <functional>

#include "platform/apresentador.h"

class apresentadorAdiado : public apresentador
{
public:
    explicit apresentadorAdiado(apresentador* alvo = nullptr);
    ~apresentadorAdiado() override;
    apresentadorAdiado(const apresentadorAdiado&) = delete;
    apresentadorAdiado& operator=(const apresentadorAdiado&) = delete;

    // The presenter that shows the boxes (not owned); boxes already waiting go to it too.
    void setAlvo(apresentador* alvo) { m_alvo = alvo; }
    apresentador* alvo() const { return m_alvo; }

    // A read under way, for as long as an object of this lives (nested reads count once). A
    // wait loop that others wait on (a connection being made) counts as one too: a box opened
    // in it would hold them as long as it stays open.
    class leitura
    {
    public:
        leitura();
        ~leitura();
        leitura(const leitura&) = delete;
        leitura& operator=(const leitura&) = delete;
    };
    static bool lendo();
    // A handler that stops between two arrays of its frame and goes on later from whatever
    // loop turns (tcpClient): while it waits, it is no read under way, and what it asked so far
    // shows; as it goes on its reads count again, with the queued work it ran under.
    class leituraSuspensa
    {
    public:
        void iniciar();   // a new read begins on its own stack
        void retomar();   // it runs (begun or going on)
        void suspender(); // it stopped, or ended
    private:
        int m_leituras = 0;
        int m_base = 0;
        int m_sessao = -1;
        int m_sessaoFora = -1;
    };
    // Runs `f` from the event loop once no read is under way (at once when none is and nothing
    // waits before it), unless `contexto` is gone by then. A box `devida` to the operator (a
    // refusal, a time-out, a confirmation) is owed whatever becomes of the session: the
    // session's end keeps it (descartar).
    static void depoisDaLeitura(QObject* contexto, std::function<void()> f, bool devida = false);
    // While it lives, the first box that only tells asked (the loss box) comes before every box
    // waiting, which show once it is closed, in their order.
    class primeiro
    {
    public:
        primeiro();
        ~primeiro();
        primeiro(const primeiro&) = delete;
        primeiro& operator=(const primeiro&) = delete;
    };
    static int esperando();  // what waits to run
    // What waits to run for the session is dropped unrun: it has ended (a dialog of one of its
    // answers, a next step of its work). The boxes owed to the operator stay (a refusal, a
    // time-out, a confirmation, the about box): each is still shown, once.
    static void descartar();
    // For a reply slot that asks something or runs a dialog: while a read is under way, queues
    // `f` (the slot again, its arguments copied) for once it is over and returns true; the slot
    // then returns. False, queueing nothing, when no read is under way.
    static bool adiarSeLendo(QObject* contexto, std::function<void()> f);

    QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, QWidget* pai, const QString& titulo,
                                         const QString& texto, QMessageBox::StandardButtons botoes,
                                         QMessageBox::StandardButton padrao) override;
    bool mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo, const QString& texto,
                          const QString& marca) override;
    void sobre(QWidget* pai, const QString& titulo, const QString& texto) override;
    QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) override;
    QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) override;
    QString escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta) override;
    QColor escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo) override;
    QString pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial) override;
    bool escolher(QWidget* pai, const QString& titulo, const QString& texto, const QString& primeiro,
                  const QString& segundo) override;
    bool imprimir(QWidget* pai, QPrinter* impressora) override;

private:
    void adiar(QWidget* pai, std::function<void(apresentador&, QWidget*)> mostrar);
    apresentador& destino();
    static void respostaNaLeitura(const char* tipo, const QString& titulo);
    // Run by work queued before the session's end (see above): said to the log.
    static bool daSessaoEncerrada(const QString& titulo);

    apresentador* m_alvo;
    apresentador m_proprio;  // when no target is set
    QObject m_contexto;      // the boxes waiting go with this object
};
