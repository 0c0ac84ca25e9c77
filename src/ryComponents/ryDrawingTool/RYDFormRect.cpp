#include "ryComponents/ryDrawingTool/RYDFormRect.h"

#include <cmath>

namespace ry {
namespace {

/// A rectangle no wider than this shows as a small square, so that a tap already leaves a mark.
constexpr qreal narrowWidth = 25;
constexpr qreal smallSide = 20;

} // namespace

RYDFormRect::RYDFormRect(const Pen& pen)
    : RYDForm(RECT, pen, 4)
{
    redraw();
}

void RYDFormRect::positionChanged(const RYDObject* changed)
{
    if (changed == points[0] || changed == points[2]) {
        points[1]->setPosition({at(2).x(), at(0).y()});
        points[3]->setPosition({at(0).x(), at(2).y()});
    } else {
        points[0]->setPosition({at(3).x(), at(1).y()});
        points[2]->setPosition({at(1).x(), at(3).y()});
    }
    redraw();
}

QList<RYDObject::Area> RYDFormRect::areas() const
{
    QPointF diagonal = at(2) - at(0);
    if (std::abs(diagonal.x()) <= narrowWidth)
        diagonal = {diagonal.x() < 0 ? -smallSide : smallSide, diagonal.y() < 0 ? -smallSide : smallSide};

    QPainterPath outline;
    outline.addRect(QRectF(at(0), at(0) + diagonal).normalized());
    return {filledOrStroked(outline)};
}

} // namespace ry
