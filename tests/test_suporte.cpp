// The support chat, the service's notifications and the passwords: the notification tree and
// its counter, concluding and the history against the simulator, the own-password dialog, and
// the main window's chat action and wiring.
#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QMessageBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "modal.h"
#include "ocioso.h"
#include "platform/apresentadoradiado.h"
#include "platform/areatrabalho.h"
#include "platform/associacoesmime.h"
#include "desktopteste.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simadministracao.h"
#include "simcodec.h"
#include "ui/admin/framenotificacaotavrin.h"
#include "ui/admin/frmchatlogin.h"
#include "ui/admin/frmnotificacaotavrin.h"
#include "ui/admin/frmsenha.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

namespace {

// Groups as "type Total=n: id,id", in tree order.
QString textoArvore(const FrameNotificacaoTavrin* f)
{
    QStringList grupos;
    const QTreeWidget* t = f->arvore();
    for (int g = 0; g < t->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grupo = t->topLevelItem(g);
        QStringList ids;
        for (int r = 0; r < grupo->childCount(); ++r)
            ids << QString::number(grupo->child(r)->data(0, Qt::UserRole).toUInt());
        grupos << grupo->text(0) + ' ' + grupo->text(1) + ": " + ids.join(',');
    }
    return grupos.join(QStringLiteral(" | "));
}

// A notification as the service sends them: types 1 and 2 have catalogue texts, 7 none.
notificacaoTavrin notificacao(int32_t id, int32_t tipo)
{
    const QString textos[][2] = {{"DIRECIONADO", "Sinal Direcionado"},
                                 {"RETIRADO", "Sinal Retirado"},
                                 {"MANUTENÇÃO PREVENTIVA", "Revisão do rastreador"}};
    const int i = tipo == 1 ? 0 : tipo == 2 ? 1 : 2;
    return notificacaoTavrin(id, tipo, textos[i][0], textos[i][1], QStringLiteral("PLC%1").arg(id),
                             QStringLiteral("01-02-2024 10:%1:00").arg(id, 2, 10, QLatin1Char('0')),
                             QString(), QString());
}

// The dialog as the main window wires it to the dispatcher.
void ligar(frmNotificacaoTavrin& d, comandos* c)
{
    QObject::connect(c, &comandos::insereNotificacaoTavrin, &d, &frmNotificacaoTavrin::insereNotificacaoTavrin);
    QObject::connect(c, &comandos::insereNotificacoesTavrin, &d, &frmNotificacaoTavrin::insereNotificacoesTavrin);
    QObject::connect(c, &comandos::removeNotificacaoTavrin, &d, &frmNotificacaoTavrin::removeNotificacaoTavrin);
    QObject::connect(c, &comandos::getNotificacaoTavrinOk, &d, &frmNotificacaoTavrin::getNotificacaoTavrinOk);
}

// The pending count as the main window keeps it, and how many changes it was told of.
struct contador {
    int total = 0, avisos = 0;
    explicit contador(frmNotificacaoTavrin& d)
    {
        QObject::connect(&d, &frmNotificacaoTavrin::atualizarNotificacoes, &d, [this](uint32_t c) {
            total += int32_t(c);
            ++avisos;
        });
    }
};

// A logged-in headless client whose boxes are recorded, with the notifications dialog wired.
struct notificacoesSim {
    sessaoSim s;
    apresentadorGravador* caixas;
    frmNotificacaoTavrin dialogo;
    contador conta{dialogo};

    explicit notificacoesSim(const QString& login = QStringLiteral("teste"), bool administrador = false)
        : s(configuracao()), dialogo(nullptr, &s.cliente.conf, s.cliente.principal)
    {
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        s.cliente.conf.setApresentador(std::move(a));
        s.cliente.conf.setLoginAdministrador(administrador);
        ligar(dialogo, s.cliente.cmds);
        if (!s.cliente.logar(login, login))
            qFatal("login at the simulator failed");
    }
    static simConfig configuracao()
    {
        simConfig c;
        c.veiculos = 6;
        c.ocorrenciasPendentes = 0;
        return c;
    }
    simAdministracao& servico() { return *s.sim.modulo<simAdministracao>(); }
    // The notifications concluded, in the order the requests arrived.
    QList<uint32_t> concluidas()
    {
        QList<uint32_t> ids;
        for (const simQuadro& q : s.sim.recebidos())
            if (q.tipo == 'C' && q.codigo == 384)
                ids << uint32_t(simcodec::numero(q.elementos.value(0)));
        return ids;
    }
};

const QString kPendentesDoSimulador =
    QStringLiteral("DIRECIONADO Total=2: 2,4 | RETIRADO Total=1: 3 | MANUTENÇÃO PREVENTIVA Total=1: 5");

}  // namespace

class TestSuporte : public QObject
{
    Q_OBJECT

    std::unique_ptr<simServidor> m_sim;
    std::unique_ptr<cliConf> m_conf;
    apresentadorGravador* m_caixas = nullptr;
    areaTrabalhoGravador* m_desktop = nullptr;

