/*
 * Follows one pointer, the mouse or a single finger, through hovering, pressing and release. Each
 * step works with paths, which lead from an element up to the stage. `_hovered` and `_pressed`
 * keep the former paths, and comparing them with new ones tells who gets a roll-over, a roll-out
 * or a release outside. A press is ended by a release or cancelled, and an element that captures
 * it takes over `_pressed` and rules out a click.
 */
#include "ryToolkit/stage/PointerRouter.h"

#include "ryToolkit/stage/Stage.h"

#include <QMouseEvent>

namespace ry {
namespace {

bool isOn(const std::vector<Weak<DisplayObject>>& path, const DisplayObject* element)
{
    return std::ranges::find(path, element, &Weak<DisplayObject>::get) != path.end();
}

} // namespace

PointerRouter::PointerRouter(Stage& stage)
    : _stage(stage)
{
}

bool PointerRouter::handle(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handleMouse(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::MouseButtonDblClick: // It follows a press of its own.
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<QTouchEvent&>(event));
        break;
    case QEvent::TouchCancel:
        if (_pointer.isTouch)
            endPress(Ending::Cancelled);
        break;
    case QEvent::Wheel:
        handleWheel(static_cast<QWheelEvent&>(event));
        break;
    case QEvent::Leave:
        // A drag may leave the window with the button held, so the hover is given up only when
        // nothing is pressed.
        if (!_pointer.isDown)
            leave();
        break;
    default:
        return false;
    }
    event.accept();
    return true;
}

void PointerRouter::updateHover()
{
    // During a capture the hover stays on the captor's path, whatever lies under the pointer.
    if (_isPresent && !_isCaptured)
        hoverOver(pathUnderPointer());
}

bool PointerRouter::capture(DisplayObject& captor)
{
    // Without a press there is nothing to capture, and the first captor keeps it. Asking again
    // returns true for that captor and false for another.
    if (!_pointer.isDown || _isCaptured)
        return _isCaptured && _captor == &captor;
    _isCaptured = true;
    _captor = &captor;
    const Path held = pathFrom(&captor);
    // The captor's path replaces the pressed one, and only elements that are not on it lose the
    // press. If a list captures a press on its row, the row gets both events, while the list and
    // its ancestors get neither.
    const Path losers = std::exchange(_pressed, held);
    hoverOver(held);
    sendToEach(losers, held, MouseEvent::RELEASE_OUTSIDE);
    sendToEach(losers, held, MouseEvent::DRAG_END);
    return true;
}

void PointerRouter::handleMouse(const QMouseEvent& event)
{
    // While a finger is down, mouse events are dropped, so that they cannot move or end its press.
    if (_pointer.isDown && _pointer.isTouch)
        return;
    note(event.position(), false, event.modifiers());
    if (event.type() == QEvent::MouseMove) {
        // Another window may have got the release.
        if (!event.buttons().testFlag(Qt::LeftButton))
            endPress(Ending::Cancelled);
        move();
    } else if (event.button() == Qt::LeftButton) {
        if (event.type() == QEvent::MouseButtonPress)
            press();
        else
            endPress(Ending::Released);
    }
}

void PointerRouter::handleTouch(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        // The first finger of a touch is followed by its id, and the others are ignored. The
        // former press is ended before the new position is noted, so that it ends where it was.
        _fingerId = event.points().first().id();
        endPress(Ending::Cancelled);
        note(event.points().first().position(), true, event.modifiers());
        press();
    }

    // The event that begins a touch gets here too, but its finger is neither updated nor released,
    // so nothing more is sent.
    const auto finger = std::ranges::find(event.points(), _fingerId, &QEventPoint::id);
    if (finger == event.points().end() || !_pointer.isDown || !_pointer.isTouch)
        return;
    note(finger->position(), true, event.modifiers());
    if (finger->state() == QEventPoint::Updated)
        move();
    else if (finger->state() == QEventPoint::Released)
        endPress(Ending::Released);
}

void PointerRouter::handleWheel(const QWheelEvent& event)
{
    // During a press the wheel leaves the position alone, which belongs to the gesture.
    if (!_pointer.isDown)
        note(event.position(), false, event.modifiers());
    MouseEvent wheel(MouseEvent::MOUSE_WHEEL, _pointer);
    // Qt counts 120 to a step, so an angle of 240 becomes a delta of 2.
    wheel.wheelDelta = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    _stage.elementUnder(_pointer.stagePosition)->dispatchEvent(wheel);
}

void PointerRouter::note(QPointF windowPosition, bool isTouch, Qt::KeyboardModifiers modifiers)
{
    // The x to which the stage maps 1 serves as its scale. At a scale of 2, the window's point
    // (300, 100) is (150, 50) on the stage.
    _pointer.stagePosition = windowPosition / _stage.mapToWindow({1, 1}).x();
    _pointer.isTouch = isTouch;
    _pointer.modifiers = modifiers;
    _isPresent = true;
}

