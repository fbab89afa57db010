/*
 * Shows a QTextDocument laid out beforehand and adds scrolling, selection, copying and link
 * following to it. A caller takes formatoAtual here, has fazer build and lay out the document with
 * it, on a worker if it likes, and hands the result to setDocument or mostrar. Both go through
 * acomodar, as do changes of size, font and wrapping: it lays out again a document of up to
 * refazerAte characters and emits refazer for a longer one that no longer fits. One cursor holds
 * both the text selection and the outlined link, and focoNoLink chooses how it is painted.
 */
#include "ui/reports/visordocumento.h"

#include <QImage>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QThreadPool>
#include <QUrl>
#include <QWheelEvent>
#include <QtMath>
#include <utility>

namespace {

// A standard action's text as QTextEdit's own menu gives it.
QString textoAcao(const char* texto, QKeySequence::StandardKey atalho)
{
    // The context is the one Qt's own text control uses, so Qt's translations apply; without one
    // the source text comes back.
    const QString t = QCoreApplication::translate("QWidgetTextControl", texto);
    const QString tecla = QKeySequence(atalho).toString(QKeySequence::NativeText);
    // QMenu puts what follows a tab in its shortcut column. It is only shown: no shortcut is bound
    // to the action.
    return tecla.isEmpty() ? t : t + QLatin1Char('\t') + tecla;
}

}  // namespace

// The first document is a child of the viewer, and that parentage is what mostrar and the
// destructor later take as ownership.
visorDocumento::visorDocumento(QWidget* parent) : QAbstractScrollArea(parent), doc(new QTextDocument(this))
{
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    formatar(doc, formatoAtual());
    setDocument(doc);
}

visorDocumento::~visorDocumento()
{
    // A document shown through setDocument with some other parent, or none, stays with its owner.
    if (doc->parent() != this)
        return;
    // The layout's signals are cut first, so nothing the worker does to the document reaches a
    // viewer being destroyed.
    disconnect(doc->documentLayout(), nullptr, this, nullptr);
    disconnect(doc->documentLayout(), nullptr, viewport(), nullptr);
    // The cursor lets go of the document here: left to the members' end, it would leave the
    // document's list of cursors while the worker deletes the document.
    cursor = QTextCursor();
    largar(doc);
}

// `d` must already live in the viewer's thread, since Qt refuses a parent from another one: a
// document made by fazer on a worker has to be moved here by that worker before this call.
void visorDocumento::mostrar(QTextDocument* d)
{
    QTextDocument* antigo = doc;
    d->setParent(this);
    setDocument(d);
    // The old document is released only now, after setDocument has cut its signals and taken the
    // cursor off it. Showing the same document again must not delete it.
    if (antigo != d && antigo->parent() == this)
        largar(antigo);
}

void visorDocumento::largar(QTextDocument* d)
{
    // moveToThread refuses an object that has a parent, so this comes first. Call it from the
    // thread the document lives in, with no cursor or connection of the caller still using it.
    d->setParent(nullptr);
    // With no thread of its own the document gets no more events, so this thread's event loop does
    // not touch it while the worker deletes it.
    d->moveToThread(nullptr);
    QThreadPool::globalInstance()->start([d] { delete d; });
}

// The widths as QAbstractScrollArea lays the viewport out: without the scroll bars, and less
// the vertical one's width (and the style's spacing) with it.
visorDocumento::formato visorDocumento::formatoAtual() const
{
    formato f;
    f.fonte = font();
    // QTextEdit's wrapping, unless words are kept whole.
    f.opcao.setWrapMode(palavrasInteiras ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The size the viewport would have with both bars hidden. The format is therefore the same
    // whether or not a bar shows at the moment.
    const QSize livre = maximumViewportSize();
    QStyleOption opcao;
    opcao.initFrom(this);
    const int espaco = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &opcao, this)
                           ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &opcao, this)
                           : 0;
    // For a free width of 800, a bar of 15 and no spacing, larguraSemBarra is 800 and largura 785.
    f.larguraSemBarra = livre.width();
    f.largura = livre.width() - verticalScrollBar()->sizeHint().width() - espaco;
    f.altura = livre.height();
    f.dpiX = viewport()->logicalDpiX();
    f.dpiY = viewport()->logicalDpiY();
    return f;
}

