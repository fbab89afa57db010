#include "ui/reports/frmrelatorio.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/geometriatela.h"
#include "ui/common/esperaabertura.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/documentospagina.h"

namespace {

// Reports whose viewer offers the PDF export.
constexpr uint32_t kRelatoriosPdf[] = {53};

const QString kCelulaVazia =
    QStringLiteral("<td style='border-top-style: hidden; border-left-style: hidden;'></td>");
const QString kCelulaLarga = QStringLiteral(
    "<td width = '10%' style='border-top-style: hidden; border-left-style: hidden;'>"
    "<div style='min-width:120px;min-height:30px'></div></td>");

}  // namespace

// ---- page viewer

RelatorioPage::RelatorioPage(QWidget* parent, cliConf* conf)
    : visorDocumento(parent), m_quadro(new QFrame)
{
    m_grade = new tabelaMonitor(m_quadro.get(), conf, nullptr);
    setLinks(true);
    connect(this, &visorDocumento::anchorClicked, this, &RelatorioPage::acceptNavigationRequest);
}

RelatorioPage::~RelatorioPage() = default;

QMimeData* RelatorioPage::createMimeDataFromSelection() const
{
    auto* dados = new QMimeData;
    dados->setText(selecao().toPlainText());
    return dados;
}

// Only a video link does anything, and only with an id made of digits.
void RelatorioPage::acceptNavigationRequest(const QUrl& url)
{
    const QString texto = url.toString();
    SLOG(LOG_ES, "acceptNavigationRequest() url=%s", SL1(texto));
    if (!texto.startsWith(QLatin1String("nelvicameras"), Qt::CaseInsensitive))
        return;
    const QString id = QUrlQuery(url).queryItemValue(QStringLiteral("videoid"));
    if (id.isEmpty()) {
        SLOG(LOG_ES, "Link de vídeo detectado mas sem video ID!");
        return;
    }
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(id).hasMatch()) {
        SLOG(LOG_ERRO, "video ID inválido no link: %s", SL1(id));
        return;
    }
    m_grade->abrirVideoPorRef(id);
}

// ---- viewer

