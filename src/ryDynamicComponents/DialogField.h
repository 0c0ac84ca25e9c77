#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/text/WordTranslator.h"

namespace ry {

/// A field whose text is edited in a dialog: the class in its style `popUp`, which at first is the keyboard.
class DialogField : public RyDynamicComponent {
public:
    /// Hides the label part and shows the label as the editor's prompt.
    bool prompt() const { return _prompt; }
    void setPrompt(bool prompt);

    void setLabel(const QString& label) override;
    /// Hides the field's dialog, if that is open, and takes no answer from it.
    void hidePopUp() { _opener.hide(); }
    /// Also hides the dialog.
    void destroy() override;

protected:
    DialogField();

    /// Whether the field is bound and editable, and has a dialog class.
    bool canOpenPopUp() const;
    /// Shows the dialog and runs `inipPopUpStructure`. Returns false when it cannot, or the field is gone by then.
    bool openPopUp();
    /// Null unless the dialog is open.
    IRyPopUp* popUp() const { return _opener.dialog(); }

    /// Hands the dialog its structure.
    virtual void inipPopUpStructure() = 0;
    /// The user has accepted. The dialog is still shown.
    virtual void acceptText(const QString& text) = 0;
    /// The dialog has been hidden, after an accept or a dismissal.
    virtual void popUpClosed() {}

    /// Gives the editor its prompt, which is empty outside prompt mode. The parts exist.
    virtual void showPrompt(const QString& text) = 0;

    /// Copies the structure's attribute `shiftMode`, if it has one, into the style.
    void readShiftMode(const XML& structure);
    /// A child for a dialog's structure that says "true" or "false".
    static XML flagElement(const QString& name, bool value);

    void skinAttached() override;

private:
    void updatePrompt();
    void showTranslatedPrompt();

    PopUpOpener _opener;
    WordTranslator _promptTranslator{[this] { showTranslatedPrompt(); }};
    bool _prompt = false;
};

} // namespace ry
