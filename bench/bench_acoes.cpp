// The operator's own actions at fleet scale (20,000 vehicles, 50,000 pending occurrences,
// logged in to the in-process simulator), one table: each action's time and the longest
// event-loop stall while it runs (a 10 ms timer), beside a plain baseline of the same work
// in the same run, best of 3. VEICULOS, OCORRENCIAS and POSICOES make a smaller run; never
// fails.
#include <QAction>
#include <cmath>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QFile>
#include <QDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QGraphicsScene>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "../tests/support/clienteheadless.h"
#include "../tests/support/posicaoteste.h"
#include "../tests/support/respostalogin.h"
#include "base/sdebug.h"
#include "kmlbench.h"
#include "areasbench.h"
#include "loginbench.h"
#include "medidas.h"
#include "relatoriobench.h"
#include "simrelatorios.h"
#include "simservidor.h"
#include "simgeografia.h"
#include "store/dados.h"
#include "store/dadosatuador.h"
#include "store/dadospontoreferencia.h"
#include "ui/admin/frmcadlogin.h"
#include "ui/admin/frmlog.h"
#include "core/limitadorquadro.h"
#include "ui/main/registromensagens.h"
#include "ui/main/relatoriotexto.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/drivers/frmrelgruposveiculos.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/janelaparametros.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/alerts/frmcadeventomtc600.h"
#include "ui/actions/frmbuscar.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/smapaservidor.h"
#include <QHelpEvent>
#include <QToolTip>
#include "ui/alerts/modelolistaveiculos.h"
#include "ui/alerts/sframeeventoitemabstract.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/actions/frmcadacaoembarcada.h"
#include "ui/drivers/frmembarquemotorista.h"
#include "ui/drivers/frmembarquemultiplosmotoristas.h"
#include "ui/drivingtime/frmupdatesponto.h"
#include "ui/onboard/frmcadgrupoareasavd.h"
#include "store/dadosareacircular.h"
#include "ui/areas/frmimpareainconsistencias.h"
#include "ui/commands/dialogoinicioperacao.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/onboard/frmcadgrupo.h"
#include "ui/onboard/frmlayoutareasavd.h"
#include "ui/onboard/frmlayoutponto.h"
#include "ui/onboard/frmselecaolistwidget.h"
#include "ui/routeguide/frmrotogramafalado.h"
#include "ui/routeguide/frmrelembarquerotograma.h"
#include "ui/grid/resumoocorrencias.h"
#include "ui/map/miniservidor.h"
#include "ui/onboard/frmembarquerota.h"
#include "ui/reports/frmrelatorio.h"
#include "ui/reports/visordocumento.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui/vehicle/sframeevento.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/map/smapa.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>

namespace {

// These sizes are set before main() runs and shared by every row. The data made, the counts waited
// for and the numbers printed in the labels come from the same constants, so a smaller run stays
// consistent. A wait such as the one for VEICULOS visible rows would run to its limit if the fleet
// were built with another number.
const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int POSICOES = tamanho("POSICOES", 100000);
// Rows of the HTML report, made 500 to a page: the default of 100,000 rows gives 200 pages, which
// is what the jump from the last page to the first one crosses.
const int LINHAS_RELATORIO = tamanho("LINHAS", 100000);
// The PDF row builds PAGINAS_PDF * 500 report rows at 500 a page, so 20 pages come from 10,000
// rows.
const int PAGINAS_PDF = tamanho("PAGINAS_PDF", 20);
// Counted per kind when stored and in total when imported. With 5,000 the simulator starts with
// 15,000 areas (three kinds), and each import round adds 5,000 more, about a third of each kind.
const int AREAS = tamanho("AREAS", 5000);
const int ROTAS_KML = tamanho("ROTAS_KML", 20);
// Rounds of each measure, for the actions and their baselines alike. The check at the end of
// importacaoKml() counts the routes of three rounds with a literal 3, so it has to change together
// with this constant.
constexpr int kRodadas = 3;

// Both fields start far above any real time, in milliseconds, so that the first round replaces
// them through std::min. A medida printed with 1e12 in it is one whose rounds did not run.
struct medida {
    double tempo = 1e12;
    double travamento = 1e12;
};

// Best of three: the shortest time and, apart, the shortest longest stall.
medida melhor(const std::function<void()>& acao)
{
    // Time and stall are kept apart, so the pair printed may come from different rounds. Rounds of
    // 100 ms with a 40 ms stall, 90 with 60 and 95 with 30 give 90 and 30.
    medida m;
    vigiaTravamento vigia;
    // The action runs again with nothing put back in between, so it must either leave things as it
    // found them (next page, then previous) or do new work each time (a new import batch). An
    // action that needs its starting state restored goes through melhorPreparada() instead. Unlike
    // that function, this one does not turn the event loop after the action: the action has to do
    // so itself if its repaint is to count.
    for (int i = 0; i < kRodadas; ++i) {
        QElapsedTimer t;
        // The watch starts before the clock and is read after it, so that neither its start nor
        // its stop is counted in the action's time.
        vigia.iniciar();
        t.start();
        acao();
        m.tempo = std::min(m.tempo, ms(t));
        m.travamento = std::min(m.travamento, vigia.parar());
    }
    return m;
}

double melhorBase(const std::function<void()>& base)
{
    // Only a time is kept, since the table has no column for a baseline's stall. Using the same
    // number of rounds makes the ratio a best of three over a best of three.
    return melhorTempo(kRodadas, base);
}

// Answers the file dialogs with `arquivo`; every box with its default button.
struct apresentadorArquivo : apresentadorMudo {
    // One path answers both the open and the save dialogs, so it must be set before each action
    // that asks for a file: the KML import puts its input here and the PDF export its output. A
    // path left from an earlier row would be given to the next dialog as well.
    QString arquivo;
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override { return arquivo; }
    QString salvarArquivo(QWidget*, const QString&, const QString&, const QString&) override { return arquivo; }
};

// The pages of a report drawn plainly into a PDF: each page's document laid out at the
// sheet's width and drawn once.
void pdfSimples(const QByteArray& arquivo, const QString& destino)
{
    // The orientation is set before the painter begins on the writer, because a page layout
    // changed after that only applies from the next page on.
    QPdfWriter pdf(destino);
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter pintor(&pdf);
    // The sheet in the writer's own device units. It gives both the text width of each document
    // and the clip of its drawing, so a page taller than the sheet is cut at the bottom and does
    // not run on to a second one.
    const QRectF area(0, 0, pdf.width(), pdf.height());
    // The writer already stands on its first page when the painter begins. A page break before the
    // first document would leave a blank sheet at the front, so the break is made only from the
    // second document on.
    bool primeira = true;
    // The report's pages are separated by NUL bytes. A NUL after the last page leaves an empty
    // piece at the end of the split, and the test below drops it so that it adds no blank sheet.
    for (const QByteArray& pagina : arquivo.split('\0')) {
        if (pagina.isEmpty())
            continue;
        if (!primeira)
            pdf.newPage();
        primeira = false;
        QTextDocument doc;
        // The report is bytes with one character each, so it is read as Latin-1 and not as UTF-8,
        // in which an accented letter would be an invalid sequence.
        doc.setHtml(QString::fromLatin1(pagina));
        doc.setTextWidth(area.width());
        doc.drawContents(&pintor, area);
    }
}

// An area import file of `n` new areas, the three kinds in turn, named after `lote` so that
// none has a stored name.
QByteArray arquivoAreas(int n, int lote)
{
    QByteArray a;
    // The batch number is part of every name, so area 0 of batch 1 is "Novo1 C0" and of batch 2
    // "Novo2 C0". The stored areas are called "Poligono", "Retangulo" and "Circulo", which keeps
    // the import from stopping at a name already in use.
    const QByteArray novo = "Novo" + QByteArray::number(lote) + " ";
    for (int i = 0; i < n; ++i) {
        // Adding 1000 keeps the fraction at four digits, from 1000 to 1999: i = 5 gives "1005" and
        // the latitude -25.1005. Without it 5 and 50 would be written -25.5 and -25.50, the same
        // place. Coordinates repeat after 1,000 areas, but names do not, because they use the
        // whole of i.
        const QByteArray d = QByteArray::number(i % 1000 + 1000);
        // With n = 5 the kinds come out as C0, A1, P2, C3 and A4. Fields are separated by
        // semicolons and the two numbers of a point by a comma, so a coordinate pair stays one
        // field when a line is split on ';'.
        switch (i % 3) {
        case 0:
            a += "\"CIR\";\"" + novo + "C" + QByteArray::number(i) + "\";\"circulo\";150;-25." + d + ",-49." + d + "\r\n";
            break;
        case 1:
            a += "\"AVD\";\"" + novo + "A" + QByteArray::number(i) + "\";\"retangulo\";-25." + d + ",-49." + d + ";-26." + d
                 + ",-50." + d + "\r\n";
            break;
        default:
            // The digit put in front of `d` moves each corner apart. For d = 1002 the four corners
            // are -25.1002,-49.1002 then -25.51002,-49.11002 then -25.21002,-49.91002 and
            // -25.71002,-49.41002, so the polygon has a real extent and no repeated corner.
            a += "\"POL\";\"" + novo + "P" + QByteArray::number(i) + "\";\"poligono\";-25." + d + ",-49." + d + ";-25.5" + d
                 + ",-49.1" + d + ";-25.2" + d + ",-49.9" + d + ";-25.7" + d + ",-49.4" + d + "\r\n";
        }
    }
    return a;
}

// A Google My Maps export: `rotas` folders, each one line string of `pontos` points.
QByteArray kmlRotas(int rotas, int pontos)
{
    QByteArray k = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                   "<Document><name>Rotas</name>\n";
    for (int r = 0; r < rotas; ++r) {
        k += "<Folder><name>Rota " + QByteArray::number(r) + "</name><Placemark><name>Linha</name><LineString>"
             "<tessellate>1</tessellate><coordinates>\n";
        // KML writes the longitude first, then the latitude and the height. Route r starts 0.01
        // degree further east for each step of r, and each point goes 0.0001 degree east and
        // south: route 1 begins at -46.59,-23.5 and its next point is -46.5899,-23.5001. Fixed
        // notation with seven decimals keeps neighbouring points distinct.
        for (int i = 0; i < pontos; ++i)
            k += "            " + QByteArray::number(-46.6 + r * 0.01 + i * 1e-4, 'f', 7) + ","
                 + QByteArray::number(-23.5 - i * 1e-4, 'f', 7) + ",0\n";
        k += "          </coordinates></LineString></Placemark></Folder>\n";
    }
    return k + "</Document></kml>\n";
}

// A vehicle's own pending occurrences: copies of the simulator's (their texts, actions and
// videos), every third a free text or a macro so that each panel of its window fills.
QList<dadosOcorrencia> ocorrenciasDoVeiculo(cliConf& conf, uint32_t veioid, int n)
{
    // The models are taken vehicle by vehicle until at least 60 are held. A vehicle's occurrences
    // are added whole, so the list can end a little above 60, and it stays empty when the fleet
    // has none.
    QList<dadosOcorrencia> modelos;
    const QList<dadosVeiculo> frota = conf.getVeiculos();
    for (int v = 0; v < frota.size() && modelos.size() < 60; ++v)
        modelos += conf.getOcorrencias(frota.at(v).getVeioid());
    // Event ids for the rows without a model, picked by (i % 9) / 3. The branch normally sees
    // multiples of three, so i = 0, 3 and 6 give index 0, 1 and 2 and the ids 2, 3 and 1 in turn.
    // When there are no models every i comes here, and the index still stays between 0 and 2.
    static const uint32_t outros[] = {2, 3, 1};
    QList<dadosOcorrencia> l;
    for (int i = 0; i < n; ++i) {
        // Occurrences are 7 seconds apart from midnight, so i = 10 is written as 00:01:10. The
        // year-first text sorts in the same order as the times.
        const QString quando = QDateTime(QDate(2025, 3, 1), QTime(0, 0)).addSecs(i * 7).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // ocorrenciasAPartirDe() subtracts this same starting id to get back to i, so the two
        // numbers must change together. Calling this function directly for two vehicles gives both
        // the same ids.
        const uint64_t id = 900000000ull + uint64_t(i);
        if (i % 3 == 0 || modelos.isEmpty()) {
            // The text repeats every 40 values of i, so a long list holds groups of equal messages
            // and not only single ones: i = 42 is "Mensagem 2" again.
            const QString texto = QStringLiteral("Mensagem %1").arg(i % 40);
            l << dadosOcorrencia(id, veioid, texto, texto, QString(), quando, QString(), QString(), outros[i % 9 / 3],
                                 QString(), QString(), 0);
            continue;
        }
        // The remainder cannot divide by zero, because an empty model list was handled by the
        // branch above. Only the id, the vehicle and the date are the copy's own; the viewer
        // fields stay blank, which leaves the occurrence pending.
        const dadosOcorrencia& m = modelos.at(i % modelos.size());
        l << dadosOcorrencia(id, veioid, m.getOcoeventoconf(), m.getOcoevento(), m.getOcoacao(), quando, QString(),
                             QString(), m.getOcoeveoid(), m.getOcotextomacro(), m.getOcovideoid(),
                             m.getOcovideostatus());
    }
    return l;
}

// Best of three of an action that needs fresh set-up each time (not timed).
medida melhorPreparada(const std::function<void()>& preparar, const std::function<void()>& acao)
{
    medida m;
    vigiaTravamento vigia;
    for (int i = 0; i < kRodadas; ++i) {
        // The preparation runs before the watch and the clock start, so neither its time nor its
        // stall is counted. It runs before every round, the first one included.
        preparar();
        QElapsedTimer t;
        vigia.iniciar();
        t.start();
        acao();
        // One turn of the event loop belongs to the measure: the repaints and deferred calls the
        // action has queued are part of what the operator waits for. It also keeps them from
        // running inside the next round's preparation, where they would not be counted.
        QApplication::processEvents();
        m.tempo = std::min(m.tempo, ms(t));
        m.travamento = std::min(m.travamento, vigia.parar());
    }
    return m;
}

// The same items filled into a plain shown list, one by one.
double encherSimples(const QStringList& textos)
{
    // The list is new in each round and shown before it is filled, so the time includes its layout
    // and first paint, as it does for the windows it is compared with.
    return melhorBase([&] {
        QListWidget lista;
        lista.show();
        for (const QString& t : textos)
            lista.addItem(t);
        QApplication::processEvents();
    });
}

// A window opened by `abrir` until it is shown and its vehicle chooser `lista`, off while the
// fleet is read, is on again; then closed.
medida abertaAteFrota(const std::function<QWidget*()>& abrir, const char* lista)
{
    return melhor([&] {
        // The window is owned by the round, so its destruction is inside the measured time too,
        // and no earlier window is left listening when the next one opens.
        std::unique_ptr<QWidget> janela(abrir());
        // Looked up by object name. If the name matches nothing, `l` is null and the condition
        // stays false, so the wait runs to its limit; a chooser renamed in its window needs its
        // new name in the caller's table.
        auto* l = janela->findChild<QWidget*>(QLatin1String(lista));
        clienteHeadless::esperar([&] { return l && l->isEnabled() && janela->isVisible(); }, 600000);
    });
}

// Every row of a plain read through Qt's driver, each column as text.
int lerTextos(const QString& sql)
{
    // The text is the name of an open Qt connection, not a file to open. It is looked up at each
    // call, so the read goes to whichever store holds that name at the moment.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
    // Has to come before exec(): a forward-only query lets the driver drop each row after it is
    // read and not cache the whole result, which keeps this baseline plain.
    q.setForwardOnly(true);
    q.exec(sql);
    int n = 0;
    while (q.next()) {
        // The statement passed in must select at least three columns; both callers select the
        // vehicle's id, the client's name and the plate. The texts are made and thrown away,
        // because only the cost of reading them matters.
        for (int c = 0; c < 3; ++c)
            q.value(c).toString();
        ++n;
    }
    return n;
}

// The system-messages log's text of a new occurrence, as the main window writes it.
QString textoNovaOcorrencia(cliConf& conf, const QVariantList& v)
{
    // The values are read by position: 0 is the occurrence's id, 3 the alert's parameters and 4
    // the action's. value() gives an empty variant for a missing position, so a short list leads
    // to id 0 and not to a read out of range.
    const dadosOcorrencia o = conf.getOcorrencia(v.value(0).toULongLong());
    // An occurrence the store does not give back has id 0. Its plate is then left blank, and no
    // vehicle is looked up from an empty record.
    const QString placa = o.getOcooid() ? conf.getVeiculo(o.getOcoveioid()).getVeiplaca() : QString();
    return QStringLiteral("Nova Ocorrência: ") + placa + QStringLiteral("<br> Alerta:")
           + conf.descricaoParametrosComando(v.value(3).toString(), false, false) + QStringLiteral("<br>Ação:")
           + conf.descricaoParametrosComando(v.value(4).toString(), true, false);
}

// The classic alert form wired to the main connection the way the main window wires it.
void ligarFormAlertas(frmCadEvento& form, tcpClient* principal, comandos* cmds)
{
    // Each pair holds the form's signal and the connection's slot of the same signature. These are
    // string-based connections: a wrong name or argument list compiles, fails when it runs with
    // only a warning, and leaves that catalogue unrequested.
    static const char* const pedidos[][2] = {
        {SIGNAL(associarEventoVeiculos(QObject*, uint32_t, QList<uint32_t>)),
         SLOT(associarEventoVeiculos(QObject*, uint32_t, QList<uint32_t>))},
        {SIGNAL(getEventosEntidade(QObject*)), SLOT(getEventosEntidade(QObject*))},
        {SIGNAL(getAssociacaoEventoVeiculo(QObject*)), SLOT(getAssociacaoEventoVeiculo(QObject*))},
        {SIGNAL(getMensagensTD40(QObject*)), SLOT(getMensagensTD40(QObject*))},
        {SIGNAL(getMensagensTMCD(QObject*)), SLOT(getMensagensTMCD(QObject*))},
        {SIGNAL(getAreas(QObject*)), SLOT(getAreas(QObject*))},
        {SIGNAL(getPontosReferencia(QObject*)), SLOT(getPontosReferencia(QObject*))},
        {SIGNAL(getGrupoComando(QObject*, QVariant)), SLOT(getGrupoComando(QObject*, QVariant))},
        {SIGNAL(getAcaoEmbarcada(QObject*)), SLOT(getAcaoEmbarcada(QObject*))},
    };
    for (const auto& p : pedidos)
        QObject::connect(&form, p[0], principal, p[1]);
    // The answer travels the other way, from the dispatcher back to the form. It carries only the
    // command's ticket, and the links themselves are read from the store.
    QObject::connect(cmds, SIGNAL(getAssociacaoEventoVeiculoOk(uint16_t)), &form,
                     SLOT(getAssociacaoEventoVeiculoOk(uint16_t)));
}

// A whole positions report as the map and the report window read it: the service's columns
// filled, one position every 30 s.
void encherRelatorioPosicoes(cliConf& conf, int n)
{
    // Emptied first, so that filling it twice does not double the report. The rows then go in
    // under one transaction, because SQLite would otherwise commit each insert by itself and the
    // set-up would take far longer than the rows it prepares.
    conf.limparRelatorioPosicoes();
    conf.openSqliteTransaction();
    const QDateTime inicio(QDate(2025, 3, 1), QTime(0, 0));
    // Position i is 30 * i seconds after the start and 0.00001 degree further south and east, so
    // 100,000 positions cover about 34.7 days and one degree each way. The speed, the state flags
    // and the odometer-like counter vary with different remainders, so neighbouring rows differ.
    for (int i = 0; i < n; ++i)
        conf.insRelatorioPosicoes(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                  uint8_t(i % 120), 1, 0, 12, -23.5 - i * 1e-5, -46.6 + i * 1e-5,
                                  QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Avenida Paulista"),
                                  QStringLiteral("Bela Vista"), uint32_t(i % 2000), uint8_t(i % 7 == 0), uint8_t(i % 5 == 0),
                                  1, 0, QString(), 0, QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("12.6"),
                                  QStringLiteral("1"), QStringLiteral("6"));
    conf.commitSqliteTransaction();
}

// The same rows read whole and drawn as a point and a line each on a plain scene.
void cenaSimplesDoRelatorio(cliConf& conf)
{
    const QList<QStringList> linhas = conf.getRelatorioPosicoes();
    QGraphicsScene cena;
    QPointF anterior;
    // Row 0 is not drawn, because the positions start at row 1; an empty result draws nothing. A
    // line needs a point before it, so the first position only adds its dot, and N positions give
    // N dots and N - 1 lines.
    for (int i = 1; i < linhas.size(); ++i) {
        // Columns 5 and 6 are the latitude and the longitude, in the order
        // encherRelatorioPosicoes() writes them. The latitude is negated because a scene's y axis
        // grows downwards, and the factor 1000 turns one step of 0.00001 degree into 0.01 scene
        // unit.
        const QPointF p(linhas.at(i).at(6).toDouble() * 1000, -linhas.at(i).at(5).toDouble() * 1000);
        cena.addEllipse(QRectF(p - QPointF(3, 3), QSizeF(6, 6)), QPen(Qt::black), QBrush(Qt::blue));
        if (i > 1)
            cena.addLine(QLineF(anterior, p), QPen(Qt::blue, 4));
        anterior = p;
    }
}

// `n` occurrences of one vehicle as ocorrenciasDoVeiculo makes them, their ids from `base` so
// that they replace none of another vehicle's.
QList<dadosOcorrencia> ocorrenciasAPartirDe(cliConf& conf, uint32_t veioid, int n, uint64_t base)
{
    QList<dadosOcorrencia> l;
    // The id is moved and the rest copied: occurrence 900000005 with base 800000000 becomes
    // 800000005. Blocks from different bases stay apart as long as n is smaller than the distance
    // between the bases.
    for (const dadosOcorrencia& o : ocorrenciasDoVeiculo(conf, veioid, n))
        l << dadosOcorrencia(base + (o.getOcooid() - 900000000ull), veioid, o.getOcoeventoconf(), o.getOcoevento(),
                             o.getOcoacao(), o.getOcodt_ocorrencia(), o.getOcologinvisualizador(),
                             o.getOcodt_visualizado(), o.getOcoeveoid(), o.getOcotextomacro(), o.getOcovideoid(),
                             o.getOcovideostatus());
    return l;
}

// `n` stored items of each of the central's kinds: AVD, circular and polygon areas, reference
// points (every third may be embarked) and routes.
void itensCentrais(cliConf& conf, int n)
{
    conf.openSqliteTransaction();
    for (int i = 0; i < n; ++i) {
        // The five kinds share the same id and number, so "Retangulo 5", "Circulo 5", "Poligono
        // 5", "Ponto 5" and "Rota 5" all have id 700005. The import name check and the filter row
        // rely on these names, so renaming them here means changing the texts used there.
        const uint32_t id = uint32_t(700000 + i);
        const double d = i * 0.0001;
        conf.insAreaAvd(id, QStringLiteral("Retangulo %1").arg(i), QStringLiteral("avd"), -23 - d, -46 - d,
                        -23.01 - d, -46.01 - d, QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"),
                        i % 7 == 0, 0);
        conf.insAreaCircular(dadosAreaCircular(id, QStringLiteral("Circulo %1").arg(i), QStringLiteral("circ"), -22 - d,
                                               -45 - d, 100 + i % 500, QStringLiteral("teste"),
                                               QStringLiteral("2024-05-01 10:00:00"), i % 5 == 0 ? 1 : 0, 0));
        conf.insArea(id, QStringLiteral("Poligono %1").arg(i), 6, QStringLiteral("teste"),
                     QStringLiteral("2024-05-01 10:00:00"), i % 3 == 0 ? 1 : 0, 0);
        // Every third point may be embarked, the first one included: of 20,000 points 6,667
        // qualify. The rows that list only those points take the number from the store and do not
        // work it out again.
        conf.insPontoReferencia(dadosPontoReferencia(id, 0, QStringLiteral("Ponto %1").arg(i), QStringLiteral("ponto"),
                                                     -23 - d, -46 - d, -23.01 - d, -46.01 - d, QString(),
                                                     i % 3 == 0 ? 1 : 0, QStringLiteral("teste"), 0));
        conf.insRota(int32_t(id), QStringLiteral("Rota %1").arg(i), 100, 0, 4, QStringLiteral("teste"));
    }
    conf.commitSqliteTransaction();
}

// Runs `abrir`, which shows a dialog of class T with exec(); once `cheio` says it holds its
// list, it is closed.
template <class T>
void fecharQuandoCheio(const std::function<void()>& abrir, const std::function<bool(T*)>& cheio)
{
    // exec() does not return while the dialog is open, so the check has to run from inside the
    // dialog's own event loop, which is what the timer gives. The timer is local and dies on
    // return, so it cannot close a later dialog. There is no time limit here: `cheio` has to
    // become true for the row to end.
    QTimer olhar;
    olhar.setInterval(1);
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        // All top-level windows are searched, hidden ones too, hence the visibility test. With T =
        // QDialog any visible dialog matches the type, so `cheio` then has to recognise the right
        // one by its children.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w))
                if (d->isVisible() && cheio(d))
                    d->reject();
    });
    olhar.start();
    abrir();
}

