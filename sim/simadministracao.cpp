/*
 * Keeps vehicle notifications in one in-memory list and answers requests about them, the user's
 * own password, duress passwords and two yes-or-no login flags. The constructor seeds the list and
 * then registers the handlers, which read request fields by position and reply with the request's
 * own connection, code and ticket. Pending and history answers come from the same list through the
 * same row writer, so a conclusion shows in the next answer of either. New, withdrawn and
 * concluded notifications also go out as event 9, apart from the replies.
 */
#include "simadministracao.h"

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;

const QString kFormatoLinha = QStringLiteral("dd-MM-yyyy HH:mm:ss");
// Requests carry no seconds, which is why respostaHistorico widens the end of the period.
const QString kFormatoPedido = QStringLiteral("yyyy-MM-dd hh:mm");

QDateTime agoraServico() { return simRelogio::agora(); }

QString textoData(const QDateTime& d)
{
    return simRelogio::texto(d, kFormatoLinha);
}

// A date-time of a request, written in the service's zone; invalid when it does not read.
QDateTime dataPedido(const QString& t)
{
    return simRelogio::lerPedido(t, kFormatoPedido);
}

// The field order is the row layout shared by answers 385 and 377, so a change here alters both.
QByteArray linha(const simAdministracao::notificacao& n)
{
    return construtor()
        .i32(n.id).i32(n.tipo).texto(n.tipoTexto).texto(n.titulo).texto(textoData(n.data))
        .texto(textoData(n.conclusao)).texto(n.concluidoPor).texto(n.placa)
        .bytes();
}

}  // namespace

simAdministracao::simAdministracao(simServidor& servidor) : simModulo(servidor)
{
    semear();
    srv.registrarResposta(385, [this](const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, respostaPendentes()); });
    srv.registrarResposta(377, [this](const simQuadro& q) { historico(q); });
    srv.registrarResposta(384, [this](const simQuadro& q) { concluir(q); });
    srv.registrarResposta(60, [this](const simQuadro& q) { alterarSenha(q); });
    srv.registrarResposta(225, [this](const simQuadro& q) { senhaCoacao(q); });
    // The login's kind and its chat authorisation: 1 yes, 0 no.
    const auto simOuNao = [this](const simQuadro& q, bool simLogin::*campo) {
        const simLogin* quem = srv.usuarioSessao();
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(quem && quem->*campo ? 1 : 0).bytes());
    };
    // The helper is captured by copy because it is local to the constructor, while the handlers
    // run later. Without a session user it answers 0.
    srv.registrarResposta(345, [simOuNao](const simQuadro& q) { simOuNao(q, &simLogin::chat); });
    srv.registrarResposta(338, [simOuNao](const simQuadro& q) { simOuNao(q, &simLogin::gerenciadora); });
}

void simAdministracao::semear()
{
    const QList<simVeiculo>& veiculos = srv.frota().veiculos();
    // Plates wrap round a fleet smaller than the seed: with three vehicles, the fourth
    // notification gets the first plate again. An empty fleet gives empty plates and avoids a
    // modulo by zero.
    const auto placa = [&](int i) { return veiculos.isEmpty() ? QString() : veiculos[i % veiculos.size()].placa; };
    const QDateTime agora = agoraServico();
    // The ages run from 1200 minutes down to 20, so appending in this order keeps the list oldest
    // first.
    const struct {
        int32_t tipo;
        const char* tipoTexto;
        const char* titulo;
        int minutosAtras;
        bool concluida;
    } semente[] = {
        {1, "DIRECIONADO", "Sinal Direcionado", 20 * 60, true},
        {1, "DIRECIONADO", "Sinal Direcionado", 150, false},
        {2, "RETIRADO", "Sinal Retirado", 95, false},
        {1, "DIRECIONADO", "Sinal Direcionado", 60, false},
        {7, "MANUTENÇÃO PREVENTIVA", "Revisão programada do rastreador", 20, false},
    };
    int i = 0;
    for (const auto& s : semente) {
        notificacao n;
        n.id = m_proximoId++;
        n.tipo = s.tipo;
        n.tipoTexto = QString::fromUtf8(s.tipoTexto);
        n.titulo = QString::fromUtf8(s.titulo);
        n.placa = placa(i++);
        n.data = agora.addSecs(-60 * s.minutosAtras);
        // The concluded entry is dated 20 hours back and ends 45 minutes later, 19 hours 15
        // minutes before now. The others keep an invalid conclusion date, which is what makes them
        // pending.
        if (s.concluida) {
            n.conclusao = n.data.addSecs(45 * 60);
            n.concluidoPor = QStringLiteral("teste");
        }
        notificacoes << n;
    }
}

QByteArray simAdministracao::respostaPendentes() const
{
    QList<QByteArray> linhas;
    for (const notificacao& n : notificacoes)
        if (n.pendente())
            linhas << linha(n);
    return simcodec::respostaArrays(linhas);
}

