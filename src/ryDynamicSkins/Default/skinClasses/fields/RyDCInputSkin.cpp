/*
 * Combines a text input with a square button at the end of a split row. The input reports the
 * width of its text, and any property change on it asks for a new layout, in which the base class
 * divides the row again.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryToolkit/events/PropertyChangeEvent.h"

namespace ry {

RyDCInputSkin::RyDCInputSkin()
    : _input(addEditor<RyTextInput>("itemInput"))
    , _button(add<RyButton>("itemButton"))
{
    // A longer text may need room from the label.
    _input->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &RyDCInputSkin::invalidateLayout);
}

qreal RyDCInputSkin::editorInset(QSizeF size) const
{
    if (!_button->visible())
        return SplitRowSkin::editorInset(size);
    // The input ends where the button begins: in a row 300 wide with the square from 250 to 290,
    // the inset is 50.
    return size.width() - squareAtEnd(size).left();
}

qreal RyDCInputSkin::editorNeed() const
{
    // A hidden input claims no width from the label.
    return _input->visible() && _input->includeInLayout() ? widthToShowText(*_input) : 0;
}

void RyDCInputSkin::placeParts(QSizeF size)
{
    _button->setLayoutBounds(squareAtEnd(size));
    SplitRowSkin::placeParts(size);
}

void RyDCInputSkin::stateChanged()
{
    _input->setEnabled(!isIn(State::disabled));
    _button->setEnabled(!isIn(State::disabled));
}

} // namespace ry