// Declared ahead of its definition because the row functions that follow already print with it.
void linha(const char* acao, const medida& m, const char* base, double tempoBase);

// The online areas list of 3 x AREAS rows and an import of AREAS new areas, sent and the list
// reloaded, in a session of their own against a service in a thread of its own: in-process,
// most of the longest stall was the simulator building its answers (SO_AREAS=1 runs only
// these rows; the session takes the first one's store).
void areasOnline()
{
    // The stored areas are put into the simulator through this callback, AREAS of each kind. The
    // service is declared before the client, so it is destroyed after it and the connection still
    // has its other end while the client goes away.
    const servicoAParte servico(frotaDeBench(VEICULOS, OCORRENCIAS),
                                [](simServidor& s) { areasArmazenadasSim(*s.modulo<simGeografia>(), AREAS); });
    clienteHeadless cliente(servico.porta());
    // A failed login leaves out these rows and says so, and the rest of the bench goes on.
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("online areas: login failed\n");
        return;
    }
    FrmCadAreaOnline o(nullptr, &cliente.conf);
    ligarAreasOnline(o, cliente.principal, cliente.cmds);
    int aceitos = 0;
    contarSalvasAceitas(o, cliente.cmds, aceitos);
    int linhas = 0;
    // The condition sees `linhas` by reference, so raising that number before an action changes
    // what counts as loaded. Both halves are needed: the wait box gone says that the request is
    // over, and the row count says that the new rows are in the model.
    const auto carregada = [&] { return !o.aguarde->isVisible() && o.modelo->rowCount() >= linhas; };
    linhas = 3 * AREAS;
    const medida abrir = melhor([&] {
        o.exibir();
        clienteHeadless::esperar(carregada, 600000);
    });
    char nome[64];
    std::snprintf(nome, sizeof nome, "online areas list (%d rows)", 3 * AREAS);
    linha(nome, abrir, "", 0);
    // Batch 0 is used only for the baseline's text. The imports start at batch 1, so the file
    // measured plainly has the same size and shape as the imported ones but none of their names.
    const QByteArray conteudo = arquivoAreas(AREAS, 0);
    int lote = 0;
    const double divisao = melhorBase([&] {
        int campos = 0;
        for (const QByteArray& l : conteudo.split('\n'))
            campos += QString::fromLatin1(l).split(QLatin1Char(';')).size();
    });
    // Each round imports new names.
    const medida importar = melhor([&] {
        const QByteArray novas = arquivoAreas(AREAS, ++lote);
        // Set back before the file is sent, so the saves counted are this round's own.
        aceitos = 0;
        // The goal is taken from the rows now listed, since each round leaves its areas in place.
        // With AREAS = 5,000 the list goes from 15,000 rows to 20,000, 25,000 and 30,000, so the
        // reload at the end of each round is larger than the one before.
        linhas = o.modelo->rowCount() + AREAS;
        o.processarArquivoImportacao(novas, QStringLiteral("areas.txt"));
        // The round ends only when the service has accepted every save and the list has been
        // loaded again. Waiting for the saves alone would leave out the reload, which the operator
        // waits for too.
        clienteHeadless::esperar([&] { return aceitos >= AREAS && carregada(); }, 600000);
    });
    std::snprintf(nome, sizeof nome, "area import %d: sent, reloaded", AREAS);
    linha(nome, importar, "plain split of the file", divisao);
}

