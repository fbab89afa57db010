/*
 * Parses a macro string into labels and input fields, shows them row by row and composes the reply
 * on OK. The constructor runs processarMacro, which sorts the elements into screen order and hands
 * each to criarCampo. That method appends to widgets and tipos together, so an index means the
 * same element in both. btnOk_clicked walks the two in that order, takes each field's text from
 * valor, stores the result in mensagem and accepts the dialog.
 */
#include "ui/macros/frmenviarformulariotmcd.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "base/sdebug.h"

frmEnviarFormularioTMCD::frmEnviarFormularioTMCD(const QString& placa, const QString& nomeMacro, const QString& macro,
                                                 QWidget* parent)
    : QDialog(parent), nomeMacro(nomeMacro)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowTitle(placa + QStringLiteral(" - ") + nomeMacro);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnEnviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setDefault(true);
    chkTodosEmBranco = new QCheckBox(
        tr("Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada."), this);
    chkTodosEmBranco->setObjectName(QStringLiteral("chkTodosEmBranco"));
    principal = new QVBoxLayout(this);
    connect(btnEnviar, &QPushButton::clicked, this, &frmEnviarFormularioTMCD::btnOk_clicked);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // This has to come after principal and chkTodosEmBranco exist, since criarCampo uses both, and
    // before the footer is added: linha() takes an item's index in principal as its display line,
    // so a footer already there would be taken for a row.
    processarMacro(macro);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnEnviar);
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    principal->addWidget(chkTodosEmBranco);
    principal->addLayout(botoes);
}

// Labels are the "*"-separated pieces of each display line, fields come from the descriptors;
// all are put in screen order (line, then column; a label before a field of the same place).
void frmEnviarFormularioTMCD::processarMacro(const QString& macro)
{
    numeroGrupo = macro.left(2).toInt();
    numeroBotao = macro.mid(2, 2).toInt();
    // Drops everything up to the second colon. "010501:Carga:Peso*[..." gives group 1, button 5
    // and leaves "Peso*[..."; the name in between is not read here, as the constructor received it
    // separately.
    QString resto = macro;
    for (int i = 0; i < 2; ++i) {
        const int doisPontos = resto.indexOf(QLatin1Char(':'));
        if (doisPontos >= 0)
            resto = resto.mid(doisPontos + 1);
    }
    const QStringList partes = resto.split(QLatin1Char('['));
    const QString exibido = partes.at(0);
    const QString descritores = partes.value(1);
    QList<elemento> elementos;
    auto inserir = [&elementos](const elemento& e) {
        int i = 0;
        // With "<=" an element goes after those of equal key. The labels of a line are inserted
        // before its fields, so on a tie the label comes first.
        while (i < elementos.size() && elementos.at(i).chave() <= e.chave())
            ++i;
        elementos.insert(i, e);
    };
    // Without descriptors the whole text is a single label in row 0, and the message later
    // consists of its header alone.
    if (descritores.isEmpty()) {
        inserir({QStringLiteral("L"), 0, 0, 0, 0, QString(exibido).replace(QLatin1Char('|'), QLatin1Char('\n'))});
    } else {
        QStringList lista;
        // The minus one leaves the character after the last descriptor out of the count: 17
        // characters give 16 / 8 = 2 descriptors.
        for (int i = 0; i < (descritores.size() - 1) / 8; ++i)
            lista << descritores.mid(i * 8, 8);
        const QStringList linhas = exibido.split(QLatin1Char('|'));
        for (int i = 0; i < linhas.size(); ++i) {
            const QString& l = linhas.at(i);
            int coluna = 0;
            const QStringList rotulos = l.split(QLatin1Char('*'));
            for (int j = 0; j < rotulos.size(); ++j) {
                inserir({QStringLiteral("L"), 0, 0, i, coluna, rotulos.at(j)});
                // In "Peso*kg" the first piece is at column 0 and, with the asterisk at index 4,
                // the second at 5, so a field of column 4 falls between them.
                coluna = l.indexOf(QLatin1Char('*'), coluna + 1) + 1 + 2 * j;
            }
            for (const QString& d : qAsConst(lista))
                if (d.left(2).toInt() == i)
                    inserir({d.mid(4, 1), d.mid(5, 2).toInt(), d.mid(7, 1).toInt(), i, d.mid(2, 2).toInt(), QString()});
        }
    }
    for (const elemento& e : qAsConst(elementos))
        criarCampo(e);
}

