// Every request a window sends is one wait of that window: under its sign, one at a time,
// bounded, and closed in silence. The requests are found in the running program, not listed
// here: every signal of a window the main window made that carries its requester first and is
// wired to the connection, sent with its answer held back by the simulator.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "pedidosdocliente.h"
#include "apresentadorgravador.h"
#include "carregamento.h"
#include "core/cliconf.h"
#include "core/tipospedido.h"
#include "depoisdolimite.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "paginagravadora.h"
#include "passeioacoes.h"
#include "simcodec.h"
#include "simcomandos.h"
#include "simservidor.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/admin/frmsenha.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/commands/frmcancelarcomando.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui/routeguide/frmcadfrase.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/saidasjanela.h"
#include "ui/common/veucarregamento.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/limitesemjanela.h"
#include "ui/map/smapa.h"

namespace {

// QObject::receivers is protected: reached through a member pointer of a class that names it.
struct alcanceReceptores : QObject {
    using QObject::receivers;
};
int receptores(const QObject* o, const QByteArray& sinal)
{
    int (QObject::*r)(const char*) const = &alcanceReceptores::receivers;
    return (o->*r)(sinal.constData());
}


QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.titulo + QStringLiteral(": ") + c.texto;
    return r;
}

// Every control of the window an operator acts with, but its exits, is off.
QStringList acoesLigadas(QWidget* janela)
{
    const QList<QAbstractButton*> saidas = saidasJanela::de(janela);
    QStringList r;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela) && b->window() == janela && !saidas.contains(b) && b->isEnabled())
            r << (b->objectName().isEmpty() ? b->text() : b->objectName());
    return r;
}

// Which of the window's own waits is still under way, for a failure's text.
QString esperasProprias(const QWidget* w)
{
    QStringList r;
    if (const esperaAbertura* a = esperaAbertura::da(w)) {
        if (a->aguardando())
            r << QStringLiteral("opening");
        for (int i = 0; i < a->escolhas(); ++i)
            if (a->carregando(i))
                r << QStringLiteral("choice %1").arg(i);
    }
    for (const esperaResposta* e : w->findChildren<esperaResposta*>())
        if (e->ativa())
            r << QStringLiteral("answer wait of %1").arg(QLatin1String(e->parent()->metaObject()->className()));
    for (const esperaEnvio* e : w->findChildren<esperaEnvio*>())
        if (e->ativa())
            r << QStringLiteral("batch of %1").arg(QLatin1String(e->parent()->metaObject()->className()));
    return r.join(QStringLiteral(", "));
}

// A request signal of `o`, wired: the requester goes first.
QList<QMetaMethod> sinaisDePedido(const QObject* o)
{
    QList<QMetaMethod> r;
    const QMetaObject* m = o->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < m->methodCount(); ++i) {
        const QMetaMethod s = m->method(i);
        if (s.methodType() == QMetaMethod::Signal && s.parameterTypes().value(0) == "QObject*"
            && receptores(o, "2" + s.methodSignature()) > 0)
            r << s;
    }
    return r;
}

// Emits `s` of `o` with `o` as the requester and every other argument default-made; false when
// one of its types cannot be made so.
bool emitir(QObject* o, const QMetaMethod& s)
{
    const QList<QByteArray> tipos = s.parameterTypes();
    if (tipos.size() > 10)
        return false;
    std::vector<QVariant> valores;
    valores.reserve(tipos.size());
    QGenericArgument args[10];
    // A request whose code is its argument is named by the window's own call: sent with none,
    // it is no request, and the service drops a session that sends one.
    if (tipos.value(1) == "uint16_t")
        return false;
    QObject* eu = o;
    args[0] = QGenericArgument("QObject*", &eu);
    for (int i = 1; i < tipos.size(); ++i) {
        const int id = QMetaType::type(tipos.at(i).constData());
        if (id == QMetaType::UnknownType)
            return false;
        valores.emplace_back(id, nullptr);
        args[i] = QGenericArgument(tipos.at(i).constData(), valores.back().constData());
    }
    return s.invoke(o, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7],
                    args[8], args[9]);
}


// ---- A change sent with its list asked again

