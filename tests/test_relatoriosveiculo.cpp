// A vehicle's own reports: the positions report window, the point-group layout on board and
// the camera-image report, against the simulator through the main window.
#include <QBuffer>
#include <QClipboard>
#include <QScrollBar>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeZone>
#include <QtTest>
#include <sys/stat.h>

#include "carregamento.h"
#include "ocioso.h"
#include "vigialaco.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "fusomaquina.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "platform/areatela.h"
#include "net/tcpclient.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "registrosteste.h"
#include "simservidor.h"
#include "store/dadosatuador.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/map/smapa.h"
#include "ui/reports/frmrelatoriogrupopontosatual.h"
#include "ui/reports/frmrelatorioimagens.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/reports/sinformacoesimagens.h"
#include "ui/reports/visordocumento.h"
#include "support/contadorturnos.h"

using simcodec::construtor;

namespace {

template <class W>
W* filho(QObject* pai, const char* nome)
{
    auto* w = pai->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("sem %s", nome);
    return w;
}

simConfig configSim()
{
    simConfig cfg;
    cfg.veiculos = 30;
    return cfg;
}

// The image list answer as the service writes it.
QByteArray respostaLista(const QString& xml)
{
    const QByteArray b = xml.toLatin1();
    return construtor().u32(uint32_t(b.size())).bytes() + b;
}

QString linhaXml(const QString& data, uint32_t ref, bool ok, int camera, uint32_t ponto, const QString& entradas = QString(),
                 int distancia = 1500, int angulo = 90)
{
    return QStringLiteral("<linha><data val=\"%1\"/><velocidade val=\"42\"/><ignicao val=\"1\"/><uf val=\"SP\"/>"
                          "<cidade val=\"Campinas\"/><ponto_ref id=\"%2\" distancia=\"%3\" angulo=\"%4\"/>"
                          "<entradas><q val=\"0\"/>%5</entradas><saidas><q val=\"0\"/></saidas><resolucao val=\"1\"/>"
                          "<cameras val=\"%6\"/><imagemok val=\"%7\"/><imagemref val=\"%8\"/></linha>")
        .arg(data).arg(ponto).arg(distancia).arg(angulo).arg(entradas).arg(camera).arg(ok ? 1 : 0).arg(ref);
}

QString documento(int qtd, const QStringList& linhas)
{
    return QStringLiteral("\xEF\xBB\xBF  <imagens><qtd val=\"%1\"/>%2</imagens>").arg(qtd).arg(linhas.join(QString()));
}

QByteArray jpeg(QColor cor)
{
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "JPG");
    return b;
}

QByteArray respostaImagem(const QString& data, const QByteArray& imagem)
{
    return construtor().texto(data).u32(uint32_t(imagem.size())).bytes() + imagem;
}

}  // namespace

