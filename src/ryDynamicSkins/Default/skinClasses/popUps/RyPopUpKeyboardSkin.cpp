#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpKeyboardSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

namespace {

constexpr int keysAcrossSpace = 6;

} // namespace

RyPopUpKeyboardSkin::RyPopUpKeyboardSkin()
{
    addInputs();
    addKeyLines();
}

void RyPopUpKeyboardSkin::addInputs()
{
    // The keys decide how wide the box is, however long the text.
    const auto fillsLine = [](DisplayObject& input) { configure(input, With::fullWidth, With::minWidth(0)); };
    lineInput().add<RyTextInput>("inputSingleline", fillsLine, Style::borderFocus(true));
    _inputMultiline =
        lineInput().add<RyTextArea>("inputMultiline", fillsLine, Style::borderFocus(true), With::shown(false));
    auto* multilineGroup = lineInput().add<VGroup>("multilineGroup", With::fullHeight, With::shown(false));
    // The dialog gives these two no function, so they stay hidden unless a subclass of it does and shows them.
    _up = addKey(*multilineGroup, "buttonUp", "PopUp_Keyboard_Arrow", -90);
    _down = addKey(*multilineGroup, "buttonDown", "PopUp_Keyboard_Arrow", 90);
    _up->setShown(false);
    _down->setShown(false);
    _enter = addKey(*multilineGroup, "buttonEnter", "PopUp_Keyboard_Enter");
    _enter->setPercentHeight(100);
}

void RyPopUpKeyboardSkin::addKeyLines()
{
    auto& column = *keyboardGroup().add<VGroup>(With::fullWidth, With::gap(keyGap));

    HGroup& digits = addLine(column);
    addCharacterKeys(digits, 10);
    addDeleteKey(digits)->setPercentWidth(100);

    addCharacterKeys(addLine(column), 12);

    HGroup& middle = addLine(column);
    addKey(middle, "buttonCaps", "PopUp_Keyboard_CapsLock")->setToggle(true);
    addCharacterKeys(middle, 11);

    HGroup& lower = addLine(column);
    RyButton* shift = addKey(lower, "buttonShift", "PopUp_Keyboard_Shift");
    shift->setToggle(true);
    shift->setPercentWidth(100);
    addCharacterKeys(lower, 10);

    HGroup& bottom = addLine(column);
    addCharacterKeys(bottom, 3);
    _space = bottom.add<RyButton>("buttonSpace");
    addCaretKeys(bottom);
    addButtonClose(bottom);
}

void RyPopUpKeyboardSkin::applySizes(const Sizes& sizes)
{
    KeysPopUpSkin::applySizes(sizes);
    _inputMultiline->setHeight(sizes.times(6.5));
    _enter->setWidth(sizes.button());
    for (RyButton* key : {_up, _down})
        key->setSize(sizes.button(), sizes.button());
    _space->setWidth(keysAcrossSpace * sizes.button() + (keysAcrossSpace - 1) * keyGap);
}

} // namespace ry
