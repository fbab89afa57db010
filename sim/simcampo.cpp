/*
 * Reads a frame's fields by tag, using one index for tags and elementos; a missing tag reads as 0
 * or an empty value.
 */
#include "simcodec.h"
#include "simquadro.h"

namespace simCampo {

QByteArray valor(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray() : q.elementos[i];
}

uint64_t numero(const simQuadro& q, int tag) { return simcodec::numero(valor(q, tag)); }
double real(const simQuadro& q, int tag) { return simcodec::real(valor(q, tag)); }
QString texto(const simQuadro& q, int tag) { return simcodec::latin1(valor(q, tag)); }

}
