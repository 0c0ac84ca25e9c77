#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

class KeyboardEvent;
class MouseEvent;

/// A dialog in which one value is entered. Its close key and Enter accept; its cancel key and Escape dismiss. The title
/// is the structure's `label`.
class EntryPopUp : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    void destroy() override;

protected:
    void initStructure(const XML& structure) override;

    /// Hears of every click in the dialog while it is open.
    virtual void keyPress(const MouseEvent& click);
    /// Acts on a click on any other button than the close and the cancel key.
    virtual void useKey(RyButton& /*key*/) {}

    virtual void keyboardHandler(KeyboardEvent& key);
    virtual bool acceptsOnEnter() const { return true; }
};

} // namespace ry
