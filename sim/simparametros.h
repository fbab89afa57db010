#pragma once
// The values of a request's parameter list by tag, and the ids of an array element.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simcodec.h"
#include "simquadro.h"

namespace simParametros {

inline QByteArray valor(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray() : q.elementos[i];
}
inline uint64_t numero(const simQuadro& q, int tag) { return simcodec::numero(valor(q, tag)); }
inline QString texto(const simQuadro& q, int tag) { return simcodec::latin1(valor(q, tag)); }

// The first value of every row of an array element: numbers or texts.
inline QList<QList<simcodec::elemento>> linhas(const simQuadro& q, int tag)
{
    QList<QList<simcodec::elemento>> r;
    if (!simcodec::lerValorArray(valor(q, tag), &r))
        r.clear();
    return r;
}
inline QList<uint32_t> ids(const simQuadro& q, int tag)
{
    QList<uint32_t> r;
    for (const auto& l : linhas(q, tag))
        if (!l.isEmpty())
            r << uint32_t(simcodec::numero(l.first().valor));
    return r;
}
inline QStringList textos(const simQuadro& q, int tag)
{
    QStringList r;
    for (const auto& l : linhas(q, tag))
        if (!l.isEmpty())
            r << simcodec::latin1(l.first().valor);
    return r;
}

}  // namespace simParametros
