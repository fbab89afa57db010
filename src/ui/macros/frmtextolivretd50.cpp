/*
 * Takes a free message for the display and keeps it within the line width and the length limit
 * while it is typed. The change slot breaks long lines and then lets atualizarContador accept the
 * text or bring back the former one. accept() checks both limits again, removes the breaks the
 * display makes by itself and stores the result in texto. getTexto then gives it the form that is
 * sent, so it is meant to be called after an accepted dialog.
 */
#include "ui/macros/frmtextolivretd50.h"

#include <QTextCursor>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui_frmtextolivretd50.h"

frmTextoLivreTD50::frmTextoLivreTD50(QWidget* parent, int maxCaracteres, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgTextoLivreTD50>()), conf(conf), maxCaracteres(maxCaracteres)
{
    ui->setupUi(this);
    SLOG(LOG_ES, "frmTextoLivreTD50()");
}

frmTextoLivreTD50::~frmTextoLivreTD50() = default;

// The text is not cleared, so a dialog run again shows what was typed before.
int frmTextoLivreTD50::exec()
{
    ui->tedtTextoLivre->setFocus();
    return QDialog::exec();
}

QString frmTextoLivreTD50::textoSimples() const
{
    return ui->tedtTextoLivre->toPlainText();
}

void frmTextoLivreTD50::avisar(const QString& titulo, const QString& texto)
{
    // conf may be null: the limits then still apply, but no message is shown.
    if (conf)
        conf->getApresentador().informacao(this, titulo, texto);
}

// Too many lines are only reported; a line longer than the display breaks after its 40th
// character (the new text comes back here, so a pasted long line breaks again and again).
void frmTextoLivreTD50::on_tedtTextoLivre_textChanged()
{
    QStringList linhas = textoSimples().split(QLatin1Char('\n'));
    if (linhas.size() > kMaxLinhas) {
        avisar(tr("Erro de preenchimento"),
               tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!")
                   .arg(linhas.size()));
        return;
    }
    bool quebrou = false;
    for (QString& l : linhas)
        if (l.size() > kLarguraLinha) {
            // A pasted line of 95 characters becomes 40 and 55 here; the pass started by
            // setPlainText below makes that 40, 40 and 15.
            l.insert(kLarguraLinha, QLatin1Char('\n'));
            quebrou = true;
        }
    if (quebrou) {
        const int posicao = ui->tedtTextoLivre->textCursor().position();
        ui->tedtTextoLivre->setPlainText(linhas.join(QLatin1Char('\n')));
        QTextCursor cursor = ui->tedtTextoLivre->textCursor();
        // The size is read from the widget again, because the inner passes may have added more
        // breaks or brought back the former text.
        cursor.setPosition(qMin(posicao + 1, textoSimples().size()));
        ui->tedtTextoLivre->setTextCursor(cursor);
    }
    atualizarContador();
}

// Over the maximum, the last text within it comes back.
void frmTextoLivreTD50::atualizarContador()
{
    const QString atual = textoSimples();
    // Breaks count as characters, including those put in by the slot above. With a maximum of 100,
    // a single line of 100 characters becomes 102 and is refused.
    if (atual.size() <= maxCaracteres) {
        contador = atual.size();
        ui->lblContador->setText(tr("Caracteres: ") + QString::number(contador));
        textoAnterior = atual;
        return;
    }
    // Runs the slot again with the former text, which updates the label; the message follows after
    // that.
    ui->tedtTextoLivre->setPlainText(textoAnterior);
    avisar(windowTitle(), tr("Limite de %1 caracteres excedido!").arg(maxCaracteres));
}

void frmTextoLivreTD50::accept()
{
    QString atual = textoSimples();
    if (atual.size() > maxCaracteres) {
        avisar(tr("Erro de preenchimento"),
               tr("A mensagem pode ter no máximo %1 caracteres.\nAtualmente ela esta com %2.\nTente novamente!")
                   .arg(maxCaracteres)
                   .arg(atual.size()));
        return;
    }
    // Needed although typing already warns, because the slot leaves surplus lines in the text.
    // Returning without QDialog::accept keeps the dialog open.
    const int linhas = atual.split(QLatin1Char('\n')).size();
    if (linhas > kMaxLinhas) {
        avisar(tr("Erro de preenchimento"),
               tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!")
                   .arg(linhas));
        return;
    }
    atual.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A break after a full line is the display's own: it goes.
    QString resultado;
    // Characters since the last break. After 40 of them the break is dropped; after 39, or on an
    // empty line with 0, it is kept. Dropping one also resets the count, so an empty line after a
    // full one survives.
    int desdeQuebra = 0;
    for (const QChar c : qAsConst(atual)) {
        if (c == QLatin1Char('\n')) {
            if (desdeQuebra < kLarguraLinha)
                resultado += c;
            desdeQuebra = 0;
            continue;
        }
        resultado += c;
        ++desdeQuebra;
    }
    texto = resultado;
    QDialog::accept();
}

QString frmTextoLivreTD50::getTexto()
{
    // Changes the stored text in place. A second call finds nothing left to replace and returns
    // the same; before any accept the result is empty.
    texto.remove(QLatin1Char('\r'));
    texto.replace(QLatin1Char('\n'), QChar(0x0001));
    return texto;
}
