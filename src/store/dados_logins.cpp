// The store's reads of user logins and the vehicles they see, customers, drivers, branches
// and driver groups. Text tables put their header row first where their readers skip one.
#include <QSqlError>
#include <QSqlQuery>

#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadoscliente.h"
#include "store/dadoslogin.h"

namespace {

// Reads logins, customers, drivers, branches and driver groups from the store by SQL, and makes
// the few writes that change or remove a login, drop its vehicle links or add a manager vehicle.
// Table-shaped answers go through tabelaTexto(), which runs the query and hands back rows of text;
// lists of ids, single names and typed records walk a leituraBd themselves and pick columns by
// position. The order of the columns in a select is therefore part of what callers rely on. A
// missing record comes back as an empty string, an empty list or a default-constructed object.
const char* const ERRO_MOTORISTA =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela motorista.\nDetalhes: ");
// QT_TRANSLATE_NOOP just marks the text for translation and leaves it untranslated here. It names
// the "dados" context because these constants stand outside the class; the messages written inside
// the methods use QT_TR_NOOP, which takes the context from the class.
const char* const ERRO_GRUPO =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela grupoMotorista.\nDetalhes: ");
const char* const ERRO_CLIENTE =
    QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela cliente.\nDetalhes: ");

// A mask column holds decimal digits; anything else reads as 0.
uint64_t mascara(const QVariant& v)
{
    // The masks are stored as text because a full 64-bit value does not fit SQLite's signed
    // integer: 9223372036854775808, the top bit alone, is already one too many. Text "5" gives
    // bits 0 and 2. A NULL column turns into empty text, fails to parse and gives 0, a mask with
    // no bit set, as does a number past 64 bits.
    bool ok = false;
    const qulonglong m = v.toString().toULongLong(&ok, 10);
    return ok ? m : 0;
}

}  // namespace

// `valores` fill the placeholders of `sql` in the order they appear, and `colunas` must equal the
// number of columns selected. The header goes in whether or not rows follow, so with a header an
// empty result is a list of one row, and the data starts at index 1.
QList<QStringList> dados::tabelaTexto(const QStringList& cabecalho, const QString& sql,
                                      std::initializer_list<QVariant> valores, int colunas,
                                      const char* mensagem)
{
    QList<QStringList> linhas;
    // With an empty header nothing is put in front, so index 0 is already data and the size of the
    // list is the number of rows.
    if (!cabecalho.isEmpty())
        linhas << cabecalho;
    leituraBd r = ler(sql, valores, mensagem);
    linhas << linhasTexto(r, colunas);
    return linhas;
}

QList<QStringList> dados::getLogins()
{
    // The header repeats the column names of the select in the same order, so a new column has to
    // go into the header, the select and the count of 8 together. The three permission masks stay
    // decimal text here; getLogin() is the one that turns them into numbers.
    return tabelaTexto(
        {"logoid", "loglogin", "lognome", "logemail", "logsenha", "logpermissao_visualizacao",
         "logpermissao_comando", "logpermissao_especial"},
        QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, "
                       "logpermissao_visualizacao, logpermissao_comando, logpermissao_especial "
                       "from login order by upper(loglogin)"),
        {}, 8, QT_TR_NOOP("Erro ao obter dados da tabela logins.\nDetalhes: "));
}

// Both in the order of the whole list read in slices (listaCentral::veiculosGerenciadora).
QList<QStringList> dados::getLoginVeiculosFora(uint32_t logoid)
{
    // The complement of getLoginVeiculosDentro(): with manager vehicles 1, 2 and 3 and a link to
    // 2, this gives 1 and 3 and the other gives 2. A login without links gets the whole list,
    // since nothing is in an empty subquery. The rowid settles ties, which keeps the order
    // repeatable.
    return tabelaTexto({},
                       QStringLiteral("select veigoid, veigclinome, veigplaca from "
                                      "veiculo_gerenciadora where veigoid not in (select "
                                      "logvveioid from login_veiculo where logvlogoid = :logoid ) "
                                      "order by " ORDEM_VEICULOS_GERENCIADORA ", rowid"),
                       {logoid}, 3,
                       QT_TR_NOOP("Erro ao obter dados na consulta login_veiculo.\nDetalhes: "));
}

