/*
 * Keeps a button's look in step with the pointer and with whether it is pressed, toggled or
 * enabled. Mouse events of the click body, which may be another object, pick a state for the
 * pointer or for rest, and setCurrentState replaces any choice by the disabled state while the
 * button is not enabled. The label text and the icon source are held by the button itself, so that
 * parts which the skin adds later can be filled from it.
 */
#include "ryComponents/buttons/RyButton.h"

#include "ryComponents/buttons/ButtonKeys.h"

#include <QVariant>

namespace ry {

RyButton::RyButton()
{
    useKeys(buttonKeys);
    useSkin(QStringLiteral("RyButtonSkin"));
    configure(*this, Style::alphaBackground(1), Style::maxDisplayedLines(1), Style::iconOffsetX(0),
              Style::iconOffsetY(0));
    setMouseChildren(false);
    setClickBody(this);
    addEventListener(SKIN_CLASS_UPDATED, this, &RyButton::restoreContentColor);
}

void RyButton::setLabel(const QString& label)
{
    _label = label;
    if (buttonLabel)
        buttonLabel->setText(label);
}

void RyButton::setIsToggled(bool toggled)
{
    // Past this check the old value is certain to be the opposite of the new one, which the
    // property change below relies on.
    if (toggled == _isToggled)
        return;
    _isToggled = toggled;
    showAtRest();
    dispatchPropertyChange("isToggled", !toggled, toggled);
}

void RyButton::setClickBody(EventDispatcher* body)
{
    // One list serves both adding and removing, so that a former body loses exactly the listeners
    // it was given.
    const auto forEachListener = [](const auto& visit) {
        visit(MouseEvent::ROLL_OVER, &RyButton::showUnderPointer);
        visit(MouseEvent::ROLL_OUT, &RyButton::showAtRest);
        visit(MouseEvent::MOUSE_DOWN, &RyButton::press);
        visit(MouseEvent::RELEASE_OUTSIDE, &RyButton::release);
        visit(MouseEvent::CLICK, &RyButton::click);
    };

    if (_clickBody)
        forEachListener([this](auto type, auto handler) { _clickBody->removeEventListener(type, this, handler); });
    _clickBody = body;
    if (_clickBody)
        forEachListener([this](auto type, auto handler) { _clickBody->addEventListener(type, this, handler); });
}

void RyButton::setEnabled(bool enabled)
{
    Themed::setEnabled(enabled);
    if (!enabled)
        release();
    // Comes after the new value is stored, because setCurrentState reads it: the same call shows
    // the disabled state or brings back the up or toggled one.
    showAtRest();
}

void RyButton::setCurrentState(State state)
{
    Themed::setCurrentState(enabled() ? state : State::disabled);
}

void RyButton::destroy()
{
    if (buttonLabel)
        buttonLabel->destroy();
    if (buttonIcon)
        buttonIcon->destroy();
    buttonLabel.reset();
    buttonIcon.reset();
    // The body may be another object that lives on, so its listeners to this button are removed.
    setClickBody(nullptr);
}

void RyButton::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(buttonLabel)) {
        buttonLabel->copyStyle(Style::dynamicColor, *this);
        buttonLabel->copyStyle(Style::translation, *this);
        // Brings in a text that was set while there was no label part.
        buttonLabel->setText(_label);
    } else if (part.is(buttonIcon) && ownStyle(Style::source)) {
        // Covers a source set before the icon existed; styleSet covers one that is set later.
        buttonIcon->copyStyle(Style::source, *this);
    }
}

void RyButton::styleSet(const StyleId& style)
{
    Themed::styleSet(style);
    if (style == Style::source && buttonIcon)
        buttonIcon->copyStyle(Style::source, *this);
}

void RyButton::showAtRest()
{
    setCurrentState(_isToggled ? State::toggled : State::up);
}

void RyButton::showUnderPointer()
{
    if (_isPressed)
        setCurrentState(_isToggled ? State::toggledDown : State::down);
    else
        setCurrentState(_isToggled ? State::toggledOver : State::over);
}

void RyButton::press()
{
    // A press on a disabled button is not remembered, so it cannot show as down later.
    _isPressed = enabled();
    showUnderPointer();
}

void RyButton::click(const MouseEvent& event)
{
    release();
    if (!enabled())
        return;

    if (_toggle) {
        // Flipped before the event, so that a listener sees the new value and may set it back, as
        // a container does that keeps one button on.
        _isToggled = !_isToggled;
        showUnderPointer();
        dispatchEvent(Event::CHANGE);
        return;
    }
    setCurrentState(State::over);
    // When the button is its own body, its listeners already get the original click. With another
    // body, the click is repeated as the button's own only if it hit the body itself and not
    // something inside it.
    if (_clickBody != this && event.target() == _clickBody)
        dispatchEvent(MouseEvent(MouseEvent::CLICK, event.pointer));
}

/// A refresh gives the label and the icon the colour of the up set, whatever the state. The next layout puts it right.
void RyButton::restoreContentColor()
{
    if (skin())
        skin()->invalidateLayout();
}

} // namespace ry
