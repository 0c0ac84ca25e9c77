#pragma once

#include "ryToolkit/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>

/// Lets a layout be written once for both axes, and compares areas that may have no width or height.
namespace ry::geometry {

inline constexpr Axis bothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr Axis across(Axis axis)
{
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr qreal along(Axis axis, QSizeF size)
{
    return axis == Axis::Horizontal ? size.width() : size.height();
}

constexpr qreal along(Axis axis, QPointF point)
{
    return axis == Axis::Horizontal ? point.x() : point.y();
}

constexpr qreal across(Axis axis, auto sizeOrPoint)
{
    return along(across(axis), sizeOrPoint);
}

/// A size or point from its values along and across the axis.
template<typename Pair>
constexpr Pair oriented(Axis axis, qreal along, qreal across)
{
    return axis == Axis::Horizontal ? Pair(along, across) : Pair(across, along);
}

/// Measured sizes are whole, so that a rule which feeds a size back into the measurement comes to rest.
inline QSizeF roundedUp(QSizeF size)
{
    constexpr qreal tolerance = 1e-6;
    return {std::ceil(size.width() - tolerance) + 0.0, std::ceil(size.height() - tolerance) + 0.0};
}

constexpr bool touches(const QRectF& first, const QRectF& second)
{
    return first.left() <= second.right() && second.left() <= first.right() && first.top() <= second.bottom()
        && second.top() <= first.bottom();
}

constexpr bool encloses(const QRectF& outer, const QRectF& inner)
{
    return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top()
        && inner.bottom() <= outer.bottom();
}

/// The right and bottom edges belong to the neighbours.
constexpr bool holds(const QRectF& area, QPointF point)
{
    return area.left() <= point.x() && point.x() < area.right() && area.top() <= point.y() && point.y() < area.bottom();
}

} // namespace ry::geometry
