#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/text/EditableText.h"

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
    return size.width() - squareAtEnd(size).left();
}

qreal RyDCInputSkin::editorNeed() const
{
    // The room for the caret, and for the rounding of the text's own layout.
    constexpr qreal slack = 2;
    const EditableText* display = _input->textDisplay;
    if (!display || !_input->visible() || !_input->includeInLayout())
        return 0;
    const QMarginsF inner = display->padding();
    const qreal insets = display->left().value_or(0) + display->right().value_or(0) + inner.left() + inner.right();
    return TextFormat::of(*display).widthOf(_input->text()) + insets + slack;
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
