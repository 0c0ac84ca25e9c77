/*
 * Forwards the gap and alignment to the layout object, which alone stores them, and invalidates
 * the size on a real change.
 */
#include "ryToolkit/layout/LinearGroup.h"

namespace ry {

LinearGroup::LinearGroup(Axis axis)
{
    // line() casts layout() without a check, so a LinearLayout must be in place before any
    // accessor runs.
    setLayout(std::make_unique<LinearLayout>(axis));
}

void LinearGroup::setGap(qreal gap)
{
    if (std::exchange(line().gap, gap) != gap)
        invalidateSize();
}

void LinearGroup::setAlign(HorizontalAlign align)
{
    if (std::exchange(line().horizontalAlign, align) != align)
        invalidateSize();
}

void LinearGroup::setAlign(VerticalAlign align)
{
    if (std::exchange(line().verticalAlign, align) != align)
        invalidateSize();
}

void LinearGroup::setAlign(HorizontalAlign horizontal, VerticalAlign vertical)
{
    setAlign(horizontal);
    setAlign(vertical);
}

} // namespace ry
