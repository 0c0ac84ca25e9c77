/*
 * Turns the lengths of content and viewport into a range of values and a thumb size, and presses
 * on the buttons and the track into changes of the value. `setLengths` and a change of the
 * interaction mode both go through `updateRange`, while `travel`, which leaves out the touch
 * overshoot, decides whether there is anything to scroll.
 */
#include "ryToolkit/scrolling/ScrollBar.h"

#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal defaultStep = 40;

} // namespace

ScrollBar::ScrollBar(Axis axis)
    : Range(axis)
{
    setStepSize(defaultStep);
    updateRange();
}

void ScrollBar::setLengths(qreal content, qreal viewport)
{
    if (content == _content && viewport == _viewport)
        return;
    const State before = skinState();
    _content = content;
    _viewport = viewport;
    updateRange();
    if (skinState() != before)
        updateSkinState();
}

void ScrollBar::updateRange()
{
    // With content 1000 and viewport 200, touch gives -200 to 1000 and the mouse 0 to 800.
    if (style(Style::interactionMode) == InteractionMode::Touch)
        setRange(-_viewport, _content);
    else
        setRange(0, travel().last);
}

Range::Span ScrollBar::travel() const
{
    return {0, std::max(0.0, _content - _viewport)};
}

qreal ScrollBar::thumbLength(qreal trackLength) const
{
    // A track of 300 with content 1000 and viewport 200 gives 60. Content that fits takes the
    // whole track, which also keeps a content length of 0 out of the division.
    const qreal proportional = _content > _viewport ? trackLength * _viewport / _content : trackLength;
    return std::min(std::max(proportional, thumb->minimumSize(axis())), trackLength);
}

State ScrollBar::skinState() const
{
    return enabled() && travel().last <= 0 ? State::inactive : Range::skinState();
}

void ScrollBar::partAdded(const Part& part)
{
    Range::partAdded(part);
    if (part.is(decrementButton)) {
        stepWith(*decrementButton, -1);
    } else if (part.is(incrementButton)) {
        stepWith(*incrementButton, 1);
    } else if (part.is(track)) {
        track->setAutoRepeat(true);
        track->addEventListener(Button::BUTTON_DOWN, this, &ScrollBar::turnPage);
        track->addEventListener(MouseEvent::DRAG_END, this, [this] { _pageDirection = 0; });
    }
}

void ScrollBar::styleChanged(const StyleChange& change)
{
    Range::styleChanged(change);
    if (change.affects(Style::interactionMode))
        updateRange();
}

void ScrollBar::stepWith(Button& button, int direction)
{
    button.setAutoRepeat(true);
    button.addEventListener(Button::BUTTON_DOWN, this,
                            [this, direction] { changeValue(value() + direction * stepSize()); });
}

int ScrollBar::directionOfPointer() const
{
    if (!thumb)
        return 0;
    const qreal pointer = geometry::along(axis(), thumb->mousePosition());
    if (pointer < 0)
        return -1;
    return pointer > geometry::along(axis(), thumb->size()) ? 1 : 0;
}

void ScrollBar::turnPage()
{
    // A held track pages one way only, until the thumb has reached the pointer.
    const int direction = directionOfPointer();
    if (_pageDirection == 0)
        _pageDirection = direction;
    // When a page carries the thumb past the pointer, the direction turns from 1 to -1 and no
    // longer matches, so the thumb does not swing back.
    if (direction == _pageDirection)
        changeValue(value() + direction * _viewport);
}

} // namespace ry
