#include "ryClasses/RyPopUpContainer.h"

#include "ryClasses/RyPopUp.h"
#include "ryCommonLibrary/events/PopUpEvent.h"
#include "ryToolkit/stage/Stage.h"

namespace ry {

namespace {

/// Lets a user who was typing in one dialog go on once the other that came over it has gone.
void returnFocusAfter(RyPopUp& covering, const RyPopUp& covered)
{
    DisplayObject* focus = covered.stage() ? covered.stage()->focusElement() : nullptr;
    if (!covered.contains(focus))
        return;
    covering.addEventListenerOnce(PopUpEvent::HIDDEN, focus, [focus] {
        if (focus->isOnScreen() && focus->stage()->inputRoot()->contains(focus) && !focus->stage()->focusElement())
            focus->setFocus();
    });
}

} // namespace

void RyPopUpContainer::setPreDefinedPopUps(const std::vector<Class<RyPopUp>>& dialogClasses)
{
    for (const Class<RyPopUp>& dialogClass : dialogClasses)
        obtain(dialogClass);
}

IRyPopUp* RyPopUpContainer::showPopUp(Class<RyPopUp> dialogClass)
{
    RyPopUp* dialog = obtain(dialogClass);
    if (!dialog)
        return nullptr;

    if (const RyPopUp* front = frontPopUp(); front && front != dialog)
        returnFocusAfter(*dialog, *front);

    const bool wasShown = dialog->visible();
    // A plain swap could drop the front dialog behind the one that opened it, or behind one that has no buttons. So a
    // dialog that comes up passes the shown ones one at a time.
    for (RyPopUp* other : dialogs()) {
        if (!wasShown && other->visible() && elementIndex(other) > elementIndex(dialog))
            swapElements(dialog, other);
    }
    swapElements(dialog, elements().back());
    dialog->setShown(true);
    confineInput();
    if (!wasShown)
        dialog->dispatchEvent(PopUpEvent(PopUpEvent::SHOWN));
    return dialog;
}

IRyPopUp* RyPopUpContainer::hidePopUp(Class<RyPopUp> dialogClass)
{
    // The class itself comes first: a dialog derived from it must not be hidden in its place.
    RyPopUp* dialog = find(dialogClass);
    for (RyPopUp* candidate : dialogs()) {
        if (!dialog && dialogClass.isInstance(candidate))
            dialog = candidate;
    }
    if (dialog)
        hide(*dialog);
    return dialog;
}

void RyPopUpContainer::closeAllPopUps()
{
    for (RyPopUp* dialog : dialogs()) {
        if (dialog->visible())
            hide(*dialog);
    }
}

RyPopUp* RyPopUpContainer::frontPopUp() const
{
    RyPopUp* front = nullptr;
    for (RyPopUp* dialog : dialogs()) {
        if (dialog->visible())
            front = dialog;
    }
    return front;
}

std::vector<RyPopUp*> RyPopUpContainer::dialogs() const
{
    std::vector<RyPopUp*> found;
    for (DisplayObject* element : elements()) {
        if (auto* dialog = dynamic_cast<RyPopUp*>(element))
            found.push_back(dialog);
    }
    return found;
}

RyPopUp* RyPopUpContainer::find(Class<RyPopUp> dialogClass) const
{
    for (RyPopUp* dialog : dialogs()) {
        if (dialogClass.isClassOf(dialog))
            return dialog;
    }
    return nullptr;
}

RyPopUp* RyPopUpContainer::obtain(Class<RyPopUp> dialogClass)
{
    if (RyPopUp* existing = find(dialogClass))
        return existing;
    std::unique_ptr<RyPopUp> dialog = dialogClass.create();
    if (!dialog)
        return nullptr;

    dialog->setShown(false);
    // Themed before it is added, so that its first skin is the theme's and finds the font size set.
    applyTheme(*dialog);
    return adopt(std::move(dialog));
}

void RyPopUpContainer::hide(RyPopUp& dialog)
{
    dialog.destroy();
    dialog.setShown(false);
    confineInput();
    dialog.dispatchEvent(PopUpEvent(PopUpEvent::HIDDEN));
}

void RyPopUpContainer::confineInput()
{
    if (stage())
        stage()->setInputRoot(frontPopUp());
}

} // namespace ry
