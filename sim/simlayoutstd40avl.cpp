/*
 * Keeps two sets of layouts, TD40 and AVL, with the layout each vehicle carries, and answers the
 * requests that save, delete, list, open and load them. Vehicles hold just a layout's id, so an
 * edit of its texts shows at once wherever it is carried. salvar(), excluir() and embarcar() serve
 * both sets: the registration passes the list and, where needed, the table of vehicles that goes
 * with it, and the two must match. enviarLinha() works on the AVL set alone and records each
 * accepted line in linhasEnviadas.
 */
#include "simlayoutstd40avl.h"

#include <iterator>

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

namespace {
constexpr uint8_t kTecladoTD40 = 235;

// One zero byte is an empty list: accepted, with no values.
QByteArray ok() { return QByteArray(1, '\0'); }

// A list, then its texts each ended by a NUL, the block's size as the list's last value.
QByteArray comBloco(construtor c, const QStringList& textos)
{
    // An empty text still adds its NUL, so the texts after it keep their position.
    QByteArray bloco;
    for (const QString& t : textos)
        bloco += simcodec::texto(t) + '\0';
    return c.u32(uint32_t(bloco.size())).bytes() + bloco;
}

// Both pads and cuts, so the result has n texts: six become fifteen with nine empty ones at the
// end.
QStringList completar(QStringList t, int n)
{
    while (t.size() < n)
        t << QString();
    return t.mid(0, n);
}

// 15 messages, 15 faults, then the terminal's five preset keys.
QStringList textosTD40(const QStringList& mensagens, const QStringList& defeitos)
{
    // The padding fixes the places whatever the layout holds: messages at 0 to 14, faults at 15 to
    // 29 and preset keys at 30 to 34.
    return completar(mensagens, 15) + completar(defeitos, 15)
           + QStringList{"ACIDENTE NA VIA", "ACIDENTE COM VEICULOS", "CONFIRMAR PEDIDO DE COMUNICACAO",
                         "ACEITAR MENSAGEM", "REJEITAR MENSAGEM"};
}

bool temTD40(const simVeiculo& v) { return v.serial0 == kTecladoTD40 || v.serial1 == kTecladoTD40; }
}  // namespace

QList<simLayoutsTd40Avl::layout> simLayoutsTd40Avl::layoutsTD40()
{
    return {
        {21, QStringLiteral("Rodoviario"), QStringLiteral("teste"),
         textosTD40({"INICIO DE VIAGEM", "FIM DE VIAGEM", "REINICIO DE VIAGEM", "PERNOITE", "ABASTECIMENTO",
                     "PARADA PARA REFEICAO"},
                    {"PNEU FURADO", "SUPERAQUECIMENTO", "FALHA NO FREIO"})},
        {22, QStringLiteral("Entregas urbanas"), QStringLiteral("admin"),
         textosTD40({"CHEGADA NO CLIENTE", "SAIDA DO CLIENTE", "ENTREGA REALIZADA", "CLIENTE AUSENTE"},
                    {"BATERIA FRACA", "PANE ELETRICA"})},
        {23, QStringLiteral("Frota leve"), QStringLiteral("teste"),
         textosTD40({"INICIO DE VIAGEM", "FIM DE VIAGEM"}, {})},
    };
}

QList<simLayoutsTd40Avl::layout> simLayoutsTd40Avl::layoutsAvl()
{
    return {
        {31, QStringLiteral("Operacao padrao"), QStringLiteral("teste"),
         completar({"Inicio de jornada", "Fim de jornada", "Parada para refeicao", "Abastecimento",
                    "Chegada ao cliente", "Saida do cliente", "Aguardando carga"},
                   kLinhasAvl)},
        {32, QStringLiteral("Emergencias"), QStringLiteral("admin"),
         completar({"Pane mecanica", "Acidente", "Pneu furado", "Solicito contato"}, kLinhasAvl)},
    };
}

