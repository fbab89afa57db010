/*
 * Holds an area as a centre plus a size and derives its two corners from them. A change of the
 * centre or the size runs recalcularCantos(), which reads the fields, shifts the datum through
 * conf and writes the corners as placeholder text of read-only fields. The corner getters parse
 * that text again, so the widgets are the only store of these values. montar() has to run before
 * the rest of the constructor, because the other methods use the widgets it creates. OK closes the
 * dialog only when verificarDados() passes.
 */
#include "ui/onboard/frmareaavd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "platform/apresentador.h"
#include "ui/onboard/auxiliaresembarcados.h"

namespace {
constexpr int kMaxDescricao = 255;

QLineEdit* campo(const char* nome, bool leitura = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    return e;
}

// Empty, half-typed or non-numeric text counts as 0, so the corners can be recomputed while the
// user is still typing: "-" gives 0 and " 12.5 " gives 12.5.
double numeroOuZero(const QString& texto)
{
    bool ok = false;
    const double v = texto.simplified().toDouble(&ok);
    return ok ? v : 0;
}
}  // namespace

frmAreaAvd::frmAreaAvd(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    montar();
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tedtDescricao, &QPlainTextEdit::textChanged, this, &frmAreaAvd::leAreaAvdDescricao_textChanged);
    // textChanged fires for setText() as well, so the centre's setters move the corners just as
    // typing does.
    for (QLineEdit* e : {ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo, ledtLongCentralGrau,
                         ledtLongCentralMinuto, ledtLongCentralSegundo})
        connect(e, &QLineEdit::textChanged, this, &frmAreaAvd::recalcularCantos);
    for (QSpinBox* s : {spbAltura, spbLargura})
        connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, &frmAreaAvd::recalcularCantos);
    // textEdited comes from typing only. regraGrau() can therefore correct the field with
    // setText() without calling itself, and degrees given through the setters are not clamped.
    connect(ledtLatCentralGrau, &QLineEdit::textEdited, this, [this] { regraGrau(ledtLatCentralGrau, 90); });
    connect(ledtLongCentralGrau, &QLineEdit::textEdited, this, [this] { regraGrau(ledtLongCentralGrau, 180); });
    // Connected by hand, as connectSlotsByName() is not called for this dialog. Adding that call
    // would run the slot twice per click, since its name matches the button's object name.
    connect(btnOk, &QPushButton::clicked, this, &frmAreaAvd::on_btnOk_clicked);
    limpar();
    embarcados::validarNome(ledtNome);
    // Validators restrict typing; setText() is not checked against them.
    for (QLineEdit* e : {ledtLatCentralMinuto, ledtLongCentralMinuto})
        e->setValidator(new QIntValidator(0, 59, e));
    for (QLineEdit* e : {ledtLatCentralSegundo, ledtLongCentralSegundo})
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("([0-5]{,1}[0-9]{1}(\\.[0-9]{,2}){,1})")), e));
}

