// Reports: the lists and the filter of logins, vehicle groups or vehicles; the download of a
// report file, the paged viewer and its PDF export.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <functional>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>
#include <sys/stat.h>

#include "core/fusohorario.h"
#include "apresentadorgravador.h"
#include "dispatch/gravacaoposicoes.h"
#include "carregamento.h"
#include "depoisdolimite.h"
#include "modal.h"
#include "janelasim.h"
#include "base/relogioparede.h"
#include "fusomaquina.h"
#include "ocioso.h"
#include "vigialaco.h"
#include "ambienteteste.h"
#include "ui/common/relogiooperador.h"
#include "platform/configuracoes.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "registrosteste.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "simrelatorios.h"
#include "baseteste.h"
#include "base/stidioma.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/frmrelgruposveiculos.h"
#include "net/tcpclient.h"
#include "dispatch/comandos.h"
#include "dispatch/descompactacao.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/filtrocomandos.h"
#include "ui/reports/documentospagina.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/reports/frmrelatorio.h"
#include "ui/reports/janelaparametros.h"
#include "ui/reports/limitesrelatorio.h"
#include "ui/reports/opcoesjornada.h"

namespace {

QListWidget* lista(FrmRelGruposVeiculos& f) { return f.findChild<QListWidget*>(QStringLiteral("listWidget")); }
QComboBox* combo(FrmRelGruposVeiculos& f) { return f.findChild<QComboBox*>(QStringLiteral("comboBox")); }
QCheckBox* todos(FrmRelGruposVeiculos& f) { return f.findChild<QCheckBox*>(QStringLiteral("cbTodos")); }

QStringList textos(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

void clicar(QListWidget* l, int linha)
{
    const QRect r = l->visualItemRect(l->item(linha));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

QList<QStringList> grupos()
{
    return {{"1", "Frota São Paulo"}, {"2", "Caminhões pesados"}, {"3", "Utilitários"},
            {"4", "Distribuição urbana"}, {"5", "Manutenção"}, {"6", "Diretoria"}};
}

// A viewer of a report made of these pages (each gets its NUL).
std::unique_ptr<frmRelatorio> visualizador(cliConf* conf, const QByteArray& bytes, uint32_t reloid = 1)
{
    return std::make_unique<frmRelatorio>(bytes, bytes.size(), nullptr, conf, reloid);
}

QByteArray relatorioDePaginas(int n, const QString& modelo = QStringLiteral("<p>Página %1</p>"))
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << modelo.arg(i);
    return simRelatorios::paginasHtml(p);
}

// A long report page: a title and a bordered table of `linhas` rows, the kind the service sends.
QString tabelaLonga(int pagina, int linhas)
{
    QString t = QStringLiteral("<html><body><h2>Página %1</h2><table border=\"1\">").arg(pagina);
    for (int i = 0; i < linhas; ++i)
        t += QStringLiteral("<tr><td>ABC%1</td><td>10:%2</td><td>Rua das Flores, %1 - São Paulo</td>"
                            "<td width=\"5%\"></td></tr>")
                 .arg(i)
                 .arg(i % 60, 2, 10, QLatin1Char('0'));
    return t + QStringLiteral("</table></body></html>");
}

// Calls `acao` for each event of one type its object receives.
class filtroEventos : public QObject
{
public:
    filtroEventos(QEvent::Type tipo, std::function<void()> acao) : m_tipo(tipo), m_acao(std::move(acao)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_tipo)
            m_acao();
        return false;
    }

private:
    QEvent::Type m_tipo;
    std::function<void()> m_acao;
};

// PDF sheets, by the page objects the writer puts out.
int folhas(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    const QByteArray pdf = f.readAll();
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ")
        + pdf.count("/Type /Page/") + pdf.count("/Type /Page>");
}

// A logged-in headless client with a recording presenter, which asks the simulator for
// report files on a temporary connection of its own.
struct sessaoDownload {
    sessaoSim s;
    apresentadorGravador* caixas;
    QObject eu;
    tcpClient* temporaria = nullptr;

    sessaoDownload()
    {
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        s.cliente.conf.setApresentador(std::move(a));
        s.cliente.conf.flagRelatorio = QStringLiteral("s");
        if (!s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")))
            qFatal("login");
    }
    ~sessaoDownload() { delete s.cliente.cmds->getJanelaRelatorio(); }
    cliConf& conf() { return s.cliente.conf; }
    comandos* cmds() { return s.cliente.cmds; }
    bool pedir(uint32_t reloid, uint8_t formato, const QStringList& valores = {}, uint32_t veioid = 0)
    {
        temporaria = new tcpClient(s.cliente.raiz.get(), &conf(), cmds(), tcpClient::temporaria, nullptr);
        temporaria->setServPorta(conf().getServidor(), conf().getPorta());
        if (!temporaria->conectar())
            return false;
        QSignalSpy pronta(cmds(), &comandos::reportOk);
        temporaria->report(&eu);
        if (!clienteHeadless::esperar([&] { return !pronta.isEmpty(); }))
            return false;
        temporaria->getRelatorio2(&eu, reloid, veioid, QString(valores.size(), QLatin1Char('s')), valores, formato);
        return true;
    }
    QByteArray arquivo(uint32_t reloid, uint8_t formato, const QStringList& valores = {}, uint32_t veioid = 0)
    {
        return simRelatorios::arquivo(s.sim.frota(), reloid, veioid, formato, valores);
    }
    bool caixa(const QString& titulo) const
    {
        for (const caixaGravada& c : caixas->caixas)
            if (c.titulo == titulo)
                return true;
        return false;
    }
};

// A grid with its own store, whose report windows are answered by a script: each action
// answers one window as it opens, in turn; a window beyond them is cancelled.
struct sessaoJanela {
    using acao = std::function<void(QDialog&)>;
    sessaoTeste s;
    tabelaMonitor grade{nullptr, &s.conf, nullptr};
    QSignalSpy pedidos{&grade, &tabelaMonitor::report};
    int janelas = 0;

    sessaoJanela()
    {
        s.conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        s.conf.insMotorista(1, QStringLiteral("Bruno Souza"), {}, {}, {}, {}, {}, 1, 11, 0, {}, {}, {});
        s.conf.insMotorista(2, QStringLiteral("ana lima"), {}, {}, {}, {}, {}, 1, 12, 0, {}, {}, {});
        s.conf.insMotorista(3, QStringLiteral("Genérico"), {}, {}, {}, {}, {}, 1, 13, 1, {}, {}, {});
        s.conf.insGrupoMotorista(7, QStringLiteral("Noturno"), 1, 0);
    }
    void definir(uint32_t id, const QString& parametros, uint8_t formatos = 1, uint16_t comando = 0)
    {
        s.conf.insRelatorio(int32_t(id), QStringLiteral("Relatório %1").arg(id), parametros, QStringLiteral("r.png"),
                            formatos, 0, comando, QString(), 0);
    }
    // Each report asked anew, unless `seguido`: asked while the last one still waits.
    void abrir(uint32_t id, QList<acao> acoes, uint32_t veioid = 0, bool seguido = false)
    {
        if (!seguido)
            desistir();
        QAction a;
        a.setData(id);
        QPointer<QDialog> ultima;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d == ultima)
                return;
            ultima = d;
            ++janelas;
            if (acoes.isEmpty())
                d->reject();
            else
                acoes.takeFirst()(*d);
        });
        vigia.start(5);
        grade.montarJanRelatorio(&a, veioid);
    }
    // The viewer the last report waits in (its requests' requester).
    frmRelatorio* visor() { return qobject_cast<frmRelatorio*>(pedidos.last().at(0).value<QObject*>()); }
    // The operator gives up the report that waits, to ask for another.
    void desistir()
    {
        for (frmRelatorio* v : grade.findChildren<frmRelatorio*>(QString(), Qt::FindDirectChildrenOnly))
            v->close();
    }
    const pedidoRelatorio& pedido() { return grade.getEstadoRelatorios().pendente; }
};

void confirmar(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); }
void cancelar(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click(); }

template <class T>
T* widget(QDialog& d, int i = 0)
{
    const QList<T*> todos = d.findChildren<T*>();
    return i < todos.size() ? todos.at(i) : nullptr;
}

QStringList repetir(int n, const QString& texto)
{
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << texto;
    return r;
}

// `n` vehicles in one transaction, their plates in another order than their ids; the plates
// sorted. More than one slice of the fleet read, and (at 2,400) items made on a worker.
QStringList frotaGrande(cliConf& conf, int n)
{
    QStringList placas;
    conf.openSqliteTransaction();
    for (int id = 1; id <= n; ++id) {
        const QString placa = QStringLiteral("P%1").arg((id * 7919) % n, 4, 10, QLatin1Char('0'));
        conf.insVeiculo(registrosTeste::veiculo(uint32_t(id), placa));
        placas << placa;
    }
    conf.commitSqliteTransaction();
    placas.sort();
    return placas;
}

QStringList entradasCombo(QComboBox* c)
{
    QStringList r;
    for (int i = 0; c && i < c->count(); ++i)
        r << c->itemText(i) + QLatin1Char('=') + c->itemData(i).toString();
    return r;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The opening's bound out of the way of a test that makes its own ending.
struct limiteLongo {
    limiteLongo() { esperaAbertura::setLimitePadraoMs(10 * 60 * 1000); }
    ~limiteLongo() { esperaAbertura::setLimitePadraoMs(esperaResposta::kLimiteMs); }
};

// Ctrl+A on the first row: its viewer, once the request (given back in `pedido`) has left.
QPointer<frmRelatorio> ultimosComandos(janelaSim& j, simQuadro& pedido)
{
    j.janela->findChild<tabelaMonitor*>()->selectRow(0);
    emit j.janela->findChild<QShortcut*>(QStringLiteral("atalhoUltimosComandos"))->activated();
    if (!j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }))
        return nullptr;
    for (const simQuadro& q : j.sim->recebidos())
        if (q.codigo == 124)
            pedido = q;
    return j.janela->findChild<frmRelatorio*>();
}

}  // namespace