QStringList linhas(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Runs `f` on the next modal dialog, a turn after it opens.
void noDialogo(std::function<void(QDialog*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that loads as it shows (a delete's editor) is acted in once loaded.
        const esperaPedido* carga = d ? esperaPedido::da(d) : nullptr;
        if (!d || (carga && carga->ativa()))
            return;
        t->stop();
        t->deleteLater();
        f(d);
    });
    t->start();
}

// The window of class T the main window made.
template <class T>
QWidget* janelaDe(janelaSim& j)
{
    return j.janela->findChild<T*>();
}

// A window's action that sends a change and asks its list again in the same turn: the
// change's code, the list's, and what the list shows of `item` once the service took it.
struct acaoComLista {
    const char* nome;
    int alteracao;
    int carga;
    QWidget* (*janela)(janelaSim&);
    const char* abrir;  // the slot that opens it, which loads its list
    const char* lista;
    QString item;       // empty: the list's first row
    bool comAlteracao;  // the item is listed once the change is done
    // The operator's clicks: the item chosen in the list (selected, or made its current row),
    // then the window's button; an editor it opens has its fields filled and is saved.
    enum escolha { nenhuma, selecionada, atual } escolhido;
    const char* botao;
    bool comEditor;
    QList<QPair<const char*, QString>> campos;  // the editor's fields, by object name
};

const QList<acaoComLista>& casosAlteracao()
{
    static const QList<acaoComLista> casos{
        {"frases excluir", 448, 446, &janelaDe<frmCadFrase>, "mostra_janela", "lstTitFrases", QStringLiteral("Pedágio"),
         false, acaoComLista::selecionada, "btnExcluir", false, {}},
        {"frases adicionar", 447, 446, &janelaDe<frmCadFrase>, "mostra_janela", "lstTitFrases", QStringLiteral("Ponte"),
         true, acaoComLista::nenhuma, "btnAdicionar", true,
         {{"ledtNome", QStringLiteral("Ponte")}, {"ldtFrase", QStringLiteral("Ponte estreita.")}}},
        {"justificativas adicionar", 426, 425, &janelaDe<FrmCadJustificativaTempoDirecao>, "mostra_janela", "lstJornada",
         QStringLiteral("X"), true, acaoComLista::nenhuma, "btnAdicionar", true, {{"ledtNome", QStringLiteral("X")}}},
        // The delete is sent by its editor, which closes as it sends: the list's window waits.
        {"grupo de motoristas excluir", 438, 207, &janelaDe<frmCadGrpMotorista>, "show", "lstwGrupos", QString(), false,
         acaoComLista::atual, "btnExcluir", true, {}},
    };
    return casos;
}

// The case's clicks in its window `w`.
void agir(const acaoComLista& c, QWidget* w)
{
    auto* l = w->findChild<QListWidget*>(QLatin1String(c.lista));
    if (c.escolhido == acaoComLista::selecionada) {
        l->clearSelection();
        for (QListWidgetItem* i : l->findItems(c.item, Qt::MatchExactly))
            i->setSelected(true);
    } else if (c.escolhido == acaoComLista::atual) {
        l->setCurrentRow(0);
    }
    if (c.comEditor)
        noDialogo([campos = c.campos](QDialog* d) {
            for (const auto& campo : campos)
                if (auto* linha = d->findChild<QLineEdit*>(QLatin1String(campo.first)))
                    linha->setText(campo.second);
                else
                    d->findChild<QTextEdit*>(QLatin1String(campo.first))->setPlainText(campo.second);
            d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        });
    w->findChild<QPushButton*>(QLatin1String(c.botao))->click();
}

// The entry `texto` of the grid's function menu or of one of its submenus, chosen with the
// keyboard.
void escolherNoMenu(QMenu* menu, const QString& texto)
{
    for (QAction* a : menu->actions())
        if (!a->menu() && QString(a->text()).remove(QLatin1Char('&')) == texto) {
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    for (QAction* sub : menu->actions())
        if (QMenu* m = sub->menu())
            for (QAction* a : m->actions())
                if (QString(a->text()).remove(QLatin1Char('&')) == texto) {
                    menu->setActiveAction(sub);
                    QTest::keyClick(menu, Qt::Key_Right);
                    m->setActiveAction(a);
                    QTest::keyClick(m, Qt::Key_Return);
                    return;
                }
    menu->close();
}

}  // namespace

class TestEsperas : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;

    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 40;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    bool principalConectada() const
    {
        for (const tcpClient* t : m_j->janela->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->getTipo() == tcpClient::principal)
                return t->state() == QAbstractSocket::ConnectedState;
        return false;
    }

    simQuadro ultimo(uint16_t codigo) const
    {
        const QList<simQuadro> r = m_j->sim->recebidos();
        for (int i = r.size() - 1; i >= 0; --i)
            if (r.at(i).tipo == 'C' && r.at(i).codigo == codigo)
                return r.at(i);
        return simQuadro();
    }

    // Ctrl+0 with its lists in, a new group named `nome` ready to save.
    frmCadGrupoComando* grupoNovo(const QString& nome)
    {
        auto* f = m_j->janela->findChild<frmCadGrupoComando*>();
        f->show();
        if (!QTest::qWaitFor([&] { return carregada(f) && !esperaPedido::da(f)->ativa(); }, kEspera))
            return nullptr;
        f->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        f->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(nome);
        if (!QTest::qWaitFor([&] { return f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled(); },
                             kEspera))
            return nullptr;
        return f;
    }

    // The group of `f` saved with the service silent: its wait, once under the gate's sign;
    // nullptr when the save never went or no sign came.
    esperaPedido* salvoSemResposta(frmCadGrupoComando* f)
    {
        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        if (!m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }))
            return nullptr;
        esperaPedido* e = esperaPedido::da(f);
        return e && QTest::qWaitFor([e] { return e->comSinal(); }, kEspera) ? e : nullptr;
    }

    int quantos(const QString& nome) const
    {
        int n = 0;
        for (const auto& g : m_j->sim->modulo<simComandos>()->gruposComando())
            n += g.nome == nome;
        return n;
    }

    limiteSemJanela* limites() const { return limiteSemJanela::de(m_j->conf.get()); }
    static tcpClient* principal(frmMain& j)
    {
        for (tcpClient* c : j.findChildren<tcpClient*>())
            if (c->getTipo() == tcpClient::principal)
                return c;
        return nullptr;
    }

    QString registro() const
    {
        m_j->janela->publicarMensagens();
        auto* log = qobject_cast<QTextBrowser*>(
            m_j->janela->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        return log ? log->toPlainText() : QString();
    }

    // A right click on the grid's first row, and `entrada` of one of the function menu's
    // submenus chosen with the keyboard; its question is answered "Sim" by the recorder.
    void menuDaGrade(const QString& entrada)
    {
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        grade->setCurrentIndex(grade->model()->index(0, 0));
        grade->selectRow(0);
        QTimer procura;
        procura.setInterval(5);
        connect(&procura, &QTimer::timeout, [&procura, entrada] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                procura.stop();
                escolherNoMenu(m, entrada);
            }
        });
        procura.start();
        QContextMenuEvent ev(QContextMenuEvent::Keyboard, QPoint(5, 5), grade->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(grade->viewport(), &ev);
    }

