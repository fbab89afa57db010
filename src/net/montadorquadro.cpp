/*
 * Collects one frame from chunks of any size and then serves its body from memory. The header
 * comes first and decides how the end of the body is found: by a fixed byte count, or by a
 * follower that walks the elements. Once the frame is whole or out of step nothing more is taken
 * until reiniciar(), so the caller must call it between frames and offer the untaken bytes again.
 */
#include "net/montadorquadro.h"

#include <cstring>

#include "net/montadorlista.h"

// Gives stored bytes first, then zeros for the dropped ones. With 10 stored, 5 dropped and the
// position at 8, a read of 4 gives 2 real bytes and 2 zeros.
qint64 montadorQuadro::fonteCorpo::leia(void* destino, qint64 n)
{
    const qint64 k = qBound<qint64>(0, n, tamanho() - m_pos);
    const qint64 guardados = qBound<qint64>(0, m_dados.size() - m_pos, k);
    if (guardados > 0)
        std::memcpy(destino, m_dados.constData() + m_pos, static_cast<size_t>(guardados));
    if (k > guardados)
        std::memset(static_cast<char*>(destino) + guardados, 0, static_cast<size_t>(k - guardados));
    m_pos += k;
    return k;
}

namespace {
constexpr int kReservaCorpo = 16 * 1024;  // kept between frames; a larger body's memory is not
}

montadorQuadro::montadorQuadro(formaDe f) : m_formaDe(std::move(f))
{
    m_corpo.m_dados.reserve(kReservaCorpo);
}

uint16_t montadorQuadro::codigo() const
{
    return montadorLista::lerU16(m_cab + 1);
}

uint16_t montadorQuadro::ticket() const
{
    return montadorLista::lerU16(m_cab + 3);
}

void montadorQuadro::reiniciar()
{
    m_nCab = 0;
    m_fixosFaltam = -1;
    m_guardarBloco = true;
    m_inteiro = false;
    m_desconhecido = false;
    m_motivo = nullptr;
    // Frames come by the thousand: the buffer stays, unless a large body grew it.
    if (m_corpo.m_dados.capacity() > kReservaCorpo) {
        // Lets go of the large allocation, which resize(0) would keep.
        m_corpo.m_dados.clear();
        m_corpo.m_dados.reserve(kReservaCorpo);
    } else {
        m_corpo.m_dados.resize(0);
    }
    m_corpo.m_descartados = 0;
    m_corpo.m_pos = 0;
}

// Runs once per frame, when the fifth header byte arrives. A fixed count of 0 makes the frame
// whole at once, and a negative one selects the list form.
void montadorQuadro::cabecalhoLido()
{
    const forma f = m_formaDe ? m_formaDe(tipo(), codigo(), ticket()) : forma();
    if (!f.existe) {
        m_desconhecido = true;
        m_motivo = "tipo ou código de quadro desconhecido";
        return;
    }
    if (f.bytesFixos >= 0) {
        m_fixosFaltam = f.bytesFixos;
        m_inteiro = m_fixosFaltam == 0;
        return;
    }
    m_seguidor.iniciar(f.corpo);
    m_inteiro = m_seguidor.completo();
}

qint64 montadorQuadro::aPedir() const
{
    if (m_inteiro || m_motivo)
        return 0;
    if (!cabecalhoInteiro())
        return kCabecalho - m_nCab;
    if (m_fixosFaltam >= 0)
        return m_fixosFaltam;
    // The frame is not whole here, and 0 would tell the caller that it was.
    return qMax<qint64>(1, m_seguidor.aPedir());
}

qint64 montadorQuadro::tomar(const char* bytes, qint64 n)
{
    qint64 feitos = 0;
    // Each pass handles one stage. Given 12 bytes for a frame with 4 fixed ones, it takes 5, then
    // 4, and returns 9; the other 3 belong to the next frame.
    while (feitos < n && !m_inteiro && !m_motivo) {
        const char* p = bytes + feitos;
        const qint64 resto = n - feitos;
        if (!cabecalhoInteiro()) {
            const int k = static_cast<int>(qMin<qint64>(resto, kCabecalho - m_nCab));
            std::memcpy(m_cab + m_nCab, p, static_cast<size_t>(k));
            m_nCab += k;
            feitos += k;
            if (cabecalhoInteiro())
                cabecalhoLido();
            continue;
        }
        if (m_fixosFaltam >= 0) {
            const int k = static_cast<int>(qMin<qint64>(resto, m_fixosFaltam));
            m_corpo.m_dados.append(p, k);
            m_fixosFaltam -= k;
            feitos += k;
            m_inteiro = m_fixosFaltam == 0;
            continue;
        }
        const auto* u = reinterpret_cast<const uint8_t*>(p);
        if (m_seguidor.noBloco()) {
            const qint64 k = qMin<qint64>(resto, m_seguidor.aPedir());
            if (m_guardarBloco)
                m_corpo.m_dados.append(p, static_cast<int>(k));
            else
                m_corpo.m_descartados += k;
            m_seguidor.consumir(u, k);
            feitos += k;
        } else {
            const qint64 k = m_seguidor.consumirAte(u, resto, true);
            m_corpo.m_dados.append(p, static_cast<int>(k));
            feitos += k;
            // The bytes up to the fault are already stored and counted, and the break leaves
            // m_inteiro false.
            if (m_seguidor.motivo()) {
                m_motivo = m_seguidor.motivo();
                break;
            }
            // Decided once, on entering the block, so a block arriving in many chunks is either
            // kept whole or only counted.
            if (m_seguidor.noBloco())
                m_guardarBloco = m_seguidor.tamanhoBloco() <= kMaxBlocoGuardado;
        }
        m_inteiro = m_seguidor.completo();
    }
    return feitos;
}
