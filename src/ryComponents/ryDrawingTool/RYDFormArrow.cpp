/*
 * Draws a solid head with a notched back at the second handle and a stroked shaft from the notch
 * to the first. Both scale with the pen: at thickness 5 the notch lies 10.5 from the tip and the
 * barbs 15.
 */
#include "ryComponents/ryDrawingTool/RYDFormArrow.h"

#include <numbers>

namespace ry {
namespace {

// Distances from the tip, in line widths.
constexpr qreal notchDistance = 2.1;
constexpr qreal barbDistance = 3;
constexpr qreal barbAngle = std::numbers::pi / 8;

} // namespace

RYDFormArrow::RYDFormArrow(const Pen& pen)
    : RYDForm(ARROW, pen, 2)
{
    // Called here because `areas` is still pure virtual while the base is constructed.
    redraw();
}

QList<RYDObject::Area> RYDFormArrow::areas() const
{
    const QPointF tip = at(1);
    const auto fromTip = [&](qreal distance, qreal turn) {
        return tip + distance * pen().thickness * step(direction() + turn);
    };
    const QPointF notch = fromTip(notchDistance, 0);

    QPainterPath head;
    head.addPolygon(QList{notch, fromTip(barbDistance, barbAngle), tip, fromTip(barbDistance, -barbAngle), notch});
    QPainterPath shaft(notch);
    shaft.lineTo(at(0));
    return {{head}, stroked(shaft, pen().thickness)};
}

} // namespace ry
