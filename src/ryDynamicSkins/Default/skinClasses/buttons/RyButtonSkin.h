#pragma once

#include "ryDynamicSkins/Default/skinClasses/buttons/ButtonSkinBase.h"

namespace ry {

/// A rounded rectangle. Its border stays opaque whatever `alphaBackground` is.
class RyButtonSkin : public ButtonSkinBase {
public:
    RyButtonSkin();
};

} // namespace ry
