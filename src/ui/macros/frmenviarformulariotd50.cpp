/*
 * Turns the text template of a macro into input widgets and, after OK, reads them back as one
 * string. setMacro sends each template line through processarLinhaMacro, which has criarCampo
 * build the widgets and appends a campoFormulario per field to campos in reading order. That list
 * drives the rest: on_btnOk_clicked checks its mandatory entries and criarMensagem writes its
 * values in the same order, both casting the widget by tipoCampo. setDadosEnvio works apart from
 * this: it fills the response combo, whose slot keeps oidResposta in step, and enables OK by
 * vehicle model.
 */
#include "ui/macros/frmenviarformulariotd50.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QTimeEdit>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosmacrotd50.h"
#include "ui/macros/textomacrotd50.h"
#include "ui_frmenviarformulariotd50.h"
#include "ui/common/relogiooperador.h"

namespace {
// setDadosEnvio keeps OK disabled for a vehicle of this equipment model.
constexpr uint8_t kModeloSemEnvio = 22;
// criarMensagem writes one of these characters for a radio button (first pair) or a check box
// (second pair). The validators of the text fields accept none of them, so typed text cannot be
// mistaken for a state.
const QChar kSelecionado(0x90), kNaoSelecionado(0x8F), kMarcado(0x8E), kNaoMarcado(0x8D);

// Called only for types 0 to 2, so the default branch is type 2, text.
QString mensagemObrigatorio(uint8_t tipo)
{
    switch (tipo) {
    case 0: return frmEnviarFormularioTD50::tr("O campo decimal é obrigatório, por favor preencha-o.");
    case 1: return frmEnviarFormularioTD50::tr("O campo numérico é obrigatório, por favor preencha-o.");
    default: return frmEnviarFormularioTD50::tr("O campo texto é obrigatório, por favor preencha-o.");
    }
}

// What a log line may show of the message: the password fields' values masked.
QString mascarar(const QList<frmEnviarFormularioTD50::campoFormulario>& campos, const QString& mensagem)
{
    // Value i belongs to field i because criarMensagem ends each value with "^" and no field
    // validator lets that character in. The final "^" leaves one empty piece at the end, which the
    // bound on campos.size() keeps out of the loop.
    QStringList valores = mensagem.split(QLatin1Char('^'));
    for (int i = 0; i < campos.size() && i < valores.size(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(campos.at(i).widget); e && e->echoMode() == QLineEdit::Password)
            valores[i] = QString(valores.at(i).size(), QLatin1Char('*'));
    return valores.join(QLatin1Char('^'));
}
}  // namespace

frmEnviarFormularioTD50::frmEnviarFormularioTD50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgEnviarFormularioTD50>()), conf(conf)
{
    SLOG(LOG_TESTE, " %s\n", "Criando objeto macro");
    // setupUi also connects the on_btnOk_clicked and on_cmbResposta_currentIndexChanged slots by
    // name, so renaming a slot or its widget breaks the connection without a compile error.
    ui->setupUi(this);
    layoutFormulario = new QVBoxLayout(ui->frmPrincipal);
    adjustSize();
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
frmEnviarFormularioTD50::~frmEnviarFormularioTD50() = default;

void frmEnviarFormularioTD50::setDadosEnvio(uint32_t id, const QList<QStringList>& linhas, uint32_t veioid)
{
    mttdoid = id;
    veiculo = conf->getVeiculo(veioid);
    listaLayout = linhas;
    carregarMacrosResposta();
    ui->btnOk->setEnabled(veiculo.getVeiEquipModelo() != kModeloSemEnvio);
}

// Rows and fields are only appended, so a form object serves one macro: a second call would put
// its fields, and their values in the message, after those of the first.
void frmEnviarFormularioTD50::setMacro(const dadosMacroTd50& macro)
{
    setWindowTitle(tr("Enviar formulário TD50 - ") + macro.getMttdnome());
    processarMacro(macro.getMttdmacro());
}

void frmEnviarFormularioTD50::processarMacro(const QString& macro)
{
    SLOG(LOG_TESTE, " %s\n", "processarMacro()");
    SLOG(LOG_TESTE, " Macro %s\n", SL1(macro));
    for (const QString& linha : macro.split(QLatin1Char('\n')))
        processarLinhaMacro(textoMacroTd50::normalizarMarcadores(linha));
}

// Text becomes labels in front of the field that follows it; every "[x,nnn]" a field.
void frmEnviarFormularioTD50::processarLinhaMacro(const QString& linha)
{
    SLOG(LOG_TESTE, " %s\n", "processarLinhaMacro()");
    if (linha.isEmpty())
        return;
    auto* fila = new QHBoxLayout();
    QString rotulo;
    for (int i = 0; i < linha.size();) {
        const QChar c = linha.at(i);
        // A marker is exactly seven characters: bracket, letter, separator, three digits, bracket.
        // In "Peso [N,005]" it starts at 5, the letter is at 6, the digits at 8 to 10 and the
        // closing bracket at 11, which gives a numeric field of at most 5 characters labelled
        // "Peso ".
        if (c == QLatin1Char('[') && i + 6 < linha.size() && linha.at(i + 6) == QLatin1Char(']')) {
            bool ok = false;
            const int numero = linha.mid(i + 3, 3).toInt(&ok);
            campoFormulario campo{};
            // For an unknown letter the marker is skipped and rotulo is kept, so the text on both
            // sides of it joins into one label.
            if (QWidget* w = criarCampo(linha.at(i + 1).toLatin1(), ok ? numero : 0, &campo)) {
                fila->addWidget(new QLabel(rotulo, this));
                fila->addWidget(w);
                campos << campo;
                rotulo.clear();
            }
            i += 7;
            continue;
        }
        // A bracket that opens no marker is dropped from the label; the text after it stays.
        if (c != QLatin1Char('['))
            rotulo += c;
        ++i;
    }
    if (!rotulo.isEmpty())
        fila->addWidget(new QLabel(rotulo, this));
    fila->addStretch();
    // Adding the row moves its widgets under frmPrincipal, so the radio buttons of all rows share
    // one parent and exclude each other.
    layoutFormulario->addLayout(fila);
}

// The widget of one field letter, or nullptr for a letter that is no field.
QWidget* frmEnviarFormularioTD50::criarCampo(char letra, int tamanho, campoFormulario* campo)
{
    static const QString texto = QStringLiteral("(([a-z]|[A-Z]|[0-9]|[:!?$@%\\(\\)\\-\\*/=,\\.\\s])*)");
    static const QString digitos = QStringLiteral("[0-9]*");
    static const QString decimal = QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)");
    // An upper-case letter makes the field mandatory, except that "l" and "s" are mandatory in
    // either case and "e" in neither.
    const bool maiuscula = letra >= 'A' && letra <= 'Z';
    auto edicao = [&](const QString& expressao, uint8_t tipo, bool obrigatorio) {
        auto* e = new QLineEdit(this);
        e->setValidator(new QRegExpValidator(QRegExp(expressao), this));
        e->setMaxLength(tamanho);
        e->setMinimumSize(150, 29);
        *campo = {tipo, e, obrigatorio};
        return e;
    };
    switch (letra) {
    case 'c': case 'C': return edicao(texto, 2, maiuscula);
    case 'n': case 'N': return edicao(digitos, 1, maiuscula);
    case 'f': case 'F': return edicao(decimal, 0, maiuscula);
    case 'l': case 'L': return edicao(digitos, 1, true);
    case 's': case 'S': {
        // A password has the same type as a plain number; its echo mode is the only thing mascarar
        // can tell it by, so it must stay set for the value to be masked in the log.
        QLineEdit* e = edicao(digitos, 1, true);
        e->setEchoMode(QLineEdit::Password);  // a password is not shown on screen
        return e;
    }
    case 'd': case 'D': {
        // Date and time fields start filled in, so they have a value from the start and the OK
        // check passes over them.
        auto* d = new QDateEdit(relogioOperador::hoje(), this);
        d->setCalendarPopup(true);
        *campo = {5, d, maiuscula};
        return d;
    }
    case 'h': case 'H': {
        auto* h = new QTimeEdit(relogioOperador::horaAtual(), this);
        h->setDisplayFormat(QStringLiteral("HH:mm"));
        *campo = {6, h, maiuscula};
        return h;
    }
    case 'r': case 'R': {
        auto* r = new QRadioButton(this);
        *campo = {3, r, maiuscula};
        return r;
    }
    case 'e': case 'E': {
        auto* e = new QCheckBox(this);
        *campo = {4, e, false};
        return e;
    }
    default: return nullptr;
    }
}

