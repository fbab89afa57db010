/*
 * Shows the stored AVD areas in a filterable list and turns the buttons into signals that carry
 * the ids of the selected rows. show() checks the right and asks for the areas; getAreasAvdOk()
 * takes the answer and starts the loader, whose carregada signal ends the wait. Rows carry the
 * area id in Qt::UserRole, which is how selecionados() and the delete find it. The button and
 * filter slots are connected by object name, so renaming a widget silently cuts its slot off.
 */
#include "ui/onboard/frmcadareaavd.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "platform/apresentador.h"
#include "ui/onboard/auxiliaresembarcados.h"
#include "ui/areas/carregadorlista.h"
#include "ui/drivers/itenslista.h"
#include "ui/common/retiradaconfirmada.h"

namespace {
constexpr uint64_t kDireitoAreasAvd = 0x20000;
}

frmCadAreaAvd::frmCadAreaAvd(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("dlgCadAreaAvd"));
    setWindowTitle(tr("Cadastro de Áreas AVD"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_area_avd.png")));
    resize(609, 315);
    auto* grade = new QGridLayout(this);
    grade->setSpacing(6);
    grade->setContentsMargins(9, 9, 9, 9);
    auto* esquerda = new QVBoxLayout;
    auto* lbl = new QLabel(tr("Lista de áreas AVD:"));
    lbl->setObjectName(QStringLiteral("lblAreaAvd"));
    esquerda->addWidget(lbl);
    esquerda->addWidget(new QLabel(tr("Filtro:")));
    edtFiltro = new QLineEdit;
    edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    esquerda->addWidget(edtFiltro);
    lstwAreaAvd = new QListWidget;
    lstwAreaAvd->setObjectName(QStringLiteral("lstwAreaAvd"));
    lstwAreaAvd->setSelectionMode(QAbstractItemView::MultiSelection);
    // Laid out a batch per turn: tens of thousands of texts measured at once hold the loop.
    lstwAreaAvd->setLayoutMode(QListView::Batched);
    esquerda->addWidget(lstwAreaAvd);
    grade->addLayout(esquerda, 0, 0);
    auto* direita = new QVBoxLayout;
    struct botao {
        const char* nome;
        QString texto;
        const char* icone;
    };
    const botao botoes[] = {{"btnAdicionar", tr("Adicionar"), "adicionar.png"},
                            {"btnEditar", tr("Editar"), "editar.png"},
                            {"btnSelecTodos", tr("Selecionar Todos"), nullptr},
                            {"btnExibir", tr("Exibir no mapa"), "mapa_exibir.png"},
                            {"btnRemover", tr("Remover do mapa"), "mapa_remover.png"},
                            {"btnExcluir", tr("Excluir"), "excluir.png"},
                            {"btnFechar", tr("Fechar"), "fechar.png"}};
    for (const botao& b : botoes) {
        auto* p = new QPushButton(b.texto);
        p->setObjectName(QString::fromLatin1(b.nome));
        // btnSelecTodos has no picture, hence the null test.
        if (b.icone)
            p->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(b.icone)));
        direita->addWidget(p);
        if (qstrcmp(b.nome, "btnFechar") == 0)
            connect(p, &QPushButton::clicked, this, &QDialog::reject);
    }
    direita->addStretch();
    grade->addLayout(direita, 0, 1);
    // Has to follow the creation and naming of the widgets. The dialog itself takes part under its
    // own object name, which connects on_dlgCadAreaAvd_finished(); btnFechar has no slot of that
    // pattern and was connected in the loop.
    QMetaObject::connectSlotsByName(this);
    // A long list's items are made on a worker: each uses only its row.
    carregador = new carregadorLista(lstwAreaAvd, conf, listaCentral::areasAvd, [](const QStringList& l) {
        // value() gives an empty string for a missing column, so a short row still makes an item.
        // The filter searches this joined text, both halves of it.
        auto* item = new QListWidgetItem(l.value(7) + QStringLiteral(": ") + l.value(1));
        item->setData(Qt::UserRole, l.value(0).toUInt());
        return item;
    });
    connect(carregador, &carregadorLista::carregada, this, [this] {
        // New items arrive visible, so a filter typed earlier is applied again before the wait
        // ends.
        if (!edtFiltro->text().isEmpty())
            on_edtFiltro_textChanged(edtFiltro->text());
        // this->conf is the member; a bare conf would name the constructor's parameter, which the
        // lambda does not capture.
        esperaAbertura::de(this, this->conf)->carregada();
    });
}

