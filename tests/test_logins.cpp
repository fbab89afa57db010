// Logins and their rights: the login editor, the logins window with the vehicles and vehicle
// groups each login sees, the audit-log filter and the settings dialog's IP-restriction
// profiles, against the simulator.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QLayout>
#include <QtTest>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "conexaosim.h"
#include "ligacaonome.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "ocioso.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "simadmin.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "sessaosim.h"
#include "store/dadoslogin.h"
#include "store/dadosveiculo.h"
#include "ui/admin/direitoslogin.h"
#include "ui/admin/frameiprestricao.h"
#include "ui/admin/frmcadlogin.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/listascompletas.h"
#include "ui/admin/frmcadlogindetalhe.h"
#include "ui/admin/frmconfig.h"
#include "ui/admin/frmlog.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/reports/frmrelatorio.h"

namespace {

constexpr uint64_t kTudo = 0x1FFFFFFFFull;

template <class T>
T* w(const QObject* o, const char* nome)
{
    T* r = o->findChild<T*>(QLatin1String(nome));
    if (!r)
        qFatal("no widget %s", nome);
    return r;
}
QPushButton* botao(const QObject* o, const char* nome) { return w<QPushButton>(o, nome); }

QList<simQuadro> pedidos(const simServidor& sim, uint16_t codigo)
{
    QList<simQuadro> r;
    for (const simQuadro& q : sim.recebidos())
        if (q.tipo == 'C' && q.codigo == codigo)
            r << q;
    return r;
}

// A click on a list's row, as the operator makes it.
void clicar(QListWidget* l, int linha)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(linha)).center());
}

QList<uint32_t> idsDoArray(const simQuadro& q, int tag)
{
    QList<QList<simcodec::elemento>> linhas;
    QList<uint32_t> r;
    if (simcodec::lerValorArray(q.elementos.value(q.tags.indexOf(uint8_t(tag))), &linhas))
        for (const auto& l : linhas)
            r << uint32_t(simcodec::numero(l.value(0).valor));
    return r;
}


QStringList codigos(const simServidor& sim)
{
    QStringList r;
    for (const simQuadro& q : sim.recebidos())
        if (q.tipo == 'C')
            r << QString::number(q.codigo);
    return r;
}

// The logins window wired to a connection of its own, its user with the given rights.
struct janelaLogins {
    conexaoSim c;
    frmCadLogin j;
    explicit janelaLogins(uint64_t direitos, const QString& sessao = QStringLiteral("teste"))
        : j(nullptr, &c.cliente.conf)
    {
        c.cliente.conf.setPermVisualizacao(direitos);
        c.cliente.conf.setLogin(sessao);
        ligarJanela(&j, c.cliente);
        // As the main window does: a refused list is not taken as whole.
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado, &j,
                         [](uint16_t, uint16_t ticket, const QString&) { listasCompletas::recusado(ticket); });
    }
    // Waits until every list load the window asked for has been answered and read, stale
    // ones included: a load still running would send more requests.
    bool carregado() { return esperarOcioso(c.sim, c.cliente.raiz.get()); }
    simAdmin* admin() { return c.sim.modulo<simAdmin>(); }
    QListWidget* logins() { return w<QListWidget>(&j, "lstwLogins"); }
    QListWidget* nao() { return w<QListWidget>(&j, "lstwVeicNaoPerm"); }
    QListWidget* sim() { return w<QListWidget>(&j, "lstwVeicPerm"); }
    QTreeWidget* gruposNao() { return w<QTreeWidget>(&j, "lstGrpVeicNaoPerm"); }
    QTreeWidget* gruposSim() { return w<QTreeWidget>(&j, "lstGrpVeicPerm"); }
    // Opens the window and waits until a login's lists are in and the controls free.
    bool abrir()
    {
        j.show();
        return QTest::qWaitFor([this] { return logins()->count() > 0 && logins()->isEnabled() && nao()->count() > 0; },
                               kEspera)
               && carregado();
    }
    int linhaDoLogin(const QString& login)
    {
        for (int i = 0; i < logins()->count(); ++i)
            if (logins()->item(i)->text().startsWith(login + QStringLiteral(": ")))
                return i;
        return -1;
    }
};

}  // namespace

class TestLogins : public QObject
{
    Q_OBJECT

