/*
 * Lets the user pick a client, then vehicles and layouts of that client, and returns the
 * selections as text. Choosing a client starts two independent loads: the layouts are asked for
 * through a signal and come back to getLayoutRotogramaOk, while the vehicles go from the fleet
 * reader to aplicarFrota, through the item builder, and on to aplicarItens. A window may postpone
 * the first layouts with adiarLayouts and start them later through aguardar.
 */
#include "ui/routeguide/frmrelembarquerotograma.h"

#include <QListWidget>
#include <memory>

#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivers/montadoritens.h"
#include "store/dadosveiculo.h"
#include "ui/routeguide/escolhacliente.h"
#include "ui_frmrelembarquerotograma.h"

namespace {
// The user-role data of the selected items, in selection order, joined by ";".
QString selecionados(const QListWidget* lista, bool comoNumero)
{
    // Numbers stored as uint are normalised through int, texts are taken as stored. Two items with
    // 12 and 30 give "12;30"; no selection gives an empty string.
    QStringList ids;
    for (const QListWidgetItem* item : lista->selectedItems()) {
        const QVariant dado = item->data(Qt::UserRole);
        ids << (comoNumero ? QString::number(dado.toInt()) : dado.toString());
    }
    return ids.join(QLatin1Char(';'));
}
}  // namespace

frmRelEmbarqueRotograma::frmRelEmbarqueRotograma(QWidget* parent, cliConf* conf)
    : QWidget(parent),
      ui(new Ui::frmRelEmbarqueRotograma),
      conf(conf),
      leitor(new leitorFrota(this, conf)),
      montador(new montadorItens(this))
{
    connect(leitor, &leitorFrota::pronto, this, &frmRelEmbarqueRotograma::aplicarFrota);
    connect(montador, &montadorItens::pronta, this, &frmRelEmbarqueRotograma::aplicarItens);
}

frmRelEmbarqueRotograma::~frmRelEmbarqueRotograma() { delete ui; }

// The first item added becomes current and lists its vehicles and asks for its layouts.
void frmRelEmbarqueRotograma::inicializar()
{
    if (montado)
        return;
    ui->setupUi(this);
    montado = true;
    // Connected before the chooser is filled, because the first item added changes the index and
    // that starts the first load.
    connect(ui->comboBox_usuario, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &frmRelEmbarqueRotograma::clienteEscolhido);
    escolhaCliente::preencher(ui->comboBox_usuario, conf);
}

int frmRelEmbarqueRotograma::aguardar(esperaAbertura* e, QWidget* ok)
{
    // Cleared first, or pedirLayouts would return without asking.
    adiado = false;
    // The ticket counter tells whether the emitted signal really led to a request: if it has not
    // moved, there is no answer to wait for.
    const uint16_t antes = conf->proximoTicket();
    if (montado && ui->comboBox_usuario->currentIndex() >= 0)
        pedirLayouts();
    // Set only after the request above, so that on a first call the request goes out directly, as
    // part of the opening, and not as a choice.
    espera = e;
    if (espera && montado)
        escolhaCliente = espera->escolha(ui->comboBox_usuario, {ui->listWidget_layouts},
                                         ok ? QList<QWidget*>{ok} : QList<QWidget*>{});
    return conf->proximoTicket() != antes ? 1 : 0;
}

// The chosen item's id decides, not its name: two clients may share one. Another client's
// layouts go as its own are asked: none of them shows under the veil, nor can be chosen.
void frmRelEmbarqueRotograma::pedirLayouts()
{
    if (adiado)
        return;
    const QVariant dado = ui->comboBox_usuario->currentData();
    // Asking again for the same client leaves its list on screen until the answer replaces it.
    if (dado != clienteDosLayouts)
        ui->listWidget_layouts->clear();
    clienteDosLayouts = dado;
    // The client is captured by value, so the request stays tied to it even if it is run later. An
    // item without data sends 1 and 0 in place of a client id.
    const auto pedir = [this, dado] {
        if (dado.isValid())
            emit getLayoutRotograma(this, 0, int32_t(dado.toUInt()));
        else
            emit getLayoutRotograma(this, 1, 0);
    };
    if (espera && escolhaCliente >= 0)
        espera->escolher(escolhaCliente, pedir);
    else
        pedir();
}

