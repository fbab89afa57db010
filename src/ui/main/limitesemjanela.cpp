#include "ui/main/limitesemjanela.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <iterator>
#include <utility>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/tipospedido.h"
#include "store/dadosveiculo.h"
#include "platform/apresentador.h"
#include "platform/caixasabertas.h"
#include "platform/limiteespera.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"

namespace {

using l = limiteSemJanela::limite;

// Every send that starts outside a window's wait, read from the wiring tables
// (ui/main/frmmain_ligacoes.cpp, the areas' ligacoes*.cpp), the grid's command slots
// (ui/commands) and the dialogs that emit a request and close in the same slot. The grid's
// loads open their window first (esperaAbertura::abrirJanela, janelaResposta::abrir), whose
// opening waits on them; its commands are changes nothing else waits on.
// clang-format off
const limiteSemJanela::envio kEnvios[] = {
    // The grid's commands: the function menu, its questions and parameter dialogs.
    {"tabelaMonitor", "setAtuador", 9, l::aqui},
    {"tabelaMonitor", "bloquear", 2, l::aqui},
    {"tabelaMonitor", "desbloquear", 3, l::aqui},
    {"tabelaMonitor", "bloquearGradual", 158, l::aqui},
    {"tabelaMonitor", "setSensorInibicao", 107, l::aqui},
    {"tabelaMonitor", "setModoSeguroEntrada", 214, l::aqui},
    {"tabelaMonitor", "setModoSeguroSaida", 215, l::aqui},
    {"tabelaMonitor", "pausarGprs", 10, l::aqui},
    {"tabelaMonitor", "tempoEnvioPosicoes", 12, l::aqui},
    {"tabelaMonitor", "tempoEnvioPosicoesIgnDesligada", 154, l::aqui},
    {"tabelaMonitor", "tempoEnvioPosicoesPanico", 155, l::aqui},
    {"tabelaMonitor", "mascaramentoEntradas", 0, l::sessao},  // nothing is sent for these two
    {"tabelaMonitor", "mascaramentoSaidas", 0, l::sessao},
    {"tabelaMonitor", "tempoParado", 72, l::aqui},
    {"tabelaMonitor", "tempoParadoDel", 73, l::aqui},
    {"tabelaMonitor", "velMax", 74, l::aqui},
    {"tabelaMonitor", "velMaxDel", 75, l::aqui},
    {"tabelaMonitor", "setVelocidadeMaximaAvd", 208, l::aqui},
    {"tabelaMonitor", "setTempoVelocidadeMaximaAvd", 209, l::aqui},
    {"tabelaMonitor", "setVelocidadeMinimaAvd", 211, l::aqui},
    {"tabelaMonitor", "setTempoVelocidadeMinimaAvd", 212, l::aqui},
    {"tabelaMonitor", "atiAnaliseRef", 76, l::aqui},
    {"tabelaMonitor", "desAnaliseRef", 77, l::aqui},
    {"tabelaMonitor", "setTempoReportSatelital", 109, l::aqui},
    {"tabelaMonitor", "pausaAutomatica", 424, l::aqui},
    {"tabelaMonitor", "textoLivreTeclado", 11, l::aqui},
    {"tabelaMonitor", "fusoHorarioTD50", 159, l::aqui},
    {"tabelaMonitor", "fusoHorarioTMS3", 359, l::aqui},
    {"tabelaMonitor", "setHorimetro", 156, l::aqui},
    {"tabelaMonitor", "setHodometro", 157, l::aqui},
    {"tabelaMonitor", "resetarEstadoAlarme", 223, l::aqui},
    {"tabelaMonitor", "undoEstadoAlarme", 224, l::aqui},
    {"tabelaMonitor", "inserirInformacao", 114, l::aqui},
    {"tabelaMonitor", "requisitarImagem", 145, l::aqui},
    {"tabelaMonitor", "disparoAudioAvd", 213, l::aqui},
    {"tabelaMonitor", "trocarRotaVeiculoOperacao", 266, l::aqui},
    {"tabelaMonitor", "inserirPontoReferencia", 38, l::aqui},
    {"tabelaMonitor", "iniOperacao", 50, l::aqui},
    {"tabelaMonitor", "iniOperacaoRvs", 50, l::aqui},
    {"tabelaMonitor", "iniOperacaoSequenciamentoMacroTd50", 269, l::aqui},
    {"tabelaMonitor", "fimOperacao", 51, l::aqui},
    {"tabelaMonitor", "setarSenhaCoacao", 225, l::aqui},
    {"tabelaMonitor", "insPanicoTeste", 337, l::aqui},
    // Queries whose answer opens no window of its own: the position comes as an event, the
    // keypad's layout as a pop-up note.
    {"tabelaMonitor", "last", 7, l::aqui},
    {"tabelaMonitor", "getLayoutAtual", 64, l::aqui},
    // An operation start's chain: its dialog opens once the boarded drivers, then its three
    // lists, are in; one refused or unanswered within the bound drops the start, and its box
    // names the step.
    {"inicioOperacao", "getMotoristasEmbarcados", 222, l::aqui, QT_TRANSLATE_NOOP("limiteSemJanela", "Motoristas embarcados não carregados")},
    {"inicioOperacao", "getGrupo", 46, l::aqui, QT_TRANSLATE_NOOP("limiteSemJanela", "Grupos de pontos de referência não carregados")},
    {"inicioOperacao", "getRotas", 26, l::aqui, QT_TRANSLATE_NOOP("limiteSemJanela", "Rotas não carregadas")},
    {"inicioOperacao", "getSequenciaMacroTd50", 261, l::aqui, QT_TRANSLATE_NOOP("limiteSemJanela", "Sequências de macro TD50 não carregadas")},
    // The grid's loads: each fills a window that opens as it is sent.
    {"tabelaMonitor", "getNotas", 58, l::abertura},
    {"tabelaMonitor", "getComandosPendentes", 71, l::abertura},
    {"tabelaMonitor", "relatorioPosicoes", 15, l::abertura},
    {"tabelaMonitor", "relatorioMensagens", 78, l::abertura},
    {"tabelaMonitor", "relatorioOperacao", 80, l::abertura},
    {"tabelaMonitor", "getLayoutTMCDAtual", 103, l::abertura},
    {"tabelaMonitor", "getLayoutAtualTMS3", 361, l::abertura},
    {"tabelaMonitor", "getLayoutAtualAvl", 121, l::abertura},
    {"tabelaMonitor", "getLayoutAtualTd50", 142, l::abertura},
    {"tabelaMonitor", "getLayoutAcaoEmbarcadaAtualMTC600", 176, l::abertura},
    {"tabelaMonitor", "getUltimaImagem", 144, l::abertura},  // the vehicle's window
    {"tabelaMonitor", "getMensagemAudioAvd", 210, l::abertura},
    {"tabelaMonitor", "getPontoReferencia", 112, l::abertura},
    {"tabelaMonitor", "getGrupo", 46, l::abertura},
    {"tabelaMonitor", "getRotas", 26, l::abertura},
    {"tabelaMonitor", "getSequenciaMacroTd50", 261, l::abertura},
    {"tabelaMonitor", "getLayoutGruposPontoAtual", 218, l::abertura},
    {"tabelaMonitor", "getMotoristasEmbarcados", 222, l::abertura},
    {"tabelaMonitor", "getLayoutRotograma", 459, l::abertura},
    {"tabelaMonitor", "executarComando", 0, l::abertura},  // the report entries: code given at run time
    {"tabelaMonitor", "report", 85, l::abertura},  // the report connection its viewer asks for, through the main window
    // The lists the session loads for the grid (alerts of each family, drivers, holidays).
    {"tabelaMonitor", "getEventosEntidade", 21, l::sessao},
    {"tabelaMonitor", "getEventosEntidadeMTC600", 151, l::sessao},
    {"tabelaMonitor", "getEventosEntidadeRvs", 279, l::sessao},
    {"tabelaMonitor", "getGrupoMotoristas", 207, l::sessao},
    {"tabelaMonitor", "getGruposFeriados", 347, l::sessao},
    {"tabelaMonitor", "getFeriados", 348, l::sessao},
    // The main window's own: the session's, and the forms a vehicle's macro or layout asks for.
    {"frmMain", "sgnKeepAlive", 0, l::sessao},
    {"frmMain", "registraLogout", 271, l::sessao},
    {"frmMain", "logDesconexao", 258, l::sessao},
    {"frmMain", "getMacroTd50Atual", 165, l::aqui},
    {"frmMain", "enviarFormularioMacroTd50", 143, l::aqui},
    {"frmMain", "enviarFormularioAvl", 122, l::aqui},
    {"frmMain", "enviarFormularioTMCD", 102, l::janela},  // sent by the layout's list, a dialog open meanwhile
    // Dialogs that close as they send.
    {"frmSenha", "alterarSenha", 60, l::aqui},
    {"frmConfig", "enviarRastreabilidade", 449, l::aqui},
    {"frmConfigGrupoAreasAvd", "insConfigGrupoAreasAvd", 227, l::aqui},
    {"frmConfigGrupoPonto", "insConfigGrupoPonto", 183, l::aqui},
    {"frmRegrasxMotoristas", "insertGrupoRegra", 445, l::aqui},
    {"frmCadGrupoEdit", "salvarEditarGrupoMotorista", 437, l::lista},
    {"frmCadGrupoEdit", "excluirGrupoMotorista", 438, l::lista},
    {"frmUpdatesPonto", "insereMacroAjuste", 429, l::lista},  // sent as an update of no record
    {"frmUpdatesPonto", "atualizaMacroAjuste", 429, l::lista},
    {"frmUpdatesPonto", "excluirMacroAjuste", 430, l::lista},
    {"frmCadAusencia", "salvarEditarExcluirAusencia", 434, l::lista},
    // The map's own saves (its tool bar's "Salvar"): the name dialog or the editor closes, then
    // the map sends. Saved from a map's list, the list is the requester and waits on it.
    {"sMapa", "inserirRota", 268, l::aqui},
    {"sMapa", "atualizarRota", 267, l::aqui},
    {"sMapa", "inserirArea", 32, l::aqui},
    {"sMapa", "inserirPontoReferencia", 38, l::aqui},
    {"sMapa", "atualizarPontoReferencia", 39, l::aqui},
    {"sMapa", "inserirAtualizarAreaAvd", 191, l::aqui},
    // A dialog that stays open as it sends: its own wait holds it.
    {"frmCancelarComando", "cancelarComando", 70, l::janela},
};
// clang-format on

}  // namespace

