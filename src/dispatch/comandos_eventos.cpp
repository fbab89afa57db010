// Server events: each is acknowledged to the service before anything is stored or announced,
// so a store failure never withholds the acknowledgement; a frame with too few values, or with
// a value of the wrong width, is refused with its reason and changes nothing.
#include <QStringList>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/linhaservidor.h"
#include "net/regraquadro.h"
#include "net/tcpclient.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {

// Sent back to the service as the reason when an event brings fewer values than its handler needs.
const QByteArray kQuantidadeErrada = QByteArrayLiteral("Erro na quantidade de parametros");

// A list of plain values, declared by the handler that reads it.
struct listaEvento : linhaServidor {
    using linhaServidor::numero;
    using linhaServidor::texto;
};

// What each event reports, by code, as the operator reads it.
const char* const kEventosNomes[] = {
    QT_TRANSLATE_NOOP("comandos", "Evento desconhecido"),
    QT_TRANSLATE_NOOP("comandos", "Cliente inserido ou alterado"),
    QT_TRANSLATE_NOOP("comandos", "Veículo inserido ou alterado"),
    QT_TRANSLATE_NOOP("comandos", "Cliente removido"),
    QT_TRANSLATE_NOOP("comandos", "Veículo removido"),
    QT_TRANSLATE_NOOP("comandos", "Posição de veículo"),
    QT_TRANSLATE_NOOP("comandos", "Nova ocorrência"),
    QT_TRANSLATE_NOOP("comandos", "Atualização de ocorrência"),
    QT_TRANSLATE_NOOP("comandos", "Pop-up"),
    QT_TRANSLATE_NOOP("comandos", "Notificação"),
};
// descricaoEvento checks a code against kEventos and then indexes the table with it. A code added
// without its name would make that index run past the end, so the build stops here instead.
static_assert(sizeof kEventosNomes / sizeof *kEventosNomes == comandos::kEventos, "one name per event code");

}  // namespace

// Codes outside the table use entry 0 but keep their own number: 5 gives "Posição de veículo
// (evento 5)" and 12 gives "Evento desconhecido (evento 12)", before translation. The table holds
// source texts only, and tr() translates them at each call.
QString comandos::descricaoEvento(uint16_t nrEvento)
{
    const char* nome = nrEvento < kEventos ? kEventosNomes[nrEvento] : kEventosNomes[0];
    return tr("%1 (evento %2)").arg(tr(nome)).arg(nrEvento);
}

// The common entrance of the events: the handler registers its destinations in lista, and this
// fills them, answers the service and says how to go on. recusado means that the fields must not
// be used; descartado means acknowledged but not to be stored or announced; tratar means that the
// handler goes on.
comandos::recepcao comandos::receberEvento(tcpClient* conexao, uint16_t nrComando,
                                           uint16_t nrTicket, linhaServidor& lista, int minimo,
                                           bool descartarEmAdministrador)
{
    const int lidos = lista.lerLista(conexao);
    if (conexao->leituraPerdida())
        return recepcao::recusado;  // cut short or out of step: nothing to acknowledge
    int tag = -1;
    // Looked at before the count, so a frame with both faults is refused for the width, and the
    // reason names the value concerned.
    if (conexao->valorRecusado(&tag)) {
        SLOG(LOG_REDE, " evento %u com o parâmetro %d de largura errada: recusado", nrComando, tag);
        conexao->recusarEvento(nrComando, nrTicket, regraQuadro::motivoLargura(tag));
        return recepcao::recusado;
    }
    // The minimum is a lower bound, not an exact count: with a minimum of 9, eight values are
    // refused while nine or more pass.
    if (lidos < minimo) {
        SLOG(LOG_REDE, " evento %u com %d valores de %d: recusado", nrComando, lidos, minimo);
        conexao->recusarEvento(nrComando, nrTicket, kQuantidadeErrada);
        return recepcao::recusado;
    }
    conexao->confirmarEvento(nrComando, nrTicket);
    // Comes after the acknowledgement, so an administrator's session still answers the events it
    // leaves aside.
    if (descartarEmAdministrador && m_conf->getLoginAdministrador())
        return recepcao::descartado;
    return recepcao::tratar;
}

