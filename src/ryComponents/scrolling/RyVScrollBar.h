#pragma once

#include "ryComponents/scrolling/ThemedScrollBar.h"

namespace ry {

/// The vertical scroll bar.
class RyVScrollBar : public ThemedScrollBar {
public:
    RyVScrollBar()
        : ThemedScrollBar(Axis::Vertical, "RyVScrollBarSkin")
    {
    }
};

} // namespace ry
