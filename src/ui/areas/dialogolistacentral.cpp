#include "ui/areas/dialogolistacentral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"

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
    esquerda->addWidget(new QLabel(rotuloLista, this));
    esquerda->addWidget(new QLabel(tr("Filtro:"), this));
    esquerda->addWidget(m_filtro);
    esquerda->addWidget(m_lista);
    linha->addLayout(esquerda);
    linha->addLayout(m_botoes);
    principal->addLayout(linha);
    connect(m_filtro, &QLineEdit::textChanged, this, &dialogoListaCentral::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &dialogoListaCentral::janela_finished);
}

QPushButton* dialogoListaCentral::novoBotao(const QString& texto, const char* icone, const char* slot)
{
    auto* b = icone ? new QPushButton(QIcon(QLatin1String(icone)), texto, this) : new QPushButton(texto, this);
    m_botoes->addWidget(b);
    connect(b, SIGNAL(clicked()), this, slot);
    return b;
}

void dialogoListaCentral::fecharColunaBotoes() { m_botoes->addStretch(); }

bool dialogoListaCentral::abrirComDireito(uint64_t direito)
{
    if (!(conf->perm_visualizacao & direito)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return false;
    }
    return true;
}

bool dialogoListaCentral::respostaPropria(uint16_t ticket, const char* slot)
{
    SLOG(LOG_ES, "%s()", slot);
    if (conf->getComando(ticket).solicitante != this)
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

void dialogoListaCentral::adicionarItem(const QString& texto, const QVariant& id)
{
    auto* item = new QListWidgetItem(texto, m_lista);
    item->setData(Qt::UserRole, id);
}

void dialogoListaCentral::limpar() { m_lista->clear(); }

void dialogoListaCentral::edtFiltro_textChanged(const QString& texto)
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setHidden(!m_lista->item(i)->text().contains(texto, Qt::CaseInsensitive));
}

void dialogoListaCentral::janela_finished(int) { m_filtro->clear(); }

void dialogoListaCentral::btnSelTodos_clicked()
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setSelected(true);
}
