// The grid's function menu, walked as the operator meets it: every entry of a row of each
// terminal model the fleet has, read from the menu shown by a right click. An entry that sends
// a command no window waits on is bounded by the main window (limiteSemJanela): with its answer
// held, then released in order (its success said once), refused (the refusal said), and past a
// shortened bound (the command's time-out box, then its late confirmation in that box's place,
// and no second send while it was out). An entry that opens a window opens it on the screen,
// not over the whole of it; the windows once left in the screen's corner open centred.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolBox>
#include <cstdlib>
#include <functional>
#include <QDockWidget>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/tipospedido.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "paginagravadora.h"
#include "passeioacoes.h"
#include "passeiomenu.h"
#include "platform/areatela.h"
#include "simservidor.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/limitesemjanela.h"

namespace {

constexpr int kCurto = 40;
const QString kRecusa = QStringLiteral("Recusado no passeio do menu");
const QString kAceito = QStringLiteral("Comando aceito pelo servidor:");


QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.titulo + QStringLiteral(": ") + c.texto;
    return r;
}

void fecharCaixas(QMessageBox* menos = nullptr)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<QMessageBox*>(w); c && c != menos && c->isVisible())
            c->done(QMessageBox::Ok);
}

QString codigos(const QList<simQuadro>& qs)
{
    QStringList r;
    for (const simQuadro& q : qs)
        r << QString::number(q.codigo);
    return r.join(QLatin1Char(','));
}

// The offscreen platform's words on every menu and box it shows (it has no raise or keyboard
// grab): thousands in a walk, they would hide what the walk says.
QtMessageHandler g_anterior = nullptr;
void semRuidoDaPlataforma(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_anterior(tipo, contexto, texto);
}

int contar(const QString& texto, const QString& parte)
{
    return texto.count(parte);
}


// What keeps a window from being placed as every window is: a window or dialog of its own (a
// bare widget is neither sized nor placed), its frame on the screen and no larger than it, and
// centred over the main window, which is maximised here (so on the free area): not in the
// screen's corner unless, as large as the screen, it is centred there too.
QStringList malColocada(const QWidget* w)
{
    const QRect tela = janelasTeste::kTela;
    QStringList f;
    const QRect q = w->frameGeometry();
    const QString onde = QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
    if (!janelasTeste::ehJanela(w))
        f << QStringLiteral("not a window of its own (type %1)").arg(int(w->windowType()));
    if (q.width() > tela.width() || q.height() > tela.height())
        f << QStringLiteral("larger than the screen: ") + onde;
    else if (!tela.contains(q))
        f << QStringLiteral("off the screen at ") + onde;
    constexpr int kFolga = 40;  // the frame each side, guessed where no window manager draws it
    const QPoint desvio = q.center() - tela.center();
    const bool centrada = std::abs(desvio.x()) <= kFolga && std::abs(desvio.y()) <= kFolga;
    if (q.topLeft() == tela.topLeft() && !centrada)
        f << QStringLiteral("in the screen's corner at ") + onde;
    else if (!centrada)
        f << QStringLiteral("not centred over the main window at ") + onde;
    return f;
}

}  // namespace

class TestMenuGrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;
    int m_marcas = 0;

    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 60;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    limiteSemJanela* limites() const { return limiteSemJanela::de(m_j->conf.get()); }

    // What the boxes of an entry's command are titled: the vehicle's plate and the entry as
    // the menu reads it (a safe-mode entry with its menu's, whose entries are the outputs' own).
    QString tituloDoComando(uint32_t veioid, const QStringList& caminho) const
    {
        QString entrada = caminho.last();
        if (caminho.size() >= 2 && caminho.at(caminho.size() - 2).startsWith(QStringLiteral("Modo Seguro")))
            entrada = caminho.at(caminho.size() - 2) + QStringLiteral(": ") + entrada;
        return m_j->conf->getVeiculo(veioid).getVeiplaca() + QStringLiteral(" - ") + entrada;
    }

    // A line of its own in the message log; what the log says after it is what follows.
    QString marcar()
    {
        const QString m = QStringLiteral("-- passeio %1 --").arg(++m_marcas);
        m_j->janela->mensagemNova(m);
        return m;
    }
    QString registroDesde(const QString& marca) const
    {
        m_j->janela->publicarMensagens();
        auto* log = qobject_cast<QTextBrowser*>(
            m_j->janela->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        const QString t = log ? log->toPlainText() : QString();
        const int i = t.indexOf(marca);  // newest first
        return i < 0 ? t : t.left(i);
    }

    // Answers the frames given, as the service would.
    void responder(const QList<simQuadro>& qs)
    {
        for (const simQuadro& q : qs) {
            m_j->sim->roteiroLimpar(q.codigo);
            m_j->sim->responderEmbutido(q);
            m_j->sim->roteiroSilenciar(q.codigo);
        }
    }

    // The entry's command, chosen three times more: released in order, refused, and past a
    // shortened bound with the entry chosen again meanwhile and its late answer.
    QStringList caminharComando(passeioMenu& p, uint32_t veioid, const QStringList& caminho,
                                const passeioMenu::efeito& primeiro)
    {
        QStringList f;
        const QString titulo = tituloDoComando(veioid, caminho);
        bool mudanca = false;
        for (const simQuadro& q : primeiro.enviados)
            mudanca = mudanca || tiposPedido::de(q.codigo) == tiposPedido::alteracao;

        // In order: its success said once, nothing warned.
        {
            if (limites()->emEspera() < 1)
                f << QStringLiteral("sent %1 and nothing bounds it").arg(codigos(primeiro.enviados));
            const QString marca = marcar();
            m_j->caixas->caixas.clear();
            const QList<QPointer<QWidget>> antes = passeioMenu::abertas();
            const int modaisAntes = p.modais.size();
            p.soltar();
            const QString log = registroDesde(marca);
            // A window the answer opens says it too (an operation start's dialog).
            int janelas = p.modais.size() - modaisAntes;
            for (const QPointer<QWidget>& w : passeioMenu::abertas())
                janelas += w && !antes.contains(w);
            int avisos = 0, informacoes = 0;
            for (const caixaGravada& c : qAsConst(m_j->caixas->caixas)) {
                avisos += c.icone == QMessageBox::Warning || c.icone == QMessageBox::Critical;
                informacoes += c.icone == QMessageBox::Information;
            }
            if (avisos)
                f << QStringLiteral("in order: answered, yet said ") + textos(m_j->caixas->caixas).join(QStringLiteral(" | "));
            const int ditos = contar(log, kAceito) + informacoes;
            if (ditos != 1 && !(ditos == 0 && janelas > 0))
                f << QStringLiteral("in order: its success said %1 times [%2 | %3]")
                         .arg(ditos)
                         .arg(QString(log).replace(QLatin1Char('\n'), QStringLiteral(" / ")),
                              textos(m_j->caixas->caixas).join(QStringLiteral(" | ")));
            if (limites()->emEspera() != 0)
                f << QStringLiteral("in order: still bounded once answered");
        }

        // Refused: the refusal said.
        {
            m_j->caixas->caixas.clear();
            const passeioMenu::efeito e = p.escolher(veioid, caminho);
            if (e.enviados.isEmpty()) {
                f << QStringLiteral("refused: sent nothing when chosen again");
            } else {
                p.soltar(kRecusa);
                bool dita = false;
                for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
                    dita = dita || c.texto.contains(kRecusa);
                if (!dita)
                    f << QStringLiteral("refused in silence: [%1]").arg(textos(m_j->caixas->caixas).join(QStringLiteral(" | ")));
                if (limites()->emEspera() != 0)
                    f << QStringLiteral("refused: still bounded once answered");
            }
        }

        // Past the bound: chosen again while it is out, then its time-out box, then its late
        // answer told in that box's place.
        {
            m_j->caixas->caixas.clear();
            const passeioMenu::efeito e = p.escolher(veioid, caminho);
            if (e.enviados.isEmpty())
                return f << QStringLiteral("past the bound: sent nothing when chosen again");
            QList<simQuadro> retidos = e.enviados;
            const int codigo = e.enviados.first().codigo;
            m_j->caixas->caixas.clear();
            const passeioMenu::efeito deNovo = p.escolher(veioid, caminho, true);
            int mesmos = 0;
            for (const simQuadro& q : deNovo.enviados)
                mesmos += q.codigo == codigo;
            retidos << deNovo.enviados;
            QStringList ditas;
            for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
                if (!ehPergunta(c))
                    ditas << c.titulo + QStringLiteral(": ") + c.texto;
            if (mesmos > 0)
                f << QStringLiteral("chosen again while out: sent %1 again").arg(codigo);
            else if (ditas.isEmpty())
                f << QStringLiteral("chosen again while out: nothing sent, and nothing said");

            m_j->caixas->caixas.clear();
            m_j->caixas->deVerdade = true;
            const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
            QString dita, tituloDito, depois;
            QStringList naTelaDepois;
            bool fechou = false, soltos = false;
            QTimer olho;
            olho.setInterval(5);
            connect(&olho, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* c = qobject_cast<QMessageBox*>(w);
                    if (!c || !c->isVisible())
                        continue;
                    if (!soltos && esgotamento(c->text())) {
                        dita = c->text();
                        tituloDito = c->windowTitle();
                        soltos = true;
                        if (!mudanca) {
                            fechou = clicarOk(c);
                            return;
                        }
                        responder(retidos);
                        return;
                    }
                    if (soltos && c->text() == esperaResposta::textoConfirmadoTarde()) {
                        olho.stop();
                        naTelaDepois = caixasNaTela();
                        fecharCaixas(c);
                        fechou = clicarOk(c);
                        return;
                    }
                }
            });
            olho.start();
            {
                const limiteCurto<limiteSemJanela> curto(limites(), kCurto, esperaResposta::kLimiteMs);
                (void)QTest::qWaitFor([&] { return fechou; }, kEspera);
            }
            olho.stop();
            if (!soltos)
                f << QStringLiteral("past the bound: no time-out box [%1]").arg(caixasNaTela().join(QStringLiteral(" | ")));
            else if (esgotamento(dita) != (mudanca ? 2 : 1) || tituloDito != titulo)
                f << QStringLiteral("past the bound: said \"%1: %2\"").arg(tituloDito, dita);
            if (soltos && mudanca && !fechou)
                f << QStringLiteral("past the bound: the late confirmation never told in its place [%1]")
                         .arg(caixasNaTela().join(QStringLiteral(" | ")));
            else if (mudanca && naTelaDepois != QStringList{titulo + QStringLiteral(": ") + esperaResposta::textoConfirmadoTarde()})
                f << QStringLiteral("past the bound: the late confirmation beside other boxes [%1]")
                         .arg(naTelaDepois.join(QStringLiteral(" | ")));
            fecharCaixas();
            if (!soltos)
                responder(retidos);
            m_j->caixas->deVerdade = false;
            m_j->caixas->caixas.clear();
            p.soltar();
            int tarde = 0;
            for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
                tarde += c.texto == esperaResposta::textoConfirmadoTarde();
            if (tarde)
                f << QStringLiteral("past the bound: the late confirmation told again");
            if (limites()->emEspera() != 0)
                f << QStringLiteral("past the bound: still bounded once answered late");
        }
        return f;
    }

