/*
 * Changes the user's password in two stages. Opening empties the fields, and Ok validates them,
 * queues the new password and emits the request. The answer comes later, with the dialog already
 * closed, through comandoAceito or comandoRecusado; both take the oldest queued password, and only
 * acceptance stores it in the session. The queue therefore has to stay in step with the answers,
 * one entry for each.
 */
#include "ui/admin/frmsenha.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "ui/main/slinhahorizontal.h"

namespace {
// Answers to commands with another number are ignored and leave the queue alone.
constexpr uint16_t kAlterarSenha = 60;
constexpr int kLarguraCampo = 16;  // characters a field shows without scrolling
}  // namespace

frmSenha::frmSenha(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Senha"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));
    QWidget *rotuloAtual, *rotuloNova, *rotuloRepita;
    ledtSenhaAtual = novoCampo(tr("&Senha atual:"), &rotuloAtual);
    ledtNovaSenha = novoCampo(tr("&Nova senha:"), &rotuloNova);
    ledtRepitaSenha = novoCampo(tr("&Repita a nova senha:"), &rotuloRepita);
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);

    auto* layout = new QVBoxLayout(this);
    auto* atual = new QHBoxLayout;
    atual->addWidget(rotuloAtual);
    atual->addWidget(ledtSenhaAtual);
    atual->addStretch();
    layout->addLayout(atual);
    layout->addWidget(new sLinhaHorizontal(this));
    auto* novas = new QHBoxLayout;
    for (QWidget* w : {rotuloNova, static_cast<QWidget*>(ledtNovaSenha), rotuloRepita,
                       static_cast<QWidget*>(ledtRepitaSenha)})
        novas->addWidget(w);
    layout->addLayout(novas);
    layout->addWidget(new sLinhaHorizontal(this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    layout->addLayout(botoes);

    // The empty parameter list picks the slot that checks the fields, not the signal of the same
    // name that carries the request.
    connect(btnOk, SIGNAL(clicked()), this, SLOT(alterarSenha()));
    connect(btnCancelar, SIGNAL(clicked()), this, SLOT(reject()));
}

// Hands back two widgets, the field as the result and its label through `legenda`, which must not
// be null. The caller places both in a layout.
QLineEdit* frmSenha::novoCampo(const QString& rotulo, QWidget** legenda)
{
    auto* campo = new QLineEdit(this);
    campo->setEchoMode(QLineEdit::Password);
    campo->setMaxLength(kMaximo);
    // With an average character 8 pixels wide, the field is at least 128 pixels wide.
    campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * kLarguraCampo);
    campo->setToolTip(tr("De ") + QString::number(kMinimo) + tr(" a ") + QString::number(kMaximo)
                      + tr(" caracteres"));
    auto* l = new QLabel(rotulo, this);
    // The buddy makes the label's "&" shortcut move the focus to the field.
    l->setBuddy(campo);
    *legenda = l;
    return campo;
}

void frmSenha::show()
{
    SLOG(LOG_ES, " %s\n", "show()");
    for (QLineEdit* c : {ledtSenhaAtual, ledtNovaSenha, ledtRepitaSenha})
        c->clear();
    ledtSenhaAtual->setFocus();
    btnOk->setEnabled(!conf->isLoginEmail());
    QDialog::show();
}

// Every check runs, so one box lists every fault; what was typed stays.
void frmSenha::alterarSenha()
{
    SLOG(LOG_ES, " %s\n", "alterarSenha()");
    const QString atual = ledtSenhaAtual->text(), nova = ledtNovaSenha->text();
    QString erro;
    // Compared with the session's copy, so a wrong current password is refused here and no request
    // goes out.
    if (atual != conf->getSenha())
        erro += tr("A senha atual não confere!") + QLatin1Char('\n');
    // Four characters fail and five pass. The upper limit needs no check, since the field itself
    // stops at kMaximo.
    if (nova.size() < kMinimo)
        erro += tr("A nova senha tem menos de ") + QString::number(kMinimo) + tr(" caracteres!") + QLatin1Char('\n');
    if (nova != ledtRepitaSenha->text())
        erro += tr("A nova senha não confere com a nova senha repetida!") + QLatin1Char('\n');
    if (!erro.isEmpty()) {
        QApplication::beep();
        conf->getApresentador().critico(this, tr("Erro ao alterar a senha"), erro);
        return;
    }
    // Queued before the signal goes out, so that an answer arriving during the emit already finds
    // its password.
    m_pendentes.enqueue(nova);
    emit alterarSenha(this, atual, nova);
    accept();
}

bool frmSenha::respostaMinha(uint16_t comando, uint16_t ticket, QString* senha)
{
    // The password is taken only after all three tests pass, so another requester's answer cannot
    // use up an entry. With two changes waiting, the first answer takes the older one and the
    // second the newer.
    if (comando != kAlterarSenha || m_pendentes.isEmpty() || conf->getComando(ticket).solicitante != this)
        return false;
    *senha = m_pendentes.dequeue();
    return true;
}

void frmSenha::comandoAceito(uint16_t comando, uint16_t ticket)
{
    QString nova;
    if (respostaMinha(comando, ticket, &nova))
        conf->setSenha(nova);
}

void frmSenha::comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro)
{
    Q_UNUSED(erro)
    QString descartada;
    // The refused password must leave the queue too, or the next acceptance would store it in the
    // session.
    respostaMinha(comando, ticket, &descartada);
}

void frmSenha::limpar()
{
    // An answer that arrives after this finds the queue empty and does not touch the session's
    // password.
    m_pendentes.clear();
}
