// What the main window shows of command outcomes and server events: the system-messages log,
// the refusal box, the queued pop-ups, the occurrence-summary trigger, the notifications
// counter and the vehicle window opened from the grid.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

#include "core/cliconf.h"
#include "core/limitadorquadro.h"
#include "base/textoxml.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "ui/admin/frmconfig.h"
#include "core/porteiropedidos.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/retiradaconfirmada.h"
#include "ui/common/listascompletas.h"
#include "ui/common/recusanomeada.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "platform/caixasabertas.h"
#include "ui/main/limitesemjanela.h"

#include "ui/grid/resumoocorrencias.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/vehicle/frmveiculo.h"

namespace {
constexpr int kProgressoMs = 2000;
constexpr int kPopupMs = 1000;

// Accepted commands that write nothing to the log: route queries, the report connection and
// the spoken route guide's group and layout work.
bool aceiteSilencioso(uint16_t codigo)
{
    switch (codigo) {
    case 26: case 27: case 28: case 85: case 379: case 396: case 398: case 415:
        return true;
    default:
        return false;
    }
}

// An occurrence update's letter, 'V' for seen, as its one-character text or as the integer the
// event carries (86).
bool letraVisualizado(const QVariant& letra)
{
    switch (letra.userType()) {
    case QMetaType::QString:
        return letra.toString() == QLatin1String("V");
    case QMetaType::QChar:
        return letra.toChar() == QLatin1Char('V');
    default:
        return letra.canConvert<int>() && letra.toInt() == 'V';
    }
}
}  // namespace

// The log is HTML: callers escape what the service or a file wrote; what no reader takes is
// dropped here.
void frmMain::mensagemNova(const QString& texto, bool negrito)
{
    const QString hora = conf->dataHoraAtual().toString(QStringLiteral("HH:mm:ss"));
    registroLog.nova(hora, textoXml::limpar(texto), negrito);
    publicacaoLog->agendar();
}

void frmMain::publicarMensagens()
{
    publicacaoLog->executarPendente();
}

void frmMain::comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro)
{
    listasCompletas::recusado(ticket);  // a list refused is not sent back half in
    emit closeLoadScreen();
    mensagemNova(erro);  // the service's markup: a line break shows as one
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Comando recusado pelo servidor:"), true);
    retiradaConfirmada::recusado(conf, comando, ticket);  // a refused delete leaves its row
    // A batch the operator waits on says its refusals once it is answered whole.
    if (esperaEnvio::recusado(comando, ticket, erro))
        return;
    // A window closed while it waited left the wait with it: the log says it, nothing more.
    if (const porteiroPedidos* p = porteiroPedidos::de(conf); p && p->descartado(ticket))
        return;
    // The window that waits on this request gets its controls back.
    const QPointer<QObject> solicitante = conf->getComando(ticket).solicitante;
    esperaResposta::recusado(solicitante);
    // A request of a window's opening: the opening says it once, naming the window.
    if (esperaAbertura::recusado(solicitante, ticket, erro))
        return;
    // Refusals said elsewhere or of no use to say: the video token (the opener's warning
    // carries the text) and the expiry values the login asks for the pop-up switch (the
    // settings dialog asks its own under its opening).
    if (comando == 466 || comando == 125)
        return;
    // What no window waits on names what it was about: the vehicle and its command, the
    // record saved, the step of an operation start.
    const limiteSemJanela* limites = limiteSemJanela::de(conf);
    recusaNomeada::caixa c = recusaNomeada::de(solicitante, comando, erro, this);
    if (const limiteSemJanela::caixa n = limites ? limites->recusa(ticket, erro) : limiteSemJanela::caixa(); !n.titulo.isEmpty())
        c = {this, n.titulo, n.texto};
    if (const QString mantido = edicaoDevolvida::falhou(ticket); !mantido.isEmpty())
        c.texto += QStringLiteral("\n\n") + mantido;
    if (c.listaDaSessao) {
        if (listasNaoCarregadas.contains(comando))
            return;
        listasNaoCarregadas.insert(comando);
    }
    // Refused after the operator was told it was not confirmed: the refusal takes that box's place.
    if (limites && limites->naoConfirmado(ticket))
        caixasAbertas::substituir(this, conf->getApresentador(), limites->naoConfirmadoTexto(ticket), QMessageBox::Critical,
                                  c.pai, c.titulo, c.texto, limites->naoConfirmadoTitulo(ticket));
    else
        conf->getApresentador().critico(c.pai, c.titulo, c.texto);
}

