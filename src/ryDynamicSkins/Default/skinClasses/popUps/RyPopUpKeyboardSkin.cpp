#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpKeyboardSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

namespace {

constexpr int keysAcrossSpace = 6;
constexpr int keysAcross = 12;
/// The space key keeps its width, and then spans this many slim keys.
constexpr int slimKeysAcrossSpace = 9;
/// In multiples of the font size. With less room, square keys would be scaled down too far to tap.
constexpr qreal roomForSquareKeys = 22;

// The keys of a slim line ask for more than all of it, and so share it in this proportion.
constexpr qreal slimKeyPercent = 40;
constexpr qreal wideSlimKeyPercent = 85;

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
    _wideKeys.push_back(addDeleteKey(digits));

    addCharacterKeys(addLine(column), 12);

    HGroup& middle = addLine(column);
    addKey(middle, "buttonCaps", "PopUp_Keyboard_CapsLock")->setToggle(true);
    addCharacterKeys(middle, 11);

    HGroup& lower = addLine(column);
    RyButton* shift = addKey(lower, "buttonShift", "PopUp_Keyboard_Shift");
    shift->setToggle(true);
    _wideKeys.push_back(shift);
    addCharacterKeys(lower, 10);

    HGroup& bottom = addLine(column);
    addCharacterKeys(bottom, 3);
    _space = bottom.add<RyButton>("buttonSpace");

    _spareLine = column.add<HGroup>(With::fullWidth, With::gap(keyGap));
    addCaretKeys(*_spareLine);
    addButtonClose(*_spareLine);
    for (DisplayObject* key : _spareLine->elements())
        _movingKeys.push_back(key);
}

void RyPopUpKeyboardSkin::applySizes(const Sizes& sizes)
{
    KeysPopUpSkin::applySizes(sizes);
    _inputMultiline->setHeight(sizes.times(6.5));
    _enter->setWidth(sizes.button());
    for (RyButton* key : {_up, _down})
        key->setSize(sizes.button(), sizes.button());
    arrangeKeys();
}

void RyPopUpKeyboardSkin::layOut(QSizeF size)
{
    const bool isSlim = roomForBody().width() < sizes().times(roomForSquareKeys) && size.width() < size.height();
    if (std::exchange(_isSlim, isSlim) != isSlim)
        arrangeKeys();
    KeysPopUpSkin::layOut(size);
}

void RyPopUpKeyboardSkin::arrangeKeys()
{
    const qreal side = sizes().button();
    const auto sizeKey = [this, side](DisplayObject& key, Length percent) {
        key.setSize(side, side);
        key.setPercentWidth(percent);
        key.setMinWidth(_isSlim ? 0 : side);
    };

    _spareLine->setShown(_isSlim);
    for (DisplayObject* key : _movingKeys) {
        (_isSlim ? _spareLine : lines().back())->addElement(key);
        sizeKey(*key, key == _movingKeys.back() ? wideSlimKeyPercent : slimKeyPercent);
    }
    for (const HGroup* line : lines()) {
        for (DisplayObject* key : line->elements())
            sizeKey(*key, _isSlim ? Length(slimKeyPercent) : Length());
    }
    for (DisplayObject* key : _wideKeys)
        key->setPercentWidth(_isSlim ? wideSlimKeyPercent : 100);

    const qreal spaceWidth = keysAcrossSpace * (side + keyGap) - keyGap;
    const qreal slimLineWidth = (spaceWidth + keyGap) * keysAcross / slimKeysAcrossSpace - keyGap;
    _space->setWidth(spaceWidth);
    innerGroup()->setWidth(_isSlim ? Length(slimLineWidth + 2 * sizes().margin()) : Length());
}

} // namespace ry
