// The report viewer's PDF export: every page of the report on a sheet of its own, scaled so
// that the pages fit the sheet.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QThread>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "ui/reports/frmrelatorio.h"

namespace {

// Used both when measuring and when drawing: with different margins, the heights the common scale
// comes from would not be those of the sheets drawn.
constexpr qreal kMargem = 48;
constexpr int32_t kPaginasBaixaResolucao = 300;
constexpr int32_t kPaginasAmostradas = 180;

// Which pages set the common scale of a long report: the first and last five and about one
// in 24 between them.
bool medir(int32_t i, int32_t paginas)
{
    // A report of up to 180 pages has every page measured, so only longer ones pay for speed with
    // sampling.
    if (paginas <= kPaginasAmostradas)
        return true;
    // 480 pages give a step of 20: pages 0 to 4, 475 to 479 and each multiple of 20. For 200 pages
    // 200 / 24 is 8, which is raised to 10.
    return i <= 4 || i >= paginas - 5 || i % std::max(10, paginas / 24) == 0;
}

}  // namespace

void prepararImpressoraPdf(QPrinter& printer, int32_t paginas)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    if (paginas >= kPaginasBaixaResolucao)
        printer.setResolution(150);
}

QString limparNomeArquivo(const QString& titulo)
{
    QString r = titulo;
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        r.replace(c, QLatin1Char('_'));
    r = r.trimmed();
    return r.isEmpty() ? QStringLiteral("relatorio") : r;
}

