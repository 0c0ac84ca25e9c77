/*
 * Turns wheel, press and drag events into scroll positions of one adopted group, and lays that
 * group out together with the skin's bars. A touch passes through the states of `_gesture`: `drag`
 * takes hold and feeds `_motion`, `endDrag` releases it, `glide` advances it until it rests, and a
 * press in between catches it. The position itself lives in the viewport, so bars, gestures and
 * other code all write there, and `viewportChanged` brings the rest up to date. Layout brings the
 * position back between the ends only while no gesture runs, since a pulled position may lie past
 * one.
 */
#include "ryToolkit/scrolling/Scroller.h"

#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/scrolling/Swipe.h"
#include "ryToolkit/skins/Skin.h"
#include "ryToolkit/stage/Stage.h"

#include <QScopedValueRollback>

namespace ry {

namespace {

// The way for a wheel delta of 1, against its sign: a vertical delta of -1 moves the position by
// +60.
constexpr qreal wheelStep = 60;
constexpr qreal roundingError = 0.5; ///< Content that overflows by less needs no scrolling.

} // namespace

Scroller::Scroller()
{
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &Scroller::turnWheel);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Scroller::catchContent);
    addEventListener(MouseEvent::DRAG, this, &Scroller::drag);
    addEventListener(MouseEvent::DRAG_END, this, &Scroller::endDrag);
}

void Scroller::setViewport(Group* viewport)
{
    if (viewport == _viewport)
        return;
    // Ended while the old group is still in place, so that the new one does not inherit its
    // motion.
    setGesture(Gesture::None);
    if (Group* earlier = std::exchange(_viewport, viewport)) {
        // The listeners go first. `_viewport` already holds the new group or null, and
        // `viewportChanged` would read that for a change of the old one.
        earlier->removeEventListeners(this);
        earlier->setClipAndEnableScrolling(false);
        removeChild(earlier);
    }
    if (viewport) {
        viewport->setClipAndEnableScrolling(true);
        viewport->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &Scroller::viewportChanged);
        insertChild(viewport, 0); // Beside the skin, so that it outlasts a change of skin.
    }
    invalidateSize();
}

void Scroller::setMinViewportInset(qreal inset)
{
    if (std::exchange(_inset, inset) != inset)
        invalidateSize();
}

// Where the content is

bool Scroller::isTouch() const
{
    return style(Style::interactionMode) == InteractionMode::Touch;
}

ScrollPolicy Scroller::policy(Axis axis) const
{
    return styleOr(axis == Axis::Vertical ? Style::verticalScrollPolicy : Style::horizontalScrollPolicy);
}

// Like `extentOn` and `restingPosition`, this needs a viewport; the caller has to make sure of it.
qreal Scroller::position(Axis axis) const
{
    return geometry::along(axis, _viewport->scrollPosition());
}

ScrollMotion::Extent Scroller::extentOn(Axis axis) const
{
    // Content of 800 in a viewport of 500 gives a maximum of 300; content of 500.3 gives 0.
    const qreal length = geometry::along(axis, _viewport->size());
    const qreal overflow = geometry::along(axis, _viewport->contentSize()) - length;
    return {.maximum = overflow > roundingError ? overflow : 0, .viewport = length};
}

QPointF Scroller::restingPosition() const
{
    const auto within = [this](Axis axis) { return std::clamp(position(axis), 0.0, extentOn(axis).maximum); };
    return {within(Axis::Horizontal), within(Axis::Vertical)};
}

bool Scroller::canScroll(Axis axis) const
{
    // The viewport is tested first, which lets `hasRoom` and `updateBars` ask without one.
    return _viewport && policy(axis) != ScrollPolicy::Off && extentOn(axis).maximum > 0;
}

// Only the sign of the direction counts. At position 300 of 300, a direction of 5 has no room and
// one of -5 has.
bool Scroller::hasRoom(Axis axis, qreal direction) const
{
    if (direction == 0 || !canScroll(axis))
        return false;
    return direction < 0 ? position(axis) > 0 : position(axis) < extentOn(axis).maximum;
}

