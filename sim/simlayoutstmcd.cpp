/*
 * Answers the requests for TMCD macro layouts from a list held in memory, copied at construction
 * from a fixed seed table. Edits and lookups work on that copy, while a second table maps a
 * vehicle to the layout it carries. Deleting a layout also clears it from that table, and a form
 * is accepted only for the layout recorded there. Handlers end in a data reply, a one-byte
 * acceptance or a refusal with a text.
 */
#include "simlayoutstmcd.h"

#include <iterator>

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

namespace {
constexpr uint8_t kTecladoTMCD = 238;

// Joins the macros as "{ { a } { b } }", so the outer braces that salvar demands are present; no
// macros at all gives "{ }".
QString embrulhar(std::initializer_list<const char*> macros)
{
    QString t = QStringLiteral("{ ");
    for (const char* m : macros)
        t += QStringLiteral("{ ") + QString::fromLatin1(m) + QStringLiteral(" } ");
    return t + QLatin1Char('}');
}
}  // namespace

const QList<simLayoutsTMCD::layout>& simLayoutsTMCD::layouts()
{
    // Built once on the first call, so the returned reference stays valid; saves change the copy
    // in atuais and leave this table alone.
    static const QList<layout> l = {
        {21, QStringLiteral("Entregas"), QStringLiteral("teste"),
         embrulhar({"010101:Inicio de viagem:Inicio de viagem|[0000C000]",
                    "010201:Fim de viagem:Fim de viagem|[0000C000]",
                    "010301:Ficha:Nome:* Data:[0005C0510018D081]",
                    "020301:Abastecimento:Litros: |Data * Hora |Obrigado|[0008N0310105D0800121H0500000C000]"})},
        {22, QStringLiteral("Coletas"), QStringLiteral("admin"),
         embrulhar({"010201:Coleta:Coleta no cliente|Notas: |[0000C0000107N061]",
                    "030101:Pernoite:Pernoite|[0000C000]"})},
        {23, QStringLiteral("Viagem longa"), QStringLiteral("teste"),
         embrulhar({"010101:Partida:Partida|Km: |[0000C0000104N061]",
                    "010401:Chegada:Chegada|Hora: |[0000C0000106H051]",
                    "090401:Socorro:Socorro|[0000C000]"})},
    };
    return l;
}

simLayoutsTMCD::simLayoutsTMCD(simServidor& servidor) : simModulo(servidor), atuais(layouts())
{
    // n counts only vehicles with the keyboard, because the serial test comes first and
    // short-circuits. It has already been incremented when the layout is picked: n is 1, 4, 7 and
    // 10 for the chosen vehicles, and n / 3 gives indexes 0, 1, 2 and then 3 % 3 = 0, so the
    // layouts rotate.
    int n = 0;
    for (const simVeiculo& v : srv.frota().veiculos())
        if ((v.serial0 == kTecladoTMCD || v.serial1 == kTecladoTMCD) && n++ % 3 == 0)
            embarcados.insert(v.id, layouts().at((n / 3) % layouts().size()).id);
    srv.registrarResposta(99, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : qAsConst(atuais))
            linhas << construtor().u32(l.id).texto(l.nome).texto(l.login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    // An unknown id is answered with an empty layout instead of a refusal.
    srv.registrarResposta(100, [this](const simQuadro& q) {
        const layout* l = achar(uint32_t(numero(q, 0)));
        srv.responder(q.conexao, q.codigo, q.ticket,
                      construtor().texto(l ? l->configuracao : QStringLiteral("{ }")).bytes());
    });
    srv.registrarResposta(97, [this](const simQuadro& q) { salvar(q); });
    srv.registrarResposta(98, [this](const simQuadro& q) { excluir(q); });
    srv.registrarResposta(101, [this](const simQuadro& q) { embarcar(q); });
    srv.registrarResposta(102, [this](const simQuadro& q) { enviarFormulario(q); });
    srv.registrarResposta(103, [this](const simQuadro& q) { layoutAtual(q); });
    // Removing from a vehicle that carries nothing is accepted too.
    srv.registrarResposta(104, [this](const simQuadro& q) {
        embarcados.remove(uint32_t(numero(q, 0)));
        aceitar(q);
    });
}

void simLayoutsTMCD::aceitar(const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0')); }

// The pointer leads into atuais, so use it before the list is changed.
const simLayoutsTMCD::layout* simLayoutsTMCD::achar(uint32_t id) const
{
    for (const layout& l : atuais)
        if (l.id == id)
            return &l;
    return nullptr;
}

// A text that is no layout ("{ ... }") is refused; id 0 or an unknown id is a new layout.
void simLayoutsTMCD::salvar(const simQuadro& q)
{
    // An empty text fails this test as well, and the refusal comes before anything is stored.
    const QString configuracao = texto(q, 2);
    if (!configuracao.startsWith(QLatin1Char('{')) || !configuracao.endsWith(QLatin1Char('}'))) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inválido"));
        return;
    }
    // An unknown id is not kept: saving as 999 in a fresh server stores the layout as 200, which
    // is why the reply returns the id.
    uint32_t id = uint32_t(numero(q, 0));
    bool achou = false;
    for (layout& l : atuais)
        if (id != 0 && l.id == id) {
            // The login stays that of whoever created the layout.
            l.nome = texto(q, 1);
            l.configuracao = configuracao;
            achou = true;
        }
    if (!achou) {
        id = proximoId++;
        atuais << layout{id, texto(q, 1), srv.usuarioSessao() ? srv.usuarioSessao()->login : QString(), configuracao};
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simLayoutsTMCD::excluir(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    if (!achar(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
        return;
    }
    // Removal shifts the next entry into position i, so i steps back to visit it.
    for (int i = 0; i < atuais.size(); ++i)
        if (atuais.at(i).id == id)
            atuais.removeAt(i--);
    // Vehicles must not keep pointing at a layout that is gone; erase returns the next valid
    // iterator, so the loop advances only when it keeps an entry.
    for (auto it = embarcados.begin(); it != embarcados.end();)
        it = it.value() == id ? embarcados.erase(it) : std::next(it);
    aceitar(q);
}

void simLayoutsTMCD::embarcar(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 1));
    if (!achar(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
        return;
    }
    // Replaces whatever layout the vehicle had before.
    embarcados.insert(uint32_t(numero(q, 0)), id);
    aceitar(q);
}

// A form must name the layout the vehicle carries.
void simLayoutsTMCD::enviarFormulario(const simQuadro& q)
{
    const uint32_t veiculo = uint32_t(numero(q, 0)), id = uint32_t(numero(q, 1));
    // The contains test matters because value gives 0 for an absent vehicle, which would match a
    // form sent with id 0.
    if (!embarcados.contains(veiculo) || embarcados.value(veiculo) != id) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout não embarcado no veículo"));
        return;
    }
    formularios << formulario{veiculo, id, texto(q, 2)};
    aceitar(q);
}

void simLayoutsTMCD::layoutAtual(const simQuadro& q)
{
    // A vehicle without a layout yields id 0, which no layout has, so achar returns null and the
    // reply is empty.
    const layout* l = achar(embarcados.value(uint32_t(numero(q, 0))));
    srv.responder(q.conexao, q.codigo, q.ticket,
                  construtor()
                      .u32(l ? l->id : 0)
                      .texto(l ? l->nome : QString())
                      .texto(l ? l->configuracao : QString())
                      .bytes());
}
