#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

class RYDPoint;

/// What the drawing tool's shapes and panel report. All of it bubbles.
class RYDEvent : public Event {
public:
    /// A shape in the making names the handle that is to follow the pointer. It goes no further than the panel.
    static constexpr EventType<RYDEvent> NEW_POINT_TO_DRAG{"newPointToDrag"};
    /// The gesture that makes a shape has ended. It goes no further than the panel.
    static constexpr EventType<RYDEvent> OBJECT_CREATED{"objectCreated"};
    /// A shape has been placed, tapped or deleted, or the bare photo has been tapped.
    static constexpr EventType<RYDEvent> OBJECT_SELECTED{"objectSelected"};

    explicit RYDEvent(EventType<RYDEvent> type, RYDPoint* point = nullptr, QString objectType = {},
                      QString measureText = {})
        : Event(type.name, Bubbles::Yes)
        , point(point)
        , objectType(std::move(objectType))
        , measureText(std::move(measureText))
    {
    }

    RYDPoint* point;
    QString objectType; ///< The selected shape's form type; empty when none is selected.
    QString measureText;
};

} // namespace ry
