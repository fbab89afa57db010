// TMS3 keyboard layouts: the layout text both ways, the service's answers, the layout window
// against the simulator (list, keys, save, delete, embark) and the layout a vehicle carries.
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

#include "ambienteteste.h"
#include "carregamento.h"
#include "depoisdolimite.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "apresentadorgravador.h"
#include "consultasteste.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "listaperdida.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "simcodec.h"
#include "simservidor.h"
#include "simtms3.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/macros/frmcadtecladotms3.h"
#include "ui/macros/frmlayoutatualtms3.h"
#include "ui/macros/layouttms3.h"
#include "ui/main/frmmain.h"

namespace {

// 20 slots, key by key, from "key.slot=text" pairs (keys 0-4 as on screen, slots 1-4).
QStringList grelha(std::initializer_list<std::pair<const char*, const char*>> cheios)
{
    QStringList m;
    for (int i = 0; i < 20; ++i)
        m << QString();
    for (const auto& c : cheios) {
        const QString onde = QString::fromLatin1(c.first);
        m[onde.section(QLatin1Char('.'), 0, 0).toInt() * 4 + onde.section(QLatin1Char('.'), 1, 1).toInt() - 1] =
            QString::fromUtf8(c.second);
    }
    return m;
}

}  // namespace

class TestTecladoTMS3 : public QObject
{
    Q_OBJECT

private slots:
    // A settings folder of this program's own: parallel test programs must not share the server port.
    void initTestCase() { ambienteTeste::preparar(); }
    // ---- the layout text

    void textoDoLayout_data()
    {
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("texto");
        QTest::newRow("blancos simplificados") << grelha({{"2.1", "  bom   dia  "}}) << QStringLiteral("3 1 bom^dia");
        QTest::newRow("vazios fecham") << grelha({{"4.2", "a"}, {"4.4", "b c"}, {"0.3", "   "}})
                                       << QStringLiteral("5 1 a\r\n5 2 b^c");
        QTest::newRow("ordem das teclas") << grelha({{"1.4", "x"}, {"0.2", "y"}}) << QStringLiteral("1 1 y\r\n2 1 x");
        QTest::newRow("nada") << grelha({}) << QString();
    }
    void textoDoLayout()
    {
        QFETCH(QStringList, mensagens);
        QFETCH(QString, texto);
        QCOMPARE(layoutTMS3::montarTexto(mensagens), texto);
    }

    void todosOsSlots()
    {
        QStringList m;
        for (int i = 0; i < 20; ++i)
            m << QStringLiteral("m%1").arg(i);
        const QString t = layoutTMS3::montarTexto(m);
        QCOMPARE(t.split(QStringLiteral("\r\n")).size(), 20);
        QVERIFY(t.endsWith(QStringLiteral("5 4 m19")));
    }

    // Keys outside 1-5 and macros outside 1-4 change nothing; "^" comes back as a blank; a
    // later entry wins its slot; a gap closed by the save reloads in the first slots.
    void grelhaDoDetalhe()
    {
        const QStringList m = layoutTMS3::preencher({"0", "6", "1", "1", "5", "5", "3", "3"},
                                                    {"1", "1", "0", "5", "1", "2", "1", "1"},
                                                    {"x", "x", "x", "x", "a", "b^c", "um", "dois"});
        QCOMPARE(m, grelha({{"4.1", "a"}, {"4.2", "b c"}, {"2.1", "dois"}}));
    }

    // Twelve plates: nine lines, then the tenth and eleventh together, then the twelfth.
    void veiculosNaPergunta()
    {
        QStringList placas;
        for (int i = 1; i <= 12; ++i)
            placas << QStringLiteral("P%1").arg(i);
        const QStringList linhas = layoutTMS3::textoVeiculos(placas).split(QLatin1Char('\n'));
        QCOMPARE(linhas.first(), QStringLiteral("O layout esta embarcado nos seguintes veiculos:"));
        QCOMPARE(linhas.mid(1, 9).join(QLatin1Char('|')), QStringLiteral("P1 |P2 |P3 |P4 |P5 |P6 |P7 |P8 |P9 "));
        QCOMPARE(linhas.value(10), QStringLiteral("P10 P11 "));
        QCOMPARE(linhas.value(11), QStringLiteral("P12 "));
        // Past twelve, the rest counted: one more in the singular.
        placas << QStringLiteral("P13");
        QVERIFY(layoutTMS3::textoVeiculos(placas).endsWith(QStringLiteral("P10 P11 \nP12 \ne mais 1 veículo")));
    }

