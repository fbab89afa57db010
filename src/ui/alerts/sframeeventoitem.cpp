/*
 * Turns one stored condition or action item into the widgets of a row. carregar splits the item
 * and finds its entry, then cboEventoAtivado resets the widgets, lets prepararLetra offer what the
 * entry's type letter needs, and has aplicar put the stored operator and value back. Without a
 * value the path stops after prepararLetra, which leaves a fresh row. The same few combos and one
 * edit field serve every letter, so the reset, fill and apply steps must keep that order.
 */
#include "ui/alerts/sframeeventoitem.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosatuador.h"
#include "ui/alerts/auxiliareslinha.h"
#include "ui/common/combomedido.h"

using namespace auxiliaresLinha;

namespace {
// The lists the references of a classic row come from.
constexpr uint16_t kPontos = 41, kAcoesEmbarcadas = 88, kGruposComando = 129, kAreas = 410;

// Gives the list code of a keyboard message condition, or 0 for other codes such as 673, which
// fills its own two combos.
uint16_t listaMensagens(int codigo)
{
    return codigo == 508 ? 79 : codigo == 531 ? 113 : codigo == 537 ? 153 : 0;
}
}  // namespace

// The validators belong to the row and are swapped on the single edit field as the entry changes.
// The hour pattern takes one or two hour digits: 7:30 and 23:59 pass, 24:00 does not.
sFrameEventoItem::sFrameEventoItem(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipoLinha, reservado),
      m_validadorHora(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("(([0-1]?[0-9])|(2[0-3])):[0-5][0-9]")), this)),
      m_validadorTexto(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this)),
      m_validadorInteiro(new QIntValidator(this))
{
    tipo = QStringLiteral("sFrameEventoItem");
    criarWidgets(true);
    cboLayoutTMS3 = novoCombo(this);
    cboMacroTMS3 = novoCombo(this);
    cboQuarto = new QComboBox(this);
    dispor({cboOperador, cboValor, edtValor, cboQuarto, lblFuso, cboLayoutTMS3, cboMacroTMS3});
    // Filling the combo fires this too: the first item added to an empty combo moves its index
    // from -1 to 0, so that layout's macros load without a click.
    connect(cboLayoutTMS3, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &sFrameEventoItem::cboLayoutTMS3_Changed);
}

sFrameEventoItem::~sFrameEventoItem() = default;

// Widens the scroll areas around the sections to fit the widest form a row can take, measured by
// running each entry through a hidden probe row. It only raises a minimum width, so repeated calls
// for different row types keep the largest.
void sFrameEventoItem::reservarLargura(const QList<QVBoxLayout*>& secoes, cliConf* conf, int tipoLinha,
                                       const QList<QStringList>& itens)
{
    if (secoes.isEmpty() || !secoes.first()->parentWidget())
        return;
    // A row never shown, in the section's font, through every entry.
    sFrameEventoItem sonda(secoes.first()->parentWidget(), conf, tipoLinha, 3);
    sonda.hide();
    for (const QStringList& i : itens)
        sonda.cboEvento->addItem(i.value(0), i.value(1));
    int largura = 0;
    for (int i = 0; i < itens.size(); ++i) {
        sonda.cboEvento->setCurrentIndex(i);
        // No stored value is passed, so the probe gets the entry's widgets and nothing is applied
        // to them.
        sonda.cboEventoAtivado(i, QString(), QString());
        // The probe is hidden and measured within one turn, so the cached layout size is dropped
        // by hand before sizeHint is read.
        if (QLayout* l = static_cast<QWidget&>(sonda).layout())
            l->invalidate();
        largura = qMax(largura, sonda.sizeHint().width());
    }
    for (QVBoxLayout* secao : secoes) {
        QWidget* interno = secao->parentWidget();
        // A scroll area's content sits in its viewport, so the area is two parents up; a section
        // placed elsewhere is skipped.
        auto* area = qobject_cast<QScrollArea*>(interno && interno->parentWidget() ? interno->parentWidget()->parentWidget() : nullptr);
        if (!area)
            continue;
        const QMargins m = secao->contentsMargins();
        // Room for the vertical scroll bar is kept even while it is not shown. A 400 pixel row
        // with side margins of 9, a frame of 1 and a 16 pixel bar needs 400 + 18 + 2 + 16 = 436.
        area->setMinimumWidth(qMax(area->minimumWidth(), largura + m.left() + m.right() + 2 * area->frameWidth()
                                                             + area->verticalScrollBar()->sizeHint().width()));
    }
}

