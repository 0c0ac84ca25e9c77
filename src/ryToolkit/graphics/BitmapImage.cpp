/*
 * Keeps the full picture and a copy at screen size, and draws only from the copy. A new source
 * empties the copy, and painting makes it again when the needed pixel size differs. The colour
 * filter works on a further copy, so repeated painting does not apply it twice.
 */
#include "ryToolkit/graphics/BitmapImage.h"

#include <QPainter>

namespace ry {

void BitmapImage::setSource(const QImage& source)
{
    if (source.cacheKey() == _source.cacheKey())
        return;
    _source = source;
    _reduced = {};
    invalidateDrawing();
    setMeasuredSize(source.size());
}

void BitmapImage::setColorFilter(std::function<void(QImage&)> filter)
{
    _colorFilter = std::move(filter);
    invalidateDrawing();
}

QRectF BitmapImage::pictureRect() const
{
    const QSizeF fitted = QSizeF(_source.size()).scaled(size(), Qt::KeepAspectRatio);
    return {QPointF(width() - fitted.width(), height() - fitted.height()) / 2, fitted};
}

void BitmapImage::paint(QPainter& painter) const
{
    const QRectF area = pictureRect();
    // A 4000 by 3000 source in a 400 by 400 box under a scale of 2 has an area of 400 by 300 and a
    // copy of 800 by 600. The bound keeps the copy from outgrowing the source.
    const QSize pixels = painter.transform().mapRect(area).size().toSize().boundedTo(_source.size());
    if (pixels.isEmpty())
        return;
    // The painter alone would skip most pixels of a large photo instead of averaging them.
    if (_reduced.size() != pixels)
        _reduced = _source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage shown = _reduced;
    if (_colorFilter) {
        shown.convertTo(QImage::Format_ARGB32);
        _colorFilter(shown);
    }
    painter.drawImage(area, shown);
}

} // namespace ry
