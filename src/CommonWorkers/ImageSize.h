#pragma once

#include "ryPlatform/Result.h"

#include <QSize>

namespace ry {

/// The size for a text of width, "x" and height in pixels, such as "640x480". It refuses any other text, and a size
/// that is empty or absurdly large.
Result<QSize> parseImageSize(const QString& text);

} // namespace ry
