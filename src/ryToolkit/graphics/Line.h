#pragma once

#include "ryToolkit/graphics/Shape.h"

namespace ry {

/// A stroke from the top left to the bottom right corner of its box: horizontal while the height is 0, vertical while
/// the width is. A stroke of weight 1 covers the pixels just below or to the right of that line.
class Line : public Shape {
protected:
    QPainterPath outline() const override;
    QRectF drawnBounds() const override;
    void draw(const Surface& surface) override;
};

} // namespace ry
