/*
 * Edits a reference point: name, description, a centre in degrees, minutes and seconds, a size in
 * metres and a list of action rows. From the six centro fields and the two spin boxes
 * recalcularCantos() derives the corner fields, which are read-only for the user and also hold the
 * values the corner getters return. Ok turns the action rows into the text poreacao, then accepts
 * the dialog if verificarDados() passes. limpar() leaves no action row and Ok refuses a form
 * without one, so adicionarItemAcao() has to run before the form can be accepted.
 */
#include "ui/areas/frmpontoreferencia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/alerts/sframeeventoitem.h"

namespace {

constexpr int kTipoLinhaAcao = 5;
constexpr int kLimiteDescricao = 255;
constexpr uint8_t kCatalogoSaidas = 83;  // 'S'

// Indexes into centro: latitude takes 0 to 2 and longitude 3 to 5, and both lado * 3 + i and
// centro + 3 depend on this order.
enum { latGrau, latMinuto, latSegundo, lonGrau, lonMinuto, lonSegundo };

QLineEdit* campo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QSpinBox* tamanho(QWidget* pai, const char* nome)
{
    auto* s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    // setValue() clamps to this range, so a smaller size given to setAltura() or setLargura() ends
    // up as 30.
    s->setRange(30, 10000000);
    return s;
}

// A whole number is clamped to the limit; anything else but an empty text or a lone "-" is
// emptied.
void corrigirGraus(QLineEdit* e, int limite)
{
    const QString t = e->text();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) {
        // With a limit of 90, 95 becomes 90 and -200 becomes -90, while 4x or 12.5 is emptied. A
        // lone minus sign may be the start of a negative number. setText() does not emit
        // textEdited, so the correction does not call itself.
        if (v < -limite)
            e->setText(QString::number(-limite));
        else if (v > limite)
            e->setText(QString::number(limite));
    } else if (!t.isEmpty() && t.trimmed() != QLatin1String("-")) {
        e->clear();
    }
}

// Takes three consecutive fields: degrees, minutes, seconds. The magnitude is summed first and the
// sign put on last, so that minutes and seconds lead away from zero on both sides: -23, 30 and 36
// give 23 + 0.5 + 0.01 = 23.51, returned as -23.51. Text that is no number counts as 0.
double grausDecimais(QLineEdit* const* c)
{
    const QString graus = c[0]->text().simplified();
    const double v = std::fabs(graus.toDouble()) + c[1]->text().simplified().toDouble() / 60.0
                     + c[2]->text().simplified().toDouble() / 3600.0;
    // The sign is read from the text because -00 has no value below zero to test: with 30 minutes
    // it has to give -0.5.
    return graus.startsWith(QLatin1Char('-')) ? -v : v;
}

}  // namespace

frmPontoReferencia::frmPontoReferencia(QWidget* parent, cliConf* conf)
    : QDialog(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), conf(conf)
{
    // montar() has to create and name the widgets before connectSlotsByName() looks for them, and
    // limpar() comes last to fill in the starting values. textEdited reports typing only, so
    // degrees put in by the setters or by limpar() are not clamped.
    montar();
    QMetaObject::connectSlotsByName(this);
    connect(tedtDescricao, &QTextEdit::textChanged, this, &frmPontoReferencia::tedtDescricao_textChanged);
    connect(centro[latGrau], &QLineEdit::textEdited, this, [this] { corrigirGraus(centro[latGrau], 90); });
    connect(centro[lonGrau], &QLineEdit::textEdited, this, [this] { corrigirGraus(centro[lonGrau], 180); });
    limpar();
}