// "Nenhuma", "Texto livre", then each key of the layout whose macro has a recorded name.
void frmEnviarFormularioTD50::carregarMacrosResposta()
{
    SLOG(LOG_TESTE, " %s\n", "carregarMacrosResposta()");
    // idsResposta and textos run in parallel, and the ids must be complete before the combo is
    // filled: addItems on the empty combo already selects entry 0 and fires the slot that reads
    // them.
    idsResposta = QStringList{QStringLiteral("0"), QStringLiteral("-1")};
    QStringList textos{tr("Nenhuma"), tr("Texto livre")};
    // value() gives an empty string past the end of a short row, so a row without column 1 is
    // skipped and one without column 5 counts as 0 there.
    for (const QStringList& l : qAsConst(listaLayout)) {
        SLOG(LOG_TESTE, " oid=%s\n", SL1(l.value(3)));
        if (l.value(5).toInt() != 0 || l.value(1).isEmpty())
            continue;
        QString nome;
        conf->getMacroTd50Atual(l.value(3).toUInt(), nome);
        if (!nome.isEmpty()) {
            idsResposta << l.value(3);
            textos << nome;
        }
    }
    ui->cmbResposta->clear();
    ui->cmbResposta->addItems(textos);
    ui->cmbResposta->setCurrentIndex(0);
}

