/*
 * Shows a horizontal or vertical line as a plain rectangle and leaves the other cases to the
 * painting in `Shape`.
 */
#include "ryToolkit/graphics/Line.h"

#include "ryToolkit/display/Surface.h"
#include "ryToolkit/qml/RectangleItem.h"

#include <QPainterPath>

namespace ry {

QPainterPath Line::outline() const
{
    QPainterPath path;
    path.lineTo(width(), height());
    return path;
}

QRectF Line::drawnBounds() const
{
    // A square cap on a diagonal reaches about 0.71 of the weight past the end point, so a whole
    // weight covers it.
    const qreal margin = strokeWeight();
    return QRectF(QPointF(), size()).adjusted(-margin, -margin, margin, margin);
}

void Line::draw(const Surface& surface)
{
    const std::optional<Stroke>& line = stroke();
    // The last test is true for a diagonal and for a line without length.
    if (!line || line->weight <= 0 || line->caps == Qt::RoundCap || (width() > 0) == (height() > 0)) {
        Shape::draw(surface);
        return;
    }
    const qreal thickness = std::max(line->weight, 1 / surface.pixelScale());
    // Weights 1, 2 and 3 give offsets 0, -1 and -1, so the rectangle starts on a whole unit.
    const qreal offset = -std::floor(line->weight / 2);
    RectangleItem& rectangle = drawAsRectangle(surface);
    rectangle.setRect(width() > 0 ? QRectF(0, offset, surface.size().width(), thickness)
                                  : QRectF(offset, 0, thickness, surface.size().height()));
    rectangle.setFill(line->color, line->alpha);
}

} // namespace ry