// The join drops a link whose vehicle is not in veiculo_gerenciadora, while getLogin_veiculo()
// still returns that id. The rowid has to carry its table's name here, because both joined tables
// have one and a bare rowid would be ambiguous.
QList<QStringList> dados::getLoginVeiculosDentro(uint32_t logoid)
{
    return tabelaTexto({},
                       QStringLiteral("select veigoid, veigclinome, veigplaca from login_veiculo, "
                                      "veiculo_gerenciadora where logvveioid = veigoid and "
                                      "logvlogoid = :logoid order by " ORDEM_VEICULOS_GERENCIADORA
                                      ", veiculo_gerenciadora.rowid"),
                       {logoid}, 3,
                       QT_TR_NOOP("Erro ao obter dados na consulta login_veiculos.\nDetalhes: "));
}

QList<QStringList> dados::cadClientes()
{
    // These headers are translated words, not column names, so code must find the columns by
    // position. The query has no order by, so the order of the rows is not to be relied on.
    return tabelaTexto({tr("Nome"), tr("Telefone"), tr("Endereço")},
                       QStringLiteral("select clinome, clitelefone, cliendereco from cliente"), {},
                       3, ERRO_CLIENTE);
}

// Invalidated drivers have a non-empty invalidation date.
QList<QStringList> dados::getMotoristas(bool soValidos)
{
    // NULLIF turns an empty date into NULL, so one test covers both ways of having no invalidation
    // date; a driver with any other text there is left out. Without `soValidos` the %1 becomes
    // empty and the whole register is read. The columns are id, name, generic flag, login and
    // customer, with no header row.
    return tabelaTexto(
        {},
        QStringLiteral("SELECT motoid, motonome, motogenerico, motologin, motoclioid from "
                       "motorista %1 ORDER BY UPPER(motonome);")
            .arg(soValidos ? QStringLiteral("WHERE NULLIF(motodt_invalidacao, '') IS NULL")
                           : QString()),
        {}, 5, ERRO_MOTORISTA);
}

// Drivers with a login, where both NULL and 0 stand for having none. The invalidation date is not
// tested, so invalidated drivers are included, and the driver's id is not among the four columns.
QList<QStringList> dados::getMotoristasLoginCache()
{
    return tabelaTexto({},
                       QStringLiteral("SELECT motonome, motogenerico, motologin, motoclioid FROM "
                                      "motorista WHERE motologin IS NOT NULL AND motologin <> 0;"),
                       {}, 4, ERRO_MOTORISTA);
}

// Every branch, or only those of the driver's customer.
QList<QStringList> dados::getFiliais(int32_t motoid)
{
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela filial.\nDetalhes: ");
    // Zero or a negative id means that no driver is given, and then the branches are not filtered.
    if (motoid <= 0)
        return tabelaTexto({"filioid", "filinome"},
                           QStringLiteral("SELECT filioid, filinome FROM filial ORDER BY "
                                          "UPPER(filinome)"),
                           {}, 2, erro);
    // The driver leads to the customer and the customer to the branches: a driver with motoclioid
    // 7 gets the branches whose filiclioid is 7. An id that is not in the register joins with
    // nothing and leaves the header alone.
    return tabelaTexto({"filioid", "filinome"},
                       QStringLiteral("SELECT f.filioid, f.filinome FROM filial f JOIN motorista "
                                      "m ON m.motoclioid = f.filiclioid WHERE m.motoid = :motoid "
                                      "ORDER BY UPPER(f.filinome)"),
                       {motoid}, 2, erro);
}

// Groups of all customers. The test mogrexcluido = 0 also leaves out a row whose flag is NULL,
// since a comparison with NULL is not true.
QList<QStringList> dados::getGrupoMotorista()
{
    return tabelaTexto({"mogroid", "mogrnome"},
                       QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                                      "mogrexcluido = 0 order by upper(mogrnome)"),
                       {}, 2, ERRO_GRUPO);
}

// Goes from the branch to its customer in the subquery, then to that customer's groups, so
// branches of one customer share the same answer. For an unknown branch the subquery is NULL,
// nothing matches, and just the header comes back.
QList<QStringList> dados::getGrupoMotoristaFilioid(uint32_t filioid)
{
    return tabelaTexto({"mogroid", "mogrnome"},
                       QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                                      "mogrclioid = (select filiclioid from filial where filioid "
                                      "= :filioid) and mogrexcluido = 0 order by upper(mogrnome)"),
                       {filioid}, 2, ERRO_GRUPO);
}

