/*
 * Outlines the whole skin with one rectangle, whose initial stroke colour gives way to the
 * target's own when the target is updated.
 */
#include "ryDynamicSkins/Default/skinClasses/text/RyFocusSkinSimpleStroke.h"

#include "ryToolkit/graphics/Rect.h"

namespace ry {

RyFocusSkinSimpleStroke::RyFocusSkinSimpleStroke()
    : _focusGroup(add<Rect>("focusGroup", With::edges(0), With::stroke(Stroke{.color = 0xeeb636, .weight = 2})))
{
    setSize(400, 300);
}

void RyFocusSkinSimpleStroke::targetUpdated(Skinnable& target)
{
    _focusGroup->setStroke(target.styleOr(Style::focusColor));
}

} // namespace ry
