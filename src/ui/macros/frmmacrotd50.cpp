/*
 * Edits a TD50 template and shows how the terminal would display it. Each change of the template
 * runs tratarTexto, which corrects the text or renders the simulation, and then atualizarContador,
 * which measures that simulation and may bring back the last accepted text. The rules and the
 * conversion into field records belong to textoMacroTd50. The logout mark lives in the check box
 * and not in the template, so the two are read separately. Nothing is stored on OK: the caller
 * reads the accessors and calls gravar with the id to store under.
 */
#include "ui/macros/frmmacrotd50.h"

#include <QFont>
#include <QIcon>
#include <QRegExpValidator>
#include <QTextCursor>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/macros/textomacrotd50.h"
#include "ui_frmmacrotd50.h"

namespace {
const QChar kMarcaLogout(0x0001);  // appended by the logout box, removed by the filter
}

// setupUi connects the on_... slots by name, so the texts set further down already run them. conf
// is used by those slots without a test and must therefore be valid from the start.
frmMacroTd50::frmMacroTd50(QWidget* parent, cliConf* conf, uint32_t mttdoid, const QString& nome,
                           const QString& macro)
    : QDialog(parent), ui(std::make_unique<Ui::dlgMacroTd50>()), conf(conf), mttdoid(mttdoid)
{
    ui->setupUi(this);
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Macro TD50"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_td50.png")));
    resize(365, 520);
    ui->btnOculto->hide();
    ui->ledtNome->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("([A-Z]*[a-z]*[0-9]* *_*)*")), this));
    ui->ledtNome->setMaxLength(30);
    ui->ledtNome->setText(nome.left(30));
    QString t = macro;
    // The marker is taken out of the text and becomes the tick. setChecked does not emit clicked,
    // so loading a logout macro does not ask the question of on_chkLogout_clicked.
    if (t.contains(textoMacroTd50::marcadorLogout())) {
        t.remove(textoMacroTd50::marcadorLogout());
        ui->chkLogout->setChecked(true);
    }
    ui->tedtMacroEntrada->setPlainText(t);
}

frmMacroTd50::~frmMacroTd50() = default;

QString frmMacroTd50::texto() const { return ui->tedtMacroEntrada->toPlainText(); }
bool frmMacroTd50::logout() const { return ui->chkLogout->isChecked(); }
QString frmMacroTd50::conteudo() const { return textoMacroTd50::conteudo(texto()); }
QString frmMacroTd50::nome() const { return ui->ledtNome->text().simplified(); }

// The records go under the id passed in, not under the member mttdoid. The logout state is handed
// over apart because texto() does not contain it.
void frmMacroTd50::gravar(uint32_t id)
{
    SLOG(LOG_ES, " gravar() oid = %d\n", id);
    for (const textoMacroTd50::campo& c : textoMacroTd50::tratarMacro(texto(), logout()))
        conf->insMacroTd50Campo(id, c.tipo, c.funcao, c.coluna, c.obrigatorio);
}

void frmMacroTd50::on_tedtMacroEntrada_textChanged()
{
    // Must come first: the counter measures the simulation that tratarTexto has just rendered, and
    // in the other order it would count the one before.
    tratarTexto();
    atualizarContador();
}

// The name is no part of the simulation, so the counter needs no update here.
void frmMacroTd50::on_ledtNome_textChanged(const QString&) { tratarTexto(); }

// One fix per pass: setting the text from here runs the handling again on the fixed text.
void frmMacroTd50::tratarTexto()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    ui->tedtMacroEntrada->setCurrentFont(courier);
    ui->tedtMacroFinal->setCurrentFont(courier);
    QString t = texto();
    QStringList linhas = t.split(QLatin1Char('\n'));
    // Surplus lines are reported but not cut. The text stays as typed and the simulation keeps
    // showing the last text that was rendered.
    if (linhas.size() > textoMacroTd50::kMaxLinhas) {
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("Número máximo de linhas igual a:%1.\nAgora a macro está com %2 linhas")
                                            .arg(textoMacroTd50::kMaxLinhas).arg(linhas.size()));
        return;
    }
    QTextEdit* entrada = ui->tedtMacroEntrada;
    // The lines were split from the text before this filter. Returning after a change keeps that
    // outdated split from being used; the pass started by setPlainText makes a new one.
    if (textoMacroTd50::eliminarCarcEspeciais(t)) {
        const int pos = entrada->textCursor().position();
        entrada->setPlainText(t);
        QTextCursor c = entrada->textCursor();
        c.setPosition(qMin(pos, t.size()));
        entrada->setTextCursor(c);
        return;
    }
    bool quebrou = false;
    for (QString& l : linhas)
        if (l.size() > textoMacroTd50::kMaxColunas) {
            // One break per long line and pass. A line of 2 * kMaxColunas + 5 characters first
            // becomes kMaxColunas and kMaxColunas + 5; the pass that setPlainText starts then
            // splits the second into kMaxColunas and 5.
            l.insert(textoMacroTd50::kMaxColunas, QLatin1Char('\n'));
            quebrou = true;
        }
    if (quebrou) {
        const int pos = entrada->textCursor().position();
        const QString novo = linhas.join(QLatin1Char('\n'));
        entrada->setPlainText(novo);
        QTextCursor c = entrada->textCursor();
        // The inserted break shifts what follows by one, so a cursor just behind the character
        // that overflowed stays behind it.
        c.setPosition(qMin(pos + 1, novo.size()));
        entrada->setTextCursor(c);
        return;
    }
    ui->tedtMacroFinal->setHtml(textoMacroTd50::simulacao(t));
    ui->tedtMacroEntrada->setCurrentFont(courier);
    ui->tedtMacroFinal->setCurrentFont(courier);
}

