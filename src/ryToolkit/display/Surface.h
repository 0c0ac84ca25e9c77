#pragma once

#include <QRectF>
#include <QRgb>

#include <memory>
#include <optional>

class QQuickItem;

namespace ry {

/// Where an element draws: its Qt Quick item, whose origin lies on a pixel of the screen.
class Surface {
public:
    Surface();
    ~Surface();

    /// The parent for the element's own items, in the element's coordinates. Its children lie over them.
    QQuickItem& item() const { return *_item; }
    /// The element's size, adjusted so that its far edges lie on pixels too.
    QSizeF size() const { return _size; }
    /// How many pixels of the screen one unit of the element takes.
    qreal pixelScale() const { return _pixelScale; }
    /// The nearest point that lies on a pixel.
    QPointF snapped(QPointF point) const;
    /// The colour that replaces all others, if any.
    std::optional<QRgb> tint() const { return _tint; }

    /// Whether the item hangs in its parent's.
    bool isAttached() const;

private:
    friend class Renderer;
    struct Layers;

    std::unique_ptr<QQuickItem> _item;
    std::unique_ptr<Layers> _layers;
    QSizeF _size;
    qreal _pixelScale = 0;
    std::optional<QRgb> _tint;
};

} // namespace ry