void frmCadAreaAvd::show()
{
    // The right is tested first, so a refused user never reaches abrir(), and no request goes out
    // unless both agree.
    if (!embarcados::permitido(conf, kDireitoAreasAvd, tr("Restrição de acesso"))
        || !esperaAbertura::de(this, conf)->abrir())
        return;
    // The answer replaces the stored areas; a refusal leaves the previous ones.
    emit getAreasAvd(this);
}

void frmCadAreaAvd::limpar()
{
    // The loader fills this same list, so it is stopped before the list is emptied.
    carregador->parar();
    lstwAreaAvd->clear();
}

// The window loads until the list is in: nothing is picked from a list being replaced.
void frmCadAreaAvd::getAreasAvdOk(uint16_t ticket)
{
    // The answer has to belong to a request of this window and also be the one its current wait
    // accepts; otherwise the list stays untouched.
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->aceita(ticket))
        return;
    carregador->carregar();
}

bool frmCadAreaAvd::carregando() const { return carregador->carregando(); }

void frmCadAreaAvd::on_btnAdicionar_clicked()
{
    emit adicionarAreaAvd();
}

QList<uint32_t> frmCadAreaAvd::selecionados() const
{
    QList<uint32_t> ids;
    for (QListWidgetItem* i : lstwAreaAvd->selectedItems())
        ids << i->data(Qt::UserRole).toUInt();
    return ids;
}

QList<uint32_t> frmCadAreaAvd::selecionadosOuAviso(const QString& titulo, const QString& texto)
{
    const QList<uint32_t> ids = selecionados();
    if (ids.isEmpty())
        conf->getApresentador().critico(nullptr, titulo, texto);
    return ids;
}

void frmCadAreaAvd::on_btnEditar_clicked()
{
    const QList<uint32_t> ids = selecionados();
    // Editing needs exactly one row; none and several get different messages.
    if (ids.size() != 1) {
        conf->getApresentador().critico(this, tr("Editar"),
                                        ids.isEmpty() ? tr("Selecione uma área AVD para editar!")
                                                      : tr("Selecione somente uma área AVD para editar!"));
        return;
    }
    // The signal passes this local by reference, so a receiver may use it only while the emit
    // runs.
    dadosAreaAvd area = conf->getAreaAvd(ids.first());
    emit editarAreaAvd(area);
}

void frmCadAreaAvd::on_btnSelecTodos_clicked()
{
    lstwAreaAvd->selectAll();
}

void frmCadAreaAvd::on_btnExibir_clicked()
{
    const QList<uint32_t> ids = selecionadosOuAviso(tr("Exibir Área AVD"), tr("Uma Área AVD deve ser selecionada!"));
    // The warning was already shown; the window stays open for another choice.
    if (ids.isEmpty())
        return;
    hide();
    emit exibirAreaAvd(ids);
}

void frmCadAreaAvd::on_btnRemover_clicked()
{
    const QList<uint32_t> ids = selecionadosOuAviso(tr("Remover área AVD"), tr("Uma área AVD deve ser selecionada!"));
    if (!ids.isEmpty())
        emit removerAreaAvd(ids);
}

void frmCadAreaAvd::on_btnExcluir_clicked()
{
    if (!lstwAreaAvd->currentItem())
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta(s) Área(s) AVD?")))
        return;
    // Takes the areas off the map at once, before the service answers the deletes. With no row
    // selected it shows its warning and the loop below has nothing to do.
    on_btnRemover_clicked();
    // Each row leaves once the service accepts its delete: a refused one stays.
    for (const QListWidgetItem* i : lstwAreaAvd->selectedItems()) {
        // The id is copied into the lambda, which therefore does not depend on the row still
        // existing.
        const uint32_t id = i->data(Qt::UserRole).toUInt();
        retiradaConfirmada::enviar(this, conf, 192, lstwAreaAvd, id, [this, id] { emit excluirAreaAvd(this, id); });
    }
}

void frmCadAreaAvd::on_edtFiltro_textChanged(const QString& text)
{
    for (int i = 0; i < lstwAreaAvd->count(); ++i) {
        QListWidgetItem* item = lstwAreaAvd->item(i);
        // Rows are hidden, not removed, so a shorter filter brings them back; an empty text is
        // contained in every row and shows them all.
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void frmCadAreaAvd::on_dlgCadAreaAvd_finished(int)
{
    // Clearing the field runs on_edtFiltro_textChanged() with an empty text, so the next opening
    // starts with no row hidden.
    edtFiltro->clear();
}
