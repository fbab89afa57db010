#include "apresentadorgravador.h"

#include <QPrinter>
#include <QPixmap>

QMessageBox::StandardButton apresentadorGravador::mensagem(QMessageBox::Icon icone, QWidget*,
                                                           const QString& titulo,
                                                           const QString& texto,
                                                           QMessageBox::StandardButtons,
                                                           QMessageBox::StandardButton padrao)
{
    caixas.append({icone, titulo, texto});
    return respostas.isEmpty() ? padrao : respostas.takeFirst();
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

bool apresentadorGravador::mensagemComMarca(const QPixmap& figura, QWidget*, const QString& titulo,
                                            const QString& texto, const QString& marca)
{
    caixas.append({figura.isNull() ? QMessageBox::Information : QMessageBox::NoIcon, titulo,
                   marca.isEmpty() ? texto : texto + QLatin1Char('\n') + marca, figura.toImage()});
    return !marca.isEmpty() && !marcas.isEmpty() && marcas.takeFirst();
}

void apresentadorGravador::sobre(QWidget*, const QString& titulo, const QString& texto)
{
    caixas.append({QMessageBox::NoIcon, titulo, texto, QImage(), true});
}

bool apresentadorGravador::escolher(QWidget*, const QString& titulo, const QString& texto,
                                   const QString& primeiro, const QString& segundo)
{
    caixas.append({QMessageBox::Question, titulo, texto, QImage(), false, {primeiro, segundo}});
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
