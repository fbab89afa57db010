// TD40 keyboard layouts and AVL text layouts: the requests' bytes, the service's answers, both
// windows against the simulator (list, texts, save, delete, embark, unembark, refusals) and
// the AVL layout a grid vehicle carries, whose lines are sent by index.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QValidator>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "carregamento.h"
#include "consultasteste.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simlayoutstd40avl.h"
#include "simservidor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/macros/frmcadlayoutavl.h"
#include "ui/macros/frmcadlayoutteclado.h"
#include "ui/main/frmmain.h"
#include "ui/macros/dialogolayoutembarcado.h"

namespace {

using simcodec::construtor;

// The frame as hex, the ticket as "tt tt".
QString hexPedido(const simQuadro& q)
{
    QByteArray b = q.bytes;
    b[3] = 0;
    b[4] = 0;
    return QString::fromLatin1(b.toHex(' ')).replace(9, 5, QStringLiteral("tt tt"));
}

QByteArray bloco(const QStringList& t)
{
    QByteArray b;
    for (const QString& s : t)
        b += s.toLatin1() + '\0';
    return b;
}

QStringList numerados(const QString& prefixo, int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << prefixo + QString::number(i);
    return r;
}

// The AVL rows of a save: each row's one text.
QStringList linhasAvl(const simQuadro& q)
{
    QList<QList<simcodec::elemento>> linhas;
    simcodec::lerValorArray(simCampo::valor(q, 2), &linhas);
    QStringList r;
    for (const auto& l : linhas)
        r << (l.isEmpty() ? QStringLiteral("<vazia>") : simcodec::latin1(l.first().valor));
    return r;
}

}  // namespace

class TestLayoutsTd40Avl : public QObject
{
    Q_OBJECT

private slots:
    // Settings of this program's own, not the user's: other programs (and other builds on the
    // machine) point theirs at simulators of their own.
    void initTestCase() { ambienteTeste::preparar(); }

    // ---- requests and answers on a bare connection

    void pedidos()
    {
        conexaoSim c;
        tcpClient* p = c.cliente.principal;
        QObject dono;
        c.sim.roteiroSilenciar(53);
        p->excluirLayoutTeclado(&dono, 7);
        QCOMPARE(hexPedido(c.pedido(53)), QStringLiteral("43 35 00 tt tt 01 00 04 00 07 00 00 00"));
        c.sim.roteiroSilenciar(54);
        p->getLayoutTeclado(&dono);
        QCOMPARE(hexPedido(c.pedido(54)), QStringLiteral("43 36 00 tt tt 01 00 00 00"));
        c.sim.roteiroSilenciar(115);
        p->insLayoutAvl(&dono, 12, QStringLiteral("X"), {QStringLiteral("A"), QStringLiteral("BC")});
        QCOMPARE(hexPedido(c.pedido(115)), QStringLiteral("43 73 00 tt tt 03 00 04 00 0c 00 00 00 01 01 00 58 02 11 00 "
                                                          "01 00 02 00 02 00 01 00 01 00 41 01 00 02 00 42 43"));

        // More than 64 lines: the first 64; none: the six-byte array.
        p->insLayoutAvl(&dono, 0, QStringLiteral("Y"), numerados(QStringLiteral("L"), 70));
        QVERIFY(c.esperarPedidos(115, 2));
        QCOMPARE(linhasAvl(c.pedidos(115).at(1)), numerados(QStringLiteral("L"), 64));
        p->insLayoutAvl(&dono, 0, QStringLiteral("Z"), {});
        QVERIFY(c.esperarPedidos(115, 3));
        QCOMPARE(simCampo::valor(c.pedidos(115).at(2), 2), QByteArray::fromHex("010002000000"));

        // A TD40 save is always 37 elements; short lists go as empty ones, a text stops at a NUL.
        c.sim.roteiroSilenciar(52);
        p->atualizarLayoutTeclado(&dono, 9, QStringLiteral("N"), {QStringLiteral("a"), QString::fromLatin1("b\0c", 3)},
                                  numerados(QStringLiteral("d"), 16), {QStringLiteral("p")});
        const simQuadro t = c.pedido(52);
        QCOMPARE(t.elementos.size(), 37);
        QCOMPARE(numeroTag(t, 0), 9ull);
        QCOMPARE(textoTag(t, 3), QStringLiteral("b"));
        QCOMPARE(t.elementos.at(3).size(), 1);
        QCOMPARE(textoTag(t, 4), QString());
        QCOMPARE(textoTag(t, 31), QStringLiteral("d15"));
        QCOMPARE(textoTag(t, 32), QStringLiteral("p"));
        QCOMPARE(t.elementos.at(36).size(), 0);
    }