int comandos::evt_atuCliente(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_atuCliente()");
    linhaCliente l;
    // With false as the last argument descartado cannot come back, so testing for recusado is
    // enough here.
    if (receberEvento(conexao, nrComando, nrTicket, l, 4, false) == recepcao::recusado)
        return -1;
    m_conf->insCliente(l.clioid, l.t(l.nome), l.t(l.telefone), l.t(l.endereco));
    emit novoEvento(nrComando, {l.clioid, l.t(l.nome), l.t(l.telefone), l.t(l.endereco)});
    return 0;
}

int comandos::evt_atuVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_atuVeiculo()");
    linhaVeiculo l(32);
    if (receberEvento(conexao, nrComando, nrTicket, l, 46, false) == recepcao::recusado)
        return -1;
    // The store receives the whole record, while the announcement carries only the id, plate,
    // model and colour.
    m_conf->insVeiculo(l.registro());
    emit novoEvento(nrComando, {l.veiclioid, l.t(l.placa), l.t(l.modelo), l.t(l.cor)});
    return 0;
}

// The customer's vehicles leave the windows; their rows stay in the store.
int comandos::evt_remCliente(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_remCliente()");
    listaEvento l;
    uint32_t clioid = 0;
    // The destination has to be registered before receberEvento, which does the reading.
    l.numero(clioid);
    if (receberEvento(conexao, nrComando, nrTicket, l, 1, false) == recepcao::recusado)
        return -1;
    m_conf->remCliente(clioid);
    emit novoEvento(nrComando, {clioid});
    return 0;
}

// The second number only travels on in the announcement.
int comandos::evt_remVeiculo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_remVeiculo()");
    listaEvento l;
    uint32_t veioid = 0, segundo = 0;
    l.numero(veioid);
    l.numero(segundo);
    if (receberEvento(conexao, nrComando, nrTicket, l, 2, false) == recepcao::recusado)
        return -1;
    m_conf->remVeiculo(veioid);
    emit novoEvento(nrComando, {veioid, segundo});
    return 0;
}

// The pattern of the events that an administrator's session leaves aside: a refused frame returns
// -1, while a discarded one returns 0, since it was read and acknowledged correctly. Only tratar
// goes on to the store, and the announcement follows the write, so a receiver that looks in the
// store is not ahead of it.
int comandos::evt_posicao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_posicao()");
    linhaPosicao l;
    const recepcao r = receberEvento(conexao, nrComando, nrTicket, l, 56, true);
    if (r != recepcao::tratar)
        return r == recepcao::recusado ? -1 : 0;
    m_conf->insVeiculo_posicao(l.registro());
    emit novoEvento(nrComando, {l.veioid, int(l.bloqueio)});
    return 0;
}

int comandos::evt_ocorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_ocorrencia()");
    linhaOcorrencia l(false);
    const recepcao r = receberEvento(conexao, nrComando, nrTicket, l, 9, true);
    if (r != recepcao::tratar)
        return r == recepcao::recusado ? -1 : 0;
    const dadosOcorrencia oco = l.registro();
    m_conf->insOcorrencia(oco);
    // Receivers go by position. The two empty texts hold places 6 and 7, which keeps the event
    // code at 8 and the macro text at 9; dropping them would shift both.
    emit novoEvento(nrComando, {static_cast<qlonglong>(oco.getOcooid()), oco.getOcoveioid(),
                                oco.getOcoeventoconf(), oco.getOcoevento(), oco.getOcoacao(),
                                oco.getOcodt_ocorrencia(), QString(), QString(),
                                oco.getOcoeveoid(), oco.getOcotextomacro()});
    // An occurrence with code 4 is announced twice when pop-ups are switched on: first as itself,
    // then as event 8 with a title and a description made from its event text.
    if (oco.getOcoeveoid() == 4 && m_conf->getGerarPopUp())
        emit novoEvento(8, {tr("Comando expirado"),
                            m_conf->descricaoParametrosComando(oco.getOcoevento(), false, false)});
    return 0;
}

