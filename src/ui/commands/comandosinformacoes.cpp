// What is written about a vehicle: its two notes, two descriptions, fleet and group (request
// 114, which the server link guards), and its latest notes (request 58).
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/janelaresposta.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/colunasmonitor.h"
#include "ui/grid/tabelamonitor.h"

namespace {

// Title and grid column of each field code 0 to 5.
struct campoRegistro {
    const char* titulo;  // context sMenuDeFuncoes, as the menu entry
    int coluna;
};
const campoRegistro kCampos[] = {
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 1"), colunaMonitor::Nota1},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 2"), colunaMonitor::Nota2},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 1"), colunaMonitor::Descricao1},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 2"), colunaMonitor::Descricao2},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir frota"), colunaMonitor::Frota},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir grupo"), colunaMonitor::Grupo},
};

}  // namespace

// The dialog opens on what the grid shows now, or empty where the row has no such cell.
void comandosGrade::inserirInformacao(tabelaMonitor& grade, cliConf* conf, uint8_t tipo)
{
    if (tipo >= std::size(kCampos))
        return;
    const quadroComando q(grade, conf);
    const campoRegistro& c = kCampos[tipo];
    dialogoComando d(&grade, QCoreApplication::translate("sMenuDeFuncoes", c.titulo));
    d.setMinimumWidth(300);
    auto* campo = new QLineEdit(grade.texto(grade.buscarLinhaVeiculo(q.veioid()), c.coluna).simplified(), &d);
    campo->setObjectName(QStringLiteral("texto"));
    campo->setMaxLength(500);
    campo->setToolTip(tabelaMonitor::tr("Máximo de 500 caracteres"));
    QObject::connect(campo, &QLineEdit::returnPressed, d.ok, &QPushButton::click);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Texto: ")));
    linha->addWidget(campo);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    if (d.executar() && q.enviavel())
        emit grade.inserirInformacao(&grade, q.veioid(), tipo, campo->text().trimmed());
}

void comandosGrade::notas(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    dialogoComando d(&grade, QCoreApplication::translate("sMenuDeFuncoes", "últimas notas"));  // as its menu entry
    QSpinBox* caixa = d.novaCaixa(1, 100, 10, tabelaMonitor::tr("Máximo de 100 notas"));
    auto* linha = new QHBoxLayout(&d);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Quantidade")));
    linha->addWidget(caixa);
    linha->addWidget(d.ok);
    linha->addWidget(d.cancelar);
    if (d.executar() && q.enviavel()
        && janelaResposta::abrir(grade.window(), conf, QStringLiteral("notas"),
                                 tabelaMonitor::tr("Notas") + QStringLiteral(" - ") + conf->getVeiculo(q.veioid()).getVeiplaca(),
                                 caixa->value()))
        emit grade.getNotas(&grade, q.veioid(), uint32_t(caixa->value()));
}

// Its window shows at once and waits for the list.
void comandosGrade::cancelarComando(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (q.autorizado(0x8) && q.veioid() != 0 && esperaAbertura::abrirJanela(grade.window(), conf, "frmCancelarComando", q.veioid()))
        emit grade.getComandosPendentes(&grade, q.veioid());
}
