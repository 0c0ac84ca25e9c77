#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/MessageSkin.h"

namespace ry {

/// A translated message over two buttons of equal width.
class RyPopUpOKSkin : public MessageSkin {
public:
    RyPopUpOKSkin();
};

} // namespace ry