    void respostas()
    {
        conexaoSim c;
        comandos* cmds = c.cliente.cmds;
        tcpClient* p = c.cliente.principal;
        QObject dono;
        QSignalSpy salvo(cmds, &comandos::atualizarLayoutTecladoOk);
        QSignalSpy aceito(cmds, &comandos::comandoAceito);
        QSignalSpy detalhe(cmds, &comandos::getDetalhesLayoutTecladoOk);
        QSignalSpy detalheAvl(cmds, &comandos::getDetalheLayoutAvlOk);
        QSignalSpy atualAvl(cmds, &comandos::getLayoutAtualAvlOk);
        QSignalSpy lista(cmds, &comandos::getLayoutAvlOk);
        QSignalSpy evento(cmds, &comandos::novoEvento);
        QSignalSpy inesperada(p, &tcpClient::novoEvento);

        c.sim.roteiroResponder(52, [](const simQuadro&) { return construtor().u32(77).bytes(); });
        p->atualizarLayoutTeclado(&dono, 0, QStringLiteral("N"), {}, {}, {});
        QVERIFY(salvo.wait(kEspera));
        QCOMPARE(salvo.first().at(1).toUInt(), 77u);
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(aceito.first().at(0).toUInt(), 52u);

        // 36 texts: 15, 15 and 5, the last dropped; "A NUL NUL" gives an empty text.
        QStringList t = numerados(QStringLiteral("t"), 36);
        t[1].clear();
        c.sim.roteiroResponder(55, [&](const simQuadro&) {
            return construtor().texto(QStringLiteral("Nome")).u32(uint32_t(bloco(t).size() + 2)).bytes() + bloco(t) + "zz";
        });
        p->getDetalhesLayoutTeclado(&dono, 3);
        QVERIFY(detalhe.wait(kEspera));
        QCOMPARE(detalhe.first().at(1).toString(), QStringLiteral("Nome"));
        QCOMPARE(detalhe.first().at(2).toStringList(), t.mid(0, 15));
        QCOMPARE(detalhe.first().at(3).toStringList(), t.mid(15, 15));
        QCOMPARE(detalhe.first().at(4).toStringList(), t.mid(30, 5));

        // 34 texts: nothing reaches a window, the connection reports an unexpected answer.
        c.sim.roteiroResponder(55, [](const simQuadro&) {
            const QByteArray b = bloco(numerados(QStringLiteral("t"), 34));
            return construtor().texto(QStringLiteral("Nome")).u32(uint32_t(b.size())).bytes() + b;
        });
        p->getDetalhesLayoutTeclado(&dono, 3);
        QVERIFY(inesperada.wait(kEspera));
        QCOMPARE(inesperada.first().at(1).toList().value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
        QCOMPARE(detalhe.size(), 1);

        // An AVL detail of 70 lines passes all 70 on.
        c.sim.roteiroResponder(118, [](const simQuadro&) {
            const QByteArray b = bloco(numerados(QStringLiteral("l"), 70));
            return construtor().u32(0).texto(QStringLiteral("Av")).u32(uint32_t(b.size())).bytes() + b;
        });
        p->getDetalheLayoutAvl(&dono, 31);
        QVERIFY(detalheAvl.wait(kEspera));
        QCOMPARE(detalheAvl.first().at(2).toStringList(), numerados(QStringLiteral("l"), 70));

        // The AVL layout on board with two values only: the pop-up, and no layout (no lines) for
        // the asker, whose wait ends.
        c.sim.roteiroResponder(121, [](const simQuadro&) { return construtor().u32(5).texto(QStringLiteral("X")).bytes(); });
        p->getLayoutAtualAvl(&dono, 5);
        QVERIFY(evento.wait(kEspera));
        QCOMPARE(evento.first().at(1).toList().value(1).toString(), QStringLiteral("Nenhum layout AVL embarcado."));
        QCOMPARE(atualAvl.size(), 1);
        QCOMPARE(atualAvl.first().at(1).toUInt(), 0u);
        QVERIFY(atualAvl.first().at(3).toStringList().isEmpty());
        atualAvl.clear();

        // The simulator's own list: id, name, login in its order.
        p->getLayoutAvl(&dono);
        QVERIFY(lista.wait(kEspera));
        QCOMPARE(lista.first().at(1).value<QList<uint32_t>>(), (QList<uint32_t>{31, 32}));
        QCOMPARE(lista.first().at(3).toStringList(), (QStringList{"teste", "admin"}));
    }

    // ---- the windows, in the main window against the simulator

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // Disabled until the list arrives; a selection fills the texts; "*novo" starts from the
    // defaults; a blank name is refused; "X" sends the 37 elements and the list comes back.
    void td40ListaESalvar()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutTeclado*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "lstLayouts");
        m_j->sim->roteiroSilenciar(54);
        f->show();
        QVERIFY(f->isVisible());
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 54; }));
        QCoreApplication::processEvents();
        QVERIFY(carregando(f));
        m_j->sim->roteiroLimpar(54);
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 54)
                m_j->sim->responderEmbutido(q);
        QTRY_VERIFY(carregada(f));
        QCOMPARE(itens(lista), (QStringList{"Rodoviario", "Entregas urbanas", "Frota leve"}));
        QVERIFY(!lista->currentItem());
        QCOMPARE(filho<QComboBox>(f, "cmbVeiculos")->itemText(0), QStringLiteral("Selecione..."));

        lista->setCurrentRow(1);
        QTRY_COMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("Entregas urbanas"));
        QTRY_COMPARE(filho<QLineEdit>(f, "ledtMensagem1")->text(), QStringLiteral("CHEGADA NO CLIENTE"));
        QCOMPARE(filho<QLineEdit>(f, "ledtDefeito2")->text(), QStringLiteral("PANE ELETRICA"));
        QCOMPARE(filho<QLineEdit>(f, "ledtDefeito2")->cursorPosition(), 0);  // from its start

        filho<QPushButton>(f, "btnAdicionar")->click();
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("*novo"));
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("*novo"));
        QCOMPARE(filho<QLineEdit>(f, "ledtMensagem1")->text(), QStringLiteral("INICIO DE VIAGEM"));
        QVERIFY(filho<QLineEdit>(f, "ledtPreConfigurada1")->isReadOnly());

        m_j->sim->limparRecebidos();
        filho<QLineEdit>(f, "ledtNome")->setText(QStringLiteral("   "));
        filho<QPushButton>(f, "btnSalvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Nome inválido!"));
        QCOMPARE(m_j->caixas->caixas.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("   "));

        filho<QLineEdit>(f, "ledtNome")->setText(QStringLiteral("X"));
        filho<QLineEdit>(f, "ledtDefeito15")->setText(QStringLiteral("  dois  "));
        filho<QPushButton>(f, "btnSalvar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 52; }));
        QCOMPARE(m_j->pedidos(), QList<int>{52});
        const simQuadro s = m_j->sim->recebidos().last();
        QCOMPARE(s.elementos.size(), 37);
        QCOMPARE(numeroTag(s, 0), 0ull);
        QCOMPARE(textoTag(s, 1), QStringLiteral("X"));
        const QStringList padrao{"INICIO DE VIAGEM", "FIM DE VIAGEM", "REINICIO DE VIAGEM", "PERNOITE"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(textoTag(s, 2 + i), padrao.at(i));
        QCOMPARE(textoTag(s, 6), QString());
        QCOMPARE(textoTag(s, 31), QStringLiteral("  dois  "));
        const QStringList presets{"ACIDENTE NA VIA", "ACIDENTE COM VEICULOS", "CONFIRMAR PEDIDO DE COMUNICACAO",
                                  "ACEITAR MENSAGEM", "REJEITAR MENSAGEM"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(textoTag(s, 32 + i), presets.at(i));
        QTRY_COMPARE(itens(lista), (QStringList{"Rodoviario", "Entregas urbanas", "Frota leve", "X"}));
        QVERIFY(carregada(f));
        QCOMPARE(m_j->sim->modulo<simLayoutsTd40Avl>()->td40.last().textos.value(29), QStringLiteral("  dois  "));

        // A 33rd character cannot be typed; an accented one neither. The saved layout, chosen
        // again, takes no typing until its detail is in.
        QTRY_VERIFY_WITH_TIMEOUT(!escolhaCarregando(f), kEspera);
        auto* m = filho<QLineEdit>(f, "ledtMensagem5");
        m->clear();
        QTest::keyClicks(m, QString(33, QLatin1Char('a')));
        QCOMPARE(m->text(), QString(32, QLatin1Char('a')));
        QString acento = QStringLiteral("é");
        int pos = 0;
        QCOMPARE(m->validator()->validate(acento, pos), QValidator::Invalid);
    }

    // Embarking needs a layout and a vehicle; a delete goes at once; a refused list frees the
    // window; logoff leaves nothing of the login in the list.
    void td40EmbarqueExclusaoERecusa()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutTeclado*>();
        auto* lista = filho<QListWidget>(f, "lstLayouts");
        auto* combo = filho<QComboBox>(f, "cmbVeiculos");
        f->show();
        QTRY_VERIFY(carregada(f));
        QVERIFY(combo->count() > 1);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Você deve selecionar um layout e um veículo para embarcar!"});

        lista->setCurrentRow(0);
        QTRY_VERIFY(!escolhaCarregando(f));  // a layout is embarked once its detail is in
        combo->setCurrentIndex(1);
        const uint32_t veioid = combo->currentData().toUInt();
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas),
                 QStringList{"Tem certeza que deseja embarcar o layout \"Rodoviario\" no veículo " + combo->currentText() + "?"});
        QTRY_COMPARE(m_j->sim->modulo<simLayoutsTd40Avl>()->embarcadosTD40.value(veioid), 21u);

        m_j->sim->roteiroSilenciar(53);
        m_j->caixas->respostas << QMessageBox::Yes;
        filho<QPushButton>(f, "btnExcluir")->click();
        simQuadro excluido;
        QVERIFY(m_j->sim->esperarQuadro(
            [&](const simQuadro& q) { return q.codigo == 53 && simCampo::numero(q, 0) == 21 && (excluido = q, true); }));
        QCOMPARE(itens(lista).size(), 3);  // the row leaves on the service's word only
        m_j->sim->roteiroLimpar(53);
        m_j->sim->responderEmbutido(excluido);
        QTRY_COMPARE(itens(lista), (QStringList{"Entregas urbanas", "Frota leve"}));
        // The delete made another layout current: opened again while its detail loads, the
        // window is only brought forward.
        QTRY_VERIFY_WITH_TIMEOUT(!escolhaCarregando(f), kEspera);

        m_j->sim->roteiroRecusar(54, QStringLiteral("Sem acesso"));
        f->show();
        QVERIFY(carregando(f));
        QCOMPARE(lista->count(), 0);
        QTRY_VERIFY(carregada(f));

        m_j->sim->roteiroLimpar(54);
        f->show();
        QTRY_COMPARE(lista->count(), 2);  // the confirmed delete holds on the service
        m_j->caixas->respostas << QMessageBox::Yes;
        m_j->janela->logar();  // logoff
        QCOMPARE(lista->count(), 0);
        QVERIFY(!f->isVisible());
    }

    // "login: name" entries; the lines load trimmed; a save sends 64 trimmed rows; unembark
    // needs only the vehicle; embark names both.
    void avlListaSalvarEDesembarque()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutAvl*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "lstLayouts");
        auto* combo = filho<QComboBox>(f, "cmbVeiculos");
        f->show();
        QTRY_VERIFY(carregada(f));
        QCOMPARE(itens(lista), (QStringList{"teste: Operacao padrao", "admin: Emergencias"}));
        QVERIFY(combo->count() > 1);

        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnDesembarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Você deve selecionar um veículo para desembarcar!"});

        lista->setCurrentRow(0);
        QTRY_COMPARE(filho<QLineEdit>(f, "ledtLinha2")->text(), QStringLiteral("Fim de jornada"));
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("Operacao padrao"));
        filho<QLineEdit>(f, "ledtLinha1")->setText(QStringLiteral("  Bom  dia  "));
        filho<QLineEdit>(f, "ledtLinha64")->setText(QStringLiteral("   "));
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnSalvar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 115; }));
        const simQuadro s = m_j->sim->recebidos().last();
        QCOMPARE(numeroTag(s, 0), 31ull);
        const QStringList linhas = linhasAvl(s);
        QCOMPARE(linhas.size(), 64);
        QCOMPARE(linhas.at(0), QStringLiteral("Bom  dia"));
        QCOMPARE(linhas.at(6), QStringLiteral("Aguardando carga"));
        QCOMPARE(linhas.at(63), QString());
        // Read again after the save, the layout saved stays chosen, its lines as saved.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 117; }));
        QTRY_VERIFY(carregada(f) && !escolhaCarregando(f));
        QCOMPARE(lista->currentRow(), 0);
        QTRY_COMPARE(filho<QLineEdit>(f, "ledtLinha1")->text(), QStringLiteral("Bom  dia"));
        QCOMPARE(m_j->sim->modulo<simLayoutsTd40Avl>()->avl.first().textos.first(), QStringLiteral("Bom  dia"));

        combo->setCurrentIndex(1);
        const uint32_t veioid = combo->currentData().toUInt();
        m_j->sim->modulo<simLayoutsTd40Avl>()->embarcadosAvl.insert(veioid, 32);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnDesembarcar")->click();
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Desembarcar layout AVL"));
        QCOMPARE(m_j->caixas->caixas.first().texto,
                 "Tem certeza que deseja desembarcar o layout do veículo " + combo->currentText() + "?");
        QTRY_VERIFY(!m_j->sim->modulo<simLayoutsTd40Avl>()->embarcadosAvl.contains(veioid));

        lista->setCurrentRow(1);
        QTRY_VERIFY(!escolhaCarregando(f));
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QTRY_COMPARE(m_j->sim->modulo<simLayoutsTd40Avl>()->embarcadosAvl.value(veioid), 32u);
    }

    // The grid's AVL layout on board: the lines listed, the fifth sent as index 4, the list
    // again until closed; a vehicle without a layout gets the pop-up with its plate.
    void avlNoVeiculo()
    {
        QVERIFY(m_j->entrar());
        simLayoutsTd40Avl* mod = m_j->sim->modulo<simLayoutsTd40Avl>();
        QVERIFY(!mod->embarcadosAvl.isEmpty());
        const uint32_t veioid = mod->embarcadosAvl.constBegin().key();
        mod->embarcadosAvl[veioid] = 31;
        QStringList vistas;
        QString titulo;
        int aberturas = 0;
        std::function<void()> olhar = [&] {
            auto* d = qobject_cast<dialogoLayoutEmbarcado*>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(20, olhar);
                return;
            }
            ++aberturas;
            auto* l = filho<QListWidget>(d, "lstLinhas");
            if (aberturas == 1) {
                vistas = itens(l);
                titulo = d->windowTitle();
                filho<QPushButton>(d, "btnAceitar")->click();  // nothing chosen: shown again
            } else if (aberturas == 2) {
                l->setCurrentRow(4);
                filho<QPushButton>(d, "btnAceitar")->click();
            } else {
                filho<QPushButton>(d, "btnFechar")->click();
                return;
            }
            QTimer::singleShot(20, olhar);
        };
        QTimer::singleShot(0, olhar);
        m_j->sim->limparRecebidos();
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        emit grade->getLayoutAtualAvl(grade, veioid);
        QTRY_COMPARE(aberturas, 3);
        QCOMPARE(vistas.size(), 64);
        QCOMPARE(vistas.at(4), QStringLiteral("Chegada ao cliente"));
        QCOMPARE(titulo, m_j->conf->getVeiculo(veioid).getVeiplaca() + QStringLiteral(" - Operacao padrao"));
        QTRY_COMPARE(mod->linhasEnviadas.size(), 1);
        QCOMPARE(mod->linhasEnviadas.first(), qMakePair(veioid, 4));
        QCOMPARE(m_j->pedidos().count(122), 1);

        mod->embarcadosAvl.remove(veioid);
        m_j->caixas->caixas.clear();
        emit grade->getLayoutAtualAvl(grade, veioid);
        QTRY_COMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Layout AVL"));
        QVERIFY(m_j->caixas->caixas.first().texto.contains(
            "Nenhum layout AVL embarcado no veículo " + m_j->conf->getVeiculo(veioid).getVeiplaca() + "."));
    }

private:
    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 120;
        cfg.semente = 23;  // four satellite AVL vehicles among five with the TD40 keyboard
        cfg.mensagemLogin.clear();
        return cfg;
    }

    std::unique_ptr<janelaSim> m_j;
};

QTEST_MAIN(TestLayoutsTd40Avl)
#include "test_layoutstd40avl.moc"
