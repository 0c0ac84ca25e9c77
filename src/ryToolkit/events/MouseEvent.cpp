/*
 * Settles from an event's type whether it bubbles, and converts its target and position for
 * listeners.
 */
#include "ryToolkit/events/MouseEvent.h"

#include "ryToolkit/display/DisplayObject.h"

namespace ry {
namespace {

Bubbles bubblingOf(EventType<MouseEvent> type)
{
    // These go to each element concerned; if they bubbled, a parent would hear of its child's
    // roll-out while the pointer is still inside the parent.
    const bool stays = type.name == MouseEvent::ROLL_OVER.name || type.name == MouseEvent::ROLL_OUT.name
                    || type.name == MouseEvent::RELEASE_OUTSIDE.name;
    return stays ? Bubbles::No : Bubbles::Yes;
}

} // namespace

MouseEvent::MouseEvent(EventType<MouseEvent> type, const Pointer& pointer)
    : Event(type.name, bubblingOf(type))
    , pointer(pointer)
{
}

MouseEvent::MouseEvent(EventType<MouseEvent> type)
    : MouseEvent(type, Pointer())
{
}

DisplayObject* MouseEvent::element() const
{
    // Null when the target is not a DisplayObject.
    return dynamic_cast<DisplayObject*>(target());
}

QPointF MouseEvent::positionIn(const DisplayObject& element) const
{
    return element.mapFromStage(pointer.stagePosition);
}

} // namespace ry
