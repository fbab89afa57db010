/*
 * Registers the integer aliases, lists and structs under the spelling that signal signatures use,
 * because Qt finds the type of a queued argument by its name. It has to run before the first
 * queued connection that carries one of them, or Qt warns and does not make that connection.
 */
#include "core/tiposmeta.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "core/areaseta.h"
#include "core/rotograma.h"
#include "core/stausencia.h"
#include "core/stfrase.h"
#include "base/stjustificativa.h"
#include "core/stmacroajustes.h"
#include "store/dadosmacrotd50.h"
#include "store/notificacaotavrin.h"

void registrarTiposMeta()
{
    // The initializer of a local static runs once, and C++ makes concurrent first callers wait for
    // it; later calls find feito already set.
    static const bool feito = [] {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<int8_t>("int8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<int16_t>("int16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<int32_t>("int32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<int64_t>("int64_t");
        // A container needs its own entry: registering uint32_t does not give the name of a list
        // of it to Qt.
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<QList<stAusencia>>("QList<stAusencia>");
        qRegisterMetaType<QList<stJustificativa>>("QList<stJustificativa>");
        qRegisterMetaType<QList<stMacroAjustes>>("QList<stMacroAjustes>");
        qRegisterMetaType<QList<stFrase>>("QList<stFrase>");
        qRegisterMetaType<MapIntStr>("MapIntStr");
        qRegisterMetaType<GruposRotograma>("GruposRotograma");
        qRegisterMetaType<grupoRotograma>("grupoRotograma");
        qRegisterMetaType<acoesEmbarcadas>("acoesEmbarcadas");
        qRegisterMetaType<QList<RelacaoGrupoPontoArea>>("QList<RelacaoGrupoPontoArea>");
        qRegisterMetaType<QList<areaSeta>>("QList<areaSeta>");
        qRegisterMetaType<notificacaoTavrin>("notificacaoTavrin");
        qRegisterMetaType<dadosMacroTd50>("dadosMacroTd50");
        qRegisterMetaType<QList<notificacaoTavrin>>("QList<notificacaoTavrin>");
        return true;
    }();
    (void)feito;
}
