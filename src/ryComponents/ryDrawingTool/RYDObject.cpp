/*
 * Caches the areas that a subclass describes and serves painting, hit tests and extents from that
 * cache. `redraw` is the one place that refreshes it, so a change of geometry shows nowhere until
 * that has run. Child elements are cast to `RYDObject` unchecked, so nothing else may be added as
 * one.
 */
#include "ryComponents/ryDrawingTool/RYDObject.h"

#include <QPainter>

#include <algorithm>

namespace ry {

RYDObject::RYDObject(const Pen& pen)
    : _pen(pen)
{
    setMouseEnabled(true);
}

void RYDObject::changeColor(QRgb color)
{
    _pen.color = color;
    // Colour does not shape the areas, so repainting is enough.
    invalidateDrawing();
}

QRectF RYDObject::extentOnPhoto() const
{
    QRectF extent = _bounds.translated(positionOnPhoto());
    for (const DisplayObject* handle : elements())
        extent |= static_cast<const RYDObject*>(handle)->extentOnPhoto();
    return extent;
}

void RYDObject::positionChanged(const RYDObject*)
{
    redraw();
}

void RYDObject::paint(QPainter& painter) const
{
    QColor color(_pen.color);
    color.setAlphaF(static_cast<float>(std::clamp(_pen.alphaColor, 0.0, 1.0)));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Area& area : _areas) {
        if (area.painted)
            painter.fillPath(area.path, color);
    }
}

void RYDObject::paintOnPhoto(QPainter& painter) const
{
    if (!visible())
        return;
    painter.save();
    painter.translate(positionOnPhoto());
    paint(painter);
    // Restored before the handles are painted, since each of them translates by its own full
    // position on the photo and would otherwise be shifted twice.
    painter.restore();
    for (const DisplayObject* handle : elements())
        static_cast<const RYDObject*>(handle)->paintOnPhoto(painter);
}

bool RYDObject::containsPoint(QPointF point) const
{
    return std::ranges::any_of(_areas, [point](const Area& area) { return area.path.contains(point); });
}

void RYDObject::redraw()
{
    _areas = areas();
    _bounds = {};
    for (const Area& area : std::as_const(_areas))
        _bounds |= area.path.boundingRect();
    drawnBoundsChanged();
    invalidateDrawing();
}

RYDObject::Area RYDObject::stroked(const QPainterPath& path, qreal width)
{
    constexpr qreal miterLimit = 15;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(miterLimit / 2); // Qt counts in whole widths, from the middle of the line.
    // The result is the outline of the stroke itself, so filling it paints the line, and a hit
    // test on it answers for the line and not for what it encloses.
    return {stroker.createStroke(path)};
}

} // namespace ry