// Same rows as the read by branch once the customer is known, but without the header: here index 0
// is the first group, in the other two group lists it is index 1.
QList<QStringList> dados::getGrupoMotoristaClioid(uint32_t clioid)
{
    return tabelaTexto({},
                       QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                                      "mogrclioid = :clioid and mogrexcluido = 0 order by "
                                      "upper(mogrnome)"),
                       {clioid}, 2, ERRO_GRUPO);
}

// Byte order of the name: an upper-case Z comes before a lower-case a.
QList<dadosCliente> dados::getClientes()
{
    QList<dadosCliente> clientes;
    leituraBd r = ler(QStringLiteral("select clioid, clinome, clitelefone, cliendereco from "
                                     "cliente order by clinome"),
                      {}, ERRO_CLIENTE);
    // Columns are read by position in the order of the select: id, name, telephone, address.
    while (r.next())
        clientes << dadosCliente(r.valor(0).toUInt(), r.valor(1).toString(),
                                 r.valor(2).toString(), r.valor(3).toString());
    return clientes;
}

// The id in the result is the argument itself and is not selected, so column 0 is loglogin. When
// no row is found the caller gets a default-constructed dadosLogin and has to recognise it.
dadosLogin dados::getLogin(uint32_t logoid)
{
    leituraBd r = ler(QStringLiteral("select loglogin, lognome, logemail, logsenha, "
                                     "logpermissao_visualizacao, logpermissao_comando, "
                                     "logpermissao_especial from login where logoid = :logoid"),
                      {logoid}, QT_TR_NOOP("Erro ao obter dados da tabela login.\nDetalhes: "));
    if (!r.next())
        return dadosLogin();
    return dadosLogin(logoid, r.valor(0).toString(), r.valor(1).toString(),
                      r.valor(2).toString(), r.valor(3).toString(), mascara(r.valor(4)),
                      mascara(r.valor(5)), mascara(r.valor(6)));
}

// The vehicle ids are returned as text, straight from the link table and in no set order.
QStringList dados::getLogin_veiculo(uint32_t logoid)
{
    QStringList ids;
    leituraBd r = ler(
        QStringLiteral("select logvveioid from login_veiculo where logvlogoid = :logoid"),
        {logoid}, QT_TR_NOOP("Erro ao obter dados da tabela login_veiculo.\nDetalhes: "));
    while (r.next())
        ids << r.valor(0).toString();
    return ids;
}

// An empty string may mean an unknown driver or a driver stored without a name; the two cannot be
// told apart from the result.
QString dados::getNomeMotorista(int32_t motoid)
{
    leituraBd r = ler(QStringLiteral("SELECT motonome FROM motorista WHERE motoid = :motoid"),
                      {motoid}, ERRO_MOTORISTA);
    return r.next() ? r.valor(0).toString() : QString();
}

// A deleted group is found only when asked for, and then says so.
QString dados::getNomeGrupoMotorista(int32_t mogroid, int32_t incluirExcluidos)
{
    // Zero restricts the read to groups still in use, so a deleted group gives an empty name, just
    // like an unknown one. Any other value takes the second read below, which also fetches the
    // flag.
    if (incluirExcluidos == 0) {
        leituraBd r = ler(QStringLiteral("select mogrnome from grupoMotorista where mogroid = "
                                         ":mogroid and mogrexcluido = 0"),
                          {mogroid}, ERRO_GRUPO);
        return r.next() ? r.valor(0).toString() : QString();
    }
    leituraBd r = ler(QStringLiteral("select mogrnome, mogrexcluido from grupoMotorista where "
                                     "mogroid = :mogroid"),
                      {mogroid}, ERRO_GRUPO);
    if (!r.next())
        return QString();
    QString nome = r.valor(0).toString();
    // A NULL flag converts to 0, so such a group keeps its plain name here, although the filter
    // above would not find it.
    if (static_cast<int32_t>(r.valor(1).toLongLong()) != 0)
        nome += QStringLiteral(" - Grupo Excluído");
    return nome;
}

