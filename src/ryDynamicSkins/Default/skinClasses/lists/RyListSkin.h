#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// Rows of simple renderers in a scroller.
class RyListSkin : public Skin {
public:
    RyListSkin();
};

} // namespace ry
