/*
 * Asks for a copy's name and hands it back through the caller's own string. prepararCopia runs
 * before exec(): it stores the destination and the taken names, then puts the proposal through the
 * same check as typed text. That check enables or disables pbSalvar and keeps the last acceptable
 * text in novoNome, which is what saving writes.
 */
#include "ui/areas/frmcadareajaembarcada.h"

#include "base/textoxml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmCadAreaJaEmbarcada::FrmCadAreaJaEmbarcada(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCadAreaJaEmbarcada"));
    setWindowTitle(tr("Copiar área"));
    resize(400, 172);
    auto* vertical = new QVBoxLayout(this);
    label = new QLabel(this);
    lnNovoNomeDaArea = new QLineEdit(this);
    lnNovoNomeDaArea->setObjectName(QStringLiteral("lnNovoNomeDaArea"));
    label_erro = new QLabel(this);
    label_erro->setTextFormat(Qt::RichText);
    label_erro->setMaximumHeight(25);
    pbSalvar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("Salvar"), this);
    pbSalvar->setObjectName(QStringLiteral("pbSalvar"));
    pbCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("Cancelar"), this);
    pbCancelar->setObjectName(QStringLiteral("pbCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(pbSalvar);
    botoes->addWidget(pbCancelar);
    vertical->addWidget(label);
    vertical->addWidget(lnNovoNomeDaArea);
    vertical->addWidget(label_erro);
    vertical->addLayout(botoes);
    // Finds the slots' widgets by object name, so the children must already exist and be named
    // here.
    QMetaObject::connectSlotsByName(this);
    reiniciar();
}

void FrmCadAreaJaEmbarcada::reiniciar()
{
    label->setText(tr("Digite o nome da nova área:"));
    lnNovoNomeDaArea->show();
    pbSalvar->show();
    pbCancelar->show();
    lnNovoNomeDaArea->clear();
}

QString FrmCadAreaJaEmbarcada::proporNome(const QString& nome)
{
    if (!nome.contains(QLatin1Char('_')))
        return nome + QStringLiteral("_1");
    QStringList partes = nome.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    bool ok = false;
    const int n = partes.last().toInt(&ok, 10);
    // Lago_norte and Lago_ have no number at the end, so they become Lago_norte_1 and Lago__1.
    if (!ok)
        return nome + QStringLiteral("_1");
    // Only the last part changes: Setor_2_9 gives Setor_2_10. Zero padding is lost, so Lago_07
    // gives Lago_8.
    partes.removeLast();
    return partes.join(QLatin1Char('_')) + QLatin1Char('_') + QString::number(n + 1);
}

void FrmCadAreaJaEmbarcada::prepararCopia(frmCadAreaOnlineWebFrame::Areas&, QString& nome, QSet<QString> nomes)
{
    reiniciar();
    // Only the address is kept: the caller's string must outlive exec().
    nomeDestino = &nome;
    // Must precede setText, whose textChanged signal already checks against this set.
    nomesExistentes = std::move(nomes);
    novoNome.clear();
    // The proposal may itself be taken: with Lago_4 listed, copying Lago_3 opens with the error
    // shown and pbSalvar disabled.
    lnNovoNomeDaArea->setText(proporNome(nome));
    on_lnNovoNomeDaArea_textChanged(lnNovoNomeDaArea->text());  // also when the proposal equals the old text
}

// A taken name, or an empty (simplified) one, cannot be saved.
void FrmCadAreaJaEmbarcada::on_lnNovoNomeDaArea_textChanged(const QString& texto)
{
    if (nomesExistentes.contains(texto)) {
        label_erro->setText(QStringLiteral("<i><span style=\"color:#d90000;\">%1</span></i>")
                                .arg(textoXml::escapar(tr("Esse nome de área já existe"))));
        pbSalvar->setEnabled(false);
        return;
    }
    label_erro->clear();
    pbSalvar->setEnabled(!texto.simplified().isEmpty());
    if (pbSalvar->isEnabled())
        novoNome = texto;
}

void FrmCadAreaJaEmbarcada::on_pbSalvar_clicked()
{
    if (nomeDestino && !novoNome.simplified().isEmpty())
        *nomeDestino = novoNome;
    accept();
}

void FrmCadAreaJaEmbarcada::on_pbCancelar_clicked()
{
    reiniciar();
    // Closing the visible dialog rejects it, so exec() does not return Accepted and the caller's
    // name stays unchanged.
    close();
}
