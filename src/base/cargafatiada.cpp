#include "base/cargafatiada.h"

#include <QHash>
#include <QObject>

namespace {
// Loads run on the GUI thread (their workers report back to it): no lock. Each owner with the
// connection that forgets it when it goes.
QHash<const QObject*, QMetaObject::Connection>& donos()
{
    static QHash<const QObject*, QMetaObject::Connection> d;
    return d;
}
}  // namespace

void cargaFatiada::marcar(const QObject* dono, bool emCurso)
{
    if (!dono)
        return;
    auto& d = donos();
    const auto it = d.find(dono);
    if (!emCurso) {
        if (it != d.end()) {
            QObject::disconnect(it.value());
            d.erase(it);
        }
        return;
    }
    if (it == d.end())
        d.insert(dono, QObject::connect(dono, &QObject::destroyed, [dono] { donos().remove(dono); }));
}

bool cargaFatiada::emCurso(const QObject* raiz)
{
    const auto& d = donos();
    if (!raiz)
        return !d.isEmpty();
    for (auto it = d.begin(); it != d.end(); ++it) {
        for (const QObject* o = it.key(); o; o = o->parent())
            if (o == raiz)
                return true;
    }
    return false;
}

int cargaFatiada::quantas() { return donos().size(); }