QVector<limiteSemJanela::envio> limiteSemJanela::envios()
{
    return QVector<envio>(std::begin(kEnvios), std::end(kEnvios));
}

limiteSemJanela::limite limiteSemJanela::de(const QObject* solicitante, int codigo)
{
    if (solicitante)
        for (const envio& e : kEnvios)
            if (e.codigo == codigo && solicitante->inherits(e.remetente))
                return e.l;
    return limite::sessao;
}

QString limiteSemJanela::etapaDe(const QObject* solicitante, int codigo)
{
    if (solicitante)
        for (const envio& e : kEnvios)
            if (e.codigo == codigo && e.etapa && solicitante->inherits(e.remetente))
                return tr(e.etapa);
    return QString();
}

limiteSemJanela::limiteSemJanela(cliConf* conf, QWidget* principal)
    : QObject(principal), m_conf(conf), m_chave(conf), m_principal(principal), m_limiteMs(esperaResposta::kLimiteMs)
{
    esperaPedido::ouvir(conf, this);
}

limiteSemJanela::~limiteSemJanela()
{
    if (esperaPedido::ouvinte(m_chave) == this)
        esperaPedido::ouvir(m_chave, nullptr);
}

limiteSemJanela* limiteSemJanela::de(const cliConf* conf)
{
    return dynamic_cast<limiteSemJanela*>(esperaPedido::ouvinte(conf));
}

