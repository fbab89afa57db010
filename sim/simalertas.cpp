/*
 * Keeps onboard alerts in memory, one book per terminal family, and answers the service's requests
 * about them. The constructor walks the family table, binds the request codes to handlers and then
 * fills the books with seed alerts. A handler reads its fields from the frame by tag, reads or
 * changes m_livros, and answers on the same connection and ticket. Ids come from one counter
 * shared by the families, so an id names a single alert across the books; delete relies on this,
 * because its code may not tell the family.
 */
#include "simalertas.h"

#include <QSet>

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;
using simCampo::valor;

// The zone stored with an alert that comes in by request, since inserir reads none from the frame;
// atualizar leaves it as it was.
const QString kFuso = QStringLiteral("America/Sao_Paulo");

}  // namespace

// The constructor registers handlers from these rows, so a new row is served at once, but its seed
// alerts still need a call in semear.
const QList<simAlertas::familia>& simAlertas::familias()
{
    // type, insert, delete, update, associate, alerts, links, the code a delete is answered with
    static const QList<familia> f = {
        {1, 17, 18, 19, 20, 21, 22, 18},
        {2, 147, 148, 149, 150, 151, 152, 148},
        {4, 275, 18, 277, 278, 279, 280, 276},
        {7, 281, 18, 283, 284, 285, 286, 282},
        {8, 324, 18, 326, 327, 328, 329, 325},
        {9, 330, 18, 332, 333, 334, 335, 331},
        {10, 339, 18, 341, 342, 343, 344, 340},
    };
    return f;
}

simAlertas::simAlertas(simServidor& servidor) : simModulo(servidor)
{
    QSet<uint16_t> exclusoes;
    for (const familia& f : familias()) {
        // The handlers run long after this loop, so they capture a copy of the type.
        const uint8_t t = f.tipo;
        srv.registrarResposta(f.inserir, [this, t](const simQuadro& q) { inserir(q, t); });
        if (!exclusoes.contains(f.excluir)) {  // several families share one delete code
            exclusoes.insert(f.excluir);
            // No type is bound here: 18 stands in six rows, so the code alone cannot name the
            // family and excluir has to search the books.
            srv.registrarResposta(f.excluir, [this](const simQuadro& q) { excluir(q); });
        }
        srv.registrarResposta(f.atualizar, [this, t](const simQuadro& q) { atualizar(q, t); });
        srv.registrarResposta(f.associar, [this, t](const simQuadro& q) { associar(q, t); });
        srv.registrarResposta(f.lista, [this, t](const simQuadro& q) { lista(q, t); });
        srv.registrarResposta(f.associacoes, [this, t](const simQuadro& q) { associacoes(q, t); });
    }
    srv.registrarResposta(153, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, simFrota::respostaMensagensTeclado(mensagensTD50()));
    });
    srv.registrarResposta(219, [this](const simQuadro& q) { pontosEmbarcadosAvd(q); });
    // Seeding hands out the vehicles the fleet holds at this moment, so the fleet must be filled
    // before this module is built.
    semear();
}

QStringList simAlertas::mensagensTD50()
{
    return {QStringLiteral("Início de jornada"), QStringLiteral("Parada para descanso"),
            QStringLiteral("Fim de jornada")};
}

