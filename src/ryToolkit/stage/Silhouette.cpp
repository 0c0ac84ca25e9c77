/*
 * Draws an element and its descendants into an image through one `QPainter`, so no window is
 * needed: `of` sets up the image and its scale, and `paint` calls itself for the children, each
 * under its parent's clip, transform and opacity.
 */
#include "ryToolkit/stage/Silhouette.h"

#include "ryToolkit/graphics/Graphic.h"
#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/Label.h"

#include <QPainter>

namespace ry {

QImage Silhouette::of(const DisplayObject& element, qreal pixelScale, Elements leftOut)
{
    QImage image((element.size() * pixelScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A size that rounds to zero pixels gives a null image, on which a painter cannot begin.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelScale, pixelScale);
    paint(element, painter, leftOut);
    painter.end();
    return image;
}

void Silhouette::paint(const DisplayObject& element, QPainter& painter, Elements leftOut)
{
    if (const auto* graphic = dynamic_cast<const Graphic*>(&element))
        graphic->paint(painter);
    else if (dynamic_cast<const Label*>(&element) || dynamic_cast<const EditableText*>(&element))
        painter.fillRect(QRectF(QPointF(), element.size()), Qt::black);

    std::optional<QRectF> area = element.childClip();
    const QPointF offset = element.viewportOffset().value_or(QPointF());
    if (area) {
        painter.setClipRect(*area, Qt::IntersectClip);
        painter.translate(-offset);
        // The painter moves by minus the offset, the area by plus: a clip from 0 to 100 at an
        // offset of 30 asks for the children between 30 and 130.
        area->translate(offset);
    }
    for (const DisplayObject* child : element.childrenIn(area)) {
        if (std::ranges::find(leftOut, child, &Weak<DisplayObject>::get) != leftOut.end())
            continue;
        painter.save();
        painter.setTransform(child->transform(), true);
        // `setOpacity` replaces the former value, hence the product: 0.5 within 0.5 gives 0.25.
        painter.setOpacity(painter.opacity() * child->alpha());
        paint(*child, painter, leftOut);
        painter.restore();
    }
}

} // namespace ry
