#include "apresentadorgravador.h"

#include <QPrinter>
#include <QPixmap>

// Titles as the real presenter shows them.
QMessageBox::StandardButton apresentadorGravador::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                           const QString& titulo,
                                                           const QString& texto,
                                                           QMessageBox::StandardButtons botoes,
                                                           QMessageBox::StandardButton padrao)
{
    const bool escapeNao = botoes.testFlag(QMessageBox::Escape)
                           && (botoes & ~QMessageBox::StandardButtons(QMessageBox::Escape))
                                  == (QMessageBox::Yes | QMessageBox::No);
    caixas.append({icone, apresentador::tituloDaCaixa(pai, titulo), texto, QImage(), false, QStringList(), escapeNao});
    const QMessageBox::StandardButton r = respostas.isEmpty() ? padrao : respostas.takeFirst();
    if (r == QMessageBox::Escape)
        return escapeNao ? QMessageBox::No : QMessageBox::NoButton;
    return r;
}

QString apresentadorGravador::abrirArquivo(QWidget*, const QString& titulo, const QString& pasta,
                                           const QString& filtro)
{
    dialogosArquivo << QStringList{titulo, pasta, filtro};
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

QString apresentadorGravador::salvarArquivo(QWidget*, const QString&, const QString& pasta, const QString&)
{
    propostas << pasta;
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

QString apresentadorGravador::escolherPasta(QWidget*, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

bool apresentadorGravador::mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                            const QString& texto, const QString& marca)
{
    caixas.append({figura.isNull() ? QMessageBox::Information : QMessageBox::NoIcon, apresentador::tituloDaCaixa(pai, titulo),
                   marca.isEmpty() ? texto : texto + QLatin1Char('\n') + marca, figura.toImage()});
    return !marca.isEmpty() && !marcas.isEmpty() && marcas.takeFirst();
}

void apresentadorGravador::sobre(QWidget* pai, const QString& titulo, const QString& texto)
{
    caixas.append({QMessageBox::NoIcon, apresentador::tituloDaCaixa(pai, titulo), texto, QImage(), true});
}

bool apresentadorGravador::escolher(QWidget* pai, const QString& titulo, const QString& texto,
                                   const QString& primeiro, const QString& segundo)
{
    caixas.append({QMessageBox::Question, apresentador::tituloDaCaixa(pai, titulo), texto, QImage(), false,
                   {primeiro, segundo}});
    return respostas.isEmpty() || respostas.takeFirst() != QMessageBox::No;
}

QColor apresentadorGravador::escolherCor(QWidget*, const QColor& inicial, const QString&)
{
    coresIniciais << inicial;
    return cores.isEmpty() ? QColor() : cores.takeFirst();
}

QString apresentadorGravador::pedirTexto(QWidget*, const QString& titulo, const QString& rotulo,
                                         const QString& inicial)
{
    pedidosTexto << titulo + QLatin1Char('|') + rotulo + QLatin1Char('|') + inicial;
    return textosDigitados.isEmpty() ? QString() : textosDigitados.takeFirst();
}

bool apresentadorGravador::imprimir(QWidget*, QPrinter* impressora)
{
    ++dialogosImpressao;
    if (impressoes.isEmpty())
        return false;
    impressora->setOutputFormat(QPrinter::PdfFormat);
    impressora->setOutputFileName(impressoes.takeFirst());
    return true;
}
