// Spoken route guide: the records, the requests that save layouts, groups and members and
// embark a layout, the answers that list them, the simulator's side of them, and the window
// with its name dialog, group editor and embark warning.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "janelasim.h"
#include "ocioso.h"
#include "core/cliconf.h"
#include "platform/limiteespera.h"
#include "core/leitorlistacentral.h"
#include "core/rotograma.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simgeografia.h"
#include "simservidor.h"
#include "tocadorlistagravador.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/main/frmmain.h"
#include "ui/routeguide/frmeditargruporotograma.h"
#include "ui/routeguide/frmitensanaliserotograma.h"
#include "ui/routeguide/frmmsgpopup.h"
#include "ui/routeguide/frmrotogramafalado.h"
#include "ui/routeguide/inputdialog.h"

namespace {

uint64_t valor(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? ~0ull : simcodec::numero(q.elementos[i]);
}

QByteArray elemento(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray("?") : q.elementos[i];
}

// Everything the route guide's answers deliver, gathered as the signals come.
struct respostas {
    MapIntStr layouts, entrada, saida;
    GruposRotograma grupos;
    QList<RelacaoGrupoPontoArea> relacoes;
    QList<grupoRotograma> salvos;
    QList<QPair<uint32_t, QString>> layoutsSalvos;
    int listas = 0;

    explicit respostas(comandos* c)
    {
        QObject::connect(c, &comandos::getRotogramasOk, [this](MapIntStr& l) { layouts = l; ++listas; });
        QObject::connect(c, &comandos::getMensagensRotogramasOk, [this](MapIntStr& e, MapIntStr& s) {
            entrada = e;
            saida = s;
            ++listas;
        });
        QObject::connect(c, &comandos::getGruposRotogramaOk, [this](GruposRotograma& g) { grupos = g; ++listas; });
        QObject::connect(c, &comandos::getPontosAreasRotogramaOk, [this](QList<RelacaoGrupoPontoArea>& r) {
            relacoes = r;
            ++listas;
        });
        QObject::connect(c, &comandos::iuGrupoRotogramaOk, [this](grupoRotograma& g) { salvos << g; });
        QObject::connect(c, &comandos::iuLayoutRotogramaOk,
                         [this](uint32_t id, const QString& n) { layoutsSalvos << qMakePair(id, n); });
    }
};

// Asks for a list and waits until its answer was delivered.
bool pedirLista(conexaoSim& c, respostas& r, uint16_t codigo)
{
    const int antes = r.listas;
    c.cliente.principal->getInfoSemParametro(nullptr, codigo);
    return clienteHeadless::esperar([&] { return r.listas > antes; }, kEspera);
}

frmRotogramaFalado* janela(janelaSim& j)
{
    auto* w = j.janela->findChild<frmRotogramaFalado*>();
    if (!w)
        qFatal("no route-guide window");
    return w;
}

template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// The load ended: the veil is down and a layout is selected.
bool carregada(frmRotogramaFalado* w)
{
    const esperaAbertura* e = esperaAbertura::da(w);
    return w->isVisible() && e && !e->aguardando() && !e->falhou()
           && filho<QListWidget>(w, "lstwLayouts")->currentRow() >= 0;
}

QStringList valoresArvore(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        for (int c = 0; c < t->topLevelItem(i)->childCount(); ++c)
            r << t->topLevelItem(i)->child(c)->text(1);
    return r;
}

QStringList linhas(const QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << t->item(i, 0)->text();
    return r;
}

simQuadro ultimo(janelaSim& j, uint16_t codigo)
{
    simQuadro achado;
    for (const simQuadro& q : j.sim->recebidos())
        if (q.tipo == 'C' && q.codigo == codigo)
            achado = q;
    return achado;
}

// Answers the next name dialog with `nome`, checking whether it offers "com regras".
void nomear(const QString& nome, bool comRegraVisivel, bool marcar)
{
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("no name dialog");
        auto* regra = filho<QCheckBox>(d, "ckbComRegra");
        if (regra->isHidden() == comRegraVisivel)
            qFatal("\"com regras\" shown wrongly");
        filho<QLineEdit>(d, "lineEdit")->setText(nome);
        regra->setChecked(marcar);
        filho<QPushButton>(d, "btnOk")->click();
    });
}


// A group's settings as one list: the ten sent values in wire order, then the rule flag.
QList<uint32_t> campos(const acoesEmbarcadas& a)
{
    return {a.velEntradaSeco, a.velEntradaChuva, a.tempoAtivar, a.audioEntrada, a.limiteEntrada, a.velSaidaSeco,
            a.velSaidaChuva, a.audioSaida, a.limiteSaida, a.restaurarConfPadrao, a.comRegra};
}

acoesEmbarcadas acoesDe(const QList<uint32_t>& v)
{
    acoesEmbarcadas a;
    a.velEntradaSeco = v[0];
    a.velEntradaChuva = v[1];
    a.tempoAtivar = v[2];
    a.audioEntrada = v[3];
    a.limiteEntrada = v[4];
    a.velSaidaSeco = v[5];
    a.velSaidaChuva = v[6];
    a.audioSaida = v[7];
    a.limiteSaida = v[8];
    a.restaurarConfPadrao = v[9] != 0;
    a.comRegra = v[10] != 0;
    return a;
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The settings dialog over one record, with message lists that show the sort, a repeated
// text, the "no message" id and a custom phrase.
struct dialogoAcoes {
    cliConf conf;
    apresentadorGravador* caixas;
    MapIntStr entrada{{0, QStringLiteral("Nenhuma")},         {1, QStringLiteral("Zona escolar")},
                      {5, QStringLiteral("Ácido na pista")},  {7, QStringLiteral("Pare")},
                      {8, QStringLiteral("Pare")},            {12, QStringLiteral("Reduza a velocidade")},
                      {10001, QStringLiteral("Frase do cliente")}};
    MapIntStr saida{{2, QStringLiteral("Fim do trecho urbano")}, {12, QStringLiteral("Reduza a velocidade")}};
    acoesEmbarcadas acoes;
    std::unique_ptr<frmItensAnaliseRotograma> d;

    explicit dialogoAcoes(const acoesEmbarcadas& a) : acoes(a)
    {
        auto p = std::make_unique<apresentadorGravador>();
        caixas = p.get();
        conf.setApresentador(std::move(p));
        d = std::make_unique<frmItensAnaliseRotograma>(&conf, nullptr, QStringLiteral("G"), &acoes, &entrada, &saida);
    }
    template <class T>
    T* w(const char* nome) { return filho<T>(d.get(), nome); }
    QList<bool> botoes()
    {
        QList<bool> r;
        for (const char* b : {"btnReproduzirEntrarSeco", "btnReproduzirEntrarChuva", "btnReproduzirSairSeco",
                              "btnReproduzirSairChuva"})
            r << w<QPushButton>(b)->isEnabled();
        return r;
    }
};

}  // namespace

