/*
 * Writes a driver's photo into the caller's array, which keeps its old content without a photo.
 */
#include "core/stmotorista.h"

#include <QBuffer>

void stMotorista::fotoJpg(QByteArray& bytes) const
{
    if (!fotoRecebida.isEmpty()) {
        bytes = fotoRecebida;
        return;
    }
    if (pixImg.isNull())
        return;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixImg.toImage().save(&buffer, "JPG");
}
