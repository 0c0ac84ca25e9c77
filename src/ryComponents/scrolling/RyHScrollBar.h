#pragma once

#include "ryComponents/scrolling/ThemedScrollBar.h"

namespace ry {

/// The horizontal scroll bar.
class RyHScrollBar : public ThemedScrollBar {
public:
    RyHScrollBar()
        : ThemedScrollBar(Axis::Horizontal, "RyHScrollBarSkin")
    {
    }
};

} // namespace ry
