/*
 * Builds the choices of a command filter as pairs of translated text and numeric code, picked by
 * three numbers, m, c and s. A small collector gathers the entries while a run of tests adds them,
 * some for any input and others for certain values of m, c or s. The order of the tests does not
 * decide the order shown, because the whole list is sorted by its translated text before it is
 * returned.
 */
#include "ui/reports/filtrocomandos.h"

#include <algorithm>
#include <initializer_list>

#include "ui/grid/tabelamonitor.h"

namespace {

// Both sides are int, so the uint8_t arguments are widened before they are compared with the
// listed numbers.
bool em(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Calls can be chained, l(text, code)(text, code), each adding one entry in turn.
struct lista {
    QList<QPair<QString, uint16_t>> entradas;
    lista& operator()(const char* texto, uint16_t codigo)
    {
        // The text is looked up at each call, so the list follows the translation installed at
        // that moment. The context must match the one in the QT_TRANSLATE_NOOP marks below, or the
        // lookup finds nothing and the source text is shown.
        entradas << qMakePair(tabelaMonitor::tr(texto), codigo);
        // It has to be a reference: with a copy, the second entry of a chain would go into a
        // temporary and be lost.
        return *this;
    }
};

}  // namespace

// clang-format off
QList<QPair<QString, uint16_t>> comandosDoRelatorio(uint8_t m, uint8_t c, uint8_t s)
{
    lista l;
    l(QT_TRANSLATE_NOOP("tabelaMonitor", "Todos"), 0);
    // The chain is a single statement, so this if without braces covers both entries.
    if (m != 24)
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Inibção e Desinibição de Sensores"), 107)(QT_TRANSLATE_NOOP("tabelaMonitor", "Inibção e Desinibição de Atuadores"), 9);
    l(QT_TRANSLATE_NOOP("tabelaMonitor", "Notas e Descrições"), 114);

    // Each of these values is also in the first list of the next test, so they all enter that
    // block; the value 10 enters it too but is left out here.
    const bool td50Tavmdt = em(m, {1, 8, 13, 15, 18, 22});
    // With m = 12 and c = 34 the block gives 2, 3, 51, 50, 215, 214, 11, then 12 and 154, and last
    // 74 and 72. With m = 12 and c = 41 it is skipped, and the chain near the end gives a shorter
    // set.
    if (em(m, {1, 8, 10, 13, 15, 18, 22}) || (m == 0 && c != 24) || (em(m, {6, 12, 14}) && c == 34)) {
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Bloqueio"), 2)(QT_TRANSLATE_NOOP("tabelaMonitor", "Desbloqueio"), 3)(QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51)(QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50)(
            QT_TRANSLATE_NOOP("tabelaMonitor", "Saídas do Modo seguro"), 215)(QT_TRANSLATE_NOOP("tabelaMonitor", "Entradas do Modo seguro"), 214)(QT_TRANSLATE_NOOP("tabelaMonitor", "Texto livre"), 11);
        // For m = 10 neither sending time is offered; for m = 0 only code 12 is.
        if (m != 10) {
            l(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12);
            if (m != 0)
                l(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições ign desligada"), 154);
        }
        if (td50Tavmdt) {
            // The c test sits inside the branch, not in its condition: with m = 1 and c = 107 no
            // speed entry is added at all, instead of falling to codes 74 and 72 below.
            if (!em(c, {107, 108})) {
                l(QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade mínima"), 211)(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade mínima"), 212);
                if (!em(m, {15, 18}))
                    l(QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), 208)(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade máxima"), 209);
            }
        } else if (m != 10) {
            // Reached with m = 0, 6, 12 or 14. The maximum speed has the same text as above but
            // code 74 instead of 208, so the text alone does not identify a command.
            l(QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), 74)(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo parado"), 72);
        }
    }

    if (em(m, {0, 6, 12, 14}))
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Ativar análise de referência"), 76)(QT_TRANSLATE_NOOP("tabelaMonitor", "Desativar análise de referência"), 77);
    if (m != 24)
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Disparo de áudio AVD"), 213);
    l(QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Horímetro"), 156)(QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Odômetro"), 157);
    if (em(m, {1, 8, 13, 22}))
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Fuso Horário"), 159);
    // Same text as the entry before under another code, 359 instead of 159; the two tests share no
    // value of m, so a list holds at most one of them.
    if (m == 10)
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Fuso Horário"), 359);
    if (s != 0 && c != 130)
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Intervalo de Posições Satelital"), 109);
    // Only the first branch that matches adds its entries. With m = 13 and c = 107 that is code
    // 225 alone, and the later tests on c are not tried.
    if (td50Tavmdt) {
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Senha de Coação"), 225);
        if (!em(c, {107, 108, 116, 117}))
            l(QT_TRANSLATE_NOOP("tabelaMonitor", "Reset Alarme Limpando o Perfil de Segurança"), 223)(QT_TRANSLATE_NOOP("tabelaMonitor", "Reset Alarme Mantendo Perfil de Segurança"), 224);
    } else if ((em(m, {6, 14}) && em(c, {177, 179})) || (em(m, {19, 23, 25}) && em(c, {177, 179, 180}))) {
        // Code 12 is not doubled here: m = 6 or 14 gets it in the large block only when c is 34,
        // and 19, 23 and 25 never enter that block. The value c = 180 counts only for those last
        // three.
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12);
    } else if (em(c, {41, 47}) && em(m, {3, 6, 12, 14})) {
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Bloqueio"), 2)(QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51)(QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50)(QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), 12);
    } else if (c == 103 || c == 106 || c == 162) {
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51)(QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50);
    } else if (em(m, {20, 26})) {
        l(QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste de Odômetro"), 157)(QT_TRANSLATE_NOOP("tabelaMonitor", "Fim de Operação"), 51)(QT_TRANSLATE_NOOP("tabelaMonitor", "Início de Operação"), 50);
    }
    // clang-format on
    // By character codes, case included, as the list shows them.
    std::stable_sort(l.entradas.begin(), l.entradas.end(),
                     [](const QPair<QString, uint16_t>& a, const QPair<QString, uint16_t>& b) { return a.first < b.first; });
    // The entry with code 0 is sorted like the others and need not come first, so a caller has to
    // find it by its code, not by its position.
    return l.entradas;
}
