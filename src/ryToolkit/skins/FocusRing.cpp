/*
 * Captures the target's skin as an image after each of its updates, makes a ring of pixels around
 * that shape and shows it, tinted, in a bitmap that takes no part in layout.
 */
#include "ryToolkit/skins/FocusRing.h"

#include "ryToolkit/graphics/BitmapImage.h"
#include "ryToolkit/stage/Stage.h"

#include <QPainter>

namespace ry {
namespace {

constexpr qreal thickness = 2;
constexpr QRgb defaultColor = 0x3b82f6;

/// The shape shifted by the width in all directions, less the shape itself. The result is larger by that on each side.
QImage ringAround(const QImage& shape, int width)
{
    // Neighbouring copies lie about 0.39 widths apart, less than a pixel at a width of 2.
    constexpr int directions = 16;
    QImage ring(shape.size() + 2 * QSize(width, width), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.translate(width, width);
    for (int step = 0; step < directions; ++step)
        painter.drawImage(QLineF::fromPolar(width, 360.0 * step / directions).p2().toPoint(), shape);
    // Comes after all copies, since a later one would fill the hole again.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(0, 0, shape);
    painter.end();
    return ring;
}

} // namespace

FocusRing::FocusRing()
    : _ring(add<BitmapImage>(With::includeInLayout(false)))
{
}

void FocusRing::targetUpdated(Skinnable& target)
{
    if (!stage())
        return;
    // Device pixels to one unit of the target: scaled by 2 at the authoring density, it gives 2
    // and a ring 4 pixels wide.
    const qreal pixelScale =
        target.mapToStage(QRectF(0, 0, 1, 1)).width() * stage()->densityClass() / Stage::authoringDensity;
    const int width = std::max(1, qRound(thickness * pixelScale));
    const QImage ring = ringAround(target.skin()->capture(pixelScale), width);
    _ring->setSource(ring);
    // Back from pixels to units: 4 pixels at a scale of 2 start the ring at -2.
    _ring->setLayoutBounds({-QPointF(width, width) / pixelScale, QSizeF(ring.size()) / pixelScale});
    _ring->setTint(target.styleOr(Style::focusColor, target.styleOr(Style::colorDown, defaultColor)));
}

} // namespace ry
