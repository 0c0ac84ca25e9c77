#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollerSkinBase.h"

namespace ry {

/// The scroller for the mouse: two bars, which the scroller places itself.
class RyScrollerSkin : public ScrollerSkinBase {
public:
    RyScrollerSkin();
};

} // namespace ry
