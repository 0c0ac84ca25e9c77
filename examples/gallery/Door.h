#pragma once

#include <QColor>

namespace ry::gallery {

constexpr QColor blueDoor(0x3f, 0x6f, 0xa8);
constexpr QRgb markColor = 0xff0000;
constexpr qreal markThickness = 12;

/// The file of a picture of a scratched car door.
QByteArray doorPicture(const QColor& paint);
/// A drawing that points at the scratch and measures it.
QString doorMarks();

} // namespace ry::gallery
