// The rule editor's two strings: items of four tokens (code, letter, first and second
// parameter). The rows give their own items; the tab fields give theirs through the tables
// below, which hold the order of writing and what the reader does with each code.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <climits>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"
#include "ui/common/referenciaguardada.h"
#include "ui/alerts/sframeeventoitemacaoavd.h"

namespace {

// Tells how one tab field turns into an item and back. montarItens() and aplicarItem() both switch
// on it, so a new value needs a case in each, and the two cases must be inverse to each other.
enum class forma {
    indice,    // a combo: first parameter = its index
    valor,     // a combo: first parameter = its item value
    marcado,   // a check box or radio button: 1
    numero,    // a spin box: its value; the second parameter selects which box
    odometro,  // tenths
    hora,      // minutes of the day
    macro,     // TD50 layout and macro: macro id, layout id
    par,       // two combos: both indexes
    local,     // area, point or point group chosen with the picker
};

}  // namespace

// One table row ties an item code to the object name of its field. The names are resolved at run
// time by campo(), and the widget must be of the type that the form's case asks for.
struct frmCadAcaoEmbarcadaDetalheMTC600::itemAba {
    uint32_t codigo;
    const char* letra;
    forma f;
    const char* campo;
    const char* segundo = nullptr;  // macro: the macro combo; par: the second combo; local: its text
    // Written as the second parameter. When reading, a value other than 0 must equal the stored
    // second parameter, while 0 accepts whatever is there.
    uint32_t seletor = 0;
    // The list the reference comes from (valor: the combo's; macro: the layouts; local: the
    // places): a reference of one not loaded is kept as it came.
    uint16_t lista = 0;
};

