#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

/// A field that is edited by tapping toggle buttons.
class ToggleField : public RyDynamicComponent {
public:
    /// Never shown. The skin sizes the buttons from its height, so that the row lines up with the text rows.
    SkinPart<RyTextInput> sizerText{this, "sizerText", Required};

    void destroy() override;

protected:
    ToggleField();
};

} // namespace ry
