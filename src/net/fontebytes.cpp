/*
 * Serves reads from memory: a negative count gives nothing, one past the end gives what is left.
 */
#include "net/fontebytes.h"

#include <cstring>

qint64 fonteMemoria::leia(void* destino, qint64 n)
{
    const qint64 k = qBound<qint64>(0, n, restantes());
    if (k > 0)
        std::memcpy(destino, m_dados.constData() + m_pos, static_cast<size_t>(k));
    m_pos += k;
    return k;
}