    // A main window with its login cancelled, for the rights of its windows.
    std::unique_ptr<cliConf> m_conf;
    apresentadorGravador* m_caixas = nullptr;
    std::unique_ptr<frmMain> m_janela;

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
        m_conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmLogin*>(w))
                    if (d->isVisible())
                        QTimer::singleShot(0, d, [d] { d->btnCancelar->click(); });
        });
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
    }
    void cleanupTestCase()
    {
        m_janela.reset();
        m_conf.reset();
    }

    // Every right against what tests it: the bit taken away gives the refusal and nothing
    // else; the bit alone lets it through. Windows not built yet are skipped.
    void direitos_data()
    {
        QTest::addColumn<bool>("comando");
        QTest::addColumn<QByteArray>("classe");
        QTest::addColumn<QByteArray>("abrir");
        QTest::addColumn<qulonglong>("retirar");
        QTest::addColumn<QString>("titulo");
        const QString r = QStringLiteral("Restrição");
        const QString a = QStringLiteral("Restrição de acesso");
        const struct {
            bool comando;
            int bit;
            const char* classe;
            const char* abrir;
            bool acesso;
        } linhas[] = {
            {false, 1, "frmCadEvento", "show", false}, {false, 1, "frmCadEventoRvs", "show", false},
            {false, 1, "frmCadEventoMTC600", "show", false}, {false, 1, "frmCadEventoMotos", "show", false},
            {false, 1, "frmCadEventoRondavelia", "show", false}, {false, 1, "frmCadEventoMirabeckLight", "show", false},
            {false, 1, "frmCadEventoTavrinCaminhoneiro", "show", false}, {false, 2, "frmCadLayoutTeclado", "show", false},
            {false, 3, "frmCadGrupo", "show", false}, {false, 4, "frmCadAcaoEmbarcada", "show", false},
            {false, 6, "frmCadPontoReferencia", "show", false}, {false, 7, "frmCadArea", "show", false},
            {false, 8, "frmCadRota", "show", false}, {false, 9, "frmCadLayoutMacro", "show", false},
            {false, 10, "frmCadLayoutAvl", "show", false}, {false, 11, "frmCadGrupoComando", "show", false},
            {false, 12, "frmCadMacroTd50", "show", false}, {false, 12, "frmCadTipoMacroTd50", "show", false},
            {false, 13, "frmCadLayoutMacroTd50", "show", false}, {false, 14, "frmEmbarqueMotorista", "show", false},
            {false, 14, "frmEmbarqueMultiplosMotoristas", "show", false},
            {false, 15, "frmCadAcaoEmbarcadaMTC600", "show", false},
            {false, 16, "frmCadLayoutAcaoEmbarcadaMTC600", "show", false}, {false, 17, "frmCadAreaAvd", "show", true},
            {false, 18, "frmCadGrupoAreasAVD", "show", true}, {false, 19, "frmConfigGrupoPonto", "show", false},
            {false, 21, "frmCadMotorista", "show", true},  // bit 20 grants nothing: point layouts open for all
            {false, 22, "frmConfigGrupoAreasAvd", "show", true}, {false, 23, "frmLayoutAreasAvd", "show", true},
            {false, 25, "frmCadSequenciaPontos", "show", false}, {false, 26, "frmCadSequenciaMacroTd50", "show", false},
            {false, 29, "frmCadGrupoVeiculos", "show", false}, {false, 30, "frmRotogramaFalado", "exibir", true},
            {false, 30, "frmCadFrase", "mostra_janela", true},
            {true, 7, "tcpClient", "last", false}, {true, 10, "tcpClient", "atiAnaliseRef", false},
            {true, 10, "tcpClient", "desAnaliseRef", false},
        };
        for (const auto& l : linhas)
            QTest::addRow("%s %s bit %d", l.classe, l.abrir, l.bit)
                << l.comando << QByteArray(l.classe) << QByteArray(l.abrir) << qulonglong(1ull << l.bit)
                << (l.acesso ? a : r);
        // The logins window refuses only without both of its bits.
        QTest::addRow("frmCadLogin show bits 0 and 24") << false << QByteArray("frmCadLogin") << QByteArray("show")
                                                        << qulonglong((1ull << 0) | (1ull << 24)) << r;
    }
    void direitos()
    {
        QFETCH(bool, comando);
        QFETCH(QByteArray, classe);
        QFETCH(QByteArray, abrir);
        QFETCH(qulonglong, retirar);
        QFETCH(QString, titulo);
        QObject* alvo = nullptr;
        for (QObject* o : m_janela->findChildren<QObject*>())
            if (classe == o->metaObject()->className()
                && (!comando || qobject_cast<tcpClient*>(o)->getTipo() == tcpClient::principal))
                alvo = o;
        if (!alvo)
            QSKIP("not a window the main window holds");
        const auto tentar = [&](uint64_t mascara) {
            (comando ? m_conf->perm_comandos : m_conf->perm_visualizacao) = mascara;
            m_caixas->caixas.clear();
            QVERIFY(comando ? QMetaObject::invokeMethod(alvo, abrir.constData(), Qt::DirectConnection,
                                                        Q_ARG(QObject*, nullptr), Q_ARG(uint32_t, 1u))
                            : QMetaObject::invokeMethod(alvo, abrir.constData(), Qt::DirectConnection));
        };
        tentar(~uint64_t(retirar) & 0x1FFFFFFFFull);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].titulo, titulo);
        QCOMPARE(m_caixas->caixas[0].texto, QStringLiteral("Permissão negada!"));
        if (auto* w = qobject_cast<QWidget*>(alvo))
            QVERIFY(!w->isVisible());
        tentar(retirar & (0 - retirar));  // the lowest bit alone
        for (const caixaGravada& c : m_caixas->caixas)
            QVERIFY2(!c.titulo.startsWith(QStringLiteral("Restrição")), qPrintable(c.texto));
        if (auto* w = qobject_cast<QWidget*>(alvo))
            w->close();
    }

    // The editor's checks, one box per click and nothing emitted; a login trimmed; a stored
    // password never shown, kept when the field is left empty.
    void editorConfere_data()
    {
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("enviado");  // "login|password" emitted
        QTest::newRow("trimmed") << false << "  oper1  " << "Operador" << " abc" << "" << "oper1| abc";
        QTest::newRow("inner blank") << false << "op er1" << "Operador" << "x" << "Login inválido" << "";
        QTest::newRow("all empty") << false << "" << "" << "" << "Login inválido" << "";
        QTest::newRow("no name") << false << "oper1" << "   " << "x" << "Nome inválido" << "";
        QTest::newRow("blank password") << false << "oper1" << "Op" << "   " << "Senha inválida!" << "";
        QTest::newRow("empty password, new") << false << "oper1" << "Op" << "" << "Senha inválida!" << "";
        QTest::newRow("edit, empty keeps") << true << "" << "Novo Nome" << "" << "" << "guardado|s3gr3do";
        QTest::newRow("edit, blanks typed") << true << "" << "Novo Nome" << "  " << "Senha inválida!" << "";
        QTest::newRow("edit, replaced") << true << "" << "Novo Nome" << "nova" << "" << "guardado|nova";
    }
    void editorConfere()
    {
        QFETCH(bool, editando);
        QFETCH(QString, login);
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(QString, caixa);
        QFETCH(QString, enviado);
        sessaoTeste s;
        s.conf.iniciarBd();
        s.conf.insLogin(7, QStringLiteral("guardado"), QStringLiteral("Nome"), QString(), QStringLiteral("s3gr3do"), 1, 0, 0);
        frmCadLoginDetalhe d(nullptr, &s.conf);
        QSignalSpy novo(&d, &frmCadLoginDetalhe::inserirLogin);
        QSignalSpy mudado(&d, &frmCadLoginDetalhe::atualizarLogin);
        QString senhaAoAbrir = QStringLiteral("?");
        QTimer::singleShot(0, &d, [&] {
            senhaAoAbrir = w<QLineEdit>(&d, "ledtSenha")->text();
            if (!editando)
                w<QLineEdit>(&d, "ledtLogin")->setText(login);
            w<QLineEdit>(&d, "ledtNome")->setText(nome);
            w<QLineEdit>(&d, "ledtSenha")->setText(senha);
            botao(&d, "btnSalvar")->click();
            if (d.isVisible())
                d.reject();
        });
        d.exec(editando ? 7 : 0, editando);
        QCOMPARE(senhaAoAbrir, QString());
        QCOMPARE(s.caixas->caixas.size(), caixa.isEmpty() ? 0 : 1);
        if (!caixa.isEmpty()) {
            QCOMPARE(s.caixas->caixas[0].titulo, QStringLiteral("Erro"));
            QCOMPARE(s.caixas->caixas[0].texto, caixa);
            QCOMPARE(novo.size() + mudado.size(), 0);
            return;
        }
        if (editando) {
            QCOMPARE(mudado.size(), 1);
            QCOMPARE(mudado[0][0].toUInt(), 7u);
            QCOMPARE(QStringLiteral("guardado|") + mudado[0][3].toString(), enviado);
        } else {
            QCOMPARE(novo.size(), 1);
            QCOMPARE(novo[0][0].toString() + QLatin1Char('|') + novo[0][3].toString(), enviado);
        }
    }

    // Masks: bits without a box dropped, the third mask as stored; the boxes of bits 27 and 28
    // follow bit 26; "Marcar todos" leaves the box that stands for no bit alone.
    void editorMascaras()
    {
        sessaoTeste s;
        s.conf.iniciarBd();
        const uint64_t b = 1;
        s.conf.insLogin(3, QStringLiteral("oper"), QStringLiteral("Op"), QString(), QStringLiteral("x"),
                        (b << 0) | (b << 26) | (b << 27) | (b << 32) | (b << 40), (b << 3) | (b << 12),
                        0xABCull << 40);
        frmCadLoginDetalhe d(nullptr, &s.conf);
        QSignalSpy mudado(&d, &frmCadLoginDetalhe::atualizarLogin);
        QTimer::singleShot(0, &d, [&] {
            QVERIFY(w<QCheckBox>(&d, "chkVisJanCadAddSequenciaMacroTd50")->isChecked());
            QVERIFY(w<QCheckBox>(&d, "chkBlockLayoutTD50")->isChecked());
            botao(&d, "btnSalvar")->click();
        });
        d.exec(3, true);
        QCOMPARE(mudado.size(), 1);
        QCOMPARE(mudado[0][4].toULongLong(), (b << 0) | (b << 26) | (b << 27) | (b << 32));
        QCOMPARE(mudado[0][5].toULongLong(), b << 3);
        QCOMPARE(mudado[0][6].toULongLong(), 0xABCull << 40);

        QTimer::singleShot(0, &d, [&] {
            w<QCheckBox>(&d, "chkVisJanCadSequenciaMacroTd50")->setChecked(false);
            QVERIFY(!w<QCheckBox>(&d, "chkVisJanCadAddSequenciaMacroTd50")->isChecked());
            QVERIFY(!w<QCheckBox>(&d, "chkVisJanCadAddSequenciaMacroTd50")->isEnabled());
            w<QCheckBox>(&d, "chkComSetTempoAnaliseSatelital")->setChecked(false);
            botao(&d, "btnSelecionarComandos")->click();
            QVERIFY(!w<QCheckBox>(&d, "chkComSetTempoAnaliseSatelital")->isChecked());
            botao(&d, "btnSalvar")->click();
        });
        d.exec(3, true);
        QCOMPARE(mudado.size(), 2);
        QCOMPARE(mudado[1][4].toULongLong(), (b << 0) | (b << 32));
        QCOMPARE(mudado[1][5].toULongLong(), 0xFFEFFFull);
    }

    // Opening: the logins, the company's vehicles, then the first login's lists; moving and
    // filtering vehicles; "A&tualizar" sends every permitted vehicle and group, hidden ones too,
    // and waits 2 s.
    void abrirMoverAtualizar()
    {
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        QCOMPARE(codigos(t.c.sim).mid(0, 5), (QStringList{"62", "257", "68", "401", "402"}));
        QCOMPARE(t.logins()->item(0)->text(), QStringLiteral("*suporte: Suporte Tavrin, *suporte@frota.com.br"));
        const uint32_t logoid = t.logins()->item(0)->data(Qt::UserRole).toUInt();
        const int vistos = t.admin()->veiculosDoLogin.value(logoid).size();
        QCOMPARE(t.sim()->count(), vistos);
        QCOMPARE(t.nao()->count() + t.sim()->count(), t.c.sim.frota().veiculos().size());
        QVERIFY(t.sim()->item(0)->text().contains(QStringLiteral(" - ")));

        t.nao()->item(0)->setSelected(true);
        t.nao()->item(1)->setSelected(true);
        const QString movido = t.nao()->item(1)->text();
        botao(&t.j, "btnSelecionar")->click();
        QCOMPARE(t.sim()->count(), vistos + 2);
        QCOMPARE(t.sim()->item(vistos + 1)->text(), movido);
        // A filter hides all but the moved vehicle; a lower-case filter matches upper-case text.
        w<QLineEdit>(&t.j, "ledtTextoVeicPerm")->setText(movido.left(7).toLower());
        botao(&t.j, "btnFiltrarVeicPerm")->click();
        QVERIFY(t.sim()->count() >= 1 && t.sim()->count() < vistos + 2);
        t.c.sim.limparRecebidos();
        botao(&t.j, "btnAtualizar")->click();
        QCOMPARE(botao(&t.j, "btnAtualizar")->text(), QStringLiteral("Atualizando"));
        QVERIFY(!botao(&t.j, "btnAtualizar")->isEnabled());
        QVERIFY(t.c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 403; }));
        QCOMPARE(codigos(t.c.sim), (QStringList{"67", "403"}));
        const simQuadro q67 = pedidos(t.c.sim, 67).value(0);
        QCOMPARE(simcodec::numero(q67.elementos.value(0)), quint64(logoid));
        QCOMPARE(idsDoArray(q67, 1).size(), vistos + 2);
        QCOMPARE(t.admin()->veiculosDoLogin.value(logoid).size(), vistos + 2);
        QTRY_COMPARE_WITH_TIMEOUT(botao(&t.j, "btnAtualizar")->text(), QStringLiteral("Atualizar"), kEspera);
        QVERIFY(botao(&t.j, "btnAtualizar")->isEnabled());
        // Clearing the filter brings every permitted vehicle back.
        botao(&t.j, "btnFiltroLimparVeicPerm")->click();
        QCOMPARE(t.sim()->count(), vistos + 2);
        // An empty filter only warns.
        botao(&t.j, "btnFiltrarVeicNaoPerm")->click();
        QCOMPARE(t.c.caixas->caixas.value(0).texto, QStringLiteral("É necessário digitar um texto para filtrar!"));
    }

    // A login or vehicle longer than its list is cut at the list's edge and shows whole in its
    // tool tip; a short one has none.
    void itensLongosComDica()
    {
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        const QString longo = QStringLiteral("*suporte: ") + QString(120, QLatin1Char('W'));
        for (QListWidget* lista : {t.logins(), t.nao()}) {
            lista->item(0)->setText(longo);
            const QString curto = QStringLiteral("A");
            lista->item(1)->setText(curto);
            lista->scrollToTop();
            QTRY_VERIFY(lista->visualRect(lista->model()->index(0, 0)).isValid());
            auto dica = [lista](int linha) {
                const QRect r = lista->visualRect(lista->model()->index(linha, 0));
                QHelpEvent e(QEvent::ToolTip, r.center(), lista->viewport()->mapToGlobal(r.center()));
                QApplication::sendEvent(lista->viewport(), &e);
                return QToolTip::isVisible() ? QToolTip::text() : QString();
            };
            // A tip is gone a short while after it is hidden: one still there is the last one.
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            QTRY_COMPARE(dica(0), longo);
            QVERIFY2(lista->visualRect(lista->model()->index(0, 0)).right() < lista->viewport()->width(),
                     qPrintable(lista->objectName()));
            QCOMPARE(lista->horizontalScrollBar()->maximum(), 0);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            QCOMPARE(dica(1), QString());
        }
        QToolTip::hideText();
    }

    // Reopened with the same login chosen: the lists are emptied, so nothing is sent (it would
    // take every vehicle and group from that login on the service) until its lists are in again,
    // and then they are the service's.
    void reaberturaNaoEnviaListasVazias()
    {
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        const uint32_t logoid = t.logins()->item(0)->data(Qt::UserRole).toUInt();
        const int vistos = t.admin()->veiculosDoLogin.value(logoid).size();
        QVERIFY(vistos > 0);
        t.j.close();
        t.c.sim.roteiroSilenciar(62);  // the logins' answer held: the window waits on it
        t.c.sim.limparRecebidos();
        t.j.show();
        QCOMPARE(t.logins()->currentRow(), 0);
        QCOMPARE(t.sim()->count(), 0);
        for (const char* b : {"btnAtualizar", "btnSelecionar", "btnDesselecionar"})
            QVERIFY2(!botao(&t.j, b)->isEnabled(), b);
        botao(&t.j, "btnAtualizar")->click();
        QVERIFY(t.c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 257; }));
        QVERIFY(t.carregado());
        QVERIFY(pedidos(t.c.sim, 67).isEmpty());

        t.c.sim.roteiroLimpar(62);
        t.j.close();  // while it waits, opening it again only brings it forward
        t.j.show();
        QTRY_VERIFY_WITH_TIMEOUT(botao(&t.j, "btnAtualizar")->isEnabled(), kEspera);
        QVERIFY(t.carregado());
        QCOMPARE(t.sim()->count(), vistos);
        t.c.sim.limparRecebidos();
        botao(&t.j, "btnAtualizar")->click();
        QVERIFY(t.c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 67; }));
        QCOMPARE(idsDoArray(pedidos(t.c.sim, 67).value(0), 1).size(), vistos);
    }

    // Three groups the login may not see and two it may: the controls stay locked until the
    // fifth vehicle list; a vehicle row moves its whole group; groups hidden by a filter are sent.
    void gruposBloqueiamEMovem()
    {
        janelaLogins t(kTudo);
        auto& grupos = t.c.sim.modulo<simMotoristas>()->gruposVeiculos;
        grupos.removeLast();
        uint32_t suporte = 0;  // the first login of the list
        for (const simAdmin::login& l : t.admin()->logins)
            if (l.login == QStringLiteral("*suporte"))
                suporte = l.id;
        t.admin()->gruposDoLogin.insert(suporte, {grupos[1].id, grupos[3].id});
        QList<bool> livres;
        QObject::connect(t.c.cliente.cmds, &comandos::carregarFilhosGruposVeiculosOk, &t.j,
                         [&] { livres << botao(&t.j, "btnAtualizar")->isEnabled(); });
        QVERIFY(t.abrir());
        QCOMPARE(livres, (QList<bool>{false, false, false, false, true}));
        QCOMPARE(t.gruposNao()->topLevelItemCount(), 3);
        QCOMPARE(t.gruposSim()->topLevelItemCount(), 2);
        QCOMPARE(pedidos(t.c.sim, 404).size(), 5);
        QCOMPARE(pedidos(t.c.sim, 404).at(4).elementos.value(2), simcodec::u32(1));  // the permitted tree

        QTreeWidgetItem* grupo = t.gruposNao()->topLevelItem(0);
        const int filhos = grupo->childCount();
        QVERIFY(filhos > 0);
        const QString nome = grupo->text(0);
        grupo->child(0)->setSelected(true);
        botao(&t.j, "btnGrpSelecionar")->click();
        QCOMPARE(t.gruposNao()->topLevelItemCount(), 2);
        QCOMPARE(t.gruposSim()->topLevelItemCount(), 3);
        QCOMPARE(t.gruposSim()->topLevelItem(2)->text(0), nome);
        QCOMPARE(t.gruposSim()->topLevelItem(2)->childCount(), filhos);
        QVERIFY(!botao(&t.j, "btnGrpSelecionar")->isEnabled());

        w<QLineEdit>(&t.j, "ledtTextoGrpVeicPerm")->setText(QStringLiteral("ZZZ"));
        botao(&t.j, "btnGrpFiltrarVeicPerm")->click();
        QCOMPARE(t.gruposSim()->topLevelItemCount(), 0);
        t.c.sim.limparRecebidos();
        botao(&t.j, "btnAtualizar")->click();
        QVERIFY(t.c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 403; }));
        QCOMPARE(idsDoArray(pedidos(t.c.sim, 403).value(0), 1),
                 (QList<uint32_t>{grupos[1].id, grupos[3].id, grupos[0].id}));
    }

    // One group's vehicles never come: the window is freed after the bound and says so, the
    // login stays chosen without its lists, which stay off under their sign and can no longer be
    // moved or sent, and choosing it again (a click on it) loads it whole. A refused load frees
    // it too, its login chosen.
    void cargaPerdidaLibera()
    {
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        const int b = t.linhaDoLogin(QStringLiteral("bruno.lima"));
        t.c.caixas->caixas.clear();
        t.c.sim.roteiroSilenciar(404);
        t.logins()->setCurrentRow(b);
        QTRY_VERIFY(!t.logins()->isEnabled());
        QVERIFY(t.j.isVisible() && botao(&t.j, "btnFechar")->isEnabled());
        {
            // The choice's load seen waiting runs out; the later ones get the program's bound.
            const limiteCurto<esperaAbertura> curto(esperaAbertura::da(&t.j), 1000, -1);
            QTRY_VERIFY_WITH_TIMEOUT(t.logins()->isEnabled(), kEspera);
        }
        QCOMPARE(t.c.caixas->caixas.size(), 1);
        QCOMPARE(t.c.caixas->caixas.first().texto, QStringLiteral("O servidor não respondeu em 1 segundos. Tente novamente."));
        QCOMPARE(t.logins()->currentRow(), b);
        QVERIFY(!t.gruposNao()->isEnabled());
        QCOMPARE(t.nao()->count() + t.sim()->count() + t.gruposNao()->topLevelItemCount()
                     + t.gruposSim()->topLevelItemCount(), 0);
        for (const char* b : {"btnAtualizar", "btnSelecionar", "btnDesselecionar", "btnGrpSelecionar"})
            QVERIFY2(!botao(&t.j, b)->isEnabled(), b);

        t.c.sim.roteiroLimpar(404);
        clicar(t.logins(), b);
        QVERIFY(t.carregado());
        QVERIFY(t.logins()->isEnabled() && botao(&t.j, "btnAtualizar")->isEnabled() && t.gruposNao()->isEnabled());
        QVERIFY(t.gruposNao()->topLevelItemCount() > 0);
        QVERIFY(t.gruposNao()->topLevelItem(0)->childCount() > 0);

        t.c.sim.roteiroRecusar(404, QStringLiteral("Indisponível"));
        const int a = t.linhaDoLogin(QStringLiteral("ana.souza"));
        t.logins()->setCurrentRow(a);
        QVERIFY(t.carregado());
        QTRY_VERIFY(t.logins()->isEnabled());
        QCOMPARE(t.logins()->currentRow(), a);
        QVERIFY(!t.j.listas()->completas());
        QVERIFY(!botao(&t.j, "btnAtualizar")->isEnabled());
    }

    // A filter applied while a login's lists load, with its button or with Enter, holds on
    // the lists that come (the login's own vehicles held, or the managing company's); until
    // they come, both vehicle panes say they are loading.
    void filtroDuranteACarga_data()
    {
        QTest::addColumn<int>("retido");
        QTest::addColumn<bool>("permitidos");  // the pane filtered
        QTest::addColumn<bool>("enter");
        QTest::newRow("botão, veículos do login") << 68 << false << false;
        QTest::newRow("Enter, veículos da gerenciadora") << 257 << true << true;
    }
    void filtroDuranteACarga()
    {
        QFETCH(int, retido);
        QFETCH(bool, permitidos);
        QFETCH(bool, enter);
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        const auto lista = [&] { return permitidos ? t.sim() : t.nao(); };
        const auto veu = [](QListWidget* l) {
            auto* v = l->findChild<QWidget*>(QStringLiteral("veuCarregamento"), Qt::FindDirectChildrenOnly);
            return v && v->isVisible();
        };
        QVERIFY(!veu(t.nao()) && !veu(t.sim()));
        const QString placa = lista()->item(0)->text().left(4);
        t.c.sim.roteiroSilenciar(uint16_t(retido));
        if (retido == 257) {  // asked at each opening
            t.j.close();
            t.j.show();
        } else {
            t.logins()->setCurrentRow(t.linhaDoLogin(QStringLiteral("bruno.lima")));
        }
        QVERIFY(t.c.sim.esperarQuadro([&](const simQuadro& q) { return q.codigo == retido; }));
        QTRY_VERIFY_WITH_TIMEOUT(t.logins()->currentRow() >= 0 && veu(t.nao()) && veu(t.sim()), kEspera);
        auto* campo = w<QLineEdit>(&t.j, permitidos ? "ledtTextoVeicPerm" : "ledtTextoVeicNaoPerm");
        if (enter) {
            QTest::keyClicks(campo, placa);
            QTest::keyClick(campo, Qt::Key_Return);
        } else {
            campo->setText(placa);
            botao(&t.j, permitidos ? "btnFiltrarVeicPerm" : "btnFiltrarVeicNaoPerm")->click();
        }
        QCOMPARE(campo->text(), placa);
        t.c.sim.roteiroLimpar(uint16_t(retido));
        t.c.sim.responderEmbutido(pedidos(t.c.sim, uint16_t(retido)).last());
        QTRY_VERIFY_WITH_TIMEOUT(botao(&t.j, "btnAtualizar")->isEnabled(), kEspera);
        QVERIFY(!veu(t.nao()) && !veu(t.sim()));
        QVERIFY(lista()->count() > 0);
        for (int i = 0; i < lista()->count(); ++i)
            QVERIFY2(lista()->item(i)->text().contains(placa), qPrintable(lista()->item(i)->text()));
        botao(&t.j, permitidos ? "btnFiltroLimparVeicPerm" : "btnFiltroLimparVeicNaoPerm")->click();
        QVERIFY(t.nao()->count() + t.sim()->count() == t.c.sim.frota().veiculos().size());
    }

    // While a chosen login's lists load, whichever of them is still out (its vehicles, its
    // groups, a group's vehicles), the logins list waits with the panes, which show nothing of
    // the login chosen before; refused, the login stays chosen and a click on it asks again.
    void escolhaDeLogin_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("vehicles late") << 68 << false;
        QTest::newRow("groups late") << 401 << false;
        QTest::newRow("a group's vehicles late") << 404 << false;
        QTest::newRow("vehicles refused") << 68 << true;
    }
    void escolhaDeLogin()
    {
        QFETCH(int, codigo);
        QFETCH(bool, recusado);
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        const auto itens = [&] {
            return t.nao()->count() + t.sim()->count() + t.gruposNao()->topLevelItemCount()
                   + t.gruposSim()->topLevelItemCount();
        };
        QVERIFY(itens() > 0);  // the first login's
        const int b = t.linhaDoLogin(QStringLiteral("bruno.lima"));
        t.c.caixas->caixas.clear();
        t.c.sim.limparRecebidos();
        if (recusado)
            t.c.sim.roteiroRecusar(uint16_t(codigo), QStringLiteral("Indisponível"));
        else
            t.c.sim.roteiroSilenciar(uint16_t(codigo));
        clicar(t.logins(), b);
        QCOMPARE(t.logins()->currentRow(), b);
        QVERIFY(!t.logins()->isEnabled());
        QCOMPARE(itens(), 0);
        QVERIFY(t.carregado());  // every other answer in
        if (!recusado) {
            QVERIFY(!pedidos(t.c.sim, uint16_t(codigo)).isEmpty());
            QVERIFY2(!t.logins()->isEnabled(), "the logins list is free while a list of the login is out");
            QVERIFY(!botao(&t.j, "btnAtualizar")->isEnabled());
            t.c.sim.roteiroLimpar(uint16_t(codigo));
            for (const simQuadro& q : pedidos(t.c.sim, uint16_t(codigo)))
                t.c.sim.responderEmbutido(q);
            QVERIFY(t.carregado());
            QTRY_VERIFY(t.logins()->isEnabled());
            QVERIFY(botao(&t.j, "btnAtualizar")->isEnabled());
            QVERIFY(t.nao()->count() + t.sim()->count() > 0);
            QVERIFY(t.c.caixas->caixas.isEmpty());
            return;
        }
        QTRY_VERIFY(t.logins()->isEnabled());
        QCOMPARE(t.logins()->currentRow(), b);
        QVERIFY(!botao(&t.j, "btnAtualizar")->isEnabled());
        t.c.sim.roteiroLimpar(uint16_t(codigo));
        t.c.sim.limparRecebidos();
        clicar(t.logins(), b);
        QVERIFY(t.c.sim.esperarQuadro([&](const simQuadro& q) { return q.codigo == codigo; }));
        QVERIFY(t.carregado());
        QTRY_VERIFY(t.logins()->isEnabled() && botao(&t.j, "btnAtualizar")->isEnabled());
        QVERIFY(t.nao()->count() + t.sim()->count() > 0);
    }

    // Choosing a second login before the first one's lists came: the first one's answers are
    // dropped, not counted, and "A&tualizar" names the login shown.
    void respostasDeOutroLogin()
    {
        janelaLogins t(kTudo);
        auto& grupos = t.c.sim.modulo<simMotoristas>()->gruposVeiculos;
        QVERIFY(t.abrir());
        const int a = t.linhaDoLogin(QStringLiteral("ana.souza"));
        const int b = t.linhaDoLogin(QStringLiteral("bruno.lima"));
        const uint32_t idB = t.logins()->item(b)->data(Qt::UserRole).toUInt();
        t.admin()->gruposDoLogin.insert(idB, {grupos[0].id});
        t.c.sim.limparRecebidos();
        t.logins()->setCurrentRow(a);
        t.logins()->setCurrentRow(b);
        QVERIFY(t.carregado());
        QCOMPARE(pedidos(t.c.sim, 404).size(), grupos.size());
        QVERIFY(t.logins()->isEnabled());
        QCOMPARE(t.gruposSim()->topLevelItemCount(), 1);
        QCOMPARE(t.gruposNao()->topLevelItemCount(), grupos.size() - 1);
        for (int i = 0; i < t.gruposNao()->topLevelItemCount(); ++i)
            QCOMPARE(t.gruposNao()->topLevelItem(i)->childCount(), grupos[i + 1].veiculos.size());
        QCOMPARE(t.sim()->count(), t.admin()->veiculosDoLogin.value(idB).size());
        t.c.sim.limparRecebidos();
        botao(&t.j, "btnAtualizar")->click();
        QVERIFY(t.c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 403; }));
        QCOMPARE(simcodec::numero(pedidos(t.c.sim, 67).value(0).elementos.value(0)), quint64(idB));
        QCOMPARE(simcodec::numero(pedidos(t.c.sim, 403).value(0).elementos.value(0)), quint64(idB));
    }

    // A login's vehicle lists at fleet scale: read one per turn, both put in at once. From the
    // choice of a login until its lists are in, "A&tualizar" and the moves wait, so the lists
    // of the login shown before are never sent for it; a load overtaken by another login's is
    // dropped.
    void listasDeVeiculosEmFatias()
    {
        sessaoTeste s;
        s.conf.setPermVisualizacao(kTudo);
        s.conf.insLogin(41, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QStringLiteral("x"), 0, 0, 0);
        s.conf.insLogin(42, QStringLiteral("bia"), QStringLiteral("Bia"), QString(), QStringLiteral("x"), 0, 0, 0);
        constexpr int kVeiculos = 4200;  // each list past what is made without a worker
        frmCadLogin j(nullptr, &s.conf);
        // Every request takes a ticket as the connection would; the answers are given below.
        QHash<uint32_t, uint16_t> tickets;
        uint16_t logins62 = 0, frota257 = 0;
        QList<uint16_t> grupos401, grupos402;
        QObject::connect(&j, &frmCadLogin::getLogins, &j, [&](QObject* quem) { logins62 = s.conf.novoComando(62, {}, quem); });
        QObject::connect(&j, &frmCadLogin::getVeiculosGerenciadora, &j,
                         [&](QObject* quem) { frota257 = s.conf.novoComando(257, {}, quem); });
        QObject::connect(&j, &frmCadLogin::getAssociacaoLoginVeiculo, &j, [&](QObject* quem, uint32_t logoid) {
            tickets[logoid] = s.conf.novoComando(68, QVariantList{logoid}, quem);
        });
        QObject::connect(&j, &frmCadLogin::carregarGrupoVeiculosLogin, &j,
                         [&](QObject* quem, uint64_t) { grupos401 << s.conf.novoComando(401, {}, quem); });
        QObject::connect(&j, &frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, &j,
                         [&](QObject* quem, uint64_t) { grupos402 << s.conf.novoComando(402, {}, quem); });
        const auto semGrupos = [&] {
            j.carregarGrupoVeiculosLoginOk(grupos401.last(), {});
            j.carregarGrupoVeiculosSelecionadosLoginOk(grupos402.last(), {});
        };
        QSignalSpy enviados(&j, &frmCadLogin::associarLoginVeiculos);
        j.show();
        // What the managing company's answer stores into the table the opening emptied.
        s.conf.openSqliteTransaction();
        for (uint32_t v = 1; v <= kVeiculos; ++v) {
            s.conf.insVeiculoGerenciadora(v, QStringLiteral("P%1").arg(v, 5, 10, QLatin1Char('0')),
                                          QStringLiteral("Empresa %1").arg(v % 7));
            if (v % 2)
                s.conf.insLogin_veiculo(41, v);
        }
        s.conf.commitSqliteTransaction();
        j.getVeiculosGerenciadoraOk(frota257);
        auto* logins = w<QListWidget>(&j, "lstwLogins");
        auto* nao = w<QListWidget>(&j, "lstwVeicNaoPerm");
        auto* sim = w<QListWidget>(&j, "lstwVeicPerm");
        const auto livres = [&] {
            QList<bool> r;
            for (const char* b : {"btnAtualizar", "btnSelecionar", "btnDesselecionar"})
                r << botao(&j, b)->isEnabled();
            return r;
        };
        const QList<bool> nenhum{false, false, false};
        const auto linha = [&](const QString& login) {
            for (int i = 0; i < logins->count(); ++i)
                if (logins->item(i)->text().startsWith(login + QStringLiteral(": ")))
                    return i;
            return -1;
        };
        j.getLoginsOk(logins62);
        logins->setCurrentRow(linha(QStringLiteral("ana")));
        semGrupos();
        QCOMPARE(livres(), nenhum);
        j.getAssociacaoLoginVeiculoOk(tickets.value(41), 41);
        QVERIFY(j.carregandoVeiculos());
        QCOMPARE(nao->count() + sim->count(), 0);
        QCOMPARE(livres(), nenhum);
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregandoVeiculos(), kEspera);
        QCOMPARE(sim->count(), kVeiculos / 2);
        QCOMPARE(nao->count(), kVeiculos / 2);
        QCOMPARE(j.veiculosPermitidos().size(), kVeiculos / 2);
        QCOMPARE(livres(), (QList<bool>{true, true, true}));
        // In the order of the whole reads, with the post-load indexes or without.
        const auto textos = [](const QListWidget* l) {
            QStringList r;
            for (int i = 0; i < l->count(); ++i)
                r << l->item(i)->text();
            return r;
        };
        const auto lidos = [](const QList<QStringList>& linhas) {
            QStringList r;
            for (const QStringList& v : linhas)
                r << v.value(2) + QStringLiteral(" - ") + v.value(1);
            return r;
        };
        s.conf.openSqliteTransaction();
        s.conf.insVeiculoGerenciadora(kVeiculos + 1, QStringLiteral("A0"), QStringLiteral("empresa 3"));
        s.conf.insVeiculoGerenciadora(kVeiculos + 2, QStringLiteral("B0"), QStringLiteral("Ёmpresa"));
        s.conf.commitSqliteTransaction();
        QStringList foraAntes, dentroAntes;
        for (const bool indices : {false, true}) {
            if (indices)
                s.conf.criarIndices();
            logins->setCurrentRow(-1);  // chosen again: asked again
            logins->setCurrentRow(linha(QStringLiteral("ana")));
            semGrupos();
            j.getAssociacaoLoginVeiculoOk(tickets.value(41), 41);
            QTRY_VERIFY_WITH_TIMEOUT(!j.carregandoVeiculos(), kEspera);
            QCOMPARE(textos(nao), lidos(s.conf.getLoginVeiculosFora(41)));
            QCOMPARE(textos(sim), lidos(s.conf.getLoginVeiculosDentro(41)));
            if (!indices) {
                foraAntes = textos(nao);
                dentroAntes = textos(sim);
            }
        }
        QCOMPARE(textos(nao), foraAntes);
        QCOMPARE(textos(sim), dentroAntes);
        QCOMPARE(nao->count(), kVeiculos / 2 + 2);

        // Bia chosen, her answer not in yet: ana's lists are gone and nothing is sent for her.
        logins->setCurrentRow(linha(QStringLiteral("bia")));
        QCOMPARE(livres(), nenhum);
        botao(&j, "btnAtualizar")->click();
        QVERIFY(enviados.isEmpty());

        // Ana again, then bia before ana's lists are in: only bia's are put in.
        logins->setCurrentRow(linha(QStringLiteral("ana")));
        j.getAssociacaoLoginVeiculoOk(tickets.value(41), 41);
        logins->setCurrentRow(linha(QStringLiteral("bia")));
        semGrupos();
        j.getAssociacaoLoginVeiculoOk(tickets.value(42), 42);
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregandoVeiculos(), kEspera);
        QCOMPARE(sim->count(), 0);
        QCOMPARE(nao->count(), kVeiculos + 2);
        QVERIFY(j.veiculosPermitidos().isEmpty());
        botao(&j, "btnAtualizar")->click();
        QCOMPARE(enviados.size(), 1);
        QCOMPARE(enviados.at(0).at(1).toUInt(), 42u);
    }

    // The audit logs' vehicle filter at fleet scale: OK waits while it fills, then "Todos" and
    // every plate in plate order, and the chosen one is sent.
    void logsComFrotaGrande()
    {
        sessaoTeste s;
        QStringList placas;
        s.conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 1200; ++id) {
            placas << QStringLiteral("L%1").arg((id * 7919) % 1200, 4, 10, QLatin1Char('0'));
            s.conf.insVeiculo(registrosTeste::veiculo(id, placas.last()));
        }
        s.conf.commitSqliteTransaction();
        placas.sort();
        frmLog j(nullptr, &s.conf);
        QSignalSpy pedidos(&j, &frmLog::report);
        // Each opening waits for the logins under its veil: answered as the connection would.
        uint16_t logins = 0;
        QObject::connect(&j, &frmLog::getLogins, &j, [&](QObject* quem) { logins = s.conf.novoComando(62, {}, quem); });
        QAction act(nullptr);
        act.setData(27);
        j.mostrar(&act);
        j.getLoginsOk(logins);
        auto* ok = botao(&j, "btnOk");
        auto* veiculos = w<QComboBox>(&j, "cmbVeiculo");
        QVERIFY(!ok->isEnabled());
        QVERIFY(!veiculos->isEnabled());
        j.on_btnOk_clicked();
        QVERIFY(pedidos.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kEspera);
        QVERIFY(veiculos->isEnabled());
        QStringList lidas;
        for (int i = 1; i < veiculos->count(); ++i)
            lidas << veiculos->itemText(i);
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(lidas, placas);
        veiculos->setCurrentIndex(3);
        ok->click();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(s.conf.getVeiculo(veiculos->currentData().toUInt()).getVeiplaca(), placas.at(2));
        // That report waits in its viewer, on screen; given up, another may be asked.
        auto* visor = qobject_cast<QWidget*>(pedidos.last().at(0).value<QObject*>());
        QVERIFY(visor && visor->isVisible());
        visor->close();

        // Opened again for a report without the vehicle filter: no fleet is read for it, OK
        // goes at once; back to one with it, the plates come once more, none left over.
        act.setData(29);
        j.mostrar(&act);
        j.getLoginsOk(logins);
        QVERIFY(ok->isEnabled());
        QCOMPARE(veiculos->count(), 1);
        QCOMPARE(veiculos->currentData().toString(), QStringLiteral("%"));
        ok->click();
        QCOMPARE(pedidos.size(), 2);
        act.setData(27);
        j.mostrar(&act);
        j.getLoginsOk(logins);
        QCOMPARE(veiculos->count(), 1);
        QVERIFY(!ok->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kEspera);
        lidas.clear();
        for (int i = 1; i < veiculos->count(); ++i)
            lidas << veiculos->itemText(i);
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(veiculos->currentIndex(), 0);
        QCOMPARE(lidas, placas);
    }

    // Opened for a report with more filters than the one before, the window comes up at the
    // size they need: grown after its first paint, it would paint itself whole again.
    void logsAbremNoTamanhoDosFiltros()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        janelaSim principal(cfg);
        QVERIFY(principal.entrar());
        auto* j = principal.janela->findChild<frmLog*>();
        QVERIFY(j);
        QAction act(nullptr);
        for (int relatorio : {27, 30}) {
            act.setData(relatorio);
            j->mostrar(&act);
            QVERIFY(QTest::qWaitForWindowExposed(j, kEspera));
            QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
            j->close();
        }
        act.setData(28);
        j->mostrar(&act);
        const QSize aberta = j->size();  // what the first paint may find
        QVERIFY(QTest::qWaitForWindowExposed(j, kEspera));
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        QCoreApplication::sendPostedEvents();
        j->layout()->activate();
        QVERIFY(w<QComboBox>(j, "cmbAcaoEmbarcadaAVD")->isVisible());
        QCOMPARE(j->size(), aberta);
    }

    // The window's two bits: bit 24 alone sees only its own login and cannot add, edit or
    // delete; without both (and with only bit 32) it does not open.
    void direitosDaJanela_data()
    {
        QTest::addColumn<qulonglong>("direitos");
        QTest::addColumn<bool>("abre");
        QTest::newRow("bit 24 alone") << qulonglong(1ull << 24) << true;
        QTest::newRow("neither") << qulonglong(kTudo & ~((1ull << 0) | (1ull << 24))) << false;
        QTest::newRow("bit 32 alone") << qulonglong(1ull << 32) << false;
    }
    void direitosDaJanela()
    {
        QFETCH(qulonglong, direitos);
        QFETCH(bool, abre);
        janelaLogins t(direitos, QStringLiteral("ANA.souza"));
        if (!abre) {
            t.j.show();
            QVERIFY(!t.j.isVisible());
            QCOMPARE(t.c.caixas->caixas.size(), 1);
            QCOMPARE(t.c.caixas->caixas[0].titulo, QStringLiteral("Restrição"));
            QCOMPARE(t.c.caixas->caixas[0].texto, QStringLiteral("Permissão negada!"));
            QVERIFY(t.c.silencio());
            return;
        }
        QVERIFY(t.abrir());
        QCOMPARE(t.logins()->count(), 1);
        QVERIFY(t.logins()->item(0)->text().startsWith(QStringLiteral("ana.souza: ")));
        for (const char* b : {"btnAdicionar", "btnEditar", "btnExcluir"})
            QVERIFY2(!botao(&t.j, b)->isEnabled(), b);
        for (const char* b : {"btnAtualizar", "btnSelecionar", "btnDesselecionar"})
            QVERIFY2(botao(&t.j, b)->isEnabled(), b);
    }

    // A new login: texts in tags 0 to 3, eight-byte masks in 4 to 6; the answer reloads the
    // list with it. Logins starting with "*" are never deleted; others after "&Sim".
    void inserirEExcluir()
    {
        janelaLogins t(kTudo);
        QVERIFY(t.abrir());
        frmCadLoginDetalhe* d = t.j.editor();
        QTimer::singleShot(0, d, [d] {
            w<QLineEdit>(d, "ledtLogin")->setText(QStringLiteral("  oper1  "));
            w<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Operador Um"));
            w<QLineEdit>(d, "ledtSenha")->setText(QStringLiteral("abc"));
            w<QCheckBox>(d, "chkBlockLayoutTD50")->setChecked(true);
            w<QCheckBox>(d, "chkComBloqueio")->setChecked(true);
            botao(d, "btnSalvar")->click();
        });
        botao(&t.j, "btnAdicionar")->click();
        QVERIFY(QTest::qWaitFor([&] { return t.linhaDoLogin(QStringLiteral("oper1")) >= 0; }, kEspera));
        const simQuadro q = pedidos(t.c.sim, 59).value(0);
        QCOMPARE(q.tags, (QList<uint8_t>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(q.elementos.mid(0, 4), (QList<QByteArray>{"oper1", "Operador Um", "", "abc"}));
        QCOMPARE(q.elementos[4], simcodec::u64(1ull << 32));
        QCOMPARE(q.elementos[5], simcodec::u64(1));
        QCOMPARE(q.elementos[6], simcodec::u64(0));
        QCOMPARE(t.logins()->currentRow(), t.linhaDoLogin(QStringLiteral("oper1")));  // the login added stays chosen

        t.logins()->setCurrentRow(t.linhaDoLogin(QStringLiteral("*suporte")));
        QVERIFY(t.carregado());
        t.c.sim.limparRecebidos();
        botao(&t.j, "btnExcluir")->click();
        QVERIFY(t.c.silencio());
        QVERIFY(t.c.caixas->caixas.isEmpty());
        t.logins()->setCurrentRow(t.linhaDoLogin(QStringLiteral("oper1")));
        QVERIFY(t.carregado());
        t.c.caixas->respostas << QMessageBox::Yes;
        botao(&t.j, "btnExcluir")->click();
        QVERIFY(QTest::qWaitFor([&] { return t.linhaDoLogin(QStringLiteral("oper1")) < 0 && t.logins()->count() > 0; }, kEspera));
        QCOMPARE(t.c.caixas->caixas.value(0).texto, QStringLiteral("Tem certeza que deseja excluir este login?"));
    }

    // In the program, under its wait: a refused delete leaves the login chosen, its panes as
    // they were and their buttons on; Excluir clicked as the operator does.
    void exclusaoRecusadaMantemPaineis()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        janelaSim principal(cfg);
        QVERIFY(principal.entrar());
        auto* j = principal.janela->findChild<frmCadLogin*>();
        QVERIFY(j);
        j->show();
        auto* logins = w<QListWidget>(j, "lstwLogins");
        QTRY_VERIFY_WITH_TIMEOUT(logins->count() > 0 && logins->isEnabled(), kEspera);
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        int ana = -1;
        for (int i = 0; i < logins->count(); ++i)
            if (logins->item(i)->text().startsWith(QStringLiteral("ana.souza: ")))
                ana = i;
        QVERIFY(ana >= 0);
        clicar(logins, ana);
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        QTRY_VERIFY(logins->isEnabled());
        const auto paineis = [j] {
            QStringList r;
            for (const char* l : {"lstwVeicNaoPerm", "lstwVeicPerm"})
                r << QString::number(w<QListWidget>(j, l)->count());
            for (const char* a : {"lstGrpVeicNaoPerm", "lstGrpVeicPerm"})
                r << QString::number(w<QTreeWidget>(j, a)->topLevelItemCount());
            return r.join(QLatin1Char('|'));
        };
        const QString antes = paineis();
        QVERIFY2(antes.section(QLatin1Char('|'), 0, 0) != QLatin1String("0"), qPrintable(antes));
        const char* const botoes[] = {"btnSelecionar", "btnDesselecionar", "btnAtualizar", "btnExcluir"};
        for (const char* b : botoes)
            QVERIFY2(botao(j, b)->isEnabled(), b);

        principal.sim->roteiroRecusar(61, QStringLiteral("Login em uso"));
        principal.caixas->respostas << QMessageBox::Yes;
        principal.sim->limparRecebidos();
        QTest::mouseClick(botao(j, "btnExcluir"), Qt::LeftButton);
        QVERIFY(principal.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 61; }));
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        QTRY_VERIFY(!esperaPedido::da(j) || !esperaPedido::da(j)->ativa());
        QCOMPARE(logins->currentRow(), ana);
        QCOMPARE(paineis(), antes);
        for (const char* b : botoes)
            QVERIFY2(botao(j, b)->isEnabled(), b);
        QVERIFY(logins->isEnabled());
        QCOMPARE(principal.pedidos().count(61), 1);
        QVERIFY(!principal.pedidos().contains(62));  // the list is not asked again for a refusal
    }

    // Clearing a group filter (its button clicked, as the operator does) shows every group of
    // that tree again, each with its vehicles asked anew; the other tree and both vehicle lists
    // stay as they were, and "A&tualizar" is back once the vehicles are in.
    void filtroDeGruposLimpo_data()
    {
        QTest::addColumn<bool>("permitidos");
        QTest::newRow("não permitidos") << false;
        QTest::newRow("permitidos") << true;
    }
    void filtroDeGruposLimpo()
    {
        QFETCH(bool, permitidos);
        janelaLogins t(kTudo);
        const auto& grupos = t.c.sim.modulo<simMotoristas>()->gruposVeiculos;
        QVERIFY(grupos.size() >= 4);
        for (const simAdmin::login& l : t.admin()->logins)
            if (l.login == QStringLiteral("*suporte"))  // the login chosen as the window opens
                t.admin()->gruposDoLogin.insert(l.id, {grupos[0].id, grupos[2].id});
        QVERIFY(t.abrir());
        QTreeWidget* arvore = permitidos ? t.gruposSim() : t.gruposNao();
        QTreeWidget* outra = permitidos ? t.gruposNao() : t.gruposSim();
        const auto retrato = [](QTreeWidget* a) {
            QStringList r;
            for (int i = 0; i < a->topLevelItemCount(); ++i) {
                QStringList filhos;
                for (int k = 0; k < a->topLevelItem(i)->childCount(); ++k)
                    filhos << a->topLevelItem(i)->child(k)->text(0);
                r << a->topLevelItem(i)->text(0) + QStringLiteral(": ") + filhos.join(QStringLiteral(", "));
            }
            return r;
        };
        const QStringList antes = retrato(arvore);
        const QStringList outraAntes = retrato(outra);
        QVERIFY(antes.size() >= 2);
        QVERIFY2(antes.first().section(QStringLiteral(": "), 1) != QString(), qPrintable(antes.first()));
        const int nao = t.nao()->count(), sim = t.sim()->count();
        QVERIFY(nao > 0 && sim > 0);

        auto* campo = w<QLineEdit>(&t.j, permitidos ? "ledtTextoGrpVeicPerm" : "ledtTextoGrpVeicNaoPerm");
        QTest::keyClicks(campo, QStringLiteral("ZZZ"));
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(arvore->topLevelItemCount(), 0);
        t.c.sim.limparRecebidos();
        QTest::mouseClick(botao(&t.j, permitidos ? "btnFiltroLimparGrpVeicPerm" : "btnFiltroLimparGrpVeicNaoPerm"),
                          Qt::LeftButton);
        QVERIFY(t.carregado());
        QCOMPARE(pedidos(t.c.sim, 404).size(), antes.size());
        QTRY_VERIFY(botao(&t.j, "btnAtualizar")->isEnabled());
        QCOMPARE(campo->text(), QString());
        QCOMPARE(retrato(arvore), antes);
        QCOMPARE(retrato(outra), outraAntes);
        QCOMPARE(t.nao()->count(), nao);
        QCOMPARE(t.sim()->count(), sim);
        QVERIFY(arvore->isEnabled() && t.logins()->isEnabled());
    }

    // In the program: "A&tualizar" sends two changes, waited on as one. Past the bound one box
    // says they were not confirmed and the button is back, reading "Atualizar"; their late
    // answers are told once, as confirmed only when neither was refused.
    void atualizarConfirmadoTarde_data()
    {
        QTest::addColumn<bool>("recusaUma");
        QTest::newRow("both confirmed") << false;
        QTest::newRow("the vehicles refused") << true;
    }
    void atualizarConfirmadoTarde()
    {
        QFETCH(bool, recusaUma);
        simConfig cfg;
        cfg.mensagemLogin.clear();
        janelaSim principal(cfg);
        QVERIFY(principal.entrar());
        auto* j = principal.janela->findChild<frmCadLogin*>();
        QVERIFY(j);
        j->show();
        auto* logins = w<QListWidget>(j, "lstwLogins");
        QPushButton* atualizar = botao(j, "btnAtualizar");
        QTRY_VERIFY_WITH_TIMEOUT(logins->count() > 0 && logins->isEnabled() && atualizar->isEnabled(), kEspera);
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        for (uint16_t c : {67, 403})
            principal.sim->roteiroSilenciar(c);
        principal.sim->limparRecebidos();
        principal.caixas->caixas.clear();
        QTest::mouseClick(atualizar, Qt::LeftButton);
        QVERIFY(principal.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 403; }));
        esperaPedido* e = esperaPedido::da(j);
        QTRY_VERIFY(e && e->comSinal());
        QVERIFY(!atualizar->isEnabled());
        QCOMPARE(atualizar->text(), QStringLiteral("Atualizando"));
        const auto ditas = [&] {
            QStringList r;
            for (const caixaGravada& c : principal.caixas->caixas)
                r << c.texto;
            return r;
        };
        {
            const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
            QTRY_COMPARE(ditas(), QStringList{esperaResposta::textoNaoConfirmado(0)});
        }
        QVERIFY(!e->ativa());
        QVERIFY(atualizar->isEnabled());
        QCOMPARE(atualizar->text(), QStringLiteral("Atualizar"));

        for (uint16_t c : {67, 403})
            principal.sim->roteiroLimpar(c);
        const simQuadro veiculos = pedidos(*principal.sim, 67).value(0);
        if (recusaUma)
            principal.sim->recusar(veiculos.conexao, 67, veiculos.ticket, QStringLiteral("Login em uso"));
        else
            principal.sim->responderEmbutido(veiculos);
        principal.sim->responderEmbutido(pedidos(*principal.sim, 403).value(0));
        if (!recusaUma)
            QTRY_VERIFY(ditas().contains(esperaResposta::textoConfirmadoTarde()));
        QVERIFY(esperarOcioso(*principal.sim, principal.janela.get()));
        QCOMPARE(ditas().count(esperaResposta::textoConfirmadoTarde()), recusaUma ? 0 : 1);
        QVERIFY(atualizar->isEnabled());
    }

    // The audit logs: the values each report sends, the date check, and the viewer.
    void logs_data()
    {
        QTest::addColumn<int>("relatorio");
        QTest::addColumn<int>("valores");
        QTest::addColumn<bool>("acoes");  // asks for the AVD actions
        QTest::newRow("27") << 27 << 5 << false;
        QTest::newRow("28") << 28 << 5 << true;
        QTest::newRow("29") << 29 << 3 << false;
        QTest::newRow("46") << 46 << 5 << false;
    }
    void logs()
    {
        QFETCH(int, relatorio);
        QFETCH(int, valores);
        QFETCH(bool, acoes);
        sessaoSim c;
        QVERIFY(c.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        c.sim.limparRecebidos();
        frmLog j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        tcpClient* temporaria = nullptr;
        QObject::connect(&j, &frmLog::report, &j, [&](QObject* quem) {
            temporaria = new tcpClient(c.cliente.raiz.get(), &c.cliente.conf, c.cliente.cmds, tcpClient::temporaria, nullptr);
            temporaria->setServPorta(QStringLiteral("127.0.0.1"), c.sim.porta());
            QVERIFY(temporaria->conectar());
            temporaria->report(quem);
        });
        QAction act(nullptr);
        act.setData(relatorio);
        j.mostrar(&act);
        QVERIFY(j.isVisible());
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 62; }));
        QCOMPARE(pedidos(c.sim, 168).isEmpty(), !acoes);
        QCOMPARE(w<QSpinBox>(&j, "spbQuantidade")->value(), 10);
        // Every list in, the AVD actions' too where asked: OK is off under the veil until then.
        QVERIFY(QTest::qWaitFor(
            [&] { return w<QComboBox>(&j, "cmbLogin")->count() > 1 && botao(&j, "btnOk")->isEnabled(); }, kEspera));
        // "Todos", then each stored login's name with its id, in the store's order.
        auto* logins = w<QComboBox>(&j, "cmbLogin");
        const QList<QStringList> guardados = c.cliente.conf.getLogins();
        QCOMPARE(logins->count(), guardados.size());
        QCOMPARE(logins->itemData(0).toString(), QStringLiteral("%"));
        for (int i = 1; i < guardados.size(); ++i)
            QCOMPARE(logins->itemText(i) + QLatin1Char('=') + logins->itemData(i).toString(),
                     guardados[i].value(1) + QLatin1Char('=') + guardados[i].value(0));

        // Start after end: the warning, nothing asked.
        auto* inicio = w<QDateTimeEdit>(&j, "dtedtDataInicial");
        auto* fim = w<QDateTimeEdit>(&j, "dtedtDataFinal");
        const QDateTime final(QDate(2026, 3, 10), QTime(14, 5, 9));
        fim->setDateTime(final);
        inicio->setDateTime(final.addSecs(1));
        botao(&j, "btnOk")->click();
        QCOMPARE(c.cliente.caixas->textos.value(0), QStringLiteral("Aviso: A data inicial deverá ser inferior a data final!"));
        QVERIFY(!temporaria);
        inicio->setDateTime(final.addDays(-2));
        w<QComboBox>(&j, "cmbVeiculo")->setCurrentIndex(1);
        botao(&j, "btnOk")->click();
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        const simQuadro q = pedidos(c.sim, 124).value(0);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(relatorio));
        QCOMPARE(simcodec::numero(q.elementos.value(1)), quint64(0));
        QCOMPARE(simcodec::numero(q.elementos.value(2)), quint64(1));
        QCOMPARE(q.elementos.value(3), QByteArray("08/03/2026 14:05:09"));
        QCOMPARE(q.elementos.value(4), QByteArray("10/03/2026 14:05:09"));
        QCOMPARE(q.elementos.value(2 + valores), QByteArray("10"));
        if (valores == 5)
            QCOMPARE(q.elementos.value(5), QByteArray::number(c.cliente.conf.getVeiculos().value(0).getVeioid()));
        if (relatorio == 27)
            QCOMPARE(q.elementos.value(6), QByteArray("%"));
        QVERIFY(QTest::qWaitFor([&] { return c.cliente.cmds->getJanelaRelatorio() != nullptr; }, kEspera));
        QVERIFY(!j.isVisible());
        QCOMPARE(j.relatorio(), 0u);
        delete c.cliente.cmds->getJanelaRelatorio();
    }

    // The logins' or the actions' list refused: OK stays off under the window's veil and no
    // report goes; opened again with the lists in, "Todos" sends the filter as "%" (all), never
    // empty.
    void logsAntesDasListas_data()
    {
        QTest::addColumn<int>("relatorio");
        QTest::newRow("27 sem logins") << 27;
        QTest::newRow("28 sem ações") << 28;
    }
    void logsAntesDasListas()
    {
        QFETCH(int, relatorio);
        sessaoSim c;
        QVERIFY(c.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        c.sim.roteiroRecusar(62, QStringLiteral("Sem logins"));
        c.sim.roteiroRecusar(168, QStringLiteral("Sem ações"));
        c.sim.limparRecebidos();
        frmLog j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        // As the main window does: a refused list is not taken as whole, and the opening that
        // asked it fails at once (not at its bound).
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado, &j, [&](uint16_t, uint16_t ticket, const QString& erro) {
            listasCompletas::recusado(ticket);
            esperaAbertura::recusado(c.cliente.conf.getComando(ticket).solicitante, ticket, erro);
        });
        QObject::connect(&j, &frmLog::report, &j, [&](QObject* quem) {
            auto* t = new tcpClient(c.cliente.raiz.get(), &c.cliente.conf, c.cliente.cmds, tcpClient::temporaria, nullptr);
            t->setServPorta(QStringLiteral("127.0.0.1"), c.sim.porta());
            QVERIFY(t->conectar());
            t->report(quem);
        });
        QAction act(nullptr);
        act.setData(relatorio);
        j.mostrar(&act);
        QVERIFY(QTest::qWaitFor([&] { return esperaAbertura::da(&j)->falhou(); }, kEspera));
        botao(&j, "btnOk")->click();
        QVERIFY(!botao(&j, "btnOk")->isEnabled());
        QVERIFY(pedidos(c.sim, 124).isEmpty());

        c.sim.roteiroLimpar(62);
        c.sim.roteiroLimpar(168);
        j.mostrar(&act);
        QVERIFY(QTest::qWaitFor([&] { return botao(&j, "btnOk")->isEnabled(); }, kEspera));
        botao(&j, "btnOk")->click();
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        QCOMPARE(pedidos(c.sim, 124).value(0).elementos.value(6), QByteArray("%"));
        QVERIFY(QTest::qWaitFor([&] { return c.cliente.cmds->getJanelaRelatorio() != nullptr; }, kEspera));
        delete c.cliente.cmds->getJanelaRelatorio();
    }

    // IPv4 addresses of a profile: four octets without leading zeros, first and last not 0.
    void enderecosIp_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("valido");
        QTest::newRow("192.168.0.1") << "192.168.0.1" << true;
        QTest::newRow("10.0.0.255") << "10.0.0.255" << true;
        QTest::newRow("0.1.2.3") << "0.1.2.3" << false;
        QTest::newRow("10.0.0.0") << "10.0.0.0" << false;
        QTest::newRow("010.1.1.1") << "010.1.1.1" << false;
        QTest::newRow("256.1.1.1") << "256.1.1.1" << false;
        QTest::newRow("10.0.0") << "10.0.0" << false;
        QTest::newRow("letters") << "a.b.c.d" << false;
    }
    void enderecosIp()
    {
        QFETCH(QString, ip);
        QFETCH(bool, valido);
        QCOMPARE(FrameIpRestricao::enderecoValido(ip), valido);
    }

    // The IP tab for "adm": profiles listed, a duplicate name and a bad address refused, a new
    // profile sent as "Usx" and the list asked again; answers for a profile left are dropped;
    // binding no login sends an empty array.
    void perfisIp()
    {
        conexaoSim c;
        c.cliente.conf.setLogin(QStringLiteral("adm"));
        frmConfig d(nullptr, &c.cliente.conf, qApp, nullptr, QStringLiteral("4.32.0"));
        ligarJanela(&d, c.cliente);
        d.logon();
        d.exec();
        auto* abas = w<QTabWidget>(&d, "tbwConfiguracao");
        QVERIFY(abas->isTabEnabled(abas->indexOf(w<QWidget>(&d, "tabRestringirIP"))));
        auto* perfil = w<QComboBox>(&d, "cbPerfil");
        QVERIFY(QTest::qWaitFor([&] { return perfil->count() == 3; }, kEspera));
        QCOMPARE(perfil->itemText(1), QStringLiteral("Matriz"));

        botao(&d, "pushButtonA")->click();  // "Novo"
        QCOMPARE(botao(&d, "pushButtonA")->text(), QStringLiteral("Salvar"));
        auto* nome = w<QLineEdit>(&d, "lineEditNomePerfil");
        nome->setText(QStringLiteral("mAtRiZ"));
        botao(&d, "pushButtonA")->click();
        QCOMPARE(c.caixas->caixas.value(0).texto, QStringLiteral("Já existe um perfil com o mesmo nome."));
        nome->setText(QStringLiteral(" Matriz"));  // a leading blank is another name
        QList<FrameIpRestricao*> linhas = d.findChildren<FrameIpRestricao*>();
        QCOMPARE(linhas.size(), 1);
        linhas[0]->campo()->setText(QStringLiteral("10.0.0.0"));
        botao(&d, "pushButtonA")->click();
        QCOMPARE(c.caixas->caixas.value(1).texto, QStringLiteral("IP inválido."));
        linhas[0]->campo()->setText(QStringLiteral("192.168.0.1"));
        linhas[0]->botaoMais()->click();
        d.findChildren<FrameIpRestricao*>().last()->campo()->setText(QStringLiteral("10.1.2.3"));
        c.sim.limparRecebidos();
        botao(&d, "pushButtonA")->click();
        QCOMPARE(c.caixas->caixas.size(), 2);
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 372; }));
        QCOMPARE(codigos(c.sim), (QStringList{"374", "372"}));
        const simQuadro salvo = pedidos(c.sim, 374).value(0);
        QCOMPARE(salvo.elementos.value(0), simcodec::u32(0));
        QCOMPARE(salvo.elementos.value(1), QByteArray(" Matriz"));
        QList<QList<simcodec::elemento>> ips;
        QVERIFY(simcodec::lerValorArray(salvo.elementos.value(2), &ips));
        QCOMPARE(ips.size(), 2);
        QCOMPARE(ips[1].value(0).valor, QByteArray("10.1.2.3"));
        QVERIFY(QTest::qWaitFor([&] { return perfil->count() == 4; }, kEspera));

        // Profile 1 chosen, then profile 2 before the answers: only profile 2's rows show.
        c.sim.limparRecebidos();
        perfil->setCurrentIndex(1);
        QMetaObject::invokeMethod(perfil, "activated", Q_ARG(int, 1));
        perfil->setCurrentIndex(2);
        QMetaObject::invokeMethod(perfil, "activated", Q_ARG(int, 2));
        QVERIFY(QTest::qWaitFor([&] { return pedidos(c.sim, 371).size() == 2; }, kEspera));
        QVERIFY(c.silencio(200));
        // Answers are read in order: once profile 2's row shows, profile 1's answer was read too.
        QTRY_VERIFY_WITH_TIMEOUT((linhas = d.findChildren<FrameIpRestricao*>()).size() == 1
                                     && linhas[0]->campo()->text() == QStringLiteral("172.16.4.20"), kEspera);
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("tblLoginsRestricao"));
        QVERIFY(grade->rowCount() > 0);
        QVERIFY(grade->selectionModel()->selectedRows().isEmpty());  // nobody bound to profile 2
        c.sim.limparRecebidos();
        botao(&d, "btnVincular")->click();
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 375; }));
        const simQuadro vinc = pedidos(c.sim, 375).value(0);
        QCOMPARE(vinc.elementos.value(0), simcodec::u32(2));
        QCOMPARE(vinc.elementos.value(1).toHex(' '), QByteArray("01 00 02 00 00 00"));

        // A profile's addresses held back: it is neither bound nor saved until they are in.
        c.sim.roteiroSilenciar(373);
        c.sim.limparRecebidos();
        perfil->setCurrentIndex(1);
        QMetaObject::invokeMethod(perfil, "activated", Q_ARG(int, 1));
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 371; }));
        QVERIFY(c.silencio(200));
        QVERIFY(!botao(&d, "btnVincular")->isEnabled() && !botao(&d, "pushButtonA")->isEnabled());
        c.sim.roteiroLimpar(373);
        c.sim.responderEmbutido(pedidos(c.sim, 373).value(0));
        QTRY_VERIFY_WITH_TIMEOUT(botao(&d, "btnVincular")->isEnabled() && botao(&d, "pushButtonA")->isEnabled(), kEspera);
        QCOMPARE(d.findChildren<FrameIpRestricao*>().value(0)->campo()->text(), QStringLiteral("192.168.0.1"));
    }
};

QTEST_MAIN(TestLogins)
#include "test_logins.moc"