void visorDocumento::formatar(QTextDocument* d, const formato& f)
{
    d->setUndoRedoEnabled(false);
    d->setDefaultFont(f.fonte);
    d->setDefaultTextOption(f.opcao);
    d->setDocumentMargin(f.margem);
    // QTextEdit measures against its viewport; without a device a table's columns come out a
    // little different. An image of the viewport's resolution measures the same on any thread.
    if (!d->documentLayout()->paintDevice()) {
        auto* medida = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Qt wants dots per metre, and an inch is 0.0254 m: 96 dpi gives 3780.
        medida->setDotsPerMeterX(qRound(f.dpiX / 0.0254));
        medida->setDotsPerMeterY(qRound(f.dpiY / 0.0254));
        d->documentLayout()->setPaintDevice(medida);
        // The layout does not take the image over, so it goes when the document is destroyed, on
        // whichever thread that happens.
        QObject::connect(d, &QObject::destroyed, [medida] { delete medida; });
    }
}

// The caller owns the result, which belongs to the thread that ran this. The order matters:
// setHtml replaces the blocks, so `preparar` can only work after it, and it must be done before
// ajustar measures them.
QTextDocument* visorDocumento::fazer(const QString& html, const formato& f, void (*preparar)(QTextDocument*))
{
    auto* d = new QTextDocument;
    formatar(d, f);
    d->setHtml(html);
    if (preparar)
        preparar(d);
    if (f.largura > 0)
        ajustar(d, f);  // laid out whole here, not where it is shown
    return d;
}

// A document fits when its page width is the one its height calls for. With widths 785 and 800 and
// a height of 600, a document 900 high fits only at 785 and one 300 high only at 800.
bool visorDocumento::serve(const QTextDocument* d, const formato& f)
{
    // Checked before documentSize, which would lay the whole document out just to answer. A
    // document that never had a width does not fit.
    const qreal largura = d->pageSize().width();
    if (largura <= 0)
        return false;
    return d->documentLayout()->documentSize().height() > f.altura ? largura == f.largura
                                                                    : largura == f.larguraSemBarra;
}

bool visorDocumento::ajustar(QTextDocument* d, const formato& f)
{
    if (serve(d, f))
        return true;
    // The narrower width is tried first, with -1 for no division into pages. If the text is no
    // taller than the view even there, the bar is not needed and the full width is given back: 600
    // high at 785 in a view of 600 ends at 800.
    d->setPageSize(QSizeF(f.largura, -1));
    if (d->documentLayout()->documentSize().height() <= f.altura)
        d->setPageSize(QSizeF(f.larguraSemBarra, -1));
    return false;
}

int visorDocumento::largura() const { return viewport()->width(); }

void visorDocumento::setPalavrasInteiras(bool inteiras)
{
    if (palavrasInteiras == inteiras)
        return;
    // Set before acomodar, which reads it through formatoAtual.
    palavrasInteiras = inteiras;
    acomodar();
}

void visorDocumento::setDocument(QTextDocument* d)
{
    // The same document may come in again, as from the constructor. Its connections are then kept,
    // and Qt::UniqueConnection stops a second set.
    if (doc != d) {
        disconnect(doc->documentLayout(), nullptr, this, nullptr);
        disconnect(doc->documentLayout(), nullptr, viewport(), nullptr);
        doc = d;
    }
    cursor = QTextCursor(doc);
    selecionando = false;
    focoNoLink = false;
    // The layout reports a rectangle in document coordinates; the overload without arguments
    // ignores it and repaints the whole viewport.
    connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, viewport(),
            QOverload<>::of(&QWidget::update), Qt::UniqueConnection);
    connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &visorDocumento::ajustarBarras, Qt::UniqueConnection);
    // For a long document that does not fit, refazer is emitted from inside this call.
    acomodar();
    viewport()->update();
}

// A short document is laid out again here; a long one only when its owner has made it anew.
// The width, font or wrapping it was made with may have changed.
void visorDocumento::acomodar()
{
    const formato f = formatoAtual();
    const bool outraQuebra = doc->defaultTextOption().wrapMode() != f.opcao.wrapMode();
    if (doc->characterCount() <= refazerAte) {
        doc->setDefaultFont(font());
        if (outraQuebra)
            doc->setDefaultTextOption(f.opcao);
        ajustar(doc, f);
    } else if (doc->defaultFont() != font() || outraQuebra || !serve(doc, f)) {
        // The old layout stays on show until the owner brings a new document. Each further resize
        // that still does not fit emits again, so the owner must expect several signals for one
        // drag of the window's edge.
        emit refazer();
    }
    ajustarBarras();
}

