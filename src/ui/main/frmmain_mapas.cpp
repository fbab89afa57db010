// The map windows (the docked one and the extra windows of Ctrl+N) with their wiring, and the
// temporary connections the main window lends to its windows.
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/entradaoperador.h"
#include "ui/admin/frmconfig.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/esperaabertura.h"
#include "ui/main/frmmain.h"
#include "ui/main/stoolbar.h"
#include "ui/main/tabelaligacoes.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/janelamapa.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/reports/frmrelatorioposicoes.h"

namespace {

// A broken temporary connection still being read is looked at again this much later.
constexpr int kReleituraMs = 10;

// A map's connections; the docked map also gets those marked so (vehicles, the grid, the
// settings, the positions report).
struct ligacaoMapa {
    ligacao l;
    bool soDocado;
};

// clang-format off
const ligacaoMapa kLigacoesMapa[] = {
    {{"sMapa", SIGNAL(report(QObject*)), "frmMain", SLOT(report(QObject*))}, false},
    {{"comandos", SIGNAL(reportOk(uint16_t, tcpClient*)), "sMapa", SLOT(reportOk(uint16_t, tcpClient*))}, false},
    {{"comandos", SIGNAL(getMapaImagemOk(uint16_t, QString, QString, QPixmap)), "sMapa", SLOT(getMapaImagemOk(uint16_t, const QString&, const QString&, const QPixmap&))}, false},
    {{"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "sMapa", SLOT(pedidoRecusado(uint16_t, uint16_t))}, false},
    {{"frmCadRota", SIGNAL(removerRota()), "sMapa", SLOT(removerRota())}, false},
    {{"frmCadRota", SIGNAL(mensagemSistema(QString)), "frmMain", SLOT(mensagemNova(QString))}, false},
    {{"frmConfig", SIGNAL(accepted()), "sMapa", SLOT(configServMapa())}, true},
    {{"cliConf", SIGNAL(sigInsVeiculo_posicao(const dadosVeiculo_posicao&)), "sMapa", SLOT(insVeiculo_posicao(const dadosVeiculo_posicao&))}, true},
    {{"cliConf", SIGNAL(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&)), "sMapa", SLOT(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&))}, true},
    {{"cliConf", SIGNAL(removerVeiculo(uint32_t)), "sMapa", SLOT(removerVeiculo(uint32_t))}, true},
    {{"tabelaMonitor", SIGNAL(verMapa(double, double, bool)), "sMapa", SLOT(verMapa(double, double, bool))}, true},
    {{"tabelaMonitor", SIGNAL(setVeiculoHidden(uint32_t, bool)), "sMapa", SLOT(setVeiculoHidden(uint32_t, bool))}, true},
    {{"comandos", SIGNAL(carregarRelatorioPosicoes()), "sMapa", SLOT(carregarRelatorioPosicoes())}, true},
    {{"btnMapaRelatorioPosicoes", SIGNAL(clicked()), "sMapa", SLOT(carregarRelatorioPosicoes())}, true},
    // Saving what is drawn, the objects shown and the list dialogs' rows.
    {{"sMapa", SIGNAL(inserirRota(QObject*, QString, uint32_t, QList<ponto>, bool)), "tcpClientPrincipal", SLOT(inserirRota2(QObject*, QString, uint32_t, QList<ponto>, bool))}, false},
    {{"sMapa", SIGNAL(atualizarRota(QObject*, uint32_t, QString, uint32_t, QList<ponto>)), "tcpClientPrincipal", SLOT(atualizarRota2(QObject*, uint32_t, QString, uint32_t, QList<ponto>))}, false},
    {{"sMapa", SIGNAL(inserirArea(QObject*, QString, QList<ponto>, bool, uint32_t)), "tcpClientPrincipal", SLOT(inserirArea(QObject*, QString, QList<ponto>, bool, uint32_t))}, false},
    {{"sMapa", SIGNAL(atualizarArea(QObject*, uint32_t, QString, QList<ponto>, bool, uint32_t)), "tcpClientPrincipal", SLOT(atualizarArea(QObject*, uint32_t, QString, QList<ponto>, bool, uint32_t))}, false},
    {{"sMapa", SIGNAL(inserirPontoReferencia(QObject*, QString, QString, double, double, double, double, QString, uint8_t)), "tcpClientPrincipal", SLOT(inserirPontoReferencia(QObject*, QString, QString, double, double, double, double, QString, uint8_t))}, false},
    {{"sMapa", SIGNAL(atualizarPontoReferencia(QObject*, uint32_t, QString, QString, double, double, double, double, QString, uint8_t)), "tcpClientPrincipal", SLOT(atualizarPontoReferencia(QObject*, uint32_t, QString, QString, double, double, double, double, QString, uint8_t))}, false},
    {{"sMapa", SIGNAL(inserirAtualizarAreaAvd(QObject*, uint32_t, QString, QString, double, double, double, double, bool, uint32_t)), "tcpClientPrincipal", SLOT(inserirAtualizarAreaAvd(QObject*, uint32_t, QString, QString, double, double, double, double, bool, uint32_t))}, false},
    {{"sMapa", SIGNAL(getPontosArea(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontosArea(QObject*, uint32_t))}, false},
    {{"sMapa", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))}, true},
    {{"sMapa", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))}, true},
    {{"sMapa", SIGNAL(getAreaMinima(QObject*)), "tcpClientPrincipal", SLOT(getAreaMinima(QObject*))}, true},
    {{"sMapa", SIGNAL(enviarRastreabilidade(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(enviarRastreabilidade(QObject*, uint32_t, QString))}, true},
    {{"comandos", SIGNAL(getAreaMinimaOk(uint32_t)), "sMapa", SLOT(getAreaMinimaOk(uint32_t))}, true},
    {{"comandos", SIGNAL(getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)), "sMapa", SLOT(getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>))}, false},
    {{"comandos", SIGNAL(getPontosRotaOk(uint16_t, uint32_t)), "sMapa", SLOT(getPontosRotaOk(uint16_t, uint32_t))}, false},
    {{"comandos", SIGNAL(inserirAreaOk(uint32_t, uint16_t)), "sMapa", SLOT(ocultarArea())}, true},
    {{"comandos", SIGNAL(inserirPontoReferenciaOk(uint32_t, uint16_t)), "sMapa", SLOT(ocultarPontoReferencia())}, true},
    {{"comandos", SIGNAL(inserirAtualizarAreasAvdOk(uint32_t, uint16_t)), "sMapa", SLOT(ocultarAreaAvd())}, false},
    {{"frmCadRota", SIGNAL(getPontosRota(QObject*, uint32_t, bool)), "tcpClientPrincipal", SLOT(getPontosRota(QObject*, uint32_t, bool))}, false},
    {{"frmCadRota", SIGNAL(getRotas(QObject*)), "tcpClientPrincipal", SLOT(getRotas(QObject*))}, false},
    {{"frmCadRota", SIGNAL(excluirRota(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirRota(QObject*, uint32_t))}, false},
    {{"frmCadRota", SIGNAL(inserirRota(QObject*, QString, uint32_t, QList<ponto>, bool)), "tcpClientPrincipal", SLOT(inserirRota2(QObject*, QString, uint32_t, QList<ponto>, bool))}, false},
    {{"comandos", SIGNAL(getRotasOk(uint16_t)), "frmCadRota", SLOT(getRotasOk(uint16_t))}, false},
    {{"frmCadArea", SIGNAL(getAreas(QObject*)), "tcpClientPrincipal", SLOT(getAreas(QObject*))}, false},
    {{"frmCadArea", SIGNAL(excluirArea(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirArea(QObject*, uint32_t))}, false},
    {{"comandos", SIGNAL(getAreasOk(uint16_t)), "frmCadArea", SLOT(getAreasOk(uint16_t))}, false},
    {{"frmCadPontoReferencia", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))}, false},
    {{"frmCadPontoReferencia", SIGNAL(excluirPontoReferencia(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirPontoReferencia(QObject*, uint32_t))}, false},
    {{"comandos", SIGNAL(getPontosReferenciaOk(uint16_t)), "frmCadPontoReferencia", SLOT(getPontosReferenciaOk(uint16_t))}, false},
    {{"frmCadRota", SIGNAL(criarRotaPontos(QList<ponto>)), "sMapa", SLOT(criarRotaPontos(QList<ponto>))}, false},
    {{"frmCadRota", SIGNAL(adicionarRota()), "sMapa", SLOT(adicionarRota())}, false},
    {{"frmCadArea", SIGNAL(exibirArea(QList<uint32_t>)), "sMapa", SLOT(exibirArea(QList<uint32_t>))}, false},
    {{"frmCadArea", SIGNAL(removerArea(QList<uint32_t>)), "sMapa", SLOT(removerArea(QList<uint32_t>))}, false},
    {{"frmCadArea", SIGNAL(adicionarArea()), "sMapa", SLOT(adicionarArea())}, false},
    {{"frmCadPontoReferencia", SIGNAL(exibirPontoReferencia(QList<uint32_t>)), "sMapa", SLOT(exibirPontoReferencia(QList<uint32_t>))}, false},
    {{"frmCadPontoReferencia", SIGNAL(removerPontoReferencia(QList<uint32_t>)), "sMapa", SLOT(removerPontoReferencia(QList<uint32_t>))}, false},
    {{"frmCadPontoReferencia", SIGNAL(adicionarPontoReferencia()), "sMapa", SLOT(adicionarPontoReferencia())}, false},
    {{"frmCadPontoReferencia", SIGNAL(editar_ponto_referencia(dadosPontoReferencia&)), "sMapa", SLOT(editar_ponto_referencia(dadosPontoReferencia&))}, false},
    {{"frmCadAreaAvd", SIGNAL(exibirAreaAvd(QList<uint32_t>)), "sMapa", SLOT(exibirAreaAvd(QList<uint32_t>))}, false},
    {{"frmCadAreaAvd", SIGNAL(removerAreaAvd(QList<uint32_t>)), "sMapa", SLOT(removerAreaAvd(QList<uint32_t>))}, false},
    {{"frmCadAreaAvd", SIGNAL(adicionarAreaAvd()), "sMapa", SLOT(adicionarAreaAvd())}, false},
    {{"frmCadAreaAvd", SIGNAL(editarAreaAvd(dadosAreaAvd&)), "sMapa", SLOT(editarAreaAvd(dadosAreaAvd&))}, false},
    {{"frmCadAreaAvd", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))}, false},
    {{"frmCadAreaAvd", SIGNAL(excluirAreaAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirAreaAvd(QObject*, uint32_t))}, false},
    {{"comandos", SIGNAL(getAreasAvdOk(uint16_t)), "frmCadAreaAvd", SLOT(getAreasAvdOk(uint16_t))}, false},
    // The address search of each map.
    {{"frmLocalizarEndereco", SIGNAL(report(QObject*)), "frmMain", SLOT(report(QObject*))}, false},
    {{"comandos", SIGNAL(reportOk(uint16_t, tcpClient*)), "frmLocalizarEndereco", SLOT(reportOk(uint16_t, tcpClient*))}, false},
    {{"comandos", SIGNAL(getMapaEnderecoOk(uint16_t, QStringList, QStringList, QStringList, QList<uint32_t>, QList<double>, QList<double>)), "frmLocalizarEndereco", SLOT(getMapaEnderecoOk(uint16_t, QStringList, QStringList, QStringList, QList<uint32_t>, QList<double>, QList<double>))}, false},
};
// clang-format on

}  // namespace

