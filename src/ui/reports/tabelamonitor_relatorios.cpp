// The grid's report requests: a report chosen in the report menu or in a vehicle's menu starts
// the request its definition names, or opens its parameter window; what the window gives,
// once within the report's limits, waits on the grid for a temporary connection.
#include <QAction>
#include <QDateTime>
#include <QListWidget>
#include <QMetaObject>
#include <QTableWidget>

#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/janelaresposta.h"
#include "ui/main/relatoriotexto.h"
#include "ui/reports/frmrelatorio.h"
#include "ui/reports/janelaparametros.h"
#include "ui/reports/limitesrelatorio.h"
#include "ui/reports/opcoesjornada.h"

namespace {
constexpr uint32_t kRelatorioUltimosComandos = 19;
constexpr uint32_t kRelatorioTempoDirecao = 50;
// The request of the report of the vehicles in panic test.
constexpr uint16_t kRelatorioPanicoTeste = 346;
}  // namespace

void tabelaMonitor::montarJanRelatorio(QAction* act)
{
    montarJanRelatorio(act, 0);
}

// A report's entry text, without its mnemonic, and the vehicle's plate.
QString tabelaMonitor::tituloConsulta(const QAction* act, uint32_t veioid) const
{
    const uint32_t v = veioid != 0 ? veioid : getVeioidSelecionado();
    return act->text().remove(QLatin1Char('&')) + QStringLiteral(" - ") + conf->getVeiculo(v).getVeiplaca();
}

void tabelaMonitor::montarJanRelatorio(QAction* act, uint32_t veioid)
{
    SLOG(LOG_ES, "montarJanRelatorio()");
    if (!act || !conf) {
        if (conf)
            conf->getApresentador().critico(this, tr("Erro"), tr("Relatório inexistente!"));
        return;
    }
    const uint32_t reloid = act->data().toUInt();
    if (reloid == 45 || reloid == kRelatorioTempoDirecao)
        relatorios.motoristaTodos = true;
    if (reloid == 43)
        relatorios.semMotoristaGenerico = true;
    const QStringList definicao = conf->getRelatorio(reloid);
    if (definicao.size() < 8) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Relatório inexistente!"));
        return;
    }
    const uint16_t comando = static_cast<uint16_t>(definicao.at(6).toUInt());
    switch (comando) {
    case 0:
        break;
    case 15:  // the positions dialog, with the vehicle commands
        QMetaObject::invokeMethod(this, "cmdRelatorioPosicoes");
        return;
    case 218:
        if (janelaResposta::abrir(window(), conf, QStringLiteral("layoutGruposPontoAtual"), tituloConsulta(act, veioid)))
            emit getLayoutGruposPontoAtual(this, veioid);
        return;
    case 222:
        recuperaRelatorioMotoristasEmbarcados(veioid);
        return;
    case kRelatorioPanicoTeste:  // the vehicles in panic test: its window shows meanwhile
        if (janelaResposta::abrir(window(), conf, QStringLiteral("panicoTeste"), relatorioTexto::tituloPanicoTeste()))
            emit executarComando(this, comando, veioid);
        return;
    default:
        emit executarComando(this, comando, veioid);
        return;
    }

    janelaParametros janela(this, conf, reloid, veioid, definicao);
    if (!janela.montar())
        return;
    const bool confirmado = janela.executar();
    janela.ler();
    if (!confirmado)
        return;
    const limiteRelatorio limite = verificarLimites(reloid, janela.valores(), agoraNoServico());
    if (limite != limiteRelatorio::nenhum) {
        conf->getApresentador().informacao(this, janela.titulo(), textoLimite(limite));
        montarJanRelatorio(act, veioid);
        return;
    }
    if (reloid == kRelatorioTempoDirecao
        && !conf->getApresentador().perguntar(this, tr("Não há dados calculados para os parâmetros"),
                                               tr("Não há dados calculados para os parâmetros, o tempo para geração "
                                                  "do relatório poderá elevado. Deseja continuar?"))) {
        montarJanRelatorio(act, veioid);
        return;
    }
    reportGetRelatorio(reloid, veioid, janela.letras(), janela.valores(), janela.formato());
}

// The report waits in its viewer, shown at once: the viewer asks for it. While one report waits,
// asking it again only brings its viewer forward; asking another replaces it.
void tabelaMonitor::reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                                       uint8_t reltipo, const QVariant& identidade)
{
    const pedidoRelatorio pedido{reloid, veioid, strV, strlValores, reltipo, identidade};
    frmRelatorio* visor = frmRelatorio::aguardar(window(), conf, reloid, pedido.chave());
    if (!visor)
        return;
    relatorios.pendente = pedido;
    relatorios.visor = visor;
    emit report(visor);
}

// The pending request goes out on the connection the main window opened for its viewer.
void tabelaMonitor::reportOk(uint16_t nrTicket, tcpClient* tcpcTemp)
{
    SLOG(LOG_ES, "reportOk()");
    QObject* visor = conf ? conf->getComando(nrTicket).solicitante : nullptr;
    if (!tcpcTemp || !visor || visor != relatorios.visor)
        return;
    const pedidoRelatorio& p = relatorios.pendente;
    // A viewer another asker took over waits for that one's report.
    const auto* esperando = qobject_cast<const frmRelatorio*>(visor);
    if (!esperando || esperando->pedido() != p.chave())
        return;
    SLOG(LOG_ES, "continuando");
    tcpcTemp->getRelatorio2(visor, p.reloid, p.veioid, p.letras, p.valores, p.formato);
    emit conf->enviarRastreabilidade(this, p.reloid, QStringLiteral("EXIBIR"));
}

// The commands sent to the current vehicle in the last three months, on the service's clock as
// Ctrl+D's. The period follows the clock: asked again while it waits, the same vehicle's is the
// same request, whatever the minute.
void tabelaMonitor::ultimosComandos()
{
    SLOG(LOG_ES, "ultimosComandos()");
    const uint32_t veioid = getVeioidSelecionado();
    if (veioid == 0)
        return;
    const QDateTime agora = m_agora();
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm");
    reportGetRelatorio(kRelatorioUltimosComandos, veioid, QStringLiteral("sss"),
                       {agora.addMonths(-3).toString(formato), agora.toString(formato), QStringLiteral("10")}, 1,
                       QVariantList{kRelatorioUltimosComandos, veioid});
}

bool tabelaMonitor::abrirJanela(const char* classe)
{
    return esperaAbertura::abrirJanela(window(), conf, classe, QVariant());
}

// Typing part of a driver's name keeps only the drivers whose name holds it.
void tabelaMonitor::motorista_textChanged(const QString& texto)
{
    QListWidget* lista = relatorios.listaMotoristas;
    if (!lista)
        return;
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setHidden(!lista->item(i)->text().contains(texto, Qt::CaseInsensitive));
    // What the report goes for is the entry shown chosen: a hidden one ("Todos" under a name
    // typed) gives way to the first the filter shows, or to none when it shows none.
    const QListWidgetItem* atual = lista->currentItem();
    if (atual && !atual->isHidden())
        return;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isHidden()) {
            lista->setCurrentRow(i);
            return;
        }
    lista->setCurrentRow(-1);
}

void tabelaMonitor::on_tbJornada_itemChanged(QTableWidgetItem* item)
{
    opcoesJornada::normalizarCelula(relatorios.tbJornada, item);
}

void tabelaMonitor::cmdGetLayoutRotograma(QObject* obj, int32_t idGerenciadora, int32_t idCliente)
{
    emit getLayoutRotograma(obj, idGerenciadora, idCliente);
}
