#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarSkin.h"

namespace ry {

/// The look of a vertical scroll bar.
class RyVScrollBarSkin : public ScrollBarSkin {
public:
    RyVScrollBarSkin()
        : ScrollBarSkin(Axis::Vertical)
    {
    }
};

} // namespace ry
