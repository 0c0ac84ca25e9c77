/*
 * Traces the ellipse inside `innerBox`, which leaves room for the stroke.
 */
#include "ryToolkit/graphics/Ellipse.h"

#include <QPainterPath>

namespace ry {

QPainterPath Ellipse::outline() const
{
    QPainterPath path;
    path.addEllipse(innerBox());
    return path;
}

} // namespace ry
