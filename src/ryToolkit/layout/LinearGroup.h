#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/layout/LinearLayout.h"

namespace ry {

/// A group that lines its elements up; see `LinearLayout`.
class LinearGroup : public Group {
public:
    explicit LinearGroup(Axis axis);

    qreal gap() const { return line().gap; }
    void setGap(qreal gap);
    void setAlign(HorizontalAlign align);
    void setAlign(VerticalAlign align);
    void setAlign(HorizontalAlign horizontal, VerticalAlign vertical);

private:
    using Group::setLayout;
    LinearLayout& line() const { return *static_cast<LinearLayout*>(layout()); }
};

} // namespace ry
