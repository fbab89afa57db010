#pragma once
// Small readers the window tests share: a frame's element by tag, a child widget by name, the
// texts of a list and of the recorded boxes.
#include <QListWidget>
#include <QObject>
#include <QStringList>

#include "apresentadorgravador.h"
#include "simcodec.h"
#include "simquadro.h"

// A text element of the frame, "<ausente>" when the tag is missing.
inline QString textoTag(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QStringLiteral("<ausente>") : simcodec::latin1(q.elementos[i]);
}

// A number element of the frame, all ones when the tag is missing.
inline uint64_t numeroTag(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? ~0ull : simcodec::numero(q.elementos[i]);
}

// The window's child of that object name; a missing one ends the test program at once.
template <class T>
T* filho(QObject* janela, const QString& nome)
{
    T* w = janela->findChild<T*>(nome);
    if (!w)
        qFatal("no widget %s", qPrintable(nome));
    return w;
}

inline QStringList itens(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

inline QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.texto;
    return r;
}
