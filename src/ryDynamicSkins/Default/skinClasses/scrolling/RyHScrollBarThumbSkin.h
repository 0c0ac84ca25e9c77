#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarThumbSkin.h"

namespace ry {

/// The thumb of a horizontal scroll bar.
class RyHScrollBarThumbSkin : public ScrollBarThumbSkin {
public:
    RyHScrollBarThumbSkin()
        : ScrollBarThumbSkin(Axis::Horizontal)
    {
    }
};

} // namespace ry
