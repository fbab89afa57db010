/*
 * Drives a row of the AVD alerts: the type letter of the chosen entry decides which operators,
 * second choice or typed value are offered and which validator guards the field. cboEventoAtivado
 * resets the row through entradaDeAlerta, fills it in prepararLetra and, when a stored value is
 * given, restores it in aplicar, which searches what was just filled. carregar splits a stored
 * item, finds its entry and takes that path, with detours for the camera code and for the codes
 * that have one entry per sensor. References that cannot be found are handed to the base, which
 * needs the list set by usarLista during the filling.
 */
#include "ui/alerts/sframeeventoitemavd.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosatuador.h"
#include "ui/alerts/auxiliareslinha.h"
#include "ui/common/combomedido.h"

using namespace auxiliaresLinha;

namespace {

// The validator matches against the whole text even where the pattern has no anchors. Its parent
// owns it and deletes it.
QValidator* expressao(const char* padrao, QObject* pai)
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(padrao)), pai);
}

constexpr int kCamera = 538, kParado = 510, kUnicaEntrada = 245;
// The lists the references of an AVD row come from.
constexpr uint16_t kGruposComando = 129, kMensagensTD50 = 153, kLayoutsAcao = 175, kPontosAvd = 219, kAreas = 410;

}  // namespace

// The validators are made once per row and owned by it, since a line edit does not own the one it
// is given. The time pattern accepts 9:05 and 23:59 but not 24:00; the two decimal patterns take
// an optional minus and a point, as in -3.25 or -3.2. The zone label is requested because
// entradaDeAlerta relies on it.
sFrameEventoItemAvd::sFrameEventoItemAvd(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipoLinha, reservado),
      m_validadorHora(expressao("(([0-1]?[0-9])|(2[0-3])):[0-5][0-9]", this)),
      m_validadorTexto(expressao("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)", this)),
      m_validadorInteiro(new QIntValidator(this)),
      m_validadorTemperatura(new QIntValidator(-40, 40, this)),
      m_validadorDuasCasas(expressao("^-?\\d+(\\.\\d{1,2})?$", this)),
      m_validadorUmaCasa(expressao("^-?\\d+(\\.\\d)?$", this))
{
    tipo = QStringLiteral("sFrameEventoItemAvd");
    criarWidgets(true);
    dispor({cboOperador, cboValor, edtValor, lblFuso});
}

sFrameEventoItemAvd::~sFrameEventoItemAvd() = default;

void sFrameEventoItemAvd::btnRemClicked() { emitirRemover(); }

void sFrameEventoItemAvd::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG(LOG_ES, "cboEventoAtivado()");
    if (mostrarItemGuardado(index))
        return;
    QString desliga, liga;
    const dadosAtuador entrada = entradaDeAlerta(index, desliga, liga);
    // Drops the rule of the entry before; a letter that offers the field sets its own in
    // prepararLetra.
    edtValor->setValidator(nullptr);
    // Kind 7 is left out because dispor hid its buttons and setVisible(true) would bring this one
    // back.
    if (tipoLinha != 7)
        btnAdd->setVisible(entrada.getAtuoid() != kParado);
    const char letra = static_cast<char>(entrada.getAtutipo());
    const int codigo = entrada.getAtuoid();
    // The filling must come first, because aplicar searches the entries and escolherReferencia
    // needs the list set here.
    prepararLetra(letra, codigo, desliga, liga);
    if (!valor.isEmpty())
        aplicar(letra, codigo, operador, valor);
}

