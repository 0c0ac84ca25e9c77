/*
 * Edits a number as text, from the pad's keys and from a keyboard alike. Pad keys come in through
 * `edit`, and typed or pasted characters through `keyboardHandler` and `type`; both ways end in
 * the same helpers for digits, separator and minus. The selection is kept behind a leading minus,
 * and the decimal key is enabled according to the text after each change.
 */
#include "ryPopUps/RyPopUpNumpad.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryToolkit/events/KeyboardEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

namespace ry {

namespace {

constexpr QChar minus = u'-';

/// Whether the key puts a character into the text, rather than moving or deleting or being a shortcut.
bool typesCharacter(const KeyboardEvent& key)
{
    constexpr Qt::KeyboardModifiers shortcuts = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.text.size() == 1 && key.text.front().isPrint() && !(key.modifiers & shortcuts);
}

bool pastes(const KeyboardEvent& key)
{
    // Keys of the number block carry an extra modifier, which would keep them from matching a
    // paste shortcut.
    const QKeySequence pressed(QKeyCombination(key.modifiers & ~Qt::KeypadModifier, Qt::Key(key.key)));
    return QKeySequence::keyBindings(QKeySequence::Paste).contains(pressed);
}

void prepend(EditedText& edited, QChar character)
{
    edited.text.prepend(character);
    // Both ends move along with the text: a caret at 2 in "12" is at 3 in "-12".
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
    // Marked before it is shown, so that the first digit does not replace or precede a minus.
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
    // In "-5" with everything selected, 0 to 2 becomes 1 to 2, and the minus is kept.
    edited.select(std::max(edited.low(), first), std::max(edited.high(), first));
}

void RyPopUpNumpad::edit(EditedText& edited, RyButton& key)
{
    // Keys without an id are those whose label is typed.
    if (key.id().isEmpty())
        typeDigit(edited, key.label());
    else if (&key == buttonDecimal)
        typeSeparator(edited);
    else if (&key == buttonMinus)
        toggleMinus(edited);
    else
        KeysPopUp::edit(edited, key);
}

void RyPopUpNumpad::typeDigit(EditedText& edited, const QString& digit) const
{
    mark(edited);
    edited.type(digit);
}

void RyPopUpNumpad::typeSeparator(EditedText& edited) const
{
    const QString separator = buttonDecimal->label();
    typeDigit(edited, separator);
    // A separator at the very start gets a zero before it: "," becomes "0,".
    if (edited.text.startsWith(separator))
        prepend(edited, u'0');
}

void RyPopUpNumpad::useKey(RyButton& key)
{
    KeysPopUp::useKey(key);
    // The key may have added or removed the separator.
    updateDecimalKey();
}

void RyPopUpNumpad::keyboardHandler(KeyboardEvent& key)
{
    KeysPopUp::keyboardHandler(key);
    // What the base class has already dealt with is not typed again.
    if (key.isDefaultPrevented() || !(typesCharacter(key) || pastes(key)))
        return;
    // Left to the input, the text would go in as it is.
    key.preventDefault();
    const QString typed = pastes(key) ? QGuiApplication::clipboard()->text() : key.text;
    editInput([this, &typed](EditedText& edited) {
        // Each character is judged against the text so far. With "," as separator, "1.2.3" pasted
        // into an empty input becomes "1,23".
        for (const QChar character : typed)
            type(edited, character);
    });
    updateDecimalKey();
}

void RyPopUpNumpad::type(EditedText& edited, QChar typed) const
{
    // A keyboard has no key for each way of writing a separator; both of the usual ones stand for the pad's. The text
    // rather than the key tells whether one is allowed, since a pasted text is typed before the key follows it.
    if (typed == u'.' || typed == u',') {
        if (offers(buttonDecimal) && !edited.text.contains(buttonDecimal->label()))
            typeSeparator(edited);
    } else if (typed == minus) {
        // The minus toggles here too, so "--5" typed into an empty input ends as "5".
        if (offers(buttonMinus))
            toggleMinus(edited);
    } else if ((typed >= u'0' && typed <= u'9') || _layout.contains(typed)) {
        // Beyond the digits, characters that the layout contains are let through.
        typeDigit(edited, typed);
    }
}

bool RyPopUpNumpad::offers(const RyButton* key) const
{
    // `initStructure` hides a key that is not allowed, so this also tells whether the keyboard may
    // type its character.
    return key && key->visible();
}

void RyPopUpNumpad::updateDecimalKey()
{
    if (buttonDecimal)
        buttonDecimal->setEnabled(!input->text().contains(buttonDecimal->label()));
}

} // namespace ry