void frmPontoReferencia::montar()
{
    setObjectName(QStringLiteral("dlgPontoReferencia"));
    setWindowTitle(tr("Salvar ponto de referência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar_ponto_referencia.png")));
    resize(649, 482);
    auto* vertical = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    vertical->addLayout(grade);

    ledtNome = campo(this, "ledtNome");
    // Allows unaccented letters, digits, white space and a few signs. An empty text matches too,
    // so verificarDados() has to refuse it.
    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), ledtNome));
    chkEmbarcavel = new QCheckBox(tr("&Embarcável"), this);
    chkEmbarcavel->setObjectName(QStringLiteral("chkEmbarcavel"));
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(ledtNome);
    linhaNome->addWidget(chkEmbarcavel);
    grade->addWidget(new QLabel(tr("Nome:"), this), 0, 0);
    grade->addLayout(linhaNome, 0, 1, 1, 3);
    tedtDescricao = new QTextEdit(this);
    tedtDescricao->setObjectName(QStringLiteral("tedtDescricao"));
    tedtDescricao->setAcceptRichText(false);
    tedtDescricao->setMaximumHeight(90);
    grade->addWidget(new QLabel(tr("Descrição:"), this), 1, 0);
    grade->addWidget(tedtDescricao, 1, 1, 1, 3);

    static const char* const nomes[6] = {"ledtLatCentralGrau",  "ledtLatCentralMinuto",  "ledtLatCentralSegundo",
                                         "ledtLongCentralGrau", "ledtLongCentralMinuto", "ledtLongCentralSegundo"};
    const QRegExp segundos(QStringLiteral("([0-5]{,1}[0-9]{1}(\\.[0-9]{,2}){,1})"));
    for (int lado = 0; lado < 2; ++lado) {
        auto* linha = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            QLineEdit* e = centro[lado * 3 + i] = campo(this, nomes[lado * 3 + i]);
            if (i == 1)
                e->setValidator(new QIntValidator(0, 59, e));
            else if (i == 2)
                e->setValidator(new QRegExpValidator(segundos, e));
            linha->addWidget(e);
            linha->addWidget(new QLabel(i == 0 ? QStringLiteral("°") : i == 1 ? QStringLiteral("'") : QStringLiteral("\""), this));
        }
        grade->addWidget(new QLabel(lado == 0 ? tr("Lat Central (-90/90):") : tr("Long Central (-180/180):"), this), 4,
                         lado * 2);
        grade->addLayout(linha, 4, lado * 2 + 1);
    }
    spbAltura = tamanho(this, "spbAltura");
    spbLargura = tamanho(this, "spbLargura");
    grade->addWidget(new QLabel(tr("Altura (m):"), this), 5, 0);
    grade->addWidget(spbAltura, 5, 1);
    grade->addWidget(new QLabel(tr("Largura (m): "), this), 5, 2);
    grade->addWidget(spbLargura, 5, 3);
    const auto canto = [this](const char* nome) {
        QLineEdit* e = campo(this, nome);
        e->setReadOnly(true);
        return e;
    };
    ledtLatSupEsq = canto("ledtLatSupEsq");
    ledtLongSupEsq = canto("ledtLongSupEsq");
    ledtLatInfDir = canto("ledtLatInfDir");
    ledtLongInfDir = canto("ledtLongInfDir");
    grade->addWidget(new QLabel(tr("Latitude sup. esq.:"), this), 6, 0);
    grade->addWidget(ledtLatSupEsq, 6, 1);
    grade->addWidget(new QLabel(tr("Longitude sup. esq.:"), this), 6, 2);
    grade->addWidget(ledtLongSupEsq, 6, 3);
    grade->addWidget(new QLabel(tr("Latitude inf. dir.:"), this), 7, 0);
    grade->addWidget(ledtLatInfDir, 7, 1);
    grade->addWidget(new QLabel(tr("Longitude inf. dir.:"), this), 7, 2);
    grade->addWidget(ledtLongInfDir, 7, 3);

    const auto linhaHorizontal = [this] {
        auto* l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    vertical->addWidget(linhaHorizontal());
    auto* linhaAcoes = new QHBoxLayout;
    linhaAcoes->addWidget(new QLabel(tr("Ações:"), this), 0, Qt::AlignTop);
    auto* fraAcao = new QFrame(this);
    fraAcao->setObjectName(QStringLiteral("fraAcao"));
    fraAcao->setFrameShape(QFrame::NoFrame);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setMinimumHeight(120);
    fraLinhas = new QFrame(rolagem);
    // Has to hold action rows and nothing else, because removerItemAcao() and on_btnOk_clicked()
    // take its count as the number of rows.
    vblDetalhesAcao = new QVBoxLayout(fraLinhas);
    vblDetalhesAcao->setAlignment(Qt::AlignTop);
    rolagem->setWidget(fraLinhas);
    (new QVBoxLayout(fraAcao))->addWidget(rolagem);
    linhaAcoes->addWidget(fraAcao, 1);
    vertical->addLayout(linhaAcoes, 1);
    vertical->addWidget(new QLabel(tr("* Funcionalidade específica para equipamentos da classe Carga/Mirabecksat"), this));
    vertical->addWidget(linhaHorizontal());
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    vertical->addLayout(botoes);

    setTabOrder(ledtNome, chkEmbarcavel);
    setTabOrder(chkEmbarcavel, tedtDescricao);
    QWidget* anterior = tedtDescricao;
    for (QWidget* w : {static_cast<QWidget*>(centro[0]), static_cast<QWidget*>(centro[1]), static_cast<QWidget*>(centro[2]),
                       static_cast<QWidget*>(centro[3]), static_cast<QWidget*>(centro[4]), static_cast<QWidget*>(centro[5]),
                       static_cast<QWidget*>(spbAltura), static_cast<QWidget*>(spbLargura), static_cast<QWidget*>(ok),
                       static_cast<QWidget*>(cancelar)}) {
        // Places w right after the widget before it, so the order of the list above is the order
        // in which Tab moves.
        setTabOrder(anterior, w);
        anterior = w;
    }
}