// An answer that could not be read ends the wait on its request at once, as a refusal does,
// and is said once, naming the window that asked: its opening or choice says it, a batch's
// owner counts it among the refused, and any other request of a titled window (a wait box, a
// list a send depends on, a save it does not wait on) gets its window's box here; the window
// is told (its slot respostaNaoLida(uint16_t), where it has one: what a save did is unknown,
// and it reads its list again). One of the main window's own stays the connection's
// unexpected answer.
void frmMain::respostaIlegivel(uint16_t comando, uint16_t ticket, const QString& motivoLido, bool* dita)
{
    // A change whose answer could not be read may have been carried out all the same.
    const QString motivo = limiteSemJanela::motivoIlegivel(conf->getComando(ticket).comando, motivoLido);
    retiradaConfirmada::recusado(conf, comando, ticket);
    if (!esperaEnvio::recusado(comando, ticket, motivo)) {
        const QPointer<QObject> solicitante = conf->getComando(ticket).solicitante;
        listasCompletas::recusado(ticket);
        esperaResposta::recusado(solicitante);
        if (!esperaAbertura::naoLida(solicitante, ticket, motivo)) {
            recusaNomeada::caixa c = recusaNomeada::naoLida(solicitante, motivo, this);
            const limiteSemJanela* limites = limiteSemJanela::de(conf);
            if (const limiteSemJanela::caixa n = limites ? limites->naoLida(ticket, motivo) : limiteSemJanela::caixa(); !n.titulo.isEmpty())
                c = {this, n.titulo, n.texto};
            if (c.texto.isEmpty())
                return;
            if (const QString mantido = edicaoDevolvida::falhou(ticket); !mantido.isEmpty())
                c.texto += QStringLiteral("\n\n") + mantido;
            conf->getApresentador().critico(c.pai, c.titulo, c.texto);
            if (solicitante && solicitante->metaObject()->indexOfSlot("respostaNaoLida(uint16_t)") >= 0)
                QMetaObject::invokeMethod(solicitante, "respostaNaoLida", Qt::QueuedConnection, Q_ARG(uint16_t, comando));
        }
    }
    *dita = true;
    // The log keeps it all the same, as what it was: an answer that could not be read.
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Resposta do servidor que não pôde ser lida:"), true);
}

void frmMain::comandoComErro(uint16_t comando, uint16_t ticket, const QString& erro)
{
    Q_UNUSED(ticket)
    emit closeLoadScreen();
    mensagemNova(erro);
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Falha no comando:"), true);
}

void frmMain::imagemRequisitada(uint16_t ticket, uint8_t resposta, uint32_t idImagem)
{
    Q_UNUSED(resposta) Q_UNUSED(idImagem)
    if (conf->getComando(ticket).solicitante == monitor)
        comandoAceito(145, ticket);
}

void frmMain::comandoAceito(uint16_t comando, uint16_t ticket)
{
    esperaEnvio::aceito(comando, ticket);
    retiradaConfirmada::aceito(conf, comando, ticket);
    if (aceiteSilencioso(comando))
        return;
    switch (comando) {
    case 15:
        // The report's window waits for its own request; a closed or earlier one shows nothing.
        if (esperaAbertura::de(janRelatorioPosicoes, conf)->aceita(ticket))
            QMetaObject::invokeMethod(janRelatorioPosicoes, "gerarRelatorioPosicoes");
        break;
    case 38:
    case 39:
        pontoReferenciaAceito(ticket);
        break;
    case 191:
        areaAvdAceita(ticket);
        break;
    case 216:
        // Its window waits for it; a closed one is not opened again for the box.
        QMetaObject::invokeMethod(janCadMotorista, "mostrarSenhaMotorista", Q_ARG(uint16_t, ticket));
        break;
    case 416:
    case 417:
        QMetaObject::invokeMethod(janCadAreaOnline, "avancarProgresso");
        break;
    default:
        break;
    }
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Comando aceito pelo servidor:"), true);
}

