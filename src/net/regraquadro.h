#pragma once
// What a fault in a received frame costs: the one rule of every reader (a list from the stream,
// an array's rows, a body passed over unread), on the main, events and temporary connections.
//
// Frames carry no length of their own: one ends where its form says, so the stream can be
// followed only while each element taken can belong to the frame being read.
//
// OUT OF STEP: the connection is dropped and reported lost at once, and nothing after the
// fault is read (events the service got no answer for stay with it and come again):
//   - bytes that cannot start a frame: an unknown type, a code its type has no frames for;
//   - a tag that does not grow within its list (repeated, or going back);
//   - a tag the list cannot have: neither below its element count nor one of the handler's;
//   - a count or length that runs past the frame: an array value whose bytes are no array (not
//     its header, or bytes after its rows that are no whole rows), a raw block counted by no
//     four-byte number (where the block ends is unknown). A length that claims more bytes than
//     the frame holds is seen where what follows is no element of the frame (a tag past both
//     its list's count and corpoQuadro::kTagsLista, as the frame is taken), or, when no more
//     bytes come, by the connection's bound on a frame that stops arriving; an array value is
//     looked into only once its frame is whole, so one whose length passes its rows waits for
//     that bound.
// IN STEP, a bad value refuses its frame and the session goes on:
//   - a fixed-width value (a number, the session key) of any other width, under a tag in its
//     place, is read whole as its length says and dropped, the rest of the frame is read and
//     dropped too, and the frame is refused: an event gets "N" with "Erro no tamanho do
//     parametro <tag>", an answer counts as unexpected; nothing of it is acted on, and the next
//     frame is read.
// An ARRAY carries its own length, so its rows are read as that length allows: rows announced
// but missing, or a row running past the array's end, end the array there ("Array
// inconsistente: elemento fora dos limites."); the whole rows before are read and the frame goes
// on. Rows beyond the announced count are not read.
#include <QByteArray>
#include <cstdint>

struct destinoLista;

class regraQuadro
{
public:
    enum class veredito : uint8_t { aceito, recusado, foraDePasso };
    struct avaliacao {
        veredito v = veredito::aceito;
        const char* motivo = nullptr;  // for the log; null when accepted
    };

    // One element of a list: the tag before it in the list (-1 for the first), its tag and
    // length, the list's element count and the handler's destinations.
    static avaliacao elemento(int anterior, uint8_t tag, int tamanho, int quantidade, const destinoLista* d,
                              int n);

    // The reason an event refused for a value of the wrong width carries back to the service.
    static QByteArray motivoLargura(int tag);
    // What the log says when an array ends before its announced rows or inside a row.
    static const char* arrayInconsistente() { return "Array inconsistente: elemento fora dos limites."; }
};
