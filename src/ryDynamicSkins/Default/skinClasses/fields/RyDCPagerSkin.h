#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// Nothing but the pager, which looks the same whether the field is enabled or not.
class RyDCPagerSkin : public Skin {
public:
    RyDCPagerSkin();
};

} // namespace ry
