#pragma once

#include "ryToolkit/display/UIComponent.h"

namespace ry {

/// Takes room in a layout and nothing else.
class Spacer : public UIComponent {
public:
    Spacer() { setMouseEnabled(false); }
};

} // namespace ry
