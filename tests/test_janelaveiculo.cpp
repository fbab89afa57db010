// The vehicle window against the simulator, through the main window that opens it: the
// opening on the service's answer, the tabs a vehicle gets, the data and device panels, the
// free text, the panic test, the terminal passwords of both security tabs, the occurrence
// panels, the last camera picture; and the requests and answers behind them.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QAbstractProxyModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <functional>
#include <QtTest>
#include <sys/stat.h>

#include "esperas.h"
#include "carregamento.h"
#include "limitecurto.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/esperapedido.h"
#include "ui/common/veucarregamento.h"
#include "ui/commands/smenudefuncoes.h"
#include "vigialaco.h"
#include "vistaregistro.h"
#include "modal.h"
#include "ocioso.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/configuracoes.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "simveiculo.h"
#include "store/dadosatuador.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "platform/areatela.h"
#include "ui/common/textosinteiros.h"
#include "ui/grid/colunasmonitor.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui/vehicle/sframeevento.h"

using simcodec::construtor;

namespace {


// A vehicle's equipment; the rest of the record is fixed.
struct equipamento {
    uint8_t modelo = 1, classe = 0, serial0 = 0, serial1 = 0, satelital = 0, operacao = 0, porta = 1, mpba = 0;
    uint8_t sensores[12] = {};
    uint8_t atuadores[8] = {};
};

dadosVeiculo veiculo(uint32_t id, const equipamento& e)
{
    const uint8_t* s = e.sensores;
    const uint8_t* a = e.atuadores;
    return dadosVeiculo(id, 1, QStringLiteral("TST%1").arg(id), QStringLiteral("Volvo FH"), QStringLiteral("Branco"),
                        QString(), 4, e.porta, e.serial0, e.serial1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7],
                        s[8], s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], e.satelital,
                        e.operacao, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        e.modelo, 1, e.classe, e.mpba, 0, QStringLiteral("2024-01-01 00:00:00"), e.classe, 0);
}

// A last position; the readings a test does not set are plain.
struct leitura {
    int16_t sensores[12] = {};
    int16_t atuadores[8] = {};
    uint8_t satelite = 1, bloqueio = 0, ignicao = 1;
    double digitais[6] = {-125, -125, -125, -125, -125, -125};
    uint32_t horimetro = 150, motorista = 0;
    QString bateria = QStringLiteral("12.5"), hodometro = QStringLiteral("1234.5");
    int32_t ponto = 0;
    uint32_t distancia = 0;
    uint16_t graus = 0;
};

dadosVeiculo_posicao posicao(uint32_t id, const leitura& l)
{
    const int16_t* s = l.sensores;
    const int16_t* a = l.atuadores;
    return dadosVeiculo_posicao(
        id, QStringLiteral("2024-01-15 12:00:00"), 80, l.ignicao, l.bloqueio, 1, -23.5, -46.6, QStringLiteral("Brasil"),
        QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua A"), QStringLiteral("Centro"), 10,
        l.satelite, 0, QString(), s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0], a[1],
        a[2], a[3], a[4], a[5], a[6], a[7], 1, l.hodometro, l.horimetro, QStringLiteral("1500"), QStringLiteral("21.5"),
        QString(), QString(), l.ponto, l.distancia, l.graus, l.motorista, QStringLiteral("1"), l.bateria,
        l.digitais[0], l.digitais[1], l.digitais[2], l.digitais[3], l.digitais[4], l.digitais[5]);
}

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, uint32_t eveoid, const QString& conf,
                           const QString& visto = QString())
{
    return dadosOcorrencia(id, veioid, conf, conf, QString(), QStringLiteral("2024-01-15 12:00:%1").arg(id % 60, 2, 10, QLatin1Char('0')),
                           visto.isEmpty() ? QString() : QStringLiteral("teste"), visto, eveoid, QString(), QString(), 0);
}

// A vehicle's long list of every kind: alert groups of id 4, by text and an alarm with an
// action and a video; free texts, viewed ones among them; macros under the root and grouped.
// Times repeat, so the order of equal times shows too.
QList<dadosOcorrencia> muitasOcorrencias(uint32_t veioid, uint64_t base, int n)
{
    QList<dadosOcorrencia> l;
    for (int i = 0; i < n; ++i) {
        const QString quando = QStringLiteral("2024-01-15 12:%1:%2").arg((i / 7) % 60, 2, 10, QLatin1Char('0')).arg(i % 3 * 20, 2, 10, QLatin1Char('0'));
        const bool visto = i % 11 == 0;
        QString conf, acao, video;
        uint32_t eveoid = 0;
        switch (i % 7) {
        case 0: eveoid = 4; conf = i % 2 ? QStringLiteral("10 S 1") : QStringLiteral("11 S 1"); break;
        case 1: eveoid = 7; conf = QStringLiteral("100 > 8%1").arg(i % 5); break;
        case 2: eveoid = 6; conf = QStringLiteral("229 S 1"); acao = QStringLiteral("240 A 1"); video = QString::number(50 + i % 4); break;
        case 3: eveoid = 2; conf = QStringLiteral("59 M Texto %1").arg(i % 50); break;
        case 4: eveoid = i % 3 == 0 ? 3 : i % 3 == 1 ? 5 : 8; conf = QStringLiteral("56 M %1").arg(i % 9); break;
        case 5: eveoid = 1; conf = QStringLiteral("56 M 1|Chegada %1").arg(i % 4); break;
        default: eveoid = 9; conf = QStringLiteral("100 > 80"); break;
        }
        l << dadosOcorrencia(base + uint64_t(i), veioid, conf, conf, acao, quando, visto ? QStringLiteral("teste") : QString(),
                             visto ? QStringLiteral("2024-01-15 13:00:00") : QString(), eveoid, QString(), video, i % 5);
    }
    return l;
}

// Everything a panel shows, row by row in the tree's order: texts and the values behind them,
// fonts, colours, tips, check states and which rows are open.
QStringList retrato(const sFrameEvento* p)
{
    QStringList r;
    std::function<void(QTreeWidgetItem*, int)> visitar = [&](QTreeWidgetItem* i, int nivel) {
        QString l = QString(nivel, QLatin1Char('>')) + (i->isExpanded() ? QStringLiteral("+") : QStringLiteral("-"));
        for (int c = 0; c < p->arvore()->columnCount(); ++c)
            l += QStringLiteral("|%1/%2/%3/%4/%5/%6%7/%8/%9")
                     .arg(i->text(c), i->data(c, Qt::UserRole).toString(), i->data(c, Qt::UserRole + 1).toString(),
                          i->data(c, Qt::UserRole + 2).toString(), i->font(c).toString(), i->foreground(c).color().name())
                     .arg(int(i->foreground(c).style()))
                     .arg(i->toolTip(c))
                     .arg(i->data(c, Qt::CheckStateRole).toInt());
        r << l;
        for (int k = 0; k < i->childCount(); ++k)
            visitar(i->child(k), nivel + 1);
    };
    visitar(p->raiz(), 0);
    return r;
}

bool mesmaFigura(const QLabel* l, const QString& recurso)
{
    const QPixmap p = l->pixmap(Qt::ReturnByValue);
    return !p.isNull() && p.toImage() == QPixmap(recurso).toImage();
}

}  // namespace

class TestJanelaVeiculo : public QObject
{
    Q_OBJECT

    std::unique_ptr<simServidor> sim;
    std::unique_ptr<cliConf> conf;
    apresentadorGravador* caixas = nullptr;
    std::unique_ptr<frmMain> janela;
    frmVeiculo* vei = nullptr;
    tabelaMonitor* grade = nullptr;
    uint32_t proximo = 9001;

    template <class T>
    T* w(const char* nome) const
    {
        T* x = vei->findChild<T*>(QLatin1String(nome));
        if (!x)
            qFatal("no widget %s", nome);
        return x;
    }
    QTabWidget* abas() const { return w<QTabWidget>("tabWidget"); }
    // Shown on its tab, whichever tab is current.
    bool visivel(const char* nome) const
    {
        QWidget* x = w<QWidget>(nome);
        QWidget* pagina = x;
        while (pagina->parentWidget() && !qobject_cast<QStackedWidget*>(pagina->parentWidget()))
            pagina = pagina->parentWidget();
        return x->isVisibleTo(pagina);
    }
    bool abaAtiva(const char* nome) const { return abas()->isTabEnabled(abas()->indexOf(w<QWidget>(nome))); }
    QString abaAtual() const { return abas()->currentWidget()->objectName(); }

    // A vehicle of its own in the store, with a row in the grid.
    uint32_t novo(const equipamento& e, const leitura& l = leitura())
    {
        const uint32_t id = proximo++;
        conf->insVeiculo(veiculo(id, e));
        conf->insVeiculo_posicao(posicao(id, l));
        return id;
    }
    // Opens the window on a vehicle the way the main window does (through the hub's request)
    // and waits for it to show.
    bool abrir(uint32_t id)
    {
        vei->reject();
        janela->mostrarVeiculo(id);
        return QTest::qWaitFor([&] { return carregada(vei) && vei->getVeioid() == id; }, kEspera);
    }
    // The vehicle's row made current in the grid; its index.
    QModelIndex selecionar(uint32_t id)
    {
        auto* proxy = qobject_cast<QAbstractProxyModel*>(grade->model());
        const QModelIndex i =
            proxy->mapFromSource(grade->modelo()->index(grade->buscarLinhaVeiculo(id), colunaMonitor::Placa));
        grade->setCurrentIndex(i);
        return i;
    }
    QList<simQuadro> pedidos(uint16_t codigo) const
    {
        QList<simQuadro> r;
        for (const simQuadro& q : sim->recebidos())
            if (q.tipo == 'C' && q.codigo == codigo)
                r << q;
        return r;
    }
    bool esperarPedido(uint16_t codigo, int n = 1)
    {
        return QTest::qWaitFor([&] { return pedidos(codigo).size() >= n; }, kEspera);
    }
    static uint64_t numero(const simQuadro& q, int i) { return simcodec::numero(q.elementos.value(i)); }
    QStringList textos() const
    {
        QStringList r;
        for (const caixaGravada& c : caixas->caixas)
            r << c.texto;
        return r;
    }

