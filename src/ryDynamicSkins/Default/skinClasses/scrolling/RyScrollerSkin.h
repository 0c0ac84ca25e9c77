#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// The scroller for the mouse: two bars, which the scroller places itself.
class RyScrollerSkin : public Skin {
public:
    RyScrollerSkin();
};

} // namespace ry
