#pragma once
// A read-only view of a rich-text document laid out somewhere else (a worker thread): shown,
// scrolled, selected with the mouse and copied as a read-only QTextEdit shows it, with the same
// font, wrapping and margins. Unlike QTextEdit, taking a document in does not lay it out again
// (QTextEdit::setDocument does, whole, on the window's thread: seconds for a long table). A
// long document whose width or font no longer fits is left to its owner to lay out again.
// With links on, it also follows them as a QTextBrowser that opens none: a click on one (or
// Enter on one reached with Tab) is announced, the pointer is a hand over one and the context
// menu copies its address.
#include <QAbstractScrollArea>
#include <QFont>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextOption>

class QMimeData;
class QTextDocument;
class QUrl;

class visorDocumento : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit visorDocumento(QWidget* parent = nullptr);
    ~visorDocumento() override;  // the document it owns goes on a worker

    QTextDocument* document() const { return doc; }
    // Shows `d`, laid out at largura() with formatar's format (or not laid out yet). The viewer
    // does not own it, save its own first one.
    void setDocument(QTextDocument* d);
    // The same, and the viewer owns `d`: the document it owned before goes on a worker.
    void mostrar(QTextDocument* d);
    // A long document takes a while to delete too: it is deleted on a worker.
    static void largar(QTextDocument* d);
    // How this viewer shows text: what a document for it is made with, and the widths it is
    // laid out at: with the vertical scroll bar when it is taller than `altura`, else without.
    struct formato {
        QFont fonte;
        QTextOption opcao;
        qreal margem = 4;
        int largura = 0;  // with the scroll bar; 0: not laid out
        int larguraSemBarra = 0;
        int altura = 0;
        int dpiX = 96, dpiY = 96;  // the viewport's: the text is measured as it is shown
        bool operator==(const formato& o) const
        {
            return fonte == o.fonte && opcao.wrapMode() == o.opcao.wrapMode() && margem == o.margem &&
                   largura == o.largura && larguraSemBarra == o.larguraSemBarra && altura == o.altura &&
                   dpiX == o.dpiX && dpiY == o.dpiY;
        }
    };
    formato formatoAtual() const;
    static void formatar(QTextDocument* d, const formato& f);
    // A document of `html` in format `f`, laid out as the viewer will show it, on any thread;
    // `preparar` changes how its blocks lay out (not its text) before that.
    static QTextDocument* fazer(const QString& html, const formato& f, void (*preparar)(QTextDocument*) = nullptr);
    // Laid out at the width it will be shown at; true when it already was.
    static bool ajustar(QTextDocument* d, const formato& f);
    static bool serve(const QTextDocument* d, const formato& f);

    int largura() const;  // of the text: the viewport's
    // Words and numbers are never broken across lines (QTextEdit breaks a word anywhere when its
    // table column is too narrow for it): a table that needs more than the width is laid out
    // wider, and the horizontal bar scrolls to it. Off by default, as in QTextEdit.
    void setPalavrasInteiras(bool inteiras);
    QString toPlainText() const;
    QString textoSelecionado() const { return cursor.selectedText(); }
    QTextDocumentFragment selecao() const { return cursor.selection(); }
    void zoomIn(qreal passos);
    void zoomOut(qreal passos) { zoomIn(-passos); }
    // Scrolls to where the text begins, as QTextEdit does when it takes a new document.
    void irParaInicio();
    // Links: off, as a read-only QTextEdit has them.
    void setLinks(bool ativos);
    QString anchorAt(const QPoint& p) const;
    void selectAll();
    void copy();

    // Characters of a document laid out again here on a new width or font (a few dozen rows
    // of a wide table: a few ms); a longer one is left to the owner.
    int refazerAte = 4000;

signals:
    // The document shown no longer fits the width or the font and is too long to lay out here.
    void refazer();
    // A link clicked (links on), as QTextBrowser::anchorClicked gives it.
    void anchorClicked(const QUrl& url);

protected:
    // What a copy puts on the clipboard: the selection as HTML and as plain text.
    virtual QMimeData* createMimeDataFromSelection() const;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool proximo) override;

private:
    void ajustarBarras();
    void acomodar();
    int posicao(const QPoint& p) const;
    QTextCursor linkEm(int pos) const;
    QTextCursor linkSeguinte(bool proximo) const;
    void mostrarCursor();

    QTextDocument* doc;
    QTextCursor cursor;
    bool selecionando = false;
    bool links = false;
    bool palavrasInteiras = false;
    QString linkPressionado;  // the link under the press that began a click
    bool focoNoLink = false;  // the selection is a link reached with Tab or clicked: outlined
};
