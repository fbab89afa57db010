/*
 * Holds the place of an answer under way with a small titled dialog, found again under its owner
 * by object name. A request first passes through abrir, which starts or restarts the wait in
 * esperaAbertura and tells the caller whether to send; the answer passes through concluir, which
 * matches its ticket before the window goes.
 */
#include "ui/common/janelaresposta.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/esperaabertura.h"

janelaResposta::janelaResposta(QWidget* dono, cliConf* conf, const QString& chave) : QDialog(dono)
{
    setObjectName(chave);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(fechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addStretch();
    tudo->addLayout(linha);
    setMinimumSize(380, 150);
    esperaAbertura::de(this, conf)->setTextoNaoCarregado(tr("Nada veio do servidor.") + QLatin1Char('\n')
                                                        + tr("Peça de novo para tentar outra vez."));
}

// The key is the object name given in the constructor, so one owner can hold several waits side by
// side, one per key.
janelaResposta* janelaResposta::de(const QWidget* dono, const QString& chave)
{
    return dono ? dono->findChild<janelaResposta*>(chave, Qt::FindDirectChildrenOnly) : nullptr;
}

bool janelaResposta::abrir(QWidget* dono, cliConf* conf, const QString& chave, const QString& titulo,
                          const QVariant& parametros)
{
    janelaResposta* j = de(dono, chave);
    if (!j)
        j = new janelaResposta(dono, conf, chave);
    // The title is part of what identifies the request, so the same parameters under another title
    // count as another request.
    if (!esperaAbertura::de(j, conf)->abrir(QVariantList{titulo, parametros}))
        return false;  // the same request waits: brought forward
    j->setWindowTitle(titulo);
    return true;
}

bool janelaResposta::concluir(QWidget* dono, const QString& chave, uint16_t ticket)
{
    janelaResposta* j = de(dono, chave);
    // Without a window there is no wait to check the ticket against, so the caller may show the
    // answer.
    if (!j)
        return true;
    esperaAbertura* e = esperaAbertura::da(j);
    if (!e || !e->aceita(ticket))
        return false;
    e->carregada();
    // Hidden, not deleted: the next abrir with this key finds the same window and uses it again.
    j->hide();
    return true;
}