QStringList frmMain::ligarMapa(sMapa* m, bool docado)
{
    tabelaLigacoes t(this);
    const QList<QPair<const char*, QObject*>> papeis = {
        {"frmMain", this},           {"cliConf", conf},
        {"comandos", comandosServidor}, {"tcpClientPrincipal", tcpClientPrincipal},
        {"tabelaMonitor", monitor},  {"frmConfig", janConfig},
        {"sMapa", m},                {"frmCadRota", m->cadRota},
        {"frmCadArea", m->cadArea},  {"frmCadPontoReferencia", m->cadPontoReferencia},
        {"frmCadAreaAvd", m->cadAreaAvd}, {"frmLocalizarEndereco", m->localizarEndereco},
        {"btnMapaRelatorioPosicoes", janRelatorioPosicoes->btnMapa}};
    for (const auto& p : papeis)
        t.registrar(p.first, p.second);
    QStringList falhas;
    for (const ligacaoMapa& l : kLigacoesMapa)
        if (docado || !l.soDocado)
            falhas << t.ligar(&l.l, 1);
    return falhas;
}

void frmMain::novaJanelaMapa()
{
    SLOG(LOG_ES, "novaJanelaMapa()");
    // Windows the user closed go now.
    for (int i = 0; i < janelasMapa.size();) {
        if (janelasMapa.at(i)->isVisible()) {
            ++i;
            continue;
        }
        delete janelasMapa.takeAt(i);
    }
    auto* janela = new janelaMapa(tr("Mapa"), conf);
    sMapa* novo = janela->mapa();
    janelasMapa << janela;
    // The whole picture with the tool bar and the buttons around it, as far as the screen allows
    // with the frame: the fitting of every window gives it (ajustadorJanelas).
    janela->show();
    falhasLigacao << ligarMapa(novo, false);
    novo->configServMapa();
    novo->setEnabled(true);
    novo->getMapaImagem();
}