void frmRelEmbarqueRotograma::layoutsRecebidos(uint16_t ticket)
{
    // Layout answers requested by other objects must not count towards this filter's wait.
    if (!espera || conf->getComando(ticket).solicitante != this)
        return;
    // An answer goes to the client choice while that one is loading, otherwise to the window's
    // opening.
    if (escolhaCliente >= 0 && espera->carregando(escolhaCliente))
        espera->carregada(escolhaCliente, ticket);
    else
        espera->carregada(ticket);
}

void frmRelEmbarqueRotograma::clienteEscolhido(int indice)
{
    // The index is -1 when the chooser has no current item.
    if (indice < 0)
        return;
    pedirLayouts();
    // Items still being built belong to the previous client, so that work is dropped before the
    // list is emptied.
    montador->cancelar();
    ui->listWidget_veiculos->clear();
    ui->listWidget_veiculos->setEnabled(false);
    emit carregandoVeiculos();
    leitor->ler();
}

bool frmRelEmbarqueRotograma::carregando() const
{
    // Covers both stages, reading the fleet and then building the items.
    return leitor->lendo() || montador->montando();
}

// The current client decides when the fleet is there: it may have changed meanwhile. A big
// fleet is narrowed, made into items and freed on the worker that makes the items.
void frmRelEmbarqueRotograma::aplicarFrota()
{
    // Shared ownership keeps the fleet alive after this method returns, while the builder's
    // function still needs it. The client is read here because widgets may be used only on the GUI
    // thread.
    auto frota = std::make_shared<QVector<dadosVeiculo>>(leitor->tomar());
    const QVariant dado = ui->comboBox_usuario->currentData();
    const bool todos = !dado.isValid();
    const uint32_t clioid = todos ? 0 : dado.toUInt();
    montador->montar(
        frota->size(),
        [frota, todos, clioid] {
            QList<QListWidgetItem*> itens;
            for (const dadosVeiculo& v : qAsConst(*frota))
                if (todos || v.getVeiclioid() == clioid) {
                    // Made without a parent list, since this may run on a worker; aplicarItens
                    // puts the items into the widget.
                    auto* item = new QListWidgetItem(v.getVeiplaca());
                    item->setData(Qt::UserRole, QString::number(v.getVeioid()));
                    itens << item;
                }
            leitorFrota::descartar(std::move(*frota));
            return itens;
        },
        false);
}

void frmRelEmbarqueRotograma::aplicarItens()
{
    montadorItens::trocar(ui->listWidget_veiculos, montador->tomar());
    ui->listWidget_veiculos->setEnabled(true);
    emit veiculosCarregados();
}

void frmRelEmbarqueRotograma::getLayoutRotogramaOk(MapIntStr& list)
{
    // An answer may arrive before the widgets exist.
    if (!montado)
        return;
    ui->listWidget_layouts->clear();
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        auto* item = new QListWidgetItem(it.value(), ui->listWidget_layouts);
        item->setData(Qt::UserRole, uint(it.key()));
    }
}

QString frmRelEmbarqueRotograma::getUsuarioSelecionado() const
{
    return montado ? escolhaCliente::valor(ui->comboBox_usuario) : QString();
}

QString frmRelEmbarqueRotograma::getVeiculosSelecionados() const
{
    return montado ? selecionados(ui->listWidget_veiculos, false) : QString();
}

QString frmRelEmbarqueRotograma::getLayoutsSelecionados() const
{
    // Layout ids were stored as numbers and vehicle ids as text, hence the different flag.
    return montado ? selecionados(ui->listWidget_layouts, true) : QString();
}
