#pragma once

#include "ryComponents/text/ThemedTextField.h"

namespace ry {

/// The themed text field of many lines. It shows its text as it is and never lets the on-screen keyboard open.
class RyTextArea : public ThemedTextField<TextArea> {
public:
    RyTextArea();

    /// A text that cannot be edited cannot be selected either.
    void setEditable(bool editable) override;
};

} // namespace ry
