/*
 * Holds text, prompt, selection, options and the wish for focus on behalf of a skin that may come,
 * go or change. Setters store a value and pass it on when the display for it exists; partAdded()
 * replays the stored values into a new display, and partRemoved() takes selection and focus back
 * from the old one. Edits by the user arrive as change events of the text display, are stored, and
 * are dispatched again as the field's own.
 */
#include "ryToolkit/text/TextField.h"

#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/scrolling/ScrollBar.h"

namespace ry {

TextField::TextField()
{
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::pressFrame);
}

void TextField::setText(const QString& text)
{
    if (text == _text)
        return;
    _selection = {};
    if (textDisplay)
        textDisplay->setText(text);
    storeText(text);
}

void TextField::storeText(const QString& text)
{
    // The state depends on whether the text is empty, so the skin is updated for the first letter
    // typed over a prompt, but not for the second.
    const State before = skinState();
    _text = text;
    if (skinState() != before)
        updateSkinState();
}

void TextField::setPrompt(const QString& prompt)
{
    if (prompt == _prompt)
        return;
    _prompt = prompt;
    if (promptDisplay)
        promptDisplay->setText(prompt);
    updateSkinState();
}

void TextField::selectRange(int anchor, int active)
{
    _selection = TextSelection{anchor, active}.within(_text);
    if (textDisplay)
        textDisplay->setSelection(_selection);
}

void TextField::setFocus()
{
    // Without a display the wish waits for skinAttached().
    _wantsFocus = !textDisplay;
    if (textDisplay)
        textDisplay->setFocus();
}

void TextField::setOption(bool EditableText::Options::*option, bool value)
{
    _options.*option = value;
    if (textDisplay)
        textDisplay->setOptions(_options);
}

State TextField::skinState() const
{
    if (_text.isEmpty() && !_prompt.isEmpty())
        return enabled() ? State::normalWithPrompt : State::disabledWithPrompt;
    return enabled() ? State::normal : State::disabled;
}

void TextField::partAdded(const Part& part)
{
    Skinnable::partAdded(part);
    if (part.is(promptDisplay)) {
        promptDisplay->setMouseEnabled(false);
        promptDisplay->setText(_prompt);
    } else if (part.is(textDisplay)) {
        // The order matters: the options decide whether a selection is possible, and setting the
        // text resets the selection, which is also brought within that text.
        textDisplay->setOptions(_options);
        textDisplay->setText(_text);
        textDisplay->setSelection(_selection);
        textDisplay->addEventListener(Event::CHANGE, this, [this] {
            // Not setText(), which would reset the selection and write the text back into the
            // display.
            storeText(textDisplay->text());
            dispatchEvent(Event::CHANGE);
        });
    }
}

void TextField::partRemoved(const Part& part)
{
    // Read before the base class handles the removal, while the part can still be asked.
    if (part.is(textDisplay)) {
        _selection = textDisplay->selection();
        _wantsFocus = textDisplay->hasFocus();
        textDisplay->removeEventListeners(this);
    }
    Skinnable::partRemoved(part);
}

void TextField::skinAttached()
{
    if (_wantsFocus)
        setFocus();
}

/// The margin around the text is part of the field to the user, and most of it to a finger.
void TextField::pressFrame(const MouseEvent& event)
{
    if (!textDisplay || !textDisplay->focusEnabled())
        return;
    // Walks up from the pressed element. The text display handles its own presses, and one on a
    // scroll bar must not move the caret.
    for (const DisplayObject* element = event.element(); element && element != this;
         element = element->parentElement()) {
        if (element == textDisplay || dynamic_cast<const ScrollBar*>(element))
            return;
    }
    textDisplay->placeCaret(event);
    textDisplay->setFocus();
}

} // namespace ry