// The command groups window's vehicle combo, filled again by "Adicionar" (SO_GRUPOCOMANDOS=1
// runs only this row).
void grupoComandos(clienteHeadless& cliente)
{
    // The same window serves all rounds, so the row measures the refill of an existing combo and
    // not the building of the window. The apply button being enabled again is taken as the sign
    // that the vehicles are in.
    frmCadGrupoComando janela(nullptr, &cliente.conf);
    auto* aplicar = janela.findChild<QPushButton*>(QStringLiteral("btnAplicar"));
    auto* adicionar = janela.findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
    const medida m = melhor([&] {
        adicionar->click();
        clienteHeadless::esperar([&] { return aplicar->isEnabled(); }, 600000);
    });
    linha("command groups vehicle combo", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
}

// The icon colours window, closed again once its list is shown.
void coresDosIcones(clienteHeadless& cliente)
{
    const medida m = melhor([&] {
        // A new window in each round, so its building, its fleet read and its destruction are all
        // timed.
        frmConfigurarIconeVeiculo janela(nullptr, &cliente.conf);
        // Queued, so that the reject runs in a later turn, from the loop of exec(). A direct call
        // could come before exec() has started, and the dialog would then open with nothing left
        // to close it.
        QObject::connect(&janela, &frmConfigurarIconeVeiculo::veiculosCarregados, &janela, &QDialog::reject,
                         Qt::QueuedConnection);
        janela.exec();
    });
    linha("vehicle icon colours open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
}

// The vehicle window opened on one vehicle until its occurrences are listed.
medida janelaAberta(frmVeiculo& janela, uint32_t veioid)
{
    return melhor([&] {
        // The window object is kept between rounds and only hidden at the end, so each round opens
        // it anew on the same vehicle. The turn of the event loop after the call lets the window
        // be laid out and painted before the wait for its list.
        janela.mostrarVeiculo(veioid, {}, true);
        QApplication::processEvents();
        clienteHeadless::esperar([&] { return !janela.carregandoOcorrencias(); }, 600000);
        janela.hide();
    });
}

// Whole central lists behind one click: an alert row's areas and embarked points, the search
// window of AVD areas and points, the grid's point names, the map tooltip's nearest vehicles.
void listasInteiras(clienteHeadless& cliente)
{
    {
        const int n = tamanho("LISTAS", 20000);
        cliente.conf.openSqliteTransaction();
        for (int i = 0; i < n; ++i) {
            const double d = i * 0.0001;
            cliente.conf.insPontoReferencia(dadosPontoReferencia(uint32_t(700000 + i), uint32_t(i % 60000),
                                                                 QStringLiteral("Embarcado %1").arg(i), QString(),
                                                                 -23 - d, -46 - d, -23.01 - d, -46.01 - d, QString(),
                                                                 1, QStringLiteral("teste"), 1));
            cliente.conf.insArea(uint32_t(700000 + i), QStringLiteral("Cerca %1").arg(i), 6, QStringLiteral("teste"),
                                 QStringLiteral("2024-05-01 10:00:00"), 0, 0);
            cliente.conf.insAreaAvd(uint32_t(700000 + i), QStringLiteral("Retangulo %1").arg(i), QString(), -23 - d,
                                    -46 - d, -23.01 - d, -46.01 - d, QStringLiteral("teste"),
                                    QStringLiteral("2024-05-01 10:00:00"), false, 0);
            // The code has to fit 16 bits, so it goes round from 1 to 65,000: i = 64,999 gives
            // 65,000 and i = 65,000 gives 1 again. With the default of 20,000 each item has a code
            // of its own.
            cliente.conf.insPontoReferenciaEmbarcadoAvd(uint16_t(1 + i % 65000), QStringLiteral("Avd %1").arg(i));
        }
        cliente.conf.commitSqliteTransaction();
        // One less than the rows returned, because the first row is not an area. The alert rows in
        // main() follow the same rule when they take their area from row 1.
        const int areas = cliente.conf.getAreas().size() - 1;
        const int pontos = cliente.conf.getPontosReferencia(false, false).size();
        char nome[64];
        {
            frmCadEvento form(nullptr, &cliente.conf);
            form.resize(1200, 800);
            form.show();
            QApplication::processEvents();
            // Nothing is prepared, and each round adds one more condition row to the same form,
            // which holds three at the end. The form is already shown, so the row's layout is part
            // of the time.
            const medida m = melhorPreparada([] {}, [&] {
                form.adicionarItemEvento();
                clienteHeadless::esperar([&] { return !form.lendoAreas(); }, 600000);
                QApplication::processEvents();
            });
            std::snprintf(nome, sizeof nome, "alert condition row added (%d areas)", areas);
            linha(nome, m, "getAreas", melhorBase([&] { cliente.conf.getAreas(); }));
            // Null when the form has no row. The search below then does not start, both indexes
            // stay at -1 and the two rows are reported as not found.
            sFrameEventoItemAbstract* l = form.linhasEvento().value(0);
            int r = -1, p = -1;
            // The combo's entries carry a code, and the store tells the type of the item with that
            // code. The first entry of type 'r' and the first of type 'p' are kept. Entries
            // without a positive code are given type 0 and are not looked up.
            for (int i = 0; l && i < l->cboEvento->count(); ++i) {
                const int codigo = l->cboEvento->itemData(i).toString().toInt();
                const uint8_t t = codigo > 0 ? cliente.conf.getAtuador(uint16_t(codigo)).getAtutipo() : 0;
                if (t == 'r' && r < 0)
                    r = i;
                if (t == 'p' && p < 0)
                    p = i;
            }
            for (const auto& e : {std::make_pair(r, "alert row: area entry chosen"), std::make_pair(p, "alert row: embarked point entry")}) {
                if (e.first < 0) {
                    std::printf("%s: NOT FOUND\n", e.second);
                    continue;
                }
                // setCurrentIndex() does not send the combo's activated signal, which comes only
                // from the operator's own choice, so the handler is called by hand after it. Going
                // back to entry 0 beforehand makes every round a real change.
                const medida c = melhorPreparada([&] { l->cboEvento->setCurrentIndex(0); l->cboEventoAtivado(0); },
                                                 [&] {
                                                     l->cboEvento->setCurrentIndex(e.first);
                                                     l->cboEventoAtivado(e.first);
                                                     QApplication::processEvents();
                                                 });
                // The baseline follows the entry measured: the area entry is compared with the
                // read of all areas, the other one with the read of the embarked points.
                linha(e.second, c, e.first == r ? "getAreas" : "getPontosReferenciaEmb",
                      melhorBase([&] { e.first == r ? cliente.conf.getAreas() : cliente.conf.getPontosReferenciaEmb(); }));
            }
        }
        {
            frmCadEventoMTC600 form(nullptr, &cliente.conf);
            form.resize(1200, 800);
            form.show();
            QApplication::processEvents();
            const medida m = melhorPreparada([] {}, [&] {
                form.adicionarItemEvento();
                clienteHeadless::esperar([&] { return !form.lendoAreas(); }, 600000);
                QApplication::processEvents();
            });
            linha("AVD alert condition row added", m, "getPontosReferenciaEmbarcadosAvd",
                  melhorBase([&] { cliente.conf.getPontosReferenciaEmbarcadosAvd(); }));
        }
        // The number given to the search window selects what it lists: 0 the AVD areas, 1 the
        // reference points. The label and the baseline are chosen from the same number and have to
        // stay in step with it.
        for (const auto& b : {std::make_pair(uint8_t(0), "search window: AVD areas"), std::make_pair(uint8_t(1), "search window: points")}) {
            int itens = 0;
            const medida m = melhor([&] {
                frmBuscar busca(nullptr, &cliente.conf, b.first);
                busca.show();
                clienteHeadless::esperar([&] { return !busca.carregando(); }, 600000);
                QApplication::processEvents();
                // Counted inside the round, because the window and its list are gone when the
                // round ends.
                itens = busca.findChild<QListWidget*>()->count();
            });
            std::snprintf(nome, sizeof nome, "%s (%d)", b.second, itens);
            linha(nome, m, b.first == 0 ? "getAreasAvd" : "getPontosReferencia", melhorBase([&] {
                      if (b.first == 0)
                          cliente.conf.getAreasAvd();
                      else
                          cliente.conf.getPontosReferencia(false, false);
                  }));
        }
        {
            tabelaMonitor grade(nullptr, &cliente.conf, nullptr);
            // The grid is cleared before each round, outside the time. The action then asks for a
            // single name, that of the first point stored above, and waits until the read of the
            // names is over.
            const medida m = melhorPreparada([&] { grade.limpar(); }, [&] {
                grade.nomePontoReferencia(700000);
                clienteHeadless::esperar([&] { return !grade.lendoPontos(); }, 600000);
            });
            std::snprintf(nome, sizeof nome, "grid: point names read (%d)", pontos);
            linha(nome, m, "getPontosReferencia", melhorBase([&] { cliente.conf.getPontosReferencia(false, false); }));
        }
        {
            // The tooltip over a reference point on a map, until it shows.
            QWidget janela;
            auto* mapa = new sMapa(&janela, &cliente.conf);
            janela.resize(700, 700);
            mapa->visao->setFixedSize(602, 602);
            mapa->exibirPontoReferencia({});
            auto* ponto = new graphicsImagemPontoReferencia(mapa->cena, mapa->visao);
            // A point placed by hand, with no load from the store, so that the tooltip has an item
            // to stand on. The text shown for it includes the nearest vehicles, which is the read
            // being measured.
            ponto->pontoReferencia = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QString(), -23.0, -46.0, -23.1,
                                                          -45.9, QString(), 0, QString(), 0);
            // The tooltip event below is sent at (120, 120), inside this rectangle, which runs
            // from 100 to 150 on both axes. Moving one means moving the other, or the event finds
            // no item and the wait for the tooltip runs to its limit.
            ponto->setRect(100, 100, 50, 50);
            mapa->cena->addItem(ponto);
            janela.show();
            QApplication::processEvents();
            QWidget* vista = mapa->visao->viewport();
            const medida m = melhorPreparada(
                [] {
                    // Hiding a tooltip takes effect a little later, so the preparation waits until
                    // it is really gone. Otherwise the next round would find the old one still
                    // visible and end at once.
                    QToolTip::hideText();
                    clienteHeadless::esperar([] { return !QToolTip::isVisible(); }, 600000);
                },
                [&] {
                    // The event is made and sent by hand, since no mouse rests on the map here. It
                    // goes to the viewport, which is the widget that receives mouse and tooltip
                    // events in a graphics view, with the position in its own coordinates.
                    QHelpEvent e(QEvent::ToolTip, QPoint(120, 120), vista->mapToGlobal(QPoint(120, 120)));
                    QApplication::sendEvent(vista, &e);
                    clienteHeadless::esperar([] { return QToolTip::isVisible(); }, 600000);
                });
            linha("map tooltip: nearest vehicles", m, "getVeiculosProximos",
                  melhorBase([&] { cliente.conf.getVeiculosProximos(); }));
            QToolTip::hideText();
        }
    }
}

// Text reports of the grid: logins online, vehicles in panic test (SO_TEXTOS=1 runs only
// these rows).
void relatoriosDeTexto()
{
    const int logins = tamanho("LOGINS", 1000);
    QStringList nomes, ipsLocais, ipsConexao, datas;
    for (int i = 0; i < logins; ++i) {
        nomes << QStringLiteral("oper%1").arg(i);
        // The last two parts of the address come from the quotient and the remainder by 250, which
        // keeps them valid: login 999 has 10.0.3.249. Minutes are padded to two digits, so login
        // 65 is written as 10:05.
        ipsLocais << QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250);
        ipsConexao << QStringLiteral("200.1.%1.%2").arg(i / 250).arg(i % 250);
        datas << QStringLiteral("01/03/2025 10:%1:00 (UTC-03:00)").arg(i % 60, 2, 10, QLatin1Char('0'));
    }
    QList<QStringList> panico;
    // One vehicle in ten is in the panic report, 2,000 for the default fleet.
    for (int i = 0; i < VEICULOS / 10; ++i)
        panico << QStringList{QStringLiteral("Transportes %1 Ltda").arg(i % 100),
                              QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')),
                              QStringLiteral("01/03/2025 10:00:00"), QString::number(i % 120),
                              i % 2 ? QStringLiteral("Sim") : QStringLiteral("Não"), QStringLiteral("SP"),
                              QStringLiteral("São Paulo"), QStringLiteral("Avenida Paulista, %1").arg(i)};
    struct relatorio {
        QByteArray acao;
        QString titulo, html;
    };
    // The texts are made once, before any measure, so the rows time the window that shows a report
    // and not the building of its HTML.
    const relatorio relatorios[] = {
        {QStringLiteral("login online report (%1)").arg(logins).toLatin1(), relatorioTexto::tituloLoginOnline(),
         relatorioTexto::loginOnline(nomes, ipsLocais, ipsConexao, datas)},
        {QStringLiteral("panic test report (%1)").arg(panico.size()).toLatin1(),
         relatorioTexto::tituloPanicoTeste(), relatorioTexto::panicoTeste(panico)},
    };
    for (const relatorio& r : relatorios) {
        // The width of the text area is taken from the shown window while it exists and used
        // afterwards by the baseline, so both lay out the same text over the same width. The
        // baseline therefore has to run after the window's rounds.
        int largura = 0;
        const medida m = melhor([&] {
            frmRelatorioTexto janela(nullptr, r.titulo, r.html);
            janela.resize(900, 600);
            janela.show();
            clienteHeadless::esperar([&] { return janela.textoPronto(); }, 600000);
            QApplication::processEvents();
            largura = janela.findChild<QAbstractScrollArea*>()->viewport()->width();
        });
        linha(r.acao.constData(), m, "plain document laid out", melhorBase([&] {
                  QTextDocument d;
                  d.setHtml(r.html);
                  d.setTextWidth(largura);
                  d.size();
              }));
    }
}

// Driver, onboard and action windows that offer the whole fleet at open (SO_FROTA=1 runs
// only these rows).
void janelasComFrota(clienteHeadless& cliente)
{
    // The rights are kept, widened to all bits for these windows, and put back after the last row,
    // so that the rows that follow run with the login's own rights. A return added in between
    // would have to restore them as well.
    const uint64_t direitos = cliente.conf.perm_visualizacao;
    cliente.conf.setPermVisualizacao(~0ull);
    cliConf* conf = &cliente.conf;
    // Read once and used for all six rows, because each of the windows offers the same fleet.
    const double base = melhorBase([&] { cliente.conf.getVeiculos(); });
    // `lista` is the object name of the window's vehicle chooser. `abrir` builds and shows the
    // window and hands it over: abertaAteFrota() owns it and destroys it at the end of the round.
    struct janelaFrota {
        const char* acao;
        const char* lista;
        std::function<QWidget*()> abrir;
    };
    const janelaFrota janelas[] = {
        {"driver embark window open", "cbVeiculos",
         [&] {
             auto* j = new frmEmbarqueMotorista(nullptr, conf);
             j->show();
             // This window is not wired to a connection, so its request for the drivers goes
             // nowhere. The answer is given by hand under a new command ticket, with an empty
             // list, because only the vehicles matter to the row.
             j->getMotoristasOk(conf->novoComando(317, QVariant(), j), {});
             return static_cast<QWidget*>(j);
         }},
        {"multi-vehicle driver embark open", "cbPlaca",
         [&] {
             // Shown on the drivers' answer, here once the fleet is in its chooser.
             auto* j = new frmEmbarqueMultiplosMotoristas(nullptr, conf);
             QObject::connect(
                 j, &frmEmbarqueMultiplosMotoristas::veiculosCarregados, j,
                 [j, conf] { j->getMotoristasOk(conf->novoComando(317, QVariant(), j), {}); },
                 Qt::QueuedConnection);
             j->show();
             return static_cast<QWidget*>(j);
         }},
        {"onboard action window open", "cboVeiculos",
         [&] {
             auto* j = new frmCadAcaoEmbarcada(nullptr, conf);
             j->show();
             return static_cast<QWidget*>(j);
         }},
        {"AVD area groups window open", "cbmVeiculos",
         [&] {
             auto* j = new frmCadGrupoAreasAVD(nullptr, conf);
             j->show();
             return static_cast<QWidget*>(j);
         }},
        {"timekeeping mark editor open", "cbPlaca",
         [&] {
             auto* j = new frmUpdatesPonto(nullptr, 1, 1, conf, QDateTime::currentDateTime(), 0, 0, QString(), 0,
                                           QDateTime(), QDateTime(), nullptr, nullptr, nullptr);
             j->show();
             return static_cast<QWidget*>(j);
         }},
        {"route-guide embark report filter", "listWidget_veiculos",
         [&] {
             auto* j = new frmRelEmbarqueRotograma(nullptr, conf);
             j->inicializar();
             j->show();
             return static_cast<QWidget*>(j);
         }},
    };
    for (const janelaFrota& j : janelas)
        linha(j.acao, abertaAteFrota(j.abrir, j.lista), "getVeiculos", base);
    cliente.conf.setPermVisualizacao(direitos);
}

// The HTML report's first page shown, then paged and zoomed (SO_RELATORIO=1 runs only these
// rows).
void relatorioPaginado(clienteHeadless& cliente, simServidor& sim)
{
    QObject eu;
    const QByteArray arquivo = relatorioHtml(LINHAS_RELATORIO, 500);
    // The compressed answer is made once, before the rounds. The simulator then only hands it out,
    // so the building of the report does not weigh on the time of showing it.
    const QByteArray resposta = simRelatorios::respostaDownload(arquivo);
    sim.roteiroResponder(124, [&](const simQuadro&) { return resposta; });
    const medida m = melhor([&] {
        // Each request opens a report window of its own. The one from the round before already
        // shows its first page, so the wait also asks for a different window; otherwise it would
        // end before the new answer arrived.
        const frmRelatorio* anterior = cliente.cmds->getJanelaRelatorio();
        if (pedirRelatorio(cliente, eu, 1))
            clienteHeadless::esperar([&] {
                return cliente.cmds->getJanelaRelatorio() != anterior && primeiraPaginaExibida(cliente);
            }, 600000);
    });
    linha("HTML report: first page shown", m, "plain uncompress + NUL count",
          melhorBase([&] { descompactarSimples(resposta, uint32_t(arquivo.size())); }));
    frmRelatorio* visor = cliente.cmds->getJanelaRelatorio();
    // The second page is the one the baseline lays out, as the sample of a full page. With a
    // single page in the report value(1) is an empty array and not an error.
    const QByteArray segunda = arquivo.split('\0').value(1);
    // Each page until it is shown (its document is made on a worker).
    const auto irPara = [&](void (frmRelatorio::*acao)(), int32_t pagina) {
        (visor->*acao)();
        clienteHeadless::esperar([&] { return visor->paginaExibida() == pagina; }, 600000);
        QApplication::processEvents();  // a turn between the two, as the reader's clicks have
    };
    // Pages count from 0. Going to page 1 and back to 0 leaves the viewer where it was, so each
    // round does the same work.
    const medida p = melhor([&] {
        irPara(&frmRelatorio::actPgProx_triggered, 1);
        irPara(&frmRelatorio::actPgAnt_triggered, 0);
    });
    // The plain cost of two page changes: the same page laid out twice at the viewer's present
    // width. It is measured once and serves the three rows below, each of which shows two pages.
    const double doisDocumentos = melhorBase([&] {
        for (int i = 0; i < 2; ++i) {
            QTextDocument doc;
            doc.setHtml(QString::fromLatin1(segunda));
            doc.setTextWidth(visor->pagina()->viewport()->width());
            doc.size();
        }
    });
    linha("HTML report: next + previous page", p, "2 plain documents laid out", doisDocumentos);
    const medida u = melhor([&] {
        irPara(&frmRelatorio::actPgUlt_triggered, visor->getQuantidadePaginas() - 1);
        irPara(&frmRelatorio::actPgIni_triggered, 0);
    });
    linha("HTML report: last + first page", u, "2 plain documents laid out", doisDocumentos);
    // Zoomed until the page shown has the viewer's new font (made again on a worker or not).
    RelatorioPage* pagina = visor->pagina();
    const auto zoom = [&](void (frmRelatorio::*acao)()) {
        (visor->*acao)();
        clienteHeadless::esperar([&] { return pagina->document()->defaultFont() == pagina->font(); }, 600000);
        QApplication::processEvents();
    };
    // One step in and one step out bring the font back to its first size, so the rounds do not
    // drift towards larger text.
    const medida z = melhor([&] {
        zoom(&frmRelatorio::actZoomMais_triggered);
        zoom(&frmRelatorio::actZoomMenos_triggered);
    });
    linha("HTML report: zoom in + out", z, "2 plain documents laid out", doisDocumentos);
    delete visor;
}

