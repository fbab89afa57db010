/*
 * Follows a frame's body as a state machine fed with whatever bytes have arrived. The phases run
 * from the count to a header and value for each element, then to the raw block if the form has one
 * and its size is not zero. iniciar() must come before each body, and consumirAte() may then be
 * called with pieces cut anywhere, since the partial field stays in m_parcial and the bytes owed
 * in m_falta. Elements are walked, not stored: only the block's size is kept from the values.
 */
#include "net/corpoquadro.h"

#include <cstring>

namespace {

int larguraContagem(const formaCorpo& f)
{
    return f.elementos == formaCorpo::contagem::u32 ? 4 : 1;
}

uint32_t lerLE(const uint8_t* b, int n)
{
    // The lowest byte comes first: 0x2C 0x01 gives 300.
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= static_cast<uint32_t>(b[i]) << (8 * i);
    return v;
}

}  // namespace

void corpoQuadro::iniciar(const formaCorpo& forma)
{
    m_forma = forma;
    m_fase = forma.elementos == formaCorpo::contagem::nenhuma ? fase::fim : fase::contagem;
    m_nParcial = 0;
    m_restantes = m_lidos = m_contagem = 0;
    m_falta = 0;
    m_anterior = 0;
    m_tag = 0;
    m_tamanho = 0;
    m_valorDoBloco = false;
    m_bloco = 0;
    m_motivo = nullptr;
}

qint64 corpoQuadro::aPedir() const
{
    switch (m_fase) {
    case fase::contagem:
        return larguraContagem(m_forma) - m_nParcial;
    case fase::cabecalho:
        // One byte of tag and two of length.
        return 3 - m_nParcial;
    case fase::valor:
    case fase::bloco:
        return m_falta;
    case fase::fim:
        break;
    }
    return 0;
}

void corpoQuadro::fimDoElemento()
{
    ++m_lidos;
    // Read out now, because the next element's header overwrites m_parcial.
    if (m_valorDoBloco)
        m_bloco = lerLE(m_parcial, 4);
    m_valorDoBloco = false;
    m_nParcial = 0;
    if (--m_restantes > 0) {
        m_fase = fase::cabecalho;
        return;
    }
    // The block starts after the last element, even when an earlier one gave its size.
    m_falta = m_bloco;
    m_fase = m_bloco > 0 ? fase::bloco : fase::fim;
}

qint64 corpoQuadro::consumirAte(const uint8_t* bytes, qint64 n, bool antesDoBloco)
{
    const qint64 total = n;
    while (n > 0 && m_fase != fase::fim && !(antesDoBloco && m_fase == fase::bloco)) {
        switch (m_fase) {
        case fase::contagem:
        case fase::cabecalho: {
            const qint64 k = qMin(n, aPedir());
            std::memcpy(m_parcial + m_nParcial, bytes, static_cast<size_t>(k));
            m_nParcial += static_cast<int>(k);
            bytes += k;
            n -= k;
            // The field is still short: the bytes have run out, and the next call goes on from
            // m_nParcial.
            if (aPedir() > 0)
                break;
            if (m_fase == fase::contagem) {
                m_restantes = m_contagem = lerLE(m_parcial, m_nParcial);
                m_nParcial = 0;
                m_fase = m_restantes > 0 ? fase::cabecalho : fase::fim;
                break;
            }
            m_tag = m_parcial[0];
            m_tamanho = m_parcial[1] | (m_parcial[2] << 8);
            m_nParcial = 0;
            // A list's tags grow; the arrays of an answer may all carry the same one.
            if (m_tag < m_anterior && !m_motivo)
                m_motivo = "tag fora de ordem";
            // With a count of 10 tags up to 63 pass, with a count of 200 tags up to 199. The first
            // motivo found is kept and the walk goes on, so callers have to check it.
            if (m_tag >= qMax(m_contagem, kTagsLista) && !m_motivo)
                m_motivo = "tag que a lista não tem";
            m_anterior = m_tag;
            m_valorDoBloco = m_forma.tagBloco >= 0 && m_tag == m_forma.tagBloco;
            if (m_valorDoBloco && m_tamanho != 4 && !m_motivo)
                m_motivo = "contagem do bloco que não é um número de quatro bytes";
            m_falta = m_tamanho;
            m_fase = fase::valor;
            // An empty value has to end here: if the input stopped at this header, the valor case
            // would not run, and completo() would stay false with aPedir() at 0.
            if (m_falta == 0)
                fimDoElemento();
            break;
        }
        case fase::valor: {
            const qint64 k = qMin(n, m_falta);
            if (m_valorDoBloco) {
                // The value may come in pieces: after three bytes, the next one goes to index 3.
                const qint64 feitos = m_tamanho - m_falta;
                for (qint64 i = 0; i < k; ++i)
                    if (feitos + i < 4)
                        m_parcial[feitos + i] = bytes[i];
            }
            m_falta -= k;
            bytes += k;
            n -= k;
            if (m_falta == 0)
                fimDoElemento();
            break;
        }
        case fase::bloco: {
            const qint64 k = qMin(n, m_falta);
            m_falta -= k;
            bytes += k;
            n -= k;
            if (m_falta == 0)
                m_fase = fase::fim;
            break;
        }
        case fase::fim:
            break;
        }
    }
    return total - n;
}
