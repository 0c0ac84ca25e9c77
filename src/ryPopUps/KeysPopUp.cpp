/*
 * Edits the active input's text with on-screen keys. `useKey` goes through `editInput`, which
 * reads text and selection from the input, lets `edit` change them and puts them back with `show`.
 * The input holds the only lasting state, so what a hardware keyboard typed between two clicks is
 * kept.
 */
#include "ryPopUps/KeysPopUp.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/text/TextField.h"

namespace ry {

QString KeysPopUp::getValueAsText() const
{
    const TextField* input = activeInput();
    return input ? input->text() : QString();
}

QString KeysPopUp::characterAt(const QString& layout, int index, const QString& fallback)
{
    if (layout.isEmpty())
        return fallback;
    // UTF-32 has one unit for each code point, so the index never lands in the middle of a
    // surrogate pair.
    const std::u32string characters = layout.toStdU32String();
    return index < std::ssize(characters) ? QString::fromUcs4(&characters[index], 1) : QString();
}

void KeysPopUp::labelKeys()
{
    if (innerGroup)
        setKeys(*innerGroup, 0);
}

int KeysPopUp::setKeys(DisplayObject& container, int index)
{
    for (DisplayObject* element : container.elements()) {
        // A button with an id takes no index, so the numbering runs on past it and through nested
        // groups.
        if (auto* key = dynamic_cast<RyButton*>(element); key && key->id().isEmpty())
            key->setLabel(keyLabel(index++));
        else if (dynamic_cast<Group*>(element))
            index = setKeys(*element, index);
    }
    return index;
}

EditedText KeysPopUp::textOf(const XML& structure)
{
    EditedText edited{structure.child("value").text()};
    // `select` needs the text in place, since it clamps both positions to it.
    edited.select(structure.child("selectionStart").toInt(), structure.child("selectionEnd").toInt());
    return edited;
}

void KeysPopUp::show(const EditedText& edited)
{
    TextField* input = activeInput();
    // The text goes in first because the range counts positions in it.
    input->setText(edited.text);
    input->setFocus();
    input->selectRange(edited.anchor, edited.active);
}

void KeysPopUp::useKey(RyButton& key)
{
    editInput([this, &key](EditedText& edited) { edit(edited, key); });
}

void KeysPopUp::editInput(const std::function<void(EditedText&)>& change)
{
    const TextField* input = activeInput();
    EditedText edited{input->text()};
    edited.select(input->selectionAnchorPosition(), input->selectionActivePosition());
    change(edited);
    show(edited);
}

void KeysPopUp::edit(EditedText& edited, RyButton& key)
{
    // A button with an unknown id changes nothing here, which leaves its edit to an override.
    if (key.id().isEmpty())
        edited.type(key.label());
    else if (&key == buttonDelete)
        edited.deleteBackwards();
    else if (&key == buttonLeft)
        edited.moveLeft();
    else if (&key == buttonRight)
        edited.moveRight();
}

} // namespace ry
