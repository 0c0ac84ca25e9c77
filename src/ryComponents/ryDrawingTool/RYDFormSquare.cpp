/*
 * Builds a four-cornered area press by press. The number of attached handles is the only record of
 * progress: it picks the next corner, limits the outline and decides whether the shape is
 * complete.
 */
#include "ryComponents/ryDrawingTool/RYDFormSquare.h"

#include "ryComponents/ryDrawingTool/RYDEvent.h"

namespace ry {
namespace {

constexpr int cornerCount = 4;

} // namespace

RYDFormSquare::RYDFormSquare(const Pen& pen)
    : RYDForm(SQUARE, pen, cornerCount)
{
    // A corner's handle is attached when that corner is placed.
    removeAllElements();
}

void RYDFormSquare::onCreationMouseDown()
{
    // With two corners placed, this is `points[2]`, the third. There must be fewer than four
    // placed.
    RYDPoint* corner = points[placedCorners()];
    addElement(corner);
    corner->setPosition(mousePosition());
    redraw();
    if (placedCorners() == cornerCount)
        dispatchEvent(RYDEvent(RYDEvent::OBJECT_CREATED));
}

bool RYDFormSquare::isComplete() const
{
    return placedCorners() == cornerCount;
}

void RYDFormSquare::setPoints(const QList<QPointF>& stored, QSizeF current, QSizeF saved)
{
    // A stored shape skips the presses, so its handles are attached here; `areas` would leave out
    // the others.
    while (placedCorners() < cornerCount)
        addElement(points[placedCorners()]);
    RYDForm::setPoints(stored, current, saved);
}

QList<RYDObject::Area> RYDFormSquare::areas() const
{
    QPainterPath outline(at(0));
    for (int corner = 1; corner < placedCorners(); ++corner)
        outline.lineTo(at(corner));
    const bool closed = isComplete();
    if (closed)
        outline.closeSubpath();

    QList<Area> areas{stroked(outline, pen().thickness)};
    // The filling goes beneath the outline, which a filled shape keeps here, unlike with
    // `filledOrStroked`.
    if (closed && pen().fill)
        areas.prepend({outline});
    return areas;
}

} // namespace ry
