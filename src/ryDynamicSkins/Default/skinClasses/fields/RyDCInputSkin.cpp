#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

RyDCInputSkin::RyDCInputSkin()
    : _input(addEditor<RyTextInput>("itemInput"))
    , _button(add<RyButton>("itemButton"))
{
}

qreal RyDCInputSkin::editorInset(QSizeF size) const
{
    if (!_button->visible())
        return SplitRowSkin::editorInset(size);
    return size.width() - squareAtEnd(size).left();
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