void visorDocumento::ajustarBarras()
{
    // A long document never laid out has no size to give without laying it out here.
    const bool semLayout = doc->pageSize().width() <= 0 && doc->characterCount() > refazerAte;
    const QSize t = semLayout ? QSize() : doc->documentLayout()->documentSize().toSize();
    const QSize v = viewport()->size();
    verticalScrollBar()->setPageStep(v.height());
    // A document 900 high in a viewport of 600 scrolls from 0 to 300; one that fits gets an empty
    // range.
    verticalScrollBar()->setRange(0, qMax(0, t.height() - v.height()));
    horizontalScrollBar()->setPageStep(v.width());
    horizontalScrollBar()->setRange(0, qMax(0, t.width() - v.width()));
}

QString visorDocumento::toPlainText() const { return doc->toPlainText(); }

// As QTextEdit::zoomIn: the widget's font grows by `passos` points.
void visorDocumento::zoomIn(qreal passos)
{
    if (passos == 0)
        return;
    QFont f = font();
    const qreal tamanho = f.pointSizeF() + passos;
    // A font needs a positive size: 9 points and -9 steps leave it as it is.
    if (tamanho <= 0)
        return;
    f.setPointSizeF(tamanho);
    // The FontChange this sends reaches acomodar through changeEvent, so nothing is laid out here.
    setFont(f);
}

void visorDocumento::irParaInicio()
{
    cursor = QTextCursor(doc);
    focoNoLink = false;
    mostrarCursor();
}

// As QTextEdit makes its cursor visible: the cursor's line rectangle widened by five pixels
// each side.
void visorDocumento::mostrarCursor()
{
    const QTextBlock bloco = cursor.block();
    const QTextLayout* layout = bloco.layout();
    if (!bloco.isValid() || !layout)
        return;
    const int relativa = cursor.position() - bloco.position();
    // The line's own coordinates start at its block, so the block's corner is added to reach
    // document coordinates.
    const QPointF topo = doc->documentLayout()->blockBoundingRect(bloco).topLeft();
    const QTextLine linha = layout->lineForTextPosition(relativa);
    const QRect r = (linha.isValid()
                         ? QRectF(topo.x() + linha.cursorToX(relativa), topo.y() + linha.y(), 1, linha.height())
                         : QRectF(topo.x(), topo.y(), 1, 10))
                        .adjusted(-5, 0, 5, 0)
                        .toRect();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const QSize vista = viewport()->size();
    // Each axis moves only as far as needed, and a hidden left or top edge goes before the other
    // one. With the bar at 100 in a view 600 high, a line from 690 to 710 moves it to 110. Values
    // below the range, such as the -5 of the widening, are clamped by the bar.
    if (r.x() < h->value())
        h->setValue(r.x());
    else if (r.x() + r.width() > h->value() + vista.width())
        h->setValue(r.x() + r.width() - vista.width());
    if (r.y() < v->value())
        v->setValue(r.y());
    else if (r.y() + r.height() > v->value() + vista.height())
        v->setValue(r.y() + r.height() - vista.height());
}

void visorDocumento::selectAll()
{
    // Otherwise the whole text would be painted as an outlined link instead of highlighted.
    focoNoLink = false;
    cursor.select(QTextCursor::Document);
    viewport()->update();
}

void visorDocumento::setLinks(bool ativos)
{
    links = ativos;
    // Without tracking, move events come only with a button held, and the hand would not appear on
    // hovering.
    viewport()->setMouseTracking(ativos);
    // QTextBrowser's pointer is the arrow, a hand over a link.
    viewport()->setCursor(ativos ? Qt::ArrowCursor : Qt::IBeamCursor);
}

QString visorDocumento::anchorAt(const QPoint& p) const
{
    // `p` is in viewport coordinates; the scroll offset turns it into a document position. Off a
    // link the result is empty.
    const QPointF noDocumento = QPointF(p) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return doc->documentLayout()->anchorAt(noDocumento);
}

QMimeData* visorDocumento::createMimeDataFromSelection() const
{
    const QTextDocumentFragment f = cursor.selection();
    auto* dados = new QMimeData;
    dados->setHtml(f.toHtml());
    dados->setText(f.toPlainText());
    return dados;
}

