#include "passeiomenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "acoesjanela.h"
#include "apresentadorgravador.h"
#include "base/cargafatiada.h"
#include "core/cliconf.h"
#include "core/tipospedido.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "ocioso.h"
#include "retidos.h"
#include "store/dadosveiculo.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

namespace {

QString semMnemonico(QString t)
{
    return t.remove(QLatin1Char('&'));
}

// The entries of `m` that are on, each with the path of submenus it is under.
void lerMenu(QMenu* m, const QStringList& acima, QList<QStringList>* r)
{
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || a->text().isEmpty())
            continue;
        const QStringList caminho = acima + QStringList{semMnemonico(a->text())};
        if (a->menu())
            lerMenu(a->menu(), caminho, r);
        else
            *r << caminho;
    }
}

QAction* acaoDe(QMenu* m, const QString& texto)
{
    for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isVisible() && semMnemonico(a->text()) == texto)
            return a;
    return nullptr;
}

// Follows `caminho` in `m` with the keyboard: each submenu opened with the right arrow, the
// entry taken with Enter. False when a step is missing (the menu is closed then).
bool seguir(QMenu* m, const QStringList& caminho)
{
    QMenu* atual = m;
    for (int i = 0; i < caminho.size(); ++i) {
        QAction* a = acaoDe(atual, caminho.at(i));
        if (!a || !a->isEnabled()) {
            m->close();
            return false;
        }
        atual->setActiveAction(a);
        if (i + 1 < caminho.size()) {
            if (!a->menu()) {
                m->close();
                return false;
            }
            QTest::keyClick(atual, Qt::Key_Right);
            atual = a->menu();
            if (!atual->isVisible()) {
                m->close();
                return false;
            }
        } else {
            QTest::keyClick(atual, Qt::Key_Return);
        }
    }
    return true;
}

// The button that takes what the dialog asks, as the operator presses it: an exit of the
// dialog labelled so, or its default one.
QAbstractButton* confirmacao(QDialog* d)
{
    static const QStringList kRotulos{QStringLiteral("Ok"), QStringLiteral("OK"), QStringLiteral("Enviar"),
                                      QStringLiteral("Salvar"), QStringLiteral("Confirmar"), QStringLiteral("Sim"),
                                      QStringLiteral("Gerar"), QStringLiteral("Iniciar")};
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(d) && b->isEnabled() && kRotulos.contains(semMnemonico(b->text())))
            return b;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isVisibleTo(d) && b->isEnabled() && b->isDefault())
            return b;
    return nullptr;
}

bool ehCaixa(const QWidget* w)
{
    return qobject_cast<const QMessageBox*>(w) != nullptr;
}

}  // namespace

passeioMenu::passeioMenu(janelaSim& j) : m_j(j), m_modais(new QTimer)
{
    QObject::connect(m_modais, &QTimer::timeout, [this] { tratarModal(); });
    m_modais->start(20);
}

passeioMenu::~passeioMenu()
{
    delete m_modais;
}

tabelaMonitor* passeioMenu::grade() const
{
    return m_j.janela->findChild<tabelaMonitor*>();
}

// A modal window: while an entry is chosen, a dialog it asks values in (recorded, typed in, its
// buttons clicked until it sends or closes); otherwise a window an answer opened (recorded and
// closed). Message boxes are the test's.
void passeioMenu::tratarModal()
{
    QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || ehCaixa(d) || m_noDialogo || janelasTeste::doLogin(d))
        return;
    for (const char* classe : qAsConst(m_deixadas))
        if (d->inherits(classe))
            return;
    modais << d->windowTitle();
    geometriasModais << d->frameGeometry();
    desejosModais << d->sizeHint();
    if (m_agindo) {
        m_noDialogo = true;
        const int antes = m_j.sim->recebidos().size();
        Q_UNUSED(antes)
        acoesJanela::preencher(d, QStringLiteral("Menu %1").arg(m_repetir ? m_nomes : ++m_nomes));
        if (QAbstractButton* ok = confirmacao(d))
            QTest::mouseClick(ok, Qt::LeftButton);
        m_noDialogo = false;
    }
    if (d && d->isVisible())
        d->reject();
}

void passeioMenu::reter()
{
    for (int c : tiposPedido::codigos())
        m_j.sim->roteiroSilenciar(uint16_t(c));
}

QList<QPair<uint32_t, int>> passeioMenu::umPorModelo() const
{
    tabelaMonitor* g = grade();
    QList<QPair<uint32_t, int>> r;
    QSet<int> vistos;
    const QModelIndex antes = g->currentIndex();
    for (int linha = 0; linha < g->model()->rowCount(); ++linha) {
        g->setCurrentIndex(g->model()->index(linha, 0));
        const uint32_t veioid = g->getVeioidSelecionado();
        if (veioid == 0)
            continue;
        const int modelo = m_j.conf->getVeiculo(veioid).getVeiEquipModelo();
        if (!vistos.contains(modelo)) {
            vistos.insert(modelo);
            r << qMakePair(veioid, modelo);
        }
    }
    g->setCurrentIndex(antes);
    return r;
}

