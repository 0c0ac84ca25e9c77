#pragma once

#include <QRectF>
#include <QRgb>

#include <variant>

namespace ry {

/// Blurs as a box of the given size would that is applied `quality` times.
struct BlurFilter {
    qreal blurX = 4;
    qreal blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
    QRgb color = 0xffffff;
    qreal alpha = 1;
    qreal blur = 6;
    qreal strength = 2;

    bool operator==(const GlowFilter&) const = default;
};

/// An effect on an element and all within it. Without shaders the element shows as it is.
using Filter = std::variant<std::monostate, BlurFilter, GlowFilter>;

/// Cuts off what the children of an element draw outside a rectangle. Without shaders the corners stay square.
struct Mask {
    QRectF rect;
    qreal cornerRadius = 0;

    bool operator==(const Mask&) const = default;
};

} // namespace ry