namespace {

using item = frmCadAcaoEmbarcadaDetalheMTC600::itemAba;

// Numbers by which referenciaGuardada is asked about a list. kLayoutsTd50 repeats the constant of
// the window's main source and must stay equal to it.
constexpr uint16_t kPontos = 41, kLayoutsTd50 = 138, kAreasAvd = 190, kAudios = 210, kMotoristas = 317;

// Condition side, written in this order. The codes are unique here, so the code alone finds the
// field: cmbItemOperacao at index 2 writes "556 @ 2 0" and reads it back. Point groups name no
// list, as their names come from gruposPonto.
const item condicoes[] = {
    {556, "@", forma::indice, "cmbItemOperacao"},
    {557, "m", forma::valor, "cmbItemIdentificacao", nullptr, 0, kMotoristas},
    {558, "K", forma::marcado, "rbtnItemLogin"},
    {559, "K", forma::marcado, "rbtnItemLogoff"},
    {560, "K", forma::marcado, "rbtnItemManobra"},
    {561, "K", forma::marcado, "rbtnItemGestor"},
    {562, "K", forma::marcado, "rbtnItemCoacao"},
    {655, "K", forma::marcado, "rbtnItemLogado"},
    {656, "K", forma::marcado, "rbtnItemDeslogado"},
    {657, "K", forma::marcado, "rbtnItemRelogin"},
    {565, "U", forma::numero, "spnItemHorimetro"},
    {566, "U", forma::odometro, "dspntemOdometro"},
    {567, "U", forma::hora, "tedtItemHorarioInicial"},
    {568, "U", forma::hora, "tedtItemHorarioFinal"},
    {537, "m", forma::macro, "cmbItemLayout", "cmbItemMacro", 0, kLayoutsTd50},
    {571, "Z", forma::indice, "cmbItemDesengate"},
    {573, "Z", forma::indice, "cmbItemSensorPortaMotorista"},
    {572, "Z", forma::indice, "cmbItemSensorPortas"},
    {574, "Z", forma::indice, "cmbItemSensorPortaCarona"},
    {575, "Z", forma::indice, "cmbItemSensorBau"},
    {577, "Z", forma::indice, "cmbItemSensorBauTraseiro"},
    {586, "Z", forma::indice, "cmbItemTrava5Roda"},
    {576, "Z", forma::indice, "cmbItemSensorBauLateral"},
    {587, "Z", forma::indice, "cmbItemTravaBau"},
    {588, "Z", forma::indice, "cmbItemTravaBauLateral"},
    {589, "Z", forma::indice, "cmbItemTravaBauTraseiro"},
    {583, "Z", forma::indice, "cmbItemBloqueio"},
    {585, "Z", forma::indice, "cmbItemSirene"},
    {581, "Z", forma::indice, "cmbItemBuzzer"},
    {582, "Z", forma::indice, "cmbItemPisca"},
    {553, "r", forma::local, "cmbItemArea", "ledtItemArea", 0, kAreasAvd},
    {554, "r", forma::local, "cmbItemPontos", "ledtItemPontos", 0, kPontos},
    {555, "r", forma::local, "cmbItemGrupoPontos", "ledtItemGrupoPontos"},
    {590, "K", forma::marcado, "chkItemFalhaPressaoOleo"},
    {597, "K", forma::marcado, "chkItemIgnicaoSemGiro"},
    {600, "K", forma::marcado, "chkItemExcessoRotacao"},
    {591, "K", forma::marcado, "chkItemEmbreagem"},
    {598, "K", forma::marcado, "chkItemExcessoMarchaLenta"},
    {601, "K", forma::marcado, "chkItemFalhaTempArref"},
    {596, "K", forma::marcado, "chkItemBanguela"},
    {599, "K", forma::marcado, "chkItemExcessoVelocidade"},
    {602, "K", forma::marcado, "chkItemTensaoAltenador"},
    {592, "Z", forma::indice, "cmbItemLimpador"},
    {594, "Z", forma::indice, "cmbItemFreioMotor"},
    {593, "Z", forma::indice, "cmbItemCaixaMarcha"},
    {595, "Z", forma::indice, "cmbItemSaida"},
    {603, "Z", forma::indice, "cmbItemMotorFuncionando"},
};

// Action side. Codes 618 and 619 are shared by four boxes each, told apart by the selector: "618 v
// 80 3" belongs to spnAcaoMaximaUrbanaChuva. A 618 item with second parameter 5 matches no entry
// and is kept as it came.
const item acoes[] = {
    {624, "K", forma::marcado, "chkAcaoZerarContadoresAcoes"},
    {625, "K", forma::marcado, "chkAcaoExecAcoesFinal"},
    {618, "v", forma::numero, "spnAcaoMaximaUrbana", nullptr, 1},
    {618, "v", forma::numero, "spnAcaoMaximaUrbanaChuva", nullptr, 3},
    {618, "v", forma::numero, "spnAcaoMaximaRodoviaria", nullptr, 2},
    {618, "v", forma::numero, "spnAcaoMaximaRodoviariaChuva", nullptr, 4},
    {619, "#", forma::numero, "spnAcaoIgnicaoLigadaGprs", nullptr, 1},
    {619, "#", forma::numero, "spnAcaoIgnicaoDesligadaGprs", nullptr, 2},
    {619, "#", forma::numero, "spnAcaoIgnicaoLigadaSatelital", nullptr, 3},
    {619, "#", forma::numero, "spnAcaoIgnicaoDesligadaSatelital", nullptr, 4},
    {626, "d", forma::indice, "cmbAcaoDeltaTelemetria"},
    {627, "u", forma::indice, "cmbAcaoUrbanoRodoviario"},
    {623, "p", forma::valor, "cmbAcaoPosicao"},
    {630, "Z", forma::indice, "cmbAcaoDesengate"},
    {632, "Z", forma::indice, "cmbAcaoSensorPortaMotorista"},
    {631, "Z", forma::indice, "cmbAcaoSensorPortas"},
    {633, "Z", forma::indice, "cmbAcaoSensorPortaCarona"},
    {634, "Z", forma::indice, "cmbAcaoSensorBau"},
    {636, "Z", forma::indice, "cmbAcaoSensorBauTraseiro"},
    {645, "Z", forma::indice, "cmbAcaoTrava5Roda"},
    {635, "Z", forma::indice, "cmbAcaoSensorBauLateral"},
    {646, "Z", forma::indice, "cmbAcaoTravaBau"},
    {647, "Z", forma::indice, "cmbAcaoBauLateral"},
    {648, "Z", forma::indice, "cmbAcaoTravaBauTraseiro"},
    {642, "Z", forma::indice, "cmbAcaoBloqueio"},
    {644, "Z", forma::indice, "cmbAcaoSirene"},
    {640, "Z", forma::indice, "cmbAcaoBuzzer"},
    {641, "Z", forma::indice, "cmbAcaoPisca"},
    {621, "K", forma::marcado, "chkAcaoLogoff"},
    {605, "m", forma::macro, "cmbAcaoLayout", "cmbAcaoMacro", 0, kLayoutsTd50},
    {615, "a", forma::valor, "cmbAcaoDispararAudio", nullptr, 0, kAudios},
    {617, "f", forma::par, "cmbAcaoControleImagem", "cmbAcaoCameras"},
    {649, "U", forma::numero, "spnAcaoIntervaloImagens"},
    {650, "U", forma::numero, "spnAcaoQuantidadeImagens"},
};

// Taken from the arrays, so a row added to a table is written and read without touching a count.
constexpr int kCondicoes = int(sizeof(condicoes) / sizeof(condicoes[0]));
constexpr int kAcoes = int(sizeof(acoes) / sizeof(acoes[0]));

// For these letters the first parameter counts from 1, not 0; gerarItens() adds the difference.
// Only the first character of the letter is looked at, and an empty one is no match.
bool letraDeFaixa(const QString& letra)
{
    return !letra.isEmpty() && QStringLiteral("GHJR").contains(letra.at(0));
}

// The rows in the order shown, which is the order in which their items are written. Layout entries
// that are not rows are passed over.
QList<sFrameEventoItemAcaoAvd*> linhas(const QVBoxLayout* lista)
{
    QList<sFrameEventoItemAcaoAvd*> r;
    for (int i = 0; i < lista->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItemAcaoAvd*>(lista->itemAt(i)->widget()))
            r << l;
    return r;
}

// The items of a stored string, four tokens each; a string of another shape gives none.
QList<QStringList> itensArmazenados(const QString& texto)
{
    // Runs of blanks collapse first, so that a doubled blank does not create an empty token and
    // shift the items after it.
    const QStringList campos = texto.simplified().split(QLatin1Char(' '));
    QList<QStringList> itens;
    // An empty string splits into one empty field, and 1 is not a multiple of 4, so it also gives
    // no items. Eight tokens give two.
    if (campos.size() % 4 != 0)
        return itens;
    for (int i = 0; i + 3 < campos.size(); i += 4)
        itens << campos.mid(i, 4);
    return itens;
}

// The first entry from `inicio` on whose item value is `valor` becomes current; none: no change.
void selecionarValor(QComboBox* c, int inicio, uint32_t valor)
{
    // Entries without a value read as 0, and so does "Selecione...", so a search for 0 from the
    // start stops at the placeholder.
    for (int i = inicio; i < c->count(); ++i)
        if (c->itemData(i).toUInt() == valor) {
            c->setCurrentIndex(i);
            return;
        }
}

// Stored parameters are unsigned, and widgets take int. Without the limit a value such as
// 4294967295 would turn negative; here it becomes INT_MAX.
int limitado(uint32_t v)
{
    return v > uint32_t(INT_MAX) ? INT_MAX : int(v);
}

}  // namespace