QString limiteSemJanela::tituloDe(const acaoOperador& acao) const
{
    if (acao.veioid == 0 || !m_conf)
        return acao.nome;
    const QString placa = m_conf->getVeiculo(acao.veioid).getVeiplaca();
    return placa.isEmpty() ? acao.nome : placa + QStringLiteral(" - ") + acao.nome;
}

bool limiteSemJanela::admitirQuadro(QObject* solicitante, int codigo, const QByteArray& corpo)
{
    m_corpoAdmitido.clear();
    m_acaoAdmitida = acaoOperador();
    if (de(solicitante, codigo) != limite::aqui)
        return true;
    // The same command for the same vehicle: its values alike, and its action's vehicle, which
    // a request that names no vehicle (a start's lists) has only there.
    const acaoOperador acao = acaoOperador::de(solicitante);
    for (const espera& e : qAsConst(m_esperas))
        if (e.codigo == codigo && e.veioid == acao.veioid && e.corpo == corpo) {
            SLOG(LOG_TESTE, " %s %d\n", "envio sem janela repetido enquanto o primeiro espera:", codigo);
            // Said once this send is over: the caller's turn goes on meanwhile.
            QTimer::singleShot(0, this, [this, titulo = e.titulo] {
                if (m_conf)
                    m_conf->getApresentador().aviso(m_principal, titulo, textoRepetido());
            });
            return false;
        }
    m_corpoAdmitido = QByteArray(corpo.constData(), corpo.size());  // a copy: the caller's buffer is reused
    m_acaoAdmitida = acao;
    return true;
}