// A reference point saved: the list whose editor saved it shows it, read again; a save of a
// map's own tools or of the grid, the docked map's list. A list closed while it waited on the
// save left it (its requester reads as none): nothing opens.
void frmMain::pontoReferenciaAceito(uint16_t ticket)
{
    QObject* quem = conf->getComando(ticket).solicitante;
    if (auto* lista = qobject_cast<frmCadPontoReferencia*>(quem))
        lista->show();
    else if (qobject_cast<sMapa*>(quem) || quem == monitor)
        mapa->cadPontoReferencia->show();
}

// An AVD area saved: the online-area window moves on, a map or the list whose editor saved it
// shows its list of AVD areas.
void frmMain::areaAvdAceita(uint16_t ticket)
{
    QObject* quem = conf->getComando(ticket).solicitante;
    if (quem && quem == janCadAreaOnline)
        QMetaObject::invokeMethod(janCadAreaOnline, "avancarProgresso");
    else if (auto* m = qobject_cast<sMapa*>(quem))
        m->cadAreaAvd->show();
    else if (auto* lista = qobject_cast<frmCadAreaAvd*>(quem))
        lista->show();
}

void frmMain::progresso(uint16_t comando, uint16_t ticket, const QString& texto)
{
    Q_UNUSED(comando)
    Q_UNUSED(ticket)
    statusBar()->showMessage(texto, kProgressoMs);  // painted once the read gives the loop back
}

void frmMain::novoEvento(uint16_t codigo, const QList<QVariant>& valores)
{
    SLOG(LOG_TESTE, " %s\n", "novoEvento()");
    QString texto;
    switch (codigo) {
    case 1:
        texto = tr("Alerta de atualização de cadastro de clientes:") + QLatin1Char(' ')
            + textoXml::escapar(valores.value(1).toString()) + QStringLiteral(" - ")
            + textoXml::escapar(valores.value(2).toString()) + QStringLiteral(" - ")
            + textoXml::escapar(valores.value(3).toString());
        break;
    case 2:
        return;
    case 3:
        texto = tr("Alerta de remoção de cadastro de clientes");
        break;
    case 4:
        texto = tr("Alerta de remoção de cadastro de veí­culos");
        break;
    case 5:
        SLOG(LOG_TESTE, " %s\n", "EVT_POSICAO");
        return;
    case 6:
        texto = tr("Nova Ocorrência") + QStringLiteral(": ") + placaDaOcorrencia(valores.value(0))
            + QStringLiteral("<br> ") + tr("Alerta") + QLatin1Char(':')
            + textoCondicaoAcao(valores.value(3).toString(), false) + QStringLiteral("<br>") + tr("Ação")
            + QLatin1Char(':') + textoCondicaoAcao(valores.value(4).toString(), true);
        break;
    case 7:
        texto = tr("Atualização de Ocorrência") + QStringLiteral(": ") + placaDaOcorrencia(valores.value(0))
            + QLatin1Char(' ')
            + (letraVisualizado(valores.value(1)) ? tr("Visualizado") : tr("Concluí­do"));
        break;
    case 8:
        // Answers and events the client could not read come in bursts: the log keeps each of
        // them, and one box at a time says so.
        if (valores.value(0).toString() == tcpClient::tituloRespostaInesperada()
            || valores.value(0).toString() == tcpClient::tituloRespostaIlegivel()
            || valores.value(0).toString() == tcpClient::tituloEventoRecusado()) {
            mensagemNova(valores.value(1).toString());
            mensagemNova(valores.value(0).toString(), true);
            if (popups.contem(valores.value(0).toString()))
                return;
        }
        // What the service sent unasked was dropped unread: the log says so, no box.
        if (valores.value(0).toString() == tcpClient::tituloRespostaNaoPedida()) {
            mensagemNova(valores.value(1).toString());
            mensagemNova(valores.value(0).toString(), true);
            return;
        }
        popups.enfileirar(valores.value(0), valores.value(1));
        return;
    default:
        texto = tr("Alerta desconhecido");
        break;
    }
    mensagemNova(texto);
    mensagemNova(tr("Novo Alerta:"), true);
}