private slots:
    void initTestCase()
    {
        paginaGravadora::usar();  // web pages recorded, not drawn: no display here
        g_anterior = qInstallMessageHandler(semRuidoDaPlataforma);
        areaTela::fixar(janelasTeste::kTela);
    }

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_j)
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // The windows that once opened in the screen's corner or were never placed, one line each,
    // opened as the operator opens them: each on the screen, no larger than it, centred over
    // the main window (maximised here), never at 0,0 but where centred there.
    void colocadasComoAsOutras()
    {
        QVERIFY(m_j->entrar());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // An entry of the function menu, on the first row whose menu has it on. The walk answers
        // what opens while it walks, but not the window looked at: a report's dialog may open
        // while the walk still waits on the answer, and the walk would close it unseen.
        const char* olhada = nullptr;  // the class of the window looked at now
        const auto peloMenu = [&](const QStringList& caminho) {
            passeioMenu p(*m_j);
            p.deixar(olhada);
            for (const auto& v : p.umPorModelo())
                if (p.entradas(v.first).contains(caminho))
                    return p.escolher(v.first, caminho).escolhida;
            return false;
        };
        // A window of the main window's, opened by its menu entry, its lists in.
        const auto aberta = [this](const char* acao, const char* classe) -> QWidget* {
            auto* a = m_j->janela->findChild<QAction*>(QString::fromLatin1(acao));
            if (!a)
                return nullptr;
            a->trigger();
            QWidget* w = nullptr;
            const bool pronta = QTest::qWaitFor([&] {
                for (QWidget* j : m_j->janela->findChildren<QWidget*>())
                    if (j->isWindow() && j->inherits(classe) && j->isVisible())
                        w = j;
                const esperaAbertura* e = w ? esperaAbertura::da(w) : nullptr;
                return w && !(e && e->aguardando());
            }, kEspera);
            return pronta && esperarOcioso(*m_j->sim, m_j->janela.get()) ? w : nullptr;
        };
        const QString relatorios = QStringLiteral("Relatórios");
        const struct {
            const char* janela;
            const char* classe;
            std::function<bool()> abrir;
        } kJanelas[] = {
            {"Relatório de imagens", "frmRelatorioImagens", [&] { return peloMenu({relatorios, QStringLiteral("De imagens")}); }},
            {"Motoristas embarcados", "frmRelatorioMotoristasEmbarcados",
             [&] { return peloMenu({relatorios, QStringLiteral("Motoristas embarcados")}); }},
            {"Veículos em teste de pânico", "frmRelatorioTexto",
             [&] { return peloMenu({relatorios, QStringLiteral("Veículos em teste de pânico")}); }},
            // Rotograma Falado, a rule group's area, the speed by area's arrows.
            {"Setas da área", "frmItensAnaliseRotogramaVelocidadeArea", [&] {
                 QWidget* w = aberta("actRotogramaFalado", "frmRotogramaFalado");
                 auto* tb = w ? w->findChild<QToolBox*>(QStringLiteral("tbGrupos")) : nullptr;
                 auto* botao = w ? w->findChild<QPushButton*>(QStringLiteral("btnVelocidadeAreaGrupo")) : nullptr;
                 if (!tb || tb->count() < 2 || !botao)
                     return false;
                 tb->setCurrentIndex(1);
                 auto* pagina = qobject_cast<QListWidget*>(tb->widget(1));
                 if (!pagina || pagina->count() == 0)
                     return false;
                 pagina->setCurrentRow(0);
                 QTest::mouseClick(botao, Qt::LeftButton);
                 return true;
             }},
            // Desenhar Áreas Online, Adicionar: the map page once the service lets it in.
            {"Áreas no mapa online", "frmCadAreaOnlineWebFrame", [&] {
                 QWidget* w = aberta("actDesenharAreaOnline", "FrmCadAreaOnline");
                 auto* botao = w ? w->findChild<QPushButton*>(QStringLiteral("btnAdicionar")) : nullptr;
                 if (!botao || !QTest::qWaitFor([botao] { return botao->isEnabled(); }, kEspera))
                     return false;
                 QTest::mouseClick(botao, Qt::LeftButton);
                 return true;
             }},
        };
        QMap<QString, QStringList> achados;
        for (const auto& j : kJanelas) {
            // Looked at as it opens, inside its own loop where it runs one, then closed.
            QStringList f;
            bool vista = false;
            QTimer olhar;
            olhar.setInterval(5);
            connect(&olhar, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (vista || !w->inherits(j.classe) || !w->isVisible())
                        continue;
                    vista = true;
                    f = malColocada(w);
                    if (auto* d = qobject_cast<QDialog*>(w))
                        d->reject();
                    else
                        w->close();
                }
            });
            olhar.start();
            const QString nome = QString::fromUtf8(j.janela);
            olhada = j.classe;
            if (!j.abrir())
                achados[nome] << QStringLiteral("could not be opened");
            else if (!QTest::qWaitFor([&] { return vista; }, kEspera))
                achados[nome] << QStringLiteral("never opened");
            else if (!f.isEmpty())
                achados[nome] << f;
            olhar.stop();
            for (QWidget* w : m_j->janela->findChildren<QWidget*>())
                if (janelasTeste::ehJanela(w) && w->isVisible())
                    w->close();
            QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        }
        QVERIFY2(achados.isEmpty(), qPrintable(janelasTeste::relatorio(achados)));
    }

    // Teste Pânico chosen again while the first is out: nothing goes, and the operator is told
    // it still waits; the same command to another vehicle goes, and once the first is answered
    // the vehicle's own goes again.
    void comandoRepetidoEnquantoEspera()
    {
        QVERIFY(m_j->entrar());
        passeioMenu p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        const QStringList teste{QStringLiteral("Comandos"), QStringLiteral("Teste Pânico")};
        QList<uint32_t> mtc;
        for (const auto& v : p.umPorModelo())
            if (p.entradas(v.first).contains(teste))
                mtc << v.first;
        QVERIFY(mtc.size() >= 2);
        const passeioMenu::efeito primeiro = p.escolher(mtc.at(0), teste);
        QCOMPARE(codigos(primeiro.enviados), QStringLiteral("337"));
        QTRY_COMPARE(limites()->emEspera(), 1);
        m_j->caixas->caixas.clear();
        const passeioMenu::efeito repetido = p.escolher(mtc.at(0), teste);
        QVERIFY(repetido.enviados.isEmpty());
        QStringList ditas;
        for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
            if (!ehPergunta(c))
                ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QCOMPARE(ditas, QStringList{tituloDoComando(mtc.at(0), teste) + QStringLiteral(": ") + limiteSemJanela::textoRepetido()});
        const passeioMenu::efeito outro = p.escolher(mtc.at(1), teste);
        QCOMPARE(codigos(outro.enviados), QStringLiteral("337"));
        QCOMPARE(limites()->emEspera(), 2);
        responder(primeiro.enviados);
        responder(outro.enviados);
        QTRY_COMPARE(limites()->emEspera(), 0);
        const passeioMenu::efeito depois = p.escolher(mtc.at(0), teste);
        QCOMPARE(codigos(depois.enviados), QStringLiteral("337"));
        p.soltar();
    }

    // Vehicles of the grid whose menu has `caminho` on and that start an operation without a
    // driver on board (no driver keypad), at most `n`.
    QList<uint32_t> comEntrada(passeioMenu& p, const QStringList& caminho, int n)
    {
        QList<uint32_t> r;
        tabelaMonitor* g = p.grade();
        for (int linha = 0; linha < g->model()->rowCount() && r.size() < n; ++linha) {
            g->setCurrentIndex(g->model()->index(linha, 0));
            const uint32_t v = g->getVeioidSelecionado();
            if (v != 0 && !r.contains(v) && !m_j->conf->temAcessorioSerial(v, 224) && p.entradas(v).contains(caminho))
                r << v;
        }
        return r;
    }

    // Início de operação on one vehicle, then on another while the first start's lists are
    // out: the macro sequences, whose request names no vehicle, go for each start, nothing
    // says the second was sent already, and each start's dialog opens for its own vehicle.
    void inicioOperacaoEmDoisVeiculos()
    {
        QVERIFY(m_j->entrar());
        passeioMenu p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        const QStringList inicio{QStringLiteral("Início de operação")};
        const QList<uint32_t> v = comEntrada(p, inicio, 2);
        QCOMPARE(v.size(), 2);
        m_j->caixas->caixas.clear();
        QCOMPARE(codigos(p.escolher(v.at(0), inicio).enviados), QStringLiteral("222"));
        // The first start's lists asked, and held.
        const QList<simQuadro> motoristas = m_j->sim->recebidos();
        responder(motoristas);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 261; }));
        QList<simQuadro> listas;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 46 || q.codigo == 26 || q.codigo == 261)
                listas << q;
        QCOMPARE(listas.size(), 3);
        const int modaisAntes = p.modais.size();
        QVERIFY(p.escolher(v.at(1), inicio).escolhida);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 222; }));
        responder(m_j->sim->recebidos());
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 261; }));
        p.soltar();  // the second start's lists
        responder(listas);  // the first start's lists, last
        QStringList ditas;
        for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
            if (!ehPergunta(c))
                ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QVERIFY2(ditas.isEmpty(), qPrintable(ditas.join('\n')));
        const auto dialogo = [this](uint32_t veioid) {
            return m_j->conf->getVeiculo(veioid).getVeiplaca() + QStringLiteral(" - Início de operação");
        };
        QTRY_VERIFY2(p.modais.mid(modaisAntes).contains(dialogo(v.at(0))) && p.modais.mid(modaisAntes).contains(dialogo(v.at(1))),
                     qPrintable(p.modais.mid(modaisAntes).join(" | ")));
        QCOMPARE(limites()->emEspera(), 0);
    }

    // A start's point groups refused: its box names the vehicle, the start and the step, and
    // the start's dialog never opens without them.
    void inicioOperacaoGruposRecusados()
    {
        QVERIFY(m_j->entrar());
        passeioMenu p(*m_j);
        p.reter();
        const QString motivo = QStringLiteral("Grupos indisponíveis");
        m_j->sim->roteiroLimpar(46);
        m_j->sim->roteiroRecusar(46, motivo);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        const QStringList inicio{QStringLiteral("Início de operação")};
        const QList<uint32_t> v = comEntrada(p, inicio, 1);
        QCOMPARE(v.size(), 1);
        QCOMPARE(codigos(p.escolher(v.at(0), inicio).enviados), QStringLiteral("222"));
        m_j->caixas->caixas.clear();
        const int modaisAntes = p.modais.size();
        p.soltar();
        const QString titulo = m_j->conf->getVeiculo(v.at(0)).getVeiplaca() + QStringLiteral(" - Início de operação");
        QTRY_COMPARE(textos(m_j->caixas->caixas),
                     QStringList{titulo + QStringLiteral(": Grupos de pontos de referência não carregados: o servidor recusou o pedido.\n") + motivo});
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        p.soltar();
        QVERIFY2(!p.modais.mid(modaisAntes).contains(titulo), qPrintable(p.modais.mid(modaisAntes).join(" | ")));
        QCOMPARE(limites()->emEspera(), 0);
    }

    // Teste Pânico on two vehicles, past the bound, with the real boxes: each box names its
    // vehicle; the late confirmation of the one whose box was closed is told in a box of its
    // own, not in the place of the other vehicle's box, which says the same words.
    void doisVeiculosNaoSeSubstituem()
    {
        QVERIFY(m_j->entrar());
        passeioMenu p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        const QStringList teste{QStringLiteral("Comandos"), QStringLiteral("Teste Pânico")};
        const QList<uint32_t> v = comEntrada(p, teste, 2);
        QCOMPARE(v.size(), 2);
        QMap<QString, QList<simQuadro>> porTitulo;
        for (uint32_t veioid : v) {
            const passeioMenu::efeito e = p.escolher(veioid, teste);
            QCOMPARE(codigos(e.enviados), QStringLiteral("337"));
            porTitulo.insert(tituloDoComando(veioid, teste), e.enviados);
        }
        QCOMPARE(porTitulo.size(), 2);
        const QString naoConfirmou = esperaResposta::textoNaoConfirmado(1);
        m_j->caixas->caixas.clear();
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        // The first vehicle's box told is closed by its OK; under the other's, the first's
        // answer comes.
        QStringList vistas, naTela;
        QString primeiro, segundo;
        bool fim = false;
        QTimer olho;
        olho.setInterval(5);
        connect(&olho, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* c = qobject_cast<QMessageBox*>(w);
                if (!c || !c->isVisible())
                    continue;
                const QString dita = c->windowTitle() + QStringLiteral(": ") + c->text();
                if (!vistas.contains(dita))
                    vistas << dita;
                if (c->text() == naoConfirmou && primeiro.isEmpty() && porTitulo.contains(c->windowTitle())) {
                    primeiro = c->windowTitle();
                    clicarOk(c);
                    return;
                }
                if (c->text() == naoConfirmou && segundo.isEmpty() && c->windowTitle() != primeiro
                    && porTitulo.contains(c->windowTitle())) {
                    segundo = c->windowTitle();
                    responder(porTitulo.value(primeiro));
                    return;
                }
                if (c->text() == esperaResposta::textoConfirmadoTarde() && !fim) {
                    fim = true;
                    olho.stop();
                    naTela = caixasNaTela();
                    fecharCaixas();
                    return;
                }
            }
        });
        olho.start();
        {
            const limiteCurto<limiteSemJanela> curto(limites(), kCurto, esperaResposta::kLimiteMs);
            QVERIFY2(QTest::qWaitFor([&] { return fim; }, kEspera), qPrintable(vistas.join(" | ")));
        }
        olho.stop();
        naTela.sort();
        QStringList esperadas{segundo + QStringLiteral(": ") + naoConfirmou,
                              primeiro + QStringLiteral(": ") + esperaResposta::textoConfirmadoTarde()};
        esperadas.sort();
        QCOMPARE(naTela, esperadas);
        fecharCaixas();
        m_j->caixas->deVerdade = false;
        responder(porTitulo.value(segundo));
        QTRY_COMPARE(limites()->emEspera(), 0);
    }

    // Every entry of the function menu of a row of each model, once each (an entry of the same
    // texts in another model's menu runs the same slot).
    void todaEntradaDoMenu()
    {
        // Faults the walk finds, by entry ("Comandos > Teste Pânico"), one line each; an entry
        // that walks clean is said, to be lifted. None known: the empty row keeps the table.
        static const struct {
            const char* entrada;
            const char* falta;
        } kEsperadas[] = {
            {"", ""},
        };
        QVERIFY(m_j->entrar());
        passeioMenu p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(limites());
        QMap<QString, QStringList> falhas;
        QStringList comandos, janelas, mudos;
        QSet<QString> vistas;
        const QStringList so = QString::fromLocal8Bit(qgetenv("NELVI_MENU")).split(',', Qt::SkipEmptyParts);
        const QList<QPair<uint32_t, int>> veiculos = p.umPorModelo();
        QVERIFY(veiculos.size() > 5);
        for (const auto& v : veiculos) {
            const QList<QStringList> entradas = p.entradas(v.first);
            qInfo("model %d: vehicle %u, %d entries", v.second, v.first, int(entradas.size()));
            if (entradas.isEmpty())
                falhas[QStringLiteral("model %1").arg(v.second)] << QStringLiteral("no menu");
            for (const QStringList& caminho : entradas) {
                const QString nome = caminho.join(QStringLiteral(" > "));
                if (vistas.contains(nome) || (!so.isEmpty() && !so.contains(caminho.last())))
                    continue;
                vistas.insert(nome);
                const QList<QPointer<QWidget>> antes = passeioMenu::abertas();
                m_j->caixas->caixas.clear();
                const passeioMenu::efeito e = p.escolher(v.first, caminho);
                if (!e.escolhida) {
                    falhas[nome] << QStringLiteral("not found in the menu opened anew");
                    continue;
                }
                bool comando = !e.enviados.isEmpty();
                for (const simQuadro& q : e.enviados)
                    comando = comando
                              && limiteSemJanela::de(m_j->conf->getComando(q.ticket).solicitante, q.codigo)
                                     == limiteSemJanela::limite::aqui;
                // The windows it opened (a parameter dialog it sent from included) sit well.
                for (int i = 0; i < e.modais.size(); ++i)
                    if (const QString m = passeioMenu::malPosta(e.geometrias.at(i), e.desejos.at(i)); !m.isEmpty())
                        falhas[nome] << QStringLiteral("\"%1\" opens %2").arg(e.modais.at(i), m);
                for (const QPointer<QWidget>& w : e.janelas)
                    if (w && !passeioMenu::malPosta(w->frameGeometry(), w->sizeHint()).isEmpty())
                        falhas[nome] << QStringLiteral("\"%1\" opens %2").arg(w->windowTitle(), passeioMenu::malPosta(w->frameGeometry(), w->sizeHint()));
                if (comando && e.janelas.isEmpty()) {
                    comandos << nome + QStringLiteral(" [") + codigos(e.enviados) + QLatin1Char(']');
                    falhas[nome] << caminharComando(p, v.first, caminho, e);
                } else if (!e.enviados.isEmpty() && e.janelas.isEmpty() && e.modais.isEmpty()) {
                    // Neither a window waits on it nor the main window's bound.
                    falhas[nome] << QStringLiteral("sent %1, and nothing waits on it").arg(codigos(e.enviados));
                    p.soltar();
                } else if (!e.enviados.isEmpty() || !e.janelas.isEmpty() || !e.modais.isEmpty()) {
                    // A window: the answer's own takes its place, and sits well too.
                    const int modaisAntes = p.modais.size();
                    const QList<QPointer<QWidget>> abertasAntes = passeioMenu::abertas();
                    p.soltar();
                    const auto onde = [](const QString& t, const QRect& g) {
                        return QStringLiteral("\"%1\" %2,%3 %4x%5").arg(t).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
                    };
                    QStringList titulos;
                    for (int i = 0; i < e.modais.size(); ++i)
                        titulos << onde(e.modais.at(i), e.geometrias.at(i));
                    for (const QPointer<QWidget>& w : e.janelas)
                        if (w)
                            titulos << onde(w->windowTitle(), w->frameGeometry());
                    for (int i = modaisAntes; i < p.modais.size(); ++i) {
                        titulos << onde(p.modais.at(i), p.geometriasModais.at(i));
                        if (const QString m = passeioMenu::malPosta(p.geometriasModais.at(i), p.desejosModais.at(i)); !m.isEmpty())
                            falhas[nome] << QStringLiteral("\"%1\" opens %2").arg(p.modais.at(i), m);
                    }
                    for (const QPointer<QWidget>& w : passeioMenu::abertas())
                        if (w && !abertasAntes.contains(w)) {
                            titulos << onde(w->windowTitle(), w->frameGeometry());
                            if (const QString m = passeioMenu::malPosta(w->frameGeometry(), w->sizeHint()); !m.isEmpty())
                                falhas[nome] << QStringLiteral("\"%1\" opens %2").arg(w->windowTitle(), m);
                        }
                    janelas << nome + QStringLiteral(" [") + codigos(e.enviados) + QStringLiteral("] ")
                                   + titulos.join(QStringLiteral(", "));
                } else {
                    mudos << nome;
                }
                p.fecharNovas(antes);
                fecharCaixas();
                p.soltar();
                if (limites()->emEspera() != 0)
                    falhas[nome] << QStringLiteral("still bounded after its walk");
                if (falhas.value(nome).isEmpty())
                    falhas.remove(nome);
            }
        }
        for (const QString& c : qAsConst(comandos))
            qInfo().noquote() << "command:" << c;
        for (const QString& j : qAsConst(janelas))
            qInfo().noquote() << "window:" << j;
        for (const QString& m : qAsConst(mudos))
            qInfo().noquote() << "sends nothing:" << m;
        qInfo("%d entries of %d models: %d commands, %d windows", int(vistas.size()), int(veiculos.size()),
              int(comandos.size()), int(janelas.size()));
        if (so.isEmpty())
            QVERIFY(comandos.size() > 20);
        for (const auto& e : kEsperadas) {
            const QString nome = QString::fromUtf8(e.entrada);
            if (nome.isEmpty())
                continue;
            const QStringList f = falhas.take(nome);
            if (f.isEmpty()) {
                qInfo("%s walks clean: lift its expected fault", e.entrada);
                continue;
            }
            for (const QString& l : f)
                qInfo().noquote() << "expected:" << nome << l;
            QEXPECT_FAIL("", e.falta, Continue);
            QVERIFY2(f.isEmpty(), e.entrada);
        }
        QStringList resto;
        for (auto i = falhas.cbegin(); i != falhas.cend(); ++i)
            for (const QString& l : i.value())
                resto << i.key() + QStringLiteral(": ") + l;
        for (const QString& l : qAsConst(resto))
            qInfo().noquote() << l;  // one line each: the failed check's own text is cut short
        QVERIFY2(resto.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(resto.size())));
    }
};

QTEST_MAIN(TestMenuGrade)
#include "test_menugrade.moc"
