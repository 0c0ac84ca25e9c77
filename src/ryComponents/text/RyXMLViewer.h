#pragma once

#include "ryComponents/text/ThemedTextField.h"

namespace ry {

/// A themed text area that holds only what the user puts in, for which the on-screen keyboard may open.
class RyXMLViewer : public ThemedTextField<TextArea> {
public:
    RyXMLViewer()
        : ThemedTextField("RyXMLViewerSkin")
    {
    }

    /// Discards the text.
    void setText(const QString&) override {}
};

} // namespace ry
