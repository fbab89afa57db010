#include "platform/apresentador.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPixmap>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>

QMessageBox::StandardButton apresentador::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                   const QString& titulo, const QString& texto,
                                                   QMessageBox::StandardButtons botoes,
                                                   QMessageBox::StandardButton padrao)
{
    QMessageBox caixa(icone, titulo, texto, botoes, pai);
    caixa.setDefaultButton(padrao);
    if (botoes.testFlag(QMessageBox::Yes))
        caixa.button(QMessageBox::Yes)->setText(QCoreApplication::translate("apresentador", "&Sim"));
    if (botoes.testFlag(QMessageBox::No))
        caixa.button(QMessageBox::No)->setText(QCoreApplication::translate("apresentador", "&Não"));
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

bool apresentador::mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                   const QString& texto, const QString& marca)
{
    QMessageBox caixa(pai);
    caixa.setWindowTitle(titulo);
    caixa.setText(texto);
    if (figura.isNull())
        caixa.setIcon(QMessageBox::Information);
    else
        caixa.setIconPixmap(figura);
    caixa.setStandardButtons(QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    auto* opcao = new QCheckBox(marca, &caixa);
    caixa.setCheckBox(opcao);
    caixa.exec();
    return opcao->isChecked();
}

QString apresentador::abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                   const QString& filtro)
{
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
}

QString apresentador::salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                    const QString& filtro)
{
    return QFileDialog::getSaveFileName(pai, titulo, pasta, filtro);
}

QString apresentador::escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    return QFileDialog::getExistingDirectory(pai, titulo, pasta);
}

QColor apresentador::escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo)
{
    return QColorDialog::getColor(inicial, pai, titulo, QColorDialog::ShowAlphaChannel);
}

void apresentador::critico(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Critical, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void apresentador::informacao(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Information, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void apresentador::aviso(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Warning, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool apresentador::perguntar(QWidget* pai, const QString& titulo, const QString& texto)
{
    return mensagem(QMessageBox::Question, pai, titulo, texto,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
