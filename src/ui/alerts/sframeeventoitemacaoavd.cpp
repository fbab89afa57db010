/*
 * Drives a row of an embedded-action rule: it turns the chosen catalogue entry into a set of
 * choices and puts a stored item of four tokens back into them. cboEventoAtivado reads the entry,
 * picks the state words for the row kind and lets prepararLetra fill the combos by type letter;
 * aplicar then restores a value, if one was given. carregar finds the entry, goes through that
 * same path and finally selects the operator by index and sets the required flag. Many entries of
 * a letter share the same data, so the position in the operator combo carries the meaning and the
 * order of insertion must be kept.
 */
#include "ui/alerts/sframeeventoitemacaoavd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosatuador.h"
#include "ui/alerts/auxiliareslinha.h"
#include "ui/common/combomedido.h"

using namespace auxiliaresLinha;

namespace {
constexpr int kNumeroMensagem = 77;  // the data of every keyboard-message entry
}  // namespace

sFrameEventoItemAcaoAvd::sFrameEventoItemAcaoAvd(QWidget* parent, cliConf* conf, int tipoLinha,
                                                 uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipoLinha, reservado)
{
    tipo = QStringLiteral("sFrameEventoItem");
    criarWidgets(false);
    cboObrigatorio = novoCombo(this);
    cboObrigatorio->addItem(tr("Não obrigatório"));
    cboObrigatorio->addItem(tr("Obrigatório"));
    // A new row starts as required. cboEventoAtivado shows or hides this combo but does not reset
    // it, so the choice survives a change of entry.
    cboObrigatorio->setCurrentIndex(1);
    dispor({cboOperador, cboValor, edtValor, cboObrigatorio});
    if (tipoLinha != 7) {
        edtValor->hide();
        cboValor->hide();
    }
}

sFrameEventoItemAcaoAvd::~sFrameEventoItemAcaoAvd() = default;

void sFrameEventoItemAcaoAvd::btnRemClicked() { emitirRemover(); }

void sFrameEventoItemAcaoAvd::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG(LOG_ES, "cboEventoAtivado()");
    if (mostrarItemGuardado(index)) {
        // The base hides only the widgets it knows, and this combo belongs to this class.
        cboObrigatorio->hide();
        return;
    }
    lblNome->setText(cboEvento->currentText());
    cboOperador->clear();
    cboValor->clear();
    cboValor->hide();
    edtValor->clear();
    edtValor->hide();
    // Stays hidden for kind 0 and for action rows; only the kinds 2, 4 and 6 show it again below.
    cboObrigatorio->hide();

    const int dado = cboEvento->itemData(index).toString().toInt();
    // "Nenhuma" has the data -1, so it is not looked up and keeps a default entry.
    dadosAtuador entrada = dado > 0 ? conf->getAtuador(static_cast<uint16_t>(dado)) : dadosAtuador();
    estados e;
    if (tipoLinha == 0 || tipoLinha == 2 || tipoLinha == 4 || tipoLinha == 6) {
        e = {tr("Desativar"), tr("Ativar"), tr("Inverter estado")};
        cboObrigatorio->setVisible(tipoLinha != 0);
    } else if (linhaDeAcao(tipoLinha)) {
        if (entrada.getAtutipo() == 'E' || (index >= 0 && dado == 0)) {
            e = {tr("Desinibir"), tr("Inibir"), QString()};
            entrada = dadosAtuador(0, tr("Todos os Sensores"), 'E', 3);
        } else {
            e = {tr("Desligado"), tr("Ligado"), QString()};
        }
    }
    const char letra = static_cast<char>(entrada.getAtutipo());
    prepararLetra(letra, entrada.getAtuoid(), e);
    // Empty when the user picks an entry, which leaves the first choices current. carregar passes
    // a number as text, so even a stored 0 gets through.
    if (!valor.isEmpty())
        aplicar(letra, operador, valor);
}

