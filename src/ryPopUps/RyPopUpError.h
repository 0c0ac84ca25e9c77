#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

class ServerRequest;

/// Lists errors, oldest first, until the user dismisses them or has the failed requests sent again. Either dispatches
/// `Event::CANCEL`. Errors reach it through `IUIController::showError`.
class RyPopUpError : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    /// The dialog writes the lines into it translated.
    SkinPart<RyLabel> message{this, "message", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    /// The retry button, which is there while the dialog holds a request.
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    RyPopUpError();

    /// The request stays its owner's.
    void addError(const QString& text, ServerRequest* failedRequest = nullptr);
    /// As they arrived, untranslated. Hiding the dialog keeps them.
    const QStringList& messages() const { return _messages; }

    void cancel() override;
    /// Dismisses the dialog and then sends each request again, once, unless its owner has deleted or destroyed it.
    void close() override;

protected:
    void initStructure(const XML& structure) override;

private:
    void showErrors();

    QStringList _messages;
    std::vector<Weak<ServerRequest>> _requests;
    WordTranslator _translator{[this] { showErrors(); }};
};

} // namespace ry