// ---- temporary connections

// The connection is made from the event loop: whoever asked (the login's last step, a reply
// slot in the middle of a read) goes on at once instead of waiting behind it.
void frmMain::report(QObject* solicitante)
{
    SLOG(LOG_ES, " > report()");
    if (!solicitante)
        return;
    const QPointer<QObject> vivo(solicitante);
    const quint64 origem = entradaOperador::atual();
    const QPointer<tcpClient> conexao = novaConexaoTemporaria(solicitante);
    // A temporary connection speaks for the session (its first frame carries the session's key):
    // with none, there is nothing to open.
    if (!conectado()) {
        temporariaNaoAbriu(vivo, conexao, origem);
        return;
    }
    connect(conexao, &tcpClient::conexaoConcluida, this, [this, vivo, conexao, origem](bool conectada) {
        // Closed here meanwhile (asked again, the session's end, its requester gone): this
        // attempt is simply over.
        if (!vivo || !conexao || conexoesTemporarias.value(vivo) != conexao)
            return;
        if (!conectada) {
            temporariaNaoAbriu(vivo, conexao, origem);
            return;
        }
        connect(conexao, &QAbstractSocket::errorOccurred, this, [this, vivo, conexao] { temporariaCaiu(vivo, conexao); },
                Qt::QueuedConnection);
        conexao->report(vivo);
    });
    conexao->iniciarConexao();
}

