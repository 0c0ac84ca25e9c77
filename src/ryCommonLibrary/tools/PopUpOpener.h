#pragma once

#include "ryCommonLibrary/interfaces/IRyPopUp.h"
#include "ryCommonLibrary/interfaces/IUIController.h"

#include <functional>

namespace ry {

/// Shows a dialog for its owner, waits for the answer and hides the dialog again. Keep it as a member:
///
///     auto* question = _opener.show<RyPopUpOK>(*uiController, [this](RyPopUpOK&) { reset(); });
///     question->setStructureXML(XML("structure", {XML("label", "SURE")}));
///
/// A handler runs at most once, after the dialog has been hidden, and may show a dialog again or delete the opener.
/// Deleting the opener hides its dialog. When someone else hides it, no handler runs, then or at a later showing.
class PopUpOpener : public virtual Trackable {
public:
    /// Gets what `getValueAsText` gave at the moment the user accepted.
    using CloseHandler = std::function<void(const QString& value)>;
    using CancelHandler = std::function<void()>;

    PopUpOpener() = default;
    ~PopUpOpener() override;

    /// Shows the dialog in place of one that this opener has open. The caller then gives it its controllers, if it
    /// needs them, and its structure. Null for no class.
    IRyPopUp* show(IUIController& uiController, Class<RyPopUp> dialogClass, CloseHandler onClose = {},
                   CancelHandler onCancel = {});

    /// The same for a dialog whose result is more than a text.
    template<typename Dialog>
    Dialog* show(IUIController& uiController, std::function<void(Dialog&)> onClose = {}, CancelHandler onCancel = {})
    {
        auto* shown = static_cast<Dialog*>(show(uiController, Class<RyPopUp>::of<Dialog>(), {}, std::move(onCancel)));
        if (onClose)
            _onClose = [shown, onClose = std::move(onClose)](const QString&) { onClose(*shown); };
        return shown;
    }

    /// Gives the showing that has just begun a handler that runs on accept while the dialog is still shown.
    void beforeClose(CloseHandler handler) { _beforeClose = std::move(handler); }

    /// Lets the showing that has just begun go on after an accept. The handler runs for each accept.
    void stayOpenOnClose(CloseHandler handler = {});

    /// Hides the dialog, if it is open, without running a handler.
    void hide();

    bool isOpen() const { return dialog() != nullptr; }
    /// Null unless it is open.
    IRyPopUp* dialog() const { return _isShown ? _dialog.get() : nullptr; }

private:
    void accept();
    void dismiss();
    /// Returns false when hiding has led to the opener's deletion.
    bool hideAndSurvive();
    void forget();

    Weak<IUIController> _uiController;
    Weak<IRyPopUp> _dialog;
    Class<RyPopUp> _dialogClass;
    CloseHandler _beforeClose;
    CloseHandler _onClose;
    CancelHandler _onCancel;
    bool _isShown = false;
};

} // namespace ry