simLayoutsTd40Avl::simLayoutsTd40Avl(simServidor& servidor)
    : simModulo(servidor), td40(layoutsTD40()), avl(layoutsAvl())
{
    // Every other keyboard and satellite vehicle carries a seeded layout, in turn.
    int n = 0, m = 0;
    // n and m move only for vehicles that qualify, because && stops at the first false test. The
    // first, third and fifth keyboard vehicles see n as 1, 3 and 5 after the increment, so n / 2
    // picks places 0, 1 and 2, ids 21, 22 and 23; the seventh starts again at 21.
    for (const simVeiculo& v : srv.frota().veiculos()) {
        if (temTD40(v) && n++ % 2 == 0)
            embarcadosTD40.insert(v.id, td40.at((n / 2) % td40.size()).id);
        if (temTD40(v) && v.satelital && m++ % 2 == 0)
            embarcadosAvl.insert(v.id, avl.at((m / 2) % avl.size()).id);
    }
    registrarTD40();
    registrarAvl();
}

// The pointer is good until the list changes. For a vehicle with no entry the callers pass the 0
// that value() returns, an id no seeded layout has, and get null.
const simLayoutsTd40Avl::layout* simLayoutsTd40Avl::achar(const QList<layout>& lista, uint32_t id)
{
    for (const layout& l : lista)
        if (l.id == id)
            return &l;
    return nullptr;
}

void simLayoutsTd40Avl::registrarTD40()
{
    srv.registrarResposta(52, [this](const simQuadro& q) {
        // Tag 0 is the id, tag 1 the name and the texts follow, so a shorter request is refused
        // before any text is read.
        if (q.elementos.size() < 2 + kTextosTD40) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout incompleto"));
            return;
        }
        QStringList textos;
        for (int tag = 2; tag < 2 + kTextosTD40; ++tag)
            textos << texto(q, tag);
        salvar(q, td40, textos);
    });
    srv.registrarResposta(53, [this](const simQuadro& q) { excluir(q, td40, embarcadosTD40); });
    srv.registrarResposta(54, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : qAsConst(td40))
            linhas << construtor().u32(l.id).texto(l.nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(55, [this](const simQuadro& q) {
        const layout* l = achar(td40, uint32_t(numero(q, 0)));
        if (!l) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
            return;
        }
        srv.responder(q.conexao, q.codigo, q.ticket, comBloco(construtor().texto(l->nome), l->textos));
    });
    srv.registrarResposta(56, [this](const simQuadro& q) { embarcar(q, td40, embarcadosTD40); });
    srv.registrarResposta(64, [this](const simQuadro& q) {
        const uint32_t v = uint32_t(numero(q, 0));
        const layout* l = achar(td40, embarcadosTD40.value(v));
        // A vehicle with no layout gets its id alone, without a name.
        srv.responder(q.conexao, q.codigo, q.ticket, l ? construtor().u32(v).texto(l->nome).bytes() : construtor().u32(v).bytes());
    });
}

