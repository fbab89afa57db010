#pragma once
// The paged HTML report viewer: the downloaded report is one buffer of Latin-1 pages, each
// ended by a NUL byte. The viewer owns the buffer and a table of where each page starts, and
// shows one page at a time; a page's text is copied and transformed only when it is shown or
// exported. One report (53) can also be exported to PDF, one page per sheet.
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/reports/visordocumento.h"

class QAction;
class QFrame;
class QMimeData;
class QPrinter;
class QThread;
class QUrl;
class QTextDocument;
class cliConf;
class documentosPagina;
class tabelaMonitor;

// The page viewer: follows no link; a report's video links open the occurrence video through
// a grid that is never shown. It shows a page laid out on a worker as it comes.
class RelatorioPage : public visorDocumento
{
    Q_OBJECT
public:
    RelatorioPage(QWidget* parent, cliConf* conf);
    ~RelatorioPage() override;
    tabelaMonitor* gradeVideos() const { return m_grade; }

public slots:
    void acceptNavigationRequest(const QUrl& url);

protected:
    // A copy carries the plain text only: Qt's HTML export of a cell whose border style is
    // "hidden" (the empty header cells of the reports) crashes when the clipboard is read.
    QMimeData* createMimeDataFromSelection() const override;

private:
    std::unique_ptr<QFrame> m_quadro;  // parentless and never shown; owns the grid
    tabelaMonitor* m_grade;
};

class frmRelatorio : public QMainWindow
{
    Q_OBJECT
public:
    // Takes the buffer over; `tamanho` is the report's length in it. An empty buffer: the viewer
    // of a report still to come (see aguardar).
    frmRelatorio(QByteArray buffer, int32_t tamanho, QWidget* parent, cliConf* conf, uint32_t reloid);
    ~frmRelatorio() override;

    // The viewer the report `reloid` asked as `pedido` (the whole request) waits in, shown at
    // once and loading: the report's requests take it as their requester. nullptr while the same
    // request still waits (its viewer is brought forward and nothing is to be asked); another
    // request while one waits takes its viewer over, and the earlier report is dropped.
    static frmRelatorio* aguardar(QWidget* pai, cliConf* conf, uint32_t reloid, const QVariant& pedido);
    // The request this viewer waits for or shows (see aguardar): only its asker sends it.
    QVariant pedido() const { return m_pedido; }
    // The answer `ticket` is the report this viewer still waits for (false: closed, failed or
    // an earlier request; the report is dropped).
    bool aguarda(uint16_t ticket) const;
    // The report came: its pages are shown.
    void carregar(QByteArray buffer);
    // The report came as a file to save: the viewer has nothing to show and goes.
    void concluir();
    // The report cannot come: the viewer says so, with `motivo` in a box when there is one;
    // false when it waited for nothing.
    bool falhar(const QString& motivo);

    void processaPaginas();
    // The shown text of a page: empty for a page that does not exist.
    QString textoPagina(int32_t pagina) const;
    void exibirPaginaAtual();
    bool permiteSalvarPdf() const;
    // True while a PDF export runs on its worker thread.
    bool exportando() const { return m_exportando; }

    uint32_t getReloid() const { return m_reloid; }
    int32_t getPaginaAtual() const { return m_paginaAtual; }
    int32_t getQuantidadePaginas() const { return m_quantidadePaginas; }
    RelatorioPage* pagina() const { return m_pagina; }
    // The page the window shows: the current one once its document is made; -1 before.
    int32_t paginaExibida() const { return m_paginaExibida; }
    // Bytes the report itself holds: its buffer and its page table.
    qint64 memoriaRelatorio() const { return m_buffer.capacity() + qint64(m_paginas.capacity() * sizeof(int32_t)); }
    // A new report replaces this one: released now, or when a running PDF export ends.
    void descartar();

signals:
    void novoEvento(uint16_t comando, const QList<QVariant>& lstDados);
    void videoSolicitado(const QString& referencia);

public slots:
    void actSalvarPdf_triggered();
    void actPgAnt_triggered();
    void actPgProx_triggered();
    void actPgIni_triggered();
    void actPgUlt_triggered();
    void actZoomMenos_triggered();
    void actZoomMais_triggered();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void irPara(int32_t pagina);
    void mostrar(const std::shared_ptr<QTextDocument>& documento, const visorDocumento::formato& formato);
    void paginaFeita(int32_t pagina);
    void refazerPagina();
    void pdfConcluido(const QString& arquivo);

    cliConf* m_conf;
    const QString nomeClasse = QStringLiteral("frmRelatorio");
    RelatorioPage* m_pagina;
    QAction* actSalvarPdf;
    QAction* actFechar;
    QAction* actPgAnt;
    QAction* actPgProx;
    QAction* actPgIni;
    QAction* actPgUlt;
    QAction* actZoomMais;
    QAction* actZoomMenos;
    QByteArray m_buffer;
    std::vector<int32_t> m_paginas;  // offset of each page's first byte in the buffer
    uint32_t m_reloid;
    QVariant m_pedido;
    int32_t m_tamanho;
    int32_t m_paginaAtual = 0;
    int32_t m_quantidadePaginas = 0;
    int32_t m_paginaExibida = -1;
    documentosPagina* m_documentos;
    std::shared_ptr<QTextDocument> m_documento;  // the one the page viewer shows
    visorDocumento::formato m_formatoExibido;  // what it was asked with
    bool m_exportando = false;
    bool m_descartar = false;
    QThread* m_trabalhoPdf = nullptr;
    std::atomic<bool> m_cancelarPdf{false};
};

// The shown text of page `pagina` of a report buffer (`paginas`: where each page starts):
// line breaks dropped, double quotes made single, empty header cells widened.
QString textoDaPagina(const QByteArray& buffer, int32_t tamanho, const std::vector<int32_t>& paginas,
                      int32_t quantidade, int32_t pagina);
// Every page with text on a sheet of its own, scaled so the pages fit the sheet; stops early
// when `cancelar` is set. Uses no widget, so it runs on a worker thread.
void renderizarPaginas(QPrinter* printer, const QStringList& textos, const std::atomic<bool>& cancelar);

// The printer of a PDF export: landscape, and 150 dpi from 300 pages on.
void prepararImpressoraPdf(QPrinter& printer, int32_t paginas);
// A title usable as a file name: the nine characters \ / : * ? " < > | become "_".
QString limparNomeArquivo(const QString& titulo);
// "<clean title>_<yyyyMMdd_HHmmss>.pdf"
QString nomeArquivoPdf(const QWidget* janela);
// The message of a saved file: "<texto><a href="file URL">path</a>."
QString linkArquivoSalvo(const QString& texto, const QString& caminho);
