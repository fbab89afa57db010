/*
 * Keeps a set of keyboard layouts and a map of which vehicle carries which one, and answers the
 * requests that list, change and assign them. The constructor fills both and registers a handler
 * for each request code with the server. From then on the handlers work on the same two
 * containers, so a save, a delete or an assignment shows in the next answer. Keys travel as text
 * lines split at blanks, hence the caret helpers on the way out and on the way in.
 */
#include "simtms3.h"

#include <QStringList>
#include <iterator>

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

namespace {
// A blank separates the fields of a line, so blanks inside a text travel as carets: "Fechar porta"
// goes out as "Fechar^porta" and still counts as one field.
QString comCircunflexo(QString t) { return t.replace(QLatin1Char(' '), QLatin1Char('^')); }
QString semCircunflexo(QString t) { return t.replace(QLatin1Char('^'), QLatin1Char(' ')); }
}  // namespace

const QList<simTMS3::layout>& simTMS3::layouts()
{
    static const QList<layout> l = {
        {12, QStringLiteral("Portas"), QStringLiteral("teste"),
         {{1, 1, QStringLiteral("Fechar porta")}, {3, 4, QStringLiteral("Abrir porta")}}},
        {15, QStringLiteral("Jornada"), QStringLiteral("admin"),
         {{1, 2, QStringLiteral("Início de jornada")}, {2, 3, QStringLiteral("Fim de jornada")},
          {5, 7, QStringLiteral("Refeição")}}},
    };
    return l;
}

simTMS3::simTMS3(simServidor& servidor) : simModulo(servidor), atuais(layouts())
{
    // Every third TMS3 vehicle carries a layout, the two seeded ones in turn.
    int n = 0;
    // The serial test comes first, so n counts only vehicles with a serial of 203. It is already
    // one higher when the layout is picked: counts 0, 3 and 6 give 1/3, 4/3 and 7/3, which choose
    // layouts 0, 1 and 0 again.
    for (const simVeiculo& v : srv.frota().veiculos())
        if ((v.serial0 == 203 || v.serial1 == 203) && n++ % 3 == 0)
            embarcados.insert(v.id, layouts().at((n / 3) % layouts().size()).id);
    // The handlers capture this, so the module must live as long as the server may call them.
    srv.registrarResposta(353, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : qAsConst(atuais))
            linhas << construtor().u32(l.id).texto(l.nome).texto(l.login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(354, [this](const simQuadro& q) { detalhes(q); });
    srv.registrarResposta(352, [this](const simQuadro& q) { salvar(q); });
    srv.registrarResposta(355, [this](const simQuadro& q) {
        const uint32_t id = uint32_t(numero(q, 0));
        for (int i = 0; i < atuais.size(); ++i)
            if (atuais.at(i).id == id)
                atuais.removeAt(i--);
        // The vehicles lose the deleted layout too, or they would go on pointing to an id that is
        // gone. erase already returns the next entry, so only the other branch steps forward.
        for (auto it = embarcados.begin(); it != embarcados.end();)
            it = it.value() == id ? embarcados.erase(it) : std::next(it);
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
    });
    srv.registrarResposta(356, [this](const simQuadro& q) { veiculosDoLayout(q); });
    srv.registrarResposta(357, [this](const simQuadro& q) {
        const uint32_t layoutId = uint32_t(numero(q, 1));
        // Checked before the map is touched, so a refusal leaves the vehicle with what it had. The
        // insert below replaces an earlier entry: a vehicle carries one layout at most.
        if (!achar(layoutId)) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inexistente"));
            return;
        }
        embarcados.insert(uint32_t(numero(q, 0)), layoutId);
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
    });
    srv.registrarResposta(358, [this](const simQuadro& q) {
        embarcados.remove(uint32_t(numero(q, 0)));
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
    });
    srv.registrarResposta(361, [this](const simQuadro& q) { layoutAtual(q); });
}

// The result points into atuais, so it must be used before that list changes.
const simTMS3::layout* simTMS3::achar(uint32_t id) const
{
    for (const layout& l : atuais)
        if (l.id == id)
            return &l;
    return nullptr;
}

// An unknown layout has no keys: an empty text.
void simTMS3::detalhes(const simQuadro& q)
{
    // Layout 12 as seeded gives "12 1 1 Fechar^porta" and "12 3 4 Abrir^porta".
    QStringList linhas;
    if (const layout* l = achar(uint32_t(numero(q, 0))))
        for (const tecla& t : l->teclas)
            linhas << QStringLiteral("%1 %2 %3 %4").arg(l->id).arg(t.tecla).arg(t.macro).arg(comCircunflexo(t.texto));
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().texto(linhas.join(QStringLiteral("\r\n"))).bytes());
}

// Id 0 is a new layout of the session's login; the text's lines replace the keys. A line of
// another form refuses the save.
void simTMS3::salvar(const simQuadro& q)
{
    uint32_t id = uint32_t(numero(q, 0));
    QList<tecla> teclas;
    // All lines are parsed before atuais is touched, so a bad line leaves the stored layout as it
    // was. Lines here have three fields, without the layout id that detalhes puts in front.
    for (const QString& linha : texto(q, 2).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList campos = linha.split(QLatin1Char(' '));
        // toUInt gives 0 for what is no number, so such a key fails the range too. A plain blank
        // inside the text makes a fourth field and is refused.
        if (campos.size() != 3 || campos.at(0).toUInt() < 1 || campos.at(0).toUInt() > 5) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout inválido"));
            return;
        }
        teclas << tecla{campos.at(0).toUInt(), campos.at(1).toUInt(), semCircunflexo(campos.at(2))};
    }
    const QString nome = texto(q, 1);
    bool achou = false;
    for (layout& l : atuais)
        if (l.id == id && id != 0) {
            l.nome = nome;
            l.teclas = teclas;
            achou = true;
        }
    // An id that matched nothing also lands here and gets a fresh number, so the client must take
    // the id from the answer.
    if (!achou) {
        id = proximoId++;
        atuais << layout{id, nome, srv.usuarioSessao() ? srv.usuarioSessao()->login : QString(), teclas};
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simTMS3::veiculosDoLayout(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    QList<QByteArray> linhas;
    // value() gives 0 for a vehicle without a layout; contains() keeps a request for id 0 from
    // listing all of those.
    for (const simVeiculo& v : srv.frota().veiculos())
        if (embarcados.value(v.id) == id && embarcados.contains(v.id))
            linhas << construtor().u32(v.id).texto(v.placa).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A vehicle without a layout: the text holds nothing.
void simTMS3::layoutAtual(const simQuadro& q)
{
    QStringList linhas;
    // A vehicle not in the map looks up id 0, which neither the seeds nor salvar give to a layout,
    // so the text stays empty.
    if (const layout* l = achar(embarcados.value(uint32_t(numero(q, 0))))) {
        linhas << comCircunflexo(l->nome);
        for (const tecla& t : l->teclas)
            linhas << QStringLiteral("%1 %2 %3").arg(t.tecla).arg(t.macro).arg(comCircunflexo(t.texto));
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().texto(linhas.join(QStringLiteral("\r\n"))).bytes());
}