// 'V' marks every earlier unseen one as seen, 'I' that one; 'C' and 'O' mark it and delete;
// any other letter brings its video.
int comandos::evt_atuOcorrencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_atuOcorrencia()");
    listaEvento l;
    uint64_t ocooid = 0;
    uint8_t letra = 0;
    uint32_t eveoid = 0, videoStatus = 0;
    l.numero(ocooid);
    l.numero(letra);
    // Each declarator is finished before the next one starts, so the three texts are registered in
    // the order they arrive.
    const int combinado = l.texto(4096), login = l.texto(512), quando = l.texto(512);
    l.numero(eveoid);
    const int video = l.texto(512);
    l.numero(videoStatus);
    // All eight values are required, whatever the letter, although each branch below uses only
    // some of them.
    const recepcao r = receberEvento(conexao, nrComando, nrTicket, l, 8, true);
    if (r != recepcao::tratar)
        return r == recepcao::recusado ? -1 : 0;
    QString conf, macro;
    dividirEventoCombinado(l.t(combinado), &conf, &macro);
    const char modo = static_cast<char>(letra);
    switch (modo) {
    case 'V':
    case 'I':
        // 'V' and 'I' make the same call; it is modo that tells the store how far the mark
        // reaches.
        m_conf->atuOcorrencia(ocooid, conf, l.t(login), l.t(quando), modo);
        break;
    case 'C':
    case 'O':
        // The mark is written before the deletion; the other way round there would be no
        // occurrence left for it.
        m_conf->atuOcorrencia(ocooid, conf, l.t(login), l.t(quando), modo);
        // Both conditions are needed: 'C' with code 4 goes to remOcorrenciasComandoExpirado, while
        // 'O' with 4, or 'C' with 7, goes to remOcorrencia with the code and the letter.
        if (modo == 'C' && eveoid == 4)
            m_conf->remOcorrenciasComandoExpirado(ocooid);
        else
            m_conf->remOcorrencia(ocooid, static_cast<uint64_t>(eveoid), modo);
        break;
    default:
        // The status travels unsigned and is stored signed, so 4294967295 becomes -1. The user and
        // time are not stored in this branch, though the announcement below still carries them.
        m_conf->atuOcorrenciaVideo(ocooid, l.t(video), static_cast<int32_t>(videoStatus));
        break;
    }
    // The letter goes on as the integer it came as (86 for 'V', seen).
    emit novoEvento(nrComando, {static_cast<qlonglong>(ocooid), static_cast<int>(letra), l.t(combinado),
                                l.t(login), l.t(quando)});
    return 0;
}

int comandos::evt_popup(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_popup()");
    listaEvento l;
    const int mensagem = l.texto(1024);
    const recepcao r = receberEvento(conexao, nrComando, nrTicket, l, 1, true);
    if (r != recepcao::tratar)
        return r == recepcao::recusado ? -1 : 0;
    // Uses the fixed code 8 and the pair of title and text, the same shape as the expired-command
    // pop-up of evt_ocorrencia.
    emit novoEvento(8, {tr("Pop-up"), l.t(mensagem)});
    return 0;
}

// "id|type|type text|message|plate|date": an id below 1 withdraws the notification.
int comandos::evt_notificacao_tavrin(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > evt_notificacao_tavrin()");
    listaEvento l;
    const int texto_ = l.texto(1024);
    const recepcao r = receberEvento(conexao, nrComando, nrTicket, l, 1, true);
    if (r != recepcao::tratar)
        return r == recepcao::recusado ? -1 : 0;
    const QString recebido = l.t(texto_);
    const QStringList partes = recebido.split(QLatin1Char('|'));
    // Reads a missing field as empty instead of running past the list: "5|2|Aviso" has three
    // parts, so parts 3 to 5 come back empty.
    auto parte = [&](int i) { return i < partes.size() ? partes.at(i) : QString(); };
    SLOG(LOG_REDE, " %s", SL1(recebido));
    for (int i = 0; i < 6; ++i)
        SLOG(LOG_REDE, " %s", SL1(parte(i)));
    // The removal's key is its negated id, so the record keeps the sign.
    const int32_t id = parte(0).toInt();  // 0 when not a number
    const notificacaoTavrin n(id, parte(1).toInt(), parte(2), parte(3), parte(4), parte(5),
                              QString(), QString());
    // A text that does not begin with a number has id 0 and takes the removal branch too.
    if (id < 1)
        emit removeNotificacaoTavrin(n);
    else
        emit insereNotificacaoTavrin(n);
    return 0;
}
