#pragma once

#include "ryToolkit/text/TextField.h"

namespace ry {

/// A text field of one line. A line break in its text shows as a blank.
class TextInput : public TextField {
public:
    /// Shows a dot for each character and keeps the text from the clipboard.
    bool displayAsPassword() const { return options().displayAsPassword; }
    void setDisplayAsPassword(bool masked) { setOption(&EditableText::Options::displayAsPassword, masked); }
};

} // namespace ry