QString limiteSemJanela::textoRepetido()
{
    return tr("Este comando já foi enviado e ainda aguarda a resposta do servidor. "
              "Ele não foi enviado de novo.");
}

void limiteSemJanela::enviado(QObject* solicitante, uint16_t ticket, int codigo)
{
    edicaoDevolvida::enviado(solicitante, ticket, codigo);
    largar(ticket);  // tickets come round again
    m_ditos.remove(ticket);
    const QByteArray corpo = std::exchange(m_corpoAdmitido, QByteArray());
    const acaoOperador acao = std::exchange(m_acaoAdmitida, acaoOperador());
    if (de(solicitante, codigo) != limite::aqui)
        return;
    espera e;
    e.codigo = codigo;
    e.corpo = corpo;
    e.veioid = acao.veioid;
    e.remetente = solicitante;
    e.umaAcao = !acao.vazia() && solicitante && !solicitante->isWidgetType();
    e.etapa = etapaDe(solicitante, codigo);
    QWidget* janela = esperaPedido::janelaDe(solicitante);
    if (!acao.vazia() || !janela) {
        e.nomeada = !acao.vazia();
        e.titulo = e.nomeada ? tituloDe(acao) : QCoreApplication::translate("tabelaMonitor", "Envio de comando");
        iniciar(ticket, e);
        return;
    }
    // A dialog that closes as it sends: once its turn is over, nothing of its own waits.
    e.titulo = janela->windowTitle();
    e.nomeada = !e.titulo.isEmpty();
    QTimer::singleShot(0, this, [this, ticket, e, j = QPointer<QWidget>(janela)] {
        if (!j || !j->isVisible())
            iniciar(ticket, e);
    });
}

void limiteSemJanela::tratada(uint16_t ticket, bool aceita)
{
    edicaoDevolvida::tratada(ticket, aceita);
    if (m_esperas.contains(ticket)) {
        const espera e = m_esperas.value(ticket);
        largar(ticket);  // answered within the bound: the message log says how
        // A step refused (or unread) ends its action: the rest of it says nothing more.
        if (!aceita && e.umaAcao)
            largarAcao(e.remetente, ticket);
        if (!aceita)
            emit falhou(ticket);
        return;
    }
    if (!m_ditos.contains(ticket))
        return;
    const dito d = m_ditos.take(ticket);
    // A refusal took that box's place already (the main window's refusal box).
    if (!aceita || !m_conf)
        return;
    SLOG(LOG_TESTE, " %s\n", "envio sem janela confirmado depois do limite");
    // In the place of its own box only: another vehicle's, the same words, is not this one's.
    caixasAbertas::substituir(this, m_conf->getApresentador(), d.texto, QMessageBox::Information, m_principal, d.titulo,
                              esperaResposta::textoConfirmadoTarde(), d.titulo);
}

