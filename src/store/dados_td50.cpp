// The TD50 macros with their fields and the TD50 keypad layouts with their buttons, as the
// macro and layout editors and the requests that send them read them back.
#include <QSqlError>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"

namespace {
// These texts stand outside the class, so the translation context "dados" is spelled out. The
// macro only marks the literal for extraction; the constant itself holds the untranslated text.
const char* const ERRO_MACRO = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela macro_teclado_td50.\nDetalhes: ");
const char* const ERRO_LAYOUT = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_teclado_td50.\nDetalhes: ");
const char* const ERRO_MENU = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_macro_td50.\nDetalhes: ");
// The trailing blank lets callers append further "and" conditions directly. The layout id has to
// be the first bound value, and lerMenu reads these columns by index, so their order is part of
// its contract.
const char* const SQL_MENU = "select lttmlttdoid, lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, "
                             "prox_default, enviar from layout_macro_td50 where lttmlttdoid = :l ";

// Store numbers read into the narrower record fields keep their low bits, never a sign.
uint32_t u32(const QVariant& v)
{
    // Going through 64 bits first keeps large unsigned ids intact: 4294967295 stays as it is, a
    // stored -1 also becomes 4294967295, and 4294967297 becomes 1. Null or non-numeric values give
    // 0.
    return static_cast<uint32_t>(v.toLongLong());
}

// Builds one button from the current row of a SQL_MENU query, so next() must have returned true
// beforehand. Position, type and send flag keep 8 bits and the shortcut 16; a stored position of
// 258 would come back as 2.
dadosLayoutTd50Menu lerMenu(const leituraBd& r)
{
    return dadosLayoutTd50Menu(u32(r.valor(0)), u32(r.valor(1)), r.valor(2).toString(), uint8_t(u32(r.valor(3))),
                               u32(r.valor(4)), uint16_t(u32(r.valor(5))), uint8_t(u32(r.valor(6))),
                               u32(r.valor(7)), uint8_t(u32(r.valor(8))));
}
}  // namespace

// Loads the macro's own row, then adds its fields one by one. An id with no row gives a
// default-constructed macro, and the fields are then not queried; a macro without fields comes
// back with its own data only.
dadosMacroTd50 dados::getMacroTd50(uint32_t mttdoid)
{
    SLOG(LOG_ES, " getMacroTd50() mttdoid = %u\n", mttdoid);
    dadosMacroTd50 macro;
    {
        // The inner block ends this reader's life before the second query opens its own.
        leituraBd r = ler(QStringLiteral("select mttdnome, mttdconteudo, mttdmacro, mttdinicial from "
                                         "macro_teclado_td50 where mttdoid = :m"),
                          {mttdoid}, ERRO_MACRO);
        if (!r.next())
            return macro;
        macro = dadosMacroTd50(mttdoid, r.valor(0).toString(), r.valor(1).toString(), r.valor(2).toString(),
                               uint8_t(u32(r.valor(3))));
    }
    // Ordering by dttdoid fixes the sequence in which insCampo receives the fields.
    leituraBd r = ler(QStringLiteral("select dttdoid, dttdmttdoid, dttdtipo, dttdfuncao, dttdcoluna, dttdobrigatorio "
                                     "from detalhe_macro_teclado_td50 where dttdmttdoid = :m order by dttdoid"),
                      {mttdoid},
                      QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela detalhe_macro_teclado_td50.\nDetalhes: "));
    while (r.next())
        macro.insCampo(dadosMacroTd50Campo(u32(r.valor(0)), u32(r.valor(1)), uint16_t(u32(r.valor(2))),
                                           uint8_t(u32(r.valor(3))), uint16_t(u32(r.valor(4))),
                                           uint8_t(u32(r.valor(5)))));
    return macro;
}

// When several macros carry the flag, the first the table yields.
dadosMacroTd50 dados::getMacroTd50Inicial()
{
    // The id is copied out so that the reader is gone before getMacroTd50 starts its own queries.
    // With no flagged macro the result is a default-constructed one.
    uint32_t id = 0;
    {
        leituraBd r = ler(QStringLiteral("select mttdoid from macro_teclado_td50 where mttdinicial = 1"), {}, ERRO_MACRO);
        if (!r.next())
            return dadosMacroTd50();
        id = u32(r.valor(0));
    }
    return getMacroTd50(id);
}

QList<QStringList> dados::getLayoutTd50()
{
    // The 3 is the number of columns selected and has to change with them. Without an "order by",
    // the row order is up to the database.
    return tabelaTexto({}, QStringLiteral("select lttdoid, lttdnome, lttdtravado from layout_teclado_td50"), {}, 3,
                       ERRO_LAYOUT);
}

// The layout's buttons by ascending macro id; those without a macro are left out.
dadosLayoutTd50 dados::getLayoutTd50(uint32_t lttdoid)
{
    dadosLayoutTd50 layout;
    {
        leituraBd r = ler(QStringLiteral("select lttdnome, lttdtravado from layout_teclado_td50 where lttdoid = :l"),
                          {lttdoid}, ERRO_LAYOUT);
        // An unknown layout returns default-constructed, without looking for buttons.
        if (!r.next())
            return layout;
        layout = dadosLayoutTd50(lttdoid, r.valor(0).toString(), uint8_t(u32(r.valor(1))));
    }
    // Only the macro id is sorted on, so buttons sharing one come in no promised order among
    // themselves.
    leituraBd r = ler(QLatin1String(SQL_MENU) + QStringLiteral("and lttmmttdoid != 0 order by lttmmttdoid"),
                      {lttdoid}, ERRO_MENU);
    while (r.next())
        layout.insMenu(lerMenu(r));
    return layout;
}

// Layout, macro and position together pick the button. If several rows match, the first one read
// is returned; if none does, a default-constructed button.
dadosLayoutTd50Menu dados::getLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos)
{
    leituraBd r = ler(QLatin1String(SQL_MENU) + QStringLiteral("and lttmmttdoid = :m and lttmpos = :p"),
                      {lttmlttdoid, lttmmttdoid, uint(lttmpos)}, ERRO_MENU);
    return r.next() ? lerMenu(r) : dadosLayoutTd50Menu();
}

