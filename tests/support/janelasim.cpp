#include "janelasim.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "core/cliconf.h"
#include "platform/configuracoes.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ocioso.h"
#include "respostalogin.h"

namespace {

// Runs the event loop until `condicao` holds, or `ms` run out. The loop sleeps until something
// comes and the condition is looked at after each turn: qWaitFor naps 10 ms between turns, and
// since the simulator answers in this thread, every step of the login chain waited out a few
// naps (about a third of a second per login).
bool esperarNoLaco(const std::function<bool()>& condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    QTimer despertador;  // wakes the loop when nothing else does, for the bound
    despertador.start(50);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

}  // namespace

janelaSim::janelaSim(const simConfig& cfg) : sim(std::make_unique<simServidor>(cfg)), conf(std::make_unique<cliConf>())
{
    sim->escutar(0);
    auto gravador = std::make_unique<apresentadorGravador>();
    caixas = gravador.get();
    conf->setApresentador(std::move(gravador));
    conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
    auto s = abrirConfiguracoes();
    s->clear();
    s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s->setValue(QStringLiteral("janConfig/porta"), sim->porta());
    s->sync();
}

// The window goes first, while the hub and the simulator it talks to still exist.
janelaSim::~janelaSim()
{
    janela.reset();
    sim.reset();
    conf.reset();
}

bool janelaSim::entrar(std::function<void(frmLogin*)> naAbertura, bool guardarCaixas)
{
    if (!caixas) {
        qInfo() << "no login under a test's own presenter: the restart question needs the recorder";
        return false;
    }
    caixas->respostas << QMessageBox::No;
    responderLogin(true, std::move(naAbertura));
    janela = std::make_unique<frmMain>(conf.get(), qApp);
    return concluirLogin(guardarCaixas);
}

bool janelaSim::entrarDeNovo(bool guardarCaixas)
{
    if (!caixas || !janela) {
        qInfo() << "no window to log in again: entrar builds it";
        return false;
    }
    if (janela->getEstadoLogin() != 0) {
        caixas->respostas << QMessageBox::Yes;  // the logoff's (or the cancel's) question
        janela->logar();
        caixas->respostas.clear();
        if (janela->getEstadoLogin() != 0) {
            qInfo() << "still logged in after the logoff: state" << janela->getEstadoLogin();
            return false;
        }
        esperarOcioso(*sim, janela.get());
    }
    caixas->caixas.clear();
    caixas->respostas << QMessageBox::No;
    responderLogin(true);
    janela->logar();
    return concluirLogin(guardarCaixas);
}

bool janelaSim::concluirLogin(bool guardarCaixas)
{
    // Generous: a loaded machine (parallel ctest, builds) can take well over 10 s to log in.
    const bool logado = esperarNoLaco([this] { return janela->getEstadoLogin() == 1; }, kEspera);
    // The requests the end of the login sends, and their answers, are over (a late answer a
    // test scripted may still be due: then this gives up and the test waits for it itself).
    if (logado)
        esperarOcioso(*sim, janela.get());
    else
        qInfo() << "login not finished: state" << janela->getEstadoLogin() << "frames received" << sim->recebidos().size(),
            mostrarCaixas();
    if (!guardarCaixas)
        caixas->caixas.clear();
    caixas->respostas.clear();
    return logado;
}

QList<int> janelaSim::pedidos() const
{
    QList<int> r;
    for (const simQuadro& q : sim->recebidos())
        if (q.tipo == 'C' && q.conexao == sim->conexaoPrincipal())
            r << q.codigo;
    return r;
}

void janelaSim::mostrarCaixas() const
{
    if (!caixas) {
        qInfo() << "the boxes went to the test's own presenter";
        return;
    }
    for (const caixaGravada& c : qAsConst(caixas->caixas))
        qInfo() << "caixa:" << c.titulo << c.texto;
}

apresentadorTrocado::apresentadorTrocado(janelaSim& j, std::unique_ptr<apresentador> a) : m_j(j)
{
    m_j.caixas = nullptr;
    m_j.conf->setApresentador(std::move(a));
}

apresentadorTrocado::~apresentadorTrocado()
{
    auto gravador = std::make_unique<apresentadorGravador>();
    m_j.caixas = gravador.get();
    m_j.conf->setApresentador(std::move(gravador));
}
