/*
 * Derives the measured size and the painted bounds from the path it is given.
 */
#include "ryToolkit/graphics/Path.h"

namespace ry {

void Path::setPath(const QPainterPath& path)
{
    if (path == _path)
        return;
    _path = path;
    drawnBoundsChanged();
    const QRectF bounds = _path.boundingRect();
    // A path from x 10 to 30 measures 30 wide, and one wholly left of 0 measures 0.
    setMeasuredSize(QSizeF(bounds.right(), bounds.bottom()).expandedTo({0, 0}));
}

QRectF Path::drawnBounds() const
{
    const std::optional<Stroke>& line = stroke();
    const qreal margin = line ? line->weight * std::max<qreal>(line->miterLimit, 1) : 0;
    return _path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace ry
