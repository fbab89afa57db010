#pragma once
// Time-zone helpers: the service keeps and sends wall-clock texts of "America/Sao_Paulo";
// the user reads them in a zone of his choice.
#include <QString>
#include <QTimeZone>

// The wall clock of zone `para` at the instant when zone `de`'s wall clock shows `texto`,
// written with `formato` (also the format `texto` is read with); empty when it does not parse.
QString converterFusoHorario(const QString& texto, const QString& formato, const QTimeZone& de,
                             const QTimeZone& para);
