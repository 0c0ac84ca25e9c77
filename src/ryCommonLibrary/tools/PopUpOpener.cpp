#include "ryCommonLibrary/tools/PopUpOpener.h"

#include "ryCommonLibrary/events/PopUpEvent.h"

namespace ry {

PopUpOpener::~PopUpOpener()
{
    hide();
}

IRyPopUp* PopUpOpener::show(IUIController& uiController, Class<RyPopUp> dialogClass, CloseHandler onClose,
                            CancelHandler onCancel)
{
    if (dialogClass == _dialogClass)
        forget();
    else
        hide();

    const Weak<PopUpOpener> self = this;
    IRyPopUp* shown = uiController.showPopUp(dialogClass);
    if (!shown)
        return nullptr;
    if (!self) {
        uiController.hidePopUp(dialogClass);
        return shown;
    }

    _uiController = &uiController;
    _dialog = shown;
    _dialogClass = dialogClass;
    _onClose = std::move(onClose);
    _onCancel = std::move(onCancel);
    _isShown = true;
    shown->addEventListener(Event::CLOSE, this, &PopUpOpener::accept);
    shown->addEventListener(Event::CANCEL, this, &PopUpOpener::dismiss);
    // Two openers may share one showing, and the first to hear the answer hides the dialog. The other must still hear
    // it, so listening ends only with the next showing, whose answer is meant for someone else.
    shown->addEventListener(PopUpEvent::HIDDEN, this, [this] { _isShown = false; });
    shown->addEventListener(PopUpEvent::SHOWN, this, &PopUpOpener::forget);
    return shown;
}

void PopUpOpener::stayOpenOnClose(CloseHandler handler)
{
    if (!_dialog)
        return;
    _dialog->removeEventListener(Event::CLOSE, this, &PopUpOpener::accept);
    if (handler)
        _dialog->addEventListener(Event::CLOSE, this,
                                  [this, handler = std::move(handler)] { handler(_dialog->getValueAsText()); });
}

void PopUpOpener::hide()
{
    const bool wasOpen = isOpen();
    forget();
    if (wasOpen && _uiController)
        _uiController->hidePopUp(_dialogClass);
}

void PopUpOpener::accept()
{
    const QString value = _dialog->getValueAsText();
    const Weak<PopUpOpener> self = this;
    if (const CloseHandler first = std::move(_beforeClose))
        first(value);
    if (!self)
        return;

    const CloseHandler handler = std::move(_onClose);
    if (hideAndSurvive() && handler)
        handler(value);
}

void PopUpOpener::dismiss()
{
    const CancelHandler handler = std::move(_onCancel);
    if (hideAndSurvive() && handler)
        handler();
}

bool PopUpOpener::hideAndSurvive()
{
    const Weak<PopUpOpener> self = this;
    hide();
    return self != nullptr;
}

void PopUpOpener::forget()
{
    stopListening();
    _dialog = nullptr;
    _beforeClose = nullptr;
    _onClose = nullptr;
    _onCancel = nullptr;
    _isShown = false;
}

} // namespace ry
