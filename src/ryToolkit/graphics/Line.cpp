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
    const qreal margin = strokeWeight();
    return QRectF(QPointF(), size()).adjusted(-margin, -margin, margin, margin);
}

void Line::draw(const Surface& surface)
{
    if (strokeWeight() <= 0 || stroke()->caps == Qt::RoundCap || (width() > 0) == (height() > 0)) {
        Shape::draw(surface);
        return;
    }
    const qreal thickness = std::max(strokeWeight(), 1 / surface.pixelScale());
    const qreal offset = -std::floor(strokeWeight() / 2);
    RectangleItem& rectangle = drawAsRectangle(surface);
    rectangle.setRect(width() > 0 ? QRectF(0, offset, surface.size().width(), thickness)
                                  : QRectF(offset, 0, thickness, surface.size().height()));
    rectangle.setFill(stroke()->color, stroke()->alpha);
}

} // namespace ry
