#pragma once

#include "ryToolkit/display/DisplayObject.h"

#include <QImage>

#include <span>

namespace ry {

/// Paints what an element covers into an image, without a window. Graphics give their shape, and texts their box.
class Silhouette {
public:
    using Elements = std::span<const Weak<DisplayObject>>;

    /// The image shows the element's box, with that many pixels to the unit, and is transparent where nothing lies.
    static QImage of(const DisplayObject& element, qreal pixelScale, Elements leftOut = {});

private:
    static void paint(const DisplayObject& element, QPainter& painter, Elements leftOut);
};

} // namespace ry
