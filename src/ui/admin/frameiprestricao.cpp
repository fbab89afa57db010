/*
 * Builds a one-line editor for an IPv4 address whose validator and static check share one
 * expression, and leaves adding and removing such lines to its owner, which reaches "+" through an
 * accessor and hears of "-" through a signal.
 */
#include "ui/admin/frameiprestricao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

namespace {
// The alternatives cover 0-9, 10-99, 100-199 and 200-255, so 255 passes while 256 and 07 do not.
const QString kOcteto = QStringLiteral("([0-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");
const QString kOctetoPositivo = QStringLiteral("([1-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");

QRegExp expressao()
{
    return QRegExp(QStringLiteral("^") + kOctetoPositivo + QStringLiteral("\\.") + kOcteto + QStringLiteral("\\.")
                       + kOcteto + QStringLiteral("\\.") + kOctetoPositivo + QStringLiteral("$"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}
}  // namespace

FrameIpRestricao::FrameIpRestricao(QWidget* parent) : QFrame(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_ip = new QLineEdit(this);
    m_ip->setObjectName(QStringLiteral("ledtIp"));
    m_ip->setValidator(new QRegExpValidator(expressao(), this));
    m_mais = new QPushButton(QStringLiteral("+"), this);
    m_menos = new QPushButton(QStringLiteral("-"), this);
    for (QPushButton* b : {m_mais, m_menos}) {
        b->setFixedSize(20, 20);
        // Inside a dialog, an auto-default button could be pressed by Enter typed in the address
        // field.
        b->setAutoDefault(false);
    }
    l->addWidget(new QLabel(tr("IP:"), this));
    l->addWidget(m_ip, 1);
    l->addWidget(m_mais);
    l->addWidget(m_menos);
    connect(m_menos, &QPushButton::clicked, this, &FrameIpRestricao::btnRemClicked);
}

bool FrameIpRestricao::enderecoValido(const QString& texto)
{
    QString t = texto;
    int pos = 0;
    QRegExpValidator v(expressao());
    // A half-typed address is Intermediate: the field lets it stand, but it counts as invalid
    // here.
    return v.validate(t, pos) == QValidator::Acceptable;
}

bool FrameIpRestricao::ipValido() const
{
    return enderecoValido(m_ip->text());
}

void FrameIpRestricao::btnRemClicked()
{
    emit removerIpRestricao(this);
}
