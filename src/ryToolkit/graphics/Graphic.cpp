/*
 * Rasterises a graphic into an image and shows it through an item made on first use. `draw` sizes
 * the image from `drawnBounds` and the surface's pixel scale, has the subclass paint into it,
 * applies the tint and passes it to `showImage`. `dropPainting` destroys the item, and the next
 * `showImage` makes another.
 */
#include "ryToolkit/graphics/Graphic.h"

#include "ryToolkit/display/Surface.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/qml/ImageItem.h"

#include <QPainter>

namespace ry {

Graphic::Graphic()
{
    countAsPartOfParent();
}

Graphic::~Graphic() = default;

bool Graphic::containsPoint(QPointF point) const
{
    return geometry::holds(drawnBounds(), point);
}

void Graphic::draw(const Surface& surface)
{
    // Every graphics card takes a texture of this size; a larger graphic gives up some sharpness.
    constexpr qreal largestSide = 4096;
    const QRectF bounds = drawnBounds();
    if (bounds.isEmpty() || !std::isfinite(bounds.width() + bounds.height())) {
        dropPainting();
        return;
    }
    // Bounds 8192 wide at a pixel scale of 2 get a scale of 0.5, so the image is 4096 wide instead
    // of 16384.
    const qreal scale = std::min(surface.pixelScale(), largestSide / std::max(bounds.width(), bounds.height()));
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(bounds).toAlignedRect();

    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.save();
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);
    paint(painter);
    painter.restore();
    // SourceIn keeps the painted alpha and replaces the colour. The painter is restored first, so
    // the filled rectangle is in image pixels.
    if (const auto tint = surface.tint()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgb(*tint));
    }
    painter.end();
    // The pixel rectangle was rounded outwards, so its size is converted back to element units to
    // avoid stretching the image.
    showImage(surface, image, {QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale});
}

void Graphic::showImage(const Surface& surface, const QImage& image, const QRectF& area)
{
    if (!_painting) {
        _painting = std::make_unique<ImageItem>();
        _painting->setParentItem(&surface.item());
    }
    _painting->setPosition(area.topLeft());
    _painting->setSize(area.size());
    _painting->setImage(image);
}

void Graphic::dropPainting()
{
    _painting.reset();
}

} // namespace ry
