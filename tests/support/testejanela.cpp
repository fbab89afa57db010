/*
 * Gives each test function a simulated main window of its own and finds, opens and waits for the
 * list windows inside it.
 */
#include "testejanela.h"

#include <QTest>
#include <QWidget>

#include "ambienteteste.h"
#include "carregamento.h"
#include "janelasteste.h"
#include "ocioso.h"
#include "ui/main/frmmain.h"

QWidget* testeJanela::abrirCarregada(const QString& classe)
{
    if (!m_j->janela && !m_j->entrar())
        return nullptr;
    QWidget* f = nullptr;
    // Takes the first child whose class name is exactly `classe`; a subclass does not match.
    for (QWidget* w : m_j->janela->findChildren<QWidget*>())
        if (!f && QLatin1String(w->metaObject()->className()) == classe)
            f = w;
    if (!f)
        return nullptr;
    janelasTeste::abrir(f);
    if (!QTest::qWaitFor([f] { return f->isVisible() && !carregando(f); }, kEspera)
        || !esperarOcioso(*m_j->sim, m_j->janela.get()))
        return nullptr;
    return f;
}

void testeJanela::initTestCase()
{
    ambienteTeste::preparar();
}

void testeJanela::init()
{
    m_j = std::make_unique<janelaSim>(simConfig());
}

void testeJanela::cleanup()
{
    // The boxes must be printed before the reset, which destroys the object that holds them.
    if (QTest::currentTestFailed())
        m_j->mostrarCaixas();
    m_j.reset();
}
