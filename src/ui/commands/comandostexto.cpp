// Free texts to the driver: the one-line keypad text with its character counter, and the TD50
// display's multi-line editor. Both send request 11.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/macros/frmtextolivretd50.h"

namespace {
constexpr uint64_t kDireitoTextoLivre = 0x20;
// Compared with the vehicle's two serial accessory codes; a match on either one is enough for the
// longer limit.
constexpr uint8_t kTecladoLongo = 235;  // serial accessory: the keypad takes 160 characters
constexpr uint8_t kDisplayCurto = 202;  // serial accessory: the TD50 display takes 230
}  // namespace

void comandosGrade::textoLivreTeclado(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoTextoLivre))
        return;
    const dadosVeiculo vei = conf->getVeiculo(q.veioid());
    // Settles the length limit and its hint together: 160 with the long keypad on either port,
    // otherwise 125. The two expressions below must keep the same numbers.
    const bool longo = vei.getVeiserial0() == kTecladoLongo || vei.getVeiserial1() == kTecladoLongo;
    dialogoComando d(&grade, tabelaMonitor::tr("Texto Livre"));
    auto* campo = new QLineEdit(&d);
    campo->setObjectName(QStringLiteral("texto"));
    campo->setMaxLength(longo ? 160 : 125);
    campo->setToolTip(longo ? tabelaMonitor::tr("Máximo de 160 caracteres") : tabelaMonitor::tr("Máximo de 125 caracteres"));
    // Lets through unaccented letters, digits, white space and ! ? * . ( ) - _ and blocks other
    // characters as they are typed, so an accented letter does not enter the field. The outer star
    // also accepts an empty text.
    campo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), campo));
    auto* contador = new QLabel(&d);
    contador->setObjectName(QStringLiteral("contador"));
    // The counting slot belongs to the grid, not to this dialog, so the grid must be given the
    // label before the slot is called or connected.
    grade.setContadorTextoLivre(contador);
    grade.textoLivreAlterado(QString());  // the count in the operator's language from the start
    // The slot gets the whole text at each change, so typing, deleting and pasting update the
    // counter alike.
    QObject::connect(campo, &QLineEdit::textChanged, &grade, &tabelaMonitor::textoLivreAlterado);
    QObject::connect(campo, &QLineEdit::returnPressed, d.ok, &QPushButton::click);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Texto")));
    linha->addWidget(campo);
    coluna->addLayout(linha);
    coluna->addWidget(contador);
    coluna->addLayout(d.linhaBotoes());
    // The text is sent as typed, inner and outer spaces included.
    if (d.executar() && q.enviavel())
        emit grade.textoLivreTeclado(&grade, q.veioid(), campo->text());
}

void comandosGrade::textoLivreTD50(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoTextoLivre) || q.veioid() == 0)
        return;
    // The accessory is looked up before the editor opens, since its limit is fixed at
    // construction: 230 characters with the accessory, 900 without it.
    frmTextoLivreTD50 editor(&grade, conf->temAcessorioSerial(q.veioid(), kDisplayCurto) ? 230 : 900, conf);
    // The editor's text leaves by the same signal as the keypad's, so a change to that signal
    // touches both commands.
    if (editor.exec() == QDialog::Accepted && q.enviavel())
        emit grade.textoLivreTeclado(&grade, q.veioid(), editor.getTexto());
}
