#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarSkin.h"

namespace ry {

/// The look of a horizontal scroll bar.
class RyHScrollBarSkin : public ScrollBarSkin {
public:
    RyHScrollBarSkin()
        : ScrollBarSkin(Axis::Horizontal)
    {
    }
};

} // namespace ry
