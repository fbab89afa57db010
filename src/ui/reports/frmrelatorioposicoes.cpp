#include "ui/reports/frmrelatorioposicoes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <iterator>

#include "base/textoxml.h"
#include "base/relogioparede.h"
#include "base/sdebug.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/areatela.h"
#include "store/listacentral.h"
#include "ui/common/esperaabertura.h"
#include "ui/reports/visordocumento.h"

namespace {

const char* const kFormatoData = "dd-MM-yyyy hh:mm:ss";
constexpr int kLinhasPorLeitura = 64;  // a small step of the time budget of a turn
constexpr int kAlturaInicial = 480;    // a page of rows under the headings

// The opening of each header cell, by column: the widths are shares of the table's.
QString aberturaCabecalho(int i)
{
    // Share of the width, in percent, of each column; the later ones take 4.
    constexpr int kLarguras[] = {9, 4, 4, 4, 4, 4, 4, 4, 12, 12, 2, 5, 4, 4, 4, 8};
    const int largura = i < int(std::size(kLarguras)) ? kLarguras[i] : 4;
    const bool centro = i > 6;  // the first columns' texts start at the left
    return QStringLiteral("<td width='%1%'%2>")
        .arg(largura)
        .arg(centro ? QStringLiteral(" align='center'") : QString());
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
    // Its own title rather than the program's name the window system would show.
    setWindowTitle(tr("Relatório de Posições"));
    texto = new visorDocumento(this);
    // A coordinate or a name broken inside its cell would be misread: the table is as wide as
    // its words and headings need, scrolled sideways where the window is narrower.
    texto->setPalavrasInteiras(true);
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
    texto->zoomIn(3);  // larger than the program's text, and its 19 columns within a 1366 screen
    connect(texto, &visorDocumento::refazer, this, &frmRelatorioPosicoes::refazerDocumento);
    m_trabalho = new QThreadPool(this);
    m_trabalho->setMaxThreadCount(1);
    m_fatia = new QTimer(this);
    m_fatia->setSingleShot(true);
    m_fatia->setInterval(kTurnoSeguinteMs);
    connect(m_fatia, &QTimer::timeout, this, &frmRelatorioPosicoes::gerarFatia);
    // The window opens on its request and loads until the report's document is shown.
    esperaAbertura::de(this, conf)->setTextoNaoCarregado(tr("O relatório não foi carregado.") + QLatin1Char('\n')
                                                        + tr("Peça de novo para tentar outra vez."));
    // Nothing of the report shown before, while another loads or after it failed.
    connect(esperaAbertura::de(this, conf), &esperaAbertura::registroEsvaziado, this,
            [this] { texto->mostrar(visorDocumento::fazer(QString(), texto->formatoAtual())); });
    connect(this, &frmRelatorioPosicoes::relatorioGerado, this, [this] {
        if (esperaAbertura* e = esperaAbertura::da(this))
            e->carregada();
    });
}

frmRelatorioPosicoes::~frmRelatorioPosicoes()
{
    SLOG(LOG_ES, "> Destruindo objeto");
    m_trabalho->waitForDone();
}

// The headings come from the store (its header row, read alone); the rows' words and the
// headings' wrap within the columns they make, but a word is never broken: a row of the widest
// words each column shows (coordinates, the free-text mark, a full date) is measured with the
// headings, so the window opens at least as wide as its table will be, within the screen,
// before any row is in, and keeps that size.
QSize frmRelatorioPosicoes::sizeHint() const
{
    const QSize doLayout = QDialog::sizeHint();
    if (!conf)
        return doLayout;
    const QStringList cabecalho = conf->getListaDepois(listaCentral::relatorioPosicoes, QString(), -1, 1).value(0);
    const QString chave = cabecalho.join(QLatin1Char('|')) + texto->font().toString();
    if (chave != m_medidaDe) {
        m_medidaDe = chave;
        visorDocumento::formato f = texto->formatoAtual();
        f.largura = f.larguraSemBarra = 1;  // as narrow as its words let it be
        QTextDocument* d = visorDocumento::fazer(htmlCabecalho(cabecalho.mid(0, cabecalho.size() - 2)) + linhaAmostra(), f,
                                                 &cabecalhoSemHifen);
        m_larguraCabecalho = qCeil(d->documentLayout()->documentSize().width());
        delete d;
    }
    const QMargins fora = layout()->contentsMargins();
    const int largura = m_larguraCabecalho + 2 * texto->frameWidth() + texto->verticalScrollBar()->sizeHint().width()
                        + fora.left() + fora.right();
    // The names of places come with the rows, as wide as they are: the window takes the
    // screen's width, so a table of 19 columns fits it without scrolling sideways.
    return doLayout.expandedTo(QSize(qMax(largura, areaTela::disponivel(this).width()), kAlturaInicial));
}

QString frmRelatorioPosicoes::linhaAmostra() const
{
    const QStringList amostra{QStringLiteral("2026-12-31 23:59:59"), QStringLiteral("188"), QStringLiteral("1"),
                              QStringLiteral("1"), QStringLiteral("12.6"), QStringLiteral("-23.999999"),
                              QStringLiteral("-46.999999"), QStringLiteral("SP"), QString(), QString(), QString(),
                              QStringLiteral("99999"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
                              QString(), QStringLiteral("-10.5"), QStringLiteral("-10.5"), QStringLiteral("-10.5")};
    return linha(amostra);
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject*, uint32_t veioid, const QString&, const QString&,
                                                   uint16_t)
{
    veiculo = conf->getVeiculo(veioid);
}

void frmRelatorioPosicoes::criarCabecalho(const QStringList& cabecalho)
{
    SLOG(LOG_ES, "criarCabecalho()");
    texto->mostrar(visorDocumento::fazer(QString(), texto->formatoAtual()));
    m_html = htmlCabecalho(cabecalho);
}

// The document's start: the title, the plate and the headings' row.
QString frmRelatorioPosicoes::htmlCabecalho(const QStringList& cabecalho) const
{
    QString h = QStringLiteral("<html><font size=\"1\"><table border='0'>");
    h += QStringLiteral("<tr><td colspan='16'><font size='10'>") + tr("Relatório de Posições")
         + QStringLiteral("</font></td></tr>");
    h += QStringLiteral("<tr><td colspan='16'><font size='5'>") + tr("Placa:") + QLatin1Char(' ')
         + textoXml::escapar(veiculo.getVeiplaca()) + QStringLiteral("</font></td></tr>");
    h += QStringLiteral("<tr>");
    for (int i = 0; i < cabecalho.size(); ++i)
        h += aberturaCabecalho(i) + textoXml::escapar(cabecalho.at(i)) + QStringLiteral("</td>");
    return h + QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SLOG(LOG_ES, "gerarRelatorioPosicoes()");
    m_fatia->stop();
    ++m_geracao;
    m_apos = -1;  // before the header
    m_textoPronto = false;
    gerarFatia();
}

// The headings, the row after the title and the plate, break between their words only: a soft
// hyphen ("Município") would let one break inside its word.
void frmRelatorioPosicoes::cabecalhoSemHifen(QTextDocument* d)
{
    QTextTable* tabela = nullptr;
    for (QTextFrame* f : d->rootFrame()->childFrames())
        if ((tabela = qobject_cast<QTextTable*>(f)))
            break;
    constexpr int kLinha = 2;
    if (!tabela || tabela->rows() <= kLinha)
        return;
    const QTextCursor inicio = tabela->cellAt(kLinha, 0).firstCursorPosition();
    const int fim = tabela->cellAt(kLinha, tabela->columns() - 1).lastCursorPosition().position();
    for (QTextCursor c = d->find(QString(QChar(0x00AD)), inicio); !c.isNull() && c.position() <= fim;
         c = d->find(QString(QChar(0x00AD)), c))
        c.removeSelectedText();
}

// A few ms of rows a turn: 100,000 of them in one would hold the window for seconds. The
// first read brings the header.
void frmRelatorioPosicoes::gerarFatia()
{
    auto relogio = turnoLaco::emMs(fatiaMs);
    bool fim = false;
    do {
        const QList<QStringList> linhas =
            conf->getListaDepois(listaCentral::relatorioPosicoes, QString(), m_apos, kLinhasPorLeitura);
        fim = linhas.size() < kLinhasPorLeitura;
        for (QStringList l : linhas) {
            m_apos = l.last().toLongLong();
            l.erase(l.end() - 2, l.end());  // the read's key and row id
            if (m_apos == 0) {
                criarCabecalho(l);
                continue;
            }
            if (l.size() < 14) {
                SLOG(LOG_ES, "erro no relatório de posições");
                continue;
            }
            m_html += linha(l);
        }
    } while (!fim && relogio.resta());  // well under the 50 ms the operator would feel
    if (!fim) {
        m_fatia->start();
        return;
    }
    m_html += QStringLiteral("</table></font></html>");
    m_textoPronto = true;
    montarDocumento();
}

// A long table is made and laid out at the viewer's width on a worker, then handed to the
// window's thread whole: the viewer shows it without laying it out again.
void frmRelatorioPosicoes::montarDocumento()
{
    const int pedido = ++m_pedido;
    m_denovo = false;
    const int geracao = m_geracao;
    const visorDocumento::formato f = texto->formatoAtual();
    if (m_html.size() <= curto) {
        mostrarDocumento(geracao, pedido, visorDocumento::fazer(m_html, f, &cabecalhoSemHifen));
        return;
    }
    const QString html = m_html;
    QThread* janela = thread();
    m_trabalho->start([=] {
        QTextDocument* d = visorDocumento::fazer(html, f, &cabecalhoSemHifen);
        d->moveToThread(janela);
        QMetaObject::invokeMethod(this, [=] { mostrarDocumento(geracao, pedido, d); }, Qt::QueuedConnection);
    });
}

// The viewer's width or font changed under a long document: made again once the one on its
// way, if any, is in.
void frmRelatorioPosicoes::refazerDocumento()
{
    if (!m_textoPronto)
        return;  // the width is read when the text is complete
    if (m_pedidoMostrado != m_pedido)
        m_denovo = true;
    else
        montarDocumento();
}

void frmRelatorioPosicoes::mostrarDocumento(int geracao, int pedido, QTextDocument* documento)
{
    if (pedido != m_pedido) {  // a newer one is on its way, or the report was dropped
        visorDocumento::largar(documento);
        return;
    }
    m_pedidoMostrado = pedido;
    texto->mostrar(documento);
    if (m_denovo)
        montarDocumento();
    if (m_mostrada == geracao)
        return;
    m_mostrada = geracao;
    if (m_impressao)
        imprimirMostrado();
    emit relatorioGerado();
}

// Closed (or the session's logoff), the report under way is dropped with a print asked of it.
void frmRelatorioPosicoes::done(int r)
{
    m_fatia->stop();
    if (gerando())
        m_textoPronto = false;
    m_pedidoMostrado = ++m_pedido;
    m_denovo = false;
    m_mostrada = m_geracao;
    m_impressao.reset();
    QDialog::done(r);
}

// The service's date in the user's zone, with that zone's offset at the time.
QString frmRelatorioPosicoes::celulaData(const QString& data) const
{
    const QString local = conf->deHorarioServidor(data, QString::fromLatin1(kFormatoData));
    const QDateTime lida = relogioParede::ler(local, QString::fromLatin1(kFormatoData));
    const QDateTime quando(lida.date(), lida.time(), conf->getTimeZone());
    return QStringLiteral("<td>") + textoXml::escapar(local) + QStringLiteral(" (") + conf->textoOffsetUtcEm(quando)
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
    // The service's values are text, never markup.
    auto centro = [](const QString& t) {
        return QStringLiteral("<td align='center'>") + textoXml::escapar(t) + QStringLiteral("</td>");
    };
    auto celula = [](const QString& t) { return QStringLiteral("<td>") + textoXml::escapar(t) + QStringLiteral("</td>"); };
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

// A long report still being made is printed once it is shown. The page layout of a long
// table takes seconds: it is made and printed on the worker from the same text.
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
    QPrinter* impressora = m_impressao.release();
    const QString html = m_html;
    visorDocumento::formato f = texto->formatoAtual();
    f.largura = 0;
    // Paper has no scroll bar: the table keeps to the page's width, as an editor prints it.
    f.opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_trabalho->start([=] {
        const std::unique_ptr<QPrinter> p(impressora);
        const std::unique_ptr<QTextDocument> d(visorDocumento::fazer(html, f, &cabecalhoSemHifen));
        d->print(p.get());
        QMetaObject::invokeMethod(this, &frmRelatorioPosicoes::impresso, Qt::QueuedConnection);
    });
}