// ---- accessors

QString frmPontoReferencia::getNome() const { return ledtNome->text().simplified(); }
void frmPontoReferencia::setNome(const QString& v) { ledtNome->setText(v); }
QString frmPontoReferencia::getDescricao() const { return tedtDescricao->toPlainText().trimmed(); }
void frmPontoReferencia::setDescricao(const QString& v) { tedtDescricao->setPlainText(v); }
bool frmPontoReferencia::isEmbarcavel() const { return chkEmbarcavel->isChecked(); }
void frmPontoReferencia::setEmbarcavel(bool v) { chkEmbarcavel->setChecked(v); }
// The corners are kept only as the text that escreverCanto() writes, with six decimals:
// -23.51234567 comes back as -23.512346. An empty field reads as 0.
double frmPontoReferencia::getLatSupEsq() const { return ledtLatSupEsq->text().toDouble(); }
double frmPontoReferencia::getLongSupEsq() const { return ledtLongSupEsq->text().toDouble(); }
double frmPontoReferencia::getLatInfDir() const { return ledtLatInfDir->text().toDouble(); }
double frmPontoReferencia::getLongInfDir() const { return ledtLongInfDir->text().toDouble(); }
void frmPontoReferencia::setLatSupEsq(double v) { escreverCanto(ledtLatSupEsq, v); }
void frmPontoReferencia::setLongSupEsq(double v) { escreverCanto(ledtLongSupEsq, v); }
void frmPontoReferencia::setLatInfDir(double v) { escreverCanto(ledtLatInfDir, v); }
void frmPontoReferencia::setLongInfDir(double v) { escreverCanto(ledtLongInfDir, v); }
void frmPontoReferencia::setLatCentralGrau(const QString& v) { centro[latGrau]->setText(v); }
void frmPontoReferencia::setLatCentralMinuto(const QString& v) { centro[latMinuto]->setText(v); }
void frmPontoReferencia::setLatCentralSegundo(const QString& v) { centro[latSegundo]->setText(v); }
void frmPontoReferencia::setLongCentralGrau(const QString& v) { centro[lonGrau]->setText(v); }
void frmPontoReferencia::setLongCentralMinuto(const QString& v) { centro[lonMinuto]->setText(v); }
void frmPontoReferencia::setLongCentralSegundo(const QString& v) { centro[lonSegundo]->setText(v); }
void frmPontoReferencia::setAltura(int h) { spbAltura->setValue(h); }
// Shows the width plus 8 percent in whole metres: 100 becomes 108, and 60 becomes 60 + 480 / 100 =
// 64. A width read from the spin box and passed in again grows once more, from 108 to 116.
void frmPontoReferencia::setLargura(int w) { spbLargura->setValue(w + (w * 8) / 100); }

