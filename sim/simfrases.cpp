/*
 * Keeps a list of spoken phrases per account and answers the three requests that list, save and
 * delete them. The constructor ties each request code to a handler, and each handler fetches the
 * session's account through contaSessao, reads its fields from the frame by position and sends one
 * reply, either an answer or a refusal. Changes made by saving or deleting stay in m_contas, so
 * the next listing shows them.
 */
#include "simfrases.h"

#include <QStringList>
#include <algorithm>

#include "simcodec.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

simFrases::conta simFrases::inicial()
{
    // Numbering starts from the default of proxima: the six seeds take 10001 to 10006, and the
    // first phrase an account adds gets 10007.
    conta c;
    const struct {
        const char* situacao;
        const char* titulo;
        const char* texto;
    } semente[] = {
        {"A", "Atenção motorista", "Atenção, reduza a velocidade na próxima curva."},
        {"A", "Pedágio", "Pedágio a dois quilômetros, prepare o pagamento."},
        {"A", "Descanso", "Faça uma pausa para descanso no próximo posto."},
        {"A", "Faixa da direita", "Mantenha-se na faixa da direita neste trecho."},
        {"I", "Obras na pista", "Trecho em obras, siga a sinalização."},
        {"I", "Neblina", "Neblina intensa, acenda os faróis baixos."},
    };
    for (const auto& s : semente)
        c.frases << frase{c.proxima++, QString::fromLatin1(s.situacao), QString::fromUtf8(s.titulo),
                          QString::fromUtf8(s.texto)};
    return c;
}

const QStringList& simFrases::preDefinidos()
{
    // Built once on first use, so the reference handed out stays valid for the whole run.
    static const QStringList nomes{QStringLiteral("Curva perigosa"), QStringLiteral("Lombada"),
                                   QStringLiteral("Área escolar")};
    return nomes;
}

simFrases::simFrases(simServidor& servidor) : simModulo(servidor)
{
    // The handlers capture this, so the module must live as long as the server can call them.
    srv.registrarResposta(446, [this](const simQuadro& q) { listar(q); });
    srv.registrarResposta(447, [this](const simQuadro& q) { salvar(q); });
    srv.registrarResposta(448, [this](const simQuadro& q) { excluir(q); });
}

simFrases::conta& simFrases::contaSessao()
{
    return daConta(m_contas, [this] { return inicial(); });
}

// The predefined names come first, ids 1 onwards.
void simFrases::listar(const simQuadro& q)
{
    const QString situacao = texto(q, 0);
    QList<QByteArray> linhas;
    uint32_t id = 1;
    for (const QString& nome : preDefinidos())
        linhas << construtor().u32(id++).texto(QStringLiteral("P")).texto(nome).texto(nome).bytes();
    // With the seeds alone, "A" lists four phrases after the three predefined names and "I" lists
    // two. A state that matches no phrase still gets the predefined names.
    for (const frase& f : qAsConst(contaSessao().frases))
        if (f.situacao == situacao)
            linhas << construtor().u32(f.id).texto(f.situacao).texto(f.titulo).texto(f.texto).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A known phrase keeps its title; a new one needs a free title.
void simFrases::salvar(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    const QString situacao = texto(q, 1), titulo = texto(q, 2), textoFrase = texto(q, 3);
    if (situacao != QLatin1String("A") && situacao != QLatin1String("I")) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Situação inválida"));
        return;
    }
    if (id == 0) {
        // The comparison is exact, case included, and covers phrases of both states, but not the
        // predefined names.
        for (const frase& f : qAsConst(c.frases))
            if (f.titulo == titulo) {
                srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Título já utilizado"));
                return;
            }
        c.frases << frase{c.proxima++, situacao, titulo, textoFrase};
    } else {
        // Predefined names are not in this list, so their ids 1 to 3 end in the refusal below.
        auto it = std::find_if(c.frases.begin(), c.frases.end(), [id](const frase& f) { return f.id == id; });
        if (it == c.frases.end()) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Frase não encontrada"));
            return;
        }
        it->situacao = situacao;
        it->texto = textoFrase;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
}

void simFrases::excluir(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    for (int i = 0; i < c.frases.size(); ++i)
        if (c.frases.at(i).id == id) {
            // Leaving right after the removal keeps the loop from using a shifted index. proxima
            // is not lowered, so a deleted id is not given out again.
            c.frases.removeAt(i);
            srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Frase não encontrada"));
}
