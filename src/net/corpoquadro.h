#pragma once
// Where the body of the frame being read ends, followed byte by byte as the readers take it in
// the form the dispatcher gives for its code: so a frame refused half-read can be passed over to
// its end, and one nobody asked for passed over whole, leaving the stream in step.
#include <QtGlobal>
#include <cstdint>

#include "net/formacorpo.h"

class corpoQuadro
{
public:
    // A list's tag is below its count, or one of its handler's destinations; no handler reads
    // more than this many at the top of a frame (a position, the largest, 56), so a tag past
    // both cannot be the frame's: the next frame's header read as an element, say.
    static constexpr uint32_t kTagsLista = 64;

    // A new body of that form; nothing of it taken yet.
    void iniciar(const formaCorpo& forma);
    // The bytes the readers took from the body, in order (bytes past its end are not its own).
    void consumir(const uint8_t* bytes, qint64 n) { consumirAte(bytes, n, false); }
    // The same, stopping at the body's end or, with `antesDoBloco`, where its raw block begins;
    // returns how many of them are the body's.
    qint64 consumirAte(const uint8_t* bytes, qint64 n, bool antesDoBloco);
    // Whether the body's last byte was taken.
    bool completo() const { return m_fase == fase::fim; }
    // Whether what comes next is the raw block, and its byte count.
    bool noBloco() const { return m_fase == fase::bloco; }
    uint32_t tamanhoBloco() const { return m_bloco; }
    // How many bytes to take next: up to the end of the field under way.
    qint64 aPedir() const;
    // Why what was taken cannot be a body of its form, so its end cannot be known; null if it can.
    const char* motivo() const { return m_motivo; }
    uint8_t ultimaTag() const { return m_tag; }
    int tamanhoUltimo() const { return m_tamanho; }
    uint32_t elementosLidos() const { return m_lidos; }

private:
    enum class fase : uint8_t { contagem, cabecalho, valor, bloco, fim };
    void fimDoElemento();

    formaCorpo m_forma;
    fase m_fase = fase::fim;
    uint8_t m_parcial[4] = {0};  // the count, the element header or the block's count so far
    int m_nParcial = 0;
    uint32_t m_restantes = 0;    // elements still to come
    uint32_t m_contagem = 0;
    uint32_t m_lidos = 0;
    qint64 m_falta = 0;          // bytes left of the value or block under way
    int m_anterior = 0;          // the last element's tag: an array answer's may repeat
    uint8_t m_tag = 0;
    int m_tamanho = 0;
    bool m_valorDoBloco = false;  // this value is the block's byte count
    uint32_t m_bloco = 0;
    const char* m_motivo = nullptr;
};