bool passeioMenu::comMenu(uint32_t veioid, const std::function<void(QMenu*)>& f)
{
    tabelaMonitor* g = grade();
    QModelIndex indice;
    // An entry may have left the grid filtered on its vehicle ("Ver posição no mapa").
    for (int vez = 0; vez < 2 && !indice.isValid(); ++vez) {
        if (vez == 1)
            g->removerFiltro();
        for (int linha = 0; linha < g->model()->rowCount() && !indice.isValid(); ++linha) {
            g->setCurrentIndex(g->model()->index(linha, 0));
            if (g->getVeioidSelecionado() == veioid)
                indice = g->model()->index(linha, 0);
        }
    }
    if (!indice.isValid())
        return false;
    g->scrollTo(indice);
    const QPoint ponto = g->visualRect(indice).center();
    bool aberto = false;
    QTimer procura;
    procura.setInterval(5);
    QObject::connect(&procura, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && !aberto) {
            procura.stop();
            aberto = true;
            f(m);
        }
    });
    procura.start();
    // The operator's right click: the press makes the row current, and the context-menu
    // event opens the menu (the platform may open it from the press itself).
    QTest::mousePress(g->viewport(), Qt::RightButton, Qt::NoModifier, ponto);
    if (!aberto) {
        QTest::mouseRelease(g->viewport(), Qt::RightButton, Qt::NoModifier, ponto);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, ponto, g->viewport()->mapToGlobal(ponto));
        QApplication::sendEvent(g->viewport(), &ev);
    }
    procura.stop();
    return aberto;
}

QList<QStringList> passeioMenu::entradas(uint32_t veioid)
{
    QList<QStringList> r;
    comMenu(veioid, [&r](QMenu* m) {
        lerMenu(m, QStringList(), &r);
        m->close();
    });
    return r;
}

passeioMenu::efeito passeioMenu::escolher(uint32_t veioid, const QStringList& caminho, bool repetir)
{
    efeito e;
    m_repetir = repetir;
    quieto();
    const QList<QPointer<QWidget>> antes = abertas();
    const int modaisAntes = modais.size();
    m_j.sim->limparRecebidos();
    for (int i = 0; i < 4; ++i)
        m_j.caixas->respostas << QMessageBox::Yes;
    m_agindo = true;
    comMenu(veioid, [&](QMenu* m) { e.escolhida = seguir(m, caminho); });
    QApplication::processEvents();
    // The quick poll may see both sides still before a frame just written has reached the
    // simulator; the slower one does not.
    quieto();
    esperarOcioso(*m_j.sim, m_j.janela.get());
    m_agindo = false;
    m_j.caixas->respostas.clear();
    for (const simQuadro& q : m_j.sim->recebidos())
        if (q.tipo == 'C' && q.conexao == m_j.sim->conexaoPrincipal())
            e.enviados << q;
    for (const QPointer<QWidget>& w : abertas())
        if (w && !antes.contains(w))
            e.janelas << w;
    e.modais = modais.mid(modaisAntes);
    e.geometrias = geometriasModais.mid(modaisAntes);
    e.desejos = desejosModais.mid(modaisAntes);
    return e;
}

bool passeioMenu::quieto()
{
    return esperarOciosoNaVolta(*m_j.sim, m_j.janela.get());
}

void passeioMenu::soltar(const QString& recusa)
{
    QString recusar = recusa;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < kEspera) {
        quieto();
        const QList<simQuadro> r = responderRetidos(*m_j.sim, recusar);
        quieto();
        QApplication::processEvents();
        // The service's notes wait for the pop-up timer: shown now, they are this answer's.
        QMetaObject::invokeMethod(m_j.janela.get(), "mostrarPopup");
        if (r.isEmpty())
            return;
    }
}

QList<QPointer<QWidget>> passeioMenu::abertas()
{
    QList<QPointer<QWidget>> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && !ehCaixa(w) && janelasTeste::ehJanela(w))
            r << w;
    return r;
}

void passeioMenu::fecharNovas(const QList<QPointer<QWidget>>& antes)
{
    for (const QPointer<QWidget>& w : abertas())
        if (w && w != m_j.janela.get() && !antes.contains(w) && !janelasTeste::doLogin(w)) {
            w->close();
            soltar();
        }
    soltar();
}

QString passeioMenu::malPosta(const QRect& g, const QSize& desejo)
{
    const QRect tela = janelasTeste::kTela;
    if (!tela.contains(g))
        return QStringLiteral("off the screen at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    // A window whose contents need the screen takes it; one that needs far less has no reason to.
    const bool todaTela = g.topLeft() == tela.topLeft() && g.width() * 10 >= tela.width() * 9
                          && g.height() * 10 >= tela.height() * 9;
    if (todaTela && (desejo.width() * 10 < g.width() * 9 || desejo.height() * 10 < g.height() * 9))
        return QStringLiteral("over the whole screen at %1,%2 %3x%4 for contents of %5x%6")
            .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(desejo.width()).arg(desejo.height());
    return QString();
}
