#pragma once

#include "ryToolkit/scrolling/Scroller.h"
#include "ryToolkit/text/TextField.h"

namespace ry {

/// A text field of many lines, which wrap unless `lineBreak` is `Explicit`.
class TextArea : public TextField {
public:
    /// Its viewport holds the text display.
    SkinPart<Scroller> scroller{this, "scroller"};

    TextArea() { setOption(&EditableText::Options::multiline, true); }
};

} // namespace ry
