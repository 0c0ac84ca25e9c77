/*
 * Uses a ready-made rectangle item while all corners share one radius and the border does not
 * reveal the fill, and otherwise has the outline painted.
 */
#include "ryToolkit/graphics/Rect.h"

#include "ryToolkit/display/Surface.h"
#include "ryToolkit/qml/RectangleItem.h"

#include <QPainterPath>

namespace ry {

void Rect::setRadius(qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft)
{
    const std::array radii{topLeft, topRight, bottomRight, bottomLeft};
    if (std::exchange(_radii, radii) != radii)
        invalidateDrawing();
}

QPainterPath Rect::outline() const
{
    constexpr qreal quarterTurn = 90;
    const QRectF box = innerBox();
    const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    const std::array<QPointF, 4> inwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    QPainterPath path;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The radius is meant for the outer edge, while the outline runs along the middle of the
        // stroke. With a radius of 10 and a stroke of 4 the box is inset by 2, so the arc gets 8,
        // limited to half the shorter side.
        const qreal radius = std::clamp(_radii[i] - box.left(), 0.0, std::min(box.width(), box.height()) / 2);
        const QRectF circle = QRectF(corners[i], corners[i] + inwards[i] * 2 * radius).normalized();
        // Qt counts angles anticlockwise from the right. The top left arc starts at 180 degrees
        // and the next ones at 90, 0 and -90, and each sweeps clockwise by a quarter turn.
        const qreal startAngle = quarterTurn * (2 - static_cast<qreal>(i));
        // The path begins where the first arc does; `arcTo` then adds the straight side that leads
        // to each further arc.
        if (i == 0)
            path.moveTo(corners[i] + QPointF(0, radius));
        if (radius > 0)
            path.arcTo(circle, startAngle, -quarterTurn);
        else
            path.lineTo(corners[i]);
    }
    path.closeSubpath();
    return path;
}

void Rect::draw(const Surface& surface)
{
    const Fill area = fill().value_or(Fill{.alpha = 0});
    const Stroke border = stroke().value_or(Stroke{.weight = 0});
    // Qt's rectangle has one radius, and no fill beneath a border that lets it show through.
    const bool hidesFill = border.weight <= 0 || border.alpha >= 1 || area.alpha <= 0;
    if (std::ranges::count(_radii, _radii[0]) != std::ssize(_radii) || !hidesFill) {
        Shape::draw(surface);
        return;
    }
    RectangleItem& rectangle = drawAsRectangle(surface);
    rectangle.setRect({QPointF(), surface.size()}, _radii[0]);
    rectangle.setFill(area.color, area.alpha);
    rectangle.setBorder(border.color, border.alpha, border.weight);
}

} // namespace ry
