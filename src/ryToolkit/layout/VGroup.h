#pragma once

#include "ryToolkit/layout/LinearGroup.h"

namespace ry {

/// Lines its elements up from top to bottom.
class VGroup : public LinearGroup {
public:
    VGroup()
        : LinearGroup(Axis::Vertical)
    {
    }
};

} // namespace ry