    // ---- the service's answers, on a bare connection

    void respostas()
    {
        conexaoSim c;
        comandos* cmds = c.cliente.cmds;
        QObject dono;
        QSignalSpy salvo(cmds, &comandos::atualizarTecladoTMS3Ok);
        QSignalSpy veiculos(cmds, &comandos::buscarVeiculosEmbarcadosTMS3Ok);
        QSignalSpy atual(cmds, &comandos::getLayoutAtualTMS3Ok);
        QSignalSpy evento(cmds, &comandos::novoEvento);

        c.sim.roteiroResponder(352, [](const simQuadro&) { return simcodec::construtor().u32(77).bytes(); });
        c.cliente.principal->atualizarTecladoTMS3(&dono, 0, QStringLiteral("Novo"), QStringLiteral("1 1 a"));
        QVERIFY(salvo.wait(kEspera));
        QCOMPARE(salvo.first().at(0).toUInt(), 77u);
        const simQuadro pedido = c.pedido(352);
        QCOMPARE(textoTag(pedido, 1), QStringLiteral("Novo"));
        QCOMPARE(textoTag(pedido, 2), QStringLiteral("1 1 a"));

        c.sim.roteiroResponder(356, [](const simQuadro&) {
            return simcodec::respostaArrays({simcodec::construtor().u32(5).texto(QStringLiteral("AAA1111")).u8(9).bytes(),
                                             simcodec::construtor().u32(6).texto(QStringLiteral("BBB2222")).bytes()});
        });
        c.cliente.principal->buscarVeiculosEmbarcadosTMS3(&dono, 12);
        QVERIFY(veiculos.wait(kEspera));
        QCOMPARE(veiculos.first().at(0).value<QList<uint32_t>>(), (QList<uint32_t>{5, 6}));
        QCOMPARE(veiculos.first().at(1).toStringList(), (QStringList{"AAA1111", "BBB2222"}));

        // The name and its keys, "^" read as blanks; a short line is left out.
        c.sim.roteiroResponder(361, [](const simQuadro&) {
            return simcodec::construtor().texto(QStringLiteral("Meu^layout\r\n1 1 Bom^dia\r\n2\r\n5 4 Fim\r\n")).bytes();
        });
        c.cliente.principal->getLayoutAtualTMS3(&dono, 3);
        QVERIFY(atual.wait(kEspera));
        QCOMPARE(atual.first().at(1).toString(), QStringLiteral("Meu layout"));
        QCOMPARE(atual.first().at(2).value<QList<uint32_t>>(), (QList<uint32_t>{1, 5}));
        QCOMPARE(atual.first().at(3).value<QList<uint32_t>>(), (QList<uint32_t>{1, 4}));
        QCOMPARE(atual.first().at(4).toStringList(), (QStringList{"Bom dia", "Fim"}));

        // A name alone is no layout: the operator is told, and the asker's answer carries no
        // name and no keys (its wait ends, nothing is shown).
        c.sim.roteiroResponder(361, [](const simQuadro&) { return simcodec::construtor().texto(QStringLiteral("Só nome")).bytes(); });
        c.cliente.principal->getLayoutAtualTMS3(&dono, 3);
        QVERIFY(evento.wait(kEspera));
        QCOMPARE(evento.first().at(0).toUInt(), 8u);
        QCOMPARE(evento.first().at(1).toList().value(1).toString(), QStringLiteral("Nenhum layout de teclado embarcado."));
        QTRY_COMPARE(atual.size(), 2);
        QVERIFY(atual.last().at(1).toString().isEmpty());
        QVERIFY(atual.last().at(2).value<QList<uint32_t>>().isEmpty());
    }

    // ---- the window, in the main window against the simulator

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // A refused list gives the window back at once; a list that never comes, after the
    // wait's bound, with a message.
    void listaRecusadaOuPerdida_data()
    {
        QTest::addColumn<bool>("recusa");
        QTest::newRow("refused") << true;
        QTest::newRow("never answered") << false;
    }
    void listaRecusadaOuPerdida()
    {
        QFETCH(bool, recusa);
        verificarListaRecusadaOuPerdida<frmCadTecladoTMS3>(*m_j, 353, recusa);
    }