// Builds the one text shape that itensArmazenados() can split again. montarItem(556, "@", 2, 0)
// gives "556 @ 2 0 ", and with code 555, letter "r", parameters 2 and 7 and prefix 3 it gives "555
// r 2 3,7 ". The prefix sticks to the second parameter, so there are still four tokens.
QString frmCadAcaoEmbarcadaDetalheMTC600::montarItem(qint64 codigo, const QString& letra, qint64 p1, qint64 p2,
                                                     qint64 prefixo)
{
    QString item = QStringLiteral("%1 %2 %3 ").arg(codigo).arg(letra).arg(p1);
    if (prefixo != -1)
        item += QString::number(prefixo) + QLatin1Char(',');
    return item + QString::number(p2) + QLatin1Char(' ');
}

// Rows whose module is "Nenhuma", or that offer no state, write no item: every item keeps
// its four tokens.
QString frmCadAcaoEmbarcadaDetalheMTC600::gerarItens()
{
    // The null text returned here does not stop a save by itself; the tab fields may still supply
    // a condition.
    if (layoutModulos->count() == 0) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não há nenhum alerta!"));
        return QString();
    }
    QString texto;
    for (sFrameEventoItemAcaoAvd* l : linhas(layoutModulos)) {
        // A row holding a stored item it could not show gives that item back unchanged, and its
        // combos are not read.
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            texto += item + QLatin1Char(' ');
            continue;
        }
        const QString codigo = l->cboEvento->currentData().toString();
        const QString letra = l->cboOperador->currentData().toString();
        // An operator combo without a current entry has no letter either, so the index used below
        // is never -1.
        if (codigo == QLatin1String("-1") || codigo.isEmpty() || letra.isEmpty())
            continue;
        // The operator's position is the first parameter, one higher for the letters G, H, J and
        // R: position 2 writes 2 for letter "E" and 3 for letter "G". The second parameter is the
        // position in cboObrigatorio.
        const int p1 = l->cboOperador->currentIndex() + (letraDeFaixa(letra) ? 1 : 0);
        texto += montarItem(codigo.toUInt(), letra, p1, l->cboObrigatorio->currentIndex());
    }
    SLOG(LOG_ES, "eveevento = %s", texto.toLatin1().constData());
    return texto;
}