// False, and the name untouched, when the id has no current name.
bool dados::getMacroTd50Atual(uint32_t mttdaoid, QString& mttdanome)
{
    SLOG(LOG_ES, " getMacroTd50Atual() mttdaoid = %u\n", mttdaoid);
    leituraBd r = ler(QStringLiteral("select mttdanome from macro_teclado_td50_atual where mttdaoid = :m"), {mttdaoid},
                      QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela macro_teclado_td50_atual.\nDetalhes: "));
    if (!r.next())
        return false;
    mttdanome = r.valor(0).toString();
    return true;
}

void dados::insMacroTd50Atual(uint32_t mttdaoid, const QString& mttdanome)
{
    // Deleting first makes this a replace: storing "A" and then "B" for id 7 leaves only "B", and
    // getMacroTd50Atual reads just one row. For a new id the delete simply matches nothing.
    executar(QStringLiteral("delete from macro_teclado_td50_atual where mttdaoid = :m"), {mttdaoid},
             QT_TRANSLATE_NOOP("dados", "Erro ao inserir/apagar dados na tabela macro_teclado_td50_atual.\nDetalhes: "));
    executar(QStringLiteral("insert into macro_teclado_td50_atual (mttdaoid, mttdanome) values (:m, :n)"),
             {mttdaoid, texto(mttdanome)},
             QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela macro_teclado_td50_atual.\nDetalhes: "));
}

// Takes the macro's id, not a field's, and removes all its fields at once; the macro's own row
// stays.
void dados::remMacroTd50Campos(uint32_t dttdmttdoid)
{
    executar(QStringLiteral("delete from detalhe_macro_teclado_td50 where dttdmttdoid = :m"), {dttdmttdoid},
             QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de detalhe_macro_teclado_td50.\nDetalhes: "));
}

// Also removes the buttons with macro id 0, which getLayoutTd50 leaves out; the layout's own row
// stays.
void dados::remLayoutTd50Menus(uint32_t lttmlttdoid)
{
    executar(QStringLiteral("delete from layout_macro_td50 where lttmlttdoid = :l"), {lttmlttdoid},
             QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de layout_macro_td50.\nDetalhes: "));
}

// The menu the button leads to goes; then, when the button belongs to a macro's menu, the
// button itself. False at the first failing statement.
bool dados::remLayoutTd50MacroMenu(uint32_t lttmlttdoid, uint32_t mttdoidDestino, int32_t lttmpos,
                                   uint32_t lttmmttdoid)
{
    // Clears every button filed under the destination macro in this layout, whatever its position.
    // For layout 3, destination 12 and a button at position 2 of macro 5, this removes all rows of
    // (3, 12), and the last statement then removes only (3, 5, 2). Menus that the removed buttons
    // led to are not followed.
    if (!executar(QStringLiteral("delete from layout_macro_td50 where lttmlttdoid = :l and lttmmttdoid = :m"),
                  {lttmlttdoid, mttdoidDestino},
                  QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macro relacionada com o botão.\nDetalhes: ")))
        return false;
    // Macro id 0 means the button belongs to no macro's menu, so its own row is kept and the call
    // still succeeds.
    if (lttmmttdoid == 0)
        return true;
    // executar signals failure with a null pointer, which the comparison turns into the bool
    // result.
    return executar(QStringLiteral("delete from layout_macro_td50 where lttmlttdoid = :l and lttmmttdoid = :m and "
                                   "lttmpos = :p"),
                    {lttmlttdoid, lttmmttdoid, lttmpos},
                    QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macro principal relacionada com o botão.\nDetalhes: "))
           != nullptr;
}