    // On a fleet of several slices the keyboard vehicles come between turns, as the store lists
    // them (by id), more than a thousand of them made on a worker; until then the chooser and the
    // embark buttons are off.
    void veiculosEmFatias()
    {
        QVERIFY(m_j->entrar());
        cliConf* conf = m_j->conf.get();
        conf->openSqliteTransaction();
        for (uint32_t id = 1; id <= 3000; ++id) {
            const QString placa = QStringLiteral("K%1").arg((id * 7919) % 3000, 4, 10, QLatin1Char('0'));
            conf->insVeiculo(dadosVeiculo(300000 + id, 1, placa, QString(), QString(), QString(), 0, 0,
                                          uint8_t(id % 3 ? 0 : 203), uint8_t(id % 5 ? 0 : 203), 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                                          QString(), QString(), QString(), QString(), QString(), 3, 0,
                                          uint8_t(id % 7 ? 41 : 24), 0, 0, QString(), 0, 0));
        }
        conf->commitSqliteTransaction();
        QStringList esperadas{QStringLiteral("Selecione...=")};
        for (const QStringList& v : conf->getVeiculosTMS3())
            esperadas << v.value(2) + QLatin1Char('=') + v.value(0);
        QVERIFY(esperadas.size() > 1000);
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        f->show();
        auto* combo = filho<QComboBox>(f, "comboBox");
        QCOMPARE(combo->count(), 1);
        for (const char* w : {"comboBox", "Embarcar", "Desembarcar"})
            QVERIFY2(!filho<QWidget>(f, w)->isEnabled(), w);
        QTRY_VERIFY(combo->isEnabled());
        QStringList lidas;
        for (int i = 0; i < combo->count(); ++i)
            lidas << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        QCOMPARE(lidas, esperadas);
        QVERIFY(filho<QPushButton>(f, "Embarcar")->isEnabled() && filho<QPushButton>(f, "Desembarcar")->isEnabled());
        f->reject();
    }

