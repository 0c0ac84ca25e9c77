#pragma once

#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/LayoutElement.h"

namespace ry {

/// How far a finger may stray on the stage and still be tapping.
inline constexpr qreal tapTolerance = 10;

/// The axis that a press has mainly moved along; none while it may still be a tap.
inline std::optional<Axis> swipeAxis(const MouseEvent& event)
{
    const QPointF way = event.pointer.stagePosition - event.pointer.pressPosition;
    if (std::max(qAbs(way.x()), qAbs(way.y())) <= tapTolerance)
        return std::nullopt;
    return qAbs(way.x()) > qAbs(way.y()) ? Axis::Horizontal : Axis::Vertical;
}

} // namespace ry
