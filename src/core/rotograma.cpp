/*
 * Turns the service's flat list of memberships into the point and area lists of each group, and
 * converts members to and from text. distribuirMembros looks up the group and lets membro
 * translate the kind and choose the list.
 */
#include "core/rotograma.h"

#include <QCoreApplication>
#include <QStringList>

membroGrupoRotograma::membroGrupoRotograma(const QString& texto)
{
    // "AREA AVD::12" gives that type and id 12. A missing or non-numeric id gives 0, without an
    // error.
    const QStringList partes = texto.split(QStringLiteral("::"));
    tipo = partes.value(0);
    id = partes.value(1).toUInt();
}

QString membroGrupoRotograma::toString() const { return QStringLiteral("%1::%2").arg(tipo).arg(id); }

QString grupoRotograma::nomeExibido() const
{
    return acoes.comRegra ? nome + QCoreApplication::translate("frmRotogramaFalado", " ( SENTIDO DA VIA )") : nome;
}

bool RelacaoGrupoPontoArea::membro(membroGrupoRotograma* m, bool* ehArea) const
{
    if (tipo == 'P') {
        *m = {QStringLiteral("PONTO"), idPontoArea};
        *ehArea = false;
        return true;
    }
    if (tipo != 'A')
        return false;
    static const QMap<QString, QString> kTipos{{QStringLiteral("AVD"), QStringLiteral("AREA AVD")},
                                               {QStringLiteral("AREA"), QStringLiteral("AREA")},
                                               {QStringLiteral("CIRCULAR"), QStringLiteral("CIRCULAR")}};
    // Only known kinds pass: "AVD" becomes "AREA AVD". On failure both outputs keep their values.
    const auto it = kTipos.constFind(tipoArea);
    if (it == kTipos.cend())
        return false;
    *m = {it.value(), idPontoArea};
    *ehArea = true;
    return true;
}

void distribuirMembros(GruposRotograma& grupos, const QList<RelacaoGrupoPontoArea>& relacoes)
{
    for (auto& g : grupos) {
        // Emptied first, so a repeated call replaces the members instead of doubling them.
        g.pontos.clear();
        g.areas.clear();
    }
    for (const RelacaoGrupoPontoArea& r : relacoes) {
        auto g = grupos.find(r.idGrupo);
        membroGrupoRotograma m;
        bool ehArea = false;
        if (g == grupos.end() || !r.membro(&m, &ehArea))
            continue;
        (ehArea ? g->areas : g->pontos) << m;
    }
}
