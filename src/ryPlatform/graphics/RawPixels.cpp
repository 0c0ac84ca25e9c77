/*
 * Converts a picture to 32-bit pixels whose colours are not multiplied by alpha, and packs the
 * rows without padding.
 */
#include "ryPlatform/graphics/RawPixels.h"

#include <QtEndian>

namespace ry {

QByteArray rawPixelsOf(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const qsizetype rowLength = argb.width() * qsizetype{sizeof(QRgb)};
    QByteArray pixels(rowLength * argb.height(), Qt::Uninitialized);
    // Big-endian order puts alpha first on any machine: 0x80FF0000 becomes the bytes 80 FF 00 00.
    for (int row = 0; row < argb.height(); ++row)
        qToBigEndian<QRgb>(argb.constScanLine(row), argb.width(), pixels.data() + row * rowLength);
    return pixels;
}

} // namespace ry
