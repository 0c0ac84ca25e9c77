/*
 * Turns pointer events into skin states and `BUTTON_DOWN`. Two flags, held and hovered, decide the
 * state together with `enabled`. A press starts the repeat timer if wanted; the end of the drag, a
 * change of being on screen or disabling ends the hold.
 */
#include "ryToolkit/controls/Button.h"

#include "ryToolkit/events/MouseEvent.h"

namespace ry {

namespace {

constexpr std::chrono::milliseconds repeatDelay{500};
constexpr std::chrono::milliseconds repeatInterval{50};

} // namespace

Button::Button()
{
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { setHovered(true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { setHovered(false); });
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button::press);
    addEventListener(MouseEvent::DRAG_END, this, &Button::release);
    addEventListener(DisplayEvent::ON_SCREEN_CHANGE, this, &Button::release);
}

void Button::setLabel(const QString& label)
{
    _label = label;
    if (labelDisplay)
        labelDisplay->setText(label);
}

void Button::setEnabled(bool enabled)
{
    if (!enabled) {
        _hovered = false;
        release();
    }
    Skinnable::setEnabled(enabled);
}

State Button::skinState() const
{
    if (!enabled())
        return State::disabled;
    if (_held && (_hovered || _staysDown))
        return State::down;
    return _hovered ? State::over : State::up;
}

void Button::partAdded(const Part& part)
{
    Skinnable::partAdded(part);
    if (part.is(labelDisplay))
        labelDisplay->setText(_label);
}

void Button::press()
{
    _held = true;
    // A press counts as hovering, so the button looks down even if no roll-over came first.
    setHovered(true);
    if (_autoRepeat)
        _repeater.startOnce(repeatDelay);
    dispatchEvent(BUTTON_DOWN);
}

void Button::release()
{
    _repeater.stop();
    // Several events lead here, so the skin is updated only if the button was held.
    if (std::exchange(_held, false))
        updateSkinState();
}

void Button::repeat()
{
    // Restarted before the dispatch, so that a listener which disables the button also stops the
    // timer.
    _repeater.startOnce(repeatInterval);
    // With the pointer outside, the timer runs on silently and the events resume when it returns.
    if (_hovered)
        dispatchEvent(BUTTON_DOWN);
}

void Button::setHovered(bool hovered)
{
    _hovered = hovered;
    updateSkinState();
}

} // namespace ry
