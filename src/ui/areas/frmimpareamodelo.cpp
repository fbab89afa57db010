/*
 * Lets the user pick a text file of areas and, on request, saves the bundled example of such a
 * file. Nothing is imported here: the picker stores the path in m_arquivo, Importar accepts the
 * dialog if there is one, and arquivo() returns it. The link in the label takes its own path, from
 * the save dialog through salvarModelo() to a novoEvento that carries a link to the saved file.
 */
#include "ui/areas/frmimpareamodelo.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/textoxml.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"

namespace {
const QString kModelo = QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt");
}

frmImpAreaModelo::frmImpAreaModelo(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("frmImpAreaModelo"));
    setWindowTitle(tr("Importar Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia_upload.png")));
    resize(544, 159);
    auto* vertical = new QVBoxLayout(this);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    // The href only has to be there: on_label_linkActivated() ignores its argument, and QLabel
    // emits linkActivated instead of opening the link because openExternalLinks is off by default.
    label->setText(tr("Faça o download do ")
                   + QStringLiteral("<a href=\"modelo\"><span style=\"text-decoration: underline; color:#007af4;\">%1</span></a>")
                         .arg(tr("modelo de arquivo de áreas"))
                   + tr(" para importação."));
    vertical->addWidget(label);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Arquivo:"), this));
    ledtArquivo = new QLineEdit(this);
    ledtArquivo->setReadOnly(true);
    ledtArquivo->setMinimumWidth(320);
    linha->addWidget(ledtArquivo);
    tbtnArquivo = new QToolButton(this);
    tbtnArquivo->setObjectName(QStringLiteral("tbtnArquivo"));
    tbtnArquivo->setText(QStringLiteral("..."));
    linha->addWidget(tbtnArquivo);
    vertical->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    btnImportar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/importar-area.png")), tr("&Importar Área"), this);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(btnImportar);
    botoes->addWidget(btnCancelar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    vertical->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
}

void frmImpAreaModelo::on_tbtnArquivo_clicked()
{
    // The result replaces the former choice even when it is empty, and on_btnImportar_clicked()
    // then refuses to go on.
    m_arquivo = conf->getApresentador().abrirArquivo(this, tr("Escolha o arquivo"), QDir::homePath(),
                                                     tr("Texto TXT (*.txt)"));
    ledtArquivo->setText(m_arquivo);
}

void frmImpAreaModelo::on_btnImportar_clicked()
{
    if (m_arquivo.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), tr("Arquivo não selecionado!"));
        return;
    }
    accept();
}


bool frmImpAreaModelo::salvarModelo(QString* destino)
{
    // The test is case-sensitive: areas.TXT becomes areas.TXT.txt. The name is changed in place so
    // that the caller's message and link show the name really used.
    if (!destino->endsWith(QLatin1String(".txt")))
        *destino += QStringLiteral(".txt");
    // The save dialog has confirmed a file that exists: it is replaced, when it is a regular
    // file (never a device node, whatever the rights).
    if (!arquivoEscolhido::destinoGravavel(*destino))
        return false;
    // QFile::copy() does not overwrite, so an existing file has to go first.
    if (QFile::exists(*destino) && !QFile::remove(*destino))
        return false;
    if (!QFile::copy(kModelo, *destino))
        return false;
    // A copy of a Qt resource comes out read-only; this lets its owner write to it.
    QFile::setPermissions(*destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    return true;
}

void frmImpAreaModelo::on_label_linkActivated(const QString&)
{
    QString nome = conf->getApresentador().salvarArquivo(this, tr("Salvar o Modelo de Importação no arquivo"),
                                                         QDir::homePath(), tr("txt (*.txt)"));
    if (nome.isEmpty())
        return;
    if (!salvarModelo(&nome)) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não foi possível salvar o arquivo %1.").arg(nome));
        return;
    }
    const QString link = QUrl::fromLocalFile(nome).toString();
    // One arg() call with both values fills the two placeholders in a single pass, so a %25 in the
    // link, from a percent sign in the file name, is not taken for a placeholder. Both values go
    // into markup, hence escapar().
    emit novoEvento(8, {tr("Arquivo salvo"), tr("Arquivo salvo em ") + QStringLiteral("<a href=\"%1\">%2</a>.")
                                                                            .arg(textoXml::escapar(link), textoXml::escapar(nome))});
}