// The counterpart of gerarItens() for actuation rows, with a simpler item: the letter is fixed to
// S and the second parameter to 1.
QString frmCadAcaoEmbarcadaDetalheMTC600::gerarAcoes()
{
    if (layoutAtuacoes->count() == 0) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não há nenhuma ação!"));
        return QString();
    }
    QString texto;
    for (sFrameEventoItemAcaoAvd* l : linhas(layoutAtuacoes)) {
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            texto += item + QLatin1Char(' ');
            continue;
        }
        const QString codigo = l->cboEvento->currentData().toString();
        const QString letra = l->cboOperador->currentData().toString();
        // Besides empty rows, this leaves out operators whose letter does not start with S, the
        // same test by which carregarAcoes() sends an item to a row.
        if (codigo == QLatin1String("-1") || codigo.isEmpty() || !letra.startsWith(QLatin1Char('S')))
            continue;
        // The operator's position is written without a shift, so position 1 gives "code S 1 1".
        texto += montarItem(codigo.toUInt(), QStringLiteral("S"), l->cboOperador->currentIndex(), 1);
    }
    return texto;
}

QString frmCadAcaoEmbarcadaDetalheMTC600::montarCondicao() const
{
    // The const builders read the widgets without changing them, so on_btnSalvar_clicked() can run
    // them before its last check and still leave the window open.
    return montarItens(condicoes, kCondicoes);
}

QString frmCadAcaoEmbarcadaDetalheMTC600::montarAcao() const
{
    return montarItens(acoes, kAcoes);
}