void frmPontoReferencia::escreverCanto(QLineEdit* campo, double v)
{
    campo->setText(QString::number(v, 'f', 6));
    campo->setStyleSheet(QStringLiteral("color: gray;"));
}

void frmPontoReferencia::limpar()
{
    while (vblDetalhesAcao->count() > 0) {
        // takeAt() hands over the layout item, and deleting that does not delete its widget, so
        // both are deleted, the widget first since it is reached through the item. The row is gone
        // at once, so this must not be called from a row's own signal.
        QLayoutItem* item = vblDetalhesAcao->takeAt(vblDetalhesAcao->count() - 1);
        delete item->widget();
        delete item;
    }
    setNome(tr("novo"));
    tedtDescricao->clear();
    chkEmbarcavel->setChecked(false);
    spbAltura->setValue(60);
    spbLargura->setValue(60);
    for (int lado = 0; lado < 2; ++lado) {
        // The minus sign matters although the value is zero: 30 minutes typed next to it give
        // -0.5.
        centro[lado * 3]->setText(QStringLiteral("-00"));
        centro[lado * 3 + 1]->setText(QStringLiteral("00"));
        centro[lado * 3 + 2]->setText(QStringLiteral("0.00"));
    }
}

void frmPontoReferencia::recalcularCantos()
{
    if (!ledtLatSupEsq)
        return;
    const double latitude = grausDecimais(centro);
    const double longitude = grausDecimais(centro + 3);
    // The size is halved because the centre is what is given: a height of 61 puts the edges 30.5 m
    // above and below it, and dividing by 2.0 keeps that half.
    const double meiaAltura = metrosParaGraus(spbAltura->value() / 2.0);
    const double meiaLargura = metrosParaGraus(spbLargura->value() / 2.0);
    // Latitude grows to the north and longitude to the east, so the upper left corner has the
    // larger latitude and the smaller longitude.
    escreverCanto(ledtLatSupEsq, latitude + meiaAltura);
    escreverCanto(ledtLatInfDir, latitude - meiaAltura);
    escreverCanto(ledtLongSupEsq, longitude - meiaLargura);
    escreverCanto(ledtLongInfDir, longitude + meiaLargura);
}

// ---- action rows

void frmPontoReferencia::adicionarItemAcao(QString eveacao)
{
    auto* linha = new sFrameEventoItem(fraLinhas, conf, kTipoLinhaAcao, 3);
    vblDetalhesAcao->addWidget(linha);
    // The code -1 is what on_btnOk_clicked() takes to mean no action.
    linha->cboEvento->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    linha->adicionarItens(conf->getAtuadores(kCatalogoSaidas, 1));
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(linha, &sFrameEventoItem::removerItemAcao, this, &frmPontoReferencia::removerItemAcao);
    // With linha as context object the connection ends when the row is destroyed, so the lambda
    // does not run on a dead pointer.
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (eveacao.isEmpty()) {
        // activated is emitted only for a choice by the user, so after setCurrentIndex() the row
        // has to be told by a direct call.
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveacao);
    }
}

