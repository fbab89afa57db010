// Central areas, reference points and routes of the map windows, the reference-point editor,
// KML route import, and the online areas: list, copy, page address and calls, import files and
// their inconsistencies, with the simulator's side of them; the central lists read from the
// store in slices.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QPointer>
#include <QScopeGuard>
#include <QProgressBar>
#include <QTextBrowser>
#include <QtTest>
#include <cstring>
#include <functional>
#include <set>

#include "ambienteteste.h"
#include "carregamento.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "depoisdolimite.h"
#include "modal.h"
#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "dispatch/comandos.h"
#include "ui/main/limitesemjanela.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "janelasteste.h"
#include "ocioso.h"
#include "net/tcpclient.h"
#include "platform/memorialivre.h"
#include "simareasonline.h"
#include "simcodec.h"
#include "sessaoteste.h"
#include "simgeografia.h"
#include "store/dadosareacircular.h"
#include "store/dadospontoreferencia.h"
#include "store/listacentral.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/tabelamonitor.h"
#include "platform/limiteespera.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadareajaembarcada.h"
#include "platform/apresentadoradiado.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmcadareaonlinewebframe.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/areas/frmimpareainconsistencias.h"
#include "ui/areas/frmimpareamodelo.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/areas/importacaoareas.h"
#include "ui/main/frmmain.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmcadareaavd.h"

namespace {

template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// The simulated areas as they were: a test that deletes puts them back.
struct guardaGeografia {
    simGeografia* g;
    QList<simAreaPoligono> areas;
    QList<simAreaAvd> avd;
    QList<simAreaCircular> circulares;
    explicit guardaGeografia(simServidor& s)
        : g(s.modulo<simGeografia>()), areas(g->listaAreas), avd(g->areasAvd), circulares(g->areasCirculares) {}
    ~guardaGeografia()
    {
        g->listaAreas = areas;
        g->areasAvd = avd;
        g->areasCirculares = circulares;
    }
};

uint64_t numero(const simQuadro& q, int tag) { return simCampo::numero(q, tag); }
double real(const simQuadro& q, int tag) { return simCampo::real(q, tag); }

QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.texto;
    return r;
}

QStringList itens(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QString arquivo(const QTemporaryDir& d, const QString& nome, const QByteArray& conteudo)
{
    const QString caminho = d.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

QByteArray kmlPasta(const QString& nome, const QString& coordenadas)
{
    return "<Folder><name>" + nome.toUtf8() + "</name><Placemark><name>p</name><LineString><coordinates>\n"
           + coordenadas.toUtf8() + "\n</coordinates></LineString></Placemark></Folder>";
}

// `n` points of a line string, one per line.
QString coordenadas(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("-49.%1,-25.%1").arg(i, 4, 10, QLatin1Char('0'));
    return l.join(QLatin1Char('\n'));
}

QByteArray kml(const QByteArray& corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
           + corpo + "</Document></kml>";
}


// Real boxes, each noted as it opens ("title|text"); file dialogs answered from a list.
class caixasDeVerdade : public apresentador
{
public:
    QStringList abertas;
    QStringList arquivos;
    QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, QWidget* pai, const QString& titulo,
                                         const QString& texto, QMessageBox::StandardButtons botoes,
                                         QMessageBox::StandardButton padrao) override
    {
        abertas << titulo + QLatin1Char('|') + texto;
        return apresentador::mensagem(icone, pai, titulo, texto, botoes, padrao);
    }
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override
    {
        return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
    }
};

// The operator: whatever modal window is up gets its default button (a box's, or "&Ok")
// clicked, as a mouse would; one still up at the next look did not close by its own button:
// it is noted and closed as the window manager's close button would. `antes` sees each window
// first and may keep it for the test (true) that time.
class operador : public QObject
{
public:
    QStringList naoFecharam;
    std::function<bool(QDialog*)> antes;

    operador()
    {
        m_tique.setInterval(10);
        connect(&m_tique, &QTimer::timeout, this, [this] { olhar(); });
        m_tique.start();
    }

private:
    void olhar()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || janelasTeste::doLogin(d))
            return;
        if (d->property("nelviPressionado").toBool()) {
            naoFecharam << d->windowTitle() + QLatin1Char('|')
                               + (qobject_cast<QMessageBox*>(d) ? qobject_cast<QMessageBox*>(d)->text() : QString());
            d->done(QDialog::Rejected);
            return;
        }
        if (antes && antes(d))
            return;
        QAbstractButton* botao = nullptr;
        if (auto* m = qobject_cast<QMessageBox*>(d))
            botao = m->defaultButton() ? m->defaultButton() : m->buttons().value(0);
        else
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("&Ok") || b->isDefault())
                    botao = b;
        if (!botao)
            return;
        d->setProperty("nelviPressionado", true);
        botao->click();  // nothing happens when the window takes no input
    }

    QTimer m_tique;
};

}  // namespace