// The widgets are created without a parent and become the dialog's children once the grid and the
// button row are added to the layout set on it, so the dialog deletes them.
void frmAreaAvd::montar()
{
    setObjectName(QStringLiteral("dlgAreaAvd"));
    setWindowTitle(tr("Salvar área AVD"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar_area_avd.png")));
    resize(649, 482);
    ledtNome = campo("ledtNome");
    tedtDescricao = new QPlainTextEdit;
    tedtDescricao->setObjectName(QStringLiteral("tedtDescricao"));
    // The text of the four corner fields stays empty: their values live in the placeholder, see
    // escreverCanto().
    ledtLatSupEsq = campo("ledtLatSupEsq", true);
    ledtLongSupEsq = campo("ledtLongSupEsq", true);
    ledtLatInfDir = campo("ledtLatInfDir", true);
    ledtLongInfDir = campo("ledtLongInfDir", true);
    ledtLatCentralGrau = campo("ledtLatCentralGrau");
    ledtLatCentralMinuto = campo("ledtLatCentralMinuto");
    ledtLatCentralSegundo = campo("ledtLatCentralSegundo");
    ledtLongCentralGrau = campo("ledtLongCentralGrau");
    ledtLongCentralMinuto = campo("ledtLongCentralMinuto");
    ledtLongCentralSegundo = campo("ledtLongCentralSegundo");
    spbAltura = new QSpinBox;
    spbLargura = new QSpinBox;
    spbAltura->setObjectName(QStringLiteral("spbAltura"));
    spbLargura->setObjectName(QStringLiteral("spbLargura"));
    // setValue() clamps to this range, so setAltura(10) leaves 30.
    for (QSpinBox* s : {spbAltura, spbLargura})
        s->setRange(30, 10000000);

    auto* grade = new QGridLayout;
    grade->setSpacing(6);
    grade->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [](const QString& t) { return new QLabel(t); };
    grade->addWidget(rotulo(tr("Nome:")), 0, 0);
    grade->addWidget(ledtNome, 0, 1, 1, 3);
    grade->addWidget(rotulo(tr("Descrição:")), 1, 0, Qt::AlignTop | Qt::AlignLeft);
    grade->addWidget(tedtDescricao, 1, 1, 1, 3);
    grade->addWidget(rotulo(tr("Latitude sup. esq.:")), 2, 0);
    grade->addWidget(ledtLatSupEsq, 2, 1);
    grade->addWidget(rotulo(tr("Longitude sup. esq.:")), 2, 2);
    grade->addWidget(ledtLongSupEsq, 2, 3);
    grade->addWidget(rotulo(tr("Latitude inf. dir.:")), 3, 0);
    grade->addWidget(ledtLatInfDir, 3, 1);
    grade->addWidget(rotulo(tr("Longitude inf. dir.:")), 3, 2);
    grade->addWidget(ledtLongInfDir, 3, 3);
    // The row it returns has no parent until addLayout() puts it in the grid.
    auto centro = [](QLineEdit* g, QLineEdit* m, QLineEdit* s) {
        auto* l = new QHBoxLayout;
        l->addWidget(g);
        l->addWidget(new QLabel(QStringLiteral("°")));
        l->addWidget(m);
        l->addWidget(new QLabel(QStringLiteral("'")));
        l->addWidget(s);
        l->addWidget(new QLabel(QStringLiteral("\"")));
        return l;
    };
    grade->addWidget(rotulo(tr("Latitude central:")), 4, 0);
    grade->addLayout(centro(ledtLatCentralGrau, ledtLatCentralMinuto, ledtLatCentralSegundo), 4, 1);
    grade->addWidget(rotulo(tr("Longitude central:")), 4, 2);
    grade->addLayout(centro(ledtLongCentralGrau, ledtLongCentralMinuto, ledtLongCentralSegundo), 4, 3);
    grade->addWidget(rotulo(tr("Altura (m):")), 5, 0);
    grade->addWidget(spbAltura, 5, 1);
    grade->addWidget(rotulo(tr("Largura (m):")), 5, 2);
    grade->addWidget(spbLargura, 5, 3);

    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    auto* v = new QVBoxLayout(this);
    v->setSpacing(6);
    v->setContentsMargins(9, 9, 9, 9);
    v->addLayout(grade);
    v->addLayout(botoes);
}

void frmAreaAvd::limpar()
{
    ledtNome->setText(tr("Nova area AVD"));
    tedtDescricao->clear();
    spbLargura->setValue(241);
    spbAltura->setValue(209);
    // The minus of "-00" counts although the number is 0: recalcularCantos() takes the sign from
    // the text, so entering only 30 minutes gives -0.5 degrees, not 0.5.
    ledtLatCentralGrau->setText(QStringLiteral("-00"));
    ledtLatCentralMinuto->setText(QStringLiteral("00"));
    ledtLatCentralSegundo->setText(QStringLiteral("0.00"));
    ledtLongCentralGrau->setText(QStringLiteral("-00"));
    ledtLongCentralMinuto->setText(QStringLiteral("00"));
    ledtLongCentralSegundo->setText(QStringLiteral("0.00"));
    // Fields that already held these values emit no change signal, so corners written through
    // setLatSupEsq() and the like would otherwise survive the reset.
    recalcularCantos();
}

// Runs of blanks collapse to one and the ends are trimmed, so a name made of spaces counts as
// empty in verificarDados().
QString frmAreaAvd::getNome() const { return ledtNome->text().simplified(); }
void frmAreaAvd::setNome(const QString& v) { ledtNome->setText(v); }
QString frmAreaAvd::getDescricao() const { return tedtDescricao->toPlainText().trimmed(); }
void frmAreaAvd::setDescricao(const QString& v) { tedtDescricao->setPlainText(v); }
double frmAreaAvd::getLatSupEsq() const { return lerCanto(ledtLatSupEsq); }
double frmAreaAvd::getLongSupEsq() const { return lerCanto(ledtLongSupEsq); }
double frmAreaAvd::getLatInfDir() const { return lerCanto(ledtLatInfDir); }
double frmAreaAvd::getLongInfDir() const { return lerCanto(ledtLongInfDir); }
// The corner setters write the corner alone and leave the centre and the size as they are; the
// next recalcularCantos() overwrites what they wrote.
void frmAreaAvd::setLatSupEsq(double v) { escreverCanto(ledtLatSupEsq, v); }
void frmAreaAvd::setLongSupEsq(double v) { escreverCanto(ledtLongSupEsq, v); }
void frmAreaAvd::setLatInfDir(double v) { escreverCanto(ledtLatInfDir, v); }
void frmAreaAvd::setLongInfDir(double v) { escreverCanto(ledtLongInfDir, v); }
void frmAreaAvd::setLatCentralGrau(const QString& v) { ledtLatCentralGrau->setText(v); }
void frmAreaAvd::setLatCentralMinuto(const QString& v) { ledtLatCentralMinuto->setText(v); }
void frmAreaAvd::setLatCentralSegundo(const QString& v) { ledtLatCentralSegundo->setText(v); }
void frmAreaAvd::setLongCentralGrau(const QString& v) { ledtLongCentralGrau->setText(v); }
void frmAreaAvd::setLongCentralMinuto(const QString& v) { ledtLongCentralMinuto->setText(v); }
void frmAreaAvd::setLongCentralSegundo(const QString& v) { ledtLongCentralSegundo->setText(v); }
void frmAreaAvd::setAltura(int metros) { spbAltura->setValue(metros); }
void frmAreaAvd::setLargura(int metros) { spbLargura->setValue(metros); }

// Corners go through text with six decimals, so a getter returns the value rounded to that, and 0
// while nothing has been written.
double frmAreaAvd::lerCanto(const QLineEdit* e) { return numeroOuZero(e->placeholderText()); }
void frmAreaAvd::escreverCanto(QLineEdit* e, double v) { e->setPlaceholderText(QString::number(v, 'f', 6)); }

// The datum shift is applied to the signed centre, so a southern or western centre gets the
// shift of its own position, not the mirrored one's.
void frmAreaAvd::recalcularCantos()
{
    const QString grauLat = ledtLatCentralGrau->text().simplified();
    const QString grauLong = ledtLongCentralGrau->text().simplified();
    // Minutes and seconds add to the magnitude and the sign comes last. For -23, 33 and 1.80 this
    // is 23 + 0.55 + 0.0005 = 23.5505, later negated; adding them to -23 directly would give
    // -22.4495.
    const double magLat = qAbs(numeroOuZero(grauLat)) + numeroOuZero(ledtLatCentralMinuto->text()) / 60 +
                          numeroOuZero(ledtLatCentralSegundo->text()) / 3600;
    const double magLong = qAbs(numeroOuZero(grauLong)) + numeroOuZero(ledtLongCentralMinuto->text()) / 60 +
                           numeroOuZero(ledtLongCentralSegundo->text()) / 3600;
    // Without a degree there is no centre, so the previous corners stay. limpar() passes here
    // while it fills the fields of a new dialog one after another.
    if (grauLat.isEmpty() || grauLong.isEmpty())
        return;
    // The sign is read from the text because the number 0 parsed from "-00" would not compare as
    // negative.
    const double lat = grauLat.startsWith(QLatin1Char('-')) ? -magLat : magLat;
    const double lon = grauLong.startsWith(QLatin1Char('-')) ? -magLong : magLong;
    double latSad = lat, longSad = lon;
    conf->wgs84ParaSad69(lat, lon, &latSad, &longSad);
    // Half the size goes to each side of the centre; dividing by 2.0 keeps the half metre, so 209
    // gives 104.5. The upper left corner has the larger latitude and the smaller longitude.
    const double meiaAltura = metrosParaGraus(spbAltura->value() / 2.0);
    const double meiaLargura = metrosParaGraus(spbLargura->value() / 2.0);
    escreverCanto(ledtLatSupEsq, latSad + meiaAltura);
    escreverCanto(ledtLatInfDir, latSad - meiaAltura);
    escreverCanto(ledtLongSupEsq, longSad - meiaLargura);
    escreverCanto(ledtLongInfDir, longSad + meiaLargura);
}

// Keeps typed degrees within plus or minus limite: with 90, "95" becomes "90" and "-95" becomes
// "-90". Text within the limit is not rewritten, which preserves the sign of "-00".
void frmAreaAvd::regraGrau(QLineEdit* edit, int limite)
{
    const QString texto = edit->text();
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (ok) {
        if (v < -limite)
            edit->setText(QString::number(-limite));
        else if (v > limite)
            edit->setText(QString::number(limite));
    } else if (!texto.isEmpty() && texto.trimmed() != QLatin1String("-")) {
        // Reached by text that is no integer. An empty field and a lone minus are spared above, or
        // a negative degree could not be started.
        edit->clear();
    }
}

void frmAreaAvd::leAreaAvdDescricao_textChanged()
{
    if (tedtDescricao->toPlainText().size() < kMaxDescricao)
        return;
    // setPlainText() emits textChanged again, and the cut text, exactly 255 long, would still pass
    // the length test above. Left connected, the slot would call itself without end.
    disconnect(tedtDescricao, &QPlainTextEdit::textChanged, this, &frmAreaAvd::leAreaAvdDescricao_textChanged);
    QTextCursor cursor = tedtDescricao->textCursor();
    // setPlainText() puts the cursor back at the start, so its position is kept, limited to the
    // end of the cut text.
    const int posicao = qMin(cursor.position(), kMaxDescricao);
    tedtDescricao->setPlainText(tedtDescricao->toPlainText().left(kMaxDescricao));
    cursor = tedtDescricao->textCursor();
    cursor.setPosition(posicao);
    tedtDescricao->setTextCursor(cursor);
    connect(tedtDescricao, &QPlainTextEdit::textChanged, this, &frmAreaAvd::leAreaAvdDescricao_textChanged);
}

bool frmAreaAvd::verificarDados()
{
    // Returns false so that each check can show its message and leave in one statement.
    auto falha = [this](const QString& texto) {
        conf->getApresentador().critico(this, tr("Erro"), texto);
        return false;
    };
    if (ledtLatCentralGrau->text().isEmpty() || ledtLatCentralMinuto->text().isEmpty() ||
        ledtLatCentralSegundo->text().isEmpty())
        return falha(tr("Latitude inválida!"));
    if (ledtLongCentralGrau->text().isEmpty() || ledtLongCentralMinuto->text().isEmpty() ||
        ledtLongCentralSegundo->text().isEmpty())
        return falha(tr("Longitude inválida!"));
    if (getNome().isEmpty())
        return falha(tr("Nome não pode ser nulo!"));
    // Multiplied in 64 bits: two sides of 10000000 give 100000000000000, beyond a 32-bit int.
    const qint64 area = qint64(spbLargura->value()) * qint64(spbAltura->value());
    // An area equal to the minimum passes, and the initial minimum of 0 lets every size through.
    if (areaMinima > double(area))
        return falha(tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²").arg(areaMinima).arg(area));
    return true;
}

void frmAreaAvd::on_btnOk_clicked()
{
    if (verificarDados())
        accept();
}