    // The main window; with a login, through the real dialog to the end of the chain.
    std::unique_ptr<frmMain> janela(const QString& login = QString())
    {
        QTimer::singleShot(0, [login] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLogin*>(w);
                if (!d || !d->isVisible())
                    continue;
                d->ledtUsuario->setText(QStringLiteral("teste"));
                d->ledtLogin->setText(login);
                d->ledtSenha->setText(QStringLiteral("teste"));
                (login.isEmpty() ? d->btnCancelar : d->btnOk)->click();
            }
        });
        auto j = std::make_unique<frmMain>(m_conf.get(), qApp);
        if (!login.isEmpty() && !QTest::qWaitFor([&] { return j->getEstadoLogin() == 1; }, kEspera))
            qWarning("the login did not finish");
        return j;
    }

    // A logged-out window logs in again through its dialog, to the end of the chain.
    static bool entrarDeNovo(frmMain& j, const QString& login, const QString& senha)
    {
        QTimer::singleShot(0, j.janLogin, [&j, login, senha] {
            j.janLogin->ledtLogin->setText(login);
            j.janLogin->ledtSenha->setText(senha);
            j.janLogin->btnOk->click();
        });
        j.logar();
        return QTest::qWaitFor([&] { return j.getEstadoLogin() == 1; }, kEspera);
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
        // The offscreen platform complains of every dialog it cannot size.
        static QtMessageHandler anterior = nullptr;
        anterior = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            if (!m.startsWith(QLatin1String("This plugin does not support")))
                anterior(t, c, m);
        });
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        simConfig cfg = notificacoesSim::configuracao();
        cfg.mensagemLogin.clear();
        m_sim = std::make_unique<simServidor>(cfg);
        QVERIFY(m_sim->escutar(0));
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
        auto desktop = std::make_unique<areaTrabalhoGravador>();
        m_desktop = desktop.get();
        m_conf->setAreaTrabalho(std::move(desktop));
        ambienteTeste::apontarPara(m_sim->porta());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_caixas)
            for (const caixaGravada& c : m_caixas->caixas)
                qInfo() << "caixa:" << c.titulo << c.texto;
        m_sim.reset();
    }

    // ---- the notification tree

    // "+id/type" one event, "Lid/type,id/type" a login list ("L" alone an empty one), "-id" a
    // removal event for that id.
    void arvore_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("avisos");
        QTest::newRow("one type, one group") << QStringList{"+5/1", "+6/1"} << "DIRECIONADO Total=2: 5,6" << 2 << 2;
        QTest::newRow("groups in arrival order")
            << QStringList{"+5/2", "+6/1", "+7/2"} << "RETIRADO Total=2: 5,7 | DIRECIONADO Total=1: 6" << 3 << 3;
        QTest::newRow("last row takes its group") << QStringList{"+5/1", "+6/2", "-6"} << "DIRECIONADO Total=1: 5" << 1 << 3;
        QTest::newRow("a removal rewrites the total")
            << QStringList{"+5/1", "+6/1", "+7/1", "-6"} << "DIRECIONADO Total=2: 5,7" << 2 << 4;
        QTest::newRow("unknown id changes nothing") << QStringList{"+5/1", "-9", "-5", "-5"} << "" << 0 << 2;
        QTest::newRow("list then event")
            << QStringList{"L5/1,6/7", "+7/1"} << "DIRECIONADO Total=2: 5,7 | MANUTENÇÃO PREVENTIVA Total=1: 6" << 3 << 2;
        QTest::newRow("empty list") << QStringList{"L"} << "" << 0 << 0;
    }
    void arvore()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, esperada);
        QFETCH(int, total);
        QFETCH(int, avisos);
        sessaoTeste t;
        frmNotificacaoTavrin d(nullptr, &t.conf, nullptr);
        contador c(d);
        const auto ler = [](const QString& p) {
            const QStringList x = p.split('/');
            return notificacao(x[0].toInt(), x.value(1).toInt());
        };
        for (const QString& p : passos) {
            if (p.startsWith('+')) {
                d.insereNotificacaoTavrin(ler(p.mid(1)));
            } else if (p.startsWith('-')) {
                notificacaoTavrin n = notificacao(-p.mid(1).toInt(), 1);
                d.removeNotificacaoTavrin(n);
            } else {
                QList<notificacaoTavrin> lista;
                for (const QString& x : p.mid(1).split(',', Qt::SkipEmptyParts))
                    lista << ler(x);
                d.insereNotificacoesTavrin(lista);
            }
        }
        QCOMPARE(textoArvore(d.pendentes()), esperada);
        QCOMPARE(c.total, total);
        QCOMPARE(c.avisos, avisos);
        QVERIFY(d.pendentes()->arvore()->updatesEnabled());
    }

    // A row carries its type, title, plate and date; the pending tab shows no conclusion
    // columns. Catalogue texts are translated, others (accents included) shown as received.
    void linhasETraducao()
    {
        sessaoTeste t;
        frmNotificacaoTavrin d(nullptr, &t.conf, nullptr);
        QCOMPARE(d.pendentes()->arvore()->columnCount(), 3);
        QCOMPARE(d.historico()->arvore()->columnCount(), 5);
        QCOMPARE(d.historico()->arvore()->headerItem()->text(4), QStringLiteral("Concluí") + QChar(0x00AD) + QStringLiteral("do em"));
        QTranslator espanhol;
        QVERIFY(espanhol.load(QStringLiteral("nelvi_es_AR"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&espanhol);
        d.insereNotificacaoTavrin(notificacao(5, 1));
        d.insereNotificacaoTavrin(notificacao(6, 7));
        QCoreApplication::removeTranslator(&espanhol);
        const QTreeWidgetItem* linha = d.pendentes()->arvore()->topLevelItem(0)->child(0);
        QCOMPARE(textoArvore(d.pendentes()), QStringLiteral("DIRIGIDO Total=1: 5 | MANUTENÇÃO PREVENTIVA Total=1: 6"));
        QCOMPARE(linha->toolTip(0), QStringLiteral("DIRIGIDO"));
        QCOMPARE(linha->data(0, FrameNotificacaoTavrin::kPapelTitulo).toString(), QStringLiteral("Señal dirigida"));
        QCOMPARE(linha->data(0, FrameNotificacaoTavrin::kPapelTipo).toUInt(), 1u);
        QCOMPARE(QStringList({linha->text(1), linha->text(2)}), QStringList({"PLC5", "01-02-2024 10:05:00"}));
        QCOMPARE(d.pendentes()->arvore()->topLevelItem(1)->child(0)->data(0, FrameNotificacaoTavrin::kPapelTitulo),
                 QVariant(QStringLiteral("Revisão do rastreador")));
    }

    // Concluding asks the service and leaves the tree alone: a group sends its rows from the
    // last to the first, a row its id, nothing current nothing; a double-click on a row asks
    // first, on a group does nothing; the history only shows.
    void concluirUmOuGrupo()
    {
        sessaoTeste t;
        frmNotificacaoTavrin d(nullptr, &t.conf, nullptr);
        FrameNotificacaoTavrin* f = d.pendentes();
        QSignalSpy pedidos(f, SIGNAL(concluirNotificacoes(QObject*, uint32_t)));
        const auto ids = [&] {
            QList<uint32_t> r;
            for (const QList<QVariant>& p : qAsConst(pedidos))
                r << p.at(1).toUInt();
            pedidos.clear();
            return r;
        };
        f->concluirTodasNotificacoes();
        QVERIFY(t.caixas->caixas.isEmpty());  // an empty tree asks nothing
        d.insereNotificacoesTavrin({notificacao(5, 1), notificacao(6, 1), notificacao(7, 2)});
        const QString antes = textoArvore(f);
        f->concluirNotificao();
        QCOMPARE(ids(), QList<uint32_t>());
        QTreeWidget* arv = f->arvore();
        QTreeWidgetItem* grupo = arv->topLevelItem(0);
        arv->setCurrentItem(grupo);
        f->btnConcluir->click();
        QCOMPARE(ids(), (QList<uint32_t>{6, 5}));
        arv->setCurrentItem(arv->topLevelItem(1)->child(0));
        f->concluirNotificao();
        QCOMPARE(ids(), QList<uint32_t>{7});

        f->treeNotificacao_itemDoubleClicked(grupo, 0);
        QVERIFY(t.caixas->caixas.isEmpty());
        t.caixas->respostas << QMessageBox::No;  // "&Fechar"
        f->treeNotificacao_itemDoubleClicked(grupo->child(1), 0);
        QCOMPARE(ids(), QList<uint32_t>());
        f->treeNotificacao_itemDoubleClicked(grupo->child(1), 0);
        QCOMPARE(ids(), QList<uint32_t>{6});
        QCOMPARE(t.caixas->caixas.last().titulo, QStringLiteral("Sinal Direcionado"));
        QCOMPARE(t.caixas->caixas.last().texto, QStringLiteral("Placa PLC6 - Sinal Direcionado"));
        QCOMPARE(t.caixas->caixas.last().botoes, (QStringList{"&Concluir", "&Fechar"}));
        QCOMPARE(textoArvore(f), antes);

        d.getNotificacaoTavrinOk(notificacao(8, 2));
        QTreeWidgetItem* historico = d.historico()->arvore()->topLevelItem(0)->child(0);
        d.historico()->treeNotificacao_itemDoubleClicked(historico, 1);
        QCOMPARE(t.caixas->caixas.last().icone, QMessageBox::Information);
        QCOMPARE(t.caixas->caixas.last().texto, QStringLiteral("Placa PLC8 - Sinal Retirado"));
    }

    // ---- against the simulator

    // The login's list fills the tree and the count; "Concluir &todos" asks, then sends one
    // request per row, groups in order and rows last to first; the rows go only with the
    // service's removal events.
    void concluirTodos()
    {
        notificacoesSim n;
        QCOMPARE(textoArvore(n.dialogo.pendentes()), kPendentesDoSimulador);
        QCOMPARE(n.conta.total, 4);
        n.caixas->respostas << QMessageBox::No;
        n.dialogo.pendentes()->btnConcluirTodos->click();
        QCOMPARE(n.caixas->caixas.last().titulo, QStringLiteral("Concluir todas as notificações"));
        n.s.sim.limparRecebidos();
        n.dialogo.pendentes()->btnConcluirTodos->click();
        QCOMPARE(textoArvore(n.dialogo.pendentes()), kPendentesDoSimulador);
        QTRY_COMPARE(n.concluidas(), (QList<uint32_t>{4, 2, 3, 5}));
        QTRY_COMPARE(textoArvore(n.dialogo.pendentes()), QString());
        QCOMPARE(n.conta.total, 0);
        for (const simAdministracao::notificacao& x : n.servico().notificacoes)
            QCOMPARE(x.concluidoPor, QStringLiteral("teste"));
    }

    // Event 9 inserts and removes; a removal of an id the tree does not hold changes neither
    // the tree nor the count. A login in configuration mode takes no notification at all.
    void eventosDoServico()
    {
        {
            notificacoesSim n;
            const uint16_t t = n.servico().notificar(2, "RETIRADO", "Sinal Retirado", "XYZ9A87");
            QVERIFY(n.s.confirmado(9, t));
            QCOMPARE(n.conta.total, 5);
            QCOMPARE(textoArvore(n.dialogo.pendentes()),
                     QStringLiteral("DIRECIONADO Total=2: 2,4 | RETIRADO Total=2: 3,6 | MANUTENÇÃO PREVENTIVA Total=1: 5"));
            QVERIFY(n.s.confirmado(9, n.servico().retirar(2)));
            QVERIFY(n.s.confirmado(9, n.servico().retirar(99)));
            QCOMPARE(n.conta.total, 4);
            QCOMPARE(textoArvore(n.dialogo.pendentes()),
                     QStringLiteral("DIRECIONADO Total=1: 4 | RETIRADO Total=2: 3,6 | MANUTENÇÃO PREVENTIVA Total=1: 5"));
        }
        notificacoesSim admin(QStringLiteral("admin"), true);
        QVERIFY(admin.s.confirmado(9, admin.servico().notificar(1, "DIRECIONADO", "Sinal Direcionado", "A")));
        QCOMPARE(textoArvore(admin.dialogo.pendentes()), QString());
        QCOMPARE(admin.conta.avisos, 0);
    }

    // The history asks for the period in the service's zone and the plate as typed; its rows
    // come with the conclusion in the user's zone. Opening again empties it, not the pending.
    void historico()
    {
        notificacoesSim n;
        n.s.cliente.conf.setTimeZone(QTimeZone("America/Manaus"));  // an hour behind the service
        n.dialogo.show();
        FrameNotificacaoTavrin* h = n.dialogo.historico();
        const QDateTime fim = h->dtFim->dateTime();
        QCOMPARE(h->dtInicio->dateTime(), fim.addDays(-1));
        const simAdministracao::notificacao concluida = n.servico().notificacoes.first();
        h->ledtPlaca->setText(concluida.placa);
        h->btnPesquisar->click();
        QVERIFY(n.s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 377; }));
        simQuadro pedido;
        for (const simQuadro& q : n.s.sim.recebidos())
            if (q.codigo == 377)
                pedido = q;
        const QString formato = QStringLiteral("yyyy-MM-dd hh:mm");
        QCOMPARE(pedido.elementos, (QList<QByteArray>{fim.addDays(-1).addSecs(3600).toString(formato).toLatin1(),
                                                      fim.addSecs(3600).toString(formato).toLatin1(),
                                                      concluida.placa.toLatin1()}));
        QTRY_COMPARE(h->arvore()->topLevelItemCount(), 1);
        const QTreeWidgetItem* linha = h->arvore()->topLevelItem(0)->child(0);
        const QString dma = QStringLiteral("dd-MM-yyyy HH:mm:ss");
        QCOMPARE(linha->text(2), concluida.data.addSecs(-3600).toString(dma));
        QCOMPARE(linha->text(3), QStringLiteral("teste"));
        QCOMPARE(linha->text(4), concluida.conclusao.addSecs(-3600).toString(dma));

        n.dialogo.show();
        QCOMPARE(h->arvore()->topLevelItemCount(), 0);
        QCOMPARE(textoArvore(n.dialogo.pendentes()), kPendentesDoSimulador);
        // An empty plate asks for every vehicle; a refused search leaves the tab empty.
        n.s.sim.roteiroRecusar(377, QStringLiteral("Período inválido"));
        h->ledtPlaca->clear();
        n.s.sim.limparRecebidos();
        h->btnPesquisar->click();
        QVERIFY(n.s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 377; }));
        QCOMPARE(n.s.sim.recebidos().last().elementos.value(2), QByteArray());
        QVERIFY(esperarOcioso(n.s.sim, n.s.cliente.raiz.get()));  // the refusal read
        QCOMPARE(h->arvore()->topLevelItemCount(), 0);
    }

    // ---- the own password

    void checagensDaSenha_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("erro");  // empty: sent
        const QString a = "A senha atual não confere!\n", m = "A nova senha tem menos de 5 caracteres!\n",
                      r = "A nova senha não confere com a nova senha repetida!\n";
        QTest::newRow("all three, in order") << "errada" << "abc" << "abd" << a + m + r;
        QTest::newRow("four characters") << "teste" << "abcd" << "abcd" << m;
        QTest::newRow("repetition") << "teste" << "abcde" << "abcdf" << r;
        QTest::newRow("case counts") << "TESTE" << "abcde" << "abcde" << a;
        QTest::newRow("good") << "teste" << "abcde" << "abcde" << "";
    }
    void checagensDaSenha()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(QString, repetida);
        QFETCH(QString, erro);
        sessaoTeste t;
        t.conf.setSenha(QStringLiteral("teste"));
        frmSenha d(nullptr, &t.conf);
        QSignalSpy enviados(&d, SIGNAL(alterarSenha(QObject*, const QString&, const QString&)));
        d.show();
        d.ledtSenhaAtual->setText(atual);
        d.ledtNovaSenha->setText(nova);
        d.ledtRepitaSenha->setText(repetida);
        d.btnOk->click();
        if (erro.isEmpty()) {
            QVERIFY(t.caixas->caixas.isEmpty());
            QCOMPARE(enviados.size(), 1);
            QCOMPARE(enviados[0].mid(1), (QList<QVariant>{atual, nova}));
            QVERIFY(!d.isVisible());
            return;
        }
        QCOMPARE(t.caixas->caixas.size(), 1);
        QCOMPARE(t.caixas->caixas[0].titulo, QStringLiteral("Erro ao alterar a senha"));
        QCOMPARE(t.caixas->caixas[0].texto, erro);
        QCOMPARE(enviados.size(), 0);
        QVERIFY(d.isVisible());
        QCOMPARE(d.ledtNovaSenha->text(), nova);
    }

    // Fields empty on every opening and 32 characters at most; an e-mail login cannot send.
    void senhaCamposELoginEmail()
    {
        sessaoTeste t;
        frmSenha d(nullptr, &t.conf);
        d.show();
        QTest::keyClicks(d.ledtNovaSenha, QString(33, 'x'));
        QCOMPARE(d.ledtNovaSenha->text().size(), 32);
        QVERIFY(d.btnOk->isEnabled());
        d.reject();
        t.conf.setLoginEmail(true);
        d.show();
        QVERIFY(d.ledtNovaSenha->text().isEmpty());
        QVERIFY(!d.btnOk->isEnabled());
    }

    // ---- the main window

    // The chat page by the program's language, from the menu bar and from a vehicle alike;
    // a desktop that cannot open it gets a box.
    void chatPorIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("pt_BR") << "pt_BR" << "https://localhost/nelvi/brazil/";
        QTest::newRow("en_GB") << "en_GB" << "https://localhost/nelvi/brazil/";
        QTest::newRow("es_AR") << "es_AR" << "https://localhost/nelvi/spanish/";
    }
    void chatPorIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, endereco);
        const QLocale antes;
        QLocale::setDefault(QLocale(idioma));
        auto j = janela();
        QLocale::setDefault(antes);
        j->habilitarChat(true);
        j->actChatOnline->trigger();
        emit j->monitor->mostraTelaChatLogin(QStringLiteral("ABC1D23"));
        QCOMPARE(m_desktop->abertos, (QList<QUrl>{QUrl(endereco), QUrl(endereco)}));
        QVERIFY(!j->janChatLogin->isVisible());
        QVERIFY(m_caixas->caixas.isEmpty());
        m_desktop->abreUrls = false;
        j->actChatOnline->trigger();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].texto, QStringLiteral("Não foi possível abrir o endereço: <div style=\"white-space:nowrap\">")
                                                + endereco + QStringLiteral("</div>"));
    }

    // With no browser, the real box draws the chat's address whole on one line in every
    // language: "https://" and the address's end on the same line of its label as laid out,
    // however narrow the box.
    void enderecoNumaLinhaNaCaixa_data() { chatPorIdioma_data(); }
    void enderecoNumaLinhaNaCaixa()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, endereco);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const auto fim = qScopeGuard([&] { QCoreApplication::removeTranslator(&traducao); });
        const QLocale antes;
        QLocale::setDefault(QLocale(idioma));
        auto j = janela();
        QLocale::setDefault(antes);
        m_conf->setApresentador(std::make_unique<apresentador>());
        m_caixas = nullptr;
        m_desktop->temNavegador = false;
        j->habilitarChat(true);
        const QString frase = traducao.translate("areaTrabalho", "Nenhum navegador deste computador abre o endereço: %1");
        QVERIFY(!frase.isEmpty());
        const QString inicio = frase.left(frase.indexOf(QLatin1String("%1")));
        QString texto, linhas;
        bool vista = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            vista = true;
            texto = caixa->text();
            auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // The label lays its text out at its own width when it paints: before that, its
            // document holds whatever width its size was measured at.
            if (rotulo && QTest::qWaitForWindowExposed(caixa))
                rotulo->repaint();
            const QTextDocument* doc = rotulo ? rotulo->findChild<QTextDocument*>() : nullptr;
            // The lines the label draws, each with the text it holds.
            QStringList l;
            for (QTextBlock b = doc ? doc->begin() : QTextBlock(); b.isValid(); b = b.next())
                for (int i = 0; i < b.layout()->lineCount(); ++i)
                    l << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
            linhas = l.join(QLatin1Char('|'));
            caixa->done(QMessageBox::Ok);
        });
        j->actChatOnline->trigger();
        QTRY_VERIFY(vista);
        QVERIFY2(texto.startsWith(inicio), qPrintable(texto));
        QVERIFY2(linhas.split(QLatin1Char('|')).contains(endereco), qPrintable(linhas));
        QVERIFY2(linhas.startsWith(inicio.left(10)), qPrintable(linhas));
        QVERIFY(m_desktop->abertos.isEmpty());
    }

    // The desktop's own layer: with no program named for the address's scheme, xdg-open gets
    // the address when it has a browser to try, and its failure, which comes after the call, is
    // reported; a success is not. With no browser at all nothing is started and the operator
    // is told at once that none is there (xdg-open would try every browser it knows first).
    void xdgOpen_data()
    {
        QTest::addColumn<int>("saida");
        QTest::addColumn<bool>("navegador");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("browser failed") << 3 << true;
        QTest::newRow("no browser") << 3 << false;
    }
    void xdgOpen()
    {
        QFETCH(int, saida);
        QFETCH(bool, navegador);
        QTemporaryDir pasta;
        const auto programa = [&](const QString& nome, const QString& corpo) {
            QFile f(pasta.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(corpo.toUtf8());
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        };
        programa(QStringLiteral("xdg-open"),
                 QStringLiteral("#!/bin/sh\necho \"$@\" > '%1/pedido'\nexit %2\n").arg(pasta.path()).arg(saida));
        if (navegador)
            programa(QStringLiteral("x-www-browser"), QStringLiteral("#!/bin/sh\nexit 0\n"));
        // Only the folder's programs: this machine's own browsers are not looked at.
        const QByteArray caminho = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("PATH", pasta.path().toUtf8());
        qunsetenv("BROWSER");
        desktopDeTeste associacoes;  // none for the web: this machine's browser is not started
        areaTrabalho desktop;
        QObject contexto;
        int falhas = 0;
        QStringList textos;
        int aberta = -1;
        const QString endereco = QStringLiteral("https://localhost/nelvi/brazil/");
        const QString umaLinha = QStringLiteral("<div style=\"white-space:nowrap\">%1</div>").arg(endereco);
        // An opening that went well says nothing: how it ended is read from abrir itself.
        if (saida == 0)
            desktop.abrir(QUrl(endereco), &contexto, [&](areaTrabalho::abertura a) { aberta = int(a); });
        else
            desktop.abrirEnderecoAvisando(QUrl(endereco), &contexto, [&](const QString& t) {
                ++falhas;
                textos << t;
            });
        qputenv("PATH", caminho);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        QCOMPARE(falhas, 0);
        const auto pedido = [&] {
            QFile f(pasta.filePath(QStringLiteral("pedido")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        if (!navegador) {
            QTRY_COMPARE(falhas, 1);
            // The address on one line: a box would break it after "https://".
            QCOMPARE(textos, QStringList{QStringLiteral("Nenhum navegador deste computador abre o endereço: ") + umaLinha});
            QVERIFY(Qt::mightBeRichText(textos.first()));
            QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("pedido"))));
            return;
        }
        // The shell makes the file before it writes the line: the line is what is waited for.
        QTRY_VERIFY(pedido().endsWith('\n'));
        QCOMPARE(pedido().trimmed(), endereco.toUtf8());
        if (saida == 0) {
            QTRY_COMPARE(aberta, int(areaTrabalho::abertura::aberta));
        } else {
            QTRY_COMPARE(falhas, 1);
            QCOMPARE(textos, QStringList{QStringLiteral("Não foi possível abrir o endereço: ") + umaLinha});
        }
    }

    // While a frame is read, a box that only tells waits for the read to end (nested reads
    // count once) and then shows, in the order asked; a question, whose answer the caller needs, opens at once; work queued for an object
    // that is gone never runs. A box open from the queue runs its own loop: a read in it queues
    // behind, and shows once that box is closed.
    void caixasForaDaLeitura()
    {
        auto* gravador = new apresentadorGravador;
        apresentadorAdiado adiado(gravador);
        const std::unique_ptr<apresentador> dono(gravador);
        const auto titulos = [&] {
            QStringList r;
            for (const caixaGravada& c : gravador->caixas)
                r << c.titulo;
            return r;
        };
        auto pai = std::make_unique<QWidget>();
        auto morto = std::make_unique<QObject>();
        int rodou = 0;
        {
            apresentadorAdiado::leitura fora;
            {
                apresentadorAdiado::leitura dentro;
                adiado.informacao(pai.get(), QStringLiteral("um"), QString());
            }
            QVERIFY(apresentadorAdiado::lendo());
            gravador->respostas << QMessageBox::No;
            QVERIFY(!adiado.perguntar(nullptr, QStringLiteral("pergunta"), QString()));
            adiado.critico(nullptr, QStringLiteral("dois"), QString());
            apresentadorAdiado::depoisDaLeitura(morto.get(), [&] { ++rodou; });
            QVERIFY(apresentadorAdiado::adiarSeLendo(pai.get(), [&] { ++rodou; }));
            QCOMPARE(titulos(), QStringList{QStringLiteral("pergunta")});
            // Asked on purpose: the recorder notes it, and would fail the test for it.
            QCOMPARE(gravador->naLeitura, QStringList{QStringLiteral("pergunta: pergunta")});
            gravador->naLeitura.clear();
        }
        morto.reset();
        QCOMPARE(titulos(), QStringList{QStringLiteral("pergunta")});  // not before the loop turns
        QTRY_COMPARE(titulos(), (QStringList{QStringLiteral("pergunta"), QStringLiteral("um"), QStringLiteral("dois")}));
        QCOMPARE(rodou, 1);
        QCOMPARE(apresentadorAdiado::esperando(), 0);
        QVERIFY(!apresentadorAdiado::adiarSeLendo(pai.get(), [&] { ++rodou; }));

        // A box open from the queue: a read in its loop asks for another.
        bool lidoDentro = false;
        {
            apresentadorAdiado::leitura l;
            apresentadorAdiado::depoisDaLeitura(pai.get(), [&] {
                QEventLoop caixa;
                QTimer::singleShot(0, [&] {
                    apresentadorAdiado::leitura outra;
                    adiado.informacao(nullptr, QStringLiteral("de dentro"), QString());
                    lidoDentro = true;
                    caixa.quit();
                });
                caixa.exec();
                QCOMPARE(titulos().size(), 3);  // still open: the next waits
            });
        }
        QTRY_VERIFY(lidoDentro);
        QTRY_COMPARE(titulos().size(), 4);
        QCOMPARE(titulos().last(), QStringLiteral("de dentro"));
    }

    // A question asked by work that waited while the session ended belongs to that session:
    // it is answered "Não" without showing (a box that only tells still shows); work queued
    // after the end asks as usual.
    void perguntaDeSessaoEncerrada()
    {
        auto* gravador = new apresentadorGravador;
        apresentadorAdiado adiado(gravador);
        const std::unique_ptr<apresentador> dono(gravador);
        QObject contexto;
        QList<bool> respostas;
        {
            apresentadorAdiado::leitura l;
            apresentadorAdiado::depoisDaLeitura(&contexto, [&] {
                respostas << adiado.perguntar(nullptr, QStringLiteral("velha"), QString());
                respostas << adiado.escolher(nullptr, QStringLiteral("velha escolha"), QString(), QStringLiteral("&Sim"),
                                             QStringLiteral("&Não"));
                adiado.informacao(nullptr, QStringLiteral("aviso velho"), QString());
            });
            apresentador::encerrarPerguntas();
            apresentadorAdiado::depoisDaLeitura(&contexto, [&] {
                respostas << adiado.perguntar(nullptr, QStringLiteral("nova"), QString());
            });
        }
        QTRY_COMPARE(respostas.size(), 3);
        QCOMPARE(respostas, (QList<bool>{false, false, true}));
        QStringList titulos;
        for (const caixaGravada& c : gravador->caixas)
            titulos << c.titulo;
        QCOMPARE(titulos, (QStringList{QStringLiteral("aviso velho"), QStringLiteral("nova")}));
    }

    // The default browser is asked of xdg-settings once, without waiting on it: the call
    // returns at once while it runs, the answer (or none, when it fails or is missing) comes
    // from the event loop to every asker that still lives, and later askers get it kept.
    void navegadorPadrao_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("navegador");
        QTest::newRow("answers") << QStringLiteral("echo google-chrome.desktop") << QStringLiteral("google-chrome.desktop");
        QTest::newRow("fails") << QStringLiteral("exit 2") << QString();
        QTest::newRow("missing") << QString() << QString();
    }
    void navegadorPadrao()
    {
        QFETCH(QString, script);
        QFETCH(QString, navegador);
        QTemporaryDir pasta;
        if (!script.isNull()) {
            // It answers only once the test lets it: until then the event loop must run.
            QVERIFY(escreverPrograma(pasta.filePath(QStringLiteral("xdg-settings")),
                                     QStringLiteral("echo \"$@\" >> '%1/vezes'\n"
                                                    "while [ ! -f '%1/solta' ]; do sleep 0.02; done\n%2\n")
                                         .arg(pasta.path(), script)));
        }
        const QByteArray caminho = qgetenv("PATH");
        qputenv("PATH", pasta.path().toUtf8() + (script.isNull() ? QByteArray() : ':' + caminho));
        areaTrabalho desktop;
        QObject vivo;
        auto* morto = new QObject;
        QStringList respostas;
        int aoMorto = 0;
        desktop.navegadorPadrao(&vivo, [&](const QString& n) { respostas << n; });
        desktop.navegadorPadrao(morto, [&](const QString&) { ++aoMorto; });
        qputenv("PATH", caminho);
        delete morto;
        QVERIFY(respostas.isEmpty());
        if (!script.isNull()) {
            QTRY_VERIFY(QFile::exists(pasta.filePath(QStringLiteral("vezes"))));
            QFile solta(pasta.filePath(QStringLiteral("solta")));
            QVERIFY(solta.open(QIODevice::WriteOnly));
        }
        QTRY_COMPARE(respostas.size(), 1);
        QCOMPARE(respostas.first(), navegador);
        QCOMPARE(aoMorto, 0);
        desktop.navegadorPadrao(&vivo, [&](const QString& n) { respostas << n; });
        QCOMPARE(respostas, (QStringList{navegador, navegador}));
        if (!script.isNull()) {
            QFile vezes(pasta.filePath(QStringLiteral("vezes")));
            QVERIFY(vezes.open(QIODevice::ReadOnly));
            QCOMPARE(vezes.readAll(), QByteArray("get default-web-browser\n"));
        }
    }

    // A program started without waiting says whether it started, then, if it ends with an
    // error, that it failed.
    void programaIniciado_data()
    {
        QTest::addColumn<int>("saida");  // -1: no such program
        QTest::addColumn<bool>("iniciou");
        QTest::addColumn<bool>("falhou");
        QTest::newRow("runs") << 0 << true << false;
        QTest::newRow("ends with an error") << 3 << true << true;
        QTest::newRow("missing") << -1 << false << false;
    }
    void programaIniciado()
    {
        QFETCH(int, saida);
        QFETCH(bool, iniciou);
        QFETCH(bool, falhou);
        QTemporaryDir pasta;
        const QString programa = pasta.filePath(QStringLiteral("navegador"));
        if (saida >= 0)
            QVERIFY(escreverPrograma(pasta.filePath(QStringLiteral("navegador")),
                                     QStringLiteral("echo \"$@\" > '%1/pedido'\nexit %2\n").arg(pasta.path()).arg(saida)));
        areaTrabalho desktop;
        QObject contexto;
        QList<bool> inicios;
        int falhas = 0;
        desktop.iniciarAvisando(programa, {QStringLiteral("--app=x")}, &contexto,
                                [&](bool sim) { inicios << sim; }, [&] { ++falhas; });
        QTRY_COMPARE(inicios.size(), 1);
        QCOMPARE(inicios.first(), iniciou);
        if (saida >= 0)
            QTRY_VERIFY(QFile::exists(pasta.filePath(QStringLiteral("pedido"))));
        QTRY_COMPARE(falhas, falhou ? 1 : 0);
        QCOMPARE(inicios.size(), 1);
    }

    // Which program the desktop gives a type to, from its own association files: a default (the
    // desktop's own list first), an association the user added, or an entry that says it opens
    // the type (in its folder's cache, or in the entry itself where the folder has none); none
    // when the association was removed, or the entry is missing, hidden or opens only another
    // type.
    void programaDoTipo_data()
    {
        QTest::addColumn<QStringList>("arquivos");  // "path under the folder|content"
        QTest::addColumn<QString>("programa");
        const QString kml = QStringLiteral("application/vnd.google-earth.kml+xml");
        const auto entrada = [](const QString& caminho, const QString& tipos, const QString& mais = QString()) {
            return caminho + QStringLiteral("|[Desktop Entry]\nType=Application\nName=X\nExec=x %f\nMimeType=")
                   + tipos + QStringLiteral("\n") + mais;
        };
        const QString globo = entrada(QStringLiteral("usr/applications/globo.desktop"), kml + ';');
        const QString mapa = entrada(QStringLiteral("usr/applications/mapa.desktop"), kml + ';');
        const auto lista = [&](const QString& caminho, const QString& grupo, const QString& ids) {
            return caminho + QStringLiteral("|[%1]\n%2=%3\n").arg(grupo, kml, ids);
        };
        QTest::newRow("nothing") << QStringList() << QString();
        QTest::newRow("an entry for the type") << QStringList{globo} << "globo.desktop";
        QTest::newRow("in a subfolder of the user's")
            << QStringList{entrada(QStringLiteral("local/applications/geo/globo.desktop"), kml)} << "geo-globo.desktop";
        QTest::newRow("the default first")
            << QStringList{globo, mapa, lista(QStringLiteral("config/mimeapps.list"), "Default Applications", "mapa.desktop")}
            << "mapa.desktop";
        QTest::newRow("the desktop's own default first")
            << QStringList{globo, mapa, lista(QStringLiteral("config/mimeapps.list"), "Default Applications", "mapa.desktop"),
                           lista(QStringLiteral("config/teste-mimeapps.list"), "Default Applications", "globo.desktop;")}
            << "globo.desktop";
        QTest::newRow("a default not installed")
            << QStringList{globo, lista(QStringLiteral("config/mimeapps.list"), "Default Applications", "sumiu.desktop")}
            << "globo.desktop";
        QTest::newRow("an added association")
            << QStringList{entrada(QStringLiteral("usr/applications/globo.desktop"), QStringLiteral("text/plain;")),
                           lista(QStringLiteral("config/mimeapps.list"), "Added Associations", "globo.desktop")}
            << "globo.desktop";
        QTest::newRow("a removed association")
            << QStringList{globo, lista(QStringLiteral("config/mimeapps.list"), "Removed Associations", "globo.desktop")}
            << QString();
        QTest::newRow("the folder's cache")
            << QStringList{entrada(QStringLiteral("usr/applications/globo.desktop"), QString()),
                           lista(QStringLiteral("usr/applications/mimeinfo.cache"), "MIME Cache", "globo.desktop;")}
            << "globo.desktop";
        QTest::newRow("a cache naming what is not installed")
            << QStringList{lista(QStringLiteral("usr/applications/mimeinfo.cache"), "MIME Cache", "sumiu.desktop;")}
            << QString();
        QTest::newRow("a hidden entry")
            << QStringList{entrada(QStringLiteral("usr/applications/globo.desktop"), kml, QStringLiteral("Hidden=true\n"))}
            << QString();
        QTest::newRow("only the parent type")
            << QStringList{entrada(QStringLiteral("usr/applications/editor.desktop"), QStringLiteral("application/xml;text/xml;"))}
            << QString();
    }
    void programaDoTipo()
    {
        QFETCH(QStringList, arquivos);
        QFETCH(QString, programa);
        desktopDeTeste desktop;
        for (const QString& a : arquivos)
            QVERIFY(desktop.escrever(a.section('|', 0, 0), a.section('|', 1)));
        QCOMPARE(associacoesMime::tipoDoArquivo(QStringLiteral("posicao_veiculos.kml")),
                 QStringLiteral("application/vnd.google-earth.kml+xml"));
        QCOMPARE(associacoesMime::programaPara(QStringLiteral("application/vnd.google-earth.kml+xml")), programa);
    }

    // A file goes to the desktop's program for its type, run from its desktop entry with the
    // file's path; without one the answer is no, and nothing starts.
    void arquivoSoComPrograma()
    {
        desktopDeTeste associacoes;
        QTemporaryDir pasta;
        QVERIFY(escreverPrograma(pasta.filePath(QStringLiteral("globo")),
                                 QStringLiteral("echo \"$@\" >> '%1/pedido'\n").arg(pasta.path())));
        areaTrabalho desktop;
        QObject contexto;
        QList<areaTrabalho::abertura> fins;
        const QString arquivo = pasta.filePath(QStringLiteral("posicao_veiculos.kml"));
        desktop.abrir(QUrl::fromLocalFile(arquivo), &contexto, [&](areaTrabalho::abertura a) { fins << a; });
        QTRY_COMPARE(fins, QList<areaTrabalho::abertura>{areaTrabalho::abertura::semPrograma});
        QVERIFY(associacoes.escrever(QStringLiteral("usr/applications/globo.desktop"),
                                     QStringLiteral("[Desktop Entry]\nType=Application\nName=Globo\nExec=%1 %f\n"
                                                    "MimeType=application/vnd.google-earth.kml+xml;\n")
                                         .arg(pasta.filePath(QStringLiteral("globo")))));
        desktop.abrir(QUrl::fromLocalFile(arquivo), &contexto, [&](areaTrabalho::abertura a) { fins << a; });
        const auto pedido = [&] {
            QFile f(pasta.filePath(QStringLiteral("pedido")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY(pedido().endsWith('\n'));
        QCOMPARE(pedido(), QFile::encodeName(arquivo) + '\n');
        QTRY_COMPARE(fins.size(), 2);
        QCOMPARE(fins[1], areaTrabalho::abertura::aberta);
    }

    // An opener or a browser still running when the desktop layer goes (the program quits)
    // runs on, never killed, and nothing of the layer watches it any more: its end, an error
    // here, is heard by nobody. (Under the sanitizers the layer's objects are then released.)
    void abridorSegueSozinho_data()
    {
        QTest::addColumn<bool>("pelaUrl");  // xdg-open with an address, or a program started
        QTest::newRow("xdg-open") << true;
        QTest::newRow("browser") << false;
    }
    // A process whose /proc stat file is gone or says it is a zombie has ended.
    static bool terminou(const QString& estado)
    {
        QFile f(estado);
        if (!f.open(QIODevice::ReadOnly))
            return true;
        const QByteArray linha = f.readAll();
        const int fim = linha.lastIndexOf(')');
        return fim < 0 || linha.mid(fim + 2, 1) == "Z";
    }
    void abridorSegueSozinho()
    {
        QFETCH(bool, pelaUrl);
        QTemporaryDir pasta;
        const QString nome = pelaUrl ? QStringLiteral("xdg-open") : QStringLiteral("navegador");
        QVERIFY(escreverPrograma(pasta.filePath(nome),
                                 QStringLiteral("echo $$ > '%1/pid'\n"
                                                "echo rodando > '%1/rodando.tmp' && mv '%1/rodando.tmp' '%1/rodando'\n"
                                                "while [ ! -f '%1/solta' ]; do sleep 0.02; done\n"
                                                "echo fim > '%1/fim.tmp' && mv '%1/fim.tmp' '%1/fim'\nexit 3\n")
                                     .arg(pasta.path())));
        // xdg-open is given an address only when it has a browser to try.
        if (pelaUrl)
            QVERIFY(escreverPrograma(pasta.filePath(QStringLiteral("x-www-browser")), QStringLiteral("exit 0\n")));
        const QByteArray caminho = qgetenv("PATH");
        qputenv("PATH", pasta.path().toUtf8() + ':' + caminho);
        desktopDeTeste associacoes;  // none for the web: this machine's browser is not started
        auto desktop = std::make_unique<areaTrabalho>();
        QObject contexto;
        int avisos = 0;
        if (pelaUrl)
            desktop->abrirUrlAvisando(QUrl(QStringLiteral("https://localhost/")), &contexto, [&] { ++avisos; });
        else
            desktop->iniciarAvisando(pasta.filePath(nome), {}, &contexto, [](bool) {}, [&] { ++avisos; });
        qputenv("PATH", caminho);
        QTRY_VERIFY(QFile::exists(pasta.filePath(QStringLiteral("rodando"))));
        desktop.reset();
        QFile solta(pasta.filePath(QStringLiteral("solta")));
        QVERIFY(solta.open(QIODevice::WriteOnly));
        QTRY_VERIFY(QFile::exists(pasta.filePath(QStringLiteral("fim"))));  // it ran on
        // Once the opener has ended (gone, or left unreaped), its end has reached this process:
        // the turns that would deliver it run, and nobody is told.
        QFile arqPid(pasta.filePath(QStringLiteral("pid")));
        QVERIFY(arqPid.open(QIODevice::ReadOnly));
        const QString estado = QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(arqPid.readAll().trimmed()));
        QTRY_VERIFY_WITH_TIMEOUT(terminou(estado), kEspera);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCOMPARE(avisos, 0);
    }

    // A login ends with "Chat-Online" only when the service authorised it; the authorisation
    // does not reach a login in configuration mode.
    void chatSegueAutorizacao()
    {
        auto j = janela(QStringLiteral("teste"));
        QCOMPARE(j->getEstadoLogin(), 1);
        QVERIFY(j->actChatOnline->isVisible() && j->actChatOnline->isEnabled());
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QVERIFY(!j->actChatOnline->isVisible());
        QVERIFY(entrarDeNovo(*j, QStringLiteral("semchat"), QStringLiteral("teste")));
        QVERIFY(!j->actChatOnline->isVisible() && !j->actChatOnline->isEnabled());
        j->habilitaChat(true);
        QVERIFY(j->actChatOnline->isVisible());
        m_conf->setLoginAdministrador(true);
        j->habilitaChat(false);
        QVERIFY(j->actChatOnline->isVisible());
        m_conf->setLoginAdministrador(false);
    }

    // A managing company's login sees its notifications in the dialog and the action's count;
    // the password change goes out and, accepted, becomes the session's; logoff empties both
    // tabs and the count.
    void janelaPrincipalLigada()
    {
        auto j = janela(QStringLiteral("gerenciadora"));
        QTRY_VERIFY(j->actNotificacoes->isVisible());
        QCOMPARE(j->actNotificacoes->iconText(), QStringLiteral("4"));
        QCOMPARE(textoArvore(j->janNotificacaoTavrin->pendentes()), kPendentesDoSimulador);
        j->actNotificacoes->trigger();
        QVERIFY(j->janNotificacaoTavrin->isVisible());
        QVERIFY(m_sim->modulo<simAdministracao>()->notificar(7, "MANUTENÇÃO PREVENTIVA", "Revisão", "B") != 0);
        QTRY_COMPARE(j->actNotificacoes->iconText(), QStringLiteral("5"));

        QVERIFY(frmMain::acaoHabilitada(j->actAlterarSenha));
        j->actAlterarSenha->trigger();
        frmSenha* s = j->janSenha;
        QVERIFY(s->isVisible());
        for (const char* nova : {"segunda1", "terceira"}) {
            s->ledtSenhaAtual->setText(m_conf->getSenha());
            s->ledtNovaSenha->setText(QLatin1String(nova));
            s->ledtRepitaSenha->setText(QLatin1String(nova));
            s->btnOk->click();
            QVERIFY(m_caixas->caixas.isEmpty());
            QTRY_COMPARE(m_conf->getSenha(), QLatin1String(nova));
            j->actAlterarSenha->trigger();
        }
        // A refused change leaves the session's password as it was.
        m_sim->roteiroRecusar(60, QStringLiteral("Senha recusada"));
        s->ledtSenhaAtual->setText(QStringLiteral("terceira"));
        s->ledtNovaSenha->setText(QStringLiteral("quarta"));
        s->ledtRepitaSenha->setText(QStringLiteral("quarta"));
        s->btnOk->click();
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 60 && q.elementos.value(1) == "quarta"; }));
        QVERIFY(esperarOcioso(*m_sim, j.get()));  // the refusal read
        QCOMPARE(m_conf->getSenha(), QStringLiteral("terceira"));

        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QCOMPARE(j->actNotificacoes->iconText(), QStringLiteral("0"));
        QCOMPARE(textoArvore(j->janNotificacaoTavrin->pendentes()), QString());
        // The service took the change: the next login uses the new password.
        QVERIFY(entrarDeNovo(*j, QStringLiteral("gerenciadora"), QStringLiteral("terceira")));
    }
};

QTEST_MAIN(TestSuporte)
#include "test_suporte.moc"
