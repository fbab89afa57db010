// The store's writes of central areas and their vertices, reference points, user logins and
// the vehicles a login sees. Every value is bound; the rights masks go in as their unsigned
// decimal digits.
#include <QSqlError>
#include <QSqlQuery>

#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadoslogin.h"
#include "store/dadospontoreferencia.h"

// Each method here turns one record into one insert: it hands executar the statement, a list of
// values and an error text marked for translation. The list carries no names, so its order alone
// ties values to placeholders, and a new column has to be added at the same position in the column
// list, the placeholders and the values. Nothing here deletes or updates, so clearing old rows
// beforehand is the caller's job. The methods return nothing, so a caller gets no result to test.
void dados::insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos,
                    const QString& arelogin, const QString& aredt_alteracao, uint8_t areregra,
                    uint32_t areclasse)
{
    executar(QStringLiteral("insert into area (areoid, arenome, arequantpontos, arelogin, "
                            "aredt_alteracao, areregra, areclasse ) values (:areoid, :arenome, "
                            ":arequantpontos, :arelogin, :aredt_alteracao, :areregra, "
                            ":areclasse)"),
             {areoid, texto(arenome), uint(arequantpontos), texto(arelogin),
              texto(aredt_alteracao), uint(areregra), areclasse},
             QT_TR_NOOP("Erro ao inserir dados na tabela area.\nDetalhes: "));
}

// The table holds the vertices of one area at a time.
void dados::insPontosArea(uint16_t ponindice, double ponlatitude, double ponlongitude)
{
    // No column names the area, so vertices of two areas would mix; the table has to be emptied
    // before another area's vertices go in. ponindice is stored as given and is what keeps the
    // outline's order.
    executar(QStringLiteral("insert into pontos_area (ponindice, ponlatitude, ponlongitude) "
                            "values (:ponindice, :ponlatitude, :ponlongitude)"),
             {uint(ponindice), ponlatitude, ponlongitude},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontos_area.\nDetalhes: "));
}

void dados::insPontoReferencia(const dadosPontoReferencia& p)
{
    // Twelve columns, twelve placeholders and twelve values run in step. The four coordinates sit
    // side by side, first latitude1 and longitude1, then latitude2 and longitude2, so keep that
    // order when editing.
    executar(QStringLiteral(
                 "INSERT INTO ponto_referencia (poreoid, poreid_embarcado, porenome, "
                 "poredescricao, porelatitude1, porelongitude1, porelatitude2, porelongitude2, "
                 "poreacao, poreembarcado, porelogin, porejafoiembarcado) VALUES (:poreoid, "
                 ":poreid_embarcado, :porenome, :poredescricao, :porelatitude1, "
                 ":porelongitude1, :porelatitude2, :porelongitude2, :poreacao, :poreembarcado, "
                 ":porelogin, :porejafoiembarcado)"),
             {p.getPoreoid(), p.getPoreid_embarcado(), texto(p.getPorenome()),
              texto(p.getPoredescricao()), p.getPorelatitude1(), p.getPorelongitude1(),
              p.getPorelatitude2(), p.getPorelongitude2(), texto(p.getPoreacao()),
              uint(p.getPoreembarcado()), texto(p.getPorelogin()), p.getPorejafoiembarcado()},
             QT_TR_NOOP("Erro ao inserir dados na tabela ponto_referencia.\nDetalhes: "));
}

void dados::insLogin(const dadosLogin& l)
{
    // The last three placeholders are shorter than their columns: :vis, :com and :esp take the
    // viewing, command and special masks, in that order. A mask with bits 0 and 2 set goes in as
    // the text "5", so a reader has to parse the digits before testing bits.
    executar(QStringLiteral("insert into login (logoid, loglogin, lognome, logemail, logsenha, "
                            "logpermissao_visualizacao, logpermissao_comando, "
                            "logpermissao_especial) values (:logoid, :loglogin, :lognome, "
                            ":logemail, :logsenha, :vis, :com, :esp)"),
             {l.getLogoid(), texto(l.getLoglogin()), texto(l.getLognome()),
              texto(l.getLogemail()), texto(l.getLogsenha()),
              QString::number(l.getPermVisualizacao()), QString::number(l.getPermComando()),
              QString::number(l.getPermEspecial())},
             QT_TR_NOOP("Erro ao inserir dados na tabela login.\nDetalhes: "));
}

void dados::insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid)
{
    // One row links one login to one vehicle, so a login with three vehicles takes three calls.
    executar(QStringLiteral("insert into login_veiculo (logvlogoid, logvveioid) values "
                            "(:logvlogoid, :logvveioid)"),
             {logvlogoid, logvveioid},
             QT_TR_NOOP("Erro ao inserir dados na tabela login_veiculo.\nDetalhes: "));
}
