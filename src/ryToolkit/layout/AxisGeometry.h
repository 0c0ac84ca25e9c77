/*
 * Reads and builds points and sizes by their values on an axis and across it, so that a
 * calculation written once works for rows and columns.
 */
#pragma once

#include "ryToolkit/layout/LayoutElement.h"

// Code that speaks of what lies on an axis and across it serves both directions.
namespace ry {

inline constexpr Axis bothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr Axis crossAxis(Axis axis)
{
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr qreal valueOn(Axis axis, QPointF point)
{
    return axis == Axis::Horizontal ? point.x() : point.y();
}

constexpr qreal valueOn(Axis axis, QSizeF size)
{
    return axis == Axis::Horizontal ? size.width() : size.height();
}

// Takes a point or a size, and the overloads of `valueOn` tell them apart.
constexpr qreal valueAcross(Axis axis, auto pointOrSize)
{
    return valueOn(crossAxis(axis), pointOrSize);
}

// On the vertical axis, 5 on and 2 across give the point (2, 5).
constexpr QPointF pointOn(Axis axis, qreal on, qreal across)
{
    return axis == Axis::Horizontal ? QPointF(on, across) : QPointF(across, on);
}

constexpr QSizeF sizeOn(Axis axis, qreal length, qreal thickness)
{
    return axis == Axis::Horizontal ? QSizeF(length, thickness) : QSizeF(thickness, length);
}

} // namespace ry
