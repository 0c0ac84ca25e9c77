#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarThumbSkin.h"

namespace ry {

/// The thumb of a vertical scroll bar.
class RyVScrollBarThumbSkin : public ScrollBarThumbSkin {
public:
    RyVScrollBarThumbSkin()
        : ScrollBarThumbSkin(Axis::Vertical)
    {
    }
};

} // namespace ry
