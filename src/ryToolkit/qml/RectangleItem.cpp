/*
 * Drives a QML rectangle whose size, radius and border are counted in screen pixels, while callers
 * use element coordinates. Scale and tint are read at each call, so a change to either shows only
 * after the setters run again. The surface is held by reference and must outlive the item.
 */
#include "ryToolkit/qml/RectangleItem.h"

#include "ryToolkit/display/Surface.h"

#include <QQuickItem>

namespace ry {

RectangleItem::RectangleItem(const Surface& surface)
    : QmlItem(QByteArrayLiteral("import QtQuick\nRectangle { transformOrigin: Item.TopLeft }"), &surface.item())
    , _surface(surface)
{
}

void RectangleItem::setRect(const QRectF& rect, qreal radius)
{
    // The item works in the screen's own pixels, since the software renderer would enlarge small corners otherwise.
    const qreal pixels = _surface.pixelScale();
    item().setScale(1 / pixels);
    item().setPosition(_surface.snapped(rect.topLeft()));
    // At a pixel scale of 1.5, a size of 10 by 4 becomes 15 by 6, shown at two thirds.
    item().setSize((rect.size() * pixels).toSize());
    set("radius", radius * pixels);
}

void RectangleItem::setFill(QRgb color, qreal alpha)
{
    set("color", colorOf(color, alpha));
}

void RectangleItem::setBorder(QRgb color, qreal alpha, qreal width)
{
    if (!_border && width > 0)
        _border = get("border").value<QObject*>();
    if (!_border)
        return;
    _border->setProperty("color", colorOf(color, alpha));
    // At that scale a width of 0.2 rounds to 0 and is raised to 1.
    _border->setProperty("width", width > 0 ? std::max(1.0, std::round(width * _surface.pixelScale())) : 0.0);
}

QColor RectangleItem::colorOf(QRgb color, qreal alpha) const
{
    QColor result = QColor::fromRgb(_surface.tint().value_or(color));
    result.setAlphaF(std::clamp(static_cast<float>(alpha), 0.0f, 1.0f));
    return result;
}

} // namespace ry