// The operator entries and the widgets a letter offers.
void sFrameEventoItemAvd::prepararLetra(char letra, int codigo, const QString& desliga,
                                        const QString& liga)
{
    // Both entries carry the same data, so the index tells them apart: 0 for off and 1 for on, or
    // 0 for on when the off entry is left out.
    const auto chave = [&](const char* dado, bool comDesliga) {
        if (comDesliga)
            cboOperador->addItem(desliga, QString::fromLatin1(dado));
        cboOperador->addItem(liga, QString::fromLatin1(dado));
    };
    const auto dentroFora = [&](const char* fora, const char* dentro) {
        cboValor->addItem(tr("FORA"), QString::fromLatin1(fora));
        cboValor->addItem(tr("DENTRO"), QString::fromLatin1(dentro));
        cboValor->show();
    };
    // Both signs carry the letter as data; the sign itself can be read only from the entry's text.
    const auto sinais = [&](const char* dado, QValidator* v) {
        cboOperador->addItem(QStringLiteral(">"), QString::fromLatin1(dado));
        cboOperador->addItem(QStringLiteral("<"), QString::fromLatin1(dado));
        edtValor->show();
        edtValor->setValidator(v);
    };
    switch (letra) {
    case 'E':
    case 'L':
        chave("E", true);
        break;
    case 'N':
        chave("N", true);
        break;
    case 'n':
        chave("n", true);
        break;
    case 'O':
    case 'S':
        // Code 245 gets only the "on" entry, at index 0; aplicar makes up for that when it loads a
        // value.
        chave("O", codigo != kUnicaEntrada);
        // For these two codes the "on" state is preselected and not offered for choice; an owner
        // can still read the index from the hidden combo.
        if (codigo == 652 || codigo == 653) {
            cboOperador->setCurrentIndex(1);
            cboOperador->hide();
        }
        break;
    case 'c':
        cboOperador->addItem(tr("FORA"), QStringLiteral("c"));
        cboOperador->addItem(tr("DENTRO"), QStringLiteral("c"));
        break;
    case 'F':
        // The entry has no text, but it gives the combo a current entry and so an operator "F" to
        // read back.
        cboOperador->addItem(QString(), QStringLiteral("F"));
        break;
    case '<':
        // One letter covers several value formats, so the code decides: 516 is a time of day, 221
        // to 223 are limited to -40 to 40, and the others take an integer.
        sinais("<", codigo == 516 ? m_validadorHora
                    : codigo >= 221 && codigo <= 223 ? m_validadorTemperatura
                                                     : m_validadorInteiro);
        lblFuso->setVisible(codigo == 516);
        break;
    case '2':
        // Code 56 accepts 12.34, while the other codes of this letter stop at 12.3.
        sinais("2", codigo == 56 ? m_validadorDuasCasas : m_validadorUmaCasa);
        break;
    case 'R':
        sinais("R", m_validadorInteiro);
        break;
    case 'A':
    case 'I':
        cboOperador->addItem(QStringLiteral("="), QStringLiteral("I"));
        edtValor->show();
        edtValor->setValidator(codigo == 513 || codigo == 514 ? m_validadorTexto : m_validadorInteiro);
        break;
    case 'M':
        // For another code nothing is added and m_lista stays 0, so listaFaltante does not report
        // the empty combo as a missing reference.
        if (codigo == 537) {
            usarLista(kMensagensTD50);
            for (const QString& m : conf->getMensagensTeclado(2))
                cboOperador->addItem(m, QStringLiteral("M"));
        }
        break;
    case 'r': {
        // Has to follow entradaDeAlerta, which sets the list back to 0.
        usarLista(kAreas);
        // The data becomes "r," and the id, exactly what aplicar builds to find a stored area.
        preencherAreas(QStringLiteral("r,"));
        dentroFora("r", "R");
        break;
    }
    case 'p':
        SLOG(LOG_ES, "popula combo com pontos embarcados");
        usarLista(kPontosAvd);
        {
            listaCombo lista;
            for (const QStringList& p : conf->getPontosReferenciaEmbarcadosAvd())
                lista.entradas.append({p.value(1), p.value(0)});
            preencherOperador(lista, QStringLiteral("p,"));
        }
        dentroFora("p", "P");
        break;
    case 'i':
        // Keeps the index equal to the camera number: 0 is all cameras with the data 5, and 1 to 4
        // are the single ones. carregar selects by index and depends on this order.
        cboOperador->addItem(tr("Todas as câmeras"), QStringLiteral("5"));
        for (int c = 1; c <= 4; ++c)
            cboOperador->addItem(tr("Câmera %1").arg(c), QString::number(c));
        // Index and data run opposite ways here: index 0 has the data 1 and index 1 has the data
        // 0.
        cboValor->addItem(tr("Enviar imediatamente"), QStringLiteral("1"));
        cboValor->addItem(tr("Não enviar imediatamente"), QStringLiteral("0"));
        cboValor->show();
        break;
    case 'y':
        usarLista(kGruposComando);
        for (const QStringList& l : conf->getGrupoComando())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    case 'T':
        usarLista(kLayoutsAcao);
        // Comes before the stored layouts and needs no list, so this chooser is not empty even
        // when no layout is loaded.
        cboOperador->addItem(tr("Desembarcar"), 0);
        for (const QStringList& l : conf->getLayoutAcaoEmbarcadaMTC600())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    default:
        break;
    }
}