// The filters combine, and an invalid date leaves its side of the period open, just as an empty
// plate matches every vehicle. Concluded and pending entries are both included.
QByteArray simAdministracao::respostaHistorico(const QDateTime& inicio, const QDateTime& fim,
                                               const QString& placa) const
{
    QList<QByteArray> linhas;
    for (const notificacao& n : notificacoes) {
        if (inicio.isValid() && n.data < inicio)
            continue;
        // An end of 10:30 still admits a notification dated 10:30:59.
        if (fim.isValid() && n.data > fim.addSecs(59))  // the end minute is whole
            continue;
        if (!placa.isEmpty() && n.placa.compare(placa, Qt::CaseInsensitive) != 0)
            continue;
        linhas << linha(n);
    }
    return simcodec::respostaArrays(linhas);
}

QString simAdministracao::textoEvento(const notificacao& n, bool remocao)
{
    // Ids start at 1, so the sign alone tells the two events apart: notification 3 is announced as
    // 3 and removed as -3.
    return QStringList{QString::number(remocao ? -n.id : n.id), QString::number(n.tipo), n.tipoTexto,
                       n.titulo, n.placa, textoData(n.data)}
        .join(QLatin1Char('|'));
}

uint16_t simAdministracao::notificar(int32_t tipo, const QString& tipoTexto, const QString& titulo,
                                     const QString& placa)
{
    notificacao n;
    n.id = m_proximoId++;
    n.tipo = tipo;
    n.tipoTexto = tipoTexto;
    n.titulo = titulo;
    n.placa = placa;
    n.data = agoraServico();
    // The entry is stored before the event is sent, so it is listed as pending even when no events
    // connection receives it.
    notificacoes << n;
    return srv.enviarEventoSessao(9, construtor().texto(textoEvento(n, false)).bytes());
}

uint16_t simAdministracao::retirar(int32_t id)
{
    // An unknown id still sends a removal, with the negated id, type 0 and empty texts. The stored
    // entry is copied and left untouched.
    notificacao n;
    n.id = id;
    if (const notificacao* achada = procurar(id))
        n = *achada;
    return srv.enviarEventoSessao(9, construtor().texto(textoEvento(n, true)).bytes());
}

// The pointer leads into the list itself, so concluir can edit the entry through it. It must not
// be kept across a change to the list. An unknown id gives null.
simAdministracao::notificacao* simAdministracao::procurar(int32_t id)
{
    for (notificacao& n : notificacoes)
        if (n.id == id)
            return &n;
    return nullptr;
}

void simAdministracao::historico(const simQuadro& q)
{
    srv.responder(q.conexao, q.codigo, q.ticket,
                  respostaHistorico(dataPedido(texto(q, 0)), dataPedido(texto(q, 1)), texto(q, 2)));
}

// The acceptance first, then the removal on the events connection.
void simAdministracao::concluir(const simQuadro& q)
{
    notificacao* n = procurar(int32_t(numero(q, 0)));
    // A second conclusion is refused like an unknown id, so the first date and author stay as
    // recorded.
    if (!n || !n->pendente()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Notificação não encontrada"));
        return;
    }
    // Setting this date ends the pending state: the entry leaves answer 385 but stays in the
    // history.
    n->conclusao = agoraServico();
    n->concluidoPor = srv.usuarioSessao() ? srv.usuarioSessao()->login : QString();
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
    srv.enviarEventoSessao(9, construtor().texto(textoEvento(*n, true)).bytes());
}

void simAdministracao::alterarSenha(const simQuadro& q)
{
    const simLogin* quem = srv.usuarioSessao();
    const QString atual = texto(q, 0), nova = texto(q, 1);
    // A request without a session user gets the same refusal as a wrong current password, and this
    // test comes before the new one is looked at.
    if (!quem || srv.senhaDe(*quem) != atual) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Senha atual inválida"));
        return;
    }
    // Four characters are refused and five are enough.
    if (nova.size() < 5) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Nova senha muito curta"));
        return;
    }
    srv.alterarSenha(*quem, nova);
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

void simAdministracao::senhaCoacao(const simQuadro& q)
{
    const uint32_t veiculo = uint32_t(numero(q, 0));
    // The value is cut to 16 bits before the zero test, so 65536 becomes 0 and is refused.
    const uint16_t senha = uint16_t(numero(q, 1));
    bool existe = false;
    for (const simVeiculo& v : srv.frota().veiculos())
        existe = existe || v.id == veiculo;
    // An unknown vehicle takes precedence in the message when both values are bad.
    if (!existe || senha == 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket,
                    existe ? QStringLiteral("Senha de coação inválida") : QStringLiteral("Veículo não encontrado"));
        return;
    }
    // A later password for the same vehicle replaces the earlier one.
    senhasCoacao.insert(veiculo, senha);
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}