// A combo without a current entry (index -1) writes nothing.
QString frmCadAcaoEmbarcadaDetalheMTC600::montarItens(const itemAba* tabela, int n) const
{
    QString texto;
    for (int i = 0; i < n; ++i) {
        const itemAba& e = tabela[i];
        // Appends one item with the code and letter of the current table entry; the cases below
        // supply just the parameters.
        auto item = [&](qint64 p1, qint64 p2, qint64 prefixo = -1) {
            texto += montarItem(e.codigo, QLatin1String(e.letra), p1, p2, prefixo);
        };
        // A field at its neutral value (first entry, unchecked, 0 or 00:00) writes nothing, so an
        // absent item and a neutral field mean the same when the action is loaded again after
        // limpar().
        switch (e.f) {
        case forma::indice:
            if (const int k = campo<QComboBox>(e.campo)->currentIndex(); k > 0)
                item(k, e.seletor);
            break;
        case forma::valor:
            // The value of the entry is written and not its position, because the lists are filled
            // from the store and their order can change.
            if (const QComboBox* c = campo<QComboBox>(e.campo); c->currentIndex() > 0)
                item(c->currentData().toUInt(), e.seletor);
            break;
        case forma::marcado:
            // Looked up by the common base class, since the entries name both check boxes and
            // radio buttons.
            if (campo<QAbstractButton>(e.campo)->isChecked())
                item(1, e.seletor);
            break;
        case forma::numero:
            if (const int v = campo<QSpinBox>(e.campo)->value(); v != 0)
                item(v, e.seletor);
            break;
        case forma::odometro:
            // Stored in tenths: 12.3 becomes 123. Rounding keeps a product that lands just below
            // the whole number from losing a tenth.
            if (const double v = campo<QDoubleSpinBox>(e.campo)->value(); v != 0.0)
                item(qRound(v * 10), 0);
            break;
        case forma::hora:
            // 06:30 is written as 390. Midnight is the neutral value, so it cannot be told from a
            // time that was not set.
            if (const QTime t = campo<QTimeEdit>(e.campo)->time(); t.hour() != 0 || t.minute() != 0)
                item(t.hour() * 60 + t.minute(), 0);
            break;
        case forma::macro: {
            const QComboBox* layout = campo<QComboBox>(e.campo);
            const QComboBox* macro = campo<QComboBox>(e.segundo);
            // The macro id comes first and the layout id second. A layout without a chosen macro
            // writes nothing.
            if (layout->currentIndex() > 0 && macro->currentIndex() > 0)
                item(macro->currentData().toUInt(), layout->currentData().toUInt());
            break;
        }
        case forma::par:
            // The second combo goes along with its position even when that is 0; the first one
            // alone decides whether the item exists.
            if (const int k = campo<QComboBox>(e.campo)->currentIndex(); k > 0)
                item(k, campo<QComboBox>(e.segundo)->currentIndex());
            break;
        case forma::local: {
            const QComboBox* c = campo<QComboBox>(e.campo);
            // The text decides whether a place was chosen, not the id: group number 0 is valid,
            // and the ids survive when the text is cleared.
            if (c->currentIndex() <= 0 || campo<QLineEdit>(e.segundo)->text().simplified().isEmpty())
                break;
            const uint32_t p1 = c->currentData().toUInt();
            // The three local codes differ in which chosen id they write. The remaining one, 555,
            // also carries the group's layout: analysis 2, layout 3 and group 7 give "555 r 2
            // 3,7".
            if (e.codigo == 553)
                item(p1, areaAvdSelecionada);
            else if (e.codigo == 554)
                item(p1, pontoSelecionado);
            else
                item(p1, grupoPontoSelecionado, layoutGrupoPontoSelecionado);
            break;
        }
        }
    }
    return texto;
}

// Each stored item is offered to a row, by its letter, and to the tab fields, by its code. Rows
// are appended, so the lists and the kept items must have been cleared by limpar() beforehand.
void frmCadAcaoEmbarcadaDetalheMTC600::carregarItens(const QString& aemcondicao)
{
    SLOG(LOG_ES, "carregarItens()");
    SLOG(LOG_ES, "aemcondicao = %s", aemcondicao.toLatin1().constData());
    for (const QStringList& c : itensArmazenados(aemcondicao)) {
        const uint32_t codigo = c.at(0).toUInt();
        const uint32_t p1 = c.at(2).toUInt();
        uint32_t p2 = c.at(3).toUInt();
        // toUInt() on "3,7" fails and gives 0, so the token is cut at the comma: 3 is the layout
        // and 7 the group. Without a comma the whole token is the group number.
        if (codigo == 555 && c.at(3).contains(QLatin1Char(','))) {
            layoutGrupoPontoSelecionado = c.at(3).section(QLatin1Char(','), 0, 0).toUInt();
            p2 = c.at(3).section(QLatin1Char(','), 1, 1).toUInt();
        }
        SLOG(LOG_ES, "codigo = %d, tipo = %s, evento = %d,  obrigatorio = %d", codigo, c.at(1).toLatin1().constData(),
             p1, p2);
        // The same letters as in the module catalogue of the rows. The letter alone decides here;
        // a row that does not offer the code holds the item itself.
        const bool linha = !c.at(1).isEmpty() && QStringLiteral("EGHJORS").contains(c.at(1).at(0));
        if (linha)
            adicionarItemModulo(QStringLiteral("%1 %2 %3 %4").arg(codigo).arg(c.at(1)).arg(p1).arg(p2));
        // Tried for row letters too. Taken by both, the item would be saved twice, so the row lets
        // go; taken by neither, it is kept as text and joined again on saving.
        const bool aba = aplicarItem(condicoes, kCondicoes, codigo, p1, p2);
        if (linha && aba)
            soltarDaLinha(layoutModulos);
        else if (!linha && !aba)
            m_itensMantidosCondicao << c.join(QLatin1Char(' '));
    }
}

