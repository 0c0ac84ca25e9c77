#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// A table in a scroller, under a header that stays at the top. It shows neither a label nor a value text.
class RyDCDataListSkin : public Skin {
public:
    RyDCDataListSkin();
};

} // namespace ry
