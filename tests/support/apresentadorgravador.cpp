#include "apresentadorgravador.h"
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

QString apresentadorGravador::abrirArquivo(QWidget*, const QString&, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
}

QString apresentadorGravador::salvarArquivo(QWidget*, const QString&, const QString&, const QString&)
{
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
                   texto + QLatin1Char('\n') + marca});
    return !marcas.isEmpty() && marcas.takeFirst();
}

int apresentadorGravador::escolher(QMessageBox::Icon icone, QWidget*, const QString& titulo,
                                   const QString& texto, const QStringList& botoesCaixa)
{
    caixas.append({icone, titulo, texto});
    botoes.append(botoesCaixa);
    return escolhas.isEmpty() ? 0 : escolhas.takeFirst();
}
