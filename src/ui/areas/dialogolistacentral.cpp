/*
 * Builds the window shared by the central's lists and ties its opening, loading and closing
 * together. A derived window adds its buttons and calls lerDoArmazem() while being constructed;
 * its show() passes through abrirComDireito(), and an answer accepted by respostaPropria() leads
 * to recarregar(). When the loader has the items in place, carregada() is passed on and ends the
 * opening wait.
 */
#include "ui/areas/dialogolistacentral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/areas/carregadorlista.h"

dialogoListaCentral::dialogoListaCentral(QWidget* parent, cliConf* conf, const QString& rotuloLista,
                                         bool selecaoMultipla, Qt::WindowFlags flags)
    : QDialog(parent, flags), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    auto* principal = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    m_botoes = new QVBoxLayout;
    m_filtro = new QLineEdit(this);
    m_lista = new QListWidget(this);
    if (selecaoMultipla)
        m_lista->setSelectionMode(QAbstractItemView::MultiSelection);
    // Laid out a batch per turn: measuring every text of tens of thousands at the first paint
    // held the loop for hundreds of milliseconds.
    m_lista->setLayoutMode(QListView::Batched);
    esquerda->addWidget(new QLabel(rotuloLista, this));
    esquerda->addWidget(new QLabel(tr("Filtro:"), this));
    esquerda->addWidget(m_filtro);
    esquerda->addWidget(m_lista);
    linha->addLayout(esquerda);
    linha->addLayout(m_botoes);
    principal->addLayout(linha);
    connect(m_filtro, &QLineEdit::textChanged, this, &dialogoListaCentral::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &dialogoListaCentral::janela_finished);
    // The overload without arguments is the one wanted; the name alone would be ambiguous.
    connect(this, &dialogoListaCentral::carregada, esperaAbertura::de(this, conf),
            QOverload<>::of(&esperaAbertura::carregada));
}

// `slot` is the text made by SLOT(), looked up by name at run time, so it can name a slot of the
// derived window. A wrong name still compiles and leaves the button without effect.
QPushButton* dialogoListaCentral::novoBotao(const QString& texto, const char* icone, const char* slot)
{
    auto* b = icone ? new QPushButton(QIcon(QLatin1String(icone)), texto, this) : new QPushButton(texto, this);
    m_botoes->addWidget(b);
    connect(b, SIGNAL(clicked()), this, slot);
    return b;
}

// To be called after the last novoBotao(), since later buttons would land below the stretch.
void dialogoListaCentral::fecharColunaBotoes() { m_botoes->addStretch(); }

bool dialogoListaCentral::abrirComDireito(uint64_t direito)
{
    // A bit test: rights 0xC0 contain the areas bit 0x80, but not the routes bit 0x100.
    if (!(conf->perm_visualizacao & direito)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return false;
    }
    return esperaAbertura::de(this, conf)->abrir();
}

bool dialogoListaCentral::respostaPropria(uint16_t ticket, const char* slot)
{
    SLOG(LOG_ES, "%s()", slot);
    // The requester is compared first, so the opening wait is only asked about tickets this window
    // sent.
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->aceita(ticket))
        return false;
    SLOG(LOG_ES, "continuando");
    return true;
}

QList<uint32_t> dialogoListaCentral::idsSelecionados() const
{
    QList<uint32_t> ids;
    for (const QListWidgetItem* i : m_lista->selectedItems())
        ids << i->data(Qt::UserRole).toUInt();
    return ids;
}

// Has to run before recarregar(), which uses the loader without testing for null; carregando() and
// limpar() also work without one.
void dialogoListaCentral::lerDoArmazem(listaCentral lista, fazerItem fazer)
{
    m_carregador = new carregadorLista(m_lista, conf, lista, std::move(fazer));
    connect(m_carregador, &carregadorLista::carregada, this, &dialogoListaCentral::carregada);
}

void dialogoListaCentral::recarregar()
{
    m_carregador->carregar();
}

bool dialogoListaCentral::carregando() const
{
    return m_carregador && m_carregador->carregando();
}

void dialogoListaCentral::limpar()
{
    // The read is stopped before the list is emptied, otherwise its items would fill the list
    // again.
    if (m_carregador) {
        m_carregador->parar();
    }
    m_lista->clear();
}

// Rows are only hidden, so a selected row stays selected when the filter no longer matches it. An
// empty filter matches every text and shows all rows again.
void dialogoListaCentral::edtFiltro_textChanged(const QString& texto)
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setHidden(!m_lista->item(i)->text().contains(texto, Qt::CaseInsensitive));
}

// A read under way is dropped with the window: show() asks the service again, and its answer
// reads the list anew.
void dialogoListaCentral::janela_finished(int)
{
    // Clearing a filled filter fires textChanged, which unhides the rows for the next opening.
    m_filtro->clear();
    if (m_carregador) {
        m_carregador->parar();
    }
}

void dialogoListaCentral::btnSelTodos_clicked()
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setSelected(true);
}