void sFrameEventoItem::btnRemClicked() { emitirRemover(); }

void sFrameEventoItem::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG(LOG_ES, "cboEventoAtivado()");
    if (mostrarItemGuardado(index))
        return;
    QString desliga, liga;
    const dadosAtuador entrada = entradaDeAlerta(index, desliga, liga);
    // prepararLetra shows these widgets but does not hide what another letter left, so the
    // leftovers of the previous entry go first.
    cboQuarto->clear();
    cboQuarto->hide();
    cboLayoutTMS3->hide();
    cboMacroTMS3->hide();
    const char letra = static_cast<char>(entrada.getAtutipo());
    const int codigo = entrada.getAtuoid();
    // The entries must exist before aplicar looks a stored token up among them.
    prepararLetra(letra, codigo, desliga, liga);
    if (!valor.isEmpty())
        aplicar(letra, codigo, operador, valor);
}

// The operator entries and the widgets a letter offers.
void sFrameEventoItem::prepararLetra(char letra, int codigo, const QString& desliga,
                                     const QString& liga)
{
    // Both entries carry the same data, so only their position tells them apart: 0 is off, 1 is
    // on. aplicar selects by that number, so the order must stay.
    const auto chave = [&](const char* dado) {
        cboOperador->addItem(desliga, QString::fromLatin1(dado));
        cboOperador->addItem(liga, QString::fromLatin1(dado));
    };
    // Outside comes first and stays selected by default; aplicar moves to the second entry only
    // for an upper-case operator.
    const auto dentroFora = [&](const char* fora, const char* dentro) {
        cboValor->addItem(tr("FORA"), QString::fromLatin1(fora));
        cboValor->addItem(tr("DENTRO"), QString::fromLatin1(dentro));
        cboValor->show();
    };
    switch (letra) {
    case '<':
        // The data holds the type letter for both signs; the sign itself is only in the text,
        // which is why aplicar searches this combo by text.
        cboOperador->addItem(QStringLiteral(">"), QStringLiteral("<"));
        if (codigo != 510)
            cboOperador->addItem(QStringLiteral("<"), QStringLiteral("<"));
        edtValor->show();
        edtValor->setValidator(codigo == 516 ? m_validadorHora : m_validadorInteiro);
        lblFuso->setVisible(codigo == 516);
        break;
    case 'A':
    case 'I':
        cboOperador->addItem(QStringLiteral("="), QStringLiteral("I"));
        edtValor->show();
        edtValor->setValidator(codigo == 513 || codigo == 514 ? m_validadorTexto : m_validadorInteiro);
        break;
    case 'E':
    case 'L':
        chave("E");
        break;
    case 'N':
        chave("N");
        break;
    case 'O':
    case 'S':
        chave("O");
        if (codigo == 652 || codigo == 653) {
            // These two codes leave no choice: the "on" entry is set and the combo hidden.
            cboOperador->setCurrentIndex(1);
            cboOperador->hide();
        }
        break;
    case 'n':
        chave("n");
        break;
    case 'c':
        cboOperador->addItem(tr("FORA"), QStringLiteral("c"));
        cboOperador->addItem(tr("DENTRO"), QStringLiteral("c"));
        break;
    case 'R':
        cboOperador->addItem(QStringLiteral(">"), QStringLiteral("R"));
        cboOperador->addItem(QStringLiteral("<"), QStringLiteral("R"));
        edtValor->show();
        edtValor->setValidator(m_validadorInteiro);
        break;
    case 'r': {
        usarLista(kAreas);
        preencherAreas(QStringLiteral("r,"));
        dentroFora("r", "R");
        break;
    }
    case 'p': {
        SLOG(LOG_ES, "popula combo com pontos embarcados");
        usarLista(kPontos);
        // A point list prepared beforehand is used when the row has one; otherwise the row builds
        // its own from the store, taking the points whose field 11 is not zero.
        if (m_pontosEmbarcados) {
            preencherOperador(*m_pontosEmbarcados, QStringLiteral("p,"));
        } else {
            const QList<QStringList> pontos = conf->getPontosReferenciaEmb();
            listaCombo lista;
            for (int i = 1; i < pontos.size(); ++i) {
                if (pontos[i].value(11).toInt() != 0)
                    lista.entradas.append({pontos[i].value(2), pontos[i].value(1)});
            }
            preencherOperador(lista, QStringLiteral("p,"));
        }
        dentroFora("p", "P");
        break;
    }
    case 'M':
        usarLista(listaMensagens(codigo));
        if (codigo == 673) {
            // The choice is made in the layout and macro combos, so the operator combo keeps one
            // blank, hidden entry that carries the letter.
            cboOperador->addItem(QString(), QStringLiteral("M"));
            cboOperador->hide();
            cboLayoutTMS3->show();
            cboMacroTMS3->show();
            // Clearing a filled combo sends index -1, which empties the macros as well; the first
            // layout added then loads its own.
            cboLayoutTMS3->clear();
            for (const QStringList& l : conf->getLayoutMacroTMS3())
                cboLayoutTMS3->addItem(comEspacos(l.value(1)), l.value(0));
        } else if (codigo == 508 || codigo == 531 || codigo == 537) {
            const int tipoMensagem = codigo == 508 ? 0 : codigo == 531 ? 1 : 2;
            for (const QString& m : conf->getMensagensTeclado(tipoMensagem))
                cboOperador->addItem(m, QStringLiteral("M"));
        }
        break;
    case 'T':
        usarLista(kAcoesEmbarcadas);
        cboOperador->addItem(tr("Desembarcar"), 0);
        for (const QStringList& l : conf->getAcaoEmbarcada())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    case 'y':
        usarLista(kGruposComando);
        for (const QStringList& l : conf->getGrupoComando())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    case 'i':
        cboOperador->addItem(tr("Todas as câmeras"), QStringLiteral("5"));
        for (int c = 1; c <= 4; ++c)
            cboOperador->addItem(tr("Câmera %1").arg(c), QString::number(c));
        cboValor->addItem(tr("Enviar imediatamente"), QStringLiteral("1"));
        cboValor->addItem(tr("Não enviar imediatamente"), QStringLiteral("0"));
        cboValor->show();
        break;
    default:
        break;
    }
}