// The readable text of an alert's condition (false) or action (true) string, as the HTML log shows it.
QString frmMain::textoCondicaoAcao(const QString& texto, bool acao)
{
    return textoXml::escapar(conf->descricaoParametrosComando(texto, acao, false));
}

QString frmMain::placaDaOcorrencia(const QVariant& ocooid)
{
    const dadosOcorrencia o = conf->getOcorrencia(ocooid.toULongLong());
    if (o.getOcooid() == 0)
        return QString();
    return textoXml::escapar(conf->getVeiculo(o.getOcoveioid()).getVeiplaca());
}

void frmMain::mostrarPopup()
{
    timerPopup->stop();
    popups.mostrar(conf->getApresentador(), this);
    timerPopup->start(kPopupMs);
}

void frmMain::atualizarOcorrencia(const dadosOcorrencia& ocorrencia)
{
    Q_UNUSED(ocorrencia)
    agendarResumoOcorrencias();
}

void frmMain::atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    Q_UNUSED(ocorrencias)
    agendarResumoOcorrencias();
}

// Any number of occurrence changes within a display frame cost one rebuild.
void frmMain::agendarResumoOcorrencias()
{
    publicacaoResumos->agendar();
}

void frmMain::reconstruirResumoOcorrencias()
{
    if (resumoAguardaIndices)
        return;  // the login's end asks again
    ++reconstrucoesResumo;
    const resumoOcorrencias::contagens n =
        resumoOcorrencias::preencher(conf, lstResumoAlertas, lstResumoMensagens, lstResumoMacros);
    actResumoAlertas->setIconText(QString::number(n.alertas));
    actResumoMensagens->setIconText(QString::number(n.mensagens));
    actResumoMacros->setIconText(QString::number(n.macros));
}

void frmMain::eventoSelecionado(QListWidgetItem* item)
{
    SLOG(LOG_TESTE, " eventoSelecionado()");
    resumoOcorrencias::selecionar(conf, item, monitor,
                                  {lstResumoAlertas, lstResumoMensagens, lstResumoMacros});
}

// The change is a signed 32-bit value: all bits set lowers the count by one.
void frmMain::atualizarNotificacoes(uint32_t cont)
{
    const qint64 atual = actNotificacoes->iconText().toLongLong();  // 0 when not a number
    actNotificacoes->setIconText(QString::number(atual + static_cast<int32_t>(cont)));
}

void frmMain::mostrarVeiculo(uint32_t veioid)
{
    if (veioid == 0)
        veioid = monitor->getVeioidSelecionado();
    conf->solicitarDispositivosInibidos(veioid);
}

void frmMain::mostrarVeiculoAlerta()
{
    janVeiculo->setAbrirAlertas(true);
    mostrarVeiculo(0);
}

void frmMain::mostrarVeiculoTexto()
{
    janVeiculo->setAbrirTextoLivre(true);
    mostrarVeiculo(0);
}

void frmMain::mostrarVeiculoMacro()
{
    janVeiculo->setAbrirMacros(true);
    mostrarVeiculo(0);
}

// The vehicle window shows at once on the vehicle, its picture loading on its page.
void frmMain::mostrarVeiculoImagem()
{
    QMetaObject::invokeMethod(monitor, "cmdGetUltimaImagem");
}

void frmMain::mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg)
{
    SLOG(LOG_TESTE, " %s\n", "mostrarVeiculo");
    if (veioid == 0)
        SLOG(LOG_ERRO, " %s\n", " sem veioid para mostrar o veículo");
    janVeiculo->accept();
    janVeiculo->mostrarVeiculo(veioid, lstatg, true);
}

void frmMain::getUltimaImagemOk(uint16_t ticket, const QString& data, const QPixmap& pixImg)
{
    const stComando c = conf->getComando(ticket);
    if (c.solicitante != monitor) {
        SLOG(LOG_TESTE, " %s\n", "solicitante != tbMonitor");
        return;
    }
    conf->setVeiImagem(c.dados.toUInt(), pixImg, data);
    // Shown only on the page that waits for it: a closed window stays closed.
    janVeiculo->imagemRecebida(ticket);
}
