#include "ui/reports/frmrelatorioposicoes.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"

namespace {

const char* const kFormatoData = "dd-MM-yyyy hh:mm:ss";
constexpr int kLinhasPorLeitura = 512;
constexpr int kCurto = 20000;  // characters of text laid out on the spot

// The opening of each header cell, by column.
QString aberturaCabecalho(int i)
{
    if (i == 0)
        return QStringLiteral("<td width='9%'>");
    if (i <= 6)
        return QStringLiteral("<td width='4%'>");
    if (i == 8 || i == 9)
        return QStringLiteral("<td width='12%' align='center'>");
    if (i == 10)
        return QStringLiteral("<td width='2%' align='center'>");
    if (i == 11)
        return QStringLiteral("<td width='5%' align='center'>");
    if (i == 15)
        return QStringLiteral("<td width='8%' align='center'>");
    return QStringLiteral("<td width='4%' align='center'>");
}

// An empty document formatted as `modelo`, on any thread.
QTextDocument* documentoComo(const QFont& fonte, const QString& estilo, qreal margem, qreal recuo, bool metricas)
{
    auto* d = new QTextDocument;
    d->setUndoRedoEnabled(false);
    d->setDefaultFont(fonte);
    d->setDefaultStyleSheet(estilo);
    d->setDocumentMargin(margem);
    d->setIndentWidth(recuo);
    d->setUseDesignMetrics(metricas);
    return d;
}

QTextDocument* documentoComo(const QTextDocument* m)
{
    return documentoComo(m->defaultFont(), m->defaultStyleSheet(), m->documentMargin(), m->indentWidth(),
                         m->useDesignMetrics());
}

QPushButton* botao(const QString& texto, const char* icone, QWidget* pai)
{
    return new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
}

}  // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    texto = new QTextEdit(this);
    texto->setReadOnly(true);
    btnMapa = botao(tr("&Mapa"), ":/main/imagens/mapa.png", this);
    btnMapa->setObjectName(QStringLiteral("btnMapaRelatorioPosicoes"));
    btnImprimir = botao(tr("&Imprimir"), ":/main/imagens/print.png", this);
    btnFechar = botao(tr("&Fechar"), ":/main/imagens/fechar.png", this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnMapa);
    botoes->addSpacing(5);
    botoes->addWidget(btnImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(btnImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
    texto->zoomIn(4);
    m_trabalho = new QThreadPool(this);
    m_trabalho->setMaxThreadCount(1);
    m_fatia = new QTimer(this);
    m_fatia->setSingleShot(true);
    m_fatia->setInterval(0);
    connect(m_fatia, &QTimer::timeout, this, &frmRelatorioPosicoes::gerarFatia);
}

frmRelatorioPosicoes::~frmRelatorioPosicoes()
{
    SLOG(LOG_ES, "> Destruindo objeto");
    m_trabalho->waitForDone();
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject*, uint32_t veioid, const QString&, const QString&,
                                                   uint16_t)
{
    veiculo = conf->getVeiculo(veioid);
}

void frmRelatorioPosicoes::criarCabecalho(const QStringList& cabecalho)
{
    SLOG(LOG_ES, "criarCabecalho()");
    trocarDocumento(documentoComo(texto->document()));
    m_html = QStringLiteral("<html><font size=\"1\"><table border='0'>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='10'>") + tr("Relatório de Posições")
              + QStringLiteral("</font></td></tr>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='5'>") + tr("Placa:") + QLatin1Char(' ')
              + veiculo.getVeiplaca() + QStringLiteral("</font></td></tr>");
    m_html += QStringLiteral("<tr>");
    for (int i = 0; i < cabecalho.size(); ++i)
        m_html += aberturaCabecalho(i) + cabecalho.at(i) + QStringLiteral("</td>");
    m_html += QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SLOG(LOG_ES, "gerarRelatorioPosicoes()");
    m_fatia->stop();
    ++m_geracao;
    m_apos = 0;
    criarCabecalho(conf->getCabecalhoRelatorioPosicoes());
    gerarFatia();
}

// A few ms of rows a turn: 100,000 of them in one would hold the window for seconds.
void frmRelatorioPosicoes::gerarFatia()
{
    QElapsedTimer relogio;
    relogio.start();
    bool fim = false;
    do {
        const QList<QStringList> linhas = conf->getRelatorioPosicoesApos(&m_apos, kLinhasPorLeitura);
        fim = linhas.size() < kLinhasPorLeitura;
        for (const QStringList& l : linhas) {
            if (l.size() < 14) {
                SLOG(LOG_ES, "erro no relatório de posições");
                continue;
            }
            m_html += linha(l);
        }
    } while (!fim && relogio.elapsed() < fatiaMs);  // well under the 50 ms the operator would feel
    if (!fim) {
        m_fatia->start();
        return;
    }
    m_html += QStringLiteral("</table></font></html>");
    if (m_html.size() > kCurto) {
        montarDocumento();
        return;
    }
    texto->setHtml(m_html);
    mostrarDocumento(m_geracao, nullptr);
}

// The document is made and laid out at the viewer's width on a worker, then handed to the
// window's thread: a long table's layout would otherwise hold the window.
void frmRelatorioPosicoes::montarDocumento()
{
    const QTextDocument* m = texto->document();
    const QFont fonte = m->defaultFont();
    const QString estilo = m->defaultStyleSheet();
    const qreal margem = m->documentMargin();
    const qreal recuo = m->indentWidth();
    const bool metricas = m->useDesignMetrics();
    const int largura = texto->viewport()->width();
    const QString html = m_html;
    const int geracao = m_geracao;
    QThread* janela = thread();
    m_trabalho->start([=] {
        QTextDocument* d = documentoComo(fonte, estilo, margem, recuo, metricas);
        d->setHtml(html);
        // Laid out whole at the viewer's width: setting it there then costs far less.
        d->setPageSize(QSizeF(largura, -1));
        d->documentLayout()->documentSize();
        d->moveToThread(janela);
        QMetaObject::invokeMethod(this, [this, geracao, d] { mostrarDocumento(geracao, d); }, Qt::QueuedConnection);
    });
}

void frmRelatorioPosicoes::mostrarDocumento(int geracao, QTextDocument* documento)
{
    if (geracao != m_geracao) {  // a newer report is on its way
        documento->moveToThread(nullptr);
        m_trabalho->start([documento] { delete documento; });
        return;
    }
    if (documento)
        trocarDocumento(documento);
    m_mostrada = geracao;
    if (m_impressao)
        imprimirMostrado();
    emit relatorioGerado();
}

// A long report's document is let go on the worker: deleting it takes a while too.
void frmRelatorioPosicoes::trocarDocumento(QTextDocument* novo)
{
    // The viewer deletes its own first document when it is replaced; the others are the window's.
    QTextDocument* antigo = texto->document();
    if (antigo && antigo->parent() != this)
        antigo = nullptr;
    novo->setParent(this);
    texto->setDocument(novo);
    if (antigo) {
        antigo->setParent(nullptr);
        antigo->moveToThread(nullptr);
        m_trabalho->start([antigo] { delete antigo; });
    }
}

// The service's date in the user's zone, with that zone's offset at the time.
QString frmRelatorioPosicoes::celulaData(const QString& data) const
{
    const QString local = conf->deHorarioServidor(data, QString::fromLatin1(kFormatoData));
    const QDateTime lida = QDateTime::fromString(local, QString::fromLatin1(kFormatoData));
    const QDateTime quando(lida.date(), lida.time(), conf->getTimeZone());
    return QStringLiteral("<td>") + local + QStringLiteral(" (") + conf->textoOffsetUtcEm(quando)
           + QStringLiteral(")</td>");
}

// One position; a satellite position (2) carries no measured values. A row cut short after
// its 14th value shows the missing cells empty.
QString frmRelatorioPosicoes::linha(const QStringList& v) const
{
    const int satelite = v.at(12).toInt();
    const bool textoLivre = satelite == 2;
    const QString tracos = QStringLiteral("- -");
    const QString sim = tr("Sim");
    const QString nao = tr("Não");
    auto simNao = [&](int i) { return v.at(i).toInt() != 0 ? sim : nao; };
    auto centro = [](const QString& t) { return QStringLiteral("<td align='center'>") + t + QStringLiteral("</td>"); };
    auto celula = [](const QString& t) { return QStringLiteral("<td>") + t + QStringLiteral("</td>"); };
    auto coordenada = [&](int i) { return centro(QString::number(v.at(i).toDouble(), 'f', 6)); };

    QString h = QStringLiteral("<tr bgcolor='#F1F4F7'>") + celulaData(v.at(0));
    h += centro(textoLivre ? tracos : v.at(1));
    h += centro(textoLivre ? tracos : simNao(2));
    h += centro(textoLivre ? tracos : simNao(3));
    h += v.at(4) == QLatin1String("n/d") ? QStringLiteral("<td align='center'> </td>")
                                          : centro(textoLivre ? tracos : v.at(4));
    h += coordenada(5) + coordenada(6);
    for (int i = 7; i <= 11; ++i)
        h += celula(v.at(i));
    h += celula(satelite == 0 ? nao : textoLivre ? sim + QStringLiteral(" - TEXTOLIVRE") : sim);
    h += celula(textoLivre ? tracos : simNao(13));
    if (v.size() <= 14)
        h += celula(QString());
    else if (v.at(14) == QLatin1String("n/d") || textoLivre)
        h += QStringLiteral("<td> - - </td>");
    else
        h += QStringLiteral("<td> ") + (v.at(14) == QLatin1String("0") ? nao : sim) + QStringLiteral("</td>");
    h += celula(v.value(15));
    for (int i = 16; i <= 18; ++i)
        h += celula(i >= v.size() ? QString() : textoLivre ? tracos : v.at(i));
    return h + QStringLiteral("</tr>");
}

// A long report still being made is printed once it is shown.
void frmRelatorioPosicoes::imprimir()
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    if (!conf->getApresentador().imprimir(this, impressora.get()))
        return;
    m_impressao = std::move(impressora);
    if (!gerando())
        imprimirMostrado();
}

void frmRelatorioPosicoes::imprimirMostrado()
{
    SLOG(LOG_ES, "Imprimindo...");
    const std::unique_ptr<QPrinter> impressora = std::move(m_impressao);
    texto->document()->print(impressora.get());
}
