#include "platform/apresentador.h"

#include <QPushButton>
#include <QCheckBox>
#include <QPixmap>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>

// A yes/no question shows "&Sim" and "&Não" as plain action buttons: neither is taken for an
// escape button, so Escape and the close button leave the question open until it is answered.
QMessageBox::StandardButton apresentador::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                   const QString& titulo, const QString& texto,
                                                   QMessageBox::StandardButtons botoes,
                                                   QMessageBox::StandardButton padrao)
{
    if (botoes != (QMessageBox::Yes | QMessageBox::No)) {
        QMessageBox caixa(icone, titulo, texto, botoes, pai);
        caixa.setDefaultButton(padrao);
        return static_cast<QMessageBox::StandardButton>(caixa.exec());
    }
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(QCoreApplication::translate("apresentador", "&Sim"),
                                       QMessageBox::ActionRole);
    QPushButton* nao = caixa.addButton(QCoreApplication::translate("apresentador", "&Não"),
                                       QMessageBox::ActionRole);
    caixa.setDefaultButton(padrao == QMessageBox::No ? nao : sim);
    caixa.exec();
    return caixa.clickedButton() == sim ? QMessageBox::Yes : QMessageBox::No;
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
    QCheckBox* opcao = nullptr;
    if (!marca.isEmpty()) {
        opcao = new QCheckBox(marca, &caixa);
        caixa.setCheckBox(opcao);
    }
    caixa.exec();
    return opcao && opcao->isChecked();
}

bool apresentador::escolher(QWidget* pai, const QString& titulo, const QString& texto,
                            const QString& primeiro, const QString& segundo)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(primeiro, QMessageBox::AcceptRole);
    QPushButton* nao = caixa.addButton(segundo, QMessageBox::RejectRole);
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

void apresentador::sobre(QWidget* pai, const QString& titulo, const QString& texto)
{
    QMessageBox::about(pai, titulo, texto);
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

bool apresentador::perguntar(QWidget* pai, const QString& titulo, const QString& texto,
                             QMessageBox::StandardButton padrao)
{
    return mensagem(QMessageBox::Question, pai, titulo, texto,
                    QMessageBox::Yes | QMessageBox::No, padrao) == QMessageBox::Yes;
}

QString apresentador::pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                                 const QString& inicial)
{
    bool ok = false;
    const QString texto = QInputDialog::getText(pai, titulo, rotulo, QLineEdit::Normal, inicial, &ok);
    return ok ? (texto.isNull() ? QStringLiteral("") : texto) : QString();
}

bool apresentador::imprimir(QWidget* pai, QPrinter* impressora)
{
    QPrintDialog dialogo(impressora, pai);
    return dialogo.exec() == QDialog::Accepted;
}