// A simulation over the limit puts the last text within it back.
void frmMacroTd50::atualizarContador()
{
    // The rendered text is measured, not the template, and its line breaks count as characters.
    // Exactly kMaxTamanho is still accepted.
    const int n = ui->tedtMacroFinal->toPlainText().size();
    if (n <= textoMacroTd50::kMaxTamanho) {
        contador = n;
        ui->lblContador->setText(tr("Caracteres: ") + QString::number(n));
        textoAceito = texto();
        return;
    }
    // Runs the slot again on the accepted text, which refreshes the simulation, the label and
    // contador before the message appears.
    ui->tedtMacroEntrada->setPlainText(textoAceito);
    conf->getApresentador().informacao(this, windowTitle(),
                                       tr("Limite de ") + QString::number(textoMacroTd50::kMaxTamanho)
                                           + tr(" caracteres excedido!"));
}

void frmMacroTd50::inserir(const char* opcional)
{
    const QString token = QLatin1String(opcional);
    // Upper case turns only the letters: "[dd/dd/dd]" becomes "[DD/DD/DD]", while brackets,
    // slashes, colons and commas stay. The insertion goes through the same handling as typed text.
    ui->tedtMacroEntrada->textCursor().insertText(ui->chkObrigatorio->isChecked() ? token.toUpper() : token);
    ui->tedtMacroEntrada->setFocus();
}

void frmMacroTd50::on_btnTexto_clicked() { inserir("[cccccccccc]"); }
void frmMacroTd50::on_btnNumerico_clicked() { inserir("[nn]"); }
void frmMacroTd50::on_btnData_clicked() { inserir("[dd/dd/dd]"); }
void frmMacroTd50::on_btnHora_clicked() { inserir("[hh:hh]"); }
void frmMacroTd50::on_btnChecagem_clicked() { inserir("[e]"); }
void frmMacroTd50::on_btnDecimal_clicked() { inserir("[f,f]"); }
void frmMacroTd50::on_btnLogin_clicked() { inserir("[llllll]"); }
void frmMacroTd50::on_btnSenha_clicked() { inserir("[sssss]"); }
void frmMacroTd50::on_btnOculto_clicked() { inserir("[o]"); }
void frmMacroTd50::on_btnSelecao_clicked() { inserir("[r]"); }

// Ticking asks first; the mark it appends is filtered out, leaving an empty last line.
void frmMacroTd50::on_chkLogout_clicked(bool marcado)
{
    // clicked comes after the box has changed, so this is the operator removing the tick, which
    // needs no question.
    if (!marcado)
        return;
    if (conf->getApresentador().escolher(this, windowTitle(),
                                         tr("Tem certeza que deseja transformar esta macro em uma macro de logout?"),
                                         tr("&Sim"), tr("&Não"))) {
        ui->tedtMacroEntrada->append(QString(kMarcaLogout));
        ui->tedtMacroEntrada->setFocus();
        return;
    }
    // Refused, so the tick goes back. setChecked emits no clicked and the question is not asked
    // twice.
    ui->chkLogout->setChecked(false);
    ui->tedtMacroEntrada->setPlainText(texto().remove(kMarcaLogout));
}

void frmMacroTd50::on_btnOk_clicked()
{
    SLOG(LOG_ES, " %s\n", "btnOk_clicked()");
    const QString t = texto();
    // The number of fields is checked apart from verificarMacro, whose answer is an error text,
    // empty when the macro can be accepted. On either failure the dialog stays open.
    if (textoMacroTd50::contarCampos(t) > textoMacroTd50::kMaxCampos) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Limite de ") + QString::number(textoMacroTd50::kMaxCampos)
                                               + tr(" campos excedido!"));
        return;
    }
    const QString erro = textoMacroTd50::verificarMacro(t, ui->ledtNome->text());
    if (!erro.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), erro);
        return;
    }
    accept();
}
