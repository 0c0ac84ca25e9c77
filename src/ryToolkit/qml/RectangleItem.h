#pragma once

#include "ryToolkit/qml/QmlItem.h"

#include <QColor>
#include <QRectF>

namespace ry {

class Surface;

/// Qt Quick's `Rectangle`, with its edges and its border on whole pixels.
class RectangleItem : public QmlItem {
public:
    explicit RectangleItem(const Surface& surface);

    /// All lengths are in the coordinates of the surface's element, and the surface's tint replaces the colours.
    void setRect(const QRectF& rect, qreal radius = 0);
    void setFill(QRgb color, qreal alpha);
    /// The border lies within the rectangle. One of any width above 0 is at least a pixel wide.
    void setBorder(QRgb color, qreal alpha, qreal width);

private:
    QColor colorOf(QRgb color, qreal alpha) const;

    const Surface& _surface;
    QObject* _border = nullptr;
};

} // namespace ry
