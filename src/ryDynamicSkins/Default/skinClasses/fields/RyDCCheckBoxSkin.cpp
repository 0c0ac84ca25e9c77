/*
 * Adds a toggle button and a separate tick image to a form row, both with the same icon, and
 * disables the button along with the field.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCCheckBoxSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyIconImage.h"

namespace ry {

RyDCCheckBoxSkin::RyDCCheckBoxSkin()
{
    const auto tick = Style::dynamicIcon("Input_CheckBox");
    _button = body().add<RyButton>("itemButton", tick, Style::dynamicSkin("RyButtonCheckBoxSkin"),
                                   Style::dynamicColorUp("textInputColorBackground"));
    _button->setToggle(true);
    _check = body().add<RyIconImage>("itemValueCheck", tick);
}

qreal RyDCCheckBoxSkin::placeButtons()
{
    const qreal side = buttonHeight();
    placeAtEnd(*_button, side);
    placeAtEnd(*_check, side);
    // Button and tick lie on the same square, so together they take the room of one.
    return side;
}

void RyDCCheckBoxSkin::stateChanged()
{
    _button->setEnabled(!isIn(State::disabled));
}

} // namespace ry
