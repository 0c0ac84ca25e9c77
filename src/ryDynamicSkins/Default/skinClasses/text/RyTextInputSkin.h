#pragma once

#include "ryDynamicSkins/Default/skinClasses/text/TextFieldSkin.h"

namespace ry {

/// The look of any text input of one line.
class RyTextInputSkin : public TextFieldSkin {
public:
    RyTextInputSkin();
};

} // namespace ry
