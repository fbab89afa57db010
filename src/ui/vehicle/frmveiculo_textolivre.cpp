// The vehicle window's free-text composer, panic-test picture and camera-picture save.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "store/dadosveiculo.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui_frmveiculo.h"

namespace {

// Keeps a free-text message within what the vehicle's keyboard and the character limit accept, and
// hands it over by signal. Each edit passes through textoLivreChanged, which for accessory 224
// first breaks long lines and then checks the length. ultimoTextoLivre holds the last accepted
// text and is what an over-long edit falls back to. The panic-test picture and the image save
// share only the window's vehicle id with this.
constexpr int kColunas = 40;  // the MTC600 keyboard's line
constexpr int kLinhas = 23;
const QChar kQuebraTeclado(0x0001);

}  // namespace

// Breaks each line once per call: 100 characters become 40 and 60, and the nested
// textoLivreChanged run then splits the 60 into 40 and 20.
QString frmVeiculo::quebrarLinhas(const QString& texto, bool* quebrou)
{
    QStringList linhas = texto.split(QLatin1Char('\n'));
    *quebrou = false;
    for (QString& l : linhas) {
        if (l.size() > kColunas) {
            l.insert(kColunas, QLatin1Char('\n'));
            *quebrou = true;
        }
    }
    return linhas.join(QLatin1Char('\n'));
}

// Runs again, nested, whenever it puts a text back into the editor.
void frmVeiculo::textoLivreChanged()
{
    if (temAcessorio(224)) {
        const QString texto = txtTextoLivre->toPlainText();
        const int linhas = texto.split(QLatin1Char('\n')).size();
        if (linhas > kLinhas) {
            conf->getApresentador().informacao(
                this, tr("Erro de preenchimento"),
                tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!")
                    .arg(linhas));
            return;
        }
        bool quebrou = false;
        const QString refeito = quebrarLinhas(texto, &quebrou);
        if (quebrou) {
            // setPlainText sends the cursor back to the start, so its position is read first. The
            // extra 1 covers the inserted break: typing a 41st character gives position 41, then
            // 42 of 42.
            const int posicao = txtTextoLivre->textCursor().position();
            txtTextoLivre->setPlainText(refeito);
            QTextCursor cursor = txtTextoLivre->textCursor();
            cursor.setPosition(qMin(posicao + 1, refeito.size()));
            txtTextoLivre->setTextCursor(cursor);
        }
    }
    // Read again from the editor, since inserted breaks count towards the limit too.
    const int n = txtTextoLivre->toPlainText().size();
    if (n <= limiteTextoLivre) {
        qtdCaracteres = uint16_t(n);
        lblCaracteres->setText(tr("Caracteres: ") + QString::number(n));
        ultimoTextoLivre = txtTextoLivre->toPlainText();
        return;
    }
    // Put back before the message opens; the nested run also restores the counter.
    txtTextoLivre->setPlainText(ultimoTextoLivre);
    conf->getApresentador().informacao(this, windowTitle(),
                                       tr("Limite de ") + QString::number(limiteTextoLivre) +
                                           tr(" caracteres excedido!"));
}

// The keyboards of accessories 224 and 202 take U+0001 for a line break. A text of blanks and
// line breaks only is refused before that conversion, so no empty message goes out.
void frmVeiculo::cmdTextoLivreTeclado()
{
    QString texto = txtTextoLivre->toPlainText();
    const bool vazio = texto.trimmed().isEmpty();
    if (temAcessorio(224) || temAcessorio(202)) {
        texto.remove(QLatin1Char('\r'));
        texto.replace(QLatin1Char('\n'), kQuebraTeclado);
    }
    if (vazio)
        conf->getApresentador().informacao(this, windowTitle(), tr("Deve ser digitado um texto para envio!"));
    else
        emit textoLivreTeclado(this, veioid, texto);
    // Runs for a refused blank text as well as a sent one.
    txtTextoLivre->clear();
    txtTextoLivre->setFocus();
}

void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t panicoteste)
{
    // The parameter hides the field of the same name, hence this->.
    if (veioid != this->veioid)
        return;
    ui->lblPixmapPanicoTeste->setPixmap(QPixmap(panicoteste == 1 ? QStringLiteral(":/main/imagens/ativado.png")
                                                                 : QStringLiteral(":/main/imagens/desativado.png")));
}

void frmVeiculo::on_btnSalvarImagem_clicked()
{
    SLOG(LOG_ES, " > on_btnSalvarImagem_clicked()");
    QString data = conf->getVeiImagemData(veioid);
    // A slash left in the date would be taken as a folder separator in the proposed path.
    data.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    const QString placa = conf->getVeiculo(veioid).getVeiplaca();
    const QString proposto = QDir::homePath() + QLatin1Char('/') + placa + QLatin1Char('-') + data + QStringLiteral(".png");
    const QString nome =
        conf->getApresentador().salvarArquivo(this, tr("Salvar Imagem"), proposto, tr("Imagem PNG (*.png)"));
    if (nome.isEmpty())
        return;
    // The save is tried only if the destination check passes; a null pixmap also fails to save and
    // gives the same warning.
    if (!arquivoEscolhido::destinoGravavel(nome) || !ui->lblImagem->pixmap(Qt::ReturnByValue).save(nome, "PNG"))
        conf->getApresentador().aviso(this, windowTitle(),
                                      tr("Não pode salvar em ") + nome + QStringLiteral("."));
}
