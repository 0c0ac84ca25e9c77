/*
 * Lets a field's text be edited in a dialog and can turn its label into the editor's prompt.
 * `openPopUp` shows the dialog, sets the handler for its answer and has the subclass fill it
 * through `inipPopUpStructure`. Changes of prompt mode, label or skin all pass through
 * `updatePrompt`.
 */
#include "ryDynamicComponents/DialogField.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryComponents/text/RyLabel.h"
#include "ryPopUps/RyPopUpKeyboard.h"

namespace ry {

namespace {

// Exists for the call that initialises it, which registers the attribute before the program uses
// it; the value itself is not read.
[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<DialogField>({"shiftMode"});

} // namespace

DialogField::DialogField()
{
    setStyle(Style::popUp, Class<RyPopUp>::of<RyPopUpKeyboard>());
    setStyle(Style::inputBackgroundColor, 0xffffff);
}

void DialogField::setPrompt(bool prompt)
{
    _prompt = prompt;
    updatePrompt();
}

void DialogField::setLabel(const QString& label)
{
    RyDynamicComponent::setLabel(label);
    updatePrompt();
}

void DialogField::skinAttached()
{
    updatePrompt();
    RyDynamicComponent::skinAttached();
}

void DialogField::updatePrompt()
{
    // The label part may not exist yet; `skinAttached` runs this again once a skin is there.
    if (itemLabel)
        itemLabel->setShown(!_prompt);
    _promptTranslator.setOn(_prompt && styleOr(Style::translation));
    showTranslatedPrompt();
}

void DialogField::showTranslatedPrompt()
{
    // Without a skin there is no editor part to take the prompt. Outside prompt mode an empty text
    // clears the earlier one.
    if (skin())
        showPrompt(_prompt ? _promptTranslator.display(label(), false, false) : QString());
}

bool DialogField::canOpenPopUp() const
{
    return editable() && dataStructure() && uiController() && styleOr(Style::popUp);
}

bool DialogField::openPopUp()
{
    if (!canOpenPopUp())
        return false;

    // Showing the dialog can run code that deletes this field, so `self` is tested before any
    // member is used again, and once more after `inipPopUpStructure`.
    const Weak self(this);
    _opener.show(
        *uiController(), styleOr(Style::popUp), [this](const QString&) { popUpClosed(); }, [this] { popUpClosed(); });
    if (!self || !popUp())
        return false;
    _opener.beforeClose([this](const QString& text) { acceptText(text); });
    inipPopUpStructure();
    return self != nullptr;
}

void DialogField::readShiftMode(const XML& structure)
{
    // Without the attribute the style keeps its present value.
    if (structure.hasAttribute("shiftMode"))
        setStyle(Style::shiftMode, structure.attribute("shiftMode"));
}

XML DialogField::flagElement(const QString& name, bool value)
{
    return XML(name, value ? "true" : "false");
}

void DialogField::destroy()
{
    RyDynamicComponent::destroy();
    _promptTranslator.release();
    hidePopUp();
}

} // namespace ry
