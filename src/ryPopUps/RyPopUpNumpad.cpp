#include "ryPopUps/RyPopUpNumpad.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryPlatform/translation/TranslationManager.h"

namespace ry {

namespace {

constexpr QChar minus = u'-';

void prepend(EditedText& edited, QChar character)
{
    edited.text.prepend(character);
    edited.select(edited.low() + 1, edited.high() + 1);
}

void toggleMinus(EditedText& edited)
{
    if (!edited.text.startsWith(minus))
        return prepend(edited, minus);
    edited.text.remove(0, 1);
    edited.select(edited.low() - 1, edited.high() - 1);
}

} // namespace

RyPopUpNumpad::RyPopUpNumpad()
    : _layout(
        TranslationManager::instance().getString(TranslationManager::shellBundle, "NUMPADLAYOUT").value_or(QString()))
{
    useSkin("RyPopUpNumpadSkin");
}

void RyPopUpNumpad::initStructure(const XML& structure)
{
    KeysPopUp::initStructure(structure);
    labelKeys();
    if (!structure)
        return;

    if (buttonDecimal)
        buttonDecimal->setShown(structure.child("allowDecimal").isTrue());
    if (buttonMinus)
        buttonMinus->setShown(structure.child("allowMinus").isTrue());
    input->setDisplayAsPassword(structure.child("displayAsPassword").isTrue());
    input->addEventListener(Event::CHANGE, this, &RyPopUpNumpad::updateDecimalKey);

    EditedText edited = textOf(structure);
    mark(edited);
    show(edited);
    updateDecimalKey();
}

TextField* RyPopUpNumpad::activeInput() const
{
    return input;
}

QString RyPopUpNumpad::keyLabel(int index) const
{
    return characterAt(_layout, index, "0");
}

void RyPopUpNumpad::mark(EditedText& edited) const
{
    const int first = edited.text.startsWith(minus) ? 1 : 0;
    edited.select(std::max(edited.low(), first), std::max(edited.high(), first));
}

void RyPopUpNumpad::edit(EditedText& edited, RyButton& key)
{
    if (key.id().isEmpty() || &key == buttonDecimal) {
        mark(edited);
        edited.type(key.label());
        if (&key == buttonDecimal && edited.text.startsWith(key.label()))
            prepend(edited, u'0');
    } else if (&key == buttonMinus) {
        toggleMinus(edited);
    } else {
        KeysPopUp::edit(edited, key);
    }
}

void RyPopUpNumpad::useKey(RyButton& key)
{
    KeysPopUp::useKey(key);
    updateDecimalKey();
}

void RyPopUpNumpad::updateDecimalKey()
{
    if (buttonDecimal)
        buttonDecimal->setEnabled(!input->text().contains(buttonDecimal->label()));
}

} // namespace ry
