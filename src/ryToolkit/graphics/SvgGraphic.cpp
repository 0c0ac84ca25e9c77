/*
 * Has an icon rendered at the exact pixel size it is shown at. `setSource` creates the drawing
 * that both `paint` and `draw` use; without one, the measured size is 0 and nothing is shown.
 */
#include "ryToolkit/graphics/SvgGraphic.h"

#include "ryToolkit/display/Surface.h"

#include <QPainter>

namespace ry {

void SvgGraphic::setSource(const IconClass& source)
{
    if (std::exchange(_source, source) == source)
        return;
    _drawing = source.create();
    invalidateDrawing();
    setMeasuredSize(_drawing ? _drawing->size().expandedTo({0, 0}) : QSizeF(0, 0));
}

void SvgGraphic::paint(QPainter& painter) const
{
    const QRectF box(QPointF(), size());
    if (_drawing)
        painter.drawImage(box, _drawing->render(painter.transform().mapRect(box).size().toSize()));
}

void SvgGraphic::draw(const Surface& surface)
{
    // At a pixel scale of 2, a width of 10.3 becomes 21 pixels and is shown 10.5 wide, so image
    // pixels match screen pixels.
    const QSize pixels = (size() * surface.pixelScale()).toSize();
    if (_drawing && !pixels.isEmpty())
        showImage(surface, _drawing->render(pixels, surface.tint()),
                  {QPointF(), QSizeF(pixels) / surface.pixelScale()});
    else
        dropPainting();
}

} // namespace ry
