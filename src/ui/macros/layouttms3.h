#pragma once
// The TMS3 keyboard layout as it travels: five keys ("F0" to "F4", numbered 1 to 5 in the
// texts) of four messages each. A blank inside a message travels as "^".
#include <QString>
#include <QStringList>

namespace layoutTMS3 {
constexpr int kTeclas = 5;
constexpr int kMensagens = 4;
constexpr int kTamMensagem = 38;

// The layout text from the 20 message slots, key by key (slot index = (key - 1) * 4 + slot - 1):
// one line "key macro text" per filled slot, macros numbered among the filled slots of their
// key, lines joined by CR LF. Empty when no slot holds text.
QString montarTexto(const QStringList& mensagens);

// The 20 slots from a detail answer's parallel lists (keys, macros and texts as received);
// entries outside keys 1-5 or macros 1-4 are left out, a later entry wins a slot.
QStringList preencher(const QStringList& teclas, const QStringList& macros, const QStringList& textos);

// The text of the layout's vehicles in a question: the first kPlacasNaPergunta plates (a new
// line after each, but the tenth of ten joins the next), then how many more there are.
constexpr int kPlacasNaPergunta = 12;
QString textoVeiculos(const QStringList& placas);
}  // namespace layoutTMS3
