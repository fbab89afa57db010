/*
 * Builds a window of 15 numbered name edits and carries the names from an answer to the text to
 * save. The constructor lays out the edits from a `tipo`, `abrir` tests the right before opening,
 * `receber` fills the edits, and `textoParaSalvar` joins them again. The `tipo` is kept by
 * reference, so it must live as long as the window.
 */
#include "ui/onboard/configgrupos.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "platform/apresentador.h"
#include "ui/onboard/auxiliaresembarcados.h"

configGrupos::configGrupos(QWidget* parent, cliConf* conf, const tipo& t)
    : QDialog(parent), conf(conf), m_tipo(t)
{
    setObjectName(QString::fromLatin1(t.objeto));
    setWindowTitle(QCoreApplication::translate(t.objeto, t.titulo));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(t.icone)));
    resize(400, 585);
    auto* externo = new QVBoxLayout(this);
    externo->setSpacing(6);
    externo->setContentsMargins(9, 9, 9, 9);
    auto* interno = new QVBoxLayout;
    interno->setSpacing(6);
    for (int n = 1; n <= kGrupos; ++n) {
        // Two digits, zero padded: 3 gives "03", 15 gives "15".
        const QString sufixo = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        auto* e = new QLineEdit(QString::fromLatin1(t.inicial) + sufixo);
        e->setObjectName(QString::fromLatin1(t.prefixoEdit) + sufixo);
        embarcados::validarNome(e);
        e->setEnabled(n > 5);
        interno->addWidget(e);
        m_edits << e;
    }
    esperaAbertura::de(this, conf)->registro(QList<QWidget*>(m_edits.cbegin(), m_edits.cend()));
    interno->addStretch();
    externo->addLayout(interno);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* salvar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")),
                                   QCoreApplication::translate("configGrupos", "Salvar"));
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     QCoreApplication::translate("configGrupos", "Cancelar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(salvar);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    externo->addLayout(botoes);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The two fixed names the answer brings, measured now: the window opens wide enough to show
    // them whole (a field filled after it opened only takes the room it has). A field's sizeHint
    // is seventeen x wide beside its frame and margins.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* e = m_edits.at(i);
        const QFontMetrics fm = e->fontMetrics();
        // With a hint of 150 and an x of 7 pixels, the frame and margins take 150 - 119 = 31, so a
        // fixed name 140 wide asks for a minimum of 171.
        const int beirada = e->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        const QString fixo = QCoreApplication::translate("embarcados", i == 0 ? t.fixo1 : t.fixo2);
        e->setMinimumWidth(std::max(e->minimumWidth(), fm.horizontalAdvance(fixo) + beirada));
    }
}

bool configGrupos::abrir()
{
    // The && stops at a denied right, so the opening is not started after the denial box.
    return embarcados::permitido(conf, m_tipo.direito, QCoreApplication::translate("embarcados", m_tipo.tituloNegado))
           && esperaAbertura::de(this, conf)->abrir();
}

void configGrupos::receber(uint16_t ticket, const QStringList& stlConfig)
{
    // The requester is tested first, so an answer meant for another window never reaches this
    // window's `carregada`.
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    // The answer's first five entries are not read: groups 1 and 2 take the fixed names and 3 to 5
    // are cleared. With any other count the edits keep their texts and only the message appears.
    if (stlConfig.size() == kGrupos) {
        m_edits[0]->setText(QCoreApplication::translate("embarcados", m_tipo.fixo1));
        m_edits[1]->setText(QCoreApplication::translate("embarcados", m_tipo.fixo2));
        for (int i = 2; i < 5; ++i)
            m_edits[i]->clear();
        for (int i = 5; i < kGrupos; ++i)
            m_edits[i]->setText(stlConfig.at(i));
    } else {
        const QString texto = m_tipo.traduzirErro ? QCoreApplication::translate("embarcados", m_tipo.erroQuantidade)
                                                  : QString::fromUtf8(m_tipo.erroQuantidade);
        conf->getApresentador().informacao(this, windowTitle(), texto);
    }
}

QString configGrupos::textoParaSalvar()
{
    QStringList nomes;
    for (int n = 1; n <= kGrupos; ++n) {
        QLineEdit* e = m_edits.at(n - 1);
        // In this mode each empty name, groups 3 to 5 included, becomes a numbered default, such
        // as number 07 for group 7. In the other mode only groups 1 and 2 are touched and the rest
        // may go out empty.
        if (m_tipo.padroesVazios) {
            if (e->text().isEmpty())
                e->setText(QCoreApplication::translate("embarcados", "GrupoAreasAvd") +
                           QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        } else if (n <= 2) {
            const char* fixo = n == 1 ? m_tipo.fixo1 : m_tipo.fixo2;
            // `receber` shows the fixed name translated; an empty or translated text is turned
            // back into the untranslated one, so the saved name does not depend on the interface
            // language.
            if (e->text().isEmpty() || e->text() == QCoreApplication::translate("embarcados", fixo))
                e->setText(QString::fromUtf8(fixo));
        }
        nomes << e->text();
    }
    // Empty names keep their place, so there are always 15 fields and 14 separators. The validator
    // refuses @ and |, so a typed name cannot split a field.
    return nomes.join(QStringLiteral("@|@"));
}

// Back to the names the window was built with; the next opening shows the next login's.
void configGrupos::esvaziarSessao()
{
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(QString::fromLatin1(m_tipo.inicial) + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
}