// Works like carregarItens(), except that the letter S alone leads to a row and the second
// parameter is a plain number without a prefix.
void frmCadAcaoEmbarcadaDetalheMTC600::carregarAcoes(const QString& aemacao)
{
    SLOG(LOG_ES, "aemacao = %s", aemacao.toLatin1().constData());
    for (const QStringList& c : itensArmazenados(aemacao)) {
        const uint32_t codigo = c.at(0).toUInt();
        const uint32_t p1 = c.at(2).toUInt();
        const uint32_t p2 = c.at(3).toUInt();
        const bool linha = c.at(1).startsWith(QLatin1Char('S'));
        if (linha)
            adicionarItemAtuacao(QStringLiteral("%1 %2 %3 %4").arg(codigo).arg(c.at(1)).arg(p1).arg(p2));
        // The selector takes part in the match, so a 618 or 619 item counts as taken only when one
        // of its four boxes has that second parameter.
        const bool aba = aplicarItem(acoes, kAcoes, codigo, p1, p2);
        if (linha && aba)
            soltarDaLinha(layoutAtuacoes);
        else if (!linha && !aba)
            m_itensMantidosAcao << c.join(QLatin1Char(' '));
    }
}

// An item a tab field took is not kept whole by the last row as well: that row, not offering
// its code, goes back to its first entry.
void frmCadAcaoEmbarcadaDetalheMTC600::soltarDaLinha(QVBoxLayout* lista)
{
    // The row just added is the last one, because adicionarLinha() appends. If it holds no stored
    // item, it offers the code itself and is left alone.
    const QList<sFrameEventoItemAcaoAvd*> ls = linhas(lista);
    if (ls.isEmpty() || ls.last()->itemGuardado().isNull())
        return;
    sFrameEventoItemAcaoAvd* l = ls.last();
    // The entry on display goes first; the row then returns to "Nenhuma", whose value "-1" is not
    // written.
    l->cboEvento->removeItem(l->cboEvento->currentIndex());
    l->cboEvento->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated, so the row's dependent combos are refreshed by
    // hand.
    l->cboEventoAtivado(0);
}