// A stored operator and value token put back into the widgets the letter offers.
void sFrameEventoItem::aplicar(char letra, int codigo, const QString& operador,
                               const QString& valor)
{
    switch (letra) {
    case '<':
    case 'R': {
        // An operator the entry does not offer leaves both the combo and the edit field as they
        // were.
        const int i = acharTexto(cboOperador, operador, Qt::CaseInsensitive);
        if (i >= 0) {
            cboOperador->setCurrentIndex(i);
            edtValor->setText(comEspacos(valor));
        }
        break;
    }
    case 'A':
    case 'I':
        edtValor->setText(comEspacos(valor));
        break;
    case 'E': case 'L': case 'N': case 'O': case 'S': case 'n': case 'c':
        selecionar(cboOperador, valor.toInt());
        break;
    case 'r': {
        if (operador == QLatin1String("R"))
            cboValor->setCurrentIndex(1);
        // The id follows the last comma, so the name may hold commas: "Patio,Norte,12" gives the
        // data "r,12" and the name "Patio,Norte".
        const int virgula = valor.lastIndexOf(QLatin1Char(','));
        const QString dado = QStringLiteral("r") + valor.mid(virgula);
        escolherReferencia(cboOperador, acharDado(cboOperador, dado, Qt::CaseInsensitive), dado,
                           comEspacos(valor.left(virgula)), valor, valor.mid(virgula + 1));
        break;
    }
    case 'p': {
        if (operador == QLatin1String("P"))
            cboValor->setCurrentIndex(1);
        // Here the id comes first, unlike in areas: "45,Porto" gives "p,45", and all after the
        // first comma is the name.
        const QString dado = QStringLiteral("p,") + valor.section(QLatin1Char(','), 0, 0);
        escolherReferencia(cboOperador, acharDado(cboOperador, dado, Qt::CaseInsensitive), dado,
                           comEspacos(valor.section(QLatin1Char(','), 1)), valor, valor.section(QLatin1Char(','), 0, 0));
        break;
    }
    case 'M':
        if (codigo == 673) {
            // The fields are the layout, the two parts of the macro key and a last one used as its
            // reference: "7&12&31&4" looks for layout "7" and then macro "12&31". With fewer than
            // three fields neither is searched and both get index -1.
            const QStringList campos = valor.split(QLatin1Char('&'));
            const int layout = campos.size() >= 3 ? acharDado(cboLayoutTMS3, campos.at(0), Qt::CaseInsensitive) : -1;
            escolherReferencia(cboLayoutTMS3, layout, campos.value(0), QString(), valor, campos.value(0));
            // Choosing the layout that is already current emits no change signal, so the macros
            // are filled here before the key is looked up.
            preencherMacrosTMS3(cboLayoutTMS3->currentData().toString());
            const QString tecla = campos.value(1) + QLatin1Char('&') + campos.value(2);
            const int macro = campos.size() >= 3 ? acharDado(cboMacroTMS3, tecla, Qt::CaseInsensitive) : -1;
            escolherReferencia(cboMacroTMS3, macro, tecla, comEspacos(campos.value(2)), valor,
                               comEspacos(campos.value(3)));
        } else {
            // Every message carries the same data, "M", so only the text can find it.
            escolherReferencia(cboOperador, acharTexto(cboOperador, comEspacos(valor), Qt::CaseInsensitive),
                               QStringLiteral("M"), comEspacos(valor), valor, comEspacos(valor));
        }
        break;
    case 'T':
    case 'y': {
        // The group (534) and embedded-action (536) items carry the id last; the others carry
        // it as their operator token, and their value is the entry's number.
        const QString id = codigo == 534 || codigo == 536 ? valor : operador;
        escolherReferencia(cboOperador, acharDado(cboOperador, id, Qt::CaseInsensitive), id, QString(), valor, id);
        break;
    }
    default:
        break;
    }
}