// Looks past the nearest scroller, because one that is at its own end hands the gesture on in the
// same way.
bool Scroller::outerHasRoom(Axis axis, qreal direction) const
{
    // The events of a floating element pass its ancestors by.
    for (const DisplayObject* inner = this; inner && !inner->floating(); inner = inner->parentElement()) {
        const auto* outer = dynamic_cast<const Scroller*>(inner->parentElement());
        if (outer && outer->isTouch() && outer->hasRoom(axis, direction))
            return true;
    }
    return false;
}

// Keeps the position on the other axis. Nothing is clamped here, or a pull past an end could not
// show.
void Scroller::scrollTo(Axis axis, qreal position)
{
    if (_viewport)
        _viewport->setScrollPosition(
            geometry::oriented<QPointF>(axis, position, this->position(geometry::across(axis))));
}

// `glide` advances `_motion` before it writes the position, so its own steps agree with it here
// and only a foreign write ends the glide.
void Scroller::viewportChanged(const PropertyChangeEvent& event)
{
    // Whoever else scrolls the content means it to stay there.
    if (_gesture == Gesture::Gliding && position(_gestureAxis) != _motion.position())
        setGesture(Gesture::None);
    // Changed content may need other bars. A position past an end is a reason for layout only at
    // rest, since a gesture may go there on purpose.
    if (event.property.starts_with("content") || (!isMoving() && _viewport->scrollPosition() != restingPosition()))
        requestLayout();
    updateBars();
}

// Layout

void Scroller::measure()
{
    const QSizeF frame = roomTakenBy(_bars);
    setMeasuredSize(_viewport ? _viewport->preferredSize() + frame : frame);
}

void Scroller::layOut(QSizeF size)
{
    Skinnable::layOut(size);
    // Placing the viewport and the bars can raise events that lead to `requestLayout`. The flag
    // keeps these from asking for yet another layout.
    const QScopedValueRollback layingOut(_layingOut, true);
    if (_viewport)
        fitViewport(size);
    // Tested again, because `fitViewport` runs code of the content that may have taken the
    // viewport away.
    if (_viewport && !isMoving())
        _viewport->setScrollPosition(restingPosition());
    placeBars(size);
    updateBars();
}

void Scroller::requestLayout()
{
    if (!_layingOut)
        invalidateLayout();
}

qreal Scroller::barThickness(Axis axis) const
{
    return scrollBar(axis) ? scrollBar(axis)->preferredSize(geometry::across(axis)) : 0;
}

QSizeF Scroller::roomTakenBy(Bars bars) const
{
    // The bar covers the inset on its side. With an inset of 1, a vertical bar 15 wide takes 1 +
    // 15 = 16 of the width; without the bar it is 1 + 1 = 2.
    const auto room = [&](Axis bar) { return _inset + std::max(_inset, bars.has(bar) ? barThickness(bar) : 0); };
    return {room(Axis::Vertical), room(Axis::Horizontal)};
}

Scroller::Bars Scroller::neededBars(QSizeF size) const
{
    const auto needs = [&](Axis axis, Bars others) {
        if (isTouch() || !scrollBar(axis))
            return false;
        // Content that only fills the viewport would shrink with it, so it asks for no room.
        const qreal room = geometry::along(axis, size - roomTakenBy(others));
        return policy(axis) == ScrollPolicy::On
            || (canScroll(axis) && geometry::along(axis, _viewport->contentSize()) > room + roundingError);
    };
    // Each bar is first judged as if it were alone, then again with the room that the other one
    // takes.
    const Bars alone{needs(Axis::Horizontal, {}), needs(Axis::Vertical, {})};
    return {needs(Axis::Horizontal, alone), needs(Axis::Vertical, alone)};
}

