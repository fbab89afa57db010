/*
 * Carries what the alert, action and command rows have in common: creating and laying out widgets,
 * resetting them for a chosen entry, reading them back, and keeping stored items the row cannot
 * offer. A concrete row calls criarWidgets and then dispor, which places the widgets the first one
 * made. On a choice it asks mostrarItemGuardado first and goes on with its own set-up only when
 * that returns false. m_lista ties the operator combo to the list its references come from;
 * escolherReferencia and listaFaltante both depend on it.
 */
#include "ui/alerts/sframeeventoitemabstract.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

#include "core/cliconf.h"
#include "store/dadosatuador.h"
#include "ui/alerts/auxiliareslinha.h"
#include "ui/common/combomedido.h"
#include "ui/common/referenciaguardada.h"

using namespace auxiliaresLinha;

namespace {
// The whole stored item of an entry kept for a code the row does not offer.
constexpr int kItemGuardado = Qt::UserRole + 41;
}  // namespace

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipoLinha,
                                                   uint8_t)
    : QFrame(parent), conf(conf), tipoLinha(tipoLinha)
{
}

sFrameEventoItemAbstract::~sFrameEventoItemAbstract() = default;

QString sFrameEventoItemAbstract::codigo() const { return cboEvento->currentData().toString(); }
// The data may be text or a number, such as the 0 the AVD rows give "Desembarcar"; toString hands
// the owner text either way, and an empty string when no entry is current.
QString sFrameEventoItemAbstract::dadoOperador() const { return cboOperador->currentData().toString(); }
QString sFrameEventoItemAbstract::textoOperador() const { return cboOperador->currentText(); }
int sFrameEventoItemAbstract::indiceOperador() const { return cboOperador->currentIndex(); }
QString sFrameEventoItemAbstract::dadoValor() const { return cboValor->currentData().toString(); }
// isHidden looks at the field's own hide or show call, so the answer also holds while the form
// itself is not on screen, where isVisible would be false.
bool sFrameEventoItemAbstract::valorVisivel() const { return !edtValor->isHidden(); }
QString sFrameEventoItemAbstract::textoValor() const { return edtValor->text(); }

QString sFrameEventoItemAbstract::valorGuardado() const
{
    // The first shown chooser with a kept value wins. The TMS3 choosers are null on rows that do
    // not create them, and a hidden chooser does not belong to the present entry.
    for (const QComboBox* c : {cboOperador, cboLayoutTMS3, cboMacroTMS3})
        if (c && !c->isHidden() && !referenciaGuardada::guardado(c).isNull())
            return referenciaGuardada::guardado(c);
    return QString();
}

// The TMS3 layouts and each one's keys come in lists of their own.
uint16_t sFrameEventoItemAbstract::listaDe(const QComboBox* c) const
{
    return c == cboOperador ? m_lista : c == cboLayoutTMS3 ? 353 : c == cboMacroTMS3 ? 354 : 0;
}

uint16_t sFrameEventoItemAbstract::listaFaltante() const
{
    // A kept item is written back whole, so its empty choosers are no gap.
    if (!itemGuardado().isNull())
        return 0;
    // With an AVD entry of letter y and no command groups, the operator combo is empty, its index
    // is -1 and m_lista is 129, so 129 is returned. An entry whose m_lista is 0 is not reported.
    for (const QComboBox* c : {cboOperador, cboLayoutTMS3, cboMacroTMS3})
        if (c && !c->isHidden() && c->currentIndex() < 0 && listaDe(c) != 0)
            return listaDe(c);
    return 0;
}

void sFrameEventoItemAbstract::escolherReferencia(QComboBox* c, int i, const QVariant& dado, const QString& nome,
                                                  const QString& valor, const QString& id)
{
    // A failed search arrives as -1 and takes the second branch; when the chooser has no list
    // either, it is left untouched.
    if (i >= 0 && i < c->count())
        c->setCurrentIndex(i);
    else if (listaDe(c) != 0)
        referenciaGuardada::manterAusente(c, dado, referenciaGuardada::carregada(conf, listaDe(c)), nome, id, valor);
}

QString sFrameEventoItemAbstract::itemGuardado() const
{
    const int i = cboEvento ? cboEvento->currentIndex() : -1;
    return i < 0 ? QString() : cboEvento->itemData(i, kItemGuardado).toString();
}

void sFrameEventoItemAbstract::manterItem(const QString& item)
{
    // The first token serves as both text and data: "700 x 1" adds an entry shown as 700 with the
    // data 700.
    const QString codigo = item.section(QLatin1Char(' '), 0, 0);
    cboEvento->addItem(codigo, codigo);
    // The item must be attached before mostrarItemGuardado runs, because that method recognises a
    // kept entry by this role alone.
    cboEvento->setItemData(cboEvento->count() - 1, item, kItemGuardado);
    cboEvento->setCurrentIndex(cboEvento->count() - 1);
    mostrarItemGuardado(cboEvento->currentIndex());
}

bool sFrameEventoItemAbstract::mostrarItemGuardado(int index)
{
    if (index < 0 || cboEvento->itemData(index, kItemGuardado).isNull())
        return false;
    // Without this reset the list of the entry chosen before would still be tied to the emptied
    // operator combo.
    m_lista = 0;
    lblNome->setText(cboEvento->itemText(index));
    // Not every row creates all of these, so each pointer is tested.
    for (QComboBox* c : {cboOperador, cboValor, cboQuarto, cboLayoutTMS3, cboMacroTMS3})
        if (c) {
            c->clear();
            c->hide();
        }
    edtValor->clear();
    edtValor->hide();
    if (lblFuso)
        lblFuso->hide();
    return true;
}