void sFrameEventoItemAcaoAvd::prepararLetra(char letra, int codigo, const estados& e)
{
    // Each text gets the same data, so only the index tells the choices apart: for letter J, 0 is
    // "Conectado" and 1 is "Desconectou", both with the data J.
    const auto entradas = [&](std::initializer_list<QString> textos, const char* dado) {
        for (const QString& t : textos)
            cboOperador->addItem(t, QString::fromLatin1(dado));
    };
    // Off, on and, where there is one, the toggle.
    const auto chave = [&](const char* dado, bool semprePoeInverte) {
        // Off is index 0 and on is index 1. With semprePoeInverte index 2 exists even when its
        // text is empty; otherwise it is added only where the row kind has a toggle text.
        entradas({e.desliga, e.liga}, dado);
        if (semprePoeInverte || !e.inverte.trimmed().isEmpty())
            entradas({e.inverte}, dado);
    };
    // The case of the letter holds the side: lower case for outside, upper case for inside.
    const auto dentroFora = [&](const char* fora, const char* dentro) {
        cboValor->addItem(tr("Fora"), QString::fromLatin1(fora));
        cboValor->addItem(tr("Dentro"), QString::fromLatin1(dentro));
        cboValor->show();
    };
    switch (letra) {
    case 'E':
        // Only a row that is not an action row can get here with 541, since action rows have their
        // E entries replaced by code 0.
        if (codigo == 541)
            entradas({tr("Não verificar"), tr("Verificar")}, "E");
        else
            chave("E", true);
        break;
    case 'L':
        chave("E", false);
        break;
    case 'S':
        chave("S", false);
        break;
    case 'O':
        chave("O", true);
        break;
    case 'N':
        chave("N", true);
        break;
    case 'n':
        chave("n", true);
        break;
    case 'c':
        entradas({tr("Fora"), tr("Dentro")}, "c");
        break;
    case 'G':
        entradas({tr("Válido"), tr("Inválido"), tr("Violação")}, "G");
        break;
    case 'H':
        entradas({tr("Modo satelital"), tr("Falha de comunicação")}, "H");
        break;
    case 'J':
        entradas({tr("Conectado"), tr("Desconectou")}, "J");
        break;
    case 'R':
        entradas({tr("Abaixo da temp. mí­nima"), tr("Entre o mí­nimo e o máximo"),
                  tr("Acima da temp. máxima")},
                 "R");
        break;
    case '<':
        entradas({QStringLiteral(">"), QStringLiteral("<")}, "<");
        edtValor->show();
        break;
    case 'A':
    case 'I':
        entradas({QStringLiteral("=")}, "I");
        edtValor->show();
        break;
    case 'M': {
        // Picks which set of keyboard messages is read: 531 gives 1, for example. Any code but
        // these three gives -1 and leaves the combo empty.
        const int tipoMensagem = codigo == 508 ? 0 : codigo == 531 ? 1 : codigo == 537 ? 2 : -1;
        if (tipoMensagem >= 0)
            for (const QString& m : conf->getMensagensTeclado(tipoMensagem))
                cboOperador->addItem(m, kNumeroMensagem);
        break;
    }
    case 'r': {
        // No prefix here, so the data is the bare area id, unlike the "r," form of the AVD alert
        // row.
        preencherAreas(QString());
        dentroFora("r", "R");
        break;
    }
    case 'p':
        SLOG(LOG_ES, "popula combo com pontos embarcados");
        {
            listaCombo lista;
            for (const QStringList& p : conf->getPontosReferenciaEmbarcadosAvd())
                lista.entradas.append({p.value(1), p.value(0)});
            preencherOperador(lista, QString());
        }
        dentroFora("p", "P");
        break;
    case 'y':
        for (const QStringList& l : conf->getGrupoComando())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    case 'T':
        // Takes index 0, so the stored actions begin at index 1.
        cboOperador->addItem(tr("Desembarcar"), 0);
        for (const QStringList& l : conf->getAcaoEmbarcada())
            cboOperador->addItem(l.value(1), l.value(0));
        break;
    default:
        break;
    }
}

void sFrameEventoItemAcaoAvd::aplicar(char letra, const QString& operador, const QString& valor)
{
    switch (letra) {
    case 'L': case 'O': case 'N': case 'n': case 'c':
        selecionar(cboOperador, valor.toInt());
        break;
    case '<': {
        // The signs are the entry texts, while both entries have the data "<", so the search goes
        // by text. With an unknown sign the value field stays empty too.
        const int i = acharTexto(cboOperador, operador, Qt::CaseSensitive);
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
    case 'M':
        selecionar(cboOperador, acharTexto(cboOperador, comEspacos(valor), Qt::CaseSensitive));
        break;
    case 'r':
    case 'p':
        // "R" for an area or "P" for a point means inside, index 1. Otherwise the first entry,
        // "Fora", stays current. The area or point itself is not chosen here but by index in
        // carregar.
        if (operador == QString(QChar::fromLatin1(letra)).toUpper())
            cboValor->setCurrentIndex(1);
        break;
    case 'y':
    case 'T':
        selecionar(cboOperador, acharDado(cboOperador, valor, Qt::CaseSensitive));
        break;
    default:
        break;
    }
}

void sFrameEventoItemAcaoAvd::carregar(QString streve)
{
    // Empty parts are kept, so even an empty string gives one piece and fails the test below.
    // Whatever passes has at least four pieces, which makes the accesses up to at(3) valid. A
    // malformed item leaves the row as it was.
    const QStringList pecas = streve.split(QLatin1Char(' '));
    if (pecas.size() % 4 != 0) {
        SLOG(LOG_ES, "Evento ou ação mal formada: %s", SL1(streve));
        return;
    }
    const int codigo = pecas.at(0).toInt();
    int indice = -1;
    // Codes are compared as numbers and the first match wins.
    for (int i = 0; i < cboEvento->count() && indice < 0; ++i)
        if (cboEvento->itemData(i).toString().toInt() == codigo)
            indice = i;
    if (indice < 0) {
        manterItem(streve);
        cboObrigatorio->hide();
        return;
    }
    const QString& operador = pecas.at(1);
    int valor = pecas.at(2).toInt();
    // Setting the index in code does not emit activated, so the set-up has to be called by hand.
    cboEvento->setCurrentIndex(indice);
    cboEventoAtivado(indice, operador, QString::number(valor));
    // These letters count their entries from 1.
    if (valor > 0 && !operador.isEmpty() && QStringLiteral("GHJR").contains(operador.at(0)))
        --valor;
    // After the shift, a stored "G 3" selects index 2, "Violação"; a stored 0 is not lowered and
    // stays 0.
    selecionar(cboOperador, valor);
    // Set even where the combo is hidden, so an owner reading its index still gets the stored
    // flag.
    selecionar(cboObrigatorio, pecas.at(3).toInt());
}
