/*
 * Keeps the circle as a hub, a radius and an angle, so that moving the hub can carry the rim
 * handle along.
 */
#include "ryComponents/ryDrawingTool/RYDFormCircle.h"

#include <cmath>

namespace ry {
namespace {

enum Handle { Hub, Rim };
constexpr qreal smallestRadius = 15;

} // namespace

RYDFormCircle::RYDFormCircle(const Pen& pen)
    : RYDForm(CIRCLE, pen, 2)
{
    redraw();
}

void RYDFormCircle::positionChanged(const RYDObject* changed)
{
    if (changed == points[Hub]) {
        points[Rim]->setPosition(at(Hub) + _radius * step(_angle));
    } else {
        const QPointF spoke = at(Rim) - at(Hub);
        // A rim handle 6 from the hub still gives radius 15, so the handle then lies inside the
        // circle.
        _radius = std::max(std::hypot(spoke.x(), spoke.y()), smallestRadius);
        _angle = std::atan2(spoke.x(), spoke.y());
    }
    redraw();
}

QList<RYDObject::Area> RYDFormCircle::areas() const
{
    QPainterPath outline;
    outline.addEllipse(at(Hub), _radius, _radius);
    return {filledOrStroked(outline)};
}

} // namespace ry