    // Loading until the list arrives (a slow answer keeps it so); a selection fills the name
    // and the keys; a new entry starts from the keys shown; an empty name and an empty layout
    // are refused; a save sends the layout text and the list comes back with it.
    void listaEdicaoESalvar()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "ListaLayouts");
        m_j->sim->roteiroAtrasar(353, 600);
        f->show();
        QVERIFY(f->isVisible() && carregando(f));
        // The request reached the service, its answer not yet: still waiting.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 353; }));
        QVERIFY(carregando(f));
        QTRY_VERIFY(carregada(f));
        QCOMPARE(itens(lista), (QStringList{"teste: Portas", "admin: Jornada"}));
        QVERIFY(!lista->currentItem());
        auto* combo = filho<QComboBox>(f, "comboBox");
        QVERIFY(combo->isVisibleTo(f) && combo->count() > 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("Selecione..."));

        lista->setCurrentRow(0);
        QCOMPARE(filho<QLineEdit>(f, "Nome")->text(), QStringLiteral("Portas"));
        QTRY_COMPARE(filho<QLineEdit>(f, "F0_1")->text(), QStringLiteral("Fechar porta"));
        QCOMPARE(filho<QLineEdit>(f, "F2_4")->text(), QStringLiteral("Abrir porta"));

        filho<QPushButton>(f, "Adicionar")->click();
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("*Novo"));
        QCOMPARE(filho<QLineEdit>(f, "Nome")->text(), QStringLiteral("Novo"));
        QCOMPARE(filho<QLineEdit>(f, "F0_1")->text(), QStringLiteral("Fechar porta"));

        // Refusals: a blank name, then no message at all; nothing is sent.
        m_j->sim->limparRecebidos();
        filho<QLineEdit>(f, "Nome")->setText(QStringLiteral("   "));
        filho<QPushButton>(f, "Salvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Nome inválido!"));
        QVERIFY(f->isEnabled());
        filho<QLineEdit>(f, "Nome")->setText(QStringLiteral("  Entrega   rapida "));
        for (QLineEdit* e : f->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^F\\d_\\d$"))))
            e->clear();
        filho<QPushButton>(f, "Salvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Não e possivel salvar um layout vazio!"));
        QCOMPARE(m_j->caixas->caixas.last().titulo, QStringLiteral("Layout TMS3"));
        QVERIFY(!m_j->pedidos().contains(352));

        // A new layout asks no vehicles question and sends id 0.
        m_j->caixas->caixas.clear();
        filho<QLineEdit>(f, "F2_1")->setText(QStringLiteral("  bom   dia  "));
        filho<QLineEdit>(f, "F4_3")->setText(QStringLiteral("a^b"));
        filho<QPushButton>(f, "Salvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Tem certeza que deseja salvar o layout?"});
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 352; }));
        const simQuadro salvo = m_j->sim->recebidos().last();
        QCOMPARE(numeroTag(salvo, 0), 0ull);
        QCOMPARE(textoTag(salvo, 1), QStringLiteral("Entrega rapida"));
        QCOMPARE(textoTag(salvo, 2), QStringLiteral("3 1 bom^dia\r\n5 1 a^b"));
        QTRY_COMPARE(itens(lista), (QStringList{"teste: Portas", "admin: Jornada", "teste: Entrega rapida"}));
        QVERIFY(f->isEnabled());
        // The layout saved stays chosen, reloaded: the typed "^" is a blank.
        QTRY_VERIFY(lista->currentItem());
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("teste: Entrega rapida"));
        QTRY_COMPARE(filho<QLineEdit>(f, "F4_1")->text(), QStringLiteral("a b"));
        QCOMPARE(filho<QLineEdit>(f, "F2_1")->text(), QStringLiteral("bom dia"));

        // The new entry in the operator's language.
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_en_GB"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const auto remover = qScopeGuard([&] { QCoreApplication::removeTranslator(&traducao); });
        filho<QPushButton>(f, "Adicionar")->click();
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("*New"));
        QCOMPARE(filho<QLineEdit>(f, "Nome")->text(), QStringLiteral("New"));
    }

    // A layout on twelve vehicles names them before saving; "&Não" sends nothing and frees
    // the window; a delete keeps the entry until the service's answer, then the list comes
    // back without it.
    void veiculosSalvarExcluir()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        auto* lista = filho<QListWidget>(f, "ListaLayouts");
        f->show();
        QTRY_VERIFY(carregada(f));
        m_j->sim->roteiroResponder(356, [](const simQuadro&) {
            QList<QByteArray> linhas;
            for (uint32_t i = 1; i <= 12; ++i)
                linhas << simcodec::construtor().u32(i).texto(QStringLiteral("P%1").arg(i)).bytes();
            return simcodec::respostaArrays(linhas);
        });
        lista->setCurrentRow(1);
        QTRY_COMPARE(filho<QLineEdit>(f, "F1_3")->text(), QStringLiteral("Fim de jornada"));
        m_j->caixas->respostas << QMessageBox::No;
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "Salvar")->click();
        QTRY_COMPARE(m_j->caixas->caixas.size(), 1);
        const QString pergunta = m_j->caixas->caixas.first().texto;
        QVERIFY(pergunta.contains(QStringLiteral("P9 \nP10 P11 \nP12 \n\nA alteração será válida apenas para novos embarques\n"
                                                 "Tem certeza que deseja salvar o layout?")));
        QCOMPARE(m_j->caixas->caixas.first().botoes, (QStringList{"&Sim", "&Não"}));
        QVERIFY(f->isEnabled());
        QCOMPARE(m_j->pedidos(), QList<int>{356});

        m_j->sim->roteiroLimpar(356);
        m_j->sim->roteiroSilenciar(355);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Excluir")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 355; }));
        QCOMPARE(textos(m_j->caixas->caixas).value(0).right(43), QStringLiteral("Tem certeza que deseja excluir este Layout?"));
        QCOMPARE(itens(lista), (QStringList{"teste: Portas", "admin: Jornada"}));
        QVERIFY(f->findChild<esperaResposta*>()->ativa());
        m_j->sim->roteiroLimpar(355);
        simQuadro pedido;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 355)
                pedido = q;
        m_j->sim->responderEmbutido(pedido);
        QTRY_VERIFY(carregada(f) && !f->findChild<esperaResposta*>()->ativa());
        QCOMPARE(itens(lista), QStringList{"teste: Portas"});
    }

    // A layout on a whole fleet: the save and the delete questions, real boxes, fit the screen
    // with their buttons on it; they name the first plates and count the rest. "&Não" clicked
    // sends nothing.
    void perguntaDeFrotaGrandeCabeNaTela()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        f->show();
        QTRY_VERIFY(carregada(f));
        constexpr uint32_t kFrota = 3000;
        m_j->sim->roteiroResponder(356, [](const simQuadro&) {
            QList<QByteArray> linhas;
            for (uint32_t i = 1; i <= kFrota; ++i)
                linhas << simcodec::construtor().u32(i).texto(QStringLiteral("PLC%1").arg(i, 4, 10, QLatin1Char('0'))).bytes();
            return simcodec::respostaArrays(linhas);
        });
        filho<QListWidget>(f, "ListaLayouts")->setCurrentRow(0);
        QTRY_VERIFY(!escolhaCarregando(f));
        // The program's own presenter: real boxes, answered with the mouse.
        const apresentadorTrocado real(*m_j, std::make_unique<apresentador>());
        for (const char* acao : {"Salvar", "Excluir"}) {
            m_j->sim->limparRecebidos();
            QString texto, fora;
            bool respondida = false;
            noModal<QMessageBox>([&](QMessageBox* caixa) {
                QTest::qWaitForWindowExposed(caixa);
                const QRect tela = caixa->screen()->availableGeometry();
                const QRect g = caixa->frameGeometry();
                if (!tela.contains(g))
                    fora = QStringLiteral("box %1,%2 %3x%4 on a %5x%6 screen")
                               .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(tela.width()).arg(tela.height());
                QAbstractButton* nao = nullptr;
                for (QAbstractButton* b : caixa->buttons()) {
                    if (!tela.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                        fora += QStringLiteral(" button %1 off the screen").arg(b->text());
                    if (b->text() == QStringLiteral("&Não"))
                        nao = b;
                }
                texto = caixa->text();
                if (nao)
                    QTest::mouseClick(nao, Qt::LeftButton);
                else
                    caixa->reject();
                respondida = true;
            });
            filho<QPushButton>(f, acao)->click();
            QTRY_VERIFY_WITH_TIMEOUT(respondida, kEspera);
            QVERIFY2(fora.isEmpty(), qPrintable(QString::fromLatin1(acao) + QLatin1Char(':') + fora));
            QVERIFY2(texto.contains(QStringLiteral("PLC0001 \n")), qPrintable(texto));
            QVERIFY2(!texto.contains(QStringLiteral("PLC0013")), qPrintable(texto));
            QVERIFY2(texto.contains(QStringLiteral("PLC0012 \ne mais 2988 veículos\n")), qPrintable(texto));
            QTRY_VERIFY(!f->findChild<esperaResposta*>()->ativa());
            QCOMPARE(m_j->pedidos(), QList<int>{356});
        }
    }

    // A save or a delete waits for the vehicles that carry the layout under a loading sign,
    // with "Fechar" usable and the rest off. Closed meanwhile, the wait ends without a word:
    // its bound passes in silence and the late answer asks nothing and sends nothing.
    void esperaFechadaEmSilencio_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("Salvar") << QStringLiteral("Salvar");
        QTest::newRow("Excluir") << QStringLiteral("Excluir");
    }
    void esperaFechadaEmSilencio()
    {
        QFETCH(QString, acao);
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        esperarVeiculos(f, acao);
        auto* fechar = filho<QPushButton>(f, "Fechar");
        QVERIFY(fechar->isEnabled());
        const veuCarregamento* veu = f->findChild<veuCarregamento*>(QStringLiteral("veuEspera"));
        QVERIFY(veu && veu->isVisible());
        QCOMPARE(veu->texto(), QStringLiteral("Carregando..."));
        for (const char* w : {"Salvar", "Excluir", "Adicionar", "ListaLayouts", "Nome", "F0_1"})
            QVERIFY2(!filho<QWidget>(f, w)->isEnabled(), w);
        auto* espera = f->findChild<esperaResposta*>();
        QVERIFY(espera && espera->ativa());
        constexpr int kCurto = 40;
        const limiteCurto<esperaResposta> curto(espera, kCurto, esperaResposta::kLimiteMs);
        QTest::mouseClick(fechar, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QVERIFY(!espera->ativa());
        QVERIFY(depoisDoLimite(kCurto));
        m_j->sim->roteiroLimpar(356);
        m_j->sim->responderEmbutido(ultimo(356));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCoreApplication::processEvents();
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
        QCOMPARE(m_j->pedidos(), QList<int>{356});
        QVERIFY(!f->isVisible());
    }

    // Past the bound, with the window open: one real box says so, closed by its OK, and the
    // window is given back as it was. Its actions are on only when they can act: opened again
    // with nothing chosen, neither "Salvar" nor "Excluir" is.
    void esperaEsgotadaCaixaDeVerdade()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        esperarVeiculos(f, QStringLiteral("Salvar"));
        auto* espera = f->findChild<esperaResposta*>();
        QVERIFY(espera && espera->ativa());
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        bool fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        constexpr int kCurto = 40;
        const limiteCurto<esperaResposta> curto(espera, kCurto, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QVERIFY(m_j->caixas->caixas.first().texto.startsWith(QStringLiteral("O servidor não respondeu")));
        QCOMPARE(m_j->caixas->caixas.first().titulo, f->windowTitle());
        QVERIFY(f->isVisible() && !espera->ativa());
        QVERIFY(!f->findChild<veuCarregamento*>(QStringLiteral("veuEspera"))->isVisible());
        for (const char* w : {"Salvar", "Excluir", "Adicionar", "ListaLayouts", "Fechar"})
            QVERIFY2(filho<QWidget>(f, w)->isEnabled(), w);
        filho<QPushButton>(f, "Fechar")->click();
        f->show();
        QTRY_VERIFY(carregada(f));
        QVERIFY(!filho<QListWidget>(f, "ListaLayouts")->currentItem());
        QVERIFY(!filho<QWidget>(f, "Salvar")->isEnabled());
        QVERIFY(!filho<QWidget>(f, "Excluir")->isEnabled());
        filho<QPushButton>(f, "Adicionar")->click();  // a new layout is saved, never deleted
        QVERIFY(filho<QWidget>(f, "Salvar")->isEnabled());
        QVERIFY(!filho<QWidget>(f, "Excluir")->isEnabled());
    }

    // Embarking needs a layout and a vehicle; it names both and sends them; removing needs
    // a vehicle only. The simulator's carried layout then shows on the grid's viewer.
    void embarqueEVisor()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        auto* lista = filho<QListWidget>(f, "ListaLayouts");
        auto* combo = filho<QComboBox>(f, "comboBox");
        f->show();
        QTRY_VERIFY(carregada(f));
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Embarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Voce deve selecionar um layout e um veiculo para embarcar!"});
        filho<QPushButton>(f, "Desembarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Voce deve selecionar um veiculo para desembarcar!"));

        lista->setCurrentRow(0);
        QTRY_VERIFY(!escolhaCarregando(f));  // a layout is embarked once its keys are in
        combo->setCurrentIndex(1);
        const uint32_t veioid = combo->currentData().toUInt();
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Embarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas),
                 QStringList{"Tem certeza que deseja embarcar o layout \"teste: Portas\" no veiculo " + combo->currentText() + "?"});
        QCOMPARE(m_j->caixas->caixas.first().botoes, (QStringList{"&Sim", "&Nao"}));
        QTRY_COMPARE(m_j->sim->modulo<simTMS3>()->embarcados.value(veioid), 12u);

        // The grid's viewer: the carried layout's keys, "F" counting from 0.
        int linhas = -1;
        QStringList primeira;
        QString nome;
        std::function<void()> olhar = [&] {
            auto* v = qobject_cast<frmLayoutAtualTMS3*>(QApplication::activeModalWidget());
            if (!v) {
                QTimer::singleShot(20, olhar);
                return;
            }
            auto* t = filho<QTableWidget>(v, "tblMacros");
            linhas = t->rowCount();
            primeira = QStringList{t->item(0, 0)->text(), t->item(0, 1)->text(), t->item(0, 2)->text()};
            nome = filho<QLabel>(v, "lblNomeLayout")->text();
            filho<QPushButton>(v, "btnFechar")->click();
        };
        QTimer::singleShot(0, olhar);
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        emit grade->getLayoutAtualTMS3(grade, veioid);
        QTRY_COMPARE(linhas, 2);
        QCOMPARE(nome, QStringLiteral("Portas"));
        QCOMPARE(primeira, (QStringList{"F0", "Macro 1", "Fechar porta"}));

        // Removed, the vehicle carries nothing: a pop-up and no viewer.
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Desembarcar")->click();
        QCOMPARE(m_j->caixas->caixas.first().botoes, (QStringList{"&Sim", "&No"}));
        QTRY_VERIFY(!m_j->sim->modulo<simTMS3>()->embarcados.contains(veioid));
        m_j->caixas->caixas.clear();
        emit grade->getLayoutAtualTMS3(grade, veioid);
        QTRY_COMPARE(m_j->caixas->caixas.size(), 1);
        QVERIFY(m_j->caixas->caixas.first().texto.contains(QStringLiteral(">Nenhum layout de teclado embarcado.<")));
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Layout Atual"));
    }

    // A delete the service refuses leaves the list as it was: the refusal's box, the entry
    // still there and chosen, the window given back.
    void exclusaoRecusadaMantemLinha()
    {
        frmCadTecladoTMS3* f = abertaNaPrimeira();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "ListaLayouts");
        m_j->sim->roteiroRecusar(355, QStringLiteral("Layout em uso"));
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Excluir")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 355; }));
        QTRY_VERIFY(!f->findChild<esperaResposta*>()->ativa());
        QTRY_COMPARE(m_j->caixas->caixas.size(), 2);  // the question, then the refusal
        QVERIFY(textos(m_j->caixas->caixas).last().contains(QStringLiteral("Layout em uso")));
        QCOMPARE(itens(lista), (QStringList{"teste: Portas", "admin: Jornada"}));
        QCOMPARE(lista->currentRow(), 0);
        QVERIFY(filho<QWidget>(f, "Excluir")->isEnabled());
    }

    // A logoff (Ctrl+L, "Sim") while a save waits under the window's sign: the message log
    // names the window and says the change may have been carried out, once.
    void logoffComSalvarPendente()
    {
        frmCadTecladoTMS3* f = abertaNaPrimeira();
        QVERIFY(f);
        filho<QLineEdit>(f, "Nome")->setText(QStringLiteral("Portas na saída"));
        m_j->sim->roteiroSilenciar(352);
        filho<QPushButton>(f, "Salvar")->click();  // the recorder says "Sim" to the question
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 352; }));
        auto* espera = f->findChild<esperaResposta*>();
        QTRY_VERIFY(espera->ativa());
        const QString titulo = f->windowTitle();
        m_j->caixas->respostas << QMessageBox::Yes;  // the logoff's question
        m_j->janela->activateWindow();
        QTRY_VERIFY(m_j->janela->isActiveWindow());
        QTest::keyClick(m_j->janela.get(), Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(m_j->janela->getEstadoLogin(), 0);
        m_j->janela->publicarMensagens();
        auto* log = qobject_cast<QTextBrowser*>(
            m_j->janela->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        QVERIFY(log);
        const QString texto = log->toPlainText();
        QVERIFY2(texto.contains(esperaResposta::textoSessaoEncerrada(titulo)), qPrintable(texto));
        QCOMPARE(texto.count(QStringLiteral("a sessão terminou antes de o servidor confirmar")), 1);
    }

    // A save past its bound is not said to have failed: the real box says the service has not
    // confirmed it and may still carry it out. Its confirmation, when it comes, is told in a
    // real box too, and the list shows what the service keeps.
    void salvarEsgotadoConfirmadoTarde()
    {
        frmCadTecladoTMS3* f = abertaNaPrimeira();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "ListaLayouts");
        filho<QLineEdit>(f, "Nome")->setText(QStringLiteral("Portas novas"));
        m_j->sim->roteiroSilenciar(352);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "Salvar")->click();  // the recorder says "Sim" to the question
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 352; }));
        auto* espera = f->findChild<esperaResposta*>();
        QTRY_VERIFY(espera->ativa());
        m_j->caixas->caixas.clear();
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        bool fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        {
            constexpr int kCurto = 40;
            const limiteCurto<esperaResposta> curto(espera, kCurto, esperaResposta::kLimiteMs);
            QTRY_VERIFY(fechou);
        }
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{esperaResposta::textoNaoConfirmado(1)});
        QVERIFY(textos(m_j->caixas->caixas).first().contains(QStringLiteral("ainda pode")));
        QVERIFY(espera->semConfirmacao() && f->isVisible());
        QVERIFY(filho<QWidget>(f, "Salvar")->isEnabled());

        const int listas = m_j->pedidos().count(353);
        fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        m_j->sim->roteiroLimpar(352);
        m_j->sim->responderEmbutido(ultimo(352));
        QTRY_VERIFY(fechou);
        QCOMPARE(textos(m_j->caixas->caixas).last(), esperaResposta::textoConfirmadoTarde());
        QCOMPARE(m_j->caixas->caixas.last().titulo, f->windowTitle());
        QVERIFY(!espera->semConfirmacao());
        QTRY_COMPARE(m_j->pedidos().count(353), listas + 1);
        QTRY_VERIFY(carregada(f));
        QVERIFY(itens(lista).contains(QStringLiteral("teste: Portas novas")));
    }

    // The bound changed between the time-out and the late confirmation (here the shortened
    // bound given back while its box is up): the confirmation still takes the place of the
    // "não confirmou" box on screen, the text it showed, so one box is up at a time.
    void confirmadaTardeComOutroLimite()
    {
        frmCadTecladoTMS3* f = abertaNaPrimeira();
        QVERIFY(f);
        filho<QLineEdit>(f, "Nome")->setText(QStringLiteral("Portas novas"));
        m_j->sim->roteiroSilenciar(352);
        filho<QPushButton>(f, "Salvar")->click();  // the recorder says "Sim" to the question
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 352; }));
        auto* espera = f->findChild<esperaResposta*>();
        QTRY_VERIFY(espera->ativa());
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        auto curto = std::make_unique<limiteCurto<esperaResposta>>(espera, 40, esperaResposta::kLimiteMs);
        QStringList naTelaDepois;
        bool fechou = false;
        const auto primeira = naCaixa(esperaResposta::textoNaoConfirmado(1), [&](QMessageBox*) {
            curto.reset();
            m_j->sim->roteiroLimpar(352);
            m_j->sim->responderEmbutido(ultimo(352));
        });
        const auto segunda = naCaixa(esperaResposta::textoConfirmadoTarde(), [&](QMessageBox* c) {
            naTelaDepois = caixasNaTela();
            fecharOutras(c);
            fechou = clicarOk(c);
        });
        QTRY_VERIFY(fechou);
        QCOMPARE(naTelaDepois.size(), 1);
        QVERIFY2(naTelaDepois.first().endsWith(esperaResposta::textoConfirmadoTarde()), qPrintable(naTelaDepois.join('\n')));
        QVERIFY2(caixasNaTela().isEmpty(), qPrintable(caixasNaTela().join('\n')));
        QVERIFY(!espera->semConfirmacao());
    }