void simLayoutsTd40Avl::registrarAvl()
{
    srv.registrarResposta(115, [this](const simQuadro& q) {
        QList<QList<simcodec::elemento>> linhas;
        // Too many lines are refused here, as completar() would drop the extra ones silently.
        // Fewer are filled up with empty lines.
        if (!simcodec::lerValorArray(simCampo::valor(q, 2), &linhas) || linhas.size() > kLinhasAvl) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inválido"));
            return;
        }
        QStringList textos;
        // An empty inner list becomes an empty text, so later lines keep the index that
        // enviarLinha() uses.
        for (const QList<simcodec::elemento>& l : qAsConst(linhas))
            textos << (l.isEmpty() ? QString() : simcodec::latin1(l.first().valor));
        salvar(q, avl, completar(textos, kLinhasAvl));
    });
    srv.registrarResposta(116, [this](const simQuadro& q) { excluir(q, avl, embarcadosAvl); });
    srv.registrarResposta(117, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : qAsConst(avl))
            linhas << construtor().u32(l.id).texto(l.nome).texto(l.login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(118, [this](const simQuadro& q) {
        const layout* l = achar(avl, uint32_t(numero(q, 0)));
        if (!l) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
            return;
        }
        srv.responder(q.conexao, q.codigo, q.ticket, comBloco(construtor().u32(0).texto(l->nome), l->textos));
    });
    srv.registrarResposta(119, [this](const simQuadro& q) { embarcar(q, avl, embarcadosAvl); });
    srv.registrarResposta(120, [this](const simQuadro& q) {
        embarcadosAvl.remove(uint32_t(numero(q, 0)));
        srv.responder(q.conexao, q.codigo, q.ticket, ok());
    });
    srv.registrarResposta(121, [this](const simQuadro& q) {
        const layout* l = achar(avl, embarcadosAvl.value(uint32_t(numero(q, 0))));
        // Without a layout the reply keeps its shape: id 0, an empty name and kLinhasAvl empty
        // texts.
        srv.responder(q.conexao, q.codigo, q.ticket,
                      l ? comBloco(construtor().u32(l->id).texto(l->nome), l->textos)
                        : comBloco(construtor().u32(0).texto(QString()), completar({}, kLinhasAvl)));
    });
    srv.registrarResposta(122, [this](const simQuadro& q) { enviarLinha(q); });
}

// Id 0, or an id the service does not keep, is a new layout of the session's login.
void simLayoutsTd40Avl::salvar(const simQuadro& q, QList<layout>& lista, const QStringList& textos)
{
    // An update keeps the layout's id and login. The reply carries the id in both cases, which is
    // how a client learns a new one.
    uint32_t id = uint32_t(numero(q, 0));
    const QString nome = texto(q, 1);
    bool achou = false;
    for (layout& l : lista)
        if (id != 0 && l.id == id) {
            l.nome = nome;
            l.textos = textos;
            achou = true;
        }
    if (!achou) {
        id = proximoId++;
        lista << layout{id, nome, srv.usuarioSessao() ? srv.usuarioSessao()->login : QString(), textos};
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simLayoutsTd40Avl::excluir(const simQuadro& q, QList<layout>& lista, QHash<uint32_t, uint32_t>& embarcados)
{
    const uint32_t id = uint32_t(numero(q, 0));
    if (!achar(lista, id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
        return;
    }
    // After a removal the next layout moves into place i, so i-- makes the loop look there again.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).id == id)
            lista.removeAt(i--);
    // Vehicles that carried the layout lose it too, so none is left with the id of a deleted one.
    // erase() already returns the next entry, which is why the loop header has no step.
    for (auto it = embarcados.begin(); it != embarcados.end();)
        it = it.value() == id ? embarcados.erase(it) : std::next(it);
    srv.responder(q.conexao, q.codigo, q.ticket, ok());
}

void simLayoutsTd40Avl::embarcar(const simQuadro& q, const QList<layout>& lista, QHash<uint32_t, uint32_t>& embarcados)
{
    const uint32_t layoutId = uint32_t(numero(q, 1));
    if (!achar(lista, layoutId)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
        return;
    }
    // insert() replaces what the vehicle carried, so it has at most one layout of each set.
    embarcados.insert(uint32_t(numero(q, 0)), layoutId);
    srv.responder(q.conexao, q.codigo, q.ticket, ok());
}

// Only a line the carried layout holds can be sent.
void simLayoutsTd40Avl::enviarLinha(const simQuadro& q)
{
    const uint32_t v = uint32_t(numero(q, 0));
    const int indice = int(numero(q, 1));
    const layout* l = achar(avl, embarcadosAvl.value(v));
    // value() gives an empty text for an index out of range, negative ones included, so such an
    // index and an empty line are refused alike. Layout 31 is seeded with seven lines: index 6 is
    // accepted and 7 is not.
    if (!l || l->textos.value(indice).isEmpty()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Linha inexistente no layout AVL do veículo"));
        return;
    }
    linhasEnviadas << qMakePair(v, indice);
    srv.responder(q.conexao, q.codigo, q.ticket, ok());
}