void frmEnviarFormularioTD50::on_cmbResposta_currentIndexChanged(int index)
{
    SLOG(LOG_TESTE, " %s\n", "on_cmbResposta_currentIndexChanged()");
    // Clearing the combo reports index -1, which must not touch the chosen id.
    if (index < 0)
        return;
    // The "-1" of the free text entry wraps to 4294967295 in the unsigned oidResposta, while
    // "Nenhuma" gives 0.
    oidResposta = static_cast<uint32_t>(idsResposta.value(index).toInt());
}

void frmEnviarFormularioTD50::on_btnOk_clicked()
{
    bool selecaoObrigatoria = false, selecionada = false;
    // The first empty mandatory field stops the check, takes the focus and leaves the dialog open.
    // Radio buttons can only be judged after the loop, since one checked button satisfies all the
    // mandatory ones.
    for (const campoFormulario& c : qAsConst(campos)) {
        if (c.tipoCampo <= 2 && c.obrigatorio) {
            auto* e = static_cast<QLineEdit*>(c.widget);
            if (e->text().isEmpty()) {
                conf->getApresentador().critico(this, tr("Erro de preenchimento"), mensagemObrigatorio(c.tipoCampo));
                e->setFocus();
                return;
            }
        } else if (c.tipoCampo == 3 && c.obrigatorio) {
            selecaoObrigatoria = true;
            selecionada = selecionada || static_cast<QRadioButton*>(c.widget)->isChecked();
        }
    }
    if (selecaoObrigatoria && !selecionada) {
        conf->getApresentador().critico(this, tr("Erro de preenchimento"),
                                        tr("O campo de seleção é obrigatório, por favor, escolha um deles."));
        return;
    }
    accept();
}

QString frmEnviarFormularioTD50::criarMensagem() const
{
    SLOG(LOG_TESTE, " %s\n", "criarMensagem()");
    QString m;
    // The number 12, a checked box and 5 March 2024 give "12^", kMarcado and "^", then
    // "05/03/24^". An empty optional field still adds its "^", which keeps the later values in
    // their places.
    for (const campoFormulario& c : campos) {
        switch (c.tipoCampo) {
        case 0: case 1: case 2: m += static_cast<QLineEdit*>(c.widget)->text().simplified(); break;
        case 3: m += static_cast<QRadioButton*>(c.widget)->isChecked() ? kSelecionado : kNaoSelecionado; break;
        case 4: m += static_cast<QCheckBox*>(c.widget)->isChecked() ? kMarcado : kNaoMarcado; break;
        case 5: m += static_cast<QDateEdit*>(c.widget)->date().toString(QStringLiteral("dd/MM/yy")); break;
        case 6: m += static_cast<QTimeEdit*>(c.widget)->time().toString(QStringLiteral("HH:mm")); break;
        default: break;
        }
        m += QLatin1Char('^');
    }
    SLOG(LOG_TESTE, " Mensagem %s\n", SL1(mascarar(campos, m)));
    return m;
}
