#pragma once

#include "ryToolkit/layout/LinearGroup.h"

namespace ry {

/// Lines its elements up from left to right.
class HGroup : public LinearGroup {
public:
    HGroup()
        : LinearGroup(Axis::Horizontal)
    {
    }
};

} // namespace ry