class TestAreas : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;

    simServidor& sim() { return *m_j->sim; }
    cliConf* conf() { return m_j->conf.get(); }
    apresentadorGravador& caixas() { return *m_j->caixas; }
    sMapa* mapa() { return m_j->janela->mapa; }
    FrmCadAreaOnline* online() { return m_j->janela->findChild<FrmCadAreaOnline*>(); }

    QList<simQuadro> pedidos(uint16_t codigo) const
    {
        QList<simQuadro> r;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.tipo == 'C' && q.codigo == codigo)
                r << q;
        return r;
    }
    bool esperar(uint16_t codigo, int quantos)
    {
        return sim().esperarQuadro([&](const simQuadro&) { return pedidos(codigo).size() >= quantos; }, kEspera);
    }
    // "Importar várias" of a file of two routes, the service silent on their saves: the
    // batch's wait once both are sent (null when they were not), the saves asked before it in
    // `antes`. The recorded boxes are cleared first.
    static bool temRota(const frmCadRota* l, const char* nome)
    {
        for (int i = 0; i < l->lista()->count(); ++i)
            if (l->lista()->item(i)->text().contains(QStringLiteral(": %1 Raio").arg(QLatin1String(nome))))
                return true;
        return false;
    }
    esperaEnvio* importarDuasSemResposta(const QTemporaryDir& d, int* antes)
    {
        frmCadRota* l = mapa()->cadRota;
        l->show();
        if (!esperarOcioso(sim(), m_j->janela.get()))
            return nullptr;
        caixas().caixas.clear();
        sim().roteiroSilenciar(268);
        *antes = pedidos(268).size();
        caixas().arquivos << arquivo(d, QStringLiteral("v.kml"),
                                     kml(kmlPasta("b", "-49.1,-25.1\n-49.2,-25.2") + kmlPasta("A", "-48.1,-24.1\n-48.2,-24.2")));
        noModal<QDialog>([](QDialog* r) { r->accept(); });
        l->importarVarias();
        esperaEnvio* envio = l->findChild<esperaEnvio*>();
        return envio && esperar(268, *antes + 2) ? envio : nullptr;
    }
    QList<int> codigosDesde(int inicio) const
    {
        QList<int> r;
        const QList<simQuadro> todos = m_j->sim->recebidos();
        for (int i = inicio; i < todos.size(); ++i)
            if (todos[i].tipo == 'C')
                r << todos[i].codigo;
        return r;
    }
    // The online list loaded to its end.
    bool carregarOnline()
    {
        FrmCadAreaOnline* o = online();
        const int antes = pedidos(411).size();
        o->exibir();
        return esperar(411, antes + 1) && QTest::qWaitFor([o] { return !o->carregando(); }, kEspera)
               && !carregando(o);
    }
    int linhaDe(const QString& nome)
    {
        const modeloAreasOnline* m = online()->modelo;
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->texto(i, FrmCadAreaOnline::colNome) == nome)
                return i;
        return -1;
    }

    // For one test, the real presenter (each box noted as it opens, "title|text") and an
    // operator who answers every box but the ones `guardar` keeps for the test; the recording
    // presenter is back at its end.
    struct caixasReais {
        TestAreas* t;
        caixasDeVerdade* caixas = new caixasDeVerdade;
        operador op;
        caixasReais(TestAreas* t, std::function<bool(QDialog*)> guardar) : t(t)
        {
            t->conf()->setApresentador(std::unique_ptr<apresentador>(caixas));
            op.antes = std::move(guardar);
        }
        ~caixasReais()
        {
            auto g = std::make_unique<apresentadorGravador>();
            t->m_j->caixas = g.get();
            t->conf()->setApresentador(std::move(g));
        }
    };
    // Every box said since the test began, "title|text", whichever presenter showed it.
    QStringList ditas(const caixasReais* reais)
    {
        if (reais)
            return reais->caixas->abertas;
        QStringList r;
        for (const caixaGravada& c : caixas().caixas)
            r << c.titulo + QLatin1Char('|') + c.texto;
        return r;
    }
    // Lets `ms` of the event loop's time go by, and the turns due then: for a check that nothing
    // happens meanwhile.
    static bool passar(int ms)
    {
        bool passou = false;
        QTimer::singleShot(ms, [&passou] { passou = true; });
        const bool ok = QTest::qWaitFor([&passou] { return passou; }, kEspera);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return ok;
    }

    // The recording presenter back and a new login (after a test that ended the session).
    void novaSessao()
    {
        auto gravador = std::make_unique<apresentadorGravador>();
        m_j->caixas = gravador.get();
        conf()->setApresentador(std::move(gravador));
        QVERIFY(m_j->entrar());
        sim().roteiroSilenciar(413);
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Qt takes localeAwareCompare's collator once per thread, from the locale then in force:
        // taken here, before any test changes the default locale, as a program's first sort does.
        QString::localeAwareCompare(QStringLiteral("a"), QStringLiteral("b"));
        QApplication::setQuitOnLastWindowClosed(false);
        m_j = std::make_unique<janelaSim>(simConfig());
        QVERIFY(m_j->entrar());
        sim().roteiroSilenciar(413);  // no web page in these tests
    }

    void cleanupTestCase() { m_j.reset(); }


    void init()
    {
        caixas().caixas.clear();
        caixas().respostas.clear();
        caixas().arquivos.clear();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        for (uint16_t c : {26, 27, 34, 36, 40, 41, 190, 191, 268, 410, 411, 416, 417})
            sim().roteiroLimpar(c);
        sim().roteiroSilenciar(413);  // no web page in these tests
        // A test that ended the session, or failed before it logged in again, leaves a new one.
        if (m_j->janela->getEstadoLogin() != 1)
            novaSessao();
    }

    // ---- the reference-point editor

    void editorCantos()
    {
        frmPontoReferencia e(nullptr, conf());
        auto* latSup = filho<QLineEdit>(&e, "ledtLatSupEsq");
        auto* latInf = filho<QLineEdit>(&e, "ledtLatInfDir");
        auto* lonSup = filho<QLineEdit>(&e, "ledtLongSupEsq");
        auto* lonInf = filho<QLineEdit>(&e, "ledtLongInfDir");
        QCOMPARE(QStringList({latSup->text(), latInf->text(), lonSup->text(), lonInf->text()}),
                 QStringList({"0.000270", "-0.000270", "-0.000270", "0.000270"}));
        e.setLatCentralGrau("-25");
        e.setLatCentralMinuto("30");
        e.setLatCentralSegundo("0.00");
        e.setAltura(1000);
        QCOMPARE(latSup->text(), QStringLiteral("-25.495504"));
        QCOMPARE(latInf->text(), QStringLiteral("-25.504496"));
        e.setLongCentralGrau("-49");
        e.setLongCentralMinuto("15");
        e.setLongCentralSegundo("30.5");
        filho<QSpinBox>(&e, "spbLargura")->setValue(400);
        QCOMPARE(lonSup->text(), QStringLiteral("-49.260271"));
        QCOMPARE(lonInf->text(), QStringLiteral("-49.256674"));
        // "-00" with 30 minutes lies south of the equator.
        e.setLatCentralGrau("-00");
        e.setAltura(30);
        QVERIFY(std::abs(e.getLatSupEsq() + e.getLatInfDir() + 1.0) < 1e-6);
        // The width box widens by 8 % and keeps its minimum.
        for (auto [dado, mostrado] : {std::pair{100, 108}, std::pair{10, 30}, std::pair{1000, 1080}}) {
            e.setLargura(dado);
            QCOMPARE(filho<QSpinBox>(&e, "spbLargura")->value(), mostrado);
        }
    }

    void editorCamposDigitados()
    {
        frmPontoReferencia e(nullptr, conf());
        struct caso {
            const char* campo;
            const char* digitado;
            const char* fica;
        };
        const caso casos[] = {{"ledtLatCentralGrau", "95", "90"},    {"ledtLongCentralGrau", "-200", "-180"},
                              {"ledtLatCentralGrau", "ab", ""},      {"ledtLongCentralGrau", "-", "-"},
                              {"ledtNome", "Patio (1)", "Patio (1)"}};
        for (const caso& c : casos) {
            auto* campo = filho<QLineEdit>(&e, c.campo);
            campo->clear();
            QTest::keyClicks(campo, QString::fromUtf8(c.digitado));
            QCOMPARE(campo->text(), QString::fromUtf8(c.fica));
        }
        QString acentuado = QStringLiteral("Pátio");
        int pos = 0;
        QCOMPARE(filho<QLineEdit>(&e, "ledtNome")->validator()->validate(acentuado, pos), QValidator::Invalid);
        auto* descricao = filho<QTextEdit>(&e, "tedtDescricao");
        descricao->setPlainText(QString(300, QLatin1Char('x')));
        QCOMPARE(descricao->toPlainText().size(), 255);
    }

    void editorAcoesEValidacao()
    {
        frmPontoReferencia e(nullptr, conf());
        e.adicionarItemAcao("12 O 1");
        e.adicionarItemAcao();
        e.adicionarItemAcao("10 O 0");
        auto linhas = e.findChildren<sFrameEventoItem*>();
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(0)->cboEvento->itemText(0), tr("Nenhuma"));
        QSignalSpy aceito(&e, &QDialog::accepted);
        e.setNome("  ");
        filho<QPushButton>(&e, "btnOk")->click();
        e.setNome("Doca  1");
        filho<QLineEdit>(&e, "ledtLatCentralMinuto")->clear();
        filho<QPushButton>(&e, "btnOk")->click();
        QCOMPARE(textos(caixas().caixas), QStringList({"Nome inválido!", "Latitude inválida!"}));
        e.setLatCentralMinuto("0");
        filho<QPushButton>(&e, "btnOk")->click();
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(e.poreacao, QStringLiteral("12 O 1 10 O 0"));
        QCOMPARE(e.getNome(), QStringLiteral("Doca 1"));
        // With every row but one removed, the last stays.
        e.limpar();
        e.adicionarItemAcao();
        QTest::qWait(0);
        auto* unica = e.findChild<sFrameEventoItem*>();
        unica->btnRem->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(e.findChildren<sFrameEventoItem*>().size(), 1);
        // No row at all: the first check.
        e.limpar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        caixas().caixas.clear();
        filho<QPushButton>(&e, "btnOk")->click();
        QCOMPARE(textos(caixas().caixas), QStringList({"Não há nenhuma ação!"}));
    }

    // An action of a code the rows do not offer shows by its code and goes back as it came,
    // where it used to turn into "Nenhuma" and be dropped.
    void editorAcaoForaDoCatalogo()
    {
        frmPontoReferencia e(nullptr, conf());
        e.adicionarItemAcao("999 O 1");
        e.adicionarItemAcao("12 O 1");
        QCOMPARE(e.findChildren<sFrameEventoItem*>().value(0)->cboEvento->currentText(), QStringLiteral("999"));
        e.setNome("Doca 2");
        QSignalSpy aceito(&e, &QDialog::accepted);
        filho<QPushButton>(&e, "btnOk")->click();
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(e.poreacao, QStringLiteral("999 O 1 12 O 1"));
    }

    void mapaSalvaPontoPeloEditor()
    {
        const int antes = pedidos(38).size();
        const auto original = mapa()->executarDialogo;
        mapa()->executarDialogo = [](QDialog* d) {
            auto* e = qobject_cast<frmPontoReferencia*>(d);
            e->setNome(QStringLiteral("Portaria"));
            filho<QPushButton>(e, "btnOk")->click();
            return d->result();
        };
        mapa()->adicionarPontoReferencia();
        QVERIFY(esperar(38, antes + 1));
        const simQuadro q = pedidos(38).last();
        QCOMPARE(simCampo::texto(q, 0), QStringLiteral("Portaria"));
        QCOMPARE(simCampo::texto(q, 6), QString());  // the one row left at "Nenhuma"
        mapa()->executarDialogo = original;
        // The acceptance opens the docked map's reference-point list, which reloads.
        QVERIFY(QTest::qWaitFor([this] { return mapa()->cadPontoReferencia->isVisible()
                                                && !carregando(mapa()->cadPontoReferencia); }, kEspera));
        QVERIFY(itens(mapa()->cadPontoReferencia->lista()).contains(QStringLiteral("teste: Portaria")));
        mapa()->cadPontoReferencia->close();
    }

    // The editor a map's list opens ("Editar") closes as it saves: the list waits on the save,
    // under its sign over the whole window, its bound running. Unanswered past the bound, the
    // list says the change was not confirmed and is given back as it was; the late confirmation
    // is told once, and the list then shows the item as the service has it.
    void editorDaListaSemResposta_data()
    {
        QTest::addColumn<bool>("areaAvd");
        QTest::newRow("ponto de referência") << false;
        QTest::newRow("área AVD") << true;
    }

    void editorDaListaSemResposta()
    {
        QFETCH(bool, areaAvd);
        const guardaGeografia guarda(sim());
        QDialog* l = areaAvd ? static_cast<QDialog*>(mapa()->cadAreaAvd) : mapa()->cadPontoReferencia;
        const uint16_t salvar = areaAvd ? 191 : 39;
        auto* lista = l->findChild<QListWidget*>();
        QPushButton* editar = nullptr;
        for (QPushButton* b : l->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == QLatin1String("Editar"))
                editar = b;
        QVERIFY(editar);
        janelasTeste::abrir(l);
        QTRY_VERIFY(carregada(l) && lista->count() > 0);
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        const QString antes = lista->item(0)->text();
        const QString nome = QStringLiteral("Renomeado pela lista");
        lista->clearSelection();
        lista->item(0)->setSelected(true);

        sim().roteiroSilenciar(salvar);
        const auto soltar = qScopeGuard([this, salvar] { sim().roteiroLimpar(salvar); });
        const int enviados = pedidos(salvar).size();
        caixas().caixas.clear();
        noModal<QDialog>([nome](QDialog* editor) {
            auto* campo = filho<QLineEdit>(editor, "ledtNome");
            campo->clear();
            QTest::keyClicks(campo, nome);
            QPushButton* ok = filho<QPushButton>(editor, "btnOk");
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(editar, Qt::LeftButton);
        QVERIFY(esperar(salvar, enviados + 1));
        const simQuadro pedido = pedidos(salvar).last();
        QCOMPARE(simCampo::texto(pedido, 1), nome);
        QCOMPARE(conf()->getComando(pedido.ticket).solicitante, static_cast<QObject*>(l));
        esperaPedido* e = esperaPedido::da(l);
        QVERIFY(e && e->ativa());
        QTRY_VERIFY(e->comSinal());
        QVERIFY(!editar->isEnabled());
        // Not confirmed, the editor comes back with what was typed: closed here.
        QString devolvido;
        noModal<QDialog>([&devolvido, l](QDialog* editor) {
            if (editor != l)
                devolvido = filho<QLineEdit>(editor, "ledtNome")->text();
            editor->reject();
        });
        {
            const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
            QTRY_VERIFY(!e->ativa());
            QTRY_COMPARE(textos(caixas().caixas),
                         QStringList{esperaResposta::textoNaoConfirmado(0) + QStringLiteral("\n\n")
                                     + edicaoDevolvida::textoMantido()});
        }
        QTRY_COMPARE(devolvido, nome);
        QCOMPARE(caixas().caixas.last().titulo, l->windowTitle());
        QVERIFY(l->isVisible() && editar->isEnabled());
        QCOMPARE(lista->item(0)->text(), antes);

        // The service carries it out late.
        sim().roteiroLimpar(salvar);
        sim().responderEmbutido(pedido);
        QTRY_VERIFY(!itens(lista).filter(QStringLiteral(": ") + nome).isEmpty());
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QTRY_VERIFY(carregada(l));
        QCOMPARE(textos(caixas().caixas),
                 QStringList({esperaResposta::textoNaoConfirmado(0) + QStringLiteral("\n\n")
                                  + edicaoDevolvida::textoMantido(),
                              esperaResposta::textoConfirmadoTarde()}));
        QVERIFY(!itens(lista).contains(antes));
        l->close();
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
    }

    // Saved from the map itself (no list opened the editor), the save waits on no window: past
    // the bound one box over the main window, named by the point saved, says it was not
    // confirmed, and the late confirmation takes its place; a refusal is named the same way.
    void mapaSalvaSemResposta()
    {
        limiteSemJanela* limites = limiteSemJanela::de(conf());
        sim().roteiroSilenciar(38);
        const auto soltar = qScopeGuard([this] { sim().roteiroLimpar(38); });
        const int antes = pedidos(38).size();
        caixas().caixas.clear();
        const auto digitar = [](frmPontoReferencia* e) {
            auto* campo = filho<QLineEdit>(e, "ledtNome");
            campo->clear();
            QTest::keyClicks(campo, QStringLiteral("Guarita"));
            QTest::mouseClick(filho<QPushButton>(e, "btnOk"), Qt::LeftButton);
        };
        // A save that failed brings the editor back with what was typed: closed here.
        QString devolvido;
        const auto devolvidoFechar = [&devolvido](frmPontoReferencia* e) {
            devolvido = filho<QLineEdit>(e, "ledtNome")->text();
            e->reject();
        };
        const QString mantido = QStringLiteral("\n\n") + edicaoDevolvida::textoMantido();
        noModal<frmPontoReferencia>(digitar);
        mapa()->adicionarPontoReferencia();
        QVERIFY(esperar(38, antes + 1));
        const simQuadro pedido = pedidos(38).last();
        QCOMPARE(conf()->getComando(pedido.ticket).solicitante, static_cast<QObject*>(mapa()));
        QTRY_VERIFY(limites->aguarda(pedido.ticket));
        noModal<frmPontoReferencia>(devolvidoFechar);
        {
            const limiteCurto<limiteSemJanela> curto(limites, 40, esperaResposta::kLimiteMs);
            QTRY_COMPARE(textos(caixas().caixas), QStringList{esperaResposta::textoNaoConfirmado(1) + mantido});
        }
        QTRY_COMPARE(devolvido, QStringLiteral("Guarita"));
        const QString ponto = QStringLiteral("Ponto de referência \"Guarita\"");
        QCOMPARE(caixas().caixas.last().titulo, ponto);
        sim().roteiroLimpar(38);
        sim().responderEmbutido(pedido);
        QTRY_COMPARE(textos(caixas().caixas), QStringList({esperaResposta::textoNaoConfirmado(1) + mantido,
                                                           esperaResposta::textoConfirmadoTarde()}));
        QTRY_VERIFY(carregada(mapa()->cadPontoReferencia));
        QVERIFY(itens(mapa()->cadPontoReferencia->lista()).contains(QStringLiteral("teste: Guarita")));
        mapa()->cadPontoReferencia->close();

        sim().roteiroRecusar(38, QStringLiteral("Nome em uso"));
        caixas().caixas.clear();
        devolvido.clear();
        noModal<frmPontoReferencia>([digitar, devolvidoFechar](frmPontoReferencia* e) {
            digitar(e);
            noModal<frmPontoReferencia>(devolvidoFechar);
        });
        mapa()->adicionarPontoReferencia();
        QTRY_COMPARE(textos(caixas().caixas),
                     QStringList{ponto + QStringLiteral(": o servidor recusou o pedido.\nNome em uso") + mantido});
        QCOMPARE(caixas().caixas.last().titulo, ponto);
        QTRY_COMPARE(devolvido, QStringLiteral("Guarita"));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
    }

    void gradeCriaPontoNoVeiculo()
    {
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        grade->setCurrentIndex(grade->model()->index(0, 0));
        const uint32_t veioid = grade->getVeioidSelecionado();
        QVERIFY(veioid != 0);
        const dadosVeiculo_posicao p = conf()->getVeiculo_posicao(veioid);
        const int antes = pedidos(38).size();
        noModal<frmPontoReferencia>([](frmPontoReferencia* e) {
            QCOMPARE(e->findChildren<sFrameEventoItem*>().size(), 1);
            e->setNome(QStringLiteral("No caminhao"));
            filho<QPushButton>(e, "btnOk")->click();
        });
        grade->cmdCriarPontoReferencia();
        QVERIFY(esperar(38, antes + 1));
        const simQuadro q = pedidos(38).last();
        QCOMPARE(simCampo::texto(q, 0), QStringLiteral("No caminhao"));
        // 60 x 60 m around the position, to the precision of the seconds' two decimals.
        QVERIFY(std::abs((real(q, 2) + real(q, 4)) / 2 - p.getVeiplatitude()) < 1e-5);
        QVERIFY(std::abs((real(q, 3) + real(q, 5)) / 2 - p.getVeiplongitude()) < 1e-5);
        QVERIFY(std::abs(real(q, 2) - real(q, 4) - 60 / 111212.37993707867) < 1e-6);
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        mapa()->cadPontoReferencia->close();
    }

    // ---- the three lists of a map window

    void listaAreas()
    {
        const guardaGeografia guarda(sim());
        frmCadArea* l = mapa()->cadArea;
        l->show();
        QVERIFY(carregando(l));
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        QStringList lidos = itens(l->lista());
        QCOMPARE(lidos.first(), QStringLiteral("teste: Lago_3"));
        lidos.sort();
        QCOMPARE(lidos, QStringList({"admin: Porto de Santos", "teste: Lago_3", "teste: Pátio central"}));
        l->filtro()->setText("ADMIN");
        l->btnSelTodos_clicked();
        QSignalSpy exibir(l, &frmCadArea::exibirArea);
        l->exibir();
        QCOMPARE(exibir.count(), 1);
        QCOMPARE(exibir.at(0).at(0).value<QList<uint32_t>>().size(), 3);  // hidden ones too
        QVERIFY(!l->isVisible());
        // Two selected, one current: one delete each, items gone once the service accepts them.
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        QCOMPARE(l->filtro()->text(), QStringLiteral("ADMIN"));
        l->lista()->setCurrentRow(0);
        l->lista()->clearSelection();
        l->lista()->item(0)->setSelected(true);
        l->lista()->findItems(QStringLiteral("admin: Porto de Santos"), Qt::MatchExactly).first()->setSelected(true);
        caixas().respostas << QMessageBox::Yes;
        const int antes = pedidos(34).size();
        l->excluir();
        QVERIFY(esperar(34, antes + 2));
        QCOMPARE(numero(pedidos(34).at(antes), 0), 12u);
        QTRY_COMPARE(l->lista()->count(), 1);
        // A refused list gives the window back with what the store held; the next load shows
        // what the service kept.
        sim().roteiroRecusar(410, QStringLiteral("Falha"));
        l->show();
        QVERIFY(carregando(l));
        QTRY_VERIFY(!carregando(l));
        QCOMPARE(l->lista()->count(), 1);
        sim().roteiroLimpar(410);
        l->close();
        QCOMPARE(l->filtro()->text(), QString());
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        QCOMPARE(itens(l->lista()), QStringList({"teste: Pátio central"}));
        l->close();
        // Without the right nothing is asked.
        const uint64_t direitos = conf()->perm_visualizacao;
        conf()->perm_visualizacao &= ~uint64_t(0x80);
        const int pedidos410 = pedidos(410).size();
        l->show();
        conf()->perm_visualizacao = direitos;
        QCOMPARE(textos(caixas().caixas).last(), QStringLiteral("Permissão negada!"));
        QCOMPARE(caixas().caixas.last().titulo, QStringLiteral("Restrição"));
        QVERIFY(!l->isVisible());
        QCOMPARE(pedidos(410).size(), pedidos410);
    }

    void listaRotas()
    {
        sim().modulo<simGeografia>()->listaRotas << simRotaSim{77, QStringLiteral("R1"), QStringLiteral("teste"), 100, 0};
        // Its count of points travels in 16 bits: a route past them says the most they hold.
        sim().modulo<simGeografia>()->rotas.insert(77, QVector<simPontoGeo>(100000).toList());
        frmCadRota* l = mapa()->cadRota;
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        QVERIFY(itens(l->lista()).contains(QStringLiteral("teste: R1 Raio: 100 metros")));
        QStringList r77;
        for (const QStringList& r : conf()->getRotas())
            if (r.value(0) == QLatin1String("77"))
                r77 = r;
        QCOMPARE(r77.value(4), QStringLiteral("65535"));
        // No current item: nothing.
        l->lista()->setCurrentRow(-1);
        const int antes27 = pedidos(27).size();
        l->editar();
        QVERIFY(l->isVisible());
        l->lista()->setCurrentRow(itens(l->lista()).indexOf(QStringLiteral("teste: R1 Raio: 100 metros")));
        l->editar();
        QVERIFY(esperar(27, antes27 + 1));
        const simQuadro q = pedidos(27).last();
        QCOMPARE(numero(q, 0), 77u);
        QCOMPARE(conf()->getComando(q.ticket).dados.toList(), QVariantList({77u, true}));
        QVERIFY(!l->isVisible());
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        l->lista()->setCurrentRow(0);
        caixas().respostas << QMessageBox::No;
        const int antes25 = pedidos(25).size();
        l->excluir();
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));  // whatever the client wrote has been read
        QCOMPARE(pedidos(25).size(), antes25);
        caixas().respostas << QMessageBox::Yes;
        l->excluir();
        QVERIFY(esperar(25, antes25 + 1));
        l->close();
    }

    void listaPontos()
    {
        frmCadPontoReferencia* l = mapa()->cadPontoReferencia;
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l) && l->lista()->count() > 1; }, kEspera));
        QSignalSpy editar(l, &frmCadPontoReferencia::editar_ponto_referencia);
        l->editar();
        l->btnSelTodos_clicked();
        l->editar();
        QCOMPARE(textos(caixas().caixas),
                 QStringList({"Selecione um ponto para editar!", "Selecione somente um ponto para editar!"}));
        l->lista()->clearSelection();
        l->lista()->item(0)->setSelected(true);
        l->lista()->setCurrentRow(0);
        QSignalSpy remover(l, &frmCadPontoReferencia::removerPontoReferencia);
        caixas().respostas << QMessageBox::Yes;
        const int antes = pedidos(40).size();
        l->excluir();
        QVERIFY(esperar(40, antes + 1));
        QCOMPARE(remover.count(), 1);  // off the map before the delete
        QVERIFY(l->isVisible());
        l->close();
    }

    // ---- KML route import

    void kmlUmaRota()
    {
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        QList<QList<ponto>> criados;
        const auto ligacao = connect(l, &frmCadRota::criarRotaPontos, this, [&](QList<ponto> p) { criados << p; });
        const int maximo = tcpClient::kMaxPontosRota;
        struct caso {
            QByteArray conteudo;
            int pontos;       // -1: nothing handed to the map
            QString caixa;
        };
        const QByteArray linha = kml("<Placemark><Point><coordinates>-49.1,-25.1,0</coordinates></Point></Placemark>"
                                     "<Placemark><LineString><coordinates>\n\t-49.2, -25.2,0\n\n-49.3,-25.3\n"
                                     "</coordinates></LineString></Placemark>");
        const QList<caso> casos = {
            {linha, 2, QStringLiteral("Rota importada com sucesso!")},
            // Tuples apart by any white space, on one line as well: KML has them so.
            {kml("<Placemark><LineString><coordinates>-49.2,-25.2,0 -49.3,-25.3,0</coordinates></LineString></Placemark>"),
             2, QStringLiteral("Rota importada com sucesso!")},
            {kml("<LineString><coordinates>\t-49.2, -25.2 -49.3 ,-25.3\t-49.4,-25.4\n-49.5,-25.5,10"
                 "</coordinates></LineString>"),
             4, QStringLiteral("Rota importada com sucesso!")},
            // A single point is a place mark, no route.
            {kml("<Placemark><Point><coordinates> -49.2,-25.2,0 </coordinates></Point></Placemark>"), -1,
             QStringLiteral("Rota sem nenhuma coordenada.")},
            {kml("<Placemark><LineString><coordinates>\nx,-25.1\n-49,-25\n</coordinates></LineString></Placemark>"),
             -1, QStringLiteral("Falha ao converter a coordenada: x, -25.1")},
            {QByteArray("<kml><Document></Document></kml>"), -1, QStringLiteral("Arquivo KML inválido!")},
            // Numbers that are no place on the globe, named by their point.
            {kml("<LineString><coordinates>\n-49,-25\nnan,-25\n</coordinates></LineString>"), -1,
             QStringLiteral("Coordenada inválida no ponto 2: nan, -25")},
            {kml("<LineString><coordinates>\n-49,inf\n-48,-24\n</coordinates></LineString>"), -1,
             QStringLiteral("Coordenada inválida no ponto 1: -49, inf")},
            {kml("<LineString><coordinates>\n-49,-25\n-48,-24\n-181,-24\n</coordinates></LineString>"), -1,
             QStringLiteral("Coordenada inválida no ponto 3: -181, -24")},
            {kml("<LineString><coordinates>\n-49,-25\n-48,90.5\n</coordinates></LineString>"), -1,
             QStringLiteral("Coordenada inválida no ponto 2: -48, 90.5")},
            {kml("<LineString><coordinates>\n-180,-90\n180,90\n</coordinates></LineString>"), 2,
             QStringLiteral("Rota importada com sucesso!")},
            {kml("<coordinates>\n-49,-25\n-48,-24\n</coordinates><broken"), 2, QStringLiteral("Rota importada com sucesso!")},
            // Line ends of another system read as the same lines.
            {kml("<LineString><coordinates>\r\n-49,-25\r\n-48,-24\r\n</coordinates></LineString>"), 2,
             QStringLiteral("Rota importada com sucesso!")},
            // As many points as a route keeps in order, and more: past its points' 16-bit index.
            {kml(kmlPasta("R", coordenadas(maximo))), maximo, QStringLiteral("Rota importada com sucesso!")},
            {kml(kmlPasta("R", coordenadas(maximo + 1))), -1,
             QStringLiteral("O arquivo \"%1\" tem uma rota de 65536 pontos; o máximo é 65535 pontos.")},
            {kml(kmlPasta("R", coordenadas(65537))), -1,
             QStringLiteral("O arquivo \"%1\" tem uma rota de 65537 pontos; o máximo é 65535 pontos.")},
        };
        QCOMPARE(maximo, 65535);
        for (const caso& c : casos) {
            caixas().caixas.clear();
            criados.clear();
            const QString nome = arquivo(d, QStringLiteral("r.kml"), c.conteudo);
            caixas().arquivos << nome;
            l->importar();
            const QString caixa = c.caixa.contains(QLatin1String("%1")) ? c.caixa.arg(nome) : c.caixa;
            QCOMPARE(textos(caixas().caixas), QStringList{caixa});  // one box: the one that says why
            QCOMPARE(criados.size(), c.pontos < 0 ? 0 : 1);
            if (c.pontos >= 0) {
                const QList<ponto> pontos = criados.first();
                QCOMPARE(pontos.size(), c.pontos);
                QCOMPARE(pontos.first().raio, 0u);
            }
        }
        // A cancelled file dialog does nothing.
        caixas().caixas.clear();
        caixas().arquivos << QString();
        l->importar();
        QVERIFY(caixas().caixas.isEmpty());
        disconnect(ligacao);
    }

    void kmlVariasRotas()
    {
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        const auto importar = [&](const QByteArray& conteudo) {
            caixas().arquivos << arquivo(d, QStringLiteral("v.kml"), conteudo);
            noModal<QDialog>([](QDialog* r) { r->accept(); });
            l->importarVarias();
        };
        const int antes = pedidos(268).size();
        importar(kml(kmlPasta("b", "-49.1,-25.1\n-49.2,-25.2") + kmlPasta("A", "-48.1,-24.1\n-48.2,-24.2\n-48.3,-24.3")));
        QVERIFY(esperar(268, antes + 2));
        const QList<simQuadro> q = pedidos(268).mid(antes);
        QCOMPARE(simCampo::texto(q.at(0), 0), QStringLiteral("A"));
        QCOMPARE(simCampo::texto(q.at(1), 0), QStringLiteral("b"));
        QCOMPARE(numero(q.at(0), 1), 100u);
        QCOMPARE(numero(q.at(0), 2), 1u);
        QCOMPARE(q.at(0).bruto.size(), 3 * 532);
        QCOMPARE(qFromLittleEndian<qint32>(q.at(0).bruto.constData() + 512), 0);
        // Said once the service has answered both.
        QTRY_COMPARE(textos(caixas().caixas), QStringList{QStringLiteral("Informações enviadas ao servidor!")});
        // A bad coordinate in any folder: nothing sent.
        caixas().caixas.clear();
        importar(kml(kmlPasta("C", "-49.1,-25.1\n-49.2,-25.2") + kmlPasta("D", "x,-25.1\n-49,-25")));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(pedidos(268).size(), antes + 2);
        QCOMPARE(textos(caixas().caixas), QStringList({"Falha ao converter a coordenada: x, -25.1"}));
        // An invalid coordinate, named by its point: nothing sent either.
        caixas().caixas.clear();
        QSignalSpy enviadas(l, &frmCadRota::inserirRota);
        importar(kml(kmlPasta("F", "-49.1,-25.1\n-49.2,-25.2") + kmlPasta("G", "-49.1,-25.1\n-49,-1e300")));
        QCOMPARE(enviadas.count(), 0);
        QCOMPARE(textos(caixas().caixas), QStringList({"Coordenada inválida no ponto 2: -49, -1e300"}));
        // Folders without a usable route.
        caixas().caixas.clear();
        importar(kml("<Folder><name>E</name><Point><coordinates>-49,-25</coordinates></Point></Folder>"
                     "<coordinates>-49,-25 -48,-24</coordinates>"));
        QCOMPARE(textos(caixas().caixas),
                 QStringList({QStringLiteral("Nenhuma rota encontrada no arquivo \"%1\". Cada rota precisa estar em "
                                             "uma pasta (Folder) e ter um elemento coordinates com ao menos dois "
                                             "pontos (longitude,latitude).")
                                  .arg(d.filePath(QStringLiteral("v.kml")))}));
        // A folder's route on one line, as KML allows: sent, its points in order.
        caixas().caixas.clear();
        const int antesUmaLinha = pedidos(268).size();
        importar(kml(kmlPasta("Uma linha", "-49.1,-25.1,0 -49.2,-25.2,0 -49.3,-25.3,0")));
        QVERIFY(esperar(268, antesUmaLinha + 1));
        const simQuadro umaLinha = pedidos(268).last();
        QCOMPARE(simCampo::texto(umaLinha, 0), QStringLiteral("Uma linha"));
        QCOMPARE(umaLinha.bruto.size(), 3 * 532);
        const double longitudes[] = {-49.1, -49.2, -49.3}, latitudes[] = {-25.1, -25.2, -25.3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(qFromLittleEndian<double>(umaLinha.bruto.constData() + i * 532 + 516), longitudes[i]);
            QCOMPARE(qFromLittleEndian<double>(umaLinha.bruto.constData() + i * 532 + 524), latitudes[i]);
        }
        QTRY_COMPARE(textos(caixas().caixas), QStringList{QStringLiteral("Informações enviadas ao servidor!")});
        enviadas.clear();
        // Folders of one name make one route: two that are each within the bound but not
        // together are refused by their sum, and nothing of the file is sent.
        caixas().caixas.clear();
        const int maximo = tcpClient::kMaxPontosRota;
        importar(kml(kmlPasta("H", coordenadas(3)) + kmlPasta("I", coordenadas(maximo - 1))
                     + kmlPasta("I", coordenadas(2))));
        QCOMPARE(enviadas.count(), 0);
        QCOMPARE(textos(caixas().caixas),
                 QStringList({QStringLiteral("O arquivo \"%1\" tem a rota I com %2 pontos; o máximo é %3 pontos.")
                                  .arg(d.filePath(QStringLiteral("v.kml")))
                                  .arg(maximo + 1)
                                  .arg(maximo)}));
    }

    // A file past a route's bound is read whole before it is refused: its bytes, its XML and its
    // coordinates' text, freed on the worker into a heap that keeps them (24 MB at the kind's
    // limit once a session has freed blocks that big). By either entry the free heap is given
    // back while the refusal's box is up, not at the next long send, and nothing goes out.
    void importacaoRecusadaDevolveMemoria()
    {
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        const QString nome = arquivo(d, QStringLiteral("longa.kml"),
                                     kml(kmlPasta("Longa", coordenadas(tcpClient::kMaxPontosRota + 1))));
        const std::function<void()> entradas[] = {
            [l] { l->importar(); },
            [l] {
                noModal<QDialog>([](QDialog* r) { r->accept(); });
                l->importarVarias();
            },
        };
        tcpClient* principal = nullptr;
        for (tcpClient* t : m_j->janela->findChildren<tcpClient*>())
            if (t->getTipo() == tcpClient::principal)
                principal = t;
        QVERIFY(principal);
        for (const auto& importar : entradas) {
            QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
            caixas().caixas.clear();
            caixas().arquivos << nome;
            const int antes = memoriaLivre::vezes(), pedidosAntes = pedidos(268).size();
            int naCaixa = antes;
            caixas().reter = QStringLiteral("Erro na importação");
            caixas().enquantoAberta = [&naCaixa] { naCaixa = memoriaLivre::vezes(); };
            importar();
            caixas().reter.clear();
            QCOMPARE(caixas().caixas.size(), 1);
            QVERIFY2(caixas().caixas.first().texto.contains(QStringLiteral("65536 pontos")),
                     qPrintable(caixas().caixas.first().texto));
            QVERIFY(naCaixa > antes);
            QCOMPARE(principal->bytesToWrite(), 0);
            QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
            QCOMPARE(pedidos(268).size(), pedidosAntes);
        }
    }

    // A route keeps its order only as far as its points' 16-bit index does. One at the bound, an
    // L (its two legs join with a single line only when in order), goes from the file to the
    // service, comes back to the map point for point in the file's order and is saved so. One
    // past it is refused where it comes in: the file names it and its count and sends nothing;
    // read back from the service, it is neither drawn nor left to be saved (a real box).
    void rotaNoLimiteDoIndice()
    {
        simGeografia* g = sim().modulo<simGeografia>();
        const QList<simRotaSim> listaAntes = g->listaRotas;
        const QHash<uint32_t, QList<simPontoGeo>> rotasAntes = g->rotas;
        const auto salvar = mapa()->executarDialogo;
        const auto devolver = qScopeGuard([&] {
            g->listaRotas = listaAntes;
            g->rotas = rotasAntes;
            mapa()->executarDialogo = salvar;
            mapa()->removerPontosRota();
            mapa()->hide();
        });
        const int maximo = tcpClient::kMaxPontosRota;
        const auto emL = [](int n) {
            QStringList linhas;
            for (int i = 0; i < n; ++i) {
                const int perna = std::min(i, n / 2);
                linhas << QStringLiteral("%1,%2,0")
                              .arg(-49 + perna * 1e-5, 0, 'f', 7)
                              .arg(-25 + (i - perna) * 1e-5, 0, 'f', 7);
            }
            return linhas.join(QLatin1Char('\n'));
        };
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        const auto importar = [&](const QString& nome, const QByteArray& conteudo) {
            caixas().arquivos << arquivo(d, nome, conteudo);
            noModal<QDialog>([](QDialog* r) { r->accept(); });
            l->importarVarias();
        };
        // Opened for editing once the map has nothing drawn: done when `pronto` holds.
        const auto abrir = [&](const QString& item, const std::function<bool()>& pronto) {
            mapa()->removerPontosRota();
            l->show();
            if (!QTest::qWaitFor([l] { return !carregando(l); }, kEspera))
                return false;
            const int linha = itens(l->lista()).indexOf(item);
            if (linha < 0)
                return false;
            l->lista()->setCurrentRow(linha);
            l->editar();
            return QTest::qWaitFor(pronto, kEspera);
        };

        // Past the bound in the file: named with its count, nothing sent.
        caixas().caixas.clear();
        const int antes268 = pedidos(268).size();
        importar(QStringLiteral("longa.kml"), kml(kmlPasta("Longa", emL(65537))));
        QCOMPARE(textos(caixas().caixas),
                 QStringList{QStringLiteral("O arquivo \"%1\" tem a rota Longa com 65537 pontos; o máximo é 65535 "
                                            "pontos.").arg(d.filePath(QStringLiteral("longa.kml")))});
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(pedidos(268).size(), antes268);

        // At the bound: there and back in order.
        caixas().caixas.clear();
        importar(QStringLiteral("l.kml"), kml(kmlPasta("L", emL(maximo))));
        QVERIFY(esperar(268, antes268 + 1));
        const QByteArray enviados = pedidos(268).last().bruto;
        QCOMPARE(enviados.size(), maximo * 532);
        QTRY_COMPARE(textos(caixas().caixas), QStringList{QStringLiteral("Informações enviadas ao servidor!")});
        QVERIFY(abrir(QStringLiteral("teste: L Raio: 100 metros"),
                      [this] { return mapa()->ultimoPontoRota && !mapa()->carregandoRota(); }));
        int naCadeia = 0;
        bool emOrdem = true;
        for (graphicsPontoLinhas* p = mapa()->ultimoPontoRota; p && emOrdem;
             p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr, ++naCadeia)
            emOrdem = naCadeia < maximo
                      && p->ponto::x == qFromLittleEndian<double>(enviados.constData() + naCadeia * 532 + 516)
                      && p->ponto::y == qFromLittleEndian<double>(enviados.constData() + naCadeia * 532 + 524);
        QVERIFY2(emOrdem && naCadeia == maximo, qPrintable(QString::number(naCadeia)));
        mapa()->executarDialogo = [](QDialog*) { return int(QDialog::Accepted); };
        const int antes267 = pedidos(267).size();
        mapa()->actSalvar->trigger();
        QVERIFY(esperar(267, antes267 + 1));
        const QByteArray salvos = pedidos(267).last().bruto;
        QCOMPARE(salvos.size(), enviados.size());
        bool iguais = true;
        for (int i = 0; i < maximo && iguais; ++i)
            iguais = std::memcmp(salvos.constData() + i * 532 + 516, enviados.constData() + i * 532 + 516, 16) == 0;
        QVERIFY(iguais);

        // Past the bound on the service (another client's): refused as it is read back.
        QList<simPontoGeo> longa;
        for (int i = 0; i < 65537; ++i)
            longa << simPontoGeo{QString(), 0, -25 + i * 1e-5, -49};
        g->listaRotas << simRotaSim{79, QStringLiteral("Longa"), QStringLiteral("teste"), 100, 0};
        g->rotas.insert(79, longa);
        {
            caixasReais reais(this, [](QDialog*) { return false; });
            const QString caixa = QStringLiteral("Erro|A rota \"Longa\" tem 65537 pontos; o máximo é 65535 pontos.");
            QVERIFY(abrir(QStringLiteral("teste: Longa Raio: 100 metros"),
                          [&] { return reais.caixas->abertas.contains(caixa); }));
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(!mapa()->ultimoPontoRota);
        mapa()->actSalvar->trigger();
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(pedidos(267).size(), antes267 + 1);
        QCOMPARE(pedidos(268).size(), antes268 + 1);
    }

    // The file is parsed while the loop turns: a close meanwhile drops it, and so does a newer
    // import; nothing of the dropped one reaches the map or the service.
    void kmlLeituraAbandonada()
    {
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        QList<int> criados;  // the points of each route handed to the map
        const auto ligacao = connect(l, &frmCadRota::criarRotaPontos, this, [&](QList<ponto> p) { criados << p.size(); });
        QSignalSpy enviadas(l, &frmCadRota::inserirRota);
        const QByteArray dois = kml("<LineString><coordinates>\n-49,-25\n-48,-24\n</coordinates></LineString>");
        const QByteArray tres =
            kml("<LineString><coordinates>\n-49,-25\n-48,-24\n-47,-23\n</coordinates></LineString>");
        caixas().caixas.clear();
        caixas().arquivos << arquivo(d, QStringLiteral("r.kml"), dois);
        QTimer::singleShot(0, l, &QWidget::close);
        l->importar();
        QVERIFY(criados.isEmpty());
        QVERIFY(caixas().caixas.isEmpty());

        const int antes = pedidos(268).size();
        caixas().arquivos << arquivo(d, QStringLiteral("v.kml"), kml(kmlPasta("A", "-48.1,-24.1\n-48.2,-24.2")));
        noModal<QDialog>([l](QDialog* r) {
            r->accept();
            QTimer::singleShot(0, l, &QWidget::close);
        });
        l->importarVarias();
        QCOMPARE(enviadas.count(), 0);
        QVERIFY(caixas().caixas.isEmpty());
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(pedidos(268).size(), antes);

        // A second import started while the first is parsed: only the second's route is taken.
        caixas().arquivos << arquivo(d, QStringLiteral("r1.kml"), dois) << arquivo(d, QStringLiteral("r2.kml"), tres);
        QTimer::singleShot(0, l, [l] { l->importar(); });
        l->importar();
        QCOMPARE(criados, QList<int>({3}));
        QCOMPARE(textos(caixas().caixas), QStringList({"Rota importada com sucesso!"}));
        disconnect(ligacao);
    }

    // "Importar várias" says what happened, and only once it has: the routes saved (every
    // acceptance in), the refused ones by name with the service's reason (no other box), those
    // whose answer could not be read by name (the same box, none of an unexpected answer), the
    // service silent past the bound (how many were not confirmed), or nothing at all once the
    // operator stopped waiting. Nothing is said while the answers are still due.
    // A file dialog the session opened goes with it, as cancelled: "Importar várias...", Ok,
    // a file picked in "Escolha o arquivo", the service lost before Open. The dialog is gone
    // before the loss box shows, nothing is read or sent, and the loss box is the one box.
    void dialogoDeArquivoVaiComASessao()
    {
        QTemporaryDir d;
        const QString nome = arquivo(d, QStringLiteral("v.kml"), kml(kmlPasta("A", "-48.1,-24.1\n-48.2,-24.2")));
        frmCadRota* l = mapa()->cadRota;
        l->show();
        QVERIFY(QTest::qWaitFor([l] { return !carregando(l); }, kEspera));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QPushButton* varias = nullptr;
        for (QPushButton* b : l->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Importar &várias..."))
                varias = b;
        QVERIFY(varias);
        caixas().caixas.clear();
        caixas().escolhasDeVerdade = true;
        const int antes = pedidos(268).size(), abertos = caixas().dialogosArquivo.size();
        QPointer<QDialog> dialogo;
        bool naCaixa = true, fim = false;
        caixas().reter = QStringLiteral("Falha na conexão");
        caixas().enquantoAberta = [&] { naCaixa = dialogo && dialogo->isVisible(); };
        noModal<QDialog>([](QDialog* raio) {
            for (QPushButton* b : raio->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("&Ok"))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        noModal<QFileDialog>([&](QFileDialog* f) {
            dialogo = f;
            f->selectFile(nome);
            sim().cortarConexao(sim().conexaoPrincipal());
            fim = QTest::qWaitFor([&] { return m_j->janela->getEstadoLogin() == 0 && !caixas().caixas.isEmpty(); },
                                  kEspera);
            if (dialogo && dialogo->isVisible())
                dialogo->accept();  // the fault: the file would be taken after the end
        });
        QTest::mouseClick(varias, Qt::LeftButton);
        QVERIFY(fim);
        QVERIFY(!naCaixa);
        QVERIFY(!dialogo || !dialogo->isVisible());
        QCOMPARE(caixas().dialogosArquivo.size(), abertos + 1);
        QVERIFY(QTest::qWaitFor([l] { return !l->isVisible(); }, kEspera));
        QCOMPARE(pedidos(268).size(), antes);
        QCOMPARE(caixas().caixas.size(), 1);
        QCOMPARE(caixas().caixas.first().titulo, QStringLiteral("Falha na conexão"));
        novaSessao();
    }

    void importarVariasDizOQueHouve_data()
    {
        QTest::addColumn<QString>("servico");  // "responde", "recusa", "alarga" (its id too wide), "cala"
        QTest::addColumn<bool>("cancelar");    // "Cancelar" on the wait box
        QTest::addColumn<QStringList>("ditas");
        QTest::newRow("aceitas") << "responde" << false << QStringList{"Informações enviadas ao servidor!"};
        QTest::newRow("recusadas") << "recusa" << false
                                   << QStringList{"O servidor recusou 2 de 2 rotas:\nRota \"A\": Nome em uso\n"
                                                  "Rota \"b\": Nome em uso"};
        QTest::newRow("ilegíveis") << "alarga" << false
                                   << QStringList{"O servidor recusou 2 de 2 rotas:\nRota \"A\": " + limiteSemJanela::motivoIlegivel(268, QStringLiteral("a resposta do servidor não pôde ser lida."))
                                                  + "\nRota \"b\": " + limiteSemJanela::motivoIlegivel(268, QStringLiteral("a resposta do servidor não pôde ser lida."))};
        QTest::newRow("sem resposta") << "cala" << false
                                      << QStringList{"O servidor não respondeu em 1 segundos: 2 de 2 rotas não "
                                                     "foram confirmadas.\n" + esperaEnvio::textoAindaPodem()};
        QTest::newRow("cancelada, depois aceitas") << "responde" << true << QStringList();
        QTest::newRow("cancelada, depois recusadas") << "recusa" << true
                                                     << QStringList{"Cadastro de Rotas", "Cadastro de Rotas"};
    }
    void importarVariasDizOQueHouve()
    {
        QFETCH(QString, servico);
        QFETCH(bool, cancelar);
        QFETCH(QStringList, ditas);
        QTemporaryDir d;
        frmCadRota* l = mapa()->cadRota;
        int antes = 0;
        esperaEnvio* envio = importarDuasSemResposta(d, &antes);  // answered below, when the test says
        QVERIFY(envio);
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        // Sent, not yet answered: the operator waits, and nothing is said.
        QVERIFY(envio->ativa());
        QVERIFY2(caixas().caixas.isEmpty(), qPrintable(textos(caixas().caixas).join('|')));
        if (cancelar) {
            auto* caixa = l->findChild<EmbarqueAguarde*>();
            QVERIFY(caixa && caixa->isVisible());
            caixa->botaoCancelar()->click();
            QVERIFY(!envio->ativa());
        }
        m_j->janela->publicarMensagens();
        const int aceitosAntes = m_j->janela->txtMensagensSistema->toPlainText().count("Comando aceito");
        for (const simQuadro& q : pedidos(268).mid(antes)) {
            if (servico == QLatin1String("responde"))
                sim().responderEmbutido(q);
            else if (servico == QLatin1String("recusa"))
                sim().recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Nome em uso"));
            else if (servico == QLatin1String("alarga")) {
                sim().alargarResposta(q.conexao, q.ticket, q.codigo, 9);
                sim().responderEmbutido(q);
            }
        }
        if (servico == QLatin1String("cala")) {
            // Only the wait that must run out is shortened (the timer starts again with it), and
            // only while it runs: the window and its wait are the next row's and test's too.
            const limiteCurto<esperaEnvio> curto(envio, 1000, envio->limiteMs());
            QTRY_VERIFY(!envio->ativa());
        } else {
            QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
            QTRY_VERIFY(!envio->ativa());
        }
        if (servico == QLatin1String("alarga"))
            QMetaObject::invokeMethod(m_j->janela.get(), "mostrarPopup");  // an unexpected answer's note, if any
        if (cancelar && servico == QLatin1String("recusa")) {
            // Nobody waits: each refusal has the box of any refused request, naming the window.
            QTRY_COMPARE(caixas().caixas.size(), 2);
            QStringList titulos;
            for (const caixaGravada& c : caixas().caixas)
                titulos << c.titulo;
            QCOMPARE(titulos, ditas);
        } else {
            QTRY_COMPARE(textos(caixas().caixas), ditas);
        }
        if (servico == QLatin1String("responde")) {
            m_j->janela->publicarMensagens();
            QCOMPARE(m_j->janela->txtMensagensSistema->toPlainText().count("Comando aceito"), aceitosAntes + 2);
        }
        // What the service took shows in the open list at once.
        if (!cancelar && servico == QLatin1String("responde"))
            QTRY_VERIFY(temRota(l, "A") && temRota(l, "b"));
        // Past the bound the routes were not said to have failed: answered later, they are told
        // as confirmed late, and the list is read again.
        if (servico == QLatin1String("cala")) {
            const int listas = pedidos(26).size();
            for (const simQuadro& q : pedidos(268).mid(antes))
                sim().responderEmbutido(q);
            QTRY_COMPARE(textos(caixas().caixas).last(), esperaResposta::textoConfirmadoTarde());
            QTRY_COMPARE(pedidos(26).size(), listas + 1);
            QTRY_VERIFY(temRota(l, "A") && temRota(l, "b"));
        }
        l->close();
    }

    // A send cut halfway: the service resets the main connection while a long route is still
    // leaving. The loss has its one box, the import says in the message log that it failed,
    // never that it was sent, and every box closes by its own button.
    void envioCortadoNoMeio()
    {
        QTemporaryDir d;
        auto* caixas = new caixasDeVerdade;
        const apresentadorTrocado troca(*m_j, std::unique_ptr<apresentador>(caixas));
        frmCadRota* l = mapa()->cadRota;
        l->show();
        const int pontos = 40000;  // 21 MB of records: far more than the sockets hold
        caixas->arquivos << arquivo(d, QStringLiteral("grande.kml"), kml(kmlPasta("Grande", coordenadas(pontos))));
        operador op;
        int cortadaEm = -1;
        connect(conf(), &cliConf::pedidoEnviando, this, [&](uint16_t, qint64 enviados, qint64 total) {
            if (cortadaEm < 0)
                cortadaEm = int(100 * enviados / total);
        });
        sim().cortarAposReceber(sim().conexaoPrincipal(), 2 * 1024 * 1024);
        QTimer::singleShot(0, l, [l] { l->importarVarias(); });
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        QTRY_VERIFY(!QApplication::activeModalWidget() && !caixas->abertas.isEmpty());
        const QString lista = caixas->abertas.join(QLatin1Char('\n'));
        QVERIFY2(cortadaEm >= 0 && cortadaEm < 50, qPrintable(QString::number(cortadaEm)));
        QCOMPARE(caixas->abertas.filter(QStringLiteral("Falha na conexão|")).size(), 1);
        // The session's end is the box's: what it cut short is a line of the message log.
        QVERIFY2(!lista.contains(QStringLiteral("Falha no envio das rotas")), qPrintable(lista));
        m_j->janela->publicarMensagens();
        QTRY_VERIFY(m_j->janela->txtMensagensSistema->toPlainText().contains(
            QStringLiteral("Falha no envio das rotas: a sessão terminou antes de o servidor confirmar 1 de 1 rotas.")));
        QVERIFY2(!lista.contains(QStringLiteral("enviadas")), qPrintable(lista));
        QVERIFY2(op.naoFecharam.isEmpty(), qPrintable(op.naoFecharam.join(QLatin1Char('\n'))));
    }


    // "Importar várias" waiting on the service's answers when the service is lost, its box left
    // up past the batch's bound (shortened once the box is up): the session ended before the
    // box, so the bound never runs out ("não respondeu" never comes) and the import's failure
    // is a line of the message log; one box in all.
    void envioNaQuedaComACaixaAberta()
    {
        constexpr int kCurto = 40;
        QTemporaryDir d;
        int antes = 0;
        esperaEnvio* envio = importarDuasSemResposta(d, &antes);
        QVERIFY(envio);
        QVERIFY(envio->ativa());
        caixas().caixas.clear();
        QStringList sobAcaixa;
        caixas().reter = QStringLiteral("Falha na conexão");
        caixas().enquantoAberta = [&] {
            envio->setLimiteMs(kCurto);  // a batch still waited on would run out now
            depoisDoLimite(kCurto);
            for (const caixaGravada& c : caixas().caixas)
                sobAcaixa << c.titulo + QLatin1Char('|') + c.texto;
        };
        sim().fecharConexao(sim().conexaoPrincipal());
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        QTRY_VERIFY(!sobAcaixa.isEmpty());
        envio->setLimiteMs(esperaEnvio::kLimiteMs);
        QVERIFY(depoisDoLimite(kCurto));
        QStringList ditas;
        for (const caixaGravada& c : caixas().caixas)
            ditas << c.titulo + QLatin1Char('|') + c.texto;
        QCOMPARE(sobAcaixa, QStringList{QStringLiteral("Falha na conexão|Conexão encerrada pelo servidor.")});
        QCOMPARE(ditas, sobAcaixa);
        m_j->janela->publicarMensagens();
        QTRY_VERIFY(m_j->janela->txtMensagensSistema->toPlainText().contains(
            QStringLiteral("Falha no envio das rotas: a sessão terminou antes de o servidor confirmar 2 de 2 rotas.")));
        novaSessao();
    }

    // An area import the session ends before the service confirmed it: the loss has its one box,
    // and the message log says how many areas were not confirmed; the next opening asks nothing
    // about them.
    void importacaoDeAreasNaQueda()
    {
        QVERIFY(carregarOnline());
        FrmCadAreaOnline* o = online();
        for (uint16_t c : {416, 417, 191, 190})
            sim().roteiroSilenciar(c);  // the service took them and died before answering
        const int antes = pedidos(191).size();
        o->processarArquivoImportacao("\"POL\";\"Q P\";\"d\";-25.1,-49.1;-25.2,-49.2;-25.3,-49.0\r\n"
                                      "\"CIR\";\"Q C\";\"d\";120;-25.4,-49.4\r\n"
                                      "\"AVD\";\"Q A\";\"d\";-25.5,-49.5;-25.6,-49.6\r\n",
                                      QStringLiteral("x.txt"));
        QVERIFY(esperar(191, antes + 1));  // the last save
        QVERIFY(caixas().caixas.isEmpty());
        sim().cortarConexao(sim().conexaoPrincipal());
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        QTRY_COMPARE(caixas().caixas.size(), 1);
        QCOMPARE(caixas().caixas.at(0).titulo, QStringLiteral("Falha na conexão"));
        m_j->janela->publicarMensagens();
        QVERIFY(m_j->janela->txtMensagensSistema->toPlainText().contains(
            QStringLiteral("Falha no envio das áreas: a sessão terminou antes de o servidor confirmar 3 de 3 áreas.")));
        for (uint16_t c : {416, 417, 191, 190})
            sim().roteiroLimpar(c);
        novaSessao();
        caixas().caixas.clear();
        QVERIFY(carregarOnline());
        QVERIFY(caixas().caixas.isEmpty());
        online()->close();
    }

    // The import's closing question comes once the service has taken every save and the list
    // has been loaded again with them (the route guide's groups too), and nothing waits under
    // it: left up past a bound shortened while it is up, no "no answer" box comes and the list
    // is not failed; with slow saves it waits for them; a loss while it is up closes it with the
    // session, and only "Falha na conexão" is said. Each with the recording presenter's held box
    // and with the real one.
    void importacaoPerguntaNoFim_data()
    {
        QTest::addColumn<QString>("caso");  // "lida", "lenta", "queda"
        QTest::addColumn<bool>("real");
        for (const char* caso : {"lida", "lenta", "queda"})
            for (const bool real : {false, true})
                QTest::addRow("%s, %s", caso, real ? "caixa real" : "caixa segura") << QString::fromLatin1(caso) << real;
    }
    void importacaoPerguntaNoFim()
    {
        QFETCH(QString, caso);
        QFETCH(bool, real);
        constexpr int kCurtoMs = 300;
        const guardaGeografia geografia(sim());
        QVERIFY(carregarOnline());
        FrmCadAreaOnline* o = online();
        esperaAbertura* abertura = esperaAbertura::da(o);
        const QString pergunta = QStringLiteral("Deseja exibir todas as áreas no Mapa Online?");
        std::unique_ptr<caixasReais> reais;
        if (real)
            reais = std::make_unique<caixasReais>(this, [&](QDialog* d) {
                auto* m = qobject_cast<QMessageBox*>(d);
                return m && m->text() == pergunta;  // the test answers it
            });
        if (caso == QLatin1String("lenta"))
            sim().roteiroAtrasar(417, 1500);
        QStringList nomes;
        QByteArray arquivo;
        for (int i = 0; i < 6; ++i) {
            nomes << QStringLiteral("Fim %1 %2 %3").arg(caso).arg(real).arg(i);
            arquivo += "\"CIR\";\"" + nomes.last().toUtf8() + "\";\"d\";120;-25.4,-49.4\r\n";
        }
        const int grupos = pedidos(414).size();
        struct {
            bool aberta = false;
            QStringList faltam;
            bool enviando = true, carregando = true, falhou = true, fechadaPelaSessao = false;
            int grupos = 0;
            QStringList ditas;
        } visto;
        QPointer<QMessageBox> caixa;
        const auto enquantoAberta = [&] {
            visto.aberta = true;
            for (const QString& n : nomes)
                if (linhaDe(n) < 0)
                    visto.faltam << n;
            visto.enviando = o->m_envio->ativa();
            visto.carregando = abertura->aguardando();
            visto.grupos = pedidos(414).size();
            if (caso == QLatin1String("lida")) {
                // The window's bound, shortened now the question is up: nothing of the load waits
                // under it, so nothing runs out.
                abertura->setLimiteMs(kCurtoMs);
                QVERIFY(passar(3 * kCurtoMs));
            } else if (caso == QLatin1String("queda")) {
                sim().cortarConexao(sim().conexaoPrincipal());
                QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
                // Closed as the session ended, in the same turn.
                visto.fechadaPelaSessao = real ? caixa && !caixa->isVisible() : true;
            }
            visto.falhou = abertura->falhou();
            visto.ditas = ditas(reais.get());
        };
        std::unique_ptr<QTimer> naPergunta;
        if (real)
            naPergunta = naCaixa(pergunta, [&](QMessageBox* m) {
                caixa = m;
                enquantoAberta();
                if (caixa && caixa->isVisible())
                    QTest::keyClick(caixa, Qt::Key_Escape);  // "Não"
            });
        else
            caixas().segurar(pergunta, enquantoAberta);
        const int pedidosAntes = sim().recebidos().size();
        o->processarArquivoImportacao(arquivo, QStringLiteral("x.txt"));
        QTRY_VERIFY(visto.aberta);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        abertura->setLimiteMs(-1);
        sim().roteiroLimpar(417);
        if (QTest::currentTestFailed())
            return;
        const QString aberta = QStringLiteral("Áreas Importadas|") + pergunta;
        if (caso != QLatin1String("queda"))
            QCOMPARE(visto.ditas, QStringList{aberta});
        QVERIFY2(visto.faltam.isEmpty(), qPrintable(visto.faltam.join(", ")));
        QVERIFY(!visto.enviando);
        QVERIFY(!visto.carregando);
        QVERIFY(!visto.falhou);
        QVERIFY(visto.grupos > grupos);  // the route guide's groups were loaded before it
        if (caso == QLatin1String("queda")) {
            QVERIFY(visto.fechadaPelaSessao);
            if (!real)
                QVERIFY(caixas().encerradaPelaSessao);
            const QStringList agora = ditas(reais.get());
            QCOMPARE(agora.size(), 2);
            QCOMPARE(agora.at(0), aberta);
            QVERIFY2(agora.at(1).startsWith(QStringLiteral("Falha na conexão|")), qPrintable(agora.join('\n')));
            // The question went as "Não": nothing it would do was asked for.
            for (const simQuadro& q : sim().recebidos().mid(pedidosAntes))
                QVERIFY(q.codigo != 413);
            reais.reset();
            novaSessao();
            return;
        }
        QCOMPARE(ditas(reais.get()), QStringList{aberta});
        QVERIFY(!abertura->falhou());
        o->close();
    }

    // A window's opening bound, and a batch's, stand still while a box of the client's own that
    // has nothing to do with them is up, past their length; once it closes they run out after
    // what they had left, with their one box. Real boxes.
    void limiteParadoSobCaixa_data()
    {
        QTest::addColumn<QString>("espera");
        QTest::newRow("abertura") << "abertura";
        QTest::newRow("envio") << "envio";
    }
    void limiteParadoSobCaixa()
    {
        QFETCH(QString, espera);
        constexpr int kCurtoMs = 300;
        const QString lida = QStringLiteral("Leia com calma");
        caixasReais reais(this, [&](QDialog* d) {
            auto* m = qobject_cast<QMessageBox*>(d);
            return m && m->text() == lida;  // the test closes it
        });
        QTemporaryDir d;
        FrmCadAreaOnline* o = online();
        frmCadRota* rotas = mapa()->cadRota;
        esperaEnvio* envio = nullptr;
        QWidget* janela = nullptr;
        std::function<bool()> aguardando;
        std::function<void(int)> limitar;
        if (espera == QLatin1String("abertura")) {
            sim().roteiroSilenciar(190);
            const int antes = pedidos(190).size();
            o->exibir();
            QVERIFY(esperar(190, antes + 1));
            janela = o;
            aguardando = [o] { return esperaAbertura::da(o)->aguardando(); };
            limitar = [o](int ms) { esperaAbertura::da(o)->setLimiteMs(ms); };
        } else {
            sim().roteiroSilenciar(268);
            rotas->show();
            QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
            const int antes = pedidos(268).size();
            reais.caixas->arquivos << arquivo(d, QStringLiteral("v.kml"), kml(kmlPasta("Lenta", "-49.1,-25.1\n-49.2,-25.2")));
            QTimer::singleShot(0, rotas, [rotas] { rotas->importarVarias(); });
            QVERIFY(esperar(268, antes + 1));
            envio = rotas->findChild<esperaEnvio*>();
            QVERIFY(envio);
            QTRY_VERIFY(envio->ativa());
            janela = rotas;
            aguardando = [envio] { return envio->ativa(); };
            limitar = [envio](int ms) { envio->setLimiteMs(ms); };
        }
        bool vista = false, parado = false, passou = false, esperavaAinda = false;
        QStringList ditasSob;
        QElapsedTimer desdeQueFechou;
        const std::unique_ptr<QTimer> naLida = naCaixa(lida, [&](QMessageBox* m) {
            vista = true;
            limitar(kCurtoMs);  // the wait seen begun, shortened while the box is up
            parado = limiteEspera::pausado();
            passou = passar(3 * kCurtoMs);
            esperavaAinda = aguardando();
            ditasSob = reais.caixas->abertas;
            desdeQueFechou.start();
            m->buttons().value(0)->click();
        });
        QTimer::singleShot(0, m_j->janela.get(), [this, lida] {
            conf()->getApresentador().informacao(m_j->janela.get(), QStringLiteral("Aviso"), lida);
        });
        QTRY_VERIFY(vista);
        QTRY_VERIFY(!aguardando());
        const qint64 depois = desdeQueFechou.elapsed();
        const QString esgotada = espera == QLatin1String("abertura")
            ? QStringLiteral("Cadastro de Áreas|O servidor não respondeu em 1 segundos. Tente novamente.")
            : QStringLiteral("Cadastro de Rotas|O servidor não respondeu em 1 segundos: 1 de 1 rotas não foram "
                             "confirmadas.\n")
                  + esperaEnvio::textoAindaPodem();
        QTRY_COMPARE(reais.caixas->abertas, (QStringList{QStringLiteral("Aviso|") + lida, esgotada}));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        limitar(espera == QLatin1String("abertura") ? -1 : esperaEnvio::kLimiteMs);
        sim().roteiroLimpar(190);
        sim().roteiroLimpar(268);
        janela->close();
        QVERIFY(passou);
        QVERIFY(esperavaAinda);
        QCOMPARE(ditasSob, QStringList{QStringLiteral("Aviso|") + lida});
        QVERIFY2(depois >= kCurtoMs, qPrintable(QString::number(depois)));
        QVERIFY(parado);
    }

    // ---- a session lost under a box (these tests end the session and log in again)

    // A box or dialog of a map's list open when the service is lost: the loss box comes over
    // it, and once the session has ended (the map disabled with it) both close by their own
    // buttons; the program is never left under a modal window that takes no input.
    void caixasFechamAposQueda_data()
    {
        QTest::addColumn<bool>("dialogo");  // the route radius dialog, or a box of the list
        QTest::newRow("caixa da lista de rotas") << false;
        QTest::newRow("diálogo do raio das rotas") << true;
    }
    void caixasFechamAposQueda()
    {
        QFETCH(bool, dialogo);
        auto* caixas = new caixasDeVerdade;
        const apresentadorTrocado troca(*m_j, std::unique_ptr<apresentador>(caixas));
        frmCadRota* l = mapa()->cadRota;
        l->show();
        const QString texto = QStringLiteral("Rota importada com sucesso!");
        bool cortada = false;
        operador op;
        op.antes = [&](QDialog* d) {
            const bool alvo = dialogo ? d->objectName() == QLatin1String("dlgRaioRotas")
                                      : qobject_cast<QMessageBox*>(d) && qobject_cast<QMessageBox*>(d)->text() == texto;
            if (!alvo || cortada)
                return false;
            cortada = true;
            sim().cortarConexao(sim().conexaoPrincipal());
            return true;
        };
        QTimer::singleShot(0, l, [&] {
            if (dialogo)
                l->importarVarias();
            else
                conf()->getApresentador().informacao(l, l->windowTitle(), texto);
        });
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(cortada);
        QVERIFY2(caixas->abertas.filter(QStringLiteral("Falha na conexão|")).size() == 1,
                 qPrintable(caixas->abertas.join(QLatin1Char('\n'))));
        QVERIFY2(op.naoFecharam.isEmpty(), qPrintable(op.naoFecharam.join(QLatin1Char('\n'))));
    }

    // ---- online areas

    void enderecoEChamadasDaPagina()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QUrl u = frmCadAreaOnlineWebFrame::endereco(QStringLiteral("https://svc/a"), 77, QStringLiteral("k1"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QString pais = QLocale::countryToString(QLocale::system().country());
        QCOMPARE(u, QUrl(QStringLiteral("https://svc/a?nelvi=true&locale=%1&login=77&key=k1&lang=en_GB").arg(pais),
                         QUrl::TolerantMode));
        QList<frmCadAreaOnlineWebFrame::Areas> areas;
        areas << frmCadAreaOnlineWebFrame::Areas{12, "AREA AVD"} << frmCadAreaOnlineWebFrame::Areas{7, "AREA"}
              << frmCadAreaOnlineWebFrame::Areas{9, "OUTRA"} << frmCadAreaOnlineWebFrame::Areas{40, "CIRCULAR"};
        const QStringList c = frmCadAreaOnlineWebFrame::chamadas(areas, QStringLiteral("https://mapa"));
        QCOMPARE(c.mid(0, 3), QStringList({"add_area_avd(12);", "add_area(7);", "add_circular(40);"}));
        QCOMPARE(c.size(), 4);
        QVERIFY(c.last().startsWith(QStringLiteral("initMap();")));
        QVERIFY(c.last().contains(QStringLiteral("https://mapa")));
    }

    // The dates read by hand agree with QDateTime's own reading of the service's format.
    void dataDaArea()
    {
        for (const char* v : {"2025-01-15 07:45:00", "2024-02-29 23:59:59", "2025-02-29 10:00:00", "2025-13-01 10:00:00",
                              "2025-01-15 24:00:00", "2025-01-15 07:60:00", "15/01/2025", "2025-01-15T07:45:00",
                              "2025-01-15 07:45", "2025-01-15 07:45:00 ", " 2025-01-15 07:45:0", "2025-1a-15 07:45:00",
                              "0000-01-01 00:00:00", ""}) {
            const QString valor = QString::fromLatin1(v);
            const QDateTime esperado = QDateTime::fromString(valor, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QDateTime quando;
            const QString texto = modeloAreasOnline::textoData(valor, &quando);
            QCOMPARE(quando.isValid(), esperado.isValid());
            QCOMPARE(quando.date(), esperado.date());
            QCOMPARE(quando.time(), esperado.time());
            QCOMPARE(texto, esperado.isValid() ? QLocale().toString(esperado, QLocale::ShortFormat) : QString());
        }
        // In the operator's language, not the machine's: no English month name in Spanish.
        const QLocale antes;
        const auto restaurar = qScopeGuard([antes] { QLocale::setDefault(antes); });
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        QDateTime quando;
        const QString texto = modeloAreasOnline::textoData(QStringLiteral("2026-12-17 07:45:00"), &quando);
        QCOMPARE(texto, QLocale(QStringLiteral("es_AR")).toString(quando, QLocale::ShortFormat));
    }

    // Places worked out ahead (as a worker does while rows are made) sort an append as the
    // model's own do, by text and by date; places from rows that were re-sorted meanwhile
    // are not used.
    void postosProntosOrdenamComoOsDoModelo()
    {
        const QStringList nomes = {"b", "Á", "a", "", "B", "a", "Área", "areia", "b", "c", "ç", "A"};
        const QStringList datas = {"2025-03-02 08:00:00", "x", "2024-12-31 23:59:59", "", "2025-01-15 07:45:00",
                                   "2026-01-01 00:00:00"};
        const auto lote = [&](int de, int ate) {
            QVector<modeloAreasOnline::linha> r;
            for (int i = de; i < ate; ++i) {
                modeloAreasOnline::linha l;
                l.id = uint32_t(i);
                l.textos[0] = nomes[i];
                l.textos[modeloAreasOnline::colData] = modeloAreasOnline::textoData(datas[i % datas.size()], &l.data);
                r << l;
            }
            return r;
        };
        const auto ids = [](const modeloAreasOnline& m) {
            QList<uint32_t> r;
            for (int i = 0; i < m.rowCount(); ++i)
                r << m.id(i);
            return r;
        };
        for (const int coluna : {0, int(modeloAreasOnline::colData)}) {
            for (const bool reordenado : {false, true}) {
                modeloAreasOnline esperado(nullptr), m(nullptr);
                esperado.acrescentar(lote(0, 7));
                m.acrescentar(lote(0, 7));
                const QVector<modeloAreasOnline::linha> novas = lote(7, nomes.size());
                const QVector<int> postos = coluna == modeloAreasOnline::colData
                                                ? modeloAreasOnline::postosDe(m.datasParaPostos(novas))
                                                : modeloAreasOnline::postosDe(m.textosParaPostos(coluna, novas));
                const quint64 versao = m.versao();
                if (reordenado) {
                    m.sort(coluna, Qt::DescendingOrder);
                    esperado.sort(coluna, Qt::DescendingOrder);
                }
                m.acrescentar(novas, coluna, postos, versao);
                esperado.acrescentar(novas);
                m.sort(coluna, Qt::AscendingOrder);
                esperado.sort(coluna, Qt::AscendingOrder);
                QCOMPARE(ids(m), ids(esperado));
            }
        }
    }

    // The list sorts as a sorted table of items would: stable, texts by locale, dates by value;
    // a selected row stays selected wherever it moves.
    void modeloOrdenaComoTabela()
    {
        const QStringList logins = {"b", "Á", "a", "", "B", "a", "Área", "areia", "b", ""};
        const QStringList datas = {"2025-03-02 08:00:00", "2025-01-15 07:45:00", "x", "2025-01-15 07:45:00",
                                   "2024-12-31 23:59:59", "", "2025-03-02 08:00:00", "2026-01-01 00:00:00",
                                   "x", "2025-01-15 07:45:00"};
        modeloAreasOnline m(nullptr);
        QTableWidget referencia(logins.size(), 2);
        QVector<modeloAreasOnline::linha> linhas;
        for (int i = 0; i < logins.size(); ++i) {
            modeloAreasOnline::linha l;
            l.id = uint32_t(i);
            l.textos[0] = logins[i];
            l.textos[modeloAreasOnline::colData] = modeloAreasOnline::textoData(datas[i], &l.data);
            linhas << l;
            referencia.setItem(i, 0, new QTableWidgetItem(logins[i]));
            referencia.setItem(i, 1, new QTableWidgetItem(QString::number(i)));
        }
        m.acrescentar(linhas);
        QTableView v;
        v.setModel(&m);
        v.selectRow(6);
        const auto ids = [&m] {
            QList<uint32_t> r;
            for (int i = 0; i < m.rowCount(); ++i)
                r << m.id(i);
            return r;
        };
        // A chain of sorts, so that ties show the order the previous sort left.
        QList<uint32_t> esperadoDesc;
        for (const Qt::SortOrder ordem : {Qt::DescendingOrder, Qt::AscendingOrder, Qt::DescendingOrder}) {
            m.sort(0, ordem);
            referencia.sortItems(0, ordem);
            QList<uint32_t> esperado;
            for (int i = 0; i < referencia.rowCount(); ++i)
                esperado << referencia.item(i, 1)->text().toUInt();
            QCOMPARE(ids(), esperado);
            esperadoDesc = esperado;
        }
        QList<uint32_t> porData = ids();
        std::stable_sort(porData.begin(), porData.end(), [&linhas](uint32_t a, uint32_t b) {
            return linhas[int(a)].data < linhas[int(b)].data;
        });
        m.sort(modeloAreasOnline::colData, Qt::AscendingOrder);
        QCOMPARE(ids(), porData);
        QCOMPARE(m.id(m.rowCount() - 1), 7u);
        QVERIFY(m.texto(0, modeloAreasOnline::colData).isEmpty());  // not a date: first
        const QModelIndexList escolhidas = v.selectionModel()->selectedRows();
        QCOMPARE(escolhidas.size(), 1);
        QCOMPARE(m.id(escolhidas.first().row()), 6u);
        // Filtered, the shown rows follow a sort and the selection follows its row; every
        // row's text is still there for the copy's name check.
        m.filtrar(QStringLiteral("rE"));
        v.selectRow(0);
        const uint32_t escolhida = m.id(0);
        m.sort(0, Qt::DescendingOrder);
        QList<uint32_t> mostradas;
        for (const uint32_t id : esperadoDesc)
            if (logins[int(id)].contains(QLatin1String("re"), Qt::CaseInsensitive))
                mostradas << id;
        QCOMPARE(ids(), mostradas);
        QCOMPARE(v.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(m.id(v.selectionModel()->selectedRows().first().row()), escolhida);
        QCOMPARE(mostradas.size(), 2);
        QCOMPARE(m.textosDeTodas(0).size(), 7);
        m.tirarFiltro();
        QCOMPARE(m.rowCount(), logins.size());
    }

    // The columns are measured one per turn, to the widths the whole table sized at once gives;
    // a load started again meanwhile stops the older measuring.
    void onlineLargurasUmaColunaPorTurno()
    {
        struct medidor : QStyledItemDelegate {
            const int* voltas = nullptr;
            QMap<int, QSet<int>> turnos;  // column -> turns it was measured in
            std::function<void(int)> aoMedir;
            QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
            {
                const_cast<medidor*>(this)->turnos[i.column()].insert(*voltas);
                aoMedir(i.column());
                return QStyledItemDelegate::sizeHint(o, i);
            }
        };
        FrmCadAreaOnline* o = online();
        QTableView* t = o->listaAreas;
        const int minimas[] = {0, 330, 80, 100, 150, 0};
        const auto larguras = [t] {
            QList<int> l;
            for (int c = 0; c <= FrmCadAreaOnline::colData; ++c)
                l << t->columnWidth(c);
            return l;
        };
        QAbstractItemDelegate* original = t->itemDelegate();
        for (const bool recomecar : {false, true}) {
            int voltas = 0;
            QTimer relogio;
            connect(&relogio, &QTimer::timeout, [&] { ++voltas; });
            relogio.start(0);
            medidor m;
            m.voltas = &voltas;
            t->setItemDelegate(&m);
            bool recomecou = false;
            m.aoMedir = [&](int coluna) {
                if (recomecar && !recomecou && coluna == FrmCadAreaOnline::colTipo) {
                    recomecou = true;
                    QTimer::singleShot(0, o, [o] { o->recarregar(); });
                }
            };
            QVERIFY(carregarOnline());
            t->setItemDelegate(original);
            QCOMPARE(o->modelo->rowCount(), 47);
            QCOMPARE(recomecou, recomecar);
            QSet<int> turnos;
            for (int c = 0; c <= FrmCadAreaOnline::colData; ++c) {
                QCOMPARE(m.turnos.value(c).size(), recomecar && c <= FrmCadAreaOnline::colTipo ? 2 : 1);
                turnos += m.turnos.value(c);
            }
            QCOMPARE(turnos.size(), recomecar ? 9 : 6);
            const QList<int> obtidas = larguras();
            t->resizeColumnsToContents();
            for (int c = FrmCadAreaOnline::colNome; c <= FrmCadAreaOnline::colRegra; ++c)
                t->setColumnWidth(c, qMax(t->columnWidth(c), minimas[c]));
            QCOMPARE(obtidas, larguras());
        }
    }

    void onlineCarregaAsTresListas()
    {
        FrmCadAreaOnline* o = online();
        const int inicio = sim().recebidos().size();
        QVERIFY(carregarOnline());
        const QList<int> codigos = codigosDesde(inicio);
        QCOMPARE(codigos.mid(0, 3), QList<int>({190, 410, 411}));
        QTableView* t = o->listaAreas;
        const modeloAreasOnline* m = o->modelo;
        QCOMPARE(m->rowCount(), 47);  // the simulator holds 43 AVD areas
        // By class, descending, whatever their kind.
        for (int i = 0; i + 1 < m->rowCount(); ++i)
            QVERIFY(QString::localeAwareCompare(m->texto(i, FrmCadAreaOnline::colClasse),
                                                m->texto(i + 1, FrmCadAreaOnline::colClasse)) >= 0);
        const int lago = linhaDe(QStringLiteral("Lago_3"));
        QCOMPARE(m->texto(lago, FrmCadAreaOnline::colTipo), QStringLiteral("AREA"));
        QCOMPARE(m->index(lago, FrmCadAreaOnline::colTipo).data(Qt::UserRole).toInt(), 12);
        QDateTime quando;
        QVERIFY(modeloAreasOnline::textoData(QStringLiteral("15/01/2025"), &quando).isEmpty());
        // The filter looks at the shown texts; "Selecionar Todos" shows every row again.
        int avd = 0;
        for (int i = 0; i < m->rowCount(); ++i)
            avd += m->texto(i, FrmCadAreaOnline::colTipo) == QLatin1String("AREA AVD") ? 1 : 0;
        QVERIFY(avd > 0);
        const int larguraNome = t->columnWidth(FrmCadAreaOnline::colNome);
        o->lnFiltro->setText(QStringLiteral("avd"));
        o->on_btnFiltrar_clicked();
        QCOMPARE(m->rowCount(), avd);
        for (int i = 0; i < m->rowCount(); ++i)
            QCOMPARE(m->texto(i, FrmCadAreaOnline::colTipo), QStringLiteral("AREA AVD"));
        QCOMPARE(t->columnWidth(FrmCadAreaOnline::colNome), larguraNome);
        o->on_btnSelecionarTudo_clicked();
        QCOMPARE(m->rowCount(), 47);
        QCOMPARE(t->selectionModel()->selectedRows().size(), m->rowCount());
        // A refused list ends the wait.
        sim().roteiroRecusar(410, QStringLiteral("Falha"));
        o->exibir();
        QVERIFY(carregando(o));
        QVERIFY(QTest::qWaitFor([o] { return !carregando(o); }, kEspera));
        QCOMPARE(m->rowCount(), avd);  // the AVD areas came first
        o->close();
    }

    // A load started over before the last one ended: what the old one asked for (its list
    // answers, the route guide's report, a refusal) neither adds rows nor ends the new load,
    // and the rows come once, with a timer ticking while they are made.
    void onlineRecargaNaoMisturaCargas()
    {
        FrmCadAreaOnline* o = online();
        QVERIFY(carregarOnline());
        int voltas = 0;
        QTimer tique;
        connect(&tique, &QTimer::timeout, [&] { ++voltas; });
        tique.start(0);
        const int antes = pedidos(411).size();
        o->exibir();
        o->recarregar();  // both 190 requests are answered
        GruposRotograma grupos;
        o->atualizaAreaGrupos(grupos);  // the guide's report of the load before
        QVERIFY(o->carregando());
        QVERIFY(carregando(o));
        QVERIFY(esperar(411, antes + 1));
        QVERIFY(QTest::qWaitFor([o] { return !o->carregando(); }, kEspera));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(o->modelo->rowCount(), 47);  // a second chain would put every row in twice
        QVERIFY(linhaDe(QStringLiteral("Raio do depósito")) >= 0);
        QVERIFY(voltas > 0);
        // A refusal of the dropped load's request: the new one goes on to its end.
        sim().roteiroAtrasar(190, 200);
        o->exibir();
        const uint16_t velho = uint16_t(conf()->proximoTicket() - 1);
        QCOMPARE(conf()->getComando(velho).comando, 190);
        o->recarregar();
        o->comandoRecusado(190, velho, QStringLiteral("Falha"));
        QVERIFY(o->carregando());
        QVERIFY(carregando(o));
        QVERIFY(QTest::qWaitFor([o] { return !o->carregando(); }, kEspera));
        QCOMPARE(o->modelo->rowCount(), 47);
        o->close();
    }

    void onlineAdicionarUmaVez()
    {
        FrmCadAreaOnline* o = online();
        sim().roteiroRecusar(413, QStringLiteral("Sem acesso"));
        const int antes = pedidos(413).size();
        o->on_btnAdicionar_clicked();
        QVERIFY(esperar(413, antes + 1));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        // The refusal lets "Adicionar" ask again; an answered request would open the page.
        sim().roteiroSilenciar(413);
        o->on_btnAdicionar_clicked();
        o->on_btnAdicionar_clicked();
        QVERIFY(esperar(413, antes + 2));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(pedidos(413).size(), antes + 2);
    }

    void copiaPropoeNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("proposta");
        for (const auto& [n, p] : {std::pair{"Lago", "Lago_1"}, std::pair{"Lago_3", "Lago_4"}, std::pair{"A_B_9", "A_B_10"},
                                   std::pair{"Lago_007", "Lago_8"}, std::pair{"Lago_-1", "Lago_0"},
                                   std::pair{"Lago_x", "Lago_x_1"}, std::pair{"Lago_", "Lago__1"}})
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(p);
    }
    void copiaPropoeNome()
    {
        QFETCH(QString, nome);
        QFETCH(QString, proposta);
        QCOMPARE(FrmCadAreaJaEmbarcada::proporNome(nome), proposta);
    }

    void copiaRecusaNomesTomados()
    {
        FrmCadAreaJaEmbarcada d(nullptr);
        frmCadAreaOnlineWebFrame::Areas a;
        QString nome = QStringLiteral("Lago_3");
        d.prepararCopia(a, nome, {QStringLiteral("Lago_3"), QStringLiteral("Lago_4")});
        QCOMPARE(d.lnNovoNomeDaArea->text(), QStringLiteral("Lago_4"));
        QVERIFY(!d.pbSalvar->isEnabled());
        QVERIFY(d.label_erro->text().contains(QStringLiteral("Esse nome de área já existe")));
        d.lnNovoNomeDaArea->setText(QStringLiteral("lago_4"));
        QVERIFY(d.pbSalvar->isEnabled());
        d.lnNovoNomeDaArea->setText(QStringLiteral("   "));
        QVERIFY(!d.pbSalvar->isEnabled());
        d.lnNovoNomeDaArea->setText(QStringLiteral("Lago_9"));
        d.pbSalvar->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(nome, QStringLiteral("Lago_9"));
    }

    void copiaDeCirculoEPoligono()
    {
        FrmCadAreaOnline* o = online();
        QVERIFY(carregarOnline());
        const int antesCirculo = pedidos(413).size();
        const int antesGuia = pedidos(414).size();
        // A circle of radius 150.7: 417 with 150, class kept, rule off.
        o->listaAreas->clearSelection();
        o->listaAreas->selectRow(linhaDe(QStringLiteral("Cliente Barueri")));
        noModal<FrmCadAreaJaEmbarcada>([](FrmCadAreaJaEmbarcada* d) { d->pbSalvar->click(); });
        const int antes417 = pedidos(417).size();
        o->on_btnCopiar_clicked();
        QVERIFY(esperar(417, antes417 + 1));
        const simQuadro c = pedidos(417).last();
        QCOMPARE(simCampo::texto(c, 1), QStringLiteral("Cliente Barueri_1"));
        QCOMPARE(numero(c, 0), 0u);
        QCOMPARE(numero(c, 5), 150u);
        QCOMPARE(numero(c, 6), 0u);
        QCOMPARE(numero(c, 7), 1u);
        QVERIFY(esperar(413, antesCirculo + 1));  // the copy opens in the page
        // The reload after a copy asks the route guide for its groups; 414 ends that chain.
        QVERIFY(esperar(414, antesGuia + 1));
        // A polygon: its vertices first, then 416 with an empty description, then the copy opens.
        const int inicio = sim().recebidos().size();
        const int antes413 = pedidos(413).size();
        o->listaAreas->clearSelection();
        o->listaAreas->selectRow(linhaDe(QStringLiteral("Lago_3")));
        noModal<FrmCadAreaJaEmbarcada>([](FrmCadAreaJaEmbarcada* d) { d->pbSalvar->click(); });
        o->on_btnCopiar_clicked();
        QVERIFY(esperar(413, antes413 + 1));
        QList<int> codigos = codigosDesde(inicio);
        QCOMPARE(codigos.mid(0, 2), QList<int>({36, 416}));
        QVERIFY(codigos.indexOf(413) > codigos.indexOf(411));
        const simQuadro p = pedidos(416).last();
        QCOMPARE(simCampo::texto(p, 1), QStringLiteral("Lago_4"));
        QCOMPARE(simCampo::texto(p, 2), QString());
        QVERIFY(linhaDe(QStringLiteral("Lago_4")) >= 0);
        // Several rows: the warning, nothing copied.
        o->on_btnSelecionarTudo_clicked();
        caixas().caixas.clear();
        o->on_btnCopiar_clicked();
        QCOMPARE(textos(caixas().caixas), QStringList({"Para copiar é necessário selecionar apenas uma área."}));
        o->close();
    }

    void excluirOnlinePorTipo()
    {
        const guardaGeografia guarda(sim());
        FrmCadAreaOnline* o = online();
        QVERIFY(carregarOnline());
        o->listaAreas->clearSelection();
        const QStringList nomes = {QStringLiteral("Doca Sul"), QStringLiteral("Raio do depósito"),
                                   QStringLiteral("Porto de Santos")};
        for (const QString& n : nomes)
            o->listaAreas->selectionModel()->select(o->listaAreas->model()->index(linhaDe(n), 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        caixas().respostas << QMessageBox::Yes;
        const int a = pedidos(192).size(), b = pedidos(412).size(), c = pedidos(34).size();
        o->on_btnExcluir_clicked();
        QVERIFY(esperar(192, a + 1) && esperar(412, b + 1) && esperar(34, c + 1));
        QVERIFY(QTest::qWaitFor([o] { return !o->aguarde->isVisible() && !carregando(o); }, kEspera));
        for (const QString& n : nomes)
            QCOMPARE(linhaDe(n), -1);
        o->close();
    }

    // ---- import files

    void flagsDaImportacao_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("flags");
        const QString nome255 = QString(255, QLatin1Char('n')), nome256 = QString(256, QLatin1Char('n'));
        QTest::newRow("circulo certo") << "\"CIR\";\"C\";\"d\";65000;-25.1,-49.1" << 0;
        QTest::newRow("raio 0") << "\"CIR\";\"C\";\"d\";0;-25.1,-49.1" << 0x0008;
        QTest::newRow("raio 65001") << "\"CIR\";\"C\";\"d\";65001;-25.1,-49.1" << 0x0008;
        QTest::newRow("sem ponto") << "\"CIR\";\"C\";\"d\";10;-25,-49" << 0x0800;
        QTest::newRow("letras") << "\"CIR\";\"C\";\"d\";10;ab.c,de.f" << 0x0800;
        QTest::newRow("sem virgula") << "\"POL\";\"P\";\"d\";-25.1-49.2;-25.3,-49.4;-25.5,-49.6" << 0x0800;
        QTest::newRow("avd tres cantos") << "\"AVD\";\"A\";\"d\";-25.1,-49.1;-25.2,-49.2;-25.3,-49.3" << 0x0004;
        QTest::newRow("avd mesma latitude") << "\"AVD\";\"A\";\"d\";-25.30,-49.1;-25.30,-49.2" << 0x1000;
        QTest::newRow("avd textos diferentes") << "\"AVD\";\"A\";\"d\";-25.30,-49.1;-25.3,-49.2" << 0;
        QTest::newRow("poligono de dois") << "\"POL\";\"P\";\"d\";-25.1,-49.1;-25.2,-49.2" << 0x0020;
        QTest::newRow("vertice repetido") << "\"POL\";\"P\";\"d\";-25.1,-49.1;-25.2,-49.2;-25.10,-49.1" << 0x2000;
        QTest::newRow("mesma latitude") << "\"POL\";\"P\";\"d\";-25.1,-49.1;-25.1,-49.2;-25.1,-49.3" << 0x2000;
        QTest::newRow("fora de faixa") << "\"POL\";\"P\";\"d\";-86.1,-49.1;86.2,-181.2;-25.3,-49.3" << 0xC000;
        QTest::newRow("descricao vazia") << "\"CIR\";\"C\";;10;-25.1,-49.1" << (0x0040 | 0x0200);
        QTest::newRow("nome de aspas") << "\"CIR\";\"\";\"d\";10;-25.1,-49.1" << 0x0040;
        QTest::newRow("aspas no nome") << "\"CIR\";\"C\"x\";\"d\";10;-25.1,-49.1" << 0x0400;
        QTest::newRow("acento") << "\"CIR\";\"Área\";\"d\";10;-25.1,-49.1" << 0x0002;
        QTest::newRow("nome 255") << "\"CIR\";\"" + nome255 + "\";\"d\";10;-25.1,-49.1" << 0;
        QTest::newRow("nome 256") << "\"CIR\";\"" + nome256 + "\";\"d\";10;-25.1,-49.1" << 0x0001;
        QTest::newRow("tipo minusculo") << "\"cir\";\"C\";\"d\";10;-25.1,-49.1" << 0x0100;
        QTest::newRow("sexto campo") << "\"CIR\";\"C\";\"d\";10;-25.1,-49.1;" << 0x0100;
        QString grande = QStringLiteral("\"POL\";\"G\";\"d\"");
        for (int i = 0; i < 2801; ++i)
            grande += QStringLiteral(";-25.%1,-49.%2").arg(1000 + i).arg(5000 + i);
        QTest::newRow("2801 vertices") << grande << 0x0010;
    }
    void flagsDaImportacao()
    {
        QFETCH(QString, linha);
        QFETCH(int, flags);
        QList<stAreaImportacao> l = importacaoAreas::ler(linha.toLatin1());
        QCOMPARE(l.size(), 1);
        if (l[0].inconsistencias != importacaoAreas::foraPadrao)
            importacaoAreas::verificarRegistro(l[0]);
        QCOMPARE(int(l[0].inconsistencias), flags);
    }

    void leituraDoArquivo()
    {
        const QByteArray lf = "\"CIR\";\"A\";\"d\";10;-25.1,-49.1\n\n\"AVD\";\"B\";\"d\";-25.1,-49.1;-25.2,-49.2";
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        const QList<stAreaImportacao> a = importacaoAreas::ler(lf), b = importacaoAreas::ler(crlf);
        QCOMPARE(a.size(), 2);
        QCOMPARE(b.size(), 2);
        QCOMPARE(a[1].linha, 1u);  // the blank line does not count
        QCOMPARE(b[1].coordenadas, a[1].coordenadas);
        const QList<stAreaImportacao> curvas = importacaoAreas::ler("\x93" "CIR\x94;\x93" "A\x94;\"d\";10;-25.1,-49.1");
        QCOMPARE(curvas[0].tipo, int(TipoAreaCircular));
        QCOMPARE(curvas[0].nome, QStringLiteral("\"A\""));
        // A short line that names a type gives two records of one file line.
        const QList<stAreaImportacao> curta = importacaoAreas::ler("\"CIR\";\"A\";\"d\"");
        QCOMPARE(curta.size(), 2);
        QCOMPARE(curta[0].inconsistencias & curta[1].inconsistencias, uint16_t(0x0100));
        QCOMPARE(importacaoAreas::textoInconsistencias(0x0008 | 0x4000),
                 QStringLiteral("Área com o raio fora do range [1m a 65km]. Favor corrigir."
                                "Latitude de área fora do range de -85 a +85. Favor corrigir."));
    }

    void importacaoLimpaSalvaEmOrdem()
    {
        QVERIFY(carregarOnline());  // imported from the open window
        FrmCadAreaOnline* o = online();
        const QByteArray arquivo =
            "\"POL\";\"Novo P\";\"desc\";-25.1,-49.1;-25.2,-49.2;-25.3,-49.0\r\n"
            "\"CIR\";\"Novo C\";\"d c\";120;-25.4,-49.4\r\n"
            "\"AVD\";\"Novo A\";\"d a\";-25.5,-49.5;-25.6,-49.6\r\n";
        const int inicio = sim().recebidos().size();
        caixas().respostas << QMessageBox::No;  // no page for the imported areas
        QStringList barra;  // the wait box's bar follows the answers (the last one closes it)
        auto* progresso = o->aguarde->findChild<QProgressBar*>(QStringLiteral("pBProgresso"));
        QVERIFY(progresso);
        const QObject ouvinte;  // the bar outlives the test: the listener goes with it
        connect(progresso, &QProgressBar::valueChanged, &ouvinte, [&] { barra << progresso->text(); });
        const int recargas = pedidos(411).size();
        o->processarArquivoImportacao(arquivo, QStringLiteral("x.txt"));
        QVERIFY(esperar(411, recargas + 1));  // the list asked for again after the saves
        QVERIFY(QTest::qWaitFor([o] { return !o->aguarde->isVisible() && !carregando(o); }, kEspera));
        const QList<int> codigos = codigosDesde(inicio);
        QCOMPARE(codigos.mid(0, 3), QList<int>({416, 417, 191}));
        QVERIFY2(barra.contains(QStringLiteral("Respostas do servidor: 2 de 3")), qPrintable(barra.join('|')));
        const simQuadro p = pedidos(416).last(), c = pedidos(417).last(), a = pedidos(191).last();
        QCOMPARE(simCampo::texto(p, 1), QStringLiteral("Novo P"));
        QCOMPARE(simCampo::texto(c, 2), QStringLiteral("d c"));
        QCOMPARE(numero(c, 5), 120u);
        QCOMPARE(real(a, 5), -25.6);
        for (const simQuadro& q : {p, a})
            QCOMPARE(numero(q, q.codigo == 416 ? 4 : 7), 0u);
        QTRY_COMPARE(textos(caixas().caixas), QStringList({"Deseja exibir todas as áreas no Mapa Online?"}));
        QVERIFY(linhaDe(QStringLiteral("Novo C")) >= 0);
        o->close();
    }

    // Saves the service refused are said once, with its reasons, when every save is answered;
    // the question that follows is about the areas it took.
    void importacaoDizRecusas()
    {
        QVERIFY(carregarOnline());
        FrmCadAreaOnline* o = online();
        sim().roteiroRecusar(417, QStringLiteral("Nome em uso"));
        const int autenticacoes = pedidos(413).size();
        caixas().respostas << QMessageBox::Yes;  // the page on the areas taken
        o->processarArquivoImportacao("\"POL\";\"Recusa P\";\"d\";-25.1,-49.1;-25.2,-49.2;-25.3,-49.0\r\n"
                                      "\"CIR\";\"Recusa C\";\"d\";120;-25.4,-49.4\r\n"
                                      "\"AVD\";\"Recusa A\";\"d\";-25.5,-49.5;-25.6,-49.6\r\n",
                                      QStringLiteral("x.txt"));
        QVERIFY(esperar(413, autenticacoes + 1));
        QCOMPARE(textos(caixas().caixas),
                 (QStringList{QStringLiteral("O servidor recusou 1 de 3 áreas:\nÁrea \"Recusa C\": Nome em uso"),
                              QStringLiteral("Deseja exibir todas as áreas no Mapa Online?")}));
        QVERIFY(linhaDe(QStringLiteral("Recusa P")) >= 0 && linhaDe(QStringLiteral("Recusa A")) >= 0);
        QCOMPARE(linhaDe(QStringLiteral("Recusa C")), -1);
        o->close();
    }

    // A long import goes out in slices, in file order, with the event loop turning between
    // them; the list is asked for again only once the saves are answered (here, not connected,
    // none is: only at the bound), and a logoff drops the rest.
    void importacaoEmLotes()
    {
        FrmCadAreaOnline o(nullptr, conf());
        o.show();  // on screen: a closed window is not loaded again
        QStringList ordem;
        connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaCircular, &o,
                [&](QObject*, uint32_t, const QString& nome) { ordem << nome; });
        connect(&o, &FrmCadAreaOnline::getAreasAvd, &o, [&] { ordem << QStringLiteral("recarga"); });
        const auto lista = [] {
            QList<stAreaImportacao> l;
            for (int i = 0; i < 1000; ++i) {
                stAreaImportacao r;
                r.tipo = TipoAreaCircular;
                r.nome = QStringLiteral("\"C%1\"").arg(i);
                r.descricao = QStringLiteral("\"d\"");
                r.raio = 10;
                r.coordenadas << QStringLiteral("-25.1,-49.1");
                l << r;
            }
            return l;
        };
        QList<stAreaImportacao> areas = lista();
        o.salvarAreas(areas);
        QVERIFY(areas.isEmpty());
        QVERIFY2(ordem.size() <= 200, qPrintable(QString::number(ordem.size())));
        QTRY_COMPARE(ordem.size(), 1000);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(ordem.at(i), QStringLiteral("C%1").arg(i));
        QVERIFY(o.m_envio->ativa());  // sent, not answered: no list loaded yet
        o.m_envio->setLimiteMs(300);
        QTRY_COMPARE(ordem.size(), 1001);
        QCOMPARE(ordem.last(), QStringLiteral("recarga"));
        QCOMPARE(textos(caixas().caixas),
                 QStringList({QStringLiteral("O servidor não respondeu em 1 segundos: 1000 de 1000 áreas não foram "
                                             "confirmadas.\n")
                              + esperaEnvio::textoAindaPodem()}));
        o.m_envio->setLimiteMs(esperaEnvio::kLimiteMs);

        ordem.clear();
        areas = lista();
        o.salvarAreas(areas);
        o.limpar();
        const int enviadas = ordem.size();
        for (int i = 0; i < 3; ++i)  // the next slice's zero timer is due at once
            QCoreApplication::processEvents();
        QCOMPARE(ordem.size(), enviadas);
        QVERIFY(enviadas < 1000);
    }

    // The stored names an import is checked against are read a kind a turn: a logoff
    // meanwhile drops the import, and the next one goes out.
    void importacaoLargadaNoLogoff()
    {
        FrmCadAreaOnline o(nullptr, conf());
        int salvas = 0;
        connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaCircular, &o, [&] { ++salvas; });
        const QByteArray arquivo = "\"CIR\";\"Novo L\";\"d\";120;-25.4,-49.4\r\n";
        o.processarArquivoImportacao(arquivo, QStringLiteral("x.txt"));
        o.limpar();
        // The next import is taken even while the dropped one's step is still pending.
        o.processarArquivoImportacao(arquivo, QStringLiteral("x.txt"));
        QTRY_COMPARE(salvas, 1);
    }

    void importacaoAcimaDoLimite()
    {
        QByteArray arquivo;
        for (int i = 0; i < 5001; ++i)
            arquivo += "\"CIR\";\"C" + QByteArray::number(i) + "\";\"d\";10;-25.1,-49.1\n";
        const int antes = sim().recebidos().size();
        // The records read are given back while the refusal's box is up.
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
        const int devolucoes = memoriaLivre::vezes();
        int naCaixa = devolucoes;
        caixas().reter = online()->windowTitle();
        caixas().enquantoAberta = [&naCaixa] { naCaixa = memoriaLivre::vezes(); };
        online()->processarArquivoImportacao(arquivo, QStringLiteral("x.txt"));
        caixas().reter.clear();
        QCOMPARE(textos(caixas().caixas), QStringList({"O arquivo excede o limite de 5000 áreas."}));
        QVERIFY(naCaixa > devolucoes);
        QVERIFY(sim().recebidos().size() == antes);
    }

    void modeloSalvo()
    {
        QTemporaryDir d;
        frmImpAreaModelo m(nullptr, conf());
        QSignalSpy evento(&m, &frmImpAreaModelo::novoEvento);
        caixas().arquivos << d.filePath(QStringLiteral("modelo"));
        m.on_label_linkActivated(QString());
        QFile salvo(d.filePath(QStringLiteral("modelo.txt")));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QFile original(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = salvo.readAll();
        QCOMPARE(bytes.size(), 302);
        QCOMPARE(bytes, original.readAll());
        QVERIFY(bytes.contains("\r\n") && bytes.contains("Descri\xe7\xe3o"));
        QCOMPARE(evento.count(), 1);
        QCOMPARE(evento.at(0).at(1).value<QList<QVariant>>().value(0).toString(), QStringLiteral("Arquivo salvo"));
        // Saved again over the same name: replaced. The example itself imports cleanly.
        caixas().arquivos << d.filePath(QStringLiteral("modelo.txt"));
        m.on_label_linkActivated(QString());
        QCOMPARE(evento.count(), 2);
        QList<stAreaImportacao> l = importacaoAreas::ler(bytes);
        for (stAreaImportacao& r : l)
            importacaoAreas::verificarRegistro(r);
        for (const stAreaImportacao& r : l)
            QCOMPARE(r.inconsistencias, uint16_t(0));
        // No file chosen: the dialog stays.
        m.on_btnImportar_clicked();
        QCOMPARE(textos(caixas().caixas).last(), QStringLiteral("Arquivo não selecionado!"));
    }

    void inconsistenciasNomeTomado()
    {
        FrmCadAreaOnline* o = online();
        QVERIFY(carregarOnline());  // the store holds the AVD areas
        QList<stAreaImportacao> l = importacaoAreas::ler("\"AVD\";\"Doca Sul\";\"d\";-25.1,-49.1;-25.2,-49.2\n"
                                                         "\"CIR\";\"Outro\";\"d\";10;-25.1,-49.1\n"
                                                         "\"CIR\";\"C\";\"d\";0;-25.1,-49.1");
        areasArmazenadas armazenadas(conf());
        QVERIFY(importacaoAreas::verificar(l, armazenadas));
        frmImpAreaInconsistencias d(nullptr, conf(), &l, QStringLiteral("x.txt"));
        QCOMPARE(d.listaAreas->rowCount(), 1);
        QCOMPARE(d.listaAreas->item(0, 4)->text(), QStringLiteral("Nome já existente"));
        QCOMPARE(d.listaAreas_2->rowCount(), 1);
        QCOMPARE(d.tabInconsistencias->currentIndex(), 0);
        QVERIFY(!d.btnConcluir->isEnabled());
        // A rename to another line's name changes nothing.
        d.listaAreas->item(0, 3)->setText(QStringLiteral("Outro"));
        d.listaAreas->item(0, 0)->setCheckState(Qt::Checked);
        d.btnRenomear->click();
        QCOMPARE(l[0].nome, QStringLiteral("\"Doca Sul\""));
        QCOMPARE(d.listaAreas->item(0, 4)->text(), QStringLiteral("Nome já existente"));
        // Replacing keeps the stored id; removing the layout row leaves "Concluir" alone.
        d.listaAreas->item(0, 0)->setCheckState(Qt::Checked);
        d.btnSubstituir->click();
        QCOMPARE(d.listaAreas->rowCount(), 0);
        QCOMPARE(l[0].id, 502u);
        QVERIFY(!d.btnConcluir->isEnabled());
        d.tabInconsistencias->setCurrentIndex(1);
        d.btnSelecionarTudo->click();
        d.btnExcluir->click();
        QCOMPARE(l.size(), 2);
        QVERIFY(d.btnConcluir->isEnabled());
        QVERIFY(!d.btnExcluir->isEnabled());
        QSignalSpy salvar(&d, &frmImpAreaInconsistencias::salvarAreas);
        d.btnConcluir->click();
        QCOMPARE(salvar.count(), 1);
        o->close();
    }

    // ---- the service's answers

    void respostasCirculosECredenciais()
    {
        conexaoSim c;
        c.cliente.conf.iniciarBd();
        c.sim.modulo<simGeografia>()->areasCirculares << simAreaCircular{900, QStringLiteral("X"), QString(), 1, 2, 0,
                                                                          false, 0};
        QSignalSpy circulos(c.cliente.cmds, &comandos::getAreaCircularOk);
        c.sim.roteiroResponder(411, [](const simQuadro&) {
            return simcodec::respostaArrays({simcodec::construtor()
                                                 .u32(5).texto(QStringLiteral("Z")).texto(QStringLiteral("d"))
                                                 .texto(QStringLiteral("-25.5")).texto(QStringLiteral("-49.25"))
                                                 .texto(QStringLiteral("abc")).texto(QStringLiteral("teste"))
                                                 .texto(QStringLiteral("2024-01-01 00:00:00")).u32(7).u32(1).bytes()});
        });
        c.cliente.principal->getAreaCircular(nullptr);
        QVERIFY(circulos.wait(kEspera));
        const QList<dadosAreaCircular> l = c.cliente.conf.getAreasCircular();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].getRaio(), 0.0);
        QCOMPARE(l[0].getLongitude(), -49.25);
        QSignalSpy credenciais(c.cliente.cmds, &comandos::autenticacaoAreaOnlineOk);
        c.cliente.principal->autenticacaoAreaOnline(nullptr);
        QVERIFY(credenciais.wait(kEspera));
        auto* online = c.sim.modulo<simAreasOnline>();
        QCOMPARE(credenciais.at(0).at(1).toUInt(), simAreasOnline::kLogin);
        QCOMPARE(credenciais.at(0).at(2).toString(), online->ultimaChave);
        QCOMPARE(credenciais.at(0).at(3).toString(), online->enderecoPagina());
        QCOMPARE(c.pedido(413).elementos, QList<QByteArray>({QByteArray()}));
    }

    // ---- the central lists read in slices

    // Names that tie once upper-cased, repeat, are empty or only differ past ASCII: the walk
    // by key must give each row once and in the whole read's order, slice after slice.
    void listasEmFatiasComoLeituraInteira()
    {
        sessaoTeste s;
        const QStringList nomes = {"b", "B", "a", "", "Área", "área", "AREA", "b", "10", "9", "z", "Z", "b"};
        for (int i = 0; i < nomes.size(); ++i) {
            // Ids out of step with the insertion order, one of them repeated.
            const uint32_t id = uint32_t(100 - i % 7);
            s.conf.insArea(id, nomes[i], 4, QStringLiteral("l%1").arg(i), QStringLiteral("2024-01-01"), 0, 1);
            s.conf.insRota(int32_t(id), nomes[i], 50 + i, 0, 3, QStringLiteral("l%1").arg(i));
            s.conf.insPontoReferencia(dadosPontoReferencia(uint32_t(1000 - i), 0, nomes[i], QString(), -23, -46, -23.1,
                                                            -46.1, QString(), 0, QStringLiteral("l%1").arg(i), 0));
            s.conf.insAreaAvd(id, nomes[i], QString(), -23, -46, -23.1, -46.1, QStringLiteral("l%1").arg(i),
                               QStringLiteral("2024-01-01"), false, 1);
            s.conf.insAreaCircular(dadosAreaCircular(id, nomes[i], QString(), -23, -46, 100,
                                                      QStringLiteral("l%1").arg(i), QStringLiteral("2024-01-01"), 0, 1));
        }
        for (int i = 0; i < nomes.size(); ++i)  // route points: indices that tie, out of order
            s.conf.insPontosRota(uint16_t((i * 3) % 5), nomes[i], 10 + i, -23.123456789 - i * 1e-7, -46.1 + i / 3.0);
        for (int i = 0; i < 7; ++i)  // the positions report: in the order it came in, its header first
            s.conf.insRelatorioPosicoes(QStringLiteral("2024-01-0%1 10:00:00").arg(7 - i), uint8_t(i), 1, 0, 12,
                                        -23.5 - i, -46.6, QStringLiteral("SP"), nomes[i], QString(), QString(), 1,
                                        0, 0, 1, 0, QString(), 0, QString(), QString(), QString(), QString(),
                                        QString());
        const auto semCabecalho = [](QList<QStringList> l) {
            l.removeFirst();
            return l;
        };
        QList<QStringList> pontos;
        for (const dadosPontoReferencia& p : s.conf.getPontosReferencia(false, false))
            pontos << QStringList({QString::number(p.getPoreoid()), p.getPorenome(), p.getPorelogin()});
        QList<QStringList> avd, circulares;
        for (const dadosAreaAvd& a : s.conf.getAreasAvd())
            avd << QStringList({QString::number(a.getAreavdoid()), a.getAreavdnome(), a.getAreavdlogin()});
        for (const dadosAreaCircular& a : s.conf.getAreasCircular())
            circulares << QStringList({QString::number(a.getId_area()), a.getNome(), a.getLogin()});
        // Coordinates as the doubles they read back to.
        const auto pontoRota = [](const QStringList& l) {
            return QStringList({l.value(0), l.value(1), l.value(2), QString::number(l.value(3).toDouble(), 'g', 17),
                                QString::number(l.value(4).toDouble(), 'g', 17)});
        };
        QList<QStringList> rota;
        for (const QStringList& l : s.conf.getPontosRota())
            rota << pontoRota(l);
        struct caso {
            listaCentral lista;
            QList<QStringList> inteira;
            std::function<QStringList(const QStringList&)> campos;
        };
        const QList<caso> casos = {
            {listaCentral::areas, semCabecalho(s.conf.getAreas()), [](const QStringList& l) { return l; }},
            {listaCentral::rotas, semCabecalho(s.conf.getRotas()), [](const QStringList& l) { return l; }},
            {listaCentral::pontosReferencia, pontos,
             [](const QStringList& l) { return QStringList({l.value(0), l.value(2), l.value(10)}); }},
            {listaCentral::areasAvd, avd,
             [](const QStringList& l) { return QStringList({l.value(0), l.value(1), l.value(7)}); }},
            {listaCentral::areasCirculares, circulares,
             [](const QStringList& l) { return QStringList({l.value(0), l.value(1), l.value(6)}); }},
            {listaCentral::relatorioPosicoes, s.conf.getRelatorioPosicoes(),
             [](const QStringList& l) { return l; }},
            {listaCentral::pontosRota, rota, pontoRota},
        };
        // Without the indexes (before the login's bulk load ends) and with them.
        for (bool indices : {false, true})
        for (const caso& c : casos) {
            if (indices)
                s.conf.criarIndices();
            QVERIFY(c.inteira.size() > 5);
            for (int porFatia : {1, 2, 5, 100}) {
                leitorListaCentral l(nullptr, &s.conf, c.lista, porFatia);
                QSignalSpy pronto(&l, &leitorListaCentral::pronto);
                l.ler();
                QTRY_COMPARE(pronto.count(), 1);
                QList<QStringList> lidas;
                for (const QStringList& linha : l.tomar())
                    lidas << c.campos(linha);
                QCOMPARE(lidas, c.inteira);
            }
        }
    }

    // A long list: the window's list is read over several turns of the event loop, the items
    // shown stay until the whole new list replaces them in one step; a reload under way starts
    // over and fills the list once; logoff (limpar) drops the read.
    void listaLongaEmVariosTurnos()
    {
        sessaoTeste s;
        constexpr int kAreas = 20000;
        s.conf.openSqliteTransaction();
        for (int i = 1; i <= kAreas; ++i)
            s.conf.insArea(uint32_t(i), QStringLiteral("Área %1").arg(kAreas - i, 5, 10, QLatin1Char('0')), 4,
                            QStringLiteral("teste"), QStringLiteral("2024-01-01"), 0, 0);
        s.conf.commitSqliteTransaction();
        const auto esperados = [&s] {
            QStringList r;
            const QList<QStringList> linhas = s.conf.getAreas();
            for (int i = 1; i < linhas.size(); ++i)
                r << linhas[i].value(3) + QStringLiteral(": ") + linhas[i].value(1);
            return r;
        };
        frmCadArea w(nullptr, &s.conf);
        QSignalSpy carregada(&w, &frmCadArea::carregada);
        // A timer that ticks whenever the loop turns: the read must let it run between slices.
        int voltas = 0;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] { ++voltas; });
        tique.start();
        QList<int> voltasDasFatias;
        leitorListaCentral* leitor = w.findChild<leitorListaCentral*>();
        QVERIFY(leitor);
        connect(leitor, &leitorListaCentral::avancou, [&] { voltasDasFatias << voltas; });
        w.carregaAreas();
        QVERIFY(w.carregando());
        QCOMPARE(w.lista()->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(carregada.count(), 1, kEspera);
        QVERIFY(!w.carregando());
        QCOMPARE(itens(w.lista()), esperados());
        QVERIFY2(std::set<int>(voltasDasFatias.begin(), voltasDasFatias.end()).size() >= 3,
                 qPrintable(QStringLiteral("turns: %1").arg(voltasDasFatias.size())));
        // Reloaded a few slices into the read, a new area in between: one fill, with it; the
        // list shown meanwhile stays until replaced.
        voltasDasFatias.clear();
        bool recarregou = false;
        int mostradas = -1;
        const QMetaObject::Connection aoAvancar = connect(leitor, &leitorListaCentral::avancou, &w, [&] {
            if (recarregou || voltasDasFatias.size() < 3)
                return;
            recarregou = true;
            s.conf.insArea(kAreas + 1, QStringLiteral("Área nova"), 4, QStringLiteral("teste"),
                            QStringLiteral("2024-01-01"), 0, 0);
            w.carregaAreas();
            mostradas = w.lista()->count();
        });
        w.carregaAreas();
        QTRY_VERIFY(recarregou);
        QCOMPARE(mostradas, kAreas);
        disconnect(aoAvancar);
        QTRY_COMPARE_WITH_TIMEOUT(carregada.count(), 2, kEspera);
        QCOMPARE(itens(w.lista()), esperados());
        // Logoff mid-read: nothing comes after it, while another read of the same list ends.
        w.carregaAreas();
        QVERIFY(w.carregando());
        w.limpar();
        QVERIFY(!w.carregando());
        leitorListaCentral outro(nullptr, &s.conf, listaCentral::areas);
        QSignalSpy outroPronto(&outro, &leitorListaCentral::pronto);
        outro.ler();
        QTRY_COMPARE_WITH_TIMEOUT(outroPronto.count(), 1, kEspera);
        QCOMPARE(carregada.count(), 2);
        QCOMPARE(w.lista()->count(), 0);
    }

    // The stored names an import is checked against are read in slices between turns, kind
    // after kind: taken names open the dialog, each with the last stored id of its name kept
    // for replacing; new names are saved; a logoff mid-read drops the import.
    // (Last: its session's store takes the place of the shared one's.)
    void importacaoNomesEmFatias()
    {
        sessaoTeste t;
        constexpr int kN = 12000;
        t.conf.openSqliteTransaction();
        for (int i = 0; i < kN; ++i) {
            const uint32_t id = uint32_t(i + 1);
            const QString n = QStringLiteral("N%1").arg(i % (kN - 1));  // "N0" twice: the later id counts
            t.conf.insAreaAvd(id, n, QString(), -23, -46, -23.1, -46.1, QStringLiteral("l"), QStringLiteral("2024-01-01"),
                              false, 0);
            t.conf.insAreaCircular(dadosAreaCircular(id, n, QString(), -23, -46, 100, QStringLiteral("l"),
                                                     QStringLiteral("2024-01-01"), 0, 0));
            t.conf.insArea(id, n, 4, QStringLiteral("l"), QStringLiteral("2024-01-01"), 0, 0);
        }
        t.conf.commitSqliteTransaction();
        FrmCadAreaOnline o(nullptr, &t.conf);
        QList<QPair<uint32_t, QString>> salvas;  // circles and polygons sent: id, name
        connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaCircular, &o,
                [&](QObject*, uint32_t id, const QString& nome) { salvas << qMakePair(id, nome); });
        connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaComDescricao, &o,
                [&](QObject*, uint32_t id, const QString& nome) { salvas << qMakePair(id, nome); });
        // Ticks whenever the loop turns: counts the turns that found a kind half read, and
        // answers the inconsistencies dialog by replacing every taken name.
        int entreFatias = 0, tomados = -1;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            for (leitorListaCentral* l : o.findChildren<leitorListaCentral*>())
                entreFatias += l->lendo() ? 1 : 0;
            if (auto* d = qobject_cast<frmImpAreaInconsistencias*>(QApplication::activeModalWidget())) {
                tomados = d->listaAreas->rowCount();
                d->btnSelecionarTudo->click();
                d->btnSubstituir->click();
                d->btnConcluir->click();
                d->accept();
            }
        });
        tique.start();
        const QByteArray tomadas = "\"CIR\";\"N0\";\"d\";120;-25.4,-49.4\r\n"
                                   "\"POL\";\"N7\";\"d\";-25.1,-49.1;-25.2,-49.2;-25.3,-49.0\r\n"
                                   "\"AVD\";\"N9\";\"d\";-25.5,-49.5;-25.6,-49.6\r\n";
        o.processarArquivoImportacao(tomadas, QStringLiteral("x.txt"));
        QTRY_COMPARE(salvas.size(), 2);
        QCOMPARE(tomados, 3);
        QCOMPARE(salvas, (QList<QPair<uint32_t, QString>>{{uint32_t(kN), "N0"}, {8, "N7"}}));
        QVERIFY2(entreFatias >= 3, qPrintable(QString::number(entreFatias)));

        // Dropped by a logoff while the names are read: nothing saved; the next import goes.
        const QByteArray novas = "\"CIR\";\"Novo\";\"d\";120;-25.4,-49.4\r\n";
        salvas.clear();
        entreFatias = 0;
        o.processarArquivoImportacao(novas, QStringLiteral("x.txt"));
        QTRY_VERIFY(entreFatias > 0);
        o.limpar();
        o.processarArquivoImportacao(novas, QStringLiteral("y.txt"));
        QTRY_COMPARE(salvas.size(), 1);
        const auto lendo = [&o] {
            for (leitorListaCentral* l : o.findChildren<leitorListaCentral*>())
                if (l->lendo())
                    return true;
            return false;
        };
        QTRY_VERIFY(!lendo());  // the dropped read is gone too
        QCOMPARE(salvas, (QList<QPair<uint32_t, QString>>{{0, "Novo"}}));
    }

    // The inconsistencies dialog runs a loop of its own, and the import comes to it from a
    // timer: timers fire in the turns a connection's read takes while it waits for a frame's
    // rest. Come to it there, the dialog waits for the read's end, then opens.
    // (Last, as the one above.)
    void inconsistenciasDepoisDaLeitura()
    {
        sessaoTeste t;
        t.conf.insAreaCircular(dadosAreaCircular(1, QStringLiteral("N0"), QString(), -23, -46, 100, QStringLiteral("l"),
                                                 QStringLiteral("2024-01-01"), 0, 0));
        FrmCadAreaOnline o(nullptr, &t.conf);
        int abertos = 0, naLeitura = 0;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<frmImpAreaInconsistencias*>(QApplication::activeModalWidget())) {
                ++abertos;
                naLeitura += apresentadorAdiado::lendo() ? 1 : 0;
                d->reject();
            }
        });
        tique.start();
        const int antes = apresentadorAdiado::esperando();
        o.processarArquivoImportacao("\"CIR\";\"N0\";\"d\";120;-25.4,-49.4\r\n", QStringLiteral("x.txt"));
        {
            apresentadorAdiado::leitura lendo;  // a frame's read, its turns running the import's timers
            QTRY_VERIFY(apresentadorAdiado::esperando() > antes || abertos > 0);
            QCOMPARE(abertos, 0);
        }
        QTRY_COMPARE(abertos, 1);
        QCOMPARE(naLeitura, 0);
    }


};

QTEST_MAIN(TestAreas)
#include "test_areas.moc"