limiteSemJanela::caixa limiteSemJanela::nomeada(uint16_t ticket, const QString& resto) const
{
    QString titulo, etapa;
    if (m_esperas.contains(ticket)) {
        const espera& e = m_esperas[ticket];
        if (!e.nomeada)
            return {};
        titulo = e.titulo;
        etapa = e.etapa;
    } else if (m_ditos.contains(ticket) && m_ditos[ticket].nomeada) {
        titulo = m_ditos[ticket].titulo;
    } else {
        return {};
    }
    // A record's name is quoted already ("Ponto de referência "Portão"").
    const QString quem = !etapa.isEmpty() ? etapa : titulo.contains(QLatin1Char('"')) ? titulo : QStringLiteral("\"%1\"").arg(titulo);
    return {titulo, quem + QStringLiteral(": ") + resto};
}

limiteSemJanela::caixa limiteSemJanela::recusa(uint16_t ticket, const QString& motivo) const
{
    return nomeada(ticket, tr("o servidor recusou o pedido.") + QLatin1Char('\n') + motivo);
}

limiteSemJanela::caixa limiteSemJanela::naoLida(uint16_t ticket, const QString& motivo) const
{
    return nomeada(ticket, motivo);
}

void limiteSemJanela::setLimiteMs(int ms)
{
    m_limiteMs = ms;
    for (const espera& e : qAsConst(m_esperas))
        e.limite->setInterval(ms);
}

QStringList limiteSemJanela::sessaoEncerrada()
{
    QStringList alteracoes;
    const QList<uint16_t> tickets = m_esperas.keys();
    for (uint16_t t : tickets) {
        const espera& e = m_esperas[t];
        if (tiposPedido::de(e.codigo) == tiposPedido::alteracao && !alteracoes.contains(e.titulo))
            alteracoes << e.titulo;
        largar(t);
    }
    m_ditos.clear();
    return alteracoes;
}

QString limiteSemJanela::motivoIlegivel(int pedido, const QString& motivo)
{
    if (pedido <= 0 || tiposPedido::de(pedido) != tiposPedido::alteracao)
        return motivo;
    return tr("a resposta do servidor não pôde ser lida, e a operação pode ter sido feita. "
              "Verifique se ela foi feita antes de repeti-la.");
}

void limiteSemJanela::iniciar(uint16_t ticket, espera e)
{
    auto* limite = new limiteEspera(this, m_limiteMs);
    connect(limite, &limiteEspera::timeout, this, [this, ticket] { esgotada(ticket); });
    e.limite = limite;
    m_esperas.insert(ticket, e);
    limite->start();
}

void limiteSemJanela::largar(uint16_t ticket)
{
    const espera e = m_esperas.take(ticket);
    if (e.limite)
        e.limite->deleteLater();
}

void limiteSemJanela::largarAcao(const QObject* remetente, uint16_t menos)
{
    const QList<uint16_t> tickets = m_esperas.keys();
    for (uint16_t t : tickets)
        if (t != menos && m_esperas[t].umaAcao && m_esperas[t].remetente == remetente)
            largar(t);
}

void limiteSemJanela::esgotada(uint16_t ticket)
{
    if (!m_esperas.contains(ticket))
        return;
    const espera e = m_esperas.value(ticket);
    const int segundos = qMax(1, e.limite->interval() / 1000);
    largar(ticket);
    // One box for an action: its other steps, which ran out with it, are ended with it.
    if (e.umaAcao)
        largarAcao(e.remetente, ticket);
    const bool alteracao = tiposPedido::de(e.codigo) == tiposPedido::alteracao;
    QString texto = esperaResposta::textoDoLimite(alteracao, segundos);
    if (const QString mantido = alteracao ? edicaoDevolvida::esgotados({ticket}) : QString(); !mantido.isEmpty())
        texto += QStringLiteral("\n\n") + mantido;
    SLOG(LOG_TESTE, " %s %d\n", "envio sem janela sem resposta no limite:", e.codigo);
    if (alteracao)
        m_ditos.insert(ticket, dito{e.titulo, texto, e.nomeada});
    emit esgotado(ticket);
    emit semResposta(uint16_t(e.codigo), alteracao);
    if (m_conf)
        m_conf->getApresentador().aviso(m_principal, e.titulo, texto);
}