class TestRelatoriosVeiculo : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;
    QTemporaryDir m_home;

    frmMain* janela() { return m_j->janela.get(); }
    simServidor& sim() { return *m_j->sim; }
    apresentadorGravador& caixas() { return *m_j->caixas; }
    tabelaMonitor* grade() { return janela()->findChild<tabelaMonitor*>(); }

    simQuadro ultimo(int codigo)
    {
        simQuadro r;
        for (const simQuadro& q : sim().recebidos())
            if (q.codigo == codigo)
                r = q;
        return r;
    }
    int contar(int codigo)
    {
        int n = 0;
        for (const simQuadro& q : sim().recebidos())
            n += q.codigo == codigo;
        return n;
    }

    // The camera-image report of a vehicle with cameras, opened as "De imagens" opens it.
    frmRelatorioImagens* abrirImagens(uint32_t* veioid = nullptr)
    {
        uint32_t v = 0;
        for (const simVeiculo& s : sim().frota().veiculos())
            if (s.cameras != 0 && !v)
                v = s.id;
        if (veioid)
            *veioid = v;
        QMetaObject::invokeMethod(janela(), "getRelatorioImagens", Q_ARG(uint32_t, v));
        auto* f = janela()->findChild<frmRelatorioImagens*>();
        f->findChild<QDateTimeEdit*>(QStringLiteral("dtedtInicio"))->setDateTime(camposAgoraNoServico().addDays(-1));
        return f;
    }
    void buscar(frmRelatorioImagens* f)
    {
        sim().limparRecebidos();
        filho<QPushButton>(f, "btnBuscar")->click();
    }
    QTableWidget* tabela(frmRelatorioImagens* f) { return filho<QTableWidget>(f, "tblwArquivos"); }
    // The texts of the boxes of that title, in order.
    QStringList caixasDe(const QString& titulo)
    {
        QStringList r;
        for (const caixaGravada& c : caixas().caixas)
            if (c.titulo == titulo)
                r << c.texto;
        return r;
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }
    void init()
    {
        m_j = std::make_unique<janelaSim>(configSim());
        QVERIFY(m_j->entrar());
    }
    void cleanup() { m_j.reset(); }

    // ---- positions report

    // Ctrl+D on a 1366x768 screen: the positions' table fits the window, which fits the
    // screen; nothing scrolls sideways.
    void posicoesCabemNaTela()
    {
        areaTela::fixar(QRect(0, 0, 1366, 768));
        const auto fim = qScopeGuard([] { areaTela::fixar(QRect()); });
        auto* atalho = janela()->findChild<QShortcut*>(QStringLiteral("atalhoUltimasPosicoes"));
        grade()->selectRow(0);
        emit atalho->activated();
        auto* f = janela()->findChild<frmRelatorioPosicoes*>();
        QTRY_VERIFY_WITH_TIMEOUT(carregada(f), kEspera);
        auto* visor = f->findChild<visorDocumento*>();
        QTRY_VERIFY(visor->document()->blockCount() > 1);
        QVERIFY2(f->frameGeometry().width() <= 1366, qPrintable(QString::number(f->frameGeometry().width())));
        QVERIFY2(visor->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 in %2").arg(visor->document()->size().width()).arg(visor->viewport()->width())));
    }

    // Ctrl+D asks for the selected vehicle's last positions; the accepted answer shows the
    // window with the stored rows; "&Mapa" draws them and "&Imprimir" prints when accepted.
    void posicoesPeloAtalho()
    {
        auto* atalho = janela()->findChild<QShortcut*>(QStringLiteral("atalhoUltimasPosicoes"));
        QVERIFY(atalho && atalho->isEnabled());
        grade()->selectRow(0);
        const uint32_t veioid = grade()->getVeioidSelecionado();
        emit atalho->activated();
        auto* f = janela()->findChild<frmRelatorioPosicoes*>();
        QVERIFY(f->isVisible() && carregando(f));  // at once, loading
        QTRY_VERIFY_WITH_TIMEOUT(carregada(f), kEspera);
        QCOMPARE(ultimo(15).elementos.value(0), simcodec::u32(veioid));
        const QString html = f->html();
        QVERIFY(html.startsWith(QStringLiteral("<html><font size=\"1\"><table border='0'>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td width='9%'>")));
        QVERIFY(html.contains(QStringLiteral("Placa: ") + m_j->conf->getVeiculo(veioid).getVeiplaca() + QStringLiteral("</font>")));
        QCOMPARE(html.count(QStringLiteral("<tr bgcolor='#F1F4F7'>")), 10);
        // The report's newest position is the grid's last one, at the same time: the service
        // writes both on São Paulo's clock.
        QCOMPARE(QDateTime::fromString(m_j->conf->getRelatorioPosicoes().value(1).value(0), QStringLiteral("dd-MM-yyyy hh:mm:ss")),
                 QDateTime::fromString(m_j->conf->getVeiculo_posicao(veioid).getVeipdata(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QVERIFY(html.contains(QStringLiteral("<td>Sim - TEXTOLIVRE</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align='center'> </td>")));  // battery "n/d"

        auto* mapa = janela()->findChild<sMapa*>();
        QVERIFY(!mapa->ultimoPontoRelatorio);
        f->btnMapa->click();
        QVERIFY(mapa->ultimoPontoRelatorio);

        const QString pdf = m_home.filePath(QStringLiteral("posicoes.pdf"));
        QPushButton* imprimir = nullptr;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Imprimir"))
                imprimir = b;
        imprimir->click();  // declined
        QVERIFY(!QFile::exists(pdf));
        caixas().impressoes << pdf;
        QSignalSpy impresso(f, &frmRelatorioPosicoes::impresso);
        imprimir->click();
        QCOMPARE(caixas().dialogosImpressao, 2);
        QTRY_COMPARE(impresso.size(), 1);  // on the worker
        QFile arquivo(pdf);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.readAll().startsWith("%PDF"));
    }

    // ---- point-group layout on board

    // Each answer for the grid opens a window of its own; one for another requester none.
    void layoutDeGrupoDePontos()
    {
        grade()->selectRow(0);
        const uint32_t veioid = grade()->getVeioidSelecionado();
        for (int i = 0; i < 2; ++i)
            emit grade()->getLayoutGruposPontoAtual(grade(), veioid);
        QTRY_COMPARE(grade()->findChildren<frmRelatorioGrupoPontosAtual*>().size(), 2);
        QObject outro;
        sim().limparRecebidos();
        emit grade()->getLayoutGruposPontoAtual(&outro, veioid);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 218; }));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(grade()->findChildren<frmRelatorioGrupoPontosAtual*>().size(), 2);

        auto* f = grade()->findChildren<frmRelatorioGrupoPontosAtual*>().first();
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Relatório Layout Grupo de Pontos Atual"));
        QCOMPARE(filho<QLabel>(f, "lblNomeLayout")->text(), QStringLiteral("Layout: Layout SP"));
        auto* t = filho<QTableWidget>(f, "tblwGrupoPontosAtual");
        QVERIFY(t->isColumnHidden(0));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Nome do Ponto"));
        QCOMPARE(t->item(0, 1)->text(), sim().frota().pontos().at(0).nome);
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("PONTO DE CHECAGEM"));
    }

    // Lists shorter than the ids leave their cells empty; no point, an empty table.
    void layoutComListasCurtas()
    {
        sessaoTeste s;
        frmRelatorioGrupoPontosAtual f(nullptr, &s.conf);
        f.montarRelatorio(1, QString(), {7, 8}, {QStringLiteral("Doca")}, {});
        auto* t = filho<QTableWidget>(&f, "tblwGrupoPontosAtual");
        QCOMPARE(filho<QLabel>(&f, "lblNomeLayout")->text(), QStringLiteral("Layout: "));
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(1, 1)->text(), QString());
        QCOMPARE(t->item(1, 2)->text(), QString());
        f.montarRelatorio(1, QStringLiteral("Vazio"), {}, {}, {});
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->columnCount(), 3);
    }

    // ---- camera-image report

    // A search sends 163 with the period and quantity; the simulator's rows fill the table,
    // a held picture is fetched and saved as PNG in the home folder under a safe name.
    void buscaEImagem()
    {
        uint32_t veioid = 0;
        frmRelatorioImagens* f = abrirImagens(&veioid);
        QVERIFY(f->isVisible());
        filho<QSpinBox>(f, "spbQtde")->setValue(12);
        const QDateTime ini = filho<QDateTimeEdit>(f, "dtedtInicio")->dateTime();
        const QDateTime fim = filho<QDateTimeEdit>(f, "dtedtFim")->dateTime();
        buscar(f);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 163; }));
        const simQuadro q = ultimo(163);
        QCOMPARE(q.conexao, sim().conexaoPrincipal());
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(veioid), ini.toString("yyyy-MM-dd hh:mm:ss").toLatin1(),
                                                 fim.toString("yyyy-MM-dd hh:mm:ss").toLatin1(), simcodec::u32(12)}));
        QTRY_COMPARE(tabela(f)->rowCount(), 12);
        QTRY_VERIFY(filho<QPushButton>(f, "btnFiltrar")->isEnabled());

        // The first held picture: its detail, then its picture.
        int linha = 0;
        while (!f->registros().at(linha)->getImagemok())
            ++linha;
        tabela(f)->setCurrentCell(linha, 0);
        const SInformacoesImagens* r = f->registros().at(linha);
        QTRY_VERIFY(r->getCarregada());
        QVERIFY(!filho<QLabel>(f, "lblImagem")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(filho<QTextEdit>(f, "tedtInformacao")->toPlainText().contains(QStringLiteral(" km ")));

        const QString destino = m_home.filePath(QStringLiteral("foto.png"));
        caixas().arquivos << destino;
        filho<QPushButton>(f, "btnSalvarRecuperar")->click();
        const QString placa = m_j->conf->getVeiculo(veioid).getVeiplaca();
        QCOMPARE(caixas().propostas.last(),
                 QDir::home().filePath(placa + QLatin1Char('-')
                                       + QDateTime::fromString(r->getData(), "dd/MM/yyyy hh:mm:ss").toString("yyyyMMdd hhmmss")
                                       + QStringLiteral(".png")));
        QImage salva(destino, "PNG");
        QCOMPARE(salva.size(), r->getImagem().size());
        // A FIFO is never opened: it would hold the window until someone reads it.
        const QString fifo = m_home.filePath(QStringLiteral("fifo.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        {
            vigiaLaco vigia({fifo});
            caixas().arquivos << fifo;
            filho<QPushButton>(f, "btnSalvarRecuperar")->click();
        }
        QCOMPARE(caixas().caixas.last().texto, QStringLiteral("Não pode salvar em ") + fifo + QLatin1Char('.'));
    }

    // A late picture lands in its own record and never replaces what another row shows.
    void imagemAtrasadaNaoTrocaALinha()
    {
        frmRelatorioImagens* f = abrirImagens();
        const QString d1 = QStringLiteral("2024-05-01 10:00:00"), d2 = QStringLiteral("2024-05-01 10:15:00");
        uint32_t ponto = sim().frota().pontos().at(0).id;
        m_j->conf->nomesPontosReferencia.insert(ponto, QStringLiteral("Base"));
        sim().roteiroResponder(163, [&](const simQuadro&) {
            return respostaLista(documento(2, {linhaXml(d1, 11, true, 1, ponto), linhaXml(d2, 12, false, 2, ponto)}));
        });
        sim().roteiroSilenciar(144);
        buscar(f);
        QTRY_COMPARE(tabela(f)->rowCount(), 2);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 144; }));
        tabela(f)->setCurrentCell(1, 0);
        QCOMPARE(filho<QPushButton>(f, "btnSalvarRecuperar")->text(), QStringLiteral("Requisitar Imagem"));
        sim().responder(sim().conexaoPrincipal(), 144, ultimo(144).ticket,
                        respostaImagem("01/05/2024 10:00:00", jpeg(Qt::red)));
        QTRY_VERIFY(f->registros().at(0)->getCarregada());
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        const QLabel* imagem = filho<QLabel>(f, "lblImagem");
        QVERIFY(imagem->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(imagem->text().contains(QStringLiteral("Imagem não disponível no servidor!")));
        tabela(f)->setCurrentCell(0, 0);
        QVERIFY(!imagem->pixmap(Qt::ReturnByValue).isNull());
    }

    // A row whose point is unnamed asks only for the name; the answer builds its detail, goes
    // to the hub and the store; an input of 300 is 44 in the detail and 300 in the column.
    void pontoDeReferenciaEDetalhe()
    {
        frmRelatorioImagens* f = abrirImagens();
        baseTeste::executar(QStringLiteral("delete from atuador where atuoid in (44, 300)"));
        m_j->conf->insAtuador(dadosAtuador(44, QStringLiteral("Porta baú"), 'E', 1));
        m_j->conf->insAtuador(dadosAtuador(300, QStringLiteral("Trava de carga"), 'E', 1));
        m_j->conf->nomesPontosReferencia.remove(987654);
        sim().roteiroResponder(163, [](const simQuadro&) {
            return respostaLista(documento(1, {linhaXml("2024-05-01 10:00:00", 11, true, 1, 987654,
                                                        QStringLiteral("<entrada val=\"300\"/>"))}));
        });
        sim().roteiroResponder(112, [](const simQuadro&) { return construtor().texto(QStringLiteral("Posto Central")).bytes(); });
        buscar(f);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 112; }));
        QCOMPARE(ultimo(112).elementos, QList<QByteArray>{simcodec::u32(987654)});
        QCOMPARE(contar(144), 0);
        const QTextEdit* detalhe = filho<QTextEdit>(f, "tedtInformacao");
        QTRY_VERIFY(detalhe->toPlainText().contains(QStringLiteral("1.50 km E de Posto Central")));
        QVERIFY(detalhe->toHtml().contains(QStringLiteral("Porta baú;")));
        QVERIFY(!detalhe->toHtml().contains(QStringLiteral("Trava de carga")));
        QCOMPARE(tabela(f)->item(0, 2)->text(), QStringLiteral("Trava de carga; "));
        QCOMPARE(m_j->conf->nomesPontosReferencia.value(987654), QStringLiteral("Posto Central"));
        QCOMPARE(m_j->conf->getPontoReferencia(987654).getPorenome(), QStringLiteral("Posto Central"));
        QCOMPARE(contar(112), 1);
        // Clicked again, the row now fetches its picture.
        emit f->signalCellClicked(0, 0);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 144; }));
    }

    // An answer for a row that is no longer waiting stores the name and builds nothing.
    void nomeAtrasadoDeOutraLinha()
    {
        frmRelatorioImagens* f = abrirImagens();
        m_j->conf->nomesPontosReferencia.remove(700001);
        m_j->conf->nomesPontosReferencia.remove(700002);
        sim().roteiroResponder(163, [](const simQuadro&) {
            return respostaLista(documento(2, {linhaXml("2024-05-01 10:00:00", 11, true, 1, 700001),
                                               linhaXml("2024-05-01 10:15:00", 12, true, 1, 700002)}));
        });
        sim().roteiroSilenciar(112);
        buscar(f);
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 112; }));
        tabela(f)->setCurrentCell(1, 0);
        // Selecting the first row asks once, though it is both made current and clicked.
        QTRY_COMPARE(contar(112), 2);
        const QTextEdit* detalhe = filho<QTextEdit>(f, "tedtInformacao");
        // The second row's answer first, then the late one of the first row.
        QList<simQuadro> pedidos;
        for (const simQuadro& q : sim().recebidos())
            if (q.codigo == 112)
                pedidos << q;
        QCOMPARE(pedidos.at(0).elementos, QList<QByteArray>{simcodec::u32(700001)});
        QCOMPARE(pedidos.at(1).elementos, QList<QByteArray>{simcodec::u32(700002)});
        sim().responder(sim().conexaoPrincipal(), 112, pedidos.at(1).ticket, construtor().texto("Ponto B").bytes());
        QTRY_VERIFY(detalhe->toPlainText().contains(QStringLiteral("de Ponto B")));
        sim().responder(sim().conexaoPrincipal(), 112, pedidos.at(0).ticket, construtor().texto("Ponto A").bytes());
        QTRY_COMPARE(m_j->conf->nomesPontosReferencia.value(700001), QStringLiteral("Ponto A"));
        QVERIFY(detalhe->toPlainText().contains(QStringLiteral("de Ponto B")));
        QCOMPARE(m_j->conf->getPontoReferencia(700001).getPorenome(), QStringLiteral("Ponto A"));
    }

    // "Requisitar Imagem" asks the vehicle; each verdict of the service as the user sees it.
    void requisitarImagem_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pedida") << 0 << "A imagem foi pedida, mas ainda não está disponível no servidor.";
        QTest::newRow("pronta") << 1 << "";
        QTest::newRow("requisitada") << 2 << "Imagem requisitada!";
        QTest::newRow("desconhecida") << 7 << "Resposta desconhecida. Tente novamente!";
    }
    void requisitarImagem()
    {
        QFETCH(int, resposta);
        QFETCH(QString, texto);
        uint32_t veioid = 0;
        frmRelatorioImagens* f = abrirImagens(&veioid);
        const uint32_t ponto = sim().frota().pontos().at(0).id;
        m_j->conf->nomesPontosReferencia.insert(ponto, QStringLiteral("Base"));
        sim().roteiroResponder(163, [&](const simQuadro&) {
            return respostaLista(documento(1, {linhaXml("2024-05-01 10:00:00", 31, false, 3, ponto)}));
        });
        sim().roteiroResponder(145, [&](const simQuadro&) { return construtor().u8(uint8_t(resposta)).u32(4242).bytes(); });
        sim().roteiroResponder(144, [](const simQuadro&) { return respostaImagem("01/05/2024 10:00:00", jpeg(Qt::blue)); });
        buscar(f);
        QTRY_COMPARE(tabela(f)->rowCount(), 1);
        QPushButton* botao = filho<QPushButton>(f, "btnSalvarRecuperar");
        QCOMPARE(botao->text(), QStringLiteral("Requisitar Imagem"));
        QTRY_VERIFY(botao->isEnabled());  // once the search and what it asked in turn are answered
        caixas().respostas << QMessageBox::Yes;
        botao->click();
        QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 145; }));
        QCOMPARE(ultimo(145).elementos,
                 (QList<QByteArray>{simcodec::u32(veioid), simcodec::u32(31), simcodec::u8(1), simcodec::u8(1),
                                    simcodec::u8(1), simcodec::u8(5), simcodec::u8(1)}));
        if (resposta == 1) {
            QVERIFY(sim().esperarQuadro([](const simQuadro& q) { return q.codigo == 144; }));
            QCOMPARE(ultimo(144).elementos.value(1), simcodec::u32(4242));
            QTRY_VERIFY(f->registros().at(0)->getCarregada());
            QCOMPARE(botao->text(), QStringLiteral("&Salvar"));
            return;
        }
        QTRY_COMPARE(caixasDe(QStringLiteral("Resposta da requisição")), QStringList{texto});
    }

    // Bad period: nothing sent. Count 0: the box. Count 2 with three rows: three rows.
    void periodoEContagem()
    {
        frmRelatorioImagens* f = abrirImagens();
        auto* ini = filho<QDateTimeEdit>(f, "dtedtInicio");
        ini->setDateTime(filho<QDateTimeEdit>(f, "dtedtFim")->dateTime());
        buscar(f);
        QCOMPARE(caixas().caixas.size(), 1);
        QCOMPARE(caixas().caixas.at(0).texto, QStringLiteral("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        QVERIFY(esperarOcioso(sim(), m_j->janela.get()));
        QCOMPARE(contar(163), 0);

        ini->setDateTime(ini->dateTime().addDays(-1));
        sim().roteiroResponder(163, [](const simQuadro&) {
            return respostaLista(documento(0, {linhaXml("2024-05-01 10:00:00", 1, true, 1, 1)}));
        });
        buscar(f);
        QTRY_COMPARE(caixasDe(QStringLiteral("Resposta da busca")),
                     QStringList{QStringLiteral("Não há registros no período pesquisado.\nTente novamente!")});
        QCOMPARE(caixasDe(QStringLiteral("Busca de Imagens")).at(0).left(42), QStringLiteral("Tem certeza que deseja efetuar esta busca\n"));
        QCOMPARE(tabela(f)->rowCount(), 0);

        sim().roteiroResponder(163, [](const simQuadro&) {
            return respostaLista(documento(2, {linhaXml("2024-05-01 10:00:00", 1, true, 1, 1),
                                               linhaXml("2024-05-01 10:15:00", 2, true, 2, 1),
                                               linhaXml("outubro", 3, false, 5, 1)}));
        });
        buscar(f);
        QTRY_COMPARE(tabela(f)->rowCount(), 3);
        QCOMPARE(tabela(f)->item(0, 0)->text(), QStringLiteral("01/05/2024 10:00:00"));
        QCOMPARE(tabela(f)->item(2, 0)->text(), QString());
    }

    // The camera boxes give way to "all"; a filter that keeps nothing empties the list.
    void filtros()
    {
        frmRelatorioImagens* f = abrirImagens();
        const uint32_t ponto = sim().frota().pontos().at(0).id;
        m_j->conf->nomesPontosReferencia.insert(ponto, QStringLiteral("Base"));
        sim().roteiroResponder(163, [&](const simQuadro&) {
            return respostaLista(documento(3, {linhaXml("2024-05-01 10:00:00", 1, true, 1, ponto),
                                               linhaXml("2024-05-01 10:15:00", 2, false, 5, ponto),
                                               linhaXml("2024-05-01 10:30:00", 3, true, 2, ponto)}));
        });
        buscar(f);
        QTRY_COMPARE(tabela(f)->rowCount(), 3);
        QTRY_VERIFY(filho<QPushButton>(f, "btnFiltrar")->isEnabled());  // once the search is answered
        for (const char* c : {"chkCam1", "chkCam2", "chkCam3", "chkCam4"})
            QTest::mouseClick(filho<QCheckBox>(f, c), Qt::LeftButton);
        for (const char* c : {"chkCam1", "chkCam2", "chkCam3", "chkCam4"})
            QVERIFY(!filho<QCheckBox>(f, c)->isChecked());
        QVERIFY(filho<QCheckBox>(f, "chkCam5")->isChecked());
        filho<QPushButton>(f, "btnFiltrar")->click();
        QCOMPARE(tabela(f)->rowCount(), 1);
        QCOMPARE(f->registros().at(0)->getCameras(), uint8_t(5));

        QTest::mouseClick(filho<QCheckBox>(f, "chkComImagem"), Qt::LeftButton);
        QVERIFY(!filho<QCheckBox>(f, "chkCam1")->isEnabled());
        filho<QPushButton>(f, "btnFiltrar")->click();
        QCOMPARE(tabela(f)->rowCount(), 2);

        filho<QPushButton>(f, "btnLimparFiltro")->click();
        QCOMPARE(tabela(f)->rowCount(), 3);
        QVERIFY(filho<QCheckBox>(f, "chkCam1")->isEnabled());
        filho<QPushButton>(f, "btnFiltrar")->click();  // no box checked
        QCOMPARE(tabela(f)->rowCount(), 0);
        for (const char* b : {"btnAnterior", "btnPosterior", "btnSalvarRecuperar"})
            QVERIFY(!filho<QPushButton>(f, b)->isEnabled());
        QVERIFY(filho<QTextEdit>(f, "tedtInformacao")->toPlainText().isEmpty());
    }

    // A list over 65,535 bytes is dropped as an answer that could not be read, named after the
    // window; the window lists nothing. A refusal is shown as any refused request of a window:
    // named after it.
    void listaGrandeOuRecusada()
    {
        frmRelatorioImagens* f = abrirImagens();
        const QString enorme = documento(1, {linhaXml("2024-05-01 10:00:00", 1, true, 1, 1)})
                                   .replace(QStringLiteral("<imagens>"), QStringLiteral("<imagens><!--") + QString(70000, 'x') + QStringLiteral("-->"));
        sim().roteiroResponder(163, [&](const simQuadro&) { return respostaLista(enorme); });
        buscar(f);
        QTRY_COMPARE_WITH_TIMEOUT(caixasDe(f->windowTitle()),
                                  QStringList{QStringLiteral("\"%1\": a resposta do servidor não pôde ser lida.").arg(f->windowTitle())},
                                  kEspera);
        QVERIFY(caixasDe(QStringLiteral("Resposta inesperada do servidor")).isEmpty());
        QCOMPARE(tabela(f)->rowCount(), 0);
        caixas().caixas.clear();

        sim().roteiroLimpar(163);
        sim().roteiroRecusar(163, QStringLiteral("Veículo sem câmera"));
        buscar(f);
        QTRY_COMPARE(caixasDe(f->windowTitle()),
                     QStringList{QStringLiteral("\"%1\": o servidor recusou o pedido.\nVeículo sem câmera").arg(f->windowTitle())});
    }
};

// ---- the positions document, from rows stored directly

namespace {

// `n` positions of one vehicle 30 s apart from 01-06-2023 12:00; their dates as the report
// writes them.
QStringList guardarPosicoes(sessaoTeste& s, int n)
{
    s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    const QDateTime inicio(QDate(2023, 6, 1), QTime(12, 0));
    QStringList datas;
    s.conf.openSqliteTransaction();
    for (int i = 0; i < n; ++i) {
        s.conf.insRelatorioPosicoes(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 80, 1, 0,
                                    1, -23.5, -46.625, QStringLiteral("SP"), QStringLiteral("São Paulo"),
                                    QStringLiteral("Rua %1").arg(i), QStringLiteral("Centro"), 12, uint8_t(i % 3), 0,
                                    1, 0, QStringLiteral("Ponto A"), 0, QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("12.6"), QStringLiteral("1"), QStringLiteral("6"));
        datas << inicio.addSecs(i * 30).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    }
    s.conf.commitSqliteTransaction();
    return datas;
}

// The pages of a PDF file.
int paginasPdf(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count("/Type /Page\n");
}

// A few turns of the event loop, each long enough for a 1 ms timer to come due.
void deixarCorrer(int voltas)
{
    contadorTurnos batidas(2);
    while (batidas < voltas)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

class TestDocumentoPosicoes : public QObject
{
    Q_OBJECT
private slots:
    // A long report is made into text a read of rows per turn and laid out on a worker: the
    // text of every row in the store's order, the document shown being that text; a print
    // asked for meanwhile waits for it; a second report mid-way replaces the first.
    void longoEmFatias()
    {
        sessaoTeste s;
        const int n = 300;  // many reads of rows; each row more only lengthens the layout
        const QStringList datas = guardarPosicoes(s, n);
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.fatiaMs = 0;
        f.show();
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        QSignalSpy impresso(&f, &frmRelatorioPosicoes::impresso);
        contadorTurnos batidas;

        f.gerarRelatorioPosicoes();
        QTRY_VERIFY_WITH_TIMEOUT(f.html().count(QStringLiteral("<tr bgcolor")) >= 128, kEspera);
        f.gerarRelatorioPosicoes();
        QVERIFY(f.gerando());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("posicoes.pdf"));
        s.caixas->impressoes << pdf;
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Imprimir"))
                b->click();
        QVERIFY(!QFile::exists(pdf));
        QTRY_COMPARE_WITH_TIMEOUT(gerado.size(), 1, kEspera);
        QVERIFY(!f.gerando());
        QVERIFY2(batidas >= n / 64, qPrintable(QString::number(batidas)));

        const QString html = f.html();
        QVERIFY(html.startsWith(QStringLiteral("<html><font size=\"1\"><table border='0'><tr><td colspan='16'>")));
        QVERIFY(html.endsWith(QStringLiteral("</tr></table></font></html>")));
        QCOMPARE(html.count(QStringLiteral("</html>")), 1);
        QCOMPARE(html.count(QStringLiteral("<tr bgcolor='#F1F4F7'>")), n);
        QStringList lidas;
        const QRegularExpression data(QStringLiteral("<td>(\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d) \\(UTC-03\\)</td>"));
        for (auto it = data.globalMatch(html); it.hasNext();)
            lidas << it.next().captured(1);
        QCOMPARE(lidas, datas);
        QTextDocument umaVez;
        umaVez.setHtml(html);
        frmRelatorioPosicoes::cabecalhoSemHifen(&umaVez);
        const visorDocumento* texto = f.findChild<visorDocumento*>();
        QCOMPARE(texto->toPlainText(), umaVez.toPlainText());
        QCOMPARE(texto->document()->defaultFont(), texto->font());
        QTRY_COMPARE(impresso.size(), 1);  // made and printed on the worker
        QFile arquivo(pdf);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.readAll().startsWith("%PDF"));
    }

    // A document laid out on the worker looks as a read-only QTextEdit that keeps words whole
    // shows the same text made in one turn: same size, same pixels at the top and scrolled
    // half-way; it prints the pages a plain editor prints. The viewer selects with the mouse and
    // copies as the editor did.
    void mesmoAspectoDoEditor()
    {
        sessaoTeste s;
        guardarPosicoes(s, 150);
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.curto = 0;  // laid out on the worker however short
        f.resize(900, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, kEspera));
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        f.gerarRelatorioPosicoes();
        QTRY_COMPARE(gerado.size(), 1);
        visorDocumento* visor = f.findChild<visorDocumento*>();

        QTextEdit editor;  // with words whole, as the viewer has them
        editor.setReadOnly(true);
        editor.zoomIn(3);
        editor.setWordWrapMode(QTextOption::WordWrap);
        editor.resize(visor->size());
        editor.setHtml(f.html());
        frmRelatorioPosicoes::cabecalhoSemHifen(editor.document());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kEspera));
        QCOMPARE(visor->viewport()->size(), editor.viewport()->size());
        QCOMPARE(visor->document()->size(), editor.document()->size());
        QCOMPARE(visor->toPlainText(), editor.toPlainText());
        QTRY_COMPARE(editor.verticalScrollBar()->maximum(), visor->verticalScrollBar()->maximum());  // once it settles
        QCOMPARE(visor->viewport()->grab().toImage(), editor.viewport()->grab().toImage());
        visor->verticalScrollBar()->setValue(visor->verticalScrollBar()->maximum() / 2);
        editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
        QCOMPARE(visor->viewport()->grab().toImage(), editor.viewport()->grab().toImage());

        QTemporaryDir dir;
        const QString nosso = dir.filePath(QStringLiteral("visor.pdf"));
        const QString doEditor = dir.filePath(QStringLiteral("editor.pdf"));
        s.caixas->impressoes << nosso;
        QSignalSpy impresso(&f, &frmRelatorioPosicoes::impresso);
        f.imprimir();
        QTRY_COMPARE(impresso.size(), 1);
        QPrinter impressora(QPrinter::ScreenResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(doEditor);
        QTextEdit papel;  // on paper the table keeps to the page, as a plain editor prints it
        papel.zoomIn(3);
        papel.setHtml(f.html());
        papel.document()->print(&impressora);
        QVERIFY(paginasPdf(doEditor) > 3);
        QCOMPARE(paginasPdf(nosso), paginasPdf(doEditor));

        visor->verticalScrollBar()->setValue(0);
        QTest::mousePress(visor->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QMouseEvent arrasto(QEvent::MouseMove, QPointF(400, 12), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(visor->viewport(), &arrasto);
        QTest::mouseRelease(visor->viewport(), Qt::LeftButton, {}, QPoint(400, 12));
        QVERIFY2(visor->textoSelecionado().startsWith(QStringLiteral("Relat")), qPrintable(visor->textoSelecionado()));
        visor->setFocus();
        QTest::keySequence(visor, QKeySequence::SelectAll);
        QTest::keySequence(visor, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), editor.toPlainText());
    }

    // Closed mid-way (also the logoff's way), the report under way stops: no more rows are
    // made into text, the document on the worker is dropped and so is a print asked of it. The
    // next report in the window is shown whole.
    void fechadaNoMeio()
    {
        sessaoTeste s;
        const QStringList datas = guardarPosicoes(s, 1100);
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.fatiaMs = 0;
        f.curto = 0;
        f.show();
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        QSignalSpy impresso(&f, &frmRelatorioPosicoes::impresso);
        QTemporaryDir dir;
        s.caixas->impressoes << dir.filePath(QStringLiteral("a.pdf")) << dir.filePath(QStringLiteral("b.pdf"));

        // While the rows are made into text.
        f.gerarRelatorioPosicoes();
        f.imprimir();
        QVERIFY(f.gerando());
        f.close();
        QVERIFY(!f.gerando());
        const int feito = f.html().size();
        deixarCorrer(10);
        QCOMPARE(f.html().size(), feito);

        // While the document is laid out on the worker. A short one shows the drop as well: a
        // long one dropped would hold the worker, and the next report, for as long as its layout
        // takes on a loaded machine.
        f.show();
        s.conf.limparRelatorioPosicoes();
        guardarPosicoes(s, 5);
        f.fatiaMs = 60000;
        f.gerarRelatorioPosicoes();
        QVERIFY(f.html().endsWith(QStringLiteral("</html>")));
        f.imprimir();
        f.close();
        QVERIFY(!f.gerando());

        f.show();
        s.conf.limparRelatorioPosicoes();
        guardarPosicoes(s, 3);
        f.gerarRelatorioPosicoes();
        QTRY_COMPARE(gerado.size(), 1);
        QCOMPARE(f.findChild<visorDocumento*>()->toPlainText().count(QStringLiteral("01-06-2023")), 3);
        deixarCorrer(10);
        QCOMPARE(gerado.size(), 1);
        QCOMPARE(impresso.size(), 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.pdf"))));
    }

    // A long document is laid out again on the worker at a new width, not in the window's
    // turn: the viewer keeps the one it has until the new one is in.
    void novaLargura()
    {
        sessaoTeste s;
        guardarPosicoes(s, 200);
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.curto = 0;
        f.resize(700, 500);
        f.show();
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        f.gerarRelatorioPosicoes();
        QTRY_COMPARE(gerado.size(), 1);
        visorDocumento* visor = f.findChild<visorDocumento*>();
        // Laid out beside the scroll bar its length brings, which shows a turn after it is in.
        QTRY_COMPARE(qreal(visor->largura()), visor->document()->pageSize().width());
        const QPointer<QTextDocument> antes = visor->document();
        const QString texto = visor->toPlainText();
        const qreal largura = antes->pageSize().width();
        f.resize(1000, 500);
        QTRY_VERIFY(visor->largura() != largura);
        QTRY_COMPARE(visor->document()->pageSize().width(), qreal(visor->largura()));
        QVERIFY(visor->document() != antes.data());  // not laid out again in place
        QCOMPARE(visor->toPlainText(), texto);
        QCOMPARE(gerado.size(), 1);
    }

    // No number or word is broken inside its cell, a heading's included, in the three languages,
    // at the screen's width and at a narrow one: the table is laid out as wide as they need, and
    // the viewer scrolls sideways to all of it.
    void celulasInteiras_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("largura");
        for (const char* l : {"pt_BR", "en_GB", "es_AR"}) {
            QTest::addRow("%s tela", l) << QString::fromLatin1(l) << 1366;
            QTest::addRow("%s estreita", l) << QString::fromLatin1(l) << 700;
        }
    }
    void celulasInteiras()
    {
        QFETCH(QString, idioma);
        QFETCH(int, largura);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        sessaoTeste s;
        guardarPosicoes(s, 2);
        s.conf.insRelatorioPosicoes(QStringLiteral("2023-06-01 13:00:00"), 80, 1, 0, 1, -23.678537, -46.524754,
                                    QStringLiteral("SP"), QStringLiteral("São Paulo"),
                                    QStringLiteral("Rua dos Pinheiros"), QStringLiteral("Pinheiros"), 1234, 1, 0, 1, 0,
                                    QStringLiteral("Ponto Pinheiros"), 0, QStringLiteral("-18.5"),
                                    QStringLiteral("5"), QStringLiteral("12.6"), QStringLiteral("1"), QStringLiteral("6"));
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.resize(largura, 600);
        f.show();
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        f.gerarRelatorioPosicoes();
        QTRY_COMPARE(gerado.size(), 1);
        QCoreApplication::removeTranslator(&traducao);
        visorDocumento* visor = f.findChild<visorDocumento*>();
        QTextDocument* d = visor->document();
        QTextTable* tabela = nullptr;
        for (QTextBlock b = d->begin(); b.isValid() && !tabela; b = b.next())
            tabela = QTextCursor(b).currentTable();
        QVERIFY(tabela);
        const QSizeF tamanho = d->documentLayout()->documentSize();  // laid out
        QCOMPARE(tabela->rows(), 6);  // title, plate, headings and three positions
        QStringList partidos;
        for (int r = 0; r < tabela->rows(); ++r) {
            for (int c = 0; c < tabela->columns(); ++c) {
                const QTextTableCell cel = tabela->cellAt(r, c);
                if (cel.row() != r || cel.column() != c)
                    continue;
                for (QTextBlock b = cel.firstCursorPosition().block(); b.isValid(); b = b.next()) {
                    if (b.position() > cel.lastCursorPosition().position())
                        break;
                    const QTextLayout* l = b.layout();
                    // A line may only begin after a blank: anywhere else it splits a word.
                    for (int i = 1; i < l->lineCount(); ++i) {
                        const int inicio = l->lineAt(i).textStart();
                        if (!b.text().at(inicio - 1).isSpace())
                            partidos << b.text().left(inicio) + QStringLiteral(" / ") + b.text().mid(inicio);
                    }
                }
            }
        }
        QVERIFY2(partidos.isEmpty(), qPrintable(partidos.join('\n')));
        // Every cell within reach of the horizontal bar.
        QVERIFY(visor->horizontalScrollBar()->maximum() + visor->viewport()->width() >= int(tamanho.width()));
        if (largura == 700)
            QVERIFY2(tamanho.width() > largura, qPrintable(QString::number(tamanho.width())));
    }

    // The document is the one the documents give, byte for byte, headings included.
    void htmlComoNosDocumentos()
    {
        sessaoTeste s;
        s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        s.conf.insVeiculo(registrosTeste::veiculo(9, QStringLiteral("ABC1234")));
        s.conf.insRelatorioPosicoes(QStringLiteral("2023-06-01 12:00:00"), 80, 1, 0, 1, -23.678537, -46.524754,
                                    QStringLiteral("SP"), QStringLiteral("São Paulo"),
                                    QStringLiteral("Rua dos Pinheiros"), QStringLiteral("Pinheiros"), 12, 1, 0, 1, 0,
                                    QStringLiteral("Ponto A"), 0, QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("12.6"), QStringLiteral("1"), QStringLiteral("6"));
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.iniciaRelatorioPosicoes(nullptr, 9, QString(), QString(), 0);
        QSignalSpy gerado(&f, &frmRelatorioPosicoes::relatorioGerado);
        f.gerarRelatorioPosicoes();
        QTRY_COMPARE(gerado.size(), 1);
        const QString esperado =
            QStringLiteral("<html><font size=\"1\"><table border='0'>"
                           "<tr><td colspan='16'><font size='10'>Relatório de Posições</font></td></tr>"
                           "<tr><td colspan='16'><font size='5'>Placa: ABC1234</font></td></tr>"
                           "<tr><td width='9%'>Data</td><td width='4%'>Velocidade</td><td width='4%'>Ignição</td>"
                           "<td width='4%'>Bloqueio</td><td width='4%'>Bateria</td><td width='4%'>Latitude</td>"
                           "<td width='4%'>Longitude</td><td width='4%' align='center'>Estado</td>"
                           "<td width='12%' align='center'>Municí\u00ADpio</td><td width='12%' align='center'>Rua</td>"
                           "<td width='2%' align='center'>Bairro</td><td width='5%' align='center'>Número</td>"
                           "<td width='4%' align='center'>Satélite</td><td width='4%' align='center'>Memória</td>"
                           "<td width='4%' align='center'>GPS</td><td width='8%' align='center'>Ponto Ref. Emb.</td>"
                           "<td width='4%' align='center'>Temp. 1</td><td width='4%' align='center'>Temp. 2</td>"
                           "<td width='4%' align='center'>Temp. 3</td></tr>"
                           "<tr bgcolor='#F1F4F7'><td>01-06-2023 12:00:00 (UTC-03)</td><td align='center'>80</td>"
                           "<td align='center'>Sim</td><td align='center'>Não</td><td align='center'>12.6</td>"
                           "<td align='center'>-23.678537</td><td align='center'>-46.524754</td><td>SP</td>"
                           "<td>São Paulo</td><td>Rua dos Pinheiros</td><td>Pinheiros</td><td>12</td><td>Sim</td>"
                           "<td>Não</td><td> Sim</td><td>Ponto A</td><td>4</td><td>5</td><td>6</td></tr>"
                           "</table></font></html>");
        QCOMPARE(f.html(), esperado);
    }

    void celulas_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QString>("bateria");
        QTest::addColumn<QString>("gps");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("satélite") << 2 << "12.6" << "1"
                                  << QStringList{"<td align='center'>- -</td><td align='center'>- -</td><td align='center'>- -</td><td align='center'>- -</td>",
                                                 "<td>Sim - TEXTOLIVRE</td><td>- -</td><td> - - </td><td>Ponto A</td><td>- -</td>"};
        QTest::newRow("bateria n/d com satélite") << 2 << "n/d" << "1" << QStringList{"<td align='center'> </td>"};
        QTest::newRow("gps n/d") << 1 << "12.6" << "n/d" << QStringList{"<td>Sim</td><td>Não</td><td> - - </td>"};
        QTest::newRow("gps 0") << 0 << "12.6" << "0" << QStringList{"<td>Não</td><td>Não</td><td> Não</td>"};
        QTest::newRow("gps 1") << 1 << "12.6" << "1" << QStringList{"<td> Sim</td>", "<td align='center'>80</td><td align='center'>Sim</td><td align='center'>Não</td><td align='center'>12.6</td>"};
    }
    void celulas()
    {
        QFETCH(int, satelite);
        QFETCH(QString, bateria);
        QFETCH(QString, gps);
        QFETCH(QStringList, esperado);
        sessaoTeste s;
        s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        s.conf.insRelatorioPosicoes(QStringLiteral("2023-06-01 12:00:00"), 80, 1, 0, 1, -23.5, -46.625, QStringLiteral("SP"),
                                    QStringLiteral("São Paulo"), QStringLiteral("Rua A"), QStringLiteral("Centro"), 12,
                                    uint8_t(satelite), 0, 1, 0, QStringLiteral("Ponto A"), 0, QStringLiteral("4"),
                                    QStringLiteral("5"), bateria, gps, QStringLiteral("6"));
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.gerarRelatorioPosicoes();
        const QString html = f.html();
        for (const QString& e : esperado)
            QVERIFY2(html.contains(e), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<td>01-06-2023 12:00:00 (UTC-03)</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align='center'>-23.500000</td>")));
        QVERIFY(html.contains(QStringLiteral("Placa: </font>")));
    }

    // A position in the hour the machine's zone skips keeps its date, in the store's report and
    // in the window's cell (read through the machine's zone it was no date, and the cell empty).
    // The service's texts stand in the page as text, never as markup, and what no HTML or XML
    // reader takes is dropped.
    void dataNoBuracoDoFusoETextosDoServico()
    {
        const fusoMaquina lisboa("Europe/Lisbon");
        sessaoTeste s;
        s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        const QString hostil = QStringLiteral("Rua <b>A</b> & B") + QChar(0x01) + QChar(0xFFFF);
        s.conf.insRelatorioPosicoes(QStringLiteral("2024-03-31 01:30:00"), 80, 1, 0, 1, -23.5, -46.625,
                                    QStringLiteral("SP"), QStringLiteral("São Paulo"), hostil, QStringLiteral("Centro"),
                                    12, 1, 0, 1, 0, QStringLiteral("Ponto <i>"), 0, QStringLiteral("4"),
                                    QStringLiteral("5"), QStringLiteral("12.6"), QStringLiteral("1"), QStringLiteral("6"));
        QCOMPARE(s.conf.getRelatorioPosicoes().value(1).value(0), QStringLiteral("31-03-2024 01:30:00"));  // 0: the titles
        frmRelatorioPosicoes f(nullptr, &s.conf);
        f.gerarRelatorioPosicoes();
        const QString html = f.html();
        QVERIFY2(html.contains(QStringLiteral("<td>31-03-2024 01:30:00 (UTC-03)</td>")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<td>Rua &lt;b&gt;A&lt;/b&gt; &amp; B")));
        QVERIFY(html.contains(QStringLiteral("<td>Ponto &lt;i&gt;</td>")));
        QTextDocument documento;
        documento.setHtml(html);
        QVERIFY(documento.toPlainText().contains(QStringLiteral("Rua <b>A</b> & B")));
        QVERIFY(!html.contains(QChar(0x01)) && !html.contains(QChar(0xFFFF)));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int r = 0;
    {
        TestDocumentoPosicoes t;
        r |= QTest::qExec(&t, argc, argv);
    }
    {
        TestRelatoriosVeiculo t;
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}

#include "test_relatoriosveiculo.moc"