// The embarkable reference points, as the AVD terminals number them.
void simAlertas::pontosEmbarcadosAvd(const simQuadro& q)
{
    QList<QByteArray> linhas;
    for (const simPontoReferencia& p : srv.frota().pontos()) {
        if (p.embarcado)
            linhas << construtor().u16(uint16_t(p.id)).texto(p.nome).bytes();
    }
    // With no embarked point this still sends one array, with a row count of zero.
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

namespace {

// The vehicles each family's alerts go on, by equipment model and class (the client's lists).
bool classico(uint8_t modelo, uint8_t classe) { return modelo == 0 && classe != 24; }
// Classes 107 and 108 are left out because cargaLeve takes them on the five models the two
// families share.
bool avd(uint8_t modelo, uint8_t classe)
{
    return QList<uint8_t>{1, 15, 18, 13, 22, 8}.contains(modelo) && classe != 24 && classe != 107 && classe != 108;
}
bool rvs(uint8_t modelo, uint8_t classe)
{
    return QList<uint8_t>{3, 6, 14, 12}.contains(modelo) && QList<uint8_t>{41, 47, 34}.contains(classe);
}
// Only the class counts; the unused model parameter keeps the signature semearFamilia expects.
bool motos(uint8_t, uint8_t classe) { return classe == 103; }
bool reboque(uint8_t, uint8_t classe) { return classe == 106 || classe == 34; }
bool cargaLeve(uint8_t modelo, uint8_t classe)
{
    return QList<uint8_t>{15, 18, 13, 22, 8}.contains(modelo) && (classe == 107 || classe == 108);
}
bool caminhoneiro(uint8_t modelo, uint8_t classe)
{
    // Model 10 belongs whatever its class, while the other models need class 116 or 117. Families
    // can overlap: model 15 with class 116 matches avd too.
    return (QList<uint8_t>{15, 18, 13, 22, 8}.contains(modelo) && (classe == 116 || classe == 117)) || modelo == 10;
}

}  // namespace

// A few alerts of every family, as its form writes them, each on some of the family's vehicles.
void simAlertas::semear()
{
    const QString teste = QStringLiteral("teste"), admin = QStringLiteral("admin");
    // The order of these calls fixes the seed ids, as the counter starts at 1: type 1 gets 1 to 3,
    // type 2 gets 4 to 6, type 4 gets 7 and 8, and types 7 to 10 get 9 to 12. A seed added in the
    // middle shifts the ids after it.
    semearFamilia(1, {{QStringLiteral("102 > 80"), QStringLiteral("2 I 1"), admin, kFuso},
                      {QStringLiteral("13 O 1 35 R Pátio^central,10"), QStringLiteral("1 I 1 3 I 1"), teste, kFuso},
                      {QStringLiteral("516 > 22:00 14 O 1"), QStringLiteral("534 121 5"), teste, QString()}},
                  classico);
    semearFamilia(2, {{QStringLiteral("102 > 90 14 O 1"), QStringLiteral("0 E 1 538 i 0,1,5,1,1,1"), teste, kFuso},
                      {QStringLiteral("35 R Pátio^central,10 516 > 22:00"), QStringLiteral("534 121 5"), admin, kFuso},
                      {QStringLiteral("60 2 8.5"), QStringLiteral("2 I 1 538 i 0,1,2,1,1,0"), teste, kFuso}},
                  avd);
    semearFamilia(4, {{QStringLiteral("13 O 1"), QStringLiteral("2 I 1 0 E 1"), teste, kFuso},
                      {QStringLiteral("102 > 100 14 O 0"), QStringLiteral("1 I 1"), admin, kFuso}},
                  rvs);
    semearFamilia(7, {{QStringLiteral("102 > 90"), QStringLiteral("2 I 1"), teste, kFuso}}, motos);
    semearFamilia(8, {{QStringLiteral("33 c 0"), QStringLiteral("3 I 1"), teste, kFuso}}, reboque);
    semearFamilia(9, {{QStringLiteral("247 O 1 516 > 23:00"), QStringLiteral("232 I 1"), teste, kFuso}}, cargaLeve);
    semearFamilia(10, {{QStringLiteral("537 M Fim^de^jornada"), QStringLiteral("240 I 1"), teste, kFuso}},
                  caminhoneiro);
}

void simAlertas::semearFamilia(uint8_t tipo, const QList<alerta>& iniciais, bool (*daFamilia)(uint8_t, uint8_t))
{
    QList<uint32_t> veiculos;
    for (const simVeiculo& v : srv.frota().veiculos()) {
        if (daFamilia(v.equipModelo, v.equipClasse))
            veiculos << v.id;
    }
    livro& l = m_livros[tipo];
    for (int i = 0; i < iniciais.size(); ++i) {
        const uint32_t id = m_proximoId++;
        l.alertas.insert(id, iniciais[i]);
        // Deals the vehicles out in turn. With 3 alerts and 7 vehicles, the first alert gets
        // positions 0, 3 and 6, the second 1 and 4, the third 2 and 5. With fewer vehicles than
        // alerts, the last alerts get no entry in l.veiculos.
        for (int k = i; k < veiculos.size(); k += iniciais.size())
            l.veiculos[id] << veiculos[k];
    }
}

// Unlike inserir, it keeps the login and zone it is given and sends no answer.
uint32_t simAlertas::guardar(uint8_t tipo, const alerta& a)
{
    const uint32_t id = m_proximoId++;
    m_livros[tipo].alertas.insert(id, a);
    return id;
}

void simAlertas::inserir(const simQuadro& q, uint8_t tipo)
{
    // Without a session user the alert is still stored, with an empty login.
    const simLogin* quem = srv.usuarioSessao();
    const uint32_t id = m_proximoId++;
    m_livros[tipo].alertas.insert(id, {texto(q, 0), texto(q, 1),
                                       quem ? quem->login : QString(), kFuso});
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

// The families from RVS on delete with the classic code: the alert goes from whichever book
// holds it, and the answer comes under the code of that alert's family.
void simAlertas::excluir(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    int tipo = -1;
    for (auto l = m_livros.begin(); l != m_livros.end(); ++l) {
        if (l->alertas.remove(id) > 0)
            tipo = l.key();
        // The links go with the alert, or associacoes would go on listing a deleted id.
        l->veiculos.remove(id);
    }
    if (tipo < 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Alerta não encontrado"));
        return;
    }
    // The row must match both the type and the code received: a type 4 alert deleted with 18 is
    // answered as 276, but deleted with 147 it is answered as 147.
    uint16_t codigo = q.codigo;
    for (const familia& f : familias())
        if (f.tipo == tipo && f.excluir == q.codigo)
            codigo = f.respostaExcluir;
    srv.responder(q.conexao, codigo, q.ticket, construtor().u32(id).bytes());
}

void simAlertas::atualizar(const simQuadro& q, uint8_t tipo)
{
    const uint32_t id = uint32_t(numero(q, 0));
    livro& l = m_livros[tipo];
    // Checked first because operator[] below would create an empty alert for an unknown id.
    if (!l.alertas.contains(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Alerta não encontrado"));
        return;
    }
    alerta& a = l.alertas[id];
    // Both strings are overwritten, so a field absent from the request empties its string; login
    // and zone stay.
    a.condicao = texto(q, 1);
    a.acao = texto(q, 2);
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

// The alert's whole list of vehicles is replaced.
void simAlertas::associar(const simQuadro& q, uint8_t tipo)
{
    const uint32_t id = uint32_t(numero(q, 0));
    QList<QList<simcodec::elemento>> linhas;
    livro& l = m_livros[tipo];
    // An array with no rows is valid and clears the links, while an absent field does not parse
    // and is refused.
    if (!l.alertas.contains(id) || !simcodec::lerValorArray(valor(q, 1), &linhas)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Associação inválida"));
        return;
    }
    QList<uint32_t> veiculos;
    for (const auto& linha : linhas) {
        // The vehicle id is the row's first element, whatever its tag.
        if (!linha.isEmpty())
            veiculos << uint32_t(simcodec::numero(linha.first().valor));
    }
    l.veiculos[id] = veiculos;
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simAlertas::lista(const simQuadro& q, uint8_t tipo)
{
    QList<QByteArray> linhas;
    const livro& l = m_livros[tipo];
    // QMap iterates by key, so the rows come out in id order.
    for (auto it = l.alertas.constBegin(); it != l.alertas.constEnd(); ++it)
        linhas << construtor()
                      .u32(it.key()).texto(it->condicao).texto(it->acao).texto(it->login)
                      .texto(it->fuso)
                      .bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simAlertas::associacoes(const simQuadro& q, uint8_t tipo)
{
    QList<QByteArray> linhas;
    const livro& l = m_livros[tipo];
    for (auto it = l.veiculos.constBegin(); it != l.veiculos.constEnd(); ++it) {
        // One row per pair of alert and vehicle; an alert without vehicles gives no row.
        for (uint32_t v : it.value())
            linhas << construtor().u32(it.key()).u32(v).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}
