/*
 * Makes a handle a child of the shape it reshapes, passes its moves on to that shape and gives it
 * a disc as its area.
 */
#include "ryComponents/ryDrawingTool/RYDPoint.h"

namespace ry {

RYDPoint::RYDPoint(RYDObject& owner)
    : RYDObject({.color = 0xffffff, .alphaColor = 0.3})
    , _owner(owner)
{
    setParent(&owner);
    redraw();
}

void RYDPoint::positionChanged(const RYDObject*)
{
    _owner.positionChanged(this);
}

QList<RYDObject::Area> RYDPoint::areas() const
{
    QPainterPath disc;
    disc.addEllipse(QPointF(), radius, radius);
    return {{disc}};
}

} // namespace ry
