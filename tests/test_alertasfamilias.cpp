// The alert forms of the AVD, RVS/LMU-800, motorcycle, trailer, light cargo and truck-driver
// families in the main window against the simulator, the dispatcher's answers of every family,
// and the TMS3 layouts the main window mirrors into the store.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "net/tcpclient.h"
#include "ocioso.h"
#include "sessaosim.h"
#include "simcodec.h"
#include "store/dadosatuador.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaresposta.h"
#include "ui/alerts/frmcadeventomirabecklight.h"
#include "ui/alerts/frmcadeventomotos.h"
#include "ui/alerts/frmcadeventomtc600.h"
#include "ui/alerts/frmcadeventorondavelia.h"
#include "ui/alerts/frmcadeventorvs.h"
#include "ui/alerts/frmcadeventotavrincaminhoneiro.h"
#include "ui/alerts/modelolistaveiculos.h"
#include "ui/alerts/sframeeventoitemabstract.h"
#include "ui/main/frmmain.h"

using simcodec::construtor;

namespace {

// The alerts' list read again with `n` entries: the entry "*novo" of an alert being saved
// counts before the answer does.
bool listaRelida(const frmCadEventoBase* f, int n)
{
    return f->lstEventos->count() == n && f->lstEventos->findItems(QStringLiteral("*novo"), Qt::MatchExactly).isEmpty();
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

QStringList codigos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemData(i).toString();
    return r;
}

void escolher(sFrameEventoItemAbstract* l, const QString& texto)
{
    const int i = l->cboEvento->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    l->cboEvento->setCurrentIndex(i);
    emit l->cboEvento->activated(i);
}

void escolher(sFrameEventoItemAbstract* l, int codigo)
{
    const int i = l->cboEvento->findData(QString::number(codigo));
    QVERIFY2(i >= 0, qPrintable(QString::number(codigo)));
    l->cboEvento->setCurrentIndex(i);
    emit l->cboEvento->activated(i);
}

QStringList linhas(const QString& sql) { return baseTeste::linhas(sql); }

// The wait box while it is up, nullptr otherwise.
EmbarqueAguarde* caixaDeEspera()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<EmbarqueAguarde*>(w))
            if (e->isVisible())
                return e;
    return nullptr;
}

}  // namespace