void Scroller::fitViewport(QSizeF size)
{
    // Example without insets: a frame of 100 by 100, bars 10 thick, content of 95 by 150. The
    // first round finds the vertical bar. The second has a viewport 90 wide, which 95 overflows,
    // and adds the horizontal bar. The third finds the same two and ends the loop.
    const Bars before = _bars;
    // Some content fits only while a bar narrows it. So that this cannot go on for ever, bars go away only in the first
    // round, and only when something has changed since they were found.
    for (bool mayRemove = true; _viewport; mayRemove = false) {
        _viewport->setLayoutBounds({QPointF(_inset, _inset), (size - roomTakenBy(_bars)).expandedTo({0, 0})});
        _viewport->validateNow();
        if (!_viewport)
            return;

        const std::pair found(size, _viewport->contentSize());
        Bars bars = neededBars(size);
        // With the same frame and content as last time, bars can only be added. Otherwise a bar
        // whose presence makes the content fit would come and go with every layout.
        if (std::exchange(_settled, found) == found || !mayRemove)
            bars = {bars.horizontal || _bars.horizontal, bars.vertical || _bars.vertical};
        if (std::exchange(_bars, bars) == bars)
            break;
    }
    // `measure` counts the room of `_bars`, so the measured size is out of date now.
    if (_bars != before)
        invalidateSize();
}

void Scroller::placeBars(QSizeF size)
{
    for (const Axis axis : geometry::bothAxes) {
        if (!scrollBar(axis))
            continue;
        const qreal thickness = barThickness(axis);
        // Leaves the corner free where both bars meet. In a frame of 200 by 100 with bars 10
        // thick, the vertical one is 90 long and the horizontal one 190.
        const qreal corner = _bars.has(geometry::across(axis)) ? barThickness(geometry::across(axis)) : 0;
        scrollBar(axis)->setLayoutBounds(
            {geometry::oriented<QPointF>(axis, 0, geometry::across(axis, size) - thickness),
             geometry::oriented<QSizeF>(axis, std::max(0.0, geometry::along(axis, size) - corner), thickness)});
    }
}

void Scroller::updateBars()
{
    for (const Axis axis : geometry::bothAxes) {
        ScrollBar* bar = scrollBar(axis);
        if (!bar)
            continue;
        const bool indicates = isTouch() && (policy(axis) == ScrollPolicy::On || (isMoving() && axis == _gestureAxis));
        bar->setVisible(_viewport && (_bars.has(axis) || indicates));
        bar->setMouseEnabled(!isTouch());
        bar->setMouseChildren(!isTouch());
        if (!_viewport)
            continue;
        const qreal length = geometry::along(axis, _viewport->size());
        // Where the user cannot scroll, both lengths are the same, even if the policy `Off` hides
        // an overflow.
        bar->setLengths(canScroll(axis) ? geometry::along(axis, _viewport->contentSize()) : length, length);
        bar->setValue(position(axis));
    }
}

void Scroller::partAdded(const Part& part)
{
    Skinnable::partAdded(part);
    if (!part.is(verticalScrollBar) && !part.is(horizontalScrollBar))
        return;
    // The cast holds because a `SkinPart<ScrollBar>` accepts no other class.
    auto* bar = static_cast<ScrollBar*>(part.element());
    bar->setShown(false);
    bar->addEventListener(Event::CHANGE, this, [this, bar] { scrollTo(bar->axis(), bar->value()); });
    bar->addEventListener(DisplayEvent::RESIZE, this, &Scroller::requestLayout);
    // The new bar may have another thickness. An empty pair holds sizes of -1, which match no real
    // frame, so the next layout may remove bars again.
    _settled = {};
    invalidateSize();
}

void Scroller::skinAttached()
{
    skin()->setDepth(1); // Bars and markers lie over the content.
}

void Scroller::styleChanged(const StyleChange& change)
{
    Skinnable::styleChanged(change);
    // These styles decide which bars are needed but are no part of the sizes in `_settled`, which
    // would still look up to date.
    if (change.affects(Style::interactionMode, Style::horizontalScrollPolicy, Style::verticalScrollPolicy))
        _settled = {};
}

// Gestures

void Scroller::turnWheel(MouseEvent& event)
{
    // Shift turns a vertical wheel sideways. A delta that already has a sideways part stays as it
    // is, or it would be turned to the vertical.
    const bool sideways = event.pointer.modifiers.testFlag(Qt::ShiftModifier) && event.wheelDelta.x() == 0;
    const QPointF way = (sideways ? event.wheelDelta.transposed() : event.wheelDelta) * -wheelStep;
    for (const Axis axis : geometry::bothAxes) {
        // If neither axis has room, the event travels on to a scroller further out.
        if (!hasRoom(axis, geometry::along(axis, way)))
            continue;
        event.stopPropagation();
        // The last step is cut short: from 280 of 300, a step of 60 ends at 300.
        scrollTo(axis, std::clamp(position(axis) + geometry::along(axis, way), 0.0, extentOn(axis).maximum));
    }
}

