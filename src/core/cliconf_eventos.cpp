// The session hub's side of the onboard alerts: the store reads the alert forms and their rows
// use, the names the readable alert texts need (kept per login), and the reply slots that
// apply the service's answers to the store whoever asked.
#include "core/cliconf_leitura.h"
#include "core/familiaalerta.h"
#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dadosatuador.h"
#include "store/dadosevento.h"

namespace {
const char* const ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");
// The zone the service keeps its alerts' times in.
const QString kFusoServico = QStringLiteral("America/Sao_Paulo");
}  // namespace


QList<QStringList> cliConf::getEventos(int32_t familia)
{
    LER_BD((QList<QStringList>{{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"}}),
           getEventos(familia))
}

dadosEvento cliConf::getEvento(uint32_t eveoid) { LER_BD(dadosEvento(), getEvento(eveoid)) }

QStringList cliConf::getEvento_veiculo(uint32_t eveoid) { LER_BD({}, getEvento_veiculo(eveoid)) }

QList<QStringList> cliConf::getEventoVeiculosFora(uint32_t eveoid, uint8_t familia)
{
    LER_BD({}, getEventoVeiculosFora(eveoid, familia))
}

QList<QStringList> cliConf::getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia)
{
    LER_BD({}, getEventoVeiculosDentro(eveoid, familia))
}

QList<QStringList> cliConf::getAtuadores(uint8_t atutipo, uint8_t mascara)
{
    LER_BD({}, getAtuadores(atutipo, mascara))
}

QList<QStringList> cliConf::getAreas() { LER_BD({}, getAreas()) }
QList<QStringList> cliConf::getPontosReferenciaEmb() { LER_BD({}, getPontosReferenciaEmb()) }
bool cliConf::existePontosReferenciaEmb() { LER_BD(false, existePontosReferenciaEmb()) }
QStringList cliConf::getMensagensTeclado(int32_t menttipo) { LER_BD({}, getMensagensTeclado(menttipo)) }
QList<QStringList> cliConf::getGrupoComando() { LER_BD({}, getGrupoComando()) }
QList<QStringList> cliConf::getAcaoEmbarcada() { LER_BD({}, getAcaoEmbarcada()) }
QList<QStringList> cliConf::getLayoutMacroTMS3() { LER_BD({}, getLayoutMacroTMS3()) }
QList<QStringList> cliConf::getDetalheMacroTMS3(int32_t idLayout) { LER_BD({}, getDetalheMacroTMS3(idLayout)) }

// ---- Names the readable texts show, read once per login

// A read whose answer is kept for the login; a failed read is shown and not kept.
template <typename K, typename V, typename F>
V cliConf::lembrar(QHash<K, V>& cache, K chave, F ler)
{
    const auto it = cache.constFind(chave);
    if (it != cache.constEnd())
        return it.value();
    if (!m_dados)
        return V();
    const V v = ler(*m_dados);
    if (mostrarErroBd(ERRO))
        cache.insert(chave, v);
    return v;
}

dadosAtuador cliConf::getAtuador(uint16_t atuoid)
{
    return lembrar(m_cacheAtuadores, atuoid, [atuoid](dados& d) { return d.getAtuador(atuoid); });
}

QStringList cliConf::getGrupoComando(uint32_t grcooid)
{
    if (!catalogoLido(catalogoNomes::gruposComando)) {
        LER_BD({}, getGrupoComando(grcooid, false))
    }
    return lembrar(m_cacheGrupos, grcooid, [grcooid](dados& d) { return d.getGrupoComando(grcooid); });
}

QStringList cliConf::getAcaoEmbarcada(uint32_t acemoid)
{
    if (!catalogoLido(catalogoNomes::acoesEmbarcadas)) {
        LER_BD({}, getAcaoEmbarcada(acemoid, false))
    }
    return lembrar(m_cacheAcoes, acemoid, [acemoid](dados& d) { return d.getAcaoEmbarcada(acemoid); });
}

namespace {
uint16_t codigoCatalogo(cliConf::catalogoNomes c)
{
    return c == cliConf::catalogoNomes::gruposComando ? 129 : 88;
}
}  // namespace

void cliConf::setCatalogoLido(catalogoNomes c)
{
    setListaLida(codigoCatalogo(c));
    esquecerNomes();
}

bool cliConf::catalogoLido(catalogoNomes c) const
{
    return listaLida(codigoCatalogo(c));
}

void cliConf::setListaLida(uint16_t codigo)
{
    m_listasLidas.insert(codigo);
}

bool cliConf::listaLida(uint16_t codigo) const
{
    return m_listasLidas.contains(codigo);
}

void cliConf::esquecerNomes()
{
    m_cacheAtuadores.clear();
    m_cacheGrupos.clear();
    m_cacheAcoes.clear();
}

// ---- Answers to the alert requests

// The ticket's parameters when it holds at least `minimo` of them and names an alert family;
// otherwise the answer is logged and left alone.
bool cliConf::parametrosEvento(uint16_t nrTicket, int minimo, QVariantList* parametros,
                               uint8_t* tipo)
{
    const stComando c = getComando(nrTicket);
    *parametros = c.dados.toList();
    const familiaAlerta* f = familiasAlerta::porCodigo(static_cast<uint16_t>(c.comando));
    if (parametros->size() >= minimo && f) {
        *tipo = f->tipo;
        return true;
    }
    SLOG(LOG_ERRO, " ticket %u: %d parametros do comando %d, resposta ignorada\n", nrTicket,
         int(parametros->size()), c.comando);
    return false;
}

void cliConf::inserirEventoOk(uint32_t eveoid, uint16_t nrTicket)
{
    QVariantList p;
    uint8_t tipo = 0;
    if (!parametrosEvento(nrTicket, 2, &p, &tipo))
        return;
    insEvento(eveoid, p.at(0).toString(), p.at(1).toString(), getLoginSessao(), tipo, kFusoServico);
    emit carregaEventos();
}

void cliConf::atualizarEventoOk(uint16_t nrTicket)
{
    QVariantList p;
    uint8_t tipo = 0;
    if (!parametrosEvento(nrTicket, 3, &p, &tipo))
        return;
    const uint32_t eveoid = p.at(0).toUInt();
    remEvento(eveoid);
    insEvento(eveoid, p.at(1).toString(), p.at(2).toString(), getLoginSessao(), tipo, kFusoServico);
    emit carregaEventos();
}

void cliConf::excluirEventoOk(uint16_t nrTicket)
{
    QVariantList p;
    uint8_t tipo = 0;
    if (!parametrosEvento(nrTicket, 1, &p, &tipo))
        return;
    remEvento(p.at(0).toUInt());
    emit carregaEventos();
}

// The alert's whole list of vehicles is replaced, in one transaction.
void cliConf::associarEventoVeiculoOk(uint16_t nrTicket)
{
    QVariantList p;
    uint8_t tipo = 0;
    if (!parametrosEvento(nrTicket, 1, &p, &tipo) || !m_dados)
        return;
    const uint32_t eveoid = p.at(0).toUInt();
    openSqliteTransaction();
    m_dados->remEvento_veiculo(eveoid);
    for (int i = 1; i < p.size(); ++i)
        m_dados->insEvento_veiculo(eveoid, p.at(i).toUInt());
    commitSqliteTransaction();
}