// Whole-fleet actions found without a row before, in a session of their own (the login chain
// takes the first one's store). SO_VARREDURA=1 runs only these rows.
void varredura(quint16 porta)
{
    clienteHeadless c(porta);
    if (!c.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("sweep: login failed\n");
        return;
    }
    cliConf& conf = c.conf;
    // The headless login leaves the store without its indexes. They are made here as main() makes
    // them for the first session, since without them the reads below would scan whole tables.
    conf.criarIndices();
    // All rights are set on this session's own store and need no restoring, because the session
    // ends with the function.
    conf.perm_visualizacao = ~0ull;
    {
        // The grid's answer to the service's change of one occurrence of a vehicle with 50,000:
        // its "Alertas" count taken again from the store.
        const uint32_t veioid = conf.getVeiculos().value(1).getVeioid();
        const int n = tamanho("OCORRENCIAS_UM_VEICULO", 50000);
        // The set-up adds n occurrences to what the service already sent, in one transaction, so
        // the total in the label can be above n. It is left out when the vehicle holds that many
        // already.
        if (conf.getIdsOcorrencias(veioid).size() < n) {
            conf.openSqliteTransaction();
            conf.insOcorrenciasCargaInicial(ocorrenciasAPartirDe(conf, veioid, n, 900000000ull));
            conf.commitSqliteTransaction();
        }
        tabelaMonitor grade(nullptr, &conf, nullptr);
        dadosVeiculo vei = conf.getVeiculo(veioid);
        grade.insVeiculo(vei);
        QObject::connect(&conf, &cliConf::atualizarOcorrencia, &grade, &tabelaMonitor::atualizarOcorrencia);
        // Update and removal reach the grid through the same slot. In both cases the grid has to
        // count the vehicle's occurrences again, and that count is what the two rows measure.
        QObject::connect(&conf, &cliConf::removerOcorrencia, &grade, &tabelaMonitor::atualizarOcorrencia);
        QList<uint64_t> ids = conf.getIdsOcorrencias(veioid);
        char nome[80];
        // The same occurrence is updated in every round. Its id stays in the list, so the number
        // of occurrences does not change here.
        const medida a = melhor([&] {
            const dadosOcorrencia o = conf.getOcorrencia(ids.first());
            conf.atuOcorrencia(o.getOcooid(), o.getOcoeventoconf(), QStringLiteral("bench"),
                               QStringLiteral("2025-03-02 10:00:00"), 'O');
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "grid: occurrence updated (%d of one)", int(ids.size()));
        linha(nome, a, "getOcorrencias of the vehicle", melhorBase([&] { conf.getOcorrencias(veioid); }));
        const medida r = melhor([&] {
            // Taken off the end of the list, so each round removes another occurrence that is
            // still stored. After three rounds `ids` is three shorter, and the label shows that
            // smaller number.
            const dadosOcorrencia o = conf.getOcorrencia(ids.takeLast());
            conf.remOcorrencia(o.getOcooid(), o.getOcoeventoconf(), 'O');
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "grid: occurrence removed (%d of one)", int(ids.size()));
        linha(nome, r, "getOcorrencias of the vehicle", melhorBase([&] { conf.getOcorrencias(veioid); }));
        // A new occurrence of that vehicle: its count and its last macro.
        QObject::connect(&conf, &cliConf::sigInsOcorrencia, &grade, &tabelaMonitor::insOcorrencia);
        // New ids start well above the block loaded from 900000000, so none of them replaces a
        // stored occurrence as long as that block holds fewer than 50 million. The signal for new
        // occurrences is connected only now, which keeps it out of the two rows before.
        uint64_t novo = 950000000ull;
        const medida nova = melhor([&] {
            const dadosOcorrencia o = conf.getOcorrencia(ids.first());
            conf.insOcorrencia(dadosOcorrencia(++novo, veioid, o.getOcoeventoconf(), o.getOcoevento(), o.getOcoacao(),
                                               o.getOcodt_ocorrencia(), QString(), QString(), o.getOcoeveoid(),
                                               o.getOcotextomacro(), QString(), 0));
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "grid: new occurrence (%d of one)", int(ids.size()));
        linha(nome, nova, "getUltimaMacro", melhorBase([&] { conf.getUltimaMacro(veioid); }));
        // The grid's text is compared with the store after all updates, removals and insertions. A
        // difference is printed and does not stop the run: it shows that the fast count has lost
        // step with the data.
        if (grade.texto(0, colunaMonitor::Alertas) != QString::number(conf.getIdsOcorrencias(veioid).size()))
            std::printf("grid: count %s, store %d\n", qPrintable(grade.texto(0, colunaMonitor::Alertas)),
                        int(conf.getIdsOcorrencias(veioid).size()));
    }
    // The AVD areas register with every stored area: a filter typed, "Selecionar todos" then
    // "Exibir" on a map, and then "Excluir".
    {
        const int n = tamanho("ITENS_CENTRAIS", 20000);
        itensCentrais(conf, n);
        frmCadAreaAvd w(nullptr, &conf);
        QWidget janela;
        auto* mapa = new sMapa(&janela, &conf);
        janela.resize(900, 700);
        janela.show();
        QObject::connect(&w, &frmCadAreaAvd::exibirAreaAvd, mapa, &sMapa::exibirAreaAvd);
        auto* lista = w.findChild<QListWidget*>(QStringLiteral("lstwAreaAvd"));
        auto* filtro = w.findChild<QLineEdit*>(QStringLiteral("edtFiltro"));
        // Puts the whole list back before a round. The qualified call shows the window as a plain
        // QDialog, past any show() of the class, and the answer's handler is then called by hand
        // with a new ticket to start the fill.
        const auto encher = [&] {
            w.QDialog::show();
            w.getAreasAvdOk(conf.novoComando(190, QVariant(), &w));
            // The exact count is awaited, so the store has to hold just the n areas made above.
            // This also means that a delete in the window must leave the store's areas in place
            // for the next round's refill.
            clienteHeadless::esperar([&] { return !w.carregando() && lista->count() == n; }, 600000);
            QApplication::processEvents();
        };
        encher();
        char nome[80];
        // Part of the stored names, such as "Retangulo 12" or "Retangulo 120". It is typed as five
        // keys, each in a turn of its own, so the stall shown is that of the slowest key and the
        // time that of all five.
        const QString digitado = QStringLiteral("lo 12");
        const medida f = melhorPreparada(
            [&] {
                filtro->clear();
                QApplication::processEvents();
            },
            [&] {
                for (const QChar ch : digitado) {
                    filtro->insert(QString(ch));
                    QApplication::processEvents();
                }
            });
        std::snprintf(nome, sizeof nome, "AVD areas filter typed (%d, %d keys)", n, int(digitado.size()));
        linha(nome, f, "", 0);
        // The last round leaves the filter filled. It is emptied here so that the rows below
        // select all n areas.
        filtro->clear();
        QApplication::processEvents();
        const medida e = melhorPreparada(encher, [&] {
            w.on_btnSelecTodos_clicked();
            QApplication::processEvents();
            w.on_btnExibir_clicked();
            QApplication::processEvents();
            clienteHeadless::esperar([&] { return !mapa->exibindoAreasAvd(); }, 600000);
        });
        std::snprintf(nome, sizeof nome, "AVD areas: all selected, shown (%d)", n);
        linha(nome, e, "getAreasAvd", melhorBase([&] { conf.getAreasAvd(); }));
        const medida x = melhorPreparada(encher, [&] {
            w.on_btnSelecTodos_clicked();
            // NoUpdate moves the current row and leaves the selection alone. With the default
            // command the call would select row 0 and drop the others, and only one area would be
            // deleted.
            lista->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            QApplication::processEvents();
            w.on_btnExcluir_clicked();
            QApplication::processEvents();
        });
        // A check that the delete took every row away. It only prints, as the other checks of this
        // bench do.
        if (lista->count() != 0)
            std::printf("AVD areas: %d left after the delete\n", lista->count());
        std::snprintf(nome, sizeof nome, "AVD areas: all selected, deleted (%d)", n);
        linha(nome, x, "", 0);
        // An AVD area group: every area outside selected and moved in.
        frmCadGrupoAreasAVD g(nullptr, &conf);
        g.QDialog::show();
        auto* grupos = g.findChild<QListWidget*>(QStringLiteral("lstwGrupoAreasAvd"));
        auto* fora = g.findChild<QListWidget*>(QStringLiteral("lstwAreaAvdFora"));
        auto* dentro = g.findChild<QListWidget*>(QStringLiteral("lstwAreaAvdDentro"));
        auto* salvar = g.findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        grupos->addItem(QStringLiteral("G"));
        const medida mv = melhorPreparada(
            [&] {
                // Both lists are emptied before the group is chosen again. The round before has
                // moved everything to `dentro`, and clearing `fora` makes the wait for n rows see
                // the new fill and not an old one.
                dentro->clear();
                fora->clear();
                g.on_lstwGrupoAreasAvd_currentItemChanged(grupos->item(0), nullptr);
                clienteHeadless::esperar([&] { return fora->count() == n && salvar->isEnabled(); }, 600000);
                QApplication::processEvents();
            },
            [&] {
                fora->selectAll();
                // Called by name through the meta-object, which reaches the slot whatever its
                // access in the class. A name that matches nothing makes the call return false and
                // do nothing, so a renamed slot would show up as a count of 0 in the label.
                QMetaObject::invokeMethod(&g, "on_btnAreaAdi_clicked");
                QApplication::processEvents();
            });
        std::snprintf(nome, sizeof nome, "AVD area group: all %d moved in", dentro->count());
        linha(nome, mv, "", 0);
    }
    // The vehicle groups window with the whole fleet available: all selected and added to the
    // group, then all taken back out.
    {
        const int n = conf.getVeiculos().size();
        frmCadGrupoVeiculos janela(nullptr, &conf);
        janela.QDialog::show();
        QList<QStringList> linhas;
        for (const dadosVeiculo& v : conf.getVeiculos())
            linhas << QStringList{QString::number(v.getVeioid()), v.getVeiplaca(), QStringLiteral("Marca Modelo")};
        auto* fora = janela.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* dentro = janela.findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        const auto encher = [&] {
            // The group's own vehicles come first, as an empty list, and the available ones after
            // them. The round may start when the whole fleet is outside and nothing is inside.
            janela.carregarVeiculosGruposVeiculosSelecionadosOk(conf.novoComando(390, 1u, &janela), {});
            janela.carregarVeiculosGruposVeiculosOk(conf.novoComando(389, 1u, &janela), linhas);
            clienteHeadless::esperar([&] { return fora->count() == n && dentro->count() == 0; }, 600000);
            QApplication::processEvents();
        };
        const medida ad = melhorPreparada(encher, [&] {
            fora->selectAll();
            QMetaObject::invokeMethod(&janela, "on_btnAddVeiculoGrupo_clicked");
            QApplication::processEvents();
        });
        char nome[80];
        // Read after the last round, so the label tells how many vehicles were really moved.
        std::snprintf(nome, sizeof nome, "vehicle group: all %d added", dentro->count());
        linha(nome, ad, "", 0);
        // The preparation fills the lists and also moves every vehicle into the group, so only the
        // way back is timed.
        const medida rm = melhorPreparada(
            [&] {
                encher();
                fora->selectAll();
                QMetaObject::invokeMethod(&janela, "on_btnAddVeiculoGrupo_clicked");
                QApplication::processEvents();
            },
            [&] {
                dentro->selectAll();
                QMetaObject::invokeMethod(&janela, "on_btnRemoveVeiculoGrupo_clicked");
                QApplication::processEvents();
            });
        std::snprintf(nome, sizeof nome, "vehicle group: all %d removed", fora->count());
        linha(nome, rm, "", 0);
    }
}

// Waits for the next paint of `w` after asking for one: the repaint that shows an action's
// result is part of its stall.
void esperarPintura(QWidget* w)
{
    // The filter only takes note of a paint and returns false, so the widget still handles the
    // event itself. The flag stays set once it is true, whatever events follow before the wait
    // looks at it.
    struct vigiaPintura : QObject {
        bool pintou = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            pintou = pintou || e->type() == QEvent::Paint;
            return false;
        }
    } vigia;
    w->installEventFilter(&vigia);
    // update() only queues the paint, and the loop inside the wait delivers it. The filter is
    // installed first so that this paint is not missed. The widget has to be visible: a hidden one
    // is not painted, and the wait would run to its limit.
    w->update();
    clienteHeadless::esperar([&] { return vigia.pintou; }, 600000);
    w->removeEventFilter(&vigia);
}

// The positions report on the map at N positions, each step until the map has painted it:
// plotted, re-placed by a picture at its new zoom, replaced by the next report (SO_TRAJETO=1
// runs only these rows).
void trajetoNoMapa(clienteHeadless& cliente)
{
    encherRelatorioPosicoes(cliente.conf, POSICOES);
    QWidget janela;
    auto* mapa = new sMapa(&janela, &cliente.conf);
    janela.resize(900, 700);
    janela.show();
    QWidget* vista = mapa->visao->viewport();
    // The plain scene is measured once for all four rows, since each of them places the same
    // number of points and lines.
    const double base = melhorBase([&] { cenaSimplesDoRelatorio(cliente.conf); });
    const medida plot = melhor([&] {
        QMetaObject::invokeMethod(mapa, "carregarRelatorioPosicoes");
        clienteHeadless::esperar([&] { return mapa->ultimoPontoRelatorio != nullptr; }, 600000);
        esperarPintura(vista);
    });
    linha(QStringLiteral("report on the map, painted (%1)").arg(POSICOES).toLatin1().constData(), plot,
          "read whole + plain scene", base);
    // A plain coloured picture takes the place of a map image, so no picture has to be fetched or
    // decoded in the measure.
    QPixmap figura(600, 600);
    figura.fill(QColor(200, 180, 120));
    // As a picture arrives at the other zoom: the items re-placed with the view's updates held,
    // until `trajeto` has drawn them again.
    const auto recolocadoPorFigura = [&](graphicsTrajeto* trajeto) {
        return melhor([&] {
            // The zoom goes back and forth between two values, so every round is a change: from
            // 625000 to 312500, then 625000 again. From any other starting value the first round
            // goes to 625000.
            mapa->servidorAtual->zoom = mapa->servidorAtual->zoom == 625000 ? 312500 : 625000;
            mapa->setUpdatesEnabled(false);
            mapa->cena->setBackgroundBrush(QBrush(figura));
            mapa->setUpdatesEnabled(true);
            clienteHeadless::esperar([&] { return !trajeto->desenhando(); }, 600000);
            esperarPintura(vista);
        });
    };
    linha(QStringLiteral("report re-placed by a picture (%1)").arg(POSICOES).toLatin1().constData(),
          recolocadoPorFigura(mapa->trajeto), "read whole + plain scene", base);
    // The report made into the route being drawn, then the route re-placed by a picture.
    const medida rota = melhorPreparada(
        [&] {
            // Making the route uses up the report on the map, so each round first removes the
            // route and draws the report again. It waits for the report's drawing and its paint,
            // so that none of that work falls into the measured part.
            mapa->removerPontosRota();
            QMetaObject::invokeMethod(mapa, "carregarRelatorioPosicoes");
            clienteHeadless::esperar(
                [&] { return mapa->ultimoPontoRelatorio != nullptr && !mapa->trajeto->desenhando(); }, 600000);
            esperarPintura(vista);
        },
        [&] {
            mapa->actCriarRotaComPontos->trigger();
            clienteHeadless::esperar([&] { return !mapa->trajetoRota->desenhando(); }, 600000);
            esperarPintura(vista);
        });
    linha(QStringLiteral("route from the report (%1)").arg(POSICOES).toLatin1().constData(), rota,
          "read whole + plain scene", base);
    // Needs the route left on the map by the last round of the row before, so the two rows cannot
    // change places.
    linha(QStringLiteral("route re-placed by a picture (%1)").arg(POSICOES).toLatin1().constData(),
          recolocadoPorFigura(mapa->trajetoRota), "read whole + plain scene", base);
    delete mapa;
}

// Many routes imported from one KML file: the file is parsed on a worker. SO_KML=1 runs it alone.
void importacaoKml(clienteHeadless& cliente, apresentadorArquivo* caixas)
{
    // The folder and the file in it are removed when the function ends, so the import and the
    // baseline's read both have to happen before that.
    QTemporaryDir pastaKml;
    const QString caminho = pastaKml.filePath(QStringLiteral("rotas.kml"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(kmlRotas(ROTAS_KML, 2000));
    // Closed before the import, so that everything written is on disk when another reader opens
    // the file.
    f.close();
    caixas->arquivo = caminho;
    frmCadRota rotas(nullptr, &cliente.conf);
    int enviadas = 0;
    // The window's signal is only counted and reaches no connection: the row ends when the routes
    // have been handed over, and the service has no part in it.
    QObject::connect(&rotas, &frmCadRota::inserirRota, [&] { ++enviadas; });
    const medida m = melhor([&] {
        // The radius dialog is answered on its first turn.
        QTimer::singleShot(0, [] {
            // Queued before the import is called, because the import does not return while its
            // dialog is open. The dialog's own loop runs this on its first turn, finds the dialog
            // as the active modal widget and accepts the radius it offers.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->accept();
        });
        rotas.importarVarias();
    });
    QByteArray conteudo;
    {
        QFile l(caminho);
        l.open(QIODevice::ReadOnly);
        conteudo = l.readAll();
    }
    char nome[64];
    std::snprintf(nome, sizeof nome, "KML routes import (%d x 2,000 pts)", ROTAS_KML);
    linha(nome, m, "plain XML read of the file", melhorBase([&] {
              QXmlStreamReader x(conteudo);
              int n = 0;
              while (!x.atEnd())
                  n += x.readNext() == QXmlStreamReader::Characters;
          }));
    // Each of the three rounds hands over every route of the file, so 20 routes make 60 signals.
    // Another number means that routes were lost or sent twice, and the time above is then not
    // that of the whole import.
    if (enviadas != 3 * ROTAS_KML)
        std::printf("routes sent: %d\n", enviadas);
}

// A stored route and an imported one of N points put on the map, and N reference points
// shown, each until the map has painted it (SO_OBJETOSMAPA=1 runs only these rows).
void objetosNoMapa(clienteHeadless& cliente)
{
    cliConf& conf = cliente.conf;
    const int n = tamanho("PONTOS_ROTA", 20000);
    conf.limparPontosRota();
    conf.openSqliteTransaction();
    QList<ponto> importados;
    for (int i = 0; i < n; ++i) {
        // A winding line that stays within 0.3 degree of its centre: point 0 is at -23.5, -46.3.
        // The two rates differ, so the line does not simply go round the same circle again.
        const double la = -23.5 - 0.3 * std::sin(i * 0.001), lo = -46.6 + 0.3 * std::cos(i * 0.0013);
        // The point's order is stored in 16 bits, so PONTOS_ROTA must not go above 65,536. The
        // store takes the latitude first, while the `ponto` below takes the longitude first.
        conf.insPontosRota(uint16_t(i), QStringLiteral("P%1").arg(i), 100, la, lo);
        importados << ponto(lo, la);
    }
    conf.commitSqliteTransaction();
    QWidget janela;
    auto* mapa = new sMapa(&janela, &conf);
    janela.resize(900, 700);
    janela.show();
    QWidget* vista = mapa->visao->viewport();
    const auto rotaPronta = [&] {
        clienteHeadless::esperar(
            [&] { return mapa->ultimoPontoRota != nullptr && !mapa->trajetoRota->desenhando(); }, 600000);
        esperarPintura(vista);
    };
    // Takes the route off the map and waits until its last point is gone. rotaPronta() looks for
    // that same pointer, so one left over would end the next wait before the new route is there.
    const auto semRota = [&] {
        mapa->removerPontosRota();
        clienteHeadless::esperar([&] { return mapa->ultimoPontoRota == nullptr; }, 600000);
        QApplication::processEvents();
    };
    char nome[80];
    const medida guardada = melhorPreparada(semRota, [&] {
        // The answer's handler is called by hand under a new ticket. The points are already in the
        // store, so the row times reading and drawing them and not the request.
        mapa->getPontosRotaOk(conf.novoComando(0, QVariantList{1u, true}, mapa->cadRota), 1);
        rotaPronta();
    });
    std::snprintf(nome, sizeof nome, "stored route on the map (%d pts)", n);
    linha(nome, guardada, "getPontosRota", melhorBase([&] { conf.getPontosRota(); }));
    const medida importada = melhorPreparada(semRota, [&] {
        mapa->criarRotaPontos(importados);
        rotaPronta();
    });
    std::snprintf(nome, sizeof nome, "imported route on the map (%d pts)", n);
    linha(nome, importada, "", 0);
    semRota();
    // The reference points register's "Exibir" with every point selected.
    const int pontos = tamanho("ITENS_CENTRAIS", 20000);
    itensCentrais(conf, pontos);
    // All stored points are shown, those of earlier rows in this session included, so the label
    // takes its number from the list and not from `pontos`.
    QList<uint32_t> ids;
    for (const dadosPontoReferencia& p : conf.getPontosReferencia(false, false))
        ids << p.getPoreoid();
    // The layer has to be switched on, because the wait below also asks that the last point is
    // visible.
    mapa->actVisPontosReferencia->setChecked(true);
    const medida exibidos = melhorPreparada(
        [&] {
            mapa->removerPontoReferencia(ids);
            QApplication::processEvents();
        },
        [&] {
            mapa->exibirPontoReferencia(ids);
            clienteHeadless::esperar(
                [&] {
                    return mapa->pontosReferencia.size() == ids.size() && mapa->pontosReferencia.last()->isVisible();
                },
                600000);
            esperarPintura(vista);
        });
    std::snprintf(nome, sizeof nome, "reference points shown (%d)", int(ids.size()));
    linha(nome, exibidos, "getPontosReferencia", melhorBase([&] { conf.getPontosReferencia(false, false); }));
    delete mapa;
}

// The grid's driver names after a drivers answer: every row with a driver logged in, half of
// them a generic driver, half a driver of the vehicle's client, one in a hundred a login no
// driver has (asked of the store).
void motoristasNaGrade(clienteHeadless& cliente)
{
    cliConf& conf = cliente.conf;
    tabelaMonitor grade(nullptr, &conf, nullptr);
    QList<dadosVeiculo> veiculos = conf.getVeiculos();
    QHash<uint32_t, uint32_t> loginDoCliente;
    // Inserts each vehicle into the grid and collects the clients on the way. Every client appears
    // once in the hash, whatever its number of vehicles, and gets its driver's login further down.
    for (dadosVeiculo& v : veiculos) {
        grade.insVeiculo(v);
        loginDoCliente.insert(v.getVeiclioid(), 0);
    }
    constexpr uint32_t kGenericos = 250;
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
        q.exec(QStringLiteral("begin"));
        q.prepare(QStringLiteral("insert into motorista (motoid, motonome, motoclioid, motologin, motogenerico) "
                                 "values (?, ?, ?, ?, ?)"));
        uint32_t id = 900000;
        const auto motorista = [&](uint32_t c, uint32_t login, bool generico) {
            // The values are bound by position, in the order of the columns named in the
            // statement. The prepared statement is used again for each driver, all within one
            // transaction.
            for (const QVariant& v : {QVariant(++id), QVariant(QStringLiteral("Motorista %1").arg(id)), QVariant(c),
                                      QVariant(login), QVariant(generico ? 1 : 0)})
                q.addBindValue(v);
            q.exec();
        };
        // The logins are kept apart by range: 1 to 250 for the generic drivers, which have client
        // 0, and from 1001 on for one driver of each client. The login 999999 given to some
        // vehicles below therefore belongs to no driver.
        for (uint32_t login = 1; login <= kGenericos; ++login)
            motorista(0, login, true);
        uint32_t login = 1000;
        for (auto it = loginDoCliente.begin(); it != loginDoCliente.end(); ++it) {
            it.value() = ++login;
            motorista(it.key(), login, false);
        }
        q.exec(QStringLiteral("commit"));
    }
    posicaoTeste p;
    for (const dadosVeiculo& v : veiculos) {
        p.veioid = v.getVeioid();
        // Vehicle 200 is a multiple of 100 and gets the unknown login; 202 is even and gets
        // generic login 203; 201 is odd and gets its client's driver. For even ids the result
        // stays between 1 and 250, so a generic driver with that login exists.
        p.motorista = p.veioid % 100 == 0   ? 999999
                      : p.veioid % 2 == 0 ? 1 + p.veioid % kGenericos
                                            : loginDoCliente.value(v.getVeiclioid());
        grade.insVeiculo_posicao(p.registro());
    }
    const medida m = melhor([&] { grade.recarregarMotoristas(); });
    linha("grid driver names, drivers answer", m, "getMotoristasLoginCache",
          melhorBase([&] { conf.getMotoristasLoginCache(); }));
}

// The report filters and the audit-log filter with the fleet's vehicles (SO_FILTROS=1 runs only
// these rows).
void filtrosDeRelatorio(clienteHeadless& cliente)
{
    {
        // A report's parameter window with a vehicle combo, built until "Ok" may be pressed.
        tabelaMonitor grade(nullptr, &cliente.conf, nullptr);
        // The report is defined in the store by this row, so that the parameter window has
        // something to open without a service's report list.
        cliente.conf.insRelatorio(9040, QStringLiteral("bench"), QStringLiteral("070000005"), QStringLiteral("r.png"),
                                  1, 0, 0, QString(), 0);
        const QStringList definicao = cliente.conf.getRelatorio(9040);
        int entradas = 0;
        const medida m = melhor([&] {
            janelaParametros janela(&grade, &cliente.conf, 9040, 0, definicao);
            janela.montar();
            auto* ok = janela.dialogo()->findChild<QPushButton*>(QStringLiteral("btnOk"));
            clienteHeadless::esperar([&] { return ok->isEnabled(); }, 600000);
            entradas = janela.dialogo()->findChild<QComboBox*>()->count();
            janela.ler();
        });
        // The combo has one entry more than the fleet. Another count means that the window was
        // taken as ready before its list was complete.
        if (entradas != VEICULOS + 1)
            std::printf("report vehicle combo: %d entries\n", entradas);
        linha("report window, vehicle combo", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    {
        // The report filter of logins, groups or vehicles, switched to vehicles until listed.
        const medida m = melhor([&] {
            FrmRelGruposVeiculos f(nullptr, &cliente.conf, 5);
            f.show();
            f.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
            clienteHeadless::esperar([&] { return !f.carregando(); }, 600000);
        });
        linha("report filter on vehicles", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    {
        // The audit-log filter, opened until its vehicle combo is filled.
        frmLog janela(nullptr, &cliente.conf);
        QAction act(nullptr);
        act.setData(27);
        auto* ok = janela.findChild<QPushButton*>(QStringLiteral("btnOk"));
        const medida m = melhor([&] {
            // The window is kept and closed at the end of each round, so every round opens it
            // again from hidden and waits until its "Ok" is enabled.
            janela.mostrar(&act);
            clienteHeadless::esperar([&] { return ok->isEnabled(); }, 600000);
            janela.reject();
        });
        linha("audit log window open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
}

// Each of the login's index statements over the loaded fleet and its occurrences, as the end
// of a login runs them (one per turn): dropped and made again, best of three (SO_INDICES=1
// runs only these rows, on a store without them).
void indicesDaCarga(clienteHeadless& cliente)
{
    cliConf& conf = cliente.conf;
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral(":memory:"));
    const auto nomes = [&] {
        QStringList l;
        QSqlQuery q(db);
        // Indexes that SQLite makes by itself for a primary key or a unique column have no SQL
        // text and cannot be dropped, so they are left out of the list.
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
        while (q.next())
            l << q.value(0).toString();
        return l;
    };
    const QPointer<QObject> loja = conf.iniciarIndices();
    // The steps counted by the store include the slices of the occurrence summary. Taking those
    // off leaves the index statements, which are the steps 0 to n - 1 run here.
    const int n = conf.contarIndices() - dados::contarFatiasResumo();
    for (int i = 0; i < n; ++i) {
        QString nome;
        double melhorMs = 1e12;
        for (int r = 0; r < kRodadas; ++r) {
            // A statement does not tell the name of its index, so the name is found by comparing
            // the list before and after it. Both listings stay outside the timed part.
            const QStringList antes = nomes();
            QElapsedTimer t;
            t.start();
            conf.criarIndice(loja, i);
            melhorMs = std::min(melhorMs, ms(t));
            for (const QString& novo : nomes())
                if (!antes.contains(novo))
                    nome = novo;
            // The index is dropped after the first two rounds and kept after the third, so each
            // round builds it from nothing and the store still ends with all of them. A statement
            // that made no new index leaves the name empty, and nothing is dropped.
            if (r + 1 < kRodadas && !nome.isEmpty()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("DROP INDEX %1").arg(nome));
            }
        }
        // Statements under one millisecond get no row.
        if (melhorMs >= 1.0) {
            const QByteArray texto = nome.toLatin1();
            // A statement runs within a single turn of the event loop, so its time is also the
            // stall it causes, and the one number fills both columns.
            linha(texto.constData(), medida{melhorMs, melhorMs}, "", 0);
        }
    }
    conf.concluirIndices(loja);
}

void linha(const char* acao, const medida& m, const char* base, double tempoBase)
{
    // The ratio is the action's time over the baseline's: 120 ms against 40 ms prints 3.00. A row
    // without a baseline passes 0 and prints 0.00, which avoids a division by zero. The widths pad
    // but do not cut, so a longer label pushes its row out of line.
    std::printf("| %-34s | %9.1f | %9.1f | %-30s | %9.1f | %5.2f |\n", acao, m.tempo, m.travamento, base,
                tempoBase, tempoBase > 0 ? m.tempo / tempoBase : 0.0);
}

// Route guide, onboard windows, route choices and the area import's name check over 20,000
// stored items of each central kind, in a session of their own (the login chain before them
// takes the first one's store). SO_CENTRAIS=1 runs only these rows.
void acoesItensCentrais(quint16 porta)
{
    const int n = tamanho("ITENS_CENTRAIS", 20000);
    clienteHeadless c(porta);
    if (!c.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("central items: login failed\n");
    } else {
        cliConf& conf = c.conf;
        conf.criarIndices();
        conf.perm_visualizacao = ~0ull;
        itensCentrais(conf, n);
        // Taken from the store, because the lists of points below must hold exactly the ones that
        // may be embarked before their waits end.
        const int embarcaveis = conf.getPontosReferencia(true, false).size();
        char nome[80];
        {
            frmRotogramaFalado w(nullptr, &conf);
            bool fim = false;
            // The window asks for 414 after its member lists have been read, so this request is
            // used as the sign of the end. The flag is cleared before each opening.
            QObject::connect(&w, &frmRotogramaFalado::getInfoSemParametro, [&](QObject*, uint16_t codigo) {
                if (codigo == 414)
                    fim = true;
            });
            const medida m = melhor([&] {
                fim = false;
                w.exibir();
                // No main window carries the window's requests here: its chain's answers, as
                // the service gives them, up to the circles whose arrival starts the reads.
                MapIntStr layouts, entrada, saida;
                GruposRotograma grupos;
                w.ackGetRotogramas(layouts);
                w.ackGetMensagensRotogramas(entrada, saida);
                w.ackGetGruposRotograma(grupos);
                w.getPontosReferenciaOk(conf.novoComando(41, QVariant(), &w));
                w.getAreasAvdOk(conf.novoComando(190, QVariant(), &w));
                w.getAreasOk(conf.novoComando(410, QVariant(), &w));
                w.getAreaCircularOk(conf.novoComando(411, QVariant(), &w));
                clienteHeadless::esperar([&] { return fim; }, 600000);
            });
            w.close();
            std::snprintf(nome, sizeof nome, "route guide members (4 x %d)", n);
            linha(nome, m, "the four whole reads", melhorBase([&] {
                      conf.getAreasAvd();
                      conf.getPontosReferencia(true, false);
                      conf.getAreasCircular();
                      conf.getAreas();
                  }));
        }
        {
            frmCadAreaAvd w(nullptr, &conf);
            w.QDialog::show();
            auto* lista = w.findChild<QListWidget*>(QStringLiteral("lstwAreaAvd"));
            // The list is still full from the round before. Disabling the window first makes the
            // wait depend on this round's fill, which enables it again.
            const medida m = melhorPreparada([&] { w.setEnabled(false); }, [&] {
                w.getAreasAvdOk(conf.novoComando(190, QVariant(), &w));
                clienteHeadless::esperar([&] { return w.isEnabled() && lista->count() == n; }, 600000);
            });
            std::snprintf(nome, sizeof nome, "AVD areas register list (%d)", lista->count());
            linha(nome, m, "getAreasAvd", melhorBase([&] { conf.getAreasAvd(); }));
        }
        {
            frmCadGrupoAreasAVD w(nullptr, &conf);
            w.QDialog::show();
            auto* grupos = w.findChild<QListWidget*>(QStringLiteral("lstwGrupoAreasAvd"));
            auto* fora = w.findChild<QListWidget*>(QStringLiteral("lstwAreaAvdFora"));
            auto* salvar = w.findChild<QPushButton*>(QStringLiteral("btnSalvar"));
            grupos->addItem(QStringLiteral("G"));
            // Emptied before each round for the same reason as elsewhere: a list left full would
            // already satisfy the wait for n rows.
            const medida m = melhorPreparada([&] { fora->clear(); }, [&] {
                w.on_lstwGrupoAreasAvd_currentItemChanged(grupos->item(0), nullptr);
                clienteHeadless::esperar([&] { return fora->count() == n && salvar->isEnabled(); }, 600000);
            });
            std::snprintf(nome, sizeof nome, "AVD area group: areas outside (%d)", fora->count());
            linha(nome, m, "getAreasAvd", melhorBase([&] { conf.getAreasAvd(); }));
        }
        {
            frmCadGrupo w(nullptr, &conf);
            w.QDialog::show();
            auto* fora = w.findChild<QListWidget*>(QStringLiteral("lstFora"));
            auto* salvar = w.findChild<QPushButton*>(QStringLiteral("btnSalvar"));
            const medida m = melhorPreparada([&] { fora->clear(); }, [&] {
                w.carregaPontosFora();
                clienteHeadless::esperar([&] { return fora->count() == embarcaveis && salvar->isEnabled(); }, 600000);
            });
            std::snprintf(nome, sizeof nome, "point group: points outside (%d)", fora->count());
            linha(nome, m, "getPontosReferencia embarked", melhorBase([&] { conf.getPontosReferencia(true, false); }));
        }
        // The layouts' pick lists: "Adicionar" puts the window in edit mode, then the item
        // button opens the list of every stored item.
        const auto escolha = [&](layoutGrupos& w, const char* botao, int itens, const char* rotulo, const char* base,
                                 const std::function<void()>& leitura) {
            w.QDialog::show();
            // Clicked once, before the rounds, so the change to edit mode is not timed. Each round
            // then only opens the pick list and closes it again.
            w.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
            auto* b = w.findChild<QPushButton*>(QLatin1String(botao));
            int vistos = 0;
            const medida m = melhor([&] {
                fecharQuandoCheio<frmSelecaoListWidget>([&] { b->click(); }, [&](frmSelecaoListWidget* d) {
                    auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnSelecionar"));
                    vistos = d->lista()->count();
                    // The dialog is closed when it holds exactly the stored items and its select
                    // button is enabled. A wrong expected count would leave it open for good,
                    // because this wait has no limit.
                    return vistos == itens && ok->isEnabled();
                });
            });
            // `rotulo` is itself the format, so every label passed in must contain one %d, which
            // takes the number of items seen.
            std::snprintf(nome, sizeof nome, rotulo, vistos);
            linha(nome, m, base, melhorBase(leitura));
            w.hide();
        };
        {
            frmLayoutAreasAvd w(nullptr, &conf);
            escolha(w, "btnAdicionarAreaAvd", n, "AVD areas layout pick list (%d)", "getAreasAvd",
                    [&] { conf.getAreasAvd(); });
        }
        {
            frmLayoutPonto w(nullptr, &conf);
            escolha(w, "btnAdicionarPonto", embarcaveis, "points layout pick list (%d)",
                    "getPontosReferencia embarked", [&] { conf.getPontosReferencia(true, false); });
        }
        // This grid is given one line edit per column, and the list must hold kColunas of them.
        // They are children of `pai`, which destroys them.
        QWidget pai;
        QList<QLineEdit*> campos;
        for (int i = 0; i < tabelaMonitor::kColunas; ++i)
            campos << new QLineEdit(&pai);
        tabelaMonitor grade(&pai, &conf, &campos);
        {
            const medida m = melhor([&] {
                // Any visible dialog matches the type here, so the right one is recognised by its
                // children "escolha" and "ok"; one without them is left open. All n routes have to
                // be listed before it is closed.
                fecharQuandoCheio<QDialog>([&] { grade.cmdTrocarRotaVeiculoOperacao(); }, [&](QDialog* d) {
                    auto* rotas = d->findChild<QComboBox*>(QStringLiteral("escolha"));
                    auto* ok = d->findChild<QPushButton*>(QStringLiteral("ok"));
                    return rotas && ok && rotas->count() == n && ok->isEnabled();
                });
            });
            std::snprintf(nome, sizeof nome, "route change dialog (%d routes)", n);
            linha(nome, m, "getRotas", melhorBase([&] { conf.getRotas(); }));
        }
        {
            const dadosVeiculo v = conf.getVeiculos().value(0);
            const medida m = melhor([&] {
                dialogoInicioOperacao d(grade, &conf, v, {}, {}, {});
                d.show();
                auto* rotas = d.findChild<QComboBox*>(QStringLiteral("rota"));
                auto* ok = d.findChild<QPushButton*>(QStringLiteral("ok"));
                // One entry more than the routes, unlike the route change dialog above, which
                // lists the routes alone.
                clienteHeadless::esperar([&] { return rotas->count() == n + 1 && ok->isEnabled(); }, 600000);
                QApplication::processEvents();
            });
            std::snprintf(nome, sizeof nome, "operation start dialog (%d routes)", n);
            linha(nome, m, "getRotas", melhorBase([&] { conf.getRotas(); }));
        }
        {
            // A name of each kind already stored: the check reads the three kinds' names
            // and opens the inconsistencies dialog.
            const QByteArray arquivo = "\"CIR\";\"Circulo 5\";\"c\";150;-25.1,-49.1\r\n"
                                       "\"AVD\";\"Retangulo 5\";\"r\";-25.1,-49.1;-26.1,-50.1\r\n"
                                       "\"POL\";\"Poligono 5\";\"p\";-25.1,-49.1;-25.5,-49.2;-25.2,-49.9\r\n";
            FrmCadAreaOnline o(nullptr, &conf);
            const medida m = melhor([&] {
                // The import returns before its names have been checked, so the round has to wait
                // for the dialog. The flag is set when the dialog is first seen, and it also makes
                // `cheio` true: the dialog is closed at once and the wait ends.
                bool aberta = false;
                fecharQuandoCheio<frmImpAreaInconsistencias>(
                    [&] {
                        o.processarArquivoImportacao(arquivo, QStringLiteral("areas.txt"));
                        clienteHeadless::esperar([&] { return aberta; }, 600000);
                    },
                    [&](frmImpAreaInconsistencias*) { return aberta = true; });
            });
            std::snprintf(nome, sizeof nome, "area import name check (3 x %d stored)", n);
            linha(nome, m, "the three whole reads", melhorBase([&] {
                      conf.getAreasAvd();
                      conf.getAreasCircular();
                      conf.getAreas();
                  }));
        }
    }
}

// The positions report shown: drawn on the map and listed in its window (SO_POSICOES=1 runs
// only these rows).
void posicoesMostradas(clienteHeadless& cliente)
{
    {
        encherRelatorioPosicoes(cliente.conf, POSICOES);
        QWidget janela;
        auto* mapa = new sMapa(&janela, &cliente.conf);
        janela.resize(900, 700);
        janela.show();
        const medida m = melhor([&] {
            QMetaObject::invokeMethod(mapa, "carregarRelatorioPosicoes");
            clienteHeadless::esperar([&] { return mapa->ultimoPontoRelatorio != nullptr; }, 600000);
        });
        const QByteArray acao = QStringLiteral("positions report on the map (%1)").arg(POSICOES).toLatin1();
        linha(acao.constData(), m, "read whole + plain scene", melhorBase([&] { cenaSimplesDoRelatorio(cliente.conf); }));
    }
    {
        frmRelatorioPosicoes janela(nullptr, &cliente.conf);
        janela.resize(900, 700);
        janela.show();
        auto* texto = janela.findChild<visorDocumento*>();
        const medida m = melhor([&] {
            QMetaObject::invokeMethod(&janela, "gerarRelatorioPosicoes");
            // The text has more blocks than positions, so passing POSICOES means that the last
            // position has been written.
            clienteHeadless::esperar([&] { return texto->document()->blockCount() > POSICOES; }, 600000);
        });
        const QByteArray acao = QStringLiteral("positions report window (%1)").arg(POSICOES).toLatin1();
        linha(acao.constData(), m, "getRelatorioPosicoes", melhorBase([&] { cliente.conf.getRelatorioPosicoes(); }));
        // The report is emptied so that the rows that follow do not carry its positions in the
        // store.
        cliente.conf.limparRelatorioPosicoes();
    }
}

// The vehicle's own windows alone (SO_VEICULO=1): the icon colours window and the vehicle
// window of one vehicle holding OCORRENCIAS_UM_VEICULO occurrences, each until its list is shown.
void janelasDoVeiculo(clienteHeadless& cliente)
{
    coresDosIcones(cliente);
    {
        const int n = tamanho("OCORRENCIAS_UM_VEICULO", 50000);
        const uint32_t veioid = cliente.conf.getVeiculos().value(1).getVeioid();
        cliente.conf.openSqliteTransaction();
        cliente.conf.insOcorrenciasCargaInicial(ocorrenciasAPartirDe(cliente.conf, veioid, n, 800000000ull));
        cliente.conf.commitSqliteTransaction();
        frmVeiculo janela(nullptr, &cliente.conf);
        const medida m = janelaAberta(janela, veioid);
        const QByteArray acao =
            QStringLiteral("vehicle window (%1 occurrences)").arg(cliente.conf.getIdsOcorrencias(veioid).size()).toLatin1();
        linha(acao.constData(), m, "getOcorrencias of the vehicle",
              melhorBase([&] { cliente.conf.getOcorrencias(veioid); }));
    }
}

}  // namespace

// The grid and the docked map of a main window logged in to a service of the same fleet in
// a thread of its own (so the stalls are the window's, not the service building answers):
// the operator's all-day actions on them, logoff and a second login. Keep it last: the
// window's session hub takes over the in-memory store's connection.
void acoesDaJanela(QApplication& app)
{
    const servicoAParte servico(frotaDeBench(VEICULOS, OCORRENCIAS));
    const configuracaoJanela configuracao(servico.porta());
    cliConf confJanela;
    confJanela.setApresentador(std::make_unique<apresentadorJanela>());
    // Arranges the answer to one login. It has to come before the call that logs in, because the
    // login dialog holds that call until it is answered; it is therefore repeated before each
    // later login, but not before a logoff.
    responderLogin();
    frmMain janela(&confJanela, &app);
    janela.resize(1600, 1000);
    janela.show();
    auto* grade = janela.findChild<tabelaMonitor*>();
    const auto cheia = [&] {
        // Logged in alone is not enough: every vehicle must be a visible row, and the column
        // widths and the alert counts must be finished too, or their remaining work would fall
        // into the first row measured.
        return janela.getEstadoLogin() == 1 && grade && grade->linhasVisiveis() == VEICULOS
               && !grade->ajustandoColunas() && !grade->carregandoAlertas();
    };
    if (!clienteHeadless::esperar(cheia, 600000)) {
        std::printf("main window login failed\n");
    } else {
        using namespace colunaMonitor;
        struct coluna {
            const char* acao;
            int id;
        };
        const coluna colunas[] = {{"grid sorted by plate (text)", Placa},
                                  {"grid sorted by speed (number)", Velocidade},
                                  {"grid sorted by position date", DataPosicao}};
        for (const coluna& c : colunas) {
            const medida m = melhor([&] {
                // The order is turned round when the column is already sorted upwards, so each
                // round really sorts: up, down, up. Asking for the order already in place could
                // cost next to nothing and would win the best of three.
                const bool sobe = grade->horizontalHeader()->sortIndicatorSection() == c.id
                                  && grade->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
                grade->sortByColumn(c.id, sobe ? Qt::DescendingOrder : Qt::AscendingOrder);
                QApplication::processEvents();
            });
            linha(c.acao, m, "", 0);
        }
        // Back to the plate, upwards, so that the rows below start from a known order and row 0
        // has the first plate.
        grade->sortByColumn(Placa, Qt::AscendingOrder);
        QList<QLineEdit*> filtros;
        // The column filters are recognised by their INDICE property, which other line edits lack.
        // They are then indexed by column, which relies on finding them in the order of the
        // columns. If the plate's filter is missing, its rows are left out.
        for (QLineEdit* e : janela.findChildren<QLineEdit*>())
            if (e->property("INDICE").isValid())
                filtros << e;
        QLineEdit* filtroPlaca = filtros.value(Placa);
        // The first four characters of a plate of the fleet, typed one by one.
        const QString digitado = grade->texto(0, Placa).left(4);
        if (filtroPlaca) {
            // Each key a turn of its own, as typed: the stall is the longest key.
            const medida m = melhor([&] {
                filtroPlaca->clear();
                QApplication::processEvents();
                for (const QChar ch : digitado) {
                    filtroPlaca->insert(QString(ch));
                    QApplication::processEvents();
                }
            });
            char nome[64];
            std::snprintf(nome, sizeof nome, "grid column filter typed (%d keys)", int(digitado.size()));
            linha(nome, m, "", 0);
            const medida limpo = melhorPreparada(
                [&] {
                    filtroPlaca->setText(digitado);
                    QApplication::processEvents();
                },
                [&] {
                    filtroPlaca->clear();
                    QApplication::processEvents();
                });
            linha("grid column filter cleared", limpo, "", 0);
        }
        // This row and the next are each other's set-up: here the filter is taken off before the
        // time and put on within it, and there the other way round.
        const medida texto = melhorPreparada(
            [&] {
                grade->removerFiltro();
                QApplication::processEvents();
            },
            [&] {
                                                 grade->filtrar(QStringLiteral("Rua 1"));
                                                 QApplication::processEvents();
                                             });
        linha("grid text filter applied", texto, "", 0);
        const medida tudo = melhorPreparada(
            [&] {
                grade->filtrar(QStringLiteral("Rua 1"));
                QApplication::processEvents();
            },
            [&] {
                grade->removerFiltro();
                QApplication::processEvents();
            });
        linha("grid filter off (show all)", tudo, "", 0);
        QListWidgetItem* resumo = nullptr;
        // The first list that has items and whose first item carries a text as its key is taken as
        // a summary of occurrences. When there is none the row is left out.
        for (QListWidget* l : janela.findChildren<QListWidget*>())
            if (!resumo && l->count() > 0 && l->item(0)->data(Qt::UserRole).type() == QVariant::String)
                resumo = l->item(0);
        if (resumo) {
            const medida m = melhorPreparada(
                [&] {
                    grade->removerFiltro();
                    QApplication::processEvents();
                },
                [&] {
                    janela.eventoSelecionado(resumo);
                    QApplication::processEvents();
                });
            linha("grid summary filter (alerts entry)", m, "", 0);
            grade->removerFiltro();
        }
        grade->selectRow(0);
        const medida menu = melhor([&] {
            // The menu shown, then closed from its own loop.
            QTimer::singleShot(0, [] {
                if (QWidget* p = QApplication::activePopupWidget())
                    p->close();
            });
            // The click is placed on the plate cell of row 0, in the viewport's coordinates, and
            // sent straight to the viewport.
            const QPoint ponto = grade->visualRect(grade->model()->index(0, Placa)).center();
            QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, grade->viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(grade->viewport(), &e);
        });
        linha("grid right click: function menu", menu, "", 0);
        auto* mapa = janela.findChild<sMapa*>();
        auto* cmds = janela.findChild<comandos*>();
        int figuras = 0;
        QObject::connect(cmds, &comandos::getMapaImagemOk, [&] { ++figuras; });
        const auto comFigura = [&](const std::function<void()>& acao) {
            return melhor([&] {
                // The round ends with the first picture that arrives after the action. The counter
                // goes on over all map rows, so only its growth counts and not its value.
                const int antes = figuras;
                acao();
                clienteHeadless::esperar([&] { return figuras > antes; }, 30000);
                QApplication::processEvents();
            });
        };
        char nome[64];
        std::snprintf(nome, sizeof nome, "map zoom in + out (%d icons)", VEICULOS);
        linha(nome, comFigura([&] {
                  mapa->zoomIn(true);
                  mapa->zoomOut(true);
              }),
              "", 0);
        linha("map pan north", comFigura([&] { mapa->deslocarN(); }), "", 0);
        linha("map follow a vehicle (show on map)", comFigura([&] {
                  grade->selectRow(1);
                  grade->cmdVerMapa();
              }),
              "", 0);
        // The action is a switch, so triggering it twice hides and shows the vehicles and leaves
        // them visible for the next row.
        const medida icones = melhor([&] {
            mapa->actVisVeiculos->trigger();
            QApplication::processEvents();
            mapa->actVisVeiculos->trigger();
            QApplication::processEvents();
        });
        linha("map vehicles hidden + shown", icones, "", 0);
        const medida sair = melhorPreparada(
            [&] {
                // logar() both logs in and logs off, depending on the present state, so the
                // preparation first checks it. The first round is already logged in and prepares
                // nothing; each later one logs in again and waits for the full grid, outside the
                // time.
                if (janela.getEstadoLogin() != 1) {
                    responderLogin();
                    janela.logar();
                    clienteHeadless::esperar(cheia, 600000);
                }
            },
            [&] {
                janela.logar();
                clienteHeadless::esperar([&] { return janela.getEstadoLogin() == 0; }, 30000);
            });
        std::snprintf(nome, sizeof nome, "logoff (grid, map, store of %d)", VEICULOS);
        linha(nome, sair, "", 0);
        const medida entrar = melhorPreparada(
            [&] {
                // The mirror of the row above: it starts logged off, which the first round already
                // is after the last logoff.
                if (janela.getEstadoLogin() == 1) {
                    janela.logar();
                    clienteHeadless::esperar([&] { return janela.getEstadoLogin() == 0; }, 30000);
                }
            },
            [&] {
                responderLogin();
                janela.logar();
                clienteHeadless::esperar(cheia, 600000);
            });
        linha("login again until the grid is full", entrar, "", 0);
    }
}

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is built, because that is when the platform plugin is
    // chosen. A platform given from outside is kept, so the windows can also be watched on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    // Handled before the first session is created, because the main window brings a service and a
    // store of its own.
    if (!qEnvironmentVariableIsEmpty("SO_JANELA")) {  // only the main window's rows
        acoesDaJanela(app);
        return 0;
    }
    QTemporaryDir pasta;
    // The folder is declared before the service and the client, so it is still there when they are
    // destroyed.
    QDir::setCurrent(pasta.path());  // the globe viewer's feed file lands here

    // This service runs in the same thread as the client, so the time it takes to build an answer
    // is part of the stall of any row that makes a request. The rows where that would hide the
    // client's own share use servicoAParte.
    simServidor sim(frotaDeBench(VEICULOS, OCORRENCIAS));
    // Port 0 lets the system pick a free one, which porta() then tells, so several runs can go on
    // at once.
    sim.escutar(0);
    clienteHeadless cliente(sim.porta());
    std::printf("fleet: %d vehicles, %d pending occurrences; best of %d; stall = longest gap of a 10 ms timer\n",
                VEICULOS, OCORRENCIAS, kRodadas);
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("login failed: %s\n", qPrintable(cliente.recusa + cliente.caixas->textos.join('\n')));
        return 0;
    }
    // SO_INDICES times the making of the indexes itself, so the store is left without them for
    // that switch alone.
    if (qEnvironmentVariableIsEmpty("SO_INDICES"))
        cliente.conf.criarIndices();
    // The widths here and the dashes below follow the format in linha(): each rule is the column's
    // width plus the two spaces around it, 34 + 2 = 36 for the first. A change of one needs the
    // other two.
    std::printf("| %-34s | %9s | %9s | %-30s | %9s | %5s |\n", "action", "ms", "stall ms", "baseline", "ms",
                "ratio");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(32, '-').c_str(), std::string(11, '-').c_str(),
                std::string(7, '-').c_str());
    // Groups of rows that can run alone, one switch each.
    const std::pair<const char*, std::function<void()>> sozinhos[] = {
        {"SO_POSICOES", [&] { posicoesMostradas(cliente); }},
        {"SO_TRAJETO", [&] { trajetoNoMapa(cliente); }},
        {"SO_CENTRAIS", [&] { acoesItensCentrais(sim.porta()); }},
        {"SO_LISTAS", [&] { listasInteiras(cliente); }},
        {"SO_FROTA", [&] { janelasComFrota(cliente); }},
        {"SO_KML", [&] {
             // The store takes ownership of the new file-answering object, and `caixas` points to
             // that same object. Both have to be replaced together, or cliente.caixas would still
             // point to the one just destroyed.
             auto* caixas = new apresentadorArquivo;
             cliente.conf.setApresentador(std::unique_ptr<apresentador>(caixas));
             cliente.caixas = caixas;
             importacaoKml(cliente, caixas);
         }},
        {"SO_VARREDURA", [&] { varredura(sim.porta()); }},
        {"SO_FILTROS", [&] { filtrosDeRelatorio(cliente); }},
        {"SO_TEXTOS", [] { relatoriosDeTexto(); }},
        {"SO_VEICULO", [&] { janelasDoVeiculo(cliente); }},
        {"SO_MOTORISTAS", [&] { motoristasNaGrade(cliente); }},
        {"SO_RELATORIO", [&] { relatorioPaginado(cliente, sim); }},
        {"SO_AREAS", [] { areasOnline(); }},
        {"SO_GRUPOCOMANDOS", [&] { grupoComandos(cliente); }},
        {"SO_OBJETOSMAPA", [&] { objetosNoMapa(cliente); }},
        {"SO_INDICES", [&] { indicesDaCarga(cliente); }},
    };
    // The first switch found set, in the order of the table, runs its group and ends the program,
    // so two switches given together run only one. Any non-empty value counts as set, "0"
    // included.
    for (const auto& [variavel, correr] : sozinhos) {
        if (!qEnvironmentVariableIsEmpty(variavel)) {
            correr();
            return 0;
        }
    }

    {
        miniServidor servidor(nullptr, &cliente.conf);
        const medida m = melhor([&] { sondar(servidor.getPorta(), servidor.caminho()); });
        linha("globe viewer poll (HTTP)", m, "plain SQL join of the rows", melhorBase([] { juncaoKml(); }));
    }
    {
        // Open until its list is shown: the fleet is read in slices between turns.
        const medida m = melhor([&] {
            // The picker is destroyed within the round, so its time covers the whole life of the
            // window and the next round starts with none open.
            auto* seletor = new frmSelecionarVeiculos(nullptr, &cliente.conf, QStringLiteral("bench"), 0, 0);
            seletor->show();
            clienteHeadless::esperar([&] { return !seletor->carregando(); }, 600000);
            delete seletor;
        });
        linha("vehicle picker open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    coresDosIcones(cliente);
    {
        QObject eu;
        const QByteArray texto = posicoesRelatorio(POSICOES);
        const QByteArray resposta = simRelatorios::respostaDownload(texto);
        sim.roteiroResponder(124, [&](const simQuadro&) { return resposta; });
        bool carregadas = false;
        QObject::connect(cliente.cmds, &comandos::carregarRelatorioPosicoes, [&] { carregadas = true; });
        const medida m = melhor([&] {
            carregadas = false;
            if (pedirRelatorio(cliente, eu, 16))
                clienteHeadless::esperar([&] { return carregadas; }, 600000);
        });
        linha("positions report stored (request)", m, "plain prepared inserts", melhorBase([&] { insercoesSimples(texto); }));
    }
    // The vehicle window and the occurrence summaries.
    {
        // Added to vehicle 0, whose window is measured again further down; the load of 50,000 goes
        // to vehicle 1. The label shows all occurrences of the vehicle, those of the service
        // included.
        const int n = tamanho("OCORRENCIAS_VEICULO", 2000);
        const uint32_t veioid = cliente.conf.getVeiculos().value(0).getVeioid();
        cliente.conf.insOcorrenciasCargaInicial(ocorrenciasDoVeiculo(cliente.conf, veioid, n));
        frmVeiculo janela(nullptr, &cliente.conf);
        const medida m = janelaAberta(janela, veioid);
        const QByteArray acao = QStringLiteral("vehicle window (%1 occurrences)").arg(cliente.conf.getOcorrencias(veioid).size()).toLatin1();
        linha(acao.constData(), m, "getOcorrencias of the vehicle",
              melhorBase([&] { cliente.conf.getOcorrencias(veioid); }));
    }
    {
        QListWidget alertas, mensagens, macros;
        for (QListWidget* l : {&alertas, &mensagens, &macros})
            l->show();
        const medida m = melhor([&] {
            resumoOcorrencias::preencher(&cliente.conf, &alertas, &mensagens, &macros);
            QApplication::processEvents();
        });
        linha("occurrence summaries filled", m, "getOcorrenciasResumo",
              melhorBase([&] { cliente.conf.getOcorrenciasResumo(); }));
    }
    // The map's central lists (areas, reference points, routes) filled from the store as each
    // answer arrives, until the whole list is shown.
    {
        // These ids start at 500001, below the 700000 used by the later central lists, so OBJETOS
        // has to stay under 200,000 for the two blocks not to meet.
        const int n = tamanho("OBJETOS", 5000);
        cliente.conf.openSqliteTransaction();
        for (int i = 1; i <= n; ++i) {
            const double d = i * 0.0001;
            cliente.conf.insPontoReferencia(dadosPontoReferencia(uint32_t(500000 + i), 0, QStringLiteral("Ponto %1").arg(i),
                                                                 QString(), -23 - d, -46 - d, -23.01 - d, -46.01 - d,
                                                                 QString(), 0, QStringLiteral("teste"), 0));
            cliente.conf.insArea(uint32_t(500000 + i), QStringLiteral("Área %1").arg(i), 6, QStringLiteral("teste"),
                                 QStringLiteral("2024-05-01 10:00:00"), 0, 0);
            cliente.conf.insRota(500000 + i, QStringLiteral("Rota %1").arg(i), 100, 0, 4, QStringLiteral("teste"));
        }
        cliente.conf.commitSqliteTransaction();
        frmCadArea areas(nullptr, &cliente.conf);
        frmCadPontoReferencia pontos(nullptr, &cliente.conf);
        frmCadRota rotas(nullptr, &cliente.conf);
        // Shown as plain dialogs, past any show() of their classes, so that the fills measured
        // below are the ones called by hand.
        for (QDialog* d : {static_cast<QDialog*>(&areas), static_cast<QDialog*>(&pontos), static_cast<QDialog*>(&rotas)})
            d->QDialog::show();
        QApplication::processEvents();
        const medida a = melhor([&] {
            areas.carregaAreas();
            clienteHeadless::esperar([&] { return !areas.carregando(); }, 600000);
            QApplication::processEvents();  // its first paint
        });
        linha("areas list filled", a, "getAreas", melhorBase([&] { cliente.conf.getAreas(); }));
        const medida p = melhor([&] {
            pontos.carregaPontosReferencia();
            clienteHeadless::esperar([&] { return !pontos.carregando(); }, 600000);
            QApplication::processEvents();  // its first paint
        });
        linha("reference points list filled", p, "getPontosReferencia",
              melhorBase([&] { cliente.conf.getPontosReferencia(false, false); }));
        const medida r = melhor([&] {
            rotas.carregaRotas();
            clienteHeadless::esperar([&] { return !rotas.carregando(); }, 600000);
            QApplication::processEvents();  // its first paint
        });
        linha("routes list filled", r, "getRotas", melhorBase([&] { cliente.conf.getRotas(); }));
    }
    // The drivers register: its three requests, opened on the list's answer (the simulator
    // serves at most 200 drivers).
    {
        frmCadMotorista janela(nullptr, &cliente.conf);
        using j = frmCadMotorista;
        QObject::connect(&janela, &j::getFiliais, cliente.principal, &tcpClient::getFiliais);
        QObject::connect(&janela, &j::getGrupoMotoristas, cliente.principal, &tcpClient::getGrupoMotoristas);
        QObject::connect(&janela, &j::getListaMotoristas, cliente.principal, &tcpClient::getListaMotoristas);
        QObject::connect(&janela, &j::getMotoristas, cliente.principal, &tcpClient::getMotoristas);
        QObject::connect(cliente.cmds, &comandos::getListaMotoristasOk, &janela, &j::getListaMotoristasOk);
        auto* lista = janela.findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        QStringList nomes;
        // Stays false after one failed round, so a register that opened only some of the time is
        // reported too.
        bool aberta = true;
        const medida m = melhor([&] {
            janela.show();
            aberta = aberta && clienteHeadless::esperar([&] { return janela.isVisible() && lista->count() > 0; }, 30000);
            QApplication::processEvents();
            // Cleared in each round, so the names used by the label and the baseline are those of
            // one opening and not of three.
            nomes.clear();
            for (int i = 0; i < lista->count(); ++i)
                nomes << lista->item(i)->text();
            janela.hide();
        });
        if (!aberta)
            std::printf("drivers register: not opened (%s)\n", qPrintable(cliente.caixas->textos.join('\n')));
        const QByteArray acao = QStringLiteral("drivers register open (%1)").arg(nomes.size()).toLatin1();
        linha(acao.constData(), m, "plain sorted list of the names", melhorBase([&] {
                  QListWidget l;
                  for (const QString& n : nomes)
                      l.addItem(n);
                  l.sortItems();
              }));
    }
    // Windows listing the fleet from the service's answers or their own tables.
    {
        // The logins window: every vehicle of the managing company, half visible to the login.
        const uint32_t login = 42;
        cliente.conf.insLogin(login, QStringLiteral("oper"), QStringLiteral("Operador"), QString(),
                              QStringLiteral("x"), 0, 0, 0);
        QStringList textos;
        cliente.conf.openSqliteTransaction();
        // Every vehicle is stored as one of the managing company and its line of text is kept for
        // the baseline, so both sides fill a list of the same texts.
        for (int v = 1; v <= VEICULOS; ++v) {
            const QString placa = QStringLiteral("ABC%1").arg(v, 5, 10, QLatin1Char('0'));
            const QString nome = QStringLiteral("Transportes %1 Ltda").arg(v % 100);
            cliente.conf.insVeiculoGerenciadora(uint32_t(v), placa, nome);
            textos << placa + QStringLiteral(" - ") + nome;
        }
        cliente.conf.commitSqliteTransaction();
        {
            QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
            q.exec(QStringLiteral("begin"));
            q.prepare(QStringLiteral("insert into login_veiculo values (?, ?)"));
            // Every other vehicle is linked to the login: 1, 3, 5 and so on, 10,000 of the default
            // 20,000. The check after the measure expects VEICULOS / 2 in the list for that
            // reason.
            for (int v = 1; v <= VEICULOS; v += 2) {
                q.addBindValue(login);
                q.addBindValue(v);
                q.exec();
            }
            q.exec(QStringLiteral("commit"));
        }
        // The rights are changed for this window only and put back at the end of the block,
        // together with the emptying of the managing company's vehicles.
        const uint64_t perm = cliente.conf.perm_visualizacao;
        cliente.conf.setPermVisualizacao(0x1FFFFFFFFull);
        frmCadLogin janela(nullptr, &cliente.conf);
        janela.QDialog::show();
        auto* lista = janela.findChild<QListWidget*>(QStringLiteral("lstwVeicPerm"));
        uint16_t ticket = 0;
        const medida m = melhorPreparada(
            [&] {
                janela.getLoginsOk(cliente.conf.novoComando(62, QVariant(), &janela));
                // Each round gets a new ticket, which the measured call hands back as the
                // service's answer would. It names the login whose vehicles are asked for.
                ticket = cliente.conf.novoComando(68, QVariantList{login}, &janela);
            },
            [&] {
                janela.getAssociacaoLoginVeiculoOk(ticket, login);
                clienteHeadless::esperar([&] { return !janela.carregandoVeiculos(); }, 600000);
            });
        if (lista->count() != VEICULOS / 2)
            std::printf("logins window: %d vehicles listed\n", lista->count());
        linha("logins window vehicle lists", m, "plain QListWidget fill", encherSimples(textos));
        cliente.conf.limparVeiculoGerenciadora();
        cliente.conf.setPermVisualizacao(perm);
    }
    {
        // The vehicle groups window: the whole fleet outside the group, as the service sends it.
        frmCadGrupoVeiculos janela(nullptr, &cliente.conf);
        QList<QStringList> linhas;
        QStringList textos;
        for (int i = 1; i <= VEICULOS; ++i) {
            linhas << QStringList{QString::number(i), QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')),
                                  QStringLiteral("Marca Modelo %1").arg(i % 30)};
            textos << linhas.last().at(1) + QStringLiteral(" - ") + linhas.last().at(2);
        }
        uint16_t ticket = 0;
        // The ticket is made in the preparation, so only the handling of the answer is timed. The
        // answer holds the id, the plate and the model of every vehicle.
        const medida m = melhorPreparada([&] { ticket = cliente.conf.novoComando(389, 1u, &janela); },
                                         [&] { janela.carregarVeiculosGruposVeiculosOk(ticket, linhas); });
        linha("vehicle groups list (answer)", m, "plain QListWidget fill", encherSimples(textos));
    }
    {
        // The route's embark window, open until its list is shown.
        const medida m = melhor([&] {
            frmEmbarqueRota janela(nullptr, &cliente.conf, 1, QStringLiteral("bench"), QStringLiteral("100"), false,
                                   false, false, false);
            clienteHeadless::esperar([&] { return !janela.carregando(); }, 600000);
        });
        linha("route embark window open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    // Reports and imports: the HTML report shown and paged, its PDF export, the area and route imports.
    auto* caixasArquivo = new apresentadorArquivo;
    // From here on every file dialog of this session is answered with caixasArquivo->arquivo. The
    // raw pointer stays usable because the store owns the object and keeps it.
    cliente.conf.setApresentador(std::unique_ptr<apresentador>(caixasArquivo));
    cliente.caixas = caixasArquivo;
    relatorioPaginado(cliente, sim);
    {
        QObject eu;
        QTemporaryDir saida;
        // A smaller report than the one paged above, since each of its pages has to be laid out
        // and drawn into the PDF.
        const QByteArray arquivo = relatorioHtml(PAGINAS_PDF * 500, 500);
        const QByteArray resposta = simRelatorios::respostaDownload(arquivo);
        sim.roteiroResponder(124, [&](const simQuadro&) { return resposta; });
        if (pedirRelatorio(cliente, eu, 1, 53))
            clienteHeadless::esperar([&] { return primeiraPaginaExibida(cliente); }, 600000);
        frmRelatorio* visor = cliente.cmds->getJanelaRelatorio();
        caixasArquivo->arquivo = saida.filePath(QStringLiteral("relatorio.pdf"));
        bool salvo = false;
        QObject::connect(visor, &frmRelatorio::novoEvento, [&] { salvo = true; });
        const medida m = melhor([&] {
            salvo = false;
            visor->actSalvarPdf_triggered();
            // Both signs are needed: the event says that the export has ended and exportando()
            // that its work is over, so the next round does not start on an export still running.
            clienteHeadless::esperar([&] { return salvo && !visor->exportando(); }, 600000);
        });
        char nome[64];
        std::snprintf(nome, sizeof nome, "report PDF export (%d pages)", PAGINAS_PDF);
        linha(nome, m, "plain documents drawn to PDF",
              melhorBase([&] { pdfSimples(arquivo, saida.filePath(QStringLiteral("simples.pdf"))); }));
        delete visor;
    }
    importacaoKml(cliente, caixasArquivo);
    janelasComFrota(cliente);
    // Report filters, audit logs and command groups: the fleet's vehicles in a combo or list.
    filtrosDeRelatorio(cliente);
    grupoComandos(cliente);
    // The online areas list by model, and the alert form's vehicle lists
    {
        FrmCadAreaOnline o(nullptr, &cliente.conf);
        ligarAreasOnline(o, cliente.principal, cliente.cmds);
        o.exibir();
        clienteHeadless::esperar([&] { return !o.aguarde->isVisible() && o.modelo->rowCount() > 0; }, 600000);
        QHeaderView* cabecalho = o.listaAreas->horizontalHeader();
        const medida ordenar = melhor([&] {
            // A click on the name's header: new texts, then the other way round.
            cabecalho->setSortIndicator(FrmCadAreaOnline::colNome, cabecalho->sortIndicatorOrder() == Qt::AscendingOrder
                                                                       ? Qt::DescendingOrder
                                                                       : Qt::AscendingOrder);
            QApplication::processEvents();
        });
        char nome[64];
        std::snprintf(nome, sizeof nome, "areas list sorted by name (%d)", o.modelo->rowCount());
        linha(nome, ordenar, "", 0);
        const medida filtrar = melhor([&] {
            // Filter and filter off are one round, each with a turn of its own, so the list is
            // whole again when the next round starts.
            o.lnFiltro->setText(QStringLiteral("Poligono 1"));
            o.on_btnFiltrar_clicked();
            QApplication::processEvents();
            o.on_btnRemoverFiltro_clicked();
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "areas list filtered, filter off");
        linha(nome, filtrar, "", 0);
    }
    {
        // Two classic alerts; the second holds every other vehicle of the fleet.
        const QList<dadosVeiculo> frota = cliente.conf.getVeiculos();
        cliente.conf.insEvento(900001, QStringLiteral("14 O 1"), QStringLiteral("1 I 1"), QStringLiteral("teste"), 1,
                               QString());
        cliente.conf.insEvento(900002, QStringLiteral("14 O 1"), QStringLiteral("1 I 1"), QStringLiteral("teste"), 1,
                               QString());
        // Linking every other vehicle gives the alert two lists of about equal length, so both the
        // linked and the free side are large.
        for (int i = 0; i < frota.size(); i += 2)
            cliente.conf.insEvento_veiculo(900002, frota.at(i).getVeioid());
        frmCadEvento form(nullptr, &cliente.conf);
        form.resize(1200, 800);
        // Called by hand as the answer to the request for the links, which starts the reading of
        // the vehicles for the alert shown first.
        form.getAssociacaoEventoVeiculoOk(0);
        clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
        const int ultimo = form.lstEventos->count() - 1;
        int primeira = -1;
        for (int i = 0; i < form.lstEventos->count(); ++i)
            if (form.lstEventos->item(i)->data(Qt::UserRole).toUInt() == 900002)
                primeira = i;
        const medida m = melhorPreparada(
            [&] {
                // Choosing the row that is already current changes nothing and would measure
                // nothing. The preparation therefore goes to another row: the last one, or row 0
                // when the alert measured is itself the last. This needs at least two alerts,
                // which is why two were stored.
                form.lstEventos->setCurrentRow(primeira == ultimo ? 0 : ultimo);
                clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
            },
            [&] {
                form.lstEventos->setCurrentRow(primeira);
                clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
            });
        // Two plain reads side by side: the vehicles not linked to the alert and the linked ones,
        // with the same exclusions and the same order by client and plate.
        const double base = melhorBase([] {
            lerTextos(QStringLiteral("select veioid, clinome, veiplaca from veiculo, cliente where veiclioid = "
                                     "clioid and veioid not in (select evvveioid from evento_veiculo where "
                                     "evveveoid = 900002) and veiEquipModelo = 0 and veiEquipClasse <> 24 "
                                     "order by upper(clinome), veiplaca"));
            lerTextos(QStringLiteral("select veioid, clinome, veiplaca from evento_veiculo, veiculo, cliente "
                                     "where veiclioid = clioid and evvveioid = veioid and evveveoid = 900002 and "
                                     "veiEquipModelo = 0 and veiEquipClasse <> 24 order by upper(clinome), "
                                     "veiplaca"));
        });
        char nome[64];
        std::snprintf(nome, sizeof nome, "alert vehicle lists (%d+%d)", form.veiculosFora->rowCount(),
                      form.veiculosDentro->rowCount());
        linha(nome, m, "plain reads of both lists", base);
    }
    // Occurrences and alerts: the live stream into the summaries and the system-messages log,
    // the classic alert form opened, its list reloaded, its vehicles moved and linked.
    {
        // Occurrences pushed by the service while the summaries and the log follow them the way
        // the main window does: one rebuild a frame, the log a few times a second.
        QListWidget alertas, mensagens, macros;
        for (QListWidget* l : {&alertas, &mensagens, &macros})
            l->show();
        QTextBrowser log;
        log.show();
        registroMensagens registro;
        limitadorQuadro resumos(nullptr, [&] {
            resumoOcorrencias::preencher(&cliente.conf, &alertas, &mensagens, &macros);
        });
        limitadorQuadro publicacao(nullptr, [&] { registro.publicarEm(log.document()); }, 250);
        int chegadas = 0;
        // Declared after everything its connections use, so it is destroyed first and takes the
        // connections with it. No later occurrence can then reach the lists, the log or the
        // counter once they are gone.
        QObject contexto;
        QObject::connect(&cliente.conf, &cliConf::sigInsOcorrencia, &contexto, [&](const dadosOcorrencia&) {
            ++chegadas;
            resumos.agendar();
        });
        QObject::connect(cliente.cmds, &comandos::novoEvento, &contexto, [&](uint16_t codigo, const QVariantList& v) {
            // Only events with code 6 are written to the log here; the others return at once. Each
            // one adds two messages, and they are published together later.
            if (codigo != 6)
                return;
            const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
            registro.nova(hora, textoNovaOcorrencia(cliente.conf, v), false);
            registro.nova(hora, QStringLiteral("Novo Alerta:"), true);
            publicacao.agendar();
        });
        const int n = tamanho("OCORRENCIAS_AO_VIVO", 1000);
        // Raised for this row so that occurrences come quickly, and set back to 1 once it has been
        // measured, so that later rows see the usual stream.
        sim.setOcorrenciasPorDez(10);
        const medida m = melhor([&] {
            // The goal is counted from the arrivals so far, because the counter goes on between
            // rounds. More than n may arrive before the stream is stopped.
            const int alvo = chegadas + n;
            sim.iniciarEventos(2000);
            clienteHeadless::esperar([&] { return chegadas >= alvo; }, 600000);
            sim.pararEventos();
            // The last arrivals may still have a summary or a log update waiting. The round ends
            // only when both have been written, so the work put off counts as well.
            clienteHeadless::esperar([&] { return !resumos.pendente() && !publicacao.pendente(); }, 600000);
        });
        sim.setOcorrenciasPorDez(1);
        char nome[64];
        std::snprintf(nome, sizeof nome, "%d occurrences live: summaries, log", n);
        linha(nome, m, "getOcorrenciasResumo", melhorBase([&] { cliente.conf.getOcorrenciasResumo(); }));
        // The largest summary line clicked: the vehicles the grid's filter is given.
        if (alertas.count() > 0) {
            const QString chave = alertas.item(0)->data(Qt::UserRole).toString();
            int veiculos = 0;
            const medida clique = melhor([&] { veiculos = cliente.conf.getOcorrenciasResumoFiltro(chave).size(); });
            std::snprintf(nome, sizeof nome, "summary line clicked (%d vehicles)", veiculos);
            linha(nome, clique, "", 0);
        }
    }
    {
        frmCadEvento form(nullptr, &cliente.conf);
        form.resize(1200, 800);
        ligarFormAlertas(form, cliente.principal, cliente.cmds);
        // Opened from the menu: the catalogues, the alert list and the links asked for, shown with
        // the first alert's vehicles.
        const medida abrir = melhor([&] {
            form.hide();
            form.show();
            clienteHeadless::esperar([&] { return form.isVisible() && !form.carregandoVeiculos(); }, 600000);
        });
        linha("alert form opened", abrir, "", 0);
        // A long list: the service's alerts and 2,000 more, reloaded as a save or deletion does.
        const int alertasExtras = tamanho("ALERTAS", 2000);
        // These ids lie above 900000, where the bench keeps its own alerts, so the search below
        // can tell them from those of the service. The speed limits run from 60 to 119, so the
        // alert texts are not all alike.
        for (int a = 0; a < alertasExtras; ++a)
            cliente.conf.insEvento(910000 + a, QStringLiteral("14 O 1 102 > %1").arg(60 + a % 60),
                                   QStringLiteral("1 I 1 2 I 1"), QStringLiteral("teste"), 1,
                                   QStringLiteral("America/Sao_Paulo"));
        const medida recarga = melhor([&] {
            // The store's signal is sent by hand, so the list is reloaded without a save or a
            // deletion reaching the service.
            emit cliente.conf.carregaEventos();
            clienteHeadless::esperar([&] { return !form.carregandoLista(); }, 600000);
        });
        char nome[64];
        std::snprintf(nome, sizeof nome, "alert list reloaded (%d)", form.lstEventos->count());
        linha(nome, recarga, "getEventos", melhorBase([&] { cliente.conf.getEventos(1); }));
        // The service's alert with most vehicles left out: all of them moved in, then back out.
        int melhorLinha = 0, maisFora = -1;
        for (int i = 0; i < form.lstEventos->count(); ++i) {
            if (form.lstEventos->item(i)->data(Qt::UserRole).toUInt() >= 900000)
                continue;  // the store's own, unknown to the service
            form.lstEventos->setCurrentRow(i);
            clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
            // Starting from -1 lets an alert with no vehicle outside still be chosen, and the
            // strict comparison keeps the first of several equal ones.
            if (form.veiculosFora->rowCount() > maisFora) {
                maisFora = form.veiculosFora->rowCount();
                melhorLinha = i;
            }
        }
        form.lstEventos->setCurrentRow(melhorLinha);
        clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
        // The id is kept and not the row, because the list is loaded again with one more alert
        // before this one is needed, and its row may then be another.
        const uint32_t escolhido = form.lstEventos->item(melhorLinha)->data(Qt::UserRole).toUInt();
        const medida mover = melhor([&] {
            form.lstVeiculosFora->selectAll();
            form.btnFora2Dentro->click();
            QApplication::processEvents();
            form.lstVeiculosDentro->selectAll();
            form.btnDentro2Fora->click();
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "alert vehicles all in, all out (%d)", form.veiculosFora->rowCount());
        linha(nome, mover, "", 0);
        // A new alert on a central area: its condition row offers every stored area.
        const medida area = melhor([&] {
            form.btnAdicionar->click();
            QApplication::processEvents();  // the operator's next click comes in a later turn
            sFrameEventoItemAbstract* l = form.linhasEvento().value(0);
            // Finds the condition entry by its code. It is -1 when there is no row or no such
            // entry, and the round then only opens and cancels the new alert.
            const int i = l ? l->cboEvento->findData(QStringLiteral("35")) : -1;
            if (i >= 0) {
                l->cboEvento->setCurrentIndex(i);
                l->cboEventoAtivado(i);
            }
            QApplication::processEvents();
            form.btnExcluir->click();  // "Cancelar"
            QApplication::processEvents();
        });
        std::snprintf(nome, sizeof nome, "alert on a central area (%d areas)", cliente.conf.getAreas().size() - 1);
        linha(nome, area, "getAreas", melhorBase([&] { cliente.conf.getAreas(); }));
        // An alert of six conditions, one of them a central area, opened for editing and left.
        {
            // Row 0 is not an area, so the first stored one is in row 1, with its id in column 0.
            const QString area = cliente.conf.getAreas().value(1).value(0);
            // The condition text is read three words at a time, so this one holds six: "14 O 1",
            // "102 > 80", "35 r" with the area's id, "102 > 90", "14 O 0" and "516 > 22:00". The
            // alert's id stays just below those of the 2,000 added before.
            cliente.conf.insEvento(909999, QStringLiteral("14 O 1 102 > 80 35 r %1 102 > 90 14 O 0 516 > 22:00").arg(area),
                                   QStringLiteral("1 I 1 2 I 1"), QStringLiteral("teste"), 1,
                                   QStringLiteral("America/Sao_Paulo"));
            emit cliente.conf.carregaEventos();
            clienteHeadless::esperar([&] { return !form.carregandoLista(); }, 600000);
            for (int i = 0; i < form.lstEventos->count(); ++i)
                if (form.lstEventos->item(i)->data(Qt::UserRole).toUInt() == 909999)
                    form.lstEventos->setCurrentRow(i);
            clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
            const medida editar = melhor([&] {
                form.btnEditar->click();
                QApplication::processEvents();
                form.btnExcluir->click();  // "Cancelar"
                clienteHeadless::esperar([&] { return !form.carregandoLista(); }, 600000);
            });
            linha("alert of 6 conditions edited, left", editar, "getAreas", melhorBase([&] { cliente.conf.getAreas(); }));
        }
        // "Atualizar" with every vehicle linked, until the service answers.
        for (int i = 0; i < form.lstEventos->count(); ++i)
            if (form.lstEventos->item(i)->data(Qt::UserRole).toUInt() == escolhido)
                form.lstEventos->setCurrentRow(i);
        clienteHeadless::esperar([&] { return !form.carregandoVeiculos(); }, 600000);
        // All free vehicles are moved in once, before the measure. The rounds then send the same
        // full list again, so each of them carries the same load.
        form.lstVeiculosFora->selectAll();
        form.btnFora2Dentro->click();
        int aceitos = 0;
        QObject contexto;
        int recusados = 0;
        QObject::connect(cliente.cmds, &comandos::comandoAceito, &contexto, [&](uint16_t c, uint16_t) {
            if (c == 20)
                ++aceitos;
        });
        // A refusal is counted too, so that the wait ends with either answer and the message below
        // can tell that the time is not that of an accepted link.
        QObject::connect(cliente.cmds, &comandos::comandoRecusado, &contexto, [&](uint16_t c, uint16_t, const QString&) {
            if (c == 20)
                ++recusados;
        });
        const medida ligar = melhor([&] {
            const int antes = aceitos + recusados;
            form.btnAtualizar->click();
            clienteHeadless::esperar([&] { return aceitos + recusados > antes; }, 60000);
        });
        if (recusados > 0 || aceitos == 0)
            std::printf("alert link: %d accepted, %d refused\n", aceitos, recusados);
        std::snprintf(nome, sizeof nome, "alert linked to %d vehicles", form.veiculosDentro->rowCount());
        linha(nome, ligar, "", 0);
    }
    // The vehicle window with a long list open: a refresh on the service's update of one of its
    // occurrences, and a new occurrence of the vehicle (its viewed marks).
    {
        const uint32_t veioid = cliente.conf.getVeiculos().value(0).getVeioid();
        frmVeiculo janela(nullptr, &cliente.conf);
        janela.mostrarVeiculo(veioid, {}, true);
        clienteHeadless::esperar([&] { return !janela.carregandoOcorrencias(); }, 600000);
        QList<dadosOcorrencia> todas = cliente.conf.getOcorrencias(veioid);
        const QByteArray acao = QStringLiteral("vehicle window refresh (%1 listed)").arg(todas.size()).toLatin1();
        const medida m = melhor([&] {
            // Each round takes another occurrence off the end, so it is one that earlier rounds
            // have not marked as viewed. The store is changed first and the window told
            // afterwards, because the window reads the store again to refresh its list.
            dadosOcorrencia o = todas.takeLast();
            cliente.conf.atuOcorrencia(o.getOcooid(), o.getOcoeventoconf(), QStringLiteral("bench"),
                                       QStringLiteral("2025-03-02 10:00:00"), 'O');
            janela.atualizarOcorrencia(o);
            QApplication::processEvents();
            clienteHeadless::esperar([&] { return !janela.carregandoOcorrencias(); }, 600000);
        });
        linha(acao.constData(), m, "getOcorrencias of the vehicle",
              melhorBase([&] { cliente.conf.getOcorrencias(veioid); }));
        const medida n = melhor([&] {
            // An occurrence already stored is given to the window as a new one, so the store does
            // not grow and every round works on the same amount of data.
            janela.insOcorrencia(todas.first());
            QApplication::processEvents();
        });
        linha("vehicle window new occurrence", n, "getOcorrenciasNaoVisualizadas",
              melhorBase([&] { cliente.conf.getOcorrenciasNaoVisualizadas(veioid); }));
    }
    // The vehicle window of one vehicle with 50,000 occurrences: open, refresh, a new
    // occurrence and the alert panel's "Concluir todos".
    {
        const int n = tamanho("OCORRENCIAS_UM_VEICULO", 50000);
        const uint32_t veioid = cliente.conf.getVeiculos().value(1).getVeioid();
        cliente.conf.openSqliteTransaction();
        // Another base than the 900000000 used for vehicle 0, so the two blocks stay apart and the
        // first vehicle keeps its occurrences.
        cliente.conf.insOcorrenciasCargaInicial(ocorrenciasAPartirDe(cliente.conf, veioid, n, 800000000ull));
        cliente.conf.commitSqliteTransaction();
        QList<dadosOcorrencia> todas = cliente.conf.getOcorrencias(veioid);
        frmVeiculo janela(nullptr, &cliente.conf);
        const medida m = janelaAberta(janela, veioid);
        const QByteArray acao = QStringLiteral("vehicle window (%1 occurrences)").arg(todas.size()).toLatin1();
        linha(acao.constData(), m, "getOcorrencias of the vehicle",
              melhorBase([&] { cliente.conf.getOcorrencias(veioid); }));
        janela.mostrarVeiculo(veioid, {}, true);
        clienteHeadless::esperar([&] { return !janela.carregandoOcorrencias(); }, 600000);
        const medida r = melhor([&] {
            dadosOcorrencia o = todas.takeLast();
            cliente.conf.atuOcorrencia(o.getOcooid(), o.getOcoeventoconf(), QStringLiteral("bench"),
                                       QStringLiteral("2025-03-02 10:00:00"), 'O');
            janela.atualizarOcorrencia(o);
            QApplication::processEvents();
            clienteHeadless::esperar([&] { return !janela.carregandoOcorrencias(); }, 600000);
        });
        const QByteArray refresco = QStringLiteral("vehicle window refresh (%1 listed)").arg(todas.size()).toLatin1();
        linha(refresco.constData(), r, "getOcorrencias of the vehicle",
              melhorBase([&] { cliente.conf.getOcorrencias(veioid); }));
        const medida nova = melhor([&] {
            janela.insOcorrencia(todas.first());
            QApplication::processEvents();
        });
        linha("vehicle window new occurrence (50k)", nova, "getOcorrenciasNaoVisualizadas",
              melhorBase([&] { cliente.conf.getOcorrenciasNaoVisualizadas(veioid); }));
        // The button is looked up by its text, mnemonic included, and stays null when the text
        // changes. The row is then printed as not found, so its time is not taken for that of the
        // action.
        QPushButton* todos = nullptr;
        for (QPushButton* b : janela.painelAlertas()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Concluir &todos"))
                todos = b;
        const medida c = melhor([&] {
            if (todos)
                todos->click();
            QApplication::processEvents();
        });
        linha(todos ? "vehicle window Concluir todos (50k)" : "Concluir todos (NOT FOUND)", c, "", 0);
        janela.hide();
    }
    // Whole central lists behind one click (SO_LISTAS=1 runs only these rows).
    {
        listasInteiras(cliente);
    }
    // The positions report shown: drawn on the map and listed in its window.
    posicoesMostradas(cliente);
    // The login chain: a second session's login, the service in a thread of its own (last:
    // that client's store takes the place of the first one's).
    {
        // The rounds are run here and not through melhor(), because loginComServicoAParte() brings
        // its own times: the login's chain without the building of the service. One failed round
        // is enough to mark the row as failed.
        medida m;
        bool ok = true;
        for (int i = 0; i < kRodadas; ++i) {
            const medidaLogin l = loginComServicoAParte(frotaDeBench(VEICULOS, OCORRENCIAS));
            ok = ok && l.ok;
            m.tempo = std::min(m.tempo, l.cadeia);
            m.travamento = std::min(m.travamento, l.travamento);
        }
        linha(ok ? "login chain (service apart)" : "login chain (FAILED)", m, "", 0);
    }
    acoesItensCentrais(sim.porta());
    relatoriosDeTexto();
    // Whole-fleet actions found without a row before.
    {
        varredura(sim.porta());
    }
    // The positions report's track on the map.
    {
        trajetoNoMapa(cliente);
        // The track's positions are not needed by the rows that follow, so the report is emptied.
        cliente.conf.limparRelatorioPosicoes();
    }
    // Stored and imported routes and reference points put on a map.
    {
        objetosNoMapa(cliente);
    }
    // The grid's driver names and the logins window's vehicle lists.
    {
        motoristasNaGrade(cliente);
    }
    // The online areas list and the area import, the service apart.
    {
        areasOnline();
    }
    acoesDaJanela(app);
    return 0;
}
