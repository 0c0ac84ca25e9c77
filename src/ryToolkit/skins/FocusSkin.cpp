/*
 * Listens to the target's skin and, after each of its updates, lays itself out anew and calls
 * `targetUpdated`.
 */
#include "ryToolkit/skins/FocusSkin.h"

namespace ry {

FocusSkin::FocusSkin()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void FocusSkin::setTarget(Skinnable* target)
{
    _target = target;
    if (target && target->skin())
        target->skin()->addEventListener(DisplayEvent::UPDATE_COMPLETE, this, &FocusSkin::followTarget);
    invalidateLayout();
}

void FocusSkin::followTarget()
{
    if (!_target || !_target->skin())
        return;
    invalidateLayout();
    targetUpdated(*_target);
}

void FocusSkin::layOut(QSizeF size)
{
    // The target's size replaces the given one, and `setSize` makes it this skin's own as well.
    if (_target) {
        size = _target->size();
        setSize(size.width(), size.height());
    }
    Skin::layOut(size);
}

} // namespace ry