void Scroller::catchContent(MouseEvent& event)
{
    // If the pointer cannot be captured, the glide simply goes on.
    if (_gesture != Gesture::Gliding || !_viewport || !stage() || !stage()->capturePointer(*this))
        return;
    setGesture(Gesture::Caught);
    _motion.grab(position(_gestureAxis), geometry::along(_gestureAxis, event.positionIn(*this)),
                 Clock::instance().now(), extentOn(_gestureAxis));
}

void Scroller::drag(MouseEvent& event)
{
    if (!_viewport || (_gesture != Gesture::Dragging && !beginDrag(event)))
        return;
    // Reached only once the drag is accepted; one that `beginDrag` declines goes on to the
    // ancestors.
    event.stopPropagation();
    _motion.drag(geometry::along(_gestureAxis, event.positionIn(*this)), Clock::instance().now(),
                 extentOn(_gestureAxis));
    scrollTo(_gestureAxis, _motion.position());
}

bool Scroller::beginDrag(const MouseEvent& event)
{
    const std::optional<Axis> axis = swipeAxis(event);
    if (!axis || !stage() || !isTouch() || !canScroll(*axis))
        return false;
    // Content moves against the finger: pressed at 300 and now at 280, the direction is 20,
    // towards the end.
    const qreal direction = geometry::along(*axis, event.pointer.pressPosition - event.stagePosition());
    // Caught content already has the pointer, so it keeps the gesture even at its end.
    if (_gesture != Gesture::Caught) {
        // When nobody around has room either, the drag is taken all the same and meets the
        // resistance past the end.
        if (!hasRoom(*axis, direction) && outerHasRoom(*axis, direction))
            return false;
        // Taking the pointer ends the press for others, whose listeners may do anything.
        const Weak<Scroller> self(this);
        if (!stage()->capturePointer(*this) || !self || !_viewport)
            return false;
    }

    // Content caught past an end on one axis and then swiped along the other would have nothing
    // left to spring it back, so it is put between its ends at once.
    if (std::exchange(_gestureAxis, *axis) != *axis)
        _viewport->setScrollPosition(restingPosition());
    // The way that still counted as a tap is not made up for, or the content would start with a jump.
    const QPointF start =
        event.pointer.pressPosition - geometry::oriented<QPointF>(*axis, std::copysign(tapTolerance, direction), 0);
    // In the example of 300 and 280, `start` is 290, so an unscaled scroller moves its content by
    // 10 and not by 20.
    _motion.grab(position(*axis), geometry::along(*axis, mapFromStage(start)), Clock::instance().now(),
                 extentOn(*axis));
    setGesture(Gesture::Dragging);
    return true;
}

void Scroller::endDrag()
{
    // The end of a drag that was never taken arrives here too.
    if (_gesture != Gesture::Dragging && _gesture != Gesture::Caught)
        return;
    _motion.release(Clock::instance().now());
    setGesture(Gesture::Gliding);
    // The first step does not wait for a frame, so content that already rests ends the gesture
    // here.
    glide();
}

void Scroller::glide()
{
    const bool goesOn = _viewport && _motion.advance(Clock::instance().now(), extentOn(_gestureAxis));
    if (!goesOn)
        setGesture(Gesture::None);
    // The last step is written too, as it may still have moved the content.
    scrollTo(_gestureAxis, _motion.position());
}

void Scroller::setGesture(Gesture gesture)
{
    // The new state is stored first, because `updateBars` and `requestLayout` lead to code that
    // reads it.
    if (std::exchange(_gesture, gesture) == gesture)
        return;
    if (gesture == Gesture::Gliding)
        _glider.startFrames();
    else
        _glider.stop();
    // A finger that lands on moving content means to stop it, not to press what happens to pass by.
    setMouseChildren(gesture != Gesture::Gliding);
    // The content may have shrunk across the way that it moved.
    if (gesture == Gesture::None)
        requestLayout();
    // In touch mode the bar shows by `isMoving` and `_gestureAxis`, so `beginDrag` sets the axis
    // before it comes here.
    updateBars();
}

} // namespace ry