class TestAlertasFamilias : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // ---- the dispatcher and the hub, without windows

    // Each family's answers come out under its own names; the hub stores them under the type
    // of the ticket's request.
    void respostasPorFamilia_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<QByteArray>("corpo");
        const QByteArray id = construtor().u32(70).bytes(), nada = construtor().bytes();
        QTest::newRow("insert RVS") << 275 << QByteArray("inserirEventoRvsOk(uint32_t,uint16_t)") << id;
        QTest::newRow("insert motos") << 281 << QByteArray("inserirEventoMotosOk(uint32_t,uint16_t)") << id;
        QTest::newRow("insert light cargo") << 330 << QByteArray("inserirEventoMirabeckLightOk(uint32_t,uint16_t)") << id;
        QTest::newRow("update trailer") << 326 << QByteArray("atualizarEventoRondaveliaOk(uint16_t)") << nada;
        QTest::newRow("update AVD") << 149 << QByteArray("atualizarEventoOk(uint16_t)") << nada;
        QTest::newRow("associate truck") << 342 << QByteArray("associarEventoVeiculoTavrinCaminhoneiroOk(uint16_t)") << nada;
        QTest::newRow("links AVD") << 152 << QByteArray("getAssociacaoEventoVeiculoMTC600Ok(uint16_t)") << simcodec::respostaArrays({});
        QTest::newRow("links light cargo") << 335 << QByteArray("getAssociacaoEventoVeiculoMirabeckLightOk(uint16_t)") << simcodec::respostaArrays({});
    }
    void respostasPorFamilia()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, sinal);
        QFETCH(QByteArray, corpo);
        sessaoSim ss;
        QVERIFY(ss.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QSignalSpy familia(ss.cliente.cmds, QByteArray("2" + sinal).constData());
        QSignalSpy classica(ss.cliente.cmds, SIGNAL(inserirEventoOk(uint32_t, uint16_t)));
        QSignalSpy aceito(ss.cliente.cmds, &comandos::comandoAceito);
        ss.responder(uint16_t(codigo), 9, corpo);
        QTRY_COMPARE(familia.size(), 1);
        QCOMPARE(familia.first().last().value<uint16_t>(), uint16_t(9));
        QCOMPARE(classica.size(), 0);
        QCOMPARE(aceito.size(), codigo == 152 || codigo == 335 ? 0 : 1);
    }

    // Link lists: a family's answer replaces its own alerts' links and those it names; the AVD
    // one only adds. Alert lists are stored under the code's family.
    void listasPorFamilia()
    {
        sessaoSim ss;
        clienteHeadless& c = ss.cliente;
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        c.conf.insEvento(1, QStringLiteral("a"), QString(), QString(), 4, QString());
        c.conf.insEvento(2, QStringLiteral("b"), QString(), QString(), 2, QString());
        c.conf.insEvento(3, QStringLiteral("c"), QString(), QString(), 9, QString());
        for (const auto& l : {qMakePair(1, 10), qMakePair(2, 20), qMakePair(3, 30)})
            c.conf.insEvento_veiculo(uint32_t(l.first), uint32_t(l.second));
        const auto links = [] { return linhas(QStringLiteral("select evveveoid, evvveioid from evento_veiculo order by 1, 2")); };
        QVERIFY(ss.resposta(280, simcodec::respostaArrays({construtor().u32(3).u32(31).bytes()}),
                            [&] { return !links().contains(QStringLiteral("1|10")); }));
        QCOMPARE(links(), (QStringList{"2|20", "3|31"}));
        QVERIFY(ss.resposta(152, simcodec::respostaArrays({construtor().u32(2).u32(21).bytes()}),
                            [&] { return links().contains(QStringLiteral("2|21")); }));
        QCOMPARE(links(), (QStringList{"2|20", "2|21", "3|31"}));
        const QByteArray alerta = construtor().u32(80).texto(QStringLiteral("102 > 1")).texto(QString())
                                      .texto(QStringLiteral("x")).texto(QString()).bytes();
        QVERIFY(ss.resposta(343, simcodec::respostaArrays({alerta}),
                            [] { return baseTeste::contar(QStringLiteral("evento")) == 4; }));
        QCOMPARE(baseTeste::valor(QStringLiteral("select evetpequipamento from evento where eveoid = 80")).toInt(), 10);
    }

    // The AVD lists the rows offer replace what was stored; the TD50 messages only when the hub
    // asked; a TMS3 key line short of a field is left out.
    void listasDasLinhas()
    {
        sessaoSim ss;
        clienteHeadless& c = ss.cliente;
        QObject::connect(c.cmds, &comandos::getMensagensTD50Ok, &c.conf, &cliConf::getMensagensTD50Ok);
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        c.conf.insPontoReferenciaEmbarcadoAvd(1, QStringLiteral("velho"));
        c.principal->getPontosReferenciaEmbarcadosAvd(nullptr);
        c.principal->getLayoutAcaoEmbarcadaMTC600(nullptr);
        c.principal->getMensagensTD50(nullptr);
        c.principal->getMensagensTD50(&c.conf);
        QTRY_VERIFY(!c.conf.getMensagensTeclado(2).isEmpty());
        QTRY_COMPARE(c.conf.getLayoutAcaoEmbarcadaMTC600(), (QList<QStringList>{{"1", "Layout carga"}, {"2", "Layout escolta"}}));
        QVERIFY(!c.conf.getPontosReferenciaEmbarcadosAvd().isEmpty());
        QVERIFY(!c.conf.getPontosReferenciaEmbarcadosAvd().contains(QStringList{"1", "velho"}));
        QCOMPARE(c.conf.getMensagensTeclado(2).size(), 3);

        QSignalSpy teclas(c.cmds, SIGNAL(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)));
        QSignalSpy tres(c.cmds, SIGNAL(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList)));
        ss.responder(354, 4,
                         construtor().texto(QStringLiteral("7 1 2 Abrir^porta\r\n7 3\r\n7 4 5 Fim\r\n")).bytes());
        QTRY_COMPARE(teclas.size(), 1);
        QCOMPARE(teclas.first().at(1).toStringList(), (QStringList{"7", "7"}));
        QCOMPARE(teclas.first().at(4).toStringList(), (QStringList{"Abrir^porta", "Fim"}));
        QCOMPARE(tres.size(), 1);
        QCOMPARE(tres.first().at(1).toStringList(), (QStringList{"1", "4"}));
    }

    // ---- the forms in the main window

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // Shown: the catalogues, the embarked points after the reference points, the AVD lists. A
    // new condition row is sorted, offers each sensor three times, and 510 only while alone.
    void avdAbrirENovo()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        QCOMPARE(m_abertura, (QList<int>{153, 410, 41, 219, 129, 175, 151, 152}));
        QCOMPARE(m_j->conf->getComando(m_quadros.at(0).ticket).solicitante, static_cast<QObject*>(m_j->conf.get()));
        QCOMPARE(m_j->conf->getComando(m_quadros.at(1).ticket).solicitante, static_cast<QObject*>(f));
        QCOMPARE(simcodec::numero(m_quadros.at(4).elementos.value(0)), quint64(0));
        QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Alertas - AVD"));
        QCOMPARE(f->lstEventos->count(), 3);
        QVERIFY(f->lstEventos->item(0)->text().contains(QStringLiteral("Temperatura do baú")));
        // Each rule whole in a list narrower than its rules: on as many lines as it takes,
        // never cut at the list's edge nor scrolled sideways.
        QListWidget* lista = f->lstEventos;
        lista->setFixedWidth(220);
        const int linha = lista->fontMetrics().lineSpacing();
        QTRY_VERIFY(lista->viewport()->width() < 220 && lista->visualItemRect(lista->item(2)).isValid());
        QTRY_COMPARE(lista->horizontalScrollBar()->maximum(), 0);
        for (int i = 0; i < lista->count(); ++i) {
            const QRect r = lista->visualItemRect(lista->item(i));
            const bool longa = lista->fontMetrics().horizontalAdvance(lista->item(i)->text()) > lista->viewport()->width();
            QVERIFY2(r.right() < lista->viewport()->width() && (!longa || r.height() >= 2 * linha),
                     qPrintable(QStringLiteral("rule %1 at %2,%3 %4x%5 in a view %6 px wide").arg(i).arg(r.x()).arg(r.y())
                                    .arg(r.width()).arg(r.height()).arg(lista->viewport()->width())));
        }
        lista->setMinimumWidth(0);
        lista->setMaximumWidth(QWIDGETSIZE_MAX);

        f->btnAdicionar->click();
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        QStringList ordenados = textos(c->cboEvento);
        std::sort(ordenados.begin(), ordenados.end());
        QCOMPARE(textos(c->cboEvento), ordenados);
        QCOMPARE(c->cboEvento->currentIndex(), 0);
        QCOMPARE(codigos(c->cboEvento).count(QStringLiteral("56")), 3);
        QVERIFY(!codigos(c->cboEvento).contains(QStringLiteral("219")) && !codigos(c->cboEvento).contains(QStringLiteral("673")));
        QVERIFY(textos(c->cboEvento).contains(QStringLiteral("Umidade 3")));
        QCOMPARE(codigos(c->cboEvento).count(QStringLiteral("510")), 1);
        c->btnAdd->click();
        QCOMPARE(f->linhasEvento().size(), 2);
        for (sFrameEventoItemAbstract* l : f->linhasEvento())
            QVERIFY(!codigos(l->cboEvento).contains(QStringLiteral("510")));
        f->linhasEvento().at(1)->btnRem->click();
        QTRY_COMPARE(f->linhasEvento().size(), 1);
        QCOMPARE(codigos(c->cboEvento).count(QStringLiteral("510")), 1);
        c->btnRem->click();  // the only row stays as it is
        QCOMPARE(f->linhasEvento().size(), 1);

        escolher(c, QStringLiteral("Temperatura 2"));
        c->edtValor->setText(QStringLiteral("4.5"));
        sFrameEventoItemAbstract* a = f->linhasAcao().at(0);
        QCOMPARE(a->cboEvento->currentText(), QStringLiteral("Nenhuma"));
        escolher(a, 538);
        a->btnAdd->click();
        sFrameEventoItemAbstract* b = f->linhasAcao().at(1);
        escolher(b, 515);
        b->edtValor->setText(QStringLiteral("119"));
        m_j->sim->limparRecebidos();
        f->btnSalvar->click();
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().texto,
                 QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições"));
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Cadastro de Alertas - AVD"));
        b->edtValor->setText(QStringLiteral("120"));
        f->btnSalvar->click();
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{147, 153, 410, 219, 41, 129, 175, 151, 152}));
        const simQuadro insercao = m_j->sim->recebidos().at(0);
        QCOMPARE(simcodec::latin1(insercao.elementos.value(0)), QStringLiteral("56 > 4.5|2"));
        QCOMPARE(simcodec::latin1(insercao.elementos.value(1)), QStringLiteral("538 i 0,1,5,1,1,1 515 I 120"));
        QTRY_VERIFY(listaRelida(f, 4));
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from evento where evetpequipamento = 2")).toInt(), 4);
    }

    // A temperature the row's validator lets stand only while one types (99 for -40 to 40) is
    // refused on save with the entry named, and the row keeps it.
    void avdTemperaturaForaDaFaixa()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        f->btnAdicionar->click();
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        escolher(c, 221);
        c->edtValor->setText(QStringLiteral("99"));
        escolher(f->linhasAcao().at(0), 515);
        f->linhasAcao().at(0)->edtValor->setText(QStringLiteral("120"));
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        f->btnSalvar->click();
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().texto,
                 QStringLiteral("Valor inválido para \"%1\": 99").arg(c->cboEvento->currentText()));
        QCOMPARE(c->edtValor->text(), QStringLiteral("99"));
        c->edtValor->setText(QStringLiteral("-40"));
        f->btnSalvar->click();
        QTRY_VERIFY(!m_j->pedidos().isEmpty());
        QCOMPARE(m_j->pedidos().first(), 147);
        QCOMPARE(simcodec::latin1(m_j->sim->recebidos().at(0).elementos.value(0)), QStringLiteral("221 > -40"));
    }

    // A stored camera action comes back as its entries; the update is stored as an AVD alert;
    // a deletion refreshes without the embarked points.
    void avdEditarEExcluir()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        f->lstEventos->setCurrentRow(0);  // "60 2 8.5", "2 I 1 538 i 0,1,2,1,1,0"
        f->btnEditar->click();
        QCOMPARE(f->linhasAcao().size(), 2);
        sFrameEventoItemAbstract* camera = f->linhasAcao().at(1);
        QCOMPARE(camera->cboOperador->currentText(), QStringLiteral("Câmera 2"));
        QCOMPARE(camera->cboValor->currentText(), QStringLiteral("Não enviar imediatamente"));
        QCOMPARE(f->linhasEvento().at(0)->edtValor->text(), QStringLiteral("8.5"));
        f->linhasEvento().at(0)->edtValor->setText(QStringLiteral("9.5"));
        const uint32_t id = f->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
        f->btnSalvar->click();
        QTRY_VERIFY(!m_j->pedidos().isEmpty() && m_j->pedidos().last() == 152);
        QCOMPARE(m_j->pedidos().first(), 149);
        QCOMPARE(simcodec::latin1(m_j->sim->recebidos().at(0).elementos.value(2)), QStringLiteral("2 I 1 538 i 0,1,2,1,1,0"));
        QTRY_COMPARE(baseTeste::valor(QStringLiteral("select eveevento || '|' || evetpequipamento from evento where eveoid = %1").arg(id)).toString(),
                     QStringLiteral("60 2 9.5|2"));

        QTRY_COMPARE(f->lstEventos->count(), 3);
        m_j->sim->limparRecebidos();
        m_j->caixas->respostas << QMessageBox::Yes;
        f->lstEventos->setCurrentRow(0);
        f->btnExcluir->click();
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{148, 153, 410, 41, 129, 175, 151, 152}));
        QTRY_COMPARE(f->lstEventos->count(), 2);
    }

    // An association is followed by the refresh without the embarked points, behind the wait
    // box until the links arrive; a refused link list takes the box down too. The wait does
    // not hold the caller nor the event loop.
    void avdAssociarEspera()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        f->lstVeiculosFora->selectionModel()->select(f->veiculosFora->index(0), QItemSelectionModel::Select);
        f->btnFora2Dentro->click();
        const uint32_t veiculo = f->veiculosDentro->ids().last();
        m_j->sim->roteiroSilenciar(152);
        m_j->sim->limparRecebidos();
        QElapsedTimer t;
        t.start();
        f->btnAtualizar->click();
        QVERIFY(t.elapsed() < esperaResposta::kLimiteMs);  // not held until the wait's bound
        QVERIFY(caixaDeEspera());
        QVERIFY(caixaDeEspera()->botaoCancelar()->isVisible());
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{150, 153, 410, 41, 129, 175, 151, 152}));
        m_j->sim->roteiroLimpar(152);
        m_j->sim->responderEmbutido(m_j->sim->recebidos().last());
        QTRY_VERIFY(!caixaDeEspera());
        QCOMPARE(f->lstEventos->currentRow(), 0);
        QTRY_VERIFY(!f->carregandoVeiculos());
        QVERIFY(f->veiculosDentro->ids().contains(veiculo));

        m_j->sim->roteiroRecusar(152, QStringLiteral("Indisponível"));
        f->btnAtualizar->click();
        QVERIFY(caixaDeEspera());
        QTRY_VERIFY(!caixaDeEspera());
        QVERIFY(f->isEnabled() && f->btnAtualizar->isEnabled());
    }

    // The link list answered in step with a number the client cannot read: the wait box goes
    // at once, not at its bound; one box names the form and says the answer could not be read
    // (no "unexpected answer" box besides); the form is given back, and nothing more comes once
    // the box's bound has passed.
    void avdAssociarIlegivel()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        f->lstVeiculosFora->selectionModel()->select(f->veiculosFora->index(0), QItemSelectionModel::Select);
        f->btnFora2Dentro->click();
        m_j->caixas->caixas.clear();
        const int alargadas = m_j->sim->alargadas().size();
        m_j->sim->roteiroAlargar(152, 9);
        f->btnAtualizar->click();
        QVERIFY(caixaDeEspera());
        QTRY_VERIFY(!caixaDeEspera());
        QCOMPARE(m_j->sim->alargadas().mid(alargadas), QList<uint16_t>{152});
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QMetaObject::invokeMethod(m_j->janela.get(), "mostrarPopup");
        QTRY_VERIFY(!m_j->caixas->caixas.isEmpty());
        const auto uma = [this] {
            return m_j->caixas->caixas.size() == 1 && m_j->caixas->caixas.first().titulo == QStringLiteral("Cadastro de Alertas - AVD")
                   && m_j->caixas->caixas.first().texto
                          == QStringLiteral("\"Cadastro de Alertas - AVD\": a resposta do servidor não pôde ser lida.");
        };
        QVERIFY2(uma(), qPrintable(m_j->caixas->caixas.first().titulo + QLatin1Char('|') + m_j->caixas->caixas.first().texto));
        QVERIFY(!f->aguardo()->ativa());
        QVERIFY(f->isEnabled() && f->btnAtualizar->isEnabled());
        f->aguardo()->setLimiteMs(40);  // a bound that had kept running would pass now
        bool passou = false;
        QTimer::singleShot(120, f, [&passou] { passou = true; });
        QTRY_VERIFY(passou);
        QCoreApplication::processEvents();
        QMetaObject::invokeMethod(m_j->janela.get(), "mostrarPopup");
        QVERIFY(uma());
        f->aguardo()->setLimiteMs(esperaResposta::kLimiteMs);
    }

    // An answer that never comes: a 100 ms timer ticks on under the box; "Cancelar" gives the
    // form back at once, the next association shows the box again, and the time-out ends it
    // with a message. Escape is a cancel too.
    void esperaComLimiteECancelar()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMTC600>();
        QVERIFY(f);
        m_j->sim->roteiroSilenciar(152);
        int tiques = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
        relogio.start(100);
        f->btnAtualizar->click();
        EmbarqueAguarde* caixa = caixaDeEspera();
        QVERIFY(caixa);
        QTRY_VERIFY(tiques >= 3);
        QVERIFY(caixa->isVisible());
        caixa->botaoCancelar()->click();
        QVERIFY(!caixaDeEspera());
        QVERIFY(m_j->caixas->caixas.isEmpty());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_j->sim->limparRecebidos();

        f->btnAtualizar->click();  // shown again after a cancel
        QVERIFY(caixaDeEspera());
        // The silenced request went out (the refresh's last): from now on its wait runs out.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 152; }));
        const int antes = tiques;
        {
            const limiteCurto<esperaResposta> curto(f->aguardo(), 1500, esperaResposta::kLimiteMs);
            QTRY_VERIFY_WITH_TIMEOUT(!caixaDeEspera(), kEspera);
        }
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().texto, esperaResposta::textoNaoConfirmado(1));  // a change
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Cadastro de Alertas - AVD"));
        QVERIFY(tiques > antes);  // the timer, due long before the bound, ticked under the box

        f->btnAtualizar->click();
        QVERIFY(caixaDeEspera());
        QTest::keyClick(caixaDeEspera(), Qt::Key_Escape);
        QVERIFY(!caixaDeEspera());
        QVERIFY(!f->aguardo()->ativa());
    }

    // Three conditions and three actions at most; a stored alert shows all of its items and is
    // saved only within the limits; the association waits until a refused link list.
    void rvsLimitesEEspera()
    {
        QVERIFY(m_j->entrar());
        m_j->conf->insEvento(900, QStringLiteral("13 O 1 14 O 0 10 O 1 11 O 1"),
                             QStringLiteral("1 I 1 2 I 1 3 I 1 4 I 1"), QStringLiteral("teste"), 4, QString());
        auto* f = abrir<frmCadEventoRvs>();
        QVERIFY(f);
        QCOMPARE(m_abertura, (QList<int>{279, 280}));
        QCOMPARE(f->lblVeiculosDentro->text(), QStringLiteral("Veículos com o alerta:"));
        f->btnAdicionar->click();
        for (int i = 0; i < 3; ++i) {
            f->linhasEvento().first()->btnAdd->click();
            f->linhasAcao().first()->btnAdd->click();
        }
        QCOMPARE(f->linhasEvento().size(), 3);
        QCOMPARE(f->linhasAcao().size(), 3);
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().texto, QStringLiteral("Limite de 3 alertas atingido."));
        f->btnExcluir->click();  // cancel

        for (int i = 0; i < f->lstEventos->count(); ++i)
            if (f->lstEventos->item(i)->data(Qt::UserRole).toUInt() == 900)
                f->lstEventos->setCurrentRow(i);
        f->btnEditar->click();
        QCOMPARE(f->linhasEvento().size(), 4);
        QCOMPARE(f->linhasAcao().size(), 4);
        m_j->caixas->caixas.clear();
        f->btnSalvar->click();
        f->linhasEvento().last()->btnRem->click();
        QTRY_COMPARE(f->linhasEvento().size(), 3);
        f->btnSalvar->click();
        f->linhasAcao().last()->btnRem->click();
        QTRY_COMPARE(f->linhasAcao().size(), 3);
        QTRY_COMPARE(m_j->caixas->caixas.size(), 2);
        QCOMPARE(m_j->caixas->caixas.at(0).texto, QStringLiteral("Quantidade de alertas superior a 3."));
        QCOMPARE(m_j->caixas->caixas.at(1).texto, QStringLiteral("Quantidade de ações superior a 3."));
        QCOMPARE(m_j->caixas->caixas.at(1).titulo, QStringLiteral("Cadastro de Alertas RVS/LMU-800"));
        m_j->sim->limparRecebidos();
        f->btnSalvar->click();
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{277, 279, 280}));
        QCOMPARE(simcodec::latin1(m_j->sim->recebidos().at(0).elementos.value(2)), QStringLiteral("1 I 1 2 I 1 3 I 1"));

        QTRY_VERIFY(f->lstEventos->count() > 0 && f->lstEventos->isEnabled());
        m_j->sim->roteiroRecusar(280, QStringLiteral("Indisponível"));
        m_j->sim->limparRecebidos();
        f->lstEventos->setCurrentRow(0);
        QTRY_VERIFY(!f->carregandoVeiculos());  // the button does nothing until they are in
        m_j->sim->limparRecebidos();
        f->btnAtualizar->click();
        QVERIFY(caixaDeEspera());
        QTRY_VERIFY(!caixaDeEspera());
        // The lists held behind the association go as its answer is handled, once its box went.
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{278, 279, 280}));
    }

    // A logoff while the RVS form waits takes the box down; every family's form is hidden and
    // empty, the light cargo and truck-driver ones included.
    void logoffDuranteEspera()
    {
        QVERIFY(m_j->entrar());
        auto* carga = abrir<frmCadEventoMirabeckLight>();
        QVERIFY(carga);
        carga->btnAdicionar->click();
        auto* f = abrir<frmCadEventoRvs>();
        QVERIFY(f);
        f->lstEventos->setCurrentRow(0);
        QTRY_VERIFY(!f->carregandoVeiculos());
        m_j->sim->roteiroSilenciar(280);
        f->btnAtualizar->click();
        QVERIFY(caixaDeEspera());
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 280; }));
        m_j->janela->cancelarLogin(true);
        QVERIFY(!caixaDeEspera());
        QVERIFY(!f->aguardo()->ativa());
        QVERIFY(!f->isVisible() && !carga->isVisible());
        QVERIFY(carga->linhasEvento().isEmpty() && carga->linhasAcao().isEmpty());
        QCOMPARE(carga->veiculosFora->rowCount() + carga->veiculosDentro->rowCount() + carga->lstEventos->count(), 0);
    }

    // A motorcycle alert is stored as one: its form lists it, the RVS form does not; it is
    // deleted with the classic request.
    void motosTipoEExclusao()
    {
        QVERIFY(m_j->entrar());
        auto* f = abrir<frmCadEventoMotos>();
        QVERIFY(f);
        QCOMPARE(m_abertura, (QList<int>{285, 286}));
        const int antes = f->lstEventos->count();
        f->btnAdicionar->click();
        QCOMPARE(textos(f->linhasAcao().at(0)->cboEvento).first(), QStringLiteral("Nenhuma"));
        QVERIFY(!textos(f->linhasAcao().at(0)->cboEvento).contains(QStringLiteral("Todos os sensores")));
        m_j->sim->limparRecebidos();
        f->btnSalvar->click();
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{281, 285, 286}));
        QCOMPARE(simcodec::latin1(m_j->sim->recebidos().at(0).elementos.value(1)), QString());
        QTRY_VERIFY(listaRelida(f, antes + 1));
        QTRY_COMPARE(baseTeste::valor(QStringLiteral("select count(*) from evento where evetpequipamento = 7")).toInt(), antes + 1);

        auto* rvs = abrir<frmCadEventoRvs>();
        QVERIFY(rvs);
        QCOMPARE(rvs->lstEventos->count(), 2);

        m_j->sim->limparRecebidos();
        m_j->caixas->respostas << QMessageBox::Yes;
        f->lstEventos->setCurrentRow(0);
        const uint32_t id = f->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
        f->btnExcluir->click();
        QTRY_COMPARE(m_j->pedidos(), QList<int>{18});
        QCOMPARE(simcodec::numero(m_j->sim->recebidos().at(0).elementos.value(0)), quint64(id));
        QTRY_COMPARE(baseTeste::valor(QStringLiteral("select count(*) from evento where evetpequipamento = 7")).toInt(), antes);
    }

    // Every family from RVS on deletes with the classic request, and the service answers under
    // the family's own code: that answer is the request's, so the alert leaves the store, and
    // nothing is said to have come unasked.
    void exclusaoRespondidaPelaFamilia_data()
    {
        QTest::addColumn<QByteArray>("sufixo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("RVS, 276") << QByteArray("Rvs") << 4;
        QTest::newRow("motos, 282") << QByteArray("Motos") << 7;
        QTest::newRow("reboque, 325") << QByteArray("Rondavelia") << 8;
        QTest::newRow("carga leve, 331") << QByteArray("MirabeckLight") << 9;
        QTest::newRow("caminhoneiro, 340") << QByteArray("TavrinCaminhoneiro") << 10;
    }
    void exclusaoRespondidaPelaFamilia()
    {
        QFETCH(QByteArray, sufixo);
        QFETCH(int, tipo);
        QVERIFY(m_j->entrar());
        tcpClient* principal = nullptr;
        for (tcpClient* t : m_j->janela->findChildren<tcpClient*>())
            if (t->getTipo() == tcpClient::principal)
                principal = t;
        QVERIFY(principal);
        QSignalSpy avisos(principal, &tcpClient::novoEvento);
        QObject eu;
        QVERIFY(QMetaObject::invokeMethod(principal, ("getEventosEntidade" + sufixo).constData(), Q_ARG(QObject*, &eu)));
        const QString daFamilia = QStringLiteral("select eveoid from evento where evetpequipamento = %1").arg(tipo);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(!linhas(daFamilia).isEmpty());
        const QString id = linhas(daFamilia).first();
        m_j->sim->limparRecebidos();
        QVERIFY(QMetaObject::invokeMethod(principal, "excluirEvento", Q_ARG(QObject*, &eu), Q_ARG(uint32_t, id.toUInt())));
        QTRY_COMPARE(m_j->pedidos(), QList<int>{18});
        QTRY_VERIFY(!linhas(daFamilia).contains(id));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(avisos.count(), 0);  // no answer unasked, none unexpected
    }

    // The trailer and light cargo forms ask only for their lists; the light cargo rows offer
    // only the line's codes, and no action value is too small.
    void reboqueECargaLeve()
    {
        QVERIFY(m_j->entrar());
        QVERIFY(abrir<frmCadEventoRondavelia>());
        QCOMPARE(m_abertura, (QList<int>{328, 329}));
        auto* f = abrir<frmCadEventoMirabeckLight>();
        QVERIFY(f);
        QCOMPARE(m_abertura, (QList<int>{334, 335}));
        QVERIFY(f->veiculosFora->rowCount() + f->veiculosDentro->rowCount() > 0);
        f->btnAdicionar->click();
        const QStringList acoes = codigos(f->linhasAcao().at(0)->cboEvento);
        QCOMPARE(textos(f->linhasAcao().at(0)->cboEvento).mid(0, 2), (QStringList{"Nenhuma", "Todos os Sensores"}));
        const QVector<int> permitidas = {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 528, 529, 535};
        for (const QString& c : acoes.mid(2))
            QVERIFY2(permitidas.contains(c.toInt()), qPrintable(c));
        QVERIFY(acoes.contains(QStringLiteral("515")) && !acoes.contains(QStringLiteral("1")));
        QVERIFY(codigos(f->linhasEvento().at(0)->cboEvento).contains(QStringLiteral("510")));
        QVERIFY(!codigos(f->linhasEvento().at(0)->cboEvento).contains(QStringLiteral("102")));
        sFrameEventoItemAbstract* a = f->linhasAcao().at(0);
        escolher(a, 515);
        a->edtValor->setText(QStringLiteral("60"));
        m_j->sim->limparRecebidos();
        f->btnSalvar->click();
        QTRY_COMPARE(m_j->pedidos(), (QList<int>{330, 334, 335}));
        QCOMPARE(simcodec::latin1(m_j->sim->recebidos().at(0).elementos.value(1)), QStringLiteral("515 I 60"));
        QVERIFY(m_j->caixas->caixas.isEmpty());
    }

    // The truck-driver form has the hub store the TD50 messages, asks for the TMS3 layouts and
    // then for each layout's keys; its rows offer them. An administrator keeps the vehicles.
    void caminhoneiroTMS3()
    {
        QVERIFY(m_j->entrar());
        m_j->conf->setLoginAdministrador(true);
        auto* f = abrir<frmCadEventoTavrinCaminhoneiro>();
        QVERIFY(f);
        QCOMPARE(m_abertura, (QList<int>{153, 353, 343, 344, 354, 354}));
        QList<quint64> layouts;
        for (const simQuadro& q : qAsConst(m_quadros))
            if (q.codigo == 354)
                layouts << simcodec::numero(q.elementos.value(0));
        QCOMPARE(layouts, (QList<quint64>{12, 15}));
        QVERIFY(!f->lstVeiculosFora->isHidden() && !f->btnAtualizar->isHidden());
        QTRY_COMPARE(m_j->conf->getDetalheMacroTMS3(15).size(), 3);

        f->btnAdicionar->click();
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        escolher(c, 673);
        QCOMPARE(textos(c->cboLayoutTMS3), (QStringList{"Portas", "Jornada"}));
        c->cboMacroTMS3->setCurrentIndex(c->cboMacroTMS3->findText(QStringLiteral("Abrir porta")));
        QCOMPARE(f->montarDescricaoEvento(), QStringLiteral("673 M 12&3&4&Abrir^porta"));
        escolher(c, 537);
        QCOMPARE(textos(c->cboOperador).size(), 3);  // the TD50 messages the hub stored

        // A layout list someone else asked for brings no key request from this form.
        m_j->sim->limparRecebidos();
        for (tcpClient* t : m_j->janela->findChildren<tcpClient*>())
            if (t->getTipo() == tcpClient::principal)
                t->getLayoutTMS3(m_j->janela.get());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>{353});
    }

    // The main window's mirror of the TMS3 layouts: a list replaces every layout and key, a
    // layout's keys replace that layout's only, an answer without keys changes nothing.
    void tms3NaLoja()
    {
        QVERIFY(m_j->entrar());
        frmMain* j = m_j->janela.get();
        j->getLayoutTMS3Ok(0, {7, 8, 9}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                           {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        QCOMPARE(m_j->conf->getLayoutMacroTMS3().size(), 3);
        j->getDetalhesLayoutTMS3Ok(0, {"7", "7"}, {"1", "2"}, {"3", "4"}, {"Um", "Dois"});
        j->getDetalhesLayoutTMS3Ok(0, {"8"}, {"1"}, {"1"}, {"Outro"});
        j->getDetalhesLayoutTMS3Ok(0, {"7"}, {"5"}, {"6"}, {"Cinco"});
        j->getDetalhesLayoutTMS3Ok(0, {}, {}, {}, {});
        QCOMPARE(m_j->conf->getDetalheMacroTMS3(7), (QList<QStringList>{{"5", "6", "Cinco"}}));
        QCOMPARE(m_j->conf->getDetalheMacroTMS3(8).size(), 1);
        j->getLayoutTMS3Ok(0, {9}, {QStringLiteral("c")}, {QStringLiteral("z")});
        QCOMPARE(m_j->conf->getLayoutMacroTMS3(), (QList<QStringList>{{"9", "c"}}));
        QVERIFY(m_j->conf->getDetalheMacroTMS3(8).isEmpty());
        QVERIFY(m_j->caixas->caixas.isEmpty());
    }

private:
    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 120;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    // The family's form opened and shown; the requests its opening sent in m_abertura and
    // m_quadros.
    template <class F>
    F* abrir()
    {
        F* f = m_j->janela->findChild<F*>();
        if (!f)
            return nullptr;
        m_j->sim->limparRecebidos();
        f->show();
        if (!QTest::qWaitFor([f] { return f->isVisible() && !f->carregandoVeiculos(); }, kEspera)) {
            QTest::qFail("the family's form never loaded its vehicles", __FILE__, __LINE__);
            return nullptr;
        }
        esperarOcioso(*m_j->sim, m_j->janela.get());
        m_abertura = m_j->pedidos();
        m_quadros.clear();
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.tipo == 'C' && q.conexao == m_j->sim->conexaoPrincipal())
                m_quadros << q;
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        return f->isVisible() ? f : nullptr;
    }

    std::unique_ptr<janelaSim> m_j;
    QList<int> m_abertura;
    QList<simQuadro> m_quadros;
};

QTEST_MAIN(TestAlertasFamilias)
#include "test_alertasfamilias.moc"
