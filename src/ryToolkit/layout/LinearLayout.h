#pragma once

#include "ryToolkit/layout/Layout.h"
#include "ryToolkit/layout/LayoutElement.h"
#include "ryToolkit/styles/Style.h"

namespace ry {

/// Lines the elements up within the group's padding. Along the line, those with a percentage share what the others
/// leave, in proportion when they ask for more than there is. Whoever changes a field invalidates the group's size.
class LinearLayout : public Layout {
public:
    static constexpr qreal defaultGap = 6;

    explicit LinearLayout(Axis axis, qreal gap = defaultGap)
        : axis(axis)
        , gap(gap)
    {
    }

    Measurement measure(Group& group) override;
    QSizeF layOut(Group& group, QSizeF size) override;

    Axis axis;
    qreal gap;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

} // namespace ry
