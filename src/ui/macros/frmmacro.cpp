/*
 * Turns what the operator types into the text of a TMCD macro. A change of the template or the
 * name runs trataTexto, which either puts a corrected template back, and so starts a new pass, or
 * goes on to the preview, the encoded text and the count. The encoded text is kept in a hidden
 * label, from which getMacro reads it, so the result is ready before "&Ok" is pressed. The text
 * rules themselves are functions of macroTMCD; the dialog adds the cursor, the message boxes and
 * the last accepted template and name. verificaMacro checks the whole again before accept().
 */
#include "ui/macros/frmmacro.h"

#include <QFont>
#include <QIcon>
#include <QRegExpValidator>
#include <QTextCursor>
#include <QTextOption>

#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/macros/textomacrotmcd.h"
#include "ui_frmmacro.h"

namespace {
const QFont kCourier(QStringLiteral("Courier"), 10);
}

// In the initialiser list `caixas` on the right is the parameter. When it is null the dialog owns
// a presenter of its own, and since caixasProprias is declared before caixas it already exists
// when its pointer is taken.
frmMacro::frmMacro(const QString& macro, const QString& nome, int numeroF, int numeroM, QWidget* parent,
                   apresentador* caixas)
    : QDialog(parent), ui(std::make_unique<Ui::dlgMacro>()),
      caixasProprias(caixas ? nullptr : std::make_unique<apresentador>()),
      caixas(caixas ? caixas : caixasProprias.get()), numeroF(numeroF), numeroM(numeroM)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Macro TMCD"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/macro_tmcd.png")));
    resize(365, 520);
    // No signal is connected to trataTexto yet, so this name starts no pass. If a macro is given,
    // carregarMacro later replaces it with the decoded name.
    ui->ledtNome->setText(nome);
    for (QTextEdit* e : {ui->txtMacroEnt, ui->txtMacroFinal}) {
        // The view wraps only at column 1000, far beyond the 40 characters of a terminal line, so
        // the breaks seen on screen are real line feeds in the text.
        e->setWordWrapMode(QTextOption::WrapAnywhere);
        e->setLineWrapMode(QTextEdit::FixedColumnWidth);
        e->setLineWrapColumnOrWidth(1000);
        e->setFont(kCourier);
    }
    ui->txtMacroEnt->setAcceptRichText(false);
    ui->txtMacroFinal->setReadOnly(true);
    ui->lblMacroTMCD->setTextFormat(Qt::PlainText);
    // The label is never shown: it is the store for the encoded macro that trataMacro writes and
    // getMacro returns.
    ui->lblMacroTMCD->hide();
    configurarValidador();
    // The signal carries no argument and a default argument is not used through a member pointer,
    // hence the lambda. The name's signal below does carry the text, which trataTexto ignores
    // because it reads the widgets.
    connect(ui->txtMacroEnt, &QTextEdit::textChanged, this, [this] { trataTexto(); });
    connect(ui->ledtNome, &QLineEdit::textChanged, this, &frmMacro::trataTexto);
    if (!macro.isEmpty())
        carregarMacro(macro);
}

// Defined here because unique_ptr needs the complete Ui::dlgMacro to delete it, and only this side
// includes the generated header.
frmMacro::~frmMacro() = default;

QString frmMacro::getNome() const { return ui->ledtNome->text(); }
QString frmMacro::getMacro() const { return ui->lblMacroTMCD->text(); }

void frmMacro::configurarValidador()
{
    // The pattern also matches an empty name and one made of spaces, so verificaMacro has to
    // refuse those.
    ui->ledtNome->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
}

void frmMacro::carregarMacro(const QString& macro)
{
    ui->txtMacroEnt->setFont(kCourier);
    ui->txtMacroFinal->setFont(kCourier);
    const macroTMCD::decodificada d = macroTMCD::decodificar(macro);
    // The numbers found in the macro replace those given to the constructor. They must be set
    // before the two texts below, because each text that changes runs a pass that encodes with
    // them.
    numeroF = d.numeroF;
    numeroM = d.numeroM;
    ui->ledtNome->setText(d.nome);
    ui->txtMacroEnt->setPlainText(d.modelo);
}

QString frmMacro::montarCampo(const QString& tipo, int tamanho, int obrigatorio)
{
    return macroTMCD::montarCampo(tipo, tamanho, obrigatorio);
}

bool frmMacro::filtrarTexto(QString& texto) { return macroTMCD::filtrar(texto); }

// Every change of the template or the name: clean, wrap, preview, encode, count. Replacing the
// template runs a new pass, which finishes the work.
void frmMacro::trataTexto(const QString&)
{
    // The order matters: dropping characters shortens lines, so filtering comes before breaking,
    // and the encoding must see the final line breaks.
    QString t = ui->txtMacroEnt->toPlainText();
    if (filtrarTexto(t)) {
        substituirModelo(t, 0);
        return;
    }
    if (macroTMCD::quebrar(t)) {
        // The break goes in before the cursor, so the cursor moves on by one. Typing the 41st
        // character of a line leaves it at 41; the break is inserted at 40 and the cursor goes to
        // 42, still after the new character.
        substituirModelo(t, 1);
        return;
    }
    ui->txtMacroFinal->setHtml(macroTMCD::previa(t));
    trataMacro();
    contarCaracteres();
}

void frmMacro::substituirModelo(const QString& texto, int avanco)
{
    // Read before setPlainText, which sends the cursor back to the start.
    const int posicao = ui->txtMacroEnt->textCursor().position();
    ui->txtMacroEnt->setPlainText(texto);
    QTextCursor c = ui->txtMacroEnt->textCursor();
    // The filter may have made the text shorter than the old position: with the cursor at 10 and 9
    // characters left it goes to 9. A position outside the document would not be taken.
    c.setPosition(qBound(0, posicao + avanco, texto.size()));
    ui->txtMacroEnt->setTextCursor(c);
}

