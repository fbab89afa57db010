// Vehicle windows of the driver area: the embark windows' vehicle picker, the icon colours and
// the vehicle groups.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ambienteteste.h"
#include "carregamento.h"
#include "conexaosim.h"
#include "registrosteste.h"
#include "esperas.h"
#include "contadorturnos.h"
#include "ligacaonome.h"
#include "ocioso.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/listascompletas.h"
#include "ui/main/frmmain.h"
#include "simmotoristas.h"
#include "simcodec.h"
#include "simfrota.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "core/leitorfrota.h"
#include "sessaoteste.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/actions/frmcadacaoembarcada.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "ui/drivers/frmembarquemotorista.h"
#include "ui/drivers/frmembarquemultiplosmotoristas.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/drivingtime/frmupdatesponto.h"
#include "ui/macros/frmcadlayoutmacrotd50.h"
#include "ui/onboard/frmcadgrupoareasavd.h"
#include "ui/onboard/frmembarquerota.h"
#include "ui/onboard/frmlayoutponto.h"
#include "ui/routeguide/frmrelembarquerotograma.h"

namespace {

struct veiculoTeste {
    uint32_t id;
    QString placa;
    uint8_t modelo, classe, serial0 = 0, serial1 = 0;
    uint32_t cliente = 1;
    QString marca = QStringLiteral("Volvo FH"), frota = QStringLiteral("Frota Sul"),
            grupo = QStringLiteral("Grupo A");
};

dadosVeiculo registro(const veiculoTeste& v, uint8_t cor = 0, const QString& corVeiculo = QStringLiteral("Prata"))
{
    return dadosVeiculo(v.id, v.cliente, v.placa, v.marca, corVeiculo, QString(), 0, 0,
                        v.serial0, v.serial1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(), v.frota,
                        v.grupo, v.modelo, 0, v.classe, 0, cor, QString(), 0, 0);
}

dadosVeiculo_posicao posicao(uint32_t veioid, uint8_t ignicao)
{
    return dadosVeiculo_posicao(
        veioid, QStringLiteral("2024-01-15 12:00:00"), 60, ignicao, 0, 1, -23.55, -46.63,
        QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua A"),
        QStringLiteral("Centro"), 10, 1, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 1, QStringLiteral("100"), 0, QString(), QString(), QString(), QString(), 0, 0,
        0, 0, QString(), QString(), 0, 0, 0, 0, 0, 0);
}

QByteArray construtorLinha(uint32_t id, const QString& placa)
{
    return simcodec::construtor().u32(id).valor(placa.toUtf8()).valor(QByteArrayLiteral("Volvo FH")).bytes();
}

QVariantList parametrosIds(conexaoSim& c, const simQuadro& q) { return c.cliente.conf.getComando(q.ticket).dados.toList(); }

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text().section(QStringLiteral(" - "), 0, 0);
    return r;
}

void selecionar(QListWidget* l, const QStringList& placas)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSelected(placas.contains(l->item(i)->text().section(QStringLiteral(" - "), 0, 0)));
}

// A picker's widgets by their object names.
struct seletor {
    frmSelecionarVeiculos* j;
    template <class T>
    T* w(const char* nome) const { return j->findChild<T*>(QLatin1String(nome)); }
    QListWidget* oferecidos() const { return w<QListWidget>("lstwVeiculos"); }
    QListWidget* escolhidos() const { return w<QListWidget>("lstwVeiculosSelecionados"); }
    QLineEdit* edit(const char* nome) const { return w<QLineEdit>(nome); }
    void clicar(const char* nome) const { w<QPushButton>(nome)->click(); }
};

// The windows that offer vehicles of the whole fleet at open, each as the program opens it.
struct janelaComFrota {
    const char* nome;
    std::function<QWidget*(cliConf*)> abrir;
    const char* lista;  // a combo led by "Selecione..." or a list
    QStringList dependentes;  // off until the fleet is there
    std::function<bool(uint8_t modelo, uint8_t classe, uint32_t cliente)> oferece;
    std::function<void(QWidget*)> enquanto;  // done while the fleet is read
    QStringList depois;  // entries after the fleet's
};

// No service answers here: the lists a window's opening waits on come empty, so only its fleet
// is still loading.
void listasVazias(QWidget* j)
{
    if (esperaAbertura* e = esperaAbertura::da(j))
        while (e->aguardando() && e->carregada()) {
        }
}

const uint32_t kVeiculoDoPonto = 1494;  // plate R0006, model 0

QWidget* comCliente(QWidget* j, const char* combo, const char* slot)
{
    auto* c = j->findChild<QComboBox*>(QLatin1String(combo));
    c->setCurrentIndex(c->findData(2u));
    if (slot)
        QMetaObject::invokeMethod(j, slot, Q_ARG(int, c->currentIndex()));
    return j;
}