// Another driver of the branch's customer with the same login or document: its name, then
// "LOGIN" and/or "DOCUMENTO" for what matched; empty when none.
QStringList dados::validaMotorista(const QString& documento, const QString& tipoDocumento,
                                   uint32_t login, uint32_t motoid, uint32_t filioid)
{
    // A motoid of 0 stands for a driver not yet registered, so there is no row of its own to leave
    // out. Otherwise the driver being edited is excluded, or it would be reported as a duplicate
    // of itself. The condition is placed after the bracketed OR so that it holds for the document
    // match and the login match alike.
    const QString outro = motoid == 0 ? QString() : QStringLiteral(" AND (motoid != :motoid)");
    const QString sql = QStringLiteral("select motonome, mototp_doc, moto_doc, motologin from "
                                       "motorista where ((mototp_doc = :tipo and moto_doc = "
                                       ":doc) OR (motologin = :login))%1 AND (motoclioid = "
                                       "(select filiclioid from filial where filioid = "
                                       ":filioid))")
                            .arg(outro);
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela.\nDetalhes: ");
    // The values must follow the placeholders: tipo, doc, login, then motoid when the clause is
    // present, then filioid. Hence the two lists, of four and of five values.
    leituraBd r = motoid == 0 ? ler(sql, {texto(tipoDocumento), texto(documento), login, filioid},
                                    erro)
                              : ler(sql,
                                    {texto(tipoDocumento), texto(documento), login, motoid,
                                     filioid},
                                    erro);
    QStringList achado;
    // A single row is examined, so the marks describe the one driver whose name is returned, even
    // if several match.
    if (!r.next())
        return achado;
    achado << r.valor(0).toString();
    if (r.valor(3).toUInt() == login)
        achado << QStringLiteral("LOGIN");
    // The document counts as equal when both type and number agree. With login 12, a row holding
    // login 12 and another document gives its name and "LOGIN"; one that agrees in both gives
    // three entries.
    if (r.valor(1).toString() == tipoDocumento && r.valor(2).toString() == documento)
        achado << QStringLiteral("DOCUMENTO");
    return achado;
}

void dados::atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                     uint64_t vis, uint64_t com, uint64_t esp)
{
    // The masks go in as decimal text, the form mascara() parses back, so all 64 bits survive. The
    // login's own name, loglogin, is not changed, and an unknown logoid updates no row.
    executar(QStringLiteral("update login set lognome = :nome, logemail = :email, logsenha = :senha, "
                            "logpermissao_visualizacao = :vis, logpermissao_comando = :com, "
                            "logpermissao_especial = :esp where logoid = :logoid"),
             {texto(nome), texto(email), texto(senha), QString::number(vis), QString::number(com),
              QString::number(esp), logoid},
             QT_TR_NOOP("Não foi possível atualizar o login em memória.\nDetalhes: "));
}

void dados::remLogin(uint32_t logoid)
{
    // The statement names the login table alone; the links to vehicles are the business of
    // remLogin_veiculo().
    executar(QStringLiteral("delete from login where logoid = :logoid"), {logoid},
             QT_TR_NOOP("Não foi possível excluir o login.\nDetalhes: "));
}

void dados::remLogin_veiculo(uint32_t logoid)
{
    executar(QStringLiteral("delete from login_veiculo where logvlogoid = :logoid"), {logoid},
             QT_TR_NOOP("Não foi possível excluir de login_veiculo.\nDetalhes: "));
}

// The plate comes before the customer's name here, while the vehicle lists above return the name
// before the plate. Both are strings, so swapping them would compile.
void dados::insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome)
{
    executar(QStringLiteral("insert into veiculo_gerenciadora (veigoid, veigplaca, veigclinome) values "
                            "(:veigoid, :veigplaca, :veigclinome)"),
             {veigoid, texto(veigplaca), texto(veigclinome)},
             QT_TR_NOOP("Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: "));
}

QList<QStringList> dados::getAcaoEmbarcadaMTC600()
{
    // No header and no order by: column 0 is the id, column 1 the name.
    return tabelaTexto({}, QStringLiteral("select aemoid, aemnome from acao_embarcada_mtc600"), {}, 2,
                       QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_mtc600.\nDetalhes: "));
}
