/*
 * Chooses the characters on the keys and the field that is typed into. The shift and caps buttons
 * hold the letter case themselves: their toggled state is read whenever the keys are labelled, so
 * each change of it is followed by `labelKeys`. The visibility of the multi-line group likewise
 * serves as the record of which input is active.
 */
#include "ryPopUps/RyPopUpKeyboard.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryPlatform/translation/TranslationManager.h"

namespace ry {

namespace {

constexpr auto builtInSmallLayout = "1234567890qwertzuiopüßasdfghjklöäyxcvbnm,.-?*@";
constexpr auto builtInCapitalLayout = "1234567890QWERTZUIOPÜ/ASDFGHJKLÖÄYXCVBNM;:_!#@";

QString layoutText(const QString& key, const QString& builtIn)
{
    return TranslationManager::instance().getString(TranslationManager::shellBundle, key).value_or(builtIn);
}

bool isOn(const RyButton* key)
{
    return key && key->isToggled();
}

void turn(RyButton* key, bool on)
{
    if (key)
        key->setIsToggled(on);
}

} // namespace

RyPopUpKeyboard::RyPopUpKeyboard()
{
    useSkin("RyPopUpKeyboardSkin");
}

void RyPopUpKeyboard::initStructure(const XML& structure)
{
    KeysPopUp::initStructure(structure);
    _smallLayout = layoutText("KEYBOARDLAYOUT", builtInSmallLayout);
    _capitalLayout = layoutText("KEYBOARDCAPLAYOUT", builtInCapitalLayout);
    if (buttonSpace)
        buttonSpace->setLabel(" ");
    if (buttonEnter)
        buttonEnter->setLabel("\n");

    const QString shiftMode = structure.child("shiftMode").text();
    // Both toggles are set each time, so a structure without a mode clears what the last use left
    // on. The keys are labelled after this, since `keyLabel` reads both toggles and the layouts.
    turn(buttonShift, shiftMode == "shift");
    turn(buttonCaps, shiftMode == "caps");
    labelKeys();
    if (!structure)
        return;

    const bool multiline = structure.child("multiline").isTrue();
    multilineGroup->setShown(multiline);
    inputMultiline->setShown(multiline);
    inputSingleline->setShown(!multiline);
    inputSingleline->setDisplayAsPassword(structure.child("displayAsPassword").isTrue());
    show(textOf(structure));
}

bool RyPopUpKeyboard::isMultiline() const
{
    return multilineGroup && multilineGroup->visible();
}

TextField* RyPopUpKeyboard::activeInput() const
{
    if (isMultiline())
        return inputMultiline;
    return inputSingleline;
}

QString RyPopUpKeyboard::keyLabel(int index) const
{
    // Shift and caps lock cancel each other out: with both on, the small layout shows.
    return characterAt(isOn(buttonShift) != isOn(buttonCaps) ? _capitalLayout : _smallLayout, index, "a");
}

void RyPopUpKeyboard::edit(EditedText& edited, RyButton& key)
{
    // A key without an id types its label. Space and Enter have ids but do the same, with the
    // labels set in `initStructure`.
    if (key.id().isEmpty() || &key == buttonSpace || &key == buttonEnter) {
        edited.type(key.label());
        // Shift holds for one typed character, while caps lock stays on.
        if (isOn(buttonShift)) {
            turn(buttonShift, false);
            labelKeys();
        }
    } else if (&key == buttonShift || &key == buttonCaps) {
        labelKeys();
    } else {
        KeysPopUp::edit(edited, key);
    }
}

} // namespace ry
