/*
 * Lets the operator pick a macro-sequence file, checks it and hands its bytes on by a signal.
 * lerArquivo does the reading and the checks and answers with a null array on refusal; the click
 * slot stores path and bytes only after a good answer. The path shown and the bytes held belong
 * together and are emptied together by esvaziar. on_btnOk_clicked asks for confirmation and emits
 * the held bytes, without going back to the disk.
 */
#include "ui/macros/frmuploadsequenciamacrotd50.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "ui/macros/leitormcx.h"
#include "ui_frmuploadsequenciamacrotd50.h"

// The limit is applied while arquivoEscolhido reads, but the message in lerArquivo quotes
// kTamanhoMaximo. The build stops if the two numbers ever differ.
static_assert(arquivoEscolhido::de(arquivoEscolhido::tipo::sequenciaMacros).maximo == frmUploadSequenciaMacroTd50::kTamanhoMaximo,
              "the file limit is the one the chooser names");

frmUploadSequenciaMacroTd50::frmUploadSequenciaMacroTd50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgUploadSequenciaMacroTd50>()), conf(conf)
{
    ui->setupUi(this);
    esvaziar();
}

frmUploadSequenciaMacroTd50::~frmUploadSequenciaMacroTd50() = default;

// QWidget::show is not virtual, so the old choice is dropped only when show() is called on this
// type. A call through a QDialog pointer, or exec(), does not come through here.
void frmUploadSequenciaMacroTd50::show()
{
    esvaziar();
    QDialog::show();
}

void frmUploadSequenciaMacroTd50::esvaziar()
{
    ui->ledtArquivo->clear();
    byteArrayArquivo.clear();
}

void frmUploadSequenciaMacroTd50::erro(const QString& texto)
{
    conf->getApresentador().critico(this, windowTitle(), texto);
}

// A failure to open or a refused MCX keeps the file chosen before; a failed size test, or an
// empty file, leaves none.
void frmUploadSequenciaMacroTd50::on_tbtnArquivo_clicked()
{
    const QString caminho = conf->getApresentador().abrirArquivo(this, tr("Escolha o arquivo"),
                                                                 QCoreApplication::applicationDirPath(),
                                                                 tr("Arquivos de seq. de macros (*.mcx)"));
    if (caminho.isEmpty())
        return;
    const QByteArray bytes = lerArquivo(caminho);
    // The former choice is still in place here unless lerArquivo emptied it.
    if (bytes.isNull())
        return;
    ui->ledtArquivo->setText(caminho);
    byteArrayArquivo = bytes;
}

// The size is tested before anything is read, and the file is read once: what is checked is
// what is sent.
QByteArray frmUploadSequenciaMacroTd50::lerArquivo(const QString& caminho)
{
    arquivoEscolhido::leitura arquivo = arquivoEscolhido::ler(caminho, arquivoEscolhido::tipo::sequenciaMacros);
    switch (arquivo.motivo) {
    case arquivoEscolhido::falha::nenhuma:
        break;
    case arquivoEscolhido::falha::grande:
        esvaziar();
        erro(tr("O arquivo selecionado excede o tamanho máximo de \"") + QString::number(kTamanhoMaximo)
             + QStringLiteral("\" bytes!"));
        return QByteArray();
    case arquivoEscolhido::falha::naoComum:
        erro(arquivo.mensagem);
        return QByteArray();
    default:
        erro(tr("Erro ao ler o arquivos") + QStringLiteral(" [ ") + caminho + QStringLiteral("]"));
        return QByteArray();
    }
    QByteArray bytes = std::move(arquivo.bytes);
    // The comparison takes case into account and looks after the last dot: "a.b.mcx" is checked as
    // MCX, "a.MCX" is held as it is.
    const bool mcx = QFileInfo(caminho).suffix() == QLatin1String("mcx");
    if (mcx) {
        // Bytes that are not valid JSON give an empty object, so leitorMcx judges that case as
        // well and supplies the error text.
        const QJsonObject documento = QJsonDocument::fromJson(bytes).object();
        QString falha;
        if (!leitorMcx().lerArquivo(documento, falha)) {
            erro(tr("O arquivo contém erros") + QStringLiteral(" [ ") + falha + QStringLiteral(" ]"));
            return QByteArray();
        }
        if (leitorMcx::versao(documento) < leitorMcx::kVersaoMinima) {
            erro(tr("Versão inválida do arquivo MCX, utilize o arquivo .bin"));
            return QByteArray();
        }
    }
    // The MCX refusals have all returned by now; from here on the former choice is gone, even if
    // the new file turns out to be empty.
    esvaziar();
    if (bytes.isEmpty()) {
        erro(tr("O arquivo selecionado é vazio!"));
        return QByteArray();
    }
    // Added after the check, so the JSON parser does not see it. An MCX file of 524,288 bytes is
    // therefore held as 524,289.
    if (mcx)
        bytes.append('\0');
    return bytes;
}

void frmUploadSequenciaMacroTd50::on_btnOk_clicked()
{
    if (ui->ledtArquivo->text().simplified().isEmpty() || byteArrayArquivo.isEmpty()) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Você deve selecionar um arquivo para enviar a sequência de macro TD50!"));
        return;
    }
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja enviar o arquivo?")))
        return;
    // The list of vehicles goes out empty: this dialog knows only the bytes. They stay held after
    // accept(), so arquivo() can still be read.
    emit uploadSequenciaMacroTd50(QList<uint32_t>(), byteArrayArquivo);
    accept();
}
