#pragma once

#include <QImage>

namespace ry {

/// The form in which the image converter takes a picture that is no file: alpha, red, green and blue, one byte each,
/// row by row from the top left. Empty for a null picture.
QByteArray rawPixelsOf(const QImage& picture);

} // namespace ry