QString frmMacro::trataTextoCampo(const QString& texto)
{
    return macroTMCD::campoPrevia(texto);
}

void frmMacro::trataMacro()
{
    ui->lblMacroTMCD->setText(
        macroTMCD::codificar(numeroF, numeroM, ui->ledtNome->text(), ui->txtMacroEnt->toPlainText()));
}

QString frmMacro::trataMacroCampo(const QString& texto, int linha, int coluna)
{
    return macroTMCD::descritor(texto, linha, coluna);
}

// Over the limit the last accepted template comes back; a template that is itself the last
// accepted one stays, so a long name cannot make the passes call each other for ever.
void frmMacro::contarCaracteres()
{
    const QString t = ui->txtMacroEnt->toPlainText();
    contadorCaracteres = macroTMCD::contagem(ui->ledtNome->text(), t);
    if (contadorCaracteres > macroTMCD::kLimite && t != textoValido) {
        // This runs a complete pass on the restored template, which sets the label and the count,
        // so nothing is left to update here. The warning comes after it, with the accepted text
        // already back in place.
        ui->txtMacroEnt->setPlainText(textoValido);
        avisarLimite();
        return;
    }
    ui->lblContador->setText(tr("Caracteres: ") + QString::number(contadorCaracteres));
    textoValido = t;
}

void frmMacro::avisarLimite()
{
    caixas->informacao(this, windowTitle(),
                       tr("Limite de ") + QString::number(macroTMCD::kLimite) + tr(" caracteres excedido!"));
}

void frmMacro::on_ledtNome_textEdited(const QString& text)
{
    // The count still dates from the last pass and lacks the character being typed, hence the + 1:
    // at 173 one more is taken, at 174 it is refused. The setText below emits textChanged but not
    // textEdited, so it runs trataTexto without coming back here.
    if (contadorCaracteres + 1 <= macroTMCD::kLimite) {
        nomeValido = ui->ledtNome->text();
        return;
    }
    nomeValido = nomeValido.left(text.size() - 1);
    ui->ledtNome->setText(nomeValido);
    avisarLimite();
}

void frmMacro::inserirCampo(const char* obrigatorio, const char* opcional)
{
    ui->txtMacroEnt->insertPlainText(QString::fromLatin1(ui->chkObrig->isChecked() ? obrigatorio : opcional));
    ui->txtMacroEnt->setFocus();
}

void frmMacro::on_btnCampoTex_clicked() { inserirCampo("[CCCCCCCCCC]", "[cccccccccc]"); }
void frmMacro::on_btnCampoNum_clicked() { inserirCampo("[NN]", "[nn]"); }
void frmMacro::on_btnCampoDat_clicked() { inserirCampo("[DD/DD/DD]", "[dd/dd/dd]"); }
void frmMacro::on_btnCampoHor_clicked() { inserirCampo("[HH:HH]", "[hh:hh]"); }

void frmMacro::on_btnOk_clicked()
{
    if (verificaMacro())
        accept();
}

// Returns false so that a check can show its message and fail in one statement.
bool frmMacro::erro(const QString& texto)
{
    caixas->critico(this, tr("Erro"), texto);
    return false;
}

// Stops at the first failed check, so one box at most appears. The size is measured again because
// a long name can leave the total over the limit while the template stays as it was.
bool frmMacro::verificaMacro()
{
    const QString t = ui->txtMacroEnt->toPlainText();
    const int tam = macroTMCD::tamanho(ui->ledtNome->text(), t);
    if (tam > macroTMCD::kLimite)
        return erro(tr("O tamanho máximo da macro deve ser de ") + QString::number(macroTMCD::kLimite)
                    + tr(" caracteres. Esta macro está com ") + QString::number(tam) + tr(" caracteres."));
    if (t.trimmed().isEmpty())
        return erro(tr("A macro não pode ficar em branco!"));
    // An empty last line counts too: "A\n" gives two lines.
    const QStringList linhas = t.split(QLatin1Char('\n'));
    if (linhas.size() > macroTMCD::kLinhas)
        return erro(tr("Número máximo de linhas igual a: ") + QString::number(macroTMCD::kLinhas));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString numero = QString::number(i + 1);
        if (linhas.at(i).size() > macroTMCD::kColunas)
            return erro(tr("A linha ") + numero + tr(" excede o número de colunas. Máximo de: ")
                        + QString::number(macroTMCD::kColunas));
        // Piece 0 is the text before the first '[', so the search starts at 1, and each later
        // piece must hold its own ']'. "A [NN] B [CC" gives "A ", "NN] B " and "CC", and the last
        // one fails. As lines are split first, a field cannot run on into the next line.
        const QStringList pecas = linhas.at(i).split(QLatin1Char('['));
        for (int p = 1; p < pecas.size(); ++p)
            if (!pecas.at(p).contains(QLatin1Char(']')))
                return erro(tr("Campo mal formado na linha ") + numero + tr(". Faltando caracter ']' "));
    }
    if (ui->ledtNome->text().simplified().isEmpty())
        return erro(tr("Nome inválido!"));
    return true;
}

void frmMacro::on_btnRemover_clicked()
{
    ui->txtMacroEnt->clear();
    ui->txtMacroFinal->clear();
    ui->ledtNome->clear();
    // Cleared after the template and the name, since clearing those can run passes that write the
    // encoded text into this label again.
    ui->lblMacroTMCD->clear();
    reject();
}
