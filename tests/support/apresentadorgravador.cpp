/*
 * Records each dialog the program asks for, then answers it from queues a test fills beforehand,
 * from a hold armed with `segurar`, or through apresentador's own dialogs when `deVerdade` or
 * `escolhasDeVerdade` is set. Queues are consumed from the front, so answers must be lined up in
 * the order the dialogs come, and an empty queue gives a fixed fallback. Dialogs opened during a
 * connection's read are gathered on the way and reported when the recorder is destroyed.
 */
#include "apresentadorgravador.h"

#include <QApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QPixmap>
#include <QTimer>
#include <QtTest>
#include <utility>

#include "platform/apresentadoradiado.h"

apresentadorGravador::~apresentadorGravador()
{
    if (naLeitura.isEmpty())
        return;
    const QByteArray o =
        (QStringLiteral("opened inside a connection's read: ") + naLeitura.join(QStringLiteral("; "))).toUtf8();
    // qFail blames the test function that is running, so the recorder has to be destroyed inside
    // it; outside one the message goes to the log.
    if (QTest::currentTestFunction())
        QTest::qFail(o.constData(), __FILE__, __LINE__);
    else
        qCritical("%s", o.constData());
}

void apresentadorGravador::anotarLeitura(const char* tipo, const QString& titulo)
{
    if (apresentadorAdiado::lendo())
        naLeitura << QLatin1String(tipo) + QStringLiteral(": ") + titulo;
}

// Titles as the real presenter shows them.
QMessageBox::StandardButton apresentadorGravador::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                           const QString& titulo,
                                                           const QString& texto,
                                                           QMessageBox::StandardButtons botoes,
                                                           QMessageBox::StandardButton padrao)
{
    const bool escapeNao = botoes == (QMessageBox::Yes | QMessageBox::No);
    const QString mostrado = apresentador::tituloDaCaixa(pai, titulo);
    anotarLeitura(botoes == QMessageBox::NoButton || botoes == QMessageBox::Ok ? "caixa" : "pergunta", mostrado);
    caixas.append({icone, mostrado, texto, QImage(), false, QStringList(), escapeNao, botoes, padrao});
    QMessageBox::StandardButton r = QMessageBox::NoButton;
    // Comes before the queue, so a held box uses up no entry of `respostas`.
    if (segurada(texto, botoes != QMessageBox::NoButton && botoes != QMessageBox::Ok, &r))
        return r;
    // Goes by the shown title, where `segurar` goes by the text. The callback is emptied before it
    // runs, so a box of the same title opened from it does not start it again.
    if (!reter.isEmpty() && mostrado == reter && enquantoAberta)
        std::exchange(enquantoAberta, nullptr)();
    if (deVerdade)
        return apresentador::mensagem(icone, pai, titulo, texto, botoes, padrao);
    r = respostas.isEmpty() ? padrao : respostas.takeFirst();
    // Escape in the queue stands for the key: a Yes|No box turns it into No, other boxes into
    // NoButton.
    if (r == QMessageBox::Escape)
        return escapeNao ? QMessageBox::No : QMessageBox::NoButton;
    return r;
}

QString apresentadorGravador::abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                           const QString& filtro)
{
    anotarLeitura("arquivo", titulo);
    dialogosArquivo << QStringList{titulo, pasta, filtro};
    if (escolhasDeVerdade)
        return apresentador::abrirArquivo(pai, titulo, pasta, filtro);
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

QString apresentadorGravador::salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                            const QString& filtro)
{
    anotarLeitura("arquivo", titulo);
    propostas << pasta;
    if (escolhasDeVerdade)
        return apresentador::salvarArquivo(pai, titulo, pasta, filtro);
    // `arquivos` is shared with the open and folder dialogs; an empty path reads as a cancelled
    // dialog.
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

QString apresentadorGravador::escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    anotarLeitura("pasta", titulo);
    if (escolhasDeVerdade)
        return apresentador::escolherPasta(pai, titulo, pasta);
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

bool apresentadorGravador::mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                            const QString& texto, const QString& marca)
{
    anotarLeitura("caixa", apresentador::tituloDaCaixa(pai, titulo));
    caixas.append({figura.isNull() ? QMessageBox::Information : QMessageBox::NoIcon, apresentador::tituloDaCaixa(pai, titulo),
                   marca.isEmpty() ? texto : texto + QLatin1Char('\n') + marca, figura.toImage()});
    // A box without a `marca` takes nothing from `marcas`, so the queue lists ticks just for the
    // boxes that have one.
    return !marca.isEmpty() && !marcas.isEmpty() && marcas.takeFirst();
}

void apresentadorGravador::sobre(QWidget* pai, const QString& titulo, const QString& texto)
{
    anotarLeitura("caixa", apresentador::tituloDaCaixa(pai, titulo));
    caixas.append({QMessageBox::NoIcon, apresentador::tituloDaCaixa(pai, titulo), texto, QImage(), true});
}

