#include "apresentadorgravador.h"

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
