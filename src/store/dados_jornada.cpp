// The driving-time types, the TD50 macro sequences, and the reads of the TD50 macros that
// the driving-time windows make.
#include <QSqlError>

#include "base/sdebug.h"
#include "base/stjustificativa.h"
#include "store/dados.h"
#include "store/dados_interno.h"

namespace {
const char* const ERRO_TIPO = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: ");
const char* const ERRO_FERIADO = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela feriado.\nDetalhes: ");
const char* const ERRO_GRUPO_FERIADO = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: ");
const char* const ERRO_SEQUENCIA = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ");
}  // namespace

// One row per type id. An id that is not a number cannot name a type: nothing is stored.
void dados::insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao)
{
    bool ok = false;
    const qlonglong id = tmttoid.trimmed().toLongLong(&ok);
    if (!ok) {
        falhaTexto(tr(ERRO_TIPO) + tr("Identificador inválido: '%1'").arg(tmttoid));
        return;
    }
    executar(QStringLiteral("delete from tipo_macro_tempo_direcao where tmttoid = :tmttoid"), {id}, ERRO_TIPO);
    executar(QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) values (:tmttoid, "
                            ":tmttdescricao)"),
             {id, texto(tmttdescricao)}, ERRO_TIPO);
}

QList<QStringList> dados::getTiposTempoDirecao()
{
    SLOG(LOG_ES, " %s\n", "getTiposTempoDirecao()");
    return tabelaTexto({}, QStringLiteral("select tmttoid,tmttdescricao from tipo_macro_tempo_direcao"), {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela tipo_macro_tempo_direcao.\nDetalhes: "));
}

void dados::insSequenciaMacroTd50(uint32_t sqmoid, const QString& sqmnome)
{
    executar(QStringLiteral("insert into sequenciamento_macros (sqmoid, sqmnome) values (:sqmoid, :sqmnome)"),
             {sqmoid, texto(sqmnome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela sequenciamento_macros.\nDetalhes: "));
}

QString dados::getSeqnomeBySqmoid(int32_t sqmoid)
{
    leituraBd r = ler(QStringLiteral("select sqmnome from sequenciamento_macros where sqmoid = :sqmoid"), {sqmoid},
                      ERRO_SEQUENCIA);
    return r.next() ? r.valor(0).toString() : QString();
}

QList<QStringList> dados::getMacroTd50()
{
    SLOG(LOG_ES, " %s\n", "getMacroTd50()");
    return tabelaTexto({},
                       QStringLiteral("select mttdoid, mttdnome, mttdconteudo, mttdmacro, mttdinicial, mttdsqmoid "
                                      "from macro_teclado_td50"),
                       {}, 6, QT_TR_NOOP("Erro ao obter dados da tabela macro_teclado_td50.\nDetalhes: "));
}

// 0 for a macro the store does not hold, or one without a type.
int dados::getTipoMacroTd50(int32_t mttdoid)
{
    leituraBd r = ler(QStringLiteral("select mttdtmttoid from macro_teclado_td50 where mttdoid = :mttdoid"), {mttdoid},
                      QT_TR_NOOP("Erro ao obter mttdtmttoid da tabela macro_teclado_td50.\nDetalhes: "));
    return r.next() ? r.valor(0).toInt() : 0;
}

// Rows past the shorter list have no partner: they are left out.
void dados::insJustificativas(const QList<QVariant>& ids, const QList<QVariant>& nomes)
{
    const char* const erro = QT_TR_NOOP("Erro ao inserir dados na tabela justificativa.\nDetalhes: ");
    openSqliteTransaction();
    esvaziar("justificativa");
    const int n = qMin(ids.size(), nomes.size());
    for (int i = 0; i < n; ++i)
        executar(QStringLiteral("insert into justificativa (jusoid, jusnome) values (:jusoid, :jusnome)"),
                 {ids.at(i).toInt(), texto(nomes.at(i).toString())}, erro);
    commitSqliteTransaction();
}

QList<stJustificativa> dados::getJustificativas()
{
    SLOG(LOG_ES, " %s\n", "getJustificativas()");
    QList<stJustificativa> lista;
    leituraBd r = ler(QStringLiteral("SELECT jusoid, jusnome from justificativa"), {},
                      QT_TR_NOOP("Erro ao obter dados da tabela justificativa.\nDetalhes: "));
    while (r.next())
        lista << stJustificativa{r.valor(0).toInt(), r.valor(1).toString()};
    return lista;
}

namespace {
// A decimal id text as a number; false when it is none.
bool idNumerico(const QString& texto, qlonglong* id)
{
    bool ok = false;
    *id = texto.trimmed().toLongLong(&ok);
    return ok;
}
}  // namespace

void dados::insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                       const QString& ferdt_feriado)
{
    qlonglong id = 0, grupo = 0;
    if (!idNumerico(feroid, &id) || !idNumerico(ferfegoid, &grupo)) {
        falhaTexto(tr(ERRO_FERIADO) + tr("Identificador inválido: '%1'").arg(feroid + QLatin1Char('/') + ferfegoid));
        return;
    }
    executar(QStringLiteral("delete from feriado where feroid = :feroid"), {id}, ERRO_FERIADO);
    executar(QStringLiteral("insert into feriado (feroid, ferfegoid, fernome, ferdt_feriado) values (:feroid, "
                            ":ferfegoid, :fernome, :ferdt_feriado)"),
             {id, grupo, texto(fernome), texto(ferdt_feriado)}, ERRO_FERIADO);
}

void dados::insGrupoFeriado(const QString& fegoid, const QString& fegdescricao)
{
    qlonglong id = 0;
    if (!idNumerico(fegoid, &id)) {
        falhaTexto(tr(ERRO_GRUPO_FERIADO) + tr("Identificador inválido: '%1'").arg(fegoid));
        return;
    }
    executar(QStringLiteral("delete from feriado_grupo where fegoid = :fegoid"), {id}, ERRO_GRUPO_FERIADO);
    executar(QStringLiteral("insert into feriado_grupo (fegoid, fegdescricao) values (:fegoid, :fegdescricao)"),
             {id, texto(fegdescricao)}, ERRO_GRUPO_FERIADO);
}

QList<QStringList> dados::getFeriadosByGrupo(int32_t fegoid)
{
    return tabelaTexto({}, QStringLiteral("select feroid, fernome, ferdt_feriado from feriado where ferfegoid = :fegoid"),
                       {fegoid}, 3, QT_TR_NOOP("Erro ao obter dados da tabela feriado.\nDetalhes: "));
}