QBoxLayout* frmEnviarFormularioTMCD::linha(int indice)
{
    // Creates the missing rows up to indice, so a row can be asked for in any order.
    while (principal->count() <= indice)
        principal->addLayout(new QHBoxLayout);
    return qobject_cast<QBoxLayout*>(principal->itemAt(indice)->layout());
}

// Numeric fields take digits only, up to the descriptor's size.
void frmEnviarFormularioTMCD::criarCampo(const elemento& e)
{
    if (e.tipo.isEmpty())
        return;
    QWidget* w = nullptr;
    if (e.tipo == QLatin1String("L")) {
        w = new QLabel(e.texto, this);
    } else if (e.tipo == QLatin1String("D")) {
        w = new QDateEdit(this);
    } else if (e.tipo == QLatin1String("H")) {
        auto* h = new QTimeEdit(this);
        h->setDisplayFormat(QStringLiteral("HH:mm"));
        w = h;
    } else {
        auto* t = new QLineEdit(this);
        t->setMaxLength(qMax(1, e.tamanho));  // a size of 0 is hidden below
        if (e.tipo == QLatin1String("N"))
            t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), t));
        w = t;
    }
    QBoxLayout* row = linha(e.linha);
    // widgets and tipos must grow together, and a field's blank box must be the very next entry,
    // because valor looks for it at i + 1.
    widgets << w;
    tipos += e.tipo.at(0);
    row->addWidget(w);
    if (e.tipo == QLatin1String("L"))
        return;
    auto* branco = new QCheckBox(this);
    branco->setToolTip(tr("Em branco  "));
    // Checking the box only disables the field; what was typed stays and returns when the box is
    // cleared.
    connect(branco, &QCheckBox::toggled, w, &QWidget::setDisabled);
    // The common box drives the single ones both ways, so clearing it also clears boxes that were
    // checked one by one.
    connect(chkTodosEmBranco, &QCheckBox::toggled, branco, &QCheckBox::setChecked);
    widgets << branco;
    tipos += QLatin1Char('L');
    row->addWidget(branco);
    // A hidden field stays in widgets and still adds its empty value and "|" to the message, so
    // the values after it keep their positions.
    if (qobject_cast<QLineEdit*>(w) && e.tamanho == 0) {
        w->hide();
        branco->hide();
    }
}

// The value of the field at `i`, blank when its box (the next entry) is checked.
QString frmEnviarFormularioTMCD::valor(int i) const
{
    const auto* branco = qobject_cast<const QCheckBox*>(widgets.value(i + 1));
    if (branco && branco->isChecked())
        return QString();
    const QWidget* w = widgets.at(i);
    switch (tipos.at(i).toLatin1()) {
    case 'C': return qobject_cast<const QLineEdit*>(w)->text();
    case 'D': return qobject_cast<const QDateEdit*>(w)->date().toString(QStringLiteral("dd/MM/yy"));
    case 'H': return qobject_cast<const QTimeEdit*>(w)->time().toString(QStringLiteral("HH:mm"));
    case 'N': {
        QString n = qobject_cast<const QLineEdit*>(w)->text();
        // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0".
        while (n.size() > 1 && n.startsWith(QLatin1Char('0')))
            n.remove(0, 1);
        return n;
    }
    default: return QString();
    }
}

void frmEnviarFormularioTMCD::btnOk_clicked()
{
    SLOG(LOG_ES, " %s\n", "btnOk_clicked()");
    // Group 1, button 5 and the name "Carga", with the values 12 and a blank, give
    // "010501:Carga:12||".
    mensagem = QString::asprintf("%02d%02d01:", numeroGrupo, numeroBotao) + nomeMacro + QLatin1Char(':');
    for (int i = 0; i < widgets.size(); ++i)
        if (QStringLiteral("CDHN").contains(tipos.at(i)))
            mensagem += valor(i) + QLatin1Char('|');
    accept();
}