bool apresentadorGravador::escolher(QWidget* pai, const QString& titulo, const QString& texto,
                                   const QString& primeiro, const QString& segundo)
{
    anotarLeitura("pergunta", apresentador::tituloDaCaixa(pai, titulo));
    caixas.append({QMessageBox::Question, apresentador::tituloDaCaixa(pai, titulo), texto, QImage(), false,
                   {primeiro, segundo}, true});
    QMessageBox::StandardButton segura = QMessageBox::NoButton;
    if (segurada(texto, true, &segura))
        return segura == QMessageBox::Yes;
    if (respostas.isEmpty())
        return true;
    const QMessageBox::StandardButton r = respostas.takeFirst();
    // Any queued button but No and Escape picks the first option, so Ok counts like Yes; with
    // nothing queued the first is picked too.
    return r != QMessageBox::No && r != QMessageBox::Escape;
}

QColor apresentadorGravador::escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo)
{
    anotarLeitura("cor", titulo);
    coresIniciais << inicial;
    if (escolhasDeVerdade)
        return apresentador::escolherCor(pai, inicial, titulo);
    return cores.isEmpty() ? QColor() : cores.takeFirst();
}

QString apresentadorGravador::pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                                         const QString& inicial)
{
    anotarLeitura("texto", titulo);
    pedidosTexto << titulo + QLatin1Char('|') + rotulo + QLatin1Char('|') + inicial;
    if (escolhasDeVerdade)
        return apresentador::pedirTexto(pai, titulo, rotulo, inicial);
    return textosDigitados.isEmpty() ? QString() : textosDigitados.takeFirst();
}

bool apresentadorGravador::imprimir(QWidget*, QPrinter* impressora)
{
    anotarLeitura("impressão", QString());
    ++dialogosImpressao;
    if (impressoes.isEmpty())
        return false;
    impressora->setOutputFormat(QPrinter::PdfFormat);
    impressora->setOutputFileName(impressoes.takeFirst());
    return true;
}

void apresentadorGravador::segurar(const QString& texto, std::function<void()> enquantoAberta,
                                   QMessageBox::StandardButton resposta)
{
    m_segurar = texto;
    m_enquantoAberta = std::move(enquantoAberta);
    m_resposta = resposta;
    encerradaPelaSessao = false;
}

bool apresentadorGravador::segurada(const QString& texto, bool pergunta, QMessageBox::StandardButton* r)
{
    if (m_segurar.isEmpty() || texto != m_segurar)
        return false;
    // Disarmed before the loop runs, so a box with the same text opened by the callback is
    // answered the usual way rather than held again.
    m_segurar.clear();
    const std::function<void()> enquanto = std::exchange(m_enquantoAberta, {});
    QEventLoop laco;
    bool encerrada = false;
    {
        // A question passes a function that ends the loop and marks it as closed from outside; a
        // plain box passes an empty one, so `encerrada` stays false for it.
        const apresentador::naTela tela(pergunta ? std::function<void()>([&] {
            encerrada = true;
            laco.exit();
        })
                                                 : std::function<void()>());
        // The zero timer fires once the loop is running, so the callback works as if the box were
        // open; the loop then ends even if nothing closed it.
        QTimer::singleShot(0, &laco, [&] {
            if (enquanto)
                enquanto();
            laco.exit();  // a closing asked meanwhile ends the loop as well
        });
        laco.exec();
    }
    // A question closed from outside answers No, whatever answer `segurar` was given.
    encerradaPelaSessao = encerrada;
    *r = encerrada ? QMessageBox::No : m_resposta;
    return true;
}

bool ehPergunta(const caixaGravada& c)
{
    // Matches what the recorder stores: `escolher` leaves two labels, `mensagem` the button set,
    // which must be exactly Yes|No.
    return c.padroes == (QMessageBox::Yes | QMessageBox::No) || c.botoes.size() == 2;
}

bool escapeRespondeNao(const caixaGravada& c, bool fechar)
{
    bool aberta = false;
    // Queued before the box exists: the call below blocks in the box's own event loop, which is
    // where this runs.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        if (fechar)
            caixa->close();
        else
            QTest::keyClick(caixa, Qt::Key_Escape);
        // Still visible means the box ignored the key or the close; done(0) then shuts it, or the
        // call below would not return.
        aberta = caixa->isVisible();
        if (aberta)
            caixa->done(0);
    });
    // A plain apresentador, not the recorder, so a real box opens from the recorded contents.
    apresentador real;
    const bool primeiro = c.botoes.size() == 2
                              ? real.escolher(nullptr, c.titulo, c.texto, c.botoes.at(0), c.botoes.at(1))
                              : real.mensagem(c.icone, nullptr, c.titulo, c.texto, c.padroes, c.padrao) == QMessageBox::Yes;
    return !primeiro && !aberta;
}