frmRelatorio::frmRelatorio(QByteArray buffer, int32_t tamanho, QWidget* parent, cliConf* conf, uint32_t reloid)
    : QMainWindow(parent), m_conf(conf), m_buffer(std::move(buffer)), m_reloid(reloid),
      m_tamanho(qBound(0, tamanho, int32_t(m_buffer.size()))), m_documentos(new documentosPagina(this))
{
    SLOG(LOG_ES, " %s", "> Criando objeto");
    setWindowTitle(tr("Relatório"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    m_pagina = new RelatorioPage(this, conf);
    setCentralWidget(m_pagina);
    connect(m_pagina->gradeVideos(), &tabelaMonitor::videoSolicitado, this, &frmRelatorio::videoSolicitado);

    const auto acao = [this](const QString& texto, const char* icone) {
        return new QAction(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, this);
    };
    actSalvarPdf = acao(tr("&Salvar PDF"), "print.png");
    actFechar = acao(tr("&Fechar"), "fechar.png");
    actPgAnt = acao(tr("Página anterior"), "rel_pg_ant.png");
    actPgProx = acao(tr("Próxima página"), "rel_pg_prox.png");
    actPgIni = acao(tr("Primeira página"), "rel_pg_ini.png");
    actPgUlt = acao(tr("última página"), "rel_pg_ult.png");
    actZoomMais = acao(tr("Mais Zoom"), "rel_zoom_mais.png");
    actZoomMenos = acao(tr("Menos Zoom"), "rel_zoom_menos.png");
    QToolBar* barra = addToolBar(tr("Barra"));
    barra->addAction(actPgIni);
    barra->addSeparator();
    barra->addActions({actPgAnt, actPgProx});
    barra->addSeparator();
    barra->addAction(actPgUlt);
    barra->addSeparator();
    barra->addActions({actZoomMais, actZoomMenos});
    barra->addSeparator();
    barra->addActions({actSalvarPdf, actFechar});
    actSalvarPdf->setVisible(permiteSalvarPdf());
    actSalvarPdf->setEnabled(permiteSalvarPdf());

    connect(actFechar, &QAction::triggered, this, &QWidget::close);
    connect(actSalvarPdf, &QAction::triggered, this, &frmRelatorio::actSalvarPdf_triggered);
    connect(actPgAnt, &QAction::triggered, this, &frmRelatorio::actPgAnt_triggered);
    connect(actPgProx, &QAction::triggered, this, &frmRelatorio::actPgProx_triggered);
    connect(actPgIni, &QAction::triggered, this, &frmRelatorio::actPgIni_triggered);
    connect(actPgUlt, &QAction::triggered, this, &frmRelatorio::actPgUlt_triggered);
    connect(actZoomMenos, &QAction::triggered, this, &frmRelatorio::actZoomMenos_triggered);
    connect(actZoomMais, &QAction::triggered, this, &frmRelatorio::actZoomMais_triggered);
    connect(m_documentos, &documentosPagina::feito, this, &frmRelatorio::paginaFeita);
    // Queued: the viewer asks from its resize or font change, and the page may go in on the spot.
    connect(m_pagina, &visorDocumento::refazer, this, &frmRelatorio::refazerPagina, Qt::QueuedConnection);
    if (!m_buffer.isEmpty())  // a report to come has no pages yet
        processaPaginas();
}

frmRelatorio* frmRelatorio::aguardar(QWidget* pai, cliConf* conf, uint32_t reloid, const QVariant& pedido)
{
    const QList<frmRelatorio*> visores = pai->findChildren<frmRelatorio*>(QString(), Qt::FindDirectChildrenOnly);
    for (frmRelatorio* v : visores) {
        esperaAbertura* e = esperaAbertura::da(v);
        if (e && e->aguardando() && v->isVisible()) {
            if (!e->abrir(pedido))
                return nullptr;  // the same request: brought forward
            // Another one: this viewer now waits for it.
            v->m_pedido = pedido;
            v->m_reloid = reloid;
            v->actSalvarPdf->setVisible(v->permiteSalvarPdf());
            v->actSalvarPdf->setEnabled(v->permiteSalvarPdf());
            return v;
        }
        // One given up while it waited (closed, or failed) holds no report: it goes.
        if (v->m_buffer.isEmpty() && !v->m_descartar) {
            v->m_descartar = true;
            v->hide();
            v->deleteLater();
        }
    }
    auto* v = new frmRelatorio(QByteArray(), 0, pai, conf, reloid);
    const QSize tamanho = tamanhoNaTela(conf->getJanRelatorioSize());
    if (tamanho.isValid())
        v->resize(tamanho);
    if (conf->getJanRelatorioMaximizado())
        v->setWindowState(v->windowState() | Qt::WindowMaximized);
    v->m_pedido = pedido;
    esperaAbertura* e = esperaAbertura::de(v, conf);
    e->setTextoNaoCarregado(tr("O relatório não foi carregado.") + QLatin1Char('\n')
                            + tr("Peça de novo para tentar outra vez."));
    e->abrir(pedido);
    return v;
}

bool frmRelatorio::aguarda(uint16_t ticket) const
{
    const esperaAbertura* e = esperaAbertura::da(this);
    return !e || (m_buffer.isEmpty() && e->aceita(ticket));
}

void frmRelatorio::carregar(QByteArray buffer)
{
    m_buffer = std::move(buffer);
    m_tamanho = m_buffer.size();
    m_paginas.clear();
    m_paginaExibida = -1;
    m_documentos->manter(1, 0);  // the empty page shown while it waited
    processaPaginas();
    if (esperaAbertura* e = esperaAbertura::da(this))
        e->carregada();
}

void frmRelatorio::concluir()
{
    if (esperaAbertura* e = esperaAbertura::da(this))
        e->carregada();
    m_descartar = true;
    close();
    deleteLater();
}

bool frmRelatorio::falhar(const QString& motivo)
{
    return esperaAbertura::falha(this, motivo);
}

frmRelatorio::~frmRelatorio()
{
    if (m_trabalhoPdf) {
        m_cancelarPdf = true;
        m_trabalhoPdf->wait();
        delete m_trabalhoPdf;
    }
    delete m_pagina;  // before the document it shows
    SLOG(LOG_ES, "~frmRelatorio()");
    SLOG(LOG_ES, "limpando paginacao");
    SLOG(LOG_ES, "limpando buffer");
}

bool frmRelatorio::permiteSalvarPdf() const
{
    return std::find(std::begin(kRelatoriosPdf), std::end(kRelatoriosPdf), m_reloid) != std::end(kRelatoriosPdf);
}

// Two passes over the buffer: count the NULs, then note where each page starts.
void frmRelatorio::processaPaginas()
{
    SLOG(LOG_ES, "processaPaginas()");
    const char* dados = m_buffer.constData();
    int32_t nuls = 0;
    for (const char* p = dados; (p = static_cast<const char*>(std::memchr(p, 0, size_t(dados + m_tamanho - p))));
         ++p)
        ++nuls;
    m_quantidadePaginas = nuls;
    try {
        m_paginas.reserve(size_t(m_quantidadePaginas) + 1);
    } catch (const std::bad_alloc&) {
        m_quantidadePaginas = 0;
        m_conf->getApresentador().critico(
            nullptr, tr("Erro grave"),
            tr("Erro de alocação de memória. Tentando carregar ") + QString::number(m_tamanho) + tr("bytes."));
        close();
        return;
    }
    m_paginas.push_back(0);
    for (int32_t i = 0; i < m_tamanho - 1; ++i) {
        if (dados[i] == '\0')
            m_paginas.push_back(i + 1);
    }
    m_paginaAtual = 1;
    actPgIni_triggered();
}

QString textoDaPagina(const QByteArray& buffer, int32_t tamanho, const std::vector<int32_t>& paginas,
                      int32_t quantidade, int32_t pagina)
{
    if (pagina < 0 || pagina >= quantidade || size_t(pagina) >= paginas.size())
        return QString();
    const char* inicio = buffer.constData() + paginas[size_t(pagina)];
    const int32_t fim = tamanho - paginas[size_t(pagina)];
    const char* nul = static_cast<const char*>(std::memchr(inicio, 0, size_t(fim)));
    const int n = nul ? int(nul - inicio) : fim;
    if (n == 0)
        return QString();
    QString t = QString::fromLatin1(inicio, n);
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    t.replace(kCelulaVazia, kCelulaLarga);
    return t;
}

QString frmRelatorio::textoPagina(int32_t pagina) const
{
    return textoDaPagina(m_buffer, m_tamanho, m_paginas, m_quantidadePaginas, pagina);
}

// The page's document is read from its markup and laid out on a worker (a long page takes tens
// of milliseconds of each); the page shown stays until it is in, and it goes in in one step,
// not laid out again. The neighbours are made ahead. A long page waits for the window to be
// shown (showEvent): before, it would be laid out at a width it never has.
void frmRelatorio::exibirPaginaAtual()
{
    const int32_t pagina = m_paginaAtual;
    const visorDocumento::formato formato = m_pagina->formatoAtual();
    m_documentos->manter(pagina - 1, pagina + 1);  // pages paged past are not made
    if (auto d = m_documentos->pedir(pagina, [this, pagina] { return textoPagina(pagina); }, formato, !isVisible()))
        mostrar(d, formato);
}

// A window not shown yet takes its page once it has its size (showEvent): laid out now, the
// page would be laid out again at the new width.
void frmRelatorio::paginaFeita(int32_t pagina)
{
    if (pagina == m_paginaAtual && isVisible() &&
        (m_paginaExibida != pagina || !(m_pagina->formatoAtual() == m_formatoExibido)))
        exibirPaginaAtual();
}

// A new width or zoom: the page shown is made again on the worker, unless it was already asked
// with this very format (a document that could not be laid out is not asked for forever).
void frmRelatorio::refazerPagina()
{
    if (isVisible() && !(m_pagina->formatoAtual() == m_formatoExibido))
        exibirPaginaAtual();
}

void frmRelatorio::mostrar(const std::shared_ptr<QTextDocument>& documento, const visorDocumento::formato& formato)
{
    const bool outra = m_paginaExibida != m_paginaAtual;
    m_formatoExibido = formato;
    m_paginaExibida = m_paginaAtual;
    // The previous one is let go only once the viewer no longer shows it.
    const std::shared_ptr<QTextDocument> anterior = std::exchange(m_documento, documento);
    m_pagina->setDocument(documento.get());
    if (outra)
        m_pagina->irParaInicio();
    const int32_t p = m_paginaAtual;
    m_documentos->manter(p - 1, p + 1);
    for (int32_t vizinha : {p + 1, p - 1})
        if (vizinha >= 0 && vizinha < m_quantidadePaginas)
            m_documentos->adiantar(vizinha, [this, vizinha] { return textoPagina(vizinha); }, formato);
}

void frmRelatorio::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    QTimer::singleShot(0, this, [this] {
        if (m_paginaExibida != m_paginaAtual || !(m_pagina->formatoAtual() == m_formatoExibido))
            exibirPaginaAtual();
    });
}

void frmRelatorio::irPara(int32_t pagina)
{
    m_paginaAtual = pagina;
    exibirPaginaAtual();
}

void frmRelatorio::actPgIni_triggered()
{
    SLOG(LOG_ES, "actPgIni_triggered()");
    if (m_paginaAtual > 0)
        irPara(0);
}

void frmRelatorio::actPgAnt_triggered()
{
    SLOG(LOG_ES, "actPgAnt_triggered()");
    if (m_paginaAtual > 0)
        irPara(m_paginaAtual - 1);
}

void frmRelatorio::actPgProx_triggered()
{
    SLOG(LOG_ES, "actPgProx_triggered()");
    if (m_paginaAtual < m_quantidadePaginas - 1)
        irPara(m_paginaAtual + 1);
}

void frmRelatorio::actPgUlt_triggered()
{
    SLOG(LOG_ES, "actPgUlt_triggered()");
    if (m_paginaAtual < m_quantidadePaginas - 1)
        irPara(m_quantidadePaginas - 1);
}

void frmRelatorio::actZoomMais_triggered()
{
    SLOG(LOG_ES, "actZoomMais_triggered()");
    m_pagina->zoomIn(1);
}

void frmRelatorio::actZoomMenos_triggered()
{
    SLOG(LOG_ES, "actZoomMenos_triggered()");
    m_pagina->zoomOut(1);
}

void frmRelatorio::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        close();
    else
        evento->ignore();
}

void frmRelatorio::closeEvent(QCloseEvent* evento)
{
    SLOG(LOG_ES, "closeEvent()");
    m_conf->setJanRelatorioSize(size());
    m_conf->setJanRelatorioMaximizado(isMaximized());
    evento->accept();
}

void frmRelatorio::descartar()
{
    if (m_exportando) {
        m_descartar = true;
        hide();
        return;
    }
    deleteLater();
}