private slots:
    void initTestCase() { paginaGravadora::usar(); }  // web pages recorded, not drawn: no display here

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_j)
            m_j->mostrarCaixas();
        m_j.reset();
        esperaPedido::setLimitePadraoMs(esperaResposta::kLimiteMs);
    }

    // Each request the connection sends is a load or a change for the wait that holds it: read
    // from the connection's own code, so a request added without its line fails here.
    void todoPedidoTemTipo()
    {
        const pedidosDoCliente lidos = pedidosDoCliente::ler();
        QVERIFY2(lidos.erro.isEmpty(), qPrintable(lidos.erro));
        const QMap<int, QString>& pedidos = lidos.codigos;
        const int porArgumento = lidos.porArgumento;
        QVERIFY2(porArgumento >= 10, qPrintable(QString::number(porArgumento)));
        QVERIFY2(pedidos.size() > 300, qPrintable(QString::number(pedidos.size())));
        QStringList fora;
        for (auto i = pedidos.cbegin(); i != pedidos.cend(); ++i)
            if (i.key() != 0 && !tiposPedido::conhece(i.key()))
                fora << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
        // A few that must not be told apart wrongly: a save is a change, a list a load.
        QCOMPARE(tiposPedido::de(127), tiposPedido::alteracao);
        QCOMPARE(tiposPedido::de(463), tiposPedido::alteracao);
        QCOMPARE(tiposPedido::de(129), tiposPedido::carga);
        QCOMPARE(tiposPedido::de(315), tiposPedido::carga);
    }

    // Ctrl+0, Adicionar, "Dup ops", Salvar, Salvar with the save's answer held back: the window
    // waits under its sign with Salvar off, the second press (and the signal sent again) sends
    // nothing, and the answer ends the wait: one "Dup ops" on the service and in the list.
    void salvarDuasVezes()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Dup ops"));
        QVERIFY(f);
        auto* salvar = f->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        esperaPedido* e = salvoSemResposta(f);
        QVERIFY(e && e->ativa());
        QVERIFY(e->veu() && e->veu()->isVisible());
        QCOMPARE(e->veu()->texto(), QStringLiteral("Carregando..."));
        QVERIFY(!salvar->isEnabled());
        QVERIFY2(acoesLigadas(f).isEmpty(), qPrintable(acoesLigadas(f).join(' ')));
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
        salvar->click();
        QMetaObject::invokeMethod(f, "btnSalvar_clicked");
        QCoreApplication::processEvents();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>{127});

        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QTRY_VERIFY(!e->ativa());
        QTRY_VERIFY(carregada(f) && !e->ativa());
        QVERIFY(!e->veu()->isVisible());
        QCOMPARE(quantos(QStringLiteral("Dup ops")), 1);
        int naLista = 0;
        auto* lista = f->findChild<QListWidget*>(QStringLiteral("lstwGrupoComando"));
        for (int i = 0; i < lista->count(); ++i)
            naLista += lista->item(i)->text() == QLatin1String("Dup ops");
        QCOMPARE(naLista, 1);
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }

    // Closed while its save waits: nothing is said, and the answer asks for no list (129).
    void fechadaAntesDaResposta()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Fechado"));
        QVERIFY(f);
        esperaPedido* e = salvoSemResposta(f);
        QVERIFY(e);
        f->findChild<QPushButton*>(QStringLiteral("btnFechar"))->click();
        QVERIFY(!f->isVisible());
        QVERIFY(!e->ativa());
        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCoreApplication::processEvents();
        QCOMPARE(m_j->pedidos(), QList<int>{127});
        QCOMPARE(quantos(QStringLiteral("Fechado")), 1);  // the service did it all the same
        QVERIFY(!f->isVisible());
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }

    // A save past the bound, with the real box: it says the service has not confirmed it, and
    // the window is the operator's again; the confirmation that comes later is told.
    void alteracaoEsgotadaCaixaDeVerdade()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Tarde"));
        QVERIFY(f);
        auto* salvar = f->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        esperaPedido* e = salvoSemResposta(f);
        QVERIFY(e);
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QString dita;
        bool fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            dita = caixa->text();
            fechou = clicarOk(caixa);
        });
        constexpr int kCurto = 40;
        const limiteCurto<esperaPedido> curto(e, kCurto, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(dita, esperaResposta::textoNaoConfirmado(0));
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().titulo, f->windowTitle());
        QVERIFY(!e->ativa() && !e->veu()->isVisible());
        QVERIFY(salvar->isEnabled());

        fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            dita = caixa->text();
            fechou = clicarOk(caixa);
        });
        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QTRY_VERIFY(fechou);
        QCOMPARE(dita, esperaResposta::textoConfirmadoTarde());
    }

    // A load past the bound keeps "Tente novamente".
    void cargaEsgotada()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadGrupoComando*>();
        f->show();
        QTRY_VERIFY(carregada(f) && !esperaPedido::da(f)->ativa());
        m_j->sim->roteiroSilenciar(129);
        m_j->caixas->caixas.clear();
        esperaPedido::setLimitePadraoMs(40);
        QVERIFY(QMetaObject::invokeMethod(f, "getGrupoComando", Q_ARG(QObject*, f), Q_ARG(uint32_t, 0u)));
        esperaPedido* e = esperaPedido::da(f);
        QVERIFY(e->ativa());
        QTRY_VERIFY(!e->ativa());
        QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{f->windowTitle() + ": " + esperaResposta::textoEsgotado(0)});
    }


    // Every request the grid and the main window send, found wired in the running program, has
    // its row in the table of sends no window waits on, with its bound; a row this class bounds
    // is a code the client sends. A new command of the grid without its row fails here.
    void todoEnvioSemJanelaTemLimite()
    {
        QVERIFY(m_j->entrar());
        const pedidosDoCliente lidos = pedidosDoCliente::ler();
        QVERIFY2(lidos.erro.isEmpty(), qPrintable(lidos.erro));
        const QVector<limiteSemJanela::envio> envios = limiteSemJanela::envios();
        QStringList faltam;
        int vistos = 0;
        for (QObject* o : QList<QObject*>{m_j->janela->findChild<tabelaMonitor*>(), m_j->janela.get()})
            for (const QMetaMethod& s : sinaisDePedido(o)) {
                ++vistos;
                bool tem = false;
                for (const limiteSemJanela::envio& e : envios)
                    tem = tem || (o->inherits(e.remetente) && s.name() == e.sinal);
                if (!tem)
                    faltam << QStringLiteral("%1::%2").arg(QLatin1String(o->metaObject()->className()),
                                                           QLatin1String(s.methodSignature()));
            }
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join('\n')));
        QVERIFY(vistos > 50);
        for (const limiteSemJanela::envio& e : envios)
            if (e.l == limiteSemJanela::limite::aqui)
                QVERIFY2(lidos.codigos.contains(e.codigo), e.sinal);
        // The grid's commands are bounded here; what opens a window is bounded by its opening.
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        QVERIFY(limiteSemJanela::de(grade, 337) == limiteSemJanela::limite::aqui);
        QVERIFY(limiteSemJanela::de(grade, 71) == limiteSemJanela::limite::abertura);
        QVERIFY(limiteSemJanela::de(m_j->janela->findChild<frmSenha*>(), 60) == limiteSemJanela::limite::aqui);
    }

    // A command of the grid's function menu (Comandos, Teste Pânico, Sim) the service leaves
    // unanswered, with the real boxes: past the bound one box over the main window says it was
    // not confirmed, and the log says so; the answer that comes while that box is still up
    // takes its place (the late confirmation, or the refusal's box), so one box is up at a
    // time, and its OK leaves none.
    // A frame half taken on one connection holds no box of another: the about box, a refusal
    // read on the main connection and a command's time-out all show while the docked map's
    // picture is still half come, well inside its connection's bound.
    void caixasNaoEsperamOutraConexao()
    {
        QVERIFY(m_j->entrar());
        frmMain& j = *m_j->janela;
        const auto meioQuadro = [&j] {
            for (tcpClient* t : j.findChildren<tcpClient*>())
                if (t->getTipo() == tcpClient::temporaria && t->quadroPelaMetade())
                    return true;
            return false;
        };
        const auto caixas = [this](const QString& texto) {
            int n = 0;
            for (const caixaGravada& c : m_j->caixas->caixas)
                n += c.texto.contains(texto);
            return n;
        };
        m_j->sim->roteiroCortar(386, 40);
        j.findChild<sMapa*>()->deslocarS();
        QTRY_VERIFY(meioQuadro());
        m_j->caixas->caixas.clear();
        j.sobre();
        QCOMPARE(m_j->caixas->caixas.size(), 1);  // at once
        QVERIFY(m_j->caixas->caixas.at(0).sobre);
        m_j->sim->roteiroRecusar(9, QStringLiteral("Veículo sem permissão"));
        principal(j)->requisitar({"bloquear", 9, "U"}, &j, QVariant(), {5u});
        QTRY_COMPARE(caixas(QStringLiteral("Veículo sem permissão")), 1);
        m_j->sim->roteiroSilenciar(337);
        menuDaGrade(QStringLiteral("Teste Pânico"));
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 337; }));
        QTRY_COMPARE(limites()->emEspera(), 1);
        {
            const limiteCurto<limiteSemJanela> curto(limites(), 40, esperaResposta::kLimiteMs);
            QTRY_COMPARE(caixas(esperaResposta::textoNaoConfirmado(1)), 1);
        }
        QVERIFY(meioQuadro());
    }

    // The service lost in the slice that read a refusal: the loss box comes first, alone on
    // screen, and the refusal it was owed after it, once; each a real box closed by its OK.
    void caixaDevidaDepoisDaPerda()
    {
        QVERIFY(m_j->entrar());
        frmMain& j = *m_j->janela;
        m_j->sim->roteiroSilenciar(9);
        m_j->sim->limparRecebidos();
        principal(j)->requisitar({"bloquear", 9, "U"}, &j, QVariant(), {5u});
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 9; }));
        const simQuadro pedido = ultimo(9);
        m_j->caixas->caixas.clear();
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QStringList naPerda, naRecusa;
        bool perdaFechada = false, recusaFechada = false;
        const QString motivo = QStringLiteral("Veículo sem permissão");
        const auto perda = naCaixa(QStringLiteral("O programa encerrou a conexão: o servidor enviou dados que não "
                                                  "seguem o protocolo."),
                                   [&](QMessageBox* c) {
                                       naPerda = caixasNaTela();
                                       perdaFechada = clicarOk(c);
                                   });
        const auto recusa = naCaixa(motivo, [&](QMessageBox* c) {
            naRecusa = caixasNaTela();
            recusaFechada = clicarOk(c);
        });
        // The refusal and bytes that start no frame, in one write: one slice reads both.
        QByteArray bytes(1, 'N');
        for (const uint16_t v : {uint16_t(9), pedido.ticket})
            bytes += char(v & 0xFF), bytes += char(v >> 8);
        bytes += simcodec::construtor().texto(motivo).bytes() + QByteArray("ZZZZZ");
        m_j->sim->enviarBruto(pedido.conexao, bytes);
        QTRY_VERIFY(recusaFechada);
        QVERIFY(perdaFechada);
        QCOMPARE(naPerda.size(), 1);
        QVERIFY2(naRecusa.size() == 1 && naRecusa.at(0).endsWith(motivo), qPrintable(naRecusa.join('\n')));
        QVERIFY(QTest::qWaitFor([] { return caixasNaTela().isEmpty(); }, kEspera));
        QStringList titulos;
        for (const caixaGravada& c : m_j->caixas->caixas)
            titulos << c.titulo;
        QCOMPARE(titulos, (QStringList{QStringLiteral("Falha na conexão"), QStringLiteral("Comando recusado")}));
    }

    void comandoDaGradeSemResposta_data()
    {
        QTest::addColumn<bool>("recusa");
        QTest::newRow("confirmado depois") << false;
        QTest::newRow("recusado depois") << true;
    }

    void comandoDaGradeSemResposta()
    {
        QFETCH(bool, recusa);
        QVERIFY(m_j->entrar());
        m_j->sim->roteiroSilenciar(337);
        m_j->sim->limparRecebidos();
        menuDaGrade(QStringLiteral("Teste Pânico"));
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 337; }));
        const simQuadro pedido = ultimo(337);
        QTRY_COMPARE(limites()->emEspera(), 1);
        QVERIFY(limites()->aguarda(pedido.ticket));
        m_j->caixas->caixas.clear();
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        const QString motivo = QStringLiteral("Veículo sem teste de pânico");
        // Its boxes name the vehicle and the entry.
        const QString nome = m_j->conf->getVeiculo(m_j->janela->findChild<tabelaMonitor*>()->getVeioidSelecionado()).getVeiplaca()
                             + QStringLiteral(" - Teste Pânico");
        const QString tarde = recusa ? "\"" + nome + "\": o servidor recusou o pedido.\n" + motivo
                                     : esperaResposta::textoConfirmadoTarde();
        QString titulo;
        QStringList naTelaDepois;
        bool fechou = false;
        const auto primeira = naCaixa(esperaResposta::textoNaoConfirmado(1), [&](QMessageBox* c) {
            titulo = c->windowTitle();
            if (recusa) {
                m_j->sim->recusar(pedido.conexao, 337, pedido.ticket, motivo);
            } else {
                m_j->sim->roteiroLimpar(337);
                m_j->sim->responderEmbutido(pedido);
            }
        });
        const auto segunda = naCaixa(tarde, [&](QMessageBox* c) {
            naTelaDepois = caixasNaTela();
            fecharOutras(c);  // one left under it would hold the test in its loop
            fechou = clicarOk(c);
        });
        const limiteCurto<limiteSemJanela> curto(limites(), 40, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(titulo, nome);
        QCOMPARE(naTelaDepois, QStringList{nome + QStringLiteral(": ") + tarde});
        QVERIFY2(caixasNaTela().isEmpty(), qPrintable(caixasNaTela().join('\n')));
        const QString log = registro();
        QVERIFY2(log.contains(QStringLiteral("Comando não confirmado pelo servidor:"))
                     && log.contains(comandos::descricaoComando(337)),
                 qPrintable(log));
        QCOMPARE(limites()->emEspera(), 0);
        QVERIFY(!limites()->naoConfirmado(pedido.ticket));
    }

    // The password change closes as it sends (Ctrl+=, the three fields, Ok). The service
    // silent past the bound: the "Senha" box says it was not confirmed, once; the answer that
    // comes later is told, and only then the session takes the new password.
    void senhaSemResposta()
    {
        QVERIFY(m_j->entrar());
        m_j->sim->roteiroSilenciar(60);
        m_j->sim->limparRecebidos();
        auto* f = m_j->janela->findChild<frmSenha*>();
        m_j->janela->activateWindow();
        QTRY_VERIFY(m_j->janela->isActiveWindow());
        QTest::keyClick(m_j->janela.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTRY_VERIFY(f->isVisible());
        const QString antiga = m_j->conf->getSenha();
        QTest::keyClicks(f->ledtSenhaAtual, antiga);
        QTest::keyClicks(f->ledtNovaSenha, QStringLiteral("nova123"));
        QTest::keyClicks(f->ledtRepitaSenha, QStringLiteral("nova123"));
        m_j->caixas->caixas.clear();
        QTest::mouseClick(f->btnOk, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 60; }));
        QTRY_COMPARE(limites()->emEspera(), 1);
        const QString titulo = f->windowTitle();
        {
            const limiteCurto<limiteSemJanela> curto(limites(), 40, esperaResposta::kLimiteMs);
            QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{titulo + ": " + esperaResposta::textoNaoConfirmado(1)});
        }
        QCOMPARE(m_j->conf->getSenha(), antiga);
        QVERIFY(registro().contains(QStringLiteral("Comando não confirmado pelo servidor:")));
        m_j->sim->roteiroLimpar(60);
        m_j->sim->responderEmbutido(ultimo(60));
        QTRY_COMPARE(textos(m_j->caixas->caixas), (QStringList{titulo + ": " + esperaResposta::textoNaoConfirmado(1),
                                                               titulo + ": " + esperaResposta::textoConfirmadoTarde()}));
        QCOMPARE(m_j->conf->getSenha(), QStringLiteral("nova123"));
    }

    // Cancelar Comando (the function menu's "Cancelar comando"), a command chosen and cancelled
    // with the service silent: the window's box says it was not confirmed; the late
    // confirmation takes the row out and is told.
    void cancelarComandoConfirmadoTarde()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCancelarComando*>();
        menuDaGrade(QStringLiteral("Cancelar comando"));
        auto* tabela = f->findChild<QTableWidget*>(QStringLiteral("tbComandos"));
        QTRY_VERIFY(f->isVisible() && carregada(f) && tabela->rowCount() == 3);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_j->sim->roteiroSilenciar(70);
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        tabela->selectRow(1);
        const QString comando = tabela->item(tabela->currentRow(), 1)->text();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnCancelar")), Qt::LeftButton);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 70; }));
        esperaPedido* e = esperaPedido::da(f);
        QTRY_VERIFY(e && e->comSinal());
        {
            const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
            QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{f->windowTitle() + ": " + esperaResposta::textoNaoConfirmado(0)});
        }
        QCOMPARE(tabela->rowCount(), 3);
        m_j->sim->roteiroLimpar(70);
        m_j->sim->responderEmbutido(ultimo(70));
        QTRY_COMPARE(tabela->rowCount(), 2);
        for (int i = 0; i < tabela->rowCount(); ++i)
            QVERIFY(tabela->item(i, 1)->text() != comando);
        QTRY_COMPARE(textos(m_j->caixas->caixas).size(), 2);
        QCOMPARE(textos(m_j->caixas->caixas).last(), f->windowTitle() + ": " + esperaResposta::textoConfirmadoTarde());
    }

    // A logoff (Ctrl+L, "Sim") with a request out: a change says in the message log, one line,
    // what was not confirmed and that it may have been carried out; a load ends in silence.
    // One row per wait that holds a change outside a wait box (a window's own request, a
    // command no window waits on), and a load of the latter.
    void logoffComPedidoPendente_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("Grupo de Comandos, Salvar") << 0;
        QTest::newRow("grade, Teste Pânico") << 1;
        QTest::newRow("grade, Requisitar posição (carga)") << 2;
    }

    void logoffComPedidoPendente()
    {
        QFETCH(int, caso);
        QVERIFY(m_j->entrar());
        QString assunto;
        const auto daGrade = [this](const QString& entrada, uint16_t codigo) {
            m_j->sim->roteiroSilenciar(codigo);
            m_j->sim->limparRecebidos();
            menuDaGrade(entrada);
            if (!m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.codigo == codigo; })
                || !QTest::qWaitFor([this] { return limites()->emEspera() == 1; }, kEspera))
                return QString();
            const uint32_t v = m_j->janela->findChild<tabelaMonitor*>()->getVeioidSelecionado();
            return m_j->conf->getVeiculo(v).getVeiplaca() + QStringLiteral(" - ") + entrada;
        };
        if (caso == 0) {
            frmCadGrupoComando* f = grupoNovo(QStringLiteral("Na saída"));
            QVERIFY(f);
            esperaPedido* e = salvoSemResposta(f);
            QVERIFY(e && e->ativa());
            assunto = f->windowTitle();
        } else {
            assunto = daGrade(caso == 1 ? QStringLiteral("Teste Pânico") : QStringLiteral("Requisitar posição"), caso == 1 ? 337 : 7);
            QVERIFY(!assunto.isEmpty());
            if (caso == 2)
                assunto.clear();  // a load: nothing to say
        }
        m_j->caixas->respostas << QMessageBox::Yes;  // "Tem certeza que deseja efetuar logoff?"
        m_j->janela->activateWindow();
        QTRY_VERIFY(m_j->janela->isActiveWindow());
        QTest::keyClick(m_j->janela.get(), Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        const QString novo = registro();
        const QString parte = QStringLiteral("a sessão terminou antes de o servidor confirmar");
        QCOMPARE(novo.count(parte), assunto.isEmpty() ? 0 : 1);
        if (!assunto.isEmpty())
            QVERIFY2(novo.contains(esperaResposta::textoSessaoEncerrada(assunto)), qPrintable(novo));
    }

    // A save whose answer cannot be read (Ctrl+0, Adicionar, Salvar, its answer widened) may
    // have been carried out: its box says so, not only that the answer could not be read.
    void alteracaoIlegivelPodeTerSidoFeita()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Ilegível"));
        QVERIFY(f);
        m_j->caixas->caixas.clear();
        m_j->sim->roteiroAlargar(127, 9);
        f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        QTRY_VERIFY(!m_j->caixas->caixas.isEmpty());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(textos(m_j->caixas->caixas),
                 QStringList{f->windowTitle() + ": \"" + f->windowTitle() + "\": " + limiteSemJanela::motivoIlegivel(127, QStringLiteral("a resposta do servidor não pôde ser lida."))});
        QVERIFY(limiteSemJanela::motivoIlegivel(127, QStringLiteral("a resposta do servidor não pôde ser lida.")).contains(QStringLiteral("pode ter sido feita")));
        QCOMPARE(quantos(QStringLiteral("Ilegível")), 1);  // it was done
        // A load's unreadable answer says only that.
        QCOMPARE(limiteSemJanela::motivoIlegivel(129, QStringLiteral("a resposta do servidor não pôde ser lida.")), QStringLiteral("a resposta do servidor não pôde ser lida."));
    }

    // A window's failure box still up when the service is lost: the window closes with the
    // session, and its box with it; only the loss is said.
    void caixaDaJanelaFechadaNaPerda()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Perdido"));
        QVERIFY(f);
        m_j->sim->roteiroAlargar(127, 9);
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        const QString falha = QStringLiteral("\"%1\": %2").arg(f->windowTitle(), limiteSemJanela::motivoIlegivel(127, QStringLiteral("a resposta do servidor não pôde ser lida.")));
        QStringList naPerda;
        bool fechou = false;
        const auto primeira = naCaixa(falha, [&](QMessageBox*) { m_j->sim->cortarConexao(m_j->sim->conexaoPrincipal()); });
        QTimer perda;
        perda.setInterval(5);
        connect(&perda, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<QMessageBox*>(w);
                    c && c->isVisible() && c->windowTitle() == QStringLiteral("Falha na conexão")) {
                    perda.stop();
                    naPerda = caixasNaTela();
                    fechou = clicarOk(c);
                    return;
                }
        });
        perda.start();
        f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QTRY_VERIFY(fechou);
        QVERIFY(!f->isVisible());
        QCOMPARE(naPerda.size(), 1);
        QVERIFY2(naPerda.first().startsWith(QStringLiteral("Falha na conexão: ")), qPrintable(naPerda.join('\n')));
        QTRY_VERIFY2(caixasNaTela().isEmpty(), qPrintable(caixasNaTela().join('\n')));
    }

    // The window's own wait: its late confirmation takes the place of its "não confirmou" box
    // still up (real boxes), so "confirmed" is never read before "not confirmed".
    void confirmacaoTardeNoLugarDaCaixa()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("No lugar"));
        QVERIFY(f);
        esperaPedido* e = salvoSemResposta(f);
        QVERIFY(e);
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QStringList naTelaDepois;
        bool fechou = false;
        const auto primeira = naCaixa(esperaResposta::textoNaoConfirmado(0), [&](QMessageBox*) {
            m_j->sim->roteiroLimpar(127);
            m_j->sim->responderEmbutido(ultimo(127));
        });
        const auto segunda = naCaixa(esperaResposta::textoConfirmadoTarde(), [&](QMessageBox* c) {
            naTelaDepois = caixasNaTela();
            fecharOutras(c);  // one left under it would hold the test in its loop
            fechou = clicarOk(c);
        });
        const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(naTelaDepois, QStringList{f->windowTitle() + ": " + esperaResposta::textoConfirmadoTarde()});
        QVERIFY2(caixasNaTela().isEmpty(), qPrintable(caixasNaTela().join('\n')));
        QCOMPARE(quantos(QStringLiteral("No lugar")), 1);
    }

    // Every request signal of every window the main window made, wired to the connection: sent
    // with its answer held back, the window waits under a sign (its own or the gate's) with its
    // actions off, the same request again sends nothing, and its answer ends the wait; sent
    // again and the window closed before the answer, nothing follows (no request, no box, no
    // window).
    void todoPedidoDeJanela()
    {
        QVERIFY(m_j->entrar());
        for (int c : tiposPedido::codigos())
            m_j->sim->roteiroSilenciar(uint16_t(c));
        // The login's own requests were answered: none of them is held.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_j->sim->limparRecebidos();
        // A dialog an answer opens modally is closed at once: the walk goes on.
        QTimer fecharModais;
        connect(&fecharModais, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        fecharModais.start(20);
        // The requests held back, answered now (what their answers ask in turn stays held).
        const auto responderRetidos = [this] {
            esperarOcioso(*m_j->sim, m_j->janela.get());  // what the window sends a turn later too
            const QList<simQuadro> r = m_j->sim->recebidos();
            m_j->sim->limparRecebidos();
            for (const simQuadro& q : r)
                if (q.tipo == 'C') {
                    m_j->sim->roteiroLimpar(q.codigo);
                    m_j->sim->responderEmbutido(q);
                    m_j->sim->roteiroSilenciar(q.codigo);
                }
            esperarOcioso(*m_j->sim, m_j->janela.get());
            return !r.isEmpty();
        };
        // Until the window waits on nothing: each round answers what is held. What a window
        // does between two requests (a read in slices or on a worker, a deferred step) can take
        // longer than the link takes to go still, so stillness alone does not end it.
        const auto assentar = [&](const QPointer<QWidget>& w) {
            const auto parada = [&w] {
                if (!w)
                    return true;
                const esperaPedido* e = esperaPedido::da(w);
                return (!e || !e->ativa()) && !esperaPedido::esperaPropria(w);
            };
            QElapsedTimer relogio;
            relogio.start();
            while (relogio.elapsed() < kEspera) {
                const bool houve = responderRetidos();
                QApplication::processEvents();
                if (!houve && parada())
                    return true;
            }
            return parada();
        };
        QStringList falhas;
        int vistos = 0;
        QSet<QByteArray> classes;
        // A window may go with another's close (deleted on close): each is held weakly.
        QList<QPointer<QWidget>> janelas;
        for (QWidget* w : m_j->janela->findChildren<QWidget*>())
            janelas << w;
        for (const QPointer<QWidget>& w : qAsConst(janelas)) {
            if (!w || !w->isWindow() || esperaPedido::isencao(w) || qobject_cast<QMenu*>(w))
                continue;
            const QByteArray janelaClasse = w->metaObject()->className();
            QList<QPair<QObject*, QMetaMethod>> sinais;
            for (QObject* o : QList<QObject*>{w} + w->findChildren<QObject*>())
                if (esperaPedido::janelaDe(o) == w)
                    for (const QMetaMethod& s : sinaisDePedido(o))
                        sinais << qMakePair(o, s);
            // Nothing to walk: the window is left as the session has it (closing the login's
            // progress dialog cancels the login).
            if (sinais.isEmpty())
                continue;
            for (const auto& par : qAsConst(sinais)) {
                if (!w)
                    break;
                const QString nome = QStringLiteral("%1::%2").arg(QLatin1String(par.first->metaObject()->className()),
                                                               QLatin1String(par.second.methodSignature()));
                // Opened as the program opens it, which loads it.
                if (!w->isVisible())
                    janelasTeste::abrir(w);
                assentar(w);
                m_j->caixas->caixas.clear();
                m_j->sim->limparRecebidos();
                if (!(w && w->isVisible()) || !emitir(par.first, par.second))
                    continue;
                QApplication::processEvents();
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                const QList<int> enviados = m_j->pedidos();
                // A walk that lost its session would find every later request unsent.
                if (!principalConectada()) {
                    falhas << nome + QStringLiteral(": the main connection went");
                    break;
                }
                // Nothing asked with these arguments (nothing chosen), or the window closed.
                if (enviados.isEmpty() || !(w && w->isVisible()))
                    continue;
                if (!tiposPedido::seguraJanela(enviados.first()))
                    continue;  // answered never, or a lookup beside a choice: no wait holds the window
                ++vistos;
                classes.insert(w->metaObject()->className());
                esperaPedido* e = esperaPedido::da(w);
                if (!e || !e->ativa()) {
                    falhas << nome + QStringLiteral(": sent %1 and waits on nothing").arg(enviados.first());
                    continue;
                }
                // Under a sign (its own or the gate's), its actions off.
                if (!e->comSinal() && !esperaPedido::esperaPropria(w))
                    falhas << nome + QStringLiteral(": no sign");
                if (e->comSinal() && !acoesLigadas(w).isEmpty())
                    falhas << nome + QStringLiteral(": on while it waits: ") + acoesLigadas(w).join(' ');
                // The same again sends nothing (an opening, choice or batch speaks for its own).
                const QList<simQuadro> antes = m_j->sim->recebidos();
                emitir(par.first, par.second);
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                if (m_j->sim->recebidos().size() != antes.size() && e->comSinal())
                    falhas << nome + QStringLiteral(": sent again while waiting");
                // The answer ends the wait.
                if (!assentar(w) && w && w->isVisible())
                    falhas << nome + QStringLiteral(": still waits once answered (gate %1, own: %2)")
                                         .arg(esperaPedido::da(w) && esperaPedido::da(w)->ativa())
                                         .arg(esperasProprias(w));
                if (!(w && w->isVisible()))
                    continue;
                // Sent again and closed before the answer: nothing follows.
                m_j->sim->limparRecebidos();
                emitir(par.first, par.second);
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                QList<simQuadro> retidos;
                for (const simQuadro& q : m_j->sim->recebidos())
                    if (q.tipo == 'C')
                        retidos << q;
                if (retidos.isEmpty() || !(w && w->isVisible()))
                    continue;
                w->close();
                if (e && e->ativa())
                    falhas << nome + QStringLiteral(": still waits once closed");
                m_j->caixas->caixas.clear();
                m_j->sim->limparRecebidos();
                for (const simQuadro& q : qAsConst(retidos)) {
                    m_j->sim->roteiroLimpar(q.codigo);
                    m_j->sim->responderEmbutido(q);
                    m_j->sim->roteiroSilenciar(q.codigo);
                }
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                QApplication::processEvents();
                QList<int> depois = m_j->pedidos();
                if (!depois.isEmpty())
                    falhas << nome + QStringLiteral(": closed, yet asked %1").arg(depois.first());
                if (!m_j->caixas->caixas.isEmpty())
                    falhas << nome + QStringLiteral(": closed, yet said ") + textos(m_j->caixas->caixas).join(" | ");
                if (w && w->isVisible())
                    falhas << nome + QStringLiteral(": closed, yet opened again");
                responderRetidos();
            }
            if (w) {
                w->close();
                assentar(w);
            }
            if (!principalConectada() && falhas.filter(QStringLiteral("main connection")).isEmpty())
                falhas << QStringLiteral("the main connection went after the requests of %1")
                              .arg(QLatin1String(janelaClasse));
        }
        for (const QString& f : qAsConst(falhas))
            qInfo().noquote() << f;  // one line each: the failed check's own text is cut short
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(falhas.size())));
        qInfo("%d requests of %d windows", vistos, int(classes.size()));
        QVERIFY(vistos > 50);
        QVERIFY(principalConectada());
    }
    // Every action of every window (its buttons and entries that send, found by clicking each
    // with the answers held: see passeioAcoes), run with its answers released in order, in
    // reverse order when it sent more than one, with the first refused, and past a shortened
    // bound: under a sign while it waits, the box of its kind (a change's time-out says it was
    // not confirmed and its late confirmation is told, a load's says to try again, a refusal is
    // said), its lists as the service has them afterwards (a refusal leaves them as they were),
    // and no control left off once the wait ended.
    void todaAcaoDeJanela()
    {
        // Faults the walk finds and that are known, by window, one line each; an entry whose
        // window walks clean is said, to be lifted. None is known now.
        struct esperada {
            const char* classe;
            const char* falta;
        };
        static const std::vector<esperada> kEsperadas = {};
        QVERIFY(m_j->entrar());
        passeioAcoes p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QMap<QString, QStringList> falhas;
        QStringList tabela;
        int acoes = 0;
        QElapsedTimer relogio;
        qint64 derivando = 0;
        const QStringList so = passeioAcoes::nomeadas();
        for (const QPointer<QWidget>& w : p.janelas()) {
            if (!w)
                continue;
            const QString classe = QLatin1String(w->metaObject()->className());
            relogio.start();
            const QList<passeioAcoes::acao> achadas = p.derivar(w);
            derivando += relogio.elapsed();
            QStringList nomes;
            for (const passeioAcoes::acao& a : achadas) {
                ++acoes;
                QStringList cs;
                for (int c : a.codigos)
                    cs << QString::number(c);
                nomes << p.descrever(a) + QStringLiteral("[") + cs.join(',') + QStringLiteral("]");
                QList<passeioAcoes::modo> modos{passeioAcoes::emOrdem, passeioAcoes::recusada, passeioAcoes::esgotada};
                if (a.codigos.size() > 1)
                    modos.insert(1, passeioAcoes::invertida);
                for (passeioAcoes::modo m : qAsConst(modos))
                    if (w)
                        falhas[classe] << p.executar(w, a, m);
            }
            if (!nomes.isEmpty())
                tabela << classe + QStringLiteral(": ") + nomes.join(QStringLiteral(", "));
            if (w)
                p.fechar(w);
            if (!p.conectada()) {
                falhas[classe] << QStringLiteral("the main connection went");
                QVERIFY(m_j->entrarDeNovo());
                p.reter();
            }
        }
        for (const QString& t : qAsConst(tabela))
            qInfo().noquote() << "actions of" << t;
        qInfo("%d actions of %d windows, found in %lld ms", acoes, int(tabela.size()), derivando);
        QVERIFY(acoes > 30 || !so.isEmpty());  // a walk of named windows finds fewer
        for (const auto& e : kEsperadas) {
            const QString classe = QLatin1String(e.classe);
            if (!so.isEmpty() && !so.contains(classe))
                continue;  // not walked
            const QStringList f = falhas.take(classe);
            if (f.isEmpty()) {
                qInfo("%s walks clean: lift its expected fault", e.classe);
                continue;
            }
            for (const QString& l : f)
                qInfo().noquote() << "expected:" << classe << l;
            QEXPECT_FAIL("", e.falta, Continue);
            QVERIFY2(f.isEmpty(), e.classe);
        }
        QStringList resto;
        for (auto i = falhas.cbegin(); i != falhas.cend(); ++i)
            for (const QString& l : i.value())
                resto << i.key() + QStringLiteral(" ") + l;
        for (const QString& l : qAsConst(resto))
            qInfo().noquote() << l;  // one line each: the failed check's own text is cut short
        QVERIFY2(resto.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(resto.size())));
    }

    // Every action of every window whose wait shows its sign (found by the walk, as
    // todaAcaoDeJanela finds them), run as the operator runs it, with the mouse, its answers held:
    // the window that waits is the active one, the list an editor closed over as it saved among
    // them, and Enter and Space there press nothing, open nothing, send nothing and end no wait.
    void teclasSobOSinal()
    {
        QVERIFY(m_j->entrar());
        passeioAcoes p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        const QStringList so = passeioAcoes::nomeadas();
        QStringList falhas, tabela;
        int sob = 0, doEditor = 0;
        for (const QPointer<QWidget>& w : p.janelas()) {
            if (!w)
                continue;
            const QString classe = QLatin1String(w->metaObject()->className());
            QStringList nomes;
            for (const passeioAcoes::acao& a : p.derivar(w)) {
                if (!w)
                    break;
                bool sinal = false, editor = false;
                for (const QString& f : p.teclasSobOSinal(w, a, &sinal, &editor))
                    falhas << classe + QLatin1Char(' ') + f;
                if (!sinal)
                    continue;
                ++sob;
                doEditor += editor;
                nomes << p.descrever(a) + (editor ? QStringLiteral(" after its editor") : QString());
            }
            if (!nomes.isEmpty())
                tabela << classe + QStringLiteral(": ") + nomes.join(QStringLiteral(", "));
            if (w)
                p.fechar(w);
            if (!p.conectada()) {
                falhas << classe + QStringLiteral(" the main connection went");
                QVERIFY(m_j->entrarDeNovo());
                p.reter();
            }
        }
        for (const QString& t : qAsConst(tabela))
            qInfo().noquote() << "under the sign:" << t;
        for (const QString& f : qAsConst(falhas))
            qInfo().noquote() << f;  // one line each: the failed check's own text is cut short
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(falhas.size())));
        qInfo("%d actions under the sign, %d of them after their editor closed", sob, doEditor);
        if (so.isEmpty()) {
            QVERIFY(sob > 30);
            QVERIFY(doEditor >= 4);
        }
    }

    // A change and its list asked again in one action: the window waits on both under one
    // sign over the whole window; the list goes only once the change is answered, so it shows
    // the service's word (accepted, refused, or confirmed past the bound); past the bound the
    // change's text is said and the window is left loaded, and its late answer is told and
    // brings the list.
    void alteracaoComLista_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("desfecho");
        for (int i = 0; i < casosAlteracao().size(); ++i)
            for (const char* d : {"aceita", "recusada", "esgotada"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(casosAlteracao().at(i).nome), QLatin1String(d))))
                    << i << QString::fromLatin1(d);
    }

    void alteracaoComLista()
    {
        QFETCH(int, caso);
        QFETCH(QString, desfecho);
        const acaoComLista& c = casosAlteracao().at(caso);
        QVERIFY(m_j->entrar());
        QWidget* w = c.janela(*m_j);
        QVERIFY(QMetaObject::invokeMethod(w, c.abrir));
        QTRY_VERIFY(w->isVisible() && carregada(w) && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        auto* lista = w->findChild<QListWidget*>(QLatin1String(c.lista));
        QVERIFY(lista->count() > 0);
        const QString item = c.item.isEmpty() ? lista->item(0)->text() : c.item;
        const QStringList antes = linhas(lista);
        QCOMPARE(antes.contains(item), !c.comAlteracao);
        const QStringList ligadasAntes = acoesLigadas(w);
        m_j->caixas->caixas.clear();
        m_j->sim->roteiroSilenciar(uint16_t(c.carga));
        if (desfecho == QLatin1String("recusada"))
            m_j->sim->roteiroRecusar(uint16_t(c.alteracao), QStringLiteral("Recusado pelo teste"));
        else
            m_j->sim->roteiroSilenciar(uint16_t(c.alteracao));
        m_j->sim->limparRecebidos();
        agir(c, w);
        // A save that fails brings its editor back with what was typed: closed here.
        const bool devolve = c.comEditor && c.comAlteracao && desfecho != QLatin1String("aceita");
        // Past the bound, a late confirmation that comes first lets it go: closed if it comes,
        // for as long as this row runs.
        bool devolvido = false;
        QTimer fechaEditor;
        fechaEditor.setInterval(5);
        connect(&fechaEditor, &QTimer::timeout, [&devolvido] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                devolvido = true;
                d->reject();
            }
        });
        if (devolve)
            fechaEditor.start();
        QVERIFY(m_j->sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == c.alteracao; }));
        esperaPedido* e = esperaPedido::da(w);
        QVERIFY(e);
        if (desfecho != QLatin1String("recusada"))
            m_j->caixas->caixas.clear();  // the question asked before the change went
        const auto cargaEnviada = [&] { return ultimo(uint16_t(c.carga)).codigo == c.carga; };
        if (desfecho != QLatin1String("recusada")) {
            // The change unanswered: the whole window under one sign, the list not asked yet.
            QTRY_VERIFY(e->comSinal());
            QVERIFY(e->veu()->isVisible());
            QVERIFY2(acoesLigadas(w).isEmpty(), qPrintable(acoesLigadas(w).join(' ')));
            QVERIFY(!lista->isEnabled() || !lista->isVisible() || e->veu()->geometry().contains(lista->geometry()));
            QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
            QVERIFY(!cargaEnviada());
            QCOMPARE(e->retidos(), 1);
            QCOMPARE(linhas(lista), antes);  // what it showed, until the service's word
        }
        if (desfecho == QLatin1String("esgotada")) {
            QVERIFY(esgotarNaHora(e));
            QTRY_COMPARE(textos(m_j->caixas->caixas),
                         QStringList{w->windowTitle() + ": " + esperaResposta::textoNaoConfirmado(0)
                                     + (devolve ? QStringLiteral("\n\n") + edicaoDevolvida::textoMantido() : QString())});
            QVERIFY(!esperaAbertura::da(w)->falhou());
            QVERIFY(!esperaAbertura::da(w)->aguardando());
            QCOMPARE(linhas(lista), antes);
            QCOMPARE(acoesLigadas(w), ligadasAntes);
            QVERIFY(!cargaEnviada());
            m_j->caixas->caixas.clear();
            m_j->sim->roteiroLimpar(uint16_t(c.alteracao));
            m_j->sim->responderEmbutido(ultimo(uint16_t(c.alteracao)));
            QTRY_COMPARE(textos(m_j->caixas->caixas),
                         QStringList{w->windowTitle() + ": " + esperaResposta::textoConfirmadoTarde()});
        } else if (desfecho == QLatin1String("aceita")) {
            m_j->sim->roteiroLimpar(uint16_t(c.alteracao));
            m_j->sim->responderEmbutido(ultimo(uint16_t(c.alteracao)));
        }
        // The list goes after the change's answer, in the same wait.
        QTRY_VERIFY(cargaEnviada());
        if (desfecho != QLatin1String("esgotada"))
            QVERIFY(e->ativa());
        m_j->sim->roteiroLimpar(uint16_t(c.carga));
        m_j->sim->responderEmbutido(ultimo(uint16_t(c.carga)));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(!e->ativa() && !esperaAbertura::da(w)->aguardando());
        if (desfecho == QLatin1String("recusada"))
            QTRY_COMPARE(linhas(lista), antes);
        else
            QTRY_COMPARE(linhas(lista).contains(item), c.comAlteracao);
        QVERIFY(!e->veu()->isVisible());
        QCOMPARE(acoesLigadas(w), ligadasAntes);
        if (desfecho == QLatin1String("aceita"))
            QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
        if (desfecho == QLatin1String("recusada")) {
            QVERIFY(!m_j->caixas->caixas.isEmpty());
            QVERIFY(m_j->caixas->caixas.last().texto.contains(QStringLiteral("Recusado pelo teste")));
        }
        if (devolve && desfecho == QLatin1String("recusada"))
            QTRY_VERIFY(devolvido);
    }

    // Layouts de Ações Embarcadas AVD: a save covers the whole window, not only the action
    // lists its choice veils; a click on another layout meanwhile chooses nothing and asks
    // nothing, and once answered the saved layout is still the one chosen.
    void salvarLayoutCobreAJanela()
    {
        QVERIFY(m_j->entrar());
        auto* w = m_j->janela->findChild<frmCadLayoutAcaoEmbarcadaMTC600*>();
        w->show();
        auto* layouts = w->findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
        QTRY_VERIFY(carregada(w) && layouts->count() >= 2 && !esperaAbertura::da(w)->carregando(0)
                    && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        QTest::mouseClick(layouts->viewport(), Qt::LeftButton, {}, layouts->visualItemRect(layouts->item(1)).center());
        QTRY_VERIFY(!esperaAbertura::da(w)->carregando(0) && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        const QString salvo = layouts->currentItem()->text();
        const QStringList ligadasAntes = acoesLigadas(w);
        m_j->sim->roteiroSilenciar(173);
        m_j->sim->limparRecebidos();
        m_j->caixas->respostas << QMessageBox::Yes;
        w->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 173; }));
        m_j->caixas->caixas.clear();  // the question
        esperaPedido* e = esperaPedido::da(w);
        QTRY_VERIFY(e && e->comSinal());
        QVERIFY2(acoesLigadas(w).isEmpty(), qPrintable(acoesLigadas(w).join(' ')));
        QVERIFY(!layouts->isEnabled());
        QTest::mouseClick(layouts->viewport(), Qt::LeftButton, {}, layouts->visualItemRect(layouts->item(0)).center());
        QCOMPARE(layouts->currentItem()->text(), salvo);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>{173});  // the lists wait for the save's answer
        m_j->sim->roteiroLimpar(173);
        m_j->sim->responderEmbutido(ultimo(173));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(!e->ativa() && !esperaAbertura::da(w)->carregando(0));
        QCOMPARE(layouts->currentItem()->text(), salvo);
        QCOMPARE(acoesLigadas(w), ligadasAntes);
        QVERIFY(layouts->isEnabled());
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }
};

QTEST_MAIN(TestEsperas)
#include "test_esperas.moc"