void visorDocumento::copy()
{
    // With nothing selected the clipboard keeps what it has.
    if (!cursor.hasSelection())
        return;
    QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void visorDocumento::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const QPoint deslocamento(horizontalScrollBar()->value(), verticalScrollBar()->value());
    p.translate(-deslocamento);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = palette();
    // The exposed area in document coordinates: scrolled by 300, the strip from 0 to 50 becomes
    // 300 to 350. The layout uses it to leave out blocks beyond it.
    ctx.clip = QRectF(e->rect().translated(deslocamento));
    p.setClipRect(ctx.clip);
    // A focused link is outlined only while the viewer has the focus; without it the link is drawn
    // as plain text, not as a selection.
    if (cursor.hasSelection() && focoNoLink) {
        if (hasFocus()) {  // the style's outline, as QTextBrowser draws a link it focused
            QAbstractTextDocumentLayout::Selection s;
            s.cursor = cursor;
            QStyleOption opcao;
            opcao.initFrom(this);
            QStyleHintReturnVariant r;
            style()->styleHint(QStyle::SH_TextControl_FocusIndicatorTextCharFormat, &opcao, this, &r);
            s.format = qvariant_cast<QTextFormat>(r.variant).toCharFormat();
            ctx.selections << s;
        }
    } else if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection s;
        s.cursor = cursor;
        const QPalette::ColorGroup g = hasFocus() ? QPalette::Active : QPalette::Inactive;
        s.format.setBackground(palette().brush(g, QPalette::Highlight));
        s.format.setForeground(palette().brush(g, QPalette::HighlightedText));
        ctx.selections << s;
    }
    doc->documentLayout()->draw(&p, ctx);
}

void visorDocumento::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Also reached when a scroll bar appears or goes. formatoAtual does not depend on that, so a
    // document that already fits is not laid out again.
    acomodar();
}

void visorDocumento::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        acomodar();
}

int visorDocumento::posicao(const QPoint& p) const
{
    const QPointF noDocumento = QPointF(p) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // FuzzyHit gives the nearest position for a point beside the text; callers still check for a
    // negative result.
    return doc->documentLayout()->hitTest(noDocumento, Qt::FuzzyHit);
}

