#pragma once
// What the operator typed in an editor that closes as its save goes out comes back when that
// save fails: refused, its answer unreadable, or not confirmed within its bound. The box that
// tells the failure says so (the text the save was watched with), and once no box is up and
// the window that sent it no longer waits, the editor opens again as the operator left it (or
// the window puts its unsaved entry back). A save accepted, an editor cancelled, the window
// closed or the session's end lets it go. Past the bound the change may still be carried out:
// the editor comes back all the same, for a retry the operator decides on, and a late answer is
// told as ever (the window's list shows it).
//
// The main window tells this class of each request sent and answered (through the bound of the
// sends outside windows), of the refusals and unreadable answers it is about to tell, and the
// windows' waits of their changes past the bound.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

class QDialog;
class QWidget;
class limiteEspera;

class edicaoDevolvida : public QObject
{
    Q_OBJECT
public:
    // Runs `editor` (taken over: its parent is the window it edits for) modally; once accepted,
    // `salvar` sends its save (nothing to do for an editor that sends it itself as it closes).
    // Should that save fail, the editor runs again as it was left, and so on until it is
    // cancelled or its save is accepted, when it is deleted (unless `guardado`: the window
    // keeps it for the next edit). False when the operator cancelled it (its first run).
    static bool executar(QDialog* editor, const std::function<void()>& salvar = {}, bool guardado = false);

    // The changes `salvar` sends are watched for `dono`: should they fail, `devolver` runs once
    // the boxes are closed and `dono`'s window waits no more; once accepted, `aceito` runs. The
    // failure's box says `texto`. False when nothing was sent.
    static bool vigiar(QObject* dono, const std::function<void()>& salvar, const std::function<void()>& devolver,
                       const std::function<void()>& aceito, const QString& texto);

    // What the failure's box adds for an editor that comes back, and for a list that keeps an
    // unsaved entry.
    static QString textoMantido();
    static QString textoNaLista();

    // From the main window: a request sent, and its answer handled (accepted or not).
    static void enviado(QObject* solicitante, uint16_t ticket, int codigo);
    static void tratada(uint16_t ticket, bool aceita);
    // A refusal or an unreadable answer of `ticket` is about to be told; what its box adds (empty
    // when no typing waits on it).
    static QString falhou(uint16_t ticket);
    // Changes not confirmed within their bound, about to be told; what their box adds.
    static QString esgotados(const QList<uint16_t>& tickets);
    static void sessaoEncerrada();

    // Tests: watches under way.
    static int emCurso();

private:
    edicaoDevolvida(QObject* dono, std::function<void()> devolver, std::function<void()> aceito, QString texto);
    ~edicaoDevolvida() override;

    static edicaoDevolvida* dono(uint16_t ticket);
    void devolverDepois();
    void tentarDevolver();
    void largar();

    QPointer<QObject> m_dono;
    QPointer<QWidget> m_janela;  // the window that sent: it must be open, and wait no more
    std::function<void()> m_devolver;
    std::function<void()> m_aceito;
    QString m_texto;
    QSet<uint16_t> m_bilhetes;  // unanswered
    bool m_falhou = false;      // told: comes back once its answer is handled
    bool m_esgotado = false;    // past its bound: its late answer is still heard
    limiteEspera* m_vez = nullptr;
};