const QList<janelaComFrota>& janelasComFrota()
{
    static const QList<janelaComFrota> casos = {
        {"embarqueMotorista",
         [](cliConf* c) {
             auto* j = new frmEmbarqueMotorista(nullptr, c);
             j->show();
             j->getMotoristasOk(c->novoComando(317, QVariant(), j), {});
             return static_cast<QWidget*>(j);
         },
         "cbVeiculos", {"btnEmbarcar", "btnDesembarcar"},
         [](uint8_t m, uint8_t, uint32_t) { return m == 1 || m == 8; }, nullptr, {}},
        {"embarqueMultiplosMotoristas",
         [](cliConf* c) {
             auto* j = new frmEmbarqueMultiplosMotoristas(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cbPlaca",
         {"tbwPlaca", "btnEmbarcarAdicionando", "btnEmbarcarSubistituindo", "btnDesembarcarMotoristaSel",
          "btnDesembarcarTodos"},
         [](uint8_t m, uint8_t, uint32_t cliente) { return m != 0 && cliente == 2; },
         [](QWidget* j) { comCliente(j, "cbCliente", "on_cbCliente_activated"); }, {}},
        {"acaoEmbarcada",
         [](cliConf* c) {
             auto* j = new frmCadAcaoEmbarcada(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cboVeiculos", {"btnEmbarcar", "btnDesembarcar"},
         [](uint8_t m, uint8_t classe, uint32_t) { return m == 0 && classe != 24; }, nullptr, {}},
        {"layoutAcaoEmbarcadaAvd",
         [](cliConf* c) {
             auto* j = new frmCadLayoutAcaoEmbarcadaMTC600(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cmbVeiculos", {"btnDesembarcar"},  // "Embarcar" waits for a layout too: none is listed here
         [](uint8_t m, uint8_t, uint32_t) { return m == 1 || m == 8 || m == 13 || m == 22; }, nullptr, {}},
        {"layoutMacroTd50",
         [](cliConf* c) {
             auto* j = new frmCadLayoutMacroTd50(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cmbVeiculos", {}, [](uint8_t m, uint8_t, uint32_t) { return m == 1 || m == 8 || m == 13 || m == 22; },
         nullptr, {}},
        {"grupoAreasAvd",
         [](cliConf* c) {
             auto* j = new frmCadGrupoAreasAVD(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cbmVeiculos", {"btnEmbarcar", "btnDesembarcar"},
         [](uint8_t m, uint8_t, uint32_t) { return m == 1 || m == 8 || m == 13 || m == 22; }, nullptr, {}},
        {"layoutPontos",
         [](cliConf* c) {
             auto* j = new frmLayoutPonto(nullptr, c);
             j->show();
             return static_cast<QWidget*>(j);
         },
         "cbVeiculos", {"btnEmbarcar", "btnDesembarcar"},
         [](uint8_t m, uint8_t classe, uint32_t) { return m != 0 && classe != 107 && classe != 108; }, nullptr, {}},
        {"updatesPonto",
         [](cliConf* c) {
             QMap<QString, QString> ausentes{{QStringLiteral("99999"), QStringLiteral("ZZZ9999")}};
             return static_cast<QWidget*>(new frmUpdatesPonto(nullptr, 2, 1, c, camposAgoraNoServico(), 1, 1,
                                                              QString(), int(kVeiculoDoPonto), QDateTime(),
                                                              QDateTime(), &ausentes, nullptr, nullptr));
         },
         "cbPlaca", {"btnSalvar"}, [](uint8_t, uint8_t, uint32_t) { return true; }, nullptr, {"ZZZ9999"}},
        {"relEmbarqueRotograma",
         [](cliConf* c) {
             auto* j = new frmRelEmbarqueRotograma(nullptr, c);
             j->inicializar();
             return static_cast<QWidget*>(j);
         },
         "listWidget_veiculos", {}, [](uint8_t, uint8_t, uint32_t cliente) { return cliente == 2; },
         [](QWidget* j) { comCliente(j, "comboBox_usuario", nullptr); }, {}},
    };
    return casos;
}

QStringList entradas(QWidget* lista)
{
    QStringList r;
    if (auto* c = qobject_cast<QComboBox*>(lista))
        for (int i = 1; i < c->count(); ++i)
            r << c->itemText(i);
    else
        r = textos(qobject_cast<QListWidget*>(lista));
    return r;
}

}  // namespace

class TestVeiculos : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoTeste> s;

    void frota(const QList<veiculoTeste>& vs)
    {
        for (const veiculoTeste& v : vs)
            s->conf.insVeiculo(registro(v));
    }

    // More vehicles than one slice, and than the icon colours window makes on the GUI thread,
    // plates out of id order; every fifth of model 0, which
    // family 1 does not offer. Returns family 1's plates in plate order.
    QStringList frotaGrande()
    {
        QStringList placas;
        s->conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 2400; ++id) {
            const QString placa = QStringLiteral("P%1").arg((id * 7919) % 2400, 4, 10, QLatin1Char('0'));
            const uint8_t modelo = id % 5 ? 1 : 0;
            s->conf.insVeiculo(registro({id, placa, modelo, 0}));
            if (modelo)
                placas << placa;
        }
        s->conf.commitSqliteTransaction();
        placas.sort();
        return placas;
    }

private slots:
    void initTestCase() { ambienteTeste::preparar(); }
    void init() { s = std::make_unique<sessaoTeste>(); }
    void cleanup() { s.reset(); }

    // Which vehicles each owner's criteria offer, in plate order.
    void seletorOferece_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("acessorio");
        QTest::addColumn<QList<uint32_t>>("modelos");
        QTest::addColumn<QStringList>("placas");
        const QList<uint32_t> nenhum;
        QTest::newRow("family 0") << 0 << 0 << nenhum << QStringList{"A00", "A24X"};
        QTest::newRow("family 1") << 1 << 0 << nenhum << QStringList{"B18", "B22", "C22", "D08", "E08"};
        QTest::newRow("family 1, TMCD or TD40") << 1 << 3 << nenhum << QStringList{"B22", "D08"};
        QTest::newRow("other family") << 2 << 0 << nenhum << QStringList();
        QTest::newRow("models 18 and 22") << -1 << 0 << QList<uint32_t>{18, 22} << QStringList{"B22"};
        QTest::newRow("no model") << -1 << 0 << nenhum << QStringList();
    }
    void seletorOferece()
    {
        QFETCH(int, familia);
        QFETCH(int, acessorio);
        QFETCH(QList<uint32_t>, modelos);
        QFETCH(QStringList, placas);
        frota({{1, "A00", 0, 0},            {2, "A24", 0, 24},          {3, "A24X", 0, 23},
               {4, "B18", 18, 0},           {5, "B18X", 18, 107},       {6, "B22", 22, 140, 0, 235},
               {7, "C22", 22, 24, 224, 0},  {8, "D08", 8, 1, 0, 238},   {9, "E08", 8, 140}});
        std::unique_ptr<frmSelecionarVeiculos> j;
        if (familia < 0)
            j = std::make_unique<frmSelecionarVeiculos>(nullptr, &s->conf, QStringLiteral("rota"), modelos);
        else
            j = std::make_unique<frmSelecionarVeiculos>(nullptr, &s->conf, QStringLiteral("rota"), familia,
                                                        uint16_t(acessorio));
        QCOMPARE(textos(seletor{j.get()}.oferecidos()), placas);
        QCOMPARE(j->windowTitle(), QStringLiteral("Embarque de rota"));
        QVERIFY(j->isModal());
    }

    // The five texts ignore case and inner blanks; the ignition of a vehicle without a stored
    // position counts as off; the client is looked up by the vehicle's client id.
    void seletorFiltra_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ignicao");
        QTest::addColumn<QStringList>("placas");
        const QStringList todas{"ABC1D23", "BBB2222", "CCC3333"};
        QTest::newRow("plate, any case") << "ledtPlaca" << "abc" << 0 << QStringList{"ABC1D23"};
        QTest::newRow("blanks only") << "ledtPlaca" << "   " << 0 << todas;
        QTest::newRow("model, inner blanks") << "ledtModelo" << " scania   r " << 0 << QStringList{"BBB2222"};
        QTest::newRow("fleet") << "ledtFrota" << "norte" << 0 << QStringList{"CCC3333"};
        QTest::newRow("group") << "ledtGrupo" << "grupo b" << 0 << QStringList{"BBB2222"};
        QTest::newRow("client") << "ledtCliente" << "transportes" << 0 << QStringList{"ABC1D23", "BBB2222"};
        QTest::newRow("ignition on") << "ledtPlaca" << "" << 1 << QStringList{"ABC1D23"};
        QTest::newRow("ignition off") << "ledtPlaca" << "" << 2 << QStringList{"BBB2222", "CCC3333"};
    }
    void seletorFiltra()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(int, ignicao);
        QFETCH(QStringList, placas);
        s->conf.insCliente(1, QStringLiteral("Transportes Lima"), QString(), QString());
        s->conf.insCliente(2, QStringLiteral("Logística Sol"), QString(), QString());
        veiculoTeste a{1, "ABC1D23", 1, 0};
        veiculoTeste b{2, "BBB2222", 1, 0};
        b.marca = QStringLiteral("Scania R 450");
        b.grupo = QStringLiteral("Grupo B");
        veiculoTeste c{3, "CCC3333", 1, 0};
        c.cliente = 2;
        c.frota = QStringLiteral("Frota Norte");
        frota({a, b, c});
        s->conf.insVeiculo_posicao(posicao(1, 1));
        s->conf.insVeiculo_posicao(posicao(2, 0));  // CCC3333 has no position

        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        seletor p{&j};
        p.edit(qPrintable(campo))->setText(texto);
        p.w<QComboBox>("cmbIgnicao")->setCurrentIndex(ignicao);
        p.clicar("btnFiltrar");
        QCOMPARE(textos(p.oferecidos()), placas);
        QCOMPARE(s->caixas->caixas.size(), 0);
    }

    // Choices keep their order, never repeat, and survive clearing the filters; moving back
    // never doubles an offered vehicle.
    void seletorEscolhe()
    {
        frota({{1, "AAA1111", 1, 0}, {2, "BBB2222", 1, 0}, {3, "CCC3333", 1, 0}});
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        seletor p{&j};
        p.oferecidos()->item(2)->setSelected(true);
        p.oferecidos()->item(0)->setSelected(true);
        p.clicar("btnSelecionar");
        QCOMPARE(j.getVeiculosSelecionados(), (QList<uint32_t>{3, 1}));
        QCOMPARE(textos(p.oferecidos()), QStringList{"BBB2222"});
        QCOMPARE(textos(p.escolhidos()), (QStringList{"AAA1111", "CCC3333"}));
        QCOMPARE(p.oferecidos()->item(0)->text(), QStringLiteral("BBB2222 - Volvo FH - Grupo A"));

        p.clicar("btnLimpar");  // every vehicle offered again, the choice kept
        QCOMPARE(textos(p.oferecidos()).size(), 3);
        selecionar(p.oferecidos(), {"AAA1111"});
        p.clicar("btnSelecionar");
        QCOMPARE(textos(p.oferecidos()), (QStringList{"BBB2222", "CCC3333"}));
        QCOMPARE(textos(p.escolhidos()), (QStringList{"AAA1111", "CCC3333"}));
        QCOMPARE(j.getVeiculosSelecionados(), (QList<uint32_t>{3, 1}));

        selecionar(p.escolhidos(), {"AAA1111", "CCC3333"});
        p.clicar("btnDeselecionar");
        QCOMPARE(textos(p.oferecidos()), (QStringList{"AAA1111", "BBB2222", "CCC3333"}));
        QVERIFY(j.getVeiculosSelecionados().isEmpty());

        selecionar(p.oferecidos(), {"BBB2222"});
        p.clicar("btnSelecionar");
        j.show();  // every use starts over
        QVERIFY(j.getVeiculosSelecionados().isEmpty());
        QCOMPARE(p.escolhidos()->count(), 0);
    }

    // Shown in the turn it was built, the picker offers the fleet it just read, filters
    // cleared; shown again in a later turn it reads the store afresh.
    void seletorMostradoAoSerCriado()
    {
        frota({{1, "AAA1111", 1, 0}});
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        seletor p{&j};
        p.edit("ledtPlaca")->setText(QStringLiteral("zzz"));
        j.show();
        QCOMPARE(textos(p.oferecidos()), QStringList{"AAA1111"});
        QVERIFY(p.edit("ledtPlaca")->text().isEmpty());
        j.hide();
        QCoreApplication::processEvents();
        frota({{2, "BBB2222", 1, 0}});
        j.show();
        QCOMPARE(textos(p.oferecidos()), (QStringList{"AAA1111", "BBB2222"}));
    }

    void seletorEmbarca()
    {
        frota({{1, "AAA1111", 0, 0}});
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("grupo de pontos"), 0, 0);
        seletor p{&j};
        QSignalSpy embarcar(&j, &frmSelecionarVeiculos::embarcar);
        QSignalSpy desembarcar(&j, &frmSelecionarVeiculos::desembarcar);
        p.clicar("btnEmbarcar");
        p.clicar("btnDesembarcar");
        QCOMPARE(s->caixas->caixas.size(), 2);
        QCOMPARE(s->caixas->caixas[0].titulo, QStringLiteral("Embarque de grupo de pontos"));
        QCOMPARE(s->caixas->caixas[0].texto,
                 QStringLiteral("Pelo menos um veículo deve ser selecionado para a embarque!"));
        QCOMPARE(s->caixas->caixas[1].texto,
                 QStringLiteral("Pelo menos um veículo deve ser selecionado para a desembarque!"));

        selecionar(p.oferecidos(), {"AAA1111"});
        p.clicar("btnSelecionar");
        s->caixas->caixas.clear();
        s->caixas->respostas << QMessageBox::No << QMessageBox::Yes << QMessageBox::Yes;
        p.clicar("btnEmbarcar");
        QCOMPARE(embarcar.count(), 0);
        QVERIFY(p.w<QPushButton>("btnEmbarcar")->isEnabled());
        p.clicar("btnEmbarcar");
        QCOMPARE(embarcar.count(), 1);
        QVERIFY(!p.w<QPushButton>("btnEmbarcar")->isEnabled());
        QVERIFY(!p.w<QPushButton>("btnDesembarcar")->isEnabled());
        const QString pergunta = s->caixas->caixas[1].texto;
        QVERIFY(pergunta.startsWith(
            QStringLiteral("O comando para embarque expira após o prazo configurado no sistema (caminho: "
                           "<img src='data:image/png;base64,")));
        QVERIFY(pergunta.endsWith(QStringLiteral("' alt='icone'/> Configurar sistema > Comandos). <br>Caso não "
                                                 "seja executado pelo veículo dentro deste prazo, o reenvio é "
                                                 "necessário.<br><br>Tem certeza que deseja embarcar grupo de "
                                                 "pontos para os veículos selecionados?")));
        const QByteArray png = QByteArray::fromBase64(
            pergunta.section(QStringLiteral("base64,"), 1).section(QLatin1Char('\''), 0, 0).toLatin1());
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(13, 13));

        j.habilitarBotoes(true);
        p.clicar("btnDesembarcar");
        QCOMPARE(desembarcar.count(), 1);
        QCOMPARE(s->caixas->caixas.last().texto,
                 QStringLiteral("Tem certeza que deseja desembarcar grupo de pontos para os veículos selecionados?"));
        QVERIFY(p.w<QPushButton>("btnDesembarcar")->isEnabled());
        QCOMPARE(j.getVeiculosSelecionados(), QList<uint32_t>{1});  // not cleared after emitting
    }

    // The route guide's form: no ignition filter, the model filter in its place, and the
    // filter texts under its rule.
    void seletorRotaFalada()
    {
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("Layout de Rotograma Falado"), {18, 22});
        seletor p{&j};
        j.ocultarFiltroIgnicao();
        j.configurarValidadores(20, QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
        auto* grade = p.w<QGridLayout>("gridFiltro");
        QCOMPARE(grade->itemAtPosition(0, 3)->widget(), p.edit("ledtModelo"));
        QCOMPARE(grade->itemAtPosition(0, 2)->widget()->objectName(), QStringLiteral("labelModelo"));
        QVERIFY(!grade->itemAtPosition(2, 2));
        QVERIFY(p.w<QComboBox>("cmbIgnicao")->isHidden());
        QCOMPARE(p.w<QPushButton>("btnCancelar")->text(), QStringLiteral("Fechar"));
        QLineEdit* placa = p.edit("ledtPlaca");
        QTest::keyClicks(placa, QStringLiteral("AB-1 #x123456789012345678"));
        QCOMPARE(placa->text(), QStringLiteral("AB-1 x12345678901234"));
    }

    // A fleet of more than one slice is read between turns: the list comes whole, filtered and in
    // plate order, with a vehicle stored meanwhile; until then it is empty and its buttons are
    // off. Clearing the filters reads it again and keeps the choice.
    void seletorCarregaEmFatias()
    {
        QStringList placas = frotaGrande();
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        seletor p{&j};
        QSignalSpy carregados(&j, &frmSelecionarVeiculos::veiculosCarregados);
        QVERIFY(j.carregando());
        QCOMPARE(p.oferecidos()->count(), 0);
        for (const char* b : {"btnFiltrar", "btnLimpar", "btnSelecionar", "btnDeselecionar"})
            QVERIFY2(!p.w<QPushButton>(b)->isEnabled(), b);
        s->conf.insVeiculo(registro({5000, QStringLiteral("P0500A"), 1, 0}));
        placas << QStringLiteral("P0500A");
        placas.sort();
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(carregados.count(), 1);
        QCOMPARE(textos(p.oferecidos()), placas);
        for (const char* b : {"btnFiltrar", "btnLimpar", "btnSelecionar", "btnDeselecionar"})
            QVERIFY2(p.w<QPushButton>(b)->isEnabled(), b);

        selecionar(p.oferecidos(), {"P0002", "P0001"});
        p.clicar("btnSelecionar");
        p.clicar("btnLimpar");
        QVERIFY(j.carregando());
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(p.oferecidos()->count(), placas.size());
        QCOMPARE(textos(p.escolhidos()), (QStringList{"P0001", "P0002"}));
        QCOMPARE(j.getVeiculosSelecionados().size(), 2);
    }

    // Past the items made on the GUI thread, the offered list is made on the worker while the
    // fleet is read: the same entries in the list's order (equal texts by id), each once also
    // when the read starts over under way; a picker deleted while its worker makes them goes
    // cleanly.
    void seletorMontaDuranteLeitura()
    {
        QStringList placas;
        s->conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 5000; ++id) {
            // Every 50 plates twice, so equal texts come from distant slices.
            const QString placa = QStringLiteral("Q%1").arg((id * 7919) % 2500, 4, 10, QLatin1Char('0'));
            s->conf.insVeiculo(registro({id, placa, uint8_t(id % 5 ? 1 : 0), 0}));
            if (id % 5)
                placas << placa;
        }
        s->conf.commitSqliteTransaction();
        placas.sort();
        const auto ids = [](const QListWidget* l) {
            QList<uint32_t> r;
            for (int i = 0; i < l->count(); ++i)
                r << l->item(i)->data(Qt::UserRole).toUInt();
            return r;
        };
        const auto emOrdem = [&](const QListWidget* l) {
            const QList<uint32_t> n = ids(l);
            for (int i = 1; i < l->count(); ++i)
                if (l->item(i - 1)->text() == l->item(i)->text() && n.at(i - 1) > n.at(i))
                    return false;
            return true;
        };
        QPointer<frmSelecionarVeiculos> apagada = new frmSelecionarVeiculos(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        connect(apagada->findChild<leitorFrota*>(), &leitorFrota::avancou, apagada, &QObject::deleteLater);
        QTRY_VERIFY_WITH_TIMEOUT(apagada.isNull(), kEspera);
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        seletor p{&j};
        int avancos = 0;
        bool desligado = false;
        connect(j.findChild<leitorFrota*>(), &leitorFrota::avancou, &j, [&] {
            if (++avancos != 2)
                return;
            desligado = !p.w<QPushButton>("btnSelecionar")->isEnabled() && j.carregando();
            j.show();  // shown again mid-read: the store is read again
        });
        QTRY_VERIFY_WITH_TIMEOUT(avancos > 2 && !j.carregando(), kEspera);
        QVERIFY(desligado);
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(textos(p.oferecidos()), placas);
        QVERIFY(emOrdem(p.oferecidos()));
        QCOMPARE(ids(p.oferecidos()).toSet().size(), placas.size());
        QVERIFY(p.w<QPushButton>("btnSelecionar")->isEnabled());
    }

    // Windows closed or deleted while the fleet is read are left alone by the read.
    void fechadaDuranteCarga()
    {
        const QStringList placas = frotaGrande();
        auto* apagada = new frmSelecionarVeiculos(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        QVERIFY(apagada->carregando());
        delete apagada;
        QPointer<frmConfigurarIconeVeiculo> icone = new frmConfigurarIconeVeiculo(nullptr, &s->conf);
        bool lendo = false;
        QTimer::singleShot(0, icone, [&] {  // the first turn of its loop, before the next slice
            lendo = icone->carregando();
            icone->reject();
            icone->deleteLater();
        });
        icone->exec();
        QVERIFY(lendo);
        frmSelecionarVeiculos j(nullptr, &s->conf, QStringLiteral("x"), 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QVERIFY(icone.isNull());
        QCOMPARE(textos(seletor{&j}.oferecidos()), placas);
    }

    void leitorRecomeca_data()
    {
        QTest::addColumn<bool>("porPlaca");
        QTest::addColumn<QList<uint32_t>>("ordem");
        QTest::newRow("by plate") << true << QList<uint32_t>{5, 2, 3, 4, 1, 7};
        QTest::newRow("by id") << false << QList<uint32_t>{1, 2, 3, 4, 5, 7};
    }
    // A read started again drops the one under way: one answer, each vehicle once, in the
    // store's plate order or by id.
    void leitorRecomeca()
    {
        QFETCH(bool, porPlaca);
        QFETCH(QList<uint32_t>, ordem);
        frota({{7, "GGG", 1, 0}, {2, "BBB", 1, 0}, {5, "AAA", 1, 0}, {1, "FFF", 1, 0}, {3, "CCC", 1, 0}});
        leitorFrota l(nullptr, &s->conf, 2);
        QSignalSpy pronto(&l, &leitorFrota::pronto);
        l.ler(porPlaca);
        QVERIFY(l.lendo());
        s->conf.insVeiculo(registro({4, QStringLiteral("DDD"), 1, 0}));
        l.ler(porPlaca);
        QTRY_VERIFY_WITH_TIMEOUT(!l.lendo(), kEspera);
        QCOMPARE(pronto.count(), 1);
        QList<uint32_t> lidos;
        for (const dadosVeiculo& v : l.tomar())
            lidos << v.getVeioid();
        QCOMPARE(lidos, ordem);
        QVERIFY(l.tomar().isEmpty());
    }

    // A window reads the fleet as it opens: the first slice within the call, the next ones not in
    // the pass right after it (the window's first paint), yet all of them come.
    void leitorDeixaAJanelaPintar()
    {
        frota({{7, "GGG", 1, 0}, {2, "BBB", 1, 0}, {5, "AAA", 1, 0}, {1, "FFF", 1, 0}, {3, "CCC", 1, 0}});
        leitorFrota l(nullptr, &s->conf, 2);
        QSignalSpy avancou(&l, &leitorFrota::avancou);
        QElapsedTimer desde;
        desde.start();
        l.ler();
        QCOMPARE(avancou.count(), 1);
        QCoreApplication::processEvents();
        if (desde.elapsed() < 15)  // a machine this slow has waited past the pause anyway
            QCOMPARE(avancou.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!l.lendo(), kEspera);
        QCOMPARE(l.tomar().size(), 5);
    }

    // A discarded fleet is freed here a few hundred records per turn, never in one go: the
    // records go from the last, and the first one's text is its own again only once it is gone.
    void leitorDescartaAosPoucos()
    {
        QString primeira = QStringLiteral("ABC1D23 ") + QString::number(QCoreApplication::applicationPid());
        QVector<dadosVeiculo> lidos{registrosTeste::veiculo(1, primeira)};
        for (uint32_t id = 2; id <= 100000; ++id)
            lidos << registrosTeste::veiculo(id, QStringLiteral("placa de teste %1").arg(id));
        QVERIFY(!primeira.isDetached());
        contadorTurnos turnos;
        leitorFrota::descartar(std::move(lidos));
        QVERIFY(lidos.isEmpty());
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!primeira.isDetached());  // not all in the call, and nothing on a worker
        QTRY_VERIFY_WITH_TIMEOUT(primeira.isDetached(), kEspera);
        QVERIFY2(turnos >= 2, qPrintable(QString::number(turnos)));
    }

    void janelasCarregamEmFatias_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < janelasComFrota().size(); ++i)
            QTest::newRow(janelasComFrota().at(i).nome) << i;
    }

    // Opened on a fleet of more than one slice, each window's vehicles come between turns: until
    // then the chooser is empty and off with what needs it; a client chosen meanwhile narrows
    // them, a preset vehicle stays chosen, and they come in plate order. Closed mid-read, the
    // window is left alone.
    void janelasCarregamEmFatias()
    {
        QFETCH(int, caso);
        const janelaComFrota& c = janelasComFrota().at(caso);
        s->conf.setPermVisualizacao(~0ull);
        s->conf.insCliente(1, QStringLiteral("Abc Transportes"), QString(), QString());
        s->conf.insCliente(2, QStringLiteral("Logística"), QString(), QString());
        const uint8_t modelos[] = {0, 1, 8, 13, 18, 22};
        QStringList esperadas;
        s->conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 1500; ++id) {
            veiculoTeste v{id, QStringLiteral("R%1").arg(1500 - id, 4, 10, QLatin1Char('0')), modelos[id % 6],
                           uint8_t(id % 7 ? 135 : 24)};
            v.cliente = id % 2 ? 1 : 2;
            s->conf.insVeiculo(registro(v));
            if (c.oferece(v.modelo, v.classe, v.cliente))
                esperadas << v.placa;
        }
        s->conf.commitSqliteTransaction();
        esperadas.sort();
        esperadas << c.depois;

        delete c.abrir(&s->conf);
        std::unique_ptr<QWidget> j(c.abrir(&s->conf));
        listasVazias(j.get());
        auto* lista = j->findChild<QWidget*>(QLatin1String(c.lista));
        QVERIFY(!lista->isEnabled());
        QVERIFY(entradas(lista).isEmpty());
        if (auto* combo = qobject_cast<QComboBox*>(lista))
            QVERIFY(combo->itemText(0).startsWith(QLatin1String("Selecione")));  // "Selecione..." or "Selecione"
        for (const QString& d : c.dependentes)
            QVERIFY2(!j->findChild<QWidget*>(d)->isEnabled(), qPrintable(d));
        if (c.enquanto)
            c.enquanto(j.get());
        QTRY_VERIFY_WITH_TIMEOUT(lista->isEnabled(), kEspera);
        QCOMPARE(entradas(lista), esperadas);
        for (const QString& d : c.dependentes)
            QVERIFY2(j->findChild<QWidget*>(d)->isEnabled(), qPrintable(d));
        if (auto* combo = qobject_cast<QComboBox*>(lista)) {
            QVERIFY(!combo->itemData(0).isValid());
            const QVariant dado = combo->itemData(1);
            if (c.depois.isEmpty())
                QCOMPARE(combo->currentIndex(), 0);
            else  // the vehicle of the edited mark, its id as text
                QCOMPARE(combo->currentData(), QVariant(QString::number(kVeiculoDoPonto)));
            QVERIFY(dado.toUInt() > 0);
        }
    }

    void fimDaSessaoDuranteALeitura_data() { janelasCarregamEmFatias_data(); }

    // The session's store goes while each window still reads its fleet (a logoff): the reads
    // stop there, and neither what they had read nor the next session's fleet comes into the
    // chooser of the window they were for.
    void fimDaSessaoDuranteALeitura()
    {
        QFETCH(int, caso);
        const janelaComFrota& c = janelasComFrota().at(caso);
        s->conf.setPermVisualizacao(~0ull);
        const auto encher = [&](const QString& prefixo) {
            s->conf.insCliente(1, QStringLiteral("Abc Transportes"), QString(), QString());
            s->conf.insCliente(2, QStringLiteral("Logística"), QString(), QString());
            const uint8_t modelos[] = {0, 1, 8, 13, 18, 22};
            s->conf.openSqliteTransaction();
            for (uint32_t id = 1; id <= 1500; ++id) {
                veiculoTeste v{id, prefixo + QString::number(id), modelos[id % 6], 135};
                v.cliente = id % 2 ? 1 : 2;
                s->conf.insVeiculo(registro(v));
            }
            s->conf.commitSqliteTransaction();
        };
        encher(QStringLiteral("VELHA"));
        std::unique_ptr<QWidget> j(c.abrir(&s->conf));
        auto* lista = j->findChild<QWidget*>(QLatin1String(c.lista));
        QVERIFY(entradas(lista).isEmpty());
        QVERIFY(!j->findChildren<leitorFrota*>().isEmpty());
        s->conf.finalizarBd();
        for (const leitorFrota* l : j->findChildren<leitorFrota*>())
            QVERIFY(!l->lendo());
        QVERIFY(s->conf.iniciarBd().isEmpty());
        encher(QStringLiteral("NOVA"));
        // As long as a read of the whole fleet takes, and what it hands to workers after it.
        leitorFrota regua(nullptr, &s->conf);
        QSignalSpy lida(&regua, &leitorFrota::pronto);
        regua.ler();
        QTRY_COMPARE_WITH_TIMEOUT(lida.size(), 1, kEspera);
        contadorTurnos turnos;
        QTRY_VERIFY_WITH_TIMEOUT(turnos >= 5, kEspera);
        QVERIFY2(entradas(lista).isEmpty(), qPrintable(entradas(lista).mid(0, 3).join(' ')));
    }

    // A fleet of thousands: the reader's last turn leaves the chooser as it was, the entries come
    // later in one step, the same texts, ids and order as a plain combo filled from the store,
    // and the same sizes as that combo whether both were shown before the fill or after it.
    void comboFrotaGrande()
    {
        frotaGrande();
        const auto aceita = [](const dadosVeiculo& v) { return v.getVeiEquipModelo() == 1; };
        comboVeiculos::entradas esperadas;
        for (const dadosVeiculo& v : s->conf.getVeiculos())
            if (aceita(v))
                esperadas << qMakePair(v.getVeiplaca(), QVariant(QString::number(v.getVeioid())));
        QVERIFY(esperadas.size() > 1000);
        const QString primeira = QStringLiteral("Selecione...");
        for (const bool mostradoAntes : {true, false}) {
            QWidget janela;
            auto* leiaute = new QVBoxLayout(&janela);
            auto* combo = new QComboBox;
            auto* simples = new QComboBox;
            auto* dependente = new QPushButton;
            leiaute->addWidget(combo);
            leiaute->addWidget(simples);
            leiaute->addWidget(dependente);
            combo->addItem(primeira);
            simples->addItem(primeira);
            if (mostradoAntes)
                janela.show();
            auto* carga = comboVeiculos::de(combo, &s->conf);
            int noFimDaLeitura = -1;
            bool desligado = false;
            connect(combo->findChild<leitorFrota*>(), &leitorFrota::pronto, this, [&] {
                noFimDaLeitura = combo->count();
                desligado = !dependente->isEnabled() && !combo->isEnabled() && carga->carregando();
            });
            QSignalSpy carregado(carga, &comboVeiculos::carregado);
            carga->carregar(primeira, aceita, {dependente}, true);
            QTRY_VERIFY_WITH_TIMEOUT(carregado.count() == 1, kEspera);
            QCOMPARE(noFimDaLeitura, 1);
            QVERIFY(desligado);
            QVERIFY(combo->isEnabled() && dependente->isEnabled());
            comboVeiculos::encher(simples, primeira, esperadas);
            QCOMPARE(combo->count(), simples->count());
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i) != simples->itemText(i) || combo->itemData(i) != simples->itemData(i))
                    QFAIL(qPrintable(QStringLiteral("entry %1: %2").arg(i).arg(combo->itemText(i))));
            QCOMPARE(combo->currentIndex(), 0);
            if (!mostradoAntes)
                janela.show();
            QCOMPARE(combo->sizeHint(), simples->sizeHint());
            QCOMPARE(combo->minimumSizeHint(), simples->minimumSizeHint());
        }
    }

    // While a big fleet's entries are made, a newer load takes the place of the older one, a
    // cancel leaves only the first entry, a combo deleted leaves nothing behind: only the last
    // load's vehicles, each once.
    void comboFrotaGrandeTrocada()
    {
        const QStringList placas = frotaGrande();
        const auto familia = [](const dadosVeiculo& v) { return v.getVeiEquipModelo() == 1; };
        QStringList modeloZero;
        for (const dadosVeiculo& v : s->conf.getVeiculos())
            if (!familia(v))
                modeloZero << v.getVeiplaca();
        const auto textos = [](const QComboBox* c) {
            QStringList r;
            for (int i = 1; i < c->count(); ++i)
                r << c->itemText(i);
            return r;
        };
        QWidget janela;
        auto* combo = new QComboBox(&janela);
        auto* carga = comboVeiculos::de(combo, &s->conf);
        QSignalSpy carregado(carga, &comboVeiculos::carregado);
        QSignalSpy ocupado(carga, &comboVeiculos::ocupado);

        // The first read over: its entries are under way when a newer load starts.
        int prontos = 0;
        auto* leitor = combo->findChild<leitorFrota*>();
        auto ligacao = connect(leitor, &leitorFrota::pronto, this, [&] {
            if (++prontos == 1)
                carga->carregar(QStringLiteral("Outra"), [&](const dadosVeiculo& v) { return !familia(v); });
        });
        carga->carregar(QStringLiteral("Selecione..."), familia);
        QTRY_VERIFY_WITH_TIMEOUT(carregado.count() == 1 && !carga->carregando(), kEspera);
        QCOMPARE(prontos, 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Outra"));
        QCOMPARE(textos(combo), modeloZero);

        // Cancelled while they are made: only the first entry, then a later load whole.
        disconnect(ligacao);
        connect(leitor, &leitorFrota::pronto, carga, &comboVeiculos::cancelar);
        carga->carregar(QStringLiteral("Selecione..."), [&](const dadosVeiculo& v) { return !familia(v); });
        QTRY_VERIFY_WITH_TIMEOUT(!carga->carregando(), kEspera);
        QCOMPARE(combo->count(), 1);
        QVERIFY(combo->isEnabled());
        QCOMPARE(ocupado.count() % 2, 0);
        disconnect(leitor, &leitorFrota::pronto, carga, &comboVeiculos::cancelar);
        carga->carregar(QStringLiteral("Selecione..."), familia);
        QTRY_VERIFY_WITH_TIMEOUT(carregado.count() == 2, kEspera);
        QCOMPARE(textos(combo), placas);

        // A combo deleted while its entries are made.
        auto* apagado = new QComboBox(&janela);
        QPointer<comboVeiculos> outra = comboVeiculos::de(apagado, &s->conf);
        connect(apagado->findChild<leitorFrota*>(), &leitorFrota::pronto, apagado, &QObject::deleteLater);
        outra->carregar(QStringLiteral("Selecione..."), {});
        QTRY_VERIFY_WITH_TIMEOUT(outra.isNull(), kEspera);
        carga->carregar(QStringLiteral("Selecione..."), familia);
        QTRY_VERIFY_WITH_TIMEOUT(carregado.count() == 3, kEspera);
        QCOMPARE(textos(combo), placas);
    }

    // A session ended while a layout window reads the fleet leaves its chooser empty, and its
    // buttons on for the next session.
    void layoutSemFrotaAposLogoff()
    {
        frotaGrande();
        frmLayoutPonto j(nullptr, &s->conf);
        j.show();
        auto* combo = j.findChild<QComboBox*>(QStringLiteral("cbVeiculos"));
        auto* leitor = combo->findChild<leitorFrota*>();
        QVERIFY(leitor && leitor->lendo());
        j.esvaziarSessao();
        QTRY_VERIFY_WITH_TIMEOUT(!leitor->lendo(), kEspera);
        QCoreApplication::processEvents();
        QCOMPARE(combo->count(), 0);
        QVERIFY(combo->isEnabled());
        QVERIFY(j.findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->isEnabled());
    }

    // The route's embark window on a fleet of more than one slice: its list, off until then,
    // comes with the eligible vehicles only, under the plate filter typed while they were read.
    void embarqueRotaEmFatias()
    {
        QStringList esperadas;
        s->conf.openSqliteTransaction();
        for (uint32_t id = 1; id <= 1500; ++id) {
            const QString placa = QStringLiteral("R%1").arg(1500 - id, 4, 10, QLatin1Char('0'));
            const bool elegivel = id % 3 == 0;
            s->conf.insVeiculo(registro({id, placa, uint8_t(elegivel ? 18 : 1), uint8_t(elegivel ? 135 : 0)}));
            if (elegivel && placa.startsWith(QLatin1String("R1")))
                esperadas << placa;
        }
        s->conf.commitSqliteTransaction();
        esperadas.sort();
        frmEmbarqueRota j(nullptr, &s->conf, 7, QStringLiteral("Dutra"), QStringLiteral("100"), false, false, false,
                          false);
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
        QVERIFY(j.carregando());
        QCOMPARE(lista->count(), 0);
        QVERIFY(!j.findChild<QAbstractButton*>(QStringLiteral("btnSelecionar"))->isEnabled());
        auto* placa = j.findChild<QLineEdit*>(QStringLiteral("ledtPlaca"));
        placa->setText(QStringLiteral("r1"));
        QMetaObject::invokeMethod(placa, "returnPressed");
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(textos(lista), esperadas);
        QVERIFY(j.findChild<QAbstractButton*>(QStringLiteral("btnSelecionar"))->isEnabled());
    }

    // The colour list in its order, each colour with its code and picture.
    void coresDoIcone()
    {
        frmConfigurarIconeVeiculo j(nullptr, &s->conf);
        auto* cores = j.findChild<QComboBox*>(QStringLiteral("cmbIcone"));
        QStringList lidas;
        for (int i = 0; i < cores->count(); ++i)
            lidas << cores->itemText(i) + QLatin1Char('=') + cores->itemData(i).toString();
        QCOMPARE(lidas, (QStringList{"Selecione...=", "Amarelo=10", "Azul=2", "Branco=9", "Cian=4", "Cinza=5",
                                     "Laranja=0", "Marrom=3", "Preto=1", "Violeta=7", "Verde=6", "Vermelho=8"}));
        QVERIFY(!cores->itemIcon(6).isNull());
        QVERIFY(cores->itemIcon(0).isNull());
    }

    // Filtering narrows the shown list (any case, blanks as typed) until the list is loaded again.
    void iconeFiltra()
    {
        s->conf.insCliente(1, QStringLiteral("Abc Transportes"), QString(), QString());
        s->conf.insCliente(2, QStringLiteral("Logística"), QString(), QString());
        veiculoTeste a{1, "AAA1111", 1, 0};
        veiculoTeste b{2, "BBB2222", 1, 0};
        b.cliente = 2;
        veiculoTeste c{3, "XYZABC9", 1, 0};
        c.cliente = 2;
        s->conf.insVeiculo(registro(a, 2));
        s->conf.insVeiculo(registro(b, 20, QStringLiteral("Xyz")));
        s->conf.insVeiculo(registro(c, 3));
        frmConfigurarIconeVeiculo j(nullptr, &s->conf);
        QTimer::singleShot(0, &j, &QDialog::reject);
        j.exec();
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
        auto* texto = j.findChild<QLineEdit*>(QStringLiteral("ledtTexto"));
        QCOMPARE(lista->item(0)->text(), QStringLiteral("AAA1111 - Abc Transportes - Prata"));
        QVERIFY(lista->item(1)->icon().isNull());  // colour 20 has no picture
        texto->setText(QStringLiteral("abc"));
        j.findChild<QToolButton*>(QStringLiteral("tbtnFiltrar"))->click();
        QCOMPARE(textos(lista), (QStringList{"AAA1111", "XYZABC9"}));
        texto->setText(QStringLiteral("xyz"));
        j.findChild<QToolButton*>(QStringLiteral("tbtnFiltrar"))->click();
        QCOMPARE(textos(lista), QStringList{"XYZABC9"});
        texto->setText(QStringLiteral("AAA1111 "));
        j.findChild<QToolButton*>(QStringLiteral("tbtnFiltroLimpar"))->click();
        QCOMPARE(textos(lista).size(), 3);
        QVERIFY(texto->text().isEmpty());
        texto->setText(QStringLiteral("prata "));  // every "Prata" ends its text
        j.findChild<QToolButton*>(QStringLiteral("tbtnFiltrar"))->click();
        QCOMPARE(lista->count(), 0);
    }

    // Opened on a large fleet, the list comes between turns, in its own sorted order; reloaded, the
    // list shown stays meanwhile and what the user chose in it, before or during the read, stays
    // chosen; the change and the filter wait for the list.
    void iconeCarregaEmFatias()
    {
        frotaGrande();
        frmConfigurarIconeVeiculo j(nullptr, &s->conf);
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
        auto* alterar = j.findChild<QPushButton*>(QStringLiteral("btnAlterarIcone"));
        auto* limpar = j.findChild<QToolButton*>(QStringLiteral("tbtnFiltroLimpar"));
        bool lendo = false, desligado = false;
        QTimer::singleShot(0, &j, [&] {  // the first turn of its loop, before the next slice
            lendo = j.carregando();
            desligado = !alterar->isEnabled() && lista->count() == 0;
            j.reject();
        });
        j.exec();
        QVERIFY(lendo && desligado);
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(lista->count(), 2400);
        QCOMPARE(textos(lista).mid(0, 2), (QStringList{"P0000", "P0001"}));
        QVERIFY(alterar->isEnabled());
        QVERIFY(lista->isSortingEnabled());
        const QStringList carregada = textos(lista);
        lista->sortItems();  // already in the list's own order
        QCOMPARE(textos(lista), carregada);

        selecionar(lista, {"P0007"});
        limpar->click();
        QVERIFY(j.carregando());
        QVERIFY(!alterar->isEnabled() && !limpar->isEnabled());
        QCOMPARE(lista->count(), 2400);
        lista->item(9)->setSelected(true);  // P0009
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QStringList escolhidas;
        for (const QListWidgetItem* it : lista->selectedItems())
            escolhidas << it->text().section(QStringLiteral(" - "), 0, 0);
        escolhidas.sort();
        QCOMPARE(escolhidas, (QStringList{"P0007", "P0009"}));
        QVERIFY(alterar->isEnabled());
    }

    // Against the simulator: a change is written and drawn at once and sent; its acceptance is
    // told; a refusal puts the old colours back; a missing choice sends nothing.
    void iconeAltera()
    {
        conexaoSim c;
        cliConf& conf = c.cliente.conf;
        for (uint32_t id : {1u, 2u, 3u})
            conf.insVeiculo(registro({id, QStringLiteral("CAR%1").arg(id), 1, 0}, 5));
        frmConfigurarIconeVeiculo j(nullptr, &conf);
        connect(&j, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, c.cliente.principal,
                &tcpClient::configurarCorIconeVeiculos);
        connect(c.cliente.cmds, &comandos::configurarCorIconeVeiculosOk, &j,
                &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
        connect(c.cliente.cmds, &comandos::comandoRecusado, &j, &frmConfigurarIconeVeiculo::comandoRecusado);
        QTimer::singleShot(0, &j, &QDialog::reject);
        j.exec();
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
        auto* cores = j.findChild<QComboBox*>(QStringLiteral("cmbIcone"));
        auto* alterar = j.findChild<QPushButton*>(QStringLiteral("btnAlterarIcone"));

        alterar->click();
        selecionar(lista, {"CAR1", "CAR3"});
        alterar->click();
        cores->setCurrentIndex(6);  // Laranja, code 0
        lista->clearSelection();
        alterar->click();
        QCOMPARE(c.caixas->caixas.size(), 3);
        QCOMPARE(c.caixas->caixas[0].texto, QStringLiteral("é necessário selecionar um ícone!"));
        QCOMPARE(c.caixas->caixas[1].texto, QStringLiteral("é necessário selecionar um ícone!"));
        QCOMPARE(c.caixas->caixas[2].texto, QStringLiteral("é necessário selecionar um ou mais veículos!"));
        QVERIFY(c.silencio());

        c.caixas->caixas.clear();
        selecionar(lista, {"CAR1", "CAR3"});
        alterar->click();
        QCOMPARE(conf.getVeiculo(1).getVeiCorIcone(), uint8_t(0));
        QCOMPARE(conf.getVeiculo(3).getVeiCorIcone(), uint8_t(0));
        QCOMPARE(lista->selectedItems().size(), 0);
        QCOMPARE(cores->currentIndex(), 0);
        const simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(274));
        QCOMPARE(simcodec::numero(q.elementos[0]), 0ull);
        QVERIFY(QTest::qWaitFor([&] { return !c.caixas->caixas.isEmpty(); }, kEspera));
        QCOMPARE(c.caixas->caixas[0].texto, QStringLiteral("ícone(s) alterado(s) com sucesso!"));

        c.sim.roteiroRecusar(274, QStringLiteral("Sem permissão"));
        selecionar(lista, {"CAR1", "CAR2"});
        cores->setCurrentIndex(11);  // Vermelho, 8
        alterar->click();
        QCOMPARE(conf.getVeiculo(2).getVeiCorIcone(), uint8_t(8));
        QVERIFY(QTest::qWaitFor([&] { return conf.getVeiculo(2).getVeiCorIcone() == 5; }, kEspera));
        QCOMPARE(conf.getVeiculo(1).getVeiCorIcone(), uint8_t(0));  // its confirmed colour
    }

    void gruposSemDireito()
    {
        conexaoSim c;
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~(1ull << 29));
        j.show();
        QCOMPARE(c.caixas->caixas.size(), 1);
        QCOMPARE(c.caixas->caixas[0].titulo + c.caixas->caixas[0].texto, QStringLiteral("RestriçãoPermissão negada!"));
        QVERIFY(!j.isVisible());
        QVERIFY(c.silencio());
    }

    // A new group's name is sent in upper case when it passes the checks, and the list is
    // asked for again; a refused name shows its warning and sends nothing.
    void grupoNovo_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("lower case") << "frota leste" << "FROTA LESTE" << "";
        QTest::newRow("255 letters") << QString(255, QLatin1Char('a')) << QString(255, QLatin1Char('A')) << "";
        QTest::newRow("256 letters") << QString(256, QLatin1Char('a')) << ""
                                     << "Esta acima do limite de 255 letras,tente novamente.";
        QTest::newRow("empty") << "" << "" << "Favor digitar um nome para o grupo.";
        QTest::newRow("full stop") << "frota.sul" << "" << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("hyphen") << "norte-sul" << "" << "Favor digitar um nome sem caracteres especiais";
    }
    void grupoNovo()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        QFETCH(QString, aviso);
        conexaoSim c;
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        j.show();
        auto* grupos = j.findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 6 && grupos->isEnabled(); }, kEspera));
        c.sim.limparRecebidos();
        c.caixas->textosDigitados << digitado;
        j.findChild<QPushButton*>(QStringLiteral("btnAdicionarGrupo"))->click();
        QCOMPARE(c.caixas->pedidosTexto, QStringList{"Cadastro de Grupo|Digite o nome do grupo:|"});
        if (!aviso.isEmpty()) {
            QCOMPARE(c.caixas->caixas.size(), 1);
            QCOMPARE(c.caixas->caixas[0].titulo + c.caixas->caixas[0].texto, QStringLiteral("Atenção!") + aviso);
            QVERIFY(c.silencio());
            return;
        }
        const simQuadro q = c.pedido(387);
        QCOMPARE(q.codigo, uint16_t(387));
        QCOMPARE(simcodec::latin1(q.elementos[0]), enviado);
        QCOMPARE(simcodec::numero(q.elementos[1]), 1ull);
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 7; }, kEspera));
        QCOMPARE(grupos->item(6)->text(), enviado);
        QCOMPARE(grupos->currentRow(), 6);  // the group added is the one chosen
    }

    // Renaming keeps what the user typed in upper case, hyphen included; an empty name is refused.
    // Deleting asks by the service's answer and deletes the group that was checked.
    void grupoRenomeiaExclui()
    {
        conexaoSim c;
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        j.show();
        auto* grupos = j.findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 6 && grupos->isEnabled(); }, kEspera));
        const QString nomeAntes = grupos->item(0)->text();
        c.caixas->textosDigitados << QStringLiteral("") << QStringLiteral("norte-sul");
        j.findChild<QPushButton*>(QStringLiteral("btnEditarGrupo"))->click();
        QCOMPARE(c.caixas->caixas.last().texto, QStringLiteral("Favor digitar um nome."));
        j.findChild<QPushButton*>(QStringLiteral("btnEditarGrupo"))->click();
        QCOMPARE(c.caixas->pedidosTexto.last(), QStringLiteral("Cadastro de Grupo|Digite o nome do grupo:|") + nomeAntes);
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 6 && grupos->item(0)->text() != nomeAntes; }, kEspera));
        QCOMPARE(c.sim.modulo<simMotoristas>()->gruposVeiculos[0].nome, QStringLiteral("NORTE-SUL"));

        // Group 1 is used by another login: the first question; the selection then moves and
        // the answer still deletes group 1.
        c.caixas->caixas.clear();
        c.caixas->respostas << QMessageBox::Yes;
        QSignalSpy excluir(&j, &frmCadGrupoVeiculos::excluirGrupoVeiculos);
        QVERIFY(QTest::qWaitFor([&] { return !escolhaCarregando(&j); }, kEspera));  // its vehicles in
        j.findChild<QPushButton*>(QStringLiteral("btnExcluirGrupo"))->click();
        grupos->setCurrentRow(3);
        QVERIFY(excluir.wait(kEspera));
        QCOMPARE(c.caixas->caixas.last().texto,
                 QStringLiteral("O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?"));
        QCOMPARE(excluir[0][1].toUInt(), 1u);
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 5; }, kEspera));

        // The plain question, answered no; an answer nobody waits for asks nothing.
        c.caixas->respostas << QMessageBox::No;
        QVERIFY(QTest::qWaitFor([&] { return !escolhaCarregando(&j); }, kEspera));
        j.findChild<QPushButton*>(QStringLiteral("btnExcluirGrupo"))->click();
        QVERIFY(QTest::qWaitFor([&] { return c.caixas->caixas.size() == 2; }, kEspera));
        QCOMPARE(c.caixas->caixas.last().texto, QStringLiteral("Tem certeza que deseja excluir esse grupo?"));
        j.checkloginsOk(1);
        QCOMPARE(c.caixas->caixas.size(), 2);
        QCOMPARE(excluir.size(), 1);
    }

    // A group added, renamed or deleted asks the groups again: the list's rows stay as the
    // operator saw them while that answer is held, and the answer replaces them.
    void grupoRecargaMantemALista_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("depois");
        QTest::newRow("Adicionar") << "btnAdicionarGrupo" << 7;
        QTest::newRow("Editar") << "btnEditarGrupo" << 6;
        QTest::newRow("Excluir") << "btnExcluirGrupo" << 5;
    }
    void grupoRecargaMantemALista()
    {
        QFETCH(QString, botao);
        QFETCH(int, depois);
        conexaoSim c;
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        j.show();
        auto* grupos = j.findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        const auto linhas = [grupos] {
            QStringList r;
            const QAbstractItemModel* m = grupos->model();
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->index(i, 0).data().toString();
            return r;
        };
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == 6 && !escolhaCarregando(&j); }, kEspera));
        const QStringList antes = linhas();
        c.sim.roteiroSilenciar(388);
        c.sim.limparRecebidos();
        c.caixas->textosDigitados << QStringLiteral("GRUPO NOVO");
        c.caixas->respostas << QMessageBox::Yes;
        j.findChild<QPushButton*>(botao)->click();
        const simQuadro recarga = c.pedido(388);
        QCOMPARE(recarga.codigo, uint16_t(388));
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // the change answered, the reload not
        QCOMPARE(linhas(), antes);
        c.sim.roteiroLimpar(388);
        c.sim.responderEmbutido(recarga);
        QVERIFY(QTest::qWaitFor([&] { return grupos->count() == depois && linhas() != antes; }, kEspera));
    }

    // A group added and not confirmed within the bound: the groups asked again wait on the
    // change's late answer, not on a bound of their own, so "não confirmou" is the one box and
    // the chosen group's vehicles stay with Atualizar on; the late confirmation brings the list.
    void grupoEsgotadoListaRetida()
    {
        janelaSim j{simConfig()};
        QVERIFY(j.entrar());
        auto* g = j.janela->findChild<frmCadGrupoVeiculos*>();
        g->show();
        auto* grupos = g->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        auto* dentro = g->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        auto* fora = g->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* atualizar = g->findChild<QPushButton*>(QStringLiteral("btnAtualizar"));
        QTRY_VERIFY(grupos->count() > 0 && !escolhaCarregando(g) && atualizar->isEnabled());
        const int linhas = grupos->count(), veiculos = dentro->count() + fora->count();
        j.sim->roteiroSilenciar(387);
        j.caixas->caixas.clear();
        j.caixas->textosDigitados << QStringLiteral("GRUPO TARDIO");
        listasCompletas* listas = g->findChild<listasCompletas*>();
        g->findChild<QPushButton*>(QStringLiteral("btnAdicionarGrupo"))->click();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 387; }));
        esperaPedido* e = esperaPedido::da(g);
        QVERIFY(e && e->ativa());
        QVERIFY(esgotarNaHora(e));
        QTRY_COMPARE(j.caixas->caixas.size(), 1);
        QCOMPARE(j.caixas->caixas[0].texto, esperaResposta::textoNaoConfirmado(0));
        {
            // The list's own bound is past at once: it still waits on the change's answer.
            const limiteCurto<listasCompletas> vencido(listas, 0, listas->limiteMs());
            QCOMPARE(j.caixas->caixas.size(), 1);
            QCOMPARE(grupos->count(), linhas);
            QCOMPARE(dentro->count() + fora->count(), veiculos);
            QVERIFY(atualizar->isEnabled());
        }
        j.caixas->caixas.clear();
        j.sim->roteiroLimpar(387);
        for (const simQuadro& q : j.sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 387)
                j.sim->responderEmbutido(q);
        QTRY_COMPARE(grupos->count(), linhas + 1);
        QTRY_VERIFY(!escolhaCarregando(g) && atualizar->isEnabled());
        QCOMPARE(j.caixas->caixas.size(), 1);
        QCOMPARE(j.caixas->caixas[0].texto, esperaResposta::textoConfirmadoTarde());
    }

    // Moving, filtering and sending a group's vehicles.
    void grupoVeiculos()
    {
        conexaoSim c;
        const auto linha = [](uint32_t id, const char* placa) {
            return construtorLinha(id, QString::fromLatin1(placa));
        };
        c.sim.roteiroResponder(389, [&](const simQuadro&) {
            return simcodec::respostaArrays({linha(1, "ABC1111"), linha(2, "abc2222"), linha(3, "XYZ3333"),
                                             linha(4, "KLM4444")});
        });
        c.sim.roteiroResponder(391, [&](const simQuadro&) { return simcodec::respostaArrays({linha(9, "QQQ9999")}); });
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        j.show();
        auto* fora = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* dentro = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        auto* disp = j.findChild<QGroupBox*>(QStringLiteral("grpBoxFiltroVeicDisp"));
        auto* vinc = j.findChild<QGroupBox*>(QStringLiteral("grpBoxFiltroVeicNaoDisp"));
        QVERIFY(QTest::qWaitFor([&] { return dentro->count() == 1 && fora->isEnabled(); }, kEspera));
        QCOMPARE(fora->item(0)->text(), QStringLiteral("ABC1111 - Volvo FH"));
        QCOMPARE(disp->title(), QStringLiteral("Veículos disponíveis: 4"));
        QCOMPARE(vinc->title(), QStringLiteral("Veículos vinculado: 1"));

        j.findChild<QLineEdit*>(QStringLiteral("veiculosfiltro"))->setText(QStringLiteral("abc"));
        j.findChild<QPushButton*>(QStringLiteral("btnFiltrarVeiculos"))->click();
        QCOMPARE(textos(fora), QStringList{"ABC1111"});  // the typed text goes in upper case
        j.findChild<QPushButton*>(QStringLiteral("btnLimparFiltroVeiculos"))->click();
        QCOMPARE(textos(fora).size(), 4);

        selecionar(fora, {"ABC1111", "XYZ3333", "KLM4444"});
        c.caixas->respostas << QMessageBox::Yes;
        j.findChild<QPushButton*>(QStringLiteral("btnAddVeiculoGrupo"))->click();
        QCOMPARE(c.caixas->caixas.last().texto, QStringLiteral("Tem certeza que deseja adicionar 3 veículos?"));
        QCOMPARE(textos(fora), QStringList{"abc2222"});
        QCOMPARE(textos(dentro), (QStringList{"QQQ9999", "ABC1111", "XYZ3333", "KLM4444"}));
        QCOMPARE(disp->title(), QStringLiteral("Veículos disponíveis: 4"));  // counts wait for "Atualizar"

        j.findChild<QLineEdit*>(QStringLiteral("veiculosGrupofiltro"))->setText(QStringLiteral("X"));
        j.findChild<QPushButton*>(QStringLiteral("btnFiltrarVeiculosGrupo"))->click();
        QCOMPARE(textos(dentro), QStringList{"XYZ3333"});
        c.sim.limparRecebidos();
        j.findChild<QPushButton*>(QStringLiteral("btnAtualizar"))->click();
        const simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(390));
        QCOMPARE(parametrosIds(c, q), (QVariantList{1u, 9u, 1u, 3u, 4u}));
        QCOMPARE(disp->title(), QStringLiteral("Veículos disponíveis: 1"));
        QCOMPARE(vinc->title(), QStringLiteral("Veículos vinculado: 1"));

        j.findChild<QLineEdit*>(QStringLiteral("veiculosGrupofiltro"))->clear();
        j.findChild<QPushButton*>(QStringLiteral("btnFiltrarVeiculosGrupo"))->click();
        QCOMPARE(c.caixas->caixas.last().titulo + c.caixas->caixas.last().texto,
                 QStringLiteral("AvisoÉ necessário digitar um texto para filtrar!"));
        j.findChild<QPushButton*>(QStringLiteral("btnLimparFiltroVeiculoGrupo"))->click();
        QCOMPARE(textos(dentro).size(), 4);

        // The whole list selected and removed: it and its pairs empty, every vehicle outside.
        dentro->selectAll();
        c.caixas->respostas << QMessageBox::Yes;
        j.findChild<QPushButton*>(QStringLiteral("btnRemoveVeiculoGrupo"))->click();
        QCOMPARE(dentro->count(), 0);
        QCOMPARE(textos(fora), (QStringList{"abc2222", "QQQ9999", "ABC1111", "XYZ3333", "KLM4444"}));
        j.findChild<QPushButton*>(QStringLiteral("btnLimparFiltroVeiculoGrupo"))->click();
        QCOMPARE(dentro->count(), 0);
        j.findChild<QPushButton*>(QStringLiteral("btnLimparFiltroVeiculos"))->click();
        QCOMPARE(textos(fora).size(), 5);
    }

    // A whole fleet outside the group comes in several arrays, read with the event loop let in
    // between; the list then holds every row in the answer's order (not sorted) and goes in
    // before the group's own vehicles switch the window on.
    void grupoListaLongaEmPartes()
    {
        conexaoSim c;
        constexpr int kLinhas = 6000;  // some arrays, and past what a list makes on the spot
        QList<QByteArray> linhas;
        QStringList esperadas;
        for (int i = kLinhas; i > 0; --i) {
            const QString placa = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            linhas << construtorLinha(uint32_t(i), placa);
            esperadas << placa;
        }
        const QByteArray resposta = simcodec::respostaArrays(linhas);
        QVERIFY(uint8_t(resposta.at(0)) >= 3);
        c.sim.roteiroResponder(389, [&](const simQuadro&) { return resposta; });
        c.sim.roteiroResponder(391, [&](const simQuadro&) { return simcodec::respostaArrays({construtorLinha(9, "QQQ9999")}); });
        c.cliente.principal->setFatiaLeitura(0);
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        int turnosNaLeitura = 0;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] { turnosNaLeitura += c.cliente.principal->ocupado(); });
        tique.start();
        j.show();
        auto* fora = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* dentro = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        QTRY_VERIFY_WITH_TIMEOUT(dentro->count() == 1 && fora->isEnabled(), kEspera);
        tique.stop();
        QVERIFY2(turnosNaLeitura >= 2, qPrintable(QString::number(turnosNaLeitura)));
        QCOMPARE(textos(fora), esperadas);
        QCOMPARE(fora->item(0)->data(Qt::UserRole).toUInt(), uint32_t(kLinhas));
        QCOMPARE(j.findChild<QGroupBox*>(QStringLiteral("grpBoxFiltroVeicDisp"))->title(),
                 QStringLiteral("Veículos disponíveis: %1").arg(kLinhas));
        QVERIFY(j.findChild<QPushButton*>(QStringLiteral("btnAddVeiculoGrupo"))->isEnabled());
        QVERIFY(c.caixas->caixas.isEmpty());
    }

    // A long list made for a group the window left meanwhile (the logoff's clearing, or the
    // window closed) never shows and holds back nothing; an answer asked for that group is
    // dropped; the answers of the next group go in in their order, the group's own vehicles
    // only after the long list before them, with the texts and ids of the rows (a cleared
    // filter shows them again).
    void grupoListaDeixadaNaoAparece_data()
    {
        QTest::addColumn<bool>("fechar");
        QTest::newRow("logoff") << false;
        QTest::newRow("closed") << true;
    }
    void grupoListaDeixadaNaoAparece()
    {
        QFETCH(bool, fechar);
        sessaoTeste s;
        s.conf.setPermVisualizacao(1ull << 29);
        frmCadGrupoVeiculos j(nullptr, &s.conf);
        auto* fora = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* dentro = j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        auto* grupos = j.findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        const auto lista = [](const char* prefixo, int n) {
            QList<QStringList> l;
            for (int i = 1; i <= n; ++i)
                l << QStringList{QString::number(i), QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(i),
                                 QStringLiteral("M")};
            return l;
        };
        // Every request takes its ticket as the connection would; the test answers them.
        QList<uint16_t> listas, disponiveis, vinculados;
        QObject::connect(&j, &frmCadGrupoVeiculos::carregarGrupoVeiculos, &j,
                         [&](QObject* quem, uint64_t) { listas << s.conf.novoComando(388, {}, quem); });
        QObject::connect(&j, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos, &j,
                         [&](QObject* quem, uint32_t g) { disponiveis << s.conf.novoComando(389, g, quem); });
        QObject::connect(&j, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados, &j,
                         [&](QObject* quem, uint32_t g) { vinculados << s.conf.novoComando(391, g, quem); });
        const QList<QStringList> doisGrupos{{"1", "G1"}, {"2", "G2"}};
        j.show();
        j.carregarGrupoVeiculosOk(listas.last(), doisGrupos);
        j.carregarVeiculosGruposVeiculosOk(disponiveis.last(), lista("VELHO", 6000));
        const uint16_t velho = vinculados.last();
        if (fechar) {
            j.close();
        } else {
            esperaAbertura::sessaoEncerrada();  // the logoff ends the opening's wait first
            j.limpar();
        }
        j.show();
        j.carregarGrupoVeiculosOk(listas.last(), doisGrupos);
        grupos->setCurrentRow(1);
        j.carregarVeiculosGruposVeiculosSelecionadosOk(velho, lista("DEN", 1));
        QCOMPARE(dentro->count(), 0);
        QCOMPARE(fora->count(), 0);

        j.carregarVeiculosGruposVeiculosOk(disponiveis.last(), lista("NOVO", 6000));
        j.carregarVeiculosGruposVeiculosSelecionadosOk(vinculados.last(), lista("OUTRO", 2));
        QCOMPARE(dentro->count(), 0);  // waits for the long list
        QTRY_COMPARE_WITH_TIMEOUT(textos(dentro), (QStringList{"OUTRO1", "OUTRO2"}), kEspera);
        QCOMPARE(fora->count(), 6000);
        QCOMPARE(fora->item(0)->text(), QStringLiteral("NOVO1 - M"));
        QCOMPARE(fora->item(5999)->text(), QStringLiteral("NOVO6000 - M"));
        fora->clear();
        j.findChild<QPushButton*>(QStringLiteral("btnLimparFiltroVeiculos"))->click();
        QCOMPARE(fora->count(), 6000);
        QCOMPARE(fora->item(5999)->text(), QStringLiteral("NOVO6000 - M"));
        QCOMPARE(fora->item(5999)->data(Qt::UserRole).toUInt(), 6000u);
    }

    // The session ends while the long answer is read: nothing of it is shown, no box either.
    void grupoSessaoEncerradaNoMeioDaResposta()
    {
        conexaoSim c;
        QList<QByteArray> linhas;
        for (int i = 1; i <= 6000; ++i)
            linhas << construtorLinha(uint32_t(i), QStringLiteral("P%1").arg(i));
        const QByteArray resposta = simcodec::respostaArrays(linhas);
        c.sim.roteiroResponder(389, [&](const simQuadro&) { return resposta; });
        c.cliente.principal->setFatiaLeitura(0);
        frmCadGrupoVeiculos j(nullptr, &c.cliente.conf);
        ligarJanela(&j, c.cliente);
        QSignalSpy lista(c.cliente.cmds, &comandos::carregarVeiculosGruposVeiculosOk);
        bool encerrada = false;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            if (!encerrada && c.cliente.principal->ocupado()) {
                encerrada = true;
                c.cliente.principal->abort();
            }
        });
        tique.start();
        c.cliente.principal->carregarVeiculosGruposVeiculos(&j, 1);
        QTRY_VERIFY_WITH_TIMEOUT(encerrada && !c.cliente.principal->ocupado(), kEspera);
        tique.stop();
        QCoreApplication::processEvents();
        QCOMPARE(lista.size(), 0);
        QCOMPARE(j.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"))->count(), 0);
        QVERIFY(c.caixas->caixas.isEmpty());
    }
};

QTEST_MAIN(TestVeiculos)
#include "test_veiculos.moc"