class TestRelatorios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The filter starts on groups with "Todos": nothing chosen, code "TG". The groups answer
    // fills it in the answer's order; with "Todos" cleared at most five can be chosen, in the
    // order they were clicked, and ticking "Todos" again forgets them.
    void filtroDeGrupos()
    {
        sessaoTeste s;
        FrmRelGruposVeiculos f(nullptr, &s.conf, 5);
        f.show();
        QCOMPARE(combo(f)->currentText(), QStringLiteral("Grupos"));
        QVERIFY(todos(f)->isChecked());
        QVERIFY(!lista(f)->isEnabled());
        QCOMPARE(lista(f)->count(), 0);
        QVERIFY(!f.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"))->isVisible());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("TG"));
        QCOMPARE(f.getIdsSelecionados(), QString());

        f.carregarGrupoVeiculosOk(9, grupos());
        QCOMPARE(textos(lista(f)).mid(0, 2), (QStringList{"Frota São Paulo", "Caminhões pesados"}));
        todos(f)->setChecked(false);
        QLabel* rotulo = f.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"));
        QVERIFY(rotulo->isVisible());
        QCOMPARE(rotulo->text(), QStringLiteral("Seleção máxima de 5 itens"));
        for (int linha : {4, 0, 2, 5, 1, 3})
            clicar(lista(f), linha);
        QCOMPARE(lista(f)->selectedItems().size(), 5);
        QVERIFY(!lista(f)->item(3)->isSelected());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("GS"));
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("5,1,3,6,2"));

        todos(f)->setChecked(true);
        QCOMPARE(f.getIdsSelecionados(), QString());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("TG"));
        QVERIFY(lista(f)->selectedItems().isEmpty());
    }

    // Logins show as "login: name", never the header row nor an id of 0; a login-list answer
    // while they are shown reads them again and empties the choice. Vehicle 0 is never listed.
    void filtroDeLoginsEVeiculos()
    {
        sessaoTeste s;
        s.conf.insVeiculo(registrosTeste::veiculo(0, QStringLiteral("ZZZ0000")));
        s.conf.insVeiculo(registrosTeste::veiculo(7, QStringLiteral("ABC1234")));
        s.conf.insLogin(0, QStringLiteral("sistema"), QStringLiteral("Sistema"), QString(), QString(), 0, 0, 0);
        s.conf.insLogin(12, QStringLiteral("ana"), QStringLiteral("Ana Souza"), QString(), QStringLiteral("x"), 0, 0, 0);
        FrmRelGruposVeiculos f(nullptr, &s.conf, 5);
        f.show();
        combo(f)->setCurrentIndex(2);
        QCOMPARE(textos(lista(f)), QStringList{"ABC1234"});
        todos(f)->setChecked(false);
        clicar(lista(f), 0);
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("7"));
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("VS"));

        combo(f)->setCurrentIndex(0);
        QCOMPARE(textos(lista(f)), QStringList{"ana: Ana Souza"});
        QCOMPARE(f.getIdsSelecionados(), QString());
        clicar(lista(f), 0);
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("12"));
        s.conf.insLogin(13, QStringLiteral("bia"), QStringLiteral("Bia"), QString(), QString(), 0, 0, 0);
        f.getLoginsOk(1);
        QCOMPARE(textos(lista(f)), (QStringList{"ana: Ana Souza", "bia: Bia"}));
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("LS"));
        QCOMPARE(f.getIdsSelecionados(), QString());
    }

    // With a maximum of 0 every click is undone.
    void filtroSemEscolhas()
    {
        sessaoTeste s;
        FrmRelGruposVeiculos f(nullptr, &s.conf, 0);
        f.show();
        f.carregarGrupoVeiculosOk(1, grupos());
        todos(f)->setChecked(false);
        clicar(lista(f), 1);
        QVERIFY(lista(f)->selectedItems().isEmpty());
    }

    // The logins answer replaces the stored logins; the vehicle-group request carries the
    // customer id as eight bytes and the answer's UTF-8 names arrive intact.
    void listasPeloSimulador()
    {
        sessaoSim s;
        s.sim.modulo<simMotoristas>()->gruposVeiculos[1].nome = QStringLiteral("Caminhões pesados");
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        s.cliente.conf.insLogin(99, QStringLiteral("antigo"), QString(), QString(), QString(), 0, 0, 0);
        QSignalSpy logins(s.cliente.cmds, &comandos::getLoginsOk);
        QSignalSpy grupos(s.cliente.cmds, &comandos::carregarGrupoVeiculosOk);
        QObject eu;
        s.cliente.principal->getLogins(&eu);
        s.cliente.principal->carregarGrupoVeiculos(&eu, 1);
        QTRY_COMPARE(grupos.size(), 1);
        QCOMPARE(logins.size(), 1);
        const QList<QStringList> tabela = s.cliente.conf.getLogins();
        QCOMPARE(tabela.size(), 1 + simConfig().logins.size() + 9);
        QCOMPARE(tabela.at(1).mid(1, 2), (QStringList{"*suporte", "Suporte Tavrin"}));  // "*" sorts first
        QCOMPARE(tabela.at(2).mid(1, 2), (QStringList{"adm", "teste"}));
        QCOMPARE(tabela.at(3).mid(1, 2), (QStringList{"admin", "admin"}));
        QCOMPARE(tabela.at(7).mid(1, 3), (QStringList{"bruno.lima", "Bruno Lima", "bruno.lima@frota.com.br"}));
        bool antigo = false;
        for (const QStringList& l : tabela)
            antigo |= l.at(0) == QStringLiteral("99");
        QVERIFY(!antigo);
        const auto linhas = grupos.at(0).at(1).value<QList<QStringList>>();
        QCOMPARE(linhas.size(), s.sim.modulo<simMotoristas>()->gruposVeiculos.size());
        QCOMPARE(linhas.at(1), (QStringList{"2", "Caminhões pesados"}));
        QVERIFY(s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 388; }));
        for (const simQuadro& q : s.sim.recebidos()) {
            if (q.codigo == 388)
                QCOMPARE(q.bytes.mid(5).toHex(' '), QByteArray("01 00 08 00 01 00 00 00 00 00 00 00"));
            if (q.codigo == 62)
                QCOMPARE(q.bytes.mid(5).toHex(' '), QByteArray("01 00 00 00"));
        }
    }

    // ---- downloads

    // The request carries the report, the vehicle and the format, each value as a text, then
    // the number 0 and the session's three texts; more than 24 values go out in order.
    void pedidoDeRelatorio()
    {
        sessaoDownload d;
        QVERIFY(d.pedir(12, 1, {QStringLiteral("10")}, 815));
        const auto pedido124 = [&d](int n) {
            QList<simQuadro> r;
            for (const simQuadro& q : d.s.sim.recebidos())
                if (q.codigo == 124)
                    r << q;
            return r.size() >= n ? r.at(n - 1) : simQuadro();
        };
        QVERIFY(d.s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        simQuadro q = pedido124(1);
        QVERIFY(q.conexao != d.s.sim.conexaoPrincipal());
        QCOMPARE(q.tags, (QList<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        const QString idioma = QString::number(configUsuario::instancia().getIdioma().getIdEfetivo());
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(12), simcodec::u32(815), simcodec::u8(1), "10",
                                                 simcodec::u32(0), "s", idioma.toLatin1(), d.conf().getTimeZone().id()}));
        const stComando ticket = d.conf().getComando(q.ticket);
        QCOMPARE(ticket.dados.toList().at(2).toString(), QStringLiteral("sUsss"));
        QCOMPARE(ticket.dados.toList().at(4).toInt(), 1);

        QStringList muitos;
        for (int i = 0; i < 30; ++i)
            muitos << QStringLiteral("v%1").arg(i);
        d.temporaria->getRelatorio2(&d.eu, 12, 0, QString(30, QLatin1Char('s')), muitos, 1);
        QVERIFY(d.s.sim.esperarQuadro([&](const simQuadro& x) { return x.codigo == 124 && x.ticket != q.ticket; }));
        q = pedido124(2);
        QCOMPARE(q.elementos.size(), 3 + 30 + 4);
        QCOMPARE(q.elementos.at(3 + 29), QByteArray("v29"));
        QCOMPARE(q.elementos.at(3 + 30), simcodec::u32(0));
        QCOMPARE(q.tags.last(), uint8_t(36));
    }

    // An HTML report opens the viewer at the remembered size with its pages; the next one
    // replaces it.
    void relatorioHtml()
    {
        sessaoDownload d;
        d.conf().setJanRelatorioSize(QSize(710, 510));  // within the offscreen screen's 800 x 600
        const QStringList valores{QStringLiteral("01/01/2025 00:00:00"), QStringLiteral("02/01/2025 00:00:00")};
        QVERIFY(d.pedir(2, 1, valores));
        QTRY_VERIFY(d.cmds()->getJanelaRelatorio());
        QPointer<frmRelatorio> primeiro = d.cmds()->getJanelaRelatorio();
        QCOMPARE(primeiro->getReloid(), 2u);
        QCOMPARE(primeiro->getQuantidadePaginas(), d.arquivo(2, 1, valores).count('\0'));
        QVERIFY(primeiro->getQuantidadePaginas() >= 2);
        QTRY_VERIFY(primeiro->isVisible());  // shown a turn after it is built
        QCOMPARE(primeiro->size(), QSize(710, 510));
        QVERIFY(primeiro->pagina()->toPlainText().contains(d.s.sim.frota().veiculos().first().placa));
        QVERIFY(primeiro->textoPagina(0).contains(QStringLiteral("nelvicameras://v?videoid=7")));

        QVERIFY(d.pedir(3, 1, valores));
        QTRY_VERIFY(d.cmds()->getJanelaRelatorio() != primeiro.data());
        QTRY_VERIFY(!primeiro);
        QCOMPARE(d.cmds()->getJanelaRelatorio()->getReloid(), 3u);
    }

    void arquivosSalvos_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("salvo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("pdf") << 2 << "r 1.pdf" << "r 1.pdf" << "Arquivo salvo em  <a";
        QTest::newRow("csv sem extensao") << 4 << "r" << "r" << "Arquivo salvo em  <a";
        QTest::newRow("kml sem extensao") << 8 << "r" << "r.kml" << "Arquivo salvo em <a";
        QTest::newRow("kml maiusculas") << 8 << "r.KML" << "r.KML.kml" << "Arquivo salvo em <a";
    }

    // PDF, CSV and KML files are written byte for byte as the service made them; only a KML
    // name gets its extension; the name is remembered for the next time.
    void arquivosSalvos()
    {
        QFETCH(int, formato);
        QFETCH(QString, digitado);
        QFETCH(QString, salvo);
        QFETCH(QString, mensagem);
        sessaoDownload d;
        QTemporaryDir dir;
        QSignalSpy eventos(d.cmds(), &comandos::novoEvento);
        d.caixas->arquivos << dir.filePath(digitado);
        QVERIFY(d.pedir(1, uint8_t(formato), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("0")}));
        QTRY_COMPARE(eventos.size(), 1);
        QCOMPARE(conteudo(dir.filePath(salvo)),
                 d.arquivo(1, uint8_t(formato), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("0")}));
        const QVariantList msg = eventos.at(0).at(1).toList();
        QCOMPARE(eventos.at(0).at(0).toInt(), 8);
        QCOMPARE(msg.at(0).toString(), QStringLiteral("Salvar o relatório no arquivo"));
        QVERIFY(msg.at(1).toString().startsWith(mensagem));
        QVERIFY(msg.at(1).toString().contains(QString::fromLatin1(QUrl::fromLocalFile(dir.filePath(salvo)).toEncoded())));
        const QString lembrado = formato == 2 ? d.cmds()->getFileNamePdf()
                               : formato == 4 ? d.cmds()->getFileNameCsv() : d.cmds()->getFileNameKml();
        QCOMPARE(lembrado, dir.filePath(salvo));
    }

    // A name that cannot be written is asked again after "Sim"; a cancelled dialog writes
    // nothing and forgets the name.
    void salvarDeNovoOuDesistir()
    {
        sessaoDownload d;
        QTemporaryDir dir;
        QSignalSpy eventos(d.cmds(), &comandos::novoEvento);
        d.caixas->arquivos << dir.filePath(QStringLiteral("nao/existe.csv")) << dir.filePath(QStringLiteral("ok.csv"));
        d.caixas->respostas << QMessageBox::Yes;
        QVERIFY(d.pedir(1, 4));
        QTRY_COMPARE(eventos.size(), 1);
        QVERIFY(d.caixa(QStringLiteral("Erro")));
        QCOMPARE(d.caixas->caixas.first().texto, QStringLiteral("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ok.csv"))));

        d.cmds()->setFileNamePdf(dir.filePath(QStringLiteral("anterior.pdf")));
        QVERIFY(d.pedir(1, 2));
        QTRY_COMPARE(d.cmds()->getFileNamePdf(), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ok.csv"});
    }

    // A target that is no regular file is never opened (a FIFO would hold the loop until
    // someone reads it, a device would take the report as saved): asked again, as any name
    // that cannot be written; a KML save says it could not.
    void destinosQueNaoSaoArquivos()
    {
        sessaoDownload d;
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("r.kml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString nulo = dir.filePath(QStringLiteral("n.csv"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), nulo));
        QSignalSpy eventos(d.cmds(), &comandos::novoEvento);
        vigiaLaco vigia({fifo});
        for (const QString& destino : {fifo, nulo, dir.path()}) {
            d.caixas->caixas.clear();
            d.caixas->arquivos << destino;
            d.caixas->respostas << QMessageBox::No;
            QVERIFY(d.pedir(1, 4));
            QTRY_VERIFY(!d.caixas->caixas.isEmpty());
            QCOMPARE(d.caixas->caixas.last().texto, QStringLiteral("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
        }
        d.caixas->caixas.clear();
        d.caixas->arquivos << fifo;
        QVERIFY(d.pedir(1, 8));
        QTRY_VERIFY(!d.caixas->caixas.isEmpty());
        QCOMPARE(d.caixas->caixas.last().texto, QStringLiteral("Não foi possível salvar o arquivo!"));
        QCOMPARE(eventos.size(), 0);
        QVERIFY(QFileInfo(dir.path()).isDir());

        // The PDF export the same: the warning, and no sheet drawn for nothing.
        const QString fifoPdf = dir.filePath(QStringLiteral("r.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifoPdf).constData(), 0600), 0);
        vigiaLaco vigiaPdf({fifoPdf});  // outlives the viewer, which waits for its worker
        sessaoTeste s;
        auto v = visualizador(&s.conf, relatorioDePaginas(2), 53);
        s.caixas->arquivos << fifoPdf;
        v->actSalvarPdf_triggered();
        QVERIFY(!v->exportando());
        QCOMPARE(s.caixas->caixas.last().texto, QStringLiteral("Não foi possível gerar o PDF no local selecionado."));
    }

    void defeitos_data()
    {
        QTest::addColumn<int>("defeito");
        QTest::newRow("bloco corrompido") << int(simRelatorios::defeito::blocoCorrompido);
        QTest::newRow("menos bytes que o anunciado") << int(simRelatorios::defeito::tamanhoMentido);
    }

    // A block that does not restore whole shows the error and saves nothing.
    void defeitos()
    {
        QFETCH(int, defeito);
        sessaoDownload d;
        QTemporaryDir dir;
        d.caixas->arquivos << dir.filePath(QStringLiteral("r.csv"));
        d.s.sim.roteiroResponder(124, [&d, defeito](const simQuadro&) {
            return simRelatorios::respostaDownload(d.arquivo(1, 4), simRelatorios::defeito(defeito));
        });
        QVERIFY(d.pedir(1, 4));
        QTRY_VERIFY(d.caixa(QStringLiteral("Erro")));
        QCOMPARE(d.caixas->caixas.last().texto, QStringLiteral("Não foi possível descompactar o relatório recebido."));
        QCOMPARE(d.caixas->arquivos.size(), 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // Sizes over the limits, a block cut by a closed connection, and an answer to a ticket that
    // is no report request: dropped and reported as unexpected, nothing shown or saved.
    void respostasDescartadas()
    {
        sessaoDownload d;
        const auto inesperada = [&d](const QByteArray& corpo, bool fechar, bool outroTicket) {
            d.s.sim.roteiroSilenciar(124);
            if (!d.pedir(2, 1))
                return false;
            QSignalSpy aviso(d.temporaria, &tcpClient::novoEvento);
            if (!d.s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }))
                return false;
            simQuadro q;
            for (const simQuadro& r : d.s.sim.recebidos())
                if (r.codigo == 124)
                    q = r;
            d.s.sim.limparRecebidos();
            d.s.sim.responder(q.conexao, 124, outroTicket ? uint16_t(q.ticket + 500) : q.ticket, corpo);
            if (fechar)
                d.s.sim.fecharConexao(q.conexao);
            // An answer with a ticket the connection never issued is no report: it is dropped
            // unread, before the report handler runs.
            return clienteHeadless::esperar([&] { return !aviso.isEmpty(); })
                   && aviso.at(0).at(1).toList().at(0).toString()
                          == (outroTicket ? tcpClient::tituloRespostaNaoPedida()
                              : fechar    ? tcpClient::tituloQuedaTemporaria()  // lost mid-answer
                                          : QStringLiteral("Resposta inesperada do servidor"));
        };
        QVERIFY(inesperada(simRelatorios::cabecalhoDownload(300u << 20, 64) + QByteArray(64, 'x'), false, false));
        QVERIFY(inesperada(simRelatorios::cabecalhoDownload(1000, 5000) + QByteArray(100, 'x'), true, false));
        QVERIFY(inesperada(simRelatorios::respostaDownload(relatorioDePaginas(1)), false, true));
        QVERIFY(!d.cmds()->getJanelaRelatorio());
        QVERIFY(d.caixas->caixas.isEmpty());
    }

    // Positions are stored in the user's zone in the store's date layout; a format that is
    // none of the five shows and saves nothing.
    void posicoesEFormatoDesconhecido()
    {
        sessaoDownload d;
        d.conf().setTimeZone(QTimeZone("UTC"));
        QSignalSpy carregar(d.cmds(), &comandos::carregarRelatorioPosicoes);
        const uint32_t veioid = d.s.sim.frota().veiculos().first().id;
        QVERIFY(d.pedir(4, 16, {}, veioid));
        QTRY_COMPARE(carregar.size(), 1);
        const QStringList linhas = QString::fromLatin1(d.arquivo(4, 16, {}, veioid)).split('\n', Qt::SkipEmptyParts);
        const QStringList campos = linhas.at(1).split(';');
        const QString esperado = QDateTime::fromString(campos.at(2), QStringLiteral("yyyy/MM/dd hh:mm:ss"))
                                     .addSecs(3 * 3600)
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QStringList guardadas = baseTeste::linhas(QStringLiteral("select data, latitude from relatorio_posicoes"));
        QCOMPARE(guardadas.size(), linhas.size() - 1);
        QCOMPARE(guardadas.first(), QStringLiteral("%1|%2").arg(esperado, campos.at(0)));

        QTemporaryDir dir;
        d.caixas->arquivos << dir.filePath(QStringLiteral("x"));
        QVERIFY(d.pedir(1, 3));
        QVERIFY(d.pedir(2, 1));
        QTRY_VERIFY(d.cmds()->getJanelaRelatorio());
        QTRY_COMPARE(d.caixas->arquivos.size(), 1);
        QVERIFY(d.caixas->caixas.isEmpty());
    }

    // A positions report stored in slices stops where it is once its session ends: the map is
    // not told, and the rest is dropped (the report above shows the whole path without an end).
    void posicoesDeSessaoEncerrada()
    {
        sessaoDownload d;
        gravacaoPosicoes gravacao(nullptr, &d.conf());
        QSignalSpy concluida(&gravacao, &gravacaoPosicoes::concluida);
        QByteArray texto("latitude;longitude;data\n");
        const int total = 400000;
        for (int i = 0; i < total; ++i)
            texto += "-23.5;-46.6;2025/01/01 00:00:00\n";
        gravacao.iniciar(texto);
        QVERIFY2(gravacao.gravando(), "stored in one slice: the report must be longer");
        apresentador::encerrarPerguntas();
        QTRY_VERIFY(!gravacao.gravando());
        QVERIFY(concluida.isEmpty());
        const QStringList guardadas = baseTeste::linhas(QStringLiteral("select count(*) from relatorio_posicoes"));
        QVERIFY2(guardadas.value(0).toInt() < total, qPrintable(guardadas.value(0)));
    }

    // ---- the parameter window

    void itensDeParametros_data()
    {
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("numero preset 10") << "020003011|999" << QStringList{"10"};
        QTest::newRow("numero fora do intervalo") << "020003011|9" << QStringList{"1"};
        QTest::newRow("numero com valor") << "020003011|999|30" << QStringList{"30"};
        QTest::newRow("vazios e rotulo") << ",,01000000Rótulo|" << QStringList{};
        QTest::newRow("terceiro texto nao herdado") << "020000011|9|3,020001010|5" << QStringList{"3", "0"};
        QTest::newRow("tipo desconhecido") << "13000000x,020001011|50|7" << QStringList{"7"};
        QTest::newRow("combos fixos") << "070000007,070001002,070002003,070003009,070004008,070005001"
                                      << QStringList{"", "0", "0", "", "0", "0"};
        QTest::newRow("texto") << "03000000linha" << QStringList{"linha"};
        QTest::newRow("hora invalida") << "05000000xx" << QStringList{"00:00:00"};
        QTest::newRow("rotas") << "10000200,11000300" << QStringList{"", "", "", "", "0"};
    }

    // A confirmed window gives one text per value, in item order, with one "s" each.
    void itensDeParametros()
    {
        QFETCH(QString, parametros);
        QFETCH(QStringList, valores);
        sessaoJanela j;
        j.definir(12, parametros);
        j.abrir(12, {confirmar});
        QCOMPARE(j.janelas, 1);
        QCOMPARE(j.pedidos.size(), 1);
        QVERIFY(j.visor() && j.visor()->isVisible() && esperaAbertura::da(j.visor())->aguardando());
        QCOMPARE(j.pedido().reloid, 12u);
        QCOMPARE(j.pedido().valores, valores);
        QCOMPARE(j.pedido().letras, QString(valores.size(), QLatin1Char('s')));
        QCOMPARE(j.pedido().formato, uint8_t(1));
    }

    // Dates start a month back, or in report 50 a week back and today; date-times a week back,
    // now, then a week back again; times later than now start now. Date-times go out in the
    // service's zone. Dates and times of day go as they show: today and now are the ones every
    // window fills, never the machine's (whose date, here, is another).
    void datasIniciais()
    {
        sessaoJanela j;
        j.s.conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Manaus")));  // an hour behind the service
        const QDateTime agora = j.s.conf.dataHoraAtual();
        const QDate hoje = relogioOperador::hoje();
        QVERIFY(hoje != QDate::currentDate() || ambienteTeste::fusoEscolhido().isEmpty());
        j.definir(12, QStringLiteral("04000000,06000100,06000200,06000300,0500040023:59:59,05000500"));
        j.definir(50, QStringLiteral("04000000,04000100,06000200,06000300"));
        j.abrir(12, {[&](QDialog& d) {
            QCOMPARE(widget<QDateEdit>(d)->date(), hoje.addMonths(-1));
            QVERIFY(!widget<QDateEdit>(d)->calendarPopup());
            QCOMPARE(widget<QDateTimeEdit>(d, 1)->dateTime().date(), agora.date().addDays(-7));
            QCOMPARE(widget<QDateTimeEdit>(d, 2)->dateTime().date(), agora.date());
            QCOMPARE(widget<QDateTimeEdit>(d, 3)->dateTime().date(), agora.date().addDays(-7));
            widget<QDateTimeEdit>(d, 2)->setDateTime(QDateTime(QDate(2025, 3, 4), QTime(10, 15)));
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores.at(2), QStringLiteral("04/03/2025 11:15:00"));
        QCOMPARE(QTime::fromString(j.pedido().valores.at(4), QStringLiteral("hh:mm:ss")).hour(),
                 relogioOperador::horaAtual().hour());
        j.abrir(50, {[&](QDialog& d) {
            QVERIFY(widget<QDateEdit>(d)->calendarPopup());
            QCOMPARE(widget<QDateEdit>(d, 0)->date(), hoje.addDays(-7));
            QCOMPARE(widget<QDateEdit>(d, 1)->date(), hoje);
            // (date fields are date-time fields too: the two after them are the date-times)
            QCOMPARE(widget<QDateTimeEdit>(d, 2)->dateTime().date(), agora.date());
            QCOMPARE(widget<QDateTimeEdit>(d, 3)->dateTime().date(), agora.date().addDays(-7));
            cancelar(d);
        }});
        QCOMPARE(j.pedidos.size(), 1);
    }

    // Driver lists: report 43 leaves generic drivers out and has no "Todos"; 45 and 50 start it
    // with "Todos", a switch that waits for the next driver list, whichever report's it is.
    // With no driver stored the window is not built.
    void listasDeMotoristas()
    {
        {
        sessaoJanela j;
        j.definir(43, QStringLiteral("070000004"));
        j.definir(45, QStringLiteral("06000000"));
        j.definir(12, QStringLiteral("070000004,070001006"));
        QStringList motoristas, grupos;
        const auto ver = [&](QDialog& d) {
            motoristas = entradasCombo(widget<QComboBox>(d, 0));
            grupos = entradasCombo(widget<QComboBox>(d, 1));
            cancelar(d);
        };
        j.abrir(43, {ver});
        QCOMPARE(motoristas, (QStringList{"ana lima=2", "Bruno Souza=1"}));
        j.abrir(45, {cancelar});
        j.abrir(12, {ver});
        QCOMPARE(motoristas, (QStringList{"Todos=0", "ana lima=2", "Bruno Souza=1", "Genérico=3"}));
        QCOMPARE(grupos, (QStringList{"Selecione um grupo de motoristas=0", "Noturno=7"}));
        j.abrir(12, {ver});
        QCOMPARE(motoristas.first(), QStringLiteral("ana lima=2"));
        QCOMPARE(j.pedidos.size(), 0);
        }
        sessaoJanela vazia;
        vazia.s.conf.limparMotoristas();
        vazia.definir(12, QStringLiteral("070000004"));
        vazia.abrir(12, {confirmar});
        QCOMPARE(vazia.janelas, 0);
        QCOMPARE(vazia.s.caixas->caixas.last().titulo, QStringLiteral("Atenção"));
        QCOMPARE(vazia.s.caixas->caixas.last().texto,
                 QStringLiteral("Carregando cadastro de Motoristas. Tente novamente em alguns instantes!"));
    }

    // Typing part of a name keeps the drivers that hold it in any case and hides the others,
    // "Todos" included; the list sends its current entry.
    void filtroDeNomes()
    {
        sessaoJanela j;
        j.definir(62, QStringLiteral("12000201,080003013"));
        j.abrir(62, {[](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>(QStringLiteral("listaMotoristas"));
            QVERIFY(lista);
            QCOMPARE(lista->minimumHeight(), 100);
            QCOMPARE(lista->currentRow(), 0);
            QCOMPARE(widget<QLineEdit>(d)->height(), 23);
            QTest::keyClicks(widget<QLineEdit>(d), QStringLiteral("LI"));
            QStringList visiveis;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->item(i)->isHidden())
                    visiveis << lista->item(i)->text();
            QCOMPARE(visiveis, QStringList{"ana lima"});
            lista->setCurrentRow(2);
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores, QStringList{"1"});
    }

    // A name typed with a space and Enter, as the operator asks: the report goes for the first
    // driver the filter shows, never for every driver through a hidden "Todos"; a filter that
    // shows none confirms nothing.
    void filtroDeNomesComEnter_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("motorista");  // empty: no report
        QTest::newRow("ana l") << "Ana L" << "2";
        QTest::newRow("bruno s") << "bruno S" << "1";
        QTest::newRow("nenhum") << "Maria S" << "";
    }
    void filtroDeNomesComEnter()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, motorista);
        sessaoJanela j;
        j.definir(62, QStringLiteral("12000201,080003013"));
        bool okLigado = true;
        j.abrir(62, {[&](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>(QStringLiteral("listaMotoristas"));
            QLineEdit* texto = widget<QLineEdit>(d);
            texto->setFocus();
            QTest::keyClicks(texto, filtro);
            okLigado = d.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled();
            QVERIFY(!lista->currentItem() || !lista->currentItem()->isHidden());
            QTest::keyClick(texto, Qt::Key_Return);
            if (d.isVisible())
                cancelar(d);
        }});
        if (motorista.isEmpty()) {
            QVERIFY(!okLigado);
            QCOMPARE(j.pedidos.size(), 0);
        } else {
            QVERIFY(okLigado);
            QCOMPARE(j.pedidos.size(), 1);
            QCOMPARE(j.pedido().valores, QStringList{motorista});
        }
    }

    // The filter of logins, groups or vehicles asks for both lists as their requester (a refusal
    // names the report's window), fills from the answers and gives its code and ids.
    void filtroNaJanela()
    {
        sessaoJanela j;
        QSignalSpy logins(&j.s.conf, SIGNAL(getLogins(QObject*)));
        QSignalSpy grupos(&j.s.conf, &cliConf::carregarGrupoVeiculos);
        j.definir(20, QStringLiteral("09000200|3"));
        j.abrir(20, {[&](QDialog& d) {
            QCOMPARE(logins.size(), 1);
            QCOMPARE(grupos.size(), 1);
            auto* f = d.findChild<FrmRelGruposVeiculos*>();
            QCOMPARE(logins.at(0).at(0).value<QObject*>(), static_cast<QObject*>(f));
            QCOMPARE(grupos.at(0).at(0).value<QObject*>(), static_cast<QObject*>(f));
            QCOMPARE(grupos.at(0).at(1).toULongLong(), 1ull);
            emit j.s.conf.carregarGrupoVeiculosOk(1, {{"4", "Leste"}, {"9", "Oeste"}});
            QCOMPARE(textos(lista(*f)), (QStringList{"Leste", "Oeste"}));
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("labelMaxItensSell"))->text(),
                     QStringLiteral("Seleção máxima de 3 itens"));
            todos(*f)->setChecked(false);
            lista(*f)->item(1)->setSelected(true);
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores, (QStringList{"GS", "9"}));
    }

    // A vehicle combo of a big fleet: the window is built at once with the combo and "Ok"
    // disabled, then gets "Todas" and every plate in plate order; the chosen vehicle is read.
    // Without vehicles there is no "Todas" and nothing to wait for.
    void comboDeVeiculosEmFatias()
    {
        sessaoJanela j;
        const QStringList placas = frotaGrande(j.s.conf, 1200);
        j.definir(40, QStringLiteral("070000005"));
        janelaParametros janela(&j.grade, &j.s.conf, 40, 0, j.s.conf.getRelatorio(40));
        QVERIFY(janela.montar());
        auto* ok = janela.dialogo()->findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* veiculos = widget<QComboBox>(*janela.dialogo());
        QVERIFY(!ok->isEnabled());
        QVERIFY(!veiculos->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kEspera);
        QVERIFY(veiculos->isEnabled());
        const QStringList entradas = entradasCombo(veiculos);
        QCOMPARE(entradas.size(), placas.size() + 1);
        QCOMPARE(entradas.first(), QStringLiteral("Todas=0"));
        QStringList lidas;
        for (int i = 1; i < entradas.size(); ++i)
            lidas << entradas.at(i).section(QLatin1Char('='), 0, 0);
        QCOMPARE(lidas, placas);
        veiculos->setCurrentIndex(2);
        janela.ler();
        QCOMPARE(janela.valores(), QStringList{entradas.at(2).section(QLatin1Char('='), 1)});

        sessaoJanela vazia;
        vazia.definir(40, QStringLiteral("070000005"));
        vazia.abrir(40, {[&](QDialog& d) {
            QVERIFY(d.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
            QCOMPARE(widget<QComboBox>(d)->count(), 0);
            confirmar(d);
        }});
        QCOMPARE(vazia.pedido().valores, QStringList{QString()});
    }

    // The filter shown on vehicles while the fleet is read: busy, nothing listed and "Ok" held;
    // then every vehicle in plate order, and one can be chosen. Back on groups it is not busy.
    void filtroDeVeiculosEmFatias()
    {
        sessaoJanela j;
        const QStringList placas = frotaGrande(j.s.conf, 2400);
        j.definir(20, QStringLiteral("09000200|3"));
        janelaParametros janela(&j.grade, &j.s.conf, 20, 0, j.s.conf.getRelatorio(20));
        QVERIFY(janela.montar());
        auto* ok = janela.dialogo()->findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* f = janela.dialogo()->findChild<FrmRelGruposVeiculos*>();
        QList<bool> avisos;
        QObject::connect(f, &FrmRelGruposVeiculos::ocupado, f, [&](bool sim) { avisos << sim; });
        QVERIFY(ok->isEnabled());  // on groups nothing waits for the fleet
        combo(*f)->setCurrentIndex(2);
        QVERIFY(f->carregando());
        QVERIFY(!ok->isEnabled());
        QCOMPARE(lista(*f)->count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kEspera);
        QCOMPARE(avisos, (QList<bool>{true, false}));
        QCOMPARE(textos(lista(*f)), placas);

        combo(*f)->setCurrentIndex(1);
        combo(*f)->setCurrentIndex(2);  // the fleet is there: its items are made again
        combo(*f)->setCurrentIndex(1);  // and left before they are in
        QVERIFY(ok->isEnabled());
        combo(*f)->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kEspera);
        QCOMPARE(lista(*f)->count(), placas.size());
        todos(*f)->setChecked(false);
        lista(*f)->item(1)->setSelected(true);
        janela.ler();
        QCOMPARE(janela.valores().value(0), QStringLiteral("VS"));
        QCOMPARE(j.s.conf.getVeiculo(janela.valores().value(1).toUInt()).getVeiplaca(), placas.at(1));
    }

    void formatos_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<int>("formato");
        QTest::newRow("html e csv") << 5 << QStringList{"html=1", "csv=4"} << 1 << 4;
        QTest::newRow("todos") << 31 << QStringList{"html=1", "pdf=2", "csv=4", "Google Earth=8", "Posições=16"} << 3 << 8;
        QTest::newRow("nenhum") << 0 << QStringList{} << -1 << 0;
    }

    // The format list holds the formats the definition's bits allow, in a fixed order.
    void formatos()
    {
        QFETCH(int, bits);
        QFETCH(QStringList, entradas);
        QFETCH(int, escolha);
        QFETCH(int, formato);
        sessaoJanela j;
        j.definir(12, QString(), uint8_t(bits));
        j.abrir(12, {[&](QDialog& d) {
            QCOMPARE(entradasCombo(widget<QComboBox>(d)), entradas);
            if (escolha >= 0)
                widget<QComboBox>(d)->setCurrentIndex(escolha);
            confirmar(d);
        }});
        QCOMPARE(int(j.pedido().formato), formato);
        QCOMPARE(j.pedido().valores, QStringList());
        j.abrir(12, {cancelar});
        QCOMPARE(j.pedidos.size(), 1);
    }

    // A definition that names a command starts it with the row's vehicle and opens no window;
    // an unknown report says so.
    void definicoesDeComando()
    {
        sessaoJanela j;
        QSignalSpy camadas(&j.grade, &tabelaMonitor::getLayoutGruposPontoAtual);
        QSignalSpy embarcados(&j.grade, &tabelaMonitor::getMotoristasEmbarcados);
        QSignalSpy comandos(&j.grade, &tabelaMonitor::executarComando);
        j.definir(60, QString(), 1, 218);
        j.definir(61, QString(), 1, 222);
        j.definir(70, QString(), 1, 81);
        for (uint32_t id : {60u, 61u, 70u})
            j.abrir(id, {}, 815);
        QCOMPARE(j.janelas, 0);
        QCOMPARE(camadas.size(), 1);
        QCOMPARE(camadas.at(0).at(1).toUInt(), 815u);
        QCOMPARE(camadas.at(0).at(0).value<QObject*>(), &j.grade);
        QCOMPARE(embarcados.size(), 1);
        QCOMPARE(comandos.size(), 1);
        QCOMPARE(comandos.at(0).at(1).toUInt(), 81u);
        QCOMPARE(comandos.at(0).at(2).toUInt(), 815u);

        j.abrir(999, {});
        j.grade.montarJanRelatorio(nullptr, 0);
        QCOMPARE(j.s.titulos(), (QStringList{"Erro", "Erro"}));
        QCOMPARE(j.s.caixas->caixas.last().texto, QStringLiteral("Relatório inexistente!"));
        QCOMPARE(j.pedidos.size(), 0);
    }

    void limites_data()
    {
        QTest::addColumn<uint>("reloid");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<int>("limite");
        const int nenhum = int(limiteRelatorio::nenhum);
        QStringList quinze, dezesseis;
        for (int i = 1; i <= 16; ++i)
            (i <= 15 ? quinze : dezesseis) << QString::number(i);
        dezesseis = quinze + dezesseis;
        QTest::newRow("31 dias") << 47u << QStringList{"01/01/2025 00:00:00", "01/02/2025 23:59:59"} << nenhum;
        QTest::newRow("32 dias") << 47u << QStringList{"01/01/2025 00:00:00", "02/02/2025 00:00:00"}
                                 << int(limiteRelatorio::periodo);
        QTest::newRow("53 longo") << 53u << QStringList{"01/01/2025 23:00:00", "02/02/2025 01:00:00"}
                                  << int(limiteRelatorio::periodo);
        QTest::newRow("50 por datas") << 50u << QStringList{"01/01/2025", "02/02/2025", "1", "7"}
                                      << int(limiteRelatorio::periodo);
        QTest::newRow("50 sem grupo") << 50u << QStringList{"01/01/2025", "05/01/2025", "0", "0"}
                                      << int(limiteRelatorio::grupoMotoristas);
        QTest::newRow("50 com grupo") << 50u << QStringList{"01/01/2025", "05/01/2025", "0", "7"} << nenhum;
        QTest::newRow("15 veiculos") << 49u << QStringList{"a", "b", "0", quinze.join(';'), ""} << nenhum;
        QTest::newRow("16 veiculos") << 51u << QStringList{"a", "b", "0", dezesseis.join(';'), ""}
                                     << int(limiteRelatorio::veiculos);
        QTest::newRow("16 layouts") << 49u << QStringList{"a", "b", "0", "", dezesseis.join(';')}
                                    << int(limiteRelatorio::layouts);
        QTest::newRow("sem regra") << 12u << QStringList{"01/01/2020 00:00:00", "01/01/2025 00:00:00"} << nenhum;
    }

    void limites()
    {
        QFETCH(uint, reloid);
        QFETCH(QStringList, valores);
        QFETCH(int, limite);
        QCOMPARE(int(verificarLimites(reloid, valores, agoraNoServico())), limite);
    }

    // Report 45 may not start more than six months back, the computer's clock deciding.
    void limiteDeIdade()
    {
        const QDateTime agora(QDate(2025, 8, 20), QTime(10, 0));
        const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
        QCOMPARE(verificarLimites(45, {agora.addMonths(-6).addDays(-1).toString(formato)}, agora),
                 limiteRelatorio::idade);
        QCOMPARE(verificarLimites(45, {agora.addMonths(-6).addSecs(60).toString(formato)}, agora),
                 limiteRelatorio::nenhum);
    }

    // A failed limit explains itself under the report's title and opens a fresh window; the
    // values of the second are sent.
    void limiteReabreJanela()
    {
        sessaoJanela j;
        j.definir(47, QStringLiteral("06000000,06000100"));
        const auto periodo = [](const QDateTime& fim) {
            return [fim](QDialog& d) {
                widget<QDateTimeEdit>(d, 0)->setDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
                widget<QDateTimeEdit>(d, 1)->setDateTime(fim);
                confirmar(d);
            };
        };
        j.abrir(47, {periodo(QDateTime(QDate(2025, 2, 2), QTime(0, 0))), periodo(QDateTime(QDate(2025, 2, 1), QTime(23, 59)))});
        QCOMPARE(j.janelas, 2);
        QCOMPARE(j.s.caixas->caixas.size(), 1);
        QCOMPARE(j.s.caixas->caixas.first().titulo, QStringLiteral("Relatório 47"));
        QCOMPARE(j.s.caixas->caixas.first().texto,
                 QStringLiteral("Não foi possível gerar o relatório. \nLimite de dias para geração do relatório é 31 dias."));
        QCOMPARE(j.pedidos.size(), 1);
        QCOMPARE(j.pedido().valores.mid(0, 2), (QStringList{"01/01/2025 00:00:00", "01/02/2025 23:59:00"}));
    }

    // Report 50 asks before it is sent: "Não" opens a fresh window, "Sim" sends.
    void perguntaDoRelatorio50()
    {
        sessaoJanela j;
        j.definir(50, QStringLiteral("04000000,04000100,070002004,070003006"));
        j.s.caixas->respostas << QMessageBox::Ok << QMessageBox::No << QMessageBox::Yes;
        const auto comGrupo = [](QDialog& d) {
            widget<QComboBox>(d, 1)->setCurrentIndex(1);
            confirmar(d);
        };
        j.abrir(50, {confirmar, comGrupo, comGrupo});
        QCOMPARE(j.janelas, 3);
        QCOMPARE(j.s.caixas->caixas.at(0).texto,
                 QStringLiteral("Não foi possível gerar o relatório. \n Selecione um grupo de motoristas."));
        QCOMPARE(j.s.caixas->caixas.at(1).titulo, QStringLiteral("Não há dados calculados para os parâmetros"));
        QCOMPARE(j.pedidos.size(), 1);
        QCOMPARE(j.pedido().valores.mid(2, 2), (QStringList{"0", "7"}));
    }

    // Report 48 untouched by a login that is not a managing company's: after its parameters
    // (2 and 3 swapped) the options in their order.
    void opcoesDaJornada()
    {
        sessaoJanela j;
        j.definir(48, QStringLiteral("06000000,06000100,070002004,070003006"));
        j.abrir(48, {confirmar});
        const QStringList f4 = repetir(4, QStringLiteral("false"));
        QCOMPARE(j.pedido().valores.mid(2),
                 QStringList({"0", "2", "false", "0", "{08:48,08:48,08:48,08:48,08:48,00:00,null}"})
                     + repetir(6, "false") + QStringList{"false"} + repetir(3, "false") + QStringList{"true"}
                     + f4 + QStringList({"false", "false"}));
        QCOMPARE(j.pedido().letras.size(), j.pedido().valores.size());

        // A managing company's login: no "Gerar com ajustes" and only the parameters, swapped.
        j.s.conf.setGerenciadora(true);
        j.definir(47, QStringLiteral("06000000,06000100,070002004,070003006"));
        j.abrir(47, {[](QDialog& d) {
            for (QCheckBox* c : d.findChildren<QCheckBox*>())
                QVERIFY(c->text() != QStringLiteral("Gerar com ajustes"));
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores.size(), 4);
        QCOMPARE(j.pedido().valores.mid(2), (QStringList{"0", "2"}));
    }

    void celulasDaJornada_data()
    {
        QTest::addColumn<QStringList>("digitado");  // Monday first
        QTest::addColumn<QString>("jornada");
        QTest::addColumn<QString>("total");
        QTest::newRow("hora inteira") << QStringList{"7"} << "{07:00,08:48,08:48,08:48,08:48,00:00,null}" << "42:12";
        QTest::newRow("hora e minuto") << QStringList{"8:3"} << "{08:03,08:48,08:48,08:48,08:48,00:00,null}" << "43:15";
        QTest::newRow("letras") << QStringList{"xy"} << "{00:00,08:48,08:48,08:48,08:48,00:00,null}" << "35:12";
        QTest::newRow("vazio") << QStringList{""} << "{null,08:48,08:48,08:48,08:48,00:00,null}" << "35:12";
        QTest::newRow("dsr minusculo") << QStringList{"dsr"} << "{null,08:48,08:48,08:48,08:48,00:00,null}" << "35:12";
        QTest::newRow("semana cheia") << repetir(7, "23:59") << "{23:59,23:59,23:59,23:59,23:59,23:59,23:59}"
                                      << "167:53";
    }

    // Editing a day keeps "hh:mm" or "DSR" and the week's total in step.
    void celulasDaJornada()
    {
        QFETCH(QStringList, digitado);
        QFETCH(QString, jornada);
        QFETCH(QString, total);
        sessaoJanela j;
        j.definir(50, QStringLiteral("04000000,04000100,070002004,070003006"));
        j.abrir(50, {[&](QDialog& d) {
            QTableWidget* t = j.grade.getEstadoRelatorios().tbJornada;
            QVERIFY(t);
            QCOMPARE(t->item(0, 7)->text(), QStringLiteral("44:00"));
            QVERIFY(!(t->item(0, 7)->flags() & Qt::ItemIsEditable));
            for (int dia = 0; dia < digitado.size(); ++dia)
                t->item(0, dia)->setText(digitado.at(dia));
            QCOMPARE(opcoesJornada::textoJornada(t), jornada);
            QCOMPARE(t->item(0, 7)->text(), total);
            cancelar(d);
        }});
    }

    // "Inverter Selecao" twice gives the ticks back; "Marcar Todos" ticks the thirteen.
    void colunasOpcionais()
    {
        sessaoJanela j;
        j.definir(48, QStringLiteral("06000000,06000100"));
        j.abrir(48, {[](QDialog& d) {
            QGroupBox* g = nullptr;
            for (QGroupBox* x : d.findChildren<QGroupBox*>())
                if (x->title() == QStringLiteral("Colunas opcionais do relatório"))
                    g = x;
            QVERIFY(g);
            const QList<QCheckBox*> caixas = g->findChildren<QCheckBox*>();
            QCOMPARE(caixas.size(), 13);
            const auto botao = [g](const char* texto) {
                for (QPushButton* b : g->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String(texto))
                        b->click();
            };
            caixas.at(2)->setChecked(true);
            botao("Inverter Selecao");
            QVERIFY(!caixas.at(2)->isChecked() && caixas.at(3)->isChecked());
            botao("Inverter Selecao");
            QVERIFY(caixas.at(2)->isChecked() && !caixas.at(3)->isChecked());
            botao("Marcar Todos");
            for (QCheckBox* c : caixas)
                QVERIFY(c->isChecked());
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores.count(QStringLiteral("true")), 13 + 1);
    }

    void filtroDeComandos_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("satelital");
        QTest::addColumn<QList<int>>("codigos");
        QTest::newRow("TD50 satelital") << 1 << 0 << 1
            << QList<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 154, 211, 212, 208, 209, 213, 156, 157,
                          159, 109, 225, 223, 224};
        QTest::newRow("modelo 15") << 15 << 0 << 0
            << QList<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 154, 211, 212, 213, 156, 157, 225, 223, 224};
        QTest::newRow("modelo 24") << 24 << 0 << 0 << QList<int>{0, 114, 156, 157};
        QTest::newRow("modelo 10") << 10 << 0 << 0
            << QList<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 213, 156, 157, 359};
        QTest::newRow("sem veiculo") << 0 << 0 << 0
            << QList<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 74, 72, 76, 77, 213, 156, 157};
        QTest::newRow("motos") << 2 << 103 << 1 << QList<int>{0, 107, 9, 114, 213, 156, 157, 109, 51, 50};
    }

    // The commands of report 15 by terminal family, sorted by their texts, "Todos" among them.
    void filtroDeComandos()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(int, satelital);
        QFETCH(QList<int>, codigos);
        const auto entradas = comandosDoRelatorio(uint8_t(modelo), uint8_t(classe), uint8_t(satelital));
        QList<int> obtidos;
        QStringList textos;
        for (const auto& e : entradas) {
            obtidos << e.second;
            textos << e.first;
        }
        QList<int> esperados = codigos;
        std::sort(esperados.begin(), esperados.end());
        std::sort(obtidos.begin(), obtidos.end());
        QCOMPARE(obtidos, esperados);
        QStringList ordenados = textos;
        std::sort(ordenados.begin(), ordenados.end());
        QCOMPARE(textos, ordenados);
    }

    // In the window the filter starts on "Todos" and sends the chosen command's code.
    void filtroDeComandosNaJanela()
    {
        sessaoJanela j;
        j.definir(15, QStringLiteral("06000000,06000100"));
        j.abrir(15, {[](QDialog& d) {
            QComboBox* c = widget<QComboBox>(d, 1);
            QCOMPARE(c->currentText(), QStringLiteral("Todos"));
            c->setCurrentIndex(c->findText(QStringLiteral("Bloqueio")));
            confirmar(d);
        }});
        QCOMPARE(j.pedido().valores.size(), 3);
        QCOMPARE(j.pedido().valores.last(), QStringLiteral("2"));
    }

    // Only the grid's own temporary connection sends the pending request: the last one.
    void pedidoPendente()
    {
        sessaoJanela j;
        j.definir(12, QStringLiteral("020003011|999"));
        j.abrir(12, {confirmar});
        // Another report while the first waits: it takes the first one's viewer over.
        QPointer<frmRelatorio> primeiro = j.visor();
        j.definir(3, QStringLiteral("020003011|999|30"));
        j.abrir(3, {confirmar}, 0, true);
        QCOMPARE(j.pedidos.size(), 2);
        QCOMPARE(j.pedido().reloid, 3u);
        QCOMPARE(j.pedido().valores, QStringList{"30"});
        QVERIFY(primeiro && primeiro->isVisible() && j.visor() == primeiro);
        QCOMPARE(primeiro->pedido(), j.pedido().chave());
        QVERIFY(esperaAbertura::da(primeiro)->aguardando());
        // The same one again while it waits: its viewer comes forward, nothing more is asked.
        j.abrir(3, {confirmar}, 0, true);
        QCOMPARE(j.pedidos.size(), 2);
        j.abrir(3, {confirmar});
        QCOMPARE(j.pedidos.size(), 3);
        QCOMPARE(j.pedido().reloid, 3u);
        QObject outro;
        tcpClient temporaria(nullptr, &j.s.conf, nullptr, tcpClient::temporaria, nullptr);
        const uint16_t alheio = j.s.conf.novoComando(85, QVariant(), &outro);
        const int tickets = j.s.conf.quantidadeComandos();
        j.grade.reportOk(alheio, &temporaria);
        QCOMPARE(j.s.conf.quantidadeComandos(), tickets);  // nothing sent: no ticket taken
    }

    // ---- through the main window

    void pelaJanelaPrincipal_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("rastreado");
        QTest::newRow("login comum") << "teste" << false;
        QTest::newRow("login de e-mail") << "ana@frota.com.br" << true;
    }

    // A report of the menu opens its window; confirmed, request 124 goes on a temporary
    // connection and the use is recorded (449) only for an e-mail login; the answer opens the
    // viewer. Ctrl+A asks for the last commands of the selected vehicle.
    void pelaJanelaPrincipal()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, rastreado);
        simConfig cfg;
        cfg.veiculos = 20;
        simLogin email;
        email.usuario = QStringLiteral("ana@frota.com.br");
        email.login = email.senha = QStringLiteral("ana");
        cfg.logins << email;
        simServidor sim(cfg);
        QVERIFY(sim.escutar(0));
        auto config = abrirConfiguracoes();
        config->clear();
        config->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        config->setValue(QStringLiteral("janConfig/porta"), sim.porta());
        config->sync();
        cliConf conf;
        conf.flagRelatorio = QStringLiteral("s");
        auto gravador = std::make_unique<apresentadorGravador>();
        conf.setApresentador(std::move(gravador));
        const QString login = usuario == QLatin1String("teste") ? usuario : QStringLiteral("ana");
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmLogin*>(w); d && d->isVisible()) {
                    d->ledtUsuario->setText(usuario);
                    d->ledtLogin->setText(login);
                    d->ledtSenha->setText(login);
                    d->btnOk->click();
                }
        });
        frmMain janela(&conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(janela.getEstadoLogin(), 1, kEspera);

        QMenu* menu = janela.findChild<QMenu*>(QStringLiteral("menuRelatorios"));
        QAction* velocidade = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toString() == QLatin1String("12"))
                velocidade = a;
        QVERIFY(velocidade);
        QTimer vigia;
        int janelas = 0;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !widget<QSpinBox>(*d))
                return;
            ++janelas;
            QCOMPARE(widget<QSpinBox>(*d)->value(), 10);
            confirmar(*d);
        });
        vigia.start(5);
        velocidade->trigger();
        QCOMPARE(janelas, 1);
        QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        simQuadro pedido;
        for (const simQuadro& q : sim.recebidos())
            if (q.codigo == 124)
                pedido = q;
        QVERIFY(pedido.conexao != sim.conexaoPrincipal() && pedido.conexao != sim.conexaoEventos());
        QCOMPARE(pedido.elementos.mid(0, 6), (QList<QByteArray>{simcodec::u32(12), simcodec::u32(0), simcodec::u8(1),
                                                                 "10", simcodec::u32(0), "s"}));
        QCOMPARE(pedido.elementos.size(), 8);
        QTRY_VERIFY(janela.findChild<frmRelatorio*>());
        QTRY_VERIFY(janela.findChild<frmRelatorio*>()->isVisible());
        QVERIFY(esperarOcioso(sim, &janela));
        bool registrado = false;
        for (const simQuadro& q : sim.recebidos())
            if (q.codigo == 449) {
                registrado = true;
                QCOMPARE(q.conexao, sim.conexaoPrincipal());
                QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(12), "EXIBIR"}));
            }
        QCOMPARE(registrado, rastreado);

        auto* grade = janela.findChild<tabelaMonitor*>();
        grade->selectRow(0);
        const uint32_t veioid = grade->getVeioidSelecionado();
        QVERIFY(veioid != 0);
        sim.limparRecebidos();
        emit janela.findChild<QShortcut*>(QStringLiteral("atalhoUltimosComandos"))->activated();
        QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        for (const simQuadro& q : sim.recebidos())
            if (q.codigo == 124) {
                QCOMPARE(q.elementos.mid(0, 3), (QList<QByteArray>{simcodec::u32(19), simcodec::u32(veioid), simcodec::u8(1)}));
                QCOMPARE(q.elementos.at(5), QByteArray("10"));
            }
        vigia.stop();
    }

    // Ctrl+A pressed again on the same vehicle while its report waits is the same request,
    // though the clock went on into the next minute (the period it asks follows the clock): one
    // report is asked and its viewer is brought forward. Another vehicle's replaces it.
    void ultimosComandosNoMinutoSeguinte()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* grade = j.janela->findChild<tabelaMonitor*>();
        QDateTime agora(QDate(2024, 5, 1), QTime(10, 0, 59));
        grade->setRelogio([&agora] { return agora; });
        j.sim->roteiroSilenciar(124);
        grade->selectRow(0);
        auto* atalho = j.janela->findChild<QShortcut*>(QStringLiteral("atalhoUltimosComandos"));
        const auto pedidos = [&j] {
            int n = 0;
            for (const simQuadro& q : j.sim->recebidos())
                n += q.codigo == 124 ? 1 : 0;
            return n;
        };
        j.sim->limparRecebidos();
        emit atalho->activated();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }));
        QPointer<frmRelatorio> visor = j.janela->findChild<frmRelatorio*>();
        QVERIFY(visor && carregando(visor));
        agora = agora.addSecs(1);
        emit atalho->activated();
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCOMPARE(pedidos(), 1);
        QVERIFY(visor && visor->isVisible() && carregando(visor));

        grade->selectRow(1);
        emit atalho->activated();
        QVERIFY(j.sim->esperarQuadro([&pedidos](const simQuadro&) { return pedidos() == 2; }));
        j.sim->roteiroLimpar(124);
    }

    // The report's temporary connection breaks before its answer is in: the viewer's wait ends
    // then (its bound is far off), failed, with one box naming it that says the connection
    // broke, however it broke.
    void conexaoDoRelatorioCai_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("a byte too many after the connection's answer") << 0;
        QTest::newRow("closed by the service") << 1;
        QTest::newRow("closed inside the answer") << 2;
    }
    void conexaoDoRelatorioCai()
    {
        QFETCH(int, modo);
        limiteLongo limite;
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        if (modo == 0)
            j.sim->roteiroResponder(85, [](const simQuadro&) { return QByteArray(1, '\0'); });
        else
            j.sim->roteiroSilenciar(124);
        simQuadro pedido;
        QPointer<frmRelatorio> visor = ultimosComandos(j, pedido);
        QVERIFY(visor);
        if (modo == 2) {
            // The header and the first bytes of a list that says more are coming.
            const QByteArray inicio = QByteArray("A") + simcodec::u16(124) + simcodec::u16(pedido.ticket) + QByteArray(1, 3);
            j.sim->enviarBruto(pedido.conexao, inicio);
        }
        if (modo != 0)
            j.sim->fecharConexao(pedido.conexao);
        QTRY_VERIFY(visor && esperaAbertura::da(visor)->falhou());
        QVERIFY(visor->isVisible());
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCoreApplication::processEvents();
        QList<caixaGravada> ditas;
        for (const caixaGravada& c : j.caixas->caixas)
            if (c.titulo == visor->windowTitle() || c.texto.contains(visor->windowTitle()))
                ditas << c;
        QCOMPARE(ditas.size(), 1);
        QVERIFY2(ditas.first().texto.contains(QStringLiteral("a conexão com o servidor caiu")), qPrintable(ditas.first().texto));
    }

    // The service lost while a report's viewer waits on its temporary connection: killed (every
    // connection closed in one turn, the report's first or the main one's; or the report's
    // close heard by the client before the main one's is sent), or only the main connection
    // closed. One box, the loss's; the viewer, a window of the session, closes with it, and its
    // bound (shortened while the box is up) says nothing: not under the box, not after. Once
    // with the operator's own box, answered by its OK.
    void servicoPerdidoComRelatorio_data()
    {
        QTest::addColumn<QString>("perda");
        QTest::addColumn<bool>("deVerdade");
        QTest::newRow("temporária primeiro") << "temporária primeiro" << false;
        QTest::newRow("temporária ouvida antes") << "temporária ouvida antes" << false;
        QTest::newRow("principal primeiro") << "principal primeiro" << false;
        QTest::newRow("só a principal") << "só a principal" << false;
        QTest::newRow("temporária primeiro, caixa de verdade") << "temporária primeiro" << true;
    }
    void servicoPerdidoComRelatorio()
    {
        QFETCH(QString, perda);
        QFETCH(bool, deVerdade);
        constexpr int kCurto = 40;
        limiteLongo limite;
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        j.sim->roteiroSilenciar(124);
        simQuadro pedido;
        QPointer<frmRelatorio> visor = ultimosComandos(j, pedido);
        QVERIFY(visor && carregando(visor));
        QPointer<esperaAbertura> espera = esperaAbertura::da(visor);
        QString aoAbrir;
        const auto olhar = [&] {
            aoAbrir = QStringLiteral("estado %1, visor %2").arg(j.janela->getEstadoLogin()).arg(visor && visor->isVisible());
            if (espera)
                espera->setLimiteMs(kCurto);  // a wait still under way would run out now
            depoisDoLimite(kCurto);
        };
        if (deVerdade) {
            j.caixas->deVerdade = true;
            noModal<QMessageBox>([&](QMessageBox* caixa) {
                olhar();
                clicarOk(caixa);
            });
        } else {
            j.caixas->reter = QStringLiteral("Falha na conexão");
            j.caixas->enquantoAberta = olhar;
        }
        // A box that comes under the one held is answered at once, and counted.
        QTimer outras;
        connect(&outras, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<QMessageBox*>(w); c && c->isVisible() && c->windowTitle() != QStringLiteral("Falha na conexão"))
                    c->done(QMessageBox::Ok);
        });
        outras.start(5);
        const int principal = j.sim->conexaoPrincipal(), eventos = j.sim->conexaoEventos();
        const auto temporariasAbertas = [&j] {
            int n = 0;
            for (const tcpClient* c : j.janela->findChildren<tcpClient*>())
                n += c->getTipo() == tcpClient::temporaria && c->state() == QAbstractSocket::ConnectedState ? 1 : 0;
            return n;
        };
        if (perda == QStringLiteral("temporária ouvida antes")) {
            const int abertas = temporariasAbertas();
            j.sim->fecharConexao(pedido.conexao);
            QTRY_COMPARE(temporariasAbertas(), abertas - 1);
            // What its close set off has run (a look at it a few turns later): the viewer waits
            // on, the main connection's word not in yet.
            QVERIFY(depoisDoLimite(kCurto));
            QVERIFY(visor && carregando(visor));
        }
        if (perda == QStringLiteral("temporária primeiro"))
            j.sim->fecharConexao(pedido.conexao);
        j.sim->fecharConexao(principal);
        if (perda != QStringLiteral("só a principal")) {
            j.sim->fecharConexao(eventos);
            j.sim->fecharConexao(pedido.conexao);
        }
        QTRY_COMPARE(j.janela->getEstadoLogin(), 0);
        QTRY_VERIFY(!aoAbrir.isEmpty());
        QVERIFY(depoisDoLimite(qMax(kCurto, frmMain::kQuedaDoServicoMs)));
        outras.stop();
        j.caixas->deVerdade = false;
        QStringList ditas;
        for (const caixaGravada& c : j.caixas->caixas)
            ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QCOMPARE(ditas, QStringList{QStringLiteral("Falha na conexão: Conexão encerrada pelo servidor.")});
        QCOMPARE(aoAbrir, QStringLiteral("estado 0, visor 0"));
        QVERIFY(!visor || !visor->isVisible());
    }

    // A report's block is restored on a worker once its answer is read (held here until the
    // test lets it go). Its viewer closed, or the session ended, meanwhile: nothing is shown
    // and nothing said once it is restored, whether it waited in a viewer or opens one of its
    // own; left alone, it shows as usual.
    void restauradoDepoisDoFim_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("comVisor");
        QTest::newRow("nada, no visor") << "nada" << true;
        QTest::newRow("nada, sem visor") << "nada" << false;
        QTest::newRow("visor fechado") << "visor fechado" << true;
        QTest::newRow("sessão encerrada, no visor") << "sessão encerrada" << true;
        QTest::newRow("sessão encerrada, sem visor") << "sessão encerrada" << false;
    }
    void restauradoDepoisDoFim()
    {
        QFETCH(QString, fim);
        QFETCH(bool, comVisor);
        limiteLongo limite;
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* cmds = j.janela->findChild<comandos*>();
        struct retido {
            retido() { descompactacao::segurar(true); }
            ~retido() { descompactacao::segurar(false); }
        } restauroRetido;
        QPointer<frmRelatorio> visor;
        QObject eu;
        if (comVisor) {
            simQuadro pedido;
            visor = ultimosComandos(j, pedido);
            QVERIFY(visor);
        } else {
            // A request without a viewer: its report opens one of its own.
            auto* temporaria = new tcpClient(j.janela.get(), j.conf.get(), cmds, tcpClient::temporaria, nullptr);
            temporaria->setServPorta(j.conf->getServidor(), j.conf->getPorta());
            QVERIFY(temporaria->conectar());
            QSignalSpy pronta(cmds, &comandos::reportOk);
            temporaria->report(&eu);
            QTRY_VERIFY(!pronta.isEmpty());
            temporaria->getRelatorio2(&eu, 2, 0, QStringLiteral("ss"),
                                      {QStringLiteral("01/01/2025 00:00:00"), QStringLiteral("02/01/2025 00:00:00")}, 1);
        }
        QTRY_COMPARE(descompactacao::emEspera(), 1);  // the answer is read, its block held
        QCOMPARE(filaDescompactacao::de(cmds)->pendentes(), 1);
        if (fim == QStringLiteral("visor fechado")) {
            visor->close();
        } else if (fim == QStringLiteral("sessão encerrada")) {
            j.sim->fecharConexao(j.sim->conexaoPrincipal());
            j.sim->fecharConexao(j.sim->conexaoEventos());
            QTRY_COMPARE(j.janela->getEstadoLogin(), 0);
        }
        descompactacao::segurar(false);
        QTRY_COMPARE(filaDescompactacao::de(cmds)->pendentes(), 0);
        if (fim == QStringLiteral("nada")) {
            QTRY_VERIFY(cmds->getJanelaRelatorio() && cmds->getJanelaRelatorio()->isVisible());
            QVERIFY(cmds->getJanelaRelatorio()->getQuantidadePaginas() >= 1);
            QVERIFY(!comVisor || cmds->getJanelaRelatorio() == visor.data());
            return;
        }
        QVERIFY(depoisDoLimite(50));  // a viewer would show a turn after it is built
        QVERIFY(!cmds->getJanelaRelatorio());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<frmRelatorio*>(w) || !w->isVisible(), qPrintable(w->windowTitle()));
        for (const caixaGravada& c : j.caixas->caixas)
            QCOMPARE(c.titulo, QStringLiteral("Falha na conexão"));  // the loss's own, nothing of the report
    }

    // The periods asked of the service, with no field to show them, are on its clock whatever
    // the machine's zone (UTC+14 here, 17 hours ahead of the service) and the operator's
    // (UTC-5): each ends at the service's now and starts its span before, as the frame says.
    void periodosNoRelogioDoServico()
    {
        const fusoMaquina kiritimati("Pacific/Kiritimati");
        const QTimeZone sp("America/Sao_Paulo");
        const auto agoraSp = [&sp](const QString& corte) {
            const QDateTime c = relogioParede::campos(QDateTime::currentDateTimeUtc().toTimeZone(sp));
            return relogioParede::ler(c.toString(corte), corte);  // cut to what the frame keeps
        };
        const QDateTime antesLogin = agoraSp(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        const QDateTime depoisLogin = agoraSp(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        j.conf->setTimeZone(QTimeZone("America/Rio_Branco"));
        j.janela->findChild<tabelaMonitor*>()->selectRow(0);
        j.sim->roteiroSilenciar(124);
        const int horas = j.conf->getHorasOcorrencias();
        const struct {
            const char* nome;
            const char* atalho;  // none: sent at login
            uint16_t codigo;
            int inicio;  // the element of the start; the end follows it
            const char* formato;
            int meses;   // the span: months, or else the hours of the occurrences
        } linhas[] = {
            {"ocorrências pendentes do login", nullptr, 42, 2, "yyyy-MM-dd hh:mm:ss", 0},
            {"Ctrl+A, últimos comandos", "atalhoUltimosComandos", 124, 3, "dd/MM/yyyy hh:mm", 3},
            {"Ctrl+D, últimas posições", "atalhoUltimasPosicoes", 15, 1, "yyyy-MM-dd hh:mm", 3},
        };
        for (const auto& l : linhas) {
            const QString formato = QString::fromLatin1(l.formato);
            QDateTime antes = antesLogin, depois = depoisLogin;
            if (l.atalho) {
                j.sim->limparRecebidos();
                antes = agoraSp(formato);
                emit j.janela->findChild<QShortcut*>(QLatin1String(l.atalho))->activated();
                QVERIFY2(j.sim->esperarQuadro([&l](const simQuadro& q) { return q.codigo == l.codigo; }), l.nome);
                depois = agoraSp(formato);
            }
            simQuadro pedido;
            for (const simQuadro& q : j.sim->recebidos())
                if (q.codigo == l.codigo)
                    pedido = q;
            QVERIFY2(pedido.codigo == l.codigo, l.nome);
            const QString textoInicio = QString::fromLatin1(pedido.elementos.value(l.inicio));
            const QString textoFim = QString::fromLatin1(pedido.elementos.value(l.inicio + 1));
            const QDateTime inicio = relogioParede::ler(textoInicio, formato);
            const QDateTime fim = relogioParede::ler(textoFim, formato);
            const QString diz = QStringLiteral("%1: %2 a %3, agora no serviço entre %4 e %5")
                                    .arg(QString::fromUtf8(l.nome), textoInicio, textoFim, antes.toString(formato),
                                         depois.toString(formato));
            QVERIFY2(fim >= antes && fim <= depois, qPrintable(diz));
            QVERIFY2(inicio == (l.meses ? fim.addMonths(-l.meses) : fim.addSecs(-qint64(horas) * 3600)), qPrintable(diz));
        }
    }

    // The report's answer comes and cannot be read (a number in 9 bytes, refused in step; a
    // list short of its sizes): the viewer's wait ends at once, failed, with one box naming it
    // that says the answer could not be read, and no other box about it.
    void relatorioIlegivel_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        using simcodec::construtor;
        QTest::newRow("u32 em 9 bytes") << construtor().valor(QByteArray(9, '\x01')).u32(0).bytes();
        QTest::newRow("um tamanho só") << construtor().u32(10).bytes();
    }
    void relatorioIlegivel()
    {
        QFETCH(QByteArray, corpo);
        limiteLongo limite;
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        j.sim->roteiroSilenciar(124);
        simQuadro pedido;
        QPointer<frmRelatorio> visor = ultimosComandos(j, pedido);
        QVERIFY(visor);
        QList<QSignalSpy*> avisos;
        for (tcpClient* c : j.janela->findChildren<tcpClient*>())
            avisos << new QSignalSpy(c, &tcpClient::novoEvento);
        const auto liberar = qScopeGuard([&avisos] { qDeleteAll(avisos); });
        j.sim->responder(pedido.conexao, 124, pedido.ticket, corpo);
        QTRY_VERIFY(visor && esperaAbertura::da(visor)->falhou());
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCoreApplication::processEvents();
        QVERIFY(visor->isVisible());
        QCOMPARE(j.caixas->caixas.size(), 1);
        const caixaGravada c = j.caixas->caixas.first();
        QVERIFY2(c.texto.contains(visor->windowTitle()) && c.texto.contains(QStringLiteral("não pôde ser lida")),
                 qPrintable(c.texto));
        for (const QSignalSpy* s : avisos)
            QCOMPARE(s->count(), 0);  // no "unexpected answer" besides
    }

    // ---- the paged viewer

    void paginas_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("duas") << QByteArray("A\0B\0", 4) << QStringList{"A", "B"};
        QTest::newRow("vazia no meio") << QByteArray("A\0\0B\0", 5) << QStringList{"A", "", "B"};
        QTest::newRow("vazia no inicio") << QByteArray("\0A\0", 3) << QStringList{"", "A"};
        QTest::newRow("sem paginas") << QByteArray("A", 1) << QStringList{};
        QTest::newRow("aspas e quebras") << QByteArray("<p class=\"x\">a\r\nb</p>") + QByteArray(1, '\0')
                                         << QStringList{"<p class='x'>ab</p>"};
        QTest::newRow("celula vazia")
            << QByteArray("<td style=\"border-top-style: hidden; border-left-style: hidden;\"></td>") + QByteArray(1, '\0')
            << QStringList{"<td width = '10%' style='border-top-style: hidden; border-left-style: hidden;'>"
                           "<div style='min-width:120px;min-height:30px'></div></td>"};
    }

    // Pages are the texts between NULs, shown as they are (nothing after the markup); moving
    // past either end does nothing.
    void paginas()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QStringList, textos);
        sessaoTeste s;
        auto v = visualizador(&s.conf, buffer);
        QCOMPARE(v->getQuantidadePaginas(), textos.size());
        for (int i = 0; i < textos.size(); ++i)
            QCOMPARE(v->textoPagina(i), textos.at(i));
        QCOMPARE(v->textoPagina(textos.size()), QString());
        QCOMPARE(v->textoPagina(-1), QString());
        QCOMPARE(v->getPaginaAtual(), 0);
        v->actPgAnt_triggered();
        v->actPgIni_triggered();
        QCOMPARE(v->getPaginaAtual(), 0);
        v->actPgUlt_triggered();
        QCOMPARE(v->getPaginaAtual(), qMax(0, int(textos.size()) - 1));
        v->actPgProx_triggered();
        QCOMPARE(v->getPaginaAtual(), qMax(0, int(textos.size()) - 1));
        if (textos.size() >= 2) {
            v->actPgAnt_triggered();
            QCOMPARE(v->getPaginaAtual(), int(textos.size()) - 2);
            QCOMPARE(v->pagina()->document()->toHtml().contains(QStringLiteral("Página")), false);
        }
    }

    // Long pages are made on a worker and shown in one step: whichever way the reader pages
    // (and after a zoom), the page shown is the one asked for, laid out as the page browser
    // laid out its own markup before.
    void paginasLongasComoAntes()
    {
        sessaoTeste s;
        QStringList paginas;
        for (int p = 1; p <= 4; ++p) {
            QString t = QStringLiteral("<html><body><h2>Página %1</h2><table border=\"1\">").arg(p);
            for (int i = 0; i < 300 + 40 * p; ++i)
                t += QStringLiteral("<tr><td>ABC%1</td><td>\"10:%2\"</td><td width=\"5%\"></td></tr>\r\n")
                         .arg(i)
                         .arg(i % 60);
            paginas << t + QStringLiteral("</table></body></html>");
        }
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml(paginas));
        QVERIFY(v->textoPagina(0).size() > documentosPagina::kCurta);
        v->resize(800, 600);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTextBrowser antes;  // the old way: the browser reads the page's markup itself
        antes.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        antes.resize(v->pagina()->size());
        antes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&antes, kEspera));
        const auto confere = [&](int32_t pagina) {
            QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), pagina, kEspera);
            QCOMPARE(v->getPaginaAtual(), pagina);
            antes.setFont(v->pagina()->font());
            antes.setHtml(v->textoPagina(pagina));
            QVERIFY(v->pagina()->toPlainText().contains(QStringLiteral("Página %1").arg(pagina + 1)));
            QCOMPARE(v->pagina()->document()->toHtml(), antes.toHtml());
            QCOMPARE(v->pagina()->document()->size(), antes.document()->size());
        };
        confere(0);
        v->actPgProx_triggered();
        confere(1);
        v->actPgAnt_triggered();
        confere(0);
        v->actPgUlt_triggered();
        confere(3);
        v->actZoomMais_triggered();
        v->actPgIni_triggered();
        confere(0);
        v->actPgProx_triggered();
        confere(1);
    }

    // Copying a page whose header cells are hidden gives its text; reading the clipboard used to
    // crash in Qt's HTML export of such a cell.
    void copiaDePaginaComCelulasOcultas()
    {
        sessaoTeste s;
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml(
                                           {QStringLiteral("<table border=\"1\"><tr><td style=\"border-top-style: hidden; "
                                                           "border-left-style: hidden;\"></td><td>Placa</td></tr>"
                                                           "<tr><td>1</td><td>ABC1234</td></tr></table>")}));
        v->pagina()->selectAll();
        v->pagina()->copy();
        const QMimeData* copiado = QApplication::clipboard()->mimeData();
        QVERIFY(copiado);
        QVERIFY(copiado->text().contains(QStringLiteral("ABC1234")));
        QVERIFY(!copiado->hasHtml());
    }

    // Only report 53 offers the PDF export; Escape closes and the size is remembered.
    void visualizadorAcoesEFechar()
    {
        sessaoTeste s;
        for (uint32_t id : {52u, 53u, 54u}) {
            auto v = visualizador(&s.conf, relatorioDePaginas(2), id);
            QAction* salvar = nullptr;
            for (QAction* a : v->findChildren<QAction*>())
                if (a->text() == QStringLiteral("&Salvar PDF"))
                    salvar = a;
            QVERIFY(salvar);
            QCOMPARE(salvar->isVisible(), id == 53);
            QCOMPARE(salvar->isEnabled(), id == 53);
        }
        auto v = visualizador(&s.conf, relatorioDePaginas(3));
        QCOMPARE(v->windowTitle(), QStringLiteral("Relatório"));
        QVERIFY(v->pagina()->toPlainText().contains(QStringLiteral("Página 1")));
        v->actPgProx_triggered();
        QVERIFY(v->pagina()->toPlainText().contains(QStringLiteral("Página 2")));
        v->resize(700, 500);
        v->show();
        QTest::keyClick(v.get(), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
        QCOMPARE(s.conf.getJanRelatorioSize(), QSize(700, 500));
        QCOMPARE(s.conf.getJanRelatorioMaximizado(), false);
    }

    // A long page shows the scroll bar, a short one none, as before; the long one is shown as it
    // was laid out on the worker, at the width it is shown at.
    void barraDeRolagemComoAntes()
    {
        sessaoTeste s;
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml({tabelaLonga(1, 300), QStringLiteral("<p>curta</p>")}));
        v->resize(700, 500);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 0, kEspera);
        RelatorioPage* visor = v->pagina();
        QTRY_VERIFY(visor->verticalScrollBar()->isVisible());
        QCOMPARE(visor->document()->pageSize().width(), qreal(visor->viewport()->width()));
        v->actPgProx_triggered();
        QCOMPARE(v->paginaExibida(), 1);
        QTRY_VERIFY(!visor->verticalScrollBar()->isVisible());
        QVERIFY(visor->toPlainText().contains(QStringLiteral("curta")));
    }

    // A report link opens the video named by its "videoid" (digits only), whatever the case of
    // the scheme; any other link does nothing and the page stays.
    void linksDeVideo()
    {
        sessaoTeste s;
        auto v = visualizador(&s.conf, relatorioDePaginas(1));
        QSignalSpy videos(v.get(), &frmRelatorio::videoSolicitado);
        for (const char* link : {"NELVICAMERAS://v?videoid=7", "nelvicameras://v", "nelvicameras://v?videoid=7%27%3B",
                                 "http://exemplo.com/?videoid=8", "videoevento://9"})
            v->pagina()->acceptNavigationRequest(QUrl(QString::fromLatin1(link)));
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.at(0).at(0).toString(), QStringLiteral("7"));
        QVERIFY(v->pagina()->toPlainText().contains(QStringLiteral("Página 1")));
    }

    // A page looks as the page browser showed its markup, made on the spot or on the worker:
    // same sizes, same pixels at the top and half-way down, zoomed in or not.
    void mesmoAspectoDoNavegador_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::newRow("short") << QStringLiteral("<h2>Página 1</h2><p>curta <a href='nelvicameras://v?videoid=1'>vídeo</a>"
                                                 " e <b>negrito</b></p><ul><li>um</li><li>dois</li></ul>");
        QTest::newRow("long table") << tabelaLonga(1, 400);
    }
    void mesmoAspectoDoNavegador()
    {
        QFETCH(QString, pagina);
        sessaoTeste s;
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml({pagina, pagina}));
        v->resize(800, 600);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 0, kEspera);
        RelatorioPage* visor = v->pagina();
        for (int zoom : {0, 2}) {
            QTRY_COMPARE_WITH_TIMEOUT(visor->document()->defaultFont(), visor->font(), kEspera);
            QTextBrowser antes;  // laid out once, at the width it is shown at
            antes.setOpenLinks(false);
            antes.zoomIn(zoom);
            antes.resize(visor->size());
            antes.setVerticalScrollBarPolicy(visor->verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn
                                                                                     : Qt::ScrollBarAlwaysOff);
            antes.show();
            QVERIFY(QTest::qWaitForWindowExposed(&antes, kEspera));
            antes.setHtml(v->textoPagina(0));
            antes.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            QCOMPARE(visor->viewport()->size(), antes.viewport()->size());
            QCOMPARE(visor->document()->size(), antes.document()->size());
            QCOMPARE(visor->document()->toHtml(), antes.toHtml());
            QTRY_COMPARE(antes.verticalScrollBar()->maximum(), visor->verticalScrollBar()->maximum());
            QCOMPARE(visor->viewport()->grab().toImage(), antes.viewport()->grab().toImage());
            visor->verticalScrollBar()->setValue(visor->verticalScrollBar()->maximum() / 2);
            antes.verticalScrollBar()->setValue(antes.verticalScrollBar()->maximum() / 2);
            QCOMPARE(visor->viewport()->grab().toImage(), antes.viewport()->grab().toImage());
            visor->verticalScrollBar()->setValue(0);
            v->actZoomMais_triggered();
            v->actZoomMais_triggered();
        }
    }

    // A click on a video link opens its video, as the browser's did, and so does Enter on a link
    // reached with Tab; a drag onto it selects and opens nothing. The pointer is a hand over a
    // link only, and the context menu copies it.
    void linkClicado()
    {
        sessaoTeste s;
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml({QStringLiteral(
                                           "<p><a href='nelvicameras://v?videoid=7'>VIDEO_DA_OCORRENCIA</a> "
                                           "texto</p><p>outra linha, <a href='nelvicameras://v?videoid=8'>segundo</a>"
                                           "</p>")}));
        v->resize(600, 400);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTRY_COMPARE(v->paginaExibida(), 0);
        RelatorioPage* visor = v->pagina();
        QWidget* vista = visor->viewport();
        QSignalSpy videos(v.get(), &frmRelatorio::videoSolicitado);
        const QPoint link(20, 10);
        const QPoint fora(vista->width() - 20, 10);
        QCOMPARE(visor->anchorAt(link), QStringLiteral("nelvicameras://v?videoid=7"));
        QCOMPARE(visor->anchorAt(fora), QString());
        const auto mover = [&](const QPoint& p, Qt::MouseButtons botoes) {
            QMouseEvent e(QEvent::MouseMove, p, Qt::NoButton, botoes, Qt::NoModifier);
            QApplication::sendEvent(vista, &e);
        };
        mover(link, Qt::NoButton);
        QCOMPARE(vista->cursor().shape(), Qt::PointingHandCursor);
        mover(fora, Qt::NoButton);
        QCOMPARE(vista->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseClick(vista, Qt::LeftButton, {}, link);
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.at(0).at(0).toString(), QStringLiteral("7"));
        QTest::mousePress(vista, Qt::LeftButton, {}, fora);
        mover(link, Qt::LeftButton);
        QTest::mouseRelease(vista, Qt::LeftButton, {}, link);
        QCOMPARE(videos.size(), 1);
        QVERIFY(visor->textoSelecionado().contains(QStringLiteral("texto")));
        QVERIFY(visor->toPlainText().contains(QStringLiteral("VIDEO_DA_OCORRENCIA")));

        QApplication::setActiveWindow(v.get());
        visor->setFocus();
        QTRY_VERIFY(visor->hasFocus());
        QTest::keyClick(visor, Qt::Key_Tab);
        QCOMPARE(visor->textoSelecionado(), QStringLiteral("segundo"));
        QTest::keyClick(visor, Qt::Key_Return);
        QCOMPARE(videos.size(), 2);
        QCOMPARE(videos.at(1).at(0).toString(), QStringLiteral("8"));
        QTest::keyClick(visor, Qt::Key_Backtab);
        QCOMPARE(visor->textoSelecionado(), QStringLiteral("VIDEO_DA_OCORRENCIA"));
        QTest::keyClick(visor, Qt::Key_Enter);
        QCOMPARE(videos.size(), 3);
        QCOMPARE(videos.at(2).at(0).toString(), QStringLiteral("7"));

        QStringList itens;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (!a->isSeparator())
                        itens << a->text().section(QLatin1Char('\t'), 0, 0) + (a->isEnabled() ? "" : " (off)");
                for (QAction* a : menu->actions())
                    if (a->text().startsWith(QStringLiteral("Copy &Link")))
                        a->trigger();
                menu->close();
            }
        });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, link, vista->mapToGlobal(link));
        QApplication::sendEvent(vista, &menu);
        QCOMPARE(itens, (QStringList{"&Copy", "Copy &Link Location", "Select All"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("nelvicameras://v?videoid=7"));
    }

    // A zoom lays a long page out again on the worker: the page shown is not laid out again
    // here and stays until the new one is in; zoomed back, the page as it was returns at once.
    // A page asked with the old zoom and still on the worker when the zoom changes is dropped:
    // the page comes in with the new one.
    void zoomNoTrabalhador()
    {
        sessaoTeste s;
        QStringList paginas;
        for (int p = 1; p <= 5; ++p)
            paginas << tabelaLonga(p, 300);
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml(paginas));
        v->resize(800, 600);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 0, kEspera);
        RelatorioPage* visor = v->pagina();
        // The page's length brings the scroll bar a turn later: its width change comes first.
        QTRY_VERIFY_WITH_TIMEOUT(visor->verticalScrollBar()->isVisible(), kEspera);
        QSignalSpy refazer(visor, &visorDocumento::refazer);
        const QTextDocument* primeiro = visor->document();
        const QFont fonte = primeiro->defaultFont();
        // A pass of the layout here redraws it; the size the worker's pass reports late, once the
        // page is here, is no pass.
        int refeito = 0;
        connect(primeiro->documentLayout(), &QAbstractTextDocumentLayout::update, [&] { ++refeito; });
        v->actZoomMais_triggered();
        QCOMPARE(visor->document(), primeiro);
        QCOMPARE(primeiro->defaultFont(), fonte);
        QTRY_VERIFY_WITH_TIMEOUT(visor->document() != primeiro, kEspera);
        QCOMPARE(refeito, 0);
        QCOMPARE(visor->document()->defaultFont().pointSizeF(), fonte.pointSizeF() + 1);
        QCOMPARE(v->paginaExibida(), 0);
        QCOMPARE(refazer.size(), 1);
        v->actZoomMenos_triggered();  // undone: the page of the zoom before comes back as it was
        QTRY_COMPARE_WITH_TIMEOUT(visor->document(), primeiro, kEspera);
        QCOMPARE(refeito, 0);

        v->actPgUlt_triggered();  // far from the neighbours made ahead: on the worker
        QCOMPARE(v->paginaExibida(), 0);
        v->actZoomMais_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 4, kEspera);
        QCOMPARE(visor->document()->defaultFont().pointSizeF(), fonte.pointSizeF() + 1);
        QVERIFY(visor->toPlainText().contains(QStringLiteral("Página 5")));
        QCOMPARE(refazer.size(), 3);  // a stale page shown would have asked again
    }

    // A zoom undone gives each page its own document back, in whatever order the pages of the
    // new zoom came in (a neighbour made ahead after the page shown, as on a busy machine).
    void zoomDesfeitoPorPagina()
    {
        documentosPagina docs(nullptr, 1 << 20);  // every page made on the spot
        visorDocumento::formato antes;
        antes.largura = antes.larguraSemBarra = 600;
        antes.altura = 400;
        visorDocumento::formato zoom = antes;
        zoom.fonte.setPointSizeF(antes.fonte.pointSizeF() + 1);
        const auto texto = [](int p) { return [p] { return QStringLiteral("<p>Página %1</p>").arg(p); }; };
        const auto primeira = docs.pedir(0, texto(1), antes);
        const auto segunda = docs.pedir(1, texto(2), antes);
        QVERIFY(primeira && segunda);
        const auto primeiraComZoom = docs.pedir(0, texto(1), zoom);
        QVERIFY(primeiraComZoom && primeiraComZoom != primeira);
        QVERIFY(docs.pedir(1, texto(2), zoom) != segunda);  // the neighbour's arrives last
        QCOMPARE(docs.pedir(0, texto(1), antes), primeira);
        QCOMPARE(docs.pedir(1, texto(2), antes), segunda);
        docs.manter(1, 1);  // a page let go loses its older document too
        QVERIFY(docs.pedir(0, texto(1), zoom) != primeiraComZoom);
    }

    // A new page shows its beginning, as the browser did; a zoom keeps the place.
    void paginaNovaDoInicio()
    {
        sessaoTeste s;
        auto v = visualizador(&s.conf, simRelatorios::paginasHtml({tabelaLonga(1, 300), tabelaLonga(2, 300)}));
        v->resize(800, 600);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get(), kEspera));
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 0, kEspera);
        QScrollBar* barra = v->pagina()->verticalScrollBar();
        QTextBrowser antes;
        antes.resize(v->pagina()->size());
        antes.show();
        antes.setHtml(v->textoPagina(0));
        QTRY_VERIFY(antes.verticalScrollBar()->maximum() > 0);
        antes.verticalScrollBar()->setValue(antes.verticalScrollBar()->maximum() / 2);
        auto* outra = new QTextDocument(&antes);
        outra->setHtml(v->textoPagina(1));
        antes.setDocument(outra);
        QVERIFY(antes.verticalScrollBar()->value() > 0);

        barra->setValue(barra->maximum() / 2);
        v->actPgProx_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(v->paginaExibida(), 1, kEspera);
        QCOMPARE(barra->value(), antes.verticalScrollBar()->value());
        barra->setValue(barra->maximum() / 2);
        const int meio = barra->value();
        v->actZoomMais_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(v->pagina()->document()->defaultFont(), v->pagina()->font(), kEspera);
        QCOMPARE(barra->value(), meio);
    }

    // ---- PDF export

    void nomesDeArquivo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("limpo");
        QTest::newRow("separadores") << "a/b:c" << "a_b_c";
        QTest::newRow("todos") << "\\/:*?\"<>|x" << "_________x";
        QTest::newRow("brancos") << "   " << "relatorio";
        QTest::newRow("vazio") << "" << "relatorio";
        QTest::newRow("aparado") << "  Frota  " << "Frota";
    }

    void nomesDeArquivo()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, limpo);
        QCOMPARE(limparNomeArquivo(titulo), limpo);
        QWidget w;
        w.setWindowTitle(titulo);
        QVERIFY(QRegularExpression(QStringLiteral("^%1_\\d{8}_\\d{6}\\.pdf$").arg(QRegularExpression::escape(limpo)))
                    .match(nomeArquivoPdf(&w))
                    .hasMatch());
    }

    void impressoraPorPaginas()
    {
        QPrinter alta(QPrinter::HighResolution);
        const int resolucao = alta.resolution();
        prepararImpressoraPdf(alta, 299);
        QCOMPARE(alta.resolution(), resolucao);
        QCOMPARE(alta.pageLayout().orientation(), QPageLayout::Landscape);
        QPrinter baixa(QPrinter::HighResolution);
        prepararImpressoraPdf(baixa, 300);
        QCOMPARE(baixa.resolution(), 150);
    }

    // The export writes one sheet per page that has text, keeps a ".PDF" the user typed, and
    // announces the file with a link that survives blanks and "#" in the name. The sheets are
    // drawn on a worker: the action returns at once and the announcement comes at the end.
    void exportarPdf()
    {
        sessaoTeste s;
        QTemporaryDir dir;
        auto v = visualizador(&s.conf, relatorioDePaginas(2) + QByteArray(1, '\0') + relatorioDePaginas(1), 53);
        QCOMPARE(v->getQuantidadePaginas(), 4);
        QSignalSpy eventos(v.get(), &frmRelatorio::novoEvento);
        const QString caminho = dir.filePath(QStringLiteral("meu relatório #1.PDF"));
        s.caixas->arquivos << caminho;
        v->actSalvarPdf_triggered();
        QVERIFY(v->exportando());
        QCOMPARE(eventos.size(), 0);
        v->actSalvarPdf_triggered();  // ignored while one runs: no second dialog
        QCOMPARE(s.caixas->arquivos.size(), 0);
        QTRY_VERIFY(!v->exportando());
        QVERIFY(conteudo(caminho).startsWith("%PDF"));
        QCOMPARE(folhas(caminho), 3);
        QCOMPARE(eventos.size(), 1);
        const QVariantList msg = eventos.at(0).at(1).toList();
        QCOMPARE(msg.at(0).toString(), QStringLiteral("Salvar relatório em PDF"));
        QCOMPARE(msg.at(1).toString(), QStringLiteral("Arquivo salvo em <a href=\"%1\">%2</a>.")
                                           .arg(QString::fromLatin1(QUrl::fromLocalFile(caminho).toEncoded()),
                                                caminho.toHtmlEscaped()));
        QVERIFY(msg.at(1).toString().contains(QStringLiteral("meu%20relat%C3%B3rio%20%231.PDF")));

        // No extension: ".pdf" is added; cancelled: nothing.
        s.caixas->arquivos << dir.filePath(QStringLiteral("sem"));
        v->actSalvarPdf_triggered();
        QTRY_VERIFY(!v->exportando());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sem.pdf"))));
        v->actSalvarPdf_triggered();
        QVERIFY(!v->exportando());
        QCOMPARE(eventos.size(), 2);
        // A folder that does not exist: the warning, no pop-up.
        s.caixas->arquivos << dir.filePath(QStringLiteral("nao/existe.pdf"));
        v->actSalvarPdf_triggered();
        QTRY_VERIFY(!v->exportando());
        QCOMPARE(s.caixas->caixas.last().texto, QStringLiteral("Não foi possível gerar o PDF no local selecionado."));
        QCOMPARE(eventos.size(), 2);
        // A report without pages has nothing to print.
        auto vazio = visualizador(&s.conf, QByteArray("x", 1), 53);
        vazio->actSalvarPdf_triggered();
        QCOMPARE(s.caixas->caixas.last().texto, QStringLiteral("Relatório sem conteúdo para impressão."));
    }

    // A long report prints at 150 dpi with the event loop free; a viewer released while it
    // prints goes only afterwards, and one destroyed meanwhile leaves no file behind.
    void exportarPdfLongoDescartado()
    {
        sessaoTeste s;
        QTemporaryDir dir;
        auto* v = new frmRelatorio(relatorioDePaginas(300), relatorioDePaginas(300).size(), nullptr, &s.conf, 53);
        QPointer<frmRelatorio> vivo(v);
        s.caixas->arquivos << dir.filePath(QStringLiteral("longo.pdf"));
        int voltas = 0;  // turns of the event loop while it prints
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, [&] { ++voltas; });
        relogio.start(0);
        QTimer::singleShot(0, v, [v] { v->descartar(); });
        v->actSalvarPdf_triggered();
        QVERIFY(vivo);
        QTRY_VERIFY_WITH_TIMEOUT(!vivo, kEspera);
        QCOMPARE(folhas(dir.filePath(QStringLiteral("longo.pdf"))), 300);
        relogio.stop();
        // Drawn on the GUI thread, the loop would turn once every 20 pages at most (15 times).
        QVERIFY2(voltas > 100, qPrintable(QString::number(voltas)));

        auto* outro = new frmRelatorio(relatorioDePaginas(300), relatorioDePaginas(300).size(), nullptr, &s.conf, 53);
        s.caixas->arquivos << dir.filePath(QStringLiteral("interrompido.pdf"));
        outro->actSalvarPdf_triggered();
        QVERIFY(outro->exportando());
        delete outro;
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("interrompido.pdf"))));
    }
};

QTEST_MAIN(TestRelatorios)
#include "test_relatorios.moc"
