/*
 * Builds a TD50 macro and collects its fields, writing a trace line for each call.
 */
#include "store/dadosmacrotd50.h"

#include "base/sdebug.h"

dadosMacroTd50::dadosMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,
                               const QString& mttdmacro, uint8_t mttdinicial)
    : mttdoid(mttdoid), mttdnome(mttdnome), mttdconteudo(mttdconteudo), mttdmacro(mttdmacro),
      mttdinicial(mttdinicial)
{
    // The 5 is the parameter count, which tells this constructor from the default one; that one
    // logs nothing.
    SLOG(LOG_ES, " %s\n", "dadosMacroTd50::dadosMacroTd50(5)");
}

void dadosMacroTd50::insCampo(dadosMacroTd50Campo campo)
{
    SLOG(LOG_ES, " %s\n", "dadosMacroTd50::insCampo()");
    campos.append(campo);
}
