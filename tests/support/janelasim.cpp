#include "janelasim.h"

#include <QApplication>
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
    // Generous: a loaded machine (parallel ctest, builds) can take well over 10 s to log in.
    janela = std::make_unique<frmMain>(conf.get(), qApp);
    const bool logado = QTest::qWaitFor([this] { return janela->getEstadoLogin() == 1; }, kEspera);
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
