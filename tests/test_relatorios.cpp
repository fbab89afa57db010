// Reports: the lists and the filter of logins, vehicle groups or vehicles; the download of a
// report file, the paged viewer and its PDF export.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "ambienteteste.h"
#include "registrosteste.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "simrelatorios.h"
#include "baseteste.h"
#include "core/stidioma.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/frmrelgruposveiculos.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/frmrelatorio.h"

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

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestRelatorios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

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
        QCOMPARE(tabela.size(), 1 + simConfig().logins.size() + 8);
        QCOMPARE(tabela.at(1).mid(1, 2), (QStringList{"admin", "admin"}));
        QCOMPARE(tabela.at(5).mid(1, 3), (QStringList{"bruno.lima", "Bruno Lima", "bruno.lima@frota.com.br"}));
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
        d.conf().setJanRelatorioSize(QSize(810, 610));
        const QStringList valores{QStringLiteral("01/01/2025 00:00:00"), QStringLiteral("02/01/2025 00:00:00")};
        QVERIFY(d.pedir(2, 1, valores));
        QTRY_VERIFY(d.cmds()->getJanelaRelatorio());
        QPointer<frmRelatorio> primeiro = d.cmds()->getJanelaRelatorio();
        QCOMPARE(primeiro->getReloid(), 2u);
        QCOMPARE(primeiro->getQuantidadePaginas(), d.arquivo(2, 1, valores).count('\0'));
        QVERIFY(primeiro->getQuantidadePaginas() >= 2);
        QVERIFY(primeiro->isVisible());
        QCOMPARE(primeiro->size(), QSize(810, 610));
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
            return clienteHeadless::esperar([&] { return !aviso.isEmpty(); })
                   && aviso.at(0).at(1).toList().at(0).toString() == QStringLiteral("Resposta inesperada do servidor");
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
        QCOMPARE(d.caixas->arquivos.size(), 1);
        QVERIFY(d.caixas->caixas.isEmpty());
    }

    // ---- the paged viewer

    void paginas_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("duas") << QByteArray("A\0B\0", 4) << QStringList{"A>", "B>"};
        QTest::newRow("vazia no meio") << QByteArray("A\0\0B\0", 5) << QStringList{"A>", "", "B>"};
        QTest::newRow("vazia no inicio") << QByteArray("\0A\0", 3) << QStringList{"", "A>"};
        QTest::newRow("sem paginas") << QByteArray("A", 1) << QStringList{};
        QTest::newRow("aspas e quebras") << QByteArray("<p class=\"x\">a\r\nb</p>") + QByteArray(1, '\0')
                                         << QStringList{"<p class='x'>ab</p>>"};
        QTest::newRow("celula vazia")
            << QByteArray("<td style=\"border-top-style: hidden; border-left-style: hidden;\"></td>") + QByteArray(1, '\0')
            << QStringList{"<td width = '10%' style='border-top-style: hidden; border-left-style: hidden;'>"
                           "<div style='min-width:120px;min-height:30px'></div></td>>"};
    }

    // Pages are the texts between NULs, each shown with ">" after it; moving past either end
    // does nothing.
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
            QCOMPARE(v->pagina()->toHtml().contains(QStringLiteral("Página")), false);
        }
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
    // announces the file with a link that survives blanks and "#" in the name.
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
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sem.pdf"))));
        v->actSalvarPdf_triggered();
        QCOMPARE(eventos.size(), 2);
        // A folder that does not exist: the warning, no pop-up.
        s.caixas->arquivos << dir.filePath(QStringLiteral("nao/existe.pdf"));
        v->actSalvarPdf_triggered();
        QCOMPARE(s.caixas->caixas.last().texto, QStringLiteral("Não foi possível gerar o PDF no local selecionado."));
        QCOMPARE(eventos.size(), 2);
        // A report without pages has nothing to print.
        auto vazio = visualizador(&s.conf, QByteArray("x", 1), 53);
        vazio->actSalvarPdf_triggered();
        QCOMPARE(s.caixas->caixas.last().texto, QStringLiteral("Relatório sem conteúdo para impressão."));
    }

    // A long report prints at 150 dpi; a viewer released while it prints goes only afterwards.
    void exportarPdfLongoDescartado()
    {
        sessaoTeste s;
        QTemporaryDir dir;
        auto* v = new frmRelatorio(relatorioDePaginas(300), relatorioDePaginas(300).size(), nullptr, &s.conf, 53);
        QPointer<frmRelatorio> vivo(v);
        s.caixas->arquivos << dir.filePath(QStringLiteral("longo.pdf"));
        QTimer::singleShot(0, v, [v] { v->descartar(); });
        v->actSalvarPdf_triggered();
        QVERIFY(vivo);
        QCOMPARE(folhas(dir.filePath(QStringLiteral("longo.pdf"))), 300);
        QVERIFY(!v->isVisible());
        QTRY_VERIFY(!vivo);
    }
};

QTEST_MAIN(TestRelatorios)
#include "test_relatorios.moc"