// Puts one stored item into its tab field; codes of no field change nothing. Spin boxes keep
// to their own range; a combo index beyond its entries leaves it without a current entry.
bool frmCadAcaoEmbarcadaDetalheMTC600::aplicarItem(const itemAba* tabela, int n, uint32_t codigo, uint32_t p1,
                                                   uint32_t p2)
{
    for (int i = 0; i < n; ++i) {
        const itemAba& e = tabela[i];
        // Entries that share a code are passed over until the selector fits. The first fitting
        // entry takes the item and ends the search.
        if (e.codigo != codigo || (e.seletor != 0 && e.seletor != p2))
            continue;
        switch (e.f) {
        case forma::indice:
            campo<QComboBox>(e.campo)->setCurrentIndex(limitado(p1));
            break;
        case forma::valor:
            // For an entry with a list, a reference the combo lacks is kept by referenciaGuardada.
            // Without a list, as for cmbAcaoPosicao, a value not on offer leaves the combo
            // unchanged.
            if (e.lista != 0)
                referenciaGuardada::selecionar(campo<QComboBox>(e.campo), QString::number(p1), conf, e.lista);
            else
                selecionarValor(campo<QComboBox>(e.campo), 0, p1);
            break;
        case forma::marcado:
            // The lookup by type separates the two kinds, giving null for a check box. A radio
            // button is only ever switched on, since its group clears the others; a check box
            // follows the value both ways.
            if (auto* r = campo<QRadioButton>(e.campo)) {
                if (p1 == 1)
                    r->setChecked(true);
            } else {
                campo<QCheckBox>(e.campo)->setChecked(p1 == 1);
            }
            break;
        case forma::numero:
            campo<QSpinBox>(e.campo)->setValue(limitado(p1));
            break;
        case forma::odometro:
            // The inverse of the tenths in montarItens(): 123 shows as 12.3.
            campo<QDoubleSpinBox>(e.campo)->setValue(p1 / 10.0);
            break;
        case forma::hora:
            // Minutes of the day run from 0 to 1439, and 390 becomes 06:30. A larger number is no
            // time of day and leaves the field as it is.
            if (p1 < 24 * 60)
                campo<QTimeEdit>(e.campo)->setTime(QTime(int(p1 / 60), int(p1 % 60)));
            break;
        // The pending macro is set before the layout is selected, because that selection runs
        // escolherLayout(), which may fill the macro combo at once and look for the pending id.
        // Code 537 belongs to the condition side, 605 to the action side.
        case forma::macro:
            (codigo == 537 ? macroItemPendente : macroAcaoPendente) = p1;
            referenciaGuardada::selecionar(campo<QComboBox>(e.campo), p2, conf, e.lista, QString(), QString(), 1);
            break;
        case forma::par:
            // The first combo goes before the second: its handler puts the cameras back to the
            // first entry when image control is off, which would undo a second value set earlier.
            campo<QComboBox>(e.campo)->setCurrentIndex(limitado(p1));
            campo<QComboBox>(e.segundo)->setCurrentIndex(limitado(p2));
            break;
        case forma::local:
            // Sets the id and the name. The combo selected next clears the text when it changes to
            // index 0, so the analysis values 1 to 3 leave the name in place.
            aplicarLocal(codigo, p1, p2);
            selecionarValor(campo<QComboBox>(e.campo), 0, p1);
            // Its place's name is not known while its list is not loaded, nor once the loaded
            // list no longer holds it: the ids stay.
            if (QLineEdit* nome = campo<QLineEdit>(e.segundo); nome->text().isEmpty() && e.lista != 0)
                nome->setText(referenciaGuardada::carregada(conf, e.lista)
                                  ? referenciaGuardada::rotuloExcluida(QString::number(p2))
                                  : referenciaGuardada::rotulo(QString::number(p2)));
            break;
        }
        return true;
    }
    // Tells the loaders that no field has this code, or none with this selector, so that they keep
    // the item unless a row holds it.
    return false;
}

// The place's name as the store or the point groups give it; a place they lack leaves the
// text empty (aplicarItem then names it by its id, so the next save keeps it).
void frmCadAcaoEmbarcadaDetalheMTC600::aplicarLocal(uint32_t codigo, uint32_t, uint32_t p2)
{
    // Three codes reach this point: 553 for areas, 554 for points and, in the last branch, 555 for
    // point groups. The id is stored even when no name is found, since the id is what gets
    // written.
    if (codigo == 553) {
        areaAvdSelecionada = p2;
        campo<QLineEdit>("ledtItemArea")->setText(conf->getAreaAvd(p2).getAreavdnome());
    } else if (codigo == 554) {
        pontoSelecionado = p2;
        campo<QLineEdit>("ledtItemPontos")->setText(conf->getPontoReferencia(p2).getPorenome());
    } else {
        grupoPontoSelecionado = p2;
        // The names come from the answer handled before loading, where a group's number is its
        // position, 0 to 14.
        for (const QStringList& g : qAsConst(gruposPonto))
            if (g.value(0).toUInt() == p2) {
                campo<QLineEdit>("ledtItemGrupoPontos")->setText(g.value(1));
                break;
            }
    }
}
