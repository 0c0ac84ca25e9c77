#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

/// A question or a message. Its structure has the children `label`, `message` and `okOnly`; with the last one "true"
/// there is no cancel button.
class RyPopUpOK : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyLabel> message{this, "message", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    RyPopUpOK();

protected:
    void initStructure(const XML& structure) override;
};

} // namespace ry
