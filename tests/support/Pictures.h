#pragma once

#include <QImage>
#include <QString>

namespace ry::test {

/// The size and the initials of the corners' colours in reading order, such as "640x480 RGBY".
inline QString describe(const QImage& picture)
{
    QString text = QStringLiteral("%1x%2 ").arg(picture.width()).arg(picture.height());
    const QRect area = picture.rect();
    for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const QRgb color = picture.pixel(corner);
        text += "KBGCRMYW"[qRed(color) / 128 * 4 + qGreen(color) / 128 * 2 + qBlue(color) / 128];
    }
    return text;
}

/// One of the photos of every EXIF orientation, from 1 to 8. Each turns upright into "RGBY", 80x60 or 60x80, while
/// its pixels are stored turned or mirrored as its tag says. Another program made them.
QByteArray orientedPhoto(bool isPortrait, int orientation);

} // namespace ry::test