void sFrameEventoItemAbstract::adicionarItens(const QList<QStringList>& catalogo,
                                              const QVector<int>& excluidos)
{
    for (const QStringList& l : catalogo) {
        // Codes are compared as numbers but stored as text. value() yields an empty string for a
        // row that is too short, where indexing would be out of bounds.
        if (!excluidos.contains(l.value(0).toInt()))
            cboEvento->addItem(l.value(1), l.value(0));
    }
}

std::shared_ptr<const listaCombo> sFrameEventoItemAbstract::lerAreas(cliConf* conf)
{
    auto lista = std::make_shared<listaCombo>();
    const QList<QStringList> areas = conf->getAreas();
    lista->entradas.reserve(areas.size());
    // Starts at 1, so the first row of getAreas is left out: three rows give two entries.
    for (int i = 1; i < areas.size(); ++i)
        lista->entradas.append({areas[i].value(1), areas[i].value(0)});
    return lista;
}

void sFrameEventoItemAbstract::preencherAreas(const QString& prefixo)
{
    // Read at most once per row; areas that change afterwards do not reach a row that already
    // holds its list.
    if (!m_areas)
        m_areas = lerAreas(conf);
    preencherOperador(*m_areas, prefixo);
}

void sFrameEventoItemAbstract::preencherOperador(const listaCombo& lista, const QString& prefixo)
{
    if (auto* c = qobject_cast<comboMedido*>(cboOperador)) {
        c->preencher(lista, prefixo);
        return;
    }
    // With the prefix "r," and the id 12 the data becomes "r,12", the form a later search by data
    // has to use.
    for (const auto& e : lista.entradas)
        cboOperador->addItem(e.first, prefixo + e.second.toString());
}

void sFrameEventoItemAbstract::emitirRemover()
{
    // The row only reports itself; taking it out of the form is left to the connected slot.
    if (linhaDeCondicao(tipoLinha))
        emit removerItemEvento(this);
    else if (linhaDeAcao(tipoLinha))
        emit removerItemAcao(this);
}

void sFrameEventoItemAbstract::criarWidgets(bool comFuso)
{
    cboEvento = novoCombo(this);
    lblNome = new QLabel(this);
    cboOperador = novoCombo(this);
    cboValor = novoCombo(this);
    cboValor->hide();
    edtValor = new QLineEdit(this);
    // Without comFuso the label stays null. entradaDeAlerta uses it unchecked, so a row that calls
    // that method must be created with true.
    if (comFuso)
        lblFuso = new QLabel(this);
    btnAdd = novoBotao(QStringLiteral("+"), this);
    btnRem = novoBotao(QStringLiteral("-"), this);
}

void sFrameEventoItemAbstract::dispor(const QList<QWidget*>& meio)
{
    layout = new QHBoxLayout(this);
    const bool leitura = tipoLinha == 7;
    layout->addWidget(lblNome);
    layout->addWidget(cboEvento);
    cboEvento->setVisible(!leitura);
    lblNome->setVisible(leitura);
    // The stretch goes before the middle widgets on a read-only row and after them on the others.
    if (leitura) {
        layout->addStretch();
        btnAdd->hide();
        btnRem->hide();
    }
    for (QWidget* w : meio)
        layout->addWidget(w);
    if (!leitura)
        layout->addStretch();
    layout->addWidget(btnAdd);
    layout->addWidget(btnRem);
    // The lambda makes a virtual call, so the concrete row's btnRemClicked runs.
    connect(btnRem, &QPushButton::clicked, this, [this] { btnRemClicked(); });
}

void sFrameEventoItemAbstract::rotularFuso()
{
    const QTimeZone zona(m_fuso.toLatin1());
    lblFuso->setText(QStringLiteral("(") + conf->textoOffsetUtc(zona) + QStringLiteral(") ")
                     + conf->nomeFusoHorario(zona));
}

dadosAtuador sFrameEventoItemAbstract::entradaDeAlerta(int index, QString& desliga, QString& liga)
{
    lblNome->setText(cboEvento->currentText());
    m_lista = 0;
    cboOperador->clear();
    cboValor->clear();
    cboValor->hide();
    edtValor->clear();
    edtValor->hide();
    // Needed because a kept item, or a set-up that fixes the operator, may have hidden this combo
    // for the entry before.
    cboOperador->show();
    lblFuso->hide();
    rotularFuso();
    const int dado = cboEvento->itemData(index).toString().toInt();
    // The data -1 ("Nenhuma") and 0 are not looked up and start from a default entry.
    dadosAtuador entrada = dado > 0 ? conf->getAtuador(static_cast<uint16_t>(dado)) : dadosAtuador();
    desliga.clear();
    liga.clear();
    if (linhaDeCondicao(tipoLinha)) {
        // The translation context is named outright, so the texts are looked up under
        // sFrameEventoItem whichever class the row has.
        desliga = QCoreApplication::translate("sFrameEventoItem", "DESATIVADO");
        liga = QCoreApplication::translate("sFrameEventoItem", "ATIVADO");
    } else if (linhaDeAcao(tipoLinha)) {
        if (entrada.getAtutipo() == 'E' || (index >= 0 && dado == 0)) {
            desliga = QCoreApplication::translate("sFrameEventoItem", "DESINIBIR");
            liga = QCoreApplication::translate("sFrameEventoItem", "INIBIR");
            entrada = dadosAtuador(0, QCoreApplication::translate("sFrameEventoItem", "Todos os Sensores"), 'E', 3);
        } else {
            desliga = QCoreApplication::translate("sFrameEventoItem", "DESATIVAR");
            liga = QCoreApplication::translate("sFrameEventoItem", "ATIVAR");
        }
    }
    return entrada;
}
