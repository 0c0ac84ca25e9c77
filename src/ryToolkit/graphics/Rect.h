#pragma once

#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Shape.h"

namespace ry {

/// A rectangle. Its stroke lies within its box.
class Rect : public Shape {
public:
    void setRadius(qreal all) { setRadius(all, all, all, all); }
    void setRadius(qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft);

protected:
    QPainterPath outline() const override;
    void draw(const Surface& surface) override;

private:
    std::array<qreal, 4> _radii{};
};

} // namespace ry
