/*
 * Turns pointer events, selection and the disabled flag into one skin state. The pointer handler
 * only records flags and asks for a layout; `layOut` then picks the row's background colour and
 * evaluates the state before the base class lays out. Theming happens once, when data arrives and
 * the parent can supply a refresh function.
 */
#include "ryComponents/lists/RyItemRendererBase.h"

#include "ryToolkit/events/MouseEvent.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {
    {Style::dynamicBorderColor, Style::borderColor},
    {Style::dynamicBackgroundColor, Style::backgroundColor},
    {Style::dynamicSelectedColor, Style::selectedColor},
    {Style::dynamicPressedColor, Style::pressedColor},
    {Style::dynamicHoveredColor, Style::hoveredColor},
    {Style::dynamicDisabledColor, Style::disabledColor},
    {Style::dynamicAlternateBackgroundColors, Style::alternateBackgroundColors},
};

constexpr EventType<MouseEvent> pointerEvents[] = {
    MouseEvent::ROLL_OVER,
    MouseEvent::ROLL_OUT,
    MouseEvent::MOUSE_DOWN,
    MouseEvent::DRAG_END,
};

} // namespace

RyItemRendererBase::RyItemRendererBase()
{
    useKeys(keys);
    Skinnable::setCurrentState(State::normal);
    for (const auto type : pointerEvents)
        addEventListener(type, this, &RyItemRendererBase::followPointer);
}

void RyItemRendererBase::destroy()
{
    for (const auto type : pointerEvents)
        removeEventListener(type, this, &RyItemRendererBase::followPointer);
}

void RyItemRendererBase::followPointer(const Event& event)
{
    // Hovering and holding are tracked apart: a row pressed and then left keeps `_held` until
    // `DRAG_END`, so it shows `down` again if the pointer returns before that.
    if (event.type() == MouseEvent::ROLL_OVER.name || event.type() == MouseEvent::ROLL_OUT.name)
        _hovered = event.type() == MouseEvent::ROLL_OVER.name;
    else
        _held = event.type() == MouseEvent::MOUSE_DOWN.name;
    invalidateLayout();
}

void RyItemRendererBase::setDisabeld(bool disabled)
{
    _disabled = disabled;
    evaluateState();
}

void RyItemRendererBase::setCurrentState(State state)
{
    // Each layout sets the state, so asking for another regardless would never end.
    if (state != currentState())
        invalidateLayout();
    Themed::setCurrentState(state);
}

void RyItemRendererBase::dataChanged()
{
    // While the parent has no refresh function, the renderer falls back to `normal` and tries
    // again at the next data. Once themed, it no longer looks for the function, and later data
    // just resets the state.
    const auto* parent = _skinUpdated ? nullptr : dynamic_cast<const IDynamicSkinComponent*>(parentElement());
    const RefreshSkinFunction refresh = parent ? parent->refreshSkinFunction() : nullptr;
    if (!refresh)
        return setCurrentState(State::normal);
    // Set before the call, so that data changing during the refresh does not start a second one.
    _skinUpdated = true;
    refresh(*this);
}

void RyItemRendererBase::layOut(QSizeF size)
{
    alternateBackground();
    evaluateState();
    Themed::layOut(size);
}

void RyItemRendererBase::evaluateState()
{
    // The order is the priority: `disabled` wins even with manual states, which otherwise leave
    // the state alone, and a hovered row shows `hovered` or `down` even when it is selected.
    if (_disabled)
        setCurrentState(State::disabled);
    else if (_manualStates)
        return;
    else if (_hovered)
        setCurrentState(_held ? State::down : State::hovered);
    else
        setCurrentState(selected() ? State::selected : State::normal);
}

void RyItemRendererBase::alternateBackground()
{
    const auto colors = style(Style::alternateBackgroundColors);
    if (!colors)
        return;
    // With two colours, the item at index 3 takes 3 % 2 = 1, the second one. The check for an
    // empty list also keeps the remainder from dividing by 0. When the style is not set at all,
    // the background colour is left as it is.
    if (colors->isEmpty() || itemIndex() < 0)
        clearStyle(Style::backgroundColor);
    else
        setStyle(Style::backgroundColor, colors->at(itemIndex() % colors->size()));
}

} // namespace ry