// The last row stays.
void frmPontoReferencia::removerItemAcao(QWidget* w)
{
    if (vblDetalhesAcao->count() < 2 || !w)
        return;
    // The row leaves the layout at once, so the count and on_btnOk_clicked() no longer see it, but
    // it is destroyed later: the call comes from the row's own signal, and the sender must outlive
    // that.
    vblDetalhesAcao->removeWidget(w);
    w->deleteLater();
}

void frmPontoReferencia::tedtDescricao_textChanged()
{
    const QString texto = tedtDescricao->toPlainText();
    if (texto.size() < kLimiteDescricao)
        return;
    // setPlainText() emits textChanged, and a text cut to 255 characters is not below the limit,
    // so while connected this slot would call itself without end.
    disconnect(tedtDescricao, &QTextEdit::textChanged, this, &frmPontoReferencia::tedtDescricao_textChanged);
    QTextCursor cursor = tedtDescricao->textCursor();
    // setPlainText() puts the cursor back at the start, so its position is saved and restored,
    // held to the new end: after a paste that leaves it at 300 it goes to 255.
    const int posicao = std::min(cursor.position(), kLimiteDescricao);
    tedtDescricao->setPlainText(texto.left(kLimiteDescricao));
    cursor = tedtDescricao->textCursor();
    cursor.setPosition(posicao);
    tedtDescricao->setTextCursor(cursor);
    connect(tedtDescricao, &QTextEdit::textChanged, this, &frmPontoReferencia::tedtDescricao_textChanged);
}

void frmPontoReferencia::on_btnOk_clicked()
{
    SLOG(LOG_ES, "salvar()");
    if (vblDetalhesAcao->count() == 0) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Não há nenhuma ação!"));
        return;
    }
    SLOG(LOG_ES, "vblDetalhesAcao->count()=%d\n", vblDetalhesAcao->count());
    // Built anew on each Ok and before the checks, so that a form refused once does not add its
    // actions twice.
    poreacao.clear();
    for (int i = 0; i < vblDetalhesAcao->count(); ++i) {
        auto* linha = qobject_cast<sFrameEventoItem*>(vblDetalhesAcao->itemAt(i)->widget());
        if (!linha || linha->codigo() == QLatin1String("-1"))
            continue;
        if (!poreacao.isEmpty())
            poreacao += QLatin1Char(' ');
        // A stored item is taken over as it stands. The test is isNull(), so a text that is empty
        // but not null counts as stored too.
        if (const QString item = linha->itemGuardado(); !item.isNull()) {
            poreacao += item;
            continue;
        }
        // Spaces part the words of an item, so those inside a typed value become ^: code 7,
        // operator 1 and the value lento agora give 7 1 lento^agora. When the value is not
        // visible, the operator's index takes its place.
        poreacao += linha->codigo() + QLatin1Char(' ') + linha->dadoOperador() + QLatin1Char(' ');
        poreacao += linha->valorVisivel() ? linha->textoValor().trimmed().replace(QLatin1Char(' '), QLatin1Char('^'))
                                          : QString::number(linha->indiceOperador());
    }
    if (verificarDados())
        accept();
}

bool frmPontoReferencia::verificarDados()
{
    SLOG(LOG_ES, "verificarDados()");
    QString erro;
    // Tests only for empty fields; ranges are dealt with while typing. The first problem found is
    // the one reported. getNome() collapses white space, so a name of spaces alone is refused as
    // well.
    if (centro[latGrau]->text().isEmpty() || centro[latMinuto]->text().isEmpty() || centro[latSegundo]->text().isEmpty())
        erro = tr("Latitude inválida!");
    else if (centro[lonGrau]->text().isEmpty() || centro[lonMinuto]->text().isEmpty()
             || centro[lonSegundo]->text().isEmpty())
        erro = tr("Longitude inválida!");
    else if (getNome().isEmpty())
        erro = tr("Nome inválido!");
    if (erro.isEmpty())
        return true;
    conf->getApresentador().critico(this, tr("Erro"), erro);
    return false;
}
