#include "simalertas.h"

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

const QString kFuso = QStringLiteral("America/Sao_Paulo");

// The value of element `tag`, empty when the request left it out.
QByteArray elemento(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray() : q.elementos[i];
}

}  // namespace

const QList<simAlertas::familia>& simAlertas::familias()
{
    // type, insert, delete, update, associate, alerts, links
    static const QList<familia> f = {
        {1, 17, 18, 19, 20, 21, 22},
    };
    return f;
}

simAlertas::simAlertas(simServidor& servidor) : simModulo(servidor)
{
    for (const familia& f : familias()) {
        const uint8_t t = f.tipo;
        srv.registrarResposta(f.inserir, [this, t](const simQuadro& q) { inserir(q, t); });
        srv.registrarResposta(f.excluir, [this](const simQuadro& q) { excluir(q); });
        srv.registrarResposta(f.atualizar, [this, t](const simQuadro& q) { atualizar(q, t); });
        srv.registrarResposta(f.associar, [this, t](const simQuadro& q) { associar(q, t); });
        srv.registrarResposta(f.lista, [this, t](const simQuadro& q) { lista(q, t); });
        srv.registrarResposta(f.associacoes, [this, t](const simQuadro& q) { associacoes(q, t); });
    }
    semear();
}

// A few classic alerts, each on some of the classic terminals (model 0).
void simAlertas::semear()
{
    const QList<alerta> iniciais = {
        {QStringLiteral("102 > 80"), QStringLiteral("2 I 1"), QStringLiteral("admin"), kFuso},
        {QStringLiteral("13 O 1 35 R Pátio^central,10"), QStringLiteral("1 I 1 3 I 1"),
         QStringLiteral("teste"), kFuso},
        {QStringLiteral("516 > 22:00 14 O 1"), QStringLiteral("534 121 5"), QStringLiteral("teste"),
         QString()},
    };
    QList<uint32_t> classicos;
    for (const simVeiculo& v : srv.frota().veiculos()) {
        if (v.equipModelo == 0 && v.equipClasse != 24)
            classicos << v.id;
    }
    livro& l = m_livros[1];
    for (int i = 0; i < iniciais.size(); ++i) {
        const uint32_t id = m_proximoId++;
        l.alertas.insert(id, iniciais[i]);
        for (int k = i; k < classicos.size(); k += 3)
            l.veiculos[id] << classicos[k];
    }
}

void simAlertas::inserir(const simQuadro& q, uint8_t tipo)
{
    const simLogin* quem = srv.usuarioSessao();
    const uint32_t id = m_proximoId++;
    m_livros[tipo].alertas.insert(id, {simcodec::latin1(elemento(q, 0)), simcodec::latin1(elemento(q, 1)),
                                       quem ? quem->login : QString(), kFuso});
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

// Every family deletes with the one code: the alert goes from whichever book holds it.
void simAlertas::excluir(const simQuadro& q)
{
    const uint32_t id = uint32_t(simcodec::numero(elemento(q, 0)));
    bool achou = false;
    for (livro& l : m_livros) {
        achou = l.alertas.remove(id) > 0 || achou;
        l.veiculos.remove(id);
    }
    if (!achou) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Alerta não encontrado"));
        return;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simAlertas::atualizar(const simQuadro& q, uint8_t tipo)
{
    const uint32_t id = uint32_t(simcodec::numero(elemento(q, 0)));
    livro& l = m_livros[tipo];
    if (!l.alertas.contains(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Alerta não encontrado"));
        return;
    }
    alerta& a = l.alertas[id];
    a.condicao = simcodec::latin1(elemento(q, 1));
    a.acao = simcodec::latin1(elemento(q, 2));
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

// The alert's whole list of vehicles is replaced.
void simAlertas::associar(const simQuadro& q, uint8_t tipo)
{
    const uint32_t id = uint32_t(simcodec::numero(elemento(q, 0)));
    QList<QList<simcodec::elemento>> linhas;
    livro& l = m_livros[tipo];
    if (!l.alertas.contains(id) || !simcodec::lerValorArray(elemento(q, 1), &linhas)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Associação inválida"));
        return;
    }
    QList<uint32_t> veiculos;
    for (const auto& linha : linhas) {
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
        for (uint32_t v : it.value())
            linhas << construtor().u32(it.key()).u32(v).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}