// The whole service gone, its one box says it and the session's end closes the windows: a box
// of the connection's own would be a second one. The closes and refusals of one service reach
// the client one by one, so while the main connection stands the failure is weighed a moment
// later, when a service gone has told its own loss.
void frmMain::temporariaNaoAbriu(const QPointer<QObject>& solicitante, const QPointer<tcpClient>& conexao,
                                 quint64 origem, bool olhada)
{
    if (!solicitante || !conexao || conexoesTemporarias.value(solicitante) != conexao)
        return;
    if (tcpClientPrincipal->trabalhoDaSessaoEncerrada(origem)) {
        SLOG(LOG_ES, " conexão temporária não aberta, pedida por uma sessão encerrada: sem aviso");
        esperaAbertura::falha(solicitante, QString());
        return;
    }
    if (!olhada && conectado()) {
        QTimer::singleShot(kQuedaDoServicoMs, this, [this, solicitante, conexao, origem] {
            temporariaNaoAbriu(solicitante, conexao, origem, true);
        });
        return;
    }
    const QString texto = tr("Erro ao abrir conexão temporária. Tente novamente!");
    // A window that waits on it (a report's viewer) says it, naming itself.
    if (!esperaAbertura::falha(solicitante, texto))
        conf->getApresentador().informacao(this, tr("Erro de conexão"), texto);
}

// Looked at once the frames read before are handled: an answer that came whole still counts.
// The whole service gone, its one box says it and the session's end closes the window: the
// window's own box would be a second one. So while the main connection stands the wait ends a
// moment later, when the main one has told its own loss if the service is gone.
void frmMain::temporariaCaiu(const QPointer<QObject>& solicitante, const QPointer<tcpClient>& conexao, bool olhada)
{
    // Closed here (asked again, logged off, its requester gone): nothing to say.
    if (!solicitante || !conexao || conexoesTemporarias.value(solicitante) != conexao)
        return;
    if (conexao->ocupado()) {
        QTimer::singleShot(kReleituraMs, this, [this, solicitante, conexao, olhada] {
            temporariaCaiu(solicitante, conexao, olhada);
        });
        return;
    }
    if (!conexao->faltaResposta())
        return;
    if (tcpClientPrincipal->state() != QAbstractSocket::ConnectedState) {
        esperaAbertura::falha(solicitante, QString());
        return;
    }
    if (!olhada) {
        QTimer::singleShot(kQuedaDoServicoMs, this, [this, solicitante, conexao] { temporariaCaiu(solicitante, conexao, true); });
        return;
    }
    esperaAbertura::falha(solicitante, tr("a conexão com o servidor caiu antes da resposta."));
}

tcpClient* frmMain::novaConexaoTemporaria(QObject* solicitante)
{
    if (conexoesTemporarias.contains(solicitante))
        fecharConexaoTemporaria(solicitante);
    else
        connect(solicitante, &QObject::destroyed, this, [this, solicitante] {
            fecharConexaoTemporaria(solicitante);
            conexoesTemporarias.remove(solicitante);
        });
    auto* nova = new tcpClient(this, conf, comandosServidor, tcpClient::temporaria, nullptr);
    connect(nova, &tcpClient::novoEvento, this, &frmMain::novoEvento);  // unexpected answers
    conexoesTemporarias.insert(solicitante, nova);
    nova->setServPorta(conf->getServidor(), conf->getPorta());
    return nova;
}

void frmMain::fecharConexaoTemporaria(QObject* solicitante)
{
    // A handler may still be reading from it: the deletion waits for that (tcpClient::event).
    const QPointer<tcpClient> conexao = conexoesTemporarias.value(solicitante);
    conexoesTemporarias.insert(solicitante, nullptr);
    // Closed here: its half-read answer goes with it, unsaid.
    if (conexao) {
        conexao->fechar();
        conexao->deleteLater();
    }
}

// The session's end: what its work still asks on them fails in silence, as on the others.
void frmMain::fecharConexoesTemporarias()
{
    for (QObject* solicitante : conexoesTemporarias.keys()) {
        if (tcpClient* c = conexoesTemporarias.value(solicitante))
            c->encerrarSessao();
        fecharConexaoTemporaria(solicitante);
    }
}
