/*
 * Sorts the clicks and key presses of a dialog into accepting it through `close`, dismissing it
 * through `cancel`, or handing the button to `useKey`, where derived dialogs act.
 */
#include "ryPopUps/EntryPopUp.h"

#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/events/MouseEvent.h"

namespace ry {

void EntryPopUp::initStructure(const XML& structure)
{
    // An empty structure leaves the title alone and adds no listeners.
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    addEventListener(MouseEvent::CLICK, this, &EntryPopUp::keyPress);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &EntryPopUp::keyboardHandler);
}

void EntryPopUp::destroy()
{
    removeEventListener(MouseEvent::CLICK, this, &EntryPopUp::keyPress);
    removeEventListener(KeyboardEvent::KEY_DOWN, this, &EntryPopUp::keyboardHandler);
    RyPopUp::destroy();
}

void EntryPopUp::keyPress(const MouseEvent& click)
{
    // Null when the click landed on something other than a button.
    auto* key = dynamic_cast<RyButton*>(click.element());
    if (!key)
        return;
    if (key == buttonClose)
        close();
    else if (key == buttonCancel)
        cancel();
    else
        useKey(*key);
}

void EntryPopUp::keyboardHandler(KeyboardEvent& key)
{
    // Other keys keep their default action, as does Enter when `acceptsOnEnter` says no.
    if (!key.isEscape() && !(key.isEnter() && acceptsOnEnter()))
        return;
    key.preventDefault();
    key.isEscape() ? cancel() : close();
}

} // namespace ry