    // Each panel as a whole load of the store's list shows it, the old way: rows one by one
    // into a panel of its own.
    void compararComCargaInteira(uint32_t id)
    {
        QList<dadosOcorrencia> alertas, textos, macros;
        for (const dadosOcorrencia& o : conf->getOcorrencias(id)) {
            const uint32_t e = o.getOcoeveoid();
            (e == 2 ? textos : e == 1 || e == 3 || e == 5 || e == 8 ? macros : alertas) << o;
        }
        const QPair<sFrameEvento*, QList<dadosOcorrencia>*> casos[] = {
            {vei->painelAlertas(), &alertas}, {vei->painelTextoLivre(), &textos}, {vei->painelMacros(), &macros}};
        for (const auto& c : casos) {
            sFrameEvento referencia(nullptr, c.first->getTipo(), conf.get());
            referencia.inserirOcorrencias(*c.second);
            QCOMPARE(retrato(c.first), retrato(&referencia));
            QCOMPARE(c.first->getTotalOcorrencias(), c.second->size());
        }
        QCOMPARE(abas()->tabText(abas()->indexOf(w<QWidget>("tabAlertas"))), QStringLiteral("Alertas (%1)").arg(alertas.size()));
        QCOMPARE(abas()->tabText(abas()->indexOf(w<QWidget>("tabMacros"))), QStringLiteral("Macros (%1)").arg(macros.size()));
    }
    uint32_t veiculoComMuitas(int n)
    {
        const uint32_t id = novo(equipamento());
        conf->openSqliteTransaction();
        conf->insOcorrenciasCargaInicial(muitasOcorrencias(id, 3000000 + uint64_t(id) * 10000, n));
        conf->commitSqliteTransaction();
        return id;
    }
    bool esperarCarga() { return QTest::qWaitFor([&] { return !vei->carregandoOcorrencias(); }, kEspera); }


private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
        simConfig cfg;
        cfg.veiculos = 30;
        cfg.ocorrenciasPendentes = 0;
        cfg.mensagemLogin.clear();
        sim = std::make_unique<simServidor>(cfg);
        QVERIFY(sim->escutar(0));
        auto s = abrirConfiguracoes();
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), sim->porta());
        s->sync();
        conf = std::make_unique<cliConf>();
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        conf->setApresentador(std::move(a));
        QTimer::singleShot(0, [] {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmLogin*>(x); d && d->isVisible()) {
                    d->ledtUsuario->setText(QStringLiteral("teste"));
                    d->ledtLogin->setText(QStringLiteral("teste"));
                    d->ledtSenha->setText(QStringLiteral("teste"));
                    d->btnOk->click();
                }
        });
        janela = std::make_unique<frmMain>(conf.get(), qApp);
        QVERIFY(QTest::qWaitFor([&] { return janela->getEstadoLogin() == 1; }, kEspera));
        vei = janela->findChild<frmVeiculo*>();
        grade = janela->findChild<tabelaMonitor*>();
        QVERIFY(vei && grade);
        conf->setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    }

    void init()
    {
        caixas->caixas.clear();
        caixas->respostas.clear();
        sim->limparRecebidos();
        conf->setLoginAdministrador(false);
        conf->setPermVisualizacao(~0ull);
        conf->setLogin(QStringLiteral("teste"));
    }

    void cleanupTestCase()
    {
        janela.reset();
        sim.reset();
    }

    // One size whatever vehicles came before: a TAVMDT terminal's security tab, its
    // counter-password group shown by a decoded password, leaves no wider window for the next
    // vehicle, and the group does not widen it while shown. (First: the window has not been
    // fitted yet, and the screen leaves it room to grow.)
    void mesmoTamanhoParaCadaVeiculo()
    {
        areaTela::fixar(QRect(0, 0, 1920, 1080));
        const auto fim = qScopeGuard([] { areaTela::fixar(QRect()); });
        equipamento teclado;
        teclado.serial0 = 235;
        equipamento tavmdt;
        tavmdt.serial1 = 202;
        QMap<QString, QSize> tamanhos;
        // Settled: the page in view shows its form whole across, as the window grows to do.
        const auto medir = [&](const QString& quando) {
            const QScrollArea* area = abas()->currentWidget()->findChild<QScrollArea*>();
            QVERIFY(area);
            QVERIFY2(QTest::qWaitFor([&] { return !textosInteiros::ajustandoEm(vei) && area->horizontalScrollBar()->maximum() == 0; },
                                     kEspera),
                     qPrintable(quando));
            tamanhos.insert(quando, vei->size());
        };
        QVERIFY(abrir(novo(teclado)));
        medir(QStringLiteral("1 before"));
        const uint32_t comTavmdt = novo(tavmdt);
        QVERIFY(abrir(comTavmdt));
        medir(QStringLiteral("2 TAVMDT"));
        // Decoded with no alarm: the groups of the inputs and outputs to release, each with a
        // device, beside the password.
        sim->roteiroResponder(369, [](const simQuadro&) {
            construtor c;
            c.u8(4).texto(QStringLiteral("10:30")).f64(-25.5387512).f64(-49.2).u8(0);
            for (int v : {243, -240, 0, 0, 0, 0, 0, 0})
                c.i32(v);
            for (int v : {245, 0, 0, 0, 0})
                c.i32(v);
            return c.bytes();
        });
        const auto fimRoteiro = qScopeGuard([this] { sim->roteiroLimpar(369); });
        abas()->setCurrentWidget(w<QWidget>("tabSegurancaTavmdt"));
        w<QLineEdit>("ledtSenhaTavmdt")->setText(QStringLiteral("ABCDE-FGHIJ-KLMNO"));
        w<QPushButton>("btnValidarSenhaTavmdt")->click();
        QVERIFY(QTest::qWaitFor([&] { return visivel("gbContraSenhaTavmdt") && visivel("gbLiberarSegurancaTAVMDT"); }, kEspera));
        medir(QStringLiteral("3 TAVMDT, password decoded"));
        // Whatever the fonts: that page asks no more room across than the data page.
        const auto minimo = [this](const char* aba) {
            return w<QWidget>(aba)->findChild<QScrollArea*>()->widget()->minimumSizeHint().width();
        };
        QVERIFY2(minimo("tabSegurancaTavmdt") <= minimo("tabDados"),
                 qPrintable(QStringLiteral("%1 against %2").arg(minimo("tabSegurancaTavmdt")).arg(minimo("tabDados"))));
        QVERIFY(abrir(novo(teclado)));
        medir(QStringLiteral("4 after"));
        QStringList vistos;
        bool iguais = true;
        for (auto t = tamanhos.cbegin(); t != tamanhos.cend(); ++t) {
            vistos << QStringLiteral("%1: %2x%3").arg(t.key()).arg(t.value().width()).arg(t.value().height());
            iguais = iguais && t.value() == tamanhos.first();
        }
        QVERIFY2(iguais, qPrintable(vistos.join(QStringLiteral("; "))));
    }


    // A double click on the grid opens the window at once, titled with the plate, loading
    // until the service's answer (asked through the hub), then on the data tab.
    void abreNaRespostaDoServico()
    {
        const uint32_t id = novo(equipamento());
        vei->reject();
        sim->roteiroAtrasar(131, 300);
        emit grade->doubleClicked(selecionar(id));
        QVERIFY(vei->isVisible() && carregando(vei));  // at once, loading
        QCOMPARE(vei->windowTitle(), QStringLiteral("TST%1").arg(id));
        // Under its veil: one security tab, as every vehicle has, and only the data tab usable.
        int seguranca = 0;
        for (int i = 0; i < abas()->count(); ++i) {
            seguranca += abas()->widget(i)->objectName().startsWith(QLatin1String("tabSeguranca"));
            QCOMPARE(abas()->isTabEnabled(i), i == 0);
        }
        QCOMPARE(seguranca, 1);
        QCOMPARE(abaAtual(), QStringLiteral("tabDados"));
        QVERIFY(esperarPedido(131));
        QCOMPARE(uint32_t(numero(pedidos(131).first(), 0)), id);
        QCOMPARE(pedidos(131).first().conexao, sim->conexaoPrincipal());
        // The same vehicle asked again while it loads: brought forward, its answer still shows it.
        emit grade->doubleClicked(selecionar(id));
        QVERIFY(vei->isVisible() && carregando(vei));
        QVERIFY(QTest::qWaitFor([&] { return carregada(vei); }, kEspera));
        QCOMPARE(pedidos(131).size(), 1);
        sim->roteiroLimpar(131);
        QCOMPARE(abaAtual(), QStringLiteral("tabDados"));
        // Every display asks for the panic-test state.
        QVERIFY(esperarPedido(336));
    }

    // Opened on the picture first (Ctrl+I): titled at once with the chosen vehicle's plate, with
    // nothing of the vehicle shown before under its loading sign. Refused, the window says what
    // it lacks: the vehicle's data.
    void esperaDoVeiculo()
    {
        const uint32_t antes = novo(equipamento());
        QVERIFY(abrir(antes));
        QVERIFY(!w<QLineEdit>("ledtPlaca")->text().isEmpty());
        const uint32_t id = novo(equipamento());
        vei->reject();
        sim->roteiroSilenciar(144);
        selecionar(id);
        janela->mostrarVeiculoImagem();
        QVERIFY(vei->isVisible() && carregando(vei));
        QCOMPARE(vei->windowTitle(), QStringLiteral("TST%1").arg(id));
        QVERIFY(w<QLineEdit>("ledtPlaca")->text().isEmpty());
        QVERIFY(esperarPedido(144));
        vei->reject();
        sim->roteiroLimpar(144);

        sim->roteiroRecusar(131, QStringLiteral("Indisponível"));
        emit grade->doubleClicked(selecionar(id));
        QVERIFY(QTest::qWaitFor([&] { return esperaAbertura::da(vei)->falhou(); }, kEspera));
        sim->roteiroLimpar(131);
        QCOMPARE(qobject_cast<veuCarregamento*>(esperaAbertura::da(vei)->veu())->texto(),
                 QStringLiteral("Os dados do veículo não foram carregados.\nAbra a janela de novo para tentar outra vez."));
        QTRY_COMPARE(caixas->caixas.size(), 1);  // the window's one box, a turn later
        QVERIFY(caixas->caixas.first().texto.contains(QStringLiteral("Indisponível")));
        vei->reject();
    }

    // An opening that fails leaves the window under its sign, which says what it lacks: no page
    // behind it scrolls.
    void falhaSemRolagem()
    {
        const uint32_t id = comCamera();
        vei->reject();
        sim->roteiroRecusar(131, QStringLiteral("Indisponível"));
        const auto limpar = qScopeGuard([&] { sim->roteiroLimpar(131); });
        emit grade->doubleClicked(selecionar(id));
        QVERIFY(QTest::qWaitFor([&] { return esperaAbertura::da(vei)->falhou(); }, kEspera));
        QTRY_VERIFY(!caixas->caixas.isEmpty());
        QStringList barras;
        for (const QScrollBar* b : vei->findChildren<QScrollBar*>())
            if (b->isVisible())
                barras << caminhoDe(b) + (b->orientation() == Qt::Horizontal ? QStringLiteral(" horizontal") : QStringLiteral(" vertical"));
        QVERIFY2(barras.isEmpty(), qPrintable(barras.join(QLatin1Char(' '))));
        vei->reject();
        caixas->caixas.clear();
    }

    static QString caminhoDe(const QWidget* w)
    {
        QStringList nomes;
        for (; w; w = w->parentWidget())
            nomes.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        return nomes.join(QLatin1Char('/'));
    }
    // A vehicle of the fleet whose window has the picture page.
    uint32_t comCamera() const
    {
        for (const simVeiculo& v : sim->frota().veiculos())
            if (v.cameras > 0 && v.equipModelo == 1)
                return v.id;
        return 0;
    }
    // The sign over the picture page.
    veuCarregamento* veuImagem() const
    {
        return w<QWidget>("tabImagem")->findChild<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // "Ver última imagem" from the function menu, the picture slow, refused or unreadable: only
    // the picture fails. The window keeps the vehicle's data, its picture page says what it
    // lacks, and one box, titled with the plate, names the picture. A picture that comes after
    // the data shows on its page.
    void imagemFalhaSoAImagem_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char* c : {"esgotada", "recusada", "ilegível", "tarde"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void imagemFalhaSoAImagem()
    {
        QFETCH(QString, caso);
        const uint32_t id = comCamera();
        QVERIFY(id != 0);
        vei->reject();
        caixas->caixas.clear();
        if (caso == QLatin1String("recusada"))
            sim->roteiroRecusar(144, QStringLiteral("Câmera desligada"));
        else if (caso == QStringLiteral("ilegível"))  // a picture that cannot be decoded
            sim->roteiroResponder(144, [](const simQuadro&) {
                return simcodec::construtor().texto(QStringLiteral("01/05/2024 10:00:00")).u32(4).bytes() + "nada";
            });
        else
            sim->roteiroSilenciar(144);
        const auto limpar = qScopeGuard([&] { sim->roteiroLimpar(144); });
        const int antes = pedidos(144).size();
        selecionar(id);
        std::unique_ptr<sMenuDeFuncoes> menu(sMenuDeFuncoes::montar(grade, conf.get(), conf->getVeiculo(id)));
        QAction* ver = nullptr;
        QList<QAction*> acoes = menu->actions();
        while (!acoes.isEmpty()) {
            QAction* a = acoes.takeFirst();
            if (a->menu())
                acoes << a->menu()->actions();
            else if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Ver última imagem"))
                ver = a;
        }
        QVERIFY(ver && ver->isEnabled());
        ver->trigger();
        QVERIFY(esperarPedido(144, antes + 1));
        QVERIFY(QTest::qWaitFor([&] { return carregada(vei) && vei->getVeioid() == id; }, kEspera));
        const QString placa = conf->getVeiculo(id).getVeiplaca();
        QCOMPARE(w<QLineEdit>("ledtPlaca")->text(), placa);
        QCOMPARE(abaAtual(), QStringLiteral("tabImagem"));
        esperaAbertura* e = esperaAbertura::da(vei);
        if (caso == QLatin1String("tarde")) {
            QVERIFY(veuImagem()->isVisible() && !veuImagem()->falhou());
            QVERIFY(w<QLabel>("lblImagem")->pixmap(Qt::ReturnByValue).isNull());
            sim->responderEmbutido(pedidos(144).last());
            QVERIFY(QTest::qWaitFor([&] { return !w<QLabel>("lblImagem")->pixmap(Qt::ReturnByValue).isNull(); },
                                    kEspera));
            QCOMPARE(w<QLabel>("lblImagemData")->text(), simJanelaVeiculo::dataImagem(id));
            QVERIFY(!veuImagem()->isVisible());
            QVERIFY(visivel("btnSalvarImagem"));
            QVERIFY(caixas->caixas.isEmpty());
            return;
        }
        std::unique_ptr<limiteCurto<esperaAbertura>> curto;
        if (caso == QLatin1String("esgotada"))
            curto = std::make_unique<limiteCurto<esperaAbertura>>(e, 100, -1);
        QVERIFY(QTest::qWaitFor([&] { return veuImagem()->falhou(); }, kEspera));
        QCOMPARE(veuImagem()->texto(), QStringLiteral("Última imagem do veículo não carregada."));
        QVERIFY(veuImagem()->isVisible());
        QTRY_COMPARE(caixas->caixas.size(), 1);
        const caixaGravada c = caixas->caixas.first();
        QCOMPARE(c.titulo, placa);
        const QString inicio = caso == QLatin1String("esgotada") ? QStringLiteral("Última imagem do veículo não carregada.\n")
                                                                 : QStringLiteral("Última imagem do veículo não carregada: ");
        QVERIFY2(c.texto.startsWith(inicio), qPrintable(c.texto));
        if (caso == QLatin1String("recusada"))
            QVERIFY(c.texto.endsWith(QStringLiteral("Câmera desligada")));
        // The window is not failed: its data stay, and its other pages open.
        QVERIFY(!e->falhou());
        QCOMPARE(w<QLineEdit>("ledtPlaca")->text(), placa);
        QVERIFY(abaAtiva("tabDados"));
        QVERIFY(w<QLabel>("lblImagem")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!visivel("btnSalvarImagem"));
    }

    // What the window shows of a vehicle, on each of its pages and in its occurrence panels.
    static QMap<QString, QString> mostrado(frmVeiculo* j)
    {
        QList<QWidget*> partes;
        for (const char* nome : {"tabDados", "tabImagem", "tabSegurancaAtuacao", "tabSegurancaTavmdt"})
            partes << j->findChild<QWidget*>(QLatin1String(nome));
        partes << j->painelAlertas() << j->painelTextoLivre() << j->painelMacros();
        QMap<QString, QString> r = vistaRegistro::ler(j, partes);
        const QTabWidget* a = j->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (int i = 0; i < a->count(); ++i)
            r.insert(QStringLiteral("tab ") + a->widget(i)->objectName(), a->tabText(i));
        return r;
    }

    // Another vehicle opened after one with everything a vehicle shows (readings, state
    // pictures, accessories, sensors, actuators, occurrences, its camera picture, a check the
    // operator made on its security page): while it loads, and after its load failed, nothing
    // of the first shows; the window is as built but for its title. Once loaded, it shows it.
    void nadaDoVeiculoAnterior_data()
    {
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<bool>("caixaDeVerdade");
        QTest::newRow("late") << false << false;
        QTest::newRow("refused") << true << false;
        QTest::newRow("refused, the real box") << true << true;
    }
    void nadaDoVeiculoAnterior()
    {
        QFETCH(bool, recusada);
        QFETCH(bool, caixaDeVerdade);
        frmVeiculo feita(nullptr, conf.get());
        const QMap<QString, QString> vazio = mostrado(&feita);
        equipamento e;
        e.serial0 = 235;
        e.serial1 = 224;
        e.satelital = 1;
        e.sensores[0] = 240;
        e.sensores[4] = 243;
        e.sensores[9] = 240;
        e.atuadores[0] = 245;
        e.atuadores[5] = 245;
        e.mpba = 1;
        leitura l;
        l.digitais[0] = 65.9;
        l.digitais[4] = 40;
        l.sensores[0] = -240;
        l.bloqueio = 1;
        l.motorista = 0;
        const uint32_t primeiro = novo(e, l);
        conf->openSqliteTransaction();
        conf->insOcorrenciasCargaInicial(muitasOcorrencias(primeiro, 7000000 + uint64_t(primeiro) * 100, 14));
        conf->commitSqliteTransaction();
        QPixmap foto(32, 24);
        foto.fill(Qt::red);
        conf->setVeiImagem(primeiro, foto, QStringLiteral("2024-01-15 12:00:00"));
        QVERIFY(abrir(primeiro));
        QVERIFY(esperarCarga());
        w<QCheckBox>("chkSegEntrada")->setChecked(true);
        const QMap<QString, QString> doPrimeiro = mostrado(vei);
        QCOMPARE(w<QLineEdit>("ledtTd1Valor")->text(), QStringLiteral("65.90"));
        // What it showed of the first: the readings, the pictures, the rows, the check.
        const QStringList doPrimeiroAoVazio = vistaRegistro::restos(doPrimeiro, vazio, doPrimeiro);
        for (const QString& esperado : {QStringLiteral("65.90"), QStringLiteral("[picture]"), QStringLiteral("chkSegEntrada = 1"),
                                        QStringLiteral("Alertas (")})
            QVERIFY2(doPrimeiroAoVazio.join(QLatin1Char('\n')).contains(esperado), qPrintable(esperado));

        const uint32_t segundo = novo(equipamento());
        vei->reject();
        if (recusada)
            sim->roteiroRecusar(131, QStringLiteral("Indisponível"));
        else
            sim->roteiroAtrasar(131, 300);
        const auto fim = qScopeGuard([this] { sim->roteiroLimpar(131); });
        emit grade->doubleClicked(selecionar(segundo));
        QVERIFY(vei->isVisible() && carregando(vei));
        QCOMPARE(vei->windowTitle(), QStringLiteral("TST%1").arg(segundo));
        QStringList restos = vistaRegistro::restos(doPrimeiro, vazio, mostrado(vei));
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
        if (caixaDeVerdade) {
            // The box up over the failed window, in its own loop: what the window shows under it.
            conf->setApresentador(std::make_unique<apresentador>());
            const auto gravador = qScopeGuard([this] {
                auto a = std::make_unique<apresentadorGravador>();
                caixas = a.get();
                conf->setApresentador(std::move(a));
            });
            QString caixa;
            QStringList sobACaixa{QStringLiteral("not seen")};
            noModal<QMessageBox>([&](QMessageBox* m) {
                caixa = m->text();
                sobACaixa = vistaRegistro::restos(doPrimeiro, vazio, mostrado(vei));
                QTest::keyClick(m, Qt::Key_Escape);
            });
            QVERIFY(QTest::qWaitFor([&] { return !caixa.isEmpty(); }, kEspera));
            QVERIFY2(caixa.contains(QStringLiteral("Indisponível")), qPrintable(caixa));
            QVERIFY2(sobACaixa.isEmpty(), qPrintable(sobACaixa.join(QLatin1Char('\n'))));
            QVERIFY(esperaAbertura::da(vei)->falhou());
        }
        if (recusada) {
            QVERIFY(QTest::qWaitFor([&] { return esperaAbertura::da(vei)->falhou(); }, kEspera));
            if (!caixaDeVerdade)
                QTRY_COMPARE(caixas->caixas.size(), 1);
            restos = vistaRegistro::restos(doPrimeiro, vazio, mostrado(vei));
            QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
            // Not loaded, it knows nothing of a driver: no "Não logado" the grid may contradict.
            QCOMPARE(w<QLineEdit>("ledtMotorista")->text(), QString());
            // Reopened on the first with the service answering: all of it again.
            sim->roteiroLimpar(131);
            vei->reject();
            QVERIFY(abrir(primeiro));
            QVERIFY(esperarCarga());
            w<QCheckBox>("chkSegEntrada")->setChecked(true);
            // (The panels' rows of equal times may come in another order: their counts tell.)
            const QStringList outros =
                vistaRegistro::diferencas(mostrado(vei), doPrimeiro).filter(QRegularExpression(QStringLiteral("^(?!.*sFrameEvento)")));
            QVERIFY2(outros.isEmpty(), qPrintable(outros.join(QLatin1Char('\n'))));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return carregada(vei); }, kEspera));
            QCOMPARE(vei->getVeioid(), segundo);
            QCOMPARE(w<QLineEdit>("ledtPlaca")->text(), QStringLiteral("TST%1").arg(segundo));
        }
        vei->reject();
    }

    void abaEscolhida_data()
    {
        QTest::addColumn<int>("entrada");  // 0 alerts, 1 free text, 2 macros
        QTest::addColumn<int>("classe");
        QTest::addColumn<bool>("direito");
        QTest::addColumn<QString>("aba");
        QTest::newRow("alertas") << 0 << 0 << true << "tabAlertas";
        QTest::newRow("texto livre") << 1 << 0 << true << "tabTextoLivre";
        QTest::newRow("macros") << 2 << 0 << true << "tabMacros";
        QTest::newRow("alertas na classe 103") << 0 << 103 << true << "tabAlertas";
        QTest::newRow("texto livre na classe 24") << 1 << 24 << true << "tabDados";
        QTest::newRow("alertas sem o direito") << 0 << 0 << false << "tabDados";
    }
    // The menu entries choose the page; without bit 0x20 the alerts tab is off, silently.
    void abaEscolhida()
    {
        QFETCH(int, entrada);
        QFETCH(int, classe);
        QFETCH(bool, direito);
        QFETCH(QString, aba);
        equipamento e;
        e.classe = uint8_t(classe);
        const uint32_t id = novo(e);
        if (!direito)
            conf->setPermVisualizacao(~0ull & ~0x20ull);
        vei->reject();
        selecionar(id);
        if (entrada == 0)
            janela->mostrarVeiculoAlerta();
        else if (entrada == 1)
            janela->mostrarVeiculoTexto();
        else
            janela->mostrarVeiculoMacro();
        QVERIFY(QTest::qWaitFor([&] { return carregada(vei) && vei->getVeioid() == id; }, kEspera));
        QCOMPARE(abaAtual(), aba);
        QCOMPARE(abaAtiva("tabAlertas"), direito);
        QVERIFY(caixas->caixas.isEmpty());
        // Each flag served one display: the next one opens on the data tab.
        QVERIFY(abrir(id));
        QCOMPARE(abaAtual(), QStringLiteral("tabDados"));
    }

    // Configuration mode keeps only the data tab and hides the position widgets; model 24 turns
    // four tabs off; the next vehicle gets its own tabs back.
    void modoConfiguracaoEModelo24()
    {
        equipamento tms3;
        tms3.serial0 = 235;
        const uint32_t normal = novo(tms3);
        conf->setLoginAdministrador(true);
        QVERIFY(abrir(normal));
        for (int i = 1; i < abas()->count(); ++i)
            QVERIFY(!abas()->isTabEnabled(i));
        QVERIFY(!w<QWidget>("groupBox_5")->isVisibleTo(vei));
        QVERIFY(!w<QWidget>("ledtVelocidade")->isVisibleTo(vei));
        QVERIFY(w<QWidget>("lbltd1")->isVisibleTo(vei));
        conf->setLoginAdministrador(false);
        equipamento m24;
        m24.modelo = 24;
        m24.serial0 = 235;
        QVERIFY(abrir(novo(m24)));
        QVERIFY(w<QWidget>("groupBox_5")->isVisibleTo(vei));
        for (const char* aba : {"tabImagem", "tabSegurancaAtuacao", "tabTextoLivre", "tabMacros"})
            QVERIFY2(!abaAtiva(aba), aba);
        QVERIFY(abaAtiva("tabAlertas"));
        QVERIFY(abrir(normal));
        for (const char* aba : {"tabImagem", "tabSegurancaAtuacao", "tabTextoLivre", "tabMacros", "tabAlertas"})
            QVERIFY2(abaAtiva(aba), aba);
    }

    void textosDosCampos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("temperatura ausente") << "td" << -125.0 << "N/A";
        QTest::newRow("temperatura -40") << "td" << -40.0 << "-40.00";
        QTest::newRow("temperatura -40.01") << "td" << -40.01 << "ERROR";
        QTest::newRow("temperatura 200") << "td" << 200.0 << "200.00";
        QTest::newRow("temperatura 200.5") << "td" << 200.5 << "ERROR";
        QTest::newRow("umidade 0") << "um" << 0.0 << "ERROR";
        QTest::newRow("umidade 0.1") << "um" << 0.1 << "0.1";
        QTest::newRow("umidade 65") << "um" << 65.0 << "65.0";
        QTest::newRow("umidade 100.1") << "um" << 100.1 << "ERROR";
        QTest::newRow("umidade ausente") << "um" << -125.0 << "N/A";
        QTest::newRow("horimetro 59") << "h" << 59.0 << "0 h 59 m";
        QTest::newRow("horimetro 60") << "h" << 60.0 << "1 h 0 m";
        QTest::newRow("horimetro 150") << "h" << 150.0 << "2 h 30 m";
    }
    void textosDosCampos()
    {
        QFETCH(QString, campo);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        if (campo == QLatin1String("td"))
            QCOMPARE(frmVeiculo::textoTemperaturaDigital(valor), texto);
        else if (campo == QLatin1String("um"))
            QCOMPARE(frmVeiculo::textoUmidadeDigital(valor), texto);
        else
            QCOMPARE(frmVeiculo::textoHorimetro(uint32_t(valor)), texto);
    }

    void modeloDoEquipamento_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1/116") << 1 << 116 << "TAVRIN CAMINHONEIRO";
        QTest::newRow("8/5") << 8 << 5 << "AVD";
        QTest::newRow("3/162") << 3 << 162 << "CARRETA";
        QTest::newRow("7") << 7 << 0 << "";
        QTest::newRow("22") << 22 << 0 << "MSC830";
        QTest::newRow("0") << 0 << 0 << "Carga";
    }
    void modeloDoEquipamento()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(QString, texto);
        QCOMPARE(frmVeiculo::textoModeloEquipamento(uint8_t(modelo), uint8_t(classe)), texto);
    }

    // The data tab of a vehicle, a reduced position after it (nothing of the first stays),
    // then a normal one again (the title's red goes).
    void dadosEPosicaoReduzida()
    {
        equipamento e;
        e.modelo = 1;
        e.classe = 116;
        leitura l;
        l.digitais[0] = 23.5;
        l.digitais[3] = 65;
        l.bateria = QStringLiteral("n/d");
        l.ponto = -12;
        l.distancia = 1500;
        l.graus = 45;
        conf->nomesPontosReferencia.insert(12, QStringLiteral("Garagem"));
        const uint32_t id = novo(e, l);
        QVERIFY(abrir(id));
        QCOMPARE(w<QLineEdit>("ledtEqModelo")->text(), QStringLiteral("TAVRIN CAMINHONEIRO"));
        QCOMPARE(w<QLineEdit>("ledtTd1Valor")->text(), QStringLiteral("23.50"));
        QCOMPARE(w<QLineEdit>("ledtUm1Valor")->text(), QStringLiteral("65.0"));
        QCOMPARE(w<QLineEdit>("ledtTd2Valor")->text(), QStringLiteral("N/A"));
        QCOMPARE(w<QLineEdit>("ledtBateria")->text(), QString());
        QCOMPARE(w<QLineEdit>("ledtHorimetro")->text(), QStringLiteral("2 h 30 m"));
        QCOMPARE(w<QLineEdit>("ledtMotorista")->text(), QStringLiteral("Não logado"));
        QCOMPARE(w<QLineEdit>("ledtReferencia")->text(), QStringLiteral("1.50 km NE de Garagem"));
        QCOMPARE(w<QGroupBox>("groupBox")->title(), "Dados do veículo");

        leitura reduzida;
        reduzida.satelite = 2;
        const uint32_t sat = novo(e, reduzida);
        QVERIFY(abrir(sat));
        for (const char* c : {"ledtVelocidade", "ledtHodometro", "ledtRpm", "ledtBateria", "ledtHorimetro", "ledtAd1Valor"})
            QCOMPARE(w<QLineEdit>(c)->text(), QStringLiteral("- -"));
        QCOMPARE(w<QLineEdit>("ledtTd1Valor")->text(), QString());
        QCOMPARE(w<QLineEdit>("ledtUm1Valor")->text(), QString());
        QCOMPARE(w<QGroupBox>("groupBox")->title(), QStringLiteral("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
        QVERIFY(w<QGroupBox>("groupBox")->styleSheet().contains(QLatin1String("red")));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapSatelite"), QStringLiteral(":/main/imagens/ativado.png")));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapIgnicao"), QStringLiteral(":/main/imagens/0.png")));
        QVERIFY(abrir(id));
        QVERIFY(w<QGroupBox>("groupBox")->styleSheet().isEmpty());
    }

    // Accessories, sensors with their states and inhibition (from the service's answer), the
    // block row and actuators.
    void dispositivos()
    {
        equipamento e;
        e.serial0 = 235;
        e.satelital = 1;
        e.sensores[0] = 240;
        e.sensores[1] = 243;
        e.atuadores[0] = 245;
        e.mpba = 1;
        leitura l;
        l.sensores[0] = -240;
        l.sensores[1] = 0;
        l.bloqueio = 1;
        const uint32_t id = novo(e, l);
        sim->modulo<simJanelaVeiculo>()->inibidos(id) = {240};
        QVERIFY(abrir(id));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapSensor1"), QStringLiteral(":/main/imagens/-240.png")));
        QCOMPARE(w<QLabel>("lblSensor1")->text(), conf->getAtuador(240).getAtudescricao() + QStringLiteral(" (inibido)"));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapSensor2"), QStringLiteral(":/main/imagens/243.png")));
        QCOMPARE(w<QLabel>("lblSensor2")->text(), conf->getAtuador(243).getAtudescricao());
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapAcessorio1"), QStringLiteral(":/main/imagens/235.png")));
        QVERIFY(w<QLabel>("lblAcessorio3")->isVisibleTo(vei));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapAcessorio3"), QStringLiteral(":/main/imagens/satelital.png")));
        QCOMPARE(w<QLabel>("lblAtuador")->text(), QStringLiteral("Bloqueio progressivo"));
        QVERIFY(mesmaFigura(w<QLabel>("lblPixmapAtuador"), QStringLiteral(":/main/imagens/234.png")));
        QCOMPARE(w<QLabel>("lblAtuador1")->text(), conf->getAtuador(245).getAtudescricao() + QStringLiteral(" Inteligente"));
        QVERIFY(!w<QLabel>("lblAtuador2")->isVisibleTo(vei));
    }

    void abasDeSeguranca_data()
    {
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("aba");       // the security tab in the bar
        QTest::addColumn<bool>("ativa");
        QTest::addColumn<QString>("visiveis");  // groups shown on the first security tab
        QTest::newRow("235") << 235 << 0 << 1 << 0 << "tabSegurancaAtuacao" << true << "grpSenha";
        QTest::newRow("239") << 239 << 0 << 1 << 0 << "tabSegurancaAtuacao" << true << "grpSenha";
        QTest::newRow("224") << 0 << 224 << 1 << 0 << "tabSegurancaAtuacao" << true
                             << "grpSenha600 frame grpDadosPosicao grpOpSolicitada";
        QTest::newRow("235 e 224") << 235 << 224 << 1 << 0 << "tabSegurancaAtuacao" << true << "grpSenha";
        QTest::newRow("203") << 203 << 0 << 10 << 0 << "tabSegurancaAtuacao" << true
                             << "grpSenha600 frame grpDadosPosicao OperacaoSolicitadaN2L";
        QTest::newRow("224 no modelo 22") << 0 << 224 << 22 << 0 << "tabSegurancaTavmdt" << true << "";
        QTest::newRow("202") << 0 << 202 << 1 << 0 << "tabSegurancaTavmdt" << true << "";
        // The class check runs last and turns the keyboard-less vehicle's tab back on.
        QTest::newRow("sem teclado") << 0 << 0 << 1 << 0 << "tabSegurancaAtuacao" << true << "";
        QTest::newRow("classe 41 modelo 6") << 235 << 0 << 6 << 41 << "tabSegurancaAtuacao" << false << "grpSenha";
        QTest::newRow("classe 41 modelo 1") << 235 << 0 << 1 << 41 << "tabSegurancaAtuacao" << true << "grpSenha";
    }
    // Exactly one security tab, at index 2; the class rule has the last word.
    void abasDeSeguranca()
    {
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(QString, aba);
        QFETCH(bool, ativa);
        QFETCH(QString, visiveis);
        // A vehicle of the other family first, so that no group keeps its construction state.
        equipamento antes;
        antes.serial0 = serial0 == 235 ? 0 : 235;
        antes.serial1 = serial0 == 235 ? 224 : 0;
        QVERIFY(abrir(novo(antes)));
        equipamento e;
        e.serial0 = uint8_t(serial0);
        e.serial1 = uint8_t(serial1);
        e.modelo = uint8_t(modelo);
        e.classe = uint8_t(classe);
        QVERIFY(abrir(novo(e)));
        QCOMPARE(abas()->count(), 6);
        QCOMPARE(abas()->widget(2)->objectName(), aba);
        QCOMPARE(abas()->tabText(2), QStringLiteral("Segurança de Atuação"));
        QCOMPARE(abas()->isTabEnabled(2), ativa);
        if (aba != QLatin1String("tabSegurancaAtuacao") || visiveis.isEmpty())
            return;
        const QStringList todos{"grpSenha", "grpSenha600", "frame", "grpDadosPosicao", "grpOpSolicitada",
                                "btnGerarSenha600", "grpGeraContraSenhaMTC600", "grpMotoristaPadrao",
                                "OperacaoSolicitadaN2L"};
        const QStringList mostrados = visiveis.split(QLatin1Char(' '));
        for (const QString& g : todos)
            QVERIFY2(visivel(qPrintable(g)) == mostrados.contains(g), qPrintable(g));
    }

    // The limit of the keyboard, the wrap and line breaks of accessory 224, and the blank text.
    void textoLivre()
    {
        const uint32_t comum = novo(equipamento());
        QVERIFY(abrir(comum));
        QCOMPARE(vei->getLimiteTextoLivre(), uint16_t(125));
        QTextEdit* editor = vei->editorTextoLivre();
        auto* contador = vei->findChild<QLabel*>(QStringLiteral("lblCaracteres"));
        editor->setPlainText(QString(125, QLatin1Char('a')));
        QCOMPARE(contador->text(), QStringLiteral("Caracteres: 125"));
        editor->textCursor().insertText(QStringLiteral("b"));
        QCOMPARE(editor->toPlainText(), QString(125, QLatin1Char('a')));
        QCOMPARE(textos(), QStringList{QStringLiteral("Limite de 125 caracteres excedido!")});
        caixas->caixas.clear();
        editor->setPlainText(QStringLiteral(" \n  "));
        vei->botaoEnviar()->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("Deve ser digitado um texto para envio!")});
        QVERIFY(editor->toPlainText().isEmpty());
        editor->setPlainText(QStringLiteral("AB\nCD"));
        vei->botaoEnviar()->click();
        QVERIFY(esperarPedido(11));
        QCOMPARE(pedidos(11).last().elementos.value(1), QByteArray("AB\nCD"));

        equipamento mtc600;
        mtc600.serial1 = 224;
        QVERIFY(abrir(novo(mtc600)));
        QCOMPARE(vei->getLimiteTextoLivre(), uint16_t(900));
        editor->setPlainText(QString(100, QLatin1Char('x')));
        QCOMPARE(editor->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{QString(40, 'x'), QString(40, 'x'), QString(20, 'x')}));
        editor->setPlainText(QStringLiteral("AB\r\nCD"));
        vei->botaoEnviar()->click();
        QVERIFY(esperarPedido(11, 2));
        QCOMPARE(pedidos(11).last().elementos.value(1), QByteArray("AB\x01" "CD"));
        caixas->caixas.clear();
        editor->setPlainText(QStringLiteral("a\n").repeated(23) + QStringLiteral("a"));
        QCOMPARE(textos(), QStringList{QStringLiteral("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com 24.\nTente novamente!")});
        // Closing the window empties the composer.
        vei->reject();
        QVERIFY(editor->toPlainText().isEmpty());
    }

    // The service's panic-test state of the shown vehicle turns the picture on.
    void panicoTeste()
    {
        const uint32_t id = novo(equipamento());
        sim->modulo<simJanelaVeiculo>()->panicoTeste().insert(id);
        QVERIFY(abrir(id));
        auto* figura = w<QLabel>("lblPixmapPanicoTeste");
        QVERIFY(QTest::qWaitFor([&] { return mesmaFigura(figura, QStringLiteral(":/main/imagens/ativado.png")); }, kEspera));
        QMetaObject::invokeMethod(vei, "slot_estadoVeiculoPanicoTeste", Q_ARG(uint32_t, id + 1000), Q_ARG(uint8_t, 0));
        QVERIFY(mesmaFigura(figura, QStringLiteral(":/main/imagens/ativado.png")));
        QMetaObject::invokeMethod(vei, "slot_estadoVeiculoPanicoTeste", Q_ARG(uint32_t, id), Q_ARG(uint8_t, 2));
        QVERIFY(mesmaFigura(figura, QStringLiteral(":/main/imagens/desativado.png")));
    }

    // The offline-password keyboards: the keyboards that cannot, the range, the request and
    // the counter-password; a refused request leaves the field empty.
    void senhaOffline()
    {
        equipamento e;
        e.serial0 = 236;
        QVERIFY(abrir(novo(e)));
        w<QLineEdit>("ledtSenha")->setText(QStringLiteral("12"));
        w<QPushButton>("btnGerarSenha")->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("Não é possí\u00advel calcular contra-senha para este teclado!")});
        QCOMPARE(caixas->caixas.first().titulo, vei->windowTitle());
        e.serial0 = 235;
        const uint32_t id = novo(e);
        QVERIFY(abrir(id));
        for (const char* s : {"0", "256", "abc"}) {
            caixas->caixas.clear();
            w<QLineEdit>("ledtSenha")->setText(QLatin1String(s));
            w<QPushButton>("btnGerarSenha")->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("A senha para este teclado deve ser maior que 0 e menor que 256!")});
        }
        QVERIFY(pedidos(146).isEmpty());
        w<QLineEdit>("ledtSenha")->setText(QStringLiteral(" 12 "));
        w<QPushButton>("btnGerarSenha")->click();
        QVERIFY(esperarPedido(146));
        QCOMPARE(pedidos(146).first().elementos.value(1), QByteArray("12"));
        const QString esperado = simJanelaVeiculo::contraSenhaOffline(id, QStringLiteral("12"));
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ledtContraSenha")->text() == esperado; }, kEspera));

        sim->roteiroRecusar(146, QStringLiteral("Teclado sem comunicação"));
        caixas->caixas.clear();
        w<QPushButton>("btnGerarSenha")->click();
        // The box names the vehicle window, then gives the service's reason.
        QVERIFY(QTest::qWaitFor([&] { return !textos().filter(QStringLiteral("\nTeclado sem comunicação")).isEmpty(); }, kEspera));
        sim->roteiroLimpar(146);
        QVERIFY(w<QLineEdit>("ledtContraSenha")->text().isEmpty());
    }

    // The MTC600 password: typed in upper case with its hyphens, checked, decoded by the
    // service into the position tab and the map picture on the window's own connection; the
    // counter-password follows the choice the decode showed. An answer for the vehicle shown
    // before changes nothing.
    void senhaMtc600()
    {
        equipamento e;
        e.serial1 = 224;
        e.sensores[0] = 243;
        const uint32_t id = novo(e);
        QVERIFY(abrir(id));
        QLineEdit* senha = w<QLineEdit>("ledtSenha600");
        QTest::keyClicks(senha, QStringLiteral("abcde"));
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-"));
        w<QPushButton>("btnValidarSenha600")->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\"")});
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-"));
        QTest::keyClicks(senha, QStringLiteral("fghij12345"));
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-FGHIJ-12345"));
        sim->roteiroResponder(201, [](const simQuadro&) {
            return construtor().f64(-23.5507).f64(-46.6331).u8(3).texto(QStringLiteral("17:05")).u8('E').u8(243).u8(0).bytes();
        });
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(esperarPedido(201));
        QCOMPARE(pedidos(201).first().elementos.value(1), QByteArray("ABCDE-FGHIJ-12345"));
        QVERIFY(QTest::qWaitFor([&] { return !w<QLineEdit>("edtDataPosicao")->text().isEmpty(); }, kEspera));
        QCOMPARE(w<QLineEdit>("edtDataPosicao")->text(), QStringLiteral("Dia: 3, Hora: 14:05 (UTC-03)"));
        QCOMPARE(w<QLineEdit>("edtLatitudePosicao")->text(), QStringLiteral("-23.55"));
        QCOMPARE(w<QLabel>("lblTextOp01")->text(), conf->getAtuador(243).getAtudescricao());
        QVERIFY(visivel("grpGeraContraSenhaMTC600"));
        QVERIFY(visivel("chkSegEntrada"));
        QVERIFY(!visivel("rbtnUndoAlarme"));
        // The map picture: 386 on a temporary connection of this window.
        QVERIFY(esperarPedido(386));
        const simQuadro mapa = pedidos(386).first();
        QVERIFY(mapa.conexao != sim->conexaoPrincipal());
        QCOMPARE(simcodec::real(mapa.elementos.value(0)), -23.5507);
        QCOMPARE(simcodec::real(mapa.elementos.value(1)), -46.6331);
        QCOMPARE(numero(mapa, 2), uint64_t(1250));
        QCOMPARE(numero(mapa, 3), uint64_t(250));
        QCOMPARE(numero(mapa, 4), uint64_t(250));
        // The service's picture fills both security tabs, with the place it names.
        QVERIFY(QTest::qWaitFor([&] { return !w<QLabel>("lblImagemMapa")->pixmap(Qt::ReturnByValue).isNull(); }, kEspera));
        const QImage figura = w<QLabel>("lblImagemMapa")->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(figura.size(), QSize(250, 250));
        QCOMPARE(w<QLabel>("lblMapaTavmdt")->pixmap(Qt::ReturnByValue).toImage(), figura);
        QCOMPARE(w<QLineEdit>("ledtMunicipioTAVMDT")->text(), w<QLineEdit>("edtMunicipioPosicao")->text());
        QCOMPARE(w<QLineEdit>("edtMunicipioPosicao")->text(), QStringLiteral("São Paulo"));

        w<QCheckBox>("chkSegSaida")->setChecked(true);
        w<QPushButton>("btnGerarSenha600")->click();
        QVERIFY(esperarPedido(200));
        const simQuadro contra = pedidos(200).first();
        QCOMPARE((QList<uint64_t>{numero(contra, 1), numero(contra, 2), numero(contra, 3)}), (QList<uint64_t>{0, 1, 0}));
        QVERIFY(QTest::qWaitFor([&] { return !w<QLineEdit>("ledtContraSenha600")->text().isEmpty(); }, kEspera));
        QVERIFY(visivel("grpMotoristaPadrao"));
        w<QPushButton>("btnMostrarSenhaMotoPadrao")->click();
        QVERIFY(QTest::qWaitFor([&] { return !w<QLineEdit>("edtLoginMotoristaPadrao")->text().isEmpty(); }, kEspera));
        QCOMPARE(numero(pedidos(319).first(), 1), uint64_t(3));
        QCOMPARE(w<QTextEdit>("edtSenhaMotoristaPadrao")->toPlainText().split(QLatin1Char('\n')).size(), 3);

        // A decode asked for this vehicle, answered (as the service would) once another is shown.
        sim->roteiroSilenciar(201);
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(esperarPedido(201, 2));
        QVERIFY(abrir(novo(e)));
        sim->roteiroLimpar(201);
        sim->responderEmbutido(pedidos(201).last());
        QVERIFY(esperarOcioso(*sim, janela.get()));
        QVERIFY(w<QLineEdit>("edtDataPosicao")->text().isEmpty());
        QVERIFY(w<QLineEdit>("edtLatitudePosicao")->text().isEmpty());
    }

    // A decoded day and time are placed in this month or the one before; a day that month
    // lacks or a time that is none make no instant, so they are shown as they came.
    void instanteSenha_data()
    {
        QTest::addColumn<int>("dia");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("instante");  // empty: none
        QTest::newRow("este mês") << 3 << "17:05" << "2026-07-03 17:05";
        QTest::newRow("mês anterior") << 20 << "08:00" << "2026-06-20 08:00";
        QTest::newRow("dia 31 de junho") << 31 << "08:00" << "";
        QTest::newRow("hora inválida") << 3 << "25:99" << "";
        QTest::newRow("dia 32") << 32 << "08:00" << "";
    }
    void instanteSenha()
    {
        QFETCH(int, dia);
        QFETCH(QString, hora);
        QFETCH(QString, instante);
        const QDateTime agora(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        const QDateTime q = frmVeiculo::instanteSenha(uint8_t(dia), hora, agora);
        QCOMPARE(q.isValid() ? q.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString(), instante);
    }

    // The TMS3 keyboard on the N2L decodes with 360, whose answer carries the counter-password.
    void senhaTms3()
    {
        equipamento e;
        e.serial0 = 203;
        e.modelo = 10;
        e.atuadores[3] = 240;
        const uint32_t id = novo(e);
        QVERIFY(abrir(id));
        QTest::keyClicks(w<QLineEdit>("ledtSenha600"), QStringLiteral("aaaaabbbbbccccc"));
        sim->roteiroResponder(360, [](const simQuadro&) {
            return construtor().texto(QStringLiteral("778899")).u8(9).texto(QStringLiteral("08:15")).f64(-23).f64(-46).u8(3).bytes();
        });
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(esperarPedido(360));
        QVERIFY(pedidos(201).isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ContraSenhaN2L")->text() == QLatin1String("778899"); }, kEspera));
        sim->roteiroLimpar(360);
        QCOMPARE(w<QLineEdit>("edtDataPosicao")->text(), QStringLiteral("Dia: 9, Hora: 08:15"));
        QCOMPARE(w<QLabel>("lbNomeSaida")->text(), conf->getAtuador(240).getAtudescricao());
        QVERIFY(!visivel("grpGeraContraSenhaMTC600"));
    }

    void senhaTavmdt_data()
    {
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("decodifica");
        QTest::addColumn<int>("gera");
        QTest::newRow("MSC830") << 224 << 22 << 431 << 432;
        QTest::newRow("TAVMDT") << 202 << 1 << 369 << 370;
        QTest::newRow("TAVMDT no modelo 22") << 202 << 22 << 431 << 432;
    }
    // Inputs and outputs come signed (checked when positive, hidden when 0); the alarm layout
    // sends 2 for "Mantendo Macro Atual.", the chosen inputs and zeros for the outputs.
    void senhaTavmdt()
    {
        QFETCH(int, serial1);
        QFETCH(int, modelo);
        QFETCH(int, decodifica);
        QFETCH(int, gera);
        equipamento e;
        e.serial1 = uint8_t(serial1);
        e.modelo = uint8_t(modelo);
        QVERIFY(abrir(novo(e)));
        QLineEdit* senha = w<QLineEdit>("ledtSenhaTavmdt");
        senha->setText(QStringLiteral("ABCDE-FGHIJ"));
        w<QPushButton>("btnValidarSenhaTavmdt")->click();
        QVERIFY(textos().contains(QStringLiteral("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\"")));
        QVERIFY(pedidos(uint16_t(decodifica)).isEmpty());
        senha->setText(QStringLiteral("abcde-fghij-klmno"));
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-FGHIJ-KLMNO"));
        sim->roteiroResponder(uint16_t(decodifica), [](const simQuadro&) {
            construtor c;
            c.u8(4).texto(QStringLiteral("10:30")).f64(-25.5387512).f64(-49.2).u8(1);
            for (int v : {243, -240, 0, 0, 0, 0, 0, 0})
                c.i32(v);
            for (int v : {245, 0, 0, 0, 0})
                c.i32(v);
            return c.bytes();
        });
        w<QPushButton>("btnValidarSenhaTavmdt")->click();
        QVERIFY(QTest::qWaitFor([&] { return visivel("gbContraSenhaTavmdt"); }, kEspera));
        sim->roteiroLimpar(uint16_t(decodifica));
        QCOMPARE(w<QLineEdit>("ledtDataTAVMDT")->text(), QStringLiteral("Dia: 4 Hora: 10:30  (hora tablet)"));
        QCOMPARE(w<QLineEdit>("ledtLatitudeTAVMDT")->text(), QStringLiteral("-25.5388"));
        QVERIFY(visivel("gbAlarmeTAVMDT"));
        QVERIFY(!visivel("gbLiberarSegurancaTAVMDT"));
        QCheckBox* primeira = w<QCheckBox>("chkAlarmeEntrada01");
        QCheckBox* segunda = w<QCheckBox>("chkAlarmeEntrada02");
        QVERIFY(primeira->isChecked() && !segunda->isChecked() && visivel("chkAlarmeEntrada02"));
        QVERIFY(!visivel("chkAlarmeEntrada03"));
        QCOMPARE(segunda->text(), conf->getAtuador(240).getAtudescricao());
        QVERIFY(w<QRadioButton>("rbManterMacroAtualTAVMDT")->isChecked());
        segunda->setChecked(true);
        w<QPushButton>("btnGerarContraSenha")->click();
        QVERIFY(esperarPedido(uint16_t(gera)));
        const simQuadro q = pedidos(uint16_t(gera)).first();
        QList<int64_t> valores;
        for (int i = 2; i < 16; ++i)
            valores << int64_t(int32_t(numero(q, i)));
        QCOMPARE(valores, (QList<int64_t>{2, 243, 240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QVERIFY(QTest::qWaitFor([&] { return !w<QLineEdit>("ledtContraSenhaTAVMDT")->text().isEmpty(); }, kEspera));
    }

    // The panels' counts and groups, the viewed marks, and the conclusion that asks for more.
    void ocorrencias()
    {
        const uint32_t id = novo(equipamento());
        const uint64_t base = 700000 + uint64_t(id) * 100;
        QList<dadosOcorrencia> lista{
            ocorrencia(base + 1, id, 7, QStringLiteral("100 > 80")), ocorrencia(base + 2, id, 7, QStringLiteral("100 > 80")),
            ocorrencia(base + 3, id, 7, QStringLiteral("100 > 80")), ocorrencia(base + 4, id, 2, QStringLiteral("59 M Ola")),
            ocorrencia(base + 5, id, 2, QStringLiteral("59 M Tchau"), QStringLiteral("2024-01-15 12:10:00")),
            ocorrencia(base + 6, id, 1, QStringLiteral("56 M 1|Chegada"))};
        conf->openSqliteTransaction();
        for (const dadosOcorrencia& o : lista)
            conf->insOcorrencia(o);
        conf->commitSqliteTransaction();
        QVERIFY(abrir(id));
        QCOMPARE(abas()->tabText(abas()->indexOf(w<QWidget>("tabAlertas"))), QStringLiteral("Alertas (3)"));
        QCOMPARE(abas()->tabText(abas()->indexOf(w<QWidget>("tabTextoLivre"))), QStringLiteral("Texto livre (2)"));
        QCOMPARE(abas()->tabText(abas()->indexOf(w<QWidget>("tabMacros"))), QStringLiteral("Macros (1)"));
        QCOMPARE(vei->painelAlertas()->raiz()->childCount(), 1);
        QCOMPARE(vei->painelAlertas()->raiz()->child(0)->childCount(), 3);
        // One "V" for the alert group (its newest) and one for the macro of id 1.
        QVERIFY(esperarPedido(37, 2));
        QVERIFY(esperarOcioso(*sim, janela.get()));
        QList<uint64_t> vistos;
        for (const simQuadro& q : pedidos(37)) {
            QCOMPARE(numero(q, 3), uint64_t('V'));
            vistos << numero(q, 0);
        }
        std::sort(vistos.begin(), vistos.end());
        QCOMPARE(vistos, (QList<uint64_t>{base + 3, base + 6}));
        QCOMPARE(pedidos(405).size(), 0);

        // Concluding the only alert row of a single-row panel: "O" for id 4, then more pending.
        const uint32_t outro = novo(equipamento());
        conf->insOcorrencia(ocorrencia(base + 50, outro, 4, QStringLiteral("10 S 1")));
        QVERIFY(abrir(outro));
        sim->limparRecebidos();
        QTreeWidget* arvore = vei->painelAlertas()->arvore();
        arvore->setCurrentItem(vei->painelAlertas()->raiz()->child(0)->child(0));
        vei->painelAlertas()->btnConcluir_clicked();
        QVERIFY(esperarPedido(405));
        QList<simQuadro> conclusoes;
        for (const simQuadro& q : pedidos(37))
            if (numero(q, 3) != 'V')
                conclusoes << q;
        QCOMPARE(conclusoes.size(), 1);
        QCOMPARE(numero(conclusoes.first(), 3), uint64_t('O'));
        QCOMPARE(numero(conclusoes.first(), 0), base + 50);
        QCOMPARE(uint32_t(numero(pedidos(405).first(), 2)), outro);
        // The service's update (E 7) removes it and the panel reloads.
        QVERIFY(QTest::qWaitFor([&] { return abas()->tabText(abas()->indexOf(w<QWidget>("tabAlertas"))) == QLatin1String("Alertas (0)"); }, kEspera));
    }

    // A long list is read a piece per turn (a timer keeps ticking meanwhile) and shown as a
    // whole load shows it.
    void muitasOcorrenciasSemTravar()
    {
        const uint32_t id = veiculoComMuitas(3000);
        int tiques = 0;
        QTimer relogio;
        relogio.setInterval(1);
        connect(&relogio, &QTimer::timeout, [&] { tiques += vei->carregandoOcorrencias(); });
        relogio.start();
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        QVERIFY(tiques > 0);
        compararComCargaInteira(id);
    }

    // Changes while the list is read: the operator's decision on a row shown goes out, and the
    // panels end up as the store is. A refresh keeps the chosen row.
    void mudancaDuranteCarga()
    {
        const uint32_t id = veiculoComMuitas(3000);
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        sFrameEvento* alertas = vei->painelAlertas();
        auto naoVista = [&](uint64_t fora) {
            for (const dadosOcorrencia& o : conf->getOcorrencias(id))
                if (o.getOcodt_visualizado().isEmpty() && o.getOcooid() != fora)
                    return o;
            return dadosOcorrencia();
        };
        QTreeWidgetItem* escolhida = alertas->raiz()->child(1)->child(2);
        const uint64_t ocooid = escolhida->data(0, Qt::UserRole).toULongLong();
        alertas->arvore()->setCurrentItem(escolhida);
        const dadosOcorrencia vista = naoVista(ocooid);
        const dadosOcorrencia apagada = naoVista(vista.getOcooid());
        QVERIFY(apagada.getOcooid() != 0 && apagada.getOcooid() != ocooid);
        sim->limparRecebidos();
        QSignalSpy cargas(vei, &frmVeiculo::ocorrenciasCarregadas);
        conf->atuOcorrencia(vista.getOcooid(), vista.getOcoeventoconf(), QStringLiteral("fulano"),
                            QStringLiteral("2024-01-16 10:00:00"), 'O');
        QVERIFY(vei->carregandoOcorrencias());
        conf->remOcorrencia(apagada.getOcooid(), uint64_t(apagada.getOcoeveoid()), 'O');
        QCOMPARE(alertas->arvore()->currentItem(), escolhida);
        alertas->btnConcluir_clicked();
        QVERIFY(esperarPedido(37));
        QCOMPARE(numero(pedidos(37).first(), 0), ocooid);
        QVERIFY(esperarOcioso(*sim, janela.get()));
        QVERIFY(esperarCarga());
        QVERIFY(cargas.size() >= 2);  // the change made while reading was read too
        compararComCargaInteira(id);

        QTreeWidgetItem* outra = alertas->raiz()->child(0)->child(1);
        const uint64_t outraId = outra->data(0, Qt::UserRole).toULongLong();
        alertas->arvore()->setCurrentItem(outra);
        const dadosOcorrencia mais = naoVista(outraId);
        conf->atuOcorrencia(mais.getOcooid(), mais.getOcoeventoconf(), QStringLiteral("fulano"),
                            QStringLiteral("2024-01-16 10:00:00"), 'O');
        QVERIFY(esperarCarga());
        QVERIFY(alertas->arvore()->currentItem());
        QCOMPARE(alertas->arvore()->currentItem()->data(0, Qt::UserRole).toULongLong(), outraId);
    }

    // Updates of the vehicle coming every turn, faster than its list is read, still let the
    // panels show it: the read goes on and is made once more after.
    void pedidaSemPararDuranteCarga()
    {
        const uint32_t id = veiculoComMuitas(3000);
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        dadosOcorrencia oco = conf->getOcorrencias(id).first();
        QSignalSpy cargas(vei, &frmVeiculo::ocorrenciasCarregadas);
        QTimer repetir;
        repetir.setInterval(0);
        connect(&repetir, &QTimer::timeout, [&] { vei->atualizarOcorrencia(oco); });
        vei->atualizarOcorrencia(oco);
        QVERIFY(vei->carregandoOcorrencias());
        repetir.start();
        QVERIFY(QTest::qWaitFor([&] { return !cargas.isEmpty(); }, kEspera));
        repetir.stop();
        QVERIFY(esperarCarga());
        compararComCargaInteira(id);
    }

    // Closed while its list is read, the window drops the read; opened again, it is whole.
    void fechadaDuranteCarga()
    {
        const uint32_t id = veiculoComMuitas(3000);
        vei->reject();
        vei->mostrarVeiculo(id, {}, true);
        QVERIFY(vei->carregandoOcorrencias());
        vei->reject();
        QVERIFY(esperarCarga());
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        compararComCargaInteira(id);
    }

    // A list long enough to be sorted on workers: shown whole; closed while they sort, the
    // window drops the load and shows it whole when opened again.
    void ordenadaAParte()
    {
        const uint32_t id = veiculoComMuitas(7000);
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        compararComCargaInteira(id);
        vei->reject();
        const uint32_t outro = veiculoComMuitas(7000);
        vei->mostrarVeiculo(outro, {}, true);
        QVERIFY(QTest::qWaitFor([&] { return vei->painelAlertas()->ordenandoAParte(); }, kEspera));
        vei->reject();
        QVERIFY(esperarCarga());
        QVERIFY(abrir(outro));
        QVERIFY(esperarCarga());
        compararComCargaInteira(outro);
    }

    // Conclude-all of a long free-text panel (login "adm"): one "O" per row in the panel's
    // order, a few per turn, then the request for more pending.
    void concluirTodosEmPartes()
    {
        const uint32_t id = novo(equipamento());
        QList<dadosOcorrencia> textos;
        for (int i = 0; i < 4000; ++i)
            textos << ocorrencia(5000000 + uint64_t(id) * 10000 + uint64_t(i), id, 2, QStringLiteral("59 M Texto %1").arg(i));
        conf->openSqliteTransaction();
        conf->insOcorrenciasCargaInicial(textos);
        conf->commitSqliteTransaction();
        conf->setLogin(QStringLiteral("adm"));
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        sFrameEvento* p = vei->painelTextoLivre();
        QList<uint64_t> ordem;
        for (int i = 0; i < p->raiz()->childCount(); ++i)
            ordem << p->raiz()->child(i)->data(0, Qt::UserRole).toULongLong();
        QCOMPARE(ordem.size(), textos.size());
        QPushButton* todos = nullptr;
        for (QPushButton* b : p->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Concluir &todos"))
                todos = b;
        QVERIFY(todos);
        QVERIFY(esperarOcioso(*sim, janela.get()));
        sim->limparRecebidos();
        QSignalSpy enviadas(p, &sFrameEvento::atualizarOcorrenciaStatus);
        caixas->respostas << QMessageBox::Yes;
        todos->click();
        QVERIFY(enviadas.size() < ordem.size());  // the rest in later turns
        QVERIFY(esperarPedido(405));
        QList<uint64_t> pedidas;
        int depoisDoUltimo = 0;
        for (const simQuadro& q : sim->recebidos()) {
            if (q.tipo == 'C' && q.codigo == 37 && numero(q, 3) == 'O')
                pedidas << numero(q, 0);
            else if (q.tipo == 'C' && q.codigo == 405)
                depoisDoUltimo = pedidas.size();
        }
        QCOMPARE(pedidas, ordem);
        QCOMPARE(depoisDoUltimo, ordem.size());
    }

    // Only the login "adm" (any case) sees the conclude-all of the free-text and macro panels.
    void concluirTodosSoAdm()
    {
        const uint32_t id = novo(equipamento());
        auto* botao = [&] {
            for (QPushButton* b : vei->painelTextoLivre()->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Concluir &todos"))
                    return b;
            return static_cast<QPushButton*>(nullptr);
        }();
        QVERIFY(botao);
        conf->setLogin(QStringLiteral("ADM"));
        QVERIFY(abrir(id));
        abas()->setCurrentWidget(w<QWidget>("tabTextoLivre"));
        QVERIFY(botao->isVisible());
        abas()->setCurrentIndex(0);
        conf->setLogin(QStringLiteral("admin"));
        QVERIFY(abrir(id));
        abas()->setCurrentWidget(w<QWidget>("tabTextoLivre"));
        QVERIFY(!botao->isVisible());
    }

    // A new position of the shown vehicle in the middle of an MTC600 exchange keeps the
    // counter-password group open, and the alert the operator chose stays chosen, so
    // "Concluir" concludes it.
    void refrescoMantemOQueSeFaz()
    {
        equipamento e;
        e.serial1 = 224;
        e.sensores[0] = 243;
        const uint32_t id = novo(e);
        const uint64_t base = 800000 + uint64_t(id) * 100;
        conf->openSqliteTransaction();
        for (int i = 1; i <= 3; ++i)
            conf->insOcorrencia(ocorrencia(base + i, id, 7, QStringLiteral("100 > 80")));
        conf->commitSqliteTransaction();
        QVERIFY(abrir(id));
        QTest::keyClicks(w<QLineEdit>("ledtSenha600"), QStringLiteral("abcdefghij12345"));
        sim->roteiroResponder(201, [](const simQuadro&) {
            return construtor().f64(-23.5507).f64(-46.6331).u8(3).texto(QStringLiteral("17:05")).u8('E').u8(243).u8(0).bytes();
        });
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(QTest::qWaitFor([&] { return visivel("grpGeraContraSenhaMTC600"); }, kEspera));
        QTreeWidget* arvore = vei->painelAlertas()->arvore();
        QTreeWidgetItem* escolhida = vei->painelAlertas()->raiz()->child(0)->child(1);
        const uint64_t ocooid = escolhida->data(0, Qt::UserRole).toULongLong();
        arvore->setCurrentItem(escolhida);

        sim->limparRecebidos();
        leitura l;
        l.horimetro = 61;
        conf->insVeiculo_posicao(posicao(id, l));
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ledtHorimetro")->text() == QLatin1String("1 h 1 m"); }, kEspera));
        QVERIFY(visivel("grpGeraContraSenhaMTC600"));
        QVERIFY(arvore->currentItem());
        QCOMPARE(arvore->currentItem()->data(0, Qt::UserRole).toULongLong(), ocooid);
        sim->limparRecebidos();
        vei->painelAlertas()->btnConcluir_clicked();
        QVERIFY(QTest::qWaitFor([&] {
            for (const simQuadro& q : pedidos(37))
                if (numero(q, 3) == 'C')
                    return numero(q, 0) == ocooid;
            return false;
        }, kEspera));

        // Opened afresh, the exchange starts over.
        QVERIFY(abrir(id));
        QVERIFY(!visivel("grpGeraContraSenhaMTC600"));
    }

    // A position of the shown vehicle refreshes it through the service, keeping the tab; one
    // of another vehicle, or any while hidden, asks nothing.
    void posicaoAoVivo()
    {
        const uint32_t id = novo(equipamento());
        QVERIFY(abrir(id));
        abas()->setCurrentWidget(w<QWidget>("tabMacros"));
        sim->limparRecebidos();
        conf->insVeiculo_posicao(posicao(id + 5000, leitura()));
        leitura l;
        l.horimetro = 61;
        conf->insVeiculo_posicao(posicao(id, l));
        QVERIFY(esperarPedido(131));
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ledtHorimetro")->text() == QLatin1String("1 h 1 m"); }, kEspera));
        QCOMPARE(pedidos(131).size(), 1);
        QCOMPARE(abaAtual(), QStringLiteral("tabMacros"));
        vei->reject();
        sim->limparRecebidos();
        conf->insVeiculo_posicao(posicao(id, l));
        QVERIFY(esperarOcioso(*sim, janela.get()));
        QVERIFY(pedidos(131).isEmpty());
    }

    // The stream's refresh is not the operator's request: it puts the window under no sign,
    // and it goes while the operator waits on a request of the window, leaving that wait on.
    void refrescoDuranteEspera()
    {
        equipamento e;
        e.serial1 = 224;
        const uint32_t id = novo(e);
        QVERIFY(abrir(id));
        auto espera = [&] {
            const esperaPedido* p = esperaPedido::da(vei);
            return p && p->ativa();
        };
        sim->limparRecebidos();
        leitura l;
        l.horimetro = 61;
        conf->insVeiculo_posicao(posicao(id, l));
        QVERIFY(esperarPedido(131));
        QVERIFY(!espera());
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ledtHorimetro")->text() == QLatin1String("1 h 1 m"); }, kEspera));

        sim->roteiroSilenciar(201);
        QTest::keyClicks(w<QLineEdit>("ledtSenha600"), QStringLiteral("abcdefghij12345"));
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(esperarPedido(201));
        QVERIFY(espera());
        l.horimetro = 150;
        conf->insVeiculo_posicao(posicao(id, l));
        QVERIFY(esperarPedido(131, 2));
        QVERIFY(QTest::qWaitFor([&] { return w<QLineEdit>("ledtHorimetro")->text() == QLatin1String("2 h 30 m"); }, kEspera));
        QVERIFY(espera());
        QVERIFY(!w<QPushButton>("btnValidarSenha600")->isEnabled());
        // A new alert is marked seen as it shows, under the same wait.
        const uint64_t nova = 900000 + uint64_t(id);
        conf->insOcorrencia(ocorrencia(nova, id, 7, QStringLiteral("100 > 80")));
        QVERIFY(QTest::qWaitFor([&] {
            for (const simQuadro& q : pedidos(37))
                if (numero(q, 0) == nova && numero(q, 3) == 'V')
                    return true;
            return false;
        }, kEspera));
        QVERIFY(espera());
        sim->roteiroLimpar(201);
        sim->responderEmbutido(pedidos(201).last());
        QVERIFY(QTest::qWaitFor([&] { return !espera(); }, kEspera));
        QVERIFY(w<QPushButton>("btnValidarSenha600")->isEnabled());
    }

    // A decode answered after its bound's "Tente novamente" fills nothing behind the box: the
    // page stays as the box left it, and the operator asks again.
    void decodificacaoTardia()
    {
        equipamento e;
        e.serial1 = 224;
        const uint32_t id = novo(e);
        QVERIFY(abrir(id));
        sim->roteiroSilenciar(201);
        const auto limpar = qScopeGuard([this] { sim->roteiroLimpar(201); });
        QTest::keyClicks(w<QLineEdit>("ledtSenha600"), QStringLiteral("abcdefghij12345"));
        w<QPushButton>("btnValidarSenha600")->click();
        QVERIFY(esperarPedido(201));
        esperaPedido* espera = esperaPedido::da(vei);
        QVERIFY(espera && espera->ativa());
        {
            const limiteCurto<esperaPedido> curto(espera, 40, esperaPedido::limitePadraoMs());
            QTRY_VERIFY(!espera->ativa());
        }
        QTRY_COMPARE(textos(), QStringList{esperaResposta::textoEsgotado(0)});
        QSignalSpy respostas(janela->findChild<comandos*>(), &comandos::decodificaSenhaOk);
        sim->responderEmbutido(pedidos(201).last());
        QTRY_COMPARE(respostas.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(w<QLineEdit>("edtDataPosicao")->text(), QString());
        QCOMPARE(w<QLineEdit>("edtLatitudePosicao")->text(), QString());
        QVERIFY(!visivel("grpGeraContraSenhaMTC600"));
        QCOMPARE(textos().size(), 1);  // and its late answer says nothing more

        // Asked again, its answer fills the page.
        sim->roteiroLimpar(201);
        w<QPushButton>("btnValidarSenha600")->click();
        QTRY_VERIFY(!w<QLineEdit>("edtLatitudePosicao")->text().isEmpty());
    }

    // Opened, a free text is marked seen by itself; "Concluir" in the box that follows is the
    // operator's, and goes even while the service has not yet answered the mark (the real box).
    void concluirTextoAntesDaMarca()
    {
        const uint32_t id = novo(equipamento());
        const uint64_t ocooid = 7000000 + uint64_t(id);
        conf->openSqliteTransaction();
        conf->insOcorrenciasCargaInicial({ocorrencia(ocooid, id, 2, QStringLiteral("59 M Texto livre"))});
        conf->commitSqliteTransaction();
        QVERIFY(abrir(id));
        QVERIFY(esperarCarga());
        QVERIFY(esperarOcioso(*sim, janela.get()));
        sFrameEvento* p = vei->painelTextoLivre();
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator i(p->arvore()); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toULongLong() == ocooid)
                item = *i;
        QVERIFY(item);
        p->arvore()->setCurrentItem(item);
        auto comStatus = [&](char status) {
            for (const simQuadro& q : pedidos(37))
                if (numero(q, 0) == ocooid && numero(q, 3) == uint64_t(status))
                    return true;
            return false;
        };
        sim->roteiroSilenciar(37);
        const auto fim = qScopeGuard([this] { sim->roteiroLimpar(37); });
        sim->limparRecebidos();
        conf->setApresentador(std::make_unique<apresentador>());
        const auto gravador = qScopeGuard([this] {
            auto a = std::make_unique<apresentadorGravador>();
            caixas = a.get();
            conf->setApresentador(std::move(a));
        });
        bool marcada = false;
        noModal<QMessageBox>([&](QMessageBox* m) {
            marcada = QTest::qWaitFor([&] { return comStatus('I'); }, kEspera);
            for (QAbstractButton* b : m->buttons())
                if (b->text() == QLatin1String("&Concluir"))
                    b->click();
        });
        p->btnConcluir_clicked();
        QVERIFY(marcada);
        QVERIFY(QTest::qWaitFor([&] { return comStatus('O'); }, kEspera));
    }

    // "Ver última imagem": 144 for the grid, the picture kept, the window on "Multimídia"; the
    // picture saved under the proposed name in the home folder.
    void ultimaImagem()
    {
        uint32_t id = 0;
        for (const simVeiculo& v : sim->frota().veiculos())
            if (v.cameras > 0 && v.equipModelo == 1) {  // only model 1 has the picture tab
                id = v.id;
                break;
            }
        QVERIFY(id != 0);
        vei->reject();
        selecionar(id);
        janela->mostrarVeiculoImagem();
        QVERIFY(esperarPedido(144));
        QVERIFY(QTest::qWaitFor([&] { return carregada(vei) && vei->getVeioid() == id; }, kEspera));
        QCOMPARE(abaAtual(), QStringLiteral("tabImagem"));
        // The picture is a load of its own: the window's data may come before it.
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("lblImagemData")->text(), simJanelaVeiculo::dataImagem(id), kEspera);
        QVERIFY(!w<QLabel>("lblImagem")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(visivel("btnSalvarImagem"));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("imagem.png"));
        caixas->arquivos << arquivo;
        w<QPushButton>("btnSalvarImagem")->click();
        QString data = simJanelaVeiculo::dataImagem(id);
        data.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
        QCOMPARE(caixas->propostas.last(), QDir::homePath() + QStringLiteral("/") + vei->windowTitle() + QLatin1Char('-') + data + QStringLiteral(".png"));
        QVERIFY(!QImage(arquivo).isNull());
        caixas->arquivos << pasta.filePath(QStringLiteral("nada/imagem.png"));
        w<QPushButton>("btnSalvarImagem")->click();
        QCOMPARE(textos().last(), QStringLiteral("Não pode salvar em ") + pasta.filePath(QStringLiteral("nada/imagem.png")) + QStringLiteral("."));
        // A FIFO is never opened: it would hold the window until someone reads it.
        const QString fifo = pasta.filePath(QStringLiteral("fifo.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        {
            vigiaLaco vigia({fifo});
            caixas->arquivos << fifo;
            w<QPushButton>("btnSalvarImagem")->click();
        }
        QCOMPARE(textos().last(), QStringLiteral("Não pode salvar em ") + fifo + QStringLiteral("."));
        // A vehicle without a picture: the button is hidden.
        QVERIFY(abrir(novo(equipamento())));
        QVERIFY(!visivel("btnSalvarImagem"));
    }
};

// The occurrence panel alone: grouping, rows and the video cell.
class TestPainelOcorrencias : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoTeste> s;

private slots:
    void initTestCase() { ambienteTeste::preparar(); }
    void init() { s = std::make_unique<sessaoTeste>(); }
    void cleanup() { s.reset(); }

    void grupos()
    {
        sFrameEvento p(nullptr, sFrameEvento::alerta, &s->conf);
        p.inserirOcorrencias({ocorrencia(1, 1, 4, QStringLiteral("10 S 1")), ocorrencia(2, 1, 4, QStringLiteral("11 S 1")),
                              ocorrencia(3, 1, 7, QStringLiteral("100 > 80")), ocorrencia(4, 1, 7, QStringLiteral("100 > 80")),
                              ocorrencia(5, 1, 9, QStringLiteral("100 > 80")), ocorrencia(6, 1, 3, QStringLiteral("56 M 2"))});
        QTreeWidgetItem* raiz = p.raiz();
        QStringList grupos;
        for (int i = 0; i < raiz->childCount(); ++i)
            grupos << QStringLiteral("%1:%2").arg(raiz->child(i)->data(0, Qt::UserRole + 1).toUInt()).arg(raiz->child(i)->childCount());
        std::sort(grupos.begin(), grupos.end());
        QCOMPARE(grupos, (QStringList{"0:0", "4:2", "7:2", "9:1"}));  // the macro of id 3 hangs under the root
        QCOMPARE(raiz->text(1), QStringLiteral("Total=6"));
        // A whole load leaves the root and every group open, as row-by-row inserts do.
        QVERIFY(raiz->isExpanded());
        for (int i = 0; i < raiz->childCount(); ++i)
            QVERIFY(raiz->child(i)->childCount() == 0 || raiz->child(i)->isExpanded());
        p.limpar();
        QCOMPARE(raiz->childCount(), 0);
        QCOMPARE(raiz->text(1), QStringLiteral("Total=0"));
    }

    // A load in steps: its lists sorted one per call at the least budget (each group, then the
    // root's), taken in one step, its columns sized one per call; the panel then shows what a
    // whole load shows, column widths included.
    void cargaEmEtapas()
    {
        QList<dadosOcorrencia> l;
        for (const dadosOcorrencia& o : muitasOcorrencias(1, 9000, 300))
            if (o.getOcoeveoid() == 3 || o.getOcoeveoid() >= 4)
                l << o;  // ungrouped macros under the root, alerts in groups
        for (const int tipo : {int(sFrameEvento::macro), int(sFrameEvento::alerta)}) {
            sFrameEvento referencia(nullptr, tipo, &s->conf);
            sFrameEvento p(nullptr, tipo, &s->conf);
            referencia.inserirOcorrencias(l);
            p.iniciarCarga();
            for (const dadosOcorrencia& o : l)
                p.acrescentar(o);
            int chamadas = 1;
            while (!p.ordenarCarga(0))
                ++chamadas;
            int grupos = 0;
            for (int i = 0; i < referencia.raiz()->childCount(); ++i)
                grupos += referencia.raiz()->child(i)->childCount() > 0;
            QVERIFY(grupos > 1);
            QCOMPARE(chamadas, grupos + 1);
            QCOMPARE(p.raiz()->childCount(), 0);  // nothing shown yet
            p.aplicarCarga(false);
            int coluna = 0;
            while (!p.ajustarColuna(coluna))
                ++coluna;
            QCOMPARE(coluna, p.arvore()->columnCount() - 1);
            QCOMPARE(retrato(&p), retrato(&referencia));
            for (int c = 0; c < p.arvore()->columnCount(); ++c)
                QCOMPARE(p.arvore()->columnWidth(c), referencia.arvore()->columnWidth(c));
        }
    }

    // A long load's lists are sorted on a worker while the loop turns, then shown as a whole
    // load shows them; a row that comes after the sort began still lands in its place.
    void cargaLongaOrdenadaAParte()
    {
        QList<dadosOcorrencia> l;
        for (const dadosOcorrencia& o : muitasOcorrencias(1, 20000, 7000))
            if (o.getOcoeveoid() == 3 || o.getOcoeveoid() >= 4)
                l << o;  // ungrouped macros under the root, alerts in groups
        QVERIFY(l.size() > 4000);
        for (const bool tardia : {false, true}) {
            sFrameEvento referencia(nullptr, sFrameEvento::alerta, &s->conf);
            sFrameEvento p(nullptr, sFrameEvento::alerta, &s->conf);
            referencia.inserirOcorrencias(l);
            p.iniciarCarga();
            for (int i = 0; i < l.size() - int(tardia); ++i)
                p.acrescentar(l.at(i));
            QVERIFY(!p.ordenarCarga(0));  // the keys went to the worker
            QVERIFY(p.ordenandoAParte());
            if (tardia)
                p.acrescentar(l.last());
            QVERIFY(QTest::qWaitFor([&] { return p.ordenarCarga(0); }, kEspera));
            QCOMPARE(p.raiz()->childCount(), 0);  // nothing shown yet
            p.aplicarCarga(true);
            QCOMPARE(retrato(&p), retrato(&referencia));
        }
    }

    void linhaEVideo()
    {
        sFrameEvento p(nullptr, sFrameEvento::alerta, &s->conf);
        const dadosOcorrencia alarme(10, 1, QStringLiteral("229 S 1"), QStringLiteral("229 S 1"), QStringLiteral("240 A 1"),
                                     QStringLiteral("2024-01-15 12:00:00"), QString(), QString(), 6, QString(),
                                     QStringLiteral("55"), 4);
        const dadosOcorrencia semVideo(11, 1, QStringLiteral("10 S 1"), QStringLiteral("10 S 1"), QString(),
                                       QStringLiteral("2024-01-15 12:01:00"), QString(), QString(), 7, QString(),
                                       QStringLiteral("0"), 4);
        const dadosOcorrencia indisponivel(12, 1, QStringLiteral("12 S 1"), QStringLiteral("12 S 1"), QString(),
                                           QStringLiteral("2024-01-15 12:02:00"), QString(), QString(), 7, QString(),
                                           QStringLiteral("56"), 3);
        p.inserirOcorrencias({alarme, semVideo, indisponivel});
        QTreeWidgetItem* a = nullptr;
        QTreeWidgetItem* b = nullptr;
        QTreeWidgetItem* c = nullptr;
        for (QTreeWidgetItemIterator it(p.arvore()); *it; ++it) {
            const qulonglong id = (*it)->data(0, Qt::UserRole).toULongLong();
            if ((*it)->parent() && (*it)->parent() != p.raiz()) {
                if (id == 10) a = *it;
                if (id == 11) b = *it;
                if (id == 12) c = *it;
            }
        }
        QVERIFY(a && b && c);
        QVERIFY(a->text(0).startsWith(QLatin1String("Alarme: ")));
        QVERIFY(a->text(0).contains(QStringLiteral("\nAção:")));
        QCOMPARE(a->text(2), QStringLiteral("Ver"));
        QCOMPARE(a->data(2, Qt::UserRole).toString(), QStringLiteral("videoevento://55"));
        QVERIFY(b->data(2, Qt::UserRole).toString().isEmpty());
        QCOMPARE(c->toolTip(2), QStringLiteral("Vídeo indisponível."));
        QCOMPARE(c->data(2, Qt::UserRole).toString(), QStringLiteral("videoevento://56"));
    }

    // The reference point from an occurrence: a blank name asks again, the name is simplified.
    void pontoDeReferencia()
    {
        s->conf.insOcorrencia(ocorrencia(30, 1, 2, QStringLiteral("59 M Oi")));
        sFrameEvento p(nullptr, sFrameEvento::textoLivre, &s->conf);
        p.inserirOcorrencias({s->conf.getOcorrencia(30)});
        p.arvore()->setCurrentItem(p.raiz()->child(0));
        QSignalSpy pedido(&p, &sFrameEvento::inserirPontoReferenciaEvento);
        QStringList nomes{QStringLiteral("   "), QStringLiteral("  Posto   da  BR ")};
        std::function<void()> responder = [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(10, responder);
                return;
            }
            d->findChild<QLineEdit*>(QStringLiteral("nome"))->setText(nomes.takeFirst());
            d->findChild<QSpinBox*>(QStringLiteral("altura"))->setValue(120);
            d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
            if (!nomes.isEmpty())
                QTimer::singleShot(10, responder);
        };
        QTimer::singleShot(10, responder);
        QMetaObject::invokeMethod(&p, "criarPontoReferencia");
        QCOMPARE(pedido.size(), 1);
        QCOMPARE(pedido.first().at(0).toULongLong(), qulonglong(30));
        QCOMPARE(pedido.first().at(1).toString(), QStringLiteral("Posto da BR"));
        QCOMPARE(pedido.first().at(2).toUInt(), 120u);
        QCOMPARE(pedido.first().at(3).toUInt(), 60u);
    }
};

// The requests and answers of the vehicle window on one connection.
class TestProtocoloVeiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void pedidos()
    {
        conexaoSim c;
        QObject dono;
        tcpClient* t = c.cliente.principal;
        t->textoLivreTeclado(&dono, 10, QString(1100, QLatin1Char('a')) + QChar(0x20AC));
        simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(11));
        QCOMPARE(q.elementos.value(1).size(), 1023);
        t->textoLivreTeclado(&dono, 10, QStringLiteral("a") + QChar(0x20AC) + QStringLiteral("b"));
        QCOMPARE(c.pedido().elementos.value(1), QByteArray("a?b"));
        t->atualizarOcorrencias(&dono, 5000000000ull, 4, 10, 'C', QStringLiteral("10 S 1"));
        q = c.pedido();
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 5000000000ull);
        QCOMPARE(simcodec::numero(q.elementos.value(3)), uint64_t('C'));
        QCOMPARE(c.cliente.conf.getComando(q.ticket).dados.toList().value(0).toLongLong(), 5000000000ll);
        t->gerarContraSenhaTAVMDT(&dono, 10, QStringLiteral("S"), 300, {1, 2, 3}, {});
        q = c.pedido();
        QCOMPARE(q.elementos.size(), 16);
        QCOMPARE(simcodec::numero(q.elementos.value(2)), uint64_t(44));
        QCOMPARE(simcodec::numero(q.elementos.value(5)), uint64_t(3));
        QCOMPARE(simcodec::numero(q.elementos.value(6)), uint64_t(0));
        // The panic-test list: nothing for an empty store, one row per stored vehicle otherwise.
        t->executarComando(&dono, 346, 0);
        QVERIFY(c.silencio(1000));
        c.cliente.conf.insVeiculo(veiculo(12, equipamento()));
        c.cliente.conf.insVeiculo(veiculo(345, equipamento()));
        t->executarComando(&dono, 346, 0);
        q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(346));
        QCOMPARE(simcodec::numero(q.elementos.value(0)), uint64_t(2));
        QList<QList<simcodec::elemento>> linhas;
        QVERIFY(simcodec::lerValorArray(q.elementos.value(1), &linhas));
        QCOMPARE(linhas.size(), 2);
        // The driver's name and the passwords keep the vehicle in their tickets.
        t->getMotorista(&dono, 12, 1001);
        QCOMPARE(c.cliente.conf.getComando(c.pedido().ticket).dados.toUInt(), 12u);
    }

    void respostas()
    {
        conexaoSim c;
        comandos* d = c.cliente.cmds;
        QSignalSpy estado(d, &comandos::sig_estadoVeiculoPanicoTeste);
        QSignalSpy lista(d, &comandos::sig_relatorioVeiculosPanicoTeste);
        QSignalSpy tavmdt(d, &comandos::decodificaSenhaTAVMDTOk);
        QSignalSpy pendentes(d, &comandos::requestUpdateOccurrences);
        QSignalSpy inesperada(c.cliente.principal, &tcpClient::novoEvento);
        c.responder(336, 1, construtor().u32(7).bytes());  // a vehicle without its state
        c.responder(336, 2, construtor().u32(7).u8(1).bytes());
        c.responder(346, 3, simcodec::respostaArrays({construtor().u32(12).u8(1).bytes(), construtor().u32(13).u8(0).bytes(),
                                                               construtor().u32(345).u8(1).bytes()}));
        construtor curta;
        curta.u8(1).texto(QStringLiteral("10:00")).f64(1).f64(2).u8(0);
        for (int i = 0; i < 12; ++i)
            curta.i32(i);
        c.responder(369, 4, curta.bytes());  // 17 values
        const QByteArray ocorrenciaLinha = construtor().u64(77).u32(5).texto(QStringLiteral("10 S 1")).texto(QStringLiteral("10 S 1"))
                                               .texto(QString()).texto(QStringLiteral("2024-01-01 10:00:00")).texto(QString())
                                               .texto(QString()).u32(7).texto(QString()).u32(0).bytes();
        QByteArray duas = QByteArray(1, '\2') + simcodec::respostaArrays({ocorrenciaLinha}).mid(1)
                          + simcodec::respostaArrays({ocorrenciaLinha}).mid(1);
        c.responder(405, 5, duas);
        QVERIFY(QTest::qWaitFor([&] { return pendentes.size() == 1; }, kEspera));
        QCOMPARE(estado.size(), 1);
        QCOMPARE(estado.first().at(1).value<uint8_t>(), uint8_t(1));
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.first().at(1).toString(), QStringLiteral("12,345"));
        QCOMPARE(tavmdt.size(), 0);
        QCOMPARE(c.cliente.conf.getOcorrencia(77).getOcoveioid(), 5u);
        QCOMPARE(inesperada.size(), 2);  // the 336 without its state and the short 369
    }

    // 20,000 vehicles do not fit one frame: the panic-test list goes in parts of at most 8,189
    // ids and gives one report once every part has answered, in whatever order; a refused part
    // gives its refusal and no report.
    void panicoTesteEmPartes()
    {
        conexaoSim c;
        c.cliente.conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 20000; ++id)
            c.cliente.conf.insVeiculo(veiculo(id, equipamento()));
        c.cliente.conf.commitSqliteTransaction();
        c.sim.roteiroSilenciar(346);
        comandos* d = c.cliente.cmds;
        QSignalSpy lista(d, &comandos::sig_relatorioVeiculosPanicoTeste);
        QSignalSpy recusas(d, &comandos::comandoRecusado);
        const int con = c.sim.conexoes().first();
        // Each part's answer flags its ids divisible by 5,000.
        const auto resposta = [](const simQuadro& q) {
            QList<QList<simcodec::elemento>> linhas;
            simcodec::lerValorArray(q.elementos.value(1), &linhas);
            QList<QByteArray> r;
            for (const auto& l : linhas) {
                const uint32_t v = uint32_t(simcodec::numero(l.first().valor));
                r << construtor().u32(v).u8(v % 5000 == 0 ? 1 : 0).bytes();
            }
            return simcodec::respostaArrays(r);
        };
        const auto partes = [&] {
            QList<simQuadro> p;
            c.sim.esperarQuadro([&](const simQuadro& q) {
                if (q.codigo == 346)
                    p << q;
                return p.size() == 3;
            }, kEspera);
            esperarOcioso(c.sim, c.cliente.raiz.get());
            return p;
        };

        for (const bool recusada : {false, true}) {
            c.sim.limparRecebidos();
            lista.clear();
            c.cliente.principal->executarComando(c.cliente.principal, 346, 0);
            const QList<simQuadro> p = partes();
            QCOMPARE(p.size(), 3);
            QVERIFY(c.silencio(100));
            QList<quint64> tamanhos;
            for (const simQuadro& q : p) {
                tamanhos << simcodec::numero(q.elementos.value(0));
                QCOMPARE(c.cliente.conf.getComando(q.ticket).dados.toList().size(), int(tamanhos.last()) + 1);
            }
            QCOMPARE(tamanhos, (QList<quint64>{8189, 8189, 3622}));
            QCOMPARE(p[0].bytes.size(), 65534);
            c.sim.responder(con, 346, p[2].ticket, resposta(p[2]));
            if (recusada)
                c.sim.recusar(con, 346, p[1].ticket, QStringLiteral("Tente mais tarde"));
            else
                c.sim.responder(con, 346, p[1].ticket, resposta(p[1]));
            QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));
            QCOMPARE(lista.size(), 0);
            c.sim.responder(con, 346, p[0].ticket, resposta(p[0]));
            if (recusada) {
                QTRY_COMPARE(recusas.size(), 1);
                QCOMPARE(recusas.first().at(2).toString(), QStringLiteral("Tente mais tarde"));
                QVERIFY(c.silencio(300));
                QCOMPARE(lista.size(), 0);
            } else {
                QTRY_COMPARE(lista.size(), 1);
                const QStringList ids = lista.first().at(1).toString().split(QLatin1Char(','));
                QCOMPARE(QSet<QString>(ids.begin(), ids.end()),
                         (QSet<QString>{"5000", "10000", "15000", "20000"}));
            }
        }
    }
};

// "-classe <name>" runs one of the three classes (the other arguments go to it).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString classe;
    const int i = args.indexOf(QStringLiteral("-classe"));
    if (i >= 0 && i + 1 < args.size()) {
        classe = args.at(i + 1);
        args.erase(args.begin() + i, args.begin() + i + 2);
    }
    TestProtocoloVeiculo protocolo;
    TestPainelOcorrencias painel;
    TestJanelaVeiculo janela;
    int r = 0;
    for (QObject* t : std::initializer_list<QObject*>{&protocolo, &painel, &janela})
        if (classe.isEmpty() || classe == QLatin1String(t->metaObject()->className()))
            r |= QTest::qExec(t, args);
    return r;
}

#include "test_janelaveiculo.moc"
