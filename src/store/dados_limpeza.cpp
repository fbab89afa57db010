// The store's table clears: each empties its table(s) before the table is filled again.
// A clear never stops early; each failing statement appends its own message.
#include <QSqlError>
#include <QSqlQuery>

#include "core/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

void dados::limpar(const char* sql, const char* mensagem)
{
    executar(QLatin1String(sql), {}, mensagem);
}

// clang-format off
void dados::limparRelatorioPosicoes() { limpar("delete from relatorio_posicoes", QT_TR_NOOP("Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: ")); }
void dados::limparRotas() { limpar("delete from rota", QT_TR_NOOP("Erro ao limpar a tabela rota.\nDetalhes: ")); }
void dados::limparPontosRota() { limpar("delete from pontos_rota", QT_TR_NOOP("Erro ao limpar a tabela pontos_rota.\nDetalhes: ")); }
void dados::limparAreas() { limpar("delete from area", QT_TR_NOOP("Erro ao limpar a tabela area.\nDetalhes: ")); }
void dados::limparPontosArea() { limpar("delete from pontos_area", QT_TR_NOOP("Erro ao limpar a tabela pontos_area.\nDetalhes: ")); }
void dados::limparPontosReferencia() { limpar("DELETE FROM ponto_referencia", QT_TR_NOOP("Erro ao limpar a tabela ponto_referencia.\nDetalhes: ")); }
void dados::limparLogins() { limpar("delete from login", QT_TR_NOOP("Erro ao limpar a tabela login.\nDetalhes: ")); }
void dados::limparLogin_veiculo() { limpar("delete from login_veiculo", QT_TR_NOOP("Erro ao limpar a tabela login_veiculo.\nDetalhes: ")); }
void dados::limparOcorrencias() { limpar("DELETE FROM ocorrencia", QT_TR_NOOP("Erro ao limpar a tabela ocorrencia.\nDetalhes: ")); }
void dados::limparGrupoComando() { limpar("delete from grupo_comando", QT_TR_NOOP("Erro ao limpar a tabela grupo_comando.\nDetalhes: ")); }
void dados::limparAcaoEmbarcada() { limpar("delete from acao_embarcada", QT_TR_NOOP("Erro ao limpar a tabela acao_embarcada.\nDetalhes: ")); }
void dados::limparAcaoEmbarcadaMTC600() { limpar("delete from acao_embarcada_mtc600", QT_TR_NOOP("Não foi possível excluir de acao_embarcada_mtc600.\nDetalhes: ")); }
void dados::limparLayoutAcaoMTC600() { limpar("delete from layout_acao_mtc600;", QT_TR_NOOP("Erro ao excluir dados na tabela layout_acao_mtc600.\nDetalhes: ")); }
void dados::limparMotoristas() { limpar("delete from motorista;", QT_TR_NOOP("Erro ao excluir dados na tabela motorista.\nDetalhes: ")); }
void dados::limparAreasAvd() { limpar("delete from area_avd", QT_TR_NOOP("Erro ao limpar a tabela area_avd.\nDetalhes: ")); }
void dados::limparLayoutGrupoPonto() { limpar("delete from layout_grupo_ponto", QT_TR_NOOP("Erro ao limpar a tabela layout_grupo_ponto.\nDetalhes: ")); }
void dados::limparFiliais() { limpar("delete from filial", QT_TR_NOOP("Erro ao limpar a tabela filial.\nDetalhes: ")); }
void dados::limparGrupoMotorista() { limpar("delete from grupoMotorista", QT_TR_NOOP("Erro ao limpar a tabela grupoMotorista.\nDetalhes: ")); }
void dados::limparAudioAvd() { limpar("delete from audioAvd", QT_TR_NOOP("Erro ao limpar a tabela audioAvd.\nDetalhes: ")); }
void dados::limparPontosReferenciaEmbarcadosAvd() { limpar("delete from pontosReferenciaEmbarcadosAvd", QT_TR_NOOP("Erro ao limpar a tabela pontosReferenciaEmbarcadosAvd.\nDetalhes: ")); }
void dados::limparVeiculoGerenciadora() { limpar("delete from veiculo_gerenciadora", QT_TR_NOOP("Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: ")); }
void dados::limparSequenciaMacroTd50() { limpar("delete from sequenciamento_macros", QT_TR_NOOP("Erro ao limpar a tabela sequenciamento_macros.\nDetalhes: ")); }
void dados::limparJustificativas() { limpar("delete from justificativa", QT_TR_NOOP("Erro ao limpar a tabela justificativa.\nDetalhes: ")); }
void dados::limparAreasCircular() { limpar("delete from area_circular", QT_TR_NOOP("Erro ao limpar a tabela area_circular.\nDetalhes: ")); }
// clang-format on

// The fields go before their macros, the buttons before their layouts.
void dados::limparMacroTd50()
{
    limpar("delete from detalhe_macro_teclado_td50",
           QT_TR_NOOP("Não foi possível excluir de detalhe_macro_teclado_td50.\nDetalhes: "));
    limpar("delete from macro_teclado_td50",
           QT_TR_NOOP("Não foi possível excluir de macro_teclado_td50.\nDetalhes: "));
}

void dados::limparLayoutTd50()
{
    limpar("delete from layout_macro_td50",
           QT_TR_NOOP("Não foi possível excluir de layout_macro_td50.\nDetalhes: "));
    limpar("delete from layout_teclado_td50",
           QT_TR_NOOP("Não foi possível excluir de layout_teclado_td50.\nDetalhes: "));
}

void dados::limparLayoutAcaoEmbarcadaMTC600()
{
    limpar("delete from layout_acao_embarcada_mtc600",
           QT_TR_NOOP("Não foi possível excluir de layout_acao_embarcada_mtc600.\nDetalhes: "));
    limparLayoutAcaoMTC600();
}

void dados::limparMensagem_teclado(int32_t menttipo)
{
    executar(QStringLiteral("delete from mensagem_teclado where menttipo = :menttipo"), {menttipo},
             QT_TR_NOOP("Erro ao limpar a tabela mensagem_teclado.\nDetalhes: "));
}

// Only schema tables: a name from elsewhere never reaches the statement.
void dados::limparTabela(const QString& tabela)
{
    const QString nome = nomeTabela(tabela);
    const QString mensagem = QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela);
    if (nome.isEmpty()) {
        falhaTexto(mensagem + tr("Tabela desconhecida."));
        return;
    }
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("delete from ") + nome))
        falhaTexto(mensagem + q.lastError().text());
}
