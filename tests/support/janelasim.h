#pragma once
// The main window against a simulator of its own, for tests of whole windows: the hub with a
// presenter that records every box, a desktop that records what would open (no browser starts),
// the settings pointed at the simulator, and a login of the test user (the restart question a foreign zone asks is answered "Não").
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "lacosnaleitura.h"
#include "simservidor.h"

class apresentador;
class apresentadorGravador;
class cliConf;
class frmLogin;
class frmMain;

class janelaSim
{
public:
    explicit janelaSim(const simConfig& cfg);
    ~janelaSim();
    janelaSim(const janelaSim&) = delete;
    janelaSim& operator=(const janelaSim&) = delete;

    // Builds the main window and logs in; false when the login does not finish in time. The
    // requests that follow a login are waited out; its boxes (unless `guardarCaixas`) and
    // scripted answers forgotten. `naAbertura` runs with the first login dialog open, before it
    // is answered.
    bool entrar(std::function<void(frmLogin*)> naAbertura = {}, bool guardarCaixas = false);
    // As entrar, in the window entrar built: a logoff (a login under way is cancelled), then a
    // login through the dialog, as the operator does. The boxes of the logoff are forgotten.
    bool entrarDeNovo(bool guardarCaixas = false);
    // The request codes the main connection sent since the recording was emptied.
    QList<int> pedidos() const;
    // Prints the recorded boxes (for a failed test).
    void mostrarCaixas() const;

    // Fails the test when a dialog or menu runs a loop of its own inside a read (the recorder
    // does the same for the presenter's questions and dialogs).
    lacosNaLeitura lacos;
    std::unique_ptr<simServidor> sim;
    std::unique_ptr<cliConf> conf;
    apresentadorGravador* caixas = nullptr;  // null while a test's own presenter answers
    std::unique_ptr<frmMain> janela;

private:
    // Waits for the end of the login the dialog started; what entrar says after that.
    bool concluirLogin(bool guardarCaixas);
};

// While alive, a presenter of the test's own answers the boxes in place of the recorder (which
// goes with it: `caixas` is null meanwhile); a new recorder is back when it goes, a failed check
// that ends the test early included.
class apresentadorTrocado
{
public:
    apresentadorTrocado(janelaSim& j, std::unique_ptr<apresentador> a);
    ~apresentadorTrocado();
    apresentadorTrocado(const apresentadorTrocado&) = delete;
    apresentadorTrocado& operator=(const apresentadorTrocado&) = delete;

private:
    janelaSim& m_j;
};
