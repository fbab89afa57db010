// The store's table clears: each empties its table(s) before the table is filled again.
// A clear never stops early; each failing statement appends its own message.
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

// Deletes all rows of a table while leaving the table itself in place. The named clears pass a
// fixed table name, some with a phrase, to the overload below, which builds the message and calls
// this one, where the statement runs on m_db. apagarTabela and limparTabela get their name from
// the caller, so they pass it through nomeTabela before coming here. The name is joined to the SQL
// because a table name cannot be bound as a value, so whoever calls this overload must have
// settled the name first. limparMensagem_teclado runs a statement of its own, since it deletes
// only some rows.
void dados::esvaziar(const QString& tabela, const QString& mensagem)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("delete from ") + tabela))
        falhaTexto(mensagem + q.lastError().text());
}

// The failure reads "Erro ao limpar a tabela <name>." unless the clear says otherwise.
void dados::esvaziar(const char* tabela, fraseLimpeza frase)
{
    // Indexed by the numeric value of fraseLimpeza, so the order here must follow the enum's
    // values. QT_TR_NOOP only marks the texts for translation; tr() below does the lookup.
    static const char* const frases[] = {
        QT_TR_NOOP("Erro ao limpar a tabela %1.\nDetalhes: "),
        QT_TR_NOOP("Não foi possível excluir de %1.\nDetalhes: "),
        QT_TR_NOOP("Erro ao excluir dados na tabela %1.\nDetalhes: "),
    };
    const QString nome = QLatin1String(tabela);
    // The table name is filled in after tr(), because the translation is looked up by the text
    // that still holds %1. For "rota" the first phrase becomes "Erro ao limpar a tabela rota.",
    // and the database's own error text follows "Detalhes: ".
    esvaziar(nome, tr(frases[static_cast<int>(frase)]).arg(nome));
}

void dados::limparRelatorioPosicoes() { esvaziar("relatorio_posicoes"); }
void dados::limparRotas() { esvaziar("rota"); }
void dados::limparPontosRota() { esvaziar("pontos_rota"); }
void dados::limparAreas() { esvaziar("area"); }
void dados::limparPontosArea() { esvaziar("pontos_area"); }
void dados::limparPontosReferencia() { esvaziar("ponto_referencia"); }
void dados::limparLogins() { esvaziar("login"); }
void dados::limparLogin_veiculo() { esvaziar("login_veiculo"); }
void dados::limparOcorrencias() { esvaziar("ocorrencia"); }
void dados::limparGrupoComando() { esvaziar("grupo_comando"); }
void dados::limparAcaoEmbarcada() { esvaziar("acao_embarcada"); }
void dados::limparAcaoEmbarcadaMTC600()
{
    esvaziar("acao_embarcada_mtc600", fraseLimpeza::naoFoiPossivel);
}
void dados::limparLayoutAcaoMTC600() { esvaziar("layout_acao_mtc600", fraseLimpeza::excluir); }
void dados::limparMotoristas() { esvaziar("motorista", fraseLimpeza::excluir); }
void dados::limparAreasAvd() { esvaziar("area_avd"); }
void dados::limparLayoutGrupoPonto() { esvaziar("layout_grupo_ponto"); }
void dados::limparFiliais() { esvaziar("filial"); }
void dados::limparGrupoMotorista() { esvaziar("grupoMotorista"); }
void dados::limparAudioAvd() { esvaziar("audioAvd"); }
void dados::limparPontosReferenciaEmbarcadosAvd() { esvaziar("pontosReferenciaEmbarcadosAvd"); }
void dados::limparVeiculoGerenciadora() { esvaziar("veiculo_gerenciadora"); }
void dados::limparSequenciaMacroTd50() { esvaziar("sequenciamento_macros"); }
void dados::limparJustificativas() { esvaziar("justificativa"); }
void dados::limparAreasCircular() { esvaziar("area_circular"); }

// The fields go before their macros, the buttons before their layouts.
void dados::limparMacroTd50()
{
    esvaziar("detalhe_macro_teclado_td50", fraseLimpeza::naoFoiPossivel);
    esvaziar("macro_teclado_td50", fraseLimpeza::naoFoiPossivel);
}

void dados::limparLayoutTd50()
{
    esvaziar("layout_macro_td50", fraseLimpeza::naoFoiPossivel);
    esvaziar("layout_teclado_td50", fraseLimpeza::naoFoiPossivel);
}

void dados::limparLayoutAcaoEmbarcadaMTC600()
{
    // Removes the layouts, then the links that tie them to actions. The actions stay in
    // acao_embarcada_mtc600 until limparAcaoEmbarcadaMTC600 is called.
    esvaziar("layout_acao_embarcada_mtc600", fraseLimpeza::naoFoiPossivel);
    limparLayoutAcaoMTC600();
}

void dados::limparMensagem_teclado(int32_t menttipo)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("delete from mensagem_teclado where menttipo = :menttipo"));
    // Position 0 is the statement's only placeholder. Rows with another menttipo stay, so one type
    // can be refilled through insMensagem_teclado without touching the rest.
    q.bindValue(0, menttipo);
    if (!q.exec())
        falhaTexto(tr("Erro ao limpar a tabela %1.\nDetalhes: ")
                       .arg(QLatin1String("mensagem_teclado"))
                   + q.lastError().text());
}

// Only schema tables: a name from elsewhere never reaches the statement.
void dados::apagarTabela(const QString& tabela)
{
    const QString nome = nomeTabela(tabela);
    const QString mensagem = tr("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela);
    // An empty nome means the table is unknown: the failure is reported and no statement runs. The
    // message shows the name as the caller wrote it, while the delete uses the one nomeTabela
    // returned.
    if (nome.isEmpty())
        falhaTexto(mensagem + tr("Tabela desconhecida."));
    else
        esvaziar(nome, mensagem);
}

// The same, with a message that stays in Portuguese.
void dados::limparTabela(const QString& tabela)
{
    const QString nome = nomeTabela(tabela);
    const QString mensagem = QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela);
    if (nome.isEmpty())
        falhaTexto(mensagem + tr("Tabela desconhecida."));
    else
        esvaziar(nome, mensagem);
}
