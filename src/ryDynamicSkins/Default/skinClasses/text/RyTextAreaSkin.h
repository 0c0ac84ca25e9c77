#pragma once

#include "ryDynamicSkins/Default/skinClasses/text/ScrollingTextSkin.h"

namespace ry {

/// The look of a text area.
class RyTextAreaSkin : public ScrollingTextSkin {
public:
    RyTextAreaSkin();
};

} // namespace ry