void visorDocumento::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(e);
    if (links)
        linkPressionado = anchorAt(e->pos());
    focoNoLink = false;
    const int pos = posicao(e->pos());
    if (pos < 0)
        return;
    // Shift keeps the anchor and extends the selection from it; a plain press starts a new one.
    cursor.setPosition(pos, (e->modifiers() & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    selecionando = true;
    viewport()->update();
}

void visorDocumento::mouseMoveEvent(QMouseEvent* e)
{
    // Done before the return below, so the pointer also changes when no selection is being
    // dragged.
    if (links)
        viewport()->setCursor(anchorAt(e->pos()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (!selecionando || !(e->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(e);
    const int pos = posicao(e->pos());
    if (pos >= 0 && pos != cursor.position()) {
        cursor.setPosition(pos, QTextCursor::KeepAnchor);
        viewport()->update();
    }
}

// The selection also goes to the X11 selection, as QTextEdit does. A press and release on a
// link with nothing selected between them is a click on it.
void visorDocumento::mouseReleaseEvent(QMouseEvent* e)
{
    if (!selecionando || e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(e);
    selecionando = false;
    QClipboard* c = QGuiApplication::clipboard();
    // selectedText separates paragraphs with U+2029, which other programs would not take as a line
    // break.
    if (cursor.hasSelection() && c->supportsSelection())
        c->setText(cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), QClipboard::Selection);
    // Taken before the returns below, so a press that turned into a drag leaves no link behind.
    const QString pressionado = std::exchange(linkPressionado, QString());
    if (!links || cursor.hasSelection())
        return;
    const QString solto = anchorAt(e->pos());
    if (solto.isEmpty())
        return;
    QTextCursor link = linkEm(cursor.position());
    // For a link over positions 10 to 14, that click puts the cursor at 15, which linkEm counts as
    // outside, so 14 is tried.
    if (link.isNull())
        link = linkEm(cursor.position() - 1);  // clicked on the right half of its last letter
    if (!link.isNull()) {  // outlined, as the browser leaves a link it opened
        cursor = link;
        focoNoLink = true;
        viewport()->update();
    }
    // The link under the press wins over the one under the release. Emitted last, so a handler may
    // show another document without anything here still using the old one.
    emit anchorClicked(QUrl(pressionado.isEmpty() ? solto : pressionado));
}

// The whole link at position `pos`: its fragments next to each other with one address.
QTextCursor visorDocumento::linkEm(int pos) const
{
    // A position outside the document gives an invalid block, which has no fragments, and the
    // result is a null cursor.
    const QTextBlock bloco = doc->findBlock(pos);
    int inicio = -1, fim = -1;
    QString href;
    const auto contem = [&] { return inicio >= 0 && pos >= inicio && pos < fim; };
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QString h = f.charFormat().isAnchor() ? f.charFormat().anchorHref() : QString();
        // A change of format splits a link into fragments: 10 to 13 in bold and 13 to 17 plain,
        // with one address, become 10 to 17. Text without a link, or another address, ends the
        // run.
        if (!h.isEmpty() && h == href && f.position() == fim) {
            fim += f.length();
            continue;
        }
        // The run just ended held `pos`, so its limits are kept instead of being overwritten by
        // this fragment.
        if (contem())
            break;
        href = h;
        inicio = h.isEmpty() ? -1 : f.position();
        fim = h.isEmpty() ? -1 : f.position() + f.length();
    }
    if (!contem())
        return QTextCursor();
    QTextCursor c(doc);
    c.setPosition(inicio);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    return c;
}

// The next (or previous) link after (before) the selection, in the order of the text.
QTextCursor visorDocumento::linkSeguinte(bool proximo) const
{
    const int de = proximo ? cursor.selectionEnd() : cursor.selectionStart();
    QTextCursor achado;
    // Forward, the search starts at the selection's block and returns the first match. Backward,
    // it runs from the start of the text and keeps the last match. With links at 10-15, 30-34 and
    // 50-58 and the second selected, forward gives 50-58 and backward 10-15.
    for (QTextBlock b = proximo ? doc->findBlock(de) : doc->begin(); b.isValid(); b = b.next()) {
        if (!proximo && b.position() >= de)
            break;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref().isEmpty())
                continue;
            // Widened to the whole link, so that a later fragment of the selected one is not taken
            // for the next link.
            const QTextCursor link = linkEm(f.position());
            if (link.isNull())
                continue;
            if (proximo && link.selectionStart() >= de)
                return link;
            if (!proximo && link.selectionEnd() <= de)
                achado = link;
        }
    }
    return achado;
}

// Tab and Shift+Tab go from link to link, then on to the next widget, as in QTextBrowser.
bool visorDocumento::focusNextPrevChild(bool proximo)
{
    if (links && hasFocus()) {
        const QTextCursor link = linkSeguinte(proximo);
        if (!link.isNull()) {
            cursor = link;
            focoNoLink = true;
            mostrarCursor();
            viewport()->update();
            return true;
        }
        // No link is left in this direction: the outline or selection is dropped and the focus
        // moves on.
        focoNoLink = false;
        cursor.clearSelection();
        viewport()->update();
    }
    return QAbstractScrollArea::focusNextPrevChild(proximo);
}

// Qt sends this in place of the second press, so selecionando stays false and the release that
// follows does not announce a link a second time.
void visorDocumento::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(e);
    const int pos = posicao(e->pos());
    if (pos < 0)
        return;
    cursor.setPosition(pos);
    cursor.select(QTextCursor::WordUnderCursor);
    viewport()->update();
}

void visorDocumento::keyPressEvent(QKeyEvent* e)
{
    if (links && focoNoLink && cursor.hasSelection() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        QTextCursor dentro(doc);
        // charFormat describes the character before the cursor. For a link starting at 10,
        // position 11 reads its first letter, while 10 would read the text ahead of it.
        dentro.setPosition(cursor.selectionStart() + 1);
        emit anchorClicked(QUrl(dentro.charFormat().anchorHref()));
    } else if (e == QKeySequence::Copy)
        copy();
    else if (e == QKeySequence::SelectAll)
        selectAll();
    else
        QAbstractScrollArea::keyPressEvent(e);
}

void visorDocumento::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    QAction* copiar = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                     textoAcao("&Copy", QKeySequence::Copy), this, &visorDocumento::copy);
    copiar->setEnabled(cursor.hasSelection());
    if (links) {
        // Found when the menu opens and captured by value, so the action copies the link that was
        // under the pointer then.
        const QString link = anchorAt(e->pos());
        QAction* copiarLink = menu.addAction(
            QCoreApplication::translate("QWidgetTextControl", "Copy &Link Location"), this, [link] {
                auto* dados = new QMimeData;
                dados->setText(link);
                QGuiApplication::clipboard()->setMimeData(dados);
            });
        copiarLink->setEnabled(!link.isEmpty());
    }
    menu.addSeparator();
    QAction* tudo = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")),
                                   textoAcao("Select All", QKeySequence::SelectAll), this, &visorDocumento::selectAll);
    tudo->setEnabled(!doc->isEmpty());
    menu.exec(e->globalPos());
}

// Ctrl and the wheel zoom, as in a read-only QTextEdit.
void visorDocumento::wheelEvent(QWheelEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch is 120 units, so one notch is one point; finer devices give
        // fractions, as 30 gives 0.25.
        zoomIn(e->angleDelta().y() / 120.0);
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}
