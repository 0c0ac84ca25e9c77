#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/text/RyTextArea.h"

namespace ry {

/// A longer text to read. Its structure has the children `label` and `text`; its only answer is `Event::CANCEL`.
class RyPopUpInfoText : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyTextArea> text{this, "text", Required};

    RyPopUpInfoText();

protected:
    void initStructure(const XML& structure) override;
};

} // namespace ry