class TestRotograma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void membros()
    {
        const membroGrupoRotograma a(QStringLiteral("PONTO"), 7), b(QStringLiteral("AREA"), 7),
            c(QStringLiteral("CIRCULAR"), 3);
        QVERIFY(c < b && b < a && !(a < b));  // by id, then by kind
        QCOMPARE(membroGrupoRotograma(QStringLiteral("AREA AVD::501")), membroGrupoRotograma(QStringLiteral("AREA AVD"), 501));
        QCOMPARE(membroGrupoRotograma(QStringLiteral("AREA AVD"), 501).toString(), QStringLiteral("AREA AVD::501"));

        // Memberships go to their groups in answer order; unknown kinds and groups are dropped.
        GruposRotograma g;
        g[1].idGrupo = 1;
        g[1].pontos << membroGrupoRotograma(QStringLiteral("PONTO"), 99);  // replaced, not kept
        const QList<RelacaoGrupoPontoArea> r{{1, 'A', QStringLiteral("CIRCULAR"), 31}, {1, 'P', QStringLiteral("AREA"), 4},
                                             {1, 'A', QStringLiteral("avd"), 5},      {1, 'A', QString(), 6},
                                             {1, 'A', QStringLiteral("AVD"), 21},     {2, 'P', QString(), 8},
                                             {1, 'X', QStringLiteral("AREA"), 9},     {1, 'A', QStringLiteral("AREA"), 10}};
        distribuirMembros(g, r);
        QCOMPARE(g.size(), 1);
        QCOMPARE(g[1].pontos, QList<membroGrupoRotograma>({{QStringLiteral("PONTO"), 4}}));
        QCOMPARE(g[1].areas, QList<membroGrupoRotograma>({{QStringLiteral("CIRCULAR"), 31},
                                                          {QStringLiteral("AREA AVD"), 21},
                                                          {QStringLiteral("AREA"), 10}}));
    }

    // The member list of a group: one array of every id, points first, split by four counts.
    void pedidoMembros()
    {
        conexaoSim c;
        c.cliente.principal->associarPontoAreaGrupoRotograma(nullptr, 3, {11, 12}, {21}, {}, {31});
        simQuadro q = c.pedido(415);
        const QByteArray esperado = QByteArray::fromHex(
            "439f010900060004000300000001040002000000020400010000000304000000000004040001000000052600010002000400"
            "010004000b000000010004000c0000000100040015000000010004001f000000");
        QCOMPARE(q.bytes.size(), 82);
        QCOMPARE(q.bytes.mid(5).toHex(), esperado.mid(5).toHex());

        // An empty group still sends its four zero counts and an empty array.
        c.cliente.principal->associarPontoAreaGrupoRotograma(nullptr, 4, {}, {}, {}, {});
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& x) { return x.tipo == 'C' && x.codigo == 415 && valor(x, 0) == 4; }, kEspera));
        q = c.sim.recebidos().last();
        QCOMPARE(q.bytes.size(), 50);
        QCOMPARE(elemento(q, 5).toHex(), QByteArray("010002000000"));
    }

    // Layouts and groups take their code from the caller; embarking carries the vehicles.
    void pedidosSalvar()
    {
        conexaoSim c;
        tcpClient* p = c.cliente.principal;
        p->iuLayoutRotograma(nullptr, 397, 0, QStringLiteral("Serra"));
        simQuadro q = c.pedido(397);
        QCOMPARE(q.codigo, uint16_t(397));
        QCOMPARE(valor(q, 0), 0ull);
        QCOMPARE(elemento(q, 1), QByteArray("Serra"));

        p->iuLayoutRotograma(nullptr, 398, 2, QString());
        q = c.pedido(398);
        QCOMPARE(q.codigo, uint16_t(398));
        QCOMPARE(valor(q, 0), 2ull);
        QCOMPARE(elemento(q, 1), QByteArray());

        p->iuGrupoRotograma(nullptr, 378, 0, 1, QStringLiteral("Ponte São João"), 1);
        q = c.pedido(378);
        QCOMPARE(q.codigo, uint16_t(378));
        QCOMPARE(q.tags, QList<uint8_t>({0, 1, 2, 3}));
        QCOMPARE(valor(q, 1), 1ull);
        QCOMPARE(elemento(q, 2), QStringLiteral("Ponte São João").toLatin1());
        QCOMPARE(valor(q, 3), 1ull);

        p->embarqueLayoutRotograma(nullptr, 383, 1, {7, 8, 9});
        q = c.pedido(383);
        QCOMPARE(q.codigo, uint16_t(383));
        QCOMPARE(q.bytes.size(), 22 + 8 * 3);
        QCOMPARE(valor(q, 0), 1ull);
    }

    // The simulated service's lists, as the client reads them.
    void listas()
    {
        conexaoSim c;
        respostas r(c.cliente.cmds);
        for (uint16_t codigo : {394, 399, 395, 414})
            QVERIFY2(pedirLista(c, r, codigo), qPrintable(QString::number(codigo)));

        QCOMPARE(r.layouts.value(1), QStringLiteral("Rodovia Anhanguera"));
        QCOMPARE(r.entrada.keys(), QList<uint32_t>({1, 3}));  // 'C' in both, the unknown kind in neither
        QCOMPARE(r.saida.keys(), QList<uint32_t>({2, 3}));
        QCOMPARE(r.entrada.value(3), QStringLiteral("Atenção, área escolar"));

        const acoesEmbarcadas a = r.grupos.value(10).acoes;
        QCOMPARE(QList<uint32_t>({a.velEntradaSeco, a.velEntradaChuva, a.tempoAtivar, a.audioEntrada, a.limiteEntrada,
                                  a.velSaidaSeco, a.velSaidaChuva, a.audioSaida, a.limiteSaida}),
                 QList<uint32_t>({40, 30, 10, 1, 1, 80, 60, 2, 1}));
        QVERIFY(!a.restaurarConfPadrao);
        QCOMPARE(r.grupos.value(11).regra(), 1u);
        QVERIFY(r.grupos.value(11).acoes.restaurarConfPadrao);
        QCOMPARE(r.grupos.value(11).nomeExibido(), QStringLiteral("Curvas ( SENTIDO DA VIA )"));
        QCOMPARE(std::count_if(r.grupos.cbegin(), r.grupos.cend(), [](const grupoRotograma& g) { return g.idLayout == 3; }), 28l);
        QVERIFY(r.grupos.value(10).pontos.isEmpty());  // members never come with the group

        distribuirMembros(r.grupos, r.relacoes);
        QCOMPARE(r.grupos.value(10).pontos.size(), 2);
        QCOMPARE(r.grupos.value(10).areas, QList<membroGrupoRotograma>({{QStringLiteral("AREA"), 11},
                                                                         {QStringLiteral("AREA AVD"), 501},
                                                                         {QStringLiteral("CIRCULAR"), 701}}));
        QCOMPARE(r.grupos.value(11).areas.size(), 2);  // its lower-case "avd" is dropped
    }

    // Saving and deleting through the simulated service, and reading the result back.
    void salvarExcluir()
    {
        conexaoSim c;
        respostas r(c.cliente.cmds);
        tcpClient* p = c.cliente.principal;

        p->iuLayoutRotograma(nullptr, 397, 0, QStringLiteral("Serra"));
        QVERIFY(clienteHeadless::esperar([&] { return r.layoutsSalvos.size() == 1; }, kEspera));
        const uint32_t layout = r.layoutsSalvos.first().first;
        QVERIFY(layout != 0);

        p->iuGrupoRotograma(nullptr, 378, 0, layout, QStringLiteral("Túnel"), 1);
        QVERIFY(clienteHeadless::esperar([&] { return r.salvos.size() == 1; }, kEspera));
        const grupoRotograma novo = r.salvos.first();
        QVERIFY(novo.idGrupo != 0);
        QCOMPARE(novo.nome, QStringLiteral("Túnel"));
        QCOMPARE(novo.idLayout, layout);
        QCOMPARE(novo.regra(), 1u);

        p->associarPontoAreaGrupoRotograma(nullptr, novo.idGrupo, {3}, {501}, {10}, {});
        QVERIFY(c.sim.esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 415; }, kEspera));
        QVERIFY(pedirLista(c, r, 414));
        QList<RelacaoGrupoPontoArea> doGrupo;
        for (const RelacaoGrupoPontoArea& x : r.relacoes)
            if (x.idGrupo == novo.idGrupo)
                doGrupo << x;
        QCOMPARE(doGrupo.size(), 3);
        QCOMPARE(doGrupo[1].tipoArea, QStringLiteral("AVD"));

        p->iuGrupoRotograma(nullptr, 379, novo.idGrupo, layout, QString(), 0);
        QVERIFY(clienteHeadless::esperar([&] { return r.salvos.size() == 2; }, kEspera));
        QCOMPARE(r.salvos.last().idGrupo, novo.idGrupo);
        QVERIFY(pedirLista(c, r, 395));
        QVERIFY(!r.grupos.contains(novo.idGrupo));
    }

    // Answers out of the ordinary: two groups in one answer, rows short of their values.
    void respostasIncompletas()
    {
        conexaoSim c;
        respostas r(c.cliente.cmds);
        auto linha = [](uint32_t id, bool completa) {
            simcodec::construtor l;
            l.u32(id).u32(1).texto(QStringLiteral("G%1").arg(id));
            for (int i = 0; i < 9; ++i)
                l.u32(uint32_t(i + 1));
            l.u8(1);
            if (completa)
                l.u32(0);
            return l.bytes();
        };
        c.sim.roteiroResponder(378, [&](const simQuadro&) {
            return QByteArray(1, 3) + simcodec::construtor().valor(simcodec::valorArray({linha(5, true)})).bytes().mid(1)
                   + simcodec::construtor().valor(simcodec::valorArray({linha(6, false)})).bytes().mid(1)
                   + simcodec::construtor().valor(simcodec::valorArray({linha(7, true)})).bytes().mid(1);
        });
        c.cliente.principal->iuGrupoRotograma(nullptr, 378, 0, 1, QStringLiteral("x"), 0);
        QVERIFY(clienteHeadless::esperar([&] { return r.salvos.size() == 2; }, kEspera));
        QCOMPARE(r.salvos[0].idGrupo, 5u);
        QCOMPARE(r.salvos[1].idGrupo, 7u);

        c.sim.roteiroResponder(397, [](const simQuadro&) { return simcodec::construtor().u32(4).bytes(); });
        c.cliente.principal->iuLayoutRotograma(nullptr, 397, 0, QStringLiteral("y"));
        QVERIFY(c.pedido(397).codigo == 397);
        c.cliente.principal->iuLayoutRotograma(nullptr, 398, 4, QString());  // its answer follows the short one
        QVERIFY(c.pedido(398).codigo == 398);
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // both answers read
        QVERIFY(r.layoutsSalvos.isEmpty());

        // A truncated list delivers nothing.
        c.sim.roteiroResponder(394, [](const simQuadro&) { return QByteArray(1, 1); });
        c.cliente.principal->getInfoSemParametro(nullptr, 394);
        QVERIFY(c.pedido(394).codigo == 394);
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // its answer read
        QCOMPARE(r.listas, 0);
    }

    // ---- the window, against the simulated service through the main window's wiring

    void janelaCarga()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        const QList<int> esperados{394, 399, 395, 41, 190, 410, 411, 414};
        const QList<int> pedidos = j.pedidos();
        QList<int> vistos;
        for (int c : pedidos.mid(pedidos.lastIndexOf(394)))
            if (esperados.contains(c))
                vistos << c;
        QCOMPARE(vistos, esperados);

        auto* lista = filho<QListWidget>(w, "lstwLayouts");
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->currentRow(), 0);
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        QCOMPARE(tb->count(), 2);
        // Two embarked points (4 each), a polygon of 6, an AVD rectangle (4) and a circle (1).
        QCOMPARE(tb->itemText(0), QStringLiteral("Entrada da cidade (19 vértices)"));
        QCOMPARE(qobject_cast<QListWidget*>(tb->widget(0))->count(), 5);
        QCOMPARE(tb->itemText(1), QStringLiteral("Curvas (5 vértices) ( SENTIDO DA VIA )"));
        QVERIFY(!filho<QLabel>(w, "lblMensagemErro")->isVisible());
        QVERIFY(filho<QPushButton>(w, "btnEmbarcarLayout")->isEnabled());

        QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesEntrar")),
                 QStringList({"40 km/h", "30 km/h", "10 segundos", "Reduza a velocidade", "LIGADO"}));
        QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesSair")),
                 QStringList({"80km/h", "60km/h", "Não", "Fim do trecho urbano", "LIGADO"}));
        tb->setCurrentIndex(1);  // a rule group hides its settings
        QVERIFY(!filho<QTreeWidget>(w, "treeAcoesEntrar")->isVisible());

        // Search keeps matching layouts; clearing brings all back with the current one kept,
        // or the first when the search left none.
        lista->setCurrentRow(1);
        auto* pesquisa = filho<QLineEdit>(w, "lePesquisar");
        pesquisa->setText(QStringLiteral("RO"));
        filho<QPushButton>(w, "btnPesquisar")->click();
        QCOMPARE(lista->count(), 2);
        filho<QPushButton>(w, "btnLimpar")->click();
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("Centro"));
        pesquisa->setText(QStringLiteral("nada"));
        filho<QPushButton>(w, "btnPesquisar")->click();
        QCOMPARE(lista->count(), 0);
        filho<QPushButton>(w, "btnLimpar")->click();
        QCOMPARE(lista->currentRow(), 0);
        w->close();
    }

    // A load started again before the first one's answers came (a second change notice) asks
    // each later step once and ends as a single load does.
    void cargaRecomecadaNaoDobraPedidos()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, [w] {
            w->exibir();
            w->updateDadosDeRotograma();
        });
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        // Nothing more goes out once the last step is in.
        QTRY_COMPARE_WITH_TIMEOUT(j.pedidos().count(414), 1, kEspera);
        const QList<int> pedidos = j.pedidos();
        const QList<int> passos{399, 395, 41, 190, 410, 411, 414};
        QList<int> vistos;
        for (int c : pedidos.mid(pedidos.indexOf(394)))
            if (passos.contains(c))
                vistos << c;
        QCOMPARE(pedidos.count(394), 2);
        QCOMPARE(vistos, passos);
        QCOMPARE(filho<QListWidget>(w, "lstwLayouts")->count(), 3);
        QCOMPARE(filho<QToolBox>(w, "tbGrupos")->count(), 2);
        w->close();
    }

    // The store's points and areas are read a kind per turn once the circles arrive, and the
    // load goes on after the last; a window closed meanwhile asks nothing more (requests go
    // out in order, so one asked after the close would come before the next load's first).
    void janelaInfosEmTurnos()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        j.sim->roteiroSilenciar(411);  // the load waits for the circles
        const int antes = j.pedidos().size();
        for (const bool fechar : {true, false}) {
            w->exibir();
            QTRY_VERIFY(j.pedidos().count(411) == (fechar ? 1 : 2));
            w->getAreaCircularOk(j.conf->novoComando(411, QVariant(), w));
            if (fechar)
                w->close();
        }
        QTRY_VERIFY(j.pedidos().contains(414));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        const QList<int> carga{394, 399, 395, 41, 190, 410, 411};
        QCOMPARE(j.pedidos().mid(antes), carga + carga + QList<int>{414});
        w->close();
    }

    // Thousands of each kind in the store: each kind is read in slices with the loop turning
    // between them, and the pages come out as from a short store; a window closed mid-read
    // asks nothing more.
    void janelaInfosLongas()
    {
        janelaSim j(simConfig{});
        auto* g = j.sim->modulo<simGeografia>();
        constexpr int kN = 6000;
        for (int i = 0; i < kN; ++i) {
            const uint32_t id = uint32_t(500000 + i);
            g->areasAvd << simAreaAvd{id, QStringLiteral("Avd %1").arg(i), QString(), -23, -46, -23.01, -46.01, false, 0};
            g->areasCirculares << simAreaCircular{id, QStringLiteral("Circ %1").arg(i), QString(), -22, -45, 100, false, 0};
            g->listaAreas << simAreaPoligono{id, QStringLiteral("Pol %1").arg(i), QString(), QStringLiteral("teste"),
                                             QStringLiteral("2024-05-01 10:00:00"), false, 0};
        }
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        // Ticks whenever the loop turns; counts the turns that found a kind half read.
        int entreFatias = 0;
        bool fecharNoMeio = false;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            for (leitorListaCentral* l : w->findChildren<leitorListaCentral*>())
                if (l->lendo()) {
                    ++entreFatias;
                    if (fecharNoMeio)
                        w->close();
                }
        });
        tique.start();
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        QVERIFY2(entreFatias >= 3, qPrintable(QString::number(entreFatias)));
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        QCOMPARE(tb->count(), 2);
        QCOMPARE(tb->itemText(0), QStringLiteral("Entrada da cidade (19 vértices)"));
        QCOMPARE(qobject_cast<QListWidget*>(tb->widget(0))->count(), 5);
        QCOMPARE(tb->itemText(1), QStringLiteral("Curvas (5 vértices) ( SENTIDO DA VIA )"));
        w->close();

        fecharNoMeio = true;
        entreFatias = 0;
        const int antes = j.pedidos().size();
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY(entreFatias > 0);
        QVERIFY(!w->isVisible());
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QVERIFY(!j.pedidos().mid(antes).contains(414));
        QVERIFY(w->findChildren<leitorListaCentral*>().isEmpty()
                || !w->findChildren<leitorListaCentral*>().first()->lendo());
    }

    // Settings trees for the ways a group's switches combine; an unknown message reads empty.
    void janelaArvores()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        // Wire order: entry dry, rain, delay, audio, limit; exit dry, rain, audio, limit; restore.
        struct caso {
            QList<uint32_t> acoes;
            uint8_t restaurar;
            QStringList entrar, sair;
        };
        const QList<caso> casos{
            {{40, 30, 10, 1, 1, 80, 60, 2, 1}, 1,
             {"40 km/h", "30 km/h", "10 segundos", "Reduza a velocidade", "LIGADO"}, {"PADRÃO", "PADRÃO", "Sim", "Fim do trecho urbano", "LIGADO"}},
            {{40, 30, 10, 0, 0, 80, 60, 77, 0}, 0,
             {"NÃO SERÁ ALTERADO", "NÃO SERÁ ALTERADO", "---", "DESLIGADO", "DESLIGADO"}, {"NÃO SERÁ ALTERADO", "NÃO SERÁ ALTERADO", "---", "", "DESLIGADO"}},
        };
        j.sim->roteiroResponder(395, [&](const simQuadro&) {
            QList<QByteArray> linhas;
            for (int i = 0; i < casos.size(); ++i) {
                simcodec::construtor l;
                l.u32(uint32_t(i + 1)).u32(1).texto(QStringLiteral("G%1").arg(i));
                for (uint32_t v : casos[i].acoes)
                    l.u32(v);
                linhas << l.u8(casos[i].restaurar).u32(0).bytes();
            }
            return simcodec::respostaArrays(linhas);
        });
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        QCOMPARE(tb->count(), casos.size());
        for (int i = 0; i < casos.size(); ++i) {
            tb->setCurrentIndex(i);
            QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesEntrar")), casos[i].entrar);
            QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesSair")), casos[i].sair);
        }
        w->close();
    }

    // 396 carries the group and its ten settings in wire order, the restore flag as one byte;
    // the simulator keeps them for the next group list and refuses an unknown group.
    void pedidoAcoes()
    {
        conexaoSim c;
        respostas r(c.cliente.cmds);
        QList<uint16_t> aceitos, recusados;
        QObject::connect(c.cliente.cmds, &comandos::comandoAceito, [&](uint16_t n, uint16_t) { aceitos << n; });
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado,
                         [&](uint16_t n, uint16_t, const QString&) { recusados << n; });
        acoesEmbarcadas a = acoesDe({40, 30, 10, 12, 1, 80, 60, 0, 1, 0, 1});
        c.cliente.principal->setAcoesRotograma(nullptr, 7, a);
        const simQuadro q = c.pedido(396);
        QCOMPARE(q.tags, QList<uint8_t>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(q.bytes.mid(5).toHex(), QByteArray("0b"
                                                     "00040007000000" "01040028000000" "0204001e000000"
                                                     "0304000a000000" "0404000c000000" "05040001000000"
                                                     "06040050000000" "0704003c000000" "08040000000000"
                                                     "09040001000000" "0a010000"));
        QTRY_COMPARE(recusados, QList<uint16_t>({396}));

        a = acoesDe({55, 45, 20, 3, 0, 90, 70, 2, 1, 1, 0});
        c.cliente.principal->setAcoesRotograma(nullptr, 10, a);
        QTRY_COMPARE(aceitos, QList<uint16_t>({396}));
        QVERIFY(pedirLista(c, r, 395));
        QCOMPARE(campos(r.grupos.value(10).acoes).mid(0, 10), campos(a).mid(0, 10));
    }

    // Building, toggling and saving the dialog: stored values no list offers, the delay's
    // ceiling, the message order and what each switch does to what is saved.
    void dialogoAcoesSalvar()
    {
        // The program always runs in one of its languages, never in the C locale.
        const QLocale local;
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        dialogoAcoes t(acoesDe({7, 30, 75, 0, 1, 80, 60, 0, 1, 0, 1}));
        QLocale::setDefault(local);
        QStringList velocidades;
        for (int v = 100; v >= 5; v -= 5)
            velocidades << QString::number(v);
        for (const char* c : {"cbVelEntradaSeco", "cbVelEntradaChuva", "cbVelSaidaSeco", "cbVelSaidaChuva"})
            QCOMPARE(textos(t.w<QComboBox>(c)), velocidades);
        QCOMPARE(t.d->windowTitle(), QStringLiteral("Itens de Análise Grupo G"));
        QCOMPARE(t.w<QComboBox>("cbVelEntradaSeco")->currentText(), QString());  // 7 is not offered
        QCOMPARE(t.w<QComboBox>("cbVelEntradaChuva")->currentText(), QStringLiteral("30"));
        QCOMPARE(t.w<QSpinBox>("sbTempoAtivar")->value(), 60);
        QCOMPARE(textos(t.w<QComboBox>("cbAudioEntrar")),
                 QStringList({"Ácido na pista", "Frase do cliente", "Pare", "Pare", "Reduza a velocidade", "Zona escolar"}));
        QCOMPARE(t.w<QComboBox>("cbAudioEntrar")->itemData(3).toUInt(), 8u);

        // No message: the box is off and empty; switching it on takes the first message on
        // entering only.
        QVERIFY(!t.w<QGroupBox>("gbAudioTrechoEntrada")->isChecked());
        QCOMPARE(t.w<QComboBox>("cbAudioEntrar")->currentIndex(), -1);
        t.w<QGroupBox>("gbAudioTrechoEntrada")->setChecked(true);
        QCOMPARE(t.w<QComboBox>("cbAudioEntrar")->currentText(), QStringLiteral("Ácido na pista"));
        t.w<QGroupBox>("gbAudioTrechoSaida")->setChecked(true);
        QCOMPARE(t.w<QComboBox>("cbAudioSair")->currentIndex(), -1);

        t.w<QCheckBox>("cbRestaurarConfPadrao")->setChecked(true);
        QVERIFY(!t.w<QComboBox>("cbVelSaidaSeco")->isEnabled() && !t.w<QComboBox>("cbVelSaidaChuva")->isEnabled());
        t.w<QGroupBox>("gbLimiteVelocidadeEntrada")->setChecked(false);
        QVERIFY(!t.w<QSpinBox>("sbTempoAtivar")->isEnabled());

        t.w<QPushButton>("btnSalvar")->click();
        QCOMPARE(t.d->result(), int(QDialog::Accepted));
        QCOMPARE(campos(t.acoes), QList<uint32_t>({0, 30, 60, 5, 0, 80, 60, 0, 1, 1, 1}));

        // "Cancelar" leaves the record as it was.
        const acoesEmbarcadas antes = acoesDe({60, 40, 10, 12, 1, 80, 60, 2, 1, 0, 0});
        dialogoAcoes u(antes);
        QCOMPARE(u.w<QComboBox>("cbAudioSair")->currentText(), QStringLiteral("Fim do trecho urbano"));
        u.w<QComboBox>("cbVelEntradaSeco")->setCurrentIndex(0);
        u.w<QGroupBox>("gbAudioTrechoSaida")->setChecked(false);
        u.w<QPushButton>("btnFechar")->click();
        QCOMPARE(u.d->result(), int(QDialog::Rejected));
        QCOMPARE(campos(u.acoes), campos(antes));
    }

    // What each preview button plays for the switches of its side, in the program's language.
    void dialogoPrevia_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<uint32_t>("audioEntrada");
        QTest::addColumn<uint32_t>("audioSaida");
        QTest::addColumn<bool>("restaurar");
        QTest::addColumn<QStringList>("desligar");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<QString>("caixa");
        const QStringList nada;
        QTest::newRow("entrada seco") << "en_US" << 12u << 0u << false << nada << "btnReproduzirEntrarSeco"
                                      << QStringList({"en_GB/12.mp3", "en_GB/v_60.mp3"}) << QString();
        QTest::newRow("so velocidade") << "pt_BR" << 0u << 0u << false << nada << "btnReproduzirEntrarChuva"
                                       << QStringList({"pt_BR/v_40.mp3"}) << QString();
        QTest::newRow("saida restaurada") << "es_ES" << 0u << 12u << true << nada << "btnReproduzirSairChuva"
                                          << QStringList({"es_AR/12.mp3"}) << QString();
        QTest::newRow("saida seco") << "fr_FR" << 0u << 2u << false << nada << "btnReproduzirSairSeco"
                                    << QStringList({"pt_BR/2.mp3", "pt_BR/v_80.mp3"}) << QString();
        QTest::newRow("lado desligado") << "pt_BR" << 12u << 0u << false
                                        << QStringList({"gbAudioTrechoEntrada", "gbLimiteVelocidadeEntrada"})
                                        << "btnReproduzirEntrarSeco" << nada << QString();
        QTest::newRow("frase") << "pt_BR" << 10001u << 0u << false << QStringList({"gbAudioTrechoEntrada"})
                               << "btnReproduzirEntrarSeco" << nada << "Frase";
    }
    void dialogoPrevia()
    {
        QFETCH(QString, idioma);
        QFETCH(uint32_t, audioEntrada);
        QFETCH(uint32_t, audioSaida);
        QFETCH(bool, restaurar);
        QFETCH(QStringList, desligar);
        QFETCH(QString, botao);
        QFETCH(QStringList, arquivos);
        QFETCH(QString, caixa);
        const QLocale antes;
        QLocale::setDefault(QLocale(idioma));
        gravacaoPrevias g;
        dialogoAcoes t(acoesDe({60, 40, 10, audioEntrada, 1, 80, 50, audioSaida, 1, restaurar, 0}));
        for (const QString& gb : desligar)
            t.w<QGroupBox>(qPrintable(gb))->setChecked(false);
        t.w<QPushButton>(qPrintable(botao))->click();
        QLocale::setDefault(antes);

        QStringList esperados;
        for (const QString& a : arquivos)
            esperados << QDir::currentPath() + QLatin1String("/audios/") + a;
        QCOMPARE(g.tocadas, esperados.isEmpty() ? QList<QStringList>() : QList<QStringList>({esperados}));
        QCOMPARE(t.caixas->caixas.size(), caixa.isEmpty() ? 0 : 1);
        if (!caixa.isEmpty())
            QCOMPARE(t.caixas->caixas[0].titulo, caixa);
        // The four buttons rest while a list plays.
        const bool livres = esperados.isEmpty();
        QCOMPARE(t.botoes(), QList<bool>({livres, livres, livres, livres}));
        if (g.ultimo)
            g.ultimo->terminar();
        QCOMPARE(t.botoes(), QList<bool>({true, true, true, true}));
    }

    // A new preview replaces the stopped player, closing the dialog ends the one playing, and
    // a computer without media service says so once and keeps the buttons.
    void dialogoPreviaTocador()
    {
        gravacaoPrevias g;
        {
            dialogoAcoes t(acoesDe({60, 40, 10, 12, 1, 80, 50, 0, 1, 0, 0}));
            t.w<QPushButton>("btnReproduzirEntrarSeco")->click();
            QPointer<tocadorListaGravador> primeiro = g.ultimo;
            primeiro->terminar();
            t.w<QPushButton>("btnReproduzirEntrarChuva")->click();
            QVERIFY(primeiro.isNull());
            QCOMPARE(g.ultimo->estado(), QMediaPlayer::PlayingState);
        }
        QVERIFY(g.ultimo.isNull());

        g.disponivel = false;
        dialogoAcoes t(acoesDe({60, 40, 10, 12, 1, 80, 50, 0, 1, 0, 0}));
        t.w<QPushButton>("btnReproduzirEntrarSeco")->click();
        QCOMPARE(g.tocadas.size(), 2);
        QCOMPARE(t.caixas->caixas.size(), 1);
        QCOMPARE(t.caixas->caixas[0].texto, QStringLiteral("A prévia de áudio não está disponível neste computador."));
        QCOMPARE(t.botoes(), QList<bool>({true, true, true, true}));
    }

    // The Qt player: a list it cannot play ends in the stopped state, so the buttons return.
    void tocadorQt()
    {
        tocadorListaQt t(nullptr);
        if (!t.disponivel())
            QSKIP("no media service here");
        QSignalSpy estados(&t, &tocadorLista::estadoMudou);
        t.tocar({QStringLiteral("/nao/existe/12.mp3")});
        QCOMPARE(estados.size(), 1);
        QCOMPARE(estados[0][0].value<QMediaPlayer::State>(), QMediaPlayer::StoppedState);

        QTemporaryDir pasta;
        QFile ruim(pasta.filePath(QStringLiteral("v_60.mp3")));
        QVERIFY(ruim.open(QIODevice::WriteOnly));
        ruim.write(QByteArray(4096, 'x'));
        ruim.close();
        estados.clear();
        t.tocar({ruim.fileName()});
        QTRY_VERIFY_WITH_TIMEOUT(!estados.isEmpty() && estados.last()[0].value<QMediaPlayer::State>()
                                                           == QMediaPlayer::StoppedState, kEspera);
    }

    // "Editar Ações" on a plain group: "Salvar" updates the trees and sends 396; "Cancelar"
    // sends nothing; a rule group offers no button.
    void janelaEditarAcoes()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* editar = filho<QPushButton>(w, "btnEditarAcoes");
        QVERIFY(editar->isVisible() && editar->isEnabled());

        // Each edit: what to change in the dialog, then save or cancel.
        auto editarCom = [&](int velocidade, bool salvar) {
            QTimer::singleShot(0, [=] {
                auto* d = qobject_cast<frmItensAnaliseRotograma*>(QApplication::activeModalWidget());
                if (!d)
                    qFatal("no settings dialog");
                if (d->windowTitle() != QStringLiteral("Itens de Análise Grupo Entrada da cidade (19 vértices)"))
                    qFatal("title %s", qPrintable(d->windowTitle()));
                auto* c = filho<QComboBox>(d, "cbVelEntradaSeco");
                c->setCurrentIndex(c->findData(velocidade));
                filho<QPushButton>(d, salvar ? "btnSalvar" : "btnFechar")->click();
            });
            editar->click();
        };
        editarCom(50, true);
        QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesEntrar")).first(), QStringLiteral("50 km/h"));
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 396; }, kEspera));
        QTRY_VERIFY(editar->isEnabled());  // the window is the operator's once the save is answered
        editarCom(95, false);
        QCOMPARE(valoresArvore(filho<QTreeWidget>(w, "treeAcoesEntrar")).first(), QStringLiteral("50 km/h"));
        editarCom(70, true);
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 396 && valor(q, 1) == 70; }, kEspera));
        QList<uint64_t> enviados;
        for (const simQuadro& q : j.sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 396)
                enviados << valor(q, 0) << valor(q, 1) << valor(q, 3);
        QCOMPARE(enviados, QList<uint64_t>({10, 50, 10, 10, 70, 10}));  // the cancelled 95 never went

        filho<QToolBox>(w, "tbGrupos")->setCurrentIndex(1);
        QVERIFY(!editar->isVisible());
        w->close();
    }

    // The vertex limit of a layout: the polygon of group 10 grows until the layout passes it.
    void janelaLimiteVertices_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("no limite") << 11000 << false;
        QTest::newRow("um a mais") << 11001 << true;
    }
    void janelaLimiteVertices()
    {
        QFETCH(int, total);
        QFETCH(bool, aviso);
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        // Group 11 keeps its circle (1) only: the polygon it holds is gone.
        j.sim->roteiroResponder(410, [total](const simQuadro&) {
            return simcodec::respostaArrays({simcodec::construtor().u32(11).texto(QStringLiteral("Porto"))
                                                 .u16(uint16_t(total - 14)).texto(QStringLiteral("teste"))
                                                 .texto(QStringLiteral("2024-01-01 00:00:00")).u32(0).u32(0).bytes()});
        });
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* rotulo = filho<QLabel>(w, "lblMensagemErro");
        QCOMPARE(rotulo->isVisible(), aviso);
        QCOMPARE(filho<QPushButton>(w, "btnEmbarcarLayout")->isEnabled(), !aviso);
        if (aviso)
            QCOMPARE(rotulo->text(), QStringLiteral("Limite de vértices atingido. Favor reduzir 1 vértices do Layout"));
        w->close();
    }

    // The simulator's own layout past the limit: three stretches of 3,700 vertices.
    void janelaLayoutGrandeSemeado()
    {
        simConfig cfg;
        cfg.rotogramaGrande = true;
        janelaSim j(cfg);
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* lista = filho<QListWidget>(w, "lstwLayouts");
        const QList<QListWidgetItem*> serra = lista->findItems(QStringLiteral("Serra do Mar"), Qt::MatchExactly);
        QCOMPARE(serra.size(), 1);
        lista->setCurrentItem(serra.first());
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        QCOMPARE(tb->count(), 1);
        QCOMPARE(tb->itemText(0), QStringLiteral("Descida da serra (11100 vértices)"));
        auto* rotulo = filho<QLabel>(w, "lblMensagemErro");
        QVERIFY(rotulo->isVisible());
        QCOMPARE(rotulo->text(), QStringLiteral("Limite de vértices atingido. Favor reduzir 100 vértices do Layout"));
        QVERIFY(!filho<QPushButton>(w, "btnEmbarcarLayout")->isEnabled());
        w->close();
    }

    // Without the window's right nothing is asked; a missing answer ends the load with a box.
    void janelaDireitoEEspera()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        const uint64_t todos = j.conf->perm_visualizacao;
        j.conf->setPermVisualizacao(todos & ~(uint64_t(1) << 30));
        w->exibir();
        QVERIFY(!w->isVisible());
        QCOMPARE(j.caixas->caixas.last().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Restrição de acesso"));
        QVERIFY(!j.pedidos().contains(394));

        j.conf->setPermVisualizacao(todos);
        j.sim->roteiroSilenciar(395);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        // The step seen waiting runs out from now; the steps before it came under the program's bound.
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 395; }));
        w->findChild<limiteEspera*>(QStringLiteral("esperaCarga"))->setInterval(300);
        QTRY_VERIFY_WITH_TIMEOUT(!j.caixas->caixas.isEmpty() && j.caixas->caixas.last().titulo == QStringLiteral("Rotograma Falado"), kEspera);
        QCOMPARE(j.caixas->caixas.last().texto,
                 QStringLiteral("Não foi possível carregar o Rotograma Falado: o servidor não respondeu."));
        QVERIFY(w->isVisible() && esperaAbertura::da(w)->falhou());
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCOMPARE(j.caixas->caixas.size(), 2);  // the right's, and the bound's
        const QList<int> pedidos = j.pedidos();
        QVERIFY(!pedidos.mid(pedidos.lastIndexOf(394)).contains(41));

        // The step that never came is not waited for again: opened anew with the service
        // answering, the window loads (no answer of the given-up load is counted in flight).
        j.sim->roteiroLimpar(395);
        w->close();
        w->exibir();
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        QCOMPARE(filho<QListWidget>(w, "lstwLayouts")->count(), 3);
        QCOMPARE(j.caixas->caixas.size(), 2);
        w->close();
    }

    // A step of the load refused: the window stays, saying it was not loaded, and one box names
    // it with the service's reason; the load goes no further. Opened again, it loads.
    void cargaRecusadaFica()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        j.sim->roteiroRecusar(395, QStringLiteral("Recusado pelo teste"));
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(!j.caixas->caixas.isEmpty(), kEspera);
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCoreApplication::processEvents();
        QCOMPARE(j.caixas->caixas.size(), 1);
        const caixaGravada c = j.caixas->caixas.first();
        QVERIFY2((c.titulo == QStringLiteral("Rotograma Falado") || c.texto.contains(QStringLiteral("Rotograma Falado")))
                     && c.texto.contains(QStringLiteral("Recusado pelo teste")),
                 qPrintable(c.titulo + QStringLiteral(": ") + c.texto));
        QVERIFY(w->isVisible());
        QVERIFY(esperaAbertura::da(w)->falhou());
        const QList<int> pedidos = j.pedidos();
        QVERIFY(!pedidos.mid(pedidos.lastIndexOf(394)).contains(41));

        j.sim->roteiroLimpar(395);
        w->exibir();
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        QCOMPARE(filho<QListWidget>(w, "lstwLayouts")->count(), 3);
        w->close();
    }

    // Opened again while it loads: it only comes forward, and the load goes on (one 394).
    void abertaDuranteACarga()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        j.sim->roteiroSilenciar(394);
        const int antes = j.pedidos().count(394);
        w->exibir();
        QTRY_COMPARE(j.pedidos().count(394), antes + 1);
        w->exibir();
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCOMPARE(j.pedidos().count(394), antes + 1);
        QVERIFY(w->isVisible());
        j.sim->roteiroLimpar(394);
        j.sim->responderEmbutido(ultimo(j, 394));
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        QCOMPARE(j.pedidos().count(394), antes + 1);
        QCOMPARE(filho<QListWidget>(w, "lstwLayouts")->count(), 3);
        QVERIFY2(j.caixas->caixas.isEmpty(), qPrintable(j.caixas->caixas.value(0).texto));
        w->close();
    }

    // The groups read last are shown for the first layout even when it was already chosen as
    // they came (the list took the keyboard meanwhile): choosing it again would change nothing.
    void gruposComOPrimeiroJaEscolhido()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        j.sim->roteiroSilenciar(414);
        const int antes = j.pedidos().count(414);
        w->exibir();
        QTRY_COMPARE_WITH_TIMEOUT(j.pedidos().count(414), antes + 1, kEspera);
        auto* lista = filho<QListWidget>(w, "lstwLayouts");
        QCOMPARE(lista->count(), 3);
        lista->setCurrentRow(0);
        j.sim->roteiroLimpar(414);
        j.sim->responderEmbutido(ultimo(j, 414));
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        QCOMPARE(tb->count(), 2);
        QCOMPARE(tb->itemText(0), QStringLiteral("Entrada da cidade (19 vértices)"));
        QCOMPARE(qobject_cast<QListWidget*>(tb->widget(0))->count(), 5);
        w->close();
    }

    // The load's veil holds the route guide alone: the main window (its menus, its logoff)
    // takes input meanwhile. Closing the window under the veil gives the load up, in silence,
    // and its late answer brings nothing back.
    void esperaSoNaJanela()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        j.sim->roteiroSilenciar(394);
        w->exibir();
        QWidget* caixa = esperaAbertura::da(w)->veu();
        QVERIFY(caixa->isVisible());
        QPushButton naPrincipal(QStringLiteral("sonda"), j.janela->centralWidget());
        naPrincipal.show();
        naPrincipal.raise();
        QSignalSpy cliques(&naPrincipal, &QPushButton::clicked);
        QTest::mouseClick(&naPrincipal, Qt::LeftButton);
        QCOMPARE(cliques.count(), 1);

        w->close();
        QVERIFY(!caixa->isVisible());
        j.sim->roteiroLimpar(394);
        j.sim->responderEmbutido(ultimo(j, 394));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QVERIFY(!w->isVisible());
        QVERIFY(!caixa->isVisible());
        QVERIFY2(j.caixas->caixas.isEmpty(), qPrintable(j.caixas->caixas.value(0).texto));
    }

    // The reload the areas window starts is not the operator's: it goes, whole, while the window
    // waits on the operator's delete, and leaves that wait on.
    void recargaDuranteEspera()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        w->exibir();
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        auto* layouts = filho<QListWidget>(w, "lstwLayouts");
        layouts->setCurrentRow(0);
        j.sim->roteiroSilenciar(398);
        filho<QPushButton>(w, "btnExcluirLayout")->click();
        QTRY_COMPARE_WITH_TIMEOUT(j.pedidos().count(398), 1, kEspera);
        auto espera = [w] {
            const esperaPedido* e = esperaPedido::da(w);
            return e && e->ativa();
        };
        QVERIFY(espera());
        const int antes = j.pedidos().count(414);
        w->updateDadosDeRotograma();
        QTRY_COMPARE_WITH_TIMEOUT(j.pedidos().count(414), antes + 1, kEspera);
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCOMPARE(j.pedidos().count(394), 2);
        QVERIFY(espera());
        QVERIFY(!filho<QPushButton>(w, "btnExcluirLayout")->isEnabled());
        QVERIFY2(j.caixas->caixas.size() == 1, qPrintable(j.caixas->caixas.value(1).texto));  // the delete's question
        w->close();
    }

    // A group holding points and areas, saved unchanged from the editor, keeps both kinds.
    void grupoMistoMantemTudo()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* lista = filho<QListWidget>(w, "lstwLayouts");
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        lista->setCurrentRow(0);
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("Rodovia Anhanguera"));
        int pagina = -1;
        for (int i = 0; i < tb->count(); ++i)
            if (tb->itemText(i).startsWith(QStringLiteral("Entrada da cidade")))
                pagina = i;
        QVERIFY(pagina >= 0);
        tb->setCurrentIndex(pagina);
        const int membros = qobject_cast<QListWidget*>(tb->widget(pagina))->count();
        QCOMPARE(membros, 5);
        QVERIFY(tb->itemText(pagina).startsWith(QStringLiteral("Entrada da cidade (19 vértices)")));
        QTimer::singleShot(0, [] {
            auto* e = qobject_cast<frmEditarGrupoRotograma*>(QApplication::activeModalWidget());
            if (!e)
                qFatal("no group editor");
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        j.sim->limparRecebidos();
        filho<QPushButton>(w, "btnEditarGrupo")->click();
        QTRY_COMPARE(j.pedidos().count(415), 1);
        const simQuadro q = ultimo(j, 415);
        QCOMPARE(valor(q, 0), 10ull);
        QCOMPARE((QList<quint64>{valor(q, 1), valor(q, 2), valor(q, 3), valor(q, 4)}), (QList<quint64>{2, 1, 1, 1}));
        QCOMPARE(qobject_cast<QListWidget*>(tb->widget(pagina))->count(), membros);
        QVERIFY2(tb->itemText(pagina).startsWith(QStringLiteral("Entrada da cidade (19 vértices)")),
                 qPrintable(tb->itemText(pagina)));
        w->close();
    }

    // New layouts and groups through the name dialog; the 28th group is the last.
    void janelaLayoutsEGrupos()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmRotogramaFalado* w = janela(j);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(carregada(w), kEspera);
        auto* lista = filho<QListWidget>(w, "lstwLayouts");
        auto* tb = filho<QToolBox>(w, "tbGrupos");

        nomear(QStringLiteral("Serra"), false, false);
        filho<QPushButton>(w, "btnNovoLayout")->click();
        QTRY_COMPARE(lista->count(), 4);
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("Serra"));
        QCOMPARE(tb->count(), 0);
        const simQuadro novo = ultimo(j, 397);
        QCOMPARE(valor(novo, 0), 0ull);

        nomear(QStringLiteral("Tunel"), true, true);  // "com regras" offered and ticked
        filho<QPushButton>(w, "btnAdicionarGrupo")->click();
        QTRY_COMPARE(tb->count(), 1);
        QCOMPARE(tb->itemText(0), QStringLiteral("Tunel (0 vértices) ( SENTIDO DA VIA )"));
        QCOMPARE(valor(ultimo(j, 378), 3), 1ull);

        nomear(QStringLiteral("Tunel"), true, false);  // a name the layout already has
        filho<QPushButton>(w, "btnAdicionarGrupo")->click();
        QTRY_COMPARE(j.caixas->caixas.last().texto, QStringLiteral("Nome de Grupo já cadastrado para o Layout"));
        QCOMPARE(tb->count(), 1);

        j.caixas->respostas << QMessageBox::Yes;
        filho<QPushButton>(w, "btnExcluirLayout")->click();
        QTRY_COMPARE(ultimo(j, 398).codigo, uint16_t(398));
        QTRY_COMPARE(lista->count(), 3);  // once the service accepts
        const simQuadro excluido = ultimo(j, 398);
        QCOMPARE(valor(excluido, 0), valor(ultimo(j, 378), 1));
        QCOMPARE(excluido.elementos.value(1), QByteArray());

        lista->setCurrentRow(2);  // 28 groups: refused before any dialog
        const int caixas = j.caixas->caixas.size();
        filho<QPushButton>(w, "btnAdicionarGrupo")->click();
        QCOMPARE(j.caixas->caixas.size(), caixas + 1);
        QVERIFY(j.caixas->caixas.last().texto.startsWith(QStringLiteral("Número maximo de grupos permitidos atingido.")));
        QVERIFY(!QApplication::activeModalWidget());

        // A layout with an empty group cannot be embarked.
        QTimer::singleShot(0, [w] {
            auto* p = qobject_cast<frmSelecionarVeiculos*>(QApplication::activeModalWidget());
            if (!p)
                qFatal("no vehicle picker");
            w->embarcar();
            p->reject();
        });
        filho<QPushButton>(w, "btnEmbarcarLayout")->click();
        QVERIFY(j.caixas->caixas.last().texto.startsWith(QStringLiteral("Layout de rotograma não pode ter grupo vazio!")));
        QVERIFY(!j.pedidos().contains(382));

        // Layout 1 embarks; with no vehicle the rule group warns nobody.
        lista->setCurrentRow(0);
        QTimer::singleShot(0, [w, &j] {
            auto* p = qobject_cast<frmSelecionarVeiculos*>(QApplication::activeModalWidget());
            if (!p)
                qFatal("no vehicle picker");
            w->embarcar();
            (void)QTest::qWaitFor([&j] { return j.caixas->caixas.last().titulo == QStringLiteral("Comando Enviado"); }, kEspera);
            p->reject();
        });
        filho<QPushButton>(w, "btnEmbarcarLayout")->click();
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Comando Enviado"));
        QCOMPARE(j.caixas->caixas.last().texto, QStringLiteral("Comando para Embarque de Layout de Rotograma Falado enviado!"));
        QCOMPARE(valor(ultimo(j, 382), 0), 1ull);
        w->close();
    }

    // The group editor keeps the layout within its limits, counting the other groups.
    void editorLimites_data()
    {
        QTest::addColumn<int>("outros");
        QTest::addColumn<int>("verticesOutro");
        QTest::addColumn<int>("escolhidos");
        QTest::addColumn<QString>("erro");
        QTest::newRow("membros no limite") << 1990 << 1 << 10 << QString();
        QTest::newRow("um membro a mais") << 1990 << 1 << 11
                                          << QStringLiteral("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.");
        QTest::newRow("vertices a mais") << 2 << 5495 << 15
                                         << QStringLiteral("Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir 5 vértices do seu Layout.");
    }
    void editorLimites()
    {
        QFETCH(int, outros);
        QFETCH(int, verticesOutro);
        QFETCH(int, escolhidos);
        QFETCH(QString, erro);
        MapMembrosRotograma pontos, areas;
        GruposRotograma grupos;
        grupos[1] = grupoRotograma{QStringLiteral("Outro"), 7, 1, {}, {}, {}};
        grupos[2] = grupoRotograma{QStringLiteral("Editado"), 7, 2, {}, {}, {}};
        for (int i = 0; i < outros + escolhidos; ++i) {
            const membroGrupoRotograma m(QStringLiteral("PONTO"), uint32_t(i + 1));
            pontos.insert(m, {QStringLiteral("P%1").arg(i + 1, 5, 10, QLatin1Char('0')), uint32_t(i < outros ? verticesOutro : 1), 0});
            (i < outros ? grupos[1].pontos : grupos[2].pontos) << m;
        }
        MapIntStr layouts{{7, QStringLiteral("L")}};
        apresentadorGravador caixas;
        frmEditarGrupoRotograma e(nullptr, &grupos[2], &layouts, &grupos, &pontos, &areas, &caixas);
        auto* disponiveis = filho<QTableWidget>(&e, "lstwDisponiveis");
        auto* selecionados = filho<QTableWidget>(&e, "lstwSelecionados");
        QCOMPARE(disponiveis->rowCount(), 0);  // other groups' members are never offered
        QCOMPARE(selecionados->rowCount(), escolhidos);
        QCOMPARE(e.windowTitle(), QStringLiteral("Adicionar Pontos - Grupo Editado"));
        QTimer::singleShot(0, &e, [&e] { filho<QPushButton>(&e, "btnSalvar")->click(); if (e.isVisible()) e.reject(); });
        const int r = e.exec();
        QCOMPARE(r == QDialog::Accepted, erro.isEmpty());
        QCOMPARE(caixas.caixas.isEmpty() ? QString() : caixas.caixas.last().texto, erro);
        QCOMPARE(e.pontosSelecionados().size(), escolhidos);
    }

    // Moving, searching and the group view of the editor.
    void editorLinhas()
    {
        MapMembrosRotograma pontos, areas;
        for (uint32_t i = 1; i <= 4; ++i)
            areas.insert({QStringLiteral("AREA"), i}, {QStringLiteral("Area %1").arg(i), 10 * i, 0});
        areas.insert({QStringLiteral("CIRCULAR"), 9}, {QStringLiteral("Setas"), 1, 1});  // only for rule groups
        GruposRotograma grupos;
        grupos[5] = grupoRotograma{QStringLiteral("Editado"), 1, 5, {}, {}, {{QStringLiteral("AREA"), 1}}};
        grupos[6] = grupoRotograma{QStringLiteral("Vizinho"), 2, 6, {}, {}, {{QStringLiteral("AREA"), 3}, {QStringLiteral("AREA"), 4}}};
        MapIntStr layouts{{1, QStringLiteral("Um")}, {2, QStringLiteral("Dois")}};
        apresentadorGravador caixas;
        frmEditarGrupoRotograma e(nullptr, &grupos[5], &layouts, &grupos, &pontos, &areas, &caixas);
        auto* disp = filho<QTableWidget>(&e, "lstwDisponiveis");
        auto* sel = filho<QTableWidget>(&e, "lstwSelecionados");
        QVERIFY(e.isListaAreas());
        QCOMPARE(linhas(disp), QStringList({"Area 2", "Area 3", "Area 4"}));
        QCOMPARE(linhas(sel), QStringList({"Area 1"}));
        QCOMPARE(filho<QComboBox>(&e, "cbLayout")->count(), 2);  // "Todos" and the other layout

        disp->selectRow(0);
        disp->selectRow(2);
        filho<QPushButton>(&e, "btnSelecionar")->click();
        QCOMPARE(linhas(disp), QStringList({"Area 3"}));
        QCOMPARE(linhas(sel), QStringList({"Area 1", "Area 2", "Area 4"}));
        QCOMPARE(e.areasSelecionadas().size(), 3);

        filho<QLineEdit>(&e, "ledtFiltro")->setText(QStringLiteral("zzz"));
        filho<QPushButton>(&e, "btnFiltrar")->click();
        QCOMPARE(disp->rowCount(), 0);
        sel->selectRow(0);  // "Area 1" does not match the search: it leaves without showing
        filho<QPushButton>(&e, "btnDesselecionar")->click();
        QCOMPARE(linhas(disp), QStringList());
        QCOMPARE(e.areasSelecionadas().size(), 2);

        auto* cbLayout = filho<QComboBox>(&e, "cbLayout");
        cbLayout->setCurrentIndex(1);
        auto* cbGrupo = filho<QComboBox>(&e, "cbGrupo");
        QCOMPARE(cbGrupo->count(), 2);
        cbGrupo->setCurrentIndex(1);
        QCOMPARE(linhas(disp), QStringList({"Area 3"}));  // its "Area 4" is selected already
        filho<QPushButton>(&e, "btnFiltroLimpar")->click();
        QCOMPARE(cbLayout->currentIndex(), 0);
        QCOMPARE(linhas(disp), QStringList({"Area 1", "Area 3"}));
    }

    // The online-area list takes the groups the route guide reports, as that signal carries.
    void assinaturaGruposAreaOnline()
    {
        QVERIFY(FrmCadAreaOnline::staticMetaObject.indexOfSlot(
                    QMetaObject::normalizedSignature("atualizaAreaGrupos(GruposRotograma&)").constData()) >= 0);
    }

    // The warning after an embark: titled as the box that stands in for it, its text by the
    // number of groups, both lists sorted.
    void avisoEmbarque()
    {
        cliConf conf;
        frmRotogramaFalado layouts(nullptr, &conf);
        layouts.gruposNaoEmbarcados = QStringList{QStringLiteral("B")};
        layouts.veiculosNaoEmbarcados = QStringList{QStringLiteral("ZZZ1111")};
        frmMsgPopup um(&layouts, 1);
        QCOMPARE(um.windowTitle(), QStringLiteral("Comando Enviado"));
        QVERIFY(filho<QPlainTextEdit>(&um, "pltAviso")->toPlainText().startsWith(QStringLiteral("O grupo não foi embarcado")));
        QCOMPARE(filho<QListWidget>(&um, "lstwVeiculos")->item(0)->text(), QStringLiteral("ZZZ1111"));
        // The lists are read from the parent: filled in any order, shown sorted.
        layouts.gruposNaoEmbarcados = QStringList{QStringLiteral("Curvas"), QStringLiteral("Acesso")};
        layouts.veiculosNaoEmbarcados = QStringList{QStringLiteral("XYZ9999"), QStringLiteral("ABC1234")};
        frmMsgPopup doze(&layouts, 12);
        QVERIFY(filho<QPlainTextEdit>(&doze, "pltAviso")->toPlainText().startsWith(QStringLiteral("O layout possui no total 12 grupos, porém")));
        QCOMPARE(filho<QListWidget>(&doze, "lstwGrupos")->item(0)->text(), QStringLiteral("Acesso"));
        QCOMPARE(filho<QListWidget>(&doze, "lstwVeiculos")->item(0)->text(), QStringLiteral("ABC1234"));
    }
};

QTEST_MAIN(TestRotograma)
#include "test_rotograma.moc"