// A stored operator and value token put back into the widgets the letter offers.
void sFrameEventoItemAvd::aplicar(char letra, int codigo, const QString& operador, const QString& valor)
{
    switch (letra) {
    case '<':
    case '2':
    case 'R': {
        // An R or 2 item is written with its letter, not its sign: its value still loads.
        const int i = acharTexto(cboOperador, operador, Qt::CaseSensitive);
        selecionar(cboOperador, i);
        if (i >= 0 || letra != '<')
            edtValor->setText(comEspacos(valor));
        break;
    }
    case 'A':
    case 'I':
        edtValor->setText(comEspacos(valor));
        break;
    case 'E': case 'L': case 'N': case 'n': case 'c':
        selecionar(cboOperador, valor.toInt());
        break;
    case 'O':
    case 'S':
        // A stored 1 is index 1 for most codes, but index 0 for code 245, which has no "off"
        // entry.
        selecionar(cboOperador, valor.toInt() - (codigo == kUnicaEntrada ? 1 : 0));
        break;
    case 'M':
        // Every message has the same data "M", so only its text identifies it; the text therefore
        // also stands in for both name and id when the message is not found.
        escolherReferencia(cboOperador, acharTexto(cboOperador, comEspacos(valor), Qt::CaseSensitive),
                           QStringLiteral("M"), comEspacos(valor), valor, comEspacos(valor));
        break;
    case 'r': {
        if (operador == QLatin1String("R"))
            cboValor->setCurrentIndex(1);
        // The value is the name, a comma and the id, and the name may contain commas, so the last
        // one counts. "Centro,Sul,12" splits at position 10: the data searched is "r,12", the name
        // is "Centro,Sul" and the id is 12.
        const int virgula = valor.lastIndexOf(QLatin1Char(','));
        const QString dado = QStringLiteral("r") + valor.mid(virgula);
        escolherReferencia(cboOperador, acharDado(cboOperador, dado, Qt::CaseSensitive), dado,
                           comEspacos(valor.left(virgula)), valor, valor.mid(virgula + 1));
        break;
    }
    case 'p': {
        if (operador == QLatin1String("P"))
            cboValor->setCurrentIndex(1);
        // The order is the reverse of an area's: the id comes first, so the first comma counts.
        // "7,Base,Norte" searches for "p,7" and keeps "Base,Norte" as the name.
        const QString dado = QStringLiteral("p,") + valor.section(QLatin1Char(','), 0, 0);
        escolherReferencia(cboOperador, acharDado(cboOperador, dado, Qt::CaseSensitive), dado,
                           comEspacos(valor.section(QLatin1Char(','), 1)), valor, valor.section(QLatin1Char(','), 0, 0));
        break;
    }
    case 'y':
    case 'T': {
        // Only the group (534) and layout (536) actions carry the id last; others carry it first.
        const QString id = codigo == 534 || codigo == 536 ? valor : operador;
        escolherReferencia(cboOperador, acharDado(cboOperador, id, Qt::CaseSensitive), id, QString(), valor, id);
        break;
    }
    default:
        break;
    }
}

void sFrameEventoItemAvd::carregar(QString streve)
{
    const QStringList pecas = streve.split(QLatin1Char(' '));
    // Three tokens are the least that can be read below; tokens after the third are ignored. A
    // malformed item leaves the row unchanged.
    if (pecas.size() < 3) {
        SLOG(LOG_ES, "Evento ou ação mal formada: %s", SL1(streve));
        return;
    }
    const int codigo = pecas.at(0).toInt();
    QString operador = pecas.at(1);
    QString valor = pecas.at(2);
    int indice = -1;
    // Takes the first entry with this code, which the sensor codes below rely on as the start of
    // their group.
    for (int i = 0; i < cboEvento->count() && indice < 0; ++i)
        if (cboEvento->itemData(i).toString().toInt() == codigo)
            indice = i;
    // Unlike other codes that are not offered, this one is not kept: the row falls back to its
    // first entry.
    if (codigo == 529 && indice < 0) {
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0);
        return;
    }
    if (indice < 0) {
        manterItem(streve);
        return;
    }
    // These codes appear in several entries, one for each sensor, so the code alone does not
    // settle the entry.
    if (codigo == 56 || codigo == 57) {
        carregarMultiSensor(indice, operador, valor);
        return;
    }
    // Setting the index in code does not emit activated, so cboEventoAtivado is called explicitly
    // in both cases that follow.
    cboEvento->setCurrentIndex(indice);
    if (codigo != kCamera) {
        cboEventoAtivado(indice, operador, valor);
        return;
    }
    // "5" (every camera) is the first entry; a stored "0" means send at once.
    if (operador == QLatin1String("5"))
        operador = QStringLiteral("0");
    // The result is an index, not data: a stored "0" selects index 1, whose data is "0" ("Não
    // enviar imediatamente"), and any other value selects index 0, whose data is "1".
    valor = valor == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    // Called without the stored tokens because aplicar has no case for letter i; the two
    // selections follow once the combos are filled.
    cboEventoAtivado(indice);
    selecionar(cboOperador, operador.toInt());
    selecionar(cboValor, valor.toInt());
}

// "value|n": the entry of sensor n, the n-th of the code's entries.
void sFrameEventoItemAvd::carregarMultiSensor(int indice, const QString& operador, const QString& valor)
{
    // With the value "23.5|3" and the first entry of the code at index 10, numero is "23.5",
    // sensor is 3 and escolhido is 12.
    const QString codigo = cboEvento->itemData(indice).toString();
    const QString numero = valor.section(QLatin1Char('|'), 0, 0);
    const int sensor = valor.section(QLatin1Char('|'), 1, 1).toInt();
    const int escolhido = indice + sensor - 1;
    // The entries of a code must stand next to each other in sensor order. A missing sensor number
    // reads as 0, and that, or a number that leads past the group, leaves the first entry chosen.
    if (sensor >= 1 && escolhido < cboEvento->count() && cboEvento->itemData(escolhido).toString() == codigo)
        indice = escolhido;
    cboEvento->setCurrentIndex(indice);
    // Only the part before the bar goes on, since that is what belongs in the value field.
    cboEventoAtivado(indice, operador, numero);
}
