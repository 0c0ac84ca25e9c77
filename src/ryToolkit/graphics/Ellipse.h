#pragma once

#include "ryToolkit/graphics/Shape.h"

namespace ry {

/// An ellipse. Its stroke lies within its box.
class Ellipse : public Shape {
protected:
    QPainterPath outline() const override;
};

} // namespace ry
