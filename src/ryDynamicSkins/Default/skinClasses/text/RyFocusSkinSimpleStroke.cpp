#include "ryDynamicSkins/Default/skinClasses/text/RyFocusSkinSimpleStroke.h"

#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/skins/Skin.h"

namespace ry {

RyFocusSkinSimpleStroke::RyFocusSkinSimpleStroke()
    : _focusGroup(add<Rect>("focusGroup", With::edges(0), With::stroke(Stroke{.color = 0xeeb636, .weight = 2})))
{
    configure(*this, With::size(400, 300), With::mouseEnabled(false), With::mouseChildren(false));
}

void RyFocusSkinSimpleStroke::setTarget(Skinnable* target)
{
    _target = target;
    if (target && target->skin())
        target->skin()->addEventListener(DisplayEvent::UPDATE_COMPLETE, this, &RyFocusSkinSimpleStroke::followTarget);
    invalidateLayout();
}

void RyFocusSkinSimpleStroke::followTarget()
{
    if (!_target)
        return;
    _focusGroup->setStroke(_target->styleOr(Style::focusColor));
    invalidateLayout();
}

void RyFocusSkinSimpleStroke::layOut(QSizeF size)
{
    if (_target) {
        size = _target->size();
        setSize(size.width(), size.height());
    }
    Group::layOut(size);
}

} // namespace ry
