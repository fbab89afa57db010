/*
 * Builds the modal editor for one login and translates between its check boxes and the 64-bit
 * right masks. The constructor makes each tab from a table of rights and fills a list that pairs a
 * box with its bit; marking, loading and saving all work on those lists. exec() keeps the id and
 * the mode, clears the last use and, for an edit, loads the login the hub holds. Saving reads them
 * back, checks the text fields and emits one of two signals before closing.
 */
#include "ui/admin/frmcadlogindetalhe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadoslogin.h"
#include "ui/admin/direitoslogin.h"
#include "ui/common/focoinicial.h"

namespace {
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone = nullptr)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    // Push buttons in a QDialog are auto-default, so without this Enter in a text field would
    // press one of them.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

frmCadLoginDetalhe::frmCadLoginDetalhe(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("dlgCadLoginDetalhe"));
    setWindowTitle(tr("Cadastro de logins"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_login.png")));
    setModal(true);

    auto* groupBox = new QGroupBox(tr("Dados do login"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* grade = new QGridLayout(groupBox);
    // Each row holds the address of a member pointer, so the loop can create the field and store
    // it there. QT_TR_NOOP only marks the label for translation; tr() in the loop translates it.
    const struct { QLineEdit** campo; const char* nome; const char* rotulo; } campos[] = {
        {&ledtLogin, "ledtLogin", QT_TR_NOOP("Login:")},
        {&ledtNome, "ledtNome", QT_TR_NOOP("Nome:")},
        {&ledtEmail, "ledtEmail", QT_TR_NOOP("Email:")},
        {&ledtSenha, "ledtSenha", QT_TR_NOOP("Senha:")},
    };
    int linha = 0;
    for (const auto& c : campos) {
        *c.campo = new QLineEdit(groupBox);
        (*c.campo)->setObjectName(QLatin1String(c.nome));
        grade->addWidget(new QLabel(tr(c.rotulo), groupBox), linha, 0);
        grade->addWidget(*c.campo, linha++, 1);
    }
    ledtSenha->setEchoMode(QLineEdit::Password);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    QWidget* vis = montarAba(direitosLogin::janelas, 33, m_janelas, "btnSelecionarVisualizar",
                             "btnDesselecionarVisualizar");
    vis->setObjectName(QStringLiteral("tabVisualizacao"));
    tabWidget->addTab(vis, tr("Visualização"));
    QWidget* com = montarAba(direitosLogin::comandos, 23, m_comandos, "btnSelecionarComandos",
                             "btnDesselecionarComandos");
    com->setObjectName(QStringLiteral("tabComandos"));
    // A box of its own that stands for no bit.
    auto* satelital = new QCheckBox(tr("Tempo de análise para transmissão satelital"), com);
    satelital->setObjectName(QStringLiteral("chkComSetTempoAnaliseSatelital"));
    // The 23 boxes stand 8 to a column in rows 1 to 8, which makes row 9 the first free one. The
    // cast relies on montarAba() giving the tab a QGridLayout.
    static_cast<QGridLayout*>(com->layout())->addWidget(satelital, 9, 0);
    tabWidget->addTab(com, tr("Comandos"));

    btnSalvar = botao(this, "btnSalvar", tr("&Salvar"), "salvar.png");
    QPushButton* btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLoginDetalhe::on_btnSalvar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(groupBox);
    esquerda->addWidget(tabWidget, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(btnSalvar);
    direita->addWidget(btnFechar);
    direita->addStretch();
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(esquerda, 1);
    tudo->addLayout(direita);

    for (const caixa& c : m_janelas)
        if (c.bit == 26)
            connect(c.chk, &QCheckBox::toggled, this, &frmCadLoginDetalhe::on_chkVisJanCadSequenciaMacroTd50_toggled);
    limpar();
}

QWidget* frmCadLoginDetalhe::montarAba(const direitoLogin* direitos, int n, QList<caixa>& caixas,
                                       const char* nomeMarcar, const char* nomeDesmarcar)
{
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    // Rounded up to fill three columns: 33 boxes give 11 rows, 23 give 8. Row 0 belongs to the two
    // buttons, so with 8 rows box 7 lands in row 8 of column 0 and box 8 in row 1 of column 1.
    const int porColuna = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
        auto* chk = new QCheckBox(tr(direitos[i].legenda), aba);
        chk->setObjectName(QLatin1String(direitos[i].caixa));
        grade->addWidget(chk, 1 + i % porColuna, i / porColuna);
        caixas << caixa{chk, direitos[i].bit};
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    QPushButton* sim = botao(aba, nomeMarcar, tr("Marcar todos"));
    QPushButton* nao = botao(aba, nomeDesmarcar, tr("Desmarcar todos"));
    botoes->addWidget(sim);
    botoes->addWidget(nao);
    grade->addLayout(botoes, 0, 0, 1, 3);
    // The list is captured by reference and read at click time, so the argument has to be a member
    // of the dialog, not a local list.
    connect(sim, &QPushButton::clicked, this, [&caixas] { marcar(caixas, true); });
    connect(nao, &QPushButton::clicked, this, [&caixas] { marcar(caixas, false); });
    return aba;
}

void frmCadLoginDetalhe::marcar(const QList<caixa>& caixas, bool marcado)
{
    for (const caixa& c : caixas)
        c.chk->setChecked(marcado);
}

uint64_t frmCadLoginDetalhe::mascara(const QList<caixa>& caixas)
{
    uint64_t m = 0;
    for (const caixa& c : caixas)
        if (c.chk->isChecked())
            m |= direitosLogin::bit(c.bit);
    return m;
}

// Only checks boxes and never unchecks one, so limpar() has to run first or the rights of the
// login edited before would stay marked.
void frmCadLoginDetalhe::carregar(const QList<caixa>& caixas, uint64_t mascara)
{
    for (const caixa& c : caixas)
        if (direitosLogin::tem(mascara, c.bit))
            c.chk->setChecked(true);
}

void frmCadLoginDetalhe::limpar()
{
    ledtLogin->clear();
    ledtLogin->setReadOnly(false);
    ledtNome->clear();
    ledtEmail->clear();
    ledtSenha->clear();
    tabWidget->setCurrentIndex(0);
    marcar(m_janelas, false);
    marcar(m_comandos, false);
}

int frmCadLoginDetalhe::exec(uint32_t id, bool edicao)
{
    logoid = id;
    editando = edicao;
    limpar();
    if (editando) {
        ledtLogin->setReadOnly(true);
        // Under e-mail login the password cannot be typed, so it stays empty and saving an edit
        // keeps the stored one; a new login cannot be saved at all in that mode.
        ledtSenha->setReadOnly(conf->isLoginEmail());
        const dadosLogin l = conf->getLogin(logoid);
        ledtLogin->setText(l.getLoglogin());
        ledtNome->setText(l.getLognome());
        ledtEmail->setText(l.getLogemail());
        // The stored password stays out of the field: an empty field keeps it.
        carregar(m_janelas, l.getPermVisualizacao());
        carregar(m_comandos, l.getPermComando());
        btnSalvar->setEnabled(true);
    } else {
        btnSalvar->setEnabled(!conf->isLoginEmail());
        ledtSenha->setReadOnly(conf->isLoginEmail());
    }
    // Each use opens on its own first field, not where the last one left the keyboard (the
    // login, read-only when editing).
    focoInicial::focar(this);
    return QDialog::exec();
}

bool frmCadLoginDetalhe::recusar(QLineEdit* campo, const QString& texto)
{
    conf->getApresentador().critico(this, tr("Erro"), texto);
    campo->setFocus();
    return false;
}

void frmCadLoginDetalhe::on_btnSalvar_clicked()
{
    SLOG(LOG_ES, " %s\n", "salvar()");
    // simplified() trims the ends and turns inner runs of white space into one space: " ana "
    // passes as "ana", while a tab between two words becomes a space and is refused.
    const QString login = ledtLogin->text().simplified();
    const QString nome = ledtNome->text().simplified();
    if (login.isEmpty() || login.contains(QLatin1Char(' '))) {
        recusar(ledtLogin, tr("Login inválido"));
        return;
    }
    if (nome.isEmpty()) {
        recusar(ledtNome, tr("Nome inválido"));
        return;
    }
    // Editing with the field left empty keeps the stored password; blanks typed are refused.
    const dadosLogin guardado = conf->getLogin(logoid);
    // Only the test below ignores blanks; a typed password goes out exactly as typed, with its
    // leading or trailing spaces.
    QString senha = ledtSenha->text();
    if (editando && senha.isEmpty())
        senha = guardado.getLogsenha();
    else if (senha.simplified().isEmpty()) {
        recusar(ledtSenha, tr("Senha inválida!"));
        return;
    }
    const uint64_t vis = mascara(m_janelas);
    const uint64_t com = mascara(m_comandos);
    // The editor has no boxes for the special rights, so an edit hands back the stored mask
    // unchanged.
    const uint64_t esp = guardado.getPermEspecial();
    const QString email = ledtEmail->text().simplified();
    if (editando)
        emit atualizarLogin(logoid, nome, email, senha, vis, com, esp);
    else
        emit inserirLogin(login, nome, email, senha, vis, com, esp);
    // close() ends the dialog as rejected even after a save, so the result of exec() does not tell
    // whether one happened; the signal does.
    close();
}

void frmCadLoginDetalhe::on_chkVisJanCadSequenciaMacroTd50_toggled(bool checked)
{
    for (const caixa& c : m_janelas) {
        // The boxes of bits 27 and 28 depend on that of bit 26: clearing it unchecks and locks
        // them, checking it only unlocks them and leaves their state alone.
        if (c.bit != 27 && c.bit != 28)
            continue;
        if (!checked)
            c.chk->setChecked(false);
        c.chk->setEnabled(checked);
    }
}
