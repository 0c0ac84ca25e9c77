#pragma once

#include "ryPlatform/events/Event.h"

#include <QPointF>

namespace ry {

class DisplayObject;

/// What the pointer does, be it the left mouse button or the first finger. All bubble unless they say otherwise.
class MouseEvent : public Event {
public:
    /// Go to each element that the pointer enters or leaves, counting its descendants as inside. They do not bubble.
    /// A finger rolls over when it lands and out when it lifts.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};

    /// Go to the element under the pointer, or to the stage when there is none.
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    /// Follows `MOUSE_UP` and goes to the innermost element that holds both the press and the release.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    /// Goes to each element that held the press but gets no click for it. It does not bubble.
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};

    /// Every move during a press, and the one end of that press, however it ends. Both go to the element that was
    /// pressed, wherever the pointer is. An element that drags something itself stops `DRAG`, so that no scroller
    /// around it takes the gesture over (see `Stage::capturePointer`).
    static constexpr EventType<MouseEvent> DRAG{"drag"};
    static constexpr EventType<MouseEvent> DRAG_END{"dragEnd"};

    struct Pointer {
        QPointF stagePosition;
        QPointF pressPosition; ///< Where on the stage the last press began.
        bool isTouch = false;
        bool isDown = false;
        Qt::KeyboardModifiers modifiers;
    };

    explicit MouseEvent(EventType<MouseEvent> type, const Pointer& pointer);
    explicit MouseEvent(EventType<MouseEvent> type);

    /// The target as an element.
    DisplayObject* element() const;
    QPointF stagePosition() const { return pointer.stagePosition; }
    QPointF positionIn(const DisplayObject& element) const;

    Pointer pointer;
    /// In notches; y is positive when the wheel turns away from the user, x when it scrolls to the left.
    QPointF wheelDelta;
};

} // namespace ry