// Without a layout no key is offered either.
void sFrameEventoItem::cboLayoutTMS3_Changed(int index)
{
    if (index < 0) {
        cboMacroTMS3->clear();
        return;
    }
    preencherMacrosTMS3(cboLayoutTMS3->itemData(index).toString());
}

// Each macro's data joins the first two detail fields with "&", the same form aplicar builds from
// a stored value; the two must change together.
void sFrameEventoItem::preencherMacrosTMS3(const QString& layout)
{
    cboMacroTMS3->clear();
    for (const QStringList& l : conf->getDetalheMacroTMS3(layout.toInt()))
        cboMacroTMS3->addItem(comEspacos(l.value(2)), l.value(0) + QLatin1Char('&') + l.value(1));
}

// Loads an item of the form "code operator value": "516 > 07:30" picks entry 516, the sign ">" and
// the time 07:30. Fewer than three parts are logged and leave the row untouched; parts after the
// third are not read.
void sFrameEventoItem::carregar(QString streve)
{
    const QStringList pecas = streve.split(QLatin1Char(' '));
    if (pecas.size() <= 2) {
        SLOG(LOG_ES, "Evento ou ação mal formada: %s", SL1(streve));
        return;
    }
    bool ok = false;
    // A code beyond the 16-bit range, such as 40000, also reads as 0.
    const int codigo = pecas.at(0).toShort(&ok);  // 0 when not a number
    QString operador = pecas.at(1);
    QString valor = pecas.at(2);
    int indice = -1;
    for (int i = 0; i < cboEvento->count() && indice < 0; ++i)
        if (cboEvento->itemData(i).toString().toInt() == codigo)
            indice = i;
    if (codigo == 529 && indice < 0) {
        // A row that does not offer it shows its first entry.
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0);
        return;
    }
    // The whole item goes to manterItem when its code is not among the entries, instead of being
    // matched to another one.
    if (indice < 0) {
        manterItem(streve);
        return;
    }
    // Setting the index in code does not emit activated(), so the row is rebuilt by an explicit
    // call.
    cboEvento->setCurrentIndex(indice);
    if (codigo != 538) {
        cboEventoAtivado(indice, operador, valor);
        return;
    }
    // The camera item: "5" (every camera) is the first entry; "0" means send at once.
    if (operador == QLatin1String("5"))
        operador = QStringLiteral("0");
    valor = valor == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    cboEventoAtivado(indice, operador, valor);
    // aplicar has no case for the camera letter, so the camera is chosen here, once the entries
    // exist: camera 3 sits at position 3, all cameras at 0.
    selecionar(cboOperador, operador.toInt());
    selecionar(cboValor, valor.toInt());
}
