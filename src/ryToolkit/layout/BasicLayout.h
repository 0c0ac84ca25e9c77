#pragma once

#include "ryToolkit/layout/Layout.h"

namespace ry {

/// Places each element by its edge distances or centre offsets, and leaves one without any at its position. This is
/// what a group without a layout does. It ignores the padding.
class BasicLayout : public Layout {
public:
    Measurement measure(Group& group) override;
    QSizeF layOut(Group& group, QSizeF size) override;
};

} // namespace ry