void PointerRouter::press()
{
    // A press whose release never came is cancelled first, so that presses do not overlap.
    endPress(Ending::Cancelled);
    const Path path = pathUnderPointer();
    hoverOver(path);
    _pointer.isDown = true;
    _pointer.pressPosition = _pointer.stagePosition;
    _pressed = path;

    // The path begins at the innermost element, so the nearest one that takes the focus gets it,
    // and has it before the listeners hear of the press.
    const auto focusable = std::ranges::find_if(path, [](const auto& stop) { return stop && stop->focusEnabled(); });
    if (focusable != path.end())
        (*focusable)->setFocus();
    sendAlong(path, MouseEvent::MOUSE_DOWN);
}

void PointerRouter::move()
{
    const Path path = _isCaptured ? _pressed : pathUnderPointer();
    hoverOver(path);
    sendAlong(path, MouseEvent::MOUSE_MOVE);
    // This is tested after the move was sent, because a listener may have ended the press. The
    // drag goes to where the press began, not to what is now under the pointer.
    if (_pointer.isDown)
        sendAlong(_pressed, MouseEvent::DRAG);
}

// Ends a press once; a call without one does nothing. The order is roll-outs, mouse up, drag end,
// release outside and click.
void PointerRouter::endPress(Ending ending)
{
    if (!_pointer.isDown)
        return;
    const bool mayClick = ending == Ending::Released && !_isCaptured;
    // Without a possible click the path stays empty, so the hover is cleared, all pressed elements
    // count as released outside, and none is shared for a click.
    const Path released = mayClick ? pathUnderPointer() : Path();
    hoverOver(released);
    const Path pressed = std::exchange(_pressed, {});
    _pointer.isDown = false;

    // Listeners on the stage count on a release for every press, so a gesture that is no click has one too.
    sendAlong(mayClick ? released : _isCaptured ? pressed : pathFrom(&_stage), MouseEvent::MOUSE_UP);
    sendAlong(pressed, MouseEvent::DRAG_END);
    // The capture is lifted only now, so listeners to the two events above can still ask for the
    // captor.
    _isCaptured = false;
    _captor = nullptr;
    sendToEach(pressed, released, MouseEvent::RELEASE_OUTSIDE);

    // The click goes to the innermost element that was both pressed and released on. A press on a
    // button's label and a release on its icon click the button.
    const auto shared = std::ranges::find_if(pressed, [&](const auto& stop) { return stop && isOn(released, stop); });
    sendAlong(Path(shared, pressed.end()), MouseEvent::CLICK);

    // A lifted finger hovers over nothing, while a mouse still rests on something.
    if (_pointer.isTouch)
        leave();
    else
        updateHover();
}

void PointerRouter::leave()
{
    _isPresent = false;
    hoverOver({});
}

PointerRouter::Path PointerRouter::pathFrom(DisplayObject* element) const
{
    Path path;
    // A floating element is followed directly by the stage, so its events pass by the parents that
    // it has in the tree.
    for (; element; element = element->floating() ? &_stage : element->parentElement())
        path.emplace_back(element);
    return path;
}

PointerRouter::Path PointerRouter::pathUnderPointer() const
{
    return pathFrom(_stage.elementUnder(_pointer.stagePosition));
}

void PointerRouter::hoverOver(const Path& path)
{
    // The new path is stored before any event is sent, so a listener that causes another change
    // has it compared with the current state. Elements on both paths hear nothing; roll-outs run
    // from the inside out and roll-overs from the outside in.
    const Path before = std::exchange(_hovered, path);
    sendToEach(before, path, MouseEvent::ROLL_OUT);
    sendToEach(Path(path.rbegin(), path.rend()), before, MouseEvent::ROLL_OVER);
}

void PointerRouter::sendToEach(const Path& path, const Path& except, EventType<MouseEvent> type)
{
    for (const auto& stop : path) {
        if (!stop || isOn(except, stop))
            continue;
        MouseEvent event(type, _pointer);
        // Each element on the path gets an event of its own, so none may bubble, or ancestors
        // would hear it repeatedly.
        event.stopPropagation();
        stop->dispatchEvent(event);
    }
}

/// An element that has left the stage leaves the event to its nearest former ancestor, so a gesture outlives the row
/// that it began on.
void PointerRouter::sendAlong(const Path& path, EventType<MouseEvent> type)
{
    const auto target = std::ranges::find_if(path, [](const auto& stop) { return stop && stop->stage(); });
    if (target != path.end())
        (*target)->dispatchEvent(MouseEvent(type, _pointer));
}

} // namespace ry
