/*
 * Converts between a value and the place of a thumb. `setValue` corrects the value and places the
 * thumb without an event; a drag goes through `changeValue`, which adds the limits of the travel
 * and the `change` event. Both directions use `travel` and `thumbRoom`, so a subclass that
 * overrides the travel or the thumb's length affects placing and dragging alike.
 */
#include "ryToolkit/controls/Range.h"

#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/skins/Skin.h"

namespace ry {

Range::Range(Axis axis)
    : _axis(axis)
{
}

void Range::setRange(qreal minimum, qreal maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return;
    // A maximum below the minimum is raised to it: 5 and 2 give 5 to 5. The value is then fitted
    // to the new bounds.
    _bounds = {minimum, std::max(minimum, maximum)};
    setValue(_value);
}

void Range::setValue(qreal value)
{
    // Clamping would let NaN through.
    if (std::isnan(value))
        return;
    _value = nearestValidValue(value);
    placeThumb();
    // The mark of the focus runs round the thumb too, and is drawn anew when the skin is updated.
    if (showsFocus() && skin())
        skin()->invalidateLayout();
}

void Range::setSnapInterval(qreal interval)
{
    _snapInterval = std::isfinite(interval) ? interval : 0;
    setValue(_value);
}

qreal Range::nearestValidValue(qreal value) const
{
    value = std::clamp(value, minimum(), maximum());
    if (_snapInterval <= 0)
        return value;
    const qreal below = minimum() + std::floor((value - minimum()) / _snapInterval) * _snapInterval;
    const qreal above = std::min(below + _snapInterval, maximum());
    // From 0 to 10 in steps of 4, 9.5 lies between 8 and 10 and becomes 10, as the maximum counts
    // as a snap point. A value halfway goes up: 2 becomes 4.
    return value - below < above - value ? below : above;
}

void Range::changeValue(qreal value)
{
    const auto [first, last] = travel();
    const qreal before = _value;
    // The travel may run from high to low, and `std::clamp` needs its limits in order.
    setValue(std::clamp(value, std::min(first, last), std::max(first, last)));
    // Compared after snapping, so a small drag that ends on the same snap point is not reported.
    if (_value != before)
        dispatchEvent(Event::CHANGE);
}

qreal Range::thumbLength(qreal) const
{
    return thumb->preferredSize(_axis);
}

qreal Range::thumbRoom() const
{
    const qreal trackLength = geometry::along(_axis, track->size());
    // A thumb longer than the track leaves no room rather than a negative one.
    return std::max(0.0, trackLength - thumbLength(trackLength));
}

void Range::placeThumb()
{
    if (!track || !thumb)
        return;
    const auto [first, last] = travel();
    // Equal ends would divide by zero. A reversed travel works unchanged: from 100 to 0, the value
    // 25 gives -75 / -100, a share of 0.75.
    const qreal share = first == last ? 0 : std::clamp((_value - first) / (last - first), 0.0, 1.0);
    const qreal thickness = thumb->preferredSize(geometry::across(_axis));
    const qreal margin = (geometry::across(_axis, track->size()) - thickness) / 2;
    thumb->setLayoutBounds(
        {track->position() + geometry::oriented<QPointF>(_axis, share * thumbRoom(), margin),
         geometry::oriented<QSizeF>(_axis, thumbLength(geometry::along(_axis, track->size())), thickness)});
}

qreal Range::pointerOnThumb(const MouseEvent& event) const
{
    return thumb ? geometry::along(_axis, event.positionIn(*thumb)) : 0;
}

void Range::dragThumb(MouseEvent& event)
{
    event.stopPropagation();
    // No room means nowhere to drag to, and a division by zero below.
    if (!track || !thumb || thumbRoom() <= 0)
        return;
    const auto [first, last] = travel();
    // Subtracting the grip keeps the gripped point under the pointer. With a track of 200, a thumb
    // of 40 and a grip of 10, the pointer at 90 gives 80 / 160, the middle of the travel.
    const qreal share = (geometry::along(_axis, event.positionIn(*track)) - _grip) / thumbRoom();
    changeValue(std::lerp(first, last, share));
}

State Range::skinState() const
{
    return enabled() ? State::normal : State::disabled;
}

void Range::partAdded(const Part& part)
{
    Skinnable::partAdded(part);
    if (!part.is(thumb))
        return;
    // The pointer may leave the thumb during a drag, which should not make it look released.
    thumb->setStaysDown(true);
    thumb->addEventListener(MouseEvent::MOUSE_DOWN, this,
                            [this](const MouseEvent& event) { gripThumbAt(pointerOnThumb(event)); });
    thumb->addEventListener(MouseEvent::DRAG, this, &Range::dragThumb);
}

void Range::skinAttached()
{
    // The track has its place only once the skin is laid out, which is after this component is.
    skin()->addEventListener(DisplayEvent::UPDATE_COMPLETE, this, &Range::placeThumb);
}

} // namespace ry