private:
    // Logged in, the window shown and loaded with its first layout chosen and in; nullptr when
    // it never got there.
    frmCadTecladoTMS3* abertaNaPrimeira()
    {
        if (!m_j->entrar())
            return nullptr;
        auto* f = m_j->janela->findChild<frmCadTecladoTMS3*>();
        f->show();
        if (!QTest::qWaitFor([&] { return carregada(f); }, kEspera))
            return nullptr;
        filho<QListWidget>(f, "ListaLayouts")->setCurrentRow(0);
        return QTest::qWaitFor([&] { return !escolhaCarregando(f); }, kEspera) ? f : nullptr;
    }

    // The window open on "teste: Portas", its keys in, and `acao` pressed with the carrying
    // vehicles' question left unanswered by the service.
    void esperarVeiculos(frmCadTecladoTMS3* f, const QString& acao)
    {
        f->show();
        QTRY_VERIFY(carregada(f));
        QVERIFY(!filho<QWidget>(f, "Salvar")->isEnabled());
        QVERIFY(!filho<QWidget>(f, "Excluir")->isEnabled());
        filho<QListWidget>(f, "ListaLayouts")->setCurrentRow(0);
        QTRY_VERIFY(!escolhaCarregando(f));
        m_j->sim->roteiroSilenciar(356);
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, qPrintable(acao))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 356; }));
    }

    simQuadro ultimo(uint16_t codigo) const
    {
        simQuadro r;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == codigo)
                r = q;
        return r;
    }

    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 120;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    std::unique_ptr<janelaSim> m_j;
};

QTEST_MAIN(TestTecladoTMS3)
#include "test_tecladotms3.moc"