QString nomeArquivoPdf(const QWidget* janela)
{
    // Both values go in with a single arg() call, so a "%2" inside the window title is kept as
    // text.
    return QStringLiteral("%1_%2.pdf")
        .arg(limparNomeArquivo(janela ? janela->windowTitle() : QString()),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

// The link is the file's URL, encoded whole, so blanks, "#" and "%" in the name survive; the
// text shows the path as chosen.
QString linkArquivoSalvo(const QString& texto, const QString& caminho)
{
    // One arg() call for the three values: in chained calls the "%20" of an encoded blank would be
    // taken for a place marker.
    return QStringLiteral("%1<a href=\"%2\">%3</a>.")
        .arg(texto, QString::fromLatin1(QUrl::fromLocalFile(caminho).toEncoded()), textoXml::escapar(caminho));
}

// The sheets are drawn on a worker thread with its own copy of the report (the buffer is
// shared, never written while the viewer lives): a long report takes seconds to lay out.
void frmRelatorio::actSalvarPdf_triggered()
{
    SLOG(LOG_ES, "actSalvarPdf_triggered()");
    // One export at a time: m_trabalhoPdf and m_cancelarPdf serve a single worker.
    if (!permiteSalvarPdf() || m_exportando)
        return;
    apresentador& caixas = m_conf->getApresentador();
    if (m_paginas.empty() || m_quantidadePaginas <= 0) {
        caixas.informacao(this, tr("Imprimir"), tr("Relatório sem conteúdo para impressão."));
        return;
    }
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath();
    QString arquivo = caixas.salvarArquivo(this, tr("Salvar relatório em PDF"), QDir(pasta).filePath(nomeArquivoPdf(this)),
                                           tr("Arquivos PDF (*.pdf)"));
    if (arquivo.isEmpty())
        return;
    // The test ignores case, so "x.PDF" keeps its name and "x" becomes "x.pdf".
    if (!arquivo.toLower().endsWith(QLatin1String(".pdf")))
        arquivo += QStringLiteral(".pdf");
    // A FIFO would hold the worker, and the viewer's close with it, until someone reads it.
    if (!arquivoEscolhido::destinoGravavel(arquivo)) {
        caixas.aviso(this, tr("Imprimir"), tr("Não foi possível gerar o PDF no local selecionado."));
        return;
    }

    m_exportando = true;
    m_cancelarPdf = false;
    // The previous worker, if there was one, has finished by now: m_exportando is cleared only by
    // pdfConcluido, which its finished signal runs.
    delete m_trabalhoPdf;
    // The worker captures these copies by value and calls the free function textoDaPagina; of the
    // viewer itself it reads only m_cancelarPdf, which the destructor sets before waiting for the
    // thread.
    const QByteArray buffer = m_buffer;
    const int32_t tamanho = m_tamanho;
    const std::vector<int32_t> paginas = m_paginas;
    const int32_t quantidade = m_quantidadePaginas;
    m_trabalhoPdf = QThread::create([this, buffer, tamanho, paginas, quantidade, arquivo] {
        QStringList textos;
        textos.reserve(quantidade);
        for (int32_t i = 0; i < quantidade; ++i)
            textos << textoDaPagina(buffer, tamanho, paginas, quantidade, i);
        QPrinter printer(QPrinter::HighResolution);
        prepararImpressoraPdf(printer, quantidade);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        renderizarPaginas(&printer, textos, m_cancelarPdf);
    });
    // With the viewer as context, the lambda runs on the viewer's thread, where boxes and signals
    // to the interface are allowed.
    connect(m_trabalhoPdf, &QThread::finished, this, [this, arquivo] { pdfConcluido(arquivo); });
    m_trabalhoPdf->start();
}

void frmRelatorio::pdfConcluido(const QString& arquivo)
{
    m_exportando = false;
    // renderizarPaginas returns no result, so the file on disk tells success: it must exist and
    // not be empty.
    const QFileInfo gerado(arquivo);
    if (gerado.exists() && gerado.size() > 0) {
        SLOG(LOG_ES, "PDF gerado com sucesso em: %s", SL1(arquivo));
        emit novoEvento(8, {tr("Salvar relatório em PDF"), linkArquivoSalvo(tr("Arquivo salvo em "), arquivo)});
    } else {
        m_conf->getApresentador().aviso(this, tr("Imprimir"), tr("Não foi possível gerar o PDF no local selecionado."));
    }
    // descartar() only hides the viewer while an export runs; the deletion it put off happens
    // here.
    if (m_descartar)
        deleteLater();
}

// Works in two passes: the first lays out the sampled pages to find one scale for the whole
// report, the second lays out each page again and draws it. Empty pages get no sheet.
void renderizarPaginas(QPrinter* printer, const QStringList& textos, const std::atomic<bool>& cancelar)
{
    const int32_t quantidade = int32_t(textos.size());
    if (!printer || quantidade <= 0)
        return;
    QRectF area = printer->pageLayout().paintRectPixels(std::max(1, printer->resolution()));
    if (area.width() <= 0 || area.height() <= 0)
        area = printer->pageRect(QPrinter::DevicePixel);
    if (area.isEmpty())
        return;
    // Layout is done in units of 1/96 inch and scaled to the printer's dots: at 150 dpi the factor
    // is 1.5625, so an area 1600 dots wide is 1024 units.
    const qreal escalaBase = std::min(printer->logicalDpiX(), printer->logicalDpiY()) / 96.0;
    if (escalaBase <= 0)
        return;
    const qreal largura = area.width() / escalaBase;
    const qreal altura = area.height() / escalaBase;
    const qreal alturaUtil = std::max<qreal>(1, altura - 2);

    qreal escala = 1.0;
    for (int32_t i = 0; i < quantidade; ++i) {
        if (!medir(i, quantidade) || textos.at(i).isEmpty())
            continue;
        QTextDocument doc;
        doc.setDocumentMargin(kMargem);
        doc.setHtml(textos.at(i));
        doc.setTextWidth(largura);
        const QSizeF tamanho = doc.size();
        if (tamanho.width() > 0 && tamanho.height() > 0) {
            // Pages are only shrunk, never enlarged: with 700 units of height, a page of 1396
            // gives 698 / 1396 = 0.5. The smallest value found becomes the common scale.
            qreal ajuste = tamanho.height() > altura ? alturaUtil / tamanho.height() : 1;
            if (ajuste <= 0)
                ajuste = 1;
            escala = std::min(escala, ajuste);
        }
        if (cancelar)
            return;
    }

    QPainter pintor;
    if (!pintor.begin(printer))
        return;
    bool primeira = true;
    for (int32_t i = 0; i < quantidade; ++i) {
        if (textos.at(i).isEmpty())
            continue;
        // A flag rather than i == 0, because the report may start with empty pages, which are
        // skipped.
        if (!primeira)
            printer->newPage();
        primeira = false;
        QTextDocument doc;
        doc.setDocumentMargin(kMargem);
        doc.setHtml(textos.at(i));
        qreal escalaPagina = escala <= 0 ? 1 : escala;
        // The text is laid out wider by as much as it will be shrunk: at scale 0.5, 1024 units
        // become 2048, which fill the sheet again once drawn.
        qreal larguraTexto = largura / escalaPagina;
        for (int passo = 0; passo < 2; ++passo) {
            doc.setTextWidth(larguraTexto);
            const qreal ocupada = doc.size().width();
            // Content that cannot wrap may exceed the width by over 1%; this page alone is then
            // shrunk further. Asked for 2000 and taking 2500, the ratio 0.8 turns scale 0.5 into
            // 0.4 and the page is laid out again, in two passes at most.
            if (ocupada <= 1.01 * larguraTexto)
                break;
            const qreal razao = larguraTexto / ocupada;
            if (razao <= 0)
                break;
            escalaPagina *= razao;
            if (escalaPagina <= 0) {
                escalaPagina = 1;
                break;
            }
            larguraTexto = largura / escalaPagina;
        }
        // In document units, since it is applied after the transform; scaled, it covers one
        // printable area.
        const QRectF recorte(0, 0, larguraTexto, altura / escalaPagina);
        pintor.save();
        pintor.translate(area.left(), area.top());
        pintor.scale(escalaBase * escalaPagina, escalaBase * escalaPagina);
        pintor.setClipRect(recorte, Qt::ReplaceClip);
        doc.drawContents(&pintor, recorte);
        pintor.restore();
        if (cancelar) {
            // The viewer is going away: no half-written file is left behind as if saved.
            pintor.end();
            // Removed only after the painter has ended, when the printer is done writing the file.
            QFile::remove(printer->outputFileName());
            return;
        }
    }
    pintor.end();
}
