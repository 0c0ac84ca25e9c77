#pragma once

#include "ryPlatform/Result.h"

#include <QSize>

namespace ry {

class XML;

inline constexpr QLatin1String defaultImageSize("640x480");

/// The text of a structure's child `imageSize`, or the default when that is missing or empty.
QString imageSizeIn(const XML& structure);

/// The size for a text of width, "x" and height in pixels, such as "640x480". It refuses any other text, and a size
/// that is empty or absurdly large.
Result<QSize> parseImageSize(const QString& text);

} // namespace ry
